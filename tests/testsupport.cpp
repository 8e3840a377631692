/*
 * Helpers that let GUI tests run the program without touching the user's own files.
 * isolateUserFolders points the environment and Qt's paths at a throwaway home and has to run
 * before the application object exists. The answer and read helpers poll with a timer, so a test
 * arms one first and then makes the call that opens the blocking dialog or menu. WindowFixture
 * builds on the settings and folder helpers to give a test a fresh main window in its own copy of
 * the program folder.
 */
#include "tests/testsupport.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "online/webpagemodule.h"
#include "templates/templatedialog.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <unistd.h>

namespace TestSupport {

namespace {

// Lists one level at a time and calls itself for subfolders. Hidden entries are included; a file
// already present in the target stays as it is, since QFile::copy does not overwrite.
void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(it.fileName());
        if (it.fileInfo().isDir()) {
            copyTree(path, target);
        } else {
            QFile::copy(path, target);
            // A copy inherits the source's permissions, so a read-only original would otherwise
            // give a file that tests cannot change.
            QFile::setPermissions(target, QFile::permissions(path) | QFile::WriteOwner);
        }
    }
}

} // namespace

void isolateUserFolders()
{
    // Static, so the folder lasts until the process exits and a second call reuses it. Its path is
    // worked out before TMPDIR is redirected below.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tessarine-test-XXXXXX"));
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    // Temporary files of the program and the tests go with the folder.
    qputenv("TMPDIR", root + "/tmp");
    QDir().mkpath(home.path() + QStringLiteral("/tmp"));
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    // The XDG rules require a runtime folder that only its owner can access.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Chromium refuses to start as root while its sandbox is on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessarine自动写作软件(Zenith版)"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web page module is built beside the program, not the tests.
    WebPageModule::setFolder(programDir());
}

QString programDir()
{
    return QStringLiteral(TESSARINE_PROGRAM_DIR);
}

// Executables at the top level are left out; subfolders are copied whole. The working directory
// moves into dir, so dir must outlive whatever relies on relative paths.
void useProgramFolderCopy(const QTemporaryDir &dir)
{
    const QDir program(programDir());
    for (const QFileInfo &info : program.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            copyTree(info.filePath(), QDir(dir.path()).filePath(info.fileName()));
        else if (!info.isExecutable())
            QFile::copy(info.filePath(), QDir(dir.path()).filePath(info.fileName()));
    }
    QDir::setCurrent(dir.path());
}

// The store is chosen by the organization and application names and the config folder, so
// isolateUserFolders must come first or other settings would be wiped.
void clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void finishAnimations()
{
    // The longest of them, the clear button's fade, takes 160 ms.
    QTest::qWait(300);
}

// Starts from this process's environment, so variables not replaced here, such as TMPDIR, pass
// through to the child.
QProcessEnvironment childEnvironment(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    auto *elapsed = new QElapsedTimer;
    elapsed->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, elapsed, answer, timeoutMs]() {
        QWidget *modal = QApplication::activeModalWidget();
        // With timeoutMs at 50, ticks before 50 ms return and keep polling; the first one at or
        // after 50 ms gives up without calling answer, unless a modal is open by then.
        if (!modal && elapsed->elapsed() < timeoutMs)
            return;
        // Stopped before answer runs: answer may start a nested event loop, where another tick
        // would use the deleted elapsed. The timer itself is emitting this signal, so it is
        // deleted later.
        timer->stop();
        timer->deleteLater();
        delete elapsed;
        if (modal)
            answer(modal);
    });
    timer->start();
}

// text is written when the box appears, so it must stay valid until then. A box without the
// requested button is rejected.
void answerNextMessageBox(QMessageBox::StandardButton button, QString *text)
{
    answerNextModal([button, text](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            // Closing an unexpected dialog lets the blocked caller return; text stays untouched.
            widget->close();
            return;
        }
        if (text)
            *text = box->text();
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->reject();
    });
}

void answerNextFileDialog(bool accept, QString *proposed)
{
    answerNextModal([accept, proposed](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        if (proposed)
            *proposed = dialog->selectedFiles().value(0);
        // QFileDialog makes done protected, hence the cast. Calling it directly skips the checks
        // on the selected name that accept makes.
        static_cast<QDialog *>(dialog)->done(accept ? QDialog::Accepted : QDialog::Rejected);
    });
}

void typeIntoNextFileDialog(const QString &fileName)
{
    answerNextModal([fileName](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog || fileName.isEmpty()) {
            widget->close();
            return;
        }
        dialog->selectFile(fileName);
        // Qt's own file dialog gives its name field this object name; setting it makes the typed
        // text exactly fileName.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(fileName);
        // The virtual call still reaches QFileDialog's accept, so the name is checked as if the
        // user had pressed the button.
        static_cast<QDialog *>(dialog)->accept();
    });
}

void readNextPopupMenu(QStringList *entries)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        // Separators become empty strings: Copy, a separator and Paste give "Copy", "", "Paste".
        for (const QAction *action : menu->actions())
            *entries << (action->isSeparator() ? QString() : action->text());
        menu->close();
    });
    timer->start();
}

// Keeps polling for as long as the object lives, so it handles a series of boxes, collecting each
// text before dismissing it. The escape button is preferred over the default one.
MessageBoxCloser::MessageBoxCloser() : timer(new QTimer)
{
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        if (QAbstractButton *button = box->escapeButton())
            button->click();
        else if (QAbstractButton *button = box->defaultButton())
            button->click();
        else
            box->reject();
    });
    timer->start();
}

MessageBoxCloser::~MessageBoxCloser()
{
    // Ends the polling; the timer's lambda captures this and must not outlive it.
    delete timer;
}

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture() = default;

// Settings and working directory are prepared before the window is built, so its constructor
// already sees the clean state.
void WindowFixture::setUp()
{
    clearSettings();
    dir = std::make_unique<QTemporaryDir>();
    useProgramFolderCopy(*dir);
    window = std::make_unique<MainWindow>();
    window->resize(1000, 700);
    g_templateModified = false;
}

void WindowFixture::closeTemplatePages()
{
    // Loops over a copy, so changes to the window's list during closing cannot disturb the
    // iteration.
    const QList<TemplateDialog *> pages = window->templateDialogList;
    for (TemplateDialog *page : pages)
        window->closeTemplate(page->fileName);
}

void WindowFixture::tearDown()
{
    if (window) {
        // Pages are marked unmodified before the window is destroyed, so no test's edits count as
        // unsaved during teardown.
        for (int i = 0; i < window->mainTabWidget->count(); ++i)
            window->setTemplateModified(false, i);
    }
    g_templateModified = false;
    window.reset();
    // Runs pending deleteLater calls now, while the test's folder still exists, without needing an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Steps out of the folder before dir removes it, so the process is not left in a deleted
    // directory.
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

} // namespace TestSupport
