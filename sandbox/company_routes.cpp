#include "sandbox_server.h"

// The companies of the signed-in account.
void registerCompanyRoutes(SandboxServer& server)
{
    server.route("GET", R"(v1/companies/(\d+))", [&server](const httplib::Request& req, httplib::Response& res) {
        const auto company = server.store().find("companies", std::stoll(req.matches[1].str()));
        if (!company) {
            SandboxServer::sendJson(res, QJsonObject{{"errors", "Company not found"}}, 404);
            return;
        }
        SandboxServer::sendJson(res, QJsonObject{{"company", *company}});
    });
}
