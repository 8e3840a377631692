// Editing the paragraphs, contents and title of the current template page.

#include "app/mainwindow.h"

#include "app/codes.h"
#include "language/embellish.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "templates/treewidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QDir>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtDebug>

#include <algorithm>

namespace {

// The name newTemplate opens when it gets no title.
const QString UNTITLED = QStringLiteral("未命名.tsm");

// exec() runs its own event loop until the box is closed, so pages and items can vanish meanwhile.
// Callers that go on using a page afterwards check it again.
void warningBox(const QString &title, const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons);
    box.exec();
}

// A box without title and icon.
void noticeBox(const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// Closing the box or pressing Escape counts as No.
bool confirmRemoval()
{
    QMessageBox box(QMessageBox::Warning, QObject::tr("警告!"),
                    QObject::tr("确认要删除模板内容以及其包含的子项吗？"), QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// The text dialog of every editing command; false when cancelled.
bool askText(QWidget *window, const QString &title, const QString &label, const QString &initial, QString *text)
{
    QInputDialog dialog(window);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    // The initial text is copied into the dialog before *text is written, so a caller may pass one
    // string for both, as editTemplateTitle does.
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QObject::tr("&O确定"));
    dialog.setCancelButtonText(QObject::tr("&C取消"));
    // A window 1400 wide gives a dialog 800 wide; in a narrow window the dialog's own minimum
    // width takes over.
    dialog.resize(std::max(window->width() - 600, dialog.minimumSizeHint().width()), window->height());
    // On cancel *text keeps its value.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *text = dialog.textValue();
    return true;
}

// Asks until the text is not empty (a warning box between the tries); false when cancelled.
bool askNonEmptyText(QWidget *window, const QString &title, const QString &label, const QString &initial,
                     const QString &warning, QString *text)
{
    // Each new try starts from the initial text again, not from the empty input.
    for (;;) {
        if (!askText(window, title, label, initial, text))
            return false;
        if (!text->isEmpty())
            return true;
        warningBox(QObject::tr("警告!"), warning);
    }
}

// The label with the reason for asking again in red above it.
QString withMessage(const QString &message, const QString &label)
{
    // Without a reason the label goes out unchanged, free of markup.
    if (message.isEmpty())
        return label;
    return QStringLiteral("<font color=\"#FF0000\">") + message + QStringLiteral("</font><br>") + label;
}

// The item lands right after a top-level current item. With no current item, or a nested one, it
// goes to the top of the tree, and only then does makeCurrentAtTop count. The tree owns the item
// from here on.
void insertTopLevelAfterCurrent(QTreeWidget *tree, QTreeWidgetItem *item, bool makeCurrentAtTop)
{
    QTreeWidgetItem *current = tree->currentItem();
    if (current && !current->parent()) {
        tree->insertTopLevelItem(tree->indexOfTopLevelItem(current) + 1, item);
        return;
    }
    tree->insertTopLevelItem(0, item);
    if (makeCurrentAtTop)
        tree->setCurrentItem(item);
}

// Hiding is a state of the view, not of the item, so it has to be set again on a cloned branch,
// and only once the branch is in a tree.
void hideMarkedContents(QTreeWidgetItem *item)
{
    if (TemplateItem::hasContentMarker(item))
        item->setHidden(true);
    for (int i = 0; i < item->childCount(); ++i)
        hideMarkedContents(item->child(i));
}

// The current paragraph's contents become texts, after its sub-paragraphs.
void replaceContents(TemplateDialog *page, const QStringList &texts)
{
    // Without a current paragraph neither the tree nor the list is touched.
    QTreeWidgetItem *paragraph = page->getParagraphList()->currentItem();
    if (!paragraph)
        return;
    // Goes backwards because taking a child out shifts the indices of those behind it.
    for (int i = paragraph->childCount() - 1; i >= 0; --i) {
        // Sub-paragraphs stay with everything below them; only direct children that are contents
        // go.
        if (!TemplateItem::isEntry(paragraph->child(i)))
            delete paragraph->takeChild(i);
    }
    for (const QString &text : texts)
        TemplateItem::appendContent(paragraph, text);
    // The list is filled again from the tree, so that rows and content items correspond once more.
    TemplateItem::fillContentList(page->getContentList(), paragraph);
}

} // namespace

// --- Paragraphs ---

void MainWindow::newTemplateParagraph(const QString &title)
{
    // A title that is given is used as it is; the dialog appears only for an empty one.
    qDebug() << "void MainWindow::newTemplateParagraph(const QString&)" << "title =" << title;
    // The guarded pointer becomes null if the page is deleted while the dialog is open.
    QPointer<TemplateDialog> page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QString text = title;
    // The order of the tests matters: the dialog runs first, then the page must still exist and
    // still be the current one, or the text would go into another template.
    if (text.isEmpty()
        && (!askNonEmptyText(this, tr("新段落"), tr("键入新段落的内容"), tr("新段落"),
                             tr("内容不能为空，请重试。"), &text)
            || !page || page != currentTemplatePage()))
        return;
    // Made without a parent, so that insertTopLevelAfterCurrent can choose the place.
    auto *entry = new QTreeWidgetItem;
    TemplateItem::makeEntry(entry, text);
    insertTopLevelAfterCurrent(page->getParagraphList(), entry, true);
    setTemplateModified(true, -1);
}

void MainWindow::newTemplateChildParagraph()
{
    qDebug() << "void MainWindow::newTemplateChildParagraph()";
    QPointer<TemplateDialog> page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QString text;
    if (!askNonEmptyText(this, tr("新增子条目"), tr("请输入子条目的内容:"), tr("新增子条目"),
                         tr("键入内容为空，请输入内容:"), &text)
        || !page || page != currentTemplatePage())
        return;
    // Works on the item that is current after the dialog, not on one remembered from before it.
    TemplateItem::appendEntryToCurrent(page->getParagraphList(), text);
    setTemplateModified(true, -1);
}

void MainWindow::editTemplateParagraph()
{
    qDebug() << "void MainWindow::editTemplateParagraph()";
    QPointer<TemplateDialog> page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QTreeWidget *tree = page->getParagraphList();
    // There must be a paragraph whose text can serve as the starting value.
    if (!tree->currentItem())
        return;
    QString text;
    if (!askNonEmptyText(this, tr("修改当前段落内容"), tr("请键入新的内容:"), tree->currentItem()->text(0),
                         tr("内容不能为空，请重试。"), &text)
        || !page || page != currentTemplatePage() || !tree->currentItem())
        return;
    // Read from the tree again, since a pointer taken before the dialog could be stale. Only the
    // text changes; children stay.
    tree->currentItem()->setText(0, text);
    setTemplateModified(true, -1);
}

// Renames the page on the current tab. For a page bound to a database table the title is also the
// table name, so the table is renamed first and the page follows only if that works.
void MainWindow::editTemplateTitle(int index)
{
    qDebug() << "void MainWindow::editTemplateTitle(int)" << "index =" << index;
    QWidget *widget = mainTabWidget ? mainTabWidget->currentWidget() : nullptr;
    QPointer<TemplateDialog> page = TemplateDialog::fromWidget(widget);
    if (!page) {
        qWarning().noquote() << QStringLiteral("非模板对话框(%1)触发修改模板标题.")
                                    .arg(widget ? widget->objectName() : QString());
        return;
    }
    if (warnReadOnlyTemplate())
        return;
    // The tab may show a leading "*"; it is cut off so that "*abc" is offered as "abc" and the
    // mark does not become part of the title.
    QString old = mainTabWidget->tabText(mainTabWidget->indexOf(page));
    if (old.startsWith(QLatin1Char('*')))
        old.remove(0, 1);
    const bool table = page->templateType == TEMPLATE_TYPE_SQLITE_DB_ATOM;

    QString text = old;
    // Repeats until the title is acceptable or the user cancels. Nothing is changed before the
    // loop ends.
    for (;;) {
        // The text serves as both start value and result, so a refused title comes back for
        // correction.
        if (!askText(this, tr("修改模板标题"), tr("请输入新模板标题:"), text, &text) || !page
            || page != currentTemplatePage())
            return;
        QString refusal;
        if (text.isEmpty())
            refusal = tr("模板标题不能为空, 请输入模板标题!");
        else if (table && text.contains(QChar(0)))
            refusal = tr("表名不能包含空字符, 请重新输入模板标题!");
        else if (table && text != page->tableName) {
            // Read anew for each try. SQLite ignores case in table names, hence the comparison:
            // with a table Abc, both "abc" and "ABC" are refused.
            const QStringList tables = mainThreadEmbellish->getDatabase(TEMPLATE_TYPE_SQLITE_DB_ATOM).tables();
            for (const QString &existing : tables) {
                if (existing.compare(text, Qt::CaseInsensitive) == 0)
                    refusal = tr("数据库里已有同名的表: %1, 请输入其它模板标题!").arg(existing);
            }
        }
        if (refusal.isEmpty())
            break;
        warningBox(tr("错误!"), refusal);
        // After an empty input the old title is offered again.
        if (text.isEmpty())
            text = old;
    }
    qDebug().noquote() << QStringLiteral("原模板标题: %1, 改为: %2").arg(old, text);

    // An unchanged name needs no statement; the tab text and the title are still set below.
    if (table && text != page->tableName) {
        QSqlQuery query(mainThreadEmbellish->getDatabase(TEMPLATE_TYPE_SQLITE_DB_ATOM));
        // SQL has no placeholders for table names, so both are quoted into the statement.
        const QString statement = QStringLiteral("ALTER TABLE ") + quoteIdentifier(page->tableName)
                                  + QStringLiteral(" RENAME TO ") + quoteIdentifier(text);
        if (!query.exec(statement)) {
            // The page stays bound to its table under the old name.
            const QString message = tr("数据库模板改名失败.\n表名 = ") + page->tableName + tr("\nError = ")
                                    + query.lastError().text();
            qCritical().noquote() << message;
            warningBox(tr("错误"), message);
            return;
        }
        // Table name and file name change together, so that the page is found under its new table.
        page->tableName = text;
        page->fileName = QDir(text).absolutePath();
    }
    // Looked up only now, as the tabs can be moved while a dialog is open.
    const int tab = mainTabWidget->indexOf(page);
    mainTabWidget->setTabText(tab, text);
    page->title = text;
    setTemplateModified(true, tab);
}

// Removes the selected paragraphs with everything below them. The new current item is chosen
// before the deletion, while the neighbours can still be walked.
void MainWindow::removeTemplateParagraph()
{
    qDebug() << "void MainWindow::removeTemplateParagraph()";
    QPointer<TemplateDialog> page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    if (!confirmRemoval() || !page || page != currentTemplatePage())
        return;
    QTreeWidget *tree = page->getParagraphList();

    // Contents are hidden and go only with their paragraph.
    QSet<QTreeWidgetItem *> selected;
    for (QTreeWidgetItem *item : tree->selectedItems()) {
        if (!item->isHidden())
            selected.insert(item);
    }
    // An item goes when it or one of its ancestors is selected, as deleting an item deletes its
    // whole branch.
    auto removed = [&selected](QTreeWidgetItem *item) {
        for (QTreeWidgetItem *i = item; i; i = i->parent()) {
            if (selected.contains(i))
                return true;
        }
        return false;
    };
    // Looks for a survivor below the current item first, then above. With A, B with child b, and
    // C, removing B skips b and finds C; if there were no C, A would be taken. Both walks pass
    // over hidden items, so a content never becomes current.
    QTreeWidgetItem *next = nullptr;
    if (QTreeWidgetItem *current = tree->currentItem()) {
        for (QTreeWidgetItem *i = tree->itemBelow(current); i && !next; i = tree->itemBelow(i)) {
            if (!removed(i))
                next = i;
        }
        for (QTreeWidgetItem *i = tree->itemAbove(current); i && !next; i = tree->itemAbove(i)) {
            if (!removed(i))
                next = i;
        }
    }
    // If B and its child b are both selected, only B is listed: deleting B frees b, and deleting b
    // again would be a double free.
    QList<QTreeWidgetItem *> outermost;
    for (QTreeWidgetItem *item : qAsConst(selected)) {
        if (!item->parent() || !removed(item->parent()))
            outermost << item;
    }
    qDeleteAll(outermost);
    if (next)
        tree->setCurrentItem(next);
    // With no paragraph left as current, the list would go on showing contents of a deleted one.
    if (!tree->currentItem())
        page->getContentList()->clear();
    setTemplateModified(true, -1);
}

// Remembers where the paragraph is and makes no copy: pasting takes it as it is at that time, with
// later edits.
void MainWindow::copyTemplateParagraph()
{
    qDebug() << "void MainWindow::copyTemplateParagraph()";
    TemplateDialog *page = currentTemplatePage();
    auto *tree = page ? qobject_cast<TreeWidget *>(page->getParagraphList()) : nullptr;
    if (!tree)
        return;
    QTreeWidgetItem *item = tree->currentItem();
    copiedParagraphTree = tree;
    // The persistent index follows the item when rows move and becomes invalid when the item is
    // deleted. Without a current item an invalid one is stored, which replaces any earlier copy.
    copiedParagraphIndex = item ? QPersistentModelIndex(tree->indexFromItem(item)) : QPersistentModelIndex();
}

// Returns null unless the remembered tree, its index and a tab showing its page all still exist.
QTreeWidgetItem *MainWindow::copiedParagraphItem() const
{
    auto *tree = qobject_cast<TreeWidget *>(copiedParagraphTree.data());
    if (!tree || !copiedParagraphIndex.isValid() || copiedParagraphIndex.model() != tree->model())
        return nullptr;
    // A closed page may still wait for its deletion.
    for (TemplateDialog *page : templateDialogList) {
        // A page taken off the tabs no longer counts as a source, even while its object lives.
        if (page->getParagraphList() == tree && mainTabWidget->indexOf(page) >= 0)
            return tree->itemFromIndex(copiedParagraphIndex);
    }
    return nullptr;
}

// The source may be in another page than the target, and the target alone must be writable.
void MainWindow::pasteTemplateParagraph()
{
    qDebug() << "void MainWindow::pasteTemplateParagraph()";
    TemplateDialog *page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QTreeWidgetItem *source = copiedParagraphItem();
    if (!source) {
        noticeBox(tr("没有可粘贴的条目: 尚未复制条目, 或复制的条目已被删除、其模板已关闭。"));
        return;
    }
    // clone() copies the whole branch, so the source is left as it was and can be pasted again.
    QTreeWidgetItem *copy = source->clone();
    insertTopLevelAfterCurrent(page->getParagraphList(), copy, false);
    // Must follow the insertion, since setHidden has no effect on an item outside a tree.
    hideMarkedContents(copy);
    setTemplateModified(true, -1);
}

// Returns the file name of the page that is current after opening, or an empty string on failure.
QString MainWindow::newTemplate(const QString &title)
{
    qDebug() << "QString MainWindow::newTemplate(const QString&)" << "title =" << title;
    if (openTemplate(title.isEmpty() ? UNTITLED : title, QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, true)
        != ERROR_CODE_SUCCESS)
        return QString();
    const TemplateDialog *page = currentTemplatePage();
    return page ? page->fileName : QString();
}

// --- Contents ---

bool MainWindow::duplicateContent(const QString &text) const
{
    // Compares exactly, case included, and against the rows of the current paragraph only: the
    // same text under another paragraph is no duplicate.
    const TemplateDialog *page = currentTemplatePage();
    if (!page)
        return false;
    const QListWidget *list = page->getContentList();
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return true;
    }
    return false;
}

// Inserts one content after the current row. When not interactive, a usable text goes in without a
// dialog and a duplicate is dropped silently.
void MainWindow::newTemplateContent(const QString &content, const QString &message, bool interactive)
{
    qDebug() << "void MainWindow::newTemplateContent(const QString&, const QString&, bool)" << "content =" << content
             << "message =" << message << "interactive =" << interactive;
    QPointer<TemplateDialog> page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QTreeWidget *tree = page->getParagraphList();
    if (!tree->currentItem()) {
        warningBox(tr("错误"), tr("已选择的条目为空, 请选择要编辑的条目。"));
        return;
    }
    QString text = content;
    QString reason = message;
    bool ask = interactive;
    // Leaves by break only with a text that is neither empty nor a duplicate; each refusal sets
    // the reason shown in the next dialog.
    for (;;) {
        if (ask) {
            const QString initial = text.isEmpty() ? tr("新条目") : text;
            if (!askText(this, tr("新条目"), withMessage(reason, tr("请键入新的条目内容：")), initial, &text)
                || !page || page != currentTemplatePage() || !tree->currentItem())
                return;
        }
        if (text.isEmpty()) {
            // An empty text brings up the dialog even in a call that is not interactive, and from
            // then on the loop keeps asking.
            reason = tr("内容不能为空。");
            ask = true;
            continue;
        }
        if (duplicateContent(text)) {
            if (!ask)
                return;
            reason = tr("内容重复，请重新输入内容。");
            continue;
        }
        break;
    }
    QListWidget *list = page->getContentList();
    // Taken after the dialog, because the current row can change while it is open. It is -1
    // without a current row, and the text then becomes row 0.
    const int row = list->currentRow();
    QTreeWidgetItem *paragraph = tree->currentItem();
    // Row and child index differ, as sub-paragraphs are children too but not rows. If row 0
    // belongs to child 2, the new content becomes child 3 and row 1.
    QTreeWidgetItem *after = page->contentItemForRow(row);
    TemplateItem::insertContent(paragraph, after ? paragraph->indexOfChild(after) + 1 : 0, text);
    list->insertItem(row + 1, text);
    setTemplateModified(true, -1);
}

// Inserts the texts in their order after the current row. Unlike newTemplateContent it takes them
// without a check for empty or duplicate ones.
void MainWindow::newTemplateContentFromStringList(const QStringList &strings)
{
    qDebug() << "void MainWindow::newTemplateContentFromStringList(const QStringList&)" << strings.size();
    TemplateDialog *page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QTreeWidgetItem *paragraph = page->getParagraphList()->currentItem();
    if (!paragraph) {
        warningBox(tr("错误"), tr("已选择的条目为空, 请选择要编辑的条目。"));
        return;
    }
    QListWidget *list = page->getContentList();
    // Counts the texts placed behind the current row so far; position is the next child index in
    // the tree, or -1 when it has to be looked up.
    int placed = 0;
    int position = -1;
    for (const QString &text : strings) {
        // With rows but no current one the texts go to the end. This also happens after the first
        // text put into an empty list: "a" becomes row 0 and then current, "b" goes to row 1 and
        // "c" to row 2.
        if (list->currentRow() < 0 && list->count() > 0) {
            list->setCurrentRow(list->count() - 1);
            placed = 0;
            position = -1;
        }
        const int current = list->currentRow();
        // With row 2 current, three texts take rows 3, 4 and 5.
        const int row = current < 0 ? 0 : current + 1 + placed;
        // Found once for a run of texts and counted up after that, which spares a search for each.
        if (position < 0) {
            QTreeWidgetItem *after = page->contentItemForRow(row - 1);
            position = after ? paragraph->indexOfChild(after) + 1 : 0;
        }
        TemplateItem::insertContent(paragraph, position++, text);
        list->insertItem(row, text);
        if (current >= 0)
            ++placed;
    }
    setTemplateModified(true, -1);
}

void MainWindow::pasteClipboardToTemplateContent()
{
    qDebug() << "void MainWindow::pasteClipboardToTemplateContent()";
    // U+2029 is what copyTemplateContent puts after each of several texts, so such a copy comes
    // apart again here. Empty parts are skipped: "a\r\nb" gives two texts, without a blank one for
    // the pair of line ends.
    static const QRegularExpression separators(QStringLiteral("[\\n\\r\\t\\x{2029}]"));
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    newTemplateContentFromStringList(text.split(separators, Qt::SkipEmptyParts));
}

// Changes the text of the current row in list and tree. A given content is only the starting text;
// if it is empty, the old text is used.
void MainWindow::editTemplateContent(const QString &content, const QString &message)
{
    qDebug() << "void MainWindow::editTemplateContent(const QString&, const QString&)" << "content =" << content
             << "message =" << message;
    QPointer<TemplateDialog> page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    QListWidget *list = page->getContentList();
    // Fixed before the dialog; the check after it makes sure that the list still has this row.
    const int row = list->currentRow();
    if (row < 0) {
        warningBox(tr("错误"), tr("已选择的条目为空, 请选择要编辑的条目."));
        return;
    }
    const QString old = list->item(row)->text();
    QString text = content;
    QString reason = message;
    for (;;) {
        // Confirming the old text ends the command without marking the page modified. It also has
        // to be tested before duplicateContent, which would find the row itself.
        if (!askText(this, tr("修改当前条目内容"), withMessage(reason, tr("请键入新的条目内容：")),
                     text.isEmpty() ? old : text, &text)
            || !page || page != currentTemplatePage() || row >= list->count() || text == old)
            return;
        if (text.isEmpty()) {
            reason = tr("内容不能为空。");
            continue;
        }
        // The refused text stays in the dialog for the next try, while an empty one is replaced by
        // the old text.
        if (duplicateContent(text)) {
            reason = tr("内容重复，请重新输入内容。");
            continue;
        }
        break;
    }
    // Tree and list hold separate copies of the text, so both have to be set.
    if (QTreeWidgetItem *item = page->contentItemForRow(row))
        item->setText(0, text);
    list->item(row)->setText(text);
    list->setCurrentRow(row);
    setTemplateModified(true, -1);
}

// Changes nothing in the page and so works on a read-only one too.
void MainWindow::copyTemplateContent()
{
    qDebug() << "void MainWindow::copyTemplateContent()";
    const TemplateDialog *page = currentTemplatePage();
    if (!page)
        return;
    const QList<QListWidgetItem *> selected = page->getContentList()->selectedItems();
    if (selected.isEmpty())
        return;
    QString text;
    // A single text is copied bare. Several texts each get a separator behind them, the last one
    // included; pasting skips the empty part this leaves.
    if (selected.size() == 1) {
        text = selected.first()->text();
    } else {
        for (const QListWidgetItem *item : selected)
            text += item->text() + QChar(QChar::ParagraphSeparator);
    }
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// The action that sent the signal decides the order; called in any other way it only logs a
// warning.
void MainWindow::sortTemplateContent()
{
    qDebug() << "void MainWindow::sortTemplateContent()";
    TemplateDialog *page = currentTemplatePage();
    if (!page || warnReadOnlyTemplate())
        return;
    const QStringList texts = TemplateItem::contentListTexts(page->getParagraphList()->currentItem());
    QStringList sorted = texts;
    const QObject *from = sender();
    if (from && from == sortTemplateContentByPinyinAct) {
        // Compares by the rules of the Chinese locale instead of by character code.
        const QCollator collator(QLocale(QLocale::Chinese, QLocale::AnyCountry));
        std::sort(sorted.begin(), sorted.end(), collator);
    } else if (from && from == sortTemplateContentByLengthAct) {
        // Of two texts of one length the later one comes first.
        std::reverse(sorted.begin(), sorted.end());
        // The stable sort keeps the reversed order among equal lengths: ab, c, de, f is reversed
        // to f, de, c, ab and then sorted to f, c, de, ab.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString &a, const QString &b) { return a.size() < b.size(); });
    } else {
        qWarning() << "Unknown sort type for template contents";
        return;
    }
    // An order that is already right leaves the page unmodified.
    if (sorted == texts) {
        noticeBox(tr("无需重新排序,当前顺序已经排序!"));
        return;
    }
    replaceContents(page, sorted);
    setTemplateModified(true, -1);
    noticeBox(tr("排序完成!"));
}

// Works on the given page, or on the current one for null, and returns how many contents were
// dropped. The boxes about the result appear only when manual is set.
int MainWindow::removeDuplicateTemplateContent(TemplateDialog *page, bool manual)
{
    qDebug() << "int MainWindow::removeDuplicateTemplateContent(TemplateDialog*, bool)" << page << manual;
    if (!page)
        page = currentTemplatePage();
    if (!page) {
        noticeBox(tr("错误, 非模板对话框!"));
        return 0;
    }
    QTreeWidget *tree = page->getParagraphList();
    if (tree->topLevelItemCount() == 0 || !tree->currentItem() || page->refuseChange())
        return 0;
    QStringList texts = TemplateItem::contentListTexts(tree->currentItem());
    // The first of equal texts stays in its place: a, b, a becomes a, b and counts 1.
    const int removed = texts.removeDuplicates();
    if (removed == 0 && manual) {
        noticeBox(tr("没有发现重复条目!"));
        return 0;
    }
    replaceContents(page, texts);
    // The page need not be the current one, so its own tab is marked; a page without a tab is not.
    if (mainTabWidget->indexOf(page) >= 0)
        setTemplateModified(true, mainTabWidget->indexOf(page));
    if (manual)
        noticeBox(tr("%1 条重复条目被剔除!").arg(removed));
    return removed;
}
