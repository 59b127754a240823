#include "app/application_launch.h"
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "session/realm_util.h"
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
    RealmUtil::setupRealm();
    User::resealStoredTokens();
    platform::Localization::shared().loadBundledTables();

    platform::ui::Window window;
    window.setWindowTitle(QApplication::applicationName());
    auto* root = new platform::ui::ViewController;
    root->setTitle(QApplication::applicationName());
    window.setRootViewController(new platform::ui::NavigationController(root));
    window.show();
    return app.exec();
}
