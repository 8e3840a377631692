/*
 * Tests the site client against a local HTTP server: the handshake that starts with the controller
 * list, the stored cookie file, form posts, and what reaches the log. init() points the
 * WebSiteBaseAddress setting at a fresh HttpFixture, and each test sets up its answers and any
 * cookie file before it constructs a client. Results are then read from three sides: the requests
 * the server recorded, the message boxes shown, and the captured log lines. The waits use QTRY
 * macros, which run the event loop that both the client and the server need.
 */
#include "online/networkaccessmanager.h"
#include "tests/app/logcapture.h"
#include "tests/online/httpfixture.h"
#include "tests/testsupport.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

namespace {

const QString controllers = QStringLiteral("/api/");
const QString info = QStringLiteral("/api/info/");
const QString nonce = QStringLiteral("/api/get_nonce/?controller=core&method=get_nonce");
const QByteArray secretNonce = "n0nce-7f3a9c";
const QByteArray secretCookie = "c00kie-41be5d";

// Writes each record as a serialized QByteArray, length first, with no count in front, so a reader
// goes on to the end of the file. The permissions are set after closing and default to owner
// access alone, the case in which the cookies are accepted. A QVERIFY that fails here leaves only
// this helper; the test is marked failed but runs on.
void writeCookieFile(const QList<QByteArray> &records, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
{
    const QString name = NetworkAccessManager::cookieFileName();
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    for (const QByteArray &record : records)
        out << record;
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class TestApiClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void coreLeadsToInfoAndNonce_data();
    void coreLeadsToInfoAndNonce();
    void withoutCoreTheErrorBox_data();
    void withoutCoreTheErrorBox();
    void secretsStayOutOfTheLog();
    void storedCookies();
    void cookieFileWritableByOthersIsRefused();
    void postSendsTheForm();

private:
    HttpFixture *site = nullptr;
};

void TestApiClient::init()
{
    TestSupport::clearSettings();
    QFile::remove(NetworkAccessManager::cookieFileName());
    site = new HttpFixture(this);
    QVERIFY(site->isListening());
    // Has to be set again for each test, since every new server may listen on another port.
    QSettings().setValue(QStringLiteral("WebSiteBaseAddress"), site->baseAddress());
}

void TestApiClient::cleanup()
{
    // Deleted here although it has a parent: the parent is the test object, which outlives all the
    // tests, and the request record must start empty each time.
    delete site;
    site = nullptr;
}

void TestApiClient::coreLeadsToInfoAndNonce_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("core alone") << QByteArray("{\"controllers\":[\"core\"]}");
    // "core" stands in the middle here, so looking at the first entry alone would not pass.
    QTest::newRow("core among others") << QByteArray("{\"status\":\"ok\",\"controllers\":[\"posts\",\"core\",\"user\"]}");
}

void TestApiClient::coreLeadsToInfoAndNonce()
{
    QFETCH(QByteArray, list);
    site->serve(controllers, list);
    site->serve(info, "{\"status\":\"ok\",\"json_api_version\":\"1.1.1\"}");
    site->serve(nonce, "{\"status\":\"ok\",\"nonce\":\"" + secretNonce + "\"}");
    TestSupport::MessageBoxCloser boxes;
    NetworkAccessManager client;
    QSignalSpy result(&client, &NetworkAccessManager::handshakeFinished);
    client.getApiControllerList();
    QTRY_COMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), true);
    QStringList asked = site->targets();
    QCOMPARE(asked.takeFirst(), controllers);
    // Only the controller list has a fixed place, as the first request. The other two may arrive
    // in either order, so they are sorted; "/api/get_nonce/..." comes before "/api/info/" because
    // g sorts before i.
    asked.sort();
    QCOMPARE(asked, QStringList({nonce, info}));
    QCOMPARE(site->requests.at(0).method, QByteArray("GET"));
    QVERIFY(boxes.texts.isEmpty());
}

void TestApiClient::withoutCoreTheErrorBox_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("status");
    QTest::newRow("other letter case") << QByteArray("{\"controllers\":[\"CORE\"]}") << 200;
    QTest::newRow("a string, not an array") << QByteArray("{\"controllers\":\"core\"}") << 200;
    QTest::newRow("no member") << QByteArray("{\"status\":\"ok\"}") << 200;
    QTest::newRow("empty body") << QByteArray() << 200;
    QTest::newRow("not JSON") << QByteArray("<html>core</html>") << 200;
    // The body would pass with status 200; the status alone has to lead to the error box.
    QTest::newRow("server error") << QByteArray("{\"controllers\":[\"core\"]}") << 500;
}

void TestApiClient::withoutCoreTheErrorBox()
{
    QFETCH(QByteArray, list);
    QFETCH(int, status);
    site->serve(controllers, list, status);
    TestSupport::MessageBoxCloser boxes;
    NetworkAccessManager client;
    client.getApiControllerList();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts.at(0), QStringLiteral("服务器错误, 错误代码: 0xffff0001"));
    // Without "core" the handshake stops at once: neither the info nor the nonce target is asked
    // for.
    QCOMPARE(site->targets(), QStringList({controllers}));
}

void TestApiClient::secretsStayOutOfTheLog()
{
    // Path=/ makes the cookie apply to the whole site, so the client returns it with the info and
    // nonce requests.
    site->serve(controllers, "{\"controllers\":[\"core\"]}", 200, {{"Set-Cookie", "session=" + secretCookie + "; Path=/"}});
    site->serve(info, "{\"status\":\"ok\"}");
    site->serve(nonce, "{\"status\":\"ok\",\"nonce\":\"" + secretNonce + "\"}", 200,
                {{"Set-Cookie", "token=" + secretCookie + "; Path=/"}});
    LogCapture log;
    TestSupport::MessageBoxCloser boxes;
    NetworkAccessManager client;
    QSignalSpy result(&client, &NetworkAccessManager::handshakeFinished);
    client.getApiControllerList();
    QTRY_COMPARE(result.count(), 1);
    // The site's cookie went back with the later requests.
    QVERIFY(site->requests.last().headers.value("cookie").contains(secretCookie));
    // Proves that header logging took place; without it the loop below would also pass on an empty
    // log.
    QVERIFY(LogCapture::contains(QStringLiteral("rawHeaderPairList[")));
    for (const QString &line : LogCapture::lines()) {
        QVERIFY2(!line.contains(QString::fromLatin1(secretNonce)), qPrintable(line));
        QVERIFY2(!line.contains(QString::fromLatin1(secretCookie)), qPrintable(line));
    }
}

void TestApiClient::storedCookies()
{
    const QByteArray expired = "old=1; Expires=" + QDateTime::currentDateTimeUtc().addDays(-2).toString(Qt::RFC2822Date).toLatin1();
    // Three records for three outcomes: two cookies in one record separated by a newline, one
    // cookie that expired two days ago, and one for another domain.
    writeCookieFile({"first=" + secretCookie + "\nsecond=2", expired, "foreign=3; Domain=elsewhere.example"});
    site->serve(controllers, "{\"controllers\":[]}");
    LogCapture log;
    TestSupport::MessageBoxCloser boxes;
    NetworkAccessManager client;
    const QStringList lines = LogCapture::starting({QStringLiteral("0:"), QStringLiteral("1:"), QStringLiteral("2:"),
                                                    QStringLiteral("setCookiesFromUrl")});
    // The number in front is the record, the one in brackets the cookie within it. Record 0
    // inserts both of its cookies, the jar turns down the expired one in record 1, and record 2 is
    // skipped before any insert. These lines are already there once the constructor returns, as no
    // event loop has run since.
    QCOMPARE(lines, QStringList({QStringLiteral("0: insertCookie(0), ret = true"),
                                 QStringLiteral("0: insertCookie(1), ret = true"),
                                 QStringLiteral("setCookiesFromUrl(), ret = true"),
                                 QStringLiteral("1: insertCookie(0), ret = false"),
                                 QStringLiteral("setCookiesFromUrl(), ret = false"),
                                 QStringLiteral("2: cookie(0) is not for the site, skipped"),
                                 QStringLiteral("setCookiesFromUrl(), ret = false")}));
    client.getApiControllerList();
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QByteArray sent = site->requests.at(0).headers.value("cookie");
    QVERIFY(sent.contains("first=" + secretCookie));
    QVERIFY(sent.contains("second=2"));
    QVERIFY(!sent.contains("old="));
    QVERIFY(!sent.contains("foreign="));
    for (const QString &line : LogCapture::lines())
        QVERIFY2(!line.contains(QString::fromLatin1(secretCookie)), qPrintable(line));
}

void TestApiClient::cookieFileWritableByOthersIsRefused()
{
    // Owner access is as in storedCookies(), where such a record is sent; the added rights for
    // others are what must make the client ignore the file.
    writeCookieFile({"first=" + secretCookie}, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    site->serve(controllers, "{\"controllers\":[]}");
    TestSupport::MessageBoxCloser boxes;
    NetworkAccessManager client;
    client.getApiControllerList();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(!site->requests.at(0).headers.contains("cookie"));
}

void TestApiClient::postSendsTheForm()
{
    site->serve(QStringLiteral("/api/form/"), "{}");
    LogCapture log;
    NetworkAccessManager client;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("user"), QStringLiteral("张三"));
    // The & and = must be percent-encoded in the body. Sent raw, "password=p&ss=w0rd" would be
    // read as two items, password "p" and ss "w0rd", and the comparison below would fail.
    form.addQueryItem(QStringLiteral("password"), QStringLiteral("p&ss=w0rd"));
    client.startPost(form, site->url(QStringLiteral("/api/form/")));
    QTRY_COMPARE(site->requests.size(), 1);
    const HttpFixture::Request request = site->requests.at(0);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded),
             QStringLiteral("p&ss=w0rd"));
    QVERIFY(!LogCapture::contains(QStringLiteral("p&ss")));
}

TESSARINE_TEST_MAIN(TestApiClient)
#include "tst_apiclient.moc"
