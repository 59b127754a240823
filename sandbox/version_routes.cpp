#include "sandbox_server.h"

namespace {

const QString kCollection = QStringLiteral("version_manager");
constexpr qint64 kRecordId = 1;
// A build number above any installed build, and one below.
const QString kAboveAnyBuild = QStringLiteral("999999999");
const QString kBelowAnyBuild = QStringLiteral("0");

}  // namespace

// The app-version record the start-up screen checks. As seeded it asks no update (every build is
// at least 1); `POST /__sandbox/version` with {"update": "forced" | "offered" | "none"} and
// optionally {"extra": link} changes it until the next reset.
void registerVersionRoutes(SandboxServer& server)
{
    server.store().insert(kCollection, QJsonObject{
                                           {"id", kRecordId},
                                           {"min_version", "1"},
                                           {"current_version", "1"},
                                       });
    server.route("GET", "internal/version_managers/mobileios", [&server](const httplib::Request&, httplib::Response& res) {
        QJsonObject record = server.store().find(kCollection, kRecordId).value_or(QJsonObject());
        record.remove("id");
        if (!record.contains("extra"))
            record.insert("extra", QString("http://127.0.0.1:%1/store").arg(server.port()));
        SandboxServer::sendJson(res, record);
    });
    server.routeAbsolute("POST", "/__sandbox/version", [&server](const httplib::Request& req, httplib::Response& res) {
        const QJsonObject o = SandboxServer::requestJson(req);
        const QString update = o.value("update").toString();
        QJsonObject changes;
        if (update == "forced") {
            changes = {{"min_version", kAboveAnyBuild}, {"current_version", kAboveAnyBuild}};
        } else if (update == "offered") {
            changes = {{"min_version", kBelowAnyBuild}, {"current_version", kAboveAnyBuild}};
        } else if (update == "none") {
            changes = {{"min_version", kBelowAnyBuild}, {"current_version", kBelowAnyBuild}};
        } else if (!o.contains("extra")) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "update is forced, offered or none"}}, 400);
            return;
        }
        if (o.contains("extra"))
            changes.insert("extra", o.value("extra"));
        server.store().update(kCollection, kRecordId, changes);
        SandboxServer::sendJson(res, QJsonObject{{"ok", true}});
    });
}
