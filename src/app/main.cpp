#include "app/app_lock.h"
#include "app/application_launch.h"
#include "platform/app_lifecycle.h"
#include "platform/remote_config.h"
#include "services/user_web_service.h"
#include "session/app_run_state.h"
#include "session/notification_object.h"
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "session/realm_util.h"
#include "session/term_store.h"
#include "session/user.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    platform::AppPaths::restrictNewFilesToOwner();
    QApplication app(argc, argv);
    platform::loadBundledFonts();
    const QString name = platform::Bundle::stringForKey(QStringLiteral("CFBundleName"));
    QApplication::setApplicationName(name.isEmpty() ? QStringLiteral("Lekora") : name);
    QApplication::setApplicationVersion(platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")));

    ApplicationLaunch::restorePreferences(QLocale::system().uiLanguages());
    TermStore::install();
    RealmUtil::setupRealm();
    User::resealStoredTokens();
    Notification::importToNewObject();
    platform::RemoteConfig::shared().fetchFromFile();
    platform::Localization::shared().loadBundledTables();

    platform::ui::Window window;
    window.setWindowTitle(QApplication::applicationName());
    auto* root = new platform::ui::ViewController;
    root->setTitle(QApplication::applicationName());
    window.setRootViewController(new platform::ui::NavigationController(root));
    window.show();

    AppRunState::setPostUserInfoRoute([](const std::shared_ptr<User>& user) {
        UserWebService::sharedInstance().postUserInfoWithUser(user, [] {}, [](const platform::Error&, int) {});
    });
    platform::AppLifecycle::shared().attachToApplication();
    AppLock::shared().install();
    AppLock::shared().shouldShowPin();
    AppLock::shared().configurePushNotificationSettings(QApplication::arguments());
    return app.exec();
}
