#pragma once

// A small HTTP server on 127.0.0.1 for tests that load pages or pictures: each path answers a
// fixed body with its content type (and a status); it runs on a thread of its own and stops
// with the object. Requests are counted per path.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace testsupport {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Serves `body` at `path` with `contentType` and `status`; an unknown path answers 404.
    void serve(const QString& path, const QByteArray& body, const QString& contentType = QStringLiteral("text/html"),
               int status = 200);
    QUrl url(const QString& path) const;
    int port() const { return port_; }
    int requestCount(const QString& path) const;

private:
    struct Answer {
        QByteArray body;
        QString contentType;
        int status = 200;
    };
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable QMutex mutex_;
    QHash<QString, Answer> answers_;
    QHash<QString, int> counts_;
};

}  // namespace testsupport
