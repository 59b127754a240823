/*
 * Tests store an answer per path, and one catch-all handler on the server's own thread looks it up
 * and turns it into a response. The serve calls only fill in an Answer; the handler picks the way
 * to send it from the fields that are set. A mutex guards the answers, counts, sent bytes and
 * request headers, which both the test's thread and the server touch. Streamed bodies are produced
 * by callbacks that run after the handler has returned, so they work on copies instead of the
 * stored answer.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>

namespace testsupport {

LoopbackServer::LoopbackServer()
    : server_(std::make_unique<httplib::Server>())
{
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        QMutexLocker lock(&mutex_);
        const QString path = QString::fromStdString(request.path);
        // Counted before the lookup, so a request answered with 404 counts too, though its headers
        // are not kept.
        counts_[path] += 1;
        const auto it = answers_.constFind(path);
        if (it == answers_.constEnd()) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        QHash<QByteArray, QByteArray>& headers = requestHeaders_[path];
        // Drops the previous request's headers, so that one missing from this request reads as
        // empty.
        headers.clear();
        // Names are stored in lower case because HTTP header names ignore case; of a repeated
        // header the last value stays.
        for (const auto& [name, value] : request.headers)
            headers.insert(QByteArray::fromStdString(name).toLower(), QByteArray::fromStdString(value));
        const std::string accepted = request.get_header_value("Accept-Encoding");
        response.status = it->status;
        if (it->encodedWhenAccepted) {
            // A substring test: "gzip, deflate" accepts "gzip".
            if (QByteArray::fromStdString(accepted).contains(it->encoding)) {
                response.set_header("Content-Encoding", it->encoding.toStdString());
                response.set_content(it->encoded.toStdString(), it->contentType.toStdString());
            } else {
                response.set_content(it->body.toStdString(), it->contentType.toStdString());
            }
            return;
        }
        if (!it->encoding.isEmpty())
            response.set_header("Content-Encoding", it->encoding.toStdString());
        if (it->cutAfter >= 0) {
            // Shared, since the callback outlives this scope and may be copied. left() gives the
            // whole body when cutAfter exceeds its size.
            const auto sent = std::make_shared<std::string>(it->body.left(it->cutAfter).toStdString());
            if (it->cutAnnounced) {
                // The whole length announced, the connection closed after the part.
                response.set_content_provider(size_t(it->body.size()), it->contentType.toStdString(),
                                              [sent](size_t offset, size_t, httplib::DataSink& sink) {
                                                  // Returning false before the announced length is
                                                  // reached makes httplib drop the connection. With a
                                                  // body of 1000 bytes cut after 300, the first call
                                                  // writes 300 and the next, at offset 300, ends it.
                                                  if (offset >= sent->size())
                                                      return false;
                                                  return sink.write(sent->data() + offset, sent->size() - offset);
                                              });
            } else {
                response.set_chunked_content_provider(it->contentType.toStdString(),
                                                      [sent](size_t offset, httplib::DataSink& sink) {
                                                          // The part goes out in one write and done() follows
                                                          // in the same call; an empty part goes straight to
                                                          // done().
                                                          if (offset < sent->size() &&
                                                              !sink.write(sent->data() + offset, sent->size() - offset))
                                                              return false;
                                                          sink.done();
                                                          return true;
                                                      });
            }
            return;
        }
        // Negative means a fixed body; 0 is already a stream, an empty one.
        if (it->streamedBytes < 0) {
            response.set_content(it->body.toStdString(), it->contentType.toStdString());
            return;
        }
        // The stream's bytes from `offset` on, at most one block at a time; false once the client has gone.
        const auto send = [this, path](size_t offset, qint64 total, httplib::DataSink& sink) {
            static const std::string block(64 * 1024, 'x');
            // For a total of 100000, offset 0 gives 65536 bytes and offset 65536 the remaining
            // 34464. An offset past the total gives 0, not a negative size.
            const size_t n = size_t(std::clamp<qint64>(total - qint64(offset), 0, qint64(block.size())));
            if (n == 0)
                return true;
            if (!sink.write(block.data(), n))
                return false;
            // The handler's lock is gone by now, so this cannot deadlock. Taking it after the
            // write keeps a slow client from blocking the test's calls, and only blocks written
            // successfully are counted.
            QMutexLocker sentLock(&mutex_);
            sent_[path] += qint64(n);
            return true;
        };
        const qint64 total = it->streamedBytes;
        if (it->announcedBytes >= 0) {
            response.set_content_provider(size_t(it->announcedBytes), it->contentType.toStdString(),
                                          [send, total](size_t offset, size_t, httplib::DataSink& sink) {
                                              // Refusing to go on at `total` leaves the announced
                                              // length unmet, which closes the connection early.
                                              return qint64(offset) < total && send(offset, total, sink);
                                          });
            return;
        }
        response.set_chunked_content_provider(it->contentType.toStdString(),
                                              [send, total](size_t offset, httplib::DataSink& sink) {
                                                  if (!send(offset, total, sink))
                                                      return false;
                                                  // `offset` is where the block just sent began, so 64
                                                  // * 1024 must match the block size in `send`. For
                                                  // 100000 bytes, the call at 65536 is the last; a
                                                  // total of 0 ends on the first call.
                                                  if (qint64(offset) + 64 * 1024 >= total)
                                                      sink.done();
                                                  return true;
                                              });
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    // Bound before the thread starts, so the port the system chose is known to url() at once.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Returns only once the server is listening, so stop() in the destructor meets a running
    // server even if the object is destroyed straight away.
    while (!server_->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // stop() makes the listening call return, and the join then waits for the thread before the
    // members it uses are destroyed.
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

void LoopbackServer::serve(const QString& path, const QByteArray& body, const QString& contentType, int status)
{
    QMutexLocker lock(&mutex_);
    // Replaces an earlier answer for the path but leaves its counts. The two -1 values mean no
    // stream and no announced length.
    answers_.insert(path, Answer{body, contentType, status, -1, -1, {}});
}

void LoopbackServer::serveEncoded(const QString& path, const QByteArray& body, const QByteArray& encoding,
                                  const QString& contentType)
{
    QMutexLocker lock(&mutex_);
    answers_.insert(path, Answer{body, contentType, 200, -1, -1, encoding});
}

void LoopbackServer::serveEncodedCutOff(const QString& path, const QByteArray& body, const QByteArray& encoding,
                                        qint64 sentBytes, bool announced)
{
    Answer answer{body, QStringLiteral("application/pdf"), 200};
    answer.cutAfter = sentBytes;
    answer.cutAnnounced = announced;
    serveInEncoding(path, std::move(answer), encoding);
}

void LoopbackServer::serveEncodedWhenAccepted(const QString& path, const QByteArray& plain, const QByteArray& encoded,
                                              const QByteArray& encoding)
{
    Answer answer{plain, QStringLiteral("application/pdf"), 200};
    answer.encodedWhenAccepted = true;
    answer.encoded = encoded;
    serveInEncoding(path, std::move(answer), encoding);
}

// Takes the lock itself, so a caller must not hold it: the mutex is not recursive.
void LoopbackServer::serveInEncoding(const QString& path, Answer answer, const QByteArray& encoding)
{
    QMutexLocker lock(&mutex_);
    answer.encoding = encoding;
    answers_.insert(path, answer);
}

QByteArray LoopbackServer::requestHeader(const QString& path, const QByteArray& name) const
{
    QMutexLocker lock(&mutex_);
    // value() yields empty for an unknown path or name without inserting an entry.
    return requestHeaders_.value(path).value(name.toLower());
}

void LoopbackServer::serveChunked(const QString& path, qint64 totalBytes, const QString& contentType)
{
    QMutexLocker lock(&mutex_);
    // No announced length, which selects the chunked branch of the handler.
    answers_.insert(path, Answer{{}, contentType, 200, totalBytes, -1, {}});
}

void LoopbackServer::serveCutOff(const QString& path, qint64 announcedBytes, qint64 sentBytes,
                                 const QString& contentType)
{
    QMutexLocker lock(&mutex_);
    answers_.insert(path, Answer{{}, contentType, 200, sentBytes, announcedBytes, {}});
}

qint64 LoopbackServer::bytesSent(const QString& path) const
{
    QMutexLocker lock(&mutex_);
    // Adds up over all requests for the path, and covers only generated streams, not fixed or cut
    // bodies.
    return sent_.value(path);
}

QUrl LoopbackServer::url(const QString& path) const
{
    // The path is appended directly after the port, so it must begin with a slash.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

int LoopbackServer::requestCount(const QString& path) const
{
    QMutexLocker lock(&mutex_);
    return counts_.value(path);
}

}  // namespace testsupport
