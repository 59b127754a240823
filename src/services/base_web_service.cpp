/*
 * Sends the calls and downloads of the older request layer. A manager method makes a client and
 * its headers; request and requestList narrow the shape of the answer and end in requestAnswer,
 * while multipart posts and downloads start on the client directly. HTTP failures of all these
 * paths meet in handleFailure, which either ends the session or calls the failure block. The
 * time-out override is the only state kept here between calls.
 */
#include "services/base_web_service.h"

#include "platform/http_client.h"
#include "platform/log.h"
#include "services/answer_reading.h"
#include "services/error_util.h"
#include "services/helper.h"
#include "session/helpers_session.h"
#include "session/user.h"
#include "session/signed_in_headers.h"
#include "utils/constants_service.h"
#include "utils/helpers.h"
#include "utils/language_util.h"
#include "utils/preference_keys.h"

#include <QDebug>
#include <QFileInfo>

namespace {

using AnswerReading::isNetworkCode;
using AnswerReading::isWebAddress;
using platform::HttpClient;

// The reference lets the setter write to the same value that timeoutMs reads. It stays unset until
// the first setTimeoutOverride.
std::optional<int>& timeoutOverride()
{
    static std::optional<int> value;
    return value;
}

int timeoutMs()
{
    // The constant is in seconds and the override already in milliseconds, so only the constant is
    // multiplied: 30 becomes 30000.
    return timeoutOverride().value_or(kMaxTimeoutInterval * 1000);
}


}  // namespace

void BaseWebService::setTimeoutOverride(std::optional<int> ms)
{
    timeoutOverride() = ms;
}

// ---------------------------------------------------------------------------------------------
// Session managers

BaseWebService::SessionManager BaseWebService::makeManager(const QString& baseUrl) const
{
    QUrl base(baseUrl, QUrl::StrictMode);
    // An address that does not parse strictly or has no scheme becomes an empty base. Otherwise
    // the final slash matters: by the URL rules "v1/x" against the path "/api" gives "/v1/x",
    // against "/api/" it gives "/api/v1/x".
    if (!base.isValid() || base.scheme().isEmpty())
        base = QUrl();
    // The base address is a folder: relative paths go beneath it.
    else if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    // The last reference can sit in a callback that the client itself is running, so a plain
    // delete could destroy the client in the middle of its own call.
    SessionManager manager;
    // Made for one request and let go from the event loop once its last callback has run.
    manager.client = std::shared_ptr<HttpClient>(new HttpClient(base, timeoutMs()),
                                                 [](HttpClient* client) { client->deleteLater(); });
    return manager;
}

BaseWebService::SessionManager BaseWebService::jwtManager() const
{
    SessionManager manager = makeManager(getBaseURL(true));
    setHeaderKey(manager, true);
    manager.headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + SignedInHeaders::current().token);
    manager.headers.insert(QStringLiteral("X-Lekora-Locale"), LanguageUtil::currentLanguage());
    setSecurityPolicy(manager);
    return manager;
}

BaseWebService::SessionManager BaseWebService::coreManager() const
{
    SessionManager manager = makeManager(getBaseURL(false));
    setHeaderKey(manager, false);
    manager.headers.insert(QStringLiteral("X-Lekora-Locale"), LanguageUtil::currentLanguage());
    setSecurityPolicy(manager);
    return manager;
}

BaseWebService::SessionManager BaseWebService::customManagerWithBaseUrl(const QString& baseUrl) const
{
    // A caller that wants headers or the answer bound adds them to the returned manager, for
    // example through setHeaderKey and setSecurityPolicy.
    return makeManager(baseUrl);
}

BaseWebService::SessionManager BaseWebService::rawManager() const
{
    // The security policy is not applied, since its bound is for JSON answers and downloads have
    // the client's own cap.
    return makeManager(getBaseURL(true));
}

QString BaseWebService::getBaseURL(bool isJWT) const
{
    // The parts are joined as they are, with no slash put between them, so each must bring its
    // own.
    return Helper::getBaseUrl() + (isJWT ? Helper::getSignedInBaseCore() : Helper::getBaseCore());
}

void BaseWebService::setHeaderKey(SessionManager& manager, bool isJWT) const
{
    // Production is tested first, so there isJWT makes no difference to the key header.
    if (Helpers::isBuildProduction()) {
        manager.headers.insert(QStringLiteral("apikey"), Helper::getApiKey());
    } else if (isJWT) {
        // Without a stored checksum the header is left out altogether, not sent empty.
        if (const std::optional<QString> checksum = PreferenceKeys::storedCheckSum())
            manager.headers.insert(QStringLiteral("apikey"), *checksum);
    } else {
        manager.headers.insert(QStringLiteral("X-Consumer-ID"), kAPIKeyStaging());
    }
}

void BaseWebService::setSecurityPolicy(SessionManager& manager) const
{
    if (manager.client)
        AnswerReading::applySecurityPolicy(*manager.client);
}

// ---------------------------------------------------------------------------------------------
// Requests

void BaseWebService::request(const SessionManager& manager, Method method, const QString& path,
                             const std::optional<QJsonObject>& params, ObjectBlock onObject,
                             FailureBlock onFailure) const
{
    // onFailure is copied into the lambda, not moved, because it is also passed on as the failure
    // block below. An empty or unreadable body arrives as Undefined, is no object and so ends in
    // the invalid-format error.
    requestAnswer(
        manager, method, path, params,
        [onObject = std::move(onObject), onFailure](const QJsonValue& answer) {
            if (answer.isObject()) {
                if (onObject)
                    onObject(answer.toObject());
            } else if (onFailure) {
                onFailure(ErrorUtil::invalidFormatError(), 200);
            }
        },
        onFailure);
}

void BaseWebService::requestList(const SessionManager& manager, Method method, const QString& path,
                                 const std::optional<QJsonObject>& params, const QString& key, RowsBlock onRows,
                                 FailureBlock onFailure, MissingList missing) const
{
    request(
        manager, method, path, params,
        [key, onRows = std::move(onRows), onFailure, missing](const QJsonObject& answer) {
            // IsEmpty forgives only an absent key. With the key "rows", {"total": 0} gives an
            // empty page, but {"rows": null} still goes through listRows and fails.
            const std::optional<QJsonArray> rows = missing == MissingList::IsEmpty && !answer.contains(key)
                                                       ? std::optional<QJsonArray>(QJsonArray())
                                                       : AnswerReading::listRows(answer, key);
            if (!rows) {
                if (onFailure)
                    onFailure(ErrorUtil::invalidFormatError(), 200);
                return;
            }
            // The whole answer goes along so that a caller can read values beside the list, such
            // as page counts.
            if (onRows)
                onRows(*rows, answer);
        },
        onFailure);
}

void BaseWebService::requestAnswer(const SessionManager& manager, Method method, const QString& path,
                                   const std::optional<QJsonObject>& params, AnswerBlock onAnswer,
                                   FailureBlock onFailure, bool endsSessionOn403) const
{
    // The callbacks keep the manager alive until the request is over.
    std::shared_ptr<HttpClient> client = manager.client;
    // decodedAnswer tells an empty body from one that is not JSON; value_or folds both into
    // Undefined, so onAnswer cannot tell them apart.
    HttpClient::Success success = [client, onAnswer = std::move(onAnswer)](const HttpClient::Response& response) {
        if (onAnswer)
            onAnswer(AnswerReading::decodedAnswer(response.body).value_or(QJsonValue(QJsonValue::Undefined)));
    };
    HttpClient::Failure failure = [client, onFailure = std::move(onFailure), endsSessionOn403](
                                      const HttpClient::Response& response, const platform::Error& error) {
        handleFailure(response.status, error, onFailure, endsSessionOn403);
    };
    // A new Method needs its own case here: without one nothing would be sent and neither block
    // would ever be called.
    switch (method) {
    case Method::Get:
        client->get(path, params, manager.headers, std::move(success), std::move(failure));
        break;
    case Method::Post:
        client->post(path, params, manager.headers, std::move(success), std::move(failure));
        break;
    case Method::Patch:
        client->patch(path, params, manager.headers, std::move(success), std::move(failure));
        break;
    case Method::Delete:
        client->deleteResource(path, params, manager.headers, std::move(success), std::move(failure));
        break;
    }
}

void BaseWebService::requestMultipart(const SessionManager& manager, const QString& path, const QJsonObject& fields,
                                      const QList<UploadPart>& files, AnswerBlock onAnswer,
                                      FailureBlock onFailure) const
{
    std::shared_ptr<HttpClient> client = manager.client;
    QList<HttpClient::FilePart> parts;
    parts.reserve(files.size());
    // The strings and the byte array are implicitly shared, so this conversion does not duplicate
    // the file contents.
    for (const UploadPart& file : files)
        parts.append(HttpClient::FilePart{file.name, file.fileName, file.mimeType, file.data});
    client->postMultipart(
        path, fields, parts, manager.headers,
        [client, onAnswer = std::move(onAnswer)](const HttpClient::Response& response) {
            if (onAnswer)
                onAnswer(AnswerReading::decodedAnswer(response.body).value_or(QJsonValue(QJsonValue::Undefined)));
        },
        [client, onFailure = std::move(onFailure)](const HttpClient::Response& response, const platform::Error& error) {
            // The default for the last argument applies, so a 403 to an upload ends the session as
            // well.
            handleFailure(response.status, error, onFailure);
        });
}

void BaseWebService::handleFailure(int httpStatus, const platform::Error& error, const FailureBlock& onFailure,
                                   bool endsSessionOn403)
{
    int status = httpStatus;
    // The network code replaces the status before the 403 test. A time-out turns 0 into -1001, and
    // a connection lost during a 403 answer is reported as -1005 without ending the session.
    if (isNetworkCode(error.code))
        status = error.code;
    if (endsSessionOn403 && status == 403) {
        // This takes the place of onFailure, so a caller cannot rely on its blocks for cleaning up
        // after a 403.
        Helpers::forceLogout();
        return;
    }
    if (onFailure)
        onFailure(AnswerReading::readFailedDocument(error), status);
}

// ---------------------------------------------------------------------------------------------
// Downloads

void BaseWebService::downloadFileFromRawURLString(const QString& urlString, FileBlock onSuccess,
                                                  FailureBlock onFailure) const
{
    // Strict parsing makes an address with a raw space invalid; startDownload then refuses it with
    // code 0.
    startDownload(rawManager(), QUrl(urlString, QUrl::StrictMode), {}, true, std::move(onSuccess),
                  std::move(onFailure));
}

void BaseWebService::downloadFileFromRelativeURLString(const QString& urlString,
                                                       const std::optional<QJsonObject>& params,
                                                       FileBlock onSuccess, FailureBlock onFailure) const
{
    // The manager is needed before the address, because the base to resolve against is held by its
    // client.
    const SessionManager manager = rawManager();
    QUrl url = manager.client->resolve(urlString);
    if (params && !params->isEmpty()) {
        // The encoded form keeps an escaped "&" as %26, so it cannot split a value once the
        // parameters are appended. An existing "a=1" and new parameters encoded as "b=2" give
        // "a=1&b=2".
        const QString existing = url.query(QUrl::FullyEncoded);
        const QString encoded = QString::fromLatin1(HttpClient::encodeQuery(*params));
        url.setQuery(existing.isEmpty() ? encoded : existing + QLatin1Char('&') + encoded, QUrl::StrictMode);
    }
    // Tested here ahead of the same test in startDownload, so that a bad relative address fails
    // with "Unknown URL" and 404 instead of "unsupported URL" and 0.
    if (!isWebAddress(url)) {
        if (onFailure)
            onFailure(ErrorUtil::errorWithResponse(QJsonObject{{QStringLiteral("error"), QStringLiteral("Unknown URL")}}),
                      404);
        return;
    }
    EndpointHeaders headers;
    headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + SignedInHeaders::current().token);
    headers.insert(QStringLiteral("X-Lekora-Locale"), LanguageUtil::currentLanguage());
    // setHeaderKey is not used because it would also add the API key in production, where this
    // download carries none.
    if (!Helpers::isBuildProduction()) {
        if (const std::optional<QString> checksum = PreferenceKeys::storedCheckSum())
            headers.insert(QStringLiteral("apikey"), *checksum);
    }
    startDownload(manager, url, headers, false, std::move(onSuccess), std::move(onFailure));
}

void BaseWebService::startDownload(const SessionManager& manager, const QUrl& url, const EndpointHeaders& headers,
                                   bool replaceOnNonHttpAnswer, FileBlock onSuccess, FailureBlock onFailure) const
{
    // Nothing has been sent at this point, hence code 0, and the error is handed over directly
    // without passing through handleFailure.
    if (!isWebAddress(url)) {
        if (onFailure)
            onFailure(platform::Error{platform::kNetworkErrorDomain, platform::NetworkErrorCode::kBadUrl,
                                      QStringLiteral("unsupported URL"), 0, {}},
                      0);
        return;
    }
    std::shared_ptr<HttpClient> client = manager.client;
    // Whether the stored file takes the place of an earlier one of the same name.
    auto replacesEarlierFile = std::make_shared<bool>(false);
    // Looks for an earlier file now, because after the download a file is at that path either way.
    // The flag is shared by pointer since the completion lambda reads it later from its own copy.
    // A status such as 206 leaves replaces false.
    const auto destination = [replaceOnNonHttpAnswer, replacesEarlierFile](const HttpClient::Response& response) {
        // Never outside the documents folder: a name that is not a plain file name stores nothing.
        // The client replaces an earlier file only once the download is complete.
        HttpClient::DownloadTarget target{AnswerReading::documentsTargetFor(response.suggestedFilename),
                                          response.status == 200 || (replaceOnNonHttpAnswer && response.status == 0)};
        *replacesEarlierFile = target.replaces && !target.path.isEmpty() && QFileInfo(target.path).isFile();
        return target;
    };
    const auto completion = [client, replacesEarlierFile, onSuccess = std::move(onSuccess),
                             onFailure = std::move(onFailure)](const HttpClient::Response& response,
                                                               const QString& filePath,
                                                               const std::optional<platform::Error>& error) {
        // The file path is used only past this check, when a stored file exists to report.
        if (error) {
            handleFailure(response.status, *error, onFailure);
            return;
        }
        // The flag serves only this log line; the replacing itself is the client's work.
        if (*replacesEarlierFile)
            qCDebug(platform::lcApp, "Deleted Existing File");
        if (onSuccess)
            onSuccess(QUrl::fromLocalFile(filePath));
    };
    // The time-out is read afresh, so an override set after the manager was made still applies to
    // this download.
    client->download(url, headers, timeoutMs(), destination, completion);
}
