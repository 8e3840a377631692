/*
 * Shows appended lines in a text view and keeps its options in the settings. The constructor puts
 * the stored options into the controls, and from then on the slots write changes back. New text
 * enters through appendOutput, which clears the view if only the latest output is wanted, moves to
 * the end, appends, and cuts the oldest lines. Log lines arrive there through the event queue, and
 * the pause button stops them at their source.
 */
#include "app/outputdialogex.h"
#include "ui_outputdialogex.h"

#include "app/globals.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>

OutputDialogEx::OutputDialogEx(QWidget *parent)
    : QDialog(parent), ui(new Ui::OutputDialogEx)
{
    // Also connects the slots by their names, so the setters below can already run them.
    ui->setupUi(this);
    ui->outputTextEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // Each key is tested first, so a fresh profile keeps the form's own presets.
    if (settings.contains(QStringLiteral("LogOutputDialogWrapMode"))) {
        const uint mode = settings.value(QStringLiteral("LogOutputDialogWrapMode")).toUInt();
        ui->wrapLineCheckBox->setChecked(mode == 1);
        // The slot sets the mode only when the box changes. If the box already had the stored
        // state, no signal comes and this line does the work.
        ui->outputTextEdit->setLineWrapMode(static_cast<QTextEdit::LineWrapMode>(mode));
    }
    if (settings.contains(QStringLiteral("LogOutputDialogLastOutputOnly")))
        ui->lastOutputOnlyCheckBox->setChecked(
            settings.value(QStringLiteral("LogOutputDialogLastOutputOnly")).toUInt() != 0);
    if (settings.contains(QStringLiteral("LogOutputDialogLineCountUnlimited")))
        ui->unlimitedCheckBox->setChecked(
            settings.value(QStringLiteral("LogOutputDialogLineCountUnlimited")).toUInt() != 0);
    if (settings.contains(QStringLiteral("LogOutputDialogLineCountMax"))) {
        const int stored = settings.value(QStringLiteral("LogOutputDialogLineCountMax")).toInt();
        ui->maxHistoryLineCountSpinBox->setValue(stored);
        // A value the spin box clamped without a change still goes back clamped.
        if (ui->maxHistoryLineCountSpinBox->value() != stored)
            settings.setValue(QStringLiteral("LogOutputDialogLineCountMax"),
                              ui->maxHistoryLineCountSpinBox->value());
    }
}

OutputDialogEx::~OutputDialogEx()
{
    delete ui;
}

void OutputDialogEx::appendOutput(const QString &text) const
{
    if (ui->lastOutputOnlyCheckBox->isChecked())
        ui->outputTextEdit->clear();
    // Comes before the append, because the view follows new text only if it is already at the
    // bottom.
    if (ui->autoScrollCheckBox->isChecked())
        setAutoScroll();
    ui->outputTextEdit->append(text);
    if (!ui->unlimitedCheckBox->isChecked())
        purgeOverflowOutputLine(ui->maxHistoryLineCountSpinBox->value());
}

void OutputDialogEx::clearOutput() const
{
    ui->outputTextEdit->clear();
}

void OutputDialogEx::setAutoScroll() const
{
    // This is a copy; the view moves only with setTextCursor. Going back to the start of the line
    // keeps a long last line from scrolling the view sideways.
    QTextCursor cursor = ui->outputTextEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfLine);
    ui->outputTextEdit->setTextCursor(cursor);
}

void OutputDialogEx::purgeOverflowOutputLine(int limit) const
{
    QTextDocument *document = ui->outputTextEdit->document();
    const int lines = document->lineCount();
    if (limit >= lines)
        return;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::Start);
    // With a limit of 100 and 103 unwrapped lines, this selects the first three and leaves the
    // newest 100.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, lines - limit);
    cursor.removeSelectedText();
}

void OutputDialogEx::on_clearPushButton_clicked()
{
    ui->outputTextEdit->clear();
}

void OutputDialogEx::on_lastOutputOnlyCheckBox_stateChanged(int state)
{
    // The state is 0 or 2, which is why the constructor tests for not 0.
    settings.setValue(QStringLiteral("LogOutputDialogLastOutputOnly"), state);
}

void OutputDialogEx::on_autoScrollCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked)
        setAutoScroll();
}

void OutputDialogEx::on_unlimitedCheckBox_stateChanged(int state)
{
    // After the box is unchecked, surplus lines go with the next appendOutput or a change of the
    // limit.
    ui->maxHistoryLineCountSpinBox->setEnabled(state != Qt::Checked);
    settings.setValue(QStringLiteral("LogOutputDialogLineCountUnlimited"), state);
}

void OutputDialogEx::on_maxHistoryLineCountSpinBox_valueChanged(int value)
{
    purgeOverflowOutputLine(value);
    settings.setValue(QStringLiteral("LogOutputDialogLineCountMax"), value);
}

void OutputDialogEx::on_wrapLineCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked) {
        ui->outputTextEdit->setLineWrapMode(QTextEdit::WidgetWidth);
        // 1 and 0 are the values of WidgetWidth and NoWrap, so the constructor can cast the stored
        // number back.
        settings.setValue(QStringLiteral("LogOutputDialogWrapMode"), 1);
    } else {
        ui->outputTextEdit->setLineWrapMode(QTextEdit::NoWrap);
        settings.setValue(QStringLiteral("LogOutputDialogWrapMode"), 0);
    }
}

void OutputDialogEx::on_pauseContinuePushButton_toggled(bool checked)
{
    if (checked) {
        // Only the window bit is cleared: file and console go on, and lines logged during the
        // pause are not kept for later.
        g_logOutputType &= ~LOG_OUTPUT_WINDOW;
        ui->pauseContinuePushButton->setText(tr("继续"));
    } else {
        g_logOutputType |= LOG_OUTPUT_WINDOW;
        ui->pauseContinuePushButton->setText(tr("暂停"));
    }
}
