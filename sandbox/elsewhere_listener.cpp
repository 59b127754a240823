#include "elsewhere_listener.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kMaxHeadBytes = 64 * 1024;
constexpr int kMaxBodyBytes = 1024 * 1024;

bool bindLoopback2(int socket, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
    return bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

ElsewhereListener::~ElsewhereListener()
{
    stop();
}

bool ElsewhereListener::start(int port)
{
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0)
        return false;
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if ((port <= 0 || !bindLoopback2(socket_, port)) && !bindLoopback2(socket_, 0)) {
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    if (listen(socket_, 16) != 0) {
        ::close(socket_);
        socket_ = -1;
        return false;
    }
    thread_ = std::thread([this] { acceptLoop(); });
    return true;
}

void ElsewhereListener::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

std::string ElsewhereListener::url() const
{
    return socket_ < 0 ? std::string() : "http://127.0.0.2:" + std::to_string(port_) + "/";
}

void ElsewhereListener::acceptLoop()
{
    while (!stopping_) {
        pollfd waiting{socket_, POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        const int connection = accept(socket_, nullptr, nullptr);
        if (connection < 0)
            continue;
        timeval timeout{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        serve(connection);
        ::close(connection);
    }
}

// One request per connection: read the head and the body it announces, log, answer, close.
void ElsewhereListener::serve(int connection) const
{
    QByteArray received;
    char buffer[8192];
    qsizetype headEnd = -1;
    while ((headEnd = received.indexOf("\r\n\r\n")) < 0 && received.size() < kMaxHeadBytes) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        received.append(buffer, n);
    }
    if (headEnd < 0)
        return;

    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QJsonObject headers;
    qint64 contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QString name = QString::fromLatin1(line.left(colon)).toLower();
        const QString value = QString::fromUtf8(line.mid(colon + 1).trimmed());
        headers.insert(name, value);
        if (name == QLatin1String("content-length"))
            contentLength = value.toLongLong();
    }
    QByteArray body = received.mid(headEnd + 4);
    while (body.size() < contentLength && body.size() < kMaxBodyBytes) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        body.append(buffer, n);
    }

    const QString target = QString::fromUtf8(requestLine.value(1));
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
    send(connection, answer, sizeof answer - 1, MSG_NOSIGNAL);
}
