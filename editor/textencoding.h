#ifndef TESSARINE_TEXTENCODING_H
#define TESSARINE_TEXTENCODING_H

#include <QByteArray>
#include <QString>

class QTextCodec;

// True when the bytes are well-formed UTF-8: no stray continuation bytes,
// truncated sequences, overlong forms, surrogates or values past U+10FFFF.
// *nonAscii tells whether any byte above 0x7F was seen.
bool isStrictUtf8(const QByteArray &bytes, bool *nonAscii = nullptr);

// Codec name for bytes read without a given encoding: a byte-order mark or
// valid UTF-8 with non-ASCII characters give "UTF-8", anything else "GB18030".
QString detectTextEncoding(const QByteArray &bytes);

// The codec registered under name, or null for an unknown or empty name.
QTextCodec *textCodecByName(const QString &name);

// Decodes with the codec and folds CR LF line ends into LF.
QString decodeText(const QByteArray &bytes, QTextCodec *codec);

#endif
