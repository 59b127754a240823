#include "app/application_launch.h"
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "screens/login/sign_in_routes.h"
#include "session/realm_util.h"
#include "session/term_store.h"
#include "session/user.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    platform::AppPaths::restrictNewFilesToOwner();
    // The web engine shares the window's graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::loadBundledFonts();
    const QString name = platform::Bundle::stringForKey(QStringLiteral("CFBundleName"));
    QApplication::setApplicationName(name.isEmpty() ? QStringLiteral("Lekora") : name);
    QApplication::setApplicationVersion(platform::Bundle::stringForKey(QStringLiteral("CFBundleShortVersionString")));

    ApplicationLaunch::restorePreferences(QLocale::system().uiLanguages());
    TermStore::install();
    RealmUtil::setupRealm();
    User::resealStoredTokens();
    platform::Localization::shared().loadBundledTables();
    platform::ui::WebEngineView::install();
    SignInRoutes::load();

    platform::ui::Window window;
    window.setWindowTitle(QApplication::applicationName());
    if (!User::defaultUser()) {
        // Nobody signed in: the sign-on page.
        window.setRootViewController(platform::ui::ScreenFactory::shared().instantiate(
            SignInRoutes::kStoryboard, QStringLiteral("LoginSSOController")));
    } else {
        auto* root = new platform::ui::ViewController;
        root->setTitle(QApplication::applicationName());
        window.setRootViewController(new platform::ui::NavigationController(root));
    }
    window.show();
    return app.exec();
}
