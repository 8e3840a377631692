// MainWindow members that the template page's views and search panel call.

#include "app/mainwindow.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/iconfiles.h"
#include "editor/mdichild.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"

#include <QAction>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include "editor/mdichild.h"

#include <QTabWidget>
#include <QTreeWidget>
#include <QtDebug>

#include <algorithm>

QTabWidget *MainWindow::templateTabWidget() const
{
    return mainTabWidget;
}

// Null when there is no tab widget or when the current tab is not a template page, since
// fromWidget rejects every other widget; callers have to check the result.
TemplateDialog *MainWindow::currentTemplatePage() const
{
    QTabWidget *tabs = templateTabWidget();
    return tabs ? TemplateDialog::fromWidget(tabs->currentWidget()) : nullptr;
}

// The leading star in the tab text is the page's modified mark, and g_templateModified is to stay
// true as long as one template tab carries it. An index of -1 means the current tab; an index that
// holds no template page changes nothing.
void MainWindow::setTemplateModified(const bool set, int index)
{
    qDebug().noquote() << QStringLiteral("void MainWindow::setTemplateModified(const bool, int): set = ")
                              + QString::number(set ? 1 : 0) + QStringLiteral(", index = ")
                              + QString::number(index);
    QTabWidget *tabs = templateTabWidget();
    if (!tabs)
        return;
    if (index == -1)
        index = tabs->currentIndex();
    TemplateDialog *page = TemplateDialog::fromWidget(tabs->widget(index));
    if (!page)
        return;
    const QString text = tabs->tabText(index);
    if (set) {
        if (!text.startsWith(QLatin1Char('*')))
            tabs->setTabText(index, QLatin1Char('*') + text);
        tabs->setTabIcon(index, IconFiles::icon(QStringLiteral(":/Images/TemplateModified.png")));
        page->updateContentListInfoLabel();
        g_templateModified = true;
        return;
    }
    if (text.startsWith(QLatin1Char('*')))
        tabs->setTabText(index, text.mid(1));
    tabs->setTabIcon(index, IconFiles::icon(QStringLiteral(":/Images/Template.png")));
    // The global flag may drop only when no template page is starred any more: with tabs "*a" and
    // "*b", clearing the first leaves "a", the loop meets "*b" and the flag stays true.
    for (int i = 0; i < tabs->count(); ++i) {
        if (TemplateDialog::fromWidget(tabs->widget(i)) && tabs->tabText(i).startsWith(QLatin1Char('*')))
            return;
    }
    g_templateModified = false;
}

// True means the caller must stop: refuseChange also refuses while the page is still being read.
// Without a template page the answer is false, so callers check the page separately.
bool MainWindow::warnReadOnlyTemplate()
{
    qDebug() << "bool MainWindow::warnReadOnlyTemplate()";
    TemplateDialog *page = currentTemplatePage();
    return page && page->refuseChange();
}

void MainWindow::removeTemplateContent()
{
    qDebug() << "void MainWindow::removeTemplateContent()";
    TemplateDialog *page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QMessageBox box(QMessageBox::Warning, tr("警告!"), tr("确认要删除模板内容以及其包含的子项吗？"),
                    QMessageBox::Yes | QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;

    QTreeWidget *tree = page->getParagraphList();
    QListWidget *list = page->getContentList();
    if (!tree->currentItem()) {
        if (tree->topLevelItemCount() == 0)
            return;
        // Changing the current item runs the page's followParagraph, which refills the list, so
        // the rows are looked at only afterwards.
        tree->setCurrentItem(tree->topLevelItem(0));
    }
    QTreeWidgetItem *paragraph = tree->currentItem();

    // Rows show the paragraph's non-entry children in order.
    QList<QTreeWidgetItem *> contents;
    // The pointers are collected before anything is deleted, so a deletion below cannot shift the
    // row numbers. Children content A, entry, content B give row 1 = B.
    for (int i = 0; i < paragraph->childCount(); ++i) {
        if (!TemplateItem::isEntry(paragraph->child(i)))
            contents << paragraph->child(i);
    }
    QList<int> rows;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    for (QListWidgetItem *item : selected)
        rows << list->row(item);
    // selectedItems promises no order; ascending rows let the list loop below run from the bottom
    // up.
    std::sort(rows.begin(), rows.end());
    for (int r : qAsConst(rows)) {
        if (r >= 0 && r < contents.size())
            delete contents.at(r);
    }

    const int scroll = list->verticalScrollBar()->value();
    // From the last row to the first, because taking a row moves those below it up. takeItem gives
    // up ownership, hence the delete.
    for (int i = rows.size() - 1; i >= 0; --i)
        delete list->takeItem(rows.at(i));
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->verticalScrollBar()->setValue(scroll);

    setTemplateModified(true, -1);
}

QString MainWindow::activeEditorAnchor() const
{
    const MdiChild *editor = activeMdiChild();
    return editor ? editor->anchor : QString();
}

void MainWindow::applyContentToActiveEditor(QListWidgetItem *item, QAction *action)
{
    qDebug() << "void MainWindow::applyContentToActiveEditor(QListWidgetItem*, QAction*):"
             << (item ? item->text() : QString()) << (action ? action->property("ExpandType") : QVariant());
    if (MdiChild *editor = activeMdiChild())
        editor->itemActivated(item, action);
}
