/*
 * Builds and classifies the items of a template tree, where entries form the visible hierarchy and
 * the contents below them are normally hidden and shown in a separate list. An item's kind is a
 * string in the user role of column 0; made contents also carry a marker text in column 1. The
 * make functions write these tags, the append and insert functions create an item and tag it, and
 * the query and list functions read them back.
 */
#include "templates/templateitem.h"

#include <QListWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariant>

namespace TemplateItem {

const QString ENTRY_KIND = QStringLiteral("entry");
const QString CONTENT_KIND = QStringLiteral("content");
const QString CONTENT_MARKER = QStringLiteral("content");
const char *const BUSY_PROPERTY = "TemplateTreeBusy";
const char *const LEADING_CONTENT_PROPERTY = "TemplateLeadingContent";

QString kind(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

bool isEntry(const QTreeWidgetItem *item)
{
    return item && kind(item) == ENTRY_KIND;
}

bool isContentLike(const QTreeWidgetItem *item)
{
    if (!item)
        return false;
    // Rows from appendDatabaseRow carry no kind, so an empty kind counts as content too.
    const QString k = kind(item);
    return k.isEmpty() || k == CONTENT_KIND;
}

bool hasContentMarker(const QTreeWidgetItem *item)
{
    return item && item->text(1) == CONTENT_MARKER;
}

void makeEntry(QTreeWidgetItem *item, const QString &title)
{
    item->setText(0, title);
    item->setData(0, Qt::UserRole, ENTRY_KIND);
}

void makeContent(QTreeWidgetItem *item, const QString &text)
{
    item->setText(0, text);
    item->setData(0, Qt::UserRole, CONTENT_KIND);
    item->setText(1, CONTENT_MARKER);
    // Hidden state belongs to the view, so an item outside a tree cannot be hidden yet;
    // hideContents does it later.
    if (item->treeWidget())
        item->setHidden(true);
}

QTreeWidgetItem *appendEntry(QTreeWidgetItem *parent, const QString &title)
{
    auto *item = new QTreeWidgetItem(parent);
    makeEntry(item, title);
    return item;
}

QTreeWidgetItem *appendContent(QTreeWidgetItem *parent, const QString &text)
{
    auto *item = new QTreeWidgetItem(parent);
    makeContent(item, text);
    return item;
}

QTreeWidgetItem *insertEntry(QTreeWidgetItem *parent, int index, const QString &title)
{
    auto *item = new QTreeWidgetItem;
    // The index must lie between 0 and the parent's child count, since Qt ignores other positions.
    parent->insertChild(index, item);
    makeEntry(item, title);
    return item;
}

QTreeWidgetItem *appendEntryToCurrent(QTreeWidget *tree, const QString &title)
{
    QTreeWidgetItem *current = tree->currentItem();
    // With no current item the entry becomes the first top-level item, not the last.
    if (!current)
        return insertEntry(tree->invisibleRootItem(), 0, title);
    current->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return appendEntry(current, title);
}

QTreeWidgetItem *insertContent(QTreeWidgetItem *parent, int index, const QString &text)
{
    auto *item = new QTreeWidgetItem;
    // Inserted before makeContent, which can hide the item only once it is in a tree.
    parent->insertChild(index, item);
    makeContent(item, text);
    return item;
}

QTreeWidgetItem *appendDatabaseRow(QTreeWidgetItem *parent, const QString &text)
{
    auto *item = new QTreeWidgetItem(parent, QStringList{text});
    if (item->treeWidget())
        item->setHidden(true);
    return item;
}

int hideContents(QTreeWidget *tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Rows without the marker, such as those from appendDatabaseRow, are neither hidden nor
        // counted.
        if (hasContentMarker(*it)) {
            (*it)->setHidden(true);
            ++count;
        }
    }
    return count;
}

void setUpTree(QTreeWidget *tree)
{
    // The marker in column 1 stays stored but is not displayed.
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
}

QStringList contentListTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    if (!item)
        return texts;
    // Entries are skipped, so a row is not a child index: for entry, content, entry, content, row
    // 1 is child 3.
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem *child = item->child(i);
        if (!isEntry(child))
            texts << child->text(0);
    }
    return texts;
}

void fillContentList(QListWidget *list, const QTreeWidgetItem *item)
{
    // A null item leaves the list empty.
    list->clear();
    list->addItems(contentListTexts(item));
}

bool isBusy(const QWidget *tree)
{
    // A property that was never set reads as false.
    return tree && tree->property(BUSY_PROPERTY).toBool();
}

} // namespace TemplateItem
