/*
 * Runs an update as a chain of single downloads sharing url, reply, file and folder. checkUpdate()
 * fetches the version file; autoUpgrade() fetches the package-address file, which leads on to the
 * package itself. Each transfer ends in httpFinished(), which deals with cancellation, errors and
 * redirects and then picks the next step by the ending of url, so url must be set before a request
 * starts. A package is kept only if it matches its published digest, and it is hashed again at
 * quit before its folder is opened.
 */
#include "online/updatedialog.h"

#include "app/helpers.h"
#include "online/website.h"

#include <QCoreApplication>
#include <QApplication>
#include <QAuthenticator>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Needs both slashes, because siteFile() simply appends the file name.
const QString latestVersionFolder = QStringLiteral("/Tessarine_Latest_Version/");
// Longer lines of the site's small text files are cut.
const qint64 lineLimit = 4096;
QString visitSite()
{
    return QCoreApplication::translate("UpdateDialog", "<div>请到Tessarine官方网站下载最新版本！</div>");
}

// For values put into the rich-text label, where "<" would otherwise start a tag: "a<b" becomes
// "a&lt;b".
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The first ten characters as "yyyy-MM-dd"; invalid when they do not parse.
QDate releaseDate(const QString &text)
{
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Invalid dates order before every valid one and equal each other.
bool earlier(const QDate &a, const QDate &b)
{
    // With a valid b, an invalid a counts as earlier, so an unreadable local date leads to an
    // upgrade offer.
    if (!b.isValid())
        return false;
    return !a.isValid() || a < b;
}

// Looks only at the end of the address and respects case: "x.exe" matches, "x.EXE" and "x.exe?a=1"
// do not, and httpFinished() discards such a download.
bool isPackageAddress(const QString &address)
{
    return address.endsWith(QLatin1String(".exe")) || address.endsWith(QLatin1String(".dmg"));
}

// QUrl keeps schemes in lower case, so plain comparison is enough. An empty or relative address
// has no scheme and is refused.
bool isWebScheme(const QUrl &url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

// QTemporaryDir replaces the X characters with random ones, giving each dialog its own folder. It
// is removed with the dialog unless packageArrived() switches that off.
UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent), folder(QDir::tempPath() + QStringLiteral("/tessarine-update-XXXXXX"))
{
    qDebug() << "UpdateDialog::UpdateDialog(QWidget *parent)";
    urlFileName = QStringLiteral("URL_Tessarine_ZenithEdition.txt");
    // The name becomes URL_Tessarine_ZenithEdition_macOS.txt; httpFinished() recognises the
    // package-address file by this ending.
    urlFileName.replace(QStringLiteral(".txt"), QStringLiteral("_macOS.txt"));

    label = new QLabel(tr("正在检测最新版本，请稍后..."), this);
    label->setObjectName(QStringLiteral("updateLabel"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setMinimumWidth(460);

    progressDialog = new QProgressDialog(parentWidget());
    progressDialog->setObjectName(QStringLiteral("updateProgressDialog"));
    closeProgress();

    upgradeButton = new QPushButton(tr("软件升级"), this);
    upgradeButton->setObjectName(QStringLiteral("upgradeButton"));
    upgradeButton->setDefault(true);
    quitButton = new QPushButton(tr("退出"), this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    quitButton->setAutoDefault(false);
    buttonBox = new QDialogButtonBox(this);
    buttonBox->addButton(upgradeButton, QDialogButtonBox::ActionRole);
    buttonBox->addButton(quitButton, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttonBox);
    setWindowTitle(tr("软件升级"));

    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this, &UpdateDialog::slotAuthenticationRequired);
    connect(progressDialog, &QProgressDialog::canceled, this, &UpdateDialog::cancelDownload);
    connect(upgradeButton, &QPushButton::clicked, this, &UpdateDialog::autoUpgrade);
    connect(quitButton, &QPushButton::clicked, this, &UpdateDialog::close);
}

UpdateDialog::~UpdateDialog()
{
    if (reply) {
        // Nothing of this dialog may answer the reply's last signals.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    discardFile();
    // If the parent window has already deleted it, the QPointer is null and this does nothing.
    delete progressDialog.data();
}

QUrl UpdateDialog::siteFile(const QString &name) const
{
    return WebSite::url(latestVersionFolder + name);
}

QString UpdateDialog::downloadPageLink() const
{
    const QString page = escaped(WebSite::url(QStringLiteral("/tessarine_download.php")).toString());
    // arg() fills both places marked %1, so the address serves as link target and as visible text.
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(page);
}

bool UpdateDialog::checkUpdate(const bool _manual)
{
    qDebug() << "bool UpdateDialog::checkUpdate(const bool _manual)" << ", _manual =" << (_manual ? "true" : "false");
    if (reply) {
        qWarning() << "An update transfer is still running; the new check is refused.";
        if (_manual)
            showBox(tr("正在下载, 请等待当前下载完成或取消后再检测更新。"));
        return false;
    }
    // Holds until the next check: an upgrade started afterwards shows its progress and download
    // errors, or not, as this check did.
    manual = _manual;
    url = siteFile(getVersionFileName());
    downloadFile(url);
    return true;
}

void UpdateDialog::autoUpgrade()
{
    qDebug() << "void UpdateDialog::autoUpgrade()";
    // The running transfer is using url and file, so a click meanwhile is ignored.
    if (reply)
        return;
    QMessageBox box(QMessageBox::Question, tr("软件升级"),
                    tr("继续升级前请先备份您修改过的模板和其他文档，升级过程会覆盖您修改过的内容。"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Requests only the small address file; readPackageAddress() starts the package download from
    // its content.
    url = siteFile(urlFileName);
    downloadFile(url);
}

// Gives every transfer a fresh file and deletes the previous one. On failure file is null if the
// folder is invalid, or set but unopened; callers build their message with temporaryFileError()
// before discardFile() clears it.
bool UpdateDialog::openTemporaryFile()
{
    discardFile();
    if (!folder.isValid())
        return false;
    file = new QTemporaryFile(QDir(folder.path()).filePath(QStringLiteral("download-XXXXXX")), this);
    // packageArrived() deletes this object but must leave the package on disk, so discardFile()
    // removes unwanted files by hand.
    file->setAutoRemove(false);
    return file->open();
}

void UpdateDialog::discardFile()
{
    if (!file)
        return;
    file->close();
    // The name is empty if the file was never opened; then there is nothing on disk to remove.
    if (!file->fileName().isEmpty())
        QFile::remove(file->fileName());
    delete file;
    file = nullptr;
}

void UpdateDialog::setLabelText(const QString &text)
{
    label->setText(text);
    // A shown dialog grows with its text.
    adjustSize();
}

void UpdateDialog::closeProgress()
{
    // An unshown progress dialog would pop up by itself unless it is reset.
    progressDialog->reset();
    progressDialog->hide();
}

// Deletion is deferred because httpFinished() calls this inside a signal of the same reply. The
// pointer is cleared at once, so the next transfer can take its place.
void UpdateDialog::releaseReply()
{
    if (reply)
        reply->deleteLater();
    reply = nullptr;
}

QString UpdateDialog::temporaryFileError() const
{
    return tr("保存临时文件错误:%1:%2").arg(file ? file->fileName() : folder.path(),
                                             file ? file->errorString() : folder.errorString());
}

void UpdateDialog::showBox(const QString &text) const
{
    QMessageBox box(QMessageBox::Information, tr("软件升级"), text, QMessageBox::Ok, parentWidget());
    // Keeps error texts and addresses from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void UpdateDialog::downloadFile(const QUrl &_url)
{
    qDebug() << "void UpdateDialog::downloadFile(const QUrl &_url)" << ", _url =" << _url;
    // Reset here and not in startRequest(), which also serves each followed redirect and must let
    // the count go on.
    redirects = 0;
    if (!openTemporaryFile()) {
        if (manual)
            showBox(temporaryFileError());
        discardFile();
        return;
    }
    if (manual) {
        progressDialog->setWindowTitle(tr("软件升级"));
        progressDialog->setLabelText(tr("下载文件: %1\n保存为:%2").arg(_url.toString(), file->fileName()));
        progressDialog->setValue(0);
        progressDialog->show();
    }
    // Stays disabled until httpFinished() or cancelDownload() enables it again.
    upgradeButton->setEnabled(false);
    hide();
    // A flag left from an earlier cancel would make httpFinished() throw this download away.
    aborted = false;
    startRequest(_url);
}

void UpdateDialog::startRequest(const QUrl &_url)
{
    qDebug() << "void UpdateDialog::startRequest(const QUrl &url)" << ", url =" << _url;
    QNetworkRequest request(_url);
    // Redirects are not followed by the network manager; httpFinished() checks each target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, &UpdateDialog::httpFinished);
    connect(reply, &QNetworkReply::readyRead, this, &UpdateDialog::httpReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateDialog::updateDataReadProgress);
}

void UpdateDialog::httpReadyRead()
{
    // Drops signals from a reply that is no longer the current one.
    if (!reply || sender() != reply)
        return;
    if (file) {
        // Written as it arrives, so a large package is not collected in memory.
        file->write(reply->readAll());
        file->flush();
    }
}

void UpdateDialog::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
    // Late progress after a cancel must not touch the closed dialog.
    if (aborted || sender() != reply)
        return;
    // An unknown size shows the busy bar.
    progressDialog->setMaximum(totalBytes < 0 ? 0 : static_cast<int>(qMin<qint64>(totalBytes, INT_MAX)));
    // The dialog counts in int, so both figures are capped: 3000000000 bytes are shown as
    // 2147483647.
    progressDialog->setValue(static_cast<int>(qMin<qint64>(bytesRead, INT_MAX)));
}

void UpdateDialog::cancelDownload()
{
    qDebug() << "void UpdateDialog::cancelDownload()";
    setLabelText(tr("下载已取消"));
    // Set before abort(), which emits finished: httpFinished() then takes its aborted branch,
    // which discards the file and shows this dialog, instead of reporting a download error.
    aborted = true;
    if (reply)
        reply->abort();
    upgradeButton->setEnabled(true);
}

void UpdateDialog::slotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // No credentials are ever supplied: such a request fails.
    qWarning() << "The site asks for credentials for" << reply->url() << "realm" << authenticator->realm()
               << "; none are supplied.";
}

QString UpdateDialog::refusedRedirect(const QUrl &target) const
{
    // The redirect has already been counted by httpFinished(), so with a limit of 10 the tenth is
    // followed and the eleventh refused.
    if (redirects > MaxRedirects)
        return tr("重定向次数过多");
    if (!isWebScheme(target))
        return tr("不接受的重定向地址: %1").arg(target.toString());
    // url still holds the address that sent the redirect, so each hop is compared with the one
    // before it. A change from http to https is allowed.
    if (url.scheme() == QLatin1String("https") && target.scheme() == QLatin1String("http"))
        return tr("拒绝从https重定向到http: %1").arg(target.toString());
    return QString();
}

void UpdateDialog::httpFinished()
{
    qDebug() << "void UpdateDialog::httpFinished()";
    if (!reply || sender() != reply)
        return;

    // Comes before the error check, because an aborted reply also carries an error and would bring
    // up a failure box.
    if (aborted) {
        discardFile();
        releaseReply();
        closeProgress();
        show();
        return;
    }

    const QUrl redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const bool redirected = reply->error() == QNetworkReply::NoError && redirect.isValid();
    // A followed redirect keeps the progress dialog and its cancel button.
    if (!redirected) {
        closeProgress();
        if (manual)
            show();
    }
    if (file) {
        file->flush();
        // Only closed, not released: the later steps reopen the file by its name.
        file->close();
    }

    if (reply->error() != QNetworkReply::NoError) {
        // Copied first, since releaseReply() clears the pointer.
        const QString error = reply->errorString();
        discardFile();
        releaseReply();
        if (manual)
            showBox(tr("下载失败: %1。").arg(error));
        upgradeButton->setEnabled(true);
        return;
    }

    if (redirected) {
        // The target may be relative: "/new/v.txt" takes its scheme and host from url.
        const QUrl target = url.resolved(redirect);
        ++redirects;
        releaseReply();
        // Drops any body sent with the redirect, so it cannot end up in front of the real content.
        discardFile();
        const QString refusal = refusedRedirect(target);
        if (!refusal.isEmpty()) {
            qWarning() << "Redirect refused:" << target;
            closeProgress();
            if (manual) {
                show();
                showBox(tr("下载失败: %1。").arg(refusal));
            }
            upgradeButton->setEnabled(true);
            return;
        }
        // Becomes the base for the next hop and finally the address that picks the next step, so
        // the last target must still end in a known file name or package suffix.
        url = target;
        if (openTemporaryFile()) {
            startRequest(url);
            return;
        }
        closeProgress();
        if (manual) {
            show();
            showBox(temporaryFileError());
        }
        discardFile();
        upgradeButton->setEnabled(true);
        return;
    }

    upgradeButton->setEnabled(true);
    // Must precede the dispatch: readPackageAddress() can start a new transfer, and a release
    // afterwards would drop the new reply.
    releaseReply();
    const QString address = url.toString();
    if (address.endsWith(getVersionFileName()))
        compareVersions();
    else if (address.endsWith(urlFileName))
        readPackageAddress();
    else if (isPackageAddress(address))
        packageArrived();
    else
        discardFile();
}

// Compares release dates only; the version texts are just displayed. A local date one day older
// brings the upgrade offer, while an equal or later one counts as up to date.
void UpdateDialog::compareVersions()
{
    QString localVersion;
    QString localDate;
    getVersionInfo(localVersion, localDate);
    localVersion = localVersion.trimmed();
    localDate = localDate.trimmed();

    QString publishedVersion = tr("未知");
    QString publishedDate = tr("未知");
    QString closing;
    bool failed = true;
    QFile published(file ? file->fileName() : QString());
    if (published.open(QIODevice::ReadOnly)) {
        // The version is expected on the first line and the release date on the second; a missing
        // second line leaves an empty date and counts as a failed check.
        publishedVersion = QString::fromUtf8(published.readLine(lineLimit)).trimmed();
        publishedDate = QString::fromUtf8(published.readLine(lineLimit)).trimmed();
        published.close();
        failed = !releaseDate(publishedDate).isValid();
    }
    discardFile();

    if (failed) {
        // A file without a release date is no answer, never "up to date".
        closing = tr("检测失败!") + visitSite() + downloadPageLink();
        if (manual)
            showBox(tr("检测失败: 无法读取服务器上的版本文件。"));
    } else if (earlier(releaseDate(localDate), releaseDate(publishedDate))) {
        closing = tr("请到Tessarine官方网站下载最新版本！") + QString(26, QLatin1Char(' ')) + QStringLiteral("<div>")
                  + downloadPageLink() + QStringLiteral("</div>") + tr("<div>或者直接点击 \"软件升级\" 按钮</div>");
        // Brings the dialog up after a silent check too; httpFinished() shows it only for a manual
        // one.
        show();
    } else {
        upgradeButton->setText(tr("修复/覆盖安装"));
        closing = tr("<p>软件已经是最新版本!</p>");
    }

    const QString gap(32, QLatin1Char(' '));
    // arg() replaces the lowest-numbered marker in its string, so each piece takes its one value
    // although the markers run from %1 to %4.
    const QStringList pieces = {tr("<p>当前版本: %1").arg(escaped(localVersion)),
                                tr("发布日期: %2").arg(escaped(localDate)),
                                QStringLiteral("</p>"),
                                QStringLiteral("<p>"),
                                tr("最新版本: %3").arg(escaped(publishedVersion)),
                                tr("发布日期: %4").arg(escaped(publishedDate)),
                                QStringLiteral("</p>") + closing};
    label->setOpenExternalLinks(true);
    setLabelText(pieces.join(gap));
}

// Reads the package address from the first line and its digest from the second, then starts the
// package download. Without a usable address or digest it stops with a message and the link to the
// download page.
void UpdateDialog::readPackageAddress()
{
    QString address;
    QString digest;
    QFile addressFile(file ? file->fileName() : QString());
    const bool opened = addressFile.open(QIODevice::ReadOnly);
    if (opened) {
        address = QString::fromUtf8(addressFile.readLine(lineLimit)).simplified();
        // Lower case, because matchesDigest() compares with the lower-case output of toHex().
        digest = QString::fromUtf8(addressFile.readLine(lineLimit)).trimmed().toLower();
        addressFile.close();
    }
    discardFile();

    const QUrl packageUrl(address);
    // An empty file is caught here as well, since an empty address has no scheme.
    if (!opened || !isWebScheme(packageUrl)) {
        setLabelText(tr("获取升级包地址失败!") + visitSite() + downloadPageLink());
        return;
    }
    // A SHA-256 value has 32 bytes, thus exactly 64 hex digits; a shorter, longer or missing one
    // is refused.
    if (!QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(digest).hasMatch()) {
        // Nothing is fetched that cannot be verified.
        packageDigest.clear();
        setLabelText(tr("升级包校验失败: 服务器没有提供安装包的SHA-256校验值。") + visitSite() + downloadPageLink());
        showBox(tr("升级包校验失败: 服务器没有提供安装包的SHA-256校验值, 未下载安装包。"));
        return;
    }
    // Stored before the download starts, because packageArrived() and the check at quit compare
    // against it.
    packageDigest = digest.toLatin1();
    url = packageUrl;
    downloadFile(url);
}

// Hashes the file from disk in the form the digest was stored. A missing digest, an unreadable
// file and a read error all count as a mismatch.
bool UpdateDialog::matchesDigest(const QString &path) const
{
    QFile package(path);
    if (packageDigest.isEmpty() || !package.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&package))
        return false;
    return hash.result().toHex() == packageDigest;
}

void UpdateDialog::packageArrived()
{
    if (!file)
        return;
    // Checked before the rename, so a file that fails never gets its package name.
    if (!matchesDigest(file->fileName())) {
        qWarning() << "The downloaded package does not match its published digest; it is deleted.";
        discardFile();
        setLabelText(tr("升级包校验失败: 下载的安装包与服务器公布的SHA-256校验值不符, 已删除。") + visitSite()
                       + downloadPageLink());
        showBox(tr("升级包校验失败: 下载的安装包与服务器公布的SHA-256校验值不符, 已删除。"));
        return;
    }

    upgradeButton->hide();
    // Takes the last part of the path without any query: "/a/Setup.exe" gives "Setup.exe". If it
    // is empty, the file keeps its temporary name.
    const QString name = QFileInfo(url.path()).fileName();
    const QString target = QDir(folder.path()).filePath(name);
    // Only this run's downloads live in the folder: an older copy gives way.
    if (!name.isEmpty() && target != file->fileName()) {
        QFile::remove(target);
        file->rename(target);
    }
    package = QFileInfo(file->fileName()).absoluteFilePath();
    // Deleting the object leaves the package on disk, as auto-remove is off. The pointer is
    // cleared so that the destructor's discardFile() does not remove the package.
    delete file;
    file = nullptr;
    // The package outlives the run: the user installs it after the quit.
    folder.setAutoRemove(false);

    const QString ending = url.toString().endsWith(QLatin1String(".exe")) ? tr(", 重新打开软件, 即可完成升级。")
                                                                           : tr(", 重新打开软件后, 请按系统提示完成软件升级.");
    setLabelText(tr("最新软件安装包下载完成: %1").arg(escaped(package)) + ending
                   + tr("<div>本系统不能直接运行该安装包: 退出Tessarine时将打开安装包所在的文件夹。</div>"));
    // UniqueConnection prevents a second prompt at quit if another package arrives. The connection
    // ends with the dialog, so the dialog must live until the quit for the folder to be opened.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &UpdateDialog::upgradeAboutToQuit, Qt::UniqueConnection);
}

void UpdateDialog::upgradeAboutToQuit()
{
    qDebug() << "void UpdateDialog::upgradeAboutToQuit()";
    if (package.isEmpty())
        return;
    // The file may have lain on disk for a long time since its first check, so it is hashed again
    // before the user is led to it.
    if (!matchesDigest(package)) {
        qWarning() << "The package changed after its download; it is not opened.";
        QFile::remove(package);
        QMessageBox box(QMessageBox::Warning, tr("软件升级"),
                        tr("安装包在下载后被改动, 已删除, 不会打开。请重新检测更新。"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    const QString packageFolder = QFileInfo(package).absolutePath();
    QMessageBox box(QMessageBox::Information, tr("软件升级"),
                    tr("Tessarine退出后，请按照提示完成剩余升级流程，下次启动Tessarine，您将使用更新后的版本。")
                        + QLatin1Char('\n') + tr("安装包所在的文件夹将被打开: %1").arg(packageFolder),
                    QMessageBox::Ok, this);
    // The folder path is inserted unescaped, so it must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The folder, never the package itself: the desktop shows it to the user.
    QDesktopServices::openUrl(QUrl::fromLocalFile(packageFolder));
}
