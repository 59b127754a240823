#pragma once

#include "platform/error.h"
#include "services/endpoint.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class HttpClient;
}

// Each web service of the older layer has one instance, made at first use of `sharedInstance`.
template <typename Service>
class SharedInstance {
public:
    static Service& sharedInstance()
    {
        static Service instance;
        return instance;
    }
};

// Base of the web services of the older request layer. It makes a new session manager for
// every request (so the settings, the flavour, the token, the stored checksum and the language
// are those of the moment of the call), fills in the service's headers and downloads files
// into the documents folder.
//
// Call shape of a method: a 2xx answer that is a JSON object gives `onSuccess` with what the
// method reads from it; any other 2xx answer gives `onFailure` with ErrorUtil's invalid-format
// error and 200. A failure gives `onFailure` with an error and a code: the HTTP status, or
// -1001, -1009 or -1005 in its place, 0 without an HTTP answer. A JSON object or array as the
// failed answer's body gives an ErrorUtil error of code 702 with its message; any other body
// gives the HTTP client's own error. HTTP 403 from the service calls neither block and ends
// the session. Exactly one block is called, once, per request.
class BaseWebService {
public:
    using FailureBlock = std::function<void(const platform::Error& error, int code)>;
    using FileBlock = std::function<void(const QUrl& fileUrl)>;

    // A session manager: an HTTP client made for one use, and the headers set on it.
    struct SessionManager {
        std::shared_ptr<platform::HttpClient> client;
        EndpointHeaders headers;
    };

    virtual ~BaseWebService() = default;

    // Signed-in requests: base getBaseURL(true), key header, "Authorization", "X-Lekora-Locale".
    SessionManager jwtManager() const;
    // Requests without a session: base getBaseURL(false), key header, "X-Lekora-Locale".
    SessionManager coreManager() const;
    // Another base address, no headers.
    SessionManager customManagerWithBaseUrl(const QString& baseUrl) const;
    // Downloads: base getBaseURL(true), no headers.
    SessionManager rawManager() const;

    // Staging: "BASE_URL" + "BASE_CORE"; production: "BASE_URL" + "jwt/" (signed in only) + "BASE_CORE".
    QString getBaseURL(bool isJWT) const;
    // Production: "apikey" with the API key. Staging signed in: "apikey" with the stored
    // checksum, none when nothing is stored; staging without a session: "X-Consumer-ID" with the
    // staging consumer identifier.
    void setHeaderKey(SessionManager& manager, bool isJWT) const;
    // Certificates are checked by the client's default trust evaluation (nothing is pinned and
    // no check is ever switched off); the client checks every redirect (the headers never reach
    // another origin); JSON answers above 10 MB fail (AnswerReading::applySecurityPolicy).
    void setSecurityPolicy(SessionManager& manager) const;

    // Downloads an absolute address (no headers) into the documents folder under the name the
    // answer suggests; a 200 answer replaces an earlier file of that name.
    void downloadFileFromRawURLString(const QString& urlString, FileBlock onSuccess, FailureBlock onFailure) const;
    // Downloads an address relative to the signed-in base address, with the parameters in the
    // query, "Authorization", "X-Lekora-Locale" and (staging) the stored checksum as "apikey".
    void downloadFileFromRelativeURLString(const QString& urlString, const std::optional<QJsonObject>& params,
                                           FileBlock onSuccess, FailureBlock onFailure) const;

    // Tests shorten the request time-out of every manager made afterwards; none restores 30 s.
    static void setTimeoutOverride(std::optional<int> timeoutMs);

protected:
    BaseWebService() = default;

    enum class Method { Get, Post, Patch, Delete };
    using ObjectBlock = std::function<void(const QJsonObject& answer)>;
    using AnswerBlock = std::function<void(const QJsonValue& answer)>;

    // The standard call shape: a JSON-object answer goes to `onObject`.
    void request(const SessionManager& manager, Method method, const QString& path,
                 const std::optional<QJsonObject>& params, ObjectBlock onObject, FailureBlock onFailure) const;
    // A list answer: the rows under `key` (AnswerReading::listRows) and the whole answer go to
    // `onRows`; an answer of another shape fails with "Invalid Response Format" and code 200.
    // An answer object without `key` is of the wrong shape too, unless `missing` says that the
    // service leaves an empty list out (then it is an empty page).
    using RowsBlock = std::function<void(const QJsonArray& rows, const QJsonObject& answer)>;
    enum class MissingList { Fails, IsEmpty };
    void requestList(const SessionManager& manager, Method method, const QString& path,
                     const std::optional<QJsonObject>& params, const QString& key, RowsBlock onRows,
                     FailureBlock onFailure, MissingList missing = MissingList::Fails) const;
    // Any 2xx answer goes to `onAnswer` (Undefined when the body is empty or not JSON).
    // `endsSessionOn403` false makes a 403 an ordinary failure (the cloud functions).
    void requestAnswer(const SessionManager& manager, Method method, const QString& path,
                       const std::optional<QJsonObject>& params, AnswerBlock onAnswer, FailureBlock onFailure,
                       bool endsSessionOn403 = true) const;

    // One file part of a multipart upload.
    struct UploadPart {
        QString name;
        QString fileName;
        QString mimeType;
        QByteArray data;
    };
    // Multipart POST: `fields` as plain parts, then the file parts; any 2xx answer goes to
    // `onAnswer` (Undefined when the body is empty or not JSON), failures as for every request.
    void requestMultipart(const SessionManager& manager, const QString& path, const QJsonObject& fields,
                          const QList<UploadPart>& files, AnswerBlock onAnswer, FailureBlock onFailure) const;

    // The standard failure handler.
    static void handleFailure(int httpStatus, const platform::Error& error, const FailureBlock& onFailure,
                              bool endsSessionOn403 = true);

private:
    SessionManager makeManager(const QString& baseUrl) const;
    void startDownload(const SessionManager& manager, const QUrl& url, const EndpointHeaders& headers,
                       bool replaceOnNonHttpAnswer, FileBlock onSuccess, FailureBlock onFailure) const;
};
