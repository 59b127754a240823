// The in-app web page on the real web engine with pages from a loopback server: the title from
// the opener or the page, links followed once in the same view, other schemes kept out, the
// header, share and close, and the failure with Retry for a site out of reach or an error answer
// that shows nothing.
#include "../transaction/viewer/viewer_test_support.h"

#include "app/storyboards.h"
#include "components/lk_button.h"
#include "components/web/web_page_failure_view.h"
#include "platform/localization.h"
#include "components/base_view_controller.h"
#include "components/lk_label.h"
#include "platform/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/web_view.h"
#include "platform/ui/window.h"
#include "screens/setting/open_web_controller.h"
#include "screens/shell/router.h"
#include "support/engine_view.h"
#include "support/laid_out.h"
#include "support/loopback_server.h"
#include "support/screen_test.h"
#include "utils/helpers.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

QByteArray page(const char* title, const char* body = "<p>Guide</p>")
{
    return QByteArray("<html><head><title>") + title + "</title></head><body>" + body + "</body></html>";
}

class OpenWebScreen : public ViewerScreenTest {
protected:
    void SetUp() override
    {
        ViewerScreenTest::SetUp();
        AppStoryboards::registerAll();
        server.serve("/guide", page("Guide home", "<h2>Guide</h2>"
                                                  "<p><a id='next' href='/chapter'>Chapter one</a></p>"
                                                  "<p><a id='mail' href='mailto:someone@contoh.invalid'>Write to us</a></p>"
                                                  "<p><a id='file' href='file:///etc/hostname'>A file</a></p>"));
        // The page names itself by how it was reached: from a link of the guide, or loaded anew
        // from outside the page (without the guide as its referrer).
        server.serve("/chapter", page("Chapter", "<script>document.title = document.referrer ? 'Chapter one'"
                                                 " : 'Chapter one, loaded again';</script>"));
    }
    OpenWebController* open(const QString& url, const QString& title = QString())
    {
        opener = show(new BaseViewController, Container::Navigation);
        Router::gotoWebView(opener, url, title);
        advance(platform::ui::Window::kTransitionMs + 50);
        auto* stack = qobject_cast<platform::ui::NavigationController*>(opener->presentedViewController());
        web = stack ? qobject_cast<OpenWebController*>(stack->rootViewController()) : nullptr;
        return web;
    }

    QWebEngineView* engine() const { return testsupport::engineViewOf(web->webView()); }
    QString title() const { return find<LKLabel>("lblTitle")->text(); }
    QString pageUrlPath() const { return engine()->url().path(); }
    void click(const char* link) { engine()->page()->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(link)); }
    // Taps the link with the mouse, where the page shows it.
    bool tap(const char* link)
    {
        QList<QVariant> centre;
        engine()->page()->runJavaScript(
            QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                           "return [r.left + r.width / 2, r.top + r.height / 2];})()").arg(link),
            [&](const QVariant& answer) { centre = answer.toList(); });
        if (!waitFor([&] { return centre.size() == 2; }))
            return false;
        QWidget* surface = engine()->focusProxy() ? engine()->focusProxy() : engine();
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(centre[0].toInt(), centre[1].toInt()));
        return true;
    }

    testsupport::LoopbackServer server;
    BaseViewController* opener = nullptr;
    OpenWebController* web = nullptr;
};

}  // namespace

TEST_F(OpenWebScreen, WithoutAGivenTitleTheHeaderFollowsThePagesAndATappedLinkLoadsOnce)
{
    ASSERT_TRUE(open(server.url("/guide").toString()));
    ASSERT_TRUE(engine());
    EXPECT_TRUE(web->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(find<QWidget>("vHeader")->height(), int(Helpers::getTopPadding()) + OpenWebController::kHeaderBarHeight);
    ASSERT_TRUE(waitFor([&] { return title() == "Guide home"; }));
    screenshot("setting/open_web-page");

    // The tapped link goes on as the page's own navigation: one load, with the guide as referrer,
    // not a second load started over it.
    ASSERT_TRUE(tap("next"));
    ASSERT_TRUE(waitFor([&] { return title() == "Chapter one"; }));
    EXPECT_EQ(pageUrlPath(), "/chapter");
    EXPECT_EQ(server.requestCount("/chapter"), 1);
    EXPECT_EQ(engine()->history()->count(), 2);
    EXPECT_EQ(web->presentedViewController(), nullptr);
}

// A help site out of reach shows the app's failure with Retry, not the engine's own page.
TEST_F(OpenWebScreen, ASiteOutOfReachShowsTheFailureWithRetry)
{
    int closedPort = 0;
    {
        testsupport::LoopbackServer gone;
        closedPort = gone.port();
    }
    ASSERT_TRUE(open(QStringLiteral("http://127.0.0.1:%1/help/id").arg(closedPort), "Help"));
    WebPageFailureView* failure = web->failureView();
    ASSERT_TRUE(failure);
    ASSERT_TRUE(waitFor([&] { return failure->isVisible(); }));
    EXPECT_TRUE(failure->retryButton()->isVisible());
    QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
    EXPECT_FALSE(failure->isVisible());
    ASSERT_TRUE(waitFor([&] { return failure->isVisible(); }));
}

// The engine reports an error answer alike whether it brought a page or nothing: an empty 500
// gives the failure with Retry in the page's place, and Retry loads the page again; an error
// answer with a page of its own shows that page.
TEST_F(OpenWebScreen, AnEmptyErrorAnswerShowsTheFailureWithRetryAndOneWithItsOwnPageShowsIt)
{
    server.serve("/help/id", QByteArray(), QStringLiteral("text/html"), 500);
    ASSERT_TRUE(open(server.url("/help/id").toString(), "Help"));
    WebPageFailureView* failure = web->failureView();
    ASSERT_TRUE(failure);
    ASSERT_TRUE(waitFor([&] { return failure->isVisible(); }));
    EXPECT_EQ(failure->message()->text(), platform::localized(QStringLiteral("WebView-LoadFailed")));
    ASSERT_TRUE(failure->retryButton()->isVisible());
    screenshot("setting/open_web-empty_error_answer");

    server.serve("/help/id", page("Help centre"));
    QTest::mouseClick(failure->retryButton(), Qt::LeftButton);
    EXPECT_FALSE(failure->isVisible());
    ASSERT_TRUE(waitFor([&] { return engine()->title() == "Help centre"; }));
    EXPECT_EQ(server.requestCount("/help/id"), 2);
    EXPECT_FALSE(failure->isVisible());

    // The page's own error page: once the load has failed and the page has been asked (a probe
    // in the same world answers after the question), the page shows and the failure does not.
    server.serve("/busy", page("Busy", "<p>Come back later</p>"), QStringLiteral("text/html"), 503);
    int failed = 0;
    QObject::connect(web->webView(), &platform::ui::WebView::loadingChanged, web,
            [&failed](const platform::ui::WebView::LoadEvent& event) {
                failed += event.status == platform::ui::WebView::LoadEvent::Status::Failed ? 1 : 0;
            });
    web->webView()->load(server.url("/busy"));
    ASSERT_TRUE(waitFor([&] { return failed == 1; }));
    bool probed = false;
    engine()->page()->runJavaScript(QStringLiteral("1"), QWebEngineScript::ApplicationWorld,
                                    [&probed](const QVariant&) { probed = true; });
    ASSERT_TRUE(waitFor([&] { return probed; }));
    processEvents();
    EXPECT_EQ(engine()->title(), "Busy");
    EXPECT_FALSE(failure->isVisible());
}

TEST_F(OpenWebScreen, AGivenTitleStaysOnEveryPage)
{
    ASSERT_TRUE(open(server.url("/guide").toString(), "Guide Book"));
    EXPECT_EQ(title(), "Guide Book");
    ASSERT_TRUE(waitFor([&] { return !engine()->title().isEmpty() && engine()->title() == "Guide home"; }));
    click("next");
    ASSERT_TRUE(waitFor([&] { return engine()->title() == "Chapter one"; }));
    processEvents();
    EXPECT_EQ(title(), "Guide Book");
}

TEST_F(OpenWebScreen, OnlyWebAddressesLoad)
{
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"http://127.0.0.1/a", true}, Case{"https://help.contoh.invalid/id", true},
                          Case{"file:///etc/hostname", false}, Case{"mailto:someone@contoh.invalid", false},
                          Case{"javascript:alert(1)", false}, Case{"data:text/html,<p>x</p>", false},
                          Case{"ftp://contoh.invalid/a", false}}) {
        EXPECT_EQ(OpenWebController::allowsNavigation(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
    }
    // A page's links to other schemes go nowhere; the page stays.
    ASSERT_TRUE(open(server.url("/guide").toString()));
    ASSERT_TRUE(waitFor([&] { return title() == "Guide home"; }));
    click("file");
    click("mail");
    click("next");
    ASSERT_TRUE(waitFor([&] { return title() == "Chapter one"; }));
    EXPECT_EQ(engine()->url().scheme(), "http");
}

TEST_F(OpenWebScreen, AShareWhileASheetIsShownReplacesItWithANewOne)
{
    const QUrl guide = server.url("/guide");
    ASSERT_TRUE(open(guide.toString()));
    QTest::mouseClick(find<QToolButton>("btnShare"), Qt::LeftButton);
    QPointer<platform::ui::ShareSheet> first = web->popoverShareController();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->isShown());
    // A second share while that sheet still shows (the button lies under the sheet's backdrop, so
    // it comes from code): the earlier sheet goes and a new one points at the share button.
    web->shareAction();
    platform::ui::ShareSheet* second = web->popoverShareController();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(second->isShown());
    EXPECT_EQ(second->item(), guide);
    EXPECT_TRUE(!first || !first->isShown());
    advance(300);
    EXPECT_TRUE(second->isShown());
}

TEST_F(OpenWebScreen, AnAddressThatIsNoWebPageLoadsNothing)
{
    ASSERT_TRUE(open("not a web address", "Privacy"));
    processEvents();
    EXPECT_EQ(title(), "Privacy");
    EXPECT_TRUE(engine() ? engine()->url().isEmpty() : true);
    // Share has nothing to offer either.
    QTest::mouseClick(find<QToolButton>("btnShare"), Qt::LeftButton);
    EXPECT_FALSE(web->popoverShareController());
}

TEST_F(OpenWebScreen, ShareOffersTheOpenedAddressAndCloseLeaves)
{
    const QUrl guide = server.url("/guide");
    ASSERT_TRUE(open(guide.toString()));
    ASSERT_TRUE(waitFor([&] { return title() == "Guide home"; }));
    click("next");
    ASSERT_TRUE(waitFor([&] { return title() == "Chapter one"; }));
    QTest::mouseClick(find<QToolButton>("btnShare"), Qt::LeftButton);
    platform::ui::ShareSheet* sheet = web->popoverShareController();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isShown());
    EXPECT_EQ(sheet->item(), guide);
    // One way out to the desktop's browser, and the copy.
    EXPECT_EQ(testsupport::findIn<QPushButton>(sheet->content(), "btnShareOpen")->text(), "Open in the default browser");
    EXPECT_TRUE(testsupport::findIn<QPushButton>(sheet->content(), "btnShareCopy"));
    advance(200);
    screenshot("setting/open_web-share");
    QTest::mouseClick(find<QToolButton>("btnClose"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

// The page's numbers as it lies on the phone, at both phone shapes: the header 44 high under the
// top inset and as wide as the window, the page filling the area under it.
TEST_F(OpenWebScreen, NumbersOnTheLaidOutWebPage)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        ASSERT_TRUE(open(server.url("/guide").toString(), QStringLiteral("Guide")));
        QWidget* header = find<QWidget>("vHeader");
        QWidget* area = web->viewMain();
        QWidget* page = web->webView();
        testsupport::expectLaidOut({
            {"header height", int(Helpers::getTopPadding()) + 44, [&] { return testsupport::frameIn(header).height(); }},
            {"header width", phone.width(), [&] { return testsupport::frameIn(header).width(); }},
            {"page under the header", 0,
             [&] { return testsupport::frameIn(area).top() - testsupport::frameIn(header).bottom() - 1; }},
            {"page as wide as its area", 0, [&] { return testsupport::frameIn(page).width() - area->width(); }},
            {"page as tall as its area", 0, [&] { return testsupport::frameIn(page).height() - area->height(); }},
            {"page at its area's top", 0, [&] { return testsupport::frameIn(page, area).top(); }},
        });
        close();
    }
}
