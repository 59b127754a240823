// The base of the section screens: bar buttons, unread badge, remembered section, sign-out.
#include "components/appearance_util.h"
#include "app/storyboards.h"
#include "components/view_controller_util.h"
#include "platform/bundle.h"
#include "platform/ui/toast.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "session/credential_util.h"
#include "platform/notification_center.h"
#include "platform/secure_store.h"
#include "platform/ui/navigation_controller.h"
#include "platform/user_defaults.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/shell_hooks.h"
#include "session/realm_util.h"
#include "session/user.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/notification_names.h"

#include <QJsonObject>
#include <QLabel>
#include <QTcpServer>
#include <QToolButton>

namespace {

// Runs the base section screen through two empty subclasses inside a navigation controller, with
// the app's hooks, defaults and notifications under the tests' control. The fixture answers the
// unread count from a field, so a test changes the field and then posts a push or brings the
// section back to have it read. The class names are test data: "Sales" is expected in the defaults
// for SalesController, while ProductListController must leave the stored value alone. Sign-out is
// tried both by a direct call and through the notification with a service that refuses
// connections.
class SalesController : public BaseCenterViewController {
    Q_OBJECT
};
class ProductListController : public BaseCenterViewController {
    Q_OBJECT
};

class SectionBase : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
        RealmUtil::setupRealm();
        // The hook reads the field at the time of the call, so assigning unread is enough to
        // change the next answer.
        ShellHooks::shared().unreadNotificationCount = [this] { return unread; };
        AppearanceUtil::setupAppearance();  // the app's navy bars
    }
    void TearDown() override
    {
        // The count hook holds this fixture and some tests add hooks that hold their own locals,
        // so the defaults go back before a later call could reach something destroyed.
        ShellHooks::shared() = ShellHooks();
        // Only the test without a connection sets an override, but clearing it here also covers an
        // early exit from that test.
        platform::Bundle::setInfoDictionaryOverride(std::nullopt);
        ScreenTest::TearDown();
        AppearanceUtil::resetAppearance();
        platform::SecureStore::standard().setSecret(QString());
    }
    QString stored() const { return platform::UserDefaults::standard().stringForKey("selectedMenu"); }

    qint64 unread = 0;
};

}  // namespace

TEST_F(SectionBase, TheBadgeShowsTheUnreadCountAndFollowsPushesWhileTheSectionIsVisible)
{
    unread = 3;
    auto* sales = show(new SalesController, Container::Navigation);
    processEvents();
    ASSERT_TRUE(sales->badgeLabel());
    // Three is neither zero nor the later twelve, so each expected text can come from just one
    // reading of the count.
    EXPECT_EQ(sales->badgeLabel()->text(), "3");
    EXPECT_TRUE(sales->badgeLabel()->isVisible());
    EXPECT_TRUE(sales->menuButton() && sales->menuButton()->isVisible());
    advance(500);
    screenshot("shell/base_center-unread_badge");

    // A count of zero hides the badge; the label still exists and can be asked for its text.
    unread = 0;
    platform::NotificationCenter::defaultCenter().post(kNotificationReceivedPushNotification);
    EXPECT_FALSE(sales->badgeLabel()->isVisible());

    // Covered by another screen: the push is counted when the section shows again.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    unread = 12;
    platform::NotificationCenter::defaultCenter().post(kNotificationReceivedPushNotification);
    // The text is still the "0" from the previous push although the count is already 12, which
    // shows that a covered section ignores the notification.
    EXPECT_EQ(sales->badgeLabel()->text(), "0");
    navigationController()->popViewController(false);
    processEvents();
    EXPECT_EQ(sales->badgeLabel()->text(), "12");
    EXPECT_TRUE(sales->badgeLabel()->isVisible());
}

TEST_F(SectionBase, OnlyTheSectionsOfTheMenuRememberThemselves)
{
    // A value put there beforehand tells a section that leaves the key alone from one that writes
    // to it.
    platform::UserDefaults::standard().setObject(QStringLiteral("Reports"), QStringLiteral("selectedMenu"));
    show(new ProductListController, Container::Navigation);
    processEvents();
    EXPECT_EQ(stored(), "Reports");
    navigationController()->pushViewController(new SalesController, false);
    processEvents();
    EXPECT_EQ(stored(), "Sales");
}

TEST_F(SectionBase, TheVisibleSectionObservesTheSignOutOnceHoweverOftenItAppears)
{
    auto* sales = show(new SalesController, Container::Navigation);
    // Covering and uncovering makes the section appear twice. If it registered on each appearance
    // without deregistering, the count below would be 2.
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    navigationController()->popViewController(false);
    processEvents();
    auto& center = platform::NotificationCenter::defaultCenter();
    EXPECT_EQ(center.observerCount(kNotificationNameLogout), 1);
    navigationController()->pushViewController(new platform::ui::ViewController, false);
    processEvents();
    // A covered section must not react to a sign-out, so no observer is left while another screen
    // is on top.
    EXPECT_EQ(center.observerCount(kNotificationNameLogout), 0);
    Q_UNUSED(sales);
}

TEST_F(SectionBase, TheLocalSignOutForgetsTheUserAndTheSessionAndShowsTheWalkthrough)
{
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
    platform::UserDefaults::standard().setObject(QStringLiteral("Sales"), QStringLiteral("selectedMenu"));
    int walkthroughs = 0;
    // Counting in place of the real route leaves the section on screen, so the same object can be
    // signed out a second time below.
    ShellHooks::shared().gotoWalkthroughScreen = [&walkthroughs] { ++walkthroughs; };
    auto* sales = show(new SalesController, Container::Navigation);
    sales->dismissModalStack();
    EXPECT_EQ(User::defaultUser(), nullptr);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(walkthroughs, 1);

    sales->dismissModalStack();  // nobody signed in: the rest still runs
    EXPECT_EQ(walkthroughs, 2);
}

// The service cannot be reached: the section still signs out here, the walkthrough takes the
// window and the failure shows on it as a toast.
TEST_F(SectionBase, ASignOutWithoutAConnectionEndsAtTheWalkthroughWithAToast)
{
    quint16 closedPort = 0;
    {
        // The system picks a free port for the probe, and leaving the block closes it again, so a
        // connection to that port should be refused at once instead of timing out.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    QJsonObject info = platform::Bundle::infoDictionary();
    QJsonObject settings = info.value("Settings").toObject();
    settings.insert("BASE_URL", QString("http://127.0.0.1:%1/").arg(closedPort));
    // The nested object is a copy, so the changed settings have to be put back before the
    // dictionary is installed.
    info.insert("Settings", settings);
    platform::Bundle::setInfoDictionaryOverride(info);
    AppStoryboards::registerAll();
    ShellHooks::shared().gotoWalkthroughScreen = [] { CredentialUtil::gotoWalkthroughScreen(nullptr); };
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
    show(new SalesController, Container::Navigation);

    platform::NotificationCenter::defaultCenter().post(kNotificationNameLogout);
    // The failed request is reported through the event loop, so the walkthrough is waited for and
    // not expected right after the post.
    EXPECT_TRUE(testsupport::waitUntil([] {
        return qobject_cast<NewWalkthroughController*>(ViewControllerUtil::getTopmostViewController()) != nullptr;
    }));
    EXPECT_EQ(User::defaultUser(), nullptr);
    auto* walkthrough = ViewControllerUtil::getTopmostViewController();
    ASSERT_NE(walkthrough, nullptr);
    // The toast is looked up on the walkthrough itself; one shown on the section it replaced would
    // not count.
    EXPECT_NE(platform::ui::Toast::current(walkthrough), nullptr);
}

#include "base_center_view_controller_test.moc"
