#include "app/helpers.h"
#include "app/mainwindow.h"
#include "online/updatedialog.h"
#include "tests/online/httpfixture.h"
#include "tests/testsupport.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString folder = QStringLiteral("/Tessarine_Latest_Version/");
const QString urlFile = QStringLiteral("URL_Tessarine_ZenithEdition_macOS.txt");
const QString packageTarget = QStringLiteral("/files/Tessarine_5.7.dmg");

QString versionTarget()
{
    return folder + getVersionFileName();
}

QString iso(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// Every file in the update dialogs' download folders.
QStringList downloadedFiles()
{
    QStringList files;
    const QStringList folders = QDir(QDir::tempPath()).entryList({QStringLiteral("tessarine-update-*")}, QDir::Dirs);
    for (const QString &name : folders) {
        QDirIterator it(QDir(QDir::tempPath()).filePath(name), QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// Records what the program hands to the desktop.
class Opener : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstStartWritesTheDateOnly();
    void manualCheck_data();
    void manualCheck();
    void automaticCheck_data();
    void automaticCheck();
    void downloadAndHandOver();
    void packageRefused_data();
    void packageRefused();
    void cancelMidBodyAndSecondCheck();
    void redirects_data();
    void redirects();

private:
    UpdateDialog *dialog() const { return window->updateDialog; }
    QString labelText() const { return dialog()->findChild<QLabel *>(QStringLiteral("updateLabel"))->text(); }
    QPushButton *upgradeButton() const { return dialog()->findChild<QPushButton *>(QStringLiteral("upgradeButton")); }
    void writeLocalVersion(const QByteArray &content);
    void publishNewer(const QByteArray &package, const QByteArray &digestLine);
    // Waits for the check of a manual run to end.
    void checkManually();
    void clickUpgrade();

    QTemporaryDir programFolder;
    HttpFixture *site = nullptr;
    std::unique_ptr<MainWindow> window;
    Opener opener;
};

void TestUpdateCheck::initTestCase()
{
    QVERIFY(programFolder.isValid());
    TestSupport::useProgramFolderCopy(programFolder);
    TestSupport::clearSettings();
    site = new HttpFixture(this);
    QVERIFY(site->isListening());
    QSettings().setValue(QStringLiteral("WebSiteBaseAddress"), site->baseAddress());
    window = std::make_unique<MainWindow>();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
}

void TestUpdateCheck::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    window.reset();
}

void TestUpdateCheck::init()
{
    if (window->updateDialog) {
        delete window->updateDialog;
        window->updateDialog = nullptr;
    }
    site->clear();
    opener.opened.clear();
    writeLocalVersion("v5.6.0\n2026-01-01\n");
}

void TestUpdateCheck::writeLocalVersion(const QByteArray &content)
{
    QFile file(getVersionFileName());
    if (content.isNull()) {
        file.remove();
        return;
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void TestUpdateCheck::publishNewer(const QByteArray &package, const QByteArray &digestLine)
{
    site->serve(versionTarget(), "v5.7.0\n2026-06-01\n");
    site->serve(folder + urlFile, site->url(packageTarget).toString().toUtf8() + "\n" + digestLine);
    site->serve(packageTarget, package);
}

void TestUpdateCheck::checkManually()
{
    const int before = site->requests.size();
    window->checkUpdate();
    QVERIFY(dialog());
    QTRY_VERIFY(site->requests.size() > before && !dialog()->isTransferring());
}

void TestUpdateCheck::clickUpgrade()
{
    TestSupport::answerNextMessageBox(QMessageBox::Yes);
    upgradeButton()->click();
}

void TestUpdateCheck::firstStartWritesTheDateOnly()
{
    // The deferred start-up of the window runs the automatic check.
    QTRY_VERIFY(QSettings().contains(QStringLiteral("LatestUpdateCheck")));
    QCOMPARE(QSettings().value(QStringLiteral("LatestUpdateCheck")).toString(), iso(QDate::currentDate()));
    QCOMPARE(QSettings().value(QStringLiteral("AutoUpdateInterval")).toInt(), 90);
    QVERIFY(site->requests.isEmpty());
    QVERIFY(!window->updateDialog);
}

void TestUpdateCheck::manualCheck_data()
{
    QTest::addColumn<QByteArray>("local");
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("box");

    const QString newer = QStringLiteral("<div>或者直接点击 \"软件升级\" 按钮</div>");
    const QString latest = QStringLiteral("<p>软件已经是最新版本!</p>");
    const QString failed = QStringLiteral("检测失败!");
    const QString upgrade = QStringLiteral("软件升级");
    const QString reinstall = QStringLiteral("修复/覆盖安装");
    QTest::newRow("older local") << QByteArray("v5.6.0\n2026-01-01\n") << QByteArray("v5.7.0\n2026-06-01\n")
                                 << newer << upgrade << QString();
    QTest::newRow("equal dates, other versions") << QByteArray("v5.6.0\n2026-06-01\n") << QByteArray("v5.7.0\n2026-06-01\n")
                                                 << latest << reinstall << QString();
    QTest::newRow("newer local") << QByteArray("v5.8.0\n2026-09-01\n") << QByteArray("v5.7.0\n2026-06-01\n")
                                 << latest << reinstall << QString();
    QTest::newRow("no local file") << QByteArray() << QByteArray("v5.7.0\n2026-06-01\n") << newer << upgrade << QString();
    QTest::newRow("time after the date") << QByteArray("v5.6.0\n2026-06-01\n") << QByteArray("v5.7.0\n2026-06-01T09:30 beta\n")
                                         << QStringLiteral("发布日期: 2026-06-01T09:30 beta") << reinstall << QString();
    QTest::newRow("server text escaped") << QByteArray("v5.6.0\n2026-01-01\n") << QByteArray("<b>v6</b>\n2027-01-01\n")
                                         << QStringLiteral("最新版本: &lt;b&gt;v6&lt;/b&gt;") << upgrade << QString();
    QTest::newRow("garbage") << QByteArray("v5.6.0\n2026-01-01\n") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                             << failed << upgrade << QStringLiteral("检测失败");
    QTest::newRow("no date") << QByteArray("v5.6.0\n2026-01-01\n") << QByteArray("v5.7.0\n") << failed << upgrade
                             << QStringLiteral("检测失败");
    QTest::newRow("not found") << QByteArray("v5.6.0\n2026-01-01\n") << QByteArray() << QStringLiteral("正在检测最新版本")
                               << upgrade << QStringLiteral("下载失败: ");
}

void TestUpdateCheck::manualCheck()
{
    QFETCH(QByteArray, local);
    QFETCH(QByteArray, published);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, box);
    writeLocalVersion(local);
    if (!published.isNull())
        site->serve(versionTarget(), published);

    TestSupport::MessageBoxCloser boxes;
    checkManually();
    QCOMPARE(site->targets(), QStringList({versionTarget()}));
    QVERIFY2(labelText().contains(label), qPrintable(labelText()));
    QCOMPARE(upgradeButton()->text(), caption);
    QVERIFY(upgradeButton()->isEnabled());
    QVERIFY(dialog()->isVisible());
    if (box.isEmpty())
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
    else
        QTRY_VERIFY(boxes.texts.size() == 1 && boxes.texts.at(0).startsWith(box));
    QVERIFY(!labelText().contains(QStringLiteral("软件已经是最新版本")) || box.isEmpty());
    QVERIFY(downloadedFiles().isEmpty());
}

void TestUpdateCheck::automaticCheck_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<bool>("checks");
    QTest::addColumn<bool>("shown");

    const QDate today = QDate::currentDate();
    const QByteArray older("v5.0\n2020-01-01\n");
    QTest::newRow("interval passed") << iso(today.addDays(-100)) << 90 << older << true << false;
    QTest::newRow("within the interval") << iso(today.addDays(-10)) << 90 << older << false << false;
    QTest::newRow("text form of an earlier run") << today.addDays(-100).toString(Qt::TextDate) << 90 << older << true << false;
    QTest::newRow("far in the future") << iso(today.addDays(100)) << 90 << older << true << false;
    QTest::newRow("does not parse") << QStringLiteral("someday") << 1 << older << false << false;
    QTest::newRow("daily, checked yesterday") << iso(today.addDays(-1)) << 1 << older << true << false;
    QTest::newRow("daily, checked today") << iso(today) << 1 << older << false << false;
    QTest::newRow("newer release shows the dialog") << iso(today.addDays(-100)) << 90 << QByteArray("v9\n2099-01-01\n") << true << true;
    QTest::newRow("failure stays silent") << iso(today.addDays(-100)) << 90 << QByteArray() << true << false;
    QTest::newRow("garbage stays silent") << iso(today.addDays(-100)) << 90 << QByteArray("garbage") << true << false;
}

void TestUpdateCheck::automaticCheck()
{
    QFETCH(QString, stored);
    QFETCH(int, interval);
    QFETCH(QByteArray, published);
    QFETCH(bool, checks);
    QFETCH(bool, shown);
    QSettings().setValue(QStringLiteral("LatestUpdateCheck"), stored);
    QSettings().setValue(QStringLiteral("AutoUpdateInterval"), interval);
    if (!published.isNull())
        site->serve(versionTarget(), published);

    TestSupport::MessageBoxCloser boxes;
    window->checkUpdateSettings();
    if (!checks) {
        QVERIFY(!window->updateDialog);
        QCOMPARE(QSettings().value(QStringLiteral("LatestUpdateCheck")).toString(), stored);
        return;
    }
    QVERIFY(window->updateDialog);
    QTRY_VERIFY(site->requests.size() == 1 && !dialog()->isTransferring());
    QCOMPARE(QSettings().value(QStringLiteral("LatestUpdateCheck")).toString(), iso(QDate::currentDate()));
    QCOMPARE(dialog()->isVisible(), shown);
    QVERIFY(boxes.texts.isEmpty());
}

void TestUpdateCheck::downloadAndHandOver()
{
    QByteArray package;
    for (int i = 0; i < 50000; ++i)
        package += char(i * 7919 % 251);
    publishNewer(package, QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex().toUpper() + "\n");
    checkManually();
    clickUpgrade();
    QTRY_VERIFY(!dialog()->packagePath().isEmpty());
    QCOMPARE(site->targets(), QStringList({versionTarget(), folder + urlFile, packageTarget}));

    const QString path = dialog()->packagePath();
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Tessarine_5.7.dmg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), package);
    QCOMPARE(downloadedFiles(), QStringList({path}));
    QVERIFY(upgradeButton()->isHidden());
    QVERIFY(labelText().contains(QStringLiteral("最新软件安装包下载完成: ") + path));

    // The quit hands the folder, never the package, to the desktop.
    TestSupport::MessageBoxCloser boxes;
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.at(0).startsWith(QStringLiteral("Tessarine退出后，请按照提示完成剩余升级流程")));
    QCOMPARE(opener.opened, QList<QUrl>({QUrl::fromLocalFile(QFileInfo(path).absolutePath())}));
    QFile::remove(path);
}

void TestUpdateCheck::packageRefused_data()
{
    QTest::addColumn<QByteArray>("digestLine");
    QTest::addColumn<bool>("downloads");
    QTest::newRow("wrong digest") << QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex() << true;
    QTest::newRow("missing digest") << QByteArray() << false;
    QTest::newRow("not a digest") << QByteArray("sha256:1234") << false;
}

void TestUpdateCheck::packageRefused()
{
    QFETCH(QByteArray, digestLine);
    QFETCH(bool, downloads);
    publishNewer(QByteArray(4096, 'p'), digestLine);
    checkManually();
    clickUpgrade();
    TestSupport::MessageBoxCloser boxes;
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.at(0).startsWith(QStringLiteral("升级包校验失败")));
    QCOMPARE(site->count(packageTarget), downloads ? 1 : 0);
    QTRY_VERIFY(!dialog()->isTransferring());
    QVERIFY(dialog()->packagePath().isEmpty());
    QVERIFY(downloadedFiles().isEmpty());
    QVERIFY(upgradeButton()->isEnabled());

    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(opener.opened.isEmpty());
}

void TestUpdateCheck::cancelMidBodyAndSecondCheck()
{
    HttpFixture::Answer slow;
    slow.body = QByteArray(200000, 'x');
    slow.sendFirst = 1000;
    publishNewer(QByteArray(), QCryptographicHash::hash(slow.body, QCryptographicHash::Sha256).toHex());
    site->serve(packageTarget, slow);
    checkManually();
    clickUpgrade();
    QTRY_COMPARE(site->heldCount(), 1);
    auto *progress = window->findChild<QProgressDialog *>(QStringLiteral("updateProgressDialog"));
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    // The first part of the body has reached the file.
    QTRY_VERIFY(downloadedFiles().size() == 1 && QFileInfo(downloadedFiles().at(0)).size() == 1000);

    {
        // One transfer at a time.
        TestSupport::MessageBoxCloser boxes;
        window->checkUpdate();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.at(0).startsWith(QStringLiteral("正在下载")));
        QCOMPARE(site->count(versionTarget()), 1);
    }

    QPushButton *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QVERIFY(!dialog()->isTransferring());
    QCOMPARE(labelText(), QStringLiteral("下载已取消"));
    QVERIFY(dialog()->isVisible());
    QVERIFY(upgradeButton()->isEnabled());
    QVERIFY(downloadedFiles().isEmpty());
    site->releaseHeldBodies();
    QTest::qWait(50);
    QVERIFY(downloadedFiles().isEmpty());
    QVERIFY(dialog()->packagePath().isEmpty());
}

void TestUpdateCheck::redirects_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("box");
    const QString mirror = QStringLiteral("/mirror/") + getVersionFileName();
    QTest::newRow("ten followed") << 10 << mirror << QString();
    QTest::newRow("eleven refused") << 11 << mirror << QStringLiteral("下载失败: 重定向次数过多。");
    QTest::newRow("to a local file") << 1 << QStringLiteral("file:///etc/hostname") << QStringLiteral("下载失败: 不接受的重定向地址");
    QTest::newRow("to another scheme") << 1 << QStringLiteral("ftp://127.0.0.1/") + getVersionFileName()
                                       << QStringLiteral("下载失败: 不接受的重定向地址");
}

void TestUpdateCheck::redirects()
{
    QFETCH(int, hops);
    QFETCH(QString, last);
    QFETCH(QString, box);
    // The version file's address, then hop 1 ... hop n-1, then the last address.
    QString from = versionTarget();
    for (int i = 1; i < hops; ++i) {
        const QString hop = QStringLiteral("/hop%1").arg(i);
        site->redirect(from, i % 2 ? hop : site->url(hop).toString());
        from = hop;
    }
    site->redirect(from, last);
    site->serve(QStringLiteral("/mirror/") + getVersionFileName(), "v5.7.0\n2026-06-01\n");

    TestSupport::MessageBoxCloser boxes;
    window->checkUpdate();
    QTRY_VERIFY(site->requests.size() >= hops && !dialog()->isTransferring());
    QCOMPARE(site->requests.size(), box.isEmpty() ? hops + 1 : hops);
    if (box.isEmpty()) {
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(labelText().contains(QStringLiteral("最新版本: v5.7.0")));
    } else {
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.at(0).startsWith(box), qPrintable(boxes.texts.at(0)));
    }
    QVERIFY(upgradeButton()->isEnabled());
    QVERIFY(downloadedFiles().isEmpty());
}

TESSARINE_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
