#include "sandbox_server.h"

// The app-version record the start-up screen checks.
void registerVersionRoutes(SandboxServer& server)
{
    server.route("GET", "internal/version_managers/mobileios", [&server](const httplib::Request&, httplib::Response& res) {
        SandboxServer::sendJson(res, QJsonObject{
                                         {"min_version", "1"},
                                         {"current_version", "1"},
                                         {"extra", QString("http://127.0.0.1:%1/store").arg(server.port())},
                                     });
    });
}
