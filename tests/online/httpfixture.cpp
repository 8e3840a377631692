/*
 * Runs a small HTTP server on the loopback interface that gives prepared answers and records what
 * was asked. A new connection is buffered until a whole request has arrived; the request is then
 * logged, its target looked up among the answers, and the reply written. The connection closes
 * after one reply, unless part of the body is held back until releaseHeldBodies(). It all runs on
 * signals, so the thread's event loop must be turning.
 */
#include "tests/online/httpfixture.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

HttpFixture::HttpFixture(QObject *parent) : QObject(parent), server(new QTcpServer(this))
{
    connect(server, &QTcpServer::newConnection, this, &HttpFixture::accept);
    // Port 0 lets the system pick a free port, so fixtures running side by side don't collide. If
    // listening fails, isListening() tells.
    server->listen(QHostAddress::LocalHost, 0);
}

HttpFixture::~HttpFixture()
{
    // A held socket may be gone already, which leaves its QPointer null. The others are aborted,
    // dropping the unsent rest.
    for (auto &entry : held)
        if (entry.first)
            entry.first->abort();
}

bool HttpFixture::isListening() const
{
    return server->isListening();
}

QString HttpFixture::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort());
}

QUrl HttpFixture::url(const QString &target) const
{
    // The base has no slash at its end, so a target starts with one, such as "/a".
    return QUrl(baseAddress() + target);
}

void HttpFixture::serve(const QString &target, const Answer &answer)
{
    // The target is compared as it stands in the request line, query and percent-encoding
    // included: "/a" doesn't answer "/a?x=1".
    answers.insert(target, answer);
}

void HttpFixture::serve(const QString &target, const QByteArray &body, int status, const Headers &headers)
{
    Answer answer;
    answer.status = status;
    answer.body = body;
    answer.headers = headers;
    serve(target, answer);
}

void HttpFixture::redirect(const QString &target, const QString &location, int status)
{
    serve(target, QByteArray(), status, {{"Location", location.toUtf8()}});
}

void HttpFixture::clear()
{
    // Held bodies are kept, so a reply already begun can still be finished.
    answers.clear();
    requests.clear();
}

QStringList HttpFixture::targets() const
{
    QStringList list;
    for (const Request &request : requests)
        list << request.target;
    return list;
}

int HttpFixture::count(const QString &target) const
{
    // Requests answered with 404 count too, since each one is logged before its answer is looked
    // up.
    return targets().count(target);
}

void HttpFixture::releaseHeldBodies()
{
    // Taking a copy and emptying the list first means each remainder is sent once, even if this is
    // called again.
    const auto entries = held;
    held.clear();
    for (const auto &entry : entries) {
        if (!entry.first)
            continue;
        entry.first->write(entry.second);
        entry.first->disconnectFromHost();
    }
}

void HttpFixture::accept()
{
    // One newConnection signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            buffers.remove(socket);
            // The socket is still emitting its signal here, so it can't be deleted directly. Once
            // it is deleted, its pointer in held turns null.
            socket->deleteLater();
        });
    }
}

void HttpFixture::readFrom(QTcpSocket *socket)
{
    // TCP may deliver a request in pieces, so this can run several times for one request and
    // parses from the start each time.
    QByteArray &buffer = buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.target = QString::fromUtf8(requestLine.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Splitting at the first colon keeps later ones in the value, as in "Host: localhost:80".
        // Names are lower-cased so that the look-up below works for any spelling.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    const int length = request.headers.value("content-length").toInt();
    // With the blank line found at 40 and a length of 5, 49 bytes are needed: 40 + 4 + 5. A
    // missing length counts as 0.
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    // This has to come before answer(), which may close the socket; the disconnect handler then
    // removes the entry that buffer refers to.
    buffer.clear();
    requests << request;
    answer(socket, request);
}

void HttpFixture::answer(QTcpSocket *socket, const Request &request)
{
    Answer found;
    if (answers.contains(request.target)) {
        found = answers.value(request.target);
    } else {
        found.status = 404;
        found.body = "<html><body>Not Found</body></html>";
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(found.status) + ' ' + reason(found.status) + "\r\n";
    bool typed = false;
    for (const auto &header : found.headers) {
        head += header.first + ": " + header.second + "\r\n";
        typed = typed || header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!typed)
        head += "Content-Type: application/octet-stream\r\n";
    // The length covers the whole body even when only part is sent now, so the client keeps
    // waiting for the rest.
    head += "Content-Length: " + QByteArray::number(found.body.size()) + "\r\nConnection: close\r\n\r\n";

    // With body "abcdef" and sendFirst 2, "ab" goes out and "cdef" is held; 0 sends the head
    // alone. A negative value, or one not below the body size, sends everything.
    if (found.sendFirst >= 0 && found.sendFirst < found.body.size()) {
        socket->write(head + found.body.left(found.sendFirst));
        held.append({QPointer<QTcpSocket>(socket), found.body.mid(found.sendFirst)});
        return;
    }
    socket->write(head + found.body);
    // Qt closes the connection only after the pending data has been written.
    socket->disconnectFromHost();
}
