/*
 * Packs each request into a shared call object holding its address, headers, body and callbacks,
 * and hands it to a transport made on first need. The verb methods meet in one private start,
 * while downloads take a parallel path with a call type of their own. Both copy the client's size
 * limit into the call and turn it away, with a queued error, when its session has ended or no
 * transport can be made. The static redirect and file-name rules are passed to the transport when
 * it is made, so it can apply them to answers as they arrive.
 */
#include "platform/http_client.h"

#include "platform/file_names.h"
#include "platform/http_transport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QRegularExpression>

namespace platform {

namespace {

// Lets an address without a port compare equal to one that spells out the usual port. Any other
// scheme gives -1.
int defaultPort(const QString& scheme)
{
    return scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1;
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
    // Null ends here as empty text, so its key still goes out, as "key=".
    default:
        return QString();
    }
}

// Flattens nested objects and arrays into bracketed keys: a[b]=..., a[]=...
void flatten(const QString& key, const QJsonValue& value, QList<QPair<QString, QString>>& out)
{
    // The top-level object comes in with an empty key, so its members keep their plain names:
    // {"c": {"d": "e"}} gives "c", then "c[d]" with "e". An empty object or array adds no pair at
    // all.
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

// Whether `headers` carry a bearer without its token: the session the request was made for has
// ended (signed out, or its PIN tried too often), and nothing goes out for it.
bool ofAnEndedSession(const HttpClient::Headers& headers)
{
    const auto found = headers.constFind(QStringLiteral("Authorization"));
    // Trimming makes "Bearer " match as well as "Bearer", while "Bearer abc" does not. A request
    // without the header is not taken for an ended session and goes out.
    return found != headers.constEnd() && found->trimmed().compare(QLatin1String("Bearer"), Qt::CaseInsensitive) == 0;
}

Error endedSessionError()
{
    return Error{kNetworkErrorDomain, NetworkErrorCode::kCancelled, QStringLiteral("The session has ended."), 0, {}};
}

// Why no request can go out: the network module could not be loaded. What the user is told
// names no file of this machine; the log says which file and why (NetworkModule::error()).
Error noTransportError()
{
    return Error{kNetworkErrorDomain, NetworkErrorCode::kUnknown, QStringLiteral("The network cannot be reached."), 0,
                 {}};
}

}  // namespace

// The first header of that name wins, whatever its case. A missing header and one with an empty
// value both give an empty result.
QByteArray HttpClient::Response::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpClient::HttpClient(const QUrl& baseUrl, int timeoutMs, QObject* parent)
    : QObject(parent), baseUrl_(baseUrl), timeoutMs_(timeoutMs)
{
}

// Defined here, where HttpTransport is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
HttpClient::~HttpClient() = default;

// When no transport could be made the pointer stays null, so the next request tries again.
HttpTransport* HttpClient::transport()
{
    if (!transport_) {
        if (HttpTransportMaker* maker = NetworkModule::maker())
            transport_.reset(maker->makeTransport(this, {&HttpClient::redirectStep, &HttpClient::suggestedFilename}));
    }
    return transport_.get();
}

QNetworkAccessManager* HttpClient::networkAccessManager()
{
    HttpTransport* network = transport();
    return network ? network->networkAccessManager() : nullptr;
}

// An address stands on its own only with both a scheme and a host. Otherwise it is appended to the
// base with no slash added or removed: a base ending in "/v1" and the path "/users" give
// "/v1/users". Without a usable base the path is returned as a URL by itself.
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
        // Brackets in keys are left unencoded, so "b[]" stays readable as an array key. Values get
        // no such exception, and an "&" or "=" inside one cannot split the pair.
        query += QUrl::toPercentEncoding(key, "[]");
        query += '=';
        query += QUrl::toPercentEncoding(value);
    }
    return query;
}

// The order of the checks matters: once the step down from https is ruled out, a target over https
// is either another https origin or a move up from http. That move counts as another origin even
// on the same host, since the schemes differ, so a GET goes on without its headers and other
// methods are refused.
HttpClient::RedirectStep HttpClient::redirectStep(const QUrl& origin, const QUrl& target, bool isGet)
{
    const QString from = origin.scheme().toLower();
    const QString to = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty() || (to != QLatin1String("http") && to != QLatin1String("https")))
        return RedirectStep::Refuse;
    if (from == QLatin1String("https") && to != QLatin1String("https"))
        return RedirectStep::RefuseInsecure;
    // Missing ports are filled in by scheme, so https without a port and https on 443 are one
    // origin, while https on 8443 is another.
    const bool sameOrigin = from == to && origin.host().compare(target.host(), Qt::CaseInsensitive) == 0 &&
                            origin.port(defaultPort(from)) == target.port(defaultPort(to));
    if (sameOrigin)
        return RedirectStep::Follow;
    if (to == QLatin1String("https") && isGet)
        return RedirectStep::FollowWithoutHeaders;
    return RedirectStep::Refuse;
}

static QUrl withQuery(QUrl url, const std::optional<QJsonObject>& parameters)
{
    if (!parameters || parameters->isEmpty())
        return url;
    const QByteArray encoded = HttpClient::encodeQuery(*parameters);
    // The existing query is read in its encoded form, so that joining does not undo its escapes:
    // "x=1" with the parameter a=2 becomes "x=1&a=2".
    const QString existing = url.query(QUrl::FullyEncoded);
    url.setQuery(existing.isEmpty() ? QString::fromLatin1(encoded) : existing + QLatin1Char('&') + QString::fromLatin1(encoded),
                 QUrl::StrictMode);
    return url;
}

void HttpClient::get(const QString& path, const std::optional<QJsonObject>& parameters, const Headers& headers,
                     Success success, Failure failure)
{
    start(std::make_shared<HttpCall>("GET", withQuery(resolve(path), parameters), headers, std::move(success),
                                 std::move(failure)));
}

void HttpClient::deleteResource(const QString& path, const std::optional<QJsonObject>& parameters,
                                const Headers& headers, Success success, Failure failure)
{
    start(std::make_shared<HttpCall>("DELETE", withQuery(resolve(path), parameters), headers, std::move(success),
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
    auto call = std::make_shared<HttpCall>(verb, resolve(path), headers, std::move(success), std::move(failure));
    // No body leaves both the data and the content type unset, whereas an empty object is still
    // sent, as "{}".
    if (body) {
        call->contentType = QStringLiteral("application/json");
        call->data = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    start(call);
}

void HttpClient::postData(const QString& path, const QByteArray& data, const QString& contentType,
                          const Headers& headers, Success success, Failure failure)
{
    auto call = std::make_shared<HttpCall>("POST", resolve(path), headers, std::move(success), std::move(failure));
    call->data = data;
    call->contentType = contentType;
    start(call);
}

void HttpClient::postMultipart(const QString& path, const QJsonObject& fields, const QList<FilePart>& files,
                               const Headers& headers, Success success, Failure failure)
{
    auto call = std::make_shared<HttpCall>("POST", resolve(path), headers, std::move(success), std::move(failure));
    call->multipart = true;
    // Nested fields become parts named as in a query string, such as "c[d]" or "b[]".
    call->fields = flattened(fields);
    call->files = files;
    start(call);
}

void HttpClient::start(const std::shared_ptr<HttpCall>& call)
{
    // The limits are copied now, so changing the client's settings later affects only requests
    // started afterwards.
    call->timeoutMs = timeoutMs_;
    call->maxAnswerBytes = maxAnswerBytes_;
    // The session is checked before transport() is called, so a request that will not be sent does
    // not load the network module.
    HttpTransport* network = ofAnEndedSession(call->headers) ? nullptr : transport();
    if (!network) {
        const Error error = ofAnEndedSession(call->headers) ? endedSessionError() : noTransportError();
        // Queued so that the failure callback runs after start has returned, never inside the
        // caller's own call. The lambda's shared pointer keeps the call alive until then, and if
        // the client is destroyed first, Qt drops the callback. The answer has status 0 and the
        // requested address.
        QMetaObject::invokeMethod(
            this,
            [call, error] {
                Response answer;
                answer.url = call->url;
                if (call->failure)
                    call->failure(answer, error);
            },
            Qt::QueuedConnection);
        return;
    }
    network->start(call);
}

// Unlike the other requests, this one takes its address as given, without the base, and its own
// timeout instead of the client's.
void HttpClient::download(const QUrl& url, const Headers& headers, int timeoutMs, Destination destination,
                          DownloadCompletion completion)
{
    auto call = std::make_shared<HttpDownloadCall>();
    call->url = url;
    call->headers = headers;
    call->timeoutMs = timeoutMs;
    call->maxBytes = maxDownloadBytes_;
    call->destination = std::move(destination);
    call->completion = std::move(completion);
    HttpTransport* network = ofAnEndedSession(call->headers) ? nullptr : transport();
    if (!network) {
        const Error error = ofAnEndedSession(call->headers) ? endedSessionError() : noTransportError();
        // As in start, the completion is queued and tied to the client's lifetime; it gets an
        // empty file path beside the error.
        QMetaObject::invokeMethod(
            this,
            [call, error] {
                Response answer;
                answer.url = call->url;
                if (call->completion)
                    call->completion(answer, QString(), error);
            },
            Qt::QueuedConnection);
        return;
    }
    network->startDownload(call);
}

// Tries the extended "filename*=" form, then plain "filename=", then the last part of the address.
// Whichever supplies the name, it passes through the same cleaning below.
QString HttpClient::suggestedFilename(const QByteArray& contentDisposition, const QUrl& url)
{
    QString name;
    static const QRegularExpression extended(QStringLiteral("filename\\*\\s*=\\s*([^']*)'[^']*'([^;]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plain(QStringLiteral("filename\\s*=\\s*(\"([^\"]*)\"|[^;]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString disposition = QString::fromUtf8(contentDisposition);
    if (const auto m = extended.match(disposition); m.hasMatch()) {
        // The part after the second quote mark is percent-decoded as UTF-8:
        // "filename*=UTF-8''a%20b.pdf" gives "a b.pdf".
        name = QUrl::fromPercentEncoding(m.captured(2).trimmed().toUtf8());
    } else if (const auto m2 = plain.match(disposition); m2.hasMatch()) {
        // The second group is null only when the value was not quoted. A quoted value may
        // therefore hold a ";", while an unquoted one ends at it and is trimmed.
        name = m2.captured(2).isNull() ? m2.captured(1).trimmed() : m2.captured(2);
    }
    if (name.isEmpty())
        name = url.fileName();
    // Never a path: keep the last component only, and refuse the names that mean a folder.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes are slashes by now, so "docs\old\a.pdf" gives "a.pdf". A name ending in a
    // separator becomes empty and is returned as "", with no second try at the address.
    name = name.section(QLatin1Char('/'), -1).trimmed();
    // Null characters are dropped here, because safeFileName would turn each into "_".
    name.remove(QChar(0));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // Replaces characters that remain forbidden, so "a:b.pdf" becomes "a_b.pdf", and shortens a
    // name that is too long.
    return FileNames::safeFileName(name);
}

}  // namespace platform
