#include "platform/http_client.h"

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
#include <QTemporaryFile>
#include <QTimer>

namespace platform {

namespace {

// Why the client itself ended a reply, kept on the reply.
const char* const kAbortProperty = "lekoraAbort";
enum class Abort { None, TimedOut, TooLarge };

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

// The error of a finished reply, with the client's own reasons for ending it first.
std::optional<Error> failureOf(QNetworkReply* reply, qint64 maxAnswerBytes)
{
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

QNetworkRequest HttpClient::makeRequest(const QUrl& url, const Headers& headers) const
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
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
    track(nam_->get(makeRequest(withQuery(resolve(path), parameters), headers)), std::move(success),
          std::move(failure));
}

void HttpClient::deleteResource(const QString& path, const std::optional<QJsonObject>& parameters,
                                const Headers& headers, Success success, Failure failure)
{
    track(nam_->deleteResource(makeRequest(withQuery(resolve(path), parameters), headers)),
          std::move(success), std::move(failure));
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
    QNetworkRequest request = makeRequest(resolve(path), headers);
    QByteArray data;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        data = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    }
    track(nam_->sendCustomRequest(request, verb, data), std::move(success), std::move(failure));
}

void HttpClient::postData(const QString& path, const QByteArray& data, const QString& contentType,
                          const Headers& headers, Success success, Failure failure)
{
    QNetworkRequest request = makeRequest(resolve(path), headers);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    track(nam_->post(request, data), std::move(success), std::move(failure));
}

void HttpClient::postMultipart(const QString& path, const QJsonObject& fields, const QList<FilePart>& files,
                               const Headers& headers, Success success, Failure failure)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [key, value] : flattened(fields)) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(key));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const FilePart& file : files) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(file.name, file.fileName));
        part.setHeader(QNetworkRequest::ContentTypeHeader, file.mimeType);
        part.setBody(file.data);
        multipart->append(part);
    }
    QNetworkReply* reply = nam_->post(makeRequest(resolve(path), headers), multipart);
    multipart->setParent(reply);
    track(reply, std::move(success), std::move(failure));
}

void HttpClient::download(const QUrl& url, const Headers& headers, int timeoutMs, Destination destination,
                          DownloadCompletion completion)
{
    QNetworkReply* reply = nam_->get(makeRequest(url, headers));
    startInactivityTimer(reply, timeoutMs);
    auto temp = std::make_shared<QTemporaryFile>();
    const bool tempOpen = temp->open();
    connect(reply, &QNetworkReply::readyRead, reply, [reply, temp, tempOpen] {
        const QByteArray chunk = reply->readAll();
        if (tempOpen)
            temp->write(chunk);
    });
    connect(reply, &QNetworkReply::finished, this,
            [reply, temp, tempOpen, destination = std::move(destination), completion = std::move(completion)] {
                reply->deleteLater();
                if (tempOpen)
                    temp->write(reply->readAll());
                temp->flush();
                Response response = responseFor(reply, {});
                std::optional<Error> error = errorForReply(reply, abortOf(reply) == Abort::TimedOut);
                if (error) {
                    temp->seek(0);
                    response.body = temp->read(1 << 20);
                    error->responseBody = response.body;
                    if (completion)
                        completion(response, QString(), error);
                    return;
                }
                const QString target = tempOpen && destination ? destination(response) : QString();
                bool stored = false;
                if (!target.isEmpty() && !QFileInfo::exists(target)) {
                    temp->close();
                    stored = QFile::copy(temp->fileName(), target);
                }
                if (!completion)
                    return;
                if (stored)
                    completion(response, target, std::nullopt);
                else
                    completion(response, QString(),
                               Error{kNetworkErrorDomain, NetworkErrorCode::kCannotWriteFile,
                                     QStringLiteral("The downloaded file could not be stored."), response.status, {}});
            });
}

void HttpClient::track(QNetworkReply* reply, Success success, Failure failure)
{
    startInactivityTimer(reply, timeoutMs_);
    // The answer is read as it arrives, and given up once it is larger than the bound.
    const qint64 maxBytes = maxAnswerBytes_;
    auto body = std::make_shared<QByteArray>();
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxBytes)
            abortWith(reply, Abort::TooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body, maxBytes] {
        body->append(reply->readAll());
        if (body->size() > maxBytes)
            abortWith(reply, Abort::TooLarge);
    });
    connect(reply, &QNetworkReply::finished, this,
            [reply, body, maxBytes, success = std::move(success), failure = std::move(failure)] {
                reply->deleteLater();
                if (abortOf(reply) == Abort::None) {
                    body->append(reply->readAll());
                    if (body->size() > maxBytes)
                        reply->setProperty(kAbortProperty, int(Abort::TooLarge));
                }
                if (abortOf(reply) == Abort::TooLarge)
                    body->clear();
                Response response = responseFor(reply, std::move(*body));
                if (std::optional<Error> error = failureOf(reply, maxBytes)) {
                    error->responseBody = response.body;
                    if (failure)
                        failure(response, *error);
                    return;
                }
                if (success)
                    success(response);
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
    return name;
}

}  // namespace platform
