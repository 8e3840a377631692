#include "tests/testsupport.h"

#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "online/webpagemodule.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>

// Serves two small pages on 127.0.0.1: /one and /two.
class PageServer : public QTcpServer
{
public:
    PageServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                    const QByteArray request = socket->readAll();
                    const QByteArray path = request.split(' ').value(1);
                    const QByteArray title = path == "/two" ? "第二页" : "第一页";
                    const QByteArray body = "<html><head><title>" + title + "</title></head><body>" + title
                                            + "</body></html>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
};

class TestWebPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingModuleIsReported();
    void pageLoadsWithProgressAndTitle();
    void secondPageReplacesInPlaceAndNavigates();
    void refusedPortFails();
    void addressWithoutSchemeGetsHttps();

private:
    QWebEngineView *currentView() const;
    QMdiSubWindow *openPage(const QString &address, bool *ok = nullptr);
    TestSupport::WindowFixture fixture;
    std::unique_ptr<PageServer> server;
};

void TestWebPage::init()
{
    fixture.setUp();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.window->pluginManager, 15000);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    server = std::make_unique<PageServer>();
    QVERIFY(server->isListening());
}

void TestWebPage::cleanup()
{
    fixture.tearDown();
    server.reset();
}

QWebEngineView *TestWebPage::currentView() const
{
    QMdiSubWindow *window = fixture.window->mdiArea->currentSubWindow();
    auto *area = window ? qobject_cast<QScrollArea *>(window->widget()) : nullptr;
    return area ? qobject_cast<QWebEngineView *>(area->widget()) : nullptr;
}

QMdiSubWindow *TestWebPage::openPage(const QString &address, bool *ok)
{
    const QWebEngineView *before = currentView();
    fixture.window->urlActivated(address);
    QWebEngineView *view = currentView();
    if (!view)
        return nullptr;
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    if (view != before || finished.isEmpty())
        finished.wait(30000);
    if (ok)
        *ok = !finished.isEmpty() && finished.last().first().toBool();
    return fixture.window->mdiArea->currentSubWindow();
}

// Runs first: the module is not loaded yet in this process.
void TestWebPage::missingModuleIsReported()
{
    QTemporaryDir empty;
    WebPageModule::setFolder(empty.path());
    const int windows = fixture.window->mdiArea->subWindowList().size();
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    fixture.window->urlActivated(server->url(QStringLiteral("/one")));
    WebPageModule::setFolder(TestSupport::programDir());
    QVERIFY2(text.contains(QStringLiteral("无法加载网页组件")), qPrintable(text));
    QVERIFY(text.contains(empty.path()));
    QCOMPARE(fixture.window->mdiArea->subWindowList().size(), windows);
    QVERIFY(!WebPageModule::loadedPages());
}

void TestWebPage::pageLoadsWithProgressAndTitle()
{
    MainWindow *window = fixture.window.get();
    window->newFile();
    QVERIFY(window->mdiArea->currentSubWindow());
    QVERIFY(qobject_cast<MdiChild *>(window->mdiArea->currentSubWindow()->widget()));
    const int windowsBefore = window->mdiArea->subWindowList().size();

    QStringList shown;
    window->urlActivated(server->url(QStringLiteral("/one")));
    QWebEngineView *view = currentView();
    QVERIFY(view);
    // Connected after the window's own handlers: sees what they wrote.
    const auto record = [&shown, window]() {
        if (window->loadProgressLabel)
            shown << window->loadProgressLabel->text();
    };
    connect(view, &QWebEngineView::loadProgress, this, record);
    connect(view, &QWebEngineView::loadFinished, this, record);
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    QVERIFY(finished.wait(30000));
    QVERIFY(finished.first().first().toBool());

    QMdiSubWindow *page = window->mdiArea->currentSubWindow();
    QCOMPARE(window->mdiArea->subWindowList().size(), windowsBefore + 1);
    QCOMPARE(page->widget()->property("SubWindowType").toInt(), 4);
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("BrowserStatusBar"));
    QTRY_COMPARE(page->windowTitle(), QStringLiteral("第一页"));
    QCOMPARE(window->loadProgressLabel->text(), QStringLiteral("加载完成!"));
    QVERIFY2(shown.contains(QStringLiteral("加载进度: 100")), qPrintable(shown.join('|')));
    QCOMPARE(shown.last(), QStringLiteral("加载完成!"));
    int last = -1;
    for (const QString &text : shown) {
        if (!text.startsWith(QStringLiteral("加载进度: ")))
            continue;
        const int value = text.mid(6).toInt();
        QVERIFY(value >= last && value >= 0 && value <= 100);
        last = value;
    }

    // The page fits the area, 2 pixels less each way.
    window->resize(900, 650);
    QTRY_COMPARE(view->size(), page->size() - QSize(2, 2));
}

void TestWebPage::secondPageReplacesInPlaceAndNavigates()
{
    MainWindow *window = fixture.window.get();
    bool ok = false;
    QMdiSubWindow *page = openPage(server->url(QStringLiteral("/one")), &ok);
    QVERIFY(page && ok);
    const int windows = window->mdiArea->subWindowList().size();
    QWebEngineView *view = currentView();

    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    window->urlActivated(server->url(QStringLiteral("/two")));
    QVERIFY(finished.wait(30000));
    QCOMPARE(window->mdiArea->subWindowList().size(), windows);
    QCOMPARE(currentView(), view);
    QTRY_COMPARE(page->windowTitle(), QStringLiteral("第二页"));

    finished.clear();
    window->prevUrlAct->trigger();
    QVERIFY(finished.wait(30000));
    QCOMPARE(view->url().path(), QStringLiteral("/one"));
    QTRY_COMPARE(page->windowTitle(), QStringLiteral("第一页"));

    finished.clear();
    window->nextUrlAct->trigger();
    QVERIFY(finished.wait(30000));
    QCOMPARE(view->url().path(), QStringLiteral("/two"));

    finished.clear();
    window->reloadUrlAct->trigger();
    QVERIFY(finished.wait(30000));
    QCOMPARE(view->url().path(), QStringLiteral("/two"));

    // Home is the web site's base address, shown in the same page.
    window->settings.setValue(QStringLiteral("WebSiteBaseAddress"), server->url(QString()));
    finished.clear();
    window->homePageUrlAct->trigger();
    QVERIFY(finished.wait(30000));
    QCOMPARE(view->url().port(), int(server->serverPort()));
    QCOMPARE(view->url().path(), QStringLiteral("/"));
}

void TestWebPage::refusedPortFails()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    bool ok = true;
    QVERIFY(openPage(QStringLiteral("http://127.0.0.1:%1/").arg(port), &ok));
    QVERIFY(!ok);
    QCOMPARE(fixture.window->loadProgressLabel->text(), QStringLiteral("加载失败!"));
}

void TestWebPage::addressWithoutSchemeGetsHttps()
{
    // A plain server does not speak TLS: the https page fails, the HTTP one loads.
    const QString hostAndPath = server->url(QStringLiteral("/one")).mid(7);
    bool ok = true;
    QVERIFY(openPage(hostAndPath, &ok));
    QCOMPARE(currentView()->url().scheme(), QStringLiteral("https"));
    QVERIFY(!ok);
    QVERIFY(openPage(QStringLiteral("HTTP://") + hostAndPath, &ok));
    QVERIFY(ok);
    QCOMPARE(currentView()->url().scheme(), QStringLiteral("http"));
}

TESSARINE_TEST_MAIN(TestWebPage)
#include "tst_webpage.moc"
