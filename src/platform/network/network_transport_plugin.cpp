// The network module: the HTTP client's talk to Qt Network, loaded by the app with its first
// request (platform::NetworkModule), so that Qt Network and what it brings (the Kerberos and proxy
// libraries) stay out of a launch that sends nothing. It uses only Qt and the client's headers; the
// client's own rules (redirects, file names) come with each transport.
#include "platform/http_transport.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace platform {

namespace {

// Why the client itself ended a reply, kept on the reply.
const char* const kAbortProperty = "lekoraAbort";
enum class Abort { None, TimedOut, TooLarge, CannotStore, WriteFailed, Encoded };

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

// The error the client reports for a finished reply of which `received` bytes were read (no
// value when it succeeded).
std::optional<Error> errorForReply(QNetworkReply* reply, bool timedOut, qint64 received);

// The step a redirect leads to, with the hops of the whole request counted.
HttpClient::RedirectStep stepFor(const HttpTransportMaker::Rules& rules, int& hops, const QUrl& from,
                                 const QUrl& target, bool isGet)
{
    if (++hops > HttpClient::kMaxRedirects)
        return HttpClient::RedirectStep::Refuse;
    return rules.redirectStep(from, target, isGet);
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

// The error of a finished reply of which `received` bytes were read, with the client's own
// reasons for ending it first.
std::optional<Error> failureOf(QNetworkReply* reply, qint64 maxAnswerBytes, qint64 received)
{
    if (abortOf(reply) == Abort::CannotStore)
        return cannotStore(statusOf(reply));
    if (abortOf(reply) == Abort::Encoded)
        return Error{kNetworkErrorDomain, NetworkErrorCode::kBadServerResponse,
                     QStringLiteral("The file came compressed (%1), which the download did not ask for.")
                         .arg(QString::fromLatin1(reply->rawHeader("Content-Encoding"))),
                     statusOf(reply), {}};
    if (abortOf(reply) == Abort::TooLarge)
        return Error{kNetworkErrorDomain, NetworkErrorCode::kDataLengthExceedsMaximum,
                     QStringLiteral("The answer is too large: more than %1 MB.")
                         .arg(QString::number(double(maxAnswerBytes) / (1024 * 1024), 'g', 4)),
                     statusOf(reply), {}};
    return errorForReply(reply, abortOf(reply) == Abort::TimedOut, received);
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

QNetworkRequest makeRequest(const QUrl& url, const HttpClient::Headers& headers)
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

HttpClient::Response responseFor(const HttpTransportMaker::Rules& rules, QNetworkReply* reply, QByteArray body)
{
    HttpClient::Response response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = std::move(body);
    response.url = reply->url();
    response.headers = reply->rawHeaderPairs();
    response.suggestedFilename = rules.suggestedFilename(reply->rawHeader("Content-Disposition"), reply->url());
    return response;
}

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
        // The download asked for the file as it is: a compressed answer would be inflated without
        // a check of its end (a cut stream reads as a whole one) and its length could not be held
        // to the one announced, so it is refused.
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity") {
            abortWith(reply, Abort::Encoded);
            return;
        }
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

class QtHttpTransport : public HttpTransport {
public:
    QtHttpTransport(QObject* client, const HttpTransportMaker::Rules& rules)
        : client_(client), rules_(rules), nam_(new QNetworkAccessManager(client))
    {
    }

    void start(const std::shared_ptr<HttpCall>& call) override;
    void startDownload(const std::shared_ptr<HttpDownloadCall>& call) override;
    QNetworkAccessManager* networkAccessManager() const override { return nam_; }

private:
    void watch(QNetworkReply* reply, const std::shared_ptr<HttpCall>& call);

    QObject* client_;
    HttpTransportMaker::Rules rules_;
    QNetworkAccessManager* nam_;
};

void QtHttpTransport::start(const std::shared_ptr<HttpCall>& call)
{
    QNetworkRequest request = makeRequest(call->url, call->headers);
    if (!call->contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, call->contentType);
    QNetworkReply* reply = nullptr;
    if (call->verb == "GET") {
        reply = nam_->get(request);
    } else if (call->verb == "DELETE") {
        reply = nam_->deleteResource(request);
    } else if (call->multipart) {
        QHttpMultiPart* multipart = multipartOf(call->fields, call->files);
        reply = nam_->sendCustomRequest(request, call->verb, multipart);
        multipart->setParent(reply);
    } else {
        reply = nam_->sendCustomRequest(request, call->verb, call->data);
    }
    watch(reply, call);
}

void QtHttpTransport::watch(QNetworkReply* reply, const std::shared_ptr<HttpCall>& call)
{
    startInactivityTimer(reply, call->timeoutMs);
    // The answer is read as it arrives, and given up at the first read past the bound.
    const qint64 maxBytes = call->maxAnswerBytes;
    boundReply(reply, maxBytes);
    auto body = std::make_shared<QByteArray>();
    const auto readMore = [reply, body, maxBytes] {
        qint64 received = body->size();
        if (const std::optional<QByteArray> chunk = readBounded(reply, received, maxBytes))
            body->append(*chunk);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, readMore);
    QObject::connect(reply, &QNetworkReply::finished, client_, [this, reply, call, body, maxBytes, readMore] {
        reply->deleteLater();
        readMore();
        if (abortOf(reply) == Abort::TooLarge)
            body->clear();
        HttpClient::Response response = responseFor(rules_, reply, std::move(*body));

        if (const std::optional<Redirect> redirect = redirectOf(reply)) {
            const QByteArray verb = redirect->keepsMethod ? call->verb : QByteArray("GET");
            const HttpClient::RedirectStep step = stepFor(rules_, call->hops, call->url, redirect->target, verb == "GET");
            if (step == HttpClient::RedirectStep::Follow || step == HttpClient::RedirectStep::FollowWithoutHeaders) {
                call->url = redirect->target;
                call->verb = verb;
                if (!redirect->keepsMethod) {
                    call->data.clear();
                    call->contentType.clear();
                    call->multipart = false;
                    call->fields.clear();
                    call->files.clear();
                }
                if (step == HttpClient::RedirectStep::FollowWithoutHeaders)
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

        if (std::optional<Error> error = failureOf(reply, maxBytes, response.body.size())) {
            // Part of an answer is not the answer.
            if (error->code != NetworkErrorCode::kConnectionLost)
                error->responseBody = response.body;
            if (call->failure)
                call->failure(response, *error);
            return;
        }
        if (call->success)
            call->success(response);
    });
}

void QtHttpTransport::startDownload(const std::shared_ptr<HttpDownloadCall>& call)
{
    QNetworkRequest request = makeRequest(call->url, call->headers);
    // The file as it is, never compressed on the way: its length is then the one announced.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = nam_->get(request);
    startInactivityTimer(reply, call->timeoutMs);
    boundReply(reply, call->maxBytes);
    auto sink = std::make_shared<DownloadSink>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [rules = rules_, reply, call, sink] {
        if (!sink->decided)
            sink->decide(reply, call->destination, responseFor(rules, reply, {}));
        sink->read(reply, call->maxBytes);
    });
    QObject::connect(reply, &QNetworkReply::finished, client_, [this, reply, call, sink] {
        reply->deleteLater();
        // A 2xx answer without a body still makes its (empty) file.
        if (!sink->decided)
            sink->decide(reply, call->destination, responseFor(rules_, reply, {}));
        sink->read(reply, call->maxBytes);
        HttpClient::Response response = responseFor(rules_, reply, {});

        std::optional<Error> error;
        if (const std::optional<Redirect> redirect = redirectOf(reply)) {
            const HttpClient::RedirectStep step = stepFor(rules_, call->hops, call->url, redirect->target, true);
            if (step == HttpClient::RedirectStep::Follow || step == HttpClient::RedirectStep::FollowWithoutHeaders) {
                call->url = redirect->target;
                if (step == HttpClient::RedirectStep::FollowWithoutHeaders)
                    call->headers.clear();
                startDownload(call);
                return;
            }
            error = refusedRedirect(step, response.status);
        } else if (abortOf(reply) == Abort::WriteFailed) {
            error = sink->writeFailure(response.status);
        } else {
            error = failureOf(reply, call->maxBytes, sink->received);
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

// Whether a successful answer of that status has a body at all: 1xx, 204 and 304 answers have
// none, whatever length they give.
bool hasBody(int status)
{
    return status >= 200 && status != 204 && status != 304;
}

// The error the client reports for a finished reply of which `received` bytes were read (no
// value when it succeeded).
std::optional<Error> errorForReply(QNetworkReply* reply, bool timedOut, qint64 received)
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
    // A connection that ends before the length the answer announced is no answer, however Qt saw
    // the end: when it finds the socket closed as it reads, it takes what came for the whole body.
    // (An answer Qt inflates no longer gives its length; its end is the inflater's.)
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && hasBody(status) && received != announced)
        return make(NetworkErrorCode::kConnectionLost,
                    QStringLiteral("The network connection was lost: %1 of the %2 bytes announced arrived.")
                        .arg(received)
                        .arg(announced));
    return std::nullopt;
}

}  // namespace

}  // namespace platform

// The module's entry: Qt's plugin loader finds the maker through it.
class NetworkTransportPlugin : public QObject, public platform::HttpTransportMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LEKORA_HTTP_TRANSPORT_MAKER_IID)
    Q_INTERFACES(platform::HttpTransportMaker)
public:
    platform::HttpTransport* makeTransport(QObject* client, const Rules& rules) override
    {
        return new platform::QtHttpTransport(client, rules);
    }
};

#include "network_transport_plugin.moc"
