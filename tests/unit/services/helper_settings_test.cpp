/*
 * Checks what Helper derives from the bundle's info dictionary, the signed-in user, the stored
 * preferences and the current language. A test installs a dictionary with useInfo and then calls
 * the getters, so a second useInfo in the same test changes the answers that follow. The settings
 * getters answer empty text for missing or unusable data, while the flavour decides the path
 * prefix and the name and source of the key header. The header tests run on the session fixture,
 * because sign-in, preferences and language are shared state that outlasts a single call.
 */
#include "services/helper.h"

#include "platform/bundle.h"
#include "platform/localization.h"
#include "platform/user_defaults.h"
#include "session/user.h"
#include "utils/language_util.h"
#include "utils/preference_keys.h"

#include "unit/session/session_fixture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

void useInfo(const QJsonObject& info)
{
    platform::Bundle::setInfoDictionaryOverride(info);
}

// Starts from the dictionary the bundle reports at this moment and replaces two keys, so its other
// entries stay as they were. The settings come as a QJsonValue, not an object, so that a test can
// put a text or an array in their place.
QJsonObject infoWith(const QJsonValue& settings, const QString& flavour = "staging")
{
    QJsonObject info = platform::Bundle::infoDictionary();
    info.insert("Settings", settings);
    info.insert("Flavour", flavour);
    return info;
}

const QJsonObject kSettings{{"BASE_URL", "https://service.test/"},
                            {"BASE_CORE", "api/"},
                            {"BASE_API_KEY", "key-123"},
                            {"FUNCTIONS_URL", "https://functions.test/"}};

}  // namespace

TEST(HelperSettings, ReadsTheFourSettings)
{
    useInfo(infoWith(kSettings));
    EXPECT_EQ(Helper::getBaseUrl(), "https://service.test/");
    EXPECT_EQ(Helper::getBaseCore(), "api/");
    EXPECT_EQ(Helper::getApiKey(), "key-123");
    EXPECT_EQ(Helper::getFunctionsUrlKey(), "https://functions.test/");

    // Read at every call.
    QJsonObject changed = kSettings;
    changed.insert("BASE_CORE", "core/");
    useInfo(infoWith(changed));
    EXPECT_EQ(Helper::getBaseCore(), "core/");
}

TEST(HelperSettings, MissingOrSpoiltSettingsAnswerEmpty)
{
    QJsonObject noKey = kSettings;
    noKey.remove("FUNCTIONS_URL");
    QJsonObject oneNumber = kSettings;
    // One value that is not text spoils the whole group: all four getters answer empty although
    // their own entries are well formed. A missing entry, by contrast, leaves the base URL
    // readable.
    oneNumber.insert("EXTRA", 5);

    useInfo(infoWith(noKey));
    EXPECT_EQ(Helper::getFunctionsUrlKey(), "");
    EXPECT_EQ(Helper::getBaseUrl(), "https://service.test/");

    for (const QJsonValue& settings : {QJsonValue(oneNumber), QJsonValue("BASE_URL"), QJsonValue(QJsonArray{})}) {
        useInfo(infoWith(settings));
        for (const QString& value :
             {Helper::getBaseUrl(), Helper::getBaseCore(), Helper::getApiKey(), Helper::getFunctionsUrlKey()}) {
            EXPECT_EQ(value, "");
            // A null QString compares equal to "", so this check is what tells an empty text from
            // a null one.
            EXPECT_FALSE(value.isNull());
        }
    }

    QJsonObject noSettings = platform::Bundle::infoDictionary();
    noSettings.remove("Settings");
    useInfo(noSettings);
    EXPECT_EQ(Helper::getBaseUrl(), "");
    useInfo(QJsonObject());
    EXPECT_EQ(Helper::getApiKey(), "");
}

TEST(HelperSettings, SignedInBaseCoreCarriesTheTokenPrefixOnlyInProduction)
{
    useInfo(infoWith(kSettings, "production"));
    EXPECT_EQ(Helper::getSignedInBaseCore(), "jwt/api/");
    useInfo(infoWith(kSettings, "staging"));
    EXPECT_EQ(Helper::getSignedInBaseCore(), "api/");
    // A missing core leaves the prefix alone in production.
    useInfo(infoWith(QJsonObject{}, "production"));
    EXPECT_EQ(Helper::getSignedInBaseCore(), "jwt/");
}

TEST(HelperSettings, FlavourAndVersionTexts)
{
    useInfo(QJsonObject{{"Flavour", "production"},
                        {"CFBundleVersion", "45"},
                        {"CFBundleShortVersionString", "2.3.1"},
                        {"CFBundleName", "Lekora"}});
    EXPECT_TRUE(Helper::isBuildProduction());
    EXPECT_EQ(Helper::getAppVersion(), "45");
    EXPECT_EQ(Helper::getAppName(), "Lekora");
    EXPECT_EQ(Helper::getBuildNumber(), "2.3.1 (45)");

    // A bundle name that is a number counts as missing, so getAppName answers empty text and not
    // "3".
    useInfo(QJsonObject{{"Flavour", "staging"}, {"CFBundleVersion", "45"}, {"CFBundleName", 3}});
    EXPECT_FALSE(Helper::isBuildProduction());
    EXPECT_EQ(Helper::getBuildNumber(), "");  // no short version, though the build number exists
    EXPECT_EQ(Helper::getAppName(), "");
}

class HelperHeaders : public SessionTest {
protected:
    // Clears the language on the shared Localization object before the session teardown, so a
    // language chosen by one test does not reach the next.
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QString());
        SessionTest::TearDown();
    }
};

// The whole map is compared, so this also shows that neither the bearer nor the locale header is
// present when the argument is false.
TEST_F(HelperHeaders, HeadersWithoutASession)
{
    useInfo(infoWith(kSettings, "production"));
    const auto production = Helper::getHeaderEnpoint(false);
    EXPECT_EQ(production, (QMap<QString, QString>{{"apikey", "key-123"}}));

    useInfo(infoWith(kSettings, "staging"));
    EXPECT_EQ(Helper::getHeaderEnpoint(false), (QMap<QString, QString>{{"X-Consumer-ID", "key-123"}}));
}

TEST_F(HelperHeaders, SignedInHeadersFollowTheUserThePreferenceAndTheLanguage)
{
    useInfo(infoWith(kSettings, "production"));
    LanguageUtil::setCurrentLanguage("id");

    // Nobody signed in: the bearer has nothing after it.
    auto headers = Helper::getHeaderEnpoint();
    ASSERT_EQ(headers.size(), 3);
    EXPECT_EQ(headers.value("apikey"), "key-123");  // the same as without a session
    EXPECT_EQ(headers.value("Authorization"), "Bearer ");
    EXPECT_EQ(headers.value("X-Lekora-Locale"), "id");

    User::clearUser();
    ASSERT_TRUE(User::initWithDictionary(QJsonObject{{"id", 5}, {"token", "tok-5"}, {"checksum", "chk-9"}}));
    LanguageUtil::setCurrentLanguage("en");
    headers = Helper::getHeaderEnpoint(true);
    EXPECT_EQ(headers.value("Authorization"), "Bearer tok-5");
    EXPECT_EQ(headers.value("X-Lekora-Locale"), "en");

    // Staging sends the stored checksum, or an empty key when nothing is stored.
    useInfo(infoWith(kSettings, "staging"));
    EXPECT_EQ(Helper::getHeaderEnpoint().value("apikey"), "chk-9");
    // The checksum header follows the stored preference and not the user object: the same user
    // stays signed in, yet the key turns empty.
    platform::UserDefaults::standard().removeObjectForKey(kCheckSum);
    headers = Helper::getHeaderEnpoint();
    // QMap::value answers empty text for an absent key too, so the presence of the header needs
    // its own check.
    EXPECT_TRUE(headers.contains("apikey"));
    EXPECT_EQ(headers.value("apikey"), "");
}
