#include "editor/textencoding.h"

#include <QTextCodec>

#include <algorithm>
#include <memory>

#include <uchardet.h>

namespace {

struct Utf8Scan
{
    qint64 nonAsciiBytes = 0;
    qint64 invalidBytes = 0;  // bytes that begin no well-formed sequence
    qint64 sequences = 0;     // well-formed sequences of two to four bytes
    bool cutAtEnd = false;    // the last sequence is a well-formed beginning, cut short
    bool gaveUp = false;      // stopped once one invalid byte in 1000 was sure
};

enum class ScanEnd { AtEnd, AtFault, WhenNotMostly };

// Length of the well-formed sequence at p (1 for ASCII), 0 when p starts none.
// A sequence that is right so far but runs past end sets *cut.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end, bool *cut)
{
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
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
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (p + i == end) {
            *cut = true;
            return 0;
        }
        const unsigned char lo = i == 1 ? low : 0x80;
        const unsigned char hi = i == 1 ? high : 0xBF;
        if (p[i] < lo || p[i] > hi)
            return 0;
    }
    return length;
}

// Stops at the first fault, or once the rest cannot bring the invalid bytes
// under one in 1000 of the non-ASCII bytes, as asked.
Utf8Scan scanUtf8(const QByteArray &bytes, ScanEnd stop)
{
    Utf8Scan scan;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        bool cut = false;
        const int length = utf8SequenceLength(p, end, &cut);
        if (length == 0) {
            if (cut) {
                scan.nonAsciiBytes += end - p;
                scan.cutAtEnd = true;
                break;
            }
            ++scan.nonAsciiBytes;
            ++scan.invalidBytes;
            if (stop == ScanEnd::AtFault)
                break;
            ++p;
            if (stop == ScanEnd::WhenNotMostly && scan.invalidBytes * 1000 >= scan.nonAsciiBytes + (end - p)) {
                scan.gaveUp = true;
                break;
            }
            continue;
        }
        scan.nonAsciiBytes += length;
        ++scan.sequences;
        p += length;
    }
    return scan;
}

// What the detector makes of text that is not UTF-8: Big5 when it says so,
// GB18030 for any other answer.
QString chineseEncoding(const QByteArray &bytes)
{
    const int sample = static_cast<int>(std::min<qint64>(bytes.size(), 256 * 1024));
    uchardet_t detector = uchardet_new();
    QString name = QStringLiteral("GB18030");
    if (uchardet_handle_data(detector, bytes.constData(), sample) == 0) {
        uchardet_data_end(detector);
        if (qstrnicmp(uchardet_get_charset(detector), "BIG5", 5) == 0)
            name = QStringLiteral("Big5");
    }
    uchardet_delete(detector);
    return name;
}

} // namespace

bool isStrictUtf8(const QByteArray &bytes, bool *nonAscii)
{
    const Utf8Scan scan = scanUtf8(bytes, ScanEnd::AtFault);
    if (nonAscii)
        *nonAscii = scan.nonAsciiBytes > 0;
    return scan.invalidBytes == 0 && !scan.cutAtEnd;
}

bool isMostlyUtf8(const QByteArray &bytes)
{
    const Utf8Scan scan = scanUtf8(bytes, ScanEnd::WhenNotMostly);
    return !scan.gaveUp && scan.sequences > 0 && scan.invalidBytes * 1000 < scan.nonAsciiBytes;
}

QString detectTextEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8");
    if (bytes.startsWith("\xFF\xFE"))
        return QStringLiteral("UTF-16LE");
    if (bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16BE");
    bool nonAscii = false;
    if (isStrictUtf8(bytes, &nonAscii))
        return nonAscii ? QStringLiteral("UTF-8") : QStringLiteral("GB18030");
    if (isMostlyUtf8(bytes))
        return QStringLiteral("UTF-8");
    return chineseEncoding(bytes);
}

QTextCodec *textCodecByName(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    return QTextCodec::codecForName(name.toLatin1());
}

namespace {

// Whether the codec put replacement characters for bytes it could not read.
bool decodingLost(const QByteArray &bytes, QTextCodec *codec, const QString &text)
{
    const int mib = codec->mibEnum();
    if (mib == 106 || (mib >= 1013 && mib <= 1019)) {
        // The Unicode decoders put a replacement character for every byte
        // they cannot read; those the file itself holds are no loss.
        const QChar replacement(QChar::ReplacementCharacter);
        const int made = text.count(replacement);
        int held = 0;
        if (made > 0) {
            QTextCodec::ConverterState noMark(QTextCodec::IgnoreHeader);
            held = bytes.count(codec->fromUnicode(&replacement, 1, &noMark));
        }
        return made > held;
    }
    // The other decoders say nothing and drop a cut last character: what
    // does not encode back to the same bytes was not read right.
    return codec->fromUnicode(text) != bytes;
}

QString foldLineEnds(QString text)
{
    if (text.contains(QLatin1Char('\r')))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

} // namespace

QString decodeText(const QByteArray &bytes, QTextCodec *codec, bool *lost)
{
    const QString text = codec->toUnicode(bytes);
    if (lost)
        *lost = decodingLost(bytes, codec, text);
    return foldLineEnds(text);
}

namespace {

// Encodings in which the byte 0x0A never stands inside another character and
// which carry no state from one line to the next.
bool cutsAtLineFeeds(QTextCodec *codec)
{
    switch (codec->mibEnum()) {
    case 106:  // UTF-8
    case 113:  // GBK
    case 114:  // GB18030
    case 2025: // GB2312
    case 2026: // Big5
    case 2101: // Big5-HKSCS
        return true;
    default:
        return false;
    }
}

// Ends of the pieces: just after a line feed near each share of the bytes,
// the first share half the others so that its text is there soonest. A piece
// never begins with a UTF-8 byte-order mark, which only the first may drop.
std::vector<int> pieceEnds(const QByteArray &bytes, QTextCodec *codec, int pieces)
{
    std::vector<int> ends;
    const int size = bytes.size();
    if (pieces > 1 && cutsAtLineFeeds(codec)) {
        const double share = size / (pieces - 0.5);
        int from = 0;
        for (int i = 0; i < pieces - 1; ++i) {
            int cut = bytes.indexOf('\n', std::max(from, static_cast<int>(share * (i + 0.5))));
            while (cut >= 0 && bytes.mid(cut + 1, 3) == "\xEF\xBB\xBF")
                cut = bytes.indexOf('\n', cut + 1);
            if (cut < 0 || cut + 1 >= size)
                break;
            ends.push_back(cut + 1);
            from = cut + 1;
        }
    }
    ends.push_back(size);
    return ends;
}

} // namespace

const int TextPieces::defaultPieces = 8;

int TextPieces::piecesFor(qint64 size)
{
    // A megabyte is decoded in a few milliseconds.
    return static_cast<int>(std::min<qint64>(defaultPieces, size / 1000000 + 1));
}

TextPieces::TextPieces(const QByteArray &bytes, QTextCodec *codec, int pieces) : m_bytes(bytes)
{
    int from = 0;
    for (const int end : pieceEnds(bytes, codec, pieces)) {
        const QByteArray part = QByteArray::fromRawData(m_bytes.constData() + from, end - from);
        from = end;
        auto text = std::make_shared<std::promise<QString>>();
        Piece piece;
        piece.text = text->get_future();
        // The text is handed on before its loss test runs.
        piece.lost = std::async(std::launch::async, [part, codec, text]() {
            const QString raw = codec->toUnicode(part);
            text->set_value(foldLineEnds(raw));
            return decodingLost(part, codec, raw);
        });
        m_pieces.push_back(std::move(piece));
    }
}

TextPieces::~TextPieces()
{
    for (Piece &piece : m_pieces) {
        if (piece.lost.valid())
            piece.lost.wait();
    }
}

QString TextPieces::take(int index)
{
    return m_pieces[index].text.get();
}

bool TextPieces::lost()
{
    bool any = false;
    for (Piece &piece : m_pieces) {
        if (piece.lost.get())
            any = true;
    }
    return any;
}
