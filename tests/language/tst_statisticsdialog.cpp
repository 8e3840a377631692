/*
 * Checks the statistics dialog by reading the text of its labels, most of them found by object
 * name. The counting and layout tests fill a QTextEdit, build the dialog on it and read the labels
 * straight away, so text and selection have to be in place before the dialog is made. Data rows
 * fix how lines, characters and blanks count. The last test covers a call without an editor, which
 * ends in a message box instead.
 */
#include "language/statisticsdialog.h"
#include "tests/testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QString shown(const StatisticsDialog &dialog, const char *name)
{
    // A wrong object name gives "(missing)", so a comparison fails with a readable value instead
    // of a null access; toInt() turns it into 0.
    auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(missing)");
}

} // namespace

class TestStatisticsDialog : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void wrappedLinesCountApart();
    void layoutAndClose();
    void noDocument();
};

void TestStatisticsDialog::counts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("nonBlank");
    QTest::addColumn<int>("selectedCharacters");
    QTest::addColumn<int>("selectedNonBlank");

    // An empty QTextDocument still has one block, yet the dialog has to show 0 lines for it.
    QTest::newRow("empty document") << QString() << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("two lines, no selection") << QStringLiteral("ab\nc d") << 0 << 0 << 2 << 6 << 4 << 0 << 0;
    QTest::newRow("whole document selected") << QStringLiteral("ab\nc d") << 0 << 6 << 2 << 6 << 4 << 6 << 4;
    // Positions 1 to 4 of "ab\nc d" take in b, the line break and c: three characters, two of them
    // not blank. The break counts as a character and as a blank.
    QTest::newRow("selection across the break") << QStringLiteral("ab\nc d") << 1 << 4 << 2 << 6 << 4 << 3 << 2;
    QTest::newRow("ideographic space and tab")
        << QString::fromUtf8("中\u3000文\t字") << 0 << 3 << 1 << 5 << 3 << 3 << 2;
}

void TestStatisticsDialog::counts()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);

    QTextEdit editor;
    editor.setPlainText(text);
    QTextCursor cursor(editor.document());
    cursor.setPosition(selectionStart);
    // KeepAnchor leaves the anchor at selectionStart, so the two calls span a selection; the
    // editor only takes it over through setTextCursor.
    cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);

    QFETCH(int, lines);
    QFETCH(int, characters);
    QFETCH(int, nonBlank);
    QFETCH(int, selectedCharacters);
    QFETCH(int, selectedNonBlank);

    StatisticsDialog dialog(&editor);
    QCOMPARE(shown(dialog, "documentLineCountLabel"), QString::number(lines));
    QCOMPARE(shown(dialog, "documentCharCountLabel"), QString::number(characters));
    QCOMPARE(shown(dialog, "documentNonBlankCountLabel"), QString::number(nonBlank));
    QCOMPARE(shown(dialog, "selectionCharCountLabel"), QString::number(selectedCharacters));
    QCOMPARE(shown(dialog, "selectionNonBlankCountLabel"), QString::number(selectedNonBlank));
    QCOMPARE(shown(dialog, "documentPageCountLabel"), QStringLiteral("1"));
}

void TestStatisticsDialog::wrappedLinesCountApart()
{
    QTextEdit editor;
    editor.resize(200, 300);
    editor.show();
    // 200 characters, the break and the b make 202. There are only two paragraphs, so a line count
    // above 2 shows that wrapped lines are counted.
    editor.setPlainText(QString(200, QChar(0x4e2d)) + QStringLiteral("\nb"));
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    StatisticsDialog dialog(&editor);
    QVERIFY(shown(dialog, "documentLineCountLabel").toInt() > 2);
    QCOMPARE(shown(dialog, "documentCharCountLabel"), QStringLiteral("202"));
    QCOMPARE(shown(dialog, "documentPageCountLabel"), QStringLiteral("1"));
}

void TestStatisticsDialog::layoutAndClose()
{
    QTextEdit editor;
    editor.setPlainText(QStringLiteral("一二三"));
    StatisticsDialog dialog(&editor);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("统计信息"));
    // Equal minimum and maximum sizes mean that the user can't resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const char *expected : {"选中", "总共", "行数", "字数(包含空格)", "字数(不含空格)", "页数"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    QCOMPARE(texts.count(QStringLiteral("-")), 2);

    dialog.show();
    // The search gives no name, so the close button must be the push button that findChild meets
    // first.
    auto *close = dialog.findChild<QPushButton *>();
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("关闭"));
    close->click();
    QVERIFY(!dialog.isVisible());
}

void TestStatisticsDialog::noDocument()
{
    QString text;
    // The answer is set up before the call, because text must be filled by the time showStatistics
    // returns.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    StatisticsDialog::showStatistics(nullptr, nullptr);
    QCOMPARE(text, QStringLiteral("没有打开的文档"));
}

TESSARINE_TEST_MAIN(TestStatisticsDialog)
#include "tst_statisticsdialog.moc"
