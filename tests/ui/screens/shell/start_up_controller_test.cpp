// The start-up screen against fake view models: the version decision, the session check, the
// company switch and its failure alert, the sign-out, and what the page shows meanwhile.
#include "components/base_view_controller.h"
#include "platform/bundle.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/user_defaults.h"
#include "screens/company/company_view_model.h"
#include "screens/login/login_view_model.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/start_up_controller.h"
#include "screens/shell/version_view_model.h"
#include "session/company.h"
#include "session/realm_util.h"
#include "session/user.h"
#include "utils/preference_keys.h"

#include "support/records.h"
#include "support/screen_test.h"

#include <QPushButton>
#include <QTest>

namespace {

// What the screen asked of its view models; the completions wait for the test to answer.
struct Calls {
    // Empty until the screen asks for the version, so the tests also read it as a yes or no for
    // "has asked".
    VersionViewModel::Completion version;
    int versionRequests = 0;
    QList<qint64> switches;
    CompanyViewModel::UserCompletion switched;
    int usageRecords = 0;
    int signOuts = 0;
    LoginViewModel::ErrorCompletion signedOut;
};

// The overridden methods are const, so the fakes write through a shared pointer to Calls. The
// screen owns the fakes, while the fixture holds the same Calls and can still read the records
// after the screen has closed.
class FakeVersion : public VersionViewModel {
public:
    explicit FakeVersion(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void getLatestVersion(Completion completion) const override
    {
        ++calls_->versionRequests;
        // Kept, not called: the screen stays in its waiting state until a test answers. A second
        // request replaces the first completion.
        calls_->version = std::move(completion);
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeCompany : public CompanyViewModel {
public:
    explicit FakeCompany(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void switchCompany(qint64 companyID, UserCompletion completion) const override
    {
        calls_->switches << companyID;
        calls_->switched = std::move(completion);
    }

private:
    std::shared_ptr<Calls> calls_;
};

class FakeLogin : public LoginViewModel {
public:
    explicit FakeLogin(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    // The completion is dropped, so the usage record never gets an answer and the start has to go
    // on without one.
    void postUserInfo(const User&, ErrorCompletion) const override { ++calls_->usageRecords; }
    void signOut(ErrorCompletion completion) const override
    {
        ++calls_->signOuts;
        calls_->signedOut = std::move(completion);
    }

private:
    std::shared_ptr<Calls> calls_;
};

// The start-up screen chooses its path by the code; the message is what the failure alert shows.
platform::Error errorWithCode(int code, const QString& message = QStringLiteral("Server is busy"))
{
    platform::Error error;
    error.domain = QStringLiteral("service");
    error.code = code;
    error.message = message;
    return error;
}

// Looks the text up in the same "Common" table as the app, so the expected titles follow the
// language in use.
QString common(const char* key)
{
    return platform::Localization::shared().localized(QString::fromUtf8(key), QStringLiteral("Common"));
}

class StartUpScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        RealmUtil::setupRealm();
        // A plain stand-in for the sign-on page.
        platform::ui::ScreenFactory::shared().registerScreen(
            ShellStoryboard::kLoginSSOController, ShellStoryboard::kLoginSSOController,
            [] { return new ShellPlaceholderController(ShellStoryboard::kLoginSSOController); });
        // The opener is shared by all start-up screens and captures this fixture. It records each
        // link instead of opening it, and openerWorks decides whether the opening counts as a
        // success.
        StartUpController::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return openerWorks;
        });
        // Build 46 is the default for tests that do not install another; against (46, 50) it leads
        // to the offered update, against (46, 46) to no alert.
        installBuild("46");
    }

    void TearDown() override
    {
        // The opener points into this fixture, so it is replaced before the fixture goes away.
        StartUpController::setUrlOpener({});
        platform::Bundle::setInfoDictionaryOverride(std::nullopt);
        ScreenTest::TearDown();
    }

    // Changes the build number alone and copies the other bundle entries, so code that reads those
    // still finds them.
    static void installBuild(const QString& build)
    {
        QJsonObject info = platform::Bundle::infoDictionary();
        info.insert(QStringLiteral("CFBundleVersion"), build);
        platform::Bundle::setInfoDictionaryOverride(info);
    }

    static std::shared_ptr<User> storeUser()
    {
        return testsupport::signInAs({QStringLiteral("owner")}, testsupport::companyWith(false, false));
    }

    // A start-up screen over the fake view models, not loaded yet.
    StartUpController* makeScreen(bool fromWalkthrough = false)
    {
        // The pointer follows the newest screen. The helpers below all read it, so after a second
        // start they speak about the new screen.
        screen = new StartUpController;
        screen->setFromWalkthrough(fromWalkthrough);
        // The fakes go in before the screen is shown, since showing it is what sets off the
        // version check.
        screen->setVersionViewModel(std::make_unique<FakeVersion>(calls));
        screen->setCompanyViewModel(std::make_unique<FakeCompany>(calls));
        screen->setViewModel(std::make_unique<FakeLogin>(calls));
        return screen;
    }

    StartUpController* start(bool fromWalkthrough = false)
    {
        show(makeScreen(fromWalkthrough));
        // The version check goes out once the window has painted.
        advance(0);
        return screen;
    }

    // Plays the service's answer to the pending version check, then moves time on by 400 ms so
    // that an alert or the next page is in place. The check needs start() first: an empty
    // completion fails here instead of being called.
    void answerVersion(qint64 minimum, qint64 current, const std::optional<QString>& link = QStringLiteral("https://store.example/lekora"))
    {
        ASSERT_TRUE(calls->version);
        calls->version(minimum, current, link, std::nullopt);
        advance(400);
    }

    // Null when nothing is presented and also when the presented page is not an alert, such as the
    // sign-on page.
    platform::ui::AlertController* alert() const
    {
        return qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
    }

    // Uses the alert without a check, so callers first make sure that there is one. The titles
    // come in the order of the alert's actions.
    QStringList buttons() const
    {
        QStringList titles;
        for (const auto& action : alert()->actions())
            titles << action.title;
        return titles;
    }

    // Clicks the real button and gives the result 400 ms to appear. A missing alert or title fails
    // here, but the assertion leaves just this helper and the calling test runs on.
    void tap(const QString& button)
    {
        ASSERT_TRUE(alert());
        QPushButton* target = alert()->buttonWithTitle(button);
        ASSERT_TRUE(target) << button.toStdString();
        QTest::mouseClick(target, Qt::LeftButton);
        advance(400);
    }

    // The sign-on page is recognised by its object name, which has to match the name registered in
    // SetUp.
    bool showsSignOnPage() const
    {
        auto* presented = screen->presentedViewController();
        return presented && presented->objectName() == ShellStoryboard::kLoginSSOController;
    }

    bool showsShell() const { return qobject_cast<ContainerSideMenuController*>(screen->presentedViewController()); }

    // Tests that start several times clear the contents with *calls = {} and keep the object, so
    // the fixture and the fakes continue to share one record.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    QList<QUrl> opened;
    bool openerWorks = true;
    StartUpController* screen = nullptr;
};

}  // namespace

TEST_F(StartUpScreen, ShowsTheLogoOnWhiteWhileItChecksAndNothingAfterAWalkthrough)
{
    start();
    EXPECT_TRUE(find<QWidget>("icon")->isVisible());
    EXPECT_FALSE(screen->presentedViewController());
    screenshot("shell/start_up-checking");
    close();
    start(true);
    // After a walkthrough the logo is hidden while the check is still waiting for its answer.
    EXPECT_FALSE(find<QWidget>("icon")->isVisible());
    screenshot("shell/start_up-after-walkthrough");
}

// Installed build 46 against (minimum, current): forced below the minimum, offered below the
// current version, nothing when equal or above; versions that read as 0 never ask.
TEST_F(StartUpScreen, VersionDecision)
{
    struct Case {
        QString installed;
        qint64 minimum, current;
        QStringList buttons;  // empty: no alert, the session check follows
    };
    // With minimum 46 and current 50, build 45 may only update, 46 may also ignore, and 50 sees no
    // alert. "4x" and an empty build are forced at minimum 1, so they count as below 1; reading
    // "4x" as 4 would give no alert.
    const QList<Case> cases = {
        {"45", 46, 50, {common("Common-Update")}},
        {"46", 46, 50, {common("Common-Ignore"), common("Common-Update")}},
        {"50", 46, 50, {}},
        {"46", 0, 0, {}},
        {"4x", 1, 1, {common("Common-Update")}},
        {"", 1, 1, {common("Common-Update")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed.toStdString() + " " + std::to_string(c.minimum) + "/" + std::to_string(c.current));
        *calls = {};
        installBuild(c.installed);
        start();
        answerVersion(c.minimum, c.current);
        if (c.buttons.isEmpty()) {
            EXPECT_FALSE(alert());
            // No user is stored in this test, so a start that gets past the version check ends on
            // the sign-on page.
            EXPECT_TRUE(showsSignOnPage());
        } else {
            ASSERT_TRUE(alert());
            EXPECT_EQ(alert()->alertTitle(), common("Version-Title"));
            EXPECT_EQ(buttons(), c.buttons);
            EXPECT_EQ(calls->switches.size(), 0);
        }
        close();
    }
}

TEST_F(StartUpScreen, ReadsVersionAnswersOfAnyShape)
{
    struct Read {
        // Starts at -1, which differs from the 0 of an unreadable version, so a completion that
        // never ran can be told apart.
        qint64 minimum = -1, current = -1;
        std::optional<QString> link;
        std::optional<platform::Error> error;
    };
    auto read = [](const QJsonValue& answer) {
        Read r;
        // The lambda writes into a local variable by reference, so readVersionAnswer has to call
        // it before it returns.
        VersionViewModel::readVersionAnswer(answer, [&r](qint64 m, qint64 c, const auto& link, const auto& error) {
            r = {m, c, link, error};
        });
        return r;
    };
    // The service sends its versions as strings of digits, and the link arrives under "extra".
    Read good = read(QJsonObject{{"min_version", "46"}, {"current_version", "50"}, {"extra", "https://x.test"}});
    EXPECT_EQ(good.minimum, 46);
    EXPECT_EQ(good.current, 50);
    EXPECT_EQ(good.link, QStringLiteral("https://x.test"));
    // Text that is not a whole number reads as 0 and a link that is not a string becomes empty.
    // The answer as a whole still counts as valid, so there is no error.
    Read odd = read(QJsonObject{{"min_version", "1.2"}, {"current_version", ""}, {"extra", 5}});
    EXPECT_EQ(odd.minimum, 0);
    EXPECT_EQ(odd.current, 0);
    EXPECT_EQ(odd.link, QString(""));
    EXPECT_FALSE(odd.error);
    // A JSON number is not taken as a version: 46 without quotes reads as 0.
    Read numbers = read(QJsonObject{{"min_version", 46}});
    EXPECT_EQ(numbers.minimum, 0);
    // An array, a bare string and null are not objects, so each ends in an error and carries no
    // link at all, unlike the empty link above.
    for (const QJsonValue& wrong : {QJsonValue(QJsonArray{}), QJsonValue("text"), QJsonValue()}) {
        Read r = read(wrong);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->code, 200);
        EXPECT_EQ(r.error->message, "Invalid Response Format");
        EXPECT_FALSE(r.link);
    }
}

TEST_F(StartUpScreen, ForcedUpdateKeepsItsAlertAndOpensOnlyHttpsLinks)
{
    installBuild("45");
    start();
    // The link has the http scheme, so the tap must not reach the opener, and the alert has to be
    // there again afterwards with its single button.
    answerVersion(46, 50, QStringLiteral("http://store.example/lekora"));
    screenshot("shell/start_up-forced-update");
    tap(common("Common-Update"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(alert());
    EXPECT_EQ(buttons(), QStringList{common("Common-Update")});
    close();

    // Build 45 is still installed, so the second start is forced too, this time with the default
    // https link.
    start();
    answerVersion(46, 50);
    tap(common("Common-Update"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://store.example/lekora")});
    ASSERT_TRUE(alert());
    // Opening the link does not let the start go on: neither the company switch nor the sign-on
    // page follows.
    EXPECT_EQ(calls->switches.size(), 0);
    EXPECT_FALSE(showsSignOnPage());
}

TEST_F(StartUpScreen, ForcedUpdateAlertComesBackWithTheApp)
{
    installBuild("45");
    start();
    answerVersion(46, 50);
    // Takes the alert away without a button, so no choice has been made when the app becomes
    // active again.
    alert()->dismissViewController(false);
    processEvents();
    ASSERT_FALSE(alert());
    // Sends the application's own state signal, so the screen sees the app return to the front
    // without any help from the window system.
    QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    advance(400);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), common("Version-Title"));
}

TEST_F(StartUpScreen, OfferedUpdate)
{
    // With a user stored, going on means one company switch. The counts of switches below
    // therefore tell whether the start continued or stayed on the page.
    storeUser();
    start();
    answerVersion(46, 50);
    screenshot("shell/start_up-offered-update");
    tap(common("Common-Ignore"));
    EXPECT_EQ(calls->switches.size(), 1);
    close();

    // The link opens: the page stays as it is.
    *calls = {};
    start();
    answerVersion(46, 50);
    tap(common("Common-Update"));
    // Clearing calls does not clear the opened links. The count is 1 because "Ignore" above opened
    // none.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(calls->switches.isEmpty());
    close();

    // No link, or one that cannot open: the start goes on.
    for (const std::optional<QString>& link : {std::optional<QString>(), std::optional<QString>(""),
                                               std::optional<QString>("javascript:alert(1)")}) {
        *calls = {};
        start();
        answerVersion(46, 50, link);
        tap(common("Common-Update"));
        // The missing link, the empty one and the one with a javascript scheme all have the same
        // effect as "Ignore".
        EXPECT_EQ(calls->switches.size(), 1);
        close();
    }
    // The link itself is a good one now, but the opener reports failure, and the start goes on as
    // it does without a link.
    openerWorks = false;
    *calls = {};
    start();
    answerVersion(46, 50);
    tap(common("Common-Update"));
    EXPECT_EQ(calls->switches.size(), 1);
}

// The launch's start-up screen asks once the window has painted its first screen; one put on a
// window that has painted (after a forced sign-out, or the right PIN over the start-up screen)
// asks at once.
TEST_F(StartUpScreen, AsksForTheVersionOnceTheWindowHasPainted)
{
    // Uses a window of its own, because start() already moves time on and would hide the moment
    // before the first paint.
    platform::ui::Window window;
    window.setRootViewController(makeScreen());
    window.show();
    EXPECT_FALSE(calls->version) << "asked before the window painted";
    // Painting depends on the window system, so this waits for up to five seconds and gives the
    // screen a turn with advance(0) in each round.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            advance(0);
            return bool(calls->version);
        },
        5000));

    // Emptied so that the next check can be met only by a new request. No time passes and no
    // events run between placing the second screen and that check.
    calls->version = nullptr;
    window.setRootViewController(makeScreen());
    EXPECT_TRUE(calls->version) << "a start-up screen on a painted window waits";
}

TEST_F(StartUpScreen, AWindowThatDoesNotPaintStillAsksForTheVersionOnceAMomentLater)
{
    platform::ui::Window window;  // never shown, so never painted
    window.setRootViewController(makeScreen());
    // The fallback comes at 1000 ms: nothing has been asked after 999, and one more millisecond
    // sends the request.
    advance(999);
    EXPECT_EQ(calls->versionRequests, 0);
    advance(1);
    EXPECT_EQ(calls->versionRequests, 1);

    // Now the window does appear. The screen has already asked by the fallback, so the count has
    // to stay at 1.
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 5000));
    QCoreApplication::processEvents();
    advance(0);
    EXPECT_EQ(calls->versionRequests, 1) << "the first paint asked a second time";
}

TEST_F(StartUpScreen, FailedVersionCheckGoesOnQuietly)
{
    start();
    // The error comes with versions of 0, raises no alert and leads on to the session check. With
    // no user stored, that check opens the sign-on page and records no usage.
    calls->version(0, 0, std::nullopt, errorWithCode(-1009, "offline"));
    advance(400);
    EXPECT_TRUE(showsSignOnPage());
    EXPECT_EQ(calls->usageRecords, 0);
    EXPECT_TRUE(calls->switches.isEmpty());
}

TEST_F(StartUpScreen, StoredUserSwitchesToItsCompanyAndOpensTheShell)
{
    const auto user = storeUser();
    start();
    answerVersion(46, 46);
    // The usage record has gone out and was never answered, yet the company switch has been
    // requested as well.
    EXPECT_EQ(calls->usageRecords, 1);
    ASSERT_EQ(calls->switches, QList<qint64>{user->selectedCompany->ID});
    calls->switched(User::defaultUser(), std::nullopt);
    advance(1000);
    EXPECT_TRUE(showsShell());
    EXPECT_FALSE(alert());
}

TEST_F(StartUpScreen, OfflineSwitchOpensTheShellWithStoredData)
{
    // These three codes count as being offline: the shell opens although the switch brought no
    // user, and the stored user stays. Another code, such as 500, leads to the failure alert
    // instead.
    for (int code : {-1001, -1009, -1005}) {
        SCOPED_TRACE(code);
        *calls = {};
        storeUser();
        start();
        answerVersion(46, 46);
        calls->switched(nullptr, errorWithCode(code));
        advance(1000);
        EXPECT_TRUE(showsShell());
        EXPECT_TRUE(User::defaultUser());
        close();
    }
}

TEST_F(StartUpScreen, SwitchAnswerWithNeitherUserNorErrorShowsTheSignOnPage)
{
    storeUser();
    start();
    answerVersion(46, 46);
    // Without an error there is nothing to put in an alert, and without a user there is no session
    // to open.
    calls->switched(nullptr, std::nullopt);
    advance(400);
    EXPECT_TRUE(showsSignOnPage());
}

TEST_F(StartUpScreen, UserWithoutSelectedCompanyShowsTheSignOnPage)
{
    auto user = storeUser();
    // Changes the stored user itself, as the two assertions confirm by reading it back through
    // defaultUser().
    user->selectedCompany = nullptr;
    ASSERT_TRUE(User::defaultUser());
    ASSERT_FALSE(User::defaultUser()->selectedCompany);
    start();
    answerVersion(46, 46);
    EXPECT_TRUE(showsSignOnPage());
    EXPECT_TRUE(calls->switches.isEmpty());
}

// A sign-in answer without its company stores a company without an identifier: there is no
// company to switch the service to.
TEST_F(StartUpScreen, UserWhoseCompanyIsMissingShowsTheSignOnPage)
{
    testsupport::signInAs({QStringLiteral("owner")});
    const auto user = User::defaultUser();
    ASSERT_TRUE(user && user->selectedCompany);
    // The company object exists here, so a check for null alone would let this user through; the
    // identifier 0 is what marks it as missing.
    ASSERT_EQ(user->selectedCompany->ID, 0);
    start();
    answerVersion(46, 46);
    EXPECT_TRUE(showsSignOnPage());
    EXPECT_TRUE(calls->switches.isEmpty());
    // The missing company is noticed before usage is recorded, so this start leaves no record
    // either.
    EXPECT_EQ(calls->usageRecords, 0);
}

TEST_F(StartUpScreen, SwitchFailureOffersRetryAndSignOut)
{
    const auto user = storeUser();
    start();
    answerVersion(46, 46);
    // Code 500 is not one of the offline codes, so the stored data is not used and the user has to
    // choose.
    calls->switched(nullptr, errorWithCode(500, QStringLiteral("Server is busy")));
    advance(400);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertTitle(), common("Common-Warning"));
    EXPECT_EQ(alert()->message(), "Server is busy");
    EXPECT_EQ(buttons(), (QStringList{common("Common-Retry"), common("Logout-Title")}));
    screenshot("shell/start_up-switch-failed");
    tap(common("Common-Retry"));
    // The retry fails as well, and the same alert has to return for the next tap to find its
    // button.
    calls->switched(nullptr, errorWithCode(500));
    advance(400);
    tap(common("Common-Retry"));
    // One switch from the start and one from each of the two retries make 3, all for the same
    // company.
    EXPECT_EQ(calls->switches.size(), 3);
    for (qint64 id : calls->switches)
        EXPECT_EQ(id, user->selectedCompany->ID);
}

TEST_F(StartUpScreen, SignOutThatFailsSignsOutHereAndClearsTheSession)
{
    storeUser();
    // Set beforehand so that the check below can show that signing out removes it together with
    // the user.
    platform::UserDefaults::standard().setObject(true, kViewWalkthrough);
    start();
    answerVersion(46, 46);
    calls->switched(nullptr, errorWithCode(500));
    advance(400);
    tap(common("Logout-Title"));
    ASSERT_EQ(calls->signOuts, 1);
    // The service cannot be reached, but the sign-out is completed on this device all the same:
    // user and walkthrough flag are gone and the sign-on page follows.
    calls->signedOut(errorWithCode(-1009, "offline"));
    advance(400);
    EXPECT_FALSE(User::defaultUser());
    EXPECT_FALSE(platform::UserDefaults::standard().contains(kViewWalkthrough));
    EXPECT_TRUE(showsSignOnPage());
}
