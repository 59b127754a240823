// The launch road against the sandbox: the first root once the walkthrough was seen, the version
// check over HTTP and where the start leads: the forced-update alert, the sign-on page, or the
// signed-in shell after the company switch; a launch after too many wrong PINs; and the run's
// routes the launch installs: back to the start-up screen when the service ends the session, and
// the usage record.
#include "app/storyboards.h"
#include "services_e2e_fixture.h"

#include "app/app_lock.h"
#include "app/application_launch.h"
#include "platform/http_transport.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/start_up_controller.h"
#include "services/dashboard_service.h"
#include "services/version_service.h"
#include "session/app_run_state.h"
#include "session/company.h"
#include "session/pin_store.h"
#include "utils/constants_service.h"
#include "utils/preference_keys.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class LaunchRoadE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        AppStoryboards::registerAll();
        platform::ui::ScreenFactory::shared().registerScreen(
            ShellStoryboard::kLoginSSOController, ShellStoryboard::kLoginSSOController,
            [] { return new ShellPlaceholderController(ShellStoryboard::kLoginSSOController); });
        StartUpController::setUrlOpener([](const QUrl&) { return true; });
        platform::UserDefaults::standard().setObject(true, kViewWalkthrough);
    }

    void TearDown() override
    {
        delete window;
        StartUpController::setUrlOpener({});
        AppRunState::setWalkthroughRoute({});
        AppRunState::setStartUpRoute({});
        AppRunState::setPostUserInfoRoute({});
        ServicesE2E::TearDown();
    }

    void setUpdate(const QString& update) const
    {
        httplib::Client client("127.0.0.1", sandbox.port());
        const auto res = client.Post("/__sandbox/version",
                                     QJsonDocument(QJsonObject{{"update", update}}).toJson().toStdString(),
                                     "application/json");
        ASSERT_TRUE(res && res->status == 200);
    }

    // Launches: the window with the first root.
    void start()
    {
        window = new platform::ui::Window;
        auto* root = ApplicationLaunch::launchRootViewController(QStringLiteral("Lekora"));
        window->setRootViewController(root);
        window->show();
        screen = qobject_cast<StartUpController*>(root);
        EXPECT_TRUE(screen);
    }

    // Launches and waits until the start-up screen presents something.
    platform::ui::ViewController* launch()
    {
        start();
        if (!screen)
            return nullptr;
        settle([this] { return screen->presentedViewController() != nullptr; });
        return screen->presentedViewController();
    }

    // The start-up screen that took the root after the first went, once it presents something.
    StartUpController* nextStartUp()
    {
        const QPointer<StartUpController> first(screen);
        const auto startUp = [this] { return qobject_cast<StartUpController*>(window->rootViewController()); };
        if (!settle([&] { return !first && startUp() && startUp()->presentedViewController(); }))
            return nullptr;
        return startUp();
    }

    // The status the sandbox answered the first request whose path ends with `pathEnd`; 0 for none.
    int answeredStatus(const QString& pathEnd) const
    {
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString().endsWith(pathEnd))
                return request["status"].toInt();
        }
        return 0;
    }

    bool sandboxReceived(const QString& pathEnd) const
    {
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString().endsWith(pathEnd))
                return true;
        }
        return false;
    }

    platform::ui::Window* window = nullptr;
    StartUpController* screen = nullptr;
};

}  // namespace

TEST_F(LaunchRoadE2E, AForcedUpdateStopsTheStartAtItsAlert)
{
    ASSERT_TRUE(signInDemoUser());
    setUpdate("forced");
    auto* alert = qobject_cast<platform::ui::AlertController*>(launch());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->actions().size(), 1);
    EXPECT_TRUE(sandboxReceived("internal/version_managers/mobileios"));
    EXPECT_FALSE(sandboxReceived("v1/users/switch_company"));
}

TEST_F(LaunchRoadE2E, AnOfferedUpdateAsksAndWithoutAUserTheSignOnPageFollows)
{
    setUpdate("offered");
    auto* alert = qobject_cast<platform::ui::AlertController*>(launch());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->actions().size(), 2);
    delete window;
    setUpdate("none");
    platform::ui::ViewController* page = launch();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->objectName(), ShellStoryboard::kLoginSSOController);
}

TEST_F(LaunchRoadE2E, ASignedInUserGetsTheShellAfterTheCompanySwitch)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user && user->selectedCompany);
    const qint64 company = user->selectedCompany->ID;
    setUpdate("none");
    EXPECT_TRUE(qobject_cast<ContainerSideMenuController*>(launch()));
    EXPECT_TRUE(sandboxReceived("v1/users/switch_company"));
    ASSERT_TRUE(User::defaultUser() && User::defaultUser()->selectedCompany);
    EXPECT_EQ(User::defaultUser()->selectedCompany->ID, company);
}

TEST_F(LaunchRoadE2E, TooManyWrongPinsEndTheLocalSessionFirstThenTellTheService)
{
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    const QString token = user->token;
    ASSERT_FALSE(token.isEmpty());
    ASSERT_TRUE(PinStore::setPin("2468"));
    platform::UserDefaults::standard().setObject(PinStore::kAttemptsBeforeSignOut,
                                                 QString::fromLatin1(PinStore::kFailedAttemptsKey));
    AppLock::shared().endSessionAfterTooManyWrongPins();
    // Gone before the service has heard of it: a run that ends now keeps nothing.
    EXPECT_EQ(User::defaultUser(), nullptr);
    EXPECT_FALSE(PinStore::hasPin());
    EXPECT_EQ(PinStore::failedAttempts(), 0);
    EXPECT_FALSE(platform::UserDefaults::standard().boolForKey(kViewWalkthrough));

    // Then the service ends the session the request names.
    ASSERT_TRUE(settle([this] { return sandboxReceived("v1/logout"); }));
    for (const QJsonValue& request : sandbox.requests()) {
        if (request["path"].toString().endsWith("v1/logout")) {
            EXPECT_EQ(request["method"].toString(), "DELETE");
            EXPECT_EQ(request["headers"]["authorization"].toString(), testsupport::redactedHeader("Bearer " + token));
        }
    }
}

TEST_F(LaunchRoadE2E, AForbiddenAnswerTakesTheShellDownToTheStartUpScreenAndTheSignOnPage)
{
    ApplicationLaunch::installRunRoutes();
    ASSERT_TRUE(signInDemoUser());
    setUpdate("none");
    ASSERT_TRUE(qobject_cast<ContainerSideMenuController*>(launch()));

    sandbox.fault(QJsonObject{{"status", 403}, {"body", R"({"errors":"Token expired"})"}});
    NetworkService::shared().get(VersionService::getVersion(), [](const QJsonValue&) {}, [](const platform::Error&) {});
    // The first start-up screen goes with the shell it presented; a fresh one takes the root.
    StartUpController* startUp = nextStartUp();
    ASSERT_TRUE(startUp);
    EXPECT_EQ(forcedSignOuts, 1);
    EXPECT_FALSE(User::defaultUser());
    EXPECT_EQ(startUp->presentedViewController()->objectName(), ShellStoryboard::kLoginSSOController);
}

TEST_F(LaunchRoadE2E, AnAppLeftOpenWhileTheServiceStartsAgainGoesBackToTheSignOnPageAtItsNextRequest)
{
    ApplicationLaunch::installRunRoutes();
    ASSERT_TRUE(signInDemoUser());
    setUpdate("none");
    ASSERT_TRUE(qobject_cast<ContainerSideMenuController*>(launch()));

    // The service starts again under the open app; the app's next read (the dashboard's) meets it.
    const testsupport::SandboxProcess restarted;
    setUpdate("none");
    int answers = 0;
    NetworkService::shared().get(DashboardService::getDashboard(), [&answers](const QJsonValue&) { ++answers; },
                                 [&answers](const platform::Error&) { ++answers; });
    StartUpController* startUp = nextStartUp();
    ASSERT_TRUE(startUp);
    EXPECT_EQ(answers, 0);  // no screen is told of a failure: the session has ended
    EXPECT_EQ(answeredStatus("v1/dashboard"), 403);
    EXPECT_EQ(forcedSignOuts, 1);
    EXPECT_FALSE(User::defaultUser());
    EXPECT_EQ(startUp->presentedViewController()->objectName(), ShellStoryboard::kLoginSSOController);
}

TEST_F(LaunchRoadE2E, ASessionOfTheServicesEarlierRunLeadsTheStartToTheSignOnPage)
{
    ApplicationLaunch::installRunRoutes();
    ASSERT_TRUE(signInDemoUser());
    // The service starts again: its sessions lived in memory, so the stored one is unknown to it.
    const testsupport::SandboxProcess restarted;
    setUpdate("none");
    start();
    // Its company switch is refused as a session that has ended, which ends it in the app too;
    // the start begins again with nobody signed in.
    StartUpController* startUp = nextStartUp();
    ASSERT_TRUE(startUp);
    EXPECT_EQ(answeredStatus("v1/users/switch_company"), 403);
    EXPECT_EQ(forcedSignOuts, 1);
    EXPECT_FALSE(User::defaultUser());
    EXPECT_EQ(startUp->presentedViewController()->objectName(), ShellStoryboard::kLoginSSOController);
}

// A launch whose network module is missing (in a process of its own: once loaded, the module stays).
class LaunchWithoutTheNetworkModuleE2E : public LaunchRoadE2E {
protected:
    void SetUp() override
    {
        LaunchRoadE2E::SetUp();
        if (platform::NetworkModule::isLoaded())
            GTEST_SKIP() << "the module was loaded by an earlier case of this process";
        ASSERT_TRUE(folder.isValid());
        realModule = platform::NetworkModule::path();
        modulePath = QDir(folder.path()).filePath(QFileInfo(realModule).fileName());
        platform::NetworkModule::setPathOverride(modulePath);
    }
    void TearDown() override
    {
        platform::NetworkModule::setPathOverride(QString());
        LaunchRoadE2E::TearDown();
    }

    // Signs the demo owner in over a connection of the test's own (the app's requests cannot go
    // out yet) and stores the answer's user, as the sign-in does.
    void signInWithoutTheApp()
    {
        const LoginService signIn = LoginService::signIn(QStringLiteral("owner@lekora.test"), QStringLiteral("rahasia"));
        httplib::Client client("127.0.0.1", sandbox.port());
        const auto res = client.Post(("/" + signIn.fullUrl()).toStdString(),
                                     QJsonDocument(*signIn.body()).toJson().toStdString(), "application/json");
        ASSERT_TRUE(res && res->status == 200) << (res ? res->body : std::string("no answer"));
        const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object();
        User::clearUser();
        const auto user = User::initWithDictionary(answer.value(QStringLiteral("user")).toObject());
        ASSERT_TRUE(user && user->selectedCompany);
        sandbox.clearRequests();
    }

    QTemporaryDir folder;
    QString realModule;  // beside the test program
    QString modulePath;  // where the app looks for it: nothing there until the test puts it
};

// Without the network module the company switch fails: its alert says only that the network
// cannot be reached (no file of the machine), and once the module is in place its Retry loads it
// and the start goes on to the shell.
TEST_F(LaunchWithoutTheNetworkModuleE2E, TheAlertNamesNoFileAndItsRetryLoadsTheModuleOnceItIsThere)
{
    ASSERT_NO_FATAL_FAILURE(signInWithoutTheApp());
    setUpdate("none");
    auto* alert = qobject_cast<platform::ui::AlertController*>(launch());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "The network cannot be reached.");
    EXPECT_FALSE(alert->message().contains(folder.path()));
    EXPECT_FALSE(platform::NetworkModule::isLoaded());
    EXPECT_TRUE(sandbox.requests().isEmpty());

    ASSERT_TRUE(QFile::copy(realModule, modulePath));
    QPushButton* retry = alert->buttonWithTitle(platform::localized("Common-Retry", "Common"));
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(settle([this] { return qobject_cast<ContainerSideMenuController*>(screen->presentedViewController()); }));
    EXPECT_TRUE(platform::NetworkModule::isLoaded());
    EXPECT_TRUE(sandboxReceived("v1/users/switch_company"));
}

TEST_F(LaunchRoadE2E, TheRunsUsageRecordIsTheJsonRecordOfTheStoredUser)
{
    ApplicationLaunch::installRunRoutes();
    const auto user = signInDemoUser();
    ASSERT_TRUE(user);
    AppRunState::postUserInfo(user);
    ASSERT_TRUE(settle([this] { return sandboxReceived("saveUserInfo"); }));
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), QUrl(kEndpointFunctionsProduction()).path() + "saveUserInfo");
    EXPECT_EQ(request["headers"]["content-type"].toString(), "application/json");
    const QJsonObject body = request["json"].toObject();
    EXPECT_EQ(body.keys(), (QStringList{"app_type", "app_version", "company_email", "company_id", "company_name",
                                        "device_model", "device_os", "device_version", "industry", "last_active",
                                        "manage_id", "roles", "user_email", "user_id", "user_name"}));
    EXPECT_EQ(body["app_version"].toString(), platform::Bundle::stringForKey("CFBundleShortVersionString") + "." +
                                                  platform::Bundle::stringForKey("CFBundleVersion"));
    EXPECT_EQ(body["user_email"].toString(), "owner@lekora.test");
    EXPECT_EQ(body["company_id"].toInteger(), user->selectedCompany->ID);
}
