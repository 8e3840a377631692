/*
 * Tests the Help menu actions of MainWindow: mail links, the help page, the release notes, and the
 * About and Credits boxes. Links that would go to the desktop are caught by one UrlCatcher,
 * registered for the whole run and emptied before each test, while WindowFixture gives each test
 * its own window. Modal boxes need their answer arranged before the action is called; About and
 * Credits are not modal, so the test inspects them after the call returns.
 */
#include "tests/app/logcapture.h"
#include "tests/testsupport.h"

#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QUrlQuery>

class TestHelpMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void mailLinks_data();
    void mailLinks();
    void bugReportCancelled();
    void helpPage();
    void releaseNotes_data();
    void releaseNotes();
    void releaseNotesMissing();
    void oneAboutBoxAtATime();

private:
    TestSupport::WindowFixture fixture;
    TestSupport::UrlCatcher catcher;
};

void TestHelpMenu::initTestCase()
{
    // Handlers are registered per scheme for the whole process, so no test starts a mail program
    // or a browser. Qt calls the slot by its name, "open".
    for (const char *scheme : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
}

void TestHelpMenu::cleanupTestCase()
{
    for (const char *scheme : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestHelpMenu::init()
{
    fixture.setUp();
    catcher.urls.clear();
}

void TestHelpMenu::cleanup()
{
    fixture.tearDown();
}

void TestHelpMenu::mailLinks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("plain") << "bugs@example.org" << "help@example.org";
    // Addresses with characters that mean something in a mailto link. Unencoded, "?" and "#" in
    // the path would begin the query and the fragment, and "&cc=x" in a query value would begin
    // another item.
    QTest::newRow("delimiters") << "bugs&cc=x@example.org" << "help?subject=y#z@example.org";
}

void TestHelpMenu::mailLinks()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    fixture.window->settings.setValue(QStringLiteral("SupportMailAddress1"), first);
    fixture.window->settings.setValue(QStringLiteral("SupportMailAddress2"), second);

    // One answer for three calls: it is meant for bugReport(), which asks before it opens the mail
    // link.
    TestSupport::answerNextMessageBox(QMessageBox::Ok);
    fixture.window->bugReport();
    fixture.window->userFeedback();
    fixture.window->recommendTo();
    QCOMPARE(catcher.urls.size(), 3);

    struct Expected
    {
        QString to, cc, subject, body;
    };
    const QList<Expected> expected = {
        {first, second, "\"Tessarine\"bug汇报",
         "\n操作系统版本: \n软件版本: \n重现bug的具体步骤: \n出现bug时的截图: \n其他说明: "},
        {second + ";" + first, first, "Tessarine写作软件用户反馈信息",
         "操作系统类型及版本:\nTessarine版本:\n\n我有以下几点建议，希望对Tessarine写作软件的未来有帮助和借鉴:"},
        {"", "", "向你推荐一个好用的软件: Tessarine写作软件.", "希望你也成为Tessarine用户群的一员."},
    };
    for (int i = 0; i < 3; ++i) {
        const QUrl url = catcher.urls.at(i);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), expected.at(i).to);
        const QUrlQuery query(url);
        // cc, subject and body, each present even when empty. The count is needed because
        // queryItemValue() returns an empty string for a missing item too; it also exposes an item
        // split off by an unencoded "&".
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 3);
        QCOMPARE(query.queryItemValue(QStringLiteral("cc"), QUrl::FullyDecoded), expected.at(i).cc);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), expected.at(i).subject);
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), expected.at(i).body);
    }
}

void TestHelpMenu::bugReportCancelled()
{
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Cancel, &text);
    fixture.window->bugReport();
    QCOMPARE(text, QStringLiteral("发送邮件描述bug的具体信息"));
    // Cancel must stop before any link is opened.
    QVERIFY(catcher.urls.isEmpty());
}

void TestHelpMenu::helpPage()
{
    fixture.window->settings.setValue(QStringLiteral("WebSiteBaseAddress"), QStringLiteral("http://127.0.0.1:8123"));
    fixture.window->help();
    QCOMPARE(catcher.urls.size(), 1);
    // toString() decodes percent-encoded letters, so the comparison holds however the path was
    // encoded.
    QCOMPARE(catcher.urls.first().toString(), QStringLiteral("http://127.0.0.1:8123/帮助和文档/"));
}

void TestHelpMenu::releaseNotes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("summary");
    // The summary ends before the first line that starts with four hyphens. Here that line is
    // "----", and the blank line further up is kept as part of the summary.
    QTest::newRow("summary first") << QByteArray("v2\n- new\n\n- more\nsix\n----\nv1\n")
                                   << QStringLiteral("v2\n- new\n\n- more\nsix\n");
    QTest::newRow("no summary") << QByteArray("----\nv1\n") << QString();
    // Three hyphens are ordinary text, whereas "-----x" ends the summary: the line need only begin
    // with four hyphens, not consist of them.
    QTest::newRow("three hyphens go on") << QByteArray("v2\n---\nstill\n-----x\nold\n")
                                         << QStringLiteral("v2\n---\nstill\n");
    // Without such a line the whole file is the summary.
    QTest::newRow("no end line") << QByteArray("v2\nonly\n") << QStringLiteral("v2\nonly\n");
}

void TestHelpMenu::releaseNotes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, summary);
    // A relative name, so the file is written to the current directory.
    QFile notes(QStringLiteral("ReleaseNotes_Tessarine_ZenithEdition.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly | QIODevice::Truncate));
    notes.write(file);
    notes.close();

    QString text, detail, title, name;
    TestSupport::answerNextModal([&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        text = box->text();
        detail = box->detailedText();
        title = box->windowTitle();
        name = box->objectName();
        // showReleaseNotes() returns only after the modal box is closed, so the values are taken
        // first and compared after the call.
        box->reject();
    });
    fixture.window->showReleaseNotes();
    QCOMPARE(text, summary);
    QCOMPARE(detail, QString::fromUtf8(file));
    QCOMPARE(title, QStringLiteral("Tessarine自动写作软件(Zenith版)更新记录"));
    QCOMPARE(name, QStringLiteral("ReleaseNotes"));
}

void TestHelpMenu::releaseNotesMissing()
{
    QFile::remove(QStringLiteral("ReleaseNotes_Tessarine_ZenithEdition.txt"));
    LogCapture log;
    TestSupport::MessageBoxCloser boxes;
    fixture.window->showReleaseNotes();
    // A missing file is reported in the log alone, without a box.
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(LogCapture::contains(
        QStringLiteral("Failed to open release notes file: ReleaseNotes_Tessarine_ZenithEdition.txt")));
}

void TestHelpMenu::oneAboutBoxAtATime()
{
    QFile version(QStringLiteral("Version_Tessarine_ZenithEdition_macOS.ini"));
    QVERIFY(version.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line is the version and the second the date. The blanks around v9.8.7 test the
    // trimming, as the box must show it without them.
    version.write("  v9.8.7 \n2030-01-02\n");
    version.close();
    fixture.window->settings.setValue(QStringLiteral("WebSiteBaseAddress"), QStringLiteral("https://base.example"));

    MainWindow *window = fixture.window.get();
    window->about();
    // The second call must find the open box and not add another. Both calls return at once
    // because the box is not modal.
    window->about();
    const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>(QStringLiteral("About"));
    QCOMPARE(boxes.size(), 1);
    QMessageBox *box = boxes.first();
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QVERIFY(box->text().contains(QStringLiteral("<p>软件版本: v9.8.7</p>")));
    QVERIFY(box->text().contains(QStringLiteral("<p>日期: 2030-01-02</p>")));
    QVERIFY(box->text().contains(QStringLiteral("<a href=\"https://base.example\"> https://base.example </a>")));
    QFile eula(QStringLiteral("EULA_Tessarine_ZenithEdition.txt"));
    QVERIFY(eula.open(QIODevice::ReadOnly));
    QCOMPARE(box->detailedText(), QString::fromUtf8(eula.readAll()));
    QCOMPARE(box->button(QMessageBox::Close)->text(), QStringLiteral("关闭"));

    const QPointer<QMessageBox> closed(box);
    box->button(QMessageBox::Close)->click();
    // The pointer becomes null when the box is destroyed, not merely hidden. That may take a turn
    // of the event loop, hence the wait. The next about() then has to build a new box.
    QTRY_VERIFY(!closed);
    window->about();
    QCOMPARE(window->findChildren<QMessageBox *>(QStringLiteral("About")).size(), 1);

    window->credits();
    window->credits();
    const QList<QMessageBox *> credits = window->findChildren<QMessageBox *>(QStringLiteral("Credits"));
    QCOMPARE(credits.size(), 1);
    QVERIFY(!credits.first()->text().contains(QStringLiteral("软件版本")));
    QVERIFY(credits.first()->windowTitle().endsWith(QStringLiteral("作者")));
}

TESSARINE_TEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
