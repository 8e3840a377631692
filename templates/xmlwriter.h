#ifndef TESSARINE_XMLWRITER_H
#define TESSARINE_XMLWRITER_H

#include <QXmlStreamWriter>

#include <functional>

class QByteArray;
class QIODevice;
class QTreeWidget;
class QTreeWidgetItem;

// Writes a page's paragraph tree as a template file: plain XML, or its Base64
// form unless "EncryptTemplate" is 0. One writer per save.
class XmlWriter : public QXmlStreamWriter
{
public:
    explicit XmlWriter(QTreeWidget *tree);

    // Writes the whole template into device (open for writing); false when the
    // device reports a write error.
    bool writeFile(QIODevice *device, const QString &title);
    // Writes item, at the given depth below the root, and what it holds; false
    // when it is not written at all (an empty content).
    bool writeItem(QTreeWidgetItem *item, int level);

    // Puts bytes on the device of a save; true when all of them were written.
    using DeviceWrite = std::function<bool(QIODevice &device, const QByteArray &bytes)>;

    // Registers the atom "name": "[name]" becomes the last content of the first
    // entry of "./Templates/Atom/原子模板库.tsm" (plain or Base64, written back in
    // the form it had), which is created when missing. The file is replaced
    // through the safe save, with the file watcher paused. False, with the reason
    // in *errorString, when the name is refused, the catalogue cannot be read or
    // the write failed; the catalogue is then unchanged. write replaces the plain
    // device write (tests).
    static bool addNewAtomTemplate(const QString &name, QString *errorString = nullptr,
                                   const DeviceWrite &write = DeviceWrite());

private:
    // A line break and the indent of an element at level.
    void newLine(int level);

    QTreeWidget *treeWidget;
};

#endif
