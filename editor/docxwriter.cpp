/*
 * Builds a .docx in memory and then saves it in one go. documentXml walks the document's
 * paragraphs and turns each piece of uniformly formatted text into runs. documentBytes packs that
 * XML with two fixed parts, the content types and the package relationship, into a StoredZip.
 * Entries must be added before finish is called, because finish only joins what add has collected
 * and closes it with the end record.
 */
#include "editor/docxwriter.h"

#include "editor/safesave.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QVector>
#include <QtEndian>

namespace {

// The CRC-32 that zip readers check each entry against, taken a byte at a time from a table. Empty
// data gives 0, since the starting value and the final inversion cancel out.
quint32 crc32(const QByteArray &data)
{
    // Built on the first call only; the language makes this initialisation safe when several
    // threads arrive together.
    static const QVector<quint32> table = [] {
        QVector<quint32> t(256);
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            // Eight steps, one for each bit of the index. Index 128 shifts down to 1 in seven
            // steps, and the eighth turns it into 0xEDB88320.
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[int(i)] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[int((crc ^ quint8(byte)) & 0xFF)] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Zip fields are little-endian whatever the host is: 0x0800 is written as the bytes 00 08.
void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A zip archive of stored (uncompressed) entries, UTF-8 names.
class StoredZip
{
public:
    // Writes each entry's header twice: before the data in m_body, and again in m_directory for
    // the list at the archive's end. A name added twice gets two entries.
    void add(const QByteArray &name, const QByteArray &data)
    {
        const quint32 crc = crc32(data);
        // Taken before the local header is appended, because the directory must point at that
        // header's first byte. The first entry has offset 0. With its 30-byte header and 19-byte
        // name, the second starts at 49 plus the first one's data size.
        const quint32 offset = quint32(m_body.size());
        header(m_body, 0x04034b50, name, data, crc, false, 0);
        m_body.append(data);
        header(m_directory, 0x02014b50, name, data, crc, true, offset);
        ++m_count;
    }

    // Joins entries, directory and end record without changing the object. With no entries the
    // result is the 22-byte end record alone.
    QByteArray finish() const
    {
        QByteArray out = m_body + m_directory;
        put32(out, 0x06054b50);
        // Both disk numbers are 0, as the archive is a single volume; for the same reason the
        // entry count below is written twice, for this disk and in total.
        put16(out, 0);
        put16(out, 0);
        put16(out, m_count);
        put16(out, m_count);
        put32(out, quint32(m_directory.size()));
        // The directory follows the body directly, so the body's length is the directory's offset.
        put32(out, quint32(m_body.size()));
        put16(out, 0);
        return out;
    }

private:
    // Local and central headers share their middle fields, so one function writes both and they
    // cannot disagree. The central form adds the fields under the two conditions, making 46 bytes
    // before the name instead of 30.
    static void header(QByteArray &out, quint32 signature, const QByteArray &name,
                       const QByteArray &data, quint32 crc, bool central, quint32 offset)
    {
        put32(out, signature);
        if (central)
            put16(out, 20); // made by
        put16(out, 20);     // needed to extract
        put16(out, 0x0800); // UTF-8 names
        put16(out, 0);      // stored
        put16(out, 0);      // time
        // The low five bits hold the day, the next four the month, and the rest the years since
        // 1980: 0x21 is 32 + 1, month 1 and day 1. A fixed date keeps the bytes the same for the
        // same document.
        put16(out, 0x21);   // date: 1980-01-01
        put32(out, crc);
        // Compressed and original size, equal because the data is stored as it is.
        put32(out, quint32(data.size()));
        put32(out, quint32(data.size()));
        put16(out, quint16(name.size()));
        // Length of the extra field, which is not used.
        put16(out, 0);
        if (central) {
            put16(out, 0); // comment
            put16(out, 0); // disk
            put16(out, 0); // internal attributes
            put32(out, 0); // external attributes
            put32(out, offset);
        }
        out.append(name);
    }

    QByteArray m_body;
    QByteArray m_directory;
    quint16 m_count = 0;
};

// The HTML escapes for <, >, & and the double quote are also predefined in XML, so "a<b" becomes
// "a&lt;b" and stays well formed.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Returns an empty string when nothing is set, so plain text carries no property element.
QString runProperties(const QTextCharFormat &format)
{
    QString props;
    if (format.fontWeight() > QFont::Normal)
        props += QStringLiteral("<w:b/>");
    if (format.fontItalic())
        props += QStringLiteral("<w:i/>");
    if (format.fontUnderline())
        props += QStringLiteral("<w:u w:val=\"single\"/>");
    if (format.fontStrikeOut())
        props += QStringLiteral("<w:strike/>");
    // Only a colour set on the text is written; other text keeps the reader's default. name()
    // gives "#ff0000", which becomes "FF0000".
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = format.foreground().color();
        props += QStringLiteral("<w:color w:val=\"%1\"/>").arg(color.name().mid(1).toUpper());
    }
    // The size is counted in half points, so 10.5 pt is written as 21.
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        props += QStringLiteral("<w:sz w:val=\"%1\"/>").arg(qRound(format.fontPointSize() * 2));
    return props.isEmpty() ? QString() : QStringLiteral("<w:rPr>") + props + QStringLiteral("</w:rPr>");
}

// The text of a fragment as runs; line separators become breaks.
QString runs(const QTextFragment &fragment)
{
    // Formatting belongs to a single run, so the same properties are repeated for every line split
    // off below.
    const QString props = runProperties(fragment.charFormat());
    QString out;
    const QStringList lines = fragment.text().split(QChar::LineSeparator);
    for (int i = 0; i < lines.size(); ++i) {
        out += QStringLiteral("<w:r>") + props;
        if (i > 0)
            out += QStringLiteral("<w:br/>");
        QString text = lines.at(i);
        // This character only marks the place of an embedded object such as an image and would
        // show up as a stray symbol.
        text.remove(QChar::ObjectReplacementCharacter);
        // Without "preserve" a reader may drop spaces at the ends of a run, and words would join
        // where the formatting changes.
        out += QStringLiteral("<w:t xml:space=\"preserve\">") + escaped(text)
               + QStringLiteral("</w:t></w:r>");
    }
    return out;
}

// Tests single bits because the value can combine several flags. Left or unset alignment gives an
// empty string, and the paragraph then gets no alignment element.
QString alignment(Qt::Alignment align)
{
    if (align & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (align & Qt::AlignRight)
        return QStringLiteral("right");
    if (align & Qt::AlignJustify)
        return QStringLiteral("both");
    return QString();
}

// Blocks come in document order, those inside table cells included, so each becomes an ordinary
// paragraph. An empty block still writes an empty paragraph, which keeps blank lines.
QByteArray documentXml(const QTextDocument &document)
{
    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        body += QStringLiteral("<w:p>");
        const QString align = alignment(block.blockFormat().alignment());
        if (!align.isEmpty())
            body += QStringLiteral("<w:pPr><w:jc w:val=\"%1\"/></w:pPr>").arg(align);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            body += runs(it.fragment());
        body += QStringLiteral("</w:p>");
    }
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                       "<w:body>")
        + body + QStringLiteral("</w:body></w:document>");
    return xml.toUtf8();
}

} // namespace

namespace DocxWriter {

// The part name in the content types, the relationship's target and the zip entry must all name
// word/document.xml. Change one and the others must follow, or readers will not find the text.
QByteArray documentBytes(const QTextDocument &document)
{
    StoredZip zip;
    zip.add("[Content_Types].xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "</Types>");
    zip.add("_rels/.rels",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/officeDocument\" Target=\"word/document.xml\"/>"
            "</Relationships>");
    zip.add("word/document.xml", documentXml(document));
    return zip.finish();
}

bool write(const QTextDocument &document, const QString &fileName)
{
    return saveFileSafely(fileName, documentBytes(document), false);
}

} // namespace DocxWriter
