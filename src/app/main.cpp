#include "app/app_lock.h"
#include "app/application_launch.h"
#include "components/web/qw_web_view_controller.h"
#include "platform/app_lifecycle.h"
#include "platform/app_paths.h"
#include "platform/bundle.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/remote_config.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "screens/dashboard/dashboard_storyboard.h"
#include "screens/login/sign_in_routes.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/router.h"
#include "screens/shell/side_menu_controller.h"
#include "services/user_web_service.h"
#include "session/app_run_state.h"
#include "session/credential_util.h"
#include "session/notification_object.h"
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
    ApplicationLaunch::prepareApplication(QLocale::system().uiLanguages());
    QWWebViewController::install();
    platform::ui::WebEngineView::install();
    // The dashboard lives in the charts library, so the app registers it over the shell's placeholder.
    DashboardStoryboard::load();

    platform::ui::Window window;
    window.setWindowTitle(QApplication::applicationName());
    window.setRootViewController(ApplicationLaunch::launchRootViewController(QApplication::applicationName()));
    ApplicationLaunch::finishAfterFirstPaint(&window);
    window.show();

    // The signed-in shell: the side menu in its container around the section's navigation stack.
    platform::ui::ScreenFactory::shared().registerScreen(ContainerSideMenuController::kMenuStoryboard,
                                                         ContainerSideMenuController::kMenuIdentifier,
                                                         [] { return new SideMenuController; });
    SignInRoutes::setBrowserRoute([](platform::ui::ViewController* from, const QUrl& url) {
        (new QWWebViewController(url))->showFromControllerWithCompletion(from, {});
    });
    AppRunState::setWalkthroughRoute([] { CredentialUtil::gotoWalkthroughScreen(nullptr); });
    AppRunState::setStartUpRoute([] { Router::gotoStartUpScreen(false); });
    AppRunState::setPostUserInfoRoute([](const std::shared_ptr<User>& user) {
        UserWebService::sharedInstance().postUserInfoWithUser(user, [] {}, [](const platform::Error&, int) {});
    });
    platform::AppLifecycle::shared().attachToApplication();
    AppLock::shared().install();
    AppLock::shared().shouldShowPin();
    AppLock::shared().configurePushNotificationSettings(QApplication::arguments());
    return app.exec();
}
