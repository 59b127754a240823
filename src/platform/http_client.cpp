#include "platform/http_client.h"

#include "platform/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

namespace platform {

namespace {

// Why the client itself ended a reply, kept on the reply.
const char* const kAbortProperty = "lekoraAbort";
enum class Abort { None, TimedOut, TooLarge, CannotStore, WriteFailed };

void abortWith(QNetworkReply* reply, Abort reason)
{
    reply->setProperty(kAbortProperty, int(reason));
    reply->abort();
}

Abort abortOf(QNetworkReply* reply)
{
    return Abort(reply->property(kAbortProperty).toInt());
}

int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

int defaultPort(const QString& scheme)
{
    return scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
}

// A redirect the client may follow: where to, and whether the method and body go along
// (307, 308) or the request goes on as a GET without a body (301, 302, 303).
struct Redirect {
    QUrl target;
    bool keepsMethod = false;
};

std::optional<Redirect> redirectOf(QNetworkReply* reply)
{
    const int status = statusOf(reply);
    if (abortOf(reply) != Abort::None || reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308)
        return std::nullopt;
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (location.isEmpty())
        return std::nullopt;
    return Redirect{reply->url().resolved(location), status == 307 || status == 308};
}

// The step a redirect leads to, with the hops of the whole request counted.
HttpClient::RedirectStep stepFor(int& hops, const QUrl& from, const QUrl& target, bool isGet)
{
    if (++hops > HttpClient::kMaxRedirects)
        return HttpClient::RedirectStep::Refuse;
    return HttpClient::redirectStep(from, target, isGet);
}

Error refusedRedirect(HttpClient::RedirectStep step, int status)
{
    if (step == HttpClient::RedirectStep::RefuseInsecure)
        return Error{kNetworkErrorDomain, NetworkErrorCode::kSecureConnectionFailed,
                     QStringLiteral("A secure connection to the server cannot be made."), status, {}};
    return Error{kNetworkErrorDomain, NetworkErrorCode::kBadServerResponse,
                 QStringLiteral("Request failed: redirect refused (%1)").arg(status), status, {}};
}

Error cannotStore(int status)
{
    return Error{kNetworkErrorDomain, NetworkErrorCode::kCannotWriteFile,
                 QStringLiteral("The downloaded file could not be stored."), status, {}};
}

// The error of a finished reply, with the client's own reasons for ending it first.
std::optional<Error> failureOf(QNetworkReply* reply, qint64 maxAnswerBytes)
{
    if (abortOf(reply) == Abort::CannotStore)
        return cannotStore(statusOf(reply));
    if (abortOf(reply) == Abort::TooLarge)
        return Error{kNetworkErrorDomain, NetworkErrorCode::kDataLengthExceedsMaximum,
                     QStringLiteral("The answer is too large: more than %1 MB.")
                         .arg(QString::number(double(maxAnswerBytes) / (1024 * 1024), 'g', 4)),
                     statusOf(reply), {}};
    return HttpClient::errorForReply(reply, abortOf(reply) == Abort::TimedOut);
}

QString scalarText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Integers stay exact (64-bit); other numbers take their shortest form.
        return value.toVariant().toString();
    case QJsonValue::String:
        return value.toString();
    default:
        return QString();
    }
}

// Flattens nested objects and arrays into bracketed keys: a[b]=..., a[]=...
void flatten(const QString& key, const QJsonValue& value, QList<QPair<QString, QString>>& out)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            flatten(key.isEmpty() ? it.key() : key + QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value(), out);
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            flatten(key + QStringLiteral("[]"), element, out);
        return;
    }
    out.append({key, scalarText(value)});
}

QList<QPair<QString, QString>> flattened(const QJsonObject& parameters)
{
    QList<QPair<QString, QString>> pairs;
    flatten(QString(), parameters, pairs);
    return pairs;
}

// Keeps what Qt's network thread reads ahead of the client small, and ends a reply whose
// Content-Length already says it is larger than `maxBytes`.
void boundReply(QNetworkReply* reply, qint64 maxBytes)
{
    const auto limit = [reply] { reply->setReadBufferSize(HttpClient::kReadBufferBytes); };
    limit();
    // A request with a body starts only once the body is buffered, and a read buffer size set
    // before that never reaches the network thread: it is set again once the request is out.
    QObject::connect(reply, &QNetworkReply::requestSent, reply, limit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, limit] {
        limit();
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxBytes && abortOf(reply) == Abort::None)
            abortWith(reply, Abort::TooLarge);
    });
}

// Reads what has arrived, but never more than one byte past `maxBytes` in all (`received`
// counts what was read before); a read past the bound ends the reply. Nothing when it has ended.
std::optional<QByteArray> readBounded(QNetworkReply* reply, qint64& received, qint64 maxBytes)
{
    if (abortOf(reply) != Abort::None)
        return std::nullopt;
    QByteArray chunk = reply->read(std::max<qint64>(0, maxBytes + 1 - received));
    received += chunk.size();
    if (received > maxBytes) {
        abortWith(reply, Abort::TooLarge);
        return std::nullopt;
    }
    return chunk;
}

// Whether `headers` carry a bearer without its token: the session the request was made for has
// ended (signed out, or its PIN tried too often), and nothing goes out for it.
bool ofAnEndedSession(const HttpClient::Headers& headers)
{
    const auto found = headers.constFind(QStringLiteral("Authorization"));
    return found != headers.constEnd() && found->trimmed().compare(QLatin1String("Bearer"), Qt::CaseInsensitive) == 0;
}

Error endedSessionError()
{
    return Error{kNetworkErrorDomain, NetworkErrorCode::kCancelled, QStringLiteral("The session has ended."), 0, {}};
}

void startInactivityTimer(QNetworkReply* reply, int timeoutMs)
{
    if (timeoutMs <= 0)
        return;
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        abortWith(reply, Abort::TimedOut);
    });
    const auto restart = [timer] { timer->start(); };
    QObject::connect(reply, &QNetworkReply::downloadProgress, timer, restart);
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    timer->start();
}

// A name or file name as it may stand between the quotes of a part's Content-Disposition header:
// quotes, backslashes and control characters (a line break would end the header) are
// percent-encoded, as browsers send them.
QString dispositionText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == u'"' || u == u'\\')
            safe += QString::asprintf("%%%02X", unsigned(u));
        else
            safe += c;
    }
    return safe;
}

QHttpMultiPart* multipartOf(const QList<QPair<QString, QString>>& fields, const QList<HttpClient::FilePart>& files)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [key, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(dispositionText(key)));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const HttpClient::FilePart& file : files) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(dispositionText(file.name), dispositionText(file.fileName)));
        part.setHeader(QNetworkRequest::ContentTypeHeader, dispositionText(file.mimeType));
        part.setBody(file.data);
        multipart->append(part);
    }
    return multipart;
}

}  // namespace

// One request as it goes on, redirect by redirect: what to send where, and its callbacks.
struct HttpClient::Call {
    Call(QByteArray verb, QUrl url, Headers headers, Success success, Failure failure)
        : verb(std::move(verb)), url(std::move(url)), headers(std::move(headers)), success(std::move(success)),
          failure(std::move(failure))
    {
    }

    QByteArray verb;
    QUrl url;
    Headers headers;
    QByteArray data;
    QString contentType;                         // of `data`; none without a body
    std::function<QHttpMultiPart*()> multipart;  // a multipart body, made afresh for every hop
    int hops = 0;
    Success success;
    Failure failure;
};

struct HttpClient::DownloadCall {
    QUrl url;
    Headers headers;
    int hops = 0;
    int timeoutMs = 0;
    qint64 maxBytes = 0;
    Destination destination;
    DownloadCompletion completion;
};

namespace {

// How much of an answer that is not the document (an error page, a redirect) a download keeps:
// enough for the error it reports.
constexpr qint64 kKeptErrorBodyBytes = 1024 * 1024;

// Where one reply of a download goes: a 2xx answer into a temporary file beside its
// destination (renamed over it once complete), any other answer's first bytes into memory.
struct DownloadSink {
    bool decided = false;
    HttpClient::DownloadTarget target;
    std::unique_ptr<QSaveFile> file;
    QString writeError;  // why the file could not take everything written to it
    QByteArray body;
    qint64 received = 0;

    // Asks the destination once the head of a successful answer is in, and opens the temporary file.
    void decide(QNetworkReply* reply, const HttpClient::Destination& destination, const HttpClient::Response& head)
    {
        if (decided || abortOf(reply) != Abort::None)
            return;
        decided = true;
        const int status = statusOf(reply);
        if (reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status > 299)))
            return;
        target = destination ? destination(head) : HttpClient::DownloadTarget{};
        const bool blocked = !target.replaces && QFileInfo::exists(target.path);
        if (!target.path.isEmpty() && !blocked) {
            file = std::make_unique<QSaveFile>(target.path);
            // Unbuffered: a write the disk cannot take shows at once as a short write.
            if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                file.reset();
            else
                file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        if (!file)
            abortWith(reply, Abort::CannotStore);
    }

    void read(QNetworkReply* reply, qint64 maxBytes)
    {
        const std::optional<QByteArray> chunk = readBounded(reply, received, maxBytes);
        if (!chunk || chunk->isEmpty())
            return;
        if (!file) {
            body.append(chunk->left(std::max<qint64>(0, kKeptErrorBodyBytes - body.size())));
            return;
        }
        qint64 written = file->write(*chunk);
        if (written >= 0 && written < chunk->size()) {
            // A short write: the rest once more, so that the file system says why it takes no more.
            const qint64 more = file->write(chunk->constData() + written, chunk->size() - written);
            written += std::max<qint64>(0, more);
        }
        if (written != chunk->size()) {
            writeError = file->errorString();
            abortWith(reply, Abort::WriteFailed);
        }
    }

    // The error of a download whose file could not take all of it.
    Error writeFailure(int status) const
    {
        return Error{kNetworkErrorDomain, NetworkErrorCode::kCannotWriteFile,
                     QStringLiteral("The downloaded file could not be written in full: %1.")
                         .arg(writeError.isEmpty() ? QStringLiteral("the disk is full") : writeError),
                     status, {}};
    }

    // Renames the complete download over its destination; the error when it cannot be.
    std::optional<Error> store(int status)
    {
        // A file that appeared meanwhile where nothing may be replaced stays as it is.
        if (file && !target.replaces && QFileInfo::exists(target.path))
            discard();
        if (!file)
            return cannotStore(status);
        if (!file->commit()) {
            writeError = file->errorString();
            file.reset();
            return writeFailure(status);
        }
        file.reset();
        return std::nullopt;
    }

    // Removes the temporary file; the destination stays as it was.
    void discard()
    {
        if (file)
            file->cancelWriting();
        file.reset();
    }
};

}  // namespace

QByteArray HttpClient::Response::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpClient::HttpClient(const QUrl& baseUrl, int timeoutMs, QObject* parent)
    : QObject(parent), baseUrl_(baseUrl), timeoutMs_(timeoutMs), nam_(new QNetworkAccessManager(this))
{
}

HttpClient::~HttpClient() = default;

QUrl HttpClient::resolve(const QString& path) const
{
    const QUrl asGiven(path, QUrl::StrictMode);
    if (asGiven.isValid() && !asGiven.scheme().isEmpty() && !asGiven.host().isEmpty())
        return asGiven;
    if (!baseUrl_.isValid() || baseUrl_.isEmpty())
        return QUrl(path);
    // The base address is followed directly by the path, as text.
    return QUrl(baseUrl_.toString() + path);
}

QByteArray HttpClient::encodeQuery(const QJsonObject& parameters)
{
    QByteArray query;
    for (const auto& [key, value] : flattened(parameters)) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(key, "[]");
        query += '=';
        query += QUrl::toPercentEncoding(value);
    }
    return query;
}

HttpClient::RedirectStep HttpClient::redirectStep(const QUrl& origin, const QUrl& target, bool isGet)
{
    const QString from = origin.scheme().toLower();
    const QString to = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty() || (to != QLatin1String("http") && to != QLatin1String("https")))
        return RedirectStep::Refuse;
    if (from == QLatin1String("https") && to != QLatin1String("https"))
        return RedirectStep::RefuseInsecure;
    const bool sameOrigin = from == to && origin.host().compare(target.host(), Qt::CaseInsensitive) == 0 &&
                            origin.port(defaultPort(from)) == target.port(defaultPort(to));
    if (sameOrigin)
        return RedirectStep::Follow;
    if (to == QLatin1String("https") && isGet)
        return RedirectStep::FollowWithoutHeaders;
    return RedirectStep::Refuse;
}

QNetworkRequest HttpClient::makeRequest(const QUrl& url, const Headers& headers) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects come back as answers; the client decides on each (see redirectStep).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // HTTP/1.1, whose reading stops while a reply's read buffer is full: Qt's HTTP/2 keeps taking
    // a stream's data whether or not the client has read it, so the buffer bound would not hold.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // An encoded answer is held by the client's own bound as it inflates (readBounded): past it,
    // it fails at once as too large. Qt's check of the inflation ratio would end it without a
    // reason, and only once the inactivity time-out gave up on the reply.
    request.setDecompressedSafetyCheckThreshold(-1);
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        // An empty value goes out as an empty header: a null value would remove the header.
        QByteArray value = it.value().toUtf8();
        if (value.isNull())
            value = QByteArray("");
        request.setRawHeader(it.key().toUtf8(), value);
    }
    return request;
}

static QUrl withQuery(QUrl url, const std::optional<QJsonObject>& parameters)
{
    if (!parameters || parameters->isEmpty())
        return url;
    const QByteArray encoded = HttpClient::encodeQuery(*parameters);
    const QString existing = url.query(QUrl::FullyEncoded);
    url.setQuery(existing.isEmpty() ? QString::fromLatin1(encoded) : existing + QLatin1Char('&') + QString::fromLatin1(encoded),
                 QUrl::StrictMode);
    return url;
}

void HttpClient::get(const QString& path, const std::optional<QJsonObject>& parameters, const Headers& headers,
                     Success success, Failure failure)
{
    start(std::make_shared<Call>("GET", withQuery(resolve(path), parameters), headers, std::move(success),
                                 std::move(failure)));
}

void HttpClient::deleteResource(const QString& path, const std::optional<QJsonObject>& parameters,
                                const Headers& headers, Success success, Failure failure)
{
    start(std::make_shared<Call>("DELETE", withQuery(resolve(path), parameters), headers, std::move(success),
                                 std::move(failure)));
}

void HttpClient::post(const QString& path, const std::optional<QJsonObject>& body, const Headers& headers,
                      Success success, Failure failure)
{
    sendJson("POST", path, body, headers, std::move(success), std::move(failure));
}

void HttpClient::patch(const QString& path, const std::optional<QJsonObject>& body, const Headers& headers,
                       Success success, Failure failure)
{
    sendJson("PATCH", path, body, headers, std::move(success), std::move(failure));
}

void HttpClient::sendJson(const QByteArray& verb, const QString& path, const std::optional<QJsonObject>& body,
                          const Headers& headers, Success success, Failure failure)
{
    auto call = std::make_shared<Call>(verb, resolve(path), headers, std::move(success), std::move(failure));
    if (body) {
        call->contentType = QStringLiteral("application/json");
        call->data = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    start(call);
}

void HttpClient::postData(const QString& path, const QByteArray& data, const QString& contentType,
                          const Headers& headers, Success success, Failure failure)
{
    auto call = std::make_shared<Call>("POST", resolve(path), headers, std::move(success), std::move(failure));
    call->data = data;
    call->contentType = contentType;
    start(call);
}

void HttpClient::postMultipart(const QString& path, const QJsonObject& fields, const QList<FilePart>& files,
                               const Headers& headers, Success success, Failure failure)
{
    auto call = std::make_shared<Call>("POST", resolve(path), headers, std::move(success), std::move(failure));
    call->multipart = [parts = flattened(fields), files] { return multipartOf(parts, files); };
    start(call);
}

void HttpClient::start(const std::shared_ptr<Call>& call)
{
    if (ofAnEndedSession(call->headers)) {
        QMetaObject::invokeMethod(
            this, [call] { if (call->failure) call->failure(Response{0, {}, call->url}, endedSessionError()); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request = makeRequest(call->url, call->headers);
    if (!call->contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, call->contentType);
    QNetworkReply* reply = nullptr;
    if (call->verb == "GET") {
        reply = nam_->get(request);
    } else if (call->verb == "DELETE") {
        reply = nam_->deleteResource(request);
    } else if (call->multipart) {
        QHttpMultiPart* multipart = call->multipart();
        reply = nam_->sendCustomRequest(request, call->verb, multipart);
        multipart->setParent(reply);
    } else {
        reply = nam_->sendCustomRequest(request, call->verb, call->data);
    }
    watch(reply, call);
}

void HttpClient::watch(QNetworkReply* reply, const std::shared_ptr<Call>& call)
{
    startInactivityTimer(reply, timeoutMs_);
    // The answer is read as it arrives, and given up at the first read past the bound.
    const qint64 maxBytes = maxAnswerBytes_;
    boundReply(reply, maxBytes);
    auto body = std::make_shared<QByteArray>();
    const auto readMore = [reply, body, maxBytes] {
        qint64 received = body->size();
        if (const std::optional<QByteArray> chunk = readBounded(reply, received, maxBytes))
            body->append(*chunk);
    };
    connect(reply, &QNetworkReply::readyRead, reply, readMore);
    connect(reply, &QNetworkReply::finished, this, [this, reply, call, body, maxBytes, readMore] {
        reply->deleteLater();
        readMore();
        if (abortOf(reply) == Abort::TooLarge)
            body->clear();
        Response response = responseFor(reply, std::move(*body));

        if (const std::optional<Redirect> redirect = redirectOf(reply)) {
            const QByteArray verb = redirect->keepsMethod ? call->verb : QByteArray("GET");
            const RedirectStep step = stepFor(call->hops, call->url, redirect->target, verb == "GET");
            if (step == RedirectStep::Follow || step == RedirectStep::FollowWithoutHeaders) {
                call->url = redirect->target;
                call->verb = verb;
                if (!redirect->keepsMethod) {
                    call->data.clear();
                    call->contentType.clear();
                    call->multipart = nullptr;
                }
                if (step == RedirectStep::FollowWithoutHeaders)
                    call->headers.clear();
                start(call);
                return;
            }
            Error error = refusedRedirect(step, response.status);
            error.responseBody = response.body;
            if (call->failure)
                call->failure(response, error);
            return;
        }

        if (std::optional<Error> error = failureOf(reply, maxBytes)) {
            error->responseBody = response.body;
            if (call->failure)
                call->failure(response, *error);
            return;
        }
        if (call->success)
            call->success(response);
    });
}

void HttpClient::download(const QUrl& url, const Headers& headers, int timeoutMs, Destination destination,
                          DownloadCompletion completion)
{
    auto call = std::make_shared<DownloadCall>();
    call->url = url;
    call->headers = headers;
    call->timeoutMs = timeoutMs;
    call->maxBytes = maxDownloadBytes_;
    call->destination = std::move(destination);
    call->completion = std::move(completion);
    startDownload(call);
}

void HttpClient::startDownload(const std::shared_ptr<DownloadCall>& call)
{
    if (ofAnEndedSession(call->headers)) {
        QMetaObject::invokeMethod(
            this, [call] { if (call->completion) call->completion(Response{0, {}, call->url}, QString(), endedSessionError()); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = nam_->get(makeRequest(call->url, call->headers));
    startInactivityTimer(reply, call->timeoutMs);
    boundReply(reply, call->maxBytes);
    auto sink = std::make_shared<DownloadSink>();
    connect(reply, &QNetworkReply::readyRead, reply, [reply, call, sink] {
        if (!sink->decided)
            sink->decide(reply, call->destination, responseFor(reply, {}));
        sink->read(reply, call->maxBytes);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, call, sink] {
        reply->deleteLater();
        // A 2xx answer without a body still makes its (empty) file.
        if (!sink->decided)
            sink->decide(reply, call->destination, responseFor(reply, {}));
        sink->read(reply, call->maxBytes);
        Response response = responseFor(reply, {});

        std::optional<Error> error;
        if (const std::optional<Redirect> redirect = redirectOf(reply)) {
            const RedirectStep step = stepFor(call->hops, call->url, redirect->target, true);
            if (step == RedirectStep::Follow || step == RedirectStep::FollowWithoutHeaders) {
                call->url = redirect->target;
                if (step == RedirectStep::FollowWithoutHeaders)
                    call->headers.clear();
                startDownload(call);
                return;
            }
            error = refusedRedirect(step, response.status);
        } else if (abortOf(reply) == Abort::WriteFailed) {
            error = sink->writeFailure(response.status);
        } else {
            error = failureOf(reply, call->maxBytes);
        }
        if (!error)
            error = sink->store(response.status);
        if (error) {
            sink->discard();
            if (abortOf(reply) != Abort::TooLarge)
                response.body = sink->body;
            error->responseBody = response.body;
            if (call->completion)
                call->completion(response, QString(), error);
            return;
        }
        if (call->completion)
            call->completion(response, sink->target.path, std::nullopt);
    });
}

HttpClient::Response HttpClient::responseFor(QNetworkReply* reply, QByteArray body)
{
    Response response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = std::move(body);
    response.url = reply->url();
    response.headers = reply->rawHeaderPairs();
    response.suggestedFilename = suggestedFilename(reply->rawHeader("Content-Disposition"), reply->url());
    return response;
}

std::optional<Error> HttpClient::errorForReply(QNetworkReply* reply, bool timedOut)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError qtError = reply->error();
    const auto make = [status](int code, const QString& message) {
        return Error{kNetworkErrorDomain, code, message, status, {}};
    };

    if (timedOut || qtError == QNetworkReply::TimeoutError)
        return make(NetworkErrorCode::kTimedOut, QStringLiteral("The request timed out."));

    switch (qtError) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return make(NetworkErrorCode::kNotConnected, QStringLiteral("The Internet connection appears to be offline."));
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return make(NetworkErrorCode::kConnectionLost, QStringLiteral("The network connection was lost."));
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return make(NetworkErrorCode::kSecureConnectionFailed,
                    QStringLiteral("A secure connection to the server cannot be made."));
    case QNetworkReply::OperationCanceledError:
        return make(NetworkErrorCode::kCancelled, QStringLiteral("The request was cancelled."));
    default:
        // A failure while reading a 2xx answer (an answer that cannot be inflated, a broken
        // transfer) is no success: what arrived is not the answer.
        if (status == 0 || (status >= 200 && status <= 299))
            return make(NetworkErrorCode::kUnknown, reply->errorString());
        break;
    }

    if (status != 0 && (status < 200 || status > 299)) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return make(NetworkErrorCode::kBadServerResponse,
                    QStringLiteral("Request failed: %1 (%2)").arg(reason.isEmpty() ? QStringLiteral("error") : reason.toLower()).arg(status));
    }
    return std::nullopt;
}

QString HttpClient::suggestedFilename(const QByteArray& contentDisposition, const QUrl& url)
{
    QString name;
    static const QRegularExpression extended(QStringLiteral("filename\\*\\s*=\\s*([^']*)'[^']*'([^;]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*(\"([^\"]*)\"|[^;]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString disposition = QString::fromUtf8(contentDisposition);
    if (const auto m = extended.match(disposition); m.hasMatch()) {
        name = QUrl::fromPercentEncoding(m.captured(2).trimmed().toUtf8());
    } else if (const auto m2 = plain.match(disposition); m2.hasMatch()) {
        name = m2.captured(2).isNull() ? m2.captured(1).trimmed() : m2.captured(2);
    }
    if (name.isEmpty())
        name = url.fileName();
    // Never a path: keep the last component only, and refuse the names that mean a folder.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1).trimmed();
    name.remove(QChar(0));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return FileNames::safeFileName(name);
}

}  // namespace platform
