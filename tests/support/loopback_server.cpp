#include "support/loopback_server.h"

#include <httplib.h>

namespace testsupport {

LoopbackServer::LoopbackServer()
    : server_(std::make_unique<httplib::Server>())
{
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        QMutexLocker lock(&mutex_);
        const QString path = QString::fromStdString(request.path);
        counts_[path] += 1;
        const auto it = answers_.constFind(path);
        if (it == answers_.constEnd()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        response.status = it->status;
        response.set_content(it->body.toStdString(), it->contentType.toStdString());
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

void LoopbackServer::serve(const QString& path, const QByteArray& body, const QString& contentType, int status)
{
    QMutexLocker lock(&mutex_);
    answers_.insert(path, Answer{body, contentType, status});
}

QUrl LoopbackServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

int LoopbackServer::requestCount(const QString& path) const
{
    QMutexLocker lock(&mutex_);
    return counts_.value(path);
}

}  // namespace testsupport
