/*
 * Drives a real MainWindow through opening, saving, auto-saving, reloading and closing documents,
 * and checks the outcome in the editors, on disk, in the settings and in the status bar. One
 * window is built in initTestCase and shared; init empties it before each data row and supplies a
 * fresh temporary folder and known settings. Calls that show a dialog, message box or popup block
 * until it is answered, so the answering helper has to be armed before such a call. A test that
 * builds a second window must afterwards point gp_mainWindow and gp_fileSystemWatcher back at the
 * shared one.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "editor/tsfilesystemmodel.h"
#include "tests/editor/documentfiles.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextCursor>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <memory>

namespace {

// Replaces the whole text through a cursor of its own, so the change is an ordinary edit that
// marks the document modified and leaves the editor free to stay in the background. An empty text
// still removes the selection, which clears the document while it keeps counting as edited.
void typeText(MdiChild *child, const QString &text)
{
    QTextCursor cursor(child->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

// Answers the next file dialog with a typed name, or cancels it.
void answerFileDialog(const QString &fileName)
{
    // The name is captured by value because the lambda runs after this function has returned, from
    // inside the event loop of the dialog that the next call opens.
    TestSupport::answerNextModal([fileName](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        // Some other modal widget is closed rather than ignored; left open, it would keep the call
        // under test blocked.
        if (!dialog) {
            widget->close();
            return;
        }
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        // Qt's own dialog reads the name from its line edit on accept, so the full path is written
        // there as well. If the dialog has no such child, the lookup gives null and selectFile
        // alone has to do.
        dialog->selectFile(fileName);
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(fileName);
        // accept() is protected in QFileDialog but public in QDialog. The cast gets past the
        // access check, and the virtual call still runs the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Answers every message box with the button while it lives, counting them.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button) : button(button)
    {
        // A box shown with exec() runs a nested event loop in which timers keep firing, so polling
        // can answer it while the code that opened it is blocked.
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] {
            // The same box may still be the active modal widget at the next tick, and comparing
            // with last keeps it from being counted twice. A box at a reused address is still
            // answered, because the QPointer turns null once the old box is destroyed.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == last)
                return;
            last = box;
            // The text is taken before the click, since the click can end the box. The box has to
            // offer the chosen button: button() returns null for one it lacks. The this-> is
            // needed because plain button would name the constructor's parameter, which the lambda
            // does not capture.
            texts << box->text();
            box->button(this->button)->click();
        });
        timer.start();
    }
    QStringList texts;

private:
    QMessageBox::StandardButton button;
    QTimer timer;
    QPointer<QMessageBox> last;
};

// The entries of the next popup menu, separators as empty texts; the menu is closed.
void readNextPopup(QStringList *entries, QList<bool> *enabled)
{
    // The timer lives on the heap because it has to outlast this function, which returns before
    // the menu opens. The two output lists are filled later through their pointers, so the caller
    // must keep them alive until the menu has closed.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, entries, enabled] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopping first means the same menu is read once. Deletion is deferred because this code
        // runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        for (QAction *action : menu->actions()) {
            *entries << (action->isSeparator() ? QString() : action->text());
            *enabled << action->isEnabled();
        }
        // Closing the menu ends its event loop, so the call that popped it up can return to the
        // test.
        menu->close();
    });
    timer->start();
}

// Lists the editors in the order they were created, whatever was activated since, so first() is
// the oldest one. Sub-windows holding something else, such as the web page widgets of the tests,
// fail the cast and are left out.
QList<MdiChild *> editors(const MainWindow &window)
{
    QList<MdiChild *> found;
    for (QMdiSubWindow *sub : window.mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            found << child;
    return found;
}

// Goes through gp_mainWindow, so the result belongs to the shared window only while that pointer
// refers to it; closingTheWindow restores it for this reason.
QTabBar *tabBar()
{
    return gp_mainWindow->findChild<QTabBar *>(QStringLiteral("mdiTabBar"));
}

// Reads the stored list through a QSettings object of its own, so tests see what was written and
// not what the menu shows. A missing key gives an empty list.
QStringList recentList()
{
    QSettings settings;
    return settings.value(QStringLiteral("RecentFileList")).toStringList();
}

} // namespace

// Each private slot is a test run by Qt Test, apart from the init and cleanup hooks and the _data
// slots, which supply the rows. The rows of one test share the window but not its documents, since
// init runs before each row.
class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void activeEditor();
    void recentFiles();
    void sameFileThroughAnotherPath_data();
    void sameFileThroughAnotherPath();
    void blankDocumentGivesWay_data();
    void blankDocumentGivesWay();
    void openDialog_data();
    void openDialog();
    void autoSaveTiming_data();
    void autoSaveTiming();
    void saveMessages_data();
    void saveMessages();
    void saveAll();
    void outsideChangePrompt_data();
    void outsideChangePrompt();
    void outsideChangesWhileInactive();
    void closedDocumentIsNotAskedAbout();
    void encodingMenu_data();
    void encodingMenu();
    void statusBarFollowsActiveDocument();
    void statusBarRightAfterLoading_data();
    void statusBarRightAfterLoading();
    void untitledAutoSaveSaysItOnce();
    void tabContextMenu_data();
    void tabContextMenu();
    void windowMenuAndCloseCommands();
    void directoryDock_data();
    void directoryDock();
    void closingTheWindow_data();
    void closingTheWindow();

public slots:
    // Called by name through QDesktopServices, so it has to be a slot. Being public keeps it out
    // of the test run, as Qt Test treats private slots as test functions.
    void captureUrl(const QUrl &url) { openedUrls << url; }

private:
    // Removes every sub-window without questions.
    void clearDocuments();
    // Returns whichever editor is active once open() is done, so null if none is active, and the
    // previously active editor if nothing new came to the front.
    MdiChild *openFile(const QString &fileName);

    std::unique_ptr<MainWindow> window;
    // Replaced for each row; destroying the old object deletes its folder with the files in it.
    std::unique_ptr<QTemporaryDir> dir;
    QList<QUrl> openedUrls;
};

void TestDocuments::initTestCase()
{
    // Cleared before the window exists, so that nothing it reads while being built comes from an
    // earlier run.
    TestSupport::clearSettings();
    window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The deferred start-up opens its empty document first.
    QTRY_VERIFY_WITH_TIMEOUT(window->pluginManager, 15000);
    // File URLs meant for the desktop end up in captureUrl, so tests can compare them and no
    // outside program is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "captureUrl");
}

void TestDocuments::cleanupTestCase()
{
    // The handler is a raw pointer to this object, so it is withdrawn before the object goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    clearDocuments();
    // Destroyed here, while the application object still exists; widgets must not outlive it.
    window.reset();
}

void TestDocuments::init()
{
    // Comes before the folder is replaced: no editor or watch may still refer to files that vanish
    // with the old QTemporaryDir.
    clearDocuments();
    dir = std::make_unique<QTemporaryDir>();
    QSettings().remove(QStringLiteral("RecentFileList"));
    // One row of saveMessages sets this to 2, so it has to be put back for each row.
    QSettings().setValue(QStringLiteral("BackupFileBeforeSave"), 0);
    // Drops the fixed clock that autoSaveTiming installs; the file interval below is also changed
    // there.
    window->autoSaveClock = nullptr;
    window->autoSaveFileInterval = 5;
    window->autoSaveTemplateInterval = 3;
    openedUrls.clear();
    // outsideChangesWhileInactive moves the activation to another window, and the prompts and key
    // presses of other tests need the shared window active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestDocuments::clearDocuments()
{
    // subWindowList returns a list of its own, so sub-windows can be removed and deleted during
    // the loop. They are deleted instead of closed, and the modified flag is cleared first, so no
    // question about unsaved text comes up.
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList()) {
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
        window->mdiArea->removeSubWindow(sub);
        delete sub;
    }
    // Watches are removed by hand as the editors were not closed in the normal way; a leftover
    // path could raise a prompt in the next row. The check for an empty list avoids the warning
    // that removePaths prints for one.
    if (gp_fileSystemWatcher && !gp_fileSystemWatcher->files().isEmpty())
        gp_fileSystemWatcher->removePaths(gp_fileSystemWatcher->files());
}

MdiChild *TestDocuments::openFile(const QString &fileName)
{
    window->open(fileName);
    return window->activeMdiChild();
}

void TestDocuments::activeEditor()
{
    QVERIFY(!window->activeMdiChild());
    writeFile(dir->filePath(QStringLiteral("a.txt")), "a");
    MdiChild *a = openFile(dir->filePath(QStringLiteral("a.txt")));
    QVERIFY(a);
    // The expected path is made canonical too, because the temporary folder may itself lie behind
    // a symbolic link.
    QCOMPARE(a->currentFile, QFileInfo(dir->filePath(QStringLiteral("a.txt"))).canonicalFilePath());
    // A web page in front: no editor, even with one behind it.
    auto *page = new QWidget;
    page->setProperty("SubWindowType", SUB_WINDOW_TYPE_WEB_PAGE);
    QMdiSubWindow *pageWindow = window->mdiArea->addSubWindow(page);
    pageWindow->show();
    window->mdiArea->setActiveSubWindow(pageWindow);
    QVERIFY(!window->activeMdiChild());
}

void TestDocuments::recentFiles()
{
    QStringList names;
    // Eleven files for ten places: f0 is opened first and has to drop out, leaving f10 down to f1
    // with the newest in front.
    for (int i = 0; i < 11; ++i) {
        names << dir->filePath(QStringLiteral("f%1.txt").arg(i));
        writeFile(names.last(), QByteArray::number(i));
        QVERIFY(openFile(names.last()));
    }
    QStringList expected;
    for (int i = 10; i >= 1; --i)
        expected << names.at(i);
    QCOMPARE(recentList(), expected);
    for (int i = 0; i < MainWindow::RecentFilesMax; ++i) {
        QVERIFY(window->recentFileActs[i]->isVisible());
        QCOMPARE(window->recentFileActs[i]->data().toString(), expected.at(i));
        // Entry 0 reads "&1 " and the path of f10, entry 9 reads "&10 " and the path of f1.
        QCOMPARE(window->recentFileActs[i]->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(expected.at(i)));
    }

    // Closed and opened again through another spelling: moved to the front, once.
    clearDocuments();
    const QString otherSpelling = dir->path() + QStringLiteral("/./f5.txt");
    // With f10 at index 0, index 5 holds f5, whose content is "5". The menu entry has to go on
    // working after all documents were removed.
    window->recentFileActs[5]->trigger();
    QCOMPARE(window->activeMdiChild()->toPlainText(), QStringLiteral("5"));
    // While f5 is open, the other spelling must find the existing editor, so the count stays at
    // one.
    window->open(otherSpelling);
    QCOMPARE(editors(*window).size(), 1);
    clearDocuments();
    window->open(otherSpelling);
    // The list keeps the path as it was given, not its canonical form, yet replaces the older
    // spelling of the same file. Hence still ten entries, and a single one that contains f5.txt.
    QCOMPARE(recentList().first(), otherSpelling);
    QCOMPARE(recentList().size(), 10);
    QCOMPARE(recentList().filter(QStringLiteral("f5.txt")).size(), 1);

    // An ampersand in a path is shown, not taken as a mnemonic.
    writeFile(dir->filePath(QStringLiteral("r&d.txt")), "rd");
    window->open(dir->filePath(QStringLiteral("r&d.txt")));
    QCOMPARE(window->recentFileActs[0]->text(), QStringLiteral("&1 ") + dir->path() + QStringLiteral("/r&&d.txt"));

    // Emptying the list removes the key itself instead of storing an empty list, and hides each
    // menu entry.
    window->emptyRecentFilesList();
    QVERIFY(!QSettings().contains(QStringLiteral("RecentFileList")));
    for (QAction *action : window->recentFileActs)
        QVERIFY(!action->isVisible());
}

void TestDocuments::sameFileThroughAnotherPath_data()
{
    QTest::addColumn<QString>("other");
    // The plain path is the control row; the other three reach the same file by a detour, and the
    // same results are expected of all four.
    QTest::newRow("same path") << QStringLiteral("docs/x.txt");
    QTest::newRow("dot segments") << QStringLiteral("docs/sub/../x.txt");
    QTest::newRow("symbolic link") << QStringLiteral("link.txt");
    QTest::newRow("linked folder") << QStringLiteral("linkdir/x.txt");
}

void TestDocuments::sameFileThroughAnotherPath()
{
    QFETCH(QString, other);
    // Creates docs on the way. The sub folder has to exist as well, since the row
    // "docs/sub/../x.txt" passes through it.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("docs/sub")));
    const QString real = dir->filePath(QStringLiteral("docs/x.txt"));
    writeFile(real, "x");
    QVERIFY(QFile::link(real, dir->filePath(QStringLiteral("link.txt"))));
    QVERIFY(QFile::link(dir->filePath(QStringLiteral("docs")), dir->filePath(QStringLiteral("linkdir"))));
    writeFile(dir->filePath(QStringLiteral("y.txt")), "y");

    MdiChild *first = openFile(dir->filePath(other));
    QVERIFY(first);
    // Taken from the real path and not from the spelling that was opened, so each row must arrive
    // at this one form.
    const QString canonical = QFileInfo(real).canonicalFilePath();
    QCOMPARE(first->currentFile, canonical);
    // The watcher knows the file by the one path form its editor uses.
    QVERIFY(gp_fileSystemWatcher->files().contains(canonical));
    // Puts another document in front, so that the return to the first editor can be seen. The
    // recent list is copied after this, as opening y.txt changes it.
    MdiChild *second = openFile(dir->filePath(QStringLiteral("y.txt")));
    QVERIFY(second != first);
    const QStringList recent = recentList();

    // Opening the file again under its real path must activate the first editor: still two
    // editors, and the recent list keeps its order.
    window->open(real);
    QCOMPARE(editors(*window).size(), 2);
    QCOMPARE(window->activeMdiChild(), first);
    QCOMPARE(recentList(), recent);
}

void TestDocuments::blankDocumentGivesWay_data()
{
    QTest::addColumn<bool>("typedAndCleared");
    QTest::addColumn<bool>("missingFile");
    // The number of editors expected at the end. In the typed row the blank document stays beside
    // the loaded one, which makes 2; after a failed load the 1 is the blank itself.
    QTest::addColumn<int>("documents");
    QTest::newRow("fresh blank replaced") << false << false << 1;
    QTest::newRow("typed into and cleared stays") << true << false << 2;
    QTest::newRow("failed load keeps the blank") << false << true << 1;
}

void TestDocuments::blankDocumentGivesWay()
{
    QFETCH(bool, typedAndCleared);
    QFETCH(bool, missingFile);
    QFETCH(int, documents);
    window->newFile();
    MdiChild *blank = window->activeMdiChild();
    QVERIFY(blank && blank->untitled);
    QCOMPARE(tabBar()->tabToolTip(tabBar()->currentIndex()),
             blank->currentFile);
    // The text is empty again afterwards, but the document has been edited, so an empty text alone
    // must not make it replaceable.
    if (typedAndCleared) {
        typeText(blank, QStringLiteral("abc"));
        typeText(blank, QString());
    }
    const QString name = dir->filePath(QStringLiteral("doc.txt"));
    if (!missingFile)
        writeFile(name, "text");
    QString error;
    if (missingFile)
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &error);
    window->open(name);
    // Objects given to deleteLater wait for the event loop, which does not run between the lines
    // of a test. Flushing them here makes the count below reflect what is really left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QList<MdiChild *> open = editors(*window);
    QCOMPARE(open.size(), documents);
    // A failed load must leave no trace besides the message: the blank is still there, nothing is
    // added to the recent files and no path is watched.
    if (missingFile) {
        QVERIFY(error.startsWith(QStringLiteral("读取 ") + name + QStringLiteral(" 失败:\n")));
        QCOMPARE(open.first(), blank);
        QVERIFY(recentList().isEmpty());
        QVERIFY(gp_fileSystemWatcher->files().isEmpty());
        return;
    }
    MdiChild *loaded = window->activeMdiChild();
    QCOMPARE(loaded->toPlainText(), QStringLiteral("text"));
    // Compares pointer values only; blank may already be deleted here and must not be
    // dereferenced.
    QCOMPARE(open.contains(blank), typedAndCleared);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("文档加载成功"));
    QCOMPARE(tabBar()->tabToolTip(tabBar()->currentIndex()),
             loaded->currentFile);
}

void TestDocuments::openDialog_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("warned");
    QTest::newRow("small file") << qint64(4) << false;
    // 52428800 is 50 * 1024 * 1024, a size that has to bring up the warning.
    QTest::newRow("50 MiB, declined") << qint64(52428800) << true;
}

void TestDocuments::openDialog()
{
    QFETCH(qint64, size);
    QFETCH(bool, warned);
    // A recognisable starting value: it must survive when the warning is declined and be replaced
    // by the file's folder when the file opens.
    QSettings().setValue(QStringLiteral("LastOpenFilePath"), QStringLiteral("/nowhere"));
    const QString name = dir->filePath(QStringLiteral("big.txt"));
    {
        // resize() stretches the file to the wanted size, so the test need not write 50 MiB
        // itself; for the small file the four bytes already fit. The block closes the file before
        // the window opens it.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abcd");
        QVERIFY(file.resize(size));
    }
    // Both answers are armed before open(), which shows the file dialog and then, for the big
    // file, the warning.
    answerFileDialog(name);
    QString warning;
    if (warned)
        TestSupport::answerNextMessageBox(QMessageBox::Cancel, &warning);
    window->open();
    if (warned) {
        // The size is shown in whole units, 52428800 / 1024 / 1024 = 50, and the file appears by
        // name without its folder.
        QCOMPARE(warning, QStringLiteral("打开大文件的速度可能会很慢, 确定要继续吗? \nbig.txt的大小为: 50MB"));
        QVERIFY(editors(*window).isEmpty());
        QCOMPARE(QSettings().value(QStringLiteral("LastOpenFilePath")).toString(), QStringLiteral("/nowhere"));
    } else {
        QCOMPARE(editors(*window).size(), 1);
        QCOMPARE(QSettings().value(QStringLiteral("LastOpenFilePath")).toString(), dir->path());
    }
}

void TestDocuments::autoSaveTiming_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("written");

    // A save is expected when the minute is a multiple of the interval: 0 and 55 are for 5, while
    // 3 is not.
    QTest::newRow("interval 5, minute 0") << 5 << 0 << true << true;
    QTest::newRow("interval 5, minute 55") << 5 << 55 << true << true;
    QTest::newRow("interval 5, minute 3") << 5 << 3 << true << false;
    QTest::newRow("interval 60, minute 0") << 60 << 0 << true << true;
    QTest::newRow("interval 60, minute 30") << 60 << 30 << true << false;
    // 56 is 8 * 7, so an interval that does not divide the hour evenly also counts from minute 0.
    QTest::newRow("interval 7, minute 56") << 7 << 56 << true << true;
    // Minute 10 is due for an interval of 5, so the missing change is the sole reason not to
    // write.
    QTest::newRow("unmodified, at the interval") << 5 << 10 << false << false;
}

void TestDocuments::autoSaveTiming()
{
    QFETCH(int, interval);
    QFETCH(int, minute);
    QFETCH(bool, modified);
    QFETCH(bool, written);
    const QString name = dir->filePath(QStringLiteral("auto.txt"));
    writeFile(name, "old");
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
    // An hour back, so that a rewrite shows in the modification time however coarse the file
    // system's clock is. It is set before the editor opens the file, so it does not count as an
    // outside change.
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    MdiChild *child = openFile(name);
    if (modified)
        typeText(child, QStringLiteral("new"));
    // Loading leaves a message of its own; once that is gone, what appears later comes from the
    // auto-save.
    window->statusBar()->clearMessage();

    window->autoSaveFileInterval = interval;
    // Pins the time to 10 o'clock plus the row's minute, and autoSaveCheck is called directly, so
    // the test waits for no real timer.
    window->autoSaveClock = [minute] { return QTime(10, minute); };
    window->autoSaveCheck();
    QCOMPARE(readAll(name), written ? QByteArray("new") : QByteArray("old"));
    // Comparing with written covers both directions: the time has to change when a save is due and
    // stay exactly the same when it is not.
    QCOMPARE(QFileInfo(name).lastModified() != stamp, written);
    QCOMPARE(window->statusBar()->currentMessage() == QStringLiteral("文档保存成功"), written);
}

void TestDocuments::saveMessages_data()
{
    // The test also matches this text by its start ("untitled", "save as") and its end
    // ("unmodified"), so the wording of a new kind decides which steps it goes through.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("message");

    QTest::newRow("no document") << "none" << int(ERROR_CODE_NO_ACTIVE_DOCUMENT) << false;
    QTest::newRow("manual save") << "manual" << 0 << true;
    QTest::newRow("unmodified, manual save") << "manual unmodified" << 0 << true;
    QTest::newRow("untitled kept copy") << "untitled auto" << 0 << false;
    QTest::newRow("failed save") << "unwritable" << int(ERROR_CODE_FAILURE) << false;
    QTest::newRow("backup name is a folder") << "bak folder" << int(ERROR_CODE_FAILURE) << false;
    QTest::newRow("save-as") << "save as" << 0 << true;
    QTest::newRow("save-as cancelled") << "save as cancelled" << int(ERROR_CODE_SAVE_AS_CANCELLED) << false;
}

void TestDocuments::saveMessages()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(bool, message);
    const QString name = dir->filePath(QStringLiteral("s.txt"));
    writeFile(name, "old");
    // Stays null for the kind "none" alone, which tests saving with no document open.
    MdiChild *child = nullptr;
    if (kind != QLatin1String("none")) {
        if (kind.startsWith(QLatin1String("untitled"))) {
            window->newFile();
            child = window->activeMdiChild();
        } else {
            child = openFile(name);
        }
        if (!kind.endsWith(QLatin1String("unmodified")))
            typeText(child, QStringLiteral("new"));
    }
    window->statusBar()->clearMessage();

    int got = -1;
    if (kind == QLatin1String("untitled auto")) {
        TestSupport::MessageBoxCloser closer;
        // With false, the untitled document must be dealt with quietly: the result is 0, and the
        // closer must have met no message box.
        got = window->save(false);
        QCOMPARE(closer.texts, QStringList());
    } else if (kind == QLatin1String("unwritable") || kind == QLatin1String("bak folder")) {
        if (kind == QLatin1String("unwritable")) {
            // Under a "folder" that is a regular file.
            writeFile(dir->filePath(QStringLiteral("plain")), "file");
            // A path below a regular file cannot be created by any user, whereas a write-protected
            // file would not stop an administrator.
            child->currentFile = dir->filePath(QStringLiteral("plain/s.txt"));
        } else {
            // With backups on, the folder s.txt.bak occupies the name the backup needs. The save
            // has to stop there and leave s.txt as it was.
            QSettings().setValue(QStringLiteral("BackupFileBeforeSave"), 2);
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("s.txt.bak")));
        }
        QString error;
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &error);
        got = window->save();
        QVERIFY2(error.startsWith(QStringLiteral("保存 ") + child->currentFile + QStringLiteral(" 失败:\n")),
                 qPrintable(error));
        if (kind == QLatin1String("bak folder"))
            QVERIFY2(error.contains(QStringLiteral("s.txt.bak: Is a directory")), qPrintable(error));
        // After a failed save the old content is still on disk and the text still counts as
        // modified, in the document as well as in the window title, so nothing typed is lost.
        QCOMPARE(readAll(name), QByteArray("old"));
        QVERIFY(child->document()->isModified());
        QVERIFY(child->isWindowModified());
    } else if (kind.startsWith(QLatin1String("save as"))) {
        const QString target = dir->filePath(QStringLiteral("t.txt"));
        // The empty name makes answerFileDialog reject the dialog, which is the cancelled case.
        answerFileDialog(kind == QLatin1String("save as") ? target : QString());
        window->saveAs();
        // The result is worked out from what can be observed: the target holding the new text
        // gives 0. For a cancelled dialog the editor must still be on s.txt, which t.txt could not
        // pass for. The value -2 marks the other outcome of each case.
        got = kind == QLatin1String("save as") ? (readAll(target) == "new" ? 0 : -2)
                                               : (child->currentFile.endsWith(QLatin1String("s.txt"))
                                                      ? int(ERROR_CODE_SAVE_AS_CANCELLED)
                                                      : -2);
    } else {
        // Handles the kinds "none", "manual" and "manual unmodified". An unmodified document still
        // reports success with its message, and the file reads "old" as before.
        got = window->save();
        if (child)
            QCOMPARE(readAll(name), kind == QLatin1String("manual") ? QByteArray("new") : QByteArray("old"));
    }
    QCOMPARE(got, result);
    QCOMPARE(window->statusBar()->currentMessage() == QStringLiteral("文档保存成功"), message);
}

void TestDocuments::saveAll()
{
    const QString a = dir->filePath(QStringLiteral("a.txt"));
    const QString c = dir->filePath(QStringLiteral("c.txt"));
    const QString named = dir->filePath(QStringLiteral("b.txt"));
    writeFile(a, "a");
    writeFile(c, "c");
    // Three modified editors with the untitled one in the middle, so the file dialog for it must
    // not end the round before c.txt is saved.
    typeText(openFile(a), QStringLiteral("A"));
    window->newFile();
    typeText(window->activeMdiChild(), QStringLiteral("B"));
    typeText(openFile(c), QStringLiteral("C"));
    // A web page between them is passed over.
    auto *page = new QWidget;
    page->setProperty("SubWindowType", SUB_WINDOW_TYPE_WEB_PAGE);
    window->mdiArea->addSubWindow(page)->show();

    // One answer is enough, because a.txt and c.txt already have names.
    answerFileDialog(named);
    window->saveAll();
    QCOMPARE(readAll(a), QByteArray("A"));
    // The new document is written with a UTF-8 byte order mark, while the loaded files come back
    // without one. The literal is split because B is a hexadecimal digit and would otherwise
    // become part of the last escape.
    QCOMPARE(readAll(named), QByteArray("\xEF\xBB\xBF" "B"));
    QCOMPARE(readAll(c), QByteArray("C"));
    for (MdiChild *child : editors(*window)) {
        QVERIFY(!child->untitled);
        QVERIFY(!child->document()->isModified());
    }
}

void TestDocuments::outsideChangePrompt_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("reload") << true;
    QTest::newRow("keep") << false;
}

void TestDocuments::outsideChangePrompt()
{
    QFETCH(bool, yes);
    const QString name = dir->filePath(QStringLiteral("w.txt"));
    writeFile(name, "before");
    MdiChild *child = openFile(name);
    QString text;
    // Armed before the file is written, since the report of the change can bring up the question
    // as soon as events are processed.
    TestSupport::answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No, &text);
    // Another program writes the file while the window is active.
    writeFile(name, "after");
    // The watcher reports through the event loop, so the test keeps processing events until the
    // answered box has left its text.
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
    QCOMPARE(text, QStringLiteral("以下文件已被其它程序修改, 是否重新加载?\n") + child->currentFile);
    // Waits again, because the text of the box can be known before the reload that follows the
    // answer is finished.
    QTRY_COMPARE(child->toPlainText(), yes ? QStringLiteral("after") : QStringLiteral("before"));
    // Holds for both answers: declining keeps "before" in the editor, and the document still does
    // not count as modified.
    QVERIFY(!child->document()->isModified());

    // Still watched: a later change asks again; the program's own save does not.
    QVERIFY(gp_fileSystemWatcher->files().contains(child->currentFile));
    typeText(child, QStringLiteral("mine"));
    // Set up before the save, which also changes the watched file. The 300 ms afterwards give the
    // watcher time to report it; a box raised by the program's own write would be recorded here.
    BoxAnswerer answerer(QMessageBox::No);
    QCOMPARE(window->save(), 0);
    QTest::qWait(300);
    QVERIFY(answerer.texts.isEmpty());
}

void TestDocuments::outsideChangesWhileInactive()
{
    const QString doc = dir->filePath(QStringLiteral("d.txt"));
    writeFile(doc, "d");
    openFile(doc);
    const QString canonical = window->activeMdiChild()->currentFile;
    // This file is never created; the path alone is reported, and its suffix has to place it among
    // the templates.
    const QString templ = dir->filePath(QStringLiteral("t.tsm"));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window->isActiveWindow());
    // Reported directly instead of through the disk, with the document named twice around the
    // template. Nothing can be asked yet, as the window is inactive, so the three reports have to
    // be gathered into two questions.
    window->fileChanged(canonical);
    window->fileChanged(templ);
    window->fileChanged(canonical);

    // Has to exist before the window is activated again, because that is what brings up the
    // gathered questions.
    BoxAnswerer answerer(QMessageBox::No);
    other.hide();
    QApplication::setActiveWindow(window.get());
    QTRY_COMPARE(answerer.texts.size(), 2);
    // Gives a surplus third box the time to appear; its text would then make the comparison below
    // fail.
    QTest::qWait(100);
    // Documents first, each path once.
    QCOMPARE(answerer.texts,
             QStringList({QStringLiteral("以下文件已被其它程序修改, 是否重新加载?\n") + canonical,
                          QStringLiteral("以下模板已被其它程序修改, 是否重新加载?\n") + templ}));
}

void TestDocuments::closedDocumentIsNotAskedAbout()
{
    const QString name = dir->filePath(QStringLiteral("gone.txt"));
    writeFile(name, "gone");
    // The path is copied, as the editor it comes from is gone after the close.
    const QString canonical = openFile(name)->currentFile;
    window->closeAct->trigger();
    QVERIFY(editors(*window).isEmpty());
    BoxAnswerer answerer(QMessageBox::No);
    // Imitates a report that arrives after the document was closed. It must be dropped without a
    // question, and the path must no longer be watched.
    window->fileChanged(canonical);
    QTest::qWait(100);
    QVERIFY(answerer.texts.isEmpty());
    QVERIFY(!gp_fileSystemWatcher->files().contains(canonical));
}

void TestDocuments::encodingMenu_data()
{
    QTest::addColumn<QString>("start");
    // An index into encodingActs. The check in encodingMenu ties 0 to Big5, 1 to Big5-HKSCS and 2
    // to GB18030.
    QTest::addColumn<int>("action");
    // The label of the button to press; a null string means that no question is expected.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("encoding");
    // A null string here means the text the editor had before the action.
    QTest::addColumn<QString>("text");

    // Big5 bytes of 中文 read as GB18030 first.
    QTest::newRow("Big5 file reloaded") << "big5" << 0 << QString() << "Big5" << "中文";
    QTest::newRow("checked one clicked again") << "big5" << 2 << QString() << "GB18030" << QString();
    QTest::newRow("modified, reload declined") << "modified" << 4 << "取消" << "GB18030" << "typed";
    QTest::newRow("modified, reload accepted") << "modified" << 0 << "确定" << "Big5" << "中文";
    // There is no file to read again, so the typed text has to survive the switch, and no question
    // is asked although the document is modified.
    QTest::newRow("untitled switched") << "untitled" << 1 << QString() << "Big5-HKSCS" << "typed";
}

void TestDocuments::encodingMenu()
{
    QFETCH(QString, start);
    QFETCH(int, action);
    QFETCH(QString, answer);
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    MdiChild *child = nullptr;
    if (start == QLatin1String("untitled")) {
        window->newFile();
        child = window->activeMdiChild();
    } else {
        const QString name = dir->filePath(QStringLiteral("big5.txt"));
        writeFile(name, QTextCodec::codecForName("Big5")->fromUnicode(QStringLiteral("中文")));
        child = openFile(name);
        QCOMPARE(child->encoding, QStringLiteral("GB18030"));
    }
    // Taken before anything is typed, so that it is the text as first decoded.
    const QString before = child->toPlainText();
    if (start != QLatin1String("big5"))
        typeText(child, QStringLiteral("typed"));
    // A new document and the Big5 file both start out as GB18030, which makes this the common
    // starting point of the rows.
    QVERIFY(window->encodingActs[2]->isChecked());

    QString question;
    if (!answer.isEmpty()) {
        // The answer is copied into the lambda, but question is a reference; that works because
        // trigger() below returns only after the box is closed, while question still exists.
        TestSupport::answerNextModal([answer, &question](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            question = box->text();
            // The button is looked up by its label, because the row names the text the user sees.
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer)
                    button->click();
        });
    }
    window->encodingActs[action]->trigger();

    QCOMPARE(child->encoding, encoding);
    QCOMPARE(child->toPlainText(), text.isNull() ? before : text);
    QCOMPARE(window->encodingLabel->text(), encoding);
    // Exactly one entry may be checked, so the loop also makes sure that the previous one was
    // unchecked.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(window->encodingActs[i]->isChecked(),
                 i == (encoding == QLatin1String("Big5") ? 0 : encoding == QLatin1String("Big5-HKSCS") ? 1
                       : encoding == QLatin1String("GB18030")                                        ? 2
                                                                                                     : 4));
    if (!answer.isEmpty()) {
        QVERIFY2(question.contains(QStringLiteral("丢失未保存的修改")), qPrintable(question));
        // Declining keeps the document modified; an accepted reload replaces the text with the
        // file's content and clears the flag.
        QCOMPARE(child->document()->isModified(), answer == QStringLiteral("取消"));
    }
}

void TestDocuments::statusBarFollowsActiveDocument()
{
    const QString a = dir->filePath(QStringLiteral("a.txt"));
    const QString b = dir->filePath(QStringLiteral("b.txt"));
    // The byte order mark settles the encoding as UTF-8, while the plain ASCII of b.txt is
    // labelled GB18030. The count of 6 is three characters, the line break and "ab"; the mark is
    // not counted.
    writeFile(a, "\xEF\xBB\xBF" "第一行\nab");
    writeFile(b, "xyz");
    MdiChild *first = openFile(a);
    MdiChild *second = openFile(b);
    QCOMPARE(window->encodingLabel->text(), QStringLiteral("GB18030"));
    QCOMPARE(window->charactersCountLabel->text(), QStringLiteral("字数: 3"));

    // The editor's parent is its sub-window, which is what setActiveSubWindow takes.
    window->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    QCOMPARE(window->activeMdiChild(), first);
    QCOMPARE(window->encodingLabel->text(), QStringLiteral("UTF-8"));
    QCOMPARE(window->charactersCountLabel->text(), QStringLiteral("字数: 6"));
    QTextCursor cursor = first->textCursor();
    cursor.movePosition(QTextCursor::End);
    first->setTextCursor(cursor);
    // Lines and columns count from 1: the cursor stands behind both letters of "ab", hence column
    // 3.
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 2, 列: 3"));

    // The document in the background changes nothing in the bar.
    second->setEncoding(QStringLiteral("Big5"));
    typeText(second, QStringLiteral("longer text"));
    QCOMPARE(window->encodingLabel->text(), QStringLiteral("UTF-8"));
    QCOMPARE(window->charactersCountLabel->text(), QStringLiteral("字数: 6"));

    // Activation takes read-only, overwrite mode and selection from the editor.
    second->setReadOnly(true);
    // The selection is what enables cut and copy on activation; cut is expected to be enabled here
    // even though the editor is read-only.
    second->selectAll();
    window->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
    QVERIFY(window->readOnlyAct->isChecked());
    QCOMPARE(window->readOnlyToolButton->property("ReadOnly").toBool(), true);
    QVERIFY(window->cutAct->isEnabled());
    QVERIFY(window->copyAct->isEnabled());
    // Overwrite mode belongs to the single editor: switched on in second, it must not show once
    // first is active, and the button has to follow each change of document.
    QTest::keyClick(second, Qt::Key_Insert);
    QCOMPARE(window->insertOverwritePushButton->text(), QStringLiteral("OVR"));
    QVERIFY(second->overwriteMode());
    window->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    QVERIFY(!window->readOnlyAct->isChecked());
    QVERIFY(!window->cutAct->isEnabled());
    QVERIFY(!first->overwriteMode());
    QCOMPARE(window->insertOverwritePushButton->text(), QStringLiteral("INS"));
    QTest::keyClick(first, Qt::Key_Insert);
    QVERIFY(first->overwriteMode());
    QCOMPARE(window->insertOverwritePushButton->text(), QStringLiteral("OVR"));
}

void TestDocuments::statusBarRightAfterLoading_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("start-up document") << "start-up";
    QTest::newRow("open over the blank document") << "open over blank";
    QTest::newRow("open beside another document") << "open beside";
    QTest::newRow("reload in another encoding") << "encoding menu";
    QTest::newRow("reload after an outside change") << "outside change";
    QTest::newRow("lossy file") << "lossy";
}

void TestDocuments::statusBarRightAfterLoading()
{
    QFETCH(QString, how);
    const QString name = dir->filePath(QStringLiteral("three.txt"));
    writeFile(name, QString("第一行\n第二行 abc\n第三行").toUtf8());
    const QString other = dir->filePath(QStringLiteral("other.txt"));
    writeFile(other, "ascii only, a little longer");

    MdiChild *child = nullptr;
    QString encoding = QStringLiteral("UTF-8");
    if (how == QLatin1String("start-up")) {
        // What the deferred start-up opens keeps its labels.
        window->initTimeConsumingStaff();
        child = window->activeMdiChild();
        encoding = QStringLiteral("GB18030");
    } else if (how == QLatin1String("open over blank")) {
        // Leaves a blank document in front, which the load then replaces; the labels have to
        // follow the new editor and not the one that goes away.
        window->newFile();
        child = openFile(name);
    } else if (how == QLatin1String("open beside")) {
        openFile(other);
        child = openFile(name);
    } else if (how == QLatin1String("lossy")) {
        // Cutting one byte leaves the last three-byte character incomplete. The file is still read
        // as UTF-8, but the label and the message have to say that something could not be decoded.
        writeFile(name, QString("第一行\n第二行").toUtf8().chopped(1));
        child = openFile(name);
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("无法识别的字符")));
        encoding = QStringLiteral("UTF-8 (含无法识别的字符)");
    } else {
        child = openFile(name);
        // Leave the labels on something else first.
        QTextCursor cursor = child->textCursor();
        cursor.movePosition(QTextCursor::End);
        child->setTextCursor(cursor);
        window->charactersCountLabel->setText(QString());
        window->encodingLabel->setText(QString());
        if (how == QLatin1String("encoding menu")) {
            // UTF-8 bytes do not all read as GB18030.
            window->encodingActs[2]->trigger();
            encoding = QStringLiteral("GB18030 (含无法识别的字符)");
        } else {
            writeFile(name, QString("新的\n内容").toUtf8());
            // Raised by hand, so the checks below need not wait for the watcher to notice the
            // write.
            emit window->fileChange(child->currentFile);
        }
    }
    QVERIFY(child);
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("EditorStatusBar"));
    // characterCount() includes the closing paragraph separator, so an empty document reports 1
    // and is shown as 0. The three-line file has 15 characters including its two line breaks.
    QCOMPARE(window->charactersCountLabel->text(),
             QStringLiteral("字数: %1").arg(child->document()->characterCount() - 1));
    // Makes sure the comparison above was not between two empty results; the start-up document
    // alone may be empty.
    QVERIFY(child->document()->characterCount() > 1 || how == QLatin1String("start-up"));
    QCOMPARE(window->encodingLabel->text(), encoding);
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 1, 列: 1"));
}

void TestDocuments::untitledAutoSaveSaysItOnce()
{
    TestSupport::MessageBoxCloser closer;
    const QString notice = QStringLiteral("当前文档已被修改，但尚未保存，请尽快指定文件名并保存!");
    // Two documents, since the notice is due once for each document and not once for the whole
    // window.
    for (int document = 0; document < 2; ++document) {
        window->newFile();
        MdiChild *child = window->activeMdiChild();
        for (int tick = 0; tick < 3; ++tick) {
            // New text in each round gives the save something to do, and clearing the bar keeps
            // the notice of the first round from being read again in the second.
            typeText(child, QStringLiteral("草稿 %1").arg(tick));
            window->statusBar()->clearMessage();
            QCOMPARE(window->save(false), 0);
            QCOMPARE(window->statusBar()->currentMessage(), tick == 0 ? notice : QString());
        }
        QVERIFY(child->untitled);
    }
    QCOMPARE(closer.texts, QStringList());
}

void TestDocuments::tabContextMenu_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("folderEnabled");

    const QString close = QStringLiteral("关闭");
    const QString closeAll = QStringLiteral("关闭所有");
    const QString others = QStringLiteral("关闭其它窗口");
    const QString right = QStringLiteral("关闭右侧窗口");
    const QString folder = QStringLiteral("系统默认程序打开所在目录");
    // In files an empty name stands for a new untitled document; in entries it stands for a
    // separator, as readNextPopup reports it. The folder entry is disabled for an untitled
    // document, which lies in no folder.
    QTest::newRow("one document") << QStringList{"a.txt"} << 0
                                  << QStringList{close, closeAll, QString(), folder} << true;
    QTest::newRow("one untitled") << QStringList{QString()} << 0
                                  << QStringList{close, closeAll, QString(), folder} << false;
    // The entry for the other tabs needs at least two documents, and the one for tabs to the right
    // needs a tab there, so the last of two lacks the latter.
    QTest::newRow("last of two") << QStringList{"a.txt", "b.txt"} << 1
                                 << QStringList{close, closeAll, others, QString(), folder} << true;
    QTest::newRow("first of two") << QStringList{"a.txt", "b.txt"} << 0
                                  << QStringList{close, closeAll, others, right, QString(), folder} << true;
}

void TestDocuments::tabContextMenu()
{
    QFETCH(QStringList, files);
    QFETCH(int, current);
    QFETCH(QStringList, entries);
    QFETCH(bool, folderEnabled);
    for (const QString &file : files) {
        if (file.isEmpty()) {
            window->newFile();
            continue;
        }
        writeFile(dir->filePath(file), "x");
        openFile(dir->filePath(file));
    }
    // Creation order matches the order of files, so current selects the document of the same
    // index.
    window->mdiArea->setActiveSubWindow(window->mdiArea->subWindowList(QMdiArea::CreationOrder).at(current));

    QStringList shown;
    QList<bool> enabled;
    // Armed first, because the next call shows the menu and does not return until it has been
    // closed.
    readNextPopup(&shown, &enabled);
    window->showCustomContextMenu(QPoint());
    QCOMPARE(shown, entries);
    QCOMPARE(enabled.last(), folderEnabled);

    if (folderEnabled) {
        window->openContainingDirectoryUsingSystemAppAct->trigger();
        // The editor holds the canonical path of its file, so the folder handed to the desktop is
        // canonical as well.
        QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(dir->path()).canonicalFilePath())});
    }
}

void TestDocuments::windowMenuAndCloseCommands()
{
    QStringList names;
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
        names << dir->filePath(QLatin1String(name));
        writeFile(names.last(), name);
        openFile(names.last());
    }
    const QList<QMdiSubWindow *> windows = window->mdiArea->subWindowList(QMdiArea::CreationOrder);
    // Raised by hand to bring the menu up to date without popping it up.
    emit window->windowMenu->aboutToShow();
    QStringList entries;
    QAction *second = nullptr;
    for (QAction *action : window->windowMenu->actions()) {
        // Picks out the document entries, as the menu may hold other actions too. The star marks
        // the checked one, which must be d.txt, the last file opened.
        if (action->text().endsWith(QLatin1String(".txt"))) {
            entries << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
            if (action->text().startsWith(QLatin1String("&2")))
                second = action;
        }
    }
    QCOMPARE(entries, QStringList({"&1 a.txt", "&2 b.txt", "&3 c.txt", "&4 d.txt*"}));
    second->trigger();
    QCOMPARE(window->mdiArea->currentSubWindow(), windows.at(1));

    // With b.txt current, c.txt and d.txt lie to its right, so four sub-windows become two.
    // Closing the others then removes a.txt.
    window->closeRightAct->trigger();
    // Closed sub-windows can be waiting for their deferred deletion, which is carried out here
    // before they are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->mdiArea->subWindowList().size(), 2);
    window->closeOthersAct->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(editors(*window).size(), 1);
    QCOMPARE(window->activeMdiChild()->userFriendlyCurrentFile(), QStringLiteral("b.txt"));
}

void TestDocuments::directoryDock_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("desktop");
    QTest::newRow("text file") << "n.txt" << true << false;
    QTest::newRow("rich document") << "n.tsd" << true << false;
    // The suffix is compared with regard to case: N.TXT goes to the desktop although n.txt opens
    // in an editor.
    QTest::newRow("upper-case suffix") << "N.TXT" << false << true;
    QTest::newRow("other file") << "n.png" << false << true;
    // A folder opens neither an editor nor an outside program.
    QTest::newRow("folder") << "sub" << false << false;
}

void TestDocuments::directoryDock()
{
    QFETCH(QString, name);
    QFETCH(bool, editor);
    QFETCH(bool, desktop);
    const QString path = dir->filePath(name);
    if (name == QLatin1String("sub"))
        QVERIFY(QDir(dir->path()).mkdir(name));
    else
        writeFile(path, "content");
    TSFileSystemModel *model = window->fileSystemModel;
    // The model gives a valid index only for something that exists, so the file or folder is
    // created first.
    const QModelIndex index = model->index(path);
    QVERIFY(index.isValid());
    window->open(index);
    QCOMPARE(editors(*window).size(), editor ? 1 : 0);
    QCOMPARE(openedUrls, desktop ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());

    const QStringList headers = {"名称", "大小", "类型", "修改日期"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), headers.at(i));
}

void TestDocuments::closingTheWindow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing modified") << QString() << true;
    QTest::newRow("modified, not saved") << QStringLiteral("不保存") << true;
    QTest::newRow("modified, cancelled") << QStringLiteral("取消") << false;
}

void TestDocuments::closingTheWindow()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    const QString name = dir->filePath(QStringLiteral("c.txt"));
    writeFile(name, "c");
    {
        // A window of its own, as closing the shared one would take it away from the other tests.
        // The block destroys it before the shared pointers are put back.
        MainWindow second;
        second.show();
        second.newFile();
        second.open(name);
        if (!answer.isEmpty()) {
            typeText(second.activeMdiChild(), QStringLiteral("typed"));
            TestSupport::answerNextModal([answer](QWidget *widget) {
                for (QAbstractButton *button : widget->findChildren<QAbstractButton *>())
                    if (button->text() == answer)
                        button->click();
            });
        }
        // close() tells whether the window accepted it. When the question is cancelled it returns
        // false and the editor has to be still there.
        QCOMPARE(second.close(), closed);
        QCOMPARE(editors(second).isEmpty(), closed);
        // After a cancelled close the editor is still modified; clearing the flag lets the window
        // be destroyed without another question.
        for (MdiChild *child : editors(second))
            child->document()->setModified(false);
    }
    // Neither answer saves, so the typed text must not have reached the file in any row.
    QCOMPARE(readAll(name), QByteArray("c"));
    // The shared pointers go back to the window of the other tests.
    gp_mainWindow = window.get();
    gp_fileSystemWatcher = window->findChild<QFileSystemWatcher *>();
}

// The moc output is included below because a class with Q_OBJECT is defined in this source and not
// in a header.
TESSARINE_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
