#pragma once

#include "services/helper.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>

// Direct calls of the stand-in service's routes for its own end-to-end tests.
namespace sandboxcalls {

// The path of a route under the service's base path ("v1/taxes" -> "/api/v1/taxes").
inline std::string pathOf(const QString& path)
{
    return ("/" + Helper::getBaseCore() + path).toStdString();
}

// The answer's JSON object; empty without an answer or for one that is no object.
inline QJsonObject jsonOf(const httplib::Result& res)
{
    return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object() : QJsonObject();
}

inline std::string json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// A client of the sandbox that carries the session `token`.
inline httplib::Client clientWith(const testsupport::SandboxProcess& sandbox, const QString& token)
{
    httplib::Client client("127.0.0.1", sandbox.port());
    client.set_read_timeout(60);
    client.set_bearer_token_auth(token.toStdString());
    return client;
}

}  // namespace sandboxcalls
