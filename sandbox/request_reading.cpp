/*
 * Turns the path and body of a request into checked values. Path digits become a positive id or 0,
 * and a body record is returned only after a recursive walk over its texts; otherwise the response
 * is already filled with a 422.
 */
#include "request_reading.h"

#include "sandbox_server.h"

#include <QJsonArray>

#include <algorithm>

namespace request_reading {

qint64 pathID(const httplib::Request& req, int group)
{
    bool ok = false;
    const qint64 id = QString::fromStdString(req.matches[group].str()).toLongLong(&ok);
    // "12" gives 12; "0" and a number past the qint64 range both give 0.
    return ok && id > 0 ? id : 0;
}

bool holdsWholeTexts(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().isValidUtf16();
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue& item) { return holdsWholeTexts(item); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.key().isValidUtf16() || !holdsWholeTexts(it.value()))
                return false;
        }
    }
    // Numbers, booleans, null and empty containers hold no text, so they pass.
    return true;
}

std::optional<QJsonObject> record(const httplib::Request& req, httplib::Response& res, const QString& key)
{
    const QJsonValue value = SandboxServer::requestJson(req).value(key);
    // Fills `res` before returning nothing, so a caller need only stop there.
    const auto refuse = [&res](const QString& reason) {
        SandboxServer::sendJson(res, QJsonObject{{"error_full_messages", QJsonArray{reason}}}, 422);
        return std::nullopt;
    };
    // A missing key reads as undefined and is refused here, like null or an array.
    if (!value.isObject())
        return refuse(QString("The request carries no %1 record").arg(QString(key).replace('_', ' ')));
    // A text is kept as it came or not at all: half a character would be kept as another one.
    if (!holdsWholeTexts(value))
        return refuse("A text of the request holds a character that is not whole");
    return value.toObject();
}

}  // namespace request_reading
