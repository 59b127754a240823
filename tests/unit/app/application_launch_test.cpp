/*
 * Runs the launch's own steps against the process-wide stores and checks what they leave behind:
 * language, push settings, PIN, checksum, first screen and remote configuration. Most cases plant
 * a value in UserDefaults, call restorePreferences and read the outcome back both as stored and
 * through the class that serves it to the app. Several call it a second time, because a launch has
 * to leave already migrated values alone. The stores, the localization and the log handler are
 * shared by the process, so state that a case changes has to be put back or it shows up in a later
 * one.
 */
#include "app/application_launch.h"
#include "app/storyboards.h"

#include "platform/app_paths.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/secure_store.h"
#include "screens/shell/start_up_controller.h"
#include "platform/user_defaults.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "session/pin_store.h"
#include "session/user_default_util.h"
#include "utils/language_util.h"
#include "utils/preference_keys.h"

#include "support/test_support.h"

#include <QFile>
#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {
// Wraps each preference case so that it starts with no current language and leaves neither a
// language nor a sealing secret behind in the shared objects.
class ApplicationLaunchTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Localization::shared().setCurrentLanguage(QString()); }
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QString());
        // The launch and the helper below both work with the secret of this one shared store, so
        // it is cleared for whatever test runs next.
        platform::SecureStore::standard().setSecret(QString());
    }

    // What the preferences file holds on disk.
    static QByteArray preferencesFile()
    {
        // Goes to the raw bytes and past UserDefaults, since only the file shows whether a text is
        // still readable on disk. A file that can't be opened gives an empty array, in which no
        // text is found; a check that something is gone therefore needs an earlier check that it
        // was there.
        QFile file(platform::AppPaths::dataDirectory() + QStringLiteral("/preferences.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A value sealed by this release under another install key (one since lost).
    static QString sealedUnderALostInstallKey(const QString& value)
    {
        // The order matters: the value has to be sealed while the install key still exists, and
        // only then is the key file deleted. Clearing the secret last leaves the shared store as
        // TearDown does.
        auto& secure = platform::SecureStore::standard();
        secure.setSecret(kUserDefaultSecretKey());
        const QString sealed = secure.seal(value);
        QFile::remove(platform::SecureStore::installKeyFilePath());
        secure.setSecret(QString());
        return sealed;
    }

    platform::UserDefaults& defaults = platform::UserDefaults::standard();
};
}  // namespace

TEST_F(ApplicationLaunchTest, FirstLaunchFollowsTheDeviceAndWritesThePushDefaults)
{
    ApplicationLaunch::restorePreferences({"id-ID", "en-US"});
    EXPECT_EQ(LanguageUtil::currentLanguage(), "id");
    EXPECT_EQ(defaults.stringForKey(kUserDefaultLanguage), "id");
    EXPECT_FALSE(defaults.boolForKey(kViewWalkthrough));
    // The launch converts a PIN that it finds but must not make one up: a first launch ends with
    // no PIN at all.
    EXPECT_FALSE(platform::SecureStore::standard().stringForKey(kUserPrefKeyPin).has_value());
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyPushNotificationSound));
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyPushNotificationVibrate));
}

TEST_F(ApplicationLaunchTest, ALanguageWithoutTablesKeepsItsCodeAndShowsEnglishTexts)
{
    // The real tables are needed here, as the lookups below compare actual texts.
    auto& strings = platform::Localization::shared();
    strings.loadBundledTables();
    // A machine whose locale is "C", and a language the app has no texts for.
    for (const char* device : {"C", "fr-CA"}) {
        // A stored language wins over the device, so the "C" kept by the first pass would
        // otherwise decide the second one too.
        defaults.removeObjectForKey(kUserDefaultLanguage);
        strings.setCurrentLanguage(QString());
        ApplicationLaunch::restorePreferences({QString::fromLatin1(device)});
        // Cuts the region off: "fr-CA" gives "fr", while "C" has no hyphen and stays whole.
        const QString code = QString::fromLatin1(device).section(QLatin1Char('-'), 0, 0);
        EXPECT_EQ(defaults.stringForKey(kUserDefaultLanguage), code);
        EXPECT_EQ(LanguageUtil::currentLanguage(), code);
        // The fallback to English happens in the text lookup alone; the language code stays "fr"
        // or "C" both in the preferences and in LanguageUtil.
        EXPECT_EQ(strings.localized(QStringLiteral("Common-Back")), "Back") << device;
        EXPECT_EQ(strings.localized(QStringLiteral("Skip"), QStringLiteral("Onboarding")), "Skip") << device;
    }
}

TEST_F(ApplicationLaunchTest, StoredChoicesWin)
{
    defaults.setObject("en", kUserDefaultLanguage);
    // Only the sound is stored, as false, and the vibration is left unset. The launch has to fill
    // in each push default by itself, without overwriting the one that is there.
    defaults.setObject(false, kUserPrefKeyPushNotificationSound);
    ApplicationLaunch::restorePreferences({"id-ID"});
    EXPECT_EQ(LanguageUtil::currentLanguage(), "en");
    EXPECT_FALSE(defaults.boolForKey(kUserPrefKeyPushNotificationSound));
    EXPECT_TRUE(defaults.boolForKey(kUserPrefKeyPushNotificationVibrate));

    defaults.setObject("", kUserDefaultLanguage);  // an empty choice counts as none
    EXPECT_EQ(ApplicationLaunch::launchLanguage({"fr-CA"}), "fr");
    // With no stored choice and no device language there is nothing to derive a code from, and the
    // answer is empty.
    EXPECT_EQ(ApplicationLaunch::launchLanguage({}), "");
}

TEST_F(ApplicationLaunchTest, APlainPinFromAnOlderReleaseBecomesASealedHash)
{
    defaults.setObject("1234", kUserPrefKeyPin);
    ApplicationLaunch::restorePreferences({"en"});
    // The secure store and the plain preferences use the same key. Reading through the store gives
    // the opened value, here the hash, while reading through defaults gives the text as it is
    // kept.
    const auto kept = platform::SecureStore::standard().stringForKey(kUserPrefKeyPin);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(PinStore::isHash(*kept));
    EXPECT_FALSE(kept->contains("1234"));
    EXPECT_NE(defaults.stringForKey(kUserPrefKeyPin), "1234");  // no longer in the clear
    EXPECT_TRUE(PinStore::matches("1234"));
    EXPECT_FALSE(PinStore::matches("4321"));

    // A second launch leaves the hash as it is.
    ApplicationLaunch::restorePreferences({"en"});
    // Hashing the stored hash once more would make "1234" stop matching, so the migration has to
    // recognise its own result.
    EXPECT_EQ(platform::SecureStore::standard().stringForKey(kUserPrefKeyPin), kept);
}

TEST_F(ApplicationLaunchTest, APinSealedUnderTheOlderKeyBecomesAHashOnce)
{
    defaults.setObject(testsupport::sealedTheOlderWay("1234", kUserDefaultSecretKey()), kUserPrefKeyPin);
    ApplicationLaunch::restorePreferences({"en"});
    EXPECT_TRUE(PinStore::matches("1234"));
    // Takes the sealed text itself, not the opened hash, so that a second launch that rewrites the
    // stored value shows up below.
    const QString current = defaults.stringForKey(kUserPrefKeyPin);
    EXPECT_EQ(platform::SecureStore::formOf(current), platform::SecureStore::Form::Current);

    ApplicationLaunch::restorePreferences({"en"});
    EXPECT_EQ(defaults.stringForKey(kUserPrefKeyPin), current);
    EXPECT_TRUE(PinStore::matches("1234"));
}

TEST_F(ApplicationLaunchTest, SealedValuesThatOpenUnderNoKeyStayAsTheyAre)
{
    // The PIN is tried under a foreign secret and under a lost install key, the checksum under a
    // lost install key. Such a text must not be taken for a plain value: a PIN would then be
    // replaced by the hash of its sealed form.
    const struct {
        QString key;
        QString stored;
    } cases[] = {
        {kUserPrefKeyPin, testsupport::sealedTheOlderWay("1234", "@another.secret")},
        {kUserPrefKeyPin, sealedUnderALostInstallKey("1234")},
        {kCheckSum, sealedUnderALostInstallKey("chk-123")},
    };
    for (const auto& c : cases) {
        defaults.setObject(c.stored, c.key);
        ApplicationLaunch::restorePreferences({"en"});
        EXPECT_EQ(defaults.stringForKey(c.key), c.stored) << qPrintable(c.key);
        // The reader gets no value at all, not the sealed text, although the preferences still
        // hold it.
        EXPECT_FALSE(platform::SecureStore::standard().stringForKey(c.key).has_value()) << qPrintable(c.key);
        // Keeps the unreadable PIN out of the checksum row's launch.
        defaults.removeObjectForKey(c.key);
    }
}

TEST_F(ApplicationLaunchTest, APlainChecksumFromAnOlderReleaseMovesIntoTheSecureStore)
{
    // Whatever its shape: older releases never sealed the checksum.
    for (const QString& plain : {QStringLiteral("chk-4f9a0c1d2e3b5a6f"), QString(64, QLatin1Char('a'))}) {
        defaults.setObject(plain, kCheckSum);
        // Forces the plain text onto the disk; the check after the launch would prove nothing if
        // the file had never contained it.
        defaults.synchronize();
        ASSERT_TRUE(preferencesFile().contains(plain.toUtf8()));

        ApplicationLaunch::restorePreferences({"en"});
        EXPECT_EQ(PreferenceKeys::storedCheckSum(), plain);
        // Looks at the file and not at the key: the checksum is still readable through
        // PreferenceKeys, but its plain bytes must be gone from the disk.
        EXPECT_FALSE(preferencesFile().contains(plain.toUtf8()));
        ApplicationLaunch::restorePreferences({"en"});
        EXPECT_EQ(PreferenceKeys::storedCheckSum(), plain);

        // A sign-out still takes it away.
        UserDefaultUtil::removeUserDefault();
        EXPECT_FALSE(PreferenceKeys::storedCheckSum().has_value());
        // Checks the raw key as well, because a sealed value that no longer opens would also read
        // as absent.
        EXPECT_FALSE(defaults.contains(kCheckSum));
    }
}

namespace {

// The first root: the onboarding walkthrough until it has been seen, then the start-up screen.
TEST(LaunchRoot, WalkthroughUntilThePreferenceIsSet)
{
    // The screens have to be registered before the launch is asked for a root screen.
    AppStoryboards::registerAll();
    std::unique_ptr<platform::ui::ViewController> first(ApplicationLaunch::launchRootViewController("Lekora"));
    EXPECT_TRUE(qobject_cast<NewWalkthroughController*>(first.get()));
    // An explicit false has to count the same as a preference that was never written.
    platform::UserDefaults::standard().setObject(false, kViewWalkthrough);
    std::unique_ptr<platform::ui::ViewController> unseen(ApplicationLaunch::launchRootViewController("Lekora"));
    EXPECT_TRUE(qobject_cast<NewWalkthroughController*>(unseen.get()));
    platform::UserDefaults::standard().setObject(true, kViewWalkthrough);
    std::unique_ptr<platform::ui::ViewController> later(ApplicationLaunch::launchRootViewController("Lekora"));
    auto* startUp = qobject_cast<StartUpController*>(later.get());
    ASSERT_TRUE(startUp);
    // The start-up screen is told whether it follows the walkthrough; reached directly at launch,
    // it does not.
    EXPECT_FALSE(startUp->fromWalkthrough());
}

}  // namespace

namespace {

// The launch says on the app's log whether the remote configuration was fetched, and why not.
TEST(LaunchRemoteConfiguration, TheFetchIsToldOnTheAppsLog)
{
    // Static because a Qt message handler is a plain function pointer: the lambda can't capture,
    // but it can use a static local.
    static QStringList heard;
    heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        // The category may be null, and messages of other categories are dropped, so the exact
        // counts below hold whatever else is logged.
        if (QLatin1String(context.category ? context.category : "") == QLatin1String("lekora.app"))
            heard << message;
    });
    // lcApp gives a const category while setEnabled changes it. Info messages have to be on, or
    // the handler may hear nothing.
    auto& appCategory = const_cast<QLoggingCategory&>(platform::lcApp());
    appCategory.setEnabled(QtInfoMsg, true);

    const QString path = platform::RemoteConfig::defaultFilePath();
    // Without the file the fetch has nothing to read, which brings about the failure.
    QFile::remove(path);
    ApplicationLaunch::configRemoteFirebase();
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], "Config not fetched");
    EXPECT_TRUE(heard[1].startsWith("Error ")) << heard[1].toStdString();
    // Longer than the bare prefix, so a reason really follows "Error ".
    EXPECT_GT(heard[1].size(), QString("Error ").size());

    heard.clear();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"csat": true})");
    // Closing writes out the buffered text before the launch reads the file.
    file.close();
    ApplicationLaunch::configRemoteFirebase();
    EXPECT_EQ(heard, QStringList({"Config fetched!"}));
    EXPECT_TRUE(platform::RemoteConfig::shared().valueForKey("csat").toBool());

    // Puts back what the process shares: the earlier message handler, and a remote configuration
    // without the "csat" value just loaded.
    appCategory.setEnabled(QtInfoMsg, false);
    qInstallMessageHandler(previous);
    platform::RemoteConfig::shared().reset();
}

}  // namespace
