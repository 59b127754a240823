#include "request_reading.h"

#include "sandbox_server.h"

#include <QJsonArray>

namespace request_reading {

qint64 pathID(const httplib::Request& req, int group)
{
    bool ok = false;
    const qint64 id = QString::fromStdString(req.matches[group].str()).toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

std::optional<QJsonObject> record(const httplib::Request& req, httplib::Response& res, const QString& key)
{
    const QJsonValue value = SandboxServer::requestJson(req).value(key);
    if (value.isObject())
        return value.toObject();
    const QString what = QString(key).replace('_', ' ');
    SandboxServer::sendJson(
        res, QJsonObject{{"error_full_messages", QJsonArray{QString("The request carries no %1 record").arg(what)}}}, 422);
    return std::nullopt;
}

}  // namespace request_reading
