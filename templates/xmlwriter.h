#ifndef TESSARINE_XMLWRITER_H
#define TESSARINE_XMLWRITER_H

#include <QXmlStreamWriter>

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

    // Appends "[name]" to the first paragraph of the plain atom catalogue.
    static void addNewAtomTemplate(const QString &name);

private:
    // A line break and the indent of an element at level.
    void newLine(int level);

    QTreeWidget *treeWidget;
};

#endif
