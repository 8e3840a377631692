/*
 * Edits the shortcut table, whose cells are the working copy between loading and storing. Clicking
 * a row copies its current key into the recorder; later changes of the recorder's text go through
 * setCurrentText, which checks them before it touches the cell. values() then reads the cells and
 * store() turns each into a settings entry or removes it. Where code fills the recorder merely to
 * show a text, its signals are blocked, or the text would be taken as input for the selected row.
 */
#include "preferences/shortcutsconfigform.h"

#include "app/actiontables.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "preferences/shortcutrecordlineedit.h"
#include "preferences/shortcuts.h"
#include "ui_shortcutsconfigform.h"

#include <QCoreApplication>
#include <QAction>
#include <QSettings>
#include <QtDebug>

namespace {

const QString keyPrefix = QStringLiteral("Shortcuts/");
// A function and not a constant, so that the text is translated when it is needed and not while
// static objects are set up, before a translator is installed.
QString invalidWarning()
{
    return QCoreApplication::translate("ShortcutsConfigForm", "<font color=\"red\">快捷键输入有误, 请仔细检查!</font>");
}

enum Column { DescriptionColumn, CurrentColumn, DefaultColumn, KeyColumn };

// The rows the page shows, in table order.
QVector<const ActionTables::Shortcut *> pageRows()
{
    // The position in this list is also the table's row number; clashingAction relies on that when
    // it pairs rows with cells.
    QVector<const ActionTables::Shortcut *> rows;
    for (const ActionTables::Shortcut &row : ActionTables::shortcuts()) {
        if (row.description)
            rows.append(&row);
    }
    return rows;
}

// Names an action for the clash warning. A row without a description takes the text of its live
// action, reached through the main window's member pointer or else through the pointer to a
// global. With no main window or no action, the settings key stands in.
QString actionText(const ActionTables::Shortcut &row)
{
    if (row.description)
        return MainWindow::tr(row.description);
    QAction *action = nullptr;
    if (gp_mainWindow)
        action = row.member ? gp_mainWindow->*row.member : *row.global;
    return action ? action->text() : QLatin1String(row.key);
}

} // namespace

ShortcutsConfigForm::ShortcutsConfigForm(QWidget *parent) : PreferencesPage(parent), ui(new Ui::ShortcutsConfigForm)
{
    qDebug() << "ShortcutsConfigForm::ShortcutsConfigForm(QWidget*)";
    ui->setupUi(this);
    // The buttons stay in place when the warning comes and goes.
    QSizePolicy policy = ui->shortCutErrorWarningLabel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui->shortCutErrorWarningLabel->setSizePolicy(policy);
    ui->shortCutErrorWarningLabel->hide();
    recorder = new ShortCutRecordLineEdit(this);
    ui->currentShortcutHorizontalLayout->addWidget(recorder);
    connect(recorder, &QLineEdit::textChanged, this, &ShortcutsConfigForm::onCurrentShortcutLineEditTextChanged);
    // Uses the recorder and the table, so both have to exist by now.
    readSettings();
}

ShortcutsConfigForm::~ShortcutsConfigForm()
{
    delete ui;
}

void ShortcutsConfigForm::readSettings()
{
    qDebug() << "void ShortcutsConfigForm::readSettings()";
    // Reloading ends a recording in progress, or the recorder would go on receiving the keyboard
    // after the group box is disabled.
    recorder->releaseKeyboard();
    const QVector<const ActionTables::Shortcut *> rows = pageRows();
    ui->shortcutsTableWidget->clearContents();
    ui->shortcutsTableWidget->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const ActionTables::Shortcut &row = *rows.at(i);
        // A row without a settings key gets its description alone. Its empty key cell marks it as
        // not configurable in the later checks.
        appendShortcuts(i, MainWindow::tr(row.description), row.key ? defaultShortcutText(row) : QString(),
                        row.key ? keyPrefix + QLatin1String(row.key) : QString());
    }
    {
        // Without the blocker, clearing would emit textChanged and blank the current key just
        // loaded into the row that is still selected.
        const QSignalBlocker blocker(recorder);
        recorder->clear();
    }
    recorder->setProperty("KeySequenceCount", 0);
    ui->currentShortcutGroupBox->setEnabled(false);
    ui->shortCutErrorWarningLabel->hide();
    markLoaded();
}

void ShortcutsConfigForm::appendShortcuts(int row, const QString &description, const QString &defaultText,
                                          const QString &key)
{
    QString current;
    if (!key.isEmpty()) {
        // A text that does not read is not in force: the default is.
        const QString stored = QSettings().value(key).toString();
        // With nothing stored the text is empty and does not read either, so the default is shown.
        current = readShortcutText(stored).isEmpty() ? defaultText : stored;
    }
    QTableWidget *table = ui->shortcutsTableWidget;
    table->setItem(row, DescriptionColumn, new QTableWidgetItem(description));
    table->setItem(row, CurrentColumn, new QTableWidgetItem(current));
    table->setItem(row, DefaultColumn, new QTableWidgetItem(defaultText));
    table->setItem(row, KeyColumn, new QTableWidgetItem(key));
}

QString ShortcutsConfigForm::cell(int row, int column) const
{
    const QTableWidgetItem *item = ui->shortcutsTableWidget->item(row, column);
    // A cell that has no item reads as empty text, so callers need no null check.
    return item ? item->text() : QString();
}

void ShortcutsConfigForm::on_shortcutsTableWidget_cellClicked(int row, int column)
{
    qDebug() << "void ShortcutsConfigForm::on_shortcutsTableWidget_cellClicked(int, int)" << row << column;
    const QSignalBlocker blocker(recorder);
    ui->shortCutErrorWarningLabel->hide();
    // Every row with a settings key can be set, also one whose default is empty here.
    if (cell(row, KeyColumn).isEmpty()) {
        ui->currentShortcutGroupBox->setEnabled(false);
        recorder->clear();
        return;
    }
    ui->currentShortcutGroupBox->setEnabled(true);
    recorder->setText(cell(row, CurrentColumn));
}

void ShortcutsConfigForm::onCurrentShortcutLineEditTextChanged(const QString &text)
{
    qDebug() << "void ShortcutsConfigForm::onCurrentShortcutLineEditTextChanged(const QString&)" << text;
    const int row = ui->shortcutsTableWidget->currentRow();
    // Typing counts for a selected row with a settings key; without one there is no cell to
    // change.
    if (row < 0 || cell(row, KeyColumn).isEmpty())
        return;
    setCurrentText(row, text);
}

void ShortcutsConfigForm::on_recordPushButton_clicked()
{
    qDebug() << "void ShortcutsConfigForm::on_recordPushButton_clicked()";
    // Not blocked on purpose of effect: clearing a filled recorder also empties the selected row's
    // current cell. An empty cell stands for the default until the first key is recorded.
    recorder->clear();
    // From here the recorder receives the keyboard input wherever the focus is, until one of the
    // restore buttons, a reload or hiding the recorder releases it.
    recorder->grabKeyboard();
    recorder->setProperty("KeySequenceCount", 0);
}

void ShortcutsConfigForm::on_retorePushButton_clicked()
{
    qDebug() << "void ShortcutsConfigForm::on_retorePushButton_clicked()";
    recorder->releaseKeyboard();
    recorder->setProperty("KeySequenceCount", 0);
    const int row = ui->shortcutsTableWidget->currentRow();
    if (row < 0 || cell(row, KeyColumn).isEmpty())
        return;
    const QString defaultText = cell(row, DefaultColumn);
    {
        // The explicit call below does the update instead of the signal. It also covers a recorder
        // that already shows the default, for which setText would emit nothing.
        const QSignalBlocker blocker(recorder);
        recorder->setText(defaultText);
    }
    // The default is checked like any other text. If another row has taken that key meanwhile, the
    // cell keeps its value and the warning names the other action.
    setCurrentText(row, defaultText);
}

void ShortcutsConfigForm::on_restoreAllPushButton_clicked()
{
    qDebug() << "void ShortcutsConfigForm::on_restoreAllPushButton_clicked()";
    recorder->releaseKeyboard();
    recorder->setProperty("KeySequenceCount", 0);
    QTableWidget *table = ui->shortcutsTableWidget;
    // The cells are set directly, without the clash check, because the rows return to their
    // defaults together. If two rows had swapped Ctrl+1 and Ctrl+2, checking them one by one would
    // refuse the first, as the second still holds its key.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!cell(row, KeyColumn).isEmpty())
            table->item(row, CurrentColumn)->setText(cell(row, DefaultColumn));
    }
    ui->shortCutErrorWarningLabel->hide();
    const int row = table->currentRow();
    if (row >= 0 && !cell(row, KeyColumn).isEmpty()) {
        const QSignalBlocker blocker(recorder);
        recorder->setText(cell(row, CurrentColumn));
    }
}

bool ShortcutsConfigForm::setCurrentText(int row, const QString &text)
{
    const QKeySequence sequence = readShortcutText(text);
    // Empty text is allowed and means the default. During a recording this runs after each key:
    // "Ctrl+K, " already reads as Ctrl+K, since the trailing separator is dropped.
    if (!text.isEmpty() && sequence.isEmpty()) {
        showWarning(invalidWarning());
        return false;
    }
    const QString other = clashingAction(row, sequence);
    if (!other.isEmpty()) {
        showWarning(QCoreApplication::translate("ShortcutsConfigForm", "<font color=\"red\">快捷键 %1 已用于“%2”, 请另选!</font>")
                        .arg(sequence.toString(QKeySequence::NativeText).toHtmlEscaped(), other.toHtmlEscaped()));
        // On a refusal the cell keeps its last accepted text while the recorder goes on showing
        // the refused one, so values() does not pick up the refused text.
        return false;
    }
    // The text goes in as recorded, with any trailing separator; store() trims it.
    ui->shortcutsTableWidget->item(row, CurrentColumn)->setText(text);
    ui->shortCutErrorWarningLabel->hide();
    return true;
}

QString ShortcutsConfigForm::clashingAction(int row, const QKeySequence &sequence) const
{
    if (sequence.isEmpty())
        return QString();
    const QVector<const ActionTables::Shortcut *> rows = pageRows();
    for (int other = 0; other < rows.size(); ++other) {
        if (other == row || cell(other, KeyColumn).isEmpty())
            continue;
        // Compared with the cells and not with the settings, so changes made on the page but not
        // yet stored count too. An empty cell brings in the bindings of that row's default.
        for (const QKeySequence &keys : shortcutsInForce(*rows.at(other), cell(other, CurrentColumn))) {
            if (shortcutsClash(sequence, keys))
                return cell(other, DescriptionColumn);
        }
    }
    // Rows without a description are not in the table, so their keys come from the settings, or
    // from the default when nothing readable is stored.
    QSettings settings;
    for (const ActionTables::Shortcut &hidden : ActionTables::shortcuts()) {
        if (hidden.description || !hidden.key)
            continue;
        const QString stored = settings.value(keyPrefix + QLatin1String(hidden.key)).toString();
        for (const QKeySequence &keys : shortcutsInForce(hidden, stored)) {
            if (shortcutsClash(sequence, keys))
                return actionText(hidden);
        }
    }
    // Fixed shortcuts have neither a cell nor a settings entry; their keys are compared as the
    // table spells them.
    for (const ActionTables::FixedShortcut &fixed : ActionTables::fixedShortcuts()) {
        if (shortcutsClash(sequence, QKeySequence(QLatin1String(fixed.keys), QKeySequence::PortableText)))
            return MainWindow::tr(fixed.description);
    }
    return QString();
}

void ShortcutsConfigForm::showWarning(const QString &text)
{
    ui->shortCutErrorWarningLabel->setText(text);
    ui->shortCutErrorWarningLabel->show();
}

QVector<PreferencesPage::Value> ShortcutsConfigForm::values() const
{
    QVector<Value> rows;
    for (int row = 0; row < ui->shortcutsTableWidget->rowCount(); ++row) {
        const QString key = cell(row, KeyColumn);
        // Rows without a settings key have nothing to store and are left out.
        if (!key.isEmpty())
            rows.append({key, cell(row, CurrentColumn)});
    }
    return rows;
}

void ShortcutsConfigForm::store(QSettings &settings, const QString &key, const QVariant &value) const
{
    // Stored without the separator the recorder leaves after the last key.
    QString text = value.toString();
    // Trimmed before the comparison with the default below: recording the default itself gives
    // "Ctrl+S, ", which matches "Ctrl+S" only without the ending.
    if (text.endsWith(QLatin1String(", ")))
        text.chop(2);
    // The call brings the key but not its default, so the row is looked up by its key cell. A key
    // that no row carries changes nothing.
    for (int row = 0; row < ui->shortcutsTableWidget->rowCount(); ++row) {
        if (cell(row, KeyColumn) != key)
            continue;
        // Empty or the default: nothing of its own, the default applies.
        if (text.isEmpty() || text == cell(row, DefaultColumn))
            settings.remove(key);
        else
            settings.setValue(key, text);
        return;
    }
}
