// The key recorder with a real keyboard grab: run on an X server, keys sent
// by xdotool through the server as from a keyboard.
#include "preferences/shortcutrecordlineedit.h"
#include "preferences/shortcutsconfigform.h"
#include "tests/testsupport.h"
#include "ui_shortcutsconfigform.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Sends real key events while a line edit outside the page has the focus: during recording they
// must reach the recorder and its table cell, and after the page is hidden they must reach the
// line edit.
class TestRecorderX11 : public QObject
{
    Q_OBJECT

private slots:
    void grabbedKeysReachTheRecorder();
};

void TestRecorderX11::grabbedKeysReachTheRecorder()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    TestSupport::clearSettings();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *focused = new QLineEdit(&window);
    auto *page = new ShortcutsConfigForm(&window);
    layout->addWidget(focused);
    layout->addWidget(page);
    window.resize(700, 600);
    window.show();
    // X refuses a keyboard grab for a window that is not viewable, so recording may start only
    // after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    focused->setFocus();

    QTableWidget *table = page->ui->shortcutsTableWidget;
    table->setCurrentCell(35, 0);
    // Setting the current cell is no click, so the slot that a click would run is called by hand.
    page->on_shortcutsTableWidget_cellClicked(35, 0);
    page->ui->recordPushButton->click();
    QCOMPARE(QWidget::keyboardGrabber(), page->recorder);

    const QString xdotool = qEnvironmentVariable("XDOTOOL", QStringLiteral("xdotool"));
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+k"), QStringLiteral("alt+x")}), 0);
    // execute() waits for xdotool, not for this process to handle the keys, so the text is polled
    // for up to five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(page->recorder->text(), QStringLiteral("Ctrl+K, Alt+X, "), 5000);
    QCOMPARE(table->item(35, 1)->text(), QStringLiteral("Ctrl+K, Alt+X, "));
    QVERIFY(focused->text().isEmpty());

    // Hidden: the grab ends and keys go to the focus again.
    page->hide();
    QVERIFY(!QWidget::keyboardGrabber());
    focused->setFocus();
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("type"), QStringLiteral("ab")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(focused->text(), QStringLiteral("ab"), 5000);
}

TESSARINE_TEST_MAIN(TestRecorderX11)
#include "tst_recorderx11.moc"
