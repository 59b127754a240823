// The sign-on page screen with a recording page view and a fake view model: what it loads,
// what it lets the page load, the code exchange and both of its endings.
#include "fake_login_view_model.h"

#include "components/lk_loading_view.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/toast.h"
#include "screens/login/login_sso_controller.h"
#include "screens/login/sign_in_routes.h"
#include "utils/constants_sign_on.h"

#include "support/screen_test.h"

#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// A page view that records what the screen asks of it and shows a stand-in of the page.
class RecordingWebView : public platform::ui::WebView {
public:
    explicit RecordingWebView(QWidget* parent) : WebView(parent)
    {
        setObjectName(QStringLiteral("webView"));
        setStyleSheet(QStringLiteral("background: #f4f6f9;"));
        setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(this);
        auto* heading = new QLabel(QStringLiteral("Lekora ID"), this);
        heading->setStyleSheet(QStringLiteral("background: #1d2b4f; color: white; font-size: 26px; "
                                              "font-weight: bold; padding: 40px 24px 28px 24px;"));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(heading);
        layout->addStretch();
    }
    void load(const QUrl& url) override { loads << url; }
    void stop() override { ++stops; }
    void clearWebData() override { ++wipes; }

    QList<QUrl> loads;
    int stops = 0;
    int wipes = 0;
};

using Nav = platform::ui::WebView::NavigationType;

class SignOnPageScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::ui::WebView::setMaker([this](QWidget* parent) {
            auto* view = new RecordingWebView(parent);
            views << view;
            return view;
        });
        SignInRoutes::setSignedInRoute([this](platform::ui::ViewController*) { ++shellsOpened; });
        SignInRoutes::load();
        screen = new LoginSSOController;
        screen->setViewModel(std::make_unique<FakeLoginViewModel>(calls));
        screen->setSignOnRequest(SignOnRequest("state-1", "verifier-1"));
        show(screen);
        processEvents();
        ASSERT_EQ(views.size(), 1);
        page = views.first();
    }

    void TearDown() override
    {
        platform::ui::WebView::setMaker({});
        SignInRoutes::setSignedInRoute({});
        ScreenTest::TearDown();
    }

    static QUrl returnAddress(const QString& query)
    {
        QUrl url = SignOnRequest::redirectUrl();
        url.setQuery(query);
        return url;
    }

    bool loading() const { return screen->loadingView() && screen->loadingView()->isPresented(); }

    std::shared_ptr<FakeLoginViewModel::Calls> calls = std::make_shared<FakeLoginViewModel::Calls>();
    QList<QPointer<RecordingWebView>> views;
    LoginSSOController* screen = nullptr;
    RecordingWebView* page = nullptr;
    int shellsOpened = 0;
};

}  // namespace

TEST_F(SignOnPageScreen, ThePageOfThisVisitLoadsUnderTheOverlayAndFillsTheScreen)
{
    ASSERT_EQ(page->loads.size(), 1);
    const QUrlQuery query(page->loads.first());
    EXPECT_EQ(query.queryItemValue("state"), "state-1");
    EXPECT_EQ(query.queryItemValue("code_challenge"), SignOnRequest::challengeForVerifier("verifier-1"));
    EXPECT_EQ(page->width(), platform::Screen::main().width());
    EXPECT_EQ(page->height(), platform::Screen::main().height());
    EXPECT_TRUE(loading());
    advance(400);
    screenshot("login/login_sso-loading");

    Q_EMIT page->loadFinished(true);
    advance(1000);
    EXPECT_FALSE(loading());
    screenshot("login/login_sso-page");
}

TEST_F(SignOnPageScreen, WhatThePageMayLoad)
{
    const QUrl signOn(Constants::LoginSSO::fullURL());
    const QString host = signOn.scheme() + "://" + signOn.host();
    EXPECT_TRUE(page->decideNavigation(QUrl(host + "/help?code="), Nav::LinkClicked));
    EXPECT_TRUE(page->decideNavigation(QUrl(host + "/auth/other?code=abc"), Nav::Other));
    EXPECT_FALSE(page->decideNavigation(QUrl("https://attacker.test/?code=abc&state=state-1"), Nav::LinkClicked));
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=other"), Nav::Redirect));
    EXPECT_FALSE(page->decideNavigation(returnAddress("state=state-1"), Nav::Redirect));
    // A tapped link is loaded by the page alone, once.
    EXPECT_EQ(page->loads.size(), 1);
    EXPECT_TRUE(calls->exchanges.isEmpty());
}

TEST_F(SignOnPageScreen, TheSignInFormHidesThePageUnderTheAuthenticatingOverlay)
{
    Q_EMIT page->loadFinished(true);
    advance(1000);
    const QUrl signOn(Constants::LoginSSO::fullURL());
    const QString host = signOn.scheme() + "://" + signOn.host();
    EXPECT_TRUE(page->decideNavigation(QUrl(host + "/elsewhere"), Nav::FormSubmitted));
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(loading());

    EXPECT_TRUE(page->decideNavigation(QUrl(host + signOn.path()), Nav::FormSubmitted));
    EXPECT_FALSE(page->isVisible());
    ASSERT_TRUE(loading());
    EXPECT_EQ(screen->loadingView()->lblTitle()->text(),
              platform::Localization::shared().localized("Common-Authenticating", "Common"));
    advance(400);
    screenshot("login/login_sso-authenticating");
}

TEST_F(SignOnPageScreen, TheReturnWithACodeIsExchangedOnceAndOpensTheShell)
{
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    ASSERT_EQ(calls->exchanges, QStringList{"abc|verifier-1"});

    calls->pending(FakeLoginViewModel::someUser(), std::nullopt);
    processEvents();
    EXPECT_EQ(page->wipes, 1);
    EXPECT_EQ(shellsOpened, 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("SIGN_IN"), 1);
}

TEST_F(SignOnPageScreen, AFailedExchangeWipesThePageAndStacksAFreshOne)
{
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    ASSERT_TRUE(calls->pending);
    calls->pending(nullptr, FakeLoginViewModel::failure(422, "Invalid authorization code."));
    processEvents();
    EXPECT_EQ(page->wipes, 1);
    EXPECT_EQ(shellsOpened, 0);
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Invalid authorization code.");
    auto* fresh = qobject_cast<LoginSSOController*>(screen->presentedViewController());
    ASSERT_NE(fresh, nullptr);
    advance(1000);
    // The fresh page asks for a code of its own.
    ASSERT_EQ(views.size(), 2);
    ASSERT_EQ(views[1]->loads.size(), 1);
    EXPECT_NE(QUrlQuery(views[1]->loads.first()).queryItemValue("state"), "state-1");
}
