#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace platform {

struct HttpCall;
class HttpTransport;

// HTTP client on QNetworkAccessManager. Every callback runs on the main thread, and
// for every request exactly one of success or failure runs, once. Qt Network itself is loaded
// with the first request (HttpTransport): a client that sends nothing loads nothing.
//
// Failed answers (a status outside 200..299, or no answer at all) reach `failure` with an
// Error whose code is the client's: -1001 timed out, -1009 not connected, -1005 connection
// lost, -1011 for an HTTP error status; `httpStatus` and `responseBody` keep what the
// server sent. Certificate checks stay on.
//
// Redirects (301, 302, 303, 307, 308) are followed by the client itself, hop by hop (see
// redirectStep): the request's own headers (the session token, the API key) never reach
// another origin, and nothing goes from https to http. 307 and 308 repeat the method and body,
// the others go on as a GET without a body. A refused redirect fails with -1011 and the
// redirect's status (-1200 for a step down to http).
//
// A request whose "Authorization" is a bearer without a token belongs to a session that has
// ended: it is not sent, and fails with -999 ("The session has ended.").
//
// An answer is read into memory up to `maxAnswerBytes()`; a larger one (by its Content-Length or
// at the first read past the bound) is aborted and fails with -1103 and no body. Qt's network
// thread holds at most `kReadBufferBytes` of a reply that the client has not read yet, so an
// answer without a Content-Length never piles up in memory before the check sees it.
//
// Downloads stream to a temporary file beside their destination, up to `maxDownloadBytes()`
// (-1103 past it). Only a complete download is renamed over the destination: a failed, oversized
// or short-written one (-3003, "could not be stored") leaves whatever file was there untouched.
class HttpClient : public QObject {
    Q_OBJECT
public:
    using Headers = QMap<QString, QString>;

    struct Response {
        int status = 0;  // 0 when there was no HTTP answer
        QByteArray body;
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers;
        QString suggestedFilename;  // a bare file name, never a path

        QByteArray header(const QByteArray& name) const;
    };

    struct FilePart {
        QString name;
        QString fileName;
        QString mimeType;
        QByteArray data;
    };

    using Success = std::function<void(const Response&)>;
    using Failure = std::function<void(const Response&, const Error&)>;
    // Where a downloaded file goes.
    struct DownloadTarget {
        QString path;           // absolute; "" stores nothing and fails the download
        bool replaces = false;  // a file already there is replaced once the download is complete;
                                // otherwise the download fails and leaves it
    };
    // Given the head of a successful (2xx) answer, says where the downloaded file goes.
    using Destination = std::function<DownloadTarget(const Response&)>;
    using DownloadCompletion = std::function<void(const Response&, const QString& filePath, const std::optional<Error>&)>;

    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr qint64 kDefaultMaxAnswerBytes = 10 * 1024 * 1024;
    // The largest download stored: far above any document or export the service makes.
    static constexpr qint64 kDefaultMaxDownloadBytes = 100 * 1024 * 1024;
    // What Qt's network thread buffers of one reply before the client has read it.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;
    // Redirect hops one request follows at most.
    static constexpr int kMaxRedirects = 10;

    // What a redirect from the address a request went to (`origin`) to `target` leads to;
    // `isGet`: the redirected request is a GET.
    enum class RedirectStep {
        Follow,                // same scheme, host and port: followed with the request's headers
        FollowWithoutHeaders,  // a GET to https elsewhere: followed without any of the request's headers
        Refuse,                // anything else (another origin over http, a request with a body elsewhere)
        RefuseInsecure,        // from https to http
    };
    static RedirectStep redirectStep(const QUrl& origin, const QUrl& target, bool isGet);

    explicit HttpClient(const QUrl& baseUrl = {}, int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);
    ~HttpClient() override;

    QUrl baseUrl() const { return baseUrl_; }
    int timeoutMs() const { return timeoutMs_; }
    qint64 maxAnswerBytes() const { return maxAnswerBytes_; }
    void setMaxAnswerBytes(qint64 bytes) { maxAnswerBytes_ = bytes; }
    qint64 maxDownloadBytes() const { return maxDownloadBytes_; }
    void setMaxDownloadBytes(qint64 bytes) { maxDownloadBytes_ = bytes; }

    // `path` is resolved against the base address unless it is an absolute address.
    QUrl resolve(const QString& path) const;

    // GET and DELETE carry `parameters` in the query string.
    void get(const QString& path, const std::optional<QJsonObject>& parameters, const Headers& headers,
             Success success, Failure failure);
    void deleteResource(const QString& path, const std::optional<QJsonObject>& parameters, const Headers& headers,
                        Success success, Failure failure);
    // POST and PATCH send `body` as one JSON object ("application/json"); no body sends nothing.
    void post(const QString& path, const std::optional<QJsonObject>& body, const Headers& headers, Success success,
              Failure failure);
    void patch(const QString& path, const std::optional<QJsonObject>& body, const Headers& headers, Success success,
               Failure failure);
    // POST of ready bytes with the given content type.
    void postData(const QString& path, const QByteArray& data, const QString& contentType, const Headers& headers,
                  Success success, Failure failure);
    // multipart/form-data POST: `fields` as plain parts, then the file parts.
    void postMultipart(const QString& path, const QJsonObject& fields, const QList<FilePart>& files,
                       const Headers& headers, Success success, Failure failure);
    // Downloads `url` into the file that `destination` names.
    void download(const QUrl& url, const Headers& headers, int timeoutMs, Destination destination,
                  DownloadCompletion completion);

    // "a=1&b[]=x&b[]=y&c[d]=e": the query form of a parameter object, keys in sorted order.
    static QByteArray encodeQuery(const QJsonObject& parameters);
    // A bare file name taken from Content-Disposition or the address; "" when none is safe.
    static QString suggestedFilename(const QByteArray& contentDisposition, const QUrl& url);

    // The network access manager of this client's requests (loading the network module); null
    // when the module could not be loaded.
    QNetworkAccessManager* networkAccessManager();

private:
    void sendJson(const QByteArray& verb, const QString& path, const std::optional<QJsonObject>& body,
                  const Headers& headers, Success success, Failure failure);
    void start(const std::shared_ptr<HttpCall>& call);
    // The transport, made with the first request; null when the network module is missing.
    HttpTransport* transport();

    QUrl baseUrl_;
    int timeoutMs_;
    qint64 maxAnswerBytes_ = kDefaultMaxAnswerBytes;
    qint64 maxDownloadBytes_ = kDefaultMaxDownloadBytes;
    std::unique_ptr<HttpTransport> transport_;
};

}  // namespace platform
