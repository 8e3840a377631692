/*
 * Drives the editor's word pop-ups through a real main window: the list shown on hover, for a
 * selection, for the clipboard history, and the context menu. init opens a fresh window and puts a
 * hook in MdiChild::wordLookup that records the requested code and returns whatever lookupResult
 * holds at that moment. A test therefore sets g_embellishType and lookupResult first, then hovers
 * or triggers an action, and then reads the list widget, the anchor and the document. Hook, mode,
 * last hovered word and clipboard history live outside the test object, so init and cleanup reset
 * them between runs.
 */
#include "app/codes.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/contextlistwidget.h"
#include "editor/mdichild.h"
#include "templates/templatedialog.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Positions used throughout: the first line is 天0 气1 很2 好3 ，4 心5 情6 也7 好8 。9, so the marks sit at
// 3 and 8, and 差 is at 13 in the second paragraph. The targets 好#1 and 好#12 share word and prefix
// on purpose: code that matched a mark by its word or by a prefix would hit both.
const QString kMarkedText = QStringLiteral(
    "<p>天气很<a href=\"好#1\"><font color=\"#ff0000\">好</font></a>，"
    "心情也<a href=\"好#12\"><font color=\"#ff0000\">好</font></a>。</p>"
    "<p>别处<a href=\"差#2\">差</a>了</p>");

// The viewport point in the middle of the character at position.
QPoint characterPoint(MdiChild *child, int position)
{
    // Averages the cursor x before and after the character. Both cursor positions must lie on the
    // same visual line, otherwise the two x values belong to different lines and the middle means
    // nothing.
    QTextCursor cursor(child->document());
    cursor.setPosition(position);
    const QRect left = child->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect right = child->cursorRect(cursor);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
}

void hover(MdiChild *child, const QPoint &point)
{
    // No button is held, so this is a plain pointer move and not a drag. sendEvent delivers it
    // synchronously: the handler has run by the time hover returns.
    QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child->viewport(), &move);
}

QStringList rows(const QListWidget *list)
{
    // Keeps the display order, so comparisons with the result also check sorting and duplicates.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QString hrefAt(MdiChild *child, int position)
{
    // charFormat describes the character before the cursor, hence position + 1 to ask about the
    // character at position. Text outside a link gives an empty string.
    QTextCursor cursor(child->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().anchorHref();
}

void writeAtomTemplate(const QString &name, const QByteArray &content)
{
    // The path is relative, so the template lands under the current directory of the process. The
    // QFile destructor closes and flushes the file, so it is complete on disk when the helper
    // returns.
    QDir().mkpath(QStringLiteral("Templates/Atom"));
    QFile atom(QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm"));
    QVERIFY(atom.open(QIODevice::WriteOnly));
    atom.write("<template title=\"" + name.toUtf8() + "\"><entry title=\"" + name.toUtf8()
               + "\"><content>" + content + "</content></entry></template>");
}

void choose(MdiChild *child, const QString &text)
{
    // Emits the activation signal directly instead of simulating a click, so the list need not be
    // visible. The check returns before first() could be called on an empty result.
    const QList<QListWidgetItem *> found = child->listWidget->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    emit child->listWidget->itemActivated(found.first());
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each row of a data-driven
// one, so a test can't rely on a document, list or anchor left by an earlier one.
class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choiceRewritesOnlyThatMark();
    void hoverPopups_data();
    void hoverPopups();
    void hoverFollowsThePointer();
    void listStaysInsideTheEditor_data();
    void listStaysInsideTheEditor();
    void listsForTheSelection();
    void expansion_data();
    void expansion();
    void atomTemplateChoice();
    void clipboardHistory();
    void clipboardPopup();
    void contextMenu_data();
    void contextMenu();

private:
    // Opens a new document holding kMarkedText and returns it, or null when the window has no
    // active child. Callers check the pointer before use.
    MdiChild *markedDocument();

    TestSupport::WindowFixture fixture;
    // Answer the hook gives to the next lookup. It is read at call time, so a test may change it
    // between two hovers.
    QStringList lookupResult;
    // Codes passed to the hook, in call order. The size tells how many lookups took place, which
    // is how tests detect an unwanted repeat.
    QList<quint32> lookupCodes;
};

void TestPopups::init()
{
    fixture.setUp();
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    lookupResult.clear();
    lookupCodes.clear();
    // The lambda captures this and is stored in a static member, so it must be taken out again in
    // cleanup before the test object goes away.
    MdiChild::wordLookup = [this](const QString &, quint32 code) {
        lookupCodes << code;
        return lookupResult;
    };
    // The last hovered word is shared by all editors. Left over from a previous run, it could make
    // the first hover on the same word look like no change.
    MdiChild::lastHoverWord.clear();
    g_clipboarHistoryStringList.clear();
}

void TestPopups::cleanup()
{
    // Back to no mode, so that a hover in the next test does nothing until that test chooses a
    // mode.
    g_embellishType = 0;
    MdiChild::wordLookup = nullptr;
    // Tests leave edited documents behind. The modified flag is cleared before tearDown so that
    // the window has no unsaved changes to deal with when it goes.
    for (MdiChild *child : fixture.window->findChildren<MdiChild *>())
        child->document()->setModified(false);
    fixture.tearDown();
}

MdiChild *TestPopups::markedDocument()
{
    // setHtml also resets the undo history, so an undo in a test can't go back past the marked
    // text.
    fixture.window->newFile();
    MdiChild *child = fixture.window->activeMdiChild();
    if (child)
        child->setHtml(kMarkedText);
    return child;
}

void TestPopups::choiceRewritesOnlyThatMark()
{
    MdiChild *child = markedDocument();
    QVERIFY(child);
    // The block takes ownership of this object. Its pointer is compared after the choice: an edit
    // that rebuilt the paragraph instead of changing the word in place would lose it.
    auto *record = new QTextBlockUserData;
    child->document()->firstBlock().setUserData(record);
    const QString before = child->toPlainText();
    const QString secondHtmlBefore = child->document()->lastBlock().text();
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    // 佳 is listed twice on purpose; the pop-up is expected to show it once, at its first place.
    lookupResult = QStringList{QStringLiteral("佳"), QStringLiteral("良"), QStringLiteral("佳")};

    hover(child, characterPoint(child, 3));
    QTRY_VERIFY(child->listWidget->isVisible());
    QCOMPARE(rows(child->listWidget), QStringList({QStringLiteral("佳"), QStringLiteral("良")}));
    QCOMPARE(child->anchor, QStringLiteral("好#1"));

    const QString htmlBefore = child->toHtml();
    choose(child, QStringLiteral("良"));
    // The HTML differs only in that link's target and text.
    QString htmlExpected = htmlBefore;
    // href=" is six characters long, so link + 6 is the word inside the target. Swapping one
    // character for one keeps later offsets valid, and the search for the link text starts at link
    // so that it can't find an earlier 好.
    const int link = htmlExpected.indexOf(QStringLiteral("href=\"好#1\""));
    QVERIFY(link > 0);
    htmlExpected.replace(link + 6, 1, QStringLiteral("良"));
    const int word = htmlExpected.indexOf(QStringLiteral(">好<"), link);
    htmlExpected.replace(word + 1, 1, QStringLiteral("良"));
    QCOMPARE(child->toHtml(), htmlExpected);
    QString expected = before;
    expected[3] = QChar(0x826F); // 良
    QCOMPARE(child->toPlainText(), expected);
    QCOMPARE(hrefAt(child, 3), QStringLiteral("良#1"));
    // The mark keeps its number and changes only its word, and the editor's anchor follows the new
    // name. Without that, a second choice from the same list would look for 好#1, which no longer
    // exists.
    QCOMPARE(child->anchor, QStringLiteral("良#1"));
    // The neighbours at 2 and 4 must stay unlinked and 好#12 must stay whole, so neither the link's
    // range nor the match on its name may spill over.
    QCOMPARE(hrefAt(child, 8), QStringLiteral("好#12"));
    QCOMPARE(hrefAt(child, 2), QString());
    QCOMPARE(hrefAt(child, 4), QString());
    QCOMPARE(child->document()->lastBlock().text(), secondHtmlBefore);
    QCOMPARE(child->document()->firstBlock().userData(), record);

    // The next hover looks up the new word.
    lookupResult = QStringList{QStringLiteral("好")};
    // The pointer returns to the same spot, so the remembered word is cleared and the list hidden
    // to make this count as a fresh hover.
    MdiChild::lastHoverWord.clear();
    child->listWidget->hide();
    hover(child, characterPoint(child, 3));
    QTRY_VERIFY(child->listWidget->isVisible());
    QCOMPARE(child->anchor, QStringLiteral("良#1"));

    // A single undo brings back both text and target, so the choice has to be one edit step. The
    // hover in between adds none.
    child->undo();
    QCOMPARE(child->toPlainText(), before);
    QCOMPARE(hrefAt(child, 3), QStringLiteral("好#1"));

    // A mark that is gone leaves the document as it is.
    child->anchor = QStringLiteral("好#9");
    choose(child, QStringLiteral("好"));
    QCOMPARE(child->toPlainText(), before);
}

void TestPopups::hoverPopups_data()
{
    // found is what the hook returns, shown the rows expected in the list, and lookedUp the code
    // the hook should receive, with 0 standing for no lookup.
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("shown"); // one "-" entry: no pop-up at all
    QTest::addColumn<quint32>("lookedUp");

    const QStringList none;
    // The placeholder row shown by the modes that report an empty result instead of staying
    // hidden.
    const QStringList noEntry{QStringLiteral("没有备选条目")};
    const QStringList hidden{QStringLiteral("-")};
    QTest::newRow("synonyms") << quint32(TEMPLATE_TYPE_SQLITE_DB_SYNONYM)
                              << QStringList{QStringLiteral("佳")} << QStringList{QStringLiteral("佳")}
                              << quint32(TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
    QTest::newRow("antonyms, none found") << quint32(TEMPLATE_TYPE_SQLITE_DB_ANTONYM) << none << noEntry
                                          << quint32(TEMPLATE_TYPE_SQLITE_DB_ANTONYM);
    QTest::newRow("white list") << quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST) << none << noEntry
                                << quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST);
    // The combined mode asks with the black list code, not with its own, and stays hidden when
    // nothing is found. The next row has the same lookup with a hit.
    QTest::newRow("black and white, none") << quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST)
                                           << none << hidden
                                           << quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST);
    QTest::newRow("black and white, found")
        << quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST) << QStringList{QStringLiteral("豪")}
        << QStringList{QStringLiteral("豪")} << quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST);
    QTest::newRow("expansion, none") << quint32(TEMPLATE_TYPE_TSM_FILE_ATOM_TOC) << none << hidden
                                     << quint32(TEMPLATE_TYPE_TSM_FILE_ATOM_TOC);
    // In this mode and the next the hook has an answer ready, yet it must not be called and no
    // list may appear.
    QTest::newRow("sensitive words") << quint32(TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD)
                                     << QStringList{QStringLiteral("佳")} << hidden << quint32(0);
    QTest::newRow("adjectives") << quint32(TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD)
                                << QStringList{QStringLiteral("佳")} << hidden << quint32(0);
}

void TestPopups::hoverPopups()
{
    QFETCH(quint32, mode);
    QFETCH(QStringList, found);
    QFETCH(QStringList, shown);
    QFETCH(quint32, lookedUp);
    MdiChild *child = markedDocument();
    QVERIFY(child);
    g_embellishType = mode;
    lookupResult = found;

    hover(child, characterPoint(child, 3));
    // Exactly one lookup, or none when lookedUp is 0.
    QCOMPARE(lookupCodes, lookedUp ? QList<quint32>{lookedUp} : QList<quint32>());
    // Every mode but expansion takes the mark under the pointer.
    QCOMPARE(child->anchor, mode == TEMPLATE_TYPE_TSM_FILE_ATOM_TOC ? QString() : QStringLiteral("好#1"));
    if (shown == QStringList{QStringLiteral("-")}) {
        QVERIFY(!child->listWidget->isVisible());
        return;
    }
    QVERIFY(child->listWidget->isVisible());
    QCOMPARE(rows(child->listWidget), shown);
    const int p = QFontInfo(child->listWidget->item(0)->font()).pointSize();
    const int h = child->listWidget->visualItemRect(child->listWidget->item(0)).height();
    // The list is as tall as its rows plus 0.4 of a row, cut to an integer: one row of 20 pixels
    // gives int(1.4 * 20) = 28. The placeholder counts as one row.
    const double rowCount = found.isEmpty() ? 1.4 : found.size() + 0.4;
    QCOMPARE(child->listWidget->height(), int(rowCount * h));
    // Width is two point sizes per character of the longest entry found, plus 96. The entries here
    // have one character; the placeholder adds nothing, leaving 96.
    QCOMPARE(child->listWidget->width(), 2 * p * (found.isEmpty() ? 0 : 1) + 96);
}

void TestPopups::hoverFollowsThePointer()
{
    MdiChild *child = markedDocument();
    QVERIFY(child);
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    lookupResult = QStringList{QStringLiteral("佳")};

    const QPoint first = characterPoint(child, 3);
    hover(child, first);
    QVERIFY(child->listWidget->isVisible());
    // Kept to tell a list that stays put from one that is built again at a new point.
    const QPoint placed = child->listWidget->pos();
    // Within the same word the list stays as it is.
    hover(child, first + QPoint(1, 0));
    QCOMPARE(lookupCodes.size(), 1);
    QCOMPARE(child->listWidget->pos(), placed);

    // Another marked word rebuilds it where the pointer is.
    const int other = child->toPlainText().indexOf(QStringLiteral("差"));
    hover(child, characterPoint(child, other));
    QCOMPARE(lookupCodes.size(), 2);
    QCOMPARE(child->anchor, QStringLiteral("差#2"));
    QVERIFY(child->listWidget->pos() != placed);

    // Unmarked text hides it and lets a later choice act at the cursor.
    hover(child, characterPoint(child, 0));
    QVERIFY(!child->listWidget->isVisible());
    QVERIFY(child->anchor.isEmpty());
}

void TestPopups::listStaysInsideTheEditor_data()
{
    QTest::addColumn<bool>("nearEdge");
    QTest::newRow("near the corner") << true;
    QTest::newRow("room enough") << false;
}

void TestPopups::listStaysInsideTheEditor()
{
    QFETCH(bool, nearEdge);
    MdiChild *child = markedDocument();
    QVERIFY(child);
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    lookupResult = QStringList{QStringLiteral("佳"), QStringLiteral("良"), QStringLiteral("优")};
    // The near point leaves 20 pixels to each edge, less than the list needs, so it has to be
    // pushed back. At (10, 10) it should stay exactly where it was asked for.
    const QPoint at = nearEdge ? QPoint(child->width() - 20, child->height() - 20) : QPoint(10, 10);
    child->newWordList(QStringLiteral("好"), at);
    QVERIFY(child->listWidget->isVisible());
    const QRect placed = child->listWidget->geometry();
    if (nearEdge) {
        // x + width is used rather than QRect::right(), which is one less. The list must end 5
        // pixels short of the editor's edge.
        QCOMPARE(placed.x() + placed.width(), child->width() - 5);
        QCOMPARE(placed.y() + placed.height(), child->height() - 5);
    } else {
        QCOMPARE(placed.topLeft(), at);
    }
}

void TestPopups::listsForTheSelection()
{
    MdiChild *child = markedDocument();
    QVERIFY(child);
    child->setPlainText(QStringLiteral("今天天气好"));
    QTextCursor cursor = child->textCursor();
    // Selects 气好, positions 3 up to 5, so replacing it turns 今天天气好 into 今天天晴朗.
    cursor.setPosition(3);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    child->setTextCursor(cursor);
    child->anchor = QStringLiteral("好#1"); // a stale mark is not what the list acts on

    lookupResult = QStringList{QStringLiteral("晴朗")};
    // The mode is set to something other than antonyms to show that the action passes its own code
    // to the lookup and leaves the current mode as it was.
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
    gp_antonymListAct->trigger();
    QCOMPARE(lookupCodes, QList<quint32>{TEMPLATE_TYPE_SQLITE_DB_ANTONYM});
    QCOMPARE(g_embellishType, quint32(TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST));
    QVERIFY(child->listWidget->isVisible());
    QCOMPARE(rows(child->listWidget), QStringList{QStringLiteral("晴朗")});
    choose(child, QStringLiteral("晴朗"));
    QCOMPARE(child->toPlainText(), QStringLiteral("今天天晴朗"));
    // The inserted word stays selected, and the next step depends on it: the related-word entries
    // below are built from this selection.
    QCOMPARE(child->textCursor().selectedText(), QStringLiteral("晴朗"));

    // The magic lamp with nothing found offers the related-word entries for the selection.
    lookupResult.clear();
    fixture.window->magicLamp();
    // Unlike the antonym action, the magic lamp does change the mode.
    QCOMPARE(g_embellishType, quint32(TEMPLATE_TYPE_SQLITE_DB_SYNONYM));
    QCOMPARE(child->listWidget->count(), 8);
    QCOMPARE(child->listWidget->item(0)->text(), QStringLiteral("晴朗 相关的人物"));
    QCOMPARE(child->listWidget->item(7)->text(), QStringLiteral("晴朗 相关的近义词"));
}

void TestPopups::expansion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("insertedIsLink");

    // kind picks where the chosen text goes: 0 replaces the marked word and stays a link, 1 goes
    // before it and 2 after it, both outside the link.
    QTest::newRow("replace") << 0 << QStringLiteral("天气很美丽，心情也好。") << true;
    QTest::newRow("before") << 1 << QStringLiteral("天气很美丽好，心情也好。") << false;
    QTest::newRow("after") << 2 << QStringLiteral("天气很好美丽，心情也好。") << false;
}

void TestPopups::expansion()
{
    QFETCH(int, kind);
    QFETCH(QString, firstLine);
    QFETCH(bool, insertedIsLink);
    MdiChild *child = markedDocument();
    QVERIFY(child);
    g_embellishType = TEMPLATE_TYPE_TSM_FILE_ATOM_TOC;
    child->anchor = QStringLiteral("好#1");
    QListWidget contents;
    auto *item = new QListWidgetItem(QStringLiteral("美丽"), &contents);
    QAction action;
    // 0x100, 0x101 and 0x102 have the low bytes 0, 1 and 2, so the extra bit must not alter the
    // result.
    action.setProperty("ExpandType", kind + 0x100); // only the lowest byte counts

    // The template page's content list hands its choice to the active editor.
    fixture.window->applyContentToActiveEditor(item, &action);
    QCOMPARE(child->document()->firstBlock().text(), firstLine);
    // 3 for replace and before, 4 for after, where 好 comes first.
    const int at = firstLine.indexOf(QStringLiteral("美丽"));
    QCOMPARE(!hrefAt(child, at).isEmpty(), insertedIsLink);
    QTextCursor probe(child->document());
    probe.setPosition(at + 1);
    // The insertion takes over the mark's red even where it is not part of the link.
    QCOMPARE(probe.charFormat().foreground().color(), QColor(QStringLiteral("#ff0000")));

    // The same choice again leaves one expansion, not none and not two.
    child->itemActivated(item, &action);
    QCOMPARE(child->document()->firstBlock().text(), firstLine);

    // A new expansion takes the place of the previous insertion; undo is one step each.
    child->itemActivated(new QListWidgetItem(QStringLiteral("晴"), &contents), nullptr);
    const QString text = child->document()->firstBlock().text();
    QCOMPARE(text.count(QStringLiteral("晴")), 1);
    // After a replace, 美丽 is the marked word itself and therefore survives the next expansion.
    // After before or after it was only an insertion beside the mark, so 晴 takes its place.
    QCOMPARE(text.count(QStringLiteral("美丽")), kind == 0 ? 1 : 0);
    child->undo();
    QCOMPARE(child->document()->firstBlock().text(), firstLine);
}

void TestPopups::atomTemplateChoice()
{
    MdiChild *child = markedDocument();
    QVERIFY(child);
    g_embellishType = TEMPLATE_TYPE_TSM_FILE_ATOM_TOC;
    writeAtomTemplate(QStringLiteral("形容好"), "美丽");
    // Rows in brackets name atom templates. The second contains a path, which is not accepted as a
    // name: choosing it must open no page and set no mark.
    lookupResult = QStringList{QStringLiteral("[形容好]"), QStringLiteral("[../好]")};

    hover(child, characterPoint(child, 3));
    QVERIFY(child->listWidget->isVisible());
    QVERIFY(child->anchor.isEmpty());
    const int pages = fixture.window->mainTabWidget->count();
    choose(child, QStringLiteral("[../好]"));
    QCOMPARE(fixture.window->mainTabWidget->count(), pages);
    QVERIFY(child->anchor.isEmpty());

    choose(child, QStringLiteral("[形容好]"));
    // Hovering in this mode left the anchor empty; it is the choice that takes the mark. A later
    // expansion needs it to know where to go.
    QCOMPARE(child->anchor, QStringLiteral("好#1"));
    QCOMPARE(fixture.window->mainTabWidget->count(), pages + 1);
    QVERIFY(fixture.window->currentTemplatePage());
    QVERIFY(fixture.window->currentTemplatePage()->fileName.endsWith(QStringLiteral("Atom/形容好.tsm")));
    // Opening the template only prepares an expansion, so the text is still unchanged.
    QCOMPARE(child->toPlainText().left(4), QStringLiteral("天气很好"));
}

void TestPopups::clipboardHistory()
{
    QClipboard *clipboard = QApplication::clipboard();
    for (const char *text : {"a", "b", "a"})
        clipboard->setText(QString::fromLatin1(text));
    // Newest first and without duplicates: copying a again moves it to the front, giving a, b. The
    // check waits because clipboard notifications may arrive later.
    QTRY_COMPARE(g_clipboarHistoryStringList, QStringList({QStringLiteral("a"), QStringLiteral("b")}));

    for (int i = 0; i < 10; ++i)
        clipboard->setText(QStringLiteral("t%1").arg(i));
    // a and b plus ten new texts would make twelve entries. The history holds ten, so the two
    // oldest drop out and t0 becomes the last.
    QTRY_COMPARE(g_clipboarHistoryStringList.size(), 10);
    QCOMPARE(g_clipboarHistoryStringList.first(), QStringLiteral("t9"));
    QCOMPARE(g_clipboarHistoryStringList.last(), QStringLiteral("t0"));

    // Without a document the paste actions are off; an empty text changes nothing.
    const QStringList kept = g_clipboarHistoryStringList;
    clipboard->clear();
    QTRY_VERIFY(!fixture.window->pasteAct->isEnabled());
    QVERIFY(!fixture.window->pasteAsPlainTextAct->isEnabled());
    QVERIFY(!fixture.window->deleteAct->isEnabled());
    QCOMPARE(g_clipboarHistoryStringList, kept);
    fixture.window->newFile();
    clipboard->setText(QStringLiteral("x"));
    QTRY_VERIFY(fixture.window->pasteAct->isEnabled());
}

void TestPopups::clipboardPopup()
{
    MdiChild *child = markedDocument();
    QVERIFY(child);
    // init emptied the history, so only the placeholder row can appear.
    gp_pasteFromClipboardHistoryAct->trigger();
    QCOMPARE(rows(child->listWidget), QStringList{QStringLiteral("剪贴板历史为空")});
    QVERIFY(child->listWidget->width() > 0);

    const QString markup = QStringLiteral("<b>粗</b>");
    const QString longText(100, QLatin1Char('x'));
    g_clipboarHistoryStringList = QStringList{markup, longText};
    QTextCursor cursor = child->textCursor();
    cursor.movePosition(QTextCursor::End);
    child->setTextCursor(cursor);
    // A mark the pointer rested on earlier is not where a pasted text goes.
    child->anchor = QStringLiteral("好#1");
    gp_pasteFromClipboardHistoryAct->trigger();
    QVERIFY(child->listWidget->isVisible());
    QCOMPARE(rows(child->listWidget), QStringList({markup, longText}));
    const int p = QFontInfo(child->listWidget->item(0)->font()).pointSize();
    // The row keeps all 100 characters, but only 40 count for the width: at 9 points that is 2 * 9
    // * 40 = 720.
    QCOMPARE(child->listWidget->width(), 2 * p * 40);

    choose(child, markup);
    // The tags must arrive as literal characters. Inserted as HTML, the plain text would end in 粗
    // alone.
    QVERIFY(child->toPlainText().endsWith(markup));
    QVERIFY(child->toPlainText().startsWith(QStringLiteral("天气很好")));
    QVERIFY(!child->listWidget->isVisible());
}

void TestPopups::contextMenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("offered");

    // Positions in 今天[天气]好: the brackets are at 2 and 5, so cursor positions 3 to 5 lie between
    // them, with both ends included, while 2 and 6 lie outside.
    QTest::newRow("inside") << QStringLiteral("今天[天气]好") << 4 << QStringLiteral("打开原子模板: 天气");
    QTest::newRow("after the opening bracket")
        << QStringLiteral("今天[天气]好") << 3 << QStringLiteral("打开原子模板: 天气");
    QTest::newRow("at the closing bracket")
        << QStringLiteral("今天[天气]好") << 5 << QStringLiteral("打开原子模板: 天气");
    QTest::newRow("before the bracket") << QStringLiteral("今天[天气]好") << 2 << QString();
    QTest::newRow("after the bracket") << QStringLiteral("今天[天气]好") << 6 << QString();
    // Position 4 is inside the brackets, but ../x contains a path and so is not offered as a
    // template.
    QTest::newRow("not an atom name") << QStringLiteral("今天[../x]好") << 4 << QString();
}

void TestPopups::contextMenu()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, offered);
    fixture.window->newFile();
    MdiChild *child = fixture.window->activeMdiChild();
    QVERIFY(child);
    child->setPlainText(text);

    // The point just right of the cursor position.
    QTextCursor cursor(child->document());
    cursor.setPosition(position);
    // One pixel to the right keeps the point nearest to this cursor position; the next line
    // confirms it before the menu is tested.
    const QPoint point = child->cursorRect(cursor).center() + QPoint(1, 0);
    QCOMPARE(child->cursorForPosition(point).position(), position);
    QStringList entries;
    // Has to be set up before the event is sent, since entries is examined as soon as sendEvent
    // returns.
    TestSupport::readNextPopupMenu(&entries);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, child->viewport()->mapToGlobal(point));
    QApplication::sendEvent(child->viewport(), &event);

    QVERIFY(entries.contains(gp_synonymListAct->text()));
    QVERIFY(entries.contains(gp_addTemplateMarkerAct->text()));
    QVERIFY(entries.indexOf(gp_expandMarkAct->text()) < entries.indexOf(gp_toPlainTextAct->text()));
    const QStringList opening = entries.filter(QStringLiteral("打开原子模板"));
    // The entry carries the name found between the brackets, and outside them it is absent
    // altogether rather than disabled.
    QCOMPARE(opening, offered.isEmpty() ? QStringList() : QStringList{offered});
    // Without a selection the selection commands are off.
    QVERIFY(!gp_addTemplateMarkerAct->isEnabled());
    if (offered.isEmpty())
        return;

    // The entry opens that atom template.
    writeAtomTemplate(QStringLiteral("天气"), "晴");
    // Triggered after the menu has closed, so the action must still know which name was under the
    // cursor.
    gp_openAtomTemplateUnderCursorAct->trigger();
    QVERIFY(fixture.window->currentTemplatePage());
    QVERIFY(fixture.window->currentTemplatePage()->fileName.endsWith(QStringLiteral("Atom/天气.tsm")));
}

// The Q_OBJECT class is declared in a .cpp file, so the .moc include below must stay or linking
// fails.
TESSARINE_TEST_MAIN(TestPopups)
#include "tst_popups.moc"
