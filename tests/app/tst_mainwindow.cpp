/*
 * Builds real main windows on cleared settings and checks what they read, show, log and store.
 * Most tests put a QVariantMap into makeWindow(), then inspect the window's members, its actions
 * or the values found by stored(). The settings and g_superUser are shared between tests, so both
 * must be set before the window is constructed, and cleanup() resets the flag afterwards. Work
 * that the window defers runs only once a test turns the event loop. The start-up driver and the
 * crashing diagnostics run in child processes, and their results are read from a log file or an
 * exit status.
 */
#include "app/actiontables.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "tests/app/logcapture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Besides the window title and the exit question, this name forms the settings file and the data
// folder of the child program, so a change here moves those paths too.
const QString programName = QStringLiteral("Tessarine自动写作软件(Zenith版)");

// A document that refuses to close, as an editor does when its save is cancelled.
class RefusingDocument : public QWidget
{
protected:
    // An ignored close event keeps the widget open, which is how one row of close() makes the
    // whole window stay.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// Clears the settings before writing the preset, so a key left out of the map is absent for the
// window, as on a first start. g_superUser is no setting: a test that needs it sets it before this
// call.
std::unique_ptr<MainWindow> makeWindow(const QVariantMap &preset = {})
{
    TestSupport::clearSettings();
    {
        // The inner scope ends the QSettings object, and so writes its values out, before the
        // window is constructed.
        QSettings settings;
        for (auto it = preset.begin(); it != preset.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    return std::make_unique<MainWindow>();
}

// A template file and a database file with one table.
void writeTemplateAndDatabase(const QString &templateFile, const QString &databaseFile)
{
    // The function returns void because QVERIFY leaves a failing function with a bare return.
    QFile file(templateFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"a\"><entry title=\"e\"/></template>\n");
    file.close();
    {
        // The handle lives in its own scope because removeDatabase() expects no QSqlDatabase or
        // query to be using the connection any more. Removing it also frees the name "fixture" for
        // the next caller.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(databaseFile);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (content TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// Reads through a fresh QSettings after a sync, so the result is what was stored and not what a
// window member holds. An absent key gives an invalid QVariant, which close() uses to tell "never
// written" from a value.
QVariant stored(const QString &key)
{
    QSettings settings;
    settings.sync();
    return settings.value(key);
}

// Text alone does not identify an action: "关闭" is used for closing both a window and a tab, and
// the status tip tells them apart. Returns each match instead of the first, so callers can check
// for none, one or two.
QList<QAction *> actionsWith(const MainWindow &window, const QString &text, const QString &tip)
{
    QList<QAction *> found;
    for (QAction *action : window.catalogueActions())
        if (action->text() == text && action->statusTip() == tip)
            found << action;
    return found;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also when a check failed and
    // the test returned early. Without it, developer mode would leak into the next window and
    // change its actions.
    void cleanup();

    void titleAndCommandTables();
    // A slot ending in _data only fills the rows for the slot of the same name; QtTest runs it
    // first and does not count it as a test.
    void styleAndIconSize_data();
    void styleAndIconSize();
    void autoSaveIntervals_data();
    void autoSaveIntervals();

    void deferredStartUpOpensOneEmptyDocument();
    void commandLineFilesOpenInOrder();
    void commandLineOfTheRealProgram();
    void developerModeNotice();

    void close_data();
    void close();

    void catalogueCounts_data();
    void catalogueCounts();
    void everyTableRowIsAnAction();
    void textsAndTips_data();
    void textsAndTips();
    void generatorCodes_data();
    void generatorCodes();
    void shortcuts_data();
    void shortcuts();
    void exclusiveGroups();
    void memoryDiagnosticCancel();
    void diagnosticsFailInDefinedWays_data();
    void diagnosticsFailInDefinedWays();
    void exceptionDiagnosticThrowsTwice();
};

void TestMainWindow::cleanup()
{
    g_superUser = false;
}

void TestMainWindow::titleAndCommandTables()
{
    // The first window is destroyed before the second is made, so gp_mainWindow has to be set anew
    // and global values changed by the first construction are still there for the second.
    auto first = makeWindow();
    first.reset();
    auto window = makeWindow();
    QCOMPARE(window->windowTitle(), programName);
    QCOMPARE(gp_mainWindow, window.get());
    // Built twice, still one "/Mac".
    QCOMPARE(g_iconPathPrefix, QStringLiteral(":/Images/Mac"));

    // The sizes catch an entry added or lost in either map; the lookups below catch a wrong
    // pairing.
    QCOMPARE(g_commandScriptMap.size(), 8);
    QCOMPARE(g_commandNameMap.size(), 10);
    QCOMPARE(g_commandScriptMap.value(COMMAND_ID_WORD_CLOUD), QStringLiteral("./Utilities/WordCloud.py"));
    QCOMPARE(g_commandScriptMap.value(COMMAND_ID_DIRECTORY_CHAR_FREQUENCY),
             QStringLiteral("./Utilities/CharFreqCounter.py"));
    // A command can have a name without a script: COMMAND_ID_SEGMENTATION_FULL_MODE is absent
    // here, yet its text is found in the name map. contains() is needed because value() returns an
    // empty string for a missing key and for an empty entry alike.
    QVERIFY(!g_commandScriptMap.contains(COMMAND_ID_FULL_MODE_SEGMENTATION));
    QVERIFY(!g_commandScriptMap.contains(COMMAND_ID_SEGMENTATION_FULL_MODE));
    QCOMPARE(g_commandNameMap.value(COMMAND_ID_SEGMENTATION_FULL_MODE), QStringLiteral("分词(全模式)"));
    QCOMPARE(g_commandNameMap.value(COMMAND_ID_POS_HIGHLIGHT), QStringLiteral("根据指定词性高亮标注"));
    QVERIFY(window->findChild<QObject *>(QStringLiteral("mdiTabBar")));
}

void TestMainWindow::styleAndIconSize_data()
{
    // An invalid QVariant in the first two columns means that the key is not written at all, which
    // differs from storing 0.
    QTest::addColumn<QVariant>("lastStyleId");
    QTest::addColumn<QVariant>("iconSize");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("iconAction");

    QTest::newRow("first start") << QVariant() << QVariant() << 0 << 0;
    QTest::newRow("stored theme and size") << QVariant(5) << QVariant(2) << 5 << 2;
    // 255 is treated like a missing size and gives action 0, while the stored style 1 is kept.
    QTest::newRow("size 255 means absent") << QVariant(1) << QVariant(255) << 1 << 0;
    // There are three size actions, so 0 to 2 are usable; 7 here and -1 in the next row both fall
    // back to 0.
    QTest::newRow("size out of range") << QVariant(0) << QVariant(7) << 0 << 0;
    QTest::newRow("negative size") << QVariant(0) << QVariant(-1) << 0 << 0;
    QTest::newRow("small icons") << QVariant(8) << QVariant(1) << 8 << 1;
}

void TestMainWindow::styleAndIconSize()
{
    QFETCH(QVariant, lastStyleId);
    QFETCH(QVariant, iconSize);
    QFETCH(int, style);
    QFETCH(int, iconAction);
    QVariantMap preset;
    if (lastStyleId.isValid())
        preset.insert(QStringLiteral("LastStyleId"), lastStyleId);
    if (iconSize.isValid())
        preset.insert(QStringLiteral("ToolBarIconSize"), iconSize);
    auto window = makeWindow(preset);

    QCOMPARE(window->currentStyleId, style);
    // The settings must agree with the window after construction. With 7 stored for the icon size,
    // the value read back is 0, so the rejected number does not survive to the next start.
    QCOMPARE(stored(QStringLiteral("LastStyleId")).toInt(), style);
    QCOMPARE(stored(QStringLiteral("ToolBarIconSize")).toInt(), iconAction);
    // Exactly one action may be checked: for a stored 2 the expected states are false, false,
    // true.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window->toolBarIconSizeActs[i]->isChecked(), i == iconAction);
}

void TestMainWindow::autoSaveIntervals_data()
{
    QTest::addColumn<QVariant>("fileMinutes");
    QTest::addColumn<QVariant>("templateMinutes");
    // The expected columns are unsigned because QTEST fetches a column in the type of the value it
    // is compared with.
    QTest::addColumn<uint>("file");
    QTest::addColumn<uint>("templ");
    QTest::newRow("defaults") << QVariant() << QVariant() << 5u << 3u;
    // A stored 0 gives the same intervals as no stored value, 5 and 3.
    QTest::newRow("zero") << QVariant(0) << QVariant(0) << 5u << 3u;
    QTest::newRow("stored") << QVariant(7) << QVariant(11) << 7u << 11u;
}

void TestMainWindow::autoSaveIntervals()
{
    QFETCH(QVariant, fileMinutes);
    QFETCH(QVariant, templateMinutes);
    QVariantMap preset;
    if (fileMinutes.isValid())
        preset.insert(QStringLiteral("AutoSaveFileInterval"), fileMinutes);
    if (templateMinutes.isValid())
        preset.insert(QStringLiteral("AutoSaveTemplateInterval"), templateMinutes);
    auto window = makeWindow(preset);
    // The two intervals are independent: the row with 7 and 11 would fail if one key were read for
    // both.
    QTEST(window->autoSaveFileInterval, "file");
    QTEST(window->autoSaveTemplateInterval, "templ");
    // A stored 0 stays 0: only the window falls back.
    if (fileMinutes.isValid())
        QCOMPARE(stored(QStringLiteral("AutoSaveFileInterval")).toInt(), fileMinutes.toInt());
}

void TestMainWindow::deferredStartUpOpensOneEmptyDocument()
{
    // The capture starts before the window exists, so calls made during construction would be
    // recorded too.
    LogCapture log;
    auto window = makeWindow();
    // No event loop has run since construction, so the objects made by the deferred start-up must
    // still be null.
    QVERIFY(!window->autoGenInputDialog);
    QVERIFY(!window->pluginManager);
    // QTRY turns the event loop until the plugin manager exists or 10 seconds have passed. It
    // serves as the sign that the deferred start-up is done, which is why the dialogs are checked
    // without a further wait.
    QTRY_VERIFY_WITH_TIMEOUT(window->pluginManager, 10000);
    // Comparing the whole list proves two things at once: newFile() ran once, and neither a
    // template nor a file was opened.
    QCOMPARE(LogCapture::starting({QStringLiteral("void MainWindow::newFile()"),
                                   QStringLiteral("void MainWindow::openTemplate("),
                                   QStringLiteral("void MainWindow::open(const QString&)")}),
             QStringList{QStringLiteral("void MainWindow::newFile()")});
    QVERIFY(window->autoGenInputDialog);
    QVERIFY(window->autoGenInputDialog4Advertisement);
    QVERIFY(window->autoGenInputDialog4AdvertisementSoft);
    QVERIFY(window->poemConfigDialog);
    QCOMPARE(window->windowTitle(), programName);
}

void TestMainWindow::commandLineFilesOpenInOrder()
{
    auto window = makeWindow();
    // The documents exist, so opening them raises no error box.
    QTemporaryDir folder;
    // These two stay empty, as opening them needs no content; the template and the database get
    // theirs from the helper below.
    for (const char *name : {"c.txt", "A.TSM"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The template and the database exist too, so their pages open without a question.
    writeTemplateAndDatabase(folder.filePath(QStringLiteral("a.tsm")), folder.filePath(QStringLiteral("b.db")));
    const QString previous = QDir::currentPath();
    // The names are passed without a folder, so the current directory has to be the temporary one
    // for them to resolve.
    QDir::setCurrent(folder.path());
    LogCapture log;
    // The first argument is the program's own name and is not opened, so five arguments give four
    // calls. The suffix is matched by case: "a.tsm" goes to openTemplate(), but "A.TSM" goes to
    // open() like a plain document.
    window->openCommandLineFiles({QStringLiteral("tessarine"), QStringLiteral("a.tsm"), QStringLiteral("b.db"),
                                  QStringLiteral("c.txt"), QStringLiteral("A.TSM")});
    const QStringList calls = LogCapture::starting({QStringLiteral("void MainWindow::newFile()"),
                                                     QStringLiteral("void MainWindow::openTemplate("),
                                                     QStringLiteral("void MainWindow::open(const QString&)")});
    // The size is checked first because a failure returns here, before the list is indexed up to
    // 3.
    QCOMPARE(calls.size(), 4);
    QVERIFY2(calls[0].contains(QStringLiteral("fileName = \"a.tsm\"")) && calls[0].endsWith(QStringLiteral("templateType = 1 create = false")), qPrintable(calls[0]));
    QVERIFY2(calls[0].contains(QStringLiteral("index = -1 autoClose = false")), qPrintable(calls[0]));
    // Both kinds go through openTemplate() and differ in the type passed: 1 for the template file,
    // 128 for the database.
    QVERIFY2(calls[1].contains(QStringLiteral("fileName = \"b.db\"")) && calls[1].contains(QStringLiteral("templateType = 128")), qPrintable(calls[1]));
    QCOMPARE(calls[2], QStringLiteral("void MainWindow::open(const QString&) fileName = \"c.txt\""));
    QCOMPARE(calls[3], QStringLiteral("void MainWindow::open(const QString&) fileName = \"A.TSM\""));
    // The old directory is restored while the temporary folder still exists, so later tests do not
    // run in a deleted one.
    QDir::setCurrent(previous);
}

void TestMainWindow::commandLineOfTheRealProgram()
{
    // The real start-up, given files, closing its window after the deferred start-up ran.
    QTemporaryDir home;
    const QString folder = home.path() + QStringLiteral("/.local/share/Orvane/") + programName;
    {
        // Written straight to the file under the temporary home, not to this process's own
        // settings. The scope ends before the child starts, so the values are on disk when it
        // reads them.
        QSettings settings(home.path() + QStringLiteral("/.config/Orvane/") + programName + QStringLiteral(".conf"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("LogOutputTo"), 1);
        settings.setValue(QStringLiteral("LogLevel"), 0);
    }
    QProcessEnvironment env = TestSupport::childEnvironment(home.path());
    // The child gets its closing delay from the environment; without one, nobody would close its
    // window and the wait below would run out.
    env.insert(QStringLiteral("TESSARINE_CLOSE_AFTER_MS"), QStringLiteral("2500"));
    QProcess process;
    process.setProcessEnvironment(env);
    // The documents exist (the program runs in its own folder, so by full path).
    const QString c = home.filePath(QStringLiteral("c.txt"));
    const QString upper = home.filePath(QStringLiteral("A.TSM"));
    for (const QString &name : {c, upper}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString a = home.filePath(QStringLiteral("a.tsm"));
    const QString b = home.filePath(QStringLiteral("b.db"));
    writeTemplateAndDatabase(a, b);
    // Unlike the direct call in the previous test, the driver is given no program name here, since
    // QProcess supplies that argument itself.
    process.start(QStringLiteral(TESSARINE_STARTUP_DRIVER), {a, b, c, upper});
    // The exit code means something only once the process has finished, so the wait is checked
    // before it.
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);

    const QStringList logs = QDir(folder).entryList(QDir::Files);
    // One start must leave exactly one log file; first() below relies on it.
    QCOMPARE(logs.size(), 1);
    QFile file(folder + QLatin1Char('/') + logs.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList calls;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Cuts the 36 characters in front of the message. A shorter line, such as the empty one
        // after the last newline, becomes an empty string and matches none of the prefixes.
        const QString message = line.mid(36);
        // The utilities template opens at every start, before the command line.
        if (message.contains(QStringLiteral("常用工具.tsm")))
            continue;
        if (message.startsWith(QLatin1String("void MainWindow::newFile()"))
            || message.startsWith(QLatin1String("void MainWindow::openTemplate("))
            || message.startsWith(QLatin1String("void MainWindow::open(const QString&)")))
            calls << message;
    }
    QCOMPARE(calls.size(), 4);
    // The quotes make the full path match as a whole, and the space after the number matters:
    // "templateType = 1" without it would also match "templateType = 128".
    QVERIFY2(calls[0].contains(QLatin1Char('"') + a + QLatin1Char('"')) && calls[0].contains(QStringLiteral("templateType = 1 ")), qPrintable(calls[0]));
    QVERIFY2(calls[1].contains(QLatin1Char('"') + b + QLatin1Char('"')) && calls[1].contains(QStringLiteral("templateType = 128 ")), qPrintable(calls[1]));
    // The order is checked by position, so the documents must follow the template and the database
    // just as on the command line.
    QCOMPARE(calls[2], QStringLiteral("void MainWindow::open(const QString&) fileName = \"%1\"").arg(c));
    QCOMPARE(calls[3], QStringLiteral("void MainWindow::open(const QString&) fileName = \"%1\"").arg(upper));
}

void TestMainWindow::developerModeNotice()
{
    // Set before construction, since the window's title and actions depend on it.
    g_superUser = true;
    auto window = makeWindow();
    QString text;
    QString title;
    // The answer is arranged before the event loop turns, because the box is modal and would
    // otherwise hold up the start-up. The lambda writes into locals of this function, which
    // outlive it as the box appears during the wait below.
    TestSupport::answerNextModal([&text, &title](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Ok)->click();
    });
    // The strings are compared right after this wait, so the box must have been answered by the
    // time the plugin manager exists.
    QTRY_VERIFY_WITH_TIMEOUT(window->pluginManager, 15000);
    QCOMPARE(title, QStringLiteral("!!! 警告 !!!"));
    // The start and the end of the notice are fixed; the numbered items between them may change
    // without touching this test.
    QVERIFY(text.startsWith(QStringLiteral("您当前系统设置为超级用户(SuperUser), 以下预览/测试功能可见，请谨慎使用!\n1, 主界面状态栏里的推广条.")));
    QVERIFY(text.endsWith(QStringLiteral("9, 帮助 -> 显示为超级用户增加的功能.\n\n内部功能和设置方式，请勿外传!!!")));
    QCOMPARE(window->windowTitle(), programName + QStringLiteral("    !!! 您当前系统设置为超级用户，请谨慎使用 !!!"));
}

void TestMainWindow::close_data()
{
    // "warning" is the stored setting before the close and "warningAfter" the one after it. "tick"
    // and "button" describe the answer to the box and are unused where no box appears.
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("refusingDocument");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("warningAfter");

    QTest::newRow("no warning") << false << false << QString() << false << true << false;
    // Ticking the box counts even when the close is cancelled: the window stays open, but the
    // warning is off afterwards.
    QTest::newRow("ticked, cancelled") << true << true << QStringLiteral("取消") << false << false << false;
    QTest::newRow("unticked, cancelled") << true << false << QStringLiteral("取消") << false << false << true;
    QTest::newRow("ticked, confirmed") << true << true << QStringLiteral("确定") << false << true << false;
    // No question is asked here, yet the close fails because a document inside the window refuses
    // its own.
    QTest::newRow("refusing document") << false << false << QString() << true << false << false;
}

void TestMainWindow::close()
{
    QFETCH(bool, warning);
    QFETCH(bool, tick);
    QFETCH(QString, button);
    QFETCH(bool, refusingDocument);
    QFETCH(bool, closed);
    QFETCH(bool, warningAfter);

    auto window = makeWindow({{QStringLiteral("ShowExitWarning"), warning}});
    // The window has to be visible first, or the later isVisible() check would pass without the
    // close having done anything.
    window->show();
    if (refusingDocument)
        window->mdiArea->addSubWindow(new RefusingDocument)->show();
    QString text;
    if (warning) {
        // Registered before close(), which does not return until the modal box is answered.
        TestSupport::answerNextModal([tick, button, &text](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            text = box->windowTitle() + QLatin1Char('|') + box->text();
            QCOMPARE(box->checkBox()->text(), QStringLiteral("不再提示！"));
            box->checkBox()->setChecked(tick);
            // The button is found by its label, so the row's text must match the one shown: "取消"
            // cancels and "确定" confirms.
            for (QAbstractButton *b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
    }
    QCOMPARE(window->close(), closed);
    if (warning)
        QCOMPARE(text, QStringLiteral("警告!|确认要退出") + programName + QStringLiteral("吗?"));
    QCOMPARE(window->isVisible(), !closed);
    QCOMPARE(stored(QStringLiteral("ShowExitWarning")).toBool(), warningAfter);
    // Only a close that goes through writes the window's state.
    QCOMPARE(stored(QStringLiteral("MainWindowSize")).isValid(), closed);
}

void TestMainWindow::catalogueCounts_data()
{
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<int>("atomEmbellish");
    QTest::addColumn<int>("count");
    // The counts add up: 287 at a normal start, 1 more with the atom embellish setting and 11 more
    // in developer mode, so both together give 287 + 1 + 11 = 299.
    QTest::newRow("normal start") << false << 0 << 287;
    QTest::newRow("atom embellish") << false << 1 << 288;
    QTest::newRow("developer mode") << true << 0 << 298;
    // The value 2 stands beside the 1 above to show that a setting other than 0 adds the same
    // single action.
    QTest::newRow("everything") << true << 2 << 299;
}

void TestMainWindow::catalogueCounts()
{
    QFETCH(bool, superUser);
    QFETCH(int, atomEmbellish);
    g_superUser = superUser;
    auto window = makeWindow({{QStringLiteral("EnableAtomTemplateEmbellish"), atomEmbellish}});
    QTEST(window->catalogueActions().size(), "count");
    // Actions that are not created must leave a null pointer, so code that uses them can test for
    // it.
    QCOMPARE(gp_atomTemplateEmbellishAct != nullptr, atomEmbellish != 0);
    QCOMPARE(window->superUserAdditionAct != nullptr, superUser);
    QCOMPARE(window->memoryLeakAct != nullptr, superUser);
    // Every action belongs to the window and starts enabled.
    for (QAction *action : window->catalogueActions())
        QCOMPARE(action->parent(), window.get());
}

void TestMainWindow::everyTableRowIsAnAction()
{
    auto window = makeWindow();
    using namespace ActionTables;
    for (const Single &row : singles()) {
        // A row names its action either by a member of the window or by a global pointer; the
        // global is read only when the member is null.
        QAction *action = row.member ? window.get()->*row.member : *row.global;
        // This window is built in normal mode with cleared settings, so rows with either flag must
        // have no action. They are skipped below once their null pointer is confirmed.
        const bool exists = !(row.flags & (DeveloperOnly | AtomEmbellishOnly));
        QCOMPARE(action != nullptr, exists);
        if (!action)
            continue;
        QVERIFY(window->catalogueActions().contains(action));
        // A row without a tip must give an empty status tip, and one without an icon a null icon.
        QCOMPARE(action->statusTip(), row.tip ? QString::fromUtf8(row.tip) : QString());
        QCOMPARE(action->isCheckable(), bool(row.flags & Checkable));
        QCOMPARE(action->icon().isNull(), row.icon == nullptr);
    }
    for (const Generator &row : generators()) {
        // Generator rows carry no condition here, so their actions must exist in this normal
        // start.
        QAction *action = window.get()->*row.member;
        QCOMPARE(action->text(), QString::fromUtf8(row.text));
        QCOMPARE(action->statusTip(), QString::fromUtf8(row.tip));
    }
    for (const Theme &row : themes())
        QVERIFY((window.get()->*row.member)->isCheckable());
    QCOMPARE(window->zoomActs[2]->isChecked(), true);
    // The two neighbouring actions differ in their data: one carries 1, the other an invalid
    // QVariant.
    QCOMPARE(window->newTemplateContentAct->data().toInt(), 1);
    QVERIFY(!window->newTemplateParagraphAct->data().isValid());
    QVERIFY(gp_openAtomTemplateUnderCursorAct->text().isEmpty());
    QVERIFY(window->windowMenuSeparatorAct->isSeparator());
}

void TestMainWindow::textsAndTips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    // How many actions must carry exactly this text and tip. A 2 marks a pair that is meant to
    // occur twice; a 0 marks an action that must not be created.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("superUser");

    QTest::newRow("about") << (QStringLiteral("关于") + programName) << QStringLiteral("查看关于信息") << 1 << false;
    QTest::newRow("bug report") << QStringLiteral("Bug汇报") << QStringLiteral("给\"Tessarine\"开发团队发邮件, 提bug") << 1 << false;
    QTest::newRow("character design") << QStringLiteral("人物设计") << QStringLiteral("自动生成职场设计") << 1 << false;
    QTest::newRow("two open-folder actions") << QStringLiteral("系统默认程序打开所在目录") << QStringLiteral("系统默认程序打开所在目录") << 2 << false;
    QTest::newRow("two new entries") << QStringLiteral("新增条目") << QStringLiteral("创建新的模板项") << 2 << false;
    QTest::newRow("two edit entries") << QStringLiteral("修改条目") << QStringLiteral("修改当前条目的内容") << 2 << false;
    // This row and the next share their text, so only the tip shows whether the document or the
    // template is meant.
    QTest::newRow("document read-only") << QStringLiteral("设为只读") << QStringLiteral("当前文档设为只读.") << 1 << false;
    QTest::newRow("template read-only") << QStringLiteral("设为只读") << QStringLiteral("当前模板设为只读.") << 1 << false;
    QTest::newRow("window close") << QStringLiteral("关闭") << QStringLiteral("关闭当前活动窗口") << 1 << false;
    QTest::newRow("tab close") << QStringLiteral("关闭") << QStringLiteral("关闭当前分页") << 1 << false;
    QTest::newRow("black and white") << QStringLiteral("黑名单 + 白名单模式校对") << QStringLiteral("通过黑名单 + 白名单模式进行文本校对") << 1 << false;
    QTest::newRow("preferences preview") << QStringLiteral("首选项Ex (只有界面，没实际功能)") << QStringLiteral("设置首选项") << 1 << false;
    QTest::newRow("emotion") << QStringLiteral("情感") << QStringLiteral("自动生成情感描述") << 1 << false;
    QTest::newRow("log") << QStringLiteral("实时显示运行日志") << QStringLiteral("实时显示运行日志") << 1 << false;
    // The same pair is looked up twice, expecting 0 matches in normal mode and 1 in developer
    // mode.
    QTest::newRow("super user, normal start") << QStringLiteral("显示为超级用户增加的功能") << QStringLiteral("显示显示超级用户增加的功能") << 0 << false;
    QTest::newRow("super user") << QStringLiteral("显示为超级用户增加的功能") << QStringLiteral("显示显示超级用户增加的功能") << 1 << true;
    QTest::newRow("crash test") << QStringLiteral("删除野指针") << QStringLiteral("删除野指针: delete(uninitialized pointer)") << 1 << true;
    QTest::newRow("theme") << QStringLiteral("黑色") << QStringLiteral("使用黑色皮肤") << 1 << false;
}

void TestMainWindow::textsAndTips()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(bool, superUser);
    g_superUser = superUser;
    auto window = makeWindow();
    QTEST(actionsWith(*window, text, tip).size(), "count");
}

// The hand-written rows pin chosen codes independently of the table, so a wrong number in the
// table is caught. The rows made from the table then check that each action is wired to its code;
// their "table " prefix keeps the row names apart.
void TestMainWindow::generatorCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("name");
    // The codes that differ from table order or from their template's name.
    QTest::newRow("标题") << QStringLiteral("标题") << 4 << false;
    QTest::newRow("美女") << QStringLiteral("美女") << 5 << false;
    QTest::newRow("都市言情") << QStringLiteral("都市言情") << 38 << false;
    QTest::newRow("武侠") << QStringLiteral("武侠") << 39 << false;
    QTest::newRow("情感") << QStringLiteral("情感") << 37 << false;
    QTest::newRow("自建") << QStringLiteral("自建") << 32 << false;
    QTest::newRow("男名") << QStringLiteral("男名") << 58 << true;
    QTest::newRow("外星") << QStringLiteral("外星") << 64 << true;
    // And every row of the table.
    for (const ActionTables::Generator &row : ActionTables::generators())
        QTest::newRow(qPrintable(QStringLiteral("table ") + QString::fromUtf8(row.text)))
            << QString::fromUtf8(row.text) << row.code << row.name;
}

void TestMainWindow::generatorCodes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(bool, name);
    auto window = makeWindow();
    QAction *action = nullptr;
    // The action is found through its table row, since the row holds the member pointer that leads
    // to it.
    for (const ActionTables::Generator &row : ActionTables::generators())
        if (QString::fromUtf8(row.text) == text)
            action = window.get()->*row.member;
    QVERIFY(action);
    LogCapture log;
    action->trigger();
    // The name column picks which slot must be called: "男名" expects autoGenNameGeneric with 58,
    // "标题" expects autoGenGeneric with 4.
    const QString call = name ? QStringLiteral("void MainWindow::autoGenNameGeneric(int) code = %1")
                              : QStringLiteral("void MainWindow::autoGenGeneric(int) code = %1");
    // Both slots are searched for, so a second call or a call to the wrong one makes the list
    // differ.
    QCOMPARE(LogCapture::starting({QStringLiteral("void MainWindow::autoGenGeneric("),
                                   QStringLiteral("void MainWindow::autoGenNameGeneric(int)")}),
             QStringList{call.arg(code)});
}

void TestMainWindow::shortcuts_data()
{
    // An empty key means that no shortcut is stored, and the row then expects the built-in one.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QKeySequence>("expected");

    QTest::newRow("open template") << QString() << QString() << QStringLiteral("打开模板") << QStringLiteral("打开模板") << QKeySequence(QStringLiteral("Ctrl+Alt+O"));
    QTest::newRow("quit") << QString() << QString() << QStringLiteral("退出") << QStringLiteral("退出本程序") << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("close window") << QString() << QString() << QStringLiteral("关闭") << QStringLiteral("关闭当前活动窗口") << QKeySequence(QStringLiteral("Ctrl+F4"));
    // An empty sequence is the expected result here, not a gap: only the window's close action has
    // Ctrl+F4.
    QTest::newRow("tab close has none") << QString() << QString() << QStringLiteral("关闭") << QStringLiteral("关闭当前分页") << QKeySequence();
    QTest::newRow("help") << QString() << QString() << QStringLiteral("帮助") << QStringLiteral("本软件的帮助") << QKeySequence(Qt::Key_F1);
    QTest::newRow("select all") << QString() << QString() << QStringLiteral("全选") << QStringLiteral("全选当前文档内容") << QKeySequence();
    // The standard keys depend on the platform, so the expectation uses the same symbolic key
    // instead of fixed letters.
    QTest::newRow("open") << QString() << QString() << QStringLiteral("打开") << QStringLiteral("打开文档") << QKeySequence(QKeySequence::Open);
    QTest::newRow("find") << QString() << QString() << QStringLiteral("查找") << QStringLiteral("查找替换文本") << QKeySequence(QKeySequence::Find);
    QTest::newRow("stored open") << QStringLiteral("Shortcuts/OpenFile") << QStringLiteral("Ctrl+K") << QStringLiteral("打开") << QStringLiteral("打开文档") << QKeySequence(QStringLiteral("Ctrl+K"));
    // Select all has no shortcut of its own, as an earlier row shows, but a stored one still
    // applies.
    QTest::newRow("stored select all") << QStringLiteral("Shortcuts/SelectAll") << QStringLiteral("Ctrl+Shift+A") << QStringLiteral("全选") << QStringLiteral("全选当前文档内容") << QKeySequence(QStringLiteral("Ctrl+Shift+A"));
    // Text that is no key sequence must not leave the action without a shortcut; it keeps Ctrl+Q.
    QTest::newRow("unreadable stored key") << QStringLiteral("Shortcuts/Quit") << QStringLiteral("???") << QStringLiteral("退出") << QStringLiteral("退出本程序") << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("marker") << QString() << QString() << QStringLiteral("标识为模板") << QStringLiteral("将所选内容标识为模板") << QKeySequence(QStringLiteral("Ctrl+Shift+T"));
}

void TestMainWindow::shortcuts()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QVariantMap preset;
    if (!key.isEmpty())
        preset.insert(key, value);
    auto window = makeWindow(preset);
    const QList<QAction *> found = actionsWith(*window, text, tip);
    // Exactly one match is required before first() is used, which also shows that text and tip are
    // unique for this row.
    QCOMPARE(found.size(), 1);
    QTEST(found.first()->shortcut(), "expected");
}

void TestMainWindow::exclusiveGroups()
{
    auto window = makeWindow();
    // trigger() acts like a click, so the exclusive group unchecks the other actions by itself.
    window->toolBarIconSizeActs[1]->trigger();
    QCOMPARE(window->toolBarIconSizeActs[0]->isChecked(), false);
    QCOMPARE(window->toolBarIconSizeActs[1]->isChecked(), true);
    QCOMPARE(window->toolBarIconSizeActs[2]->isChecked(), false);
    window->zoomActs[5]->trigger();
    // Action 2 is checked after construction, so this also shows that the old zoom choice is
    // cleared.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(window->zoomActs[i]->isChecked(), i == 5);
    // The theme action must do more than move the check mark: it also has to change
    // currentStyleId.
    window->styleDarkAct->trigger();
    QVERIFY(!window->styleGrayAct->isChecked());
    QCOMPARE(window->currentStyleId, 2);
    // Encodings have no group.
    window->encodingActs[0]->setChecked(true);
    // In an exclusive group this second check would have cleared the first.
    window->encodingActs[1]->setChecked(true);
    QVERIFY(window->encodingActs[0]->isChecked());
}

void TestMainWindow::memoryDiagnosticCancel()
{
    // memoryLeakAct is null outside developer mode, so the flag is needed before it can be
    // triggered.
    g_superUser = true;
    auto window = makeWindow();
    LogCapture log;
    QString text;
    // The answer is set up first because the question blocks inside trigger(). Cancel ends the
    // diagnostic before its costly part, which the log line confirms.
    TestSupport::answerNextMessageBox(QMessageBox::Cancel, &text);
    window->memoryLeakAct->trigger();
    QCOMPARE(text, QStringLiteral("此项测试有可能耗时很久，且导致系统极慢，甚至崩溃，请保存好所有文档，然后继续, 您确定继续吗?"));
    QVERIFY(LogCapture::contains(QStringLiteral("User canceled!")));
}

void TestMainWindow::diagnosticsFailInDefinedWays_data()
{
    QTest::addColumn<QString>("slot");
    // The signal that must end the child; 0 means that the slot has to return and the child exit
    // normally.
    QTest::addColumn<int>("signal");
    QTest::newRow("段错误") << "segmentationFault" << SIGSEGV;
    QTest::newRow("栈溢出") << "stackOverflow" << SIGSEGV;
    QTest::newRow("abort异常终止") << "abortFunc" << SIGABRT;
    QTest::newRow("assert断言为否") << "assertFalse" << SIGABRT;
    QTest::newRow("删除野指针") << "deleteUninitializedPointer" << SIGSEGV;
    // These last three must come back without a crash, unlike the five above.
    QTest::newRow("除以零") << "divisionByZero" << 0;
    QTest::newRow("缓冲区溢出") << "bufferOverflow" << 0;
    QTest::newRow("释放野指针") << "freeUninitializedPointer" << 0;
}

void TestMainWindow::diagnosticsFailInDefinedWays()
{
    QFETCH(QString, slot);
    QFETCH(int, signal);
    g_superUser = true;
    auto window = makeWindow();
    // Each diagnostic runs in a forked copy of the process, so a crash ends the child and leaves
    // the test run alive. The child has its own copy of the window made before the fork.
    const pid_t child = fork();
    if (child == 0) {
        // The test library's own crash handlers would turn every crash into an abort.
        std::signal(SIGSEGV, SIG_DFL);
        std::signal(SIGABRT, SIG_DFL);
        // The crashes are expected, so core files are switched off for the child.
        const struct rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // Keeps the child's messages out of the test output, which it shares with the parent.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        // The slot has to run inside this call: the child never enters an event loop, so a queued
        // call would be lost.
        QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData(), Qt::DirectConnection);
        // Reached only if the slot returns. _exit() skips destructors and exit handlers, so the
        // child neither tears down the copied window nor goes on with the remaining tests.
        _exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    // The status can be read only after waitpid() has returned this child.
    QCOMPARE(waitpid(child, &status, 0), child);
    if (signal == 0) {
        // The kind of ending is checked first, because WEXITSTATUS and WTERMSIG have a meaning
        // only for a normal exit and a signal respectively.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    } else {
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), signal);
    }
}

void TestMainWindow::exceptionDiagnosticThrowsTwice()
{
    g_superUser = true;
    auto window = makeWindow();
    LogCapture log;
    // Called directly, not through an action or the event loop, so the second exception travels
    // straight to this macro. The log lines below show that the first one was caught inside the
    // function.
    QVERIFY_EXCEPTION_THROWN(window->throwException(), std::exception);
    QVERIFY(LogCapture::contains(QStringLiteral("Exception catched")));
    QVERIFY(LogCapture::contains(QStringLiteral("Next throw 2 without catch!")));
    // Runs in this process without a fork because it returns normally, as its row with signal 0
    // requires.
    window->divisionByZero();
    QVERIFY(LogCapture::contains(QStringLiteral("b = 0")));
}

TESSARINE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
