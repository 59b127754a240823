#include "app/application_launch.h"

#include "components/appearance_util.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/notification_center.h"
#include "platform/remote_config.h"
#include "platform/secure_store.h"
#include "platform/ui/scroll_bar_look.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/login/sign_in_routes.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/shell/router.h"
#include "screens/shell/shell_routes.h"
#include "screens/shell/start_up_controller.h"
#include "screens/transaction/form/form_wiring.h"
#include "services/helper.h"
#include "services/user_web_service.h"
#include "session/app_run_state.h"
#include "session/credential_util.h"
#include "session/notification_object.h"
#include "session/pin_store.h"
#include "session/realm_util.h"
#include "session/term_store.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/language_util.h"
#include "utils/preference_keys.h"

#include <QApplication>
#include <QStyle>

namespace ApplicationLaunch {

namespace {

// Moves a value that an older release kept in plain under `key` into the secure store, under the
// same key (which takes the plain text out of the file), when nothing readable is sealed there yet.
// A text in a sealed form that does not open (sealed under another secret or install key) is no
// plain value: it stays as it is and reads as nothing. Older releases sealed some keys already
// (`olderReleasesSealedIt`); for the others every unmarked text is plain.
void movePlainValue(const QString& key, bool olderReleasesSealedIt)
{
    using Form = platform::SecureStore::Form;
    auto& secure = platform::SecureStore::standard();
    const QVariant stored = platform::UserDefaults::standard().objectForKey(key);
    if (stored.typeId() != QMetaType::QString || secure.stringForKey(key).has_value())
        return;
    const QString plain = stored.toString();
    const Form form = platform::SecureStore::formOf(plain);
    if (form == Form::Current || (olderReleasesSealedIt && form == Form::Older))
        return;
    if (!plain.isEmpty())
        secure.setString(plain, key);
}

void applyLanguage(const QStringList& preferredLanguages)
{
    const QString stored = platform::UserDefaults::standard().stringForKey(kUserDefaultLanguage);
    const QString code = launchLanguage(preferredLanguages);
    if (stored.isEmpty())
        LanguageUtil::setCurrentLanguage(code);
    Helper::setCurrentLanguage(code);
}

}  // namespace

QString launchLanguage(const QStringList& preferredLanguages)
{
    const QString stored = platform::UserDefaults::standard().stringForKey(kUserDefaultLanguage);
    if (!stored.isEmpty())
        return stored;
    const QString device = preferredLanguages.isEmpty() ? QString() : preferredLanguages.first();
    return device.section(QLatin1Char('-'), 0, 0);
}

void restorePreferences(const QStringList& preferredLanguages)
{
    auto& secure = platform::SecureStore::standard();
    secure.setSecret(kUserDefaultSecretKey());
    secure.resealString(kUserPrefKeyPin);
    movePlainValue(kUserPrefKeyPin, true);
    PinStore::migrateToHash();
    movePlainValue(kCheckSum, false);
    applyLanguage(preferredLanguages);
    UserDefaultUtil::writePushDefaults();
}

void prepareApplication(const QStringList& preferredLanguages)
{
    // The fonts load when the first text needs them (see launchRootViewController), the store
    // when it is first read.
    // Every navigation bar made from here on gets the app's navy look.
    AppearanceUtil::setupAppearance();
    // Thin scroll bars over the content, without arrow buttons, in every scrolling view.
    platform::ui::installScrollBarLook();
    const QString name = platform::Bundle::stringForKey(QStringLiteral("CFBundleName"));
    QApplication::setApplicationName(name.isEmpty() ? QStringLiteral("Lekora") : name);
    QApplication::setApplicationVersion(platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")));
    restorePreferences(preferredLanguages);
    TermStore::install();
    // Sealed tokens are sealed again under the current key and older notifications move to their
    // new records before anything reads the opened store.
    RealmUtil::setupRealm([] {
        User::resealStoredTokens();
        Notification::importToNewObject();
    });
    configRemoteFirebase();
    platform::Localization::shared().loadBundledTables();
    FormWiring::install();
    SignInRoutes::setSignedInRoute(&Router::gotoContainerDashboard);
    installRunRoutes();
}

void configRemoteFirebase()
{
    QString error;
    if (platform::RemoteConfig::shared().fetchFromFile(platform::RemoteConfig::defaultFilePath(), &error)) {
        qCInfo(platform::lcApp, "Config fetched!");
        return;
    }
    qCInfo(platform::lcApp, "Config not fetched");
    qCInfo(platform::lcApp, "Error %s", qPrintable(error));
}

void forceLightStyle()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void installRunRoutes()
{
    AppRunState::setWalkthroughRoute([] { CredentialUtil::gotoWalkthroughScreen(nullptr); });
    AppRunState::setStartUpRoute([] { Router::gotoStartUpScreen(false); });
    AppRunState::setPostUserInfoRoute([](const std::shared_ptr<User>&) {
        UserWebService::sharedInstance().postUserInfoWithUser(User::defaultUser(), {}, {});
    });
    // A session the service ended (a 403 answer) leaves the signed-in screens for the start-up
    // screen, which finds nobody signed in and opens the sign-on page.
    static QObject sessionObserver;
    auto& center = platform::NotificationCenter::defaultCenter();
    center.removeObserver(&sessionObserver);
    center.addObserver(&sessionObserver, QLatin1String(CredentialUtil::kNotificationForceLogout),
                       [](const platform::Notification&) { AppRunState::gotoStartUpScreen(); });
}

platform::ui::ViewController* launchRootViewController(const QString& appName)
{
    if (!platform::UserDefaults::standard().boolForKey(kViewWalkthrough)) {
        // The walkthrough's first page is text: the faces it draws load as its fonts are made
        // (UIFontExt), the others after its first paint (finishAfterFirstPaint).
        return new NewWalkthroughController;
    }
    Q_UNUSED(appName);
    return ShellRoutes::makeStartUp(false);
}

void finishAfterFirstPaint(platform::ui::Window* window)
{
    // The faces the first screen did not draw load once it is on screen, before the screens
    // that show text.
    window->afterFirstPaint([] { platform::loadBundledFonts(); });
}

}  // namespace ApplicationLaunch
