/*
 * Checks SimpleCrypt's byte format from both sides: texts it encrypts must read back, fixed cipher
 * texts must match, and hand-built ones reach reader branches that the writer's output here does
 * not use. A cipher starts with a version byte and a flags byte in the clear, followed by a lead
 * byte, an integrity field and the payload under a chained XOR. In the flags, 0x01 marks
 * compression, 0x02 a CRC of two bytes and 0x04 a SHA-1 of twenty. The last test covers how the
 * key is taken from the settings.
 */
#include "online/simplecrypt.h"
#include "tests/app/logcapture.h"
#include "tests/testsupport.h"

#include <QCryptographicHash>
#include <QSettings>

namespace {

const quint64 key = SimpleCrypt::DefaultKey;

// A cipher byte array built by hand: flags, then lead byte, integrity field
// and payload run through the chained XOR under the default key.
QByteArray handMade(char flags, const QByteArray &integrity, const QByteArray &payload)
{
    // The lead byte is fixed at 0x11, so the same input gives the same cipher.
    QByteArray body = QByteArray(1, '\x11') + integrity + payload;
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The key is used lowest byte first and repeats after eight: i = 0 takes bits 0 to 7, i =
        // 7 bits 56 to 63, i = 8 bits 0 to 7 again.
        body[i] = static_cast<char>(body.at(i) ^ static_cast<char>((key >> (8 * (i % 8))) & 0xff) ^ last);
        // Reads the byte just written, so the chain runs over cipher bytes. The reader can undo
        // it, as it has the previous cipher byte at hand.
        last = body.at(i);
    }
    return QByteArray(1, '\x03') + QByteArray(1, flags) + body;
}

} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void knownCipherTexts_data();
    void knownCipherTexts();
    void roundTrips_data();
    void roundTrips();
    void refusals_data();
    void refusals();
    void readerAcceptsEveryIntegrityMode();
    void base64WithBlanksAndOtherKeys();
    void keyFromSettings();
};

void TestSimpleCrypt::knownCipherTexts_data()
{
    QTest::addColumn<QString>("plain");
    // Handing in the lead byte makes the output repeatable, so that it can be compared with a
    // fixed text.
    QTest::addColumn<int>("lead");
    QTest::addColumn<QString>("cipher");
    QTest::newRow("abc") << QStringLiteral("abc") << 0x5a << QStringLiteral("AwKJsy7QYuY=");
    // Even an empty text has a header of 2 bytes, a lead byte and a CRC of 2: 5 bytes, or 8 Base64
    // characters with the padding.
    QTest::newRow("empty") << QString() << 0x00 << QStringLiteral("AwLTd88=");
}

void TestSimpleCrypt::knownCipherTexts()
{
    QFETCH(QString, plain);
    QFETCH(int, lead);
    QFETCH(QString, cipher);
    const SimpleCrypt crypt(key);
    const QByteArray bytes = crypt.encryptToByteArray(plain.toUtf8(), static_cast<quint8>(lead));
    QCOMPARE(QString::fromLatin1(bytes.toBase64()), cipher);
    QCOMPARE(crypt.decryptToString(cipher), plain);
}

void TestSimpleCrypt::roundTrips_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("flags");
    QTest::newRow("one character") << QStringLiteral("字") << 0x02;
    QTest::newRow("four characters, twelve bytes") << QStringLiteral("自动写作") << 0x02;
    QTest::newRow("a user name") << QStringLiteral("张三丰 zhang@例子.中国") << 0x02;
    QTest::newRow("mixed, not repetitive") << QStringLiteral("春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。") << 0x02;
    // 15 characters of 3 bytes, 40 times over, make 1800 bytes. This is the one row where
    // compression is expected, hence 0x03 instead of 0x02.
    QTest::newRow("long, repetitive") << QStringLiteral("天下大势，分久必合，合久必分。").repeated(40) << 0x03;
}

void TestSimpleCrypt::roundTrips()
{
    QFETCH(QString, plain);
    QFETCH(int, flags);
    const SimpleCrypt crypt(key);
    const QString first = crypt.encryptToString(plain);
    const QByteArray bytes = QByteArray::fromBase64(first.toLatin1());
    QCOMPARE(int(bytes.at(0)), 3);
    QCOMPARE(int(bytes.at(1)), flags);
    QCOMPARE(crypt.decryptToString(first), plain);
    // Every lead byte reads back the same text.
    for (int lead = 0; lead < 256; lead += 51)
        QCOMPARE(crypt.decryptToString(QString::fromLatin1(
                     crypt.encryptToByteArray(plain.toUtf8(), static_cast<quint8>(lead)).toBase64())),
                 plain);
}

void TestSimpleCrypt::refusals_data()
{
    QTest::addColumn<QString>("cipher");
    // Only a wrong version is reported in the log; the other refusals are silent.
    QTest::addColumn<bool>("warned");
    QTest::newRow("version 2") << QStringLiteral("AgKJsy7QYuY=") << true;
    QTest::newRow("version 4") << QStringLiteral("BAKJsy7QYuY=") << true;
    // Differs from the known text for "abc" in a single character.
    QTest::newRow("payload changed: CRC fails") << QStringLiteral("AwKJsy7QY+Y=") << false;
    // Four characters hold 3 bytes: the header and the lead byte, with nothing left for the CRC.
    QTest::newRow("lead byte cut short") << QStringLiteral("AwKJ") << false;
    QTest::newRow("two bytes") << QStringLiteral("AwI=") << false;
    QTest::newRow("one byte") << QStringLiteral("Aw==") << false;
    // The Base64 decoder skips characters outside its alphabet, so no bytes at all remain.
    QTest::newRow("not Base64 at all") << QStringLiteral("!!!") << false;
}

void TestSimpleCrypt::refusals()
{
    QFETCH(QString, cipher);
    QFETCH(bool, warned);
    // One capture for each row: silent rows follow the warning ones and must not find their
    // message.
    LogCapture log;
    const SimpleCrypt crypt(key);
    // A refusal looks the same as a decrypted empty text, so a caller cannot tell them apart by
    // the result.
    QCOMPARE(crypt.decryptToString(cipher), QString());
    QCOMPARE(LogCapture::contains(QStringLiteral("Invalid version or not a cyphertext.")), warned);
    // The object stays usable.
    QCOMPARE(crypt.decryptToString(QStringLiteral("AwKJsy7QYuY=")), QStringLiteral("abc"));
}

void TestSimpleCrypt::readerAcceptsEveryIntegrityMode()
{
    const SimpleCrypt crypt(key);
    const QByteArray payload = "\xe5\x86\x99\xe4\xbd\x9c";
    const QByteArray sha1 = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    const quint16 crc = qChecksum(payload.constData(), payload.size());
    // High byte first: a CRC of 0x1234 is stored as 12 34.
    const QByteArray crcBytes = QByteArray(1, char(crc >> 8)) + char(crc & 0xff);

    QCOMPARE(crypt.decryptToByteArray(handMade(0x00, QByteArray(), payload)), payload);
    QCOMPARE(crypt.decryptToByteArray(handMade(0x04, sha1, payload)), payload);
    // The field has the right length but the wrong value, so the comparison itself is what refuses
    // it.
    QCOMPARE(crypt.decryptToByteArray(handMade(0x04, QByteArray(20, '\0'), payload)), QByteArray());
    // Ten bytes are too few for a SHA-1 field of twenty; the reader must give up instead of
    // reading past the end.
    QCOMPARE(crypt.decryptToByteArray(handMade(0x04, sha1.left(10), QByteArray())), QByteArray());
    // Both integrity bits: the CRC alone is checked; the reserved bits are ignored.
    QCOMPARE(crypt.decryptToByteArray(handMade(0x06, crcBytes, payload)), payload);
    // 0xf2 is the CRC bit 0x02 with the four reserved bits 0xf0 set.
    QCOMPARE(crypt.decryptToByteArray(handMade(char(0xf2), crcBytes, payload)), payload);
    // A compressed payload whose CRC matches but whose stream is damaged reads as empty.
    QByteArray damaged = qCompress(QByteArray(100, 'x'), 9);
    // qCompress ends with a checksum of four bytes, and this flips bits in the second of them. The
    // CRC below is taken afterwards, so it matches and only decompression can refuse the data.
    damaged[damaged.size() - 3] = char(damaged.at(damaged.size() - 3) ^ 0x55);
    const quint16 damagedCrc = qChecksum(damaged.constData(), damaged.size());
    QCOMPARE(crypt.decryptToByteArray(
                 handMade(0x03, QByteArray(1, char(damagedCrc >> 8)) + char(damagedCrc & 0xff), damaged)),
             QByteArray());
}

void TestSimpleCrypt::base64WithBlanksAndOtherKeys()
{
    const SimpleCrypt crypt(key);
    QCOMPARE(crypt.decryptToString(QStringLiteral("AwKJ sy7Q\nYuY=")), QStringLiteral("abc"));
    // A long value under another key fails its CRC but for a rare chance.
    const QString cipher = crypt.encryptToString(QStringLiteral("用户名"));
    int readable = 0;
    // Starts at 1, since 0 would leave the key as it is. Values up to 64 change only the lowest
    // key byte, which meets every eighth byte of the body.
    for (quint64 other = 1; other <= 64; ++other)
        readable += SimpleCrypt(key ^ other).decryptToString(cipher) == QStringLiteral("用户名");
    QCOMPARE(readable, 0);
}

void TestSimpleCrypt::keyFromSettings()
{
    TestSupport::clearSettings();
    QCOMPARE(SimpleCrypt::settingsKey(), key);
    QSettings settings;
    settings.setValue(QStringLiteral("CipherKey"), QStringLiteral("0x1122334455667788"));
    // The setting is read on each call, so a change takes effect at once. The 0x prefix selects
    // hexadecimal; without it, as below, the digits count as decimal.
    QCOMPARE(SimpleCrypt::settingsKey(), Q_UINT64_C(0x1122334455667788));
    settings.setValue(QStringLiteral("CipherKey"), QStringLiteral("12345"));
    QCOMPARE(SimpleCrypt::settingsKey(), Q_UINT64_C(12345));
    settings.setValue(QStringLiteral("CipherKey"), QStringLiteral("not a key"));
    // An unreadable value falls back to the default key, not to 0.
    QCOMPARE(SimpleCrypt::settingsKey(), key);
    // Leaves no CipherKey behind for whatever uses these settings next.
    TestSupport::clearSettings();
}

TESSARINE_TEST_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
