#pragma once

#include "models/menu_enums.h"
#include "platform/error.h"
#include "services/endpoint.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>

class QImage;

namespace platform {
class HttpClient;
}

// Sends the requests that Endpoint values describe, through three session managers made once
// and shared. For every request exactly one of the two callbacks runs, once, on the main thread;
// an HTTP 403 answer from the service runs neither and ends the session instead.
//
// Failures are mapped once for all operations: the network codes -1001 (timed out), -1009
// (not connected) and -1005 (connection lost) stay in the error's code; a failed answer whose
// body is a JSON object gives an ErrorUtil error with the message read from it and the HTTP
// status as code; another JSON value as body gives its raw text as message; a body that is
// empty or not JSON gives the HTTP client's own error.
namespace RecordReading {
class JsonAnswer;
}

class NetworkService {
public:
    // The decoded JSON answer, unchanged; Undefined when the body was empty.
    using Success = std::function<void(const QJsonValue& answer)>;
    using Failure = std::function<void(const platform::Error& error)>;
    // The same answer decoded for the record readers, which read it in place (no Qt JSON made).
    using ReadSuccess = std::function<void(const RecordReading::JsonAnswer& answer)>;
    // getApprove: the decoded answer, or for a 422 answer what its body gave (see getApprove).
    using ApproveAnswer = std::variant<QJsonValue, platform::Error>;
    using ApproveSuccess = std::function<void(const ApproveAnswer& answer)>;
    // The stored file.
    using DownloadSuccess = std::function<void(const QUrl& fileUrl)>;

    static NetworkService& shared();

    // GET on the service manager; `body` in the query string.
    void get(const Endpoint& endpoint, Success success, Failure failure) const;
    // GET whose answer goes to the record readers as decoded bytes; fails as `get` does.
    void getForReading(const Endpoint& endpoint, ReadSuccess success, Failure failure) const;
    // POST and PATCH; `body` as one JSON object.
    void post(const Endpoint& endpoint, Success success, Failure failure) const;
    void patch(const Endpoint& endpoint, Success success, Failure failure) const;
    // DELETE; `body` in the query string.
    void deleteResource(const Endpoint& endpoint, Success success, Failure failure) const;
    // POST of a cloud-function request to the absolute address `fullUrl`, `body` form-encoded.
    // A 403 answer of a cloud function is an ordinary failure: it does not end the session (a cloud
    // function is not the service that issued the session, and must not sign the user out).
    void postOutside(const Endpoint& endpoint, Success success, Failure failure) const;
    // GET whose 422 answer goes to `success`: the body's JSON object, or an error when the body
    // is not a JSON object. Other failures go to `failure`.
    void getApprove(const Endpoint& endpoint, ApproveSuccess success, Failure failure) const;

    // Multipart POST of one file part named "file" beside the `body` fields.
    void uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                          const Endpoint& endpoint, Success success, Failure failure) const;
    // Multipart POST of the image as PNG in the part "product[image]", file name
    // "product_<id>_image.png".
    void assignProductImage(const QImage& image, qint64 productID, const Endpoint& endpoint, Success success,
                            Failure failure) const;

    // Downloads "BASE_URL" + `fullUrl` with the endpoint's headers into the documents folder,
    // under the name the answer suggests (an earlier file of that name is replaced by a 200
    // answer). A name that cannot stay inside the folder fails.
    void download(const Endpoint& endpoint, DownloadSuccess success, Failure failure) const;
    // As download, for the absolute link `fullUrl` (http or https only), without the endpoint's headers.
    void downloadFromRawString(const Endpoint& endpoint, DownloadSuccess success, Failure failure) const;

    // The three managers, made at first use and kept.
    static platform::HttpClient* manager();
    static platform::HttpClient* managerFireBase();
    static platform::HttpClient* managerDownload();
    static platform::HttpClient* createSessionManager(CreateManagerType type);
    // Certificates are checked by the client's default trust evaluation (nothing is pinned and
    // no check is ever switched off); the client checks every redirect (the headers never reach
    // another origin); JSON answers above 10 MB fail (AnswerReading::applySecurityPolicy).
    static void setSecurityPolicy(platform::HttpClient* manager);

    // Drops the managers so that the next request makes them again from the current settings,
    // optionally with another request time-out (tests point the settings at a stand-in service
    // and shorten the time-out).
    static void resetSessionManagers(std::optional<int> timeoutMs = std::nullopt);

private:
    friend struct NetworkFailureRelay;

    NetworkService() = default;

    void send(const QByteArray& verb, const Endpoint& endpoint, Success success, Failure failure) const;
    void startDownload(const QUrl& url, const EndpointHeaders& headers, DownloadSuccess success,
                       Failure failure) const;

    // status: of the failed answer, none without an HTTP answer.
    static void parseError(std::optional<int> status, const platform::Error& error, const Failure& failure,
                           bool endsSessionOn403 = true);
    static void parseErrorForApprove(std::optional<int> status, const platform::Error& error,
                                     const ApproveSuccess& success);
};
