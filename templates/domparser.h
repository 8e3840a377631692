#ifndef TESSARINE_DOMPARSER_H
#define TESSARINE_DOMPARSER_H

#include <QDomDocument>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QVector>

class QTreeWidgetItem;

// True when the bytes form a well-formed XML document: what tells a plain
// template file from its Base64 form.
bool isWellFormedXml(const QByteArray &bytes);

// The line indices of a poem of lineCount lines drawn from available lines
// (std::rand): no line comes twice until every line has come.
QVector<int> poemLinePicks(int lineCount, int available);

// Reads one template file (plain XML or its Base64 form) into a DOM document
// and builds a page's paragraph tree from it. One reader per file.
class DomParser
{
public:
    DomParser();
    explicit DomParser(QTreeWidget *tree);

    // Loads the file; false (with a critical log line) when it is missing,
    // unreadable or not a template document in either form.
    bool readFile(const QString &fileName);
    // After readFile: checks the root, takes the title and, with a tree,
    // clears and fills it.
    bool setTreeWidgetContent();

    // Random picks over the loaded document for text generation.
    bool randomReadFile(QList<QString> *texts, int *entryCount, QList<QList<int>> *paths);
    bool randomReadFileMulti4Name(const QString &str1, int mode1, const QString &str2, int mode2,
                                  const QString &str3, int mode3, int count, int type,
                                  QList<QString> *names, const QString &str4, int mode4,
                                  const QString &str5, int mode5);
    bool randomReadFileMulti4Poem(QList<QString> *texts, QList<QList<int>> *paths, int n);

    const QDomDocument &document() const { return doc; }
    // Why the last readFile failed to parse (empty after a success).
    QString errorString() const { return lastError; }
    QString title() const { return templateTitle; }

    void parseTemplateElement(const QDomElement &root);
    void parseEntryElement(const QDomElement &entry, QTreeWidgetItem *parent);
    void parseContentElement(const QDomElement &content, QTreeWidgetItem *parent);
    // An entry or a content under the given item; other elements are skipped.
    void parseChildElement(const QDomElement &element, QTreeWidgetItem *parent);

private:
    bool treeLost() const;

    QDomDocument doc;
    QString templateTitle;
    QString lastError;
    QPointer<QTreeWidget> treeWidget;
    bool hasTree = false;
    QTreeWidgetItem *pendingRoot = nullptr;
};

#endif
