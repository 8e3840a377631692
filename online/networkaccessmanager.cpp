/*
 * Runs a handshake with the web site on Qt's asynchronous requests. getApiControllerList() opens a
 * new round; when its answer names "core", replyFinished() itself sends the info and nonce
 * requests, and when both have been answered it emits handshakeFinished(). request() stamps its
 * replies with their kind and round number, so an answer belonging to an earlier round cannot
 * finish the present one. Posts from startPost() share the cookie jar and end in the same
 * replyFinished() slot, but carry no stamp.
 */
#include "online/networkaccessmanager.h"

#include "online/website.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QtDebug>

namespace {

// Dynamic properties set on a reply by request() and read back in replyFinished(), because the
// manager's finished signal hands over nothing but the reply.
const char requestProperty[] = "tessarineApiRequest";
const char handshakeProperty[] = "tessarineHandshake";

// A cookie the site's host itself would be sent.
bool isForHost(const QNetworkCookie &cookie, const QString &host)
{
    // A leading dot is dropped, so ".example.org" and "example.org" are treated alike.
    QString domain = cookie.domain();
    if (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    return !domain.isEmpty()
           && (host.compare(domain, Qt::CaseInsensitive) == 0
               || host.endsWith(QLatin1Char('.') + domain, Qt::CaseInsensitive));
}

// Header names are case-insensitive in HTTP, so "set-cookie" has to match as well, or its value
// would be logged.
bool isCookieHeader(const QByteArray &name)
{
    return name.compare("Set-Cookie", Qt::CaseInsensitive) == 0 || name.compare("Set-Cookie2", Qt::CaseInsensitive) == 0;
}

} // namespace

NetworkAccessManager::NetworkAccessManager(QObject *parent) : QNetworkAccessManager(parent)
{
    // This is the manager's own signal, so answers to GETs and posts both arrive in
    // replyFinished().
    connect(this, &QNetworkAccessManager::finished, this, &NetworkAccessManager::replyFinished);
    cookieJar = new QNetworkCookieJar(this);
    loadCookies();
    // Without this call the manager would go on using its default jar, and the cookies just loaded
    // would not be sent.
    setCookieJar(cookieJar);
}

QString NetworkAccessManager::cookieFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/cookie.txt");
}

void NetworkAccessManager::loadCookies()
{
    const QString name = cookieFileName();
    QFile file(name);
    if (!file.exists())
        return;
    // Either bit is enough to leave the file unread, since another account could then have put
    // cookies into it.
    if (file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) {
        qWarning() << "The cookie file" << name << "is writable by others; it is not read.";
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        return;

    const QUrl base(WebSite::baseAddress());
    qDebug() << "Stored cookie(s): ";
    QDataStream in(&file);
    // The file is a row of QByteArray records as QDataStream writes them, each holding cookies in
    // Set-Cookie form. The record number serves the log alone.
    for (int record = 0; !in.atEnd(); ++record) {
        QByteArray bytes;
        in >> bytes;
        // A cut-off record ends the loading; cookies from the records before it stay in the jar.
        if (in.status() != QDataStream::Ok)
            break;
        const QList<QNetworkCookie> cookies = QNetworkCookie::parseCookies(bytes);
        for (int i = 0; i < cookies.size(); ++i) {
            // A copy is changed here, so setCookiesFromUrl() below still gets the list as it was
            // parsed.
            QNetworkCookie cookie = cookies.at(i);
            // Fills a missing domain and path from the base address. It has to come before the
            // host check, which refuses an empty domain.
            cookie.normalize(base);
            if (!isForHost(cookie, base.host())) {
                qDebug().noquote() << QStringLiteral("%1: cookie(%2) is not for the site, skipped").arg(record).arg(i);
                continue;
            }
            const bool inserted = cookieJar->insertCookie(cookie);
            qDebug().noquote() << QStringLiteral("%1: insertCookie(%2), ret =").arg(record).arg(i) << (inserted ? "true" : "false");
        }
        // The jar itself refuses cookies of other domains here.
        const bool set = cookieJar->setCookiesFromUrl(cookies, base);
        qDebug() << "setCookiesFromUrl(), ret =" << (set ? "true" : "false");
    }
}

// The properties are set after the request has been issued. That is early enough, because the
// finished signal comes later through the event loop.
void NetworkAccessManager::request(Request kind, const QString &path)
{
    QNetworkReply *reply = _get(WebSite::url(path));
    reply->setProperty(requestProperty, int(kind));
    reply->setProperty(handshakeProperty, handshake);
}

void NetworkAccessManager::getApiControllerList()
{
    qDebug() << "void NetworkAccessManager::getApiControllerList()";
    // Raising the number makes replies that are still under way stale: if round 1 is unanswered
    // when this makes it 2, a reply stamped 1 no longer counts. getApiInfo() and getNonce() do not
    // raise it, so they belong to the current round.
    ++handshake;
    handshakeOpen = false;
    request(ControllerList, QStringLiteral("/api/"));
}

void NetworkAccessManager::getApiInfo()
{
    qDebug() << "void NetworkAccessManager::getApiInfo()";
    request(Info, QStringLiteral("/api/info/"));
}

void NetworkAccessManager::getNonce()
{
    qDebug() << "void NetworkAccessManager::getNonce()";
    request(Nonce, QStringLiteral("/api/get_nonce/?controller=core&method=get_nonce"));
}

QNetworkReply *NetworkAccessManager::_get(const QUrl &url)
{
    qDebug() << "void NetworkAccessManager::_get(const QUrl &)" << ", url =" << url;
    QNetworkReply *reply = get(QNetworkRequest(url));
    if (reply->error() != QNetworkReply::NoError)
        qWarning() << reply->errorString();
    return reply;
}

void NetworkAccessManager::replyFinished(QNetworkReply *reply)
{
    // Deletion is deferred because the reply is still read through the rest of this slot.
    reply->deleteLater();
    // path() leaves out the query, so the nonce request compares as "/api/get_nonce/" without its
    // parameters.
    const QString path = reply->url().path(QUrl::FullyDecoded);
    qDebug() << "path =" << path;
    const QList<QNetworkReply::RawHeaderPair> headers = reply->rawHeaderPairs();
    for (int i = 0; i < headers.size(); ++i) {
        const QByteArray &name = headers.at(i).first;
        const QString value = isCookieHeader(name) ? QString() : QString::fromUtf8(headers.at(i).second);
        qDebug().noquote() << QStringLiteral("rawHeaderPairList[%1] = %2 : %3").arg(i).arg(QString::fromUtf8(name), value);
    }

    // A failed request answers with an empty object, whatever its body says.
    const QJsonObject object = reply->error() == QNetworkReply::NoError
                                   ? QJsonDocument::fromJson(reply->readAll()).object()
                                   : QJsonObject();
    const QVariant kind = reply->property(requestProperty);
    // Either sign is enough, so a nonce answer stays out of the log even when the reply carries no
    // kind property.
    const bool isNonce = kind == int(Nonce) || path == QLatin1String("/api/get_nonce/");
    if (!isNonce)
        qDebug() << object;

    // An unstamped reply reads as 0 here, which equals the counter only before the first round has
    // begun.
    const bool current = reply->property(handshakeProperty).toInt() == handshake;
    if (path == QLatin1String("/api/")) {
        const QJsonArray controllers = object.value(QStringLiteral("controllers")).toArray();
        // A failed request or a body that is not a JSON object leaves this array empty and so
        // takes the error branch.
        if (controllers.contains(QStringLiteral("core"))) {
            if (current) {
                handshakeOpen = true;
                // The flags are cleared before the two requests go out, so answers of an earlier
                // round cannot complete this one.
                infoAnswered = nonceAnswered = nonceOk = false;
            }
            getApiInfo();
            getNonce();
        } else {
            // Closed before the box opens: exec() runs a nested event loop in which other replies
            // may be handled.
            if (current)
                handshakeOpen = false;
            // Base 16 without padding turns the number into "ffff0001", shown as 0xffff0001.
            QMessageBox box(QMessageBox::Critical, tr("错误"),
                            tr("服务器错误, 错误代码: 0x%1").arg(0xFFFF0001u, 0, 16), QMessageBox::Yes);
            box.exec();
        }
        return;
    }

    if (!current || !handshakeOpen)
        return;
    // An info answer counts even when the request failed; the nonce alone decides success.
    if (kind == int(Info)) {
        infoAnswered = true;
    } else if (kind == int(Nonce)) {
        nonceAnswered = true;
        // A "nonce" that is not a JSON string gives empty text from toString() and counts as
        // missing.
        nonceOk = reply->error() == QNetworkReply::NoError
                  && !object.value(QStringLiteral("nonce")).toString().isEmpty();
    }
    // The two answers may come in either order. The round is closed before the signal, so it is
    // reported once and a slot may start a new round from it.
    if (infoAnswered && nonceAnswered) {
        handshakeOpen = false;
        emit handshakeFinished(nonceOk, nonceOk ? tr("服务器握手成功。本版本不向服务器发送密码, 账户尚未登录。")
                                         : tr("服务器握手失败: 服务器没有提供nonce。"));
    }
}

void NetworkAccessManager::startPost(const QUrlQuery &urlQuery, const QUrl &url)
{
    qDebug() << "void NetworkAccessManager::startPost(const QUrlQuery &, const QUrl &)";
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Held in a QPointer, which turns null once replyFinished() has had the reply deleted. A
    // further post replaces the pointer without stopping the earlier transfer.
    currentPostReply = post(request, urlQuery.query(QUrl::FullyEncoded).toUtf8());
    // post() has only started the transfer, so this catches just an error known at once.
    if (currentPostReply->error() != QNetworkReply::NoError) {
        qWarning() << currentPostReply->errorString();
    } else {
        const QList<QByteArray> names = currentPostReply->rawHeaderList();
        for (int i = 0; i < names.size(); ++i)
            qDebug().noquote() << QStringLiteral("rawHeaderList.at(%1) =").arg(i) << names.at(i);
    }
    connect(currentPostReply.data(), &QNetworkReply::readyRead, this, &NetworkAccessManager::httpReadyRead);
}

// The bytes are counted and not read, so replyFinished() still finds the whole body.
void NetworkAccessManager::httpReadyRead()
{
    // The form's answer is only logged when it has finished; here its size so far.
    if (currentPostReply)
        qDebug() << "void NetworkAccessManager::httpReadyRead()" << currentPostReply->bytesAvailable();
}
