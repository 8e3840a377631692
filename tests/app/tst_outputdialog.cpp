/*
 * Tests the log output dialog through its own widgets: a test finds a check box, spin box or
 * button by object name, operates it, and then checks the text view, the stored settings or the
 * global output bits. The dialog takes up stored settings when it is built and writes them when a
 * widget changes, so settings are cleared before each test and stored values must be set before
 * the dialog exists.
 */
#include "app/globals.h"
#include "app/outputdialogex.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Finds a child by type and object name, so renaming a widget in the dialog also means changing
// the name here.
template <typename T>
T *part(OutputDialogEx &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

QString lineText(OutputDialogEx &dialog, int block)
{
    return part<QTextEdit>(dialog, "outputTextEdit")->document()->findBlockByNumber(block).text();
}

} // namespace

class TestOutputDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::clearSettings(); }
    void limitKeepsNewestLines();
    void loweringLimitPurgesAtOnce();
    void lastOutputOnly();
    void storedSettingsAreApplied();
    void pauseTogglesLiveLogBit();
};

void TestOutputDialog::limitKeepsNewestLines()
{
    OutputDialogEx dialog;
    part<QCheckBox>(dialog, "unlimitedCheckBox")->setChecked(false);
    QVERIFY(part<QSpinBox>(dialog, "maxHistoryLineCountSpinBox")->isEnabled());
    for (int i = 0; i < 150; ++i)
        dialog.appendOutput(QString::number(i));
    auto *document = part<QTextEdit>(dialog, "outputTextEdit")->document();
    // No limit is set here, so this also fixes the default of 100: of 0 to 149, the first 50 go
    // and 50 to 149 stay.
    QCOMPARE(document->lineCount(), 100);
    QCOMPARE(lineText(dialog, 0), QStringLiteral("50"));
    QCOMPARE(lineText(dialog, 99), QStringLiteral("149"));
    QCOMPARE(QSettings().value(QStringLiteral("LogOutputDialogLineCountUnlimited")).toInt(), 0);
}

void TestOutputDialog::loweringLimitPurgesAtOnce()
{
    OutputDialogEx dialog;
    auto *spin = part<QSpinBox>(dialog, "maxHistoryLineCountSpinBox");
    spin->setValue(500);
    part<QCheckBox>(dialog, "unlimitedCheckBox")->setChecked(false);
    for (int i = 0; i < 300; ++i)
        dialog.appendOutput(QString::number(i));
    // All 300 lines fit the limit of 500. The new limit must drop 0 to 99 here, without waiting
    // for another append.
    spin->setValue(200);
    QCOMPARE(part<QTextEdit>(dialog, "outputTextEdit")->document()->lineCount(), 200);
    QCOMPARE(lineText(dialog, 0), QStringLiteral("100"));
    QCOMPARE(QSettings().value(QStringLiteral("LogOutputDialogLineCountMax")).toInt(), 200);
}

void TestOutputDialog::lastOutputOnly()
{
    OutputDialogEx dialog;
    part<QCheckBox>(dialog, "lastOutputOnlyCheckBox")->setChecked(true);
    dialog.appendOutput(QStringLiteral("first"));
    dialog.appendOutput(QStringLiteral("second"));
    QCOMPARE(part<QTextEdit>(dialog, "outputTextEdit")->toPlainText(), QStringLiteral("second"));
    // This box is stored as a Qt::CheckState, where checked is 2, unlike the wrap mode, which is
    // stored as 0 or 1.
    QCOMPARE(QSettings().value(QStringLiteral("LogOutputDialogLastOutputOnly")).toInt(), 2);
}

void TestOutputDialog::storedSettingsAreApplied()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("LogOutputDialogWrapMode"), 0);
        settings.setValue(QStringLiteral("LogOutputDialogLineCountUnlimited"), 0);
        // 50 is expected to come back as 100, both in the spin box and in the stored setting.
        settings.setValue(QStringLiteral("LogOutputDialogLineCountMax"), 50);
    }
    OutputDialogEx dialog;
    QVERIFY(!part<QCheckBox>(dialog, "wrapLineCheckBox")->isChecked());
    QCOMPARE(part<QTextEdit>(dialog, "outputTextEdit")->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(!part<QCheckBox>(dialog, "unlimitedCheckBox")->isChecked());
    QVERIFY(part<QSpinBox>(dialog, "maxHistoryLineCountSpinBox")->isEnabled());
    QCOMPARE(part<QSpinBox>(dialog, "maxHistoryLineCountSpinBox")->value(), 100);
    QCOMPARE(QSettings().value(QStringLiteral("LogOutputDialogLineCountMax")).toInt(), 100);

    part<QCheckBox>(dialog, "wrapLineCheckBox")->setChecked(true);
    QCOMPARE(QSettings().value(QStringLiteral("LogOutputDialogWrapMode")).toInt(), 1);
    QCOMPARE(part<QTextEdit>(dialog, "outputTextEdit")->lineWrapMode(), QTextEdit::WidgetWidth);
}

void TestOutputDialog::pauseTogglesLiveLogBit()
{
    OutputDialogEx dialog;
    auto *button = part<QPushButton>(dialog, "pauseContinuePushButton");
    g_logOutputType = LOG_OUTPUT_FILE | LOG_OUTPUT_WINDOW;
    button->click();
    QCOMPARE(g_logOutputType, int(LOG_OUTPUT_FILE));
    QCOMPARE(button->text(), QStringLiteral("继续"));
    button->click();
    QCOMPARE(g_logOutputType, int(LOG_OUTPUT_FILE | LOG_OUTPUT_WINDOW));
    QCOMPARE(button->text(), QStringLiteral("暂停"));

    // Pausing while the live log is off leaves it off.
    g_logOutputType = 0;
    button->click();
    QCOMPARE(g_logOutputType, 0);
    // The button follows its own state, not the bit: continuing sets the window bit even though it
    // was off before the pause.
    button->click();
    QCOMPARE(g_logOutputType, int(LOG_OUTPUT_WINDOW));
    // init() clears only the settings, so this global is reset by hand.
    g_logOutputType = 0;
}

TESSARINE_TEST_MAIN(TestOutputDialog)
#include "tst_outputdialog.moc"
