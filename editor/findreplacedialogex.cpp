/*
 * Gathers the search text and options and sends them out through the findReplace signal; the
 * connected receiver does the finding and replacing. The dialog itself only counts matches, using
 * DocumentSearch on the active document. Both tabs show the same controls, which move to the page
 * being opened. setupUi connects the on_..._... slots by their names, so renaming a slot or its
 * widget cuts the connection without a compile error.
 */
#include "editor/findreplacedialogex.h"
#include "ui_findreplacedialogex.h"

#include "app/mainwindow.h"
#include "editor/comboboxhistory.h"
#include "editor/documentsearch.h"
#include "editor/mdichild.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSettings>
#include <QtDebug>

namespace {

// Each name goes to both the loading and the pushing of its history, so the two calls must keep
// using the same one.
const char FIND_HISTORY_GROUP[] = "FindString";
const char REPLACE_HISTORY_GROUP[] = "ReplaceString";

// Builds the tooltip, one entry to a line, with empty strings as blank lines. A free function has
// no tr(), so the translation context is spelled out and must stay equal to the class name.
QString regExpHelp()
{
    return QStringList{
        QCoreApplication::translate("FindReplaceDialogEx", "符号    解释                       例如"),
        QCoreApplication::translate("FindReplaceDialogEx", "|         或                          大|小    : 匹配“大”或“小”"),
        QCoreApplication::translate("FindReplaceDialogEx", "[^xyz] 排除型字符集合        [^走]狗: 匹配所有的x狗，但不包括\"走狗\"和\"狗\"开头的行"),
        QCoreApplication::translate("FindReplaceDialogEx", "\\d       匹配一个阿拉伯数字  \\d        : 等价于[0-9]"),
        QCoreApplication::translate("FindReplaceDialogEx", "()        匹配分割括弧"),
        QString(),
        QCoreApplication::translate("FindReplaceDialogEx", "配合使用:"),
        QCoreApplication::translate("FindReplaceDialogEx", "(牧羊|哈巴)(犬|狗)   匹配前一个括号里的一个词 + 狗或犬, 依次是：牧羊犬 牧羊狗 哈巴犬 哈巴狗"),
        QString(),
        QCoreApplication::translate("FindReplaceDialogEx", "更多帮助请网上搜索正则表达式"),
        QString(),
        QCoreApplication::translate("FindReplaceDialogEx", "注: 正则表达式是极其复杂的(概念)标准，且每个实现的标准都不一定完善，彼此不完全兼容，因此如果您"),
        QCoreApplication::translate("FindReplaceDialogEx", "发现此处使用的的正则表达式不够完善，除非特别严重，否则不提供额外的技术支持和软件改进."),
    }.join(QLatin1Char('\n'));
}

} // namespace

// mainWindow is null when the parent is not a MainWindow; updateSearchResultCount checks for that.
FindReplaceDialogEx::FindReplaceDialogEx(QWidget *parent)
    : QDialog(parent), ui(new Ui::FindReplaceDialogEx), mainWindow(qobject_cast<MainWindow *>(parent))
{
    ui->setupUi(this);
    ui->findComboBox->lineEdit()->setClearButtonEnabled(true);
    ui->replaceComboBox->lineEdit()->setClearButtonEnabled(true);
    ui->regExpCheckBox->setToolTip(regExpHelp());
    ui->resultLabel->setStyleSheet(QStringLiteral("QLabel { background-color : cyan; }"));

    // The limit is set before the histories are loaded, so it already holds for the loaded
    // entries.
    for (QComboBox *box : {ui->findComboBox, ui->replaceComboBox})
        box->setMaxCount(historyMaxCount());
    loadComboBoxHistory(ui->findComboBox, QLatin1String(FIND_HISTORY_GROUP));
    loadComboBoxHistory(ui->replaceComboBox, QLatin1String(REPLACE_HISTORY_GROUP));
    enableButtons(!ui->findComboBox->currentText().isEmpty());
    // Called directly because the tab widget sends no signal when its index stays the same, and
    // the shared controls still have to be placed and the replace widgets hidden.
    on_tabWidget_currentChanged(0);
}

FindReplaceDialogEx::~FindReplaceDialogEx()
{
    delete ui;
}

void FindReplaceDialogEx::setFindString(const QString &str) const
{
    if (!str.isEmpty())
        ui->findComboBox->setCurrentText(str);
    // Needed even after setting the text: an unchanged text sends no signal, so the slot that
    // normally updates the buttons would not run.
    enableButtons(!ui->findComboBox->currentText().isEmpty());
}

void FindReplaceDialogEx::showTab(int index)
{
    on_tabWidget_currentChanged(index);
    // The active document or its text may have changed since the last count.
    updateSearchResultCount();
    show();
    raise();
    activateWindow();
    ui->findComboBox->setFocus();
    // With the old text selected, typing replaces it.
    ui->findComboBox->lineEdit()->selectAll();
}

void FindReplaceDialogEx::enableButtons(bool enabled) const
{
    for (QPushButton *button : {ui->findPushButton, ui->replacePushButton, ui->replaceAllPushButton})
        button->setEnabled(enabled);
}

void FindReplaceDialogEx::on_findComboBox_currentTextChanged(const QString &text)
{
    updateSearchResultCount();
    enableButtons(!text.isEmpty());
}

void FindReplaceDialogEx::on_caseCheckBox_toggled(bool)
{
    updateSearchResultCount();
}

void FindReplaceDialogEx::on_regExpCheckBox_toggled(bool)
{
    updateSearchResultCount();
}

// An empty search text shows 0 without asking for a document. With a text but no active document,
// the label is left as it was.
void FindReplaceDialogEx::updateSearchResultCount()
{
    const QString text = ui->findComboBox->currentText();
    int count = 0;
    if (!text.isEmpty()) {
        MdiChild *child = mainWindow ? mainWindow->activeMdiChild() : nullptr;
        if (!child)
            return;
        // The options the search itself will use.
        const DocumentSearch search(text, ui->caseCheckBox->isChecked(), ui->regExpCheckBox->isChecked());
        count = search.count(child->document());
    }
    ui->resultLabel->setText(tr("匹配结果: %1 个").arg(count));
}

// Runs both from the tab widget's signal and from direct calls. Any index other than 0 and 1 is
// logged and changes nothing.
void FindReplaceDialogEx::on_tabWidget_currentChanged(int index)
{
    qDebug() << "void FindReplaceDialogEx::on_tabWidget_currentChanged(int): index =" << index
             << "(" + tabIndex2String(index) + ")";
    if (index != 0 && index != 1) {
        qCritical() << "Unknown tab index specified.";
        return;
    }
    // If this changes the tab, the signal calls this slot again before the line returns. The inner
    // call finds the index already set, so it goes no deeper.
    ui->tabWidget->setCurrentIndex(index);
    // Setting the layout on the other page takes it, with all its widgets, away from the page that
    // had it. That is how one set of controls serves both tabs.
    const bool replacing = index == 1;
    (replacing ? ui->replaceWidget : ui->findWidget)->setLayout(ui->mainHorizontalLayout);
    // The list type is written out because the widgets are of different classes, and the compiler
    // could not deduce a common one.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->replacePushButton, ui->replaceAllPushButton,
                                                            ui->replaceComboBox, ui->replaceLabel})
        widget->setVisible(replacing);
}

// Also called with indexes the slot above rejects, since the log line there comes before the range
// check; hence the default text.
QString FindReplaceDialogEx::tabIndex2String(int index) const
{
    switch (index) {
    case 0:
        return QStringLiteral("FIND_DIALOG_FIND_TAB");
    case 1:
        return QStringLiteral("FIND_DIALOG_REPLACE_TAB");
    default:
        return QStringLiteral("Unknown");
    }
}

void FindReplaceDialogEx::on_findPushButton_clicked()
{
    findReplace(ui->findPushButton);
}

void FindReplaceDialogEx::on_replacePushButton_clicked()
{
    findReplace(ui->replacePushButton);
}

void FindReplaceDialogEx::on_replaceAllPushButton_clicked()
{
    findReplace(ui->replaceAllPushButton);
}

// The button passed in decides the command: find sends replace and replaceAll as false, replace
// sends true and false, replace all sends true for both.
void FindReplaceDialogEx::findReplace(const QPushButton *button)
{
    const QString findStr = ui->findComboBox->currentText();
    const QString replaceStr = ui->replaceComboBox->currentText();
    const bool replaceAll = button == ui->replaceAllPushButton;
    const bool replace = replaceAll || button == ui->replacePushButton;
    // With a direct connection the receiver has finished when this returns, and the recount below
    // depends on that. A queued connection would count the text from before the replacement.
    emit findReplace(findStr, replaceStr,
                     ui->backwardCheckBox->isChecked() ? QTextDocument::FindBackward
                                                       : QTextDocument::FindFlag(0),
                     ui->caseCheckBox->isChecked() ? QTextDocument::FindCaseSensitively
                                                   : QTextDocument::FindFlag(0),
                     ui->wrapAroundCheckBox->isChecked(), replace, replaceAll,
                     ui->regExpCheckBox->isChecked());
    saveHistory(findStr, replaceStr);
    // A replacement changes what there is to count.
    if (replace)
        updateSearchResultCount();
}

// The search text is saved from either tab, the replacement only from the replace tab, where its
// box is visible.
void FindReplaceDialogEx::saveHistory(const QString &findStr, const QString &replaceStr) const
{
    pushComboBoxHistory(ui->findComboBox, findStr, QLatin1String(FIND_HISTORY_GROUP));
    // If this changes the box's text, on_findComboBox_currentTextChanged runs and the matches are
    // counted again.
    ui->findComboBox->setCurrentIndex(0);
    if (ui->tabWidget->currentIndex() == 1) {
        pushComboBoxHistory(ui->replaceComboBox, replaceStr, QLatin1String(REPLACE_HISTORY_GROUP));
        ui->replaceComboBox->setCurrentIndex(0);
    }
}

void FindReplaceDialogEx::on_closePushButton_clicked()
{
    // Unless WA_DeleteOnClose is set, this only hides the dialog, and its texts and options remain
    // for the next showTab.
    close();
}
