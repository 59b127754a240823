// The session and version requests of the newer layer, as the sandbox receives them, in both
// build flavours.
#include "services_e2e_fixture.h"

#include "platform/localization.h"
#include "services/helper.h"
#include "services/sign_on_request.h"
#include "services/version_service.h"
#include "session/company.h"
#include "utils/preference_keys.h"

#include <httplib.h>

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

// Each test makes its call through NetworkService inside run(), whose NetworkOutcome collects the
// answer or the error, and then compares the request the sandbox logged last with the expected
// wire form. The `production` flag decides where the two flavours must differ.
class LoginEndpointsE2E : public FlavouredE2E {
protected:
    LoginEndpointsE2E() : FlavouredE2E(QStringLiteral("en")) {}

    // The headers that the key-only set gives, as the sandbox logs them (lower-case names).
    void expectKeyHeaderOnly(const QJsonObject& headers) const
    {
        // An empty key would make the comparisons below meaningless, hence the ASSERT. It leaves
        // just this helper when it fails; the calling test runs on.
        const QString key = Helper::getApiKey();
        ASSERT_FALSE(key.isEmpty());
        // Production sends the key as apikey, staging as x-consumer-id. Both branches also require
        // the other name to be absent, so a request carrying the key under both names fails.
        if (production) {
            EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(key));
            EXPECT_FALSE(headers.contains("x-consumer-id"));
        } else {
            EXPECT_EQ(headers["x-consumer-id"].toString(), testsupport::redactedHeader(key));
            EXPECT_FALSE(headers.contains("apikey"));
        }
        EXPECT_FALSE(headers.contains("authorization"));
        EXPECT_FALSE(headers.contains("x-lekora-locale"));
    }

    QJsonObject migrationQuery() const
    {
        // Staging adds one query member, written as text because the query is compared as text;
        // production expects an empty object. Just the two login requests use this, since sign-up
        // expects no query in either flavour.
        return production ? QJsonObject() : QJsonObject{{"migration_qzvr", "true"}};
    }

    // A single-use code from the sandbox's sign-on page, asked for with `visit`'s challenge.
    QString codeFromSignOnPage(const SignOnRequest& visit) const
    {
        // The page's query members become form fields, so the challenge in the URL reaches the
        // sandbox together with the credentials. They are fully decoded first because httplib
        // encodes form values itself; an escaped %2B would otherwise arrive as %252B.
        const QUrl page = visit.authorizationUrl();
        httplib::Params form;
        for (const auto& [name, value] : QUrlQuery(page).queryItems(QUrl::FullyDecoded))
            form.emplace(name.toStdString(), value.toStdString());
        form.emplace("email", "owner@lekora.test");
        form.emplace("password", "rahasia");
        // A plain client takes the browser's part. httplib does not follow redirects unless told
        // to, so the 302 and its Location header stay readable here.
        httplib::Client client("127.0.0.1", sandbox.port());
        const auto res = client.Post("/auth", form);
        EXPECT_TRUE(res && res->status == 302);
        // ASSERT cannot be used in a function that returns a value, so a failed post falls through
        // to an empty URL and an empty code, which the caller checks before going on.
        const QUrl location(QString::fromStdString(res ? res->get_header_value("Location") : std::string()));
        return QUrlQuery(location).queryItemValue("code");
    }
};

}  // namespace

TEST_P(LoginEndpointsE2E, SignInPostsTheCredentialsWithTheKeyHeaderOnly)
{
    const NetworkOutcome result = run([](NetworkOutcome& r) {
        NetworkService::shared().post(LoginService::signIn("owner@lekora.test", "rahasia 1"), r.success(), r.failure());
    });
    ASSERT_EQ(result.successes, 1);
    EXPECT_FALSE(result.answer["user"]["token"].toString().isEmpty());

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "v1/login");
    EXPECT_EQ(request["query"].toObject(), migrationQuery());
    EXPECT_EQ(request["json"].toObject(), (QJsonObject{{"email", "owner@lekora.test"}, {"password", "rahasia 1"}}));
    EXPECT_EQ(request["headers"]["content-type"].toString(), "application/json");
    expectKeyHeaderOnly(request["headers"].toObject());
}

TEST_P(LoginEndpointsE2E, SingleSignOnExchangesTheCodeOfTheSignOnPage)
{
    // One object has to serve both steps: its URL carries the challenge to the sign-on page, and
    // its codeVerifier() must go with the code that page returns.
    const SignOnRequest visit;
    const QString code = codeFromSignOnPage(visit);
    ASSERT_FALSE(code.isEmpty());
    const NetworkOutcome result = run([&](NetworkOutcome& r) {
        NetworkService::shared().post(LoginService::loginSSO(code, visit.codeVerifier()), r.success(), r.failure());
    });
    ASSERT_EQ(result.successes, 1);
    EXPECT_EQ(result.answer["user"]["email"].toString(), "owner@lekora.test");

    // Read before the second exchange below, which would replace it as the last request.
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "v1/sso_login");
    EXPECT_EQ(request["query"].toObject(), migrationQuery());
    EXPECT_EQ(request["json"].toObject(), (QJsonObject{{"code", code}, {"code_verifier", visit.codeVerifier()}}));
    expectKeyHeaderOnly(request["headers"].toObject());

    // A code serves once.
    const NetworkOutcome again = run([&](NetworkOutcome& r) {
        NetworkService::shared().post(LoginService::loginSSO(code, visit.codeVerifier()), r.success(), r.failure());
    });
    EXPECT_EQ(again.failures, 1);
    EXPECT_EQ(again.error.code, 422);
}

TEST_P(LoginEndpointsE2E, SignOutCarriesTheSignedInHeaders)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    // Set after the sign-in, so the "id" expected below shows that the locale header follows the
    // current language rather than the one at sign-in.
    platform::Localization::shared().setCurrentLanguage("id");

    const NetworkOutcome result = run([](NetworkOutcome& r) {
        NetworkService::shared().deleteResource(LoginService::signOut(""), r.success(), r.failure());
    });
    EXPECT_EQ(result.successes, 1);

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "DELETE");
    EXPECT_EQ(request["path"].toString(), (production ? "/jwt/" : "/") + Helper::getBaseCore() + "v1/logout");
    EXPECT_EQ(request["query"].toObject(), QJsonObject());
    EXPECT_EQ(request["body"].toString(), "");
    const QJsonObject headers = request["headers"].toObject();
    // The expected value goes through redactedHeader() because the sandbox logs this header
    // redacted. The token comes from the user fetched before the sign-out, so it does not depend
    // on a session that may be gone.
    EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
    EXPECT_EQ(headers["x-lekora-locale"].toString(), "id");
    // Signed in, both flavours use the apikey header, but with different contents: production
    // sends the API key, staging the stored checksum.
    EXPECT_EQ(headers["apikey"].toString(),
              testsupport::redactedHeader(production ? Helper::getApiKey() : PreferenceKeys::storedCheckSum().value_or(QString())));
    // A missing checksum falls back to an empty text above, so the equality alone would not prove
    // that staging sent anything.
    EXPECT_FALSE(headers["apikey"].toString().isEmpty());
}

TEST_P(LoginEndpointsE2E, SignUpSendsTheUserAndCompanyBody)
{
    struct Case {
        QString industry;
        QString expected;
    };
    const QString others = platform::Localization::shared().localized("Industry-Others");
    const Case cases[] = {
        {others, "Toko Kelontong"},           // "Others" sends the typed industry
        {"Service", "Service"},               // a listed industry as it is
        {"Perikanan", "Perikanan"},           // an unlisted one unchanged too
        {QString(), ""},                      // none: the empty text
    };
    int n = 0;
    for (const Case& c : cases) {
        User user;
        user.name = "Budi";
        user.email = QString("budi%1@lekora.test").arg(++n);
        user.password = "rahasia123";  // no phone
        Company company;
        company.name = "Toko Budi";
        company.industry = c.industry;
        company.language = 2;
        const NetworkOutcome result = run([&](NetworkOutcome& r) {
            NetworkService::shared().post(LoginService::signUp(user, company, "Toko Kelontong"), r.success(), r.failure());
        });
        EXPECT_EQ(result.successes, 1);
        EXPECT_EQ(result.answer["user"]["email"].toString(), user.email);

        const QJsonObject request = sandbox.lastRequest();
        EXPECT_EQ(request["method"].toString(), "POST");
        EXPECT_EQ(request["path"].toString(), "/" + Helper::getBaseCore() + "internal/users");
        EXPECT_EQ(request["query"].toObject(), QJsonObject());
        // The whole body is compared, so a missing or additional key fails as well. Phone and
        // promo code were not set and must still be present as empty texts.
        const QJsonObject expected{{"user",
                                    QJsonObject{{"full_name", "Budi"},
                                                {"password", "rahasia123"},
                                                {"email", user.email},
                                                {"phone", ""},
                                                {"promo_code", ""},
                                                {"company", QJsonObject{{"name", "Toko Budi"},
                                                                        {"industry", c.expected},
                                                                        {"language_id", 2}}},
                                                {"source", "iOS"}}}};
        EXPECT_EQ(request["json"].toObject(), expected) << c.industry.toStdString();
        expectKeyHeaderOnly(request["headers"].toObject());
    }
}

TEST_P(LoginEndpointsE2E, UsageRecordIsAFormPostToTheCloudFunction)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    // A copy, so that clearing the e-mail leaves `user` intact for the comparisons below.
    User record = *user;
    record.email = QString();  // a user without e-mail

    const NetworkOutcome result = run([&](NetworkOutcome& r) {
        NetworkService::shared().postOutside(LoginService::postUserInfo(record), r.success(), r.failure());
    });
    EXPECT_EQ(result.successes, 1);

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), "/functions/saveUserInfo");
    const QJsonObject headers = request["headers"].toObject();
    EXPECT_TRUE(headers["content-type"].toString().startsWith("application/x-www-form-urlencoded"));
    for (const char* name : {"apikey", "x-consumer-id", "authorization", "x-lekora-locale"})
        EXPECT_FALSE(headers.contains(name)) << name;

    const QUrlQuery form(request["body"].toString());
    QStringList keys;
    for (const auto& item : form.queryItems())
        keys << item.first;
    // The order of the form fields is no part of the check. A field sent twice would appear twice
    // in the list and fail.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"app_type", "app_version", "company_email", "company_id", "company_name",
                                 "device_model", "device_os", "device_version", "industry", "last_active",
                                 "manage_id", "roles", "user_email", "user_id", "user_name"}));
    // QUrlQuery undoes percent escapes but leaves a plus sign alone, so "PT Lekora Demo" matches
    // with its spaces sent as %20 and not as +.
    const auto value = [&form](const char* key) { return form.queryItemValue(key, QUrl::FullyDecoded); };
    EXPECT_EQ(value("manage_id"), QString::number(user->manageID.value_or(0)));
    EXPECT_EQ(value("company_id"), "11");
    EXPECT_EQ(value("company_name"), "PT Lekora Demo");
    EXPECT_EQ(value("user_id"), QString::number(user->ID));
    EXPECT_EQ(value("user_email"), "");  // null travels as an empty form value
    EXPECT_EQ(value("device_os"), "iOS");
    EXPECT_EQ(value("device_model"), "");
    EXPECT_EQ(value("app_version"), Helper::getAppVersion());
    EXPECT_EQ(value("roles"), "owner");
    EXPECT_EQ(value("app_type"), "LekoraDodive");
    // The time moves on, so just its shape is checked: minutes and seconds need two digits, and
    // one word must follow. "9:05:30 AM" fits the time part, "9:5:30 AM" does not.
    EXPECT_TRUE(QRegularExpression(R"(^\d{1,2}/\d{2}/\d{4}, \d{1,2}:\d{2}:\d{2} \S+$)").match(value("last_active")).hasMatch())
        << value("last_active").toStdString();
}

TEST_P(LoginEndpointsE2E, VersionCheckIsAPlainGetWithTheKeyHeader)
{
    const NetworkOutcome result = run([](NetworkOutcome& r) {
        NetworkService::shared().get(VersionService::getVersion(""), r.success(), r.failure());
    });
    ASSERT_EQ(result.successes, 1);
    EXPECT_TRUE(result.answer.toObject().contains("min_version"));

    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "GET");
    // The target is the path together with the query, so this one comparison also shows that no
    // query was sent.
    EXPECT_EQ(request["target"].toString(), "/" + Helper::getBaseCore() + "internal/version_managers/mobileios");
    EXPECT_EQ(request["body"].toString(), "");
    expectKeyHeaderOnly(request["headers"].toObject());
}

INSTANTIATE_TEST_SUITE_P(Flavours, LoginEndpointsE2E, ::testing::Values("staging", "production"));

TEST(LoginServiceEndpoint, FullUrlJoinsBaseCoreAndPath)
{
    QJsonObject info = platform::Bundle::infoDictionary();
    // This is a copy of the nested object, so the changed copy has to be put back into `info`
    // before the whole dictionary is set as the override.
    QJsonObject settings = info["Settings"].toObject();
    settings.insert("FUNCTIONS_URL", "https://functions.test/");
    info.insert("Settings", settings);
    platform::Bundle::setInfoDictionaryOverride(info);
    const LoginService record = LoginService::postUserInfo(User());
    EXPECT_EQ(record.fullUrl(), "https://functions.test/saveUserInfo");
    // No value at all, rather than an empty set: the usage record asks for no headers, and the two
    // requests below have no body.
    EXPECT_FALSE(record.headers().has_value());
    EXPECT_FALSE(LoginService::signOut().body().has_value());
    EXPECT_FALSE(VersionService::getVersion().body().has_value());
}
