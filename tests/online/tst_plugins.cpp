/*
 * Fills a temporary folder with good, odd and forbidden plug-in libraries and checks what
 * PluginManager and PluginManagerDialog make of them. Whether a library was loaded is read from
 * one environment variable per module. Nothing here unsets these variables, so the test that
 * expects no loading has to stand before those that load; Qt Test runs the slots in the order of
 * their declaration. The folder is filled once and shared, while the window is set up anew for
 * each test and g_superUser is put back after it.
 */
#include "tests/app/logcapture.h"
#include "tests/testsupport.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "online/plugindialogs.h"
#include "online/pluginmanager.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Keep in step with the file table in initTestCase: a module left out here escapes the checks that
// nothing was loaded.
const QStringList allModules = {"alpha", "beta", "nullwidget", "noproperties", "wrongiid", "hidden", "writable"};

// For "alpha" this looks for TST_PLUGIN_LOADED_alpha. Only the presence of the variable counts, so
// an empty value also means loaded.
bool loaded(const QString &module)
{
    return qEnvironmentVariableIsSet(qPrintable(QStringLiteral("TST_PLUGIN_LOADED_") + module));
}

} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void outsideDeveloperModeNothingLoads();
    void developerModeLoadsTheGoodOnes();
    void managerDialogListsThem();
    void emptyAndMissingFolders();

private:
    QString module(const QString &name) const;
    TestSupport::WindowFixture fixture;
    QTemporaryDir dir;
    QString folder;
};

QString TestPlugins::module(const QString &name) const
{
    // TEST_PLUGIN_DIR must be a string literal, since it is joined with the next one at compile
    // time.
    return QStringLiteral(TEST_PLUGIN_DIR "/libtst_plugin_") + name + QStringLiteral(".so");
}

void TestPlugins::initTestCase()
{
    folder = dir.filePath(QStringLiteral("plugins"));
    QVERIFY(QDir().mkpath(folder));
    // Mode 0755 is set outright, whatever the umask: a folder that others may write to is refused
    // as a whole, and the loading tests would then find nothing.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Names chosen so that the order ignores case: a, B, c, d, e.
    const QList<QPair<QString, QString>> files = {
        {"alpha", "a_alpha.so"},        {"beta", "B_beta.so"},         {"nullwidget", "c_null.so"},
        {"noproperties", "d_plain.so"}, {"wrongiid", "e_other.so"},    {"hidden", ".f_hidden.so"},
        {"writable", "g_writable.so"},
    };
    for (const auto &file : files)
        QVERIFY(QFile::copy(module(file.first), QDir(folder).filePath(file.second)));
    // Mode 0660. The group's write bit is what gets this file skipped, so it has to be set after
    // the copy.
    QFile::setPermissions(QDir(folder).filePath("g_writable.so"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    // Neither this text file nor the directory sub.so below may turn up as a plug-in; the dialog
    // test counts on exactly four rows.
    QFile text(QDir(folder).filePath(QStringLiteral("readme.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a library\n");
    text.close();
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("sub.so")));
    // Copying must not load anything, and a variable inherited from the calling shell would spoil
    // the later checks.
    for (const QString &name : allModules)
        QVERIFY(!loaded(name));
}

void TestPlugins::init()
{
    fixture.setUp();
    // The window's own manager may appear only after setUp returns. Waiting for it keeps that
    // start-up out of the test body, where g_superUser may be on.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.window->pluginManager, 15000);
}

void TestPlugins::cleanup()
{
    // Cleanup also runs after a failed check, so the global flag cannot leak into the next test.
    g_superUser = false;
    fixture.tearDown();
}

void TestPlugins::outsideDeveloperModeNothingLoads()
{
    g_superUser = false;
    PluginManager manager(fixture.window.get(), folder);
    manager.loadAllPlugins();
    QVERIFY(manager.statusBarWidgets().isEmpty());
    QVERIFY(manager.getAllPluginsBriefInfo().isEmpty());
    for (const QString &name : allModules)
        QVERIFY2(!loaded(name), qPrintable(name));
    QVERIFY(!fixture.window->findChild<QLabel *>(QStringLiteral("AlphaWidget")));
}

void TestPlugins::developerModeLoadsTheGoodOnes()
{
    g_superUser = true;
    MainWindow *window = fixture.window.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->statusBar()->objectName() == QLatin1String("EditorStatusBar"));
    // Measured before loading; the plug-in widgets are later expected to be 6 pixels lower, for
    // example 24 in a bar of 30.
    const int barHeight = window->statusBar()->height();

    TestSupport::MessageBoxCloser boxes;
    LogCapture log;
    PluginManager manager(window, folder);
    manager.loadAllPlugins();

    // The whole list is compared, so a second box for any other file would fail here too.
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("加载推广插件失败!")});
    for (const char *name : {"alpha", "beta", "nullwidget", "noproperties"})
        QVERIFY2(loaded(name), name);
    // These three must be turned away before loading, not after it, or their variables would be
    // set.
    for (const char *name : {"wrongiid", "hidden", "writable"})
        QVERIFY2(!loaded(name), name);
    QVERIFY(LogCapture::contains(QStringLiteral("Hidden file in the plug-in folder skipped:")));
    QVERIFY(LogCapture::contains(QStringLiteral("Not a library, skipped:")));
    QVERIFY(LogCapture::contains(QStringLiteral("Plug-in writable by group or others, skipped:")));

    const QList<QWidget *> widgets = manager.statusBarWidgets();
    // Four modules were loaded but only two give a widget. Alpha comes first because case is
    // ignored; by plain character codes B_beta.so (B is 66) would precede a_alpha.so (a is 97).
    QCOMPARE(widgets.size(), 2);
    QCOMPARE(widgets.at(0)->objectName(), QStringLiteral("AlphaWidget"));
    QCOMPARE(widgets.at(1)->objectName(), QStringLiteral("BetaWidget"));
    QCOMPARE(widgets.at(0)->height(), barHeight - 6);

    // B stands left of a, both left of the bar's own permanent widgets,
    // through a switch to no document and back.
    const auto checkOrder = [window, &widgets]() {
        // Asked for on each call, because the window may have another status bar after the switch
        // of documents.
        QStatusBar *bar = window->statusBar();
        QTRY_VERIFY(widgets.at(0)->parentWidget() == bar && widgets.at(1)->parentWidget() == bar);
        QTRY_VERIFY(widgets.at(0)->isVisible());
        QVERIFY(widgets.at(1)->x() < widgets.at(0)->x());
        QVERIFY(widgets.at(0)->x() < window->readOnlyToolButton->x());
    };
    // A check that fails inside the lambda leaves only the lambda: the test is marked as failed
    // but runs on.
    checkOrder();
    window->mdiArea->closeAllSubWindows();
    QTRY_VERIFY(window->mdiArea->subWindowList().isEmpty());
    // Lets events left over from the closing run before the new document is opened.
    QTest::qWait(100);
    QVERIFY(widgets.at(0) && widgets.at(1));
    window->newFile();
    checkOrder();
    QCOMPARE(manager.statusBarWidgets().size(), 2);
}

void TestPlugins::managerDialogListsThem()
{
    g_superUser = true;
    TestSupport::MessageBoxCloser boxes;
    PluginManagerDialog dialog(nullptr, folder);
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("pluginsTableWidget"));
    QCOMPARE(table->rowCount(), 4);
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 0)->text();
    // Rows follow the order of the file names. The last is the module without properties, which is
    // listed with an empty name rather than dropped.
    QCOMPARE(names, (QStringList{"Alpha", "Beta", "Null", ""}));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1.2"));
    QCOMPARE(table->item(3, 2)->text(), QString());
    // This cell has no item at all, whereas the empty version in row 3 is an item with empty text.
    QVERIFY(!table->item(0, 1));
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(boxes.texts.isEmpty());

    const auto details = [&dialog]() {
        QStringList shown;
        // Has to be armed before the click, which returns only once the modal window is closed.
        // For the same reason the reference to shown stays valid.
        TestSupport::answerNextModal([&shown](QWidget *widget) {
            for (QLabel *label : widget->findChildren<QLabel *>())
                shown << label->text();
            for (QLineEdit *edit : widget->findChildren<QLineEdit *>())
                shown << edit->text();
            widget->close();
        });
        dialog.findChild<QPushButton *>(QStringLiteral("detailsPushButton"))->click();
        return shown;
    };
    const QStringList first = details();
    QVERIFY(first.contains(QStringLiteral("Alpha")));
    QVERIFY(first.contains(QStringLiteral("已加载")));
    QVERIFY(first.contains(QStringLiteral("2026-12-01")));
    QVERIFY(first.contains(QDir(folder).filePath(QStringLiteral("a_alpha.so"))));

    table->setCurrentCell(-1, -1);
    const QStringList none = details();
    // Counts entries that are exactly "-", so a hyphen inside a path or a date does not matter.
    QCOMPARE(none.count(QStringLiteral("-")), 5);
}

void TestPlugins::emptyAndMissingFolders()
{
    g_superUser = true;
    QTemporaryDir empty;
    PluginManagerDialog dialog(nullptr, empty.path());
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("pluginsTableWidget"));
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->currentRow(), -1);

    LogCapture log;
    PluginManager missing(nullptr, empty.filePath(QStringLiteral("nothing/plugins")));
    // The folder reads as empty, not as the path asked for, when it cannot be entered.
    QCOMPARE(missing.pluginsFolder(), QString());
    QVERIFY(LogCapture::contains(QStringLiteral("cd plugins directory failed: ") + empty.filePath("nothing")));
    QVERIFY(missing.getAllPluginsBriefInfo().isEmpty());

    // A folder others may write to is refused as a whole.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOther);
    // g_superUser is on here, so the empty list comes from the folder's permissions and not from
    // the mode.
    PluginManager shared(nullptr, folder);
    QVERIFY(shared.getAllPluginsBriefInfo().isEmpty());
    QFile::setPermissions(folder, QFile::permissions(folder) & ~QFile::WriteOther);
}

TESSARINE_TEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
