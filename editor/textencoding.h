#ifndef TESSARINE_TEXTENCODING_H
#define TESSARINE_TEXTENCODING_H

#include <QByteArray>
#include <QString>

#include <future>
#include <vector>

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

// The text decodeText gives, decoded in pieces side by side on other threads.
// Where a line feed byte can only be a line feed (UTF-8 and the Chinese
// multibyte encodings) the pieces end after line feeds, else the text is one
// piece. The pieces are taken in order while the rest are still decoded.
class TextPieces
{
public:
    TextPieces(const QByteArray &bytes, QTextCodec *codec, int pieces = defaultPieces);
    ~TextPieces();
    TextPieces(const TextPieces &) = delete;
    TextPieces &operator=(const TextPieces &) = delete;

    int count() const { return static_cast<int>(m_pieces.size()); }
    // Piece index with its line ends folded, once it is decoded.
    QString take(int index);
    // As decodeText's *lost, once every piece has been tested.
    bool lost();

    static const int defaultPieces;
    // As many pieces as are worth their threads for that many bytes.
    static int piecesFor(qint64 size);

private:
    struct Piece
    {
        std::future<QString> text;
        std::future<bool> lost;
    };
    // The pieces read from it, which it holds until they are done.
    QByteArray m_bytes;
    std::vector<Piece> m_pieces;
};

#endif
