// The pages the app opens outside the service (help centre, privacy policy, user privileges,
// forgot password) and its cloud functions are the stand-in's, at the addresses the stand-in names
// for ./run and the walk: started on any free port, every one answers.
#include "platform/bundle.h"
#include "utils/constants_service.h"

#include "support/sandbox_process.h"

#include <httplib.h>

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

#include <gtest/gtest.h>

using platform::Bundle;
using testsupport::SandboxProcess;

namespace {

// The build settings as built, before any launch environment.
QJsonObject builtSettings()
{
    QFile file(QStringLiteral(":/bundle/Info.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

}  // namespace

TEST(SitePages, EveryAddressTheAppOpensIsAPageOfTheStandInOnItsOwnPort)
{
    const SandboxProcess sandbox;
    const QJsonObject environment = sandbox.appEnvironment();
    for (const char* variable :
         {"LEKORA_BASE_URL", "LEKORA_FUNCTIONS_URL", "LEKORA_SSO_LOGIN_URL", "LEKORA_FUNCTIONS_PRODUCTION_URL",
          "LEKORA_FUNCTIONS_STAGING_URL", "LEKORA_ACCOUNT_SITE_URL", "LEKORA_WEB_SITE_URL", "LEKORA_HELP_CENTRE_URL"}) {
        EXPECT_TRUE(environment.value(variable).toString().startsWith(sandbox.baseUrl())) << variable;
    }
    EXPECT_EQ(environment.value("LEKORA_FEEDBACK_RELAY_URL").toString().section(':', 0, 0), "smtp");

    // The app started with that environment, as ./run starts it.
    sandbox.exportAppEnvironment();
    const QJsonObject built = builtSettings();
    ASSERT_FALSE(built.isEmpty());
    Bundle::setInfoDictionaryOverride(Bundle::withRunTimeOverrides(built));

    const struct {
        const char* name;
        QString address;
        const char* title;
    } pages[] = {
        {"guide book (en)", Constants::Endpoint::kGuideBookURLEN(), "<title>Pusat Bantuan Lekora</title>"},
        {"guide book (id)", Constants::Endpoint::kGuideBookURLID(), "<title>Pusat Bantuan Lekora</title>"},
        {"privacy policy (en)", Constants::Endpoint::kPrivacyPolicyURLEN(), "<title>Privacy Policy</title>"},
        {"privacy policy (id)", Constants::Endpoint::kPrivacyPolicyURLID(), "<title>Kebijakan Privasi</title>"},
        {"user privileges (en)", kUserPrivilegeURLEN(), "<title>User Privileges</title>"},
        {"user privileges (id)", kUserPrivilegeURLID(), "<title>Hak Akses Pengguna</title>"},
        {"forgot password (en)", Constants::Endpoint::forgotPassProductionEN(), "<title>Forgot Password</title>"},
        {"forgot password (id)", Constants::Endpoint::forgotPassProductionID(), "<title>Lupa Kata Sandi</title>"},
    };
    httplib::Client client("127.0.0.1", sandbox.port());
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        const QUrl url(page.address);
        ASSERT_EQ(url.scheme(), "http") << page.address.toStdString();
        ASSERT_EQ(url.host(), "127.0.0.1");
        ASSERT_EQ(url.port(), sandbox.port()) << page.address.toStdString();
        const auto res = client.Get(url.path(QUrl::FullyEncoded).toStdString());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_NE(res->body.find(page.title), std::string::npos) << res->body;
    }
    // The cloud functions the older layer posts to answer on this port too.
    EXPECT_TRUE(kEndpointFunctionsProduction().startsWith(sandbox.baseUrl()));
    EXPECT_TRUE(kEndpointFunctionsStaging().startsWith(sandbox.baseUrl()));
    Bundle::setInfoDictionaryOverride(std::nullopt);
}
