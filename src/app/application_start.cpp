#include "app/application_start.h"

#include "app/app_lock.h"
#include "app/application_launch.h"
#include "app/launch_report.h"
#include "app/storyboards.h"
#include "components/web/qw_web_view_controller.h"
#include "platform/app_lifecycle.h"
#include "platform/localization.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "screens/login/sign_in_routes.h"

#include <QApplication>

namespace ApplicationLaunch {

std::unique_ptr<platform::ui::Window> startApplication(const QStringList& arguments)
{
    AppStoryboards::registerAll();
    ApplicationLaunch::prepareApplication(platform::preferredLanguages());
    QWWebViewController::install();
    platform::ui::WebEngineView::install();
    AppLock::shared().endSessionAfterTooManyWrongPins();

    auto window = std::make_unique<platform::ui::Window>();
    window->setWindowTitle(QApplication::applicationName());
    // What waits for the first paint runs in the order it was asked for: the launch report (what
    // it measures ends there), then what the first screen asks for as it loads (the start-up
    // screen's version check), then the fonts, which load while that request is out.
    LaunchReport::installFromEnvironment(window.get());
    window->setRootViewController(ApplicationLaunch::launchRootViewController(QApplication::applicationName()));
    ApplicationLaunch::finishAfterFirstPaint(window.get());
    window->show();

    SignInRoutes::setBrowserRoute([](platform::ui::ViewController* from, const QUrl& url, bool hideAddressBar) {
        auto* browser = new QWWebViewController(url);
        browser->setHideAddressBar(hideAddressBar);
        browser->showFromControllerWithCompletion(from, {});
    });
    platform::AppLifecycle::shared().attachToApplication();
    platform::AppLifecycle::shared().attachToWindow(window.get());
    AppLock::shared().install();
    AppLock::shared().shouldShowPin();
    AppLock::shared().configurePushNotificationSettings(arguments);
    ApplicationLaunch::forceLightStyle();
    return window;
}

}  // namespace ApplicationLaunch
