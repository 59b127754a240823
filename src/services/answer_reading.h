#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace platform {
class HttpClient;
}
class User;
namespace RecordReading {
class Node;
}

// What both request layers read from the HTTP client's answers and errors.
namespace AnswerReading {

// -1001 (timed out), -1009 (not connected) and -1005 (connection lost): the codes kept in place
// of an HTTP status.
bool isNetworkCode(int code);

// The failed answer's body as UTF-8 text; "" when there is none or it is not valid UTF-8.
QString bodyText(const platform::Error& error);

// The platform JSON reader with top-level fragments allowed: any one JSON value, or nothing
// when the bytes are not exactly one JSON value.
std::optional<QJsonValue> readJsonFragment(const QByteArray& bytes);

// A successful answer as the JSON response serialiser decodes it: Undefined for an empty body,
// nothing when the body is not JSON.
std::optional<QJsonValue> decodedAnswer(const QByteArray& body);

// The largest JSON answer either layer reads into memory; downloads are bounded by the client's
// own cap (HttpClient::kDefaultMaxDownloadBytes).
inline constexpr qint64 kMaxAnswerBytes = 10 * 1024 * 1024;

// What both layers' security policy sets on their HTTP clients: the answer bound. Certificates
// are checked by the default trust evaluation (nothing pinned, no check switched off) and every
// redirect is checked by the client itself.
void applySecurityPolicy(platform::HttpClient& client);

// The "user" object of a sign-in (or company-switch) answer when it signs somebody in: an object
// whose "token" is a non-empty text. Nothing otherwise; the caller then reports the answer as
// malformed and changes nothing stored.
std::optional<QJsonObject> signedInUserObject(const QJsonObject& answer);
// The user of a sign-in (or company-switch) answer, stored in place of the stored user. Nothing
// when the answer signs nobody in (see `signedInUserObject`): the stored user then stays as it was.
std::shared_ptr<User> replaceSignedInUser(const QJsonObject& answer);
// What the older request layer does with a sign-in (or company-switch) answer: stores its user in
// place of the stored user, then asks for and stores the detail of the user's selected company, and
// hands `onSignedIn` the user it stored once both are stored (one answer: success or failure). An
// answer that signs nobody in fails as malformed (status 200) and changes nothing stored; a failed
// detail fails with its full description as the message.
void storeSignedInUser(const QJsonObject& answer, std::function<void(const std::shared_ptr<User>&)> onSignedIn,
                       std::function<void(const platform::Error& error, int code)> onFailure);

// The error a failed answer reports, as the newer request layer reads its body (status: the HTTP
// status, or the network code in its place): a JSON object is read by ErrorUtil with the status as
// code, another JSON value gives the body text as the message, and a body that is no JSON leaves
// the error as it is.
platform::Error readFailedAnswer(std::optional<int> status, const platform::Error& error);
// The approval check's reading of the same body: a JSON object is its answer.
std::variant<QJsonValue, platform::Error> readFailedApproval(std::optional<int> status, const platform::Error& error);
// The older request layer's reading: only a JSON object or array at the top counts, read by
// ErrorUtil into its error of code 702; any other body leaves the error as it is.
platform::Error readFailedDocument(const platform::Error& error);

// The error of an answer whose shape its reader does not find: "Invalid Response Format" with the
// HTTP status 200 as code.
platform::Error invalidResponseFormat();

// A JSON array whose elements are all objects (an empty array counts).
bool isArrayOfObjects(const QJsonValue& value);

// The rows of a list answer: the objects of the list under `key` of the answer object, in order.
// An element that is no object is left out, so that one unreadable row does not take the readable
// ones with it. Nothing (an answer of the wrong shape) when the answer is no object, `key` holds
// no list, or the list has elements and none of them is an object; an empty list is an empty page.
std::optional<QJsonArray> listRows(const QJsonValue& answer, const QString& key);
// The same check on a node; the list as it is (its readers skip the elements that are no objects).
std::optional<RecordReading::Node> listRows(const RecordReading::Node& answer, const QString& key);

// Where a download under the suggested name is stored: the app's documents folder and that name.
// "" when the name is not a plain, visible file name ("", ".", "..", a hidden name starting with
// ".", or a name holding a separator or a control character), so that an answer can never choose
// a place outside the folder nor hide a file in it.
QString documentsTargetFor(const QString& suggestedName);

// An absolute http or https address with a host: the only addresses the layers download from.
bool isWebAddress(const QUrl& url);

}  // namespace AnswerReading
