/*
 * Tests searching, replacing, the search histories, the go-to dialogs and the status labels by
 * driving one main window and its find/replace dialog. The window lives for the whole run; init()
 * closes the documents and hides the dialog, but text, options and history in the dialog carry
 * over, so a test sets what it relies on. The usual path is to open a document, select a start
 * range, trigger find or replace, fill in the dialog, click a button, then read text and cursor.
 * The dialog is filled after the trigger because the action puts a non-empty selection into the
 * search field.
 */
#include "app/mainwindow.h"
#include "editor/documentsearch.h"
#include "editor/findreplacedialogex.h"
#include "editor/mdichild.h"
#include "tests/editor/editorwindow.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextDocument>

namespace {

// Reads a history back from the settings in entry order. An absent group gives an empty list.
QStringList storedHistory(const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList keys = settings.childKeys();
    // Sorted as numbers, since as text 10 would come before 2.
    std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QStringList values;
    // A gap or a leftover key turns the result into a single marker entry: with the keys 0 and 2
    // it names key 2, which matches no expected history and shows where the numbering broke.
    for (int i = 0; i < keys.size(); ++i) {
        // The keys are exactly 0..n-1.
        if (keys.at(i) != QString::number(i))
            return {QStringLiteral("<key %1>").arg(keys.at(i))};
        values << settings.value(keys.at(i)).toString();
    }
    return values;
}

QStringList entries(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Arms the answer to the next modal dialog, so it has to be called before the action that opens
// it. The pointers are written when the dialog appears and must still be valid then.
void answerInputDialog(int value, int *minimum = nullptr, int *maximum = nullptr)
{
    TestSupport::answerNextModal([value, minimum, maximum](QWidget *widget) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        if (minimum)
            *minimum = dialog->intMinimum();
        if (maximum)
            *maximum = dialog->intMaximum();
        dialog->setIntValue(value);
        dialog->accept();
    });
}

} // namespace

class TestFindReplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void countAgreesWithSearch_data();
    void countAgreesWithSearch();
    void find_data();
    void find();
    void replaceSelection_data();
    void replaceSelection();
    void replaceAll_data();
    void replaceAll();
    void invalidExpressionChangesNothing();
    void readOnlyDocumentIsNotReplaced();
    void hexEscapes_data();
    void hexEscapes();
    void histories();
    void historyReadBackInKeyOrder();
    void tabsShowTheirControls();
    void gotoLineAndCharacter();
    void statusLabels();

private:
    // The names have to match the object names in the dialog, since a failed lookup gives null.
    QComboBox *box(const char *name) const { return dialog()->findChild<QComboBox *>(QLatin1String(name)); }
    QCheckBox *check(const char *name) const { return dialog()->findChild<QCheckBox *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return dialog()->findChild<QPushButton *>(QLatin1String(name)); }
    FindReplaceDialogEx *dialog() const { return window->findReplaceDialog(); }
    // Sets the dialog's search text and options.
    void setOptions(const QString &findText, bool caseSensitive, bool backward, bool wrap, bool regexp);

    std::unique_ptr<MainWindow> window;
};

void TestFindReplace::initTestCase()
{
    // Comes before the window is built, because the dialog loads its histories from the settings
    // when it is constructed.
    TestSupport::clearSettings();
    window = startEditorWindow();
}

void TestFindReplace::cleanupTestCase()
{
    closeDocuments(window.get());
    window.reset();
}

void TestFindReplace::init()
{
    closeDocuments(window.get());
    // Hidden so that a later visibility check proves the action showed it.
    dialog()->hide();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestFindReplace::setOptions(const QString &findText, bool caseSensitive, bool backward, bool wrap,
                                 bool regexp)
{
    check("caseCheckBox")->setChecked(caseSensitive);
    check("backwardCheckBox")->setChecked(backward);
    check("wrapAroundCheckBox")->setChecked(wrap);
    check("regExpCheckBox")->setChecked(regexp);
    box("findComboBox")->setCurrentText(findText);
}

void TestFindReplace::countAgreesWithSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("regexp");
    QTest::addColumn<int>("count");
    // Matches do not overlap: after the first aa in aaa one a is left, which gives 1.
    QTest::newRow("no overlaps") << "aaa" << "aa" << false << false << 1;
    QTest::newRow("ignoring case") << "Aa aA" << "aa" << false << false << 2;
    QTest::newRow("with case") << "Aa aA" << "aa" << true << false << 0;
    QTest::newRow("each paragraph") << "ab\nab\nb" << "ab" << true << false << 2;
    QTest::newRow("plain backslash") << "\\d1" << "\\d" << false << false << 1;
    QTest::newRow("expression") << "a1 b22 333" << "\\d+" << false << true << 3;
    QTest::newRow("expression ignoring case") << "Ab ab" << "a[b]" << false << true << 2;
    // x* matches the empty string before a, b and c and at the end, which makes 4.
    QTest::newRow("empty matches") << "abc" << "x*" << false << true << 4;
    // The trailing line break opens an empty third paragraph, whose start counts too.
    QTest::newRow("line starts") << "ab\ncd\n" << "^" << false << true << 3;
    // The second character takes two UTF-16 units. Empty matches are at 0, 1 and 3, not at 2
    // between the halves of the pair.
    QTest::newRow("surrogate pair") << QString::fromUtf8("a\xF0\xA0\x80\x80") << "x*" << false << true << 3;
    QTest::newRow("invalid") << "((" << "(" << false << true << 0;
}

void TestFindReplace::countAgreesWithSearch()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, regexp);
    QFETCH(int, count);

    MdiChild *child = newDocument(window.get(), text);
    const DocumentSearch search(pattern, caseSensitive, regexp);
    QCOMPARE(search.count(child->document()), count);
    // Stepping through the document with the search finds as many.
    int steps = 0;
    QTextCursor at(child->document());
    // Walks from match to match until the search returns a null cursor; the last argument is true
    // for the first step alone. Empty matches are the hard case: x* in abc has to move on through
    // 0, 1, 2 and 3 and then end. The check against count stops a search that stands still, which
    // would otherwise loop forever.
    for (bool first = true; !(at = search.find(child->document(), at, false, first)).isNull(); first = false)
        QVERIFY2(++steps <= count, "the search finds more than the count");
    QCOMPARE(steps, count);

    setOptions(pattern, caseSensitive, false, false, regexp);
    dialog()->updateSearchResultCount();
    QCOMPARE(dialog()->findChild<QLabel *>(QStringLiteral("resultLabel"))->text(),
             QStringLiteral("匹配结果: %1 个").arg(count));
}

void TestFindReplace::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("regexp");
    // The selection before the search. Anchor and position are kept apart because their order
    // tells which way it was made, and a failed search must keep even that.
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    // The selection afterwards; -1: not found, the warning is shown.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("plain") << "xx abc abc" << "abc" << false << false << false << false << 0 << 0 << 3 << 6;
    // The search goes on from the end of the selection 0 to 3, so it finds 4 to 7 and not the same
    // match again.
    QTest::newRow("next after selection") << "abc abc" << "abc" << false << false << false << false << 0 << 3 << 4 << 7;
    QTest::newRow("ignoring case") << "x ABC" << "abc" << false << false << false << false << 0 << 0 << 2 << 5;
    QTest::newRow("case sensitive") << "x ABC" << "abc" << true << false << false << false << 0 << 0 << -1 << -1;
    QTest::newRow("expression") << "ab 123 c" << "\\d+" << false << false << false << true << 0 << 0 << 3 << 6;
    // Both ideographs, at 2 and 3, form one match, which needs the four-digit escapes to be
    // understood; hexEscapes() tests their conversion.
    QTest::newRow("ideographs") << "ab中文c" << "[\\x4e00-\\x9fa5]+" << false << false << false << true << 0 << 0 << 2 << 4;
    // With the last ab selected, searching backward starts from its beginning at 6 and reaches 3
    // to 5.
    QTest::newRow("backward") << "ab ab ab" << "ab" << false << true << false << false << 6 << 8 << 3 << 5;
    QTest::newRow("backward wraps to the last") << "ab ab" << "ab" << false << true << true << false << 0 << 0 << 3 << 5;
    QTest::newRow("backward without wrap") << "ab ab" << "ab" << false << true << false << false << 0 << 0 << -1 << -1;
    QTest::newRow("forward wraps to the first") << "ab ab" << "ab" << false << false << true << false << 5 << 5 << 0 << 2;
    // The aa from 1 to 3 would overlap the selected one, so the search reports that nothing was
    // found.
    QTest::newRow("no overlap") << "aaa" << "aa" << false << false << false << false << 0 << 2 << -1 << -1;
    QTest::newRow("not found") << "abc" << "xyz" << false << false << true << false << 0 << 0 << -1 << -1;
}

void TestFindReplace::find()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, backward);
    QFETCH(bool, wrap);
    QFETCH(bool, regexp);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, start);
    QFETCH(int, end);

    MdiChild *child = newDocument(window.get(), text);
    select(child, anchor, position);
    window->findAct->trigger();
    QVERIFY(dialog()->isVisible());
    QVERIFY(!dialog()->isModal());
    setOptions(pattern, caseSensitive, backward, wrap, regexp);
    TestSupport::MessageBoxCloser closer;
    QTest::mouseClick(button("findPushButton"), Qt::LeftButton);
    if (start < 0) {
        QCOMPARE(closer.texts, QStringList{QStringLiteral("查找结束, 未发现: ") + pattern});
        QCOMPARE(child->textCursor().anchor(), anchor);
        QCOMPARE(child->textCursor().position(), position);
    } else {
        QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
        QCOMPARE(child->textCursor().selectionStart(), start);
        QCOMPARE(child->textCursor().selectionEnd(), end);
    }
    QCOMPARE(child->toPlainText(), text);
}

void TestFindReplace::replaceSelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<bool>("regexp");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The selected match becomes bb and the text bb a a, so the next a is at 3 to 4.
    QTest::newRow("match replaced, next selected") << "a a a" << "a" << "bb" << false << false << false << 0 << 1 << "bb a a" << 3 << 4;
    // The selection holds the space at 1, which is no match: nothing is replaced and the search
    // just moves to 2.
    QTest::newRow("no match: only the next selected") << "a a a" << "a" << "bb" << false << false << false << 1 << 2 << "a a a" << 2 << 3;
    QTest::newRow("case differs, ignored") << "A a" << "a" << "b" << false << false << false << 0 << 1 << "b a" << 2 << 3;
    QTest::newRow("case differs, sensitive") << "A a" << "a" << "b" << true << false << false << 0 << 1 << "A a" << 2 << 3;
    // The replacement is literal: \1 does not insert the captured 12. Its four characters and a
    // space put 34 at 5 to 7.
    QTest::newRow("expression, replacement as written") << "12 34" << "(\\d+)" << "<\\1>" << false << false << true << 0 << 2 << "<\\1> 34" << 5 << 7;
    // Going backward from the replaced a, the next match is the one at 0, not an a inside the new
    // aa at 2.
    QTest::newRow("backward, not into the replacement") << "a a" << "a" << "aa" << false << true << false << 2 << 3 << "a aa" << 0 << 1;
}

void TestFindReplace::replaceSelection()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, backward);
    QFETCH(bool, regexp);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, result);
    QFETCH(int, start);
    QFETCH(int, end);

    MdiChild *child = newDocument(window.get(), text);
    select(child, anchor, position);
    window->replaceAct->trigger();
    setOptions(pattern, caseSensitive, backward, false, regexp);
    box("replaceComboBox")->setCurrentText(replacement);
    TestSupport::MessageBoxCloser closer;
    QTest::mouseClick(button("replacePushButton"), Qt::LeftButton);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
    QCOMPARE(child->toPlainText(), result);
    QCOMPARE(child->textCursor().selectionStart(), start);
    QCOMPARE(child->textCursor().selectionEnd(), end);
}

void TestFindReplace::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("regexp");
    QTest::addColumn<QString>("result");
    // The replacement contains the pattern, so replaced text must not be searched again, or the
    // work would not end.
    QTest::newRow("longer text holding the match") << "a b a" << "a" << "aa" << false << false << "aa b aa";
    QTest::newRow("ignoring case") << "aAa" << "A" << "b" << false << false << "bbb";
    QTest::newRow("with case") << "aAa" << "A" << "b" << true << false << "aba";
    QTest::newRow("across paragraphs") << "ab\ncab" << "ab" << "x" << false << false << "x\ncx";
    QTest::newRow("expression") << "a1b22" << "\\d+" << "#" << false << true << "a#b#";
    // The four empty matches in abc lie before each letter and at the end, and a y goes into each
    // place.
    QTest::newRow("empty matches end") << "abc" << "x*" << "y" << false << true << "yaybycy";
    QTest::newRow("line starts") << "ab\ncd" << "^" << "> " << false << true << "> ab\n> cd";
    // The matches of a* in baac are the empty one at 0, aa from 1 to 3, the empty one at 3 right
    // after it, and the empty one at 4. With the letters between them that makes y, b, y, y, c, y.
    QTest::newRow("empty and longer matches") << "baac" << "a*" << "y" << false << true << "ybyycy";
    QTest::newRow("deleting") << "a-b-c" << "-" << "" << false << false << "abc";
}

void TestFindReplace::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, regexp);
    QFETCH(QString, result);

    MdiChild *child = newDocument(window.get(), text);
    // Backward and a cursor at the end change nothing: all of it is replaced.
    select(child, text.size(), text.size());
    window->replaceAct->trigger();
    setOptions(pattern, caseSensitive, true, false, regexp);
    box("replaceComboBox")->setCurrentText(replacement);
    TestSupport::MessageBoxCloser closer;
    QTest::mouseClick(button("replaceAllPushButton"), Qt::LeftButton);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
    QCOMPARE(child->toPlainText(), result);
    // One step back restores it all.
    window->undoAct->trigger();
    QCOMPARE(child->toPlainText(), text);
}

void TestFindReplace::invalidExpressionChangesNothing()
{
    MdiChild *child = newDocument(window.get(), QStringLiteral("a(b"));
    window->replaceAct->trigger();
    // Valid as text but not as an expression. The document contains the bracket, so a fallback to
    // plain search would replace it and fail the test.
    setOptions(QStringLiteral("("), false, false, true, true);
    box("replaceComboBox")->setCurrentText(QStringLiteral("x"));
    TestSupport::MessageBoxCloser closer;
    QTest::mouseClick(button("replaceAllPushButton"), Qt::LeftButton);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(QStringLiteral("正则表达式")), qPrintable(closer.texts.first()));
    QCOMPARE(child->toPlainText(), QStringLiteral("a(b"));
    // There is no undo step either, so not even an empty edit was recorded.
    QVERIFY(!child->document()->isUndoAvailable());
}

void TestFindReplace::readOnlyDocumentIsNotReplaced()
{
    MdiChild *child = newDocument(window.get(), QStringLiteral("a a"));
    child->setReadOnly(true);
    TestSupport::MessageBoxCloser closer;
    // Calls the window directly, so the refusal is shown to come from it and not from disabled
    // controls in the dialog. It returns false, leaves the text alone and raises one message.
    QVERIFY(!window->findReplace(QStringLiteral("a"), QStringLiteral("b"), QTextDocument::FindFlag(0),
                                 QTextDocument::FindFlag(0), false, true, true, false));
    QCOMPARE(child->toPlainText(), QStringLiteral("a a"));
    QCOMPARE(closer.texts.size(), 1);
    // Finding still works.
    QVERIFY(window->findReplace(QStringLiteral("a"), QString(), QTextDocument::FindFlag(0),
                                QTextDocument::FindFlag(0), false, false, false, false));
    QCOMPARE(child->textCursor().selectedText(), QStringLiteral("a"));
}

void TestFindReplace::hexEscapes_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("converted");
    // Perl-style expressions read at most two hex digits after a bare \x, so \x4e00 would mean the
    // character N followed by 00.
    QTest::newRow("class") << "[\\x4e00-\\x9fa5]" << "[\\x{4e00}-\\x{9fa5}]";
    // The first backslash escapes the second, so x4e00 is plain text and stays.
    QTest::newRow("escaped backslash") << "\\\\x4e00" << "\\\\x4e00";
    // Here the pair is used up and the third backslash does start an escape, so backslashes have
    // to be paired from the left.
    QTest::newRow("escape after a backslash pair") << "\\\\\\x4e00" << "\\\\\\x{4e00}";
    QTest::newRow("two digits") << "\\x41" << "\\x41";
    QTest::newRow("braces already") << "\\x{41}" << "\\x{41}";
}

void TestFindReplace::hexEscapes()
{
    QFETCH(QString, pattern);
    QFETCH(QString, converted);
    QCOMPARE(DocumentSearch::fourDigitHexEscapes(pattern), converted);
}

void TestFindReplace::histories()
{
    QSettings().remove(QStringLiteral("FindString"));
    QSettings().remove(QStringLiteral("ReplaceString"));
    // Stale keys from an earlier, longer history.
    for (int i = 0; i < 12; ++i)
        QSettings().setValue(QStringLiteral("FindString/%1").arg(i), QStringLiteral("old%1").arg(i));
    MdiChild *child = newDocument(window.get(), QStringLiteral("t0 t1 t2"));
    window->findAct->trigger();
    QComboBox *findBox = box("findComboBox");
    QComboBox *replaceBox = box("replaceComboBox");
    findBox->clear();
    replaceBox->clear();
    QStringList expected;
    TestSupport::MessageBoxCloser closer;
    // Eleven searches against a limit of ten, so t0 drops out at the end. From t3 on the text is
    // not found, but it enters the history all the same, and the closer deals with the warnings.
    for (int i = 0; i < 11; ++i) {
        const QString text = QStringLiteral("t%1").arg(i);
        findBox->setCurrentText(text);
        QTest::mouseClick(button("findPushButton"), Qt::LeftButton);
        expected.prepend(text);
    }
    expected.removeLast();
    QCOMPARE(entries(findBox), expected);
    // The old keys 10 and 11 have to be gone too, not just 0 to 9 overwritten.
    QCOMPARE(storedHistory(QStringLiteral("FindString")), expected);
    // A text already in the full history moves to the front; none is lost.
    findBox->setCurrentText(QStringLiteral("t4"));
    QTest::mouseClick(button("findPushButton"), Qt::LeftButton);
    // Removed before it is put in front, so the list stays at ten: t4, t10, t9 and so on.
    expected.removeAll(QStringLiteral("t4"));
    expected.prepend(QStringLiteral("t4"));
    QCOMPARE(entries(findBox), expected);
    QCOMPARE(storedHistory(QStringLiteral("FindString")), expected);
    QCOMPARE(findBox->currentText(), QStringLiteral("t4"));
    // The find tab keeps no replacement history.
    QCOMPARE(storedHistory(QStringLiteral("ReplaceString")), QStringList());

    // On the replace tab an empty replacement is an entry of its own.
    select(child, 0, 0);
    window->replaceAct->trigger();
    replaceBox->setCurrentText(QStringLiteral("r"));
    QTest::mouseClick(button("replacePushButton"), Qt::LeftButton);
    replaceBox->setCurrentText(QString());
    QTest::mouseClick(button("replacePushButton"), Qt::LeftButton);
    QCOMPARE(entries(replaceBox), (QStringList{QString(), QStringLiteral("r")}));
    QCOMPARE(storedHistory(QStringLiteral("ReplaceString")), (QStringList{QString(), QStringLiteral("r")}));

    // The length follows its setting.
    QSettings().setValue(QStringLiteral("RecentSearchNumberMax"), 3);
    // A newly built dialog picks up the limit and loads t4, t10 and t9.
    FindReplaceDialogEx shorter(window.get());
    QCOMPARE(entries(shorter.findChild<QComboBox *>(QStringLiteral("findComboBox"))), expected.mid(0, 3));
    QSettings().remove(QStringLiteral("RecentSearchNumberMax"));
}

void TestFindReplace::historyReadBackInKeyOrder()
{
    QSettings().remove(QStringLiteral("FindString"));
    // The store lists "10" before "2".
    QSettings().setValue(QStringLiteral("RecentSearchNumberMax"), 12);
    QStringList stored;
    for (int i = 0; i < 12; ++i) {
        stored << QStringLiteral("s%1").arg(i);
        QSettings().setValue(QStringLiteral("FindString/%1").arg(i), stored.last());
    }
    FindReplaceDialogEx fresh(window.get());
    // Removed as soon as the dialog is built, so a failing check below cannot leave it to later
    // tests.
    QSettings().remove(QStringLiteral("RecentSearchNumberMax"));
    auto *findBox = fresh.findChild<QComboBox *>(QStringLiteral("findComboBox"));
    QCOMPARE(entries(findBox), stored);
    QCOMPARE(findBox->currentText(), QStringLiteral("s0"));
    QVERIFY(fresh.findChild<QPushButton *>(QStringLiteral("findPushButton"))->isEnabled());
    findBox->setCurrentText(QString());
    for (const char *name : {"findPushButton", "replacePushButton", "replaceAllPushButton"})
        QVERIFY(!fresh.findChild<QPushButton *>(QLatin1String(name))->isEnabled());
    QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("resultLabel"))->text(), QStringLiteral("匹配结果: 0 个"));
}

void TestFindReplace::tabsShowTheirControls()
{
    newDocument(window.get(), QStringLiteral("text"));
    const QList<QWidget *> replaceOnly{box("replaceComboBox"), button("replacePushButton"),
                                       button("replaceAllPushButton"),
                                       dialog()->findChild<QLabel *>(QStringLiteral("replaceLabel"))};
    auto *tabs = dialog()->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    window->replaceAct->trigger();
    QCOMPARE(tabs->currentIndex(), 1);
    // There is one find field, and changing the tab moves it to the other page, so its parent
    // tells where it is.
    QCOMPARE(box("findComboBox")->parentWidget()->objectName(), QStringLiteral("replaceWidget"));
    // isHidden() reports the widget's own state, whereas isVisible() would also be false because a
    // parent is not shown.
    for (QWidget *widget : replaceOnly)
        QVERIFY2(!widget->isHidden(), qPrintable(widget->objectName()));
    window->findAct->trigger();
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(box("findComboBox")->parentWidget()->objectName(), QStringLiteral("findWidget"));
    for (QWidget *widget : replaceOnly)
        QVERIFY2(widget->isHidden(), qPrintable(widget->objectName()));
    QTRY_VERIFY(box("findComboBox")->isVisible());
    // The selection becomes the search text; an empty one keeps it.
    select(window->activeMdiChild(), 0, 2);
    window->findAct->trigger();
    QCOMPARE(box("findComboBox")->currentText(), QStringLiteral("te"));
    select(window->activeMdiChild(), 3, 3);
    window->findAct->trigger();
    QCOMPARE(box("findComboBox")->currentText(), QStringLiteral("te"));
}

void TestFindReplace::gotoLineAndCharacter()
{
    MdiChild *child = newDocument(window.get(), QStringLiteral("ab\nc\ndef"));
    // A mode the jumps must leave as it was; it is checked after both of them.
    child->setLineWrapMode(QTextEdit::NoWrap);
    int minimum = -1;
    int maximum = -1;
    answerInputDialog(2, &minimum, &maximum);
    window->gotoLineAct->trigger();
    QCOMPARE(minimum, 1);
    QCOMPARE(maximum, 3);
    QCOMPARE(child->textCursor().position(), 3);
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 2, 列: 1"));
    QCOMPARE(child->lineWrapMode(), QTextEdit::NoWrap);

    answerInputDialog(7, &minimum, &maximum);
    window->gotoCharacterAct->trigger();
    QCOMPARE(minimum, 0);
    // The text has eight characters with both breaks, and its end is a valid target. The third
    // line starts at 5, so position 7 is its column 3.
    QCOMPARE(maximum, 8);
    QCOMPARE(child->textCursor().position(), 7);
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 3, 列: 3"));
    QCOMPARE(child->lineWrapMode(), QTextEdit::NoWrap);

    // Cancelled: the cursor stays.
    TestSupport::answerNextModal([](QWidget *widget) { widget->close(); });
    window->gotoLineAct->trigger();
    QCOMPARE(child->textCursor().position(), 7);
}

void TestFindReplace::statusLabels()
{
    MdiChild *child = newDocument(window.get(), QString());
    QTest::keyClicks(child, QStringLiteral("ab"));
    QTest::keyClick(child, Qt::Key_Return);
    QTest::keyClicks(child, QStringLiteral("c"));
    // The paragraph break counts as a character: a, b, break, c. Retried because the label may be
    // updated after the keystroke.
    QTRY_COMPARE(window->charactersCountLabel->text(), QStringLiteral("字数: 4"));
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 2, 列: 2"));
    select(child, 3, 3);
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 2, 列: 1"));
}

TESSARINE_TEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
