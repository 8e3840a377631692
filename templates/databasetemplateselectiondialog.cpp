/*
 * Shows the tables of a database as tree rows and turns edits of those rows into CREATE, ALTER and
 * DROP statements. Creating and renaming take two steps: a button's slot records a pending action
 * with its item and opens the row's editor, and the item-changed slot later consumes that record
 * and runs the statement. A pending action whose editor closes without a change is dropped. Rows
 * changed by code are kept from looking like user edits by signal blockers. Both callbacks, for
 * the connection and for releasing a table, may be unset.
 */
#include "templates/databasetemplateselectiondialog.h"

#include "language/embellish.h"

#include <QAbstractItemDelegate>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>
#include <QtDebug>

namespace {

// Fills pendingTemplateName while a new table is being named, because the item-changed slot
// ignores edits while that name is empty. It becomes neither the row's text nor the table's name.
const QString UNNAMED_TEMPLATE = QStringLiteral("unnamedTemplate");

QTreeWidgetItem *newRow(const QString &name)
{
    auto *item = new QTreeWidgetItem(QStringList{name});
    // Tree items are not editable by default, and editItem needs the flag to open an editor.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

} // namespace

DatabaseTemplateSelectionDialog::DatabaseTemplateSelectionDialog(QWidget *parent) : QDialog(parent)
{
    qDebug() << "DatabaseTemplateSelectionDialog::DatabaseTemplateSelectionDialog(QWidget*)";
    setupUi(this);
    templateTreeWidget->sortByColumn(0, Qt::AscendingOrder);
    // Importing from a template file is not offered.
    createTemplateButton->setEnabled(false);
    // The themes' least width of a button stands for its width and would clip this label.
    createTemplateButton->setStyleSheet(
        QStringLiteral("min-width: %1px;")
            .arg(createTemplateButton->fontMetrics().horizontalAdvance(createTemplateButton->text())));
    connect(templateTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            &DatabaseTemplateSelectionDialog::templateTreeWigetItemDoubleClicked);
    connect(templateTreeWidget, &QTreeWidget::itemChanged, this,
            &DatabaseTemplateSelectionDialog::templateTreeWigetItemChanged);
    // On an accepted edit the delegate commits the text before it closes the editor, so
    // templateTreeWigetItemChanged has already consumed the pending action when editorClosed runs.
    connect(templateTreeWidget->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            &DatabaseTemplateSelectionDialog::editorClosed);
    connect(locateLineEdit, &QLineEdit::textChanged, this, &DatabaseTemplateSelectionDialog::locateTextChanged);
    connect(createTemplateButton_2, &QPushButton::clicked, this, &DatabaseTemplateSelectionDialog::createTemplate);
    connect(renameTemplateButton, &QPushButton::clicked, this, &DatabaseTemplateSelectionDialog::renameTemplate);
    connect(removeTemplateButton, &QPushButton::clicked, this, &DatabaseTemplateSelectionDialog::removeTemplate);
}

void DatabaseTemplateSelectionDialog::refresh()
{
    qDebug() << "void DatabaseTemplateSelectionDialog::refresh()";
    // Forgotten before the tree is cleared, since clearing deletes the item that pendingItem may
    // point to.
    pending = Pending::None;
    pendingItem = nullptr;
    pendingTemplateName = QString();
    const QSignalBlocker blocker(templateTreeWidget);
    templateTreeWidget->clear();
    QStringList tables;
    if (database)
        tables = database().tables(QSql::Tables);
    for (const QString &table : qAsConst(tables)) {
        // SQLite reserves this prefix for its own tables, such as sqlite_sequence.
        if (!table.startsWith(QLatin1String("sqlite_")))
            templateTreeWidget->addTopLevelItem(newRow(table));
    }
    // Fresh rows start out visible, so none is counted as hidden whatever the search box holds.
    hiddenTemplateCount = 0;
    if (QTreeWidgetItem *first = templateTreeWidget->topLevelItem(0))
        templateTreeWidget->setCurrentItem(first);
    updateTemplateNumberLabel();
}

void DatabaseTemplateSelectionDialog::updateTemplateNumberLabel()
{
    const int rows = templateTreeWidget->topLevelItemCount();
    // Ten rows with three hidden read as 7 of 10.
    templateNumberLabel->setText(tr("%1 / 共: %2").arg(rows - hiddenTemplateCount).arg(rows));
}

void DatabaseTemplateSelectionDialog::locateTextChanged(const QString &text)
{
    qDebug() << "void DatabaseTemplateSelectionDialog::locateTextChanged(const QString&)" << text;
    hiddenTemplateCount = 0;
    for (int i = 0; i < templateTreeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = templateTreeWidget->topLevelItem(i);
        // Every name contains the empty text, so clearing the search box shows all rows again.
        const bool hidden = !item->text(0).contains(text, Qt::CaseInsensitive);
        item->setHidden(hidden);
        hiddenTemplateCount += hidden ? 1 : 0;
    }
    updateTemplateNumberLabel();
}

void DatabaseTemplateSelectionDialog::templateTreeWigetItemDoubleClicked(QTreeWidgetItem *item, int)
{
    qDebug() << "void DatabaseTemplateSelectionDialog::templateTreeWigetItemDoubleClicked(QTreeWidgetItem*, int)";
    if (item)
        templateTreeWidget->setCurrentItem(item);
    // Goes through the button so that a double click does exactly what pressing Open does. The
    // button box must have an Open button, as button() returns null otherwise.
    buttonBox->button(QDialogButtonBox::Open)->click();
}

void DatabaseTemplateSelectionDialog::createTemplate()
{
    qDebug() << "void DatabaseTemplateSelectionDialog::createTemplate()";
    QTreeWidgetItem *item = newRow(QString());
    {
        // Blocked only while the row is added; the user's edit must still reach the item-changed
        // slot.
        const QSignalBlocker blocker(templateTreeWidget);
        templateTreeWidget->addTopLevelItem(item);
    }
    templateTreeWidget->setCurrentItem(item);
    // The record has to be complete before the editor opens, since the edit that follows is
    // matched against it.
    pending = Pending::Create;
    pendingItem = item;
    pendingTemplateName = UNNAMED_TEMPLATE;
    templateTreeWidget->editItem(item, 0);
}

void DatabaseTemplateSelectionDialog::renameTemplate()
{
    qDebug() << "void DatabaseTemplateSelectionDialog::renameTemplate()";
    QTreeWidgetItem *item = templateTreeWidget->currentItem();
    if (!item)
        return;
    pending = Pending::Rename;
    pendingItem = item;
    // Kept because the row's text is already the new name when the item-changed slot runs, and the
    // statement needs both.
    pendingTemplateName = item->text(0);
    templateTreeWidget->setFocus();
    templateTreeWidget->editItem(item, 0);
}

void DatabaseTemplateSelectionDialog::templateTreeWigetItemChanged(QTreeWidgetItem *item, int)
{
    qDebug() << "void DatabaseTemplateSelectionDialog::templateTreeWigetItemChanged(QTreeWidgetItem*, int)"
             << (item ? item->text(0) : QString()) << pendingTemplateName;
    // Lets through only the edit that a create or rename is waiting for.
    if (!item || item != pendingItem || pending == Pending::None || pendingTemplateName.isEmpty())
        return;
    // The record is copied and cleared first: the message boxes below run their own event loop,
    // and a closing editor must not meet the same action twice.
    const Pending action = pending;
    const QString oldName = pendingTemplateName;
    pending = Pending::None;
    pendingItem = nullptr;
    pendingTemplateName = QString();
    const QString name = item->text(0);
    // Putting the old name back below would otherwise signal another change.
    const QSignalBlocker blocker(templateTreeWidget);

    // A refused name stays in its row as typed until the list is read again.
    if (action == Pending::Create) {
        // No table is excepted here, so any existing name that matches is refused.
        const QString why = refusal(name, QString());
        if (!why.isEmpty())
            warn(why);
        else
            execQuery(QStringLiteral("CREATE TABLE ") + quoteIdentifier(name) + QStringLiteral(" (\"content\" TEXT)"));
        return;
    }

    // Compared exactly, so a change of case alone, as from tree to Tree, still goes on to the
    // rename.
    if (name == oldName)
        return;
    const QString why = refusal(name, oldName);
    if (!why.isEmpty()) {
        warn(why);
        return;
    }
    // A page of the table that the user keeps open keeps the table's name.
    if (releaseTable && !releaseTable(oldName)) {
        item->setText(0, oldName);
        return;
    }
    // SQL cannot bind a table name as a parameter, so both names are quoted into the statement
    // text.
    execQuery(QStringLiteral("ALTER TABLE ") + quoteIdentifier(oldName) + QStringLiteral(" RENAME TO ")
              + quoteIdentifier(name));
}

// After an accepted edit nothing is pending and this does nothing. A rename left with its old text
// signals no change, so its record is cleared here; otherwise a later change of that row could be
// taken for the rename.
void DatabaseTemplateSelectionDialog::editorClosed()
{
    // A new row left without a name names no table.
    if (pending == Pending::Create && pendingItem && pendingItem->text(0).isEmpty()) {
        QTreeWidgetItem *item = pendingItem;
        pending = Pending::None;
        pendingItem = nullptr;
        pendingTemplateName = QString();
        // Not deleted at once, because the editor on this row is still being closed.
        dropRowLater(item);
    } else if (pending == Pending::Rename) {
        pending = Pending::None;
        pendingItem = nullptr;
        pendingTemplateName = QString();
    }
}

void DatabaseTemplateSelectionDialog::removeTemplate()
{
    qDebug() << "void DatabaseTemplateSelectionDialog::removeTemplate()";
    QTreeWidgetItem *item = templateTreeWidget->currentItem();
    if (!item)
        return;
    const QString name = item->text(0);
    QMessageBox box(QMessageBox::Question, tr("删除模板"), tr("确定删除表 %1 吗?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Asked after the user has agreed but before the drop, so that whatever shows the table is
    // closed while the table still exists.
    if (releaseTable && !releaseTable(name))
        return;
    if (!execQuery(QStringLiteral("DROP TABLE ") + quoteIdentifier(name)))
        return;
    // The row goes only after the database has dropped the table; a refusal above leaves both in
    // place.
    delete item;
    // execQuery refreshed the label while this row was still in the list, so it is counted again.
    updateTemplateNumberLabel();
}

bool DatabaseTemplateSelectionDialog::execQuery(const QString &statement)
{
    qDebug() << "bool DatabaseTemplateSelectionDialog::execQuery(const QString&)" << statement;
    // Without a callback this is an invalid connection, which is not open, so the call ends in the
    // error branch.
    QSqlDatabase db = database ? database() : QSqlDatabase();
    QString error;
    bool ok = db.isOpen() && db.transaction();
    if (ok) {
        QSqlQuery query(db);
        ok = query.exec(statement);
        // Read before the rollback, which could replace the connection's last error.
        if (!ok)
            error = query.lastError().text();
        if (ok && !db.commit()) {
            ok = false;
            error = db.lastError().text();
        }
        // Covers a failed statement as well as a failed commit.
        if (!ok)
            db.rollback();
    } else {
        error = db.lastError().text();
    }
    if (ok) {
        updateTemplateNumberLabel();
        return true;
    }
    error = error.trimmed();
    if (error.isEmpty())
        error = tr("未知错误");
    const QString message = tr("查询数据库失败: ") + statement + tr(", 错误信息: ") + error;
    qCritical().noquote() << message;
    warn(message);
    return false;
}

// Returns the first reason that applies. Blanks are trimmed only to test for emptiness; those
// around a name stay part of it.
QString DatabaseTemplateSelectionDialog::refusal(const QString &name, const QString &except) const
{
    if (name.trimmed().isEmpty())
        return tr("模板名称不能为空!");
    if (name.contains(QChar(0)))
        return tr("模板名称不能含有空字符!");
    if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return tr("模板名称不能以 sqlite_ 开头: ") + name;
    const QStringList tables = database ? database().tables(QSql::Tables) : QStringList();
    for (const QString &table : tables) {
        // SQLite ignores case in table names. With tables Tree and Leaf, renaming Tree to TREE
        // passes, because the only match is the excepted table itself, while renaming it to leaf
        // is refused.
        if (table.compare(name, Qt::CaseInsensitive) == 0 && table.compare(except, Qt::CaseInsensitive) != 0)
            return tr("已有同名的模板: ") + table;
    }
    return QString();
}

void DatabaseTemplateSelectionDialog::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("错误"), text, QMessageBox::Ok, this);
    box.exec();
}

void DatabaseTemplateSelectionDialog::dropRowLater(QTreeWidgetItem *item)
{
    // With the dialog as context object, the call is dropped if the dialog is destroyed first. The
    // item pointer is only compared until it is found in the list, so a deleted row is not read.
    QTimer::singleShot(0, this, [this, item] {
        // Only a row still in the list: a refresh may have replaced them all.
        const int index = templateTreeWidget->indexOfTopLevelItem(item);
        if (index < 0)
            return;
        // Taking the row out hands its ownership to the caller, so it is deleted here.
        delete templateTreeWidget->takeTopLevelItem(index);
        updateTemplateNumberLabel();
    });
}
