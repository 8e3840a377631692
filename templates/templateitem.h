#ifndef TESSARINE_TEMPLATEITEM_H
#define TESSARINE_TEMPLATEITEM_H

#include <QString>
#include <QStringList>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The item model of a template page's paragraph tree.
//
// Column 0 shows the text; the kind is the string under Qt::UserRole of
// column 0: "entry" (a paragraph, shown) or "content" (one text fragment,
// hidden in the tree and listed in the page's content list). A content also
// carries the marker "content" as the display text of column 1, by which the
// tree hides contents again after moves and pastes. Items of a database page
// carry no kind and count as contents.
namespace TemplateItem {

extern const QString ENTRY_KIND;      // "entry"
extern const QString CONTENT_KIND;    // "content"
extern const QString CONTENT_MARKER;  // "content", column 1

// Dynamic property of a tree that is true while a reader fills it. A page must
// not be closed, nor its tree changed, while it is set.
extern const char *const BUSY_PROPERTY;
// Dynamic property of a tree that holds the text of a root content the reader
// left out (the first child of the root); the writer puts it back in front.
extern const char *const LEADING_CONTENT_PROPERTY;

QString kind(const QTreeWidgetItem *item);
bool isEntry(const QTreeWidgetItem *item);
// Kind "content" or no kind: what the content list shows and the writer
// writes as a content (database rows have no kind).
bool isContentLike(const QTreeWidgetItem *item);
bool hasContentMarker(const QTreeWidgetItem *item);

// Sets the kind "entry" and the title.
void makeEntry(QTreeWidgetItem *item, const QString &title);
// Sets the kind "content", the marker and the text, and hides the item when
// it already sits in a tree.
void makeContent(QTreeWidgetItem *item, const QString &text);

// New items appended under parent (a tree's invisible root for top level),
// or inserted at index among its children.
QTreeWidgetItem *appendEntry(QTreeWidgetItem *parent, const QString &title);
QTreeWidgetItem *appendContent(QTreeWidgetItem *parent, const QString &text);
QTreeWidgetItem *insertEntry(QTreeWidgetItem *parent, int index, const QString &title);
QTreeWidgetItem *insertContent(QTreeWidgetItem *parent, int index, const QString &text);
// A new entry as the last child of the tree's current item (which then shows
// its indicator), or as top-level item 0 when none is current.
QTreeWidgetItem *appendEntryToCurrent(QTreeWidget *tree, const QString &title);
// One row of a database page: no kind, no marker, hidden.
QTreeWidgetItem *appendDatabaseRow(QTreeWidgetItem *parent, const QString &text);

// Hides every item with the content marker again; returns how many.
int hideContents(QTreeWidget *tree);

// One display column, no header.
void setUpTree(QTreeWidget *tree);

// Texts of the content list of a tree item: column 0 of each child that is not
// an entry, in child order. Null gives an empty list.
QStringList contentListTexts(const QTreeWidgetItem *item);
// Refills list with those texts (text only, nothing else).
void fillContentList(QListWidget *list, const QTreeWidgetItem *item);

bool isBusy(const QWidget *tree);

} // namespace TemplateItem

#endif
