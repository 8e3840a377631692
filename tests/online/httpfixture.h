#ifndef TESSARINE_TESTS_HTTPFIXTURE_H
#define TESSARINE_TESTS_HTTPFIXTURE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 that stands in for the product web
// site: fixed answers by request target (path and query), redirects, bodies
// held back halfway until released, and a record of every request. Each
// answer closes its connection. Unknown targets get 404.
class HttpFixture : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Answer {
        int status = 200;
        QByteArray body;
        Headers headers;
        // Bytes of the body sent at once; the rest waits for releaseHeldBodies(). -1 sends all.
        int sendFirst = -1;
    };

    struct Request {
        QByteArray method;
        QString target;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit HttpFixture(QObject *parent = nullptr);
    ~HttpFixture() override;

    bool isListening() const;
    // "http://127.0.0.1:port", no trailing slash.
    QString baseAddress() const;
    QUrl url(const QString &target) const;

    void serve(const QString &target, const Answer &answer);
    void serve(const QString &target, const QByteArray &body, int status = 200, const Headers &headers = {});
    // A redirect to location (absolute or relative).
    void redirect(const QString &target, const QString &location, int status = 302);
    void clear();

    // Sends the rest of every held body and closes those connections.
    void releaseHeldBodies();
    int heldCount() const { return held.size(); }

    QList<Request> requests;
    QStringList targets() const;
    int count(const QString &target) const;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer *server;
    QHash<QString, Answer> answers;
    QHash<QTcpSocket *, QByteArray> buffers;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> held;
};

#endif
