#include "editor/textencoding.h"

#include "app/helpers.h"

#include <QTextCodec>

bool isStrictUtf8(const QByteArray &bytes, bool *nonAscii)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    bool sawNonAscii = false;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        sawNonAscii = true;
        int length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            if (nonAscii)
                *nonAscii = true;
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high) {
            if (nonAscii)
                *nonAscii = true;
            return false;
        }
        for (int i = 2; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                if (nonAscii)
                    *nonAscii = true;
                return false;
            }
        }
        p += length;
    }
    if (nonAscii)
        *nonAscii = sawNonAscii;
    return true;
}

QString detectTextEncoding(const QByteArray &bytes)
{
    if (hasBOM(bytes))
        return QStringLiteral("UTF-8");
    bool nonAscii = false;
    if (isStrictUtf8(bytes, &nonAscii) && nonAscii)
        return QStringLiteral("UTF-8");
    return QStringLiteral("GB18030");
}

QTextCodec *textCodecByName(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    return QTextCodec::codecForName(name.toLatin1());
}

QString decodeText(const QByteArray &bytes, QTextCodec *codec)
{
    QString text = codec->toUnicode(bytes);
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}
