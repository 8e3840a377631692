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
    void writeItem(QTreeWidgetItem *item);

    // Appends "[name]" to the first paragraph of the plain atom catalogue.
    static void addNewAtomTemplate(const QString &name);

private:
    QTreeWidget *treeWidget;
};

#endif
