#ifndef TESSARINE_NETWORKACCESSMANAGER_H
#define TESSARINE_NETWORKACCESSMANAGER_H

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkCookieJar;
class QNetworkReply;
class QUrlQuery;

// The client of the web site's JSON API: asks which controllers it offers,
// requires "core", then asks for the API information and a nonce. Cookies
// stored for the site are loaded at construction; nonces and cookies never
// reach the log.
class NetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit NetworkAccessManager(QObject *parent = nullptr);

    // The stored cookie file in the program's data folder.
    static QString cookieFileName();

    void getApiControllerList();
    void getApiInfo();
    void getNonce();

signals:
    // The handshake of the last controller-list request ended: ok when the
    // site offered "core" and handed out a nonce; message says what happened.
    void handshakeFinished(bool ok, const QString &message);

public slots:
    void replyFinished(QNetworkReply *reply);
    void startPost(const QUrlQuery &urlQuery, const QUrl &url);
    void httpReadyRead();

private:
    enum Request { ControllerList, Info, Nonce };
    QNetworkReply *_get(const QUrl &url);
    void request(Request kind, const QString &path);
    void loadCookies();

    QNetworkCookieJar *cookieJar = nullptr;
    QPointer<QNetworkReply> currentPostReply;
    // The handshake whose answers are still awaited, and which of them came.
    int handshake = 0;
    bool infoAnswered = false;
    bool nonceAnswered = false;
    bool nonceOk = false;
    bool handshakeOpen = false;
};

#endif
