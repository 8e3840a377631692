/*
 * Drives one real main window through its editing commands and checks what they leave in the
 * document text, character formats, clipboard, menu ticks and stored settings. The window is built
 * once and shared by the whole run, so init() closes documents and resets zoom and ticks before a
 * test function or data row starts. A typical test opens a document, places the cursor with
 * select(), triggers an action found by its menu text and compares the result. Windows, focus and
 * the clipboard are real, so some steps must wait for the window system, and dialogs need an
 * answer arranged in advance.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/findreplacedialogex.h"
#include "editor/mdichild.h"
#include "editor/searchdialog.h"
#include "generation/textblockuserdata.h"
#include "templates/templatedialog.h"
#include "tests/editor/documentfiles.h"
#include "tests/editor/editorwindow.h"
#include "tests/generation/templatefixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFragment>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Looks up an action by the Chinese command name used in the data rows. An unknown name gives
// null, which formatSelection() relies on for its "family" and "size" rows, as these have no
// action.
QAction *action(MainWindow *window, const QString &name)
{
    // Holds pointers to members rather than actions, so the table can be built once and still
    // resolve against whichever window is passed in.
    static const QHash<QString, QAction *MainWindow::*> members = {
        {QStringLiteral("撤销"), &MainWindow::undoAct},
        {QStringLiteral("重做"), &MainWindow::redoAct},
        {QStringLiteral("剪切"), &MainWindow::cutAct},
        {QStringLiteral("复制"), &MainWindow::copyAct},
        {QStringLiteral("粘贴"), &MainWindow::pasteAct},
        {QStringLiteral("粘贴 (纯文本内容)"), &MainWindow::pasteAsPlainTextAct},
        {QStringLiteral("删除"), &MainWindow::deleteAct},
        {QStringLiteral("全选"), &MainWindow::selectAllAct},
        {QStringLiteral("自动排版"), &MainWindow::autoFormatAct},
        {QStringLiteral("设为纯文本"), &MainWindow::textPlainAct},
        {QStringLiteral("结束校对"), &MainWindow::finishProofreadingAct},
        {QStringLiteral("粗体"), &MainWindow::textBoldAct},
        {QStringLiteral("斜体"), &MainWindow::textItalicAct},
        {QStringLiteral("下划线"), &MainWindow::textUnderlineAct},
        {QStringLiteral("颜色"), &MainWindow::textColorAct},
        {QStringLiteral("左对齐"), &MainWindow::textLeftAct},
        {QStringLiteral("居中"), &MainWindow::textCenterAct},
        {QStringLiteral("右对齐"), &MainWindow::textRightAct},
        {QStringLiteral("校正"), &MainWindow::textJustifyAct},
    };
    // This action is reached through a global pointer, not a MainWindow member, so it cannot sit
    // in the table above.
    if (name == QStringLiteral("去除格式"))
        return gp_toPlainTextAct;
    const auto member = members.value(name);
    // value() yields a null member pointer for a missing key, and dereferencing that would be
    // undefined, hence the test first.
    return member ? window->*member : nullptr;
}

// The format of the character at position.
QTextCharFormat formatAt(MdiChild *child, int position)
{
    QTextCursor cursor(child->document());
    // QTextCursor::charFormat() describes the character before the cursor. To read character 0 of
    // "abc" the cursor must therefore stand at 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Looks for links, bold, a text colour and underlining, the four things the marked-up test
// paragraph contains. Italics, font family or size would go unnoticed, so extend the condition
// before using other markup. An empty document counts as unformatted.
bool hasNoFormatting(MdiChild *child)
{
    for (QTextBlock block = child->document()->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters sharing one format, so one check per fragment covers
        // all its characters.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() || format.fontWeight() > QFont::Normal || format.hasProperty(QTextFormat::ForegroundBrush)
                || format.fontUnderline())
                return false;
        }
    }
    return true;
}

// Simulates turning the wheel over the editor. The delta is in Qt's angle units, where 120 is one
// notch of an ordinary mouse and a negative value turns the other way.
void wheel(MdiChild *child, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    // The pixel delta stays empty, so the handler has nothing but the angle delta to work from.
    QWheelEvent event(at, child->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // Goes to the viewport because that is the widget of a scroll area that receives mouse input.
    // sendEvent() returns after delivery, so callers can check the zoom at once.
    QApplication::sendEvent(child->viewport(), &event);
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot from the one of the same
// name ending in _data. Adding a test means declaring it here as a private slot.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void editingActions_data();
    void editingActions();
    void undoAndRedo();
    void pasteKeepsOrDropsFormatting();
    void readOnly();
    void withoutDocumentNothingHappens();
    void formatSelection_data();
    void formatSelection();
    void boldWordUnderCursor();
    void alignment_data();
    void alignment();
    void checksFollowActiveDocument();
    void highlighting();
    void symbols();
    void zoom();
    void fullScreen();
    void generatedParagraphBringsTemplateForward();

private:
    // Lives from initTestCase() to cleanupTestCase(), so window state that init() does not reset
    // carries over into the next test.
    std::unique_ptr<MainWindow> window;
};

// Settings are cleared before the window is created, so values stored by an earlier run cannot
// influence how it starts.
void TestEditing::initTestCase()
{
    TestSupport::clearSettings();
    window = startEditorWindow();
}

// Documents are closed while the window still exists, and the window is destroyed here rather than
// with the test object.
void TestEditing::cleanupTestCase()
{
    closeDocuments(window.get());
    window.reset();
}

// Runs before each test function and, for data-driven tests, before each row. A failure here skips
// that test or row.
void TestEditing::init()
{
    closeDocuments(window.get());
    window->resetZoom();
    // setChecked() does not emit triggered(), so this resets the ticks without running handlers
    // attached to that signal.
    for (QAction *act : {window->textBoldAct, window->textItalicAct, window->textUnderlineAct, window->readOnlyAct})
        act->setChecked(false);
    window->activateWindow();
    // Activation is asynchronous. Key clicks and the focus check in the last test depend on the
    // window being active, so wait for it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Anchor and position give the selection before the action; equal values mean a bare cursor. The
// html column is loaded as HTML if it starts with '<' and as plain text otherwise. An empty
// clipboardBefore makes the test use the text "before".
void TestEditing::editingActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("text");
    // The selection afterwards (-1: not checked) and the clipboard (null: not checked).
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("clipboardAfter");
    // Combines a link, underline, colour and bold in one paragraph, so that each attribute known
    // to hasNoFormatting() has to be removed. The plain text must survive unchanged.
    const QString marked = QStringLiteral("<p>他<a href=\"高兴#1\"><u><font color=\"red\">高兴</font></u></a>地<b>走</b>了</p>");
    QTest::newRow("cut") << "剪切" << "abc" << 0 << 1 << "" << "bc" << 0 << 0 << "a";
    QTest::newRow("copy") << "复制" << "abc" << 0 << 2 << "" << "abc" << 0 << 2 << "ab";
    QTest::newRow("paste") << "粘贴" << "abc" << 1 << 1 << "Z" << "aZbc" << 2 << 2 << "Z";
    QTest::newRow("paste over selection") << "粘贴" << "abc" << 0 << 2 << "Z" << "Zc" << 1 << 1 << "Z";
    QTest::newRow("paste plain") << "粘贴 (纯文本内容)" << "abc" << 3 << 3 << "Z" << "abcZ" << 4 << 4 << "Z";
    QTest::newRow("delete") << "删除" << "abc" << 0 << 2 << "" << "c" << 0 << 0 << QString();
    QTest::newRow("delete nothing selected") << "删除" << "abc" << 1 << 1 << "" << "abc" << 1 << 1 << QString();
    // The paragraph break takes one position, so "ab\nc" runs from 0 to 4.
    QTest::newRow("select all") << "全选" << "ab\nc" << 1 << 1 << "" << "ab\nc" << 0 << 4 << QString();
    // A single line break joins lines and an empty line separates paragraphs: A and B become one
    // indented line, and C starts the next, with the empty line gone.
    QTest::newRow("layout joins lines") << "自动排版" << "A\nB\n\nC" << 0 << 0 << "" << "  AB\n  C" << -1 << -1 << QString();
    // Of the two empty lines between A and B, one is used up as the separator and the other stays.
    QTest::newRow("layout keeps extra empty lines") << "自动排版" << "A\n\n\nB" << 0 << 0 << "" << "  A\n\n  B" << -1 << -1 << QString();
    // Existing indents of one, two and no spaces all end up as two, so the old indent is replaced
    // and not added to.
    QTest::newRow("layout indents") << "自动排版" << " A\n\n  B\n\nC" << 0 << 0 << "" << "  A\n  B\n  C" << -1 << -1 << QString();
    QTest::newRow("layout of nothing") << "自动排版" << "" << 0 << 0 << "" << "" << -1 << -1 << QString();
    QTest::newRow("plain text") << "设为纯文本" << marked << 0 << 0 << "" << "他高兴地走了" << -1 << -1 << QString();
    QTest::newRow("formatting removed") << "去除格式" << marked << 0 << 0 << "" << "他高兴地走了" << -1 << -1 << QString();
    QTest::newRow("proof-reading ended") << "结束校对" << marked << 0 << 0 << "" << "他高兴地走了" << -1 << -1 << QString();
}

void TestEditing::editingActions()
{
    QFETCH(QString, name);
    QFETCH(QString, html);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, clipboardAfter);

    MdiChild *child = newDocument(window.get(), QString());
    if (html.startsWith(QLatin1Char('<')))
        child->setHtml(html);
    else
        child->setPlainText(html);
    // Clears the flag after loading, so that the isModified() check below can be satisfied only by
    // the action itself.
    child->document()->setModified(false);
    select(child, anchor, position);
    // Known content keeps text left over from an earlier row from passing as the result of a cut
    // or copy.
    QApplication::clipboard()->setText(clipboardBefore.isEmpty() ? QStringLiteral("before") : clipboardBefore);

    QAction *act = action(window.get(), name);
    QVERIFY(act);
    // trigger() does nothing on a disabled action. Enabling it makes the row test the handler and
    // not how the window updates its menus.
    act->setEnabled(true);
    act->trigger();
    QCOMPARE(child->toPlainText(), text);
    if (start >= 0) {
        QCOMPARE(child->textCursor().selectionStart(), start);
        QCOMPARE(child->textCursor().selectionEnd(), end);
    }
    if (!clipboardAfter.isNull())
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // For the marked-up rows the removal must count as an edit, and a single undo must bring
    // formatting back while the characters stay the same. Removing formats in several separate
    // undo steps could break this.
    if (html.startsWith(QLatin1Char('<'))) {
        QVERIFY(hasNoFormatting(child));
        QVERIFY(child->document()->isModified());
        window->undoAct->trigger();
        QVERIFY(!hasNoFormatting(child));
        QCOMPARE(child->toPlainText(), text);
    }
}

// Types through key events rather than setting the text, because setting the text would clear the
// undo history this test needs.
void TestEditing::undoAndRedo()
{
    MdiChild *child = newDocument(window.get(), QStringLiteral("ab"));
    select(child, 2, 2);
    QTest::keyClicks(child, QStringLiteral("c"));
    QCOMPARE(child->toPlainText(), QStringLiteral("abc"));
    window->undoAct->trigger();
    QCOMPARE(child->toPlainText(), QStringLiteral("ab"));
    window->redoAct->trigger();
    QCOMPARE(child->toPlainText(), QStringLiteral("abc"));
}

// The clipboard offers the same letter as bold HTML and as plain text. Both paste commands must
// insert it between a and b, but only the ordinary one may keep the bold.
void TestEditing::pasteKeepsOrDropsFormatting()
{
    for (const char *name : {"粘贴", "粘贴 (纯文本内容)"}) {
        MdiChild *child = newDocument(window.get(), QStringLiteral("ab"));
        select(child, 1, 1);
        // The clipboard takes ownership of the object, so it is not deleted here and each round
        // needs a new one.
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<b>Z</b>"));
        mime->setText(QStringLiteral("Z"));
        QApplication::clipboard()->setMimeData(mime);
        action(window.get(), QString::fromUtf8(name))->setEnabled(true);
        action(window.get(), QString::fromUtf8(name))->trigger();
        QCOMPARE(child->toPlainText(), QStringLiteral("aZb"));
        // The pasted Z is character 1 of "aZb". Its boldness is compared with whether this round
        // uses the ordinary paste.
        QCOMPARE(formatAt(child, 1).fontWeight() > QFont::Normal, qstrcmp(name, "粘贴") == 0);
    }
}

void TestEditing::readOnly()
{
    MdiChild *child = newDocument(window.get(), QStringLiteral("ab"));
    window->readOnlyAct->trigger();
    QVERIFY(child->isReadOnly());
    QCOMPARE(window->readOnlyToolButton->property("ReadOnly").toBool(), true);
    // In place before the first attempt to edit, because its list of collected texts is checked
    // for the read-only message further down.
    TestSupport::MessageBoxCloser closer;
    QTest::keyClicks(child, QStringLiteral("x"));
    // A selected "a" gives delete, cut and bold something to change, and the "Z" on the clipboard
    // would show up in the text if a paste got through.
    select(child, 0, 1);
    QApplication::clipboard()->setText(QStringLiteral("Z"));
    // The actions are forced on, so the document must withstand the handlers themselves and not
    // merely be shielded by greyed-out menu entries.
    for (QAction *act : {window->pasteAct, window->pasteAsPlainTextAct, window->deleteAct, window->cutAct,
                         window->autoFormatAct, window->textBoldAct, window->undoAct}) {
        act->setEnabled(true);
        act->trigger();
    }
    QCOMPARE(child->toPlainText(), QStringLiteral("ab"));
    // Comparing text would miss a format change, so the bold command is checked separately. The
    // weight property must be absent altogether, not just set to normal.
    QVERIFY(!formatAt(child, 0).hasProperty(QTextFormat::FontWeight));
    QVERIFY(closer.texts.size() >= 2);
    QVERIFY(closer.texts.contains(QStringLiteral("当前文档为只读模式, 请取消只读模式后再修改!")));
    // Copying still works; the status-bar button makes the document editable again.
    window->copyAct->trigger();
    // The clipboard held "Z" before, so "a" proves that the copy ran and that the selection
    // outlived the refused edits.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a"));
    // The button, the menu tick and the editor all show the same state, so a change made through
    // the button has to reach the other two.
    window->readOnlyToolButton->click();
    QVERIFY(!child->isReadOnly());
    QVERIFY(!window->readOnlyAct->isChecked());
    QCOMPARE(window->readOnlyToolButton->property("ReadOnly").toBool(), false);
    select(child, 2, 2);
    QTest::keyClicks(child, QStringLiteral("c"));
    QCOMPARE(child->toPlainText(), QStringLiteral("abc"));
}

void TestEditing::withoutDocumentNothingHappens()
{
    // init() has closed the documents. Commands that need one must then do nothing: no crash, no
    // message and no find dialog.
    QVERIFY(!window->activeMdiChild());
    // Triggering the wrap action flips its tick even without a document, so the old value is kept
    // and put back at the end for later tests.
    const bool wrap = window->lineWrapAct->isChecked();
    TestSupport::MessageBoxCloser closer;
    for (QAction *act : window->catalogueActions()) {
        const QString text = act->text();
        // Picks the commands to run by their menu text. A renamed entry would silently drop out of
        // this test, so keep the list in step with the menu.
        if (QStringList{QStringLiteral("撤销"), QStringLiteral("重做"), QStringLiteral("剪切"), QStringLiteral("复制"),
                        QStringLiteral("粘贴"), QStringLiteral("粘贴 (纯文本内容)"), QStringLiteral("删除"),
                        QStringLiteral("全选"), QStringLiteral("设为只读"), QStringLiteral("自动排版"),
                        QStringLiteral("查找"), QStringLiteral("替换"), QStringLiteral("到第...个字符"),
                        QStringLiteral("到第...行"), QStringLiteral("自动换行"), QStringLiteral("结束校对"),
                        QStringLiteral("去除格式")}
                .contains(text))
            act->trigger();
    }
    for (QAction *act : {window->textBoldAct, window->textLeftAct, window->textPlainAct})
        act->trigger();
    QVERIFY(closer.texts.isEmpty());
    QVERIFY(!window->findReplaceDialog()->isVisible());
    window->lineWrapAct->setChecked(wrap);
}

// Each row names a text format property and the exact value it must hold afterwards. "family" and
// "size" are not menu commands; the test recognises them and calls the window's methods directly.
void TestEditing::formatSelection_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bold") << "粗体" << int(QTextFormat::FontWeight) << QVariant(int(QFont::Bold));
    QTest::newRow("italic") << "斜体" << int(QTextFormat::FontItalic) << QVariant(true);
    QTest::newRow("underline") << "下划线" << int(QTextFormat::TextUnderlineStyle)
                               << QVariant(int(QTextCharFormat::SingleUnderline));
    QTest::newRow("colour") << "颜色" << int(QTextFormat::ForegroundBrush) << QVariant(QBrush(QColor(Qt::red)));
    QTest::newRow("family") << "family" << int(QTextFormat::FontFamily) << QVariant(QStringLiteral("Serif"));
    QTest::newRow("size") << "size" << int(QTextFormat::FontPointSize) << QVariant(20.0);
}

void TestEditing::formatSelection()
{
    QFETCH(QString, command);
    QFETCH(int, property);
    QFETCH(QVariant, value);

    MdiChild *child = newDocument(window.get(), QStringLiteral("abcd"));
    select(child, 1, 3);
    if (command == QLatin1String("family")) {
        window->textFamily(QStringLiteral("Serif"));
    } else if (command == QLatin1String("size")) {
        // A size of zero must be ignored. The check comes before the real size is set, as 20 would
        // otherwise hide a wrongly stored value.
        window->textSize(QStringLiteral("0"));
        QVERIFY(!formatAt(child, 1).hasProperty(QTextFormat::FontPointSize));
        window->textSize(QStringLiteral("20"));
    } else {
        // The answer has to be registered before the action is triggered, because the dialog opens
        // during trigger().
        if (command == QStringLiteral("颜色"))
            TestSupport::answerNextModal([](QWidget *widget) {
                auto *dialog = qobject_cast<QColorDialog *>(widget);
                // A failed QVERIFY returns from this lambda only, which leaves the dialog
                // unaccepted but does not leave the test function.
                QVERIFY(dialog);
                dialog->setCurrentColor(Qt::red);
                dialog->accept();
            });
        action(window.get(), command)->trigger();
    }
    // Selecting 1 to 3 in "abcd" covers b and c, characters 1 and 2. Comparing with the expected
    // flag also catches a format that spills over onto a or d.
    for (int i = 0; i < 4; ++i) {
        const bool selected = i == 1 || i == 2;
        QCOMPARE(formatAt(child, i).property(property) == value, selected);
    }
    // Text typed next carries the format too.
    QCOMPARE(child->currentCharFormat().property(property), value);
    // action() gives null for "family" and "size", hence the first condition. The tick is removed
    // so that it does not carry over.
    if (action(window.get(), command) && action(window.get(), command)->isCheckable())
        action(window.get(), command)->setChecked(false);
}

// With nothing selected, bold applies to the word around the cursor. Position 2 lies inside
// "hello", so characters 0 to 4 turn bold while the space and "world" stay as they were.
void TestEditing::boldWordUnderCursor()
{
    MdiChild *child = newDocument(window.get(), QStringLiteral("hello world"));
    select(child, 2, 2);
    window->textBoldAct->trigger();
    for (int i = 0; i < 11; ++i)
        QCOMPARE(formatAt(child, i).fontWeight() == QFont::Bold, i < 5);
    QTest::keyClicks(child, QStringLiteral("X"));
    // X lands at index 2, inside the bold word, and must take over its weight.
    QCOMPARE(formatAt(child, 2).fontWeight(), int(QFont::Bold));
    window->textBoldAct->trigger();
    QVERIFY(!window->textBoldAct->isChecked());
}

// The flags are compared as exact integers. Left and right carry AlignAbsolute, which keeps them
// from being mirrored in right-to-left text, so a plain AlignLeft would not match.
void TestEditing::alignment_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("alignment");
    QTest::newRow("left") << "左对齐" << int(Qt::AlignLeft | Qt::AlignAbsolute);
    QTest::newRow("centre") << "居中" << int(Qt::AlignHCenter);
    QTest::newRow("right") << "右对齐" << int(Qt::AlignRight | Qt::AlignAbsolute);
    QTest::newRow("justify") << "校正" << int(Qt::AlignJustify);
}

void TestEditing::alignment()
{
    QFETCH(QString, command);
    QFETCH(int, alignment);
    MdiChild *child = newDocument(window.get(), QStringLiteral("ab\ncd\nef"));
    // In "ab\ncd\nef" the second paragraph covers positions 3 to 5, so 4 lies within it and the
    // other two paragraphs must stay untouched.
    select(child, 4, 4);
    action(window.get(), command)->trigger();
    const QTextDocument *doc = child->document();
    QCOMPARE(int(doc->findBlockByNumber(1).blockFormat().alignment()), alignment);
    // Tests for the property itself, since an explicitly stored default alignment would look the
    // same to alignment() yet still be a change.
    QVERIFY(!doc->findBlockByNumber(0).blockFormat().hasProperty(QTextFormat::BlockAlignment));
    QVERIFY(!doc->findBlockByNumber(2).blockFormat().hasProperty(QTextFormat::BlockAlignment));
    // The buttons follow the cursor.
    select(child, 0, 0);
    // A paragraph without any stored alignment must show as left-aligned. Going there first also
    // makes the next check prove that the ticks are refreshed on return.
    QVERIFY(window->textLeftAct->isChecked());
    select(child, 5, 5);
    QVERIFY(action(window.get(), command)->isChecked());
}

// Gives two documents opposite wrap modes and different formats, then switches between them to see
// that the ticks are taken from the document being activated.
void TestEditing::checksFollowActiveDocument()
{
    MdiChild *first = newDocument(window.get(), QStringLiteral("plain"));
    first->setLineWrapMode(QTextEdit::NoWrap);
    MdiChild *second = newDocument(window.get(), QString());
    second->setHtml(QStringLiteral("<p align=\"center\"><b><i>bold</i></b></p>"));
    select(second, 1, 1);
    window->lineWrapAct->setChecked(true);
    // setChecked() does not emit triggered(), so the handler is called directly to apply the tick
    // to the active document, which is the second.
    window->lineWrap();
    QCOMPARE(second->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(first->lineWrapMode(), QTextEdit::NoWrap);

    // The editor's parent is its MDI subwindow, and that is what has to be activated.
    window->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    QVERIFY(!window->lineWrapAct->isChecked());
    QVERIFY(!window->textBoldAct->isChecked());
    QVERIFY(window->textLeftAct->isChecked());
    window->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
    QVERIFY(window->lineWrapAct->isChecked());
    QVERIFY(window->textBoldAct->isChecked());
    QVERIFY(window->textItalicAct->isChecked());
    QVERIFY(window->textCenterAct->isChecked());
    // The toggle acts on the active document only.
    window->lineWrapAct->trigger();
    QCOMPARE(second->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(first->lineWrapMode(), QTextEdit::NoWrap);
}

// Covers both highlights in an editable and a read-only document, together with their stored
// settings: 2 when on, 0 when off.
void TestEditing::highlighting()
{
    MdiChild *editable = newDocument(window.get(), QStringLiteral("ab\ncd"));
    MdiChild *readOnly = newDocument(window.get(), QStringLiteral("ef"));
    readOnly->setReadOnly(true);
    // Both ticks start cleared, so the triggers below are certain to switch the highlights on and
    // not off.
    window->highlightCurrentLineAct->setChecked(false);
    window->highlightCurrentParagraphAct->setChecked(false);
    window->highlightCurrentLineAct->trigger();
    window->highlightCurrentParagraphAct->trigger();
    QCOMPARE(QSettings().value(QStringLiteral("HighlightCurrentLine")).toInt(), 2);
    QCOMPARE(QSettings().value(QStringLiteral("HighlightCurrentParagraph")).toInt(), 2);

    select(editable, 1, 1);
    QList<QTextEdit::ExtraSelection> selections = editable->extraSelections();
    // The order matters. First comes the paragraph, whose cursor spans "ab", then the line, which
    // has no selected text and is drawn across the full width. The read-only document gets just
    // the one without selected text.
    QCOMPARE(selections.size(), 2);
    QCOMPARE(selections.at(0).cursor.selectedText(), QStringLiteral("ab"));
    QVERIFY(!selections.at(1).cursor.hasSelection());
    QVERIFY(selections.at(1).format.boolProperty(QTextFormat::FullWidthSelection));
    select(readOnly, 1, 1);
    QCOMPARE(readOnly->extraSelections().size(), 1);
    QVERIFY(!readOnly->extraSelections().first().cursor.hasSelection());

    window->highlightCurrentLineAct->trigger();
    window->highlightCurrentParagraphAct->trigger();
    QCOMPARE(QSettings().value(QStringLiteral("HighlightCurrentLine")).toInt(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("HighlightCurrentParagraph")).toInt(), 0);
    select(editable, 4, 4);
    QVERIFY(editable->extraSelections().isEmpty());
    // The cursor of this document has not moved since the switch-off, so its highlight must be
    // removed without waiting for a cursor change.
    QVERIFY(readOnly->extraSelections().isEmpty());
}

void TestEditing::symbols()
{
    MdiChild *first = newDocument(window.get(), QStringLiteral("a b"));
    MdiChild *second = newDocument(window.get(), QStringLiteral("c"));
    window->symbolActs[0]->setChecked(false);
    window->symbolActs[1]->setChecked(false);
    window->symbolActs[0]->trigger();
    window->symbolActs[1]->trigger();
    // 19 is 0x13, the sum of three QTextOption flags: 1 for tabs and spaces, 2 for line and
    // paragraph separators and 16 for the document end. Switching the second action off leaves 1,
    // so that action accounts for the other 18. The setting stores the same number the documents
    // use.
    QCOMPARE(QSettings().value(QStringLiteral("ShowSymbol")).toInt(), 19);
    for (MdiChild *child : {first, second})
        QCOMPARE(int(child->document()->defaultTextOption().flags()), 0x13);
    window->symbolActs[1]->trigger();
    QCOMPARE(QSettings().value(QStringLiteral("ShowSymbol")).toInt(), 1);
    QCOMPARE(int(second->document()->defaultTextOption().flags()), 1);
    // The wrap mode of the editor is kept.
    QCOMPARE(second->document()->defaultTextOption().wrapMode(), second->wordWrapMode());
    window->symbolActs[0]->trigger();
    QCOMPARE(int(first->document()->defaultTextOption().flags()), 0);
}

// Checks that zoom is shared by all documents and measured from the unzoomed font size. The three
// ways to change it are the menu, Ctrl+wheel and zoom() with a text.
void TestEditing::zoom()
{
    MdiChild *first = newDocument(window.get(), QStringLiteral("a"));
    const qreal base = first->font().pointSizeF();
    QVERIFY(base > 0);
    window->zoomActs[3]->trigger();
    QCOMPARE(window->zoomActs[3]->text(), QStringLiteral("200%"));
    QCOMPARE(first->font().pointSizeF(), 2 * base);
    window->zoomActs[4]->trigger();
    // Choosing 400% after 200% gives four times the base and not eight, so sizes are absolute and
    // do not build on each other.
    QCOMPARE(first->font().pointSizeF(), 4 * base);
    window->zoomActs[3]->trigger();
    // New and opened documents show at the same zoom.
    MdiChild *second = newDocument(window.get(), QStringLiteral("b"));
    QCOMPARE(second->font().pointSizeF(), 2 * base);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("c.txt")), "c");
    window->open(dir.filePath(QStringLiteral("c.txt")));
    MdiChild *third = window->activeMdiChild();
    // Makes sure that opening the file created a document of its own, as otherwise the size check
    // would just repeat the previous one.
    QVERIFY(third != second);
    QCOMPARE(third->font().pointSizeF(), 2 * base);
    window->zoomActs[2]->trigger();
    for (MdiChild *child : {first, second, third})
        QCOMPARE(child->font().pointSizeF(), base);

    // Ctrl+wheel zooms every document; "100%" goes back to the base.
    for (int i = 0; i < 3; ++i)
        wheel(second, 120, Qt::ControlModifier);
    // The steps are not an even 25: three notches lead from 100 to 150, the fourth to 175 and the
    // fifth to 200.
    QCOMPARE(g_zoomFactor, 150);
    QCOMPARE(first->font().pointSizeF(), 1.5 * base);
    // Adding Shift must disable zooming. The following 60 is half a notch and changes nothing yet;
    // a second 60 completes 120 and moves one step to 175.
    wheel(second, 120, Qt::ControlModifier | Qt::ShiftModifier);
    wheel(second, 60, Qt::ControlModifier);
    QCOMPARE(g_zoomFactor, 150);
    wheel(second, 60, Qt::ControlModifier);
    QCOMPARE(g_zoomFactor, 175);
    window->zoomActs[2]->trigger();
    QCOMPARE(first->font().pointSizeF(), base);
    // Wheel steps reach the menu's sizes and stop at its bounds.
    for (int i = 0; i < 5; ++i)
        wheel(first, 120, Qt::ControlModifier);
    QCOMPARE(third->font().pointSizeF(), 2 * base);
    for (int i = 0; i < 30; ++i)
        wheel(first, 120, Qt::ControlModifier);
    // Far more notches than needed are sent, so the factor must stop at 1600 without running over,
    // and at 25 on the way back.
    QCOMPARE(g_zoomFactor, 1600);
    for (int i = 0; i < 40; ++i)
        wheel(first, -120, Qt::ControlModifier);
    QCOMPARE(g_zoomFactor, 25);
    QCOMPARE(first->font().pointSizeF(), base / 4);
    // Text that holds no number must leave the current factor alone.
    window->zoom(QStringLiteral("abc%"));
    QCOMPARE(g_zoomFactor, 25);
    window->zoomActs[2]->trigger();
}

void TestEditing::fullScreen()
{
    QVERIFY(!window->isFullScreen());
    window->fullScreenAct->trigger();
    // The window system applies the state with a delay, so the check is retried until it holds or
    // times out.
    QTRY_VERIFY(window->windowState() & Qt::WindowFullScreen);
    window->fullScreenAct->trigger();
    QTRY_VERIFY(!(window->windowState() & Qt::WindowFullScreen));
    // The window was not maximized before, and leaving full screen must not make it so.
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
}

// A paragraph can carry a reference to the template it was generated from. Moving the cursor into
// it must bring that template's page to the front and select the entry used.
void TestEditing::generatedParagraphBringsTemplateForward()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("来源.tsm"));
    writeTemplate(file, {{QStringLiteral("甲"), QStringLiteral("乙")}});
    MdiChild *child = newDocument(window.get(), QStringLiteral("普通\n生成的"));
    // The text block takes ownership of the user data. The reference {0, 1} has to lead to the
    // second entry of the list written above.
    child->document()->findBlockByNumber(1).setUserData(
        new TextBlockUserData({newTemplateReference(file, {0, 1})}));
    child->setFocus();
    QTRY_VERIFY(child->hasFocus());
    QTabWidget *tabs = window->templateTabWidget();
    // Gives null when the front page is not a template, as with the search page, so it serves to
    // test both outcomes.
    auto current = [tabs] { return TemplateDialog::fromWidget(tabs->currentWidget()); };

    // "普通" takes positions 0 to 2 and the generated paragraph 3 to 6, so this is its end.
    select(child, 6, 6);
    QVERIFY(current());
    QCOMPARE(current()->fileName, file);
    QVERIFY(current()->autoClose);
    QCOMPARE(current()->getContentList()->currentItem()->text(), QStringLiteral("乙"));
    // Moving inside the same paragraph leaves the tabs alone.
    tabs->setCurrentIndex(tabs->indexOf(window->searchDialog));
    select(child, 5, 5);
    QVERIFY(!current());
    // Entering it again brings the page forward again.
    select(child, 1, 1);
    // The step to 1 leaves the generated paragraph, so 4 counts as entering it again even though
    // the reference is the same as before.
    select(child, 4, 4);
    QVERIFY(current());
    QCOMPARE(current()->fileName, file);
    // Automatic layout does not follow the cursor while it works.
    tabs->setCurrentIndex(tabs->indexOf(window->searchDialog));
    select(child, 0, 0);
    window->autoFormatAct->trigger();
    // Layout suspends cursor tracking, and it must be on again afterwards or later cursor moves
    // would no longer bring templates forward.
    QVERIFY(window->cursorTrackingEnabled);
    QVERIFY(!current());
    window->autoCloseTabs(QString());
}

// The .moc file is included after this because the Q_OBJECT class is defined in a source file, not
// in a header.
TESSARINE_TEST_MAIN(TestEditing)
#include "tst_editing.moc"
