#pragma once

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

// The sandbox's mail relay: {"url": "smtp://127.0.0.1:PORT", "messages": [{"from", "to", "data"}]},
// the messages it took since the last reset.
inline QJsonObject sandboxMail(const SandboxProcess& sandbox)
{
    httplib::Client client("127.0.0.1", sandbox.port());
    const auto res = client.Get("/__sandbox/mail");
    if (!res)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object();
}

}  // namespace testsupport
