#pragma once

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// The sandbox's listener that stands for another origin: "http://127.0.0.2:PORT/". It answers
// 200 "{}" to everything and logs each request's headers as they came over the wire.
inline QString elsewhereUrl(const SandboxProcess& sandbox)
{
    httplib::Client client("127.0.0.1", sandbox.port());
    const auto res = client.Get("/__sandbox/elsewhere");
    if (!res)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object().value("url").toString();
}

// The requests that reached the other origin, oldest first.
inline QJsonArray requestsElsewhere(const SandboxProcess& sandbox)
{
    QJsonArray found;
    for (const QJsonValue& request : sandbox.requests()) {
        if (request.toObject().value("listener").toString() == QLatin1String("elsewhere"))
            found.append(request);
    }
    return found;
}

}  // namespace testsupport
