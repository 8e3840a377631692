/*
 * Scrambles bytes with a repeating eight-byte key and a chained XOR, and reverses it. The result
 * is a version byte and a flags byte in clear, then the scrambled body: lead byte, two checksum
 * bytes and payload. Decryption undoes the steps in reverse order and returns an empty array when
 * a check fails. The string forms add UTF-8 and Base64 around the same bytes.
 */
#include "online/simplecrypt.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>
#include <QtDebug>

namespace {

// Bits of the second byte. Encryption sets the first two; the hash bit is only understood when
// reading.
enum CryptFlag : char {
    CryptFlagCompression = 0x01,
    CryptFlagChecksum = 0x02,
    CryptFlagHash = 0x04,
};

const char formatVersion = 0x03;

quint16 checksum(const QByteArray &data)
{
    return qChecksum(data.constData(), static_cast<uint>(data.size()));
}

} // namespace

quint64 SimpleCrypt::settingsKey()
{
    const QVariant value = QSettings().value(QStringLiteral("CipherKey"));
    bool ok = false;
    // Base 0 lets the prefix decide: "16" and "0x10" both give 16, but "010" is octal and gives 8.
    // Text that is absent or not a number selects the default.
    const quint64 key = value.toString().trimmed().toULongLong(&ok, 0);
    return ok ? key : DefaultKey;
}

SimpleCrypt::SimpleCrypt(quint64 key) : key(key)
{
    splitKey();
}

void SimpleCrypt::splitKey()
{
    // Lowest byte first: a key of 0x0102 gives parts 0x02, 0x01 and six zeros.
    for (int i = 0; i < 8; ++i)
        keyParts[i] = static_cast<char>((key >> (8 * i)) & 0xff);
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plaintext) const
{
    // The random lead byte changes the whole body through the chaining, so equal plaintexts
    // usually give different results.
    return encryptToByteArray(plaintext, static_cast<quint8>(QRandomGenerator::global()->generate() & 0xff));
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plaintext, quint8 leadByte) const
{
    QByteArray payload = plaintext;
    char flags = 0;
    const QByteArray compressed = qCompress(plaintext, 9);
    // Short input often grows when compressed; it is then kept as it is and the flag stays clear.
    if (compressed.size() < payload.size()) {
        payload = compressed;
        flags |= CryptFlagCompression;
    }
    // Covers the payload as stored, after any compression, so decryption has to check it before
    // uncompressing.
    const quint16 crc = checksum(payload);
    flags |= CryptFlagChecksum;

    QByteArray body;
    body.reserve(payload.size() + 3);
    body.append(static_cast<char>(leadByte));
    body.append(static_cast<char>(crc >> 8));
    body.append(static_cast<char>(crc & 0xff));
    body.append(payload);

    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Each byte also takes in the enciphered byte before it. With key parts 0x01 and 0x02, the
        // bytes 0x41 0x42 become 0x40 and then 0x42 ^ 0x02 ^ 0x40 = 0x00.
        body[i] = static_cast<char>(body.at(i) ^ keyParts[i % 8] ^ last);
        last = body.at(i);
    }

    QByteArray result;
    result.reserve(body.size() + 2);
    result.append(formatVersion);
    result.append(flags);
    result.append(body);
    return result;
}

QString SimpleCrypt::encryptToString(const QString &plaintext) const
{
    return QString::fromLatin1(encryptToByteArray(plaintext.toUtf8()).toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray &cypher) const
{
    // Version, flags and lead byte are the least there can be.
    if (cypher.size() < 3)
        return QByteArray();
    if (cypher.at(0) != formatVersion) {
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }
    const char flags = cypher.at(1);

    QByteArray body = cypher.mid(2);
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Saved before it is overwritten, as the next byte is chained to the enciphered value and
        // not to the plain one.
        const char enciphered = body.at(i);
        body[i] = static_cast<char>(enciphered ^ keyParts[i % 8] ^ last);
        last = enciphered;
    }
    body.remove(0, 1);

    if (flags & CryptFlagChecksum) {
        if (body.size() < 2)
            return QByteArray();
        const quint16 stored = static_cast<quint16>((static_cast<quint8>(body.at(0)) << 8) | static_cast<quint8>(body.at(1)));
        body.remove(0, 2);
        // An encrypted empty text also decrypts to an empty array, so the result alone does not
        // show a refusal.
        if (checksum(body) != stored)
            return QByteArray();
    } else if (flags & CryptFlagHash) {
        if (body.size() < 20)
            return QByteArray();
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != stored)
            return QByteArray();
    }

    if (flags & CryptFlagCompression)
        body = qUncompress(body);
    return body;
}

QString SimpleCrypt::decryptToString(const QString &cyphertext) const
{
    return QString::fromUtf8(decryptToByteArray(QByteArray::fromBase64(cyphertext.toLatin1())));
}
