// The session routes: each puts one screen, made by the screen factory, at the root of a window
// in place of the whole stack; a screen of another class under the identifier is not placed.
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "session/credential_util.h"

#include "support/screen_test.h"

namespace routes_test {

// Stands in for the start-up screen and keeps the flag the route hands over. Q_INTERFACES is what
// lets qobject_cast find StartUpScreenInput on a plain ViewController pointer.
class StartUpController : public platform::ui::ViewController, public StartUpScreenInput {
    Q_OBJECT
    Q_INTERFACES(StartUpScreenInput)
public:
    void setFromWalkthrough(bool value) override { fromWalkthrough = value; }
    bool fromWalkthrough = false;
};

class NewWalkthroughController : public platform::ui::ViewController {
    Q_OBJECT
};

class SignInController : public platform::ui::ViewController {
    Q_OBJECT
};

}  // namespace routes_test

namespace {

class SessionRoutes : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto& factory = platform::ui::ScreenFactory::shared();
        // Each registration is a maker and not an instance, so a route that asks twice for the
        // same identifier gets two separate screens.
        factory.registerScreen("Main", "StartUpController", [] { return new routes_test::StartUpController; });
        factory.registerScreen("NewWalkthroughController", "NewWalkthroughController",
                               [] { return new routes_test::NewWalkthroughController; });
        factory.registerScreen("Main", "SignInController", [] { return new routes_test::SignInController; });
        oldRoot = show(new platform::ui::ViewController);
        // A second screen over the root gives the window a stack of two; without it the later
        // check for no presented screens would hold from the start.
        oldRoot->presentViewController(new platform::ui::ViewController, false);
        processEvents();
    }

    // QPointer turns null when the object is deleted, so a test can ask whether the old root is
    // gone without touching freed memory.
    QPointer<platform::ui::ViewController> oldRoot;
};

}  // namespace

TEST_F(SessionRoutes, EachRouteReplacesTheWholeStackOfTheGivenWindow)
{
    CredentialUtil::gotoStartUpScreen(true, window());
    processEvents();
    auto* startUp = qobject_cast<routes_test::StartUpController*>(window()->rootViewController());
    ASSERT_NE(startUp, nullptr);
    EXPECT_TRUE(startUp->fromWalkthrough);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_TRUE(oldRoot.isNull());

    // The same route again, now from a start-up screen. The pointer is read afresh afterwards
    // because the screen it named has been replaced.
    CredentialUtil::gotoStartUpScreen(false, window());
    processEvents();
    startUp = qobject_cast<routes_test::StartUpController*>(window()->rootViewController());
    ASSERT_NE(startUp, nullptr);
    EXPECT_FALSE(startUp->fromWalkthrough);

    // Without a window: the key window.
    CredentialUtil::gotoWalkthroughScreen(nullptr);
    processEvents();
    EXPECT_NE(qobject_cast<routes_test::NewWalkthroughController*>(window()->rootViewController()), nullptr);

    CredentialUtil::gotoSignInScreen(window());
    processEvents();
    EXPECT_NE(qobject_cast<routes_test::SignInController*>(window()->rootViewController()), nullptr);
}

TEST_F(SessionRoutes, AScreenOfAnotherClassUnderTheIdentifierIsNotPlaced)
{
    // Registers the same pair again, so the factory now answers with a plain ViewController, which
    // is no StartUpController.
    platform::ui::ScreenFactory::shared().registerScreen("Main", "StartUpController",
                                                         [] { return new platform::ui::ViewController; });
    CredentialUtil::gotoStartUpScreen(false, window());
    processEvents();
    // The old root must be both alive and still in place: had it been deleted, data() would be
    // null and differ from a root that is set.
    EXPECT_EQ(window()->rootViewController(), oldRoot.data());
}

#include "credential_routes_test.moc"
