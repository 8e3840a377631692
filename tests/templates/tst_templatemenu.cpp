/*
 * Drives a real main window through its template menu, the database table picker, the
 * text-splitting dialog and the commands that work on an editor selection, then checks widgets,
 * files on disk and SQLite tables. Every test runs with the current directory set to a fresh copy
 * of the program folder, so relative paths such as "Templates/..." lead into that copy. A test
 * first writes the templates or tables it needs and then builds the window, because building it
 * already reads the atom list, the catalogue and the recent files. Modal dialogs block the call
 * that opens them, so their answers are armed beforehand. Global actions, the modified flag and
 * the citation list outlive a single window, which is why setup and teardown reset state between
 * tests.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "templates/databasetemplateselectiondialog.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "templates/texttotemplatedialog.h"
#include "tests/generation/templatefixture.h"
#include "tests/templates/pagefixture.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

// A relative path, resolved at each use against the current directory; it means the test's own
// copy only once init() has run.
const QString CATALOGUE = QStringLiteral("Templates/Atom/原子模板库.tsm");

// A failed check in here returns from this helper alone: the test is recorded as failed, but the
// caller goes on with its next line.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    // QFile::open() does not create missing folders, so the parent folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A template file's XML, whether it is stored plain or as Base64.
QString templateText(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty text, so a later contains() check fails instead
    // of the test stopping here.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    // '<' is not a Base64 character, so the first non-blank byte is enough to tell the two forms
    // apart.
    return QString::fromUtf8(bytes.trimmed().startsWith('<') ? bytes : QByteArray::fromBase64(bytes));
}

QStringList topLevelTitles(const QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

// Accepts the next file dialog with the given file name (empty: as proposed); *shown tells it came.
void acceptNextFileDialog(const QString &file = QString(), bool *shown = nullptr)
{
    // The lambda runs after this function has returned, so the file name is captured by value. The
    // flag is written through the caller's pointer, which has to stay valid until the dialog has
    // come.
    TestSupport::answerNextModal([file, shown](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        // Some other modal window is closed, so that the blocked call can return; *shown then
        // stays untouched and the caller can tell.
        if (!dialog) {
            widget->close();
            return;
        }
        if (shown)
            *shown = true;
        if (!file.isEmpty()) {
            // Qt's own widget dialog has a line edit of this object name. Writing into it directly
            // takes the path as given; selectFile() serves when there is no such field.
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(file);
            else
                dialog->selectFile(file);
        }
        // done() is protected in QFileDialog but public in QDialog, hence the cast. Going straight
        // to done() also passes by the questions accept() may ask, such as the one about
        // overwriting.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    });
}

// The actions whose triggered() reaches a slot or function (QObject::receivers is protected).
class ActionProbe : public QAction
{
public:
    // Counts receivers instead of triggering, so an action can be tested for a connection without
    // its work being done.
    static bool connected(QAction *action)
    {
        // Through a member pointer: the action itself is no ActionProbe.
        int (QObject::*receiversOf)(const char *) const = &ActionProbe::receivers;
        // triggered() has a default argument and therefore two signatures; a string-based
        // connection may name either, so both are asked for.
        return (action->*receiversOf)(SIGNAL(triggered(bool))) > 0 || (action->*receiversOf)(SIGNAL(triggered())) > 0;
    }
};

// Looks at the menu's direct actions; what sits inside a submenu is not part of the result.
QList<QAction *> connectedActions(MainWindow *window)
{
    QList<QAction *> out;
    for (QAction *action : window->templateMenu->actions()) {
        if (ActionProbe::connected(action))
            out << action;
    }
    return out;
}

} // namespace

// Holds the window and its folder for one test, with small helpers that the tests share. The
// window is not built in init(), since several tests must first change the files it reads while
// starting.
class TestTemplateMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function, and for data-driven
    // tests around every data row.
    void init();
    void cleanup();

    void menuListsItsEntriesInOrder();
    void everyEntryDoesItsWork();
    void keysReachTheMenu();
    void recentTemplates();
    void catalogueCitationsAreReadAtStart();
    void startWithoutCatalogueReachesItsWindow();
    void registeringAnAtom_data();
    void registeringAnAtom();

    void pickerTouchesExactlyItsTable_data();
    void pickerTouchesExactlyItsTable();
    void pickerRefusesBadNames();
    void droppingAnOpenTableClosesItsPageFirst();
    void pickerLocatesAndOpens();
    void openersOpenTheirTables();

    void splitting_data();
    void splitting();
    void citationsAreRed();
    void okAddsToTheCurrentPage();
    void okRefusesWithoutAWritablePage();
    void okInAutomaticModeFillsTheNamedAtoms();

    void enabling_data();
    void enabling();
    void selectionCommands();
    void markerAndCatalogueSearch();
    void hitsBecomeAnAtom();

private:
    // Anything that the window is meant to find at its start must be on disk, in the settings or
    // in the database before this call.
    void makeWindow();
    // Goes through the window pointer, so it may be used only after makeWindow().
    QTabWidget *tabs() const { return window->mainTabWidget; }
    // Null when no template page is in front, which some tests check for on purpose.
    TemplateDialog *current() const { return window->currentTemplatePage(); }
    // Each inner list becomes one entry with its content rows. The entries carry the title "e", as
    // selectionCommands() shows. Returns null when the template does not open.
    TemplateDialog *openWritten(const QString &name, const QList<QStringList> &entries);
    // With the default positions the cursor stays at the start and nothing is selected. A caller
    // that gives selectFrom must give selectTo as well.
    MdiChild *editorWith(const QString &text, int selectFrom = -1, int selectTo = -1);
    QAction *menuEntry(const QString &text) const;
    // Built anew on each call, because the current directory differs from test to test.
    QString atomDatabase() const { return QDir::current().absoluteFilePath(QStringLiteral("Dictionary/原子模板.db")); }
    DatabaseTemplateSelectionDialog *openPicker();
    void typeIntoRowEditor(const QString &text);

    // Declared before the window: members are destroyed in reverse order, so the window goes
    // before the folder whose files it uses.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

void TestTemplateMenu::init()
{
    // The settings hold the recent templates among other things; they are emptied before a window
    // can read them.
    TestSupport::clearSettings();
    dir = std::make_unique<QTemporaryDir>();
    // Tests delete and overwrite templates, so they work on a copy inside the temporary folder.
    TestSupport::useProgramFolderCopy(*dir);
    // This flag is global and would otherwise carry its value from one test into the next.
    g_templateModified = false;
}

void TestTemplateMenu::cleanup()
{
    // A test that stopped before makeWindow() has no window to tidy.
    if (window) {
        // Clears the modified marks of pages and editors, so that no unsaved work is left to ask
        // about while the window goes. A modal question at this point would block the run.
        for (int i = 0; i < tabs()->count(); ++i)
            window->setTemplateModified(false, i);
        for (QMdiSubWindow *sub : window->mdiArea->subWindowList()) {
            // Subwindows may hold something else than an editor; the cast skips those.
            if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
                child->document()->setModified(false);
        }
    }
    g_templateModified = false;
    // The window goes first, while the current directory and the files it works with still exist.
    window.reset();
    // Objects given to deleteLater() wait for an event loop. Passing null delivers the deletions
    // for all receivers, so none of them survives into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves the folder before it is removed; Windows does not delete a directory that is some
    // process's current one.
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

void TestTemplateMenu::makeWindow()
{
    window = std::make_unique<MainWindow>();
    window->resize(1000, 700);
}

TemplateDialog *TestTemplateMenu::openWritten(const QString &name, const QList<QStringList> &entries)
{
    // The file is written right before opening, so a template of the same name from the program
    // folder is replaced by known content.
    writeTemplate(name, entries);
    // 0 is the result for success; anything else is turned into a null page for the caller to
    // check.
    if (window->openTemplate(name, QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false) != 0)
        return nullptr;
    return current();
}

MdiChild *TestTemplateMenu::editorWith(const QString &text, int selectFrom, int selectTo)
{
    // An editor that is already active is used again, so repeated calls do not pile up documents.
    MdiChild *editor = window->activeMdiChild();
    if (!editor) {
        window->newFile();
        editor = window->activeMdiChild();
    }
    // setPlainText() also empties the undo history. markerAndCatalogueSearch() relies on that: its
    // single undo can reach back no further than this text.
    editor->setPlainText(text);
    QTextCursor cursor(editor->document());
    if (selectFrom >= 0) {
        // The first call sets anchor and position together, the second moves only the position. A
        // paragraph break counts as one character: in "美丽\n英俊", 0 to 2 is the first word and 0 to
        // 5 is everything.
        cursor.setPosition(selectFrom);
        cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
    }
    // The cursor made above belongs to the document, not to the view; the editor shows the
    // selection only once it is handed over.
    editor->setTextCursor(cursor);
    return editor;
}

// Compares the whole text, including any mark such as "*" or "&", and returns the first match or
// null.
QAction *TestTemplateMenu::menuEntry(const QString &text) const
{
    for (QAction *action : window->templateMenu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// --- The menu ---

void TestTemplateMenu::menuListsItsEntriesInOrder()
{
    // Lines for the letter submenus. "b1 标b" becomes "标b b1" under B, extra blanks around "Abc"
    // and "x" are dropped, and "形1" goes under "?" because it does not begin with a Latin letter.
    // "one", "a b c" and the tab-separated line make no entry, so neither O nor T appears below.
    writeBytes(QStringLiteral("Templates/Atom/List.txt"),
               "b1 标b\nabc 形容词\n  Abc   x  \na1 标a\n形1 标形\none\na b c\nt\tab\n");
    // The first entry of submenu A is triggered further down and needs a file to open.
    writeTemplate(QStringLiteral("Templates/Atom/abc.tsm"), {{QStringLiteral("甲")}});
    makeWindow();

    QStringList bar;
    for (QAction *action : window->menuBar()->actions())
        bar << action->text();
    const int at = bar.indexOf(QStringLiteral("模板(&M)"));
    // Requires more than "found": the next line reads the neighbour to the left.
    QVERIFY(at > 0);
    QCOMPARE(bar.at(at - 1), QStringLiteral("语段(&A)"));
    QCOMPARE(bar.at(at + 1), QStringLiteral("编辑(&E)"));

    QStringList entries;
    for (QAction *action : window->templateMenu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The empty string in fourth place is the action for the atom template under the cursor, which
    // has no text until a citation gives it one.
    const QStringList expected = {
        QStringLiteral("新建模板"), QStringLiteral("常用工具"), QStringLiteral("原子模板库"), QString(),
        QStringLiteral("打开模板"), QStringLiteral("最近打开模板"), QStringLiteral("保存模板"),
        QStringLiteral("模板另存为"), QStringLiteral("调试模板(从头开始)"), QStringLiteral("调试模板(从当前位置开始)"),
        QStringLiteral("-"), QStringLiteral("文本分拆为模板条目"), QStringLiteral("加入为大纲条目"),
        QStringLiteral("加入为大纲子条目"), QStringLiteral("加入为内容条目"), QStringLiteral("在原子模板库中搜索"),
        QStringLiteral("标识为模板"), QStringLiteral("原子模板首字母: ?"), QStringLiteral("原子模板首字母: A"),
        QStringLiteral("原子模板首字母: B")};
    QCOMPARE(entries, expected);

    QMenu *recent = menuEntry(QStringLiteral("最近打开模板"))->menu();
    // Ten slots for files and the clearing entry. actions() lists hidden actions as well, so the
    // number does not depend on how many slots are in use.
    QCOMPARE(recent->actions().size(), 11);
    QCOMPARE(recent->actions().last()->text(), QStringLiteral("清空最近打开模板列表"));

    // value() gives a null pointer for an unknown key, so the comparison of the keys has to come
    // before the first use of this lambda.
    auto submenu = [this](const QString &key) {
        QStringList out;
        for (QAction *action : window->atomTemplateMenus.value(key)->actions())
            out << action->text();
        return out;
    };
    // '?' (0x3F) sorts before 'A' (0x41), hence its first place.
    QCOMPARE(window->atomTemplateMenus.keys(), (QStringList{"?", "A", "B"}));
    // The order within a submenu is that of the lines in List.txt, not an alphabetical one: "abc"
    // stands before "a1".
    QCOMPARE(submenu(QStringLiteral("A")),
             (QStringList{QStringLiteral("形容词 abc"), QStringLiteral("x Abc"), QStringLiteral("标a a1")}));
    QCOMPARE(submenu(QStringLiteral("B")), QStringList{QStringLiteral("标b b1")});
    QCOMPARE(submenu(QStringLiteral("?")), QStringList{QStringLiteral("标形 形1")});

    // Shows that an entry leads to the file named by its code: "形容词 abc" opens abc.tsm.
    window->atomTemplateMenus.value(QStringLiteral("A"))->actions().first()->trigger();
    QVERIFY(current());
    QVERIFY2(current()->fileName.endsWith(QStringLiteral("/Templates/Atom/abc.tsm")), qPrintable(current()->fileName));

    // The under-cursor entry is hidden while the menu is open, so its shortcut is live only then.
    emit window->templateMenu->aboutToShow();
    // isVisible() is the action's own property here; the menu itself is never popped up, its
    // signals are emitted by hand.
    QVERIFY(!gp_openAtomTemplateUnderCursorAct->isVisible());
    emit window->templateMenu->aboutToHide();
    QVERIFY(gp_openAtomTemplateUnderCursorAct->isVisible());
}

// Walks the actions the menu really has and looks up a check for each by its text. An entry added
// later without a check, or without being listed as tested elsewhere, therefore fails the test.
void TestTemplateMenu::everyEntryDoesItsWork()
{
    makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TemplateDialog *weekly = openWritten(QStringLiteral("Templates/周记.tsm"),
                                         {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}});
    QVERIFY(weekly);
    // Entries bring other pages to the front or change the editor's text, so every round starts
    // again from the weekly page with "美丽" selected.
    auto backToWeekly = [this, weekly] {
        tabs()->setCurrentWidget(weekly);
        editorWith(QStringLiteral("美丽\n英俊"), 0, 2);
    };
    auto currentEndsWith = [this](const QString &ending) { return current() && current()->fileName.endsWith(ending); };

    // What each entry does, checked right after triggering it.
    QMap<QString, std::function<bool()>> checks;
    checks[QStringLiteral("常用工具")] = [=] { return currentEndsWith(QStringLiteral("/Templates/Atom/常用工具.tsm")); };
    checks[QStringLiteral("原子模板库")] = [=] { return currentEndsWith(QStringLiteral("/") + CATALOGUE); };
    bool openAsked = false;
    // Captured by reference: the flag is set by the dialog's answer, long after this lambda is
    // made.
    checks[QStringLiteral("打开模板")] = [&openAsked] { return openAsked; };
    // A finished save shows in two places: the tab loses its star and the earlier file remains as
    // a .bak.
    checks[QStringLiteral("保存模板")] = [=] {
        return !tabs()->tabText(tabs()->indexOf(weekly)).startsWith(QLatin1Char('*'))
               && QFile::exists(QStringLiteral("Templates/周记.tsm.bak"));
    };
    // The copy has to hold a row of the weekly page, which proves that this page was saved and not
    // some other one.
    checks[QStringLiteral("模板另存为")] = [] { return templateText(QStringLiteral("Templates/另存.tsm")).contains(QStringLiteral("<content>a</content>")); };
    // The dialog is closed as soon as it is recognised, so that it does not stay open through the
    // following rounds.
    checks[QStringLiteral("文本分拆为模板条目")] = [this] {
        for (auto *dialog : window->findChildren<TextToTemplateDialog *>()) {
            if (dialog->isVisible() && dialog->pieces() == QStringList{QStringLiteral("美丽")}) {
                dialog->close();
                return true;
            }
        }
        return false;
    };
    checks[QStringLiteral("加入为大纲条目")] = [=] { return topLevelTitles(weekly->getParagraphList()).contains(QStringLiteral("美丽")); };
    // The new child goes last under the current entry, behind the entry's content rows, which are
    // children of it too.
    checks[QStringLiteral("加入为大纲子条目")] = [=] {
        QTreeWidgetItem *entry = weekly->getParagraphList()->currentItem();
        return entry && entry->childCount() > 0 && entry->child(entry->childCount() - 1)->text(0) == QStringLiteral("美丽");
    };
    checks[QStringLiteral("加入为内容条目")] = [=] { return rowTexts(weekly->getContentList()).contains(QStringLiteral("美丽")); };
    // The search text appears in a combo box of the catalogue page; the box is found by what it
    // shows, not by an object name.
    checks[QStringLiteral("在原子模板库中搜索")] = [=] {
        if (!currentEndsWith(QStringLiteral("/") + CATALOGUE))
            return false;
        for (QComboBox *box : current()->findChildren<QComboBox *>()) {
            if (box->currentText() == QStringLiteral("美丽"))
                return true;
        }
        return false;
    };
    // The selection is wrapped in place and the second paragraph stays as it was.
    checks[QStringLiteral("标识为模板")] = [this] { return window->activeMdiChild()->toPlainText() == QStringLiteral("[美丽]\n英俊"); };
    checks[QStringLiteral("打开原子模板: 形容美丽")] = [=] { return currentEndsWith(QStringLiteral("/Templates/Atom/形容美丽.tsm")); };
    // Made by the template-editing commands; here only their connection is checked.
    const QStringList elsewhere = {QStringLiteral("新建模板"), QStringLiteral("调试模板(从头开始)"),
                                   QStringLiteral("调试模板(从当前位置开始)")};

    // Gives the action a name as a citation would. With an empty text it would match no key of the
    // checks.
    gp_openAtomTemplateUnderCursorAct->setText(QStringLiteral("打开原子模板: 形容美丽"));
    for (QAction *action : window->templateMenu->actions()) {
        // Separators and submenus have no work of their own to trigger.
        if (action->isSeparator() || action->menu())
            continue;
        const QString text = action->text();
        // Stands before the skip below, so the entries whose work is tested elsewhere are still
        // checked for a connection.
        QVERIFY2(connectedActions(window.get()).contains(action), qPrintable(text));
        if (elsewhere.contains(text))
            continue;
        QVERIFY2(checks.contains(text), qPrintable(QStringLiteral("no check for ") + text));
        backToWeekly();
        // The check looks for a star that has gone, so the page must carry one before saving.
        if (text == QStringLiteral("保存模板"))
            window->setTemplateModified(true, tabs()->indexOf(weekly));
        // The dialog is only recognised and then closed; no file gets opened by this round.
        if (text == QStringLiteral("打开模板"))
            TestSupport::answerNextModal([&openAsked](QWidget *widget) {
                openAsked = qobject_cast<QFileDialog *>(widget) != nullptr;
                widget->close();
            });
        if (text == QStringLiteral("模板另存为"))
            acceptNextFileDialog(QDir::current().absoluteFilePath(QStringLiteral("Templates/另存.tsm")));
        // The first signal brings the enabled states up to date with page and selection. The
        // second shows the under-cursor entry again, which is hidden while the menu is open.
        emit window->templateMenu->aboutToShow();
        emit window->templateMenu->aboutToHide();
        QVERIFY2(action->isEnabled(), qPrintable(text));
        action->trigger();
        // The check runs right after the trigger, so an entry has to finish its work, or show its
        // dialog, before trigger() returns.
        QVERIFY2(checks.value(text)(), qPrintable(text));
    }
}

void TestTemplateMenu::keysReachTheMenu()
{
    makeWindow();
    window->show();
    // Shortcuts are delivered only in the active window, so the test waits for activation and not
    // merely for the window to be shown.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    TemplateDialog *page = openWritten(QStringLiteral("Templates/周记.tsm"), {{QStringLiteral("a")}});
    QVERIFY(page);
    // Read before the change, to be compared with the backup later.
    const QString before = templateText(page->fileName);
    // Adds the row directly to the tree item. The page is then marked as modified by hand, so that
    // the shortcut has something to save.
    TemplateItem::appendContent(page->getParagraphList()->topLevelItem(0), QStringLiteral("新的"));
    window->setTemplateModified(true, -1);

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    QVERIFY(templateText(page->fileName).contains(QStringLiteral("<content>新的</content>")));
    // The backup holds the file as it was before this save, without the new row.
    QCOMPARE(templateText(page->fileName + QStringLiteral(".bak")), before);

    bool asked = false;
    // Armed before the key press: the key opens a modal dialog, and keyClick() does not return
    // until that is closed.
    TestSupport::answerNextModal([&asked](QWidget *widget) {
        asked = qobject_cast<QFileDialog *>(widget) != nullptr;
        widget->close();
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(asked);
}

void TestTemplateMenu::recentTemplates()
{
    makeWindow();
    // The utilities template opened at the start is the first entry.
    QCOMPARE(window->settings.value(QStringLiteral("RecentTemplatesList")).toStringList().size(), 1);
    QStringList names;
    // With the template from the start, twelve files are opened for ten places. The start template
    // and r0 drop out, which leaves r10 at the top and r1 at the end.
    for (int i = 0; i < 11; ++i) {
        names << QStringLiteral("Templates/r%1.tsm").arg(i);
        QVERIFY(openWritten(names.last(), {{QStringLiteral("x")}}));
    }
    auto stored = [this] { return window->settings.value(QStringLiteral("RecentTemplatesList")).toStringList(); };
    QCOMPARE(stored().size(), 10);
    QVERIFY(stored().first().endsWith(QStringLiteral("/Templates/r10.tsm")));
    QVERIFY(stored().last().endsWith(QStringLiteral("/Templates/r1.tsm")));

    // Opened again: one entry, moved to the top.
    QVERIFY(window->closeTemplate(QDir::current().absoluteFilePath(names.at(5))) >= 0);
    // The page was closed above, so this is a real opening and not just a change of tabs.
    QCOMPARE(window->openTemplate(names.at(5)), 0);
    // Counts how often the top entry occurs in the list; a second r5 further down would make it 2.
    QCOMPARE(stored().count(stored().first()), 1);
    QVERIFY(stored().first().endsWith(QStringLiteral("/Templates/r5.tsm")));

    // An entry with "." and ".." shows cleaned and opens as stored.
    window->settings.setValue(QStringLiteral("RecentTemplatesList"),
                              QStringList{QStringLiteral("Templates/./sub/../r3.tsm"), QStringLiteral("Templates/r4.tsm")});
    // An empty name adds nothing and only renews the menu actions from the stored list.
    window->updateRecentTemplates(QString());
    QAction *first = window->recentTemplateActs[0];
    // "Templates/./sub/../r3.tsm" is shown as "&1 " followed by the absolute path of
    // Templates/r3.tsm, while the action's data keeps the stored spelling.
    QCOMPARE(first->text(), QStringLiteral("&1 ") + QDir::current().absoluteFilePath(QStringLiteral("Templates/r3.tsm")));
    QCOMPARE(first->data().toString(), QStringLiteral("Templates/./sub/../r3.tsm"));
    QVERIFY(window->recentTemplateActs[1]->isVisible());
    // Two names are stored, so slots 0 and 1 are shown and slot 2 is hidden.
    QVERIFY(!window->recentTemplateActs[2]->isVisible());
    // r3 was opened earlier and is still a page; going to the first tab makes the trigger bring it
    // forward.
    tabs()->setCurrentIndex(0);
    first->trigger();
    QVERIFY(current()->fileName.endsWith(QStringLiteral("/Templates/r3.tsm")));

    window->emptyRecentTemplatesAct->trigger();
    // The key itself is gone, not merely set to an empty list.
    QVERIFY(!window->settings.contains(QStringLiteral("RecentTemplatesList")));
    for (QAction *action : window->recentTemplateActs)
        QVERIFY(!action->isVisible());
}

void TestTemplateMenu::catalogueCitationsAreReadAtStart()
{
    // Stored as Base64 to take the decoding path as well. Of the six rows, four are expected in
    // the list: "[美丽]" and the row with a leading blank are left out, and the two rows of the
    // nested entry count like those of the outer one.
    writeBytes(CATALOGUE, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"原子模板库\">"
                                     "<entry title=\"a\"><content>[形容美丽]</content><content>[美丽语境]</content>"
                                     "<content>[美丽]</content><content> [形容美丽]</content>"
                                     "<entry title=\"b\"><content>[指代朋友]</content><content>[描写春天]</content></entry>"
                                     "</entry></template>\n")
                              .toBase64());
    makeWindow();
    QCOMPARE(g_atomTemplateTOC, (QStringList{QStringLiteral("[形容美丽]"), QStringLiteral("[美丽语境]"),
                                             QStringLiteral("[指代朋友]"), QStringLiteral("[描写春天]")}));
    // Reading the catalogue opens no page for it: the utilities template is the one in front.
    QVERIFY(current() && current()->fileName.endsWith(QStringLiteral("/Templates/Atom/常用工具.tsm")));
}

void TestTemplateMenu::startWithoutCatalogueReachesItsWindow()
{
    // Takes away both templates that the window loads while starting.
    QVERIFY(QFile::remove(CATALOGUE));
    QVERIFY(QFile::remove(QStringLiteral("Templates/Atom/常用工具.tsm")));
    // A leftover value from before; the empty list at the end shows that the start replaced it.
    g_atomTemplateTOC = QStringList{QStringLiteral("[形容旧]")};
    // Made before the window, so that it also catches a message box that comes up during
    // construction.
    TestSupport::MessageBoxCloser closer;
    makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QMessageBox *notice = nullptr;
    // The notice arrives through the event loop some time after the window is shown. The condition
    // looks it up anew on each try, so the pointer is set when the wait ends.
    QTRY_VERIFY((notice = window->findChild<QMessageBox *>(QStringLiteral("PreloadTemplatesNotice")))
                && notice->isVisible());
    // A modal notice would keep the user from the window, which is what this start must not do.
    QVERIFY(!notice->isModal());
    QVERIFY(notice->text().contains(QStringLiteral("原子模板库.tsm")) && notice->text().contains(QStringLiteral("常用工具.tsm")));
    QVERIFY(!QApplication::activeModalWidget());
    // The closer records the text of boxes it closes, so an empty list means that none got in the
    // way.
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
    QVERIFY(g_atomTemplateTOC.isEmpty());
    QVERIFY(!current());
}

// The column "boxes" holds the messages expected while the atom is registered; an empty list
// stands for silence.
void TestTemplateMenu::registeringAnAtom_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("closed") << "closed" << QStringList();
    QTest::newRow("missing") << "missing" << QStringList();
    QTest::newRow("base64") << "base64" << QStringList();
    QTest::newRow("open and watched") << "open" << QStringList();
    // The file takes the citation; the page that refuses changes says so and keeps what it shows.
    QTest::newRow("open read-only")
        << "read-only" << QStringList{QStringLiteral("当前模板是只读模式，如要修改此模板，请取消只读模式！")};
}

void TestTemplateMenu::registeringAnAtom()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, boxes);
    // Read before the file may be removed or rewritten below.
    const QString plain = templateText(CATALOGUE);
    if (catalogue == QLatin1String("missing"))
        QVERIFY(QFile::remove(CATALOGUE));
    // Same content in the other storage form; the remaining checks are shared with the plain file.
    if (catalogue == QLatin1String("base64"))
        writeBytes(CATALOGUE, plain.toUtf8().toBase64());
    makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QPointer<TemplateDialog> cataloguePage;
    // Both rows put the catalogue in a page and so under the file watcher. Without that, the
    // program's own write could not show up as a foreign change.
    if (catalogue == QLatin1String("open") || catalogue == QLatin1String("read-only")) {
        window->openAtomTemplateTOC();
        QVERIFY(gp_fileSystemWatcher->files().contains(QFileInfo(CATALOGUE).absoluteFilePath()));
        cataloguePage = current();
        // The page refuses changes, while the file on disk stays writable; the test tells the two
        // apart.
        cataloguePage->setProperty("ReadOnly", catalogue == QLatin1String("read-only"));
    }
    // Starts after the setup, so the list holds only signals from the registration onwards.
    QSignalSpy changes(gp_fileSystemWatcher, &QFileSystemWatcher::fileChanged);
    TestSupport::MessageBoxCloser closer;

    // No name is given: the file dialog is accepted with the proposal, which leads to
    // Templates/Atom/x.tsm.
    acceptNextFileDialog();
    QCOMPARE(window->openTemplate(QStringLiteral("x.tsm"), QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, true), 0);
    const QString atom = templateText(QStringLiteral("Templates/Atom/x.tsm"));
    QVERIFY2(atom.contains(QStringLiteral("<entry title=\"x\"")), qPrintable(atom));
    // The new atom has an entry with its own name, but must not cite itself.
    QVERIFY2(!atom.contains(QStringLiteral("[x]")), qPrintable(atom));
    const QString written = templateText(CATALOGUE);
    // Exactly one citation, also when the catalogue was missing and had to be made.
    QCOMPARE(written.count(QStringLiteral("[x]")), 1);
    if (catalogue != QLatin1String("missing"))
        QVERIFY(written.contains(QStringLiteral("[形容美丽]")));
    QVERIFY(current() && current()->fileName.endsWith(QStringLiteral("/Templates/Atom/x.tsm")));
    if (cataloguePage) {
        // The rows of the current entry in the open page: the writable page shows "[x]" like the
        // file, the read-only page does not.
        const QStringList rows = TemplateItem::contentListTexts(cataloguePage->getParagraphList()->currentItem());
        QCOMPARE(rows.count(QStringLiteral("[x]")), catalogue == QLatin1String("open") ? 1 : 0);
        // The citation is already in the file, so the page has nothing left to save and carries no
        // star.
        QVERIFY(!tabs()->tabText(tabs()->indexOf(cataloguePage)).startsWith(QLatin1Char('*')));
    }
    QCOMPARE(closer.texts, boxes);
    // Emptied, because the last check of this test is about boxes that come after this point.
    closer.texts.clear();

    // A change made by another program afterwards is reported; nothing came before it.
    const QString sentinel = QDir::current().absoluteFilePath(QStringLiteral("sentinel.txt"));
    writeBytes(sentinel, "a");
    // addPath() needs an existing file, so the sentinel is written once before it is watched and
    // once more to cause the signal.
    gp_fileSystemWatcher->addPath(sentinel);
    writeBytes(sentinel, "b");
    // Waiting for the sentinel's signal gives earlier ones the time to arrive. A signal for the
    // program's own write to the catalogue would then be in the list and fail the comparison.
    QTRY_VERIFY(changes.count() > 0);
    for (const QList<QVariant> &change : qAsConst(changes))
        QCOMPARE(change.at(0).toString(), sentinel);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
}

// --- The picker ---

DatabaseTemplateSelectionDialog *TestTemplateMenu::openPicker()
{
    // Also reads the tables again. The dialog is kept by the window, so later calls return the
    // same pointer and pointers to its tree remain usable.
    window->openDatabaseTemplate();
    return window->databaseTemplateSelectionDialog;
}

void TestTemplateMenu::typeIntoRowEditor(const QString &text)
{
    QTreeWidget *tree = window->databaseTemplateSelectionDialog->templateTreeWidget;
    QLineEdit *editor = nullptr;
    // The view creates the line edit as a child of its viewport when editing begins. An editor
    // from an earlier round may still be waiting for deletion, hence the test for visibility.
    QTRY_VERIFY((editor = tree->viewport()->findChild<QLineEdit *>()) && editor->isVisible());
    editor->setText(text);
    // Return commits the typed name through the item delegate, as a user would do it.
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits through a queued call.
    QCoreApplication::processEvents();
}

void TestTemplateMenu::pickerTouchesExactlyItsTable_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("table");
    // Names with characters that have a meaning in SQL: the dot parts schema and table, the double
    // quote ends an identifier, brackets are another way of quoting, and a blank splits words.
    // Four names by three operations make twelve rows.
    const QStringList odd = {QStringLiteral("a.b"), QStringLiteral("x\"y"), QStringLiteral("[q]"), QStringLiteral("t New")};
    for (const QString &table : odd) {
        QTest::newRow(qPrintable(QStringLiteral("create ") + table)) << "create" << table;
        QTest::newRow(qPrintable(QStringLiteral("rename ") + table)) << "rename" << table;
        QTest::newRow(qPrintable(QStringLiteral("drop ") + table)) << "drop" << table;
    }
}

void TestTemplateMenu::pickerTouchesExactlyItsTable()
{
    QFETCH(QString, operation);
    QFETCH(QString, table);
    const QStringList odd = {QStringLiteral("a.b"), QStringLiteral("x\"y"), QStringLiteral("[q]"), QStringLiteral("t New")};
    QStringList setup;
    // The three other odd tables always exist, each with one row that names it, so a statement
    // that hits the wrong table becomes visible.
    for (const QString &name : odd) {
        if (operation == QLatin1String("create") && name == table)
            continue;
        setup << QStringLiteral("CREATE TABLE ") + quoted(name) + QStringLiteral(" (content TEXT)")
              << QStringLiteral("INSERT INTO ") + quoted(name) + QStringLiteral(" VALUES ('row of ") + QString(name).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("')");
    }
    QCOMPARE(sql(atomDatabase(), setup), QStringList());
    const QString listing = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    // Taken before the window exists and changed below by just the one name the operation
    // concerns.
    QStringList expected = sql(atomDatabase(), {listing});
    makeWindow();
    DatabaseTemplateSelectionDialog *picker = openPicker();
    QVERIFY(picker && picker->isVisible());
    QTreeWidget *tree = picker->templateTreeWidget;
    // True only for exactly one row of that name, so a doubled listing fails as well as a missing
    // one.
    auto select = [tree](const QString &name) {
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            tree->setCurrentItem(found.first());
        return found.size() == 1;
    };

    if (operation == QLatin1String("create")) {
        picker->createTemplate();
        typeIntoRowEditor(table);
        // Only noted here; the list is sorted before it is compared.
        expected << table;
    } else if (operation == QLatin1String("rename")) {
        QVERIFY(select(table));
        picker->renameTemplate();
        typeIntoRowEditor(table + QStringLiteral("2"));
        // Anchored and escaped, because replaceInStrings() also works on parts of a string: a bare
        // "a.b" would match "axb" and longer names too.
        expected.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(table) + QStringLiteral("$")),
                                  table + QStringLiteral("2"));
    } else {
        QVERIFY(select(table));
        QString question;
        // Armed before removeTemplate(), which waits inside its question.
        TestSupport::answerNextMessageBox(QMessageBox::Yes, &question);
        picker->removeTemplate();
        QCOMPARE(question, QStringLiteral("确定删除表 %1 吗?").arg(table));
        expected.removeAll(table);
    }
    // Both lists are sorted by QString's order. The new name was appended at the end, and SQLite's
    // own order need not agree with Qt's.
    std::sort(expected.begin(), expected.end());
    QStringList tables = sql(atomDatabase(), {listing});
    std::sort(tables.begin(), tables.end());
    QCOMPARE(tables, expected);
    // The other tables keep their rows; a renamed one takes its rows along.
    for (const QString &name : odd) {
        // The table under test has been created, renamed or dropped, so it has no row to compare
        // here.
        if (name == table)
            continue;
        QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT content FROM ") + quoted(name)}),
                 QStringList{QStringLiteral("row of ") + name});
    }
    if (operation == QLatin1String("rename"))
        QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT content FROM ") + quoted(table + QStringLiteral("2"))}),
                 QStringList{QStringLiteral("row of ") + table});
    QCOMPARE(tree->topLevelItemCount(), expected.size());
    // Without a filter the shown and the total number are equal; one arg() call fills both places
    // of %1.
    QCOMPARE(picker->templateNumberLabel->text(), QStringLiteral("%1 / 共: %1").arg(expected.size()));
}

void TestTemplateMenu::pickerRefusesBadNames()
{
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("CREATE TABLE \"a.b\" (content TEXT)"),
                                  QStringLiteral("CREATE TABLE \"[q]\" (content TEXT)")}),
             QStringList());
    const QString listing = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    // The reference for the whole test: nothing done below may change the list of tables.
    const QStringList before = sql(atomDatabase(), {listing});
    makeWindow();
    DatabaseTemplateSelectionDialog *picker = openPicker();
    QTreeWidget *tree = picker->templateTreeWidget;
    const int rows = tree->topLevelItemCount();

    // A new row left empty goes again; one named like a table that exists (in another
    // case), or holding NUL, is refused with a box and stays as typed.
    picker->createTemplate();
    typeIntoRowEditor(QString());
    // The empty row is taken away after the editor has closed, so the check waits for it.
    QTRY_COMPARE(tree->topLevelItemCount(), rows);
    // Grows by one per refused name, since such a row stays in the tree although no table was
    // made.
    int kept = rows;
    // SQLite compares table names without regard to case, so "A.B" collides with the existing
    // "a.b". The second name has a NUL in its middle.
    for (const QString &name : {QStringLiteral("A.B"), QStringLiteral("n") + QChar(0) + QStringLiteral("ul")}) {
        QString text;
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
        picker->createTemplate();
        typeIntoRowEditor(name);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(tree->topLevelItemCount(), ++kept);
        QCOMPARE(sql(atomDatabase(), {listing}), before);
    }
    // A refused rename shows the typed name until the list is read again.
    tree->setCurrentItem(tree->findItems(QStringLiteral("[q]"), Qt::MatchExactly).value(0));
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    picker->renameTemplate();
    typeIntoRowEditor(QStringLiteral("A.b"));
    // The box names the table that is in the way, in its stored spelling and not as typed.
    QTRY_VERIFY(text.contains(QStringLiteral("a.b")));
    QCOMPARE(tree->findItems(QStringLiteral("A.b"), Qt::MatchExactly).size(), 1);
    QCOMPARE(sql(atomDatabase(), {listing}), before);
    // Reading again drops the two refused rows and brings "[q]" back under its real name.
    openPicker();
    QCOMPARE(tree->topLevelItemCount(), rows);
    QCOMPARE(tree->findItems(QStringLiteral("[q]"), Qt::MatchExactly).size(), 1);
    // Dropping asks first; 否 keeps the table.
    tree->setCurrentItem(tree->findItems(QStringLiteral("[q]"), Qt::MatchExactly).value(0));
    // The answer is armed before the drop begins; tables and rows are then expected to be as
    // before.
    TestSupport::answerNextMessageBox(QMessageBox::No);
    picker->removeTemplate();
    QCOMPARE(sql(atomDatabase(), {listing}), before);
    QCOMPARE(tree->topLevelItemCount(), rows);
}

void TestTemplateMenu::droppingAnOpenTableClosesItsPageFirst()
{
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("CREATE TABLE \"[q]\" (content TEXT)"),
                                  QStringLiteral("INSERT INTO \"[q]\" VALUES ('甲')")}),
             QStringList());
    makeWindow();
    DatabaseTemplateSelectionDialog *picker = openPicker();
    QTreeWidget *tree = picker->templateTreeWidget;
    tree->setCurrentItem(tree->findItems(QStringLiteral("[q]"), Qt::MatchExactly).value(0));
    // Opens the table selected in the picker as a page.
    window->openAtomTable();
    // A QPointer turns null when the page is deleted, which the end of this test checks without
    // touching freed memory.
    QPointer<TemplateDialog> page = current();
    QVERIFY(page && page->tableName == QStringLiteral("[q]"));
    // An unmodified page would close without a question, and the second box would never come.
    window->setTemplateModified(true, -1);
    openPicker();
    // The list was read again on opening, so the selection is made anew.
    tree->setCurrentItem(tree->findItems(QStringLiteral("[q]"), Qt::MatchExactly).value(0));

    // The page's question comes after the drop question: 取消 keeps page and table.
    QString closing;
    // Two boxes follow each other. The answer to the second is armed inside the first, before Yes
    // is clicked, because that click lets the drop go on to the page's question.
    TestSupport::answerNextModal([&closing](QWidget *widget) {
        TestSupport::answerNextMessageBox(QMessageBox::No, &closing);
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->button(QMessageBox::Yes)->click();
    });
    picker->removeTemplate();
    QVERIFY2(closing.startsWith(QStringLiteral("模板已经修改")), qPrintable(closing));
    // The page must be alive and still have its tab; a page that was only taken out of the tabs
    // would not do.
    QVERIFY(!page.isNull() && tabs()->indexOf(page) >= 0);
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT content FROM \"[q]\"")}), QStringList{QStringLiteral("甲")});

    TestSupport::answerNextModal([](QWidget *widget) {
        TestSupport::answerNextMessageBox(QMessageBox::Yes);
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->button(QMessageBox::Yes)->click();
    });
    picker->removeTemplate();
    // The page is deleted through the event loop; delivering the deletions here makes the pointer
    // check below meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(page.isNull());
    // Reading the dropped table has to fail, and the helper then returns a text that begins with
    // "error".
    QVERIFY(sql(atomDatabase(), {QStringLiteral("SELECT content FROM \"[q]\"")}).value(0).startsWith(QStringLiteral("error")));
}

void TestTemplateMenu::pickerLocatesAndOpens()
{
    QStringList setup;
    for (const char *name : {"ab", "xAby", "cab", "d1", "d2", "d3", "d4", "d5", "d6"})
        setup << QStringLiteral("CREATE TABLE \"%1\" (content TEXT)").arg(QLatin1String(name));
    QCOMPARE(sql(atomDatabase(), setup), QStringList());
    // Counts the tables that the database came with as well, not just the nine made here.
    const int all = sql(atomDatabase(), {QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")}).value(0).toInt();
    makeWindow();
    DatabaseTemplateSelectionDialog *picker = openPicker();
    QTreeWidget *tree = picker->templateTreeWidget;
    // The filter ignores case and looks anywhere in the name: "AB" finds "ab", "xAby" and "cab",
    // which makes the 3 below.
    picker->locateLineEdit->setText(QStringLiteral("AB"));
    QCOMPARE(picker->templateNumberLabel->text(), QStringLiteral("3 / 共: %1").arg(all));
    QVERIFY(!tree->findItems(QStringLiteral("ab"), Qt::MatchExactly).value(0)->isHidden());
    QVERIFY(tree->findItems(QStringLiteral("d1"), Qt::MatchExactly).value(0)->isHidden());
    // An empty filter shows every row again.
    picker->locateLineEdit->clear();
    QCOMPARE(picker->templateNumberLabel->text(), QStringLiteral("%1 / 共: %1").arg(all));

    // A double click opens the row as a page and hides the picker.
    QTreeWidgetItem *row = tree->findItems(QStringLiteral("形容美丽"), Qt::MatchExactly).value(0);
    QVERIFY(row);
    // The signal is emitted directly, which spares the test from finding the row's place on the
    // screen.
    emit tree->itemDoubleClicked(row, 0);
    QVERIFY(!picker->isVisible());
    QVERIFY(current() && current()->tableName == QStringLiteral("形容美丽"));
    QCOMPARE(current()->templateType, TEMPLATE_TYPE_SQLITE_DB_ATOM);
    QVERIFY(current()->getParagraphList()->topLevelItem(0)->childCount() > 0);
    // The picker was only hidden, not destroyed: the same dialog comes back.
    QCOMPARE(openPicker(), picker);
    QVERIFY(picker->isVisible());
}

void TestTemplateMenu::openersOpenTheirTables()
{
    makeWindow();
    window->openSynonymTemplate();
    QVERIFY(current());
    QCOMPARE(current()->templateType, TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
    QCOMPARE(current()->tableName, QStringLiteral("近义词"));
    // Looks for the form of the rows, not for particular words, so the test does not depend on
    // what the table lists.
    QVERIFY(rowTexts(current()->getContentList()).join(QLatin1Char('\n')).contains(QStringLiteral(" = ")));

    // The part of the action's text after the colon is the table name; the trigger reads it from
    // there.
    gp_openDatabaseTemplateUnderCursorAct->setText(QStringLiteral("打开数据库模板: 形容快乐"));
    gp_openDatabaseTemplateUnderCursorAct->trigger();
    QCOMPARE(current()->tableName, QStringLiteral("形容快乐"));
    QCOMPARE(current()->templateType, TEMPLATE_TYPE_SQLITE_DB_ATOM);

    // Before any citation was right-clicked the name is empty: the missing file ".tsm" is asked about.
    gp_openAtomTemplateUnderCursorAct->setText(QString());
    QString question;
    TestSupport::answerNextMessageBox(QMessageBox::Cancel, &question);
    gp_openAtomTemplateUnderCursorAct->trigger();
    // Folder, empty name and extension put together give "Templates/Atom/.tsm".
    QVERIFY2(question.endsWith(QStringLiteral("Templates/Atom/.tsm")), qPrintable(question));
    // A name that leaves the atom folder is refused before any file is looked at.
    gp_openAtomTemplateUnderCursorAct->setText(QStringLiteral("打开原子模板: ../../x"));
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &question);
    gp_openAtomTemplateUnderCursorAct->trigger();
    // The variable is used again; the second answer replaces the earlier question with this text.
    QCOMPARE(question, QStringLiteral("模板文件不存在或模板格式错误!"));
}

// --- Text to template ---

void TestTemplateMenu::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("toggles");  // object names to flip, or "objectName=text" for a field
    QTest::addColumn<QStringList>("rows");
    // Two sentences with a full stop and a line break between them. Both split, so an empty piece
    // lies between the two separators, and by default it is skipped.
    const QString two = QStringLiteral("春天来了。\n花开了。");
    QTest::newRow("defaults") << two << QStringList() << QStringList{"春天来了。", "花开了。"};
    // The toggles flip a box from its default, so naming this one switches the separators off.
    QTest::newRow("without separators") << two << QStringList{"includeSeparatorCheckBox"} << QStringList{"春天来了", "花开了"};
    QTest::newRow("comma not ticked") << QStringLiteral("甲，乙,丙。") << QStringList() << QStringList{"甲，乙,丙。"};
    // One check box stands for the full-width and the half-width comma.
    QTest::newRow("comma ticked") << QStringLiteral("甲，乙,丙。") << QStringList{"commaCheckBox", "includeSeparatorCheckBox"}
                                  << QStringList{"甲", "乙", "丙"};
    // Characters with a meaning inside a regular expression's character class, each set as a
    // separator. "[" is not among them, so "e[f" stays whole.
    QTest::newRow("class characters")
        << QStringLiteral("a]b\\c^d-e[f") << QStringList{"other1LineEdit=]", "other2LineEdit=\\", "other3LineEdit=^", "other4LineEdit=-"}
        << QStringList{"a]", "b\\", "c^", "d-", "e[f"};
    // Flipping the boxes that are on by default leaves nothing to split at, and the text comes
    // back as a single piece, line break included.
    QTest::newRow("no separator: one piece")
        << QStringLiteral("甲。乙\n丙")
        << QStringList{"periodCheckBox", "semicolonCheckBox", "exclamationMarkCheckBox", "questionMarkCheckBox", "newLineCheckBox"}
        << QStringList{"甲。乙\n丙"};
    // With both widths off, neither "。" nor "." splits; the line break has no width and still
    // does.
    QTest::newRow("no width") << QStringLiteral("甲。乙.丙\n丁") << QStringList{"fullWidthCheckBox", "halfWidthCheckBox"}
                              << QStringList{"甲。乙.丙", "丁"};
    // "甲。。乙。" has an empty piece between the two stops and another after the last one.
    QTest::newRow("empty pieces kept") << QStringLiteral("甲。。乙。")
                                       << QStringList{"skipEmptyPartsCheckBox", "includeSeparatorCheckBox"}
                                       << QStringList{"甲", "", "乙", ""};
    // A piece made of a blank is not an empty one, so the skipping does not touch it.
    QTest::newRow("blank pieces stay") << QStringLiteral("甲\n \n乙") << QStringList() << QStringList{"甲", " ", "乙"};
    // The letter is kept at the end of its piece in the case found in the text: "aX", "bx".
    QTest::newRow("letter, any case") << QStringLiteral("aXbxc") << QStringList{"other1LineEdit=x"} << QStringList{"aX", "bx", "c"};
    QTest::newRow("letter, exact case") << QStringLiteral("aXbxc") << QStringList{"other1LineEdit=x", "caseInsensitiveCheckBox"}
                                        << QStringList{"aXbx", "c"};
    // Tab and space are dropped like a line break, even though separators are kept by default.
    QTest::newRow("tab and space") << QStringLiteral("a\tb c") << QStringList{"tabCheckBox", "spaceCheckBox"} << QStringList{"a", "b", "c"};
    // "[季节]" loses the full stop that other pieces would keep, so that the citation stays intact.
    QTest::newRow("citation keeps no separator") << QStringLiteral("[季节]。春天") << QStringList() << QStringList{"[季节]", "春天"};
}

void TestTemplateMenu::splitting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, toggles);
    QFETCH(QStringList, rows);
    makeWindow();
    // A local object with the window as parent: it is destroyed at the end of this function,
    // before cleanup() takes the window down.
    TextToTemplateDialog dialog(window.get());
    for (const QString &toggle : toggles) {
        const QString name = toggle.section(QLatin1Char('='), 0, 0);
        if (toggle.contains(QLatin1Char('='))) {
            auto *edit = dialog.findChild<QLineEdit *>(name);
            QVERIFY2(edit, qPrintable(name));
            // Everything after the first "=" is the field's text, so the separator itself may
            // contain further ones.
            edit->setText(toggle.section(QLatin1Char('='), 1));
        } else {
            auto *box = dialog.findChild<QCheckBox *>(name);
            QVERIFY2(box, qPrintable(name));
            box->toggle();
        }
    }
    // The text comes last, so the pieces are made with the options set above.
    dialog.setText(text);
    QCOMPARE(dialog.pieces(), rows);
}

void TestTemplateMenu::citationsAreRed()
{
    makeWindow();
    TextToTemplateDialog dialog(window.get());
    dialog.setText(QStringLiteral("[季节]\n[]\n春天\n[x"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("resultListWidget"));
    // Stands before the colour checks, which read items 0 to 3 and need them to exist.
    QCOMPARE(rowTexts(list), (QStringList{"[季节]", "[]", "春天", "[x"}));
    QCOMPARE(list->item(0)->foreground().color(), QColor(Qt::red));
    // Empty brackets, plain text and an unclosed bracket are no citations and keep the normal
    // colour.
    for (int i = 1; i < 4; ++i)
        QVERIFY(list->item(i)->foreground().color() != QColor(Qt::red));
}

void TestTemplateMenu::okAddsToTheCurrentPage()
{
    makeWindow();
    TemplateDialog *page = openWritten(QStringLiteral("Templates/t.tsm"),
                                       {{"c0", "c1", "c2", "c3"}, {"other"}});
    // Row 1 is "c1"; the pieces are inserted behind the current row, so they land between "c1" and
    // "c2".
    page->getContentList()->setCurrentRow(1);
    // Six characters, three sentences; "丁。" lies outside the selection and must not turn up.
    editorWith(QStringLiteral("甲。乙。丙。丁。"), 0, 6);
    window->textToTemplate();
    auto *dialog = window->findChild<TextToTemplateDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->pieces(), (QStringList{"甲。", "乙。", "丙。"}));
    // Watches the dialog past the click, which closes it and later deletes it.
    QPointer<TextToTemplateDialog> guard(dialog);
    dialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(rowTexts(page->getContentList()), (QStringList{"c0", "c1", "甲。", "乙。", "丙。", "c2", "c3"}));
    // The visible list and the tree item behind it have to agree, since saving and switching
    // entries depend on the item.
    QCOMPARE(TemplateItem::contentListTexts(page->getParagraphList()->topLevelItem(0)), rowTexts(page->getContentList()));
    QVERIFY(tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    // Either state will do right after the click: already deleted, or still there but hidden.
    QVERIFY(!guard || !guard->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestTemplateMenu::okRefusesWithoutAWritablePage()
{
    makeWindow();
    editorWith(QStringLiteral("甲。乙。"));
    // No template page current.
    while (tabs()->count() > 0)
        tabs()->removeTab(0);
    window->textToTemplate();
    auto *dialog = window->findChild<TextToTemplateDialog *>();
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    dialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(text, QStringLiteral("请手动选择要加入的模板， 然后重试！"));
    // The refused dialog stays open, so the user can choose a page and press OK again; the second
    // half of the test uses the same dialog.
    QVERIFY(dialog->isVisible());

    // A read-only page refuses too; the dialog stays with its text.
    TemplateDialog *page = openWritten(QStringLiteral("Templates/t.tsm"), {{"c0"}});
    page->setProperty("ReadOnly", true);
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    dialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();
    QVERIFY2(text.contains(QStringLiteral("只读")), qPrintable(text));
    QCOMPARE(rowTexts(page->getContentList()), QStringList{"c0"});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->pieces().size(), 2);
}

void TestTemplateMenu::okInAutomaticModeFillsTheNamedAtoms()
{
    writeTemplate(QStringLiteral("Templates/Atom/甲模板.tsm"), {{"a0"}});
    writeTemplate(QStringLiteral("Templates/Atom/乙模板.tsm"), {{"b0"}});
    makeWindow();
    // A line with a citation names the atom for the lines below it: A1 and A2 go to 甲模板, B1 goes
    // to 乙模板. The two lines before the first citation belong to no atom.
    editorWith(QStringLiteral("前言\n又一行\n[甲模板]\nA1\nA2\n[乙模板]\nB1"));
    window->textToTemplate();
    auto *dialog = window->findChild<TextToTemplateDialog *>();
    // Switches from the current page to the templates named in the text.
    dialog->findChild<QRadioButton *>(QStringLiteral("respectiveTemplateRadioButton"))->setChecked(true);
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    dialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();
    QVERIFY2(text.contains(QStringLiteral("2")), qPrintable(text));

    QMap<QString, QStringList> filled;
    for (int i = 0; i < tabs()->count(); ++i) {
        // The tabs may hold widgets that are not template pages; those give null and are passed
        // over.
        if (TemplateDialog *page = TemplateDialog::fromWidget(tabs()->widget(i))) {
            filled[QFileInfo(page->fileName).fileName()] = rowTexts(page->getContentList());
            // Compares both ways: the two atoms must carry a star, and the page from the start
            // must not.
            QCOMPARE(tabs()->tabText(i).startsWith(QLatin1Char('*')), page->fileName.contains(QStringLiteral("模板.tsm")));
        }
    }
    QCOMPARE(filled.value(QStringLiteral("甲模板.tsm")), (QStringList{"a0", "A1", "A2"}));
    QCOMPARE(filled.value(QStringLiteral("乙模板.tsm")), (QStringList{"b0", "B1"}));
    // The lines without an atom must not end up in the utilities page either.
    QCOMPARE(filled.value(QStringLiteral("常用工具.tsm")).filter(QStringLiteral("前言")), QStringList());
}

// --- Selections ---

void TestTemplateMenu::enabling_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("page");  // none, read-only, empty, entries
    QTest::addColumn<QList<bool>>("enabled");  // marker, search, paragraph, child, content
    QTest::newRow("no selection") << false << "entries" << QList<bool>{false, false, false, false, false};
    QTest::newRow("read-only page") << true << "read-only" << QList<bool>{true, true, false, false, false};
    // A new entry can be made on a page without any, but a child entry or a content row needs an
    // entry to go under.
    QTest::newRow("page without entries") << true << "empty" << QList<bool>{true, true, true, false, false};
    QTest::newRow("page with entries") << true << "entries" << QList<bool>{true, true, true, true, true};
    QTest::newRow("no page") << true << "none" << QList<bool>{true, true, false, false, false};
}

void TestTemplateMenu::enabling()
{
    QFETCH(bool, selection);
    QFETCH(QString, page);
    QFETCH(QList<bool>, enabled);
    makeWindow();
    // The window opens a template at its start; taking the tabs out gives every row the same empty
    // beginning. removeTab() does not delete the page.
    while (tabs()->count() > 0)
        tabs()->removeTab(0);
    if (page == QLatin1String("empty")) {
        // A root element without entries: it opens, yet offers nothing to add to.
        writeBytes(QStringLiteral("Templates/e.tsm"), "<?xml version=\"1.0\"?><template title=\"e\"/>");
        QCOMPARE(window->openTemplate(QStringLiteral("Templates/e.tsm")), 0);
    } else if (page != QLatin1String("none")) {
        TemplateDialog *p = openWritten(QStringLiteral("Templates/t.tsm"), {{"c"}});
        p->setProperty("ReadOnly", page == QLatin1String("read-only"));
    }
    // From 0 to 0 is a cursor without a selection, from 0 to 2 covers the whole word.
    editorWith(QStringLiteral("美丽"), 0, selection ? 2 : 0);
    // The states are worked out when the menu is about to show, so they would be stale without
    // this signal.
    emit window->templateMenu->aboutToShow();
    const QList<bool> states = {gp_addTemplateMarkerAct->isEnabled(), gp_searchAtomTemplateTOCAct->isEnabled(),
                                gp_newTemplateParagraphFromSelectionAct->isEnabled(),
                                gp_newTemplateChildParagraphFromSelectionAct->isEnabled(),
                                gp_newTemplateContentFromSelectionAct->isEnabled()};
    QCOMPARE(states, enabled);
    // Splitting is offered in every row, also without a selection or a page.
    QVERIFY(gp_textToTemplateAct->isEnabled());
}

void TestTemplateMenu::selectionCommands()
{
    makeWindow();
    TemplateDialog *page = openWritten(QStringLiteral("Templates/t.tsm"), {{"c0", "c1"}, {"d0"}});
    QTreeWidget *tree = page->getParagraphList();
    // The empty paragraph in the middle must make neither an entry nor a content row.
    const QString text = QStringLiteral("甲\n\n乙");
    editorWith(text, 0, text.size());

    tree->setCurrentItem(tree->topLevelItem(0));
    window->newTemplateParagraphFromSelection();
    // The new entries go directly behind the current one, in the order of the text; the current
    // entry stays current.
    QCOMPARE(topLevelTitles(tree), (QStringList{"e", "甲", "乙", "e"}));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));

    window->newTemplateChildParagraphFromSelection();
    QTreeWidgetItem *first = tree->topLevelItem(0);
    // Content rows and child entries are children of the same item: c0 and c1 come first, the two
    // new entries follow at 2 and 3.
    QCOMPARE(first->childCount(), 4);
    QCOMPARE(first->child(2)->text(0), QStringLiteral("甲"));
    QVERIFY(TemplateItem::isEntry(first->child(3)));

    page->getContentList()->setCurrentRow(0);
    window->newTemplateContentFromSelection();
    QCOMPARE(rowTexts(page->getContentList()), (QStringList{"c0", "甲", "乙", "c1"}));
    // contentListTexts() leaves the child entries out, so the item matches the list on the page
    // although it has more children.
    QCOMPARE(TemplateItem::contentListTexts(first), rowTexts(page->getContentList()));
    QVERIFY(tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));

    // A read-only page says so and keeps what it has.
    page->setProperty("ReadOnly", true);
    // The three commands have the same signature, so the list of member pointers can be run
    // through in one loop.
    for (auto command : {&MainWindow::newTemplateParagraphFromSelection, &MainWindow::newTemplateChildParagraphFromSelection,
                         &MainWindow::newTemplateContentFromSelection}) {
        QString warning;
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &warning);
        (window.get()->*command)();
        QVERIFY2(warning.contains(QStringLiteral("只读")), qPrintable(warning));
    }
    // Four entries and four rows, the same as before the three refused commands.
    QCOMPARE(topLevelTitles(tree).size(), 4);
    QCOMPARE(rowTexts(page->getContentList()).size(), 4);
}

void TestTemplateMenu::markerAndCatalogueSearch()
{
    makeWindow();
    MdiChild *editor = editorWith(QStringLiteral("她很美丽。\n他很英俊。"), 2, 4);
    window->addTemplateMarker();
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很[美丽]。\n他很英俊。"));
    // One undo takes back both brackets, so the marker is a single step for the user.
    editor->undo();
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很美丽。\n他很英俊。"));
    // Sets the text again without a selection; the marker then has nothing to wrap and changes
    // nothing.
    editorWith(editor->toPlainText());
    window->addTemplateMarker();
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很美丽。\n他很英俊。"));
    // Across a paragraph break: the break stays.
    editorWith(editor->toPlainText(), 2, 8);
    // Positions 2 to 8 run from "美" over the break to behind "很". The brackets go to the two ends,
    // so they stand in different paragraphs.
    window->addTemplateMarker();
    QCOMPARE(editor->toPlainText(), QStringLiteral("她很[美丽。\n他很]英俊。"));

    // Searching filters the catalogue by the first paragraph of the selection.
    editorWith(QStringLiteral("美丽\n英俊"), 0, 5);
    window->searchAtomTemplateTOC();
    TemplateDialog *catalogue = current();
    QVERIFY(catalogue && catalogue->fileName.endsWith(QStringLiteral("原子模板库.tsm")));
    QStringList shown;
    for (QComboBox *box : catalogue->findChildren<QComboBox *>())
        shown << box->currentText();
    QVERIFY2(shown.contains(QStringLiteral("美丽")), qPrintable(shown.join(QLatin1Char('|'))));
    // "英俊" is in the selection too, but in its second paragraph.
    QVERIFY(!shown.contains(QStringLiteral("英俊")));
}

void TestTemplateMenu::hitsBecomeAnAtom()
{
    makeWindow();
    acceptNextFileDialog();
    // Four hits with one repeated: the second "一" is dropped and the order of first appearance is
    // kept.
    const QString file = window->saveSelectedItemsAsAtomTemplate(QStringLiteral("春光"),
                                                                 {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("一"), QStringLiteral("三")});
    QCOMPARE(file, QDir::current().absoluteFilePath(QStringLiteral("Templates/Atom/春光.tsm")));
    QCOMPARE(rowTexts(current()->getContentList()), (QStringList{"一", "二", "三"}));
    const QString written = templateText(file);
    QVERIFY2(written.contains(QStringLiteral("<content>三</content>")), qPrintable(written));
    // The atom is written on creation, so its page carries no star.
    QVERIFY(!tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    // The catalogue cites a new atom once, as with atoms made from the menu.
    QCOMPARE(templateText(CATALOGUE).count(QStringLiteral("[春光]")), 1);

    // Cancelled: nothing is made.
    TestSupport::answerNextModal([](QWidget *widget) { widget->close(); });
    // The empty string tells the caller that no file was chosen, and the check below makes sure
    // that none was left on disk.
    QVERIFY(window->saveSelectedItemsAsAtomTemplate(QStringLiteral("秋色"), {QStringLiteral("x")}).isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("Templates/Atom/秋色.tsm")));
}

// Supplies the program's main function. The .moc file follows below because the class with
// Q_OBJECT is defined in this source file, and its generated code needs the full definition above
// it.
TESSARINE_TEST_MAIN(TestTemplateMenu)
#include "tst_templatemenu.moc"
