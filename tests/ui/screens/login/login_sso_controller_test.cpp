// The sign-on page screen with a recording page view and a fake view model: what it loads,
// what it and the frames inside it let load, the code exchange and both of its endings; and the
// frames inside the page on the real web engine.
#include "app/storyboards.h"
#include "fake_login_view_model.h"

#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_loading_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/main_queue.h"
#include "platform/ui/toast.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/window.h"
#include "screens/login/login_sso_controller.h"
#include "screens/login/sign_in_routes.h"
#include "session/credential_util.h"
#include "utils/constants_sign_on.h"

#include "support/engine_view.h"
#include "support/loopback_server.h"
#include "support/screen_test.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <functional>
#include <optional>
#include <utility>

namespace {

// A page view that records what the screen asks of it and shows a stand-in of the page.
class RecordingWebView : public platform::ui::WebView {
public:
    // Builds a fixed heading over an empty area, so screenshots show a recognisable page while
    // nothing is fetched.
    explicit RecordingWebView(QWidget* parent) : WebView(parent)
    {
        setObjectName(QStringLiteral("webView"));
        setStyleSheet(QStringLiteral("background: #f4f6f9;"));
        // A QWidget subclass does not paint a style sheet background by itself; this attribute
        // makes it do so.
        setAttribute(Qt::WA_StyledBackground, true);
        auto* layout = new QVBoxLayout(this);
        auto* heading = new QLabel(QStringLiteral("Lekora ID"), this);
        heading->setStyleSheet(QStringLiteral("background: #1d2b4f; color: white; font-size: 26px; "
                                              "font-weight: bold; padding: 40px 24px 28px 24px;"));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(heading);
        layout->addStretch();
    }
    // Only notes the address. No load ever ends by itself here, so a test that needs the end of
    // one emits loadFinished on the page.
    void load(const QUrl& url) override { loads << url; }
    void stop() override { ++stops; }
    void clearWebData() override { ++wipes; }

    QList<QUrl> loads;
    int stops = 0;
    int wipes = 0;
};

using Nav = platform::ui::WebView::NavigationType;

// Shows a sign-on screen with known state and verifier over recording fakes. Tests play the engine
// by calling decideNavigation or emitting loadFinished, and play the service by calling the
// completion kept in calls->pending.
class SignOnPageScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Must be in place before the screen is shown, since the screen gets its page from this
        // maker. Each page made is added to views, which therefore also tells how many pages the
        // screen has asked for.
        platform::ui::WebView::setMaker([this](QWidget* parent) {
            auto* view = new RecordingWebView(parent);
            views << view;
            return view;
        });
        // Counts the openings of the shell instead of building one.
        SignInRoutes::setSignedInRoute([this](platform::ui::ViewController*) { ++shellsOpened; });
        AppStoryboards::registerAll();
        screen = new LoginSSOController;
        screen->setViewModel(std::make_unique<FakeLoginViewModel>(calls));
        // Given before the screen is shown, so that the first address loaded already carries
        // state-1 and the challenge of verifier-1.
        screen->setSignOnRequest(SignOnRequest("state-1", "verifier-1"));
        show(screen);
        processEvents();
        // A failed ASSERT in SetUp keeps the test body from running, so no test uses page while it
        // is null.
        ASSERT_EQ(views.size(), 1);
        page = views.first();
    }

    void TearDown() override
    {
        // Both the maker and the route hold lambdas that captured this fixture. They are global,
        // so they are cleared before the fixture goes away.
        platform::ui::WebView::setMaker({});
        SignInRoutes::setSignedInRoute({});
        ScreenTest::TearDown();
    }

    // The registered return address with the given query in place of its own;
    // "code=abc&state=state-1" makes the answer that fits the request set in SetUp.
    static QUrl returnAddress(const QString& query)
    {
        QUrl url = SignOnRequest::redirectUrl();
        url.setQuery(query);
        return url;
    }

    // The overlay may not exist yet, and one that exists may have been dismissed, so both are
    // checked.
    bool loading() const { return screen->loadingView() && screen->loadingView()->isPresented(); }

    // Shared with every fake view model the test makes, so the records outlive the screen that
    // owns the view model.
    std::shared_ptr<FakeLoginViewModel::Calls> calls = std::make_shared<FakeLoginViewModel::Calls>();
    QList<QPointer<RecordingWebView>> views;
    LoginSSOController* screen = nullptr;
    // The first page only, and not owned. Once the screen replaces its page this pointer dangles;
    // tests then go through views or screen->webView().
    RecordingWebView* page = nullptr;
    int shellsOpened = 0;
};

}  // namespace

TEST_F(SignOnPageScreen, ThePageOfThisVisitLoadsUnderTheOverlayAndFillsTheScreen)
{
    ASSERT_EQ(page->loads.size(), 1);
    const QUrlQuery query(page->loads.first());
    EXPECT_EQ(query.queryItemValue("state"), "state-1");
    // The address carries the challenge derived from the verifier; the verifier itself turns up
    // later, in the recorded exchange.
    EXPECT_EQ(query.queryItemValue("code_challenge"), SignOnRequest::challengeForVerifier("verifier-1"));
    EXPECT_EQ(page->width(), platform::Screen::main().width());
    EXPECT_EQ(page->height(), platform::Screen::main().height());
    EXPECT_TRUE(loading());
    advance(400);
    screenshot("login/login_sso-loading");

    // Plays the engine's report that the page arrived. The overlay is then given a second of the
    // app's clock to go away.
    Q_EMIT page->loadFinished(true);
    advance(1000);
    EXPECT_FALSE(loading());
    screenshot("login/login_sso-page");
}

// A session the service ended (a 403 answer) brings the user here with a word of why, once; a sign-on
// page opened otherwise says nothing of it.
TEST_F(SignOnPageScreen, AfterTheServiceEndedTheSessionThePageSaysWhyOnce)
{
    // The screen from SetUp was opened before any forced logout, so it has nothing to tell.
    EXPECT_TRUE(screen->arrNotification().isEmpty());
    CredentialUtil::forceLogout();
    // One logout, then two screens in a row. The first pass (true) expects the session-ended text
    // and the second (false) an empty one, which shows that the first screen used the reason up.
    for (const bool ended : {true, false}) {
        SCOPED_TRACE(ended);
        close();
        screen = new LoginSSOController;
        screen->setViewModel(std::make_unique<FakeLoginViewModel>(calls));
        show(screen);
        advance(platform::ui::Window::kTransitionMs);
        EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()),
                  ended ? platform::localized("SignOn-SessionEnded") : QString());
        if (ended)
            screenshot("login/login_sso-session_ended");
    }
}

TEST_F(SignOnPageScreen, WhatThePageMayLoad)
{
    const QUrl signOn(Constants::LoginSSO::fullURL());
    // Scheme and host of the sign-on page without its path, so the cases below can vary the path
    // alone.
    const QString host = signOn.scheme() + "://" + signOn.host();
    EXPECT_TRUE(page->decideNavigation(QUrl(host + "/help?code="), Nav::LinkClicked));
    // A code on another path of the sign-on host is ordinary content: the path has to be that of
    // the return address before a code counts.
    EXPECT_TRUE(page->decideNavigation(QUrl(host + "/auth/other?code=abc"), Nav::Other));
    // Another host is refused even though the query holds a code and the state of this visit.
    EXPECT_FALSE(page->decideNavigation(QUrl("https://attacker.test/?code=abc&state=state-1"), Nav::LinkClicked));
    // The return address is never loaded as a page. Here the state differs from state-1, and in
    // the next line the code is absent, so neither leads to an exchange.
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=other"), Nav::Redirect));
    EXPECT_FALSE(page->decideNavigation(returnAddress("state=state-1"), Nav::Redirect));
    // A tapped link is loaded by the page alone, once.
    EXPECT_EQ(page->loads.size(), 1);
    EXPECT_TRUE(calls->exchanges.isEmpty());
}

TEST_F(SignOnPageScreen, TheSignInFormHidesThePageUnderTheAuthenticatingOverlay)
{
    // Ends the first load, so that the overlay seen further down can come only from the submitted
    // form.
    Q_EMIT page->loadFinished(true);
    advance(1000);
    const QUrl signOn(Constants::LoginSSO::fullURL());
    const QString host = signOn.scheme() + "://" + signOn.host();
    // A form sent to another path of the same host leaves the page showing; only the path of the
    // sign-on page itself means that the user is signing in.
    EXPECT_TRUE(page->decideNavigation(QUrl(host + "/elsewhere"), Nav::FormSubmitted));
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(loading());

    // Built from scheme, host and path without the query, so the match cannot depend on the
    // parameters of the first load.
    EXPECT_TRUE(page->decideNavigation(QUrl(host + signOn.path()), Nav::FormSubmitted));
    EXPECT_FALSE(page->isVisible());
    // An ASSERT, because the next check goes through loadingView(), which may be null while
    // nothing is loading.
    ASSERT_TRUE(loading());
    EXPECT_EQ(screen->loadingView()->lblTitle()->text(),
              platform::Localization::shared().localized("Common-Authenticating", "Common"));
    advance(400);
    screenshot("login/login_sso-authenticating");
}

TEST_F(SignOnPageScreen, TheReturnWithACodeIsExchangedOnceAndOpensTheShell)
{
    // The answer is false because the address is not to be loaded: the screen takes the code from
    // it and starts the exchange. The second, identical return is refused as well but must not
    // start another.
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    ASSERT_EQ(calls->exchanges, QStringList{"abc|verifier-1"});

    // Answers the exchange as the service would on success: a stored user and no error.
    calls->pending(FakeLoginViewModel::someUser(), std::nullopt);
    processEvents();
    // The page's web data is cleared after a success too, not just after a failure.
    EXPECT_EQ(page->wipes, 1);
    EXPECT_EQ(shellsOpened, 1);
    EXPECT_EQ(testsupport::analyticsEventsNamed("SIGN_IN"), 1);
}

TEST_F(SignOnPageScreen, AFailedExchangeWipesThePageAndReplacesItWithAFreshOne)
{
    // Hides the page under the authenticating overlay first, as in a real visit, so the failure
    // has to bring the screen back from that state.
    EXPECT_TRUE(page->decideNavigation(QUrl(Constants::LoginSSO::fullURL()), Nav::FormSubmitted));
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    // Calling an empty std::function throws, so the test stops here if no exchange was started.
    ASSERT_TRUE(calls->pending);
    calls->pending(nullptr, FakeLoginViewModel::failure(422, "Invalid authorization code."));
    // Checked before events run, while the spent page still exists; after processEvents it is
    // deleted and page must not be used.
    EXPECT_EQ(page->wipes, 1);
    processEvents();
    EXPECT_EQ(shellsOpened, 0);
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Invalid authorization code.");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // The fresh page, in place of the spent one, asks for a code of its own; the message shows over it.
    EXPECT_TRUE(views[0].isNull());
    // Fixes the count at two before views[1] is read: the spent page and a single fresh one.
    ASSERT_EQ(views.size(), 2);
    ASSERT_EQ(screen->webView(), views[1]);
    EXPECT_TRUE(views[1]->isVisible());
    ASSERT_EQ(views[1]->loads.size(), 1);
    const QString state = QUrlQuery(views[1]->loads.first()).queryItemValue("state");
    // A new request has been made: its state differs from the spent state-1 and is the one the
    // screen now holds, so a late return with the old state would no longer match.
    EXPECT_NE(state, "state-1");
    EXPECT_EQ(state, screen->signOnRequest().state());
    advance(400);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(platform::ui::Toast::current(screen)->isVisible());
    screenshot("login/login_sso-failed");

    // Its code is exchanged with its own verifier.
    EXPECT_FALSE(views[1]->decideNavigation(returnAddress("code=def&state=" + state), Nav::Redirect));
    // The first entry is still abc with verifier-1. The second must pair def with the verifier of
    // the new request, since a code is bound to the challenge its own page was loaded with.
    ASSERT_EQ(calls->exchanges.size(), 2);
    EXPECT_EQ(calls->exchanges[1], "def|" + screen->signOnRequest().codeVerifier());
}

TEST_F(SignOnPageScreen, RepeatedFailedExchangesLeaveOneSignOnPage)
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Page and state are read anew on each turn, because every failure replaces both; those of
        // the turn before would be refused or gone.
        auto* current = screen->webView();
        ASSERT_NE(current, nullptr);
        const QString state = screen->signOnRequest().state();
        EXPECT_FALSE(current->decideNavigation(returnAddress("code=c" + QString::number(attempt) + "&state=" + state),
                                               Nav::Redirect));
        ASSERT_TRUE(calls->pending);
        // Empties pending before the call, so the ASSERT above fails on the next turn if that turn
        // starts no exchange, instead of finding the old completion. Turns 0 to 5 send c0 to c5,
        // six exchanges in all.
        std::exchange(calls->pending, {})(nullptr, FakeLoginViewModel::failure(422, "Invalid authorization code."));
        processEvents();
        advance(1000);
    }
    EXPECT_EQ(calls->exchanges.size(), 6);
    int screens = 0;
    int pages = 0;
    // allWidgets lists every living widget of the application, hidden and parentless ones
    // included, so a page or screen left behind by an earlier turn is counted.
    for (QWidget* widget : QApplication::allWidgets()) {
        screens += qobject_cast<LoginSSOController*>(widget) ? 1 : 0;
        // RecordingWebView has no Q_OBJECT of its own, so qobject_cast cannot be used for it.
        pages += dynamic_cast<RecordingWebView*>(widget) ? 1 : 0;
    }
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(SignOnPageScreen, AFrameInsideThePageNeverLoadsTheReturnAddress)
{
    const QUrl signOn(Constants::LoginSSO::fullURL());
    const QString host = signOn.scheme() + "://" + signOn.host();
    // Four forms of the return address by four kinds of navigation, sixteen refusals. The first
    // form would be a valid answer if the page itself went there, so what counts for a frame is
    // the address and not its query.
    for (const QUrl& url : {returnAddress("code=abc&state=state-1"), returnAddress("code=abc&state=other"),
                            returnAddress("state=state-1"), returnAddress(QString())}) {
        SCOPED_TRACE(url.toString().toStdString());
        for (const Nav type : {Nav::Redirect, Nav::LinkClicked, Nav::FormSubmitted, Nav::Other})
            EXPECT_FALSE(page->decideFrameNavigation(url, type));
    }
    // Other frames load, and nothing was exchanged.
    EXPECT_TRUE(page->decideFrameNavigation(QUrl(host + "/captcha?code=abc&state=state-1"), Nav::Other));
    // Frames are freer than the page in one respect: another host may load in them, while the page
    // refuses it.
    EXPECT_TRUE(page->decideFrameNavigation(QUrl("https://frames.test/widget"), Nav::Other));
    EXPECT_TRUE(calls->exchanges.isEmpty());
    EXPECT_EQ(shellsOpened, 0);
    // The page itself still hands its code over.
    EXPECT_FALSE(page->decideNavigation(returnAddress("code=abc&state=state-1"), Nav::Redirect));
    EXPECT_EQ(calls->exchanges, QStringList{"abc|verifier-1"});
}

namespace {

// The sign-on page on the real web engine, with pages from a loopback server on the sign-on host.
class SignOnPageOnTheEngine : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // From here on the screens get pages of the real engine, unless showAt puts its own maker
        // in place.
        platform::ui::WebEngineView::install();
        SignInRoutes::setSignedInRoute([this](platform::ui::ViewController*) { ++shellsOpened; });
    }

    void TearDown() override
    {
        // The screen goes first: its page may still count loads through a pointer into this
        // fixture and talk to its server.
        close();
        platform::ui::WebView::setMaker({});
        SignInRoutes::setSignedInRoute({});
        ScreenTest::TearDown();
    }

    // A sign-on screen whose page, on the real engine, loads `address` each time the screen loads
    // its page (the sign-on page at an address of the test's own).
    LoginSSOController* showAt(const QUrl& address)
    {
        // Set before the screen exists, so its page is already a PageAtAddress. The address is
        // captured by value because the maker outlives this call.
        platform::ui::WebView::setMaker([this, address](QWidget* parent) -> platform::ui::WebView* {
            return new PageAtAddress(parent, address, &loads);
        });
        auto* screen = new LoginSSOController;
        screen->setViewModel(std::make_unique<FakeLoginViewModel>(calls));
        screen->setSignOnRequest(SignOnRequest("state-1", "verifier-1"));
        show(screen);
        return screen;
    }

    // Runs the app until `condition` holds, without moving its deferred-work clock (no time-out
    // of the app's runs out meanwhile).
    static bool engineWaitFor(const std::function<bool()>& condition)
    {
        // Keeps the event loop running for up to 20 seconds of real time and returns false if the
        // condition still does not hold.
        return QTest::qWaitFor(condition, 20000);
    }

    // The engine's load that `view` ends next (failed or succeeded); false when none ends in time.
    static bool waitForLoadEnd(platform::ui::WebView* view)
    {
        using Status = platform::ui::WebView::LoadEvent::Status;
        bool ended = false;
        const QMetaObject::Connection watch = QObject::connect(
            view, &platform::ui::WebView::loadingChanged, view, [&](const platform::ui::WebView::LoadEvent& event) {
                // Other statuses, such as the start of a load, are passed over. Once true, ended
                // stays true whatever event follows.
                ended = ended || event.status == Status::Failed || event.status == Status::Succeeded;
            });
        const bool inTime = engineWaitFor([&] { return ended; });
        // The lambda writes to a local of this function, so it must not stay connected after the
        // return.
        QObject::disconnect(watch);
        return inTime;
    }

    // What the page shows, asked after everything asked before it.
    static std::optional<bool> pageShowsSomething(platform::ui::WebView* view)
    {
        // Stays empty if no answer comes in time, which keeps "no answer" apart from "nothing on
        // the page".
        std::optional<bool> shows;
        view->askHasContent([&](bool hasContent) { shows = hasContent; });
        engineWaitFor([&] { return shows.has_value(); });
        return shows;
    }

    static bool failureShown(LoginSSOController* screen)
    {
        // The failure view may not exist before the first failure, and may exist but be hidden
        // after Retry.
        return screen->unreachableView() && screen->unreachableView()->isVisible();
    }

    // The real engine's page, loading its own address whatever it is asked to load.
    class PageAtAddress : public platform::ui::WebEngineView {
    public:
        PageAtAddress(QWidget* parent, QUrl address, int* loads)
            : WebEngineView(parent), address_(std::move(address)), loads_(loads)
        {
        }
        // Ignores the address asked for, counts the request and loads the fixed one. The screen
        // still decides when to load, so a Retry shows as a second count.
        void load(const QUrl&) override
        {
            ++*loads_;
            WebEngineView::load(address_);
        }

    private:
        QUrl address_;
        // Points to the fixture's counter and is not owned; the fixture must outlive the page.
        int* loads_;
    };

    std::shared_ptr<FakeLoginViewModel::Calls> calls = std::make_shared<FakeLoginViewModel::Calls>();
    // A member, so it is destroyed only after TearDown has closed the screen whose page asks it
    // for content.
    testsupport::LoopbackServer server;
    int shellsOpened = 0;
    int loads = 0;
};

}  // namespace

// However the engine fails to bring the sign-on page (refused by itself, nothing listening, an
// error answer with nothing in it), the failure shows with Retry as soon as the engine tells, and
// Retry loads the page again; the service's own error page shows as it came.
TEST_F(SignOnPageOnTheEngine, EveryLoadThatBringsNoPageIsTheFailureWithRetry)
{
    // Both answers are errors, but this one has an empty body and the next has text. The pair
    // shows that content, not the status code, decides whether the failure view appears.
    server.serve("/down", QByteArray(), QStringLiteral("text/html"), 500);
    server.serve("/maintenance", "<h1>Down for maintenance</h1>", QStringLiteral("text/html"), 503);
    struct Case {
        const char* name;
        QUrl address;
        bool failure;
    };
    const QList<Case> cases = {
        {"an unsafe port, refused by the engine", QUrl(QStringLiteral("http://127.0.0.1:9/auth")), true},
        {"a port nothing listens on", QUrl(testsupport::closedPortAddress() + QStringLiteral("auth")), true},
        {"an error answer with nothing", server.url(QStringLiteral("/down")), true},
        {"the service's own error page", server.url(QStringLiteral("/maintenance")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from zero, so the count is 1 after the screen shows and 2 after Retry.
        loads = 0;
        LoginSSOController* screen = showAt(c.address);
        processEvents();
        platform::ui::WebView* page = screen->webView();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(loads, 1);
        ASSERT_TRUE(waitForLoadEnd(page));
        if (!c.failure) {
            // An answer of true is required: both a blank page and no answer at all fail here.
            EXPECT_EQ(pageShowsSomething(page), std::optional<bool>(true));
            EXPECT_FALSE(failureShown(screen));
            EXPECT_TRUE(page->isVisible());
            close();
            continue;
        }
        // The failure may show slightly after the load ends, so it is waited for. The app's own
        // clock stands still meanwhile, so the view cannot be owed to a time-out.
        ASSERT_TRUE(engineWaitFor([&] { return failureShown(screen); }));
        EXPECT_FALSE(page->isVisible());
        LKEmptyView* failure = screen->unreachableView();
        EXPECT_EQ(failure->textLabel()->text(), platform::localized("SignOn-Unreachable-Title"));
        ASSERT_TRUE(failure->btnAction()->isVisible());
        EXPECT_EQ(failure->btnAction()->text(), platform::localized("Common-Retry"));

        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        // No events are run after the click, so the new load, the hidden failure and the visible
        // page must all come from the click itself.
        EXPECT_EQ(loads, 2);
        EXPECT_FALSE(failureShown(screen));
        EXPECT_TRUE(page->isVisible());
        // The address is just as unreachable the second time, so the failure has to come back
        // after the retried load as well.
        ASSERT_TRUE(waitForLoadEnd(page));
        EXPECT_TRUE(engineWaitFor([&] { return failureShown(screen); }));
        close();
    }
    EXPECT_TRUE(calls->exchanges.isEmpty());
}

TEST_F(SignOnPageOnTheEngine, AFrameInsideThePageNeverLoadsTheReturnAddress)
{
    // The return address on this server's port: scheme, host and path are those registered.
    QUrl callback = SignOnRequest::redirectUrl();
    // The loopback server can see a request for the return address only if that address names the
    // local host; otherwise the zero count below would prove nothing.
    ASSERT_EQ(callback.host(), "127.0.0.1");
    callback.setPort(server.port());
    callback.setQuery("code=abc&state=state-1");
    // Served like any other page, so that a frame that did get through would be counted by the
    // server.
    server.serve(callback.path(), "<p>caught</p>");
    server.serve("/frame", "<p>frame</p>");
    // Two frames side by side: an ordinary one that must load, and one at the return address with
    // a fitting code and state.
    server.serve("/page", "<html><head><title>Frames</title></head><body>"
                          "<iframe src=\"/frame\"></iframe><iframe src=\"" + callback.toEncoded() +
                              "\"></iframe></body></html>");

    auto* screen = new LoginSSOController;
    screen->setViewModel(std::make_unique<FakeLoginViewModel>(calls));
    screen->setSignOnRequest(SignOnRequest("state-1", "verifier-1"));
    show(screen);
    processEvents();
    auto* engine = qobject_cast<platform::ui::WebEngineView*>(screen->webView());
    ASSERT_NE(engine, nullptr);

    const QUrl pageUrl = server.url("/page");
    bool loaded = false;
    // Showing the screen has already started a load of the sign-on address, whose end may be
    // reported here too. Only a successful end at pageUrl counts.
    QObject::connect(testsupport::engineViewOf(engine), &QWebEngineView::loadFinished, engine, [&](bool ok) {
        loaded = loaded || (ok && testsupport::engineViewOf(engine)->url() == pageUrl);
    });
    engine->load(pageUrl);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Moves the app's deferred work on by 50 ms at each poll, so work queued by the screen
        // also runs while the engine loads.
        platform::MainQueue::advance(50);
        return loaded;
    }, 20000));
    // The ordinary frame was fetched, so the frames of the page were really processed; that gives
    // the zero for the return address its meaning.
    EXPECT_EQ(server.requestCount("/frame"), 1);
    EXPECT_EQ(server.requestCount(callback.path()), 0);
    EXPECT_TRUE(calls->exchanges.isEmpty());
    EXPECT_EQ(shellsOpened, 0);
}
