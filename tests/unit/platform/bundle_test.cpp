/*
 * Checks the dictionary that holds the app's settings: the built-in one, a full replacement of it,
 * and addresses taken from environment variables. The override test changes the dictionary that
 * infoDictionary() and stringForKey() share. withRunTimeOverrides() is instead handed a dictionary
 * and returns the result, so the last test can try several flavours without touching the shared
 * one. The override and the environment belong to the whole process, so the tests that change them
 * put them back.
 */
#include "platform/bundle.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QResource>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

using platform::Bundle;

TEST(Bundle, BuiltDictionaryHasTheSettingsAndVersions)
{
    const QJsonObject info = Bundle::infoDictionary();
    const QJsonObject settings = info.value("Settings").toObject();
    // value() gives an undefined value for a missing key, and isString() is false for that, so
    // this catches an absent key as well as one of another type. An empty string still passes.
    for (const char* key : {"BASE_URL", "BASE_CORE", "BASE_API_KEY", "FUNCTIONS_URL"})
        EXPECT_TRUE(settings.value(key).isString()) << key;
    EXPECT_TRUE(settings.value("BASE_URL").toString().endsWith('/'));
    for (const char* key : {"CFBundleVersion", "CFBundleShortVersionString", "CFBundleName"})
        EXPECT_FALSE(Bundle::stringForKey(key).isEmpty()) << key;
}

// The built-in files carry one fixed time, not the time of their checkout: a clone at another
// path (a CI runner) then builds the same resources and takes them from the compiler cache.
TEST(Bundle, BuiltInFilesCarryNoCheckoutTime)
{
    for (const char* path : {":/bundle/Info.json", ":/resources/id.json"}) {
        const QResource resource(QString::fromLatin1(path));
        ASSERT_TRUE(resource.isValid()) << path;
        EXPECT_EQ(resource.lastModified(), QDateTime::fromSecsSinceEpoch(1)) << path;
    }
}

TEST(Bundle, OverrideReplacesTheWholeDictionary)
{
    Bundle::setInfoDictionaryOverride(QJsonObject{{"CFBundleName", "X"}});
    EXPECT_EQ(Bundle::stringForKey("CFBundleName"), "X");
    EXPECT_FALSE(Bundle::infoDictionary().contains("Settings"));
    // nullopt takes the override away. Left in place, it would hide the built settings from later
    // tests in the same process.
    Bundle::setInfoDictionaryOverride(std::nullopt);
    EXPECT_TRUE(Bundle::infoDictionary().contains("Settings"));
}

TEST(Bundle, RunTimeAddressOverridesApplyInEveryFlavourButProduction)
{
    struct Variable {
        const char* name;
        const char* value;
    };
    const Variable variables[] = {
        {"LEKORA_BASE_URL", "http://127.0.0.1:9001/"},
        {"LEKORA_FUNCTIONS_URL", "http://127.0.0.1:9001/functions/"},
        {"LEKORA_SSO_LOGIN_URL", "http://127.0.0.1:9001/auth?client_id="},
        {"LEKORA_ACCOUNT_SITE_URL", "http://127.0.0.1:9001/account"},
        {"LEKORA_WEB_SITE_URL", "http://127.0.0.1:9001/site"},
        {"LEKORA_HELP_CENTRE_URL", "http://127.0.0.1:9001/help/id"},
        {"LEKORA_FUNCTIONS_PRODUCTION_URL", "http://127.0.0.1:9001/functions/"},
        {"LEKORA_FUNCTIONS_STAGING_URL", "http://127.0.0.1:9001/staging/functions/"},
    };
    // The variables of the environment this test started in come back afterwards.
    struct Restore {
        // nullopt marks a variable that was not set, which differs from one set to an empty text:
        // qgetenv() gives an empty array for both.
        QList<std::pair<const char*, std::optional<QByteArray>>> saved;
        ~Restore()
        {
            for (const auto& [name, value] : saved) {
                if (value)
                    qputenv(name, *value);
                else
                    qunsetenv(name);
            }
        }
    } restore;
    for (const Variable& variable : variables) {
        // The old value has to be saved before qputenv() overwrites it. The name is kept as a bare
        // pointer, which stays valid because it points to a string literal.
        restore.saved.append({variable.name, qEnvironmentVariableIsSet(variable.name)
                                                 ? std::optional<QByteArray>(qgetenv(variable.name))
                                                 : std::nullopt});
        qputenv(variable.name, variable.value);
    }

    // Builds a fresh input for each flavour. Its .test addresses differ from all the replacements,
    // so a field shows where its value came from.
    const auto built = [](const char* flavour) {
        return QJsonObject{
            {"Flavour", flavour},
            {"SSO_LOGIN_URL_PRODUCTION", "https://sso.test/auth?client_id="},
            {"SSO_LOGIN_URL_SANDBOX", "https://sso-sandbox.test/auth?client_id="},
            {"AccountSiteURL", "https://account.test"},
            {"WebSiteURL", "https://www.test"},
            {"HelpCentreURL", "https://help.test/id"},
            {"FunctionsProductionURL", "https://functions.test/"},
            {"FunctionsStagingURL", "https://staging.functions.test/"},
            {"Settings", QJsonObject{{"BASE_URL", "https://service.test/"},
                                     {"BASE_CORE", "api/"},
                                     {"FUNCTIONS_URL", "https://functions.test/"}}},
        };
    };
    struct Case {
        const char* flavour;
        bool overridden;
    };
    // An empty flavour counts as not production, so the overrides apply to it too.
    for (const Case& c : {Case{"production", false}, Case{"staging", true}, Case{"", true}}) {
        SCOPED_TRACE(c.flavour);
        const QJsonObject info = Bundle::withRunTimeOverrides(built(c.flavour));
        if (!c.overridden) {
            EXPECT_EQ(info, built(c.flavour));
            continue;
        }
        const QJsonObject settings = info.value("Settings").toObject();
        EXPECT_EQ(settings.value("BASE_URL").toString(), "http://127.0.0.1:9001/");
        EXPECT_EQ(settings.value("FUNCTIONS_URL").toString(), "http://127.0.0.1:9001/functions/");
        // No variable in the table stands for BASE_CORE, so it has to survive the change of its
        // neighbours in Settings.
        EXPECT_EQ(settings.value("BASE_CORE").toString(), "api/");
        // One variable, LEKORA_SSO_LOGIN_URL, fills both the production and the sandbox key.
        EXPECT_EQ(info.value("SSO_LOGIN_URL_PRODUCTION").toString(), "http://127.0.0.1:9001/auth?client_id=");
        EXPECT_EQ(info.value("SSO_LOGIN_URL_SANDBOX").toString(), "http://127.0.0.1:9001/auth?client_id=");
        // Every site the app opens, and the cloud-function bases.
        EXPECT_EQ(info.value("AccountSiteURL").toString(), "http://127.0.0.1:9001/account");
        EXPECT_EQ(info.value("WebSiteURL").toString(), "http://127.0.0.1:9001/site");
        EXPECT_EQ(info.value("HelpCentreURL").toString(), "http://127.0.0.1:9001/help/id");
        EXPECT_EQ(info.value("FunctionsProductionURL").toString(), "http://127.0.0.1:9001/functions/");
        EXPECT_EQ(info.value("FunctionsStagingURL").toString(), "http://127.0.0.1:9001/staging/functions/");
    }

    // An empty variable replaces nothing.
    qputenv("LEKORA_BASE_URL", "");
    // Staging is used because production would keep the built address whatever the variable held.
    EXPECT_EQ(Bundle::withRunTimeOverrides(built("staging")).value("Settings").toObject().value("BASE_URL").toString(),
              "https://service.test/");
}
