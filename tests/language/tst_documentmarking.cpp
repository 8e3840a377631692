/*
 * Runs the marking, checking and rewriting actions of a real main window on small and very large
 * texts and checks what they leave in the editor. A test puts its text into the active editor with
 * documentWith(), triggers an action or calls embellishDocument(), and reads the links back with
 * marksOf(). The tests share one window, which initTestCase() builds and init() brings back to a
 * single active editor. They also share g_embellishType, the worker count and the stored settings,
 * so a test that calls embellishDocument() for a real run sets the type itself first.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTimer>
#include <memory>

namespace {

// One link as the reader sees it, even where the document stores it in pieces. The position counts
// from the start of the document, so position plus text length gives the place just behind the
// mark.
struct Mark
{
    QString href;
    QString text;
    QString color;
    int position = 0;
};

// Walks the blocks and, inside them, the fragments, which are runs of equal character format.
// Marks come back in document order, and the colour is that of a mark's first fragment.
QList<Mark> marksOf(QTextDocument *document)
{
    QList<Mark> marks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor())
                continue;
            // One link can be split over fragments that differ in some other format. With 美 at
            // position 2 and 丽 at 3 under the same target, 2 + 1 equals 3 and the pieces are
            // joined. Two neighbouring marks stay apart because the number in their targets
            // differs, as in 美丽#0 and 美丽#1.
            if (!marks.isEmpty() && marks.last().href == format.anchorHref()
                && marks.last().position + marks.last().text.size() == fragment.position()) {
                marks.last().text += fragment.text();
                continue;
            }
            marks.append({format.anchorHref(), fragment.text(), format.foreground().color().name(),
                          fragment.position()});
        }
    }
    return marks;
}

// The run's workers alive, by the name the system lists them under (the
// toolkit's own threads come and go on their own).
int workerThreadCount()
{
    // Reads the thread names from /proc, where the name ends in a line break, hence the trimming.
    // A thread that ends between the listing and the opening of its file is not counted. Without a
    // /proc the listing is empty and the count is 0.
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "embellish")
            ++count;
    }
    return count;
}

// Answers the next message box; the progress dialog of a run, modal too, is passed over.
void answerNextMessageBox(const std::function<void(QMessageBox *)> &answer)
{
    // If the widget is not a message box, the function arms itself again and waits for the next
    // modal one. The callback is captured by value because it has to outlive this call, while the
    // caller's locals it refers to must live until the box is answered.
    TestSupport::answerNextModal([answer](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            answer(box);
        else
            answerNextMessageBox(answer);
    });
}

// A text with every kind of hit, tabs, blank runs, empty lines and markup characters.
const QString kMixedText = QStringLiteral("今天\t天气  很美丽\n\n a<b>&c 再接再励\t\t即然我们很高兴\n   \n"
                                          "这是最好的一天 &amp; <p>\n\t");

} // namespace

// Qt Test calls the private slots in the order of their declaration, with init() before each test
// and each data row. A slot ending in _data fills the table for the slot of the same name.
class TestDocumentMarking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dryRunMarksTheWord();
    void dryRunsKeepTheText_data();
    void dryRunsKeepTheText();
    void descriptiveIdiomsAreMarked();
    void rewritingRuns_data();
    void rewritingRuns();
    void threadCountsAgree_data();
    void threadCountsAgree();
    void cancelKeepsTheText_data();
    void cancelKeepsTheText();
    void resultGoesToTheStartingEditor();
    void resultMessageBox();
    void withoutDocument();
    void wordListsRestoreTheType();

private:
    MdiChild *documentWith(const QString &text);

    // Declared before the window, so it is destroyed after it and the folder outlives the program
    // that works in it.
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

// The folder copy and the cleared settings have to be in place before the window is built, because
// it reads its surroundings while starting.
void TestDocumentMarking::initTestCase()
{
    QVERIFY(folder.isValid());
    TestSupport::useProgramFolderCopy(folder);
    TestSupport::clearSettings();
    window = std::make_unique<MainWindow>();
    // Shown, so the editors lay out their text for the pointer tests.
    window->resize(1000, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The plugin manager is not there yet when the constructor returns. The macro keeps the event
    // loop running until it appears, for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window->pluginManager != nullptr, 10000);
    // The start read the shipped atom-template catalogue, which the expansion marking uses.
    QVERIFY(g_atomTemplateTOC.contains(QStringLiteral("[形容美丽]")));
    if (window->mdiArea->subWindowList().isEmpty())
        window->newFile();
}

// Undoes what an earlier test may have left behind, also one that stopped half way at a failed
// check. Settings and worker count come first, then the surplus editors are removed.
void TestDocumentMarking::init()
{
    QSettings settings;
    settings.remove(QStringLiteral("ShowSpellingResultMessageBox"));
    settings.remove(QStringLiteral("EmbellishVerbose"));
    window->embellishWorkerCount = 0;
    // The subwindow list is fetched anew for each pass, since deleting a subwindow takes it out of
    // the area. The loop ends with one left.
    while (window->mdiArea->subWindowList().size() > 1) {
        QMdiSubWindow *last = window->mdiArea->subWindowList().last();
        if (auto *child = qobject_cast<MdiChild *>(last->widget()))
            child->document()->setModified(false);
        delete last;
    }
    // withoutDocument() closes the editors and opens a new one as its last step. If it fails
    // before that, the area is still empty here.
    if (window->mdiArea->subWindowList().isEmpty())
        window->newFile();
    window->mdiArea->setActiveSubWindow(window->mdiArea->subWindowList().first());
}

void TestDocumentMarking::cleanupTestCase()
{
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList())
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
    // Destroys the window while the application object still exists, which widgets need.
    window.reset();
}

// Works on the active editor and returns null if there is none, so callers check the result.
// setPlainText() replaces the former text together with its marks and also empties the undo
// history, on which the undo check in dryRunMarksTheWord() relies.
MdiChild *TestDocumentMarking::documentWith(const QString &text)
{
    MdiChild *editor = window->activeMdiChild();
    if (editor)
        editor->setPlainText(text);
    return editor;
}

void TestDocumentMarking::dryRunMarksTheWord()
{
    MdiChild *editor = documentWith(QStringLiteral("她很美丽。"));
    QVERIFY(editor);
    // Differs from the width of 1 set again further down, so a run that reset the editor's own
    // settings would show.
    editor->setCursorWidth(3);
    const QStringList connections = QSqlDatabase::connectionNames();
    gp_synonymMarkAct->trigger();

    QCOMPARE(g_embellishType, quint32(TEMPLATE_TYPE_SQLITE_DB_SYNONYM));
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很美丽。"));
    const QList<Mark> marks = marksOf(editor->document());
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.at(0).href, QStringLiteral("美丽#0"));
    QCOMPARE(marks.at(0).text, QStringLiteral("美丽"));
    QCOMPARE(marks.at(0).color, QStringLiteral("#d2691e"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("标记近义词 1 处"));
    // Every worker and its connection are gone.
    QCOMPARE(QSqlDatabase::connectionNames(), connections);
    QCOMPARE(workerThreadCount(), 0);

    // The pointer over the mark makes it the editor's anchor; leaving the mark clears it.
    QTextCursor cursor(editor->document());
    // The mark starts at position 2, so position 3 lies between 美 and 丽. The centre of the cursor
    // rectangle there is well inside the link and not on its edge.
    cursor.setPosition(marks.at(0).position + 1);
    const QPoint over = editor->cursorRect(cursor).center();
    QMouseEvent move(QEvent::MouseMove, over, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &move);
    QCOMPARE(editor->anchor, QStringLiteral("美丽#0"));
    // The text has one line, so a point near the bottom left of the viewport is clear of the mark.
    QMouseEvent away(QEvent::MouseMove, QPoint(1, editor->viewport()->height() - 2), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &away);
    QVERIFY(editor->anchor.isEmpty());

    // The editor keeps its settings, and one step undoes the marking.
    QCOMPARE(editor->cursorWidth(), 3);
    editor->setCursorWidth(1);
    // After one undo the marks are gone and no further undo is available, which shows that the
    // whole marking was recorded as a single step.
    QVERIFY(editor->document()->isUndoAvailable());
    editor->document()->undo();
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很美丽。"));
    QVERIFY(marksOf(editor->document()).isEmpty());
    QVERIFY(!editor->document()->isUndoAvailable());
}

// A row holds the action, the code it must leave in g_embellishType, and the target and colour of
// the first mark. The values need the exact column types, hence the u suffix on the codes. Data
// slots run after initTestCase(), so the action pointers are read with the window already up.
void TestDocumentMarking::dryRunsKeepTheText_data()
{
    QTest::addColumn<QAction *>("action");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("firstMark");
    QTest::addColumn<QString>("firstColor");
    const QString first = QStringLiteral("#d2691e");
    const QString spelling = QStringLiteral("#ff0000");
    QTest::newRow("扩写标记") << gp_expandMarkAct << 2u << "美丽#0" << first;
    QTest::newRow("近义词标记") << gp_synonymMarkAct << 64u << "今天#0" << first;
    QTest::newRow("反义词标记") << gp_antonymMarkAct << 18u << "美丽#0" << first;
    QTest::newRow("形容词与成语标记") << gp_adjectiveWordMarkAct << 17u << "美丽#0" << first;
    QTest::newRow("敏感词标记") << gp_sensitiveWordMarkAct << 16u << "最好#0" << first;
    QTest::newRow("手工校对") << gp_spellingMarkAct << 32u << "再接再励#0" << spelling;
    QTest::newRow("黑名单模式校对") << gp_blackListSpellingCheckAct << 32u << "再接再励#0" << spelling;
    // On the same text the white list mode marks the single character 励 first, while the black
    // list marks the whole word 再接再励. The combined mode finds that word too but gives it another
    // colour.
    QTest::newRow("白名单模式校对") << gp_whiteListSpellingCheckAct << 33u << "励#0" << spelling;
    QTest::newRow("黑名单 + 白名单模式校对") << gp_blackWhiteListSpellingCheckAct << 34u << "再接再励#0"
                                         << "#0000ff";
}

void TestDocumentMarking::dryRunsKeepTheText()
{
    QFETCH(QAction *, action);
    QFETCH(quint32, code);
    QFETCH(QString, firstMark);
    QFETCH(QString, firstColor);
    MdiChild *editor = documentWith(kMixedText);
    QVERIFY(editor);
    action->trigger();
    QCOMPARE(g_embellishType, code);
    // Compares the full text, so a lost tab, a collapsed blank run, a dropped empty line or an
    // unescaped markup character would fail here.
    QCOMPARE(editor->toPlainText(), kMixedText);
    const QList<Mark> marks = marksOf(editor->document());
    QVERIFY(!marks.isEmpty());
    QCOMPARE(marks.at(0).href, firstMark);
    QCOMPARE(marks.at(0).color, firstColor);
    // Each mark's link target names its own text and its number.
    for (int i = 0; i < marks.size(); ++i)
        QCOMPARE(marks.at(i).href, marks.at(i).text + QStringLiteral("#%1").arg(i));
    QVERIFY(!window->statusBar()->currentMessage().isEmpty());
}

// Descriptive idioms are marked with the adjectives; a narrative idiom is not.
void TestDocumentMarking::descriptiveIdiomsAreMarked()
{
    MdiChild *editor = documentWith(QStringLiteral("孩子们兴高采烈，画得栩栩如生，却画蛇添足。"));
    QVERIFY(editor);
    gp_adjectiveWordMarkAct->trigger();
    // Collects the words instead of comparing a fixed list, so other words of the sentence may be
    // marked as well.
    QStringList marked;
    for (const Mark &mark : marksOf(editor->document()))
        marked << mark.text;
    QVERIFY2(marked.contains(QStringLiteral("兴高采烈")), qPrintable(marked.join(QLatin1Char(' '))));
    QVERIFY2(marked.contains(QStringLiteral("栩栩如生")), qPrintable(marked.join(QLatin1Char(' '))));
    QVERIFY2(!marked.contains(QStringLiteral("画蛇添足")), qPrintable(marked.join(QLatin1Char(' '))));
}

void TestDocumentMarking::rewritingRuns_data()
{
    QTest::addColumn<QAction *>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verbose");
    // Several accepted results, because 美丽 has more than one synonym and the run may pick a
    // different one each time. The text around it, with line break, tab and markup characters, is
    // the same in all of them.
    QTest::addColumn<QStringList>("results");
    QTest::newRow("近义词润色") << gp_synonymEmbellishAct << "她很美丽。\n\t a<b>&c" << 0
                           << QStringList{"她很漂亮。\n\t a<b>&c", "她很秀丽。\n\t a<b>&c", "她很美好。\n\t a<b>&c",
                                          "她很好看。\n\t a<b>&c", "她很靓丽。\n\t a<b>&c"};
    QTest::newRow("一键校对") << gp_autoSpellingCorrectionAct << "即然来了 a<b>&c" << 0
                          << QStringList{"既然来了 a<b>&c"};
    // With the verbose setting at 1 the original stays in the editor under its own heading,
    // followed by the corrected text.
    QTest::newRow("一键校对, both versions") << gp_autoSpellingCorrectionAct << "即然来了" << 1
                                         << QStringList{"原文 >>> \n即然来了\n\n\n润色 >>> \n既然来了"};
}

void TestDocumentMarking::rewritingRuns()
{
    QFETCH(QAction *, action);
    QFETCH(QString, text);
    QFETCH(int, verbose);
    QFETCH(QStringList, results);
    QSettings().setValue(QStringLiteral("EmbellishVerbose"), verbose);
    MdiChild *editor = documentWith(text);
    QVERIFY(editor);
    action->trigger();
    const QString plain = editor->toPlainText();
    // The verbose result is trimmed before the comparison, so blank space around the two versions
    // does not count. The plain result has to match exactly.
    QVERIFY2(results.contains(verbose ? plain.trimmed() : plain), qPrintable(plain));
    const QList<Mark> marks = marksOf(editor->document());
    // The last mark is taken because in the verbose form the original stands first. The part
    // before the # must equal the marked text, as in 既然# followed by the number.
    QVERIFY(!marks.isEmpty());
    // The link target carries the replacement.
    QCOMPARE(marks.last().href.section(QLatin1Char('#'), 0, 0), marks.last().text);
}

void TestDocumentMarking::threadCountsAgree_data()
{
    QTest::addColumn<quint32>("code");
    QTest::newRow("synonyms") << 64u;
    QTest::newRow("black and white list") << 34u;
}

// Marks 1200 lines, a third of them empty, with one worker and then with eight. How the lines are
// shared out must not influence formats or link numbers.
void TestDocumentMarking::threadCountsAgree()
{
    QFETCH(quint32, code);
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("第%1天，今天天气很美丽，即然我们再接再励。").arg(i) << QString()
              << QStringLiteral("\t美丽动人  a<b>&c");
    const QString text = lines.join(QLatin1Char('\n'));
    QString html[2];
    for (int pass = 0; pass < 2; ++pass) {
        MdiChild *editor = documentWith(text);
        QVERIFY(editor);
        window->embellishWorkerCount = pass == 0 ? 1 : 8;
        // The direct call passes by the action that would otherwise set the type, so it is set by
        // hand to match the code. The expected results in these tests are 0xFFFF for a finished
        // run, 1 for a cancelled one and 256 without a document.
        g_embellishType = code;
        QCOMPARE(window->embellishDocument(code, true), 0xFFFF);
        QCOMPARE(editor->toPlainText(), text);
        html[pass] = editor->toHtml();
    }
    // Makes sure that something was marked, since two unmarked documents would agree as well.
    QVERIFY(html[0].contains(QStringLiteral("#0\"")));
    QCOMPARE(html[1], html[0]);
}

void TestDocumentMarking::cancelKeepsTheText_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("中止") << false;
    QTest::newRow("Escape") << true;
}

void TestDocumentMarking::cancelKeepsTheText()
{
    QFETCH(bool, escape);
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("今天天气很美丽，%1").arg(i);
    const QString text = lines.join(QLatin1Char('\n'));
    MdiChild *editor = documentWith(text);
    QVERIFY(editor);
    window->embellishWorkerCount = 2;
    QString cancelText;
    int maximum = 0;
    // Pressed in the run's first event processing, so the workers stop early.
    QTimer::singleShot(0, [&]() {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!progress)
            return;
        maximum = progress->maximum();
        for (QPushButton *button : progress->findChildren<QPushButton *>()) {
            cancelText = button->text();
            if (!escape)
                button->click();
        }
        if (escape)
            QTest::keyClick(progress, Qt::Key_Escape);
    });
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    QCOMPARE(window->embellishDocument(TEMPLATE_TYPE_SQLITE_DB_SYNONYM, true), 1);
    QCOMPARE(cancelText, QStringLiteral("中止"));
    // The progress dialog counts in lines, one step for each line of the text.
    QCOMPARE(maximum, lines.size());
    QCOMPARE(editor->toPlainText(), text);
    // The first lines are marked (今天 and 美丽), the others plain.
    const QList<Mark> marks = marksOf(editor->document());
    // A line holds two synonyms, so an even number of marks means that no line was left half
    // marked. With 14 marks, 7 lines are done, the last target is 美丽#13 and block 7, counted from
    // 0, is the first plain one.
    QVERIFY2(marks.size() % 2 == 0, qPrintable(QString::number(marks.size())));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("标记近义词 %1 处").arg(marks.size()));
    const int marked = marks.size() / 2;
    if (marked > 0)
        QCOMPARE(marks.last().href, QStringLiteral("美丽#%1").arg(marks.size() - 1));
    if (marked < lines.size()) {
        const QTextBlock plain = editor->document()->findBlockByNumber(marked);
        QCOMPARE(plain.text(), lines.at(marked));
        QVERIFY(!plain.begin().fragment().charFormat().isAnchor());
    }
    // If the workers finished first, there was nothing left to cancel. The skip stands at the end
    // so that the checks above still count.
    if (marked == lines.size())
        QSKIP("the workers were done before the cancel");
}

void TestDocumentMarking::resultGoesToTheStartingEditor()
{
    // Lines without a synonym, so the run takes a while and renders fast.
    QStringList lines{QStringLiteral("她很美丽。")};
    for (int i = 0; i < 100000; ++i)
        lines << QStringLiteral("风吹云动%1").arg(i);
    const QString text = lines.join(QLatin1Char('\n'));
    MdiChild *first = documentWith(text);
    QVERIFY(first);
    // The editor's parent is its subwindow, which is what the area needs to activate it again
    // after newFile() has moved the focus to the second editor.
    auto *firstWindow = qobject_cast<QMdiSubWindow *>(first->parentWidget());
    QVERIFY(firstWindow);
    window->newFile();
    MdiChild *second = window->activeMdiChild();
    QVERIFY(second && second != first);
    second->setPlainText(QStringLiteral("她很美丽。"));
    window->mdiArea->setActiveSubWindow(firstWindow);
    QCOMPARE(window->activeMdiChild(), first);

    window->embellishWorkerCount = 1;
    bool switched = false;
    // Switches to the second editor while the run's modal dialog is up. The second text contains
    // the same synonym, so a result written to whichever editor is active at the end would show
    // there as a mark.
    TestSupport::answerNextModal([&](QWidget *) {
        window->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
        switched = window->activeMdiChild() == second;
    });
    gp_synonymMarkAct->trigger();
    QVERIFY(switched);
    const QList<Mark> marks = marksOf(first->document());
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.at(0).href, QStringLiteral("美丽#0"));
    QCOMPARE(first->toPlainText(), text);
    QVERIFY(marksOf(second->document()).isEmpty());
    first->document()->setModified(false);
    second->document()->setModified(false);
}

// Runs the same check three times. The box left unticked keeps the setting on, so it appears again
// in the second pass; ticking it there turns the setting off, and the third run reports in the
// status bar alone. The order false, true is therefore needed.
void TestDocumentMarking::resultMessageBox()
{
    QSettings().setValue(QStringLiteral("ShowSpellingResultMessageBox"), 2);
    documentWith(QStringLiteral("即然我们"));
    for (bool tick : {false, true}) {
        QString title;
        QString text;
        QString checkText;
        answerNextMessageBox([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            // A box without a check box leaves the text empty and fails the comparison below
            // instead of using a null pointer.
            checkText = box->checkBox() ? box->checkBox()->text() : QString();
            if (box->checkBox())
                box->checkBox()->setChecked(tick);
            box->button(QMessageBox::Ok)->click();
        });
        gp_blackListSpellingCheckAct->trigger();
        QCOMPARE(title, QStringLiteral("提示"));
        QCOMPARE(text, QStringLiteral("本次检查发现错误及疑点共 1 处"));
        QCOMPARE(checkText, QStringLiteral("不再显示此提示框"));
        QCOMPARE(QSettings().value(QStringLiteral("ShowSpellingResultMessageBox")).toBool(), !tick);
    }
    TestSupport::MessageBoxCloser closer;
    gp_blackListSpellingCheckAct->trigger();
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("本次检查发现错误及疑点共 1 处"));
}

void TestDocumentMarking::withoutDocument()
{
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList())
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
    // The modified flags are cleared first so that closing leaves no changed text to ask about.
    // The subwindows may vanish a little later, hence the waiting check that follows.
    window->mdiArea->closeAllSubWindows();
    QTRY_VERIFY(window->mdiArea->subWindowList().isEmpty());
    window->statusBar()->clearMessage();
    TestSupport::MessageBoxCloser closer;
    // The action still records its type when there is no editor, but the run ends without a status
    // message or a box.
    gp_antonymMarkAct->trigger();
    QCOMPARE(g_embellishType, quint32(TEMPLATE_TYPE_SQLITE_DB_ANTONYM));
    QCOMPARE(window->embellishDocument(TEMPLATE_TYPE_SQLITE_DB_ANTONYM, true), 256);
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    QCOMPARE(closer.texts, QStringList());
    window->newFile();
}

void TestDocumentMarking::wordListsRestoreTheType()
{
    MdiChild *editor = documentWith(QStringLiteral("她很美丽。"));
    QVERIFY(editor);
    // A type that belongs to neither list action, so a value left over from the synonym or the
    // antonym list would be noticed.
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST;
    gp_synonymListAct->trigger();
    gp_antonymListAct->trigger();
    QCOMPARE(g_embellishType, quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST));
    // The user-defined word check only carries its check mark.
    const bool checked = gp_userDefinedWordSpellingCheckAct->isChecked();
    gp_userDefinedWordSpellingCheckAct->trigger();
    QCOMPARE(gp_userDefinedWordSpellingCheckAct->isChecked(), !checked);
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很美丽。"));
    QVERIFY(marksOf(editor->document()).isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp, so its moc code is included here, behind the
// definition.
TESSARINE_TEST_MAIN(TestDocumentMarking)
#include "tst_documentmarking.moc"
