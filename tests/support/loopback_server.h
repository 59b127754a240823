#pragma once

// A small HTTP server on 127.0.0.1 for tests that load pages or pictures: each path answers a
// fixed body with its content type (and a status), or a stream of bytes made as they are sent;
// it runs on a thread of its own and stops with the object. GET and POST requests are counted
// per path.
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
    // Serves `body` at `path` (status 200) as bytes in the content encoding `encoding` ("gzip",
    // "deflate"): the header says so and the body goes as it is.
    void serveEncoded(const QString& path, const QByteArray& body, const QByteArray& encoding,
                      const QString& contentType = QStringLiteral("application/octet-stream"));
    // Streams `totalBytes` bytes at `path` in chunks without a Content-Length (status 200), made
    // as they go out, so that a test can offer more than it would want to hold.
    void serveChunked(const QString& path, qint64 totalBytes,
                      const QString& contentType = QStringLiteral("application/octet-stream"));
    // Announces `announcedBytes` at `path` (status 200) but closes the connection after `sentBytes`.
    void serveCutOff(const QString& path, qint64 announcedBytes, qint64 sentBytes,
                     const QString& contentType = QStringLiteral("application/octet-stream"));
    // Serves the first `sentBytes` of `body` at `path` (status 200) in the content encoding
    // `encoding`: with `announced`, a Content-Length of the whole body and the connection closed
    // after them; without, a chunked answer that ends properly after them.
    void serveEncodedCutOff(const QString& path, const QByteArray& body, const QByteArray& encoding, qint64 sentBytes,
                            bool announced);
    // Serves `encoded` in `encoding` at `path` to a request whose Accept-Encoding names that
    // encoding, and `plain` to any other, as a server that compresses what it may does.
    void serveEncodedWhenAccepted(const QString& path, const QByteArray& plain, const QByteArray& encoded,
                                  const QByteArray& encoding);
    // The header `name` of the last request for `path` (empty without one).
    QByteArray requestHeader(const QString& path, const QByteArray& name) const;
    // How many bytes of the streams at `path` went onto the wire before they ended or the
    // client went away.
    qint64 bytesSent(const QString& path) const;
    QUrl url(const QString& path) const;
    int port() const { return port_; }
    int requestCount(const QString& path) const;

private:
    struct Answer {
        QByteArray body;
        QString contentType;
        int status = 200;
        qint64 streamedBytes = -1;  // a stream of this many bytes instead of `body`
        qint64 announcedBytes = -1;  // the Content-Length of a stream cut off after streamedBytes
        QByteArray encoding{};       // the Content-Encoding the body is in, when it has one
        bool encodedWhenAccepted = false;  // `encoded` in `encoding` only when the request accepts it
        QByteArray encoded{};
        qint64 cutAfter = -1;        // only this many bytes of `body` go out
        bool cutAnnounced = false;   // ... under a Content-Length of the whole body
    };
    void serveInEncoding(const QString& path, Answer answer, const QByteArray& encoding);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable QMutex mutex_;
    QHash<QString, Answer> answers_;
    QHash<QString, int> counts_;
    QHash<QString, qint64> sent_;
    QHash<QString, QHash<QByteArray, QByteArray>> requestHeaders_;
};

}  // namespace testsupport
