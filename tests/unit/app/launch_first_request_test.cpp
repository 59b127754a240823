// The launch's first picture comes before the network is set up: the start-up screen sends its
// version check once the window has painted, after what the launch asked for before it (the
// launch report). Qt Network comes with the network module that the first request loads, once a
// process: a case of its own process tells when.
#include "app/application_launch.h"
#include "app/storyboards.h"
#include "platform/bundle.h"
#include "platform/http_transport.h"
#include "platform/main_queue.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/start_up_controller.h"
#include "services/network_service.h"
#include "utils/preference_keys.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(LaunchFirstRequest, TheStartUpScreenSendsItsVersionCheckAfterTheFirstPaint)
{
    ASSERT_FALSE(platform::NetworkModule::isLoaded()) << "loaded before the launch: the case needs a process of its own";
    platform::MainQueue::setManual(true);
    // A port on this machine where nothing listens: the check goes out and fails.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    QJsonObject info = platform::Bundle::infoDictionary();
    QJsonObject settings = info.value(QStringLiteral("Settings")).toObject();
    settings.insert(QStringLiteral("BASE_URL"), QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    info.insert(QStringLiteral("Settings"), settings);
    closed.close();
    platform::Bundle::setInfoDictionaryOverride(info);
    NetworkService::resetSessionManagers();
    AppStoryboards::registerAll();
    platform::ui::ScreenFactory::shared().registerScreen(
        ShellStoryboard::kLoginSSOController, ShellStoryboard::kLoginSSOController,
        [] { return new ShellPlaceholderController(ShellStoryboard::kLoginSSOController); });
    platform::UserDefaults::standard().setObject(true, kViewWalkthrough);

    // As the launch: the report asks for the first paint before the first screen loads.
    platform::ui::Window window;
    std::optional<bool> networkAtFirstPaint;
    window.afterFirstPaint([&] { networkAtFirstPaint = platform::NetworkModule::isLoaded(); });
    window.setRootViewController(ApplicationLaunch::launchRootViewController(QStringLiteral("Lekora")));
    ASSERT_TRUE(qobject_cast<StartUpController*>(window.rootViewController()));
    EXPECT_FALSE(platform::NetworkModule::isLoaded()) << "the check went out while the screen loaded";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            platform::MainQueue::advance(0);
            return networkAtFirstPaint.has_value();
        },
        5000));
    EXPECT_FALSE(*networkAtFirstPaint);
    EXPECT_TRUE(platform::NetworkModule::isLoaded()) << "the check did not go out after the first paint";
}

}  // namespace
