/*
 * Turns the HTTP client's raw bodies and errors into the JSON values, rows and errors that the
 * request layers hand on. A successful body is decoded first and its shape checked afterwards; a
 * failed one becomes text and then an error, with the client's own error as the fallback when the
 * text is not JSON. Sign-in answers are the exception to plain reading: they replace the stored
 * user and then start a second request for the company detail. The last functions decide where a
 * download may be stored and which addresses may be fetched.
 */
#include "services/answer_reading.h"

#include "models/json_node.h"
#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "services/company_web_service.h"
#include "services/error_util.h"
#include "services/http_status_code.h"
#include "session/analytics_helper.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/member_probe.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace AnswerReading {

bool isNetworkCode(int code)
{
    return platform::Error::kindOf(code) != platform::ErrorKind::Other;
}

QString bodyText(const platform::Error& error)
{
    if (error.responseBody.isEmpty())
        return QStringLiteral("");
    // Stateless makes a multi-byte character cut off at the end of the body an error at once,
    // instead of a remainder kept for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a lazy object, and storing it as a QString runs the conversion. With auto,
    // hasError would be asked before any byte was read.
    const QString text = decoder.decode(error.responseBody);
    return decoder.hasError() ? QStringLiteral("") : text;
}

std::optional<QJsonValue> readJsonFragment(const QByteArray& bytes)
{
    return RecordReading::JsonAnswer::decodeWithQt(bytes);
}

std::optional<QJsonValue> decodedAnswer(const QByteArray& body)
{
    // A body of white space alone counts as empty too. The check comes first because the JSON
    // reader would report such a body as unreadable.
    if (body.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    std::optional<QJsonValue> answer = readJsonFragment(body);
    if (answer)
        MemberProbe::noteAnswer(*answer);
    return answer;
}

void applySecurityPolicy(platform::HttpClient& client)
{
    client.setMaxAnswerBytes(kMaxAnswerBytes);
}

std::optional<QJsonObject> signedInUserObject(const QJsonObject& answer)
{
    const QJsonValue user = NSDictionaryExt::valueForKey(answer, QStringLiteral("user"));
    if (!user.isObject())
        return std::nullopt;
    // A token of another type is refused like an empty one: {"token": 5} signs nobody in.
    const QJsonValue token = NSDictionaryExt::valueForKey(user.toObject(), QStringLiteral("token"));
    if (!token.isString() || token.toString().isEmpty())
        return std::nullopt;
    return user.toObject();
}

std::shared_ptr<User> replaceSignedInUser(const QJsonObject& answer)
{
    const std::optional<QJsonObject> userObject = signedInUserObject(answer);
    if (!userObject)
        return nullptr;
    return User::replaceWithDictionary(*userObject);
}

void storeSignedInUser(const QJsonObject& answer, std::function<void(const std::shared_ptr<User>&)> onSignedIn,
                       std::function<void(const platform::Error& error, int code)> onFailure)
{
    const std::shared_ptr<User> user = replaceSignedInUser(answer);
    if (!user) {
        if (onFailure)
            onFailure(ErrorUtil::invalidFormatError(), 200);
        return;
    }
    // A user without a selected company still leads to the request, with ID 0.
    const qint64 companyID = user->selectedCompany ? user->selectedCompany->ID : 0;
    // The user is already stored here, so a failed detail reaches onFailure with the new user in
    // place.
    CompanyWebService::sharedInstance().getCompanyDetailWithId(
        companyID,
        [user, onSignedIn = std::move(onSignedIn)](const std::shared_ptr<Company>&) {
            // logUserInfo of the user and company services: the same step for a sign-in and a switch.
            AnalyticsHelper::updateUserAnalyticsInfor();
            if (onSignedIn)
                onSignedIn(user);
        },
        [onFailure](const platform::Error& error, int code) {
            if (onFailure)
                onFailure(ErrorUtil::errorWithMessage(ErrorUtil::fullDescription(error)), code);
        });
}

std::variant<QJsonValue, platform::Error> readFailedApproval(std::optional<int> status, const platform::Error& error)
{
    const QString text = bodyText(error);
    // Parsing the checked text rather than the raw bytes means that a body of invalid UTF-8 counts
    // as no JSON and returns the client's error.
    const std::optional<QJsonValue> json = readJsonFragment(text.toUtf8());
    if (json && json->isObject()) {
        MemberProbe::noteAnswer(*json);
        return *json;
    }
    if (!json)
        return error;
    // The message is the raw text: with status 409, the body "Locked" in quotes is a JSON string
    // and gives that text, quotes included, with code 409. The same word without quotes is no JSON
    // and has already returned the client's error.
    return ErrorUtil::errorWithMessage(text, status.value_or(0));
}

platform::Error readFailedAnswer(std::optional<int> status, const platform::Error& error)
{
    const std::variant<QJsonValue, platform::Error> read = readFailedApproval(status, error);
    // A QJsonValue in the variant is known to be an object, and without one the variant holds the
    // error, so the std::get below cannot throw.
    if (const QJsonValue* object = std::get_if<QJsonValue>(&read))
        return ErrorUtil::errorMessageWithResponse(*object, status.value_or(0));
    return std::get<platform::Error>(read);
}

platform::Error readFailedDocument(const platform::Error& error)
{
    // Reading options 0: only an object or an array at the top.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bodyText(error).toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull())
        return error;
    const QJsonValue body = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    return ErrorUtil::errorWithResponse(body);
}

platform::Error invalidResponseFormat()
{
    return ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), rawValue(HTTPStatusCode::ok));
}

bool isArrayOfObjects(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            return false;
    }
    return true;
}

std::optional<RecordReading::Node> listRows(const RecordReading::Node& answer, const QString& key)
{
    const RecordReading::Node list = answer.member(key);
    if (!answer.isObject() || !list.isArray())
        return std::nullopt;
    qsizetype elements = 0;
    qsizetype rows = 0;
    list.forEach([&](const RecordReading::Node& element) {
        ++elements;
        rows += element.isObject() ? 1 : 0;
    });
    // With two objects and one number, elements is 3 and rows is 2: one row is logged as left out
    // and the list is still returned.
    if (rows < elements)
        qWarning("A list answer's \"%s\" holds %lld rows that are no objects; they are left out", qPrintable(key),
                 qlonglong(elements - rows));
    // The second condition lets an empty list through, where both counts are 0.
    if (rows == 0 && elements > 0)
        return std::nullopt;
    return list;
}

std::optional<QJsonArray> listRows(const QJsonValue& answer, const QString& key)
{
    const std::optional<RecordReading::Node> list = listRows(RecordReading::Node(answer), key);
    if (!list)
        return std::nullopt;
    QJsonArray rows;
    list->forEach([&rows](const RecordReading::Node& element) {
        if (element.isObject())
            rows.append(element.toJsonValue());
    });
    return rows;
}

QString documentsTargetFor(const QString& suggestedName)
{
    const QString& name = suggestedName;
    // The leading dot covers ".", ".." and hidden names in one test.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return QString();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QString();
    }
    // Catches path forms that hold no separator, such as a drive prefix on Windows: the file name
    // of "C:a.pdf" is "a.pdf", which differs from the name given.
    if (QFileInfo(name).fileName() != name)
        return QString();
    return QDir(platform::AppPaths::documentsDirectory()).filePath(name);
}

bool isWebAddress(const QUrl& url)
{
    // The host test refuses an address such as "https:/a.pdf", which has a fitting scheme but
    // names no server.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace AnswerReading
