#ifndef TESSARINE_SIMPLECRYPT_H
#define TESSARINE_SIMPLECRYPT_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A keyed scramble with an integrity check for values kept in the settings:
// not strong, but a damaged or foreign value is recognised and refused. The
// byte format is stored, so every position and constant stays as it is.
class SimpleCrypt
{
public:
    // The key of the remembered values when the "CipherKey" setting is absent.
    static constexpr quint64 DefaultKey = Q_UINT64_C(0x3c51e7d09fb8a4d3);
    // The key stored under "CipherKey" (decimal or 0x-hex text), else the default.
    static quint64 settingsKey();

    explicit SimpleCrypt(quint64 key);

    QByteArray encryptToByteArray(const QByteArray &plaintext) const;
    // The same with a given lead byte instead of a random one.
    QByteArray encryptToByteArray(const QByteArray &plaintext, quint8 leadByte) const;
    QString encryptToString(const QString &plaintext) const;
    // Empty when the input is refused.
    QByteArray decryptToByteArray(const QByteArray &cypher) const;
    QString decryptToString(const QString &cyphertext) const;

private:
    void splitKey();

    quint64 key;
    char keyParts[8];
};

#endif
