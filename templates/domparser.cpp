/*
 * Loads a template file into a DOM and turns it either into tree items or into random picks of its
 * texts. The file has to be read first, as everything else draws on that document. Building the
 * tree walks the elements recursively and collects the items under a temporary holder, which gives
 * them to the tree at the end. Long entries let events run in between, so the tree can be
 * destroyed midway and the walk keeps checking for that. Without a tree the same walk runs but
 * creates no items.
 */
#include "templates/domparser.h"

#include "generation/namebuilder.h"
#include "templates/listwidget.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlInputSource>
#include <QXmlSimpleReader>
#include <QXmlStreamReader>
#include <QtDebug>
#include <cstdlib>
#include <memory>

namespace {

const QString TEMPLATE_TAG = QStringLiteral("template");
const QString ENTRY_TAG = QStringLiteral("entry");
const QString CONTENT_TAG = QStringLiteral("content");
const QString TITLE_ATTRIBUTE = QStringLiteral("title");

// An entry with more contents than this below it shows a progress dialog.
const int PROGRESS_THRESHOLD = 500;
// With 1234 contents the dialog is updated at 100, 200 and so on up to 1200, and once more at
// 1234.
const int PROGRESS_STEP = 100;
// The progress dialog is painted at most this often.
const int PROGRESS_PAINT_MS = 40;

// The text a content reads as: blanks alone count as nothing.
QString contentText(const QDomElement &element)
{
    // text() also gathers the text of nested elements. Blanks around real text are kept; only a
    // text made of nothing but blanks becomes a null string.
    const QString text = element.text();
    return text.trimmed().isEmpty() ? QString() : text;
}

// Deeper templates are refused before the DOM parse, whose recursion would
// overflow the stack.
const int MAX_NESTING = 256;

// False, with the reader's message and place, when bytes nest elements
// deeper than MAX_NESTING. Other faults are left to the DOM parse.
bool nestingWithinBound(const QByteArray &bytes, QString *message, int *line, int *column)
{
    // The stream reader works in a loop with a counter, so this check does not itself use stack in
    // step with the nesting.
    QXmlStreamReader reader(bytes);
    int depth = 0;
    // atEnd is also true after an error, so malformed bytes end the loop and count as within the
    // bound.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The 256th nested element still passes; the 257th is refused.
            if (++depth > MAX_NESTING) {
                // Raising the error makes errorString return this text, so the caller gets it the
                // same way as a parser message.
                reader.raiseError(QStringLiteral("模板嵌套超过 %1 层").arg(MAX_NESTING));
                *message = reader.errorString();
                *line = static_cast<int>(reader.lineNumber());
                *column = static_cast<int>(reader.columnNumber());
                return false;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return true;
}

// The dialog takes over the label, bar and button, so releasing the returned pointer frees them
// too. The maximum is the number of contents, which is what the caller counts up to.
std::unique_ptr<QProgressDialog> newProgressDialog(int maximum)
{
    auto dialog = std::make_unique<QProgressDialog>();
    auto *label = new QLabel;
    auto *bar = new QProgressBar;
    auto *button = new QPushButton(QCoreApplication::translate("DomParser", "取消"));
    dialog->setLabel(label);
    dialog->setBar(bar);
    dialog->setCancelButton(button);
    auto *layout = new QVBoxLayout(dialog.get());
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(button);
    dialog->setWindowTitle(QCoreApplication::translate("DomParser", "正在解析模板"));
    dialog->setRange(0, maximum);
    dialog->setLabelText(QCoreApplication::translate("DomParser", "正在准备..."));
    dialog->show();
    return dialog;
}

// Marks a tree as being filled for as long as it lives.
class BusyGuard
{
public:
    explicit BusyGuard(QTreeWidget *tree) : tree(tree)
    {
        if (tree)
            tree->setProperty(TemplateItem::BUSY_PROPERTY, true);
    }
    ~BusyGuard()
    {
        // An invalid QVariant removes the dynamic property instead of storing a value.
        if (tree)
            tree->setProperty(TemplateItem::BUSY_PROPERTY, QVariant());
    }

private:
    // Becomes null if the tree is destroyed while it is being filled, so the destructor does not
    // touch a dead tree.
    QPointer<QTreeWidget> tree;
};

} // namespace

// Parses without handlers, so the outcome is only a yes or no and nothing is kept. readFile uses
// it to tell plain XML from Base64.
bool isWellFormedXml(const QByteArray &bytes)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source;
    source.setData(bytes);
    QXmlSimpleReader reader;
    const bool wellFormed = reader.parse(&source, false);
    QT_WARNING_POP
    return wellFormed;
}

DomParser::DomParser()
{
    qDebug() << "DomParser::DomParser()";
}

DomParser::DomParser(QTreeWidget *tree) : treeWidget(tree), hasTree(tree != nullptr)
{
    qDebug() << "DomParser::DomParser(QTreeWidget*)";
}

bool DomParser::readFile(const QString &fileName)
{
    qDebug() << "bool DomParser::readFile(const QString&)" << fileName;
    QString path = fileName;
    // The name is tried as given, then wholly in lower case, then wholly in upper case, folders
    // included. This matters on file systems that tell case apart.
    if (!QFileInfo::exists(path)) {
        if (QFileInfo::exists(fileName.toLower())) {
            path = fileName.toLower();
        } else if (QFileInfo::exists(fileName.toUpper())) {
            path = fileName.toUpper();
        } else {
            qCritical().noquote() << fileName + QStringLiteral(" does not exist.");
            return false;
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical().noquote() << QStringLiteral("Error: Cannot read file ") + path
                                     + QStringLiteral(": ") + file.errorString();
        return false;
    }

    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    const QByteArray bytes = file.readAll();
    file.close();
    // Base64 text passes this check because it has no elements. A file that nests too deeply is
    // refused here, without a try at decoding it.
    bool loaded = nestingWithinBound(bytes, &errorMessage, &errorLine, &errorColumn);
    if (loaded) {
        if (isWellFormedXml(bytes)) {
            // Namespace processing is off, here and for the decoded bytes, so tag names are later
            // compared as written, prefix included.
            loaded = doc.setContent(bytes, false, &errorMessage, &errorLine, &errorColumn);
        } else {
            // Characters outside the Base64 alphabet, line breaks included, are skipped.
            const QByteArray decoded = QByteArray::fromBase64(bytes);
            loaded = nestingWithinBound(decoded, &errorMessage, &errorLine, &errorColumn)
                     && doc.setContent(decoded, false, &errorMessage, &errorLine, &errorColumn);
        }
    }
    lastError = loaded ? QString() : errorMessage;
    if (!loaded) {
        qCritical().noquote() << QStringLiteral("Error: Parse error at line %1, column %2: %3")
                                     .arg(errorLine)
                                     .arg(errorColumn)
                                     .arg(errorMessage);
        return false;
    }
    return true;
}

// Needs a document from readFile; an empty one has no root with the expected tag and is refused.
bool DomParser::setTreeWidgetContent()
{
    qDebug() << "bool DomParser::setTreeWidgetContent()";
    const QDomElement root = doc.documentElement();
    if (root.tagName() != TEMPLATE_TAG) {
        qCritical().noquote() << QStringLiteral("Error: Not a template file");
        return false;
    }
    templateTitle = root.attribute(TITLE_ATTRIBUTE);
    if (treeLost())
        return false;
    // Filling lets events run, so another fill of the same tree could start inside this one. It is
    // refused, since it would clear and refill the tree under the first.
    if (TemplateItem::isBusy(treeWidget)) {
        qCritical().noquote() << QStringLiteral("Error: The template tree is being filled already");
        return false;
    }

    // The page shows its first paragraph once the tree is built: its
    // contents are measured for the content list meanwhile.
    TemplateDialog *page = nullptr;
    // Climbs from the tree through its parents to the first template page; outside such a page
    // nothing is measured.
    for (QWidget *widget = treeWidget; widget && !page; widget = widget->parentWidget())
        page = TemplateDialog::fromWidget(widget);
    if (page && page->getParagraphList() == treeWidget) {
        if (auto *list = qobject_cast<ListWidget *>(page->getContentList())) {
            QStringList texts;
            // Without an entry this is a null element, the loop ends at once and the list of texts
            // is empty. The texts pass through contentText just as those of the items do.
            const QDomElement first = root.firstChildElement(ENTRY_TAG);
            for (QDomElement content = first.firstChildElement(CONTENT_TAG); !content.isNull();
                 content = content.nextSiblingElement(CONTENT_TAG))
                texts << contentText(content);
            list->measureAhead(texts);
        }
    }

    BusyGuard busy(treeWidget);
    // The items are built apart from the tree and put in when complete: a
    // tree that lays out thousands of hidden contents at every progress
    // update would make large templates slow to open.
    std::unique_ptr<QTreeWidgetItem> holder;
    if (treeWidget) {
        treeWidget->clear();
        holder = std::make_unique<QTreeWidgetItem>();
    }
    // The raw pointer is valid only while holder lives, so it is set for the walk alone and
    // cleared right after it.
    pendingRoot = holder.get();
    parseTemplateElement(root);
    pendingRoot = nullptr;
    // The holder still owns the items built so far and frees them on return.
    if (treeLost()) {
        qCritical().noquote() << QStringLiteral("Error: The template tree was destroyed while it was filled");
        return false;
    }
    if (treeWidget) {
        // takeChildren moves ownership out of the holder, whose destruction then leaves the items
        // alone.
        treeWidget->addTopLevelItems(holder->takeChildren());
        TemplateItem::hideContents(treeWidget);
    }
    return true;
}

// treeWidget is null both when no tree was given and when the given one was destroyed; hasTree
// tells the two apart.
bool DomParser::treeLost() const
{
    return hasTree && treeWidget.isNull();
}

void DomParser::parseTemplateElement(const QDomElement &root)
{
    qDebug() << "void DomParser::parseTemplateElement(const QDomElement&)";
    // With no holder set, items would go straight under the tree's root.
    QTreeWidgetItem *parent = pendingRoot;
    if (!parent && treeWidget)
        parent = treeWidget->invisibleRootItem();
    QDomNode node = root.firstChild();
    // A leading root content is not part of the tree; the tree keeps its text
    // so that a save puts it back where it was.
    QVariant leading;
    // Applies only when the very first node is a content. One that comes after an entry is added
    // as an item like any other child.
    if (node.isElement() && node.toElement().tagName() == CONTENT_TAG) {
        // An empty content still gives a valid QVariant holding a null string, so it stays
        // distinct from having no leading content at all.
        leading = contentText(node.toElement());
        node = node.nextSibling();
    }
    // Set even without a leading content: the invalid value then removes what an earlier fill left
    // on the tree.
    if (treeWidget)
        treeWidget->setProperty(TemplateItem::LEADING_CONTENT_PROPERTY, leading);

    for (; !node.isNull(); node = node.nextSibling()) {
        if (treeLost())
            return;
        parseChildElement(node.toElement(), parent);
    }
}

// Adds the entry's item under parent and then walks its children under that item. Entries can
// nest, so this calls itself through parseChildElement, and an inner entry can show a progress
// dialog of its own.
void DomParser::parseEntryElement(const QDomElement &entry, QTreeWidgetItem *parent)
{
    if (treeLost())
        return;
    QTreeWidgetItem *item = nullptr;
    if (treeWidget)
        item = TemplateItem::appendEntry(parent ? parent : treeWidget->invisibleRootItem(),
                                         entry.attribute(TITLE_ATTRIBUTE));

    // Direct children only: a count of the whole subtree per entry would make
    // nested entries quadratic.
    int contentCount = 0;
    for (QDomElement child = entry.firstChildElement(CONTENT_TAG); !child.isNull();
         child = child.nextSiblingElement(CONTENT_TAG))
        ++contentCount;
    // An entry with 500 contents shows no dialog, one with 501 does.
    const bool large = contentCount > PROGRESS_THRESHOLD;
    std::unique_ptr<QProgressDialog> dialog;
    if (large)
        dialog = newProgressDialog(contentCount);

    int counter = 0;
    QElapsedTimer sincePaint; // invalid until the first paint
    for (QDomNode node = entry.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Counts the same direct contents as the loop above, so the counter ends exactly at
        // contentCount and the last update fills the bar.
        if (large && node.isElement() && node.toElement().tagName() == CONTENT_TAG) {
            ++counter;
            // Cancelling hides the dialog, which ends the updates and the event processing below
            // but not the parse: the remaining contents are still added.
            if (dialog->isVisible() && (counter % PROGRESS_STEP == 0 || counter == contentCount)) {
                // Every step updates the dialog; only some steps repaint it.
                const bool paint = !sincePaint.isValid() || sincePaint.elapsed() >= PROGRESS_PAINT_MS
                                   || counter == contentCount;
                if (paint)
                    sincePaint.start();
                dialog->setUpdatesEnabled(paint);
                dialog->setValue(counter);
                dialog->setLabelText(QCoreApplication::translate("DomParser", "正在处理模板条目 %1, 共 %2...")
                                         .arg(counter)
                                         .arg(contentCount));
                // Keeps the program responsive, but any event may run here, including one that
                // closes the page and destroys the tree; hence the check straight after.
                QApplication::processEvents();
                if (treeLost())
                    return;
            }
        }
        parseChildElement(node.toElement(), item);
        // A nested entry may have processed events during the call above.
        if (treeLost())
            return;
    }
}

// Text nodes and comments arrive here as null elements with an empty tag name and match neither
// case. Elements with other tags are skipped together with all they contain.
void DomParser::parseChildElement(const QDomElement &element, QTreeWidgetItem *parent)
{
    if (element.tagName() == ENTRY_TAG)
        parseEntryElement(element, parent);
    else if (element.tagName() == CONTENT_TAG)
        parseContentElement(element, parent);
}

void DomParser::parseContentElement(const QDomElement &content, QTreeWidgetItem *parent)
{
    if (treeLost())
        return;
    QTreeWidgetItem *item = nullptr;
    if (treeWidget)
        item = TemplateItem::appendContent(parent ? parent : treeWidget->invisibleRootItem(),
                                           contentText(content));

    // A content can itself hold entries and contents, which become children of its item. Without a
    // tree, item stays null and is passed down unused.
    for (QDomNode node = content.firstChild(); !node.isNull(); node = node.nextSibling()) {
        parseChildElement(node.toElement(), item);
        if (treeLost())
            return;
    }
}

// Picks one child at random from every entry in the document, nested ones included, in document
// order. Results are appended to the lists, and a null pointer skips that output.
bool DomParser::randomReadFile(QList<QString> *texts, int *entryCount, QList<QList<int>> *paths)
{
    qDebug() << "bool DomParser::randomReadFile(QList<QString>*, int*, QList<QList<int>>*)";
    const QDomNodeList entries = doc.elementsByTagName(ENTRY_TAG);
    const int count = entries.count();
    if (entryCount)
        *entryCount = count;
    for (int i = 0; i < count; ++i) {
        const QDomNodeList children = entries.at(i).childNodes();
        const int n = children.count();
        // Also keeps the modulo below from dividing by zero. With three entries of which the
        // second is empty, entryCount is 3, but there are two texts, and their paths start with 0
        // and 2.
        if (n == 0)
            continue;
        const int r = std::rand() % n;
        if (paths)
            paths->append(QList<int>{i, r});
        if (texts)
            texts->append(children.at(r).toElement().text());
    }
    return true;
}

// Draws without repeats until every index has been used, then starts a new round. With 5 lines and
// 3 available, the first three picks are 0, 1 and 2 in some order and the last two differ from
// each other, though the fourth may equal the third.
QVector<int> poemLinePicks(int lineCount, int available)
{
    QVector<int> picks;
    if (available <= 0)
        return picks;
    // A negative line count reserves nothing and skips the loop, giving an empty result.
    picks.reserve(qMax(0, lineCount));
    QVector<int> unused;
    for (int line = 0; line < lineCount; ++line) {
        if (unused.isEmpty()) {
            for (int c = 0; c < available; ++c)
                unused.append(c);
        }
        const int at = std::rand() % unused.size();
        picks.append(unused.at(at));
        unused.remove(at);
    }
    return picks;
}

bool DomParser::randomReadFileMulti4Poem(QList<QString> *texts, QList<QList<int>> *paths, int n)
{
    qDebug() << "bool DomParser::randomReadFileMulti4Poem(QList<QString>*, QList<QList<int>>*, int)" << n;
    // Lines come from the first entry only, so each path starts with 0. A document without
    // entries, or with an empty first one, succeeds and adds nothing.
    const QDomNodeList entries = doc.elementsByTagName(ENTRY_TAG);
    if (entries.isEmpty())
        return true;
    const QDomNodeList children = entries.at(0).childNodes();
    const int childCount = children.count();
    if (childCount == 0)
        return true;
    for (const int r : poemLinePicks(n, childCount)) {
        if (paths)
            paths->append(QList<int>{0, r});
        if (texts)
            texts->append(children.at(r).toElement().text());
    }
    return true;
}

bool DomParser::randomReadFileMulti4Name(const QString &str1, int mode1, const QString &str2,
                                         int mode2, const QString &str3, int mode3, int count,
                                         int type, QList<QString> *names, const QString &str4,
                                         int mode4, const QString &str5, int mode5)
{
    qDebug() << "bool DomParser::randomReadFileMulti4Name(const QString&, int, const QString&, int, "
                "const QString&, int, int, int, QList<QString>*, const QString&, int, "
                "const QString&, int)"
             << "count:" << count << "type:" << type;
    // Atom references in a pick take the first pick of their atom template.
    const AtomPickReader readAtom = [](const QString &atomFile, QStringList *picks) {
        // Each atom file gets its own parser, so the document the names are drawn from stays as it
        // is.
        DomParser atom;
        if (!atom.readFile(atomFile))
            return false;
        // This parser has no tree, so the call creates no items.
        atom.setTreeWidgetContent();
        QList<QString> texts;
        int entryCount = 0;
        QList<QList<int>> paths;
        atom.randomReadFile(&texts, &entryCount, &paths);
        *picks = texts;
        return true;
    };
    // Names are gathered apart and appended even when the result is false, so a caller can receive
    // fewer than it asked for along with the failure.
    QList<QString> made;
    const bool complete = randomNames(doc, readAtom, str1, mode1, str2, mode2, str3, mode3, count, type,
                                      &made, str4, mode4, str5, mode5);
    if (names)
        names->append(made);
    return complete;
}
