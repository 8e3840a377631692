/*
 * Drives a main window through its tab actions, tab context menu, live log page and window menu,
 * and checks which pages remain and what the menus hold. The window fixture is set up and torn
 * down around each test, and template pages are closed first so that a test starts from the search
 * page. The close actions take their target from the tab widget's clickedWidgetIndex property, so
 * it has to be set before an action is triggered. Pages are held in QPointer, which tells a
 * deleted page from one that was only taken out of the tabs.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/outputdialogex.h"
#include "editor/mdiarea.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

// The title goes in unescaped, so it must hold no XML special characters.
QByteArray templateXml(const QString &title)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"" + title.toUtf8()
           + "\"><entry title=\"e\"><content>c</content></entry></template>\n";
}

// The texts of the next popup menu's entries ("-" for a separator); the menu is closed.
void readNextPopup(QStringList *texts)
{
    // The call that opens the menu does not return until the menu closes, so the reading is done
    // by a timer started beforehand. texts must live until the popup has been read.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, texts]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // No popup yet: the next tick, 10 ms later, looks again.
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            *texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menu->close();
        // One timer serves one popup. It is running its own timeout here, so it is deleted later
        // rather than at once.
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

class TestBottomTabs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupClose_data();
    void groupClose();
    void closeOthersAsksBeforeClosingAnything();
    void contextMenuFollowsTheClickedTab_data();
    void contextMenuFollowsTheClickedTab();
    void liveLogTab();
    void windowMenuNumbersTheDocuments();

private:
    QTabWidget *tabs() const { return window->mainTabWidget; }
    // Tabs: the search page, then one template page per name.
    QList<QPointer<QWidget>> openPages(const QStringList &names);

    TestSupport::WindowFixture fixture;
    // Refers to the fixture's pointer itself, not to one window, so it stays right when the
    // fixture replaces the window between tests.
    std::unique_ptr<MainWindow> &window = fixture.window;
};

void TestBottomTabs::init()
{
    fixture.setUp();
    fixture.closeTemplatePages();
}

void TestBottomTabs::cleanup()
{
    fixture.tearDown();
    // This global outlives the window, and liveLogTab switches a bit of it on; without the reset
    // it would carry over into the next test.
    g_logOutputType = 0;
}

QList<QPointer<QWidget>> TestBottomTabs::openPages(const QStringList &names)
{
    QList<QPointer<QWidget>> pages;
    // The search page takes index 0, so at first pages.at(i) is the page at tab i, which lets the
    // tests use tab numbers as indexes into this list.
    pages << tabs()->widget(0);
    QDir().mkpath(QStringLiteral("Templates"));
    for (const QString &name : names) {
        QFile file(QStringLiteral("Templates/") + name + QStringLiteral(".tsm"));
        if (file.open(QIODevice::WriteOnly))
            file.write(templateXml(name));
        // Closed before opening, so that the window reads the full text and not an empty file
        // still waiting in the buffer.
        file.close();
        window->openTemplate(file.fileName());
        // Relies on openTemplate making the new page the current one.
        pages << tabs()->currentWidget();
    }
    return pages;
}

void TestBottomTabs::groupClose_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicked");
    // The original tab numbers of the pages that stay, in order. With five tabs, closing to the
    // right of 1 leaves 0 and 1; "close all" takes the search page too, and nothing lies to the
    // right of 4.
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("close") << "closeTabAct" << 2 << QList<int>{0, 1, 3, 4};
    QTest::newRow("close all") << "closeAllTabsAct" << 2 << QList<int>{};
    QTest::newRow("close others") << "closeOtherTabsAct" << 2 << QList<int>{2};
    QTest::newRow("close right of 1") << "closeRightTabsAct" << 1 << QList<int>{0, 1};
    QTest::newRow("close right of last") << "closeRightTabsAct" << 4 << QList<int>{0, 1, 2, 3, 4};
}

void TestBottomTabs::groupClose()
{
    QFETCH(QString, action);
    QFETCH(int, clicked);
    QFETCH(QList<int>, kept);
    const QList<QPointer<QWidget>> pages = openPages({"A", "B", "C", "D"});
    QCOMPARE(tabs()->count(), 5);
    QAction *trigger = action == QLatin1String("closeTabAct")         ? window->closeTabAct
                       : action == QLatin1String("closeAllTabsAct")   ? window->closeAllTabsAct
                       : action == QLatin1String("closeOtherTabsAct") ? window->closeOtherTabsAct
                                                                      : window->closeRightTabsAct;
    tabs()->setProperty("clickedWidgetIndex", clicked);
    trigger->trigger();
    QCOMPARE(tabs()->count(), kept.size());
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(tabs()->widget(i), pages.at(kept.at(i)).data());
    // Closed template pages are deleted; the search page only leaves the tabs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The posted deletions were just carried out by hand, as no event loop runs here to do it;
    // before that, the pointers of closed pages would not be null yet.
    for (int i = 1; i < pages.size(); ++i)
        QCOMPARE(pages.at(i).isNull(), !kept.contains(i));
    QVERIFY(pages.at(0));
    // The window's own list must have dropped the closed pages too, or it would point at deleted
    // widgets.
    for (QWidget *page : window->templateDialogList)
        QVERIFY(tabs()->indexOf(page) >= 0);
}

void TestBottomTabs::closeOthersAsksBeforeClosingAnything()
{
    const QList<QPointer<QWidget>> pages = openPages({"A", "B", "C"});
    // Tab 1 is A, the file that the question has to name.
    window->setTemplateModified(true, 1);
    // A page still being read is never closed.
    TemplateDialog::fromWidget(pages.at(2))->getParagraphList()->setProperty(TemplateItem::BUSY_PROPERTY, true);
    tabs()->setProperty("clickedWidgetIndex", 3);
    {
        TestSupport::MessageBoxCloser closer;
        window->closeOtherTabsAct->trigger();
        // One question, and all four tabs are still there afterwards: even the search page, which
        // has nothing to save, must not go before the answer.
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().startsWith(QStringLiteral("模板已经修改，您确定不保存模板直接继续吗?")));
        QVERIFY(closer.texts.first().contains(QStringLiteral("A.tsm")));
    }
    QCOMPARE(tabs()->count(), 4);

    TestSupport::answerNextMessageBox(QMessageBox::Yes);
    window->closeOtherTabsAct->trigger();
    // Of the four tabs, the search page and the modified A are closed. B stays because it is busy
    // and C because it was clicked, so they move to 0 and 1.
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->widget(0), pages.at(2).data());
    QCOMPARE(tabs()->widget(1), pages.at(3).data());
    // Cleared so that the page can be closed again when the fixture is torn down.
    TemplateDialog::fromWidget(pages.at(2))->getParagraphList()->setProperty(TemplateItem::BUSY_PROPERTY, false);
}

void TestBottomTabs::contextMenuFollowsTheClickedTab_data()
{
    QTest::addColumn<int>("templates");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QStringList>("entries");

    const QString open = QStringLiteral("系统默认程序打开所在目录");
    // The entries depend on the tab count and the position: a lone tab offers just its own
    // closing, the last tab has no "close right" entry, and a template page adds the read-only
    // entry between separators.
    QTest::newRow("single search tab") << 0 << 0 << QStringList{"关闭", "-", open};
    QTest::newRow("first of two") << 1 << 0 << QStringList{"关闭", "关闭所有", "关闭其它", "关闭右侧分页", "-", open};
    QTest::newRow("template, last of two") << 1 << 1 << QStringList{"关闭", "关闭所有", "关闭其它", "-", "设为只读", "-", open};
}

void TestBottomTabs::contextMenuFollowsTheClickedTab()
{
    QFETCH(int, templates);
    QFETCH(int, clicked);
    QFETCH(QStringList, entries);
    openPages(QStringList{"A", "B"}.mid(0, templates));
    window->show();
    // Tab rectangles are reliable only after the window has been laid out, and the click position
    // is computed from one.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(tabs()->tabBar()->tabRect(clicked).isValid());
    const QPoint pos = tabs()->tabBar()->tabRect(clicked).center();
    QWidget *page = tabs()->widget(clicked);
    if (TemplateDialog::fromWidget(page)) {
        // Page and action are set to disagree, so that the check further down passes only if
        // opening the menu copied the page's state to the action.
        page->setProperty("ReadOnly", true);
        window->templateReadOnlyAct->setChecked(false);
    }

    QStringList shown;
    // Has to come before the menu call, which blocks until this reader closes the menu.
    readNextPopup(&shown);
    window->showTabWidgetCustomContextMenu(pos);
    QCOMPARE(shown, entries);
    QCOMPARE(tabs()->property("clickedWidgetIndex").toInt(), clicked);
    QCOMPARE(window->openContainingDirectoryUsingSystemApp4TabWidgetAct->isEnabled(),
             TemplateDialog::fromWidget(page) != nullptr);
    // The shared read-only action shows the clicked page's state.
    if (TemplateDialog::fromWidget(page))
        QVERIFY(window->templateReadOnlyAct->isChecked());

    // Off every tab: no menu.
    shown.clear();
    // No reader is waiting here, so a menu that opened by mistake would hold up the test.
    window->showTabWidgetCustomContextMenu(QPoint(-50, -50));
    QCOMPARE(tabs()->property("clickedWidgetIndex").toInt(), -1);
}

void TestBottomTabs::liveLogTab()
{
    window->logOutputAct->setChecked(true);
    QVERIFY(g_logOutputType & LOG_OUTPUT_WINDOW);
    const int log = tabs()->indexOf(gp_logOutputDialog);
    QVERIFY(log >= 0);
    // The context menu's close leaves the live log as it was.
    tabs()->setProperty("clickedWidgetIndex", log);
    window->closeTabAct->trigger();
    QCOMPARE(tabs()->indexOf(gp_logOutputDialog), -1);
    QVERIFY(window->logOutputAct->isChecked());
    QVERIFY(g_logOutputType & LOG_OUTPUT_WINDOW);

    window->activateTab(QStringLiteral("LogOutputDialog"));
    // Unlike the menu's close action, closeTab also unchecks the log action and clears the window
    // bit. The dialog object itself survives both ways.
    window->closeTab(tabs()->indexOf(gp_logOutputDialog));
    QVERIFY(!window->logOutputAct->isChecked());
    QVERIFY(!(g_logOutputType & LOG_OUTPUT_WINDOW));
    QVERIFY(gp_logOutputDialog);

    window->activateTab(QStringLiteral("OutputDialog"));
    window->activateTab(QStringLiteral("OutputDialog"));
    // The second activation reuses the page: the search page and one output page make two tabs.
    QCOMPARE(tabs()->count(), 2);
}

void TestBottomTabs::windowMenuNumbersTheDocuments()
{
    QDir().mkpath(QStringLiteral("docs"));
    QStringList names;
    // The third name holds an ampersand, which Qt would take as a shortcut mark in a menu text.
    for (int i = 1; i <= 10; ++i)
        names << (i == 3 ? QStringLiteral("a&b.txt") : QStringLiteral("d%1.txt").arg(i));
    for (const QString &name : qAsConst(names)) {
        QFile file(QStringLiteral("docs/") + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text");
        file.close();
        window->open(QFileInfo(file).absoluteFilePath());
    }
    window->updateWindowMenu();
    const QList<QAction *> actions = window->windowMenu->actions();
    // The document entries are those after the separator; what stands before it is not counted.
    const int first = actions.indexOf(window->windowMenuSeparatorAct) + 1;
    QCOMPARE(actions.size() - first, 10);
    QCOMPARE(actions.at(first)->text(), QStringLiteral("&1 d1.txt"));
    // The ampersand of the file name is doubled so that it is shown as a character, while the
    // single one before the number makes 3 the shortcut key.
    QCOMPARE(actions.at(first + 2)->text(), QStringLiteral("&3 a&&b.txt"));
    QCOMPARE(actions.at(first + 8)->text(), QStringLiteral("&9 d9.txt"));
    // A shortcut is one key, so the tenth entry has a number but no mark.
    QCOMPARE(actions.at(first + 9)->text(), QStringLiteral("10 d10.txt"));
    // The document opened last is the active one, so its entry alone carries the check that the
    // first one lacks.
    QVERIFY(actions.at(first + 9)->isChecked());
    QVERIFY(!actions.at(first)->isChecked());
}

TESSARINE_TEST_MAIN(TestBottomTabs)
#include "tst_bottomtabs.moc"
