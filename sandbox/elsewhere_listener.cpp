/*
 * Accepts plain HTTP requests on a second loopback address, records each one and gives a fixed
 * answer. The loopback listener calls serve with a connected socket; serve reads the head, then
 * the body, passes a JSON entry to the log and only then answers. A client that has its answer can
 * thus rely on the log having been called.
 */
#include "elsewhere_listener.h"

#include "loopback_socket.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/socket.h>

namespace {

constexpr int kMaxHeadBytes = 64 * 1024;
constexpr int kMaxBodyBytes = 1024 * 1024;

}  // namespace

bool ElsewhereListener::start(int port)
{
    // The callback holds this, so the object must stay at its address while it listens.
    return listener_.start("127.0.0.2", port, [this](int connection) { serve(connection); });
}

void ElsewhereListener::stop()
{
    listener_.stop();
}

std::string ElsewhereListener::url() const
{
    return listener_.isListening() ? "http://127.0.0.2:" + std::to_string(listener_.port()) + "/" : std::string();
}

// One request per connection: read the head and the body it announces, log, answer, close.
void ElsewhereListener::serve(int connection) const
{
    QByteArray received;
    char buffer[8192];
    qsizetype headEnd = -1;
    // Searches the whole buffer after each read, because the blank line may be split between two
    // reads. The size is tested before reading, so the head can pass the limit by less than one
    // buffer.
    while ((headEnd = received.indexOf("\r\n\r\n")) < 0 && received.size() < kMaxHeadBytes) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, n);
    }
    // A head that reaches the limit unfinished is neither logged nor answered.
    if (headEnd < 0)
        return;

    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QJsonObject headers;
    qint64 contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splitting at the line feed leaves a carriage return on every line but the last, whose
        // own was cut off with the blank line.
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QString name = QString::fromLatin1(line.left(colon)).toLower();
        const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
        // Names are in lower case, so a header repeated in another case replaces the earlier
        // value.
        headers.insert(name, value);
        if (name == QLatin1String("content-length"))
            contentLength = value.toLongLong();
    }
    QByteArray body = received.mid(headEnd + 4);
    // The first body bytes may have come with the head. A peer that stops early ends the loop, and
    // the part received is still logged.
    while (body.size() < contentLength && body.size() < kMaxBodyBytes) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        body.append(buffer, n);
    }

    const QString target = QString::fromUtf8(requestLine.value(1));
    // For a target of "/a?b=1" the path is "/a", while the target keeps the query.
    log_(QJsonObject{
        {"listener", "elsewhere"},
        {"method", QString::fromLatin1(requestLine.value(0))},
        {"path", target.section(QLatin1Char('?'), 0, 0)},
        {"target", target},
        {"headers", headers},
        {"body", QString::fromUtf8(body)},
    });

    static const char answer[] = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                                 "Connection: close\r\n\r\n{}";
    // Leaves out the string's closing NUL, which would exceed the announced length. MSG_NOSIGNAL
    // turns a vanished client into an error return instead of a SIGPIPE.
    send(connection, answer, sizeof answer - 1, MSG_NOSIGNAL);
}
