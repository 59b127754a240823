/*
 * Sends Endpoint requests through three shared HTTP clients and brings the answers back to the
 * caller's callbacks. The clients are built on first use and kept in one mutex-guarded record; a
 * reset drops them, and the next request builds new ones with the current timeout. A received body
 * is decoded before the success callback sees it, while a failed exchange goes through parseError,
 * where a 403 normally ends the session instead of reaching the caller. Approvals, cloud
 * functions, uploads and downloads have their own paths but share these handlers.
 */
#include "services/network_service.h"

#include "models/json_node.h"
#include "platform/http_client.h"
#include "services/answer_reading.h"
#include "services/error_util.h"
#include "services/helper.h"
#include "services/http_status_code.h"
#include "session/credential_util.h"
#include "utils/constants_service.h"
#include "utils/member_probe.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <mutex>

namespace {

using AnswerReading::decodedAnswer;
using AnswerReading::isNetworkCode;
using platform::HttpClient;

// Reported when a successful answer's body is not JSON.
constexpr int kCannotParseResponse = -1017;
// Used for downloads when no override is set, in place of the shorter or longer general request
// timeout.
constexpr int kDownloadTimeoutMs = 60000;

// The mutex guards the three client slots. They are QPointers because the application owns the
// clients: when one is deleted, its slot turns null by itself, and managerOfType builds a new
// client instead of returning a dangling pointer.
struct Managers {
    std::mutex mutex;
    QPointer<HttpClient> side;
    QPointer<HttpClient> functions;
    QPointer<HttpClient> download;
    std::optional<int> timeoutOverrideMs;
};

Managers& managers()
{
    static Managers instance;
    return instance;
}

// The shared managers go at the very start of the application's end, while it can still hand
// their network thread its last events: left to the application's children, that thread would
// still be running while the application is half gone, and an event it delivers then crashes.
void deleteManagers()
{
    Managers& all = managers();
    std::lock_guard lock(all.mutex);
    // Deleting through an empty slot is harmless, so clients that were never built need no check.
    delete all.side.data();
    delete all.functions.data();
    delete all.download.data();
}

// The member pointer chooses the slot, so one function serves all three clients. Checking and
// building happen under the same lock; otherwise two threads could both find the slot empty and
// build two clients.
HttpClient* managerOfType(QPointer<HttpClient> Managers::*slot, CreateManagerType type)
{
    Managers& all = managers();
    std::lock_guard lock(all.mutex);
    if (!(all.*slot)) {
        all.*slot = NetworkService::createSessionManager(type);
        // Clients can be built again after a reset, but the clean-up routine must be registered
        // only once, whichever client comes first.
        static std::once_flag registered;
        std::call_once(registered, [] { qAddPostRoutine(deleteManagers); });
    }
    return all.*slot;
}

// Must not lock the managers' mutex: managerOfType already holds it when createSessionManager
// calls this, and a std::mutex cannot be locked twice by one thread. The constant is multiplied by
// 1000 to get milliseconds, so 30 would give 30000; an override is in milliseconds already.
int requestTimeoutMs()
{
    return managers().timeoutOverrideMs.value_or(int(Constants::Endpoint::timeOut * 1000));
}

HttpClient::Headers headersOf(const Endpoint& endpoint)
{
    return endpoint.headers().value_or(HttpClient::Headers());
}

// A status of 0 or below means that no HTTP answer came, and is passed on as no status.
std::optional<int> statusOf(const HttpClient::Response& response)
{
    return response.status > 0 ? std::optional<int>(response.status) : std::nullopt;
}

// Status, with the network codes in its place (steps shared by both mappings).
std::optional<int> effectiveStatus(std::optional<int> status, const platform::Error& error)
{
    // A network code wins even if a status was received, so the 403 checks that follow this step
    // compare against that code.
    return isNetworkCode(error.code) ? std::optional<int>(error.code) : status;
}

// The answer decoded by `decode` goes to `success`; a body that is not JSON fails.
template <class Decode, class Success>
HttpClient::Success decodingHandler(Decode decode, Success success, NetworkService::Failure failure)
{
    return [decode, success = std::move(success), failure = std::move(failure)](const HttpClient::Response& response) {
        const auto answer = decode(response.body);
        if (!answer) {
            // This failure goes straight to the caller and not through parseError, so it cannot
            // end the session. It keeps the status and the raw body for the caller to look at.
            if (failure)
                failure(platform::Error{platform::kNetworkErrorDomain, kCannotParseResponse,
                                        QStringLiteral("The answer could not be read."), response.status,
                                        response.body});
            return;
        }
        if (success)
            success(*answer);
    };
}

HttpClient::Success answerHandler(NetworkService::Success success, NetworkService::Failure failure)
{
    return decodingHandler(&decodedAnswer, std::move(success), std::move(failure));
}

// Declared ahead because send and getForReading call it before its definition further down.
void sendWith(HttpClient* client, const QByteArray& verb, const Endpoint& endpoint, HttpClient::Success onSuccess,
              HttpClient::Failure onFailure);

}  // namespace

// Turns a failed exchange into the caller's failure, read the one way every request reads it.
struct NetworkFailureRelay {
    static HttpClient::Failure to(NetworkService::Failure failure, bool endsSessionOn403 = true)
    {
        return [failure = std::move(failure), endsSessionOn403](const HttpClient::Response& response,
                                                                const platform::Error& error) {
            // The status is taken from the response and the details from the error; parseError
            // then decides between ending the session and calling the failure.
            NetworkService::parseError(statusOf(response), error, failure, endsSessionOn403);
        };
    }
};

NetworkService& NetworkService::shared()
{
    static NetworkService instance;
    return instance;
}

platform::HttpClient* NetworkService::manager()
{
    return managerOfType(&Managers::side, CreateManagerType::side);
}

platform::HttpClient* NetworkService::managerFireBase()
{
    return managerOfType(&Managers::functions, CreateManagerType::functions);
}

platform::HttpClient* NetworkService::managerDownload()
{
    return managerOfType(&Managers::download, CreateManagerType::download);
}

platform::HttpClient* NetworkService::createSessionManager(CreateManagerType type)
{
    QUrl base;
    // The client for cloud functions gets no base address, as those requests go to another host
    // and bring their full address along.
    if (type != CreateManagerType::functions) {
        const QUrl candidate(Helper::getBaseUrl(), QUrl::StrictMode);
        // A base that is invalid or lacks a scheme is dropped, and the client is then built with
        // an empty one.
        if (candidate.isValid() && !candidate.scheme().isEmpty())
            base = candidate;
    }
    // Owned by the application, so that the managers go before the event loop does.
    auto* client = new HttpClient(base, requestTimeoutMs(), QCoreApplication::instance());
    // Only the client for ordinary requests gets the security policy here; the other two are
    // returned without this step.
    if (type == CreateManagerType::side)
        setSecurityPolicy(client);
    return client;
}

void NetworkService::setSecurityPolicy(platform::HttpClient* manager)
{
    if (manager)
        AnswerReading::applySecurityPolicy(*manager);
}

void NetworkService::resetSessionManagers(std::optional<int> timeoutMs)
{
    Managers& all = managers();
    std::lock_guard lock(all.mutex);
    for (QPointer<HttpClient>* slot : {&all.side, &all.functions, &all.download}) {
        // deleteLater leaves the client alive until its event loop runs again, so a reset started
        // from one of its own callbacks does not destroy it mid-call. The slot is cleared at once,
        // so the next request already gets a new client.
        if (*slot)
            (*slot)->deleteLater();
        *slot = nullptr;
    }
    // Set under the same lock as the clearing, so no new client can be built with the old timeout
    // in between. Passing no value brings the default timeouts back.
    all.timeoutOverrideMs = timeoutMs;
}

// ---------------------------------------------------------------------------------------------
// Sending

void NetworkService::send(const QByteArray& verb, const Endpoint& endpoint, Success success, Failure failure) const
{
    // The failure callback is copied into both handlers, not moved: either may need it, for an
    // unreadable answer or for a failed exchange, and the order in which arguments are evaluated
    // is not fixed.
    sendWith(manager(), verb, endpoint, answerHandler(std::move(success), failure), NetworkFailureRelay::to(failure));
}

void NetworkService::getForReading(const Endpoint& endpoint, ReadSuccess success, Failure failure) const
{
    // Wraps the caller's callback so that an installed probe notes the answer before the caller
    // reads it. This path hands over a JsonAnswer, where send gives a plain JSON value.
    ReadSuccess read = [success = std::move(success)](const RecordReading::JsonAnswer& answer) {
        if (MemberProbe::installed())
            MemberProbe::noteAnswer(answer.value());
        if (success)
            success(answer);
    };
    sendWith(manager(), "GET", endpoint, decodingHandler(&RecordReading::JsonAnswer::decode, std::move(read), failure),
             NetworkFailureRelay::to(failure));
}

namespace {

void sendWith(HttpClient* client, const QByteArray& verb, const Endpoint& endpoint, HttpClient::Success onSuccess,
              HttpClient::Failure onFailure)
{
    // Address, body and headers are each read once, before the call, so a body built afresh at
    // each request is built a single time here.
    const QString path = endpoint.fullUrl();
    const std::optional<QJsonObject> body = endpoint.body();
    const HttpClient::Headers headers = headersOf(endpoint);
    // Any verb other than the three compared here is sent as a delete, so a new verb needs its own
    // branch before the last else.
    if (verb == "GET")
        client->get(path, body, headers, std::move(onSuccess), std::move(onFailure));
    else if (verb == "POST")
        client->post(path, body, headers, std::move(onSuccess), std::move(onFailure));
    else if (verb == "PATCH")
        client->patch(path, body, headers, std::move(onSuccess), std::move(onFailure));
    else
        client->deleteResource(path, body, headers, std::move(onSuccess), std::move(onFailure));
}

}  // namespace

// This and the next three functions differ only in the verb, which must be spelled exactly as
// sendWith compares it.
void NetworkService::get(const Endpoint& endpoint, Success success, Failure failure) const
{
    send("GET", endpoint, std::move(success), std::move(failure));
}

void NetworkService::post(const Endpoint& endpoint, Success success, Failure failure) const
{
    send("POST", endpoint, std::move(success), std::move(failure));
}

void NetworkService::patch(const Endpoint& endpoint, Success success, Failure failure) const
{
    send("PATCH", endpoint, std::move(success), std::move(failure));
}

void NetworkService::deleteResource(const Endpoint& endpoint, Success success, Failure failure) const
{
    send("DELETE", endpoint, std::move(success), std::move(failure));
}

void NetworkService::postOutside(const Endpoint& endpoint, Success success, Failure failure) const
{
    const std::optional<QJsonObject> body = endpoint.body();
    // The members are sent as form fields and not as JSON. Without a body, both the data and the
    // content type stay empty.
    const QByteArray data = body ? HttpClient::encodeQuery(*body) : QByteArray();
    managerFireBase()->postData(endpoint.fullUrl(), data,
                                body ? QStringLiteral("application/x-www-form-urlencoded") : QString(),
                                headersOf(endpoint), answerHandler(std::move(success), failure),
                                // Deliberately unlike every other request: a cloud function is not the
                                // bookkeeping service, so its 403 says nothing of the user's session. An
                                // outside function that refuses a usage record must not throw the user out of
                                // his books; the refusal is an ordinary failure for the caller's callback.
                                NetworkFailureRelay::to(failure, false));
}

void NetworkService::getApprove(const Endpoint& endpoint, ApproveSuccess success, Failure failure) const
{
    // The callbacks are captured by copy because the answer handler built below needs them as
    // well.
    HttpClient::Failure onFailure = [success, failure](const HttpClient::Response& response,
                                                       const platform::Error& error) {
        // A 422 is an answer to the approval, not a breakdown: it goes to the success callback as
        // an ApproveAnswer. Other statuses take the usual failure path, where a 403 ends the
        // session.
        if (response.status == rawValue(HTTPStatusCode::unprocessableEntity))
            parseErrorForApprove(statusOf(response), error, success);
        else
            parseError(statusOf(response), error, failure);
    };
    // Gives a normal answer the same type as a refused one, so the caller handles both in one
    // callback.
    Success onAnswer = [success](const QJsonValue& answer) {
        if (success)
            success(ApproveAnswer(answer));
    };
    manager()->get(endpoint.fullUrl(), endpoint.body(), headersOf(endpoint),
                   answerHandler(std::move(onAnswer), failure), std::move(onFailure));
}

// ---------------------------------------------------------------------------------------------
// Uploads

void NetworkService::uploadAttachment(const QByteArray& data, const QString& fileName, const QString& mimeType,
                                      const Endpoint& endpoint, Success success, Failure failure) const
{
    // The endpoint's body members travel as form fields beside the file, and a missing body counts
    // as no fields. The file part must be named "file", whatever the file itself is called.
    manager()->postMultipart(endpoint.fullUrl(), endpoint.body().value_or(QJsonObject()),
                             {HttpClient::FilePart{QStringLiteral("file"), fileName, mimeType, data}},
                             headersOf(endpoint), answerHandler(std::move(success), failure),
                             NetworkFailureRelay::to(failure));
}

void NetworkService::assignProductImage(const QImage& image, qint64 productID, const Endpoint& endpoint,
                                        Success success, Failure failure) const
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded in memory before anything is sent. If it is null or cannot be encoded,
    // the failure callback runs at once, inside this call, and no request goes out.
    if (image.isNull() || !image.save(&buffer, "PNG")) {
        if (failure)
            failure(ErrorUtil::errorWithMessage(QStringLiteral("The image could not be encoded as PNG."), 0));
        return;
    }
    // Product 42 gives "product_42_image.png".
    const QString fileName = QStringLiteral("product_") + QString::number(productID) + QStringLiteral("_image.png");
    manager()->postMultipart(endpoint.fullUrl(), endpoint.body().value_or(QJsonObject()),
                             {HttpClient::FilePart{QStringLiteral("product[image]"), fileName,
                                                   QStringLiteral("image/png"), png}},
                             headersOf(endpoint), answerHandler(std::move(success), failure),
                             NetworkFailureRelay::to(failure));
}

// ---------------------------------------------------------------------------------------------
// Downloads

void NetworkService::download(const Endpoint& endpoint, DownloadSuccess success, Failure failure) const
{
    // The base address is put in front here because startDownload expects a complete address and
    // does not use the client's base.
    startDownload(QUrl(Helper::getBaseUrl() + endpoint.fullUrl(), QUrl::StrictMode), headersOf(endpoint),
                  std::move(success), std::move(failure));
}

void NetworkService::downloadFromRawString(const Endpoint& endpoint, DownloadSuccess success, Failure failure) const
{
    // The endpoint's text is already the whole address. No headers go along, even if the endpoint
    // has some, so the session's headers stay away from whatever host the link names.
    startDownload(QUrl(endpoint.fullUrl(), QUrl::StrictMode), {}, std::move(success), std::move(failure));
}

void NetworkService::startDownload(const QUrl& url, const EndpointHeaders& headers, DownloadSuccess success,
                                   Failure failure) const
{
    // Only web addresses: a link that names a local file or another kind of address fetches nothing.
    if (!AnswerReading::isWebAddress(url)) {
        if (failure)
            failure(platform::Error{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kBadUrl,
                                    QStringLiteral("unsupported URL"), 0, {}});
        return;
    }
    // Runs once the response is known, since the file name is taken from it. The second value is
    // true only for status 200; another success status such as 206 gives false.
    const auto destination = [](const HttpClient::Response& response) {
        // Never outside the documents folder: a name that is not a plain file name stores nothing.
        // The client replaces an earlier file only once the download is complete.
        return HttpClient::DownloadTarget{AnswerReading::documentsTargetFor(response.suggestedFilename),
                                          response.status == rawValue(HTTPStatusCode::ok)};
    };
    const auto completion = [success = std::move(success), failure = std::move(failure)](
                                const HttpClient::Response& response, const QString& filePath,
                                const std::optional<platform::Error>& error) {
        // A failed download is read like any other failed request, so a 403 ends the session here
        // too.
        if (error) {
            parseError(statusOf(response), *error, failure);
            return;
        }
        if (success)
            success(filePath.isEmpty() ? QUrl() : QUrl::fromLocalFile(filePath));
    };
    // The timeout is chosen for each download: an override of 5000 gives 5 seconds, and none gives
    // the 60 seconds of kDownloadTimeoutMs.
    const int timeoutMs = managers().timeoutOverrideMs.value_or(kDownloadTimeoutMs);
    managerDownload()->download(url, headers, timeoutMs, destination, completion);
}

// ---------------------------------------------------------------------------------------------
// Error mapping

void NetworkService::parseError(std::optional<int> status, const platform::Error& error, const Failure& failure,
                                bool endsSessionOn403)
{
    // Must come before the 403 check, which is meant to look at the effective status.
    status = effectiveStatus(status, error);
    // An empty status never equals 403, so a request that got no answer cannot log the user out.
    // When the session does end, the failure callback is not called, and callers must not count on
    // it for their clean-up.
    if (endsSessionOn403 && status == rawValue(HTTPStatusCode::forbidden)) {
        CredentialUtil::forceLogout();
        return;
    }
    if (failure)
        failure(AnswerReading::readFailedAnswer(status, error));
}

void NetworkService::parseErrorForApprove(std::optional<int> status, const platform::Error& error,
                                          const ApproveSuccess& success)
{
    status = effectiveStatus(status, error);
    // There is no switch here as in parseError: a 403 always ends the session, and the callback is
    // then not called.
    if (status == rawValue(HTTPStatusCode::forbidden)) {
        CredentialUtil::forceLogout();
        return;
    }
    // The refusal is handed over through the success callback, as the value that
    // readFailedApproval makes of the status and error.
    if (success)
        success(AnswerReading::readFailedApproval(status, error));
}
