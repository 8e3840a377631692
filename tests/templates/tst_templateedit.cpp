/*
 * Drives MainWindow's commands for editing templates and checks their effect on the paragraph
 * tree, the content list, the tab's modified mark, the clipboard, and saved files or database
 * tables. A test usually writes a small template and opens it, queues answers for the modal
 * dialogs, and then calls the command, which blocks until those answers close its dialogs. The
 * answers must therefore be queued before the call. What the dialogs showed is gathered in a Seen
 * and compared afterwards.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "tests/templates/pagefixture.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

const QString READ_ONLY_TEXT = QStringLiteral("当前模板是只读模式，如要修改此模板，请取消只读模式！");
// When several rows are copied, this stands after each of them, the last included; a single copied
// row goes without it.
const QChar PS(QChar::ParagraphSeparator);

// One entry of a fixture: its title, its contents and its sub-entries.
struct Entry {
    QString title;
    QStringList contents;
    // Last in the braces but first in the file: {"p2", {"b"}, {{"sub", {"s"}, {}}}} opens as a
    // paragraph whose children are the entry sub and then the content b.
    QList<Entry> entries;
};

// Writes sub-entries before contents, so in an opened tree child(0) is the first sub-entry if
// there is one. toHtmlEscaped also turns double quotes into entities, which lets a title stand
// inside the attribute.
QByteArray entryXml(const Entry &entry)
{
    QByteArray xml = "<entry title=\"" + entry.title.toHtmlEscaped().toUtf8() + "\">";
    for (const Entry &sub : entry.entries)
        xml += entryXml(sub);
    for (const QString &text : entry.contents)
        xml += "<content>" + text.toHtmlEscaped().toUtf8() + "</content>";
    return xml + "</entry>";
}

QByteArray templateXml(const QList<Entry> &entries)
{
    // The template's own title is always "t", which is what the retitling tests expect to find as
    // the initial text.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n";
    for (const Entry &entry : entries)
        xml += entryXml(entry) + "\n";
    return xml + "</template>\n";
}

QStringList topTitles(const QTreeWidget *tree)
{
    QStringList titles;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        titles << tree->topLevelItem(i)->text(0);
    return titles;
}

// The children of an item: contents as they are, sub-entries as "+" + title.
QStringList childTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    // Hidden children are counted too, and that matters: contents are hidden tree items which the
    // user sees only as rows of the list. A paragraph with the content b and the sub-entry sub
    // gives "+sub", "b".
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem *child = item->child(i);
        texts << (TemplateItem::isEntry(child) ? QLatin1Char('+') + child->text(0) : child->text(0));
    }
    return texts;
}

// What a modal step saw.
struct Seen {
    QStringList texts;   // message-box texts and dialog labels, in order
    QStringList initial; // initial texts of the input dialogs
};

// A step must end the dialog it is given, or the command waiting on that dialog never returns.
typedef std::function<void(QWidget *, Seen *)> Step;

// Answers the next modal widgets one after the other.
void script(QList<Step> steps, Seen *seen)
{
    // Once the steps are used up nothing more is armed, so a list must hold one step for each
    // modal the command opens.
    if (steps.isEmpty())
        return;
    const Step step = steps.takeFirst();
    TestSupport::answerNextModal([step, steps, seen](QWidget *widget) {
        // The next answer is armed before this one is given, so a modal opened while the step is
        // still running finds its answer ready. Steps are copied into the closure but seen stays a
        // pointer, so it must outlive the command.
        script(steps, seen);
        step(widget, seen);
    });
}

Step type(const QString &text)
{
    return [text](QWidget *widget, Seen *seen) {
        auto *dialog = qobject_cast<QInputDialog *>(widget);
        if (!dialog) {
            // A wrong kind of dialog is recorded and closed rather than left open, so the test
            // fails on its comparison of texts instead of hanging.
            if (auto *box = qobject_cast<QMessageBox *>(widget))
                seen->texts << QStringLiteral("unexpected box: ") + box->text();
            widget->close();
            return;
        }
        seen->texts << dialog->labelText();
        // Read before the text is replaced: the tests check what the dialog proposed, not what was
        // typed into it.
        seen->initial << dialog->textValue();
        dialog->setTextValue(text);
        dialog->accept();
    };
}

Step press(QMessageBox::StandardButton button)
{
    return [button](QWidget *widget, Seen *seen) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            seen->texts << QStringLiteral("unexpected dialog");
            widget->close();
            return;
        }
        seen->texts << box->text();
        // If the box lacks the wanted button it is rejected, so the command still comes back; the
        // recorded text tells which box it was.
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->reject();
    };
}

Step cancel()
{
    return [](QWidget *widget, Seen *seen) {
        if (auto *dialog = qobject_cast<QInputDialog *>(widget))
            seen->texts << dialog->labelText();
        else if (auto *box = qobject_cast<QMessageBox *>(widget))
            seen->texts << box->text();
        // Every widget that reaches this step must be a QDialog, as the cast does not check. Other
        // dialogs than the two kinds above are rejected without a record.
        static_cast<QDialog *>(widget)->reject();
    };
}

// Builds the label of an input dialog that asks again: the complaint in red on a first line, the
// usual label below it.
QString red(const QString &message, const QString &label)
{
    return QStringLiteral("<font color=\"#FF0000\">") + message + QStringLiteral("</font><br>") + label;
}

} // namespace

// Each test gets its own setUp and tearDown from the fixture. The small accessors look up the
// current page on every call, so after a tab switch or another open() tree() and list() mean a
// different page, while item pointers taken earlier still belong to the old one.
class TestTemplateEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newParagraphPosition_data();
    void newParagraphPosition();
    void childParagraphGoesUnderCurrent();
    void emptyTextsAskAgain_data();
    void emptyTextsAskAgain();
    void retitleStartsWithoutTheMark();
    void removeKeepsNextVisibleParagraph();
    void pasteIsADeepCopyOfTheLiveParagraph();
    void pasteAfterTheSourceIsGone_data();
    void pasteAfterTheSourceIsGone();
    void newTemplateReturnsTheFile();

    void newContentFollowsTheCurrentRow();
    void newContentRejectsEmptyAndRepeatedTexts();
    void editContentRefusesRepeatsAndNoChange();
    void clipboardRoundTrip();
    void reorderings_data();
    void reorderings();
    void readOnlyPageRefusesEveryChange_data();
    void readOnlyPageRefusesEveryChange();
    void retitledTableIsRenamedExactly_data();
    void retitledTableIsRenamedExactly();
    void tableRetitleRefusesTakenNames();

private:
    QTabWidget *tabs() const { return window->mainTabWidget; }
    TemplateDialog *current() const { return window->currentTemplatePage(); }
    QTreeWidget *tree() const { return current()->getParagraphList(); }
    QListWidget *list() const { return current()->getContentList(); }
    // Looks at the current tab only; a change on a page in the background does not show here.
    bool modified() const { return tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')); }
    // Writes the template and opens it; the first paragraph is current.
    TemplateDialog *open(const QString &name, const QList<Entry> &entries);

    TestSupport::WindowFixture fixture;
    // Refers to the fixture's pointer and not to a window, so it follows whichever window the
    // fixture holds at the moment.
    std::unique_ptr<MainWindow> &window = fixture.window;
};

void TestTemplateEdit::init()
{
    fixture.setUp();
    // retitleStartsWithoutTheMark searches the bytes of a saved template for its title, which
    // works only while templates are saved as readable text.
    QSettings().setValue(QStringLiteral("EncryptTemplate"), 0);
}

void TestTemplateEdit::cleanup()
{
    fixture.tearDown();
}

// Paths are relative to the current directory. Gives null if the file cannot be written or
// openTemplate reports anything but 0, so callers wrap it in QVERIFY before touching the page.
TemplateDialog *TestTemplateEdit::open(const QString &name, const QList<Entry> &entries)
{
    QDir().mkpath(QStringLiteral("Templates"));
    QFile file(QStringLiteral("Templates/") + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    file.write(templateXml(entries));
    // Closed before opening the template, so the window does not read a file whose last bytes are
    // still buffered.
    file.close();
    if (window->openTemplate(file.fileName()) != 0)
        return nullptr;
    return current();
}

// currentPath holds child indexes from the top down: {1} is p2, {1, 0} its sub-entry, and an empty
// path means no current item. After a current top-level paragraph the new one follows it and p2
// stays current; in the other two cases it goes first and becomes current.
void TestTemplateEdit::newParagraphPosition_data()
{
    QTest::addColumn<QList<int>>("currentPath");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("currentAfter");

    QTest::newRow("top-level 2 current") << QList<int>{1} << QStringList{"p1", "p2", "新", "p3"} << "p2";
    QTest::newRow("nested current") << QList<int>{1, 0} << QStringList{"新", "p1", "p2", "p3"} << "新";
    QTest::newRow("no current") << QList<int>{} << QStringList{"新", "p1", "p2", "p3"} << "新";
}

void TestTemplateEdit::newParagraphPosition()
{
    QFETCH(QList<int>, currentPath);
    QFETCH(QStringList, titles);
    QFETCH(QString, currentAfter);
    QVERIFY(open(QStringLiteral("p.tsm"), {{"p1", {"a"}, {}}, {"p2", {"b"}, {{"sub", {"s"}, {}}}}, {"p3", {}, {}}}));
    QTreeWidgetItem *item = nullptr;
    // For {1, 0} the first round takes p2 and the second its child 0, which is sub and not the
    // content b because sub-entries are written first.
    for (int i = 0; i < currentPath.size(); ++i)
        item = i == 0 ? tree()->topLevelItem(currentPath.at(0)) : item->child(currentPath.at(i));
    // With an empty path this passes null and so clears the current paragraph that opening the
    // template had set.
    tree()->setCurrentItem(item);

    Seen seen;
    script({type(QStringLiteral("新"))}, &seen);
    window->newTemplateParagraph();
    QCOMPARE(seen.initial, QStringList{"新段落"});
    QCOMPARE(topTitles(tree()), titles);
    QCOMPARE(tree()->currentItem()->text(0), currentAfter);
    QTreeWidgetItem *added = tree()->topLevelItem(titles.indexOf(QStringLiteral("新")));
    QCOMPARE(TemplateItem::kind(added), QStringLiteral("entry"));
    QVERIFY(modified());
    // A new current paragraph shows its (empty) contents.
    if (currentAfter == QLatin1String("新"))
        QCOMPARE(list()->count(), 0);
}

void TestTemplateEdit::childParagraphGoesUnderCurrent()
{
    QVERIFY(open(QStringLiteral("p.tsm"), {{"p1", {"a"}, {}}, {"p2", {}, {}}}));
    QTreeWidgetItem *p1 = tree()->topLevelItem(0);
    tree()->setCurrentItem(p1);
    Seen seen;
    script({type(QStringLiteral("子"))}, &seen);
    window->newTemplateChildParagraph();
    QCOMPARE(seen.initial, QStringList{"新增子条目"});
    // A sub-paragraph added by hand goes after the contents, unlike those of a freshly written
    // fixture, which come first.
    QCOMPARE(childTexts(p1), (QStringList{"a", "+子"}));
    // p1 had no sub-paragraph before, so the command must make it show an expand arrow. The
    // content list below still shows "a" alone, as a sub-entry is not a content.
    QCOMPARE(p1->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    QCOMPARE(tree()->currentItem(), p1);
    QCOMPARE(rowTexts(list()), QStringList{"a"});

    // Without a current paragraph the command adds at the top level. Unlike newTemplateParagraph
    // it leaves nothing current.
    tree()->setCurrentItem(nullptr);
    script({type(QStringLiteral("顶"))}, &seen);
    window->newTemplateChildParagraph();
    QCOMPARE(topTitles(tree()), (QStringList{"顶", "p1", "p2"}));
    QVERIFY(!tree()->currentItem());
}

// The columns give the command to call by name, the box shown for an empty text, what the second
// dialog proposes, and the first paragraph's title at the end. The commands that add offer their
// default name again, and those that edit offer the old title, never the empty text just typed.
void TestTemplateEdit::emptyTextsAskAgain_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("secondInitial");
    QTest::addColumn<QString>("paragraphAfter");

    QTest::newRow("new paragraph") << "newTemplateParagraph" << "内容不能为空，请重试。" << "新段落" << "p1";
    QTest::newRow("child paragraph") << "newTemplateChildParagraph" << "键入内容为空，请输入内容:" << "新增子条目" << "p1";
    QTest::newRow("edit paragraph") << "editTemplateParagraph" << "内容不能为空，请重试。" << "p1" << " ";
    QTest::newRow("edit title") << "editTemplateTitle" << "模板标题不能为空, 请输入模板标题!" << "t" << "p1";
}

void TestTemplateEdit::emptyTextsAskAgain()
{
    QFETCH(QString, slot);
    QFETCH(QString, warning);
    QFETCH(QString, secondInitial);
    QFETCH(QString, paragraphAfter);
    QVERIFY(open(QStringLiteral("p.tsm"), {{"p1", {"a"}, {}}}));
    Seen seen;
    // A single blank is text.
    script({type(QString()), press(QMessageBox::Ok), type(QStringLiteral(" "))}, &seen);
    // The call is direct because window lives in this thread, so the whole dialog sequence is over
    // when it returns. A name that is no invokable method gives false and fails here.
    QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(slot)));
    // Text 0 is the first dialog's label and text 1 the warning box. value() yields an empty
    // string where a step never ran, so the comparison fails instead of an out-of-range access.
    QCOMPARE(seen.texts.value(1), warning);
    QCOMPARE(seen.initial.value(1), secondInitial);
    QCOMPARE(tree()->topLevelItem(0)->text(0), paragraphAfter);
    QVERIFY(modified());
}

void TestTemplateEdit::retitleStartsWithoutTheMark()
{
    TemplateDialog *page = open(QStringLiteral("周记.tsm"), {{"p1", {"a"}, {}}});
    QVERIFY(page);
    // Puts the star on the tab. It must neither be offered as part of the old title nor be doubled
    // or lost afterwards: the tab ends as "*游记", the page's title as "游记".
    window->setTemplateModified(true, -1);
    Seen seen;
    script({type(QStringLiteral("游记"))}, &seen);
    // The tab bar's double click names a tab; the current page is retitled.
    window->editTemplateTitle(5);
    QCOMPARE(seen.initial, QStringList{"t"});
    QCOMPARE(tabs()->tabText(tabs()->indexOf(page)), QStringLiteral("*游记"));
    QCOMPARE(page->title, QStringLiteral("游记"));

    window->saveTemplate();
    QVERIFY(readFile(page->fileName).contains("title=\"游记\""));
}

void TestTemplateEdit::removeKeepsNextVisibleParagraph()
{
    QVERIFY(open(QStringLiteral("p.tsm"),
                 {{"p1", {"a"}, {{"s1", {"x"}, {}}, {"s2", {}, {}}}}, {"p2", {"b"}, {}}, {"p3", {"c"}, {}}}));
    // Makes s2 visible as well. It lies right after s1 in the tree but goes away with p1, so the
    // next paragraph that survives is p3.
    tree()->expandAll();
    QTreeWidgetItem *p1 = tree()->topLevelItem(0);
    // A paragraph and one of its sub-paragraphs: both go, with the contents.
    tree()->setCurrentItem(p1->child(0));
    // Selected after setCurrentItem, which can replace the selection. Deleting p1 already deletes
    // s1, so the command must cope with a selected item whose selected parent goes too.
    p1->setSelected(true);
    p1->child(0)->setSelected(true);
    tree()->topLevelItem(1)->setSelected(true);
    Seen seen;
    script({press(QMessageBox::Yes)}, &seen);
    window->removeTemplateParagraph();
    QCOMPARE(seen.texts, QStringList{"确认要删除模板内容以及其包含的子项吗？"});
    QCOMPARE(topTitles(tree()), QStringList{"p3"});
    QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("p3"));
    QCOMPARE(rowTexts(list()), QStringList{"c"});
    QVERIFY(modified());

    // No keeps everything; removing the last paragraph leaves nothing current.
    tree()->topLevelItem(0)->setSelected(true);
    // The item stays selected after a No, so the second call below acts on the same paragraph.
    script({press(QMessageBox::No)}, &seen);
    window->removeTemplateParagraph();
    QCOMPARE(tree()->topLevelItemCount(), 1);
    script({press(QMessageBox::Yes)}, &seen);
    window->removeTemplateParagraph();
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QVERIFY(!tree()->currentItem());
    QCOMPARE(list()->count(), 0);
}

// Copying only remembers the paragraph; the copy itself is made when pasting. A title changed in
// between therefore arrives changed, and a second paste makes another independent item.
void TestTemplateEdit::pasteIsADeepCopyOfTheLiveParagraph()
{
    TemplateDialog *first = open(QStringLiteral("a.tsm"), {{"p1", {"a1", "a2"}, {{"sub", {"s"}, {}}}}, {"p2", {}, {}}});
    QVERIFY(first);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    window->copyTemplateParagraph();
    QVERIFY(!modified());
    // Changed between copy and paste: the paste takes it as it is then.
    tree()->topLevelItem(0)->setText(0, QStringLiteral("p1改"));

    TemplateDialog *second = open(QStringLiteral("b.tsm"), {{"q1", {}, {{"qs", {}, {}}}}, {"q2", {}, {}}});
    QVERIFY(second && second != first);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    window->pasteTemplateParagraph();
    // q1 is a current top-level paragraph, so the copy lands right after it.
    QCOMPARE(topTitles(tree()), (QStringList{"q1", "p1改", "q2"}));
    QTreeWidgetItem *copy = tree()->topLevelItem(1);
    QCOMPARE(childTexts(copy), (QStringList{"+sub", "a1", "a2"}));
    // Hiding belongs to the tree view and is not carried over when an item is cloned, so contents
    // must be hidden again at every depth: here a1, and s inside sub. The sub-entry itself must
    // stay visible.
    QVERIFY(copy->child(1)->isHidden());
    QVERIFY(copy->child(0)->child(0)->isHidden());
    QVERIFY(!copy->child(0)->isHidden());
    QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("q1"));
    QVERIFY(modified());

    // A nested current paragraph: the copy goes to the top.
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    window->pasteTemplateParagraph();
    QCOMPARE(topTitles(tree()), (QStringList{"p1改", "q1", "p1改", "q2"}));
    // The new copy stands at index 0, which moves the first one to index 2; both exist side by
    // side.
    QVERIFY(tree()->topLevelItem(0) != copy);
}

void TestTemplateEdit::pasteAfterTheSourceIsGone_data()
{
    QTest::addColumn<bool>("closePage");
    QTest::newRow("paragraph removed") << false;
    QTest::newRow("page closed") << true;
}

// The remembered paragraph is gone when pasting starts, so the command must notice this, show a
// notice and leave the target unchanged.
void TestTemplateEdit::pasteAfterTheSourceIsGone()
{
    QFETCH(bool, closePage);
    TemplateDialog *source = open(QStringLiteral("a.tsm"), {{"p1", {"a"}, {}}, {"p2", {}, {}}});
    QVERIFY(source);
    window->copyTemplateParagraph();
    TemplateDialog *target = open(QStringLiteral("b.tsm"), {{"q1", {}, {}}});
    QVERIFY(target);
    Seen seen;
    // The closed page may leave the tabs before it is destroyed, so pasting is tried twice: right
    // after closing, and again once pending deferred deletions have been carried out.
    if (closePage) {
        window->closeTab(tabs()->indexOf(source));
    } else {
        tabs()->setCurrentWidget(source);
        tree()->setCurrentItem(tree()->topLevelItem(0));
        tree()->topLevelItem(0)->setSelected(true);
        script({press(QMessageBox::Yes)}, &seen);
        window->removeTemplateParagraph();
        QCOMPARE(topTitles(tree()), QStringList{"p2"});
        tabs()->setCurrentWidget(target);
        // Removing p1 marked the source as modified. The check of modified() further down concerns
        // the target alone.
        window->setTemplateModified(false, tabs()->indexOf(source));
    }
    script({press(QMessageBox::Ok)}, &seen);
    window->pasteTemplateParagraph();
    // The last text is taken because in the row without closing the page the removal's question
    // was recorded before it.
    QVERIFY2(seen.texts.last().startsWith(QStringLiteral("没有可粘贴的条目")), qPrintable(seen.texts.join('|')));
    QCOMPARE(topTitles(tree()), QStringList{"q1"});
    QVERIFY(!modified());
    // Also once the closed page is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    script({press(QMessageBox::Ok)}, &seen);
    window->pasteTemplateParagraph();
    QCOMPARE(topTitles(tree()), QStringList{"q1"});
}

void TestTemplateEdit::newTemplateReturnsTheFile()
{
    QString proposed;
    // The closure writes to a local variable by reference, which is fine as the dialog opens and
    // ends while this function is still running.
    TestSupport::answerNextModal([&proposed](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        proposed = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    // Cancelling the file dialog gives an empty name; the dialog must have proposed the default
    // file in Templates/Atom.
    QCOMPARE(window->newTemplate(), QString());
    QCOMPARE(proposed, QDir::current().absoluteFilePath(QStringLiteral("Templates/Atom/未命名.tsm")));
    const int count = tabs()->count();

    const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("Templates/Atom/新模板.tsm"));
    TestSupport::answerNextModal([chosen](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        // Qt's own file dialog has a line edit of this name, and setting its text enters the path
        // as a user would. A dialog without it gets the file through selectFile.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(chosen);
        else
            dialog->selectFile(chosen);
        // QFileDialog declares done() as protected while QDialog has it public, hence the cast;
        // the virtual call still reaches QFileDialog. It also skips the checks of the file name
        // made in accept().
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    });
    TestSupport::MessageBoxCloser closer;
    QCOMPARE(window->newTemplate(), chosen);
    // The catalogue opened beside it to register the new atom template.
    QVERIFY(tabs()->count() > count);
    // Although another tab was opened along the way, the new template must end up current, with
    // one paragraph named after the file.
    QCOMPARE(current()->fileName, chosen);
    QCOMPARE(topTitles(tree()), QStringList{"新模板"});
}

void TestTemplateEdit::newContentFollowsTheCurrentRow()
{
    // Sub-paragraphs stand before the contents.
    QVERIFY(open(QStringLiteral("c.tsm"), {{"p", {"a", "b"}, {{"sub", {}, {}}}}}));
    QTreeWidgetItem *p = tree()->topLevelItem(0);
    list()->setCurrentRow(0);
    Seen seen;
    script({type(QStringLiteral("new"))}, &seen);
    // Row 0 is the text a, but in the tree it is child 1, behind sub. The new text must therefore
    // become row 1 of the list and child 2 of the paragraph, while the current row stays at 0.
    window->newTemplateContent();
    QCOMPARE(seen.initial, QStringList{"新条目"});
    QCOMPARE(seen.texts, QStringList{"请键入新的条目内容："});
    QCOMPARE(rowTexts(list()), (QStringList{"a", "new", "b"}));
    QCOMPARE(childTexts(p), (QStringList{"+sub", "a", "new", "b"}));
    QCOMPARE(list()->currentRow(), 0);
    QVERIFY(p->child(2)->isHidden());
    QCOMPARE(p->child(2)->text(1), QStringLiteral("content"));

    // Without a current row: first in the list and among the children.
    list()->setCurrentItem(nullptr);
    // A text passed in with false as the last argument is added without asking, so no step is
    // scripted.
    window->newTemplateContent(QStringLiteral("top"), QString(), false);
    QCOMPARE(rowTexts(list()), (QStringList{"top", "a", "new", "b"}));
    QCOMPARE(childTexts(p), (QStringList{"top", "+sub", "a", "new", "b"}));

    // The order survives saving and reopening.
    const QString file = current()->fileName;
    // The file name was copied first because closing the tab takes the page away. Reading the
    // children back shows that a content standing before a sub-entry keeps its place in the file.
    window->saveTemplate();
    window->closeTab(tabs()->currentIndex());
    QCOMPARE(window->openTemplate(file), 0);
    QCOMPARE(childTexts(tree()->topLevelItem(0)), (QStringList{"top", "+sub", "a", "new", "b"}));
}

void TestTemplateEdit::newContentRejectsEmptyAndRepeatedTexts()
{
    QVERIFY(open(QStringLiteral("c.tsm"), {{"p", {"a"}, {}}}));
    const QString label = QStringLiteral("请键入新的条目内容：");
    Seen seen;
    script({type(QString()), type(QStringLiteral("a")), type(QStringLiteral("b"))}, &seen);
    window->newTemplateContent();
    QCOMPARE(seen.texts, (QStringList{label, red("内容不能为空。", label), red("内容重复，请重新输入内容。", label)}));
    // After the empty text the dialog proposes the default again, but after the repeat it proposes
    // the rejected "a" so that it can be corrected.
    QCOMPARE(seen.initial, (QStringList{"新条目", "新条目", "a"}));
    QCOMPARE(rowTexts(list()), (QStringList{"a", "b"}));

    // A caller's repeat is dropped without a word; an empty text still asks.
    window->setTemplateModified(false, -1);
    window->newTemplateContent(QStringLiteral("a"), QString(), false);
    QCOMPARE(rowTexts(list()), (QStringList{"a", "b"}));
    QVERIFY(!modified());
    seen = Seen();
    script({cancel()}, &seen);
    window->newTemplateContent(QString(), QString(), false);
    QCOMPARE(seen.texts, QStringList{red("内容不能为空。", label)});

    // No current paragraph: nothing to add to.
    tree()->setCurrentItem(nullptr);
    seen = Seen();
    script({press(QMessageBox::Ok)}, &seen);
    window->newTemplateContent(QStringLiteral("c"), QString(), false);
    QCOMPARE(seen.texts, QStringList{"已选择的条目为空, 请选择要编辑的条目。"});
}

void TestTemplateEdit::editContentRefusesRepeatsAndNoChange()
{
    QVERIFY(open(QStringLiteral("c.tsm"), {{"p", {"a", "b"}, {{"sub", {}, {}}}}}));
    QTreeWidgetItem *p = tree()->topLevelItem(0);
    list()->setCurrentRow(1);
    Seen seen;
    // Accepting the unchanged text counts neither as a repeat of itself nor as a change, so one
    // dialog is enough and the page stays unmodified.
    script({type(QStringLiteral("b"))}, &seen);
    window->editTemplateContent();
    QCOMPARE(seen.initial, QStringList{"b"});
    QVERIFY(!modified());

    const QString label = QStringLiteral("请键入新的条目内容：");
    seen = Seen();
    script({type(QStringLiteral("a")), type(QString()), type(QStringLiteral("c"))}, &seen);
    window->editTemplateContent();
    QCOMPARE(seen.texts, (QStringList{label, red("内容重复，请重新输入内容。", label), red("内容不能为空。", label)}));
    // The repeat "a" is offered for correction, while the empty text falls back to the row's
    // present text "b".
    QCOMPARE(seen.initial, (QStringList{"b", "a", "b"}));
    QCOMPARE(rowTexts(list()), (QStringList{"a", "c"}));
    // The text is replaced in both places without moving: row 1 of the list and child 2 of the
    // paragraph, behind sub.
    QCOMPARE(childTexts(p), (QStringList{"+sub", "a", "c"}));
    QCOMPARE(list()->currentRow(), 1);
    QVERIFY(modified());
}

void TestTemplateEdit::clipboardRoundTrip()
{
    QVERIFY(open(QStringLiteral("c.tsm"), {{"p", {"x", "y"}, {}}}));
    QTreeWidgetItem *p = tree()->topLevelItem(0);
    list()->setCurrentRow(0);
    // Covers the splitting rules at once: both kinds of line end separate pieces, the tab before b
    // is trimmed, the empty line is dropped and the blank inside "c d" is kept. The three pieces
    // follow row 0 in their order.
    QApplication::clipboard()->setText(QStringLiteral("a\r\n\tb\n\nc d"));
    window->pasteClipboardToTemplateContent();
    QCOMPARE(rowTexts(list()), (QStringList{"x", "a", "b", "c d", "y"}));
    QCOMPARE(childTexts(p), rowTexts(list()));
    QVERIFY(modified());

    // Without a current row the pieces follow the last row, repeats included.
    list()->setCurrentItem(nullptr);
    QApplication::clipboard()->setText(QStringLiteral("x\nz"));
    // This differs from newTemplateContent twice: without a current row that command inserts
    // first, and it refuses a repeat such as the second x.
    window->pasteClipboardToTemplateContent();
    QCOMPARE(rowTexts(list()), (QStringList{"x", "a", "b", "c d", "y", "x", "z"}));
    QCOMPARE(childTexts(p), rowTexts(list()));

    // Starts from an empty selection so that just the two rows selected next are copied.
    list()->clearSelection();
    list()->item(1)->setSelected(true);
    list()->item(2)->setSelected(true);
    window->copyTemplateContent();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a") + PS + QStringLiteral("b") + PS);
    list()->clearSelection();
    list()->item(3)->setSelected(true);
    window->copyTemplateContent();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("c d"));
}

void TestTemplateEdit::reorderings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("notice");

    // a and d are equally long and come out in the reverse of their input order, d before a; the
    // expected list fixes this outcome for ties.
    QTest::newRow("by length") << "length" << QStringList{"ccc", "a", "bb", "d"} << QStringList{"d", "a", "bb", "ccc"}
                               << "排序完成!";
    // The order follows the readings a, li and zhang, not the code points of the characters.
    QTest::newRow("by pinyin") << "pinyin" << QStringList{"张三", "李四", "阿"} << QStringList{"阿", "李四", "张三"}
                               << "排序完成!";
    QTest::newRow("already in order") << "length" << QStringList{"a", "bb"} << QStringList{"a", "bb"}
                                      << "无需重新排序,当前顺序已经排序!";
    // The first x keeps its place and the two later ones go, which gives the 2 in the notice.
    QTest::newRow("duplicates") << "duplicates" << QStringList{"x", "y", "x", "x"} << QStringList{"x", "y"}
                                << "2 条重复条目被剔除!";
    QTest::newRow("no duplicates") << "duplicates" << QStringList{"x", "y"} << QStringList{"x", "y"}
                                   << "没有发现重复条目!";
}

void TestTemplateEdit::reorderings()
{
    QFETCH(QString, action);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, after);
    QFETCH(QString, notice);
    QVERIFY(open(QStringLiteral("s.tsm"), {{"p", contents, {{"sub", {"s"}, {}}}}}));
    // Gives the list a current row, so that the check for -1 further down shows that a reordering
    // clears it.
    list()->setCurrentRow(1);
    QAction *trigger = action == QLatin1String("length")   ? window->sortTemplateContentByLengthAct
                       : action == QLatin1String("pinyin") ? window->sortTemplateContentByPinyinAct
                                                           : window->removeDuplicateTemplateContentAct;
    Seen seen;
    script({press(QMessageBox::Ok)}, &seen);
    trigger->trigger();
    QCOMPARE(seen.texts, QStringList{notice});
    QCOMPARE(rowTexts(list()), after);
    // Only the contents change places; the sub-entry stays ahead of them.
    QCOMPARE(childTexts(tree()->topLevelItem(0)), QStringList{"+sub"} + after);
    // A run that changes nothing must not mark the page, so the rows already in order and without
    // duplicates end here.
    QCOMPARE(modified(), after != contents);
    if (after == contents)
        return;
    QCOMPARE(list()->currentRow(), -1);

    const QString file = current()->fileName;
    window->saveTemplate();
    window->closeTab(tabs()->currentIndex());
    QCOMPARE(window->openTemplate(file), 0);
    QCOMPARE(rowTexts(list()), after);
    QCOMPARE(childTexts(tree()->topLevelItem(0)).first(), QStringLiteral("+sub"));
}

void TestTemplateEdit::readOnlyPageRefusesEveryChange_data()
{
    QTest::addColumn<QString>("command");
    // Names ending in "Act" are actions of the window and are triggered; the rest are called by
    // name as methods.
    for (const char *command :
         {"newTemplateParagraph", "newTemplateChildParagraph", "editTemplateParagraph", "editTemplateTitle",
          "removeTemplateParagraph", "pasteTemplateParagraph", "newTemplateContent", "pasteClipboardToTemplateContent",
          "editTemplateContent", "removeTemplateContent", "sortTemplateContentByLengthAct",
          "sortTemplateContentByPinyinAct", "removeDuplicateTemplateContent"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void TestTemplateEdit::readOnlyPageRefusesEveryChange()
{
    QFETCH(QString, command);
    TemplateDialog *page = open(QStringLiteral("r.tsm"), {{"p1", {"b", "a", "a"}, {}}, {"p2", {"c"}, {}}});
    QVERIFY(page);
    // Saved once through the window first, so the bytes compared at the end are in the form the
    // program itself writes.
    window->saveTemplate();
    const QByteArray saved = readFile(page->fileName);
    QVERIFY(!saved.isEmpty());
    // Gives every command something to work on: a copied paragraph, clipboard text, a selection
    // and a current row. The contents b, a, a are neither sorted nor free of duplicates, so a
    // command that slipped through would show.
    window->copyTemplateParagraph();
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    tree()->topLevelItem(0)->setSelected(true);
    list()->setCurrentRow(0);
    list()->item(0)->setSelected(true);
    // Set last, when the page is saved and prepared, so that nothing above runs against a
    // read-only page.
    page->setProperty("ReadOnly", true);

    Seen seen;
    script({press(QMessageBox::Ok)}, &seen);
    if (command.endsWith(QLatin1String("Act")))
        (window.get()->*(command.startsWith(QLatin1String("sortTemplateContentByLength"))
                             ? &MainWindow::sortTemplateContentByLengthAct
                             : &MainWindow::sortTemplateContentByPinyinAct))
            ->trigger();
    else
        QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(command)));
    // Exactly one box with this text is expected; a command that first asked for input would leave
    // a different record.
    QCOMPARE(seen.texts, QStringList{READ_ONLY_TEXT});
    QVERIFY(!modified());
    QCOMPARE(topTitles(tree()), (QStringList{"p1", "p2"}));
    QCOMPARE(rowTexts(list()), (QStringList{"b", "a", "a"}));

    // Copying still works.
    list()->item(1)->setSelected(true);
    // Row 0 is still selected from the preparation, so b and a are copied together, each followed
    // by the separator.
    window->copyTemplateContent();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("b") + PS + QStringLiteral("a") + PS);

    window->saveTemplate();
    QCOMPARE(readFile(page->fileName), saved);
}

// Each name means something else in SQL if it is not quoted properly: a.b reads as b in a schema
// a, the double quote ends a quoted name early, and [q] is another way to write q.
void TestTemplateEdit::retitledTableIsRenamedExactly_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("dot") << "a.b";
    QTest::newRow("quote") << "x\"y";
    QTest::newRow("brackets") << "[q]";
}

void TestTemplateEdit::retitledTableIsRenamedExactly()
{
    QFETCH(QString, table);
    const QString database = QDir::current().absoluteFilePath(QStringLiteral("Dictionary/原子模板.db"));
    // The tables present before the test, so the final list can be checked in full and a lost or
    // additional table would be seen.
    const QStringList before = sql(database, {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")});
    // Neighbours whose names a careless quoting would reach.
    QCOMPARE(sql(database, {QStringLiteral("CREATE TABLE ") + quoted(table) + QStringLiteral(" (content TEXT)"),
                            QStringLiteral("INSERT INTO ") + quoted(table) + QStringLiteral(" VALUES ('甲')"),
                            QStringLiteral("CREATE TABLE \"a\" (content TEXT)"),
                            QStringLiteral("CREATE TABLE \"q\" (content TEXT)")}),
             QStringList());
    QCOMPARE(window->openTemplate(table, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM), 0);
    TemplateDialog *page = current();
    QCOMPARE(page->tableName, table);

    Seen seen;
    script({type(QStringLiteral("新 名-字"))}, &seen);
    window->editTemplateTitle();
    QCOMPARE(seen.initial, QStringList{table});
    QCOMPARE(page->tableName, QStringLiteral("新 名-字"));
    // The page's file name is built from the table's name as a path in the current directory, so
    // it has to change along with the table.
    QCOMPARE(page->fileName, QDir::current().absoluteFilePath(QStringLiteral("新 名-字")));
    QCOMPARE(tabs()->tabText(tabs()->indexOf(page)), QStringLiteral("*新 名-字"));

    // The old name is missing from the expected list, while a and q must have survived. Both lists
    // are sorted by Qt, as the database may order names differently.
    QStringList expected = before + QStringList{"a", "q", "新 名-字"};
    expected.sort();
    QStringList after = sql(database, {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")});
    after.sort();
    QCOMPARE(after, expected);
    QCOMPARE(sql(database, {QStringLiteral("SELECT content FROM \"新 名-字\"")}), QStringList{"甲"});

    // The next save writes the table under its new name.
    list()->setCurrentRow(0);
    // Row 0 is current, so the new text follows the existing one, and the saved table must return
    // both in that order.
    window->newTemplateContent(QStringLiteral("乙"), QString(), false);
    window->saveTemplate();
    QCOMPARE(sql(database, {QStringLiteral("SELECT content FROM \"新 名-字\"")}), (QStringList{"甲", "乙"}));
}

// SQLite ignores the case of ASCII letters in table names, so OTHER collides with Other, and MINE
// with the very table being renamed.
void TestTemplateEdit::tableRetitleRefusesTakenNames()
{
    const QString database = QDir::current().absoluteFilePath(QStringLiteral("Dictionary/原子模板.db"));
    QCOMPARE(sql(database, {QStringLiteral("CREATE TABLE \"Mine\" (content TEXT)"),
                            QStringLiteral("CREATE TABLE \"Other\" (content TEXT)")}),
             QStringList());
    QCOMPARE(window->openTemplate(QStringLiteral("Mine"), QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM), 0);
    TemplateDialog *page = current();
    Seen seen;
    // Names compare without case, its own included; NUL names no table.
    script({type(QStringLiteral("OTHER")), press(QMessageBox::Ok), type(QStringLiteral("MINE")), press(QMessageBox::Ok),
            type(QStringLiteral("a") + QChar(0) + "b"), press(QMessageBox::Ok), cancel()},
           &seen);
    window->editTemplateTitle();
    // Three refused names give a label and a box each, and the cancelled dialog adds a last label:
    // 3 * 2 + 1 = 7. The boxes are at the odd indexes, which is why 1 and 3 are searched for the
    // existing names as they are spelled in the database.
    QCOMPARE(seen.texts.size(), 7);
    QVERIFY2(seen.texts.at(1).contains(QStringLiteral("Other")), qPrintable(seen.texts.join('|')));
    QVERIFY2(seen.texts.at(3).contains(QStringLiteral("Mine")), qPrintable(seen.texts.join('|')));
    // A refused name is offered again for correction, in contrast to an empty one.
    QCOMPARE(seen.initial.value(1), QStringLiteral("OTHER"));
    QCOMPARE(page->tableName, QStringLiteral("Mine"));
    // No star: a retitling that ends in a cancel leaves the page unmodified, and both tables keep
    // their names.
    QCOMPARE(tabs()->tabText(tabs()->indexOf(page)), QStringLiteral("Mine"));
    QStringList tables = sql(database, {QStringLiteral("SELECT name FROM sqlite_master WHERE name IN ('Mine', 'Other')")});
    tables.sort();
    QCOMPARE(tables, (QStringList{"Mine", "Other"}));
}

TESSARINE_TEST_MAIN(TestTemplateEdit)
#include "tst_templateedit.moc"
