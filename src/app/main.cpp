#include "app/application_launch.h"
#include "components/web/qw_web_view_controller.h"
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "screens/login/sign_in_routes.h"
#include "screens/shell/router.h"
#include "session/realm_util.h"
#include "session/term_store.h"
#include "session/user.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    platform::AppPaths::restrictNewFilesToOwner();
    // The in-app browser's engine asks for shared GL contexts before the application exists.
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
    QWWebViewController::install();
    platform::ui::WebEngineView::install();
    SignInRoutes::load();
    SignInRoutes::setSignedInRoute(&Router::gotoContainerDashboard);

    platform::ui::Window window;
    window.setWindowTitle(QApplication::applicationName());
    window.setRootViewController(ApplicationLaunch::launchRootViewController(QApplication::applicationName()));
    window.show();
    return app.exec();
}
