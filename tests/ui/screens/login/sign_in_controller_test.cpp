// The e-mail sign-in screen: the checks of its fields, the sign-in, the eye button and the
// forgot-password page, with a fake view model.
#include "fake_login_view_model.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "components/lk_loading_view.h"
#include "components/lk_text_field.h"
#include "platform/localization.h"
#include "platform/ui/toast.h"
#include "screens/login/sign_in_controller.h"
#include "screens/login/sign_in_routes.h"
#include "utils/constants_service.h"

#include "support/screen_test.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// Gives a test a fresh sign-in controller over a fake view model. Leaving the screen is recorded
// instead of performed: the two routes only count shells and collect the pages asked for.
class SignInScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The routes are static and their lambdas hold this fixture, so they must be in place
        // before a tap can use them and be emptied again in TearDown.
        SignInRoutes::setSignedInRoute([this](platform::ui::ViewController*) { ++shellsOpened; });
        SignInRoutes::setBrowserRoute([this](platform::ui::ViewController*, const QUrl& url, bool hideAddressBar) {
            browsed << url;
            addressBarHidden << hideAddressBar;
        });
        screen = new SignInController;
        // The controller takes ownership of the fake, so the test keeps its own access through the
        // shared `calls`.
        screen->setViewModel(std::make_unique<FakeLoginViewModel>(calls));
        show(screen);
        processEvents();
    }

    void TearDown() override
    {
        // Empty functions replace the lambdas while the fixture still exists; a route left behind
        // would point at a destroyed object in the next test.
        SignInRoutes::setSignedInRoute({});
        SignInRoutes::setBrowserRoute({});
        ScreenTest::TearDown();
    }

    void fill(const QString& email, const QString& password)
    {
        screen->txtEmail()->textField()->setText(email);
        screen->txtPassword()->textField()->setText(password);
    }

    // Returns an empty string when no toast is up, so a comparison with an expected text fails as
    // a plain mismatch and no null pointer is read.
    QString toast() const
    {
        const auto* current = platform::ui::Toast::current(screen);
        return current ? current->message() : QString();
    }

    static QString text(const char* key) { return platform::Localization::shared().localized(key, "Common"); }

    std::shared_ptr<FakeLoginViewModel::Calls> calls = std::make_shared<FakeLoginViewModel::Calls>();
    SignInController* screen = nullptr;
    int shellsOpened = 0;
    QList<QUrl> browsed;
    QList<bool> addressBarHidden;
};

}  // namespace

TEST_F(SignInScreen, EachFieldIsCheckedBeforeAnythingIsSent)
{
    screenshot("login/sign_in-empty");
    struct Case {
        const char* name;
        QString email;
        QString password;
        const char* toastKey;  // null: sent
    };
    // The rows fix the order of the checks. Two empty fields ask for the credentials, "owner@"
    // without a password complains about the e-mail, and only a valid e-mail gets as far as the
    // missing password. Blanks around the e-mail are not trimmed away.
    const Case cases[] = {
        {"both empty", "", "", "SignIn-FillCredential"},
        {"invalid e-mail, no password", "owner@", "", "SignIn-ValidEmail"},
        {"leading blank", " owner@lekora.test", "rahasia", "SignIn-ValidEmail"},
        {"trailing blank", "owner@lekora.test ", "rahasia", "SignIn-ValidEmail"},
        {"no password", "owner@lekora.test", "", "SignIn-FillCredential"},
        {"blank password sent as it is", "owner@lekora.test", "   ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One screen serves all the rows, so a sign-in recorded by an earlier row must not count
        // for this one.
        calls->signIns.clear();
        fill(c.email, c.password);
        screen->btnSignIn()->click();
        if (c.toastKey) {
            EXPECT_EQ(toast(), text(c.toastKey));
            EXPECT_TRUE(calls->signIns.isEmpty());
        } else {
            EXPECT_EQ(calls->signIns, QStringList{c.email + "|" + c.password});
        }
        // Three rows share this toast; the e-mail picks one of them for the picture.
        if (c.toastKey && QString(c.toastKey) == "SignIn-ValidEmail" && c.email == "owner@")
            screenshot("login/sign_in-invalid_email");
    }
}

TEST_F(SignInScreen, ASignInOpensTheShellWithTheFieldsEmptied)
{
    fill("owner@lekora.test", "rahasia");
    screen->btnSignIn()->click();
    ASSERT_EQ(calls->signIns.size(), 1);
    ASSERT_TRUE(screen->loadingView() && screen->loadingView()->isPresented());
    EXPECT_EQ(screen->loadingView()->lblTitle()->text(), text("Common-Authenticating"));
    advance(400);
    screenshot("login/sign_in-authenticating");

    // The fake holds its answer until the test calls `pending`, which is what lets the loading
    // view be checked first. A user without an error means success.
    calls->pending(FakeLoginViewModel::someUser(), std::nullopt);
    advance(1000);
    EXPECT_EQ(shellsOpened, 1);
    EXPECT_TRUE(screen->txtEmail()->textField()->text().isEmpty());
    EXPECT_TRUE(screen->txtPassword()->textField()->text().isEmpty());
    EXPECT_EQ(testsupport::analyticsEventsNamed("SIGN_IN"), 1);
}

TEST_F(SignInScreen, AFailedSignInShowsTheErrorAndKeepsWhatWasTyped)
{
    fill("owner@lekora.test", "wrong");
    screen->btnSignIn()->click();
    // Calling an unset callback would end the test program, so the test stops here if no sign-in
    // is waiting.
    ASSERT_TRUE(calls->pending);
    calls->pending(nullptr, FakeLoginViewModel::failure(401, "Invalid email or password."));
    advance(400);
    EXPECT_EQ(toast(), "Invalid email or password.");
    EXPECT_EQ(screen->txtEmail()->textField()->text(), "owner@lekora.test");
    EXPECT_EQ(screen->txtPassword()->textField()->text(), "wrong");
    EXPECT_EQ(shellsOpened, 0);
    // Passes both when no loading view exists and when one exists but is no longer presented.
    EXPECT_FALSE(screen->loadingView() && screen->loadingView()->isPresented());
    screenshot("login/sign_in-failed");
}

TEST_F(SignInScreen, TheEyeShowsTheStateAfterTheTap)
{
    fill("owner@lekora.test", "rahasia");
    QLineEdit* password = screen->txtPassword()->textField();
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    screen->btnPasswordVisible()->click();
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    // The icon names the present state, not what the next tap would do: On while the password is
    // readable.
    EXPECT_EQ(screen->passwordVisibleImageName(), "PasswordVisibilityOn");
    screenshot("login/sign_in-password_shown");
    screen->btnPasswordVisible()->click();
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(screen->passwordVisibleImageName(), "PasswordVisibilityOff");
}

TEST_F(SignInScreen, ForgotPasswordOpensThePageOfTheAppsLanguage)
{
    // The language changes while the same screen stays open, so the page has to be chosen at the
    // tap and not when the screen is built.
    platform::Localization::shared().setCurrentLanguage("id");
    screen->btnForgotPassword()->click();
    platform::Localization::shared().setCurrentLanguage("en");
    screen->btnForgotPassword()->click();
    ASSERT_EQ(browsed.size(), 2);
    EXPECT_EQ(browsed[0], QUrl(Constants::Endpoint::forgotPassProductionID()));
    EXPECT_EQ(browsed[1], QUrl(Constants::Endpoint::forgotPassProductionEN()));
    EXPECT_EQ(addressBarHidden, (QList<bool>{true, true}));
}
