#include "templates/xmlwriter.h"

#include "app/globals.h"
#include "editor/safesave.h"
#include "templates/atomcatalogue.h"
#include "templates/domparser.h"
#include "templates/templateitem.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QTreeWidget>
#include <QtDebug>

namespace {

const QString TEMPLATE_TAG = QStringLiteral("template");
const QString ENTRY_TAG = QStringLiteral("entry");
const QString CONTENT_TAG = QStringLiteral("content");
const QString TITLE_ATTRIBUTE = QStringLiteral("title");
// One line per element, indented by level; past MAX_INDENT_LEVEL the indent
// stops growing so that deep trees stay linear in size.
const int INDENT_WIDTH = 4;
const int MAX_INDENT_LEVEL = 64;

// Length of the XML 1.0 character at i in code units (1, or 2 for a
// surrogate pair), 0 when XML cannot hold it.
int xmlCharLength(const QString &text, int i)
{
    const ushort unit = text.at(i).unicode();
    if (QChar::isHighSurrogate(unit))
        return i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()) ? 2 : 0;
    if (QChar::isLowSurrogate(unit))
        return 0;
    return unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit <= 0xFFFD) ? 1 : 0;
}

// Drops what XML 1.0 cannot hold. Left to the stream writer, a control
// character would count as a write error and a lone surrogate would garble
// the rest of the file.
QString xmlSafe(const QString &text)
{
    int i = 0;
    int length;
    while (i < text.size() && (length = xmlCharLength(text, i)) > 0)
        i += length;
    if (i == text.size())
        return text;
    QString safe = text.left(i);
    while (i < text.size()) {
        length = xmlCharLength(text, i);
        if (length > 0)
            safe += text.midRef(i, length);
        i += qMax(length, 1);
    }
    return safe;
}

// A database table or row carries no kind: the table (a top-level item, or
// any item with rows below it) becomes an entry so that its rows are kept.
bool writtenAsEntry(const QTreeWidgetItem *item)
{
    const QString kind = TemplateItem::kind(item);
    if (kind == TemplateItem::ENTRY_KIND)
        return true;
    return kind.isEmpty() && (!item->parent() || item->childCount() > 0);
}

bool writtenAsContent(const QTreeWidgetItem *item)
{
    return TemplateItem::isContentLike(item) && !writtenAsEntry(item)
           && !xmlSafe(item->text(0)).isEmpty();
}

// The reader leaves a content that is the root's first child out of the tree.
bool firstWrittenItemIsContent(const QTreeWidget *tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        if (writtenAsEntry(item))
            return false;
        if (writtenAsContent(item))
            return true;
    }
    return false;
}

bool writeAll(QIODevice *device, const QByteArray &bytes)
{
    return device->write(bytes) == bytes.size();
}

bool flushed(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    if (!file)
        return true;
    return file->flush() && file->error() == QFileDevice::NoError;
}

} // namespace

XmlWriter::XmlWriter(QTreeWidget *tree) : treeWidget(tree)
{
    qDebug() << "XmlWriter::XmlWriter(QTreeWidget*)";
}

void XmlWriter::newLine(int level)
{
    writeCharacters(QLatin1Char('\n') + QString(qMin(level, MAX_INDENT_LEVEL) * INDENT_WIDTH, QLatin1Char(' ')));
}

bool XmlWriter::writeFile(QIODevice *device, const QString &title)
{
    qDebug() << "bool XmlWriter::writeFile(QIODevice*, const QString&)" << title;
    if (!device)
        return false;
    const uint encrypt = QSettings().value(QStringLiteral("EncryptTemplate"), 1).toUInt();

    QBuffer buffer;
    if (encrypt) {
        buffer.open(QIODevice::WriteOnly);
        setDevice(&buffer);
    } else {
        setDevice(device);
    }

    writeStartDocument();
    newLine(0);
    writeStartElement(TEMPLATE_TAG);
    writeAttribute(TITLE_ATTRIBUTE, xmlSafe(title));
    bool wroteChild = false;
    if (treeWidget) {
        const QVariant leading = treeWidget->property(TemplateItem::LEADING_CONTENT_PROPERTY);
        if (leading.isValid() || firstWrittenItemIsContent(treeWidget)) {
            newLine(1);
            writeTextElement(CONTENT_TAG, xmlSafe(leading.toString()));
            wroteChild = true;
        }
        for (int i = 0; i < treeWidget->topLevelItemCount(); ++i)
            wroteChild = writeItem(treeWidget->topLevelItem(i), 1) || wroteChild;
    }
    if (wroteChild)
        newLine(0);
    // Ends with the line break after the root.
    writeEndDocument();

    bool ok = !hasError();
    setDevice(nullptr);
    if (encrypt && ok)
        ok = writeAll(device, buffer.data().toBase64());
    if (ok)
        ok = flushed(device);
    if (!ok)
        qCritical().noquote() << QStringLiteral("Error: Writing the template failed: ") + device->errorString();
    return ok;
}

bool XmlWriter::writeItem(QTreeWidgetItem *item, int level)
{
    if (writtenAsEntry(item)) {
        newLine(level);
        writeStartElement(ENTRY_TAG);
        writeAttribute(TITLE_ATTRIBUTE, xmlSafe(item->text(0)));
        bool wroteChild = false;
        for (int i = 0; i < item->childCount(); ++i)
            wroteChild = writeItem(item->child(i), level + 1) || wroteChild;
        if (wroteChild)
            newLine(level);
        writeEndElement();
        return true;
    }
    if (writtenAsContent(item)) {
        newLine(level);
        writeTextElement(CONTENT_TAG, xmlSafe(item->text(0)));
        return true;
    }
    return false;
}

bool XmlWriter::addNewAtomTemplate(const QString &name, QString *errorString, const DeviceWrite &write)
{
    qDebug() << "bool XmlWriter::addNewAtomTemplate(const QString&, QString*, const DeviceWrite&)" << name;
    auto fail = [errorString](const QString &reason) {
        qCritical().noquote() << QStringLiteral("Registering the atom template failed: ") + reason;
        if (errorString)
            *errorString = reason;
        return false;
    };
    // A citation names one file of the atom folder; the catalogue never cites itself.
    if (name.isEmpty() || name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']'))
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || xmlSafe(name) != name
        || name.contains(QLatin1String("..")) || name == QFileInfo(ATOM_CATALOGUE).completeBaseName())
        return fail(QCoreApplication::translate("XmlWriter", "无效的原子模板名称: ") + name);

    QDomDocument document;
    bool plain = true;
    if (QFileInfo::exists(ATOM_CATALOGUE)) {
        DomParser parser;
        if (!parser.readFile(ATOM_CATALOGUE) || parser.document().documentElement().tagName() != TEMPLATE_TAG)
            return fail(QCoreApplication::translate("XmlWriter", "模板文件不存在或模板格式错误: ") + ATOM_CATALOGUE);
        document = parser.document();
        QFile probe(ATOM_CATALOGUE);
        if (probe.open(QIODevice::ReadOnly)) {
            // Base64 has no "<": a catalogue that starts with one (after blanks and a mark) is plain XML.
            const QByteArray head = probe.read(4096).trimmed();
            plain = head.startsWith('<') || head.startsWith("\xEF\xBB\xBF");
        }
    } else {
        QDomElement root = document.createElement(TEMPLATE_TAG);
        root.setAttribute(TITLE_ATTRIBUTE, QFileInfo(ATOM_CATALOGUE).completeBaseName());
        document.appendChild(root);
    }

    QDomElement root = document.documentElement();
    QDomElement entry = root.firstChildElement(ENTRY_TAG);
    if (entry.isNull()) {
        entry = document.createElement(ENTRY_TAG);
        entry.setAttribute(TITLE_ATTRIBUTE, QStringLiteral("原子模板"));
        root.appendChild(entry);
    }
    const QString citation = QLatin1Char('[') + name + QLatin1Char(']');
    for (QDomElement c = entry.firstChildElement(CONTENT_TAG); !c.isNull(); c = c.nextSiblingElement(CONTENT_TAG)) {
        if (c.text() == citation)
            return true;
    }
    QDomElement content = document.createElement(CONTENT_TAG);
    content.appendChild(document.createTextNode(citation));
    entry.appendChild(content);

    // The declaration as every template file has it, then the tree indented by four.
    for (QDomNode node = document.firstChild(); !node.isNull();) {
        const QDomNode next = node.nextSibling();
        if (node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml"))
            document.removeChild(node);
        node = next;
    }
    QByteArray bytes = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + document.toByteArray(4);
    if (!plain)
        bytes = bytes.toBase64();

    const QString path = QFileInfo(ATOM_CATALOGUE).absoluteFilePath();
    const bool watched = gp_fileSystemWatcher && gp_fileSystemWatcher->files().contains(path);
    if (watched)
        gp_fileSystemWatcher->removePath(path);
    QString error;
    const bool saved = saveFileSafely(
        path,
        [&bytes, &write](QIODevice &device) {
            return write ? write(device, bytes) : device.write(bytes) == bytes.size();
        },
        true, &error);
    if (watched)
        gp_fileSystemWatcher->addPath(path);
    if (!saved)
        return fail(QCoreApplication::translate("XmlWriter", "保存原子模板库失败: ") + path + QCoreApplication::translate("XmlWriter", ", 原因: ") + error);
    return true;
}
