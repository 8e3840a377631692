#ifndef TESSARINE_TESTSUPPORT_H
#define TESSARINE_TESTSUPPORT_H

#include <QApplication>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

class MainWindow;
class QTimer;

class QTemporaryDir;

namespace TestSupport {

// Points HOME and the XDG folders at a fresh temporary folder and turns on the
// standard paths' test mode. Call before the application object exists.
void isolateUserFolders();

// The built program's folder (executable, data folders, translations).
QString programDir();

// Copies the program's data folders and text files into the given folder and
// makes it the working directory, so a test may change them freely.
void useProgramFolderCopy(const QTemporaryDir &dir);

// Removes every stored setting of the program.
void clearSettings();

// An environment for a child process of the program with its own HOME and XDG
// folders under the given root.
QProcessEnvironment childEnvironment(const QString &root);

// Calls answer with the next modal widget as soon as one is shown.
void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs = 10000);

// Presses the given button of the next modal message box; the box's text goes
// to *text when given.
void answerNextMessageBox(QMessageBox::StandardButton button, QString *text = nullptr);

// Accepts (or rejects) the next modal file dialog as it stands; the file it
// proposes goes to *proposed when given. Any other modal widget is closed.
void answerNextFileDialog(bool accept, QString *proposed = nullptr);

// Types fileName into the next file dialog and accepts it; an empty name
// cancels the dialog.
void typeIntoNextFileDialog(const QString &fileName);

// The entry texts of the next popup menu (separators as empty texts), read
// into *entries before the menu is closed.
void readNextPopupMenu(QStringList *entries);

// While alive, closes every modal message box that comes up (with its
// default or escape button) and keeps its text.
class MessageBoxCloser
{
public:
    MessageBoxCloser();
    ~MessageBoxCloser();
    QStringList texts;

private:
    QTimer *timer;
};

// Receives the addresses handed to the desktop, once set as the handler of a
// scheme (QDesktopServices::setUrlHandler(scheme, &catcher, "open")).
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// A main window (1000 x 700) in its own copy of the program folder with
// cleared settings, for one test function: setUp() from init(), tearDown()
// from cleanup(). tearDown unmarks the template pages so that the window
// closes without asking.
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();
    void setUp();
    void tearDown();
    // Closes the template pages the start opened (the utilities template).
    void closeTemplatePages();
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
};

} // namespace TestSupport

// QTEST_MAIN with isolated user folders and the program's identity. The
// application sees no arguments, so the test selection never reaches the
// program's command-line handling.
namespace TestSupport {
// Lets running toolkit animations (such as a line edit's clear button fading in)
// end and free themselves before the application object goes.
void finishAnimations();
}

#define TESSARINE_TEST_MAIN(TestObject)                                                  \
    int main(int argc, char *argv[])                                                     \
    {                                                                                    \
        TestSupport::isolateUserFolders();                                               \
        int appArgc = 1;                                                                 \
        QApplication app(appArgc, argv);                                                 \
        TestObject tc;                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                       \
        const int result = QTest::qExec(&tc, argc, argv);                                \
        TestSupport::finishAnimations();                                                 \
        return result;                                                                   \
    }

#endif
