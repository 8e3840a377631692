#ifndef TESSARINE_TEXTENCODING_H
#define TESSARINE_TEXTENCODING_H

#include <QByteArray>
#include <QString>

#include <future>

class QTextCodec;

// True when the bytes are well-formed UTF-8: no stray continuation bytes,
// truncated sequences, overlong forms, surrogates or values past U+10FFFF.
// *nonAscii tells whether any byte above 0x7F was seen.
bool isStrictUtf8(const QByteArray &bytes, bool *nonAscii = nullptr);

// True when the bytes hold UTF-8 sequences and, but for a last character cut
// short, fewer than one invalid byte in 1000 of their non-ASCII bytes.
bool isMostlyUtf8(const QByteArray &bytes);

// Codec name for bytes read without a given encoding: a byte-order mark names
// UTF-8, UTF-16LE or UTF-16BE; mostly UTF-8 text with non-ASCII characters
// gives "UTF-8"; other text "Big5" when the detector finds Big5, else
// "GB18030" (also for pure ASCII).
QString detectTextEncoding(const QByteArray &bytes);

// The codec registered under name, or null for an unknown or empty name.
QTextCodec *textCodecByName(const QString &name);

// Decodes with the codec and folds CR LF line ends into LF. *lost tells
// whether the codec put replacement characters for bytes it could not read.
QString decodeText(const QByteArray &bytes, QTextCodec *codec, bool *lost = nullptr);

// As decodeText, with the loss test run on another thread while the caller
// goes on: *lost gives its answer.
QString decodeText(const QByteArray &bytes, QTextCodec *codec, std::future<bool> *lost);

#endif
