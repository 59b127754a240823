// The in-app browser on the real web engine, with pages from a loopback server: title and domain,
// progress, history buttons, the self-close on the web sign-in page, refused addresses, local
// files, a failed load with its retry, an error answer without a page of its own, the share
// popover and the attachment opening of the base screen.
#include "components/base_view_controller.h"
#include "components/web/qw_web_view_controller.h"
#include "components/web/web_page_failure_view.h"
#include "kit_screen_fixture.h"
#include "models/trans_attachment.h"
#include "platform/app_paths.h"
#include "platform/ui/web_engine_view.h"
#include "utils/uiimage_ext.h"
#include "support/engine_view.h"
#include "support/loopback_server.h"
#include "support/screen_test.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

using platform::MainQueue;

namespace {

// Takes the links that "open in browser" hands to the system.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so comparing the whole list also notices a link handed over twice.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices finds this by the name given to setUrlHandler, so it must stay a slot
    // called "open" that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// The engine's view under the browser's page, for what only the engine knows.
QWebEngineView* engineOf(QWWebViewController* browser)
{
    return testsupport::engineViewOf(browser->webView());
}

// Both texts go into the markup unescaped. The title is what shows() waits for, so pages visited
// one after another in a test need different titles.
QByteArray page(const char* title, const char* body = "<p>Hello</p>")
{
    return QByteArray("<html><head><title>") + title + "</title></head><body>" + body + "</body></html>";
}

class WebViewControllerUi : public KitScreenTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with just these four
    // addresses and adds its own to the same server.
    void SetUp() override
    {
        KitScreenTest::SetUp();
        server.serve("/a", page("Invoice INV-001"));
        server.serve("/b", page("Second page"));
        // The page leaves by its own script once it has arrived, so the browser meets the sign-in
        // address as a navigation begun by a page, not as the address it was opened with.
        server.serve("/login", page("Leaving", "<script>location.href='/users/sign_in';</script>"));
        server.serve("/users/sign_in", page("Sign in"));
    }

    // Returns when the opening transition is over, not when the page has loaded. A test that needs
    // the page must still wait with shows() or waitFor().
    QWWebViewController* open(const QUrl& url, bool hideAddressBar = false)
    {
        auto* browser = new QWWebViewController(url);
        browser->setHideAddressBar(hideAddressBar);
        browser->showFromController(screen);
        MainQueue::advance(platform::ui::Window::kTransitionMs);
        return browser;
    }

    // Runs the real event loop (the engine works in other processes) until `done`, advancing the
    // test clock as it goes so that the bar's animations end.
    template <class F>
    bool waitFor(F done)
    {
        // The condition is tried again and again for up to 20 real seconds. Each try moves the
        // test clock by 50 ms however little real time has passed, so the two clocks do not run in
        // step. A timeout only gives false, which is why callers wrap the wait in ASSERT_TRUE.
        return QTest::qWaitFor([&] {
            MainQueue::advance(50);
            return done();
        }, 20000);
    }

    // Waits until the page titled `title` has finished loading.
    bool shows(QWWebViewController* browser, const QString& title)
    {
        // Both halves are needed: a title can be known before the load is over, and a progress of
        // 1 may be left from the page before or come from a load that failed.
        return waitFor([&] { return browser->getWebTitle() == title && browser->progressProxy()->progress() == 1.0f; });
    }

    // The tests build their addresses with url() and port() instead of assuming a fixed port.
    testsupport::LoopbackServer server;
};

TEST_F(WebViewControllerUi, LoadsThePageAndShowsItsTitleDomainAndFullProgress)
{
    QWWebViewController* browser = open(server.url("/a"));
    // The page is shown in the app's one engine view, the one the sign-on page uses too.
    ASSERT_TRUE(engineOf(browser));
    // Asked without waiting for the load: the line under the title comes from the address, port
    // included, and not from the page.
    EXPECT_EQ(browser->getWebSubtitle(), QStringLiteral("127.0.0.1:%1").arg(server.port()));
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    // The bar grows towards the reported progress in an animation on the test clock. Without this
    // step shownFraction() could still lag behind progress().
    MainQueue::advance(platform::ui::WebProgressView::kGrowMs);
    EXPECT_FLOAT_EQ(browser->progressProxy()->progress(), 1.0f);
    ASSERT_TRUE(browser->progressView());
    EXPECT_DOUBLE_EQ(browser->progressView()->shownFraction(), 1.0);
    EXPECT_FALSE(browser->hasExtraButtons());
    EXPECT_EQ(browser->findChildren<QToolButton*>("btnBack").size(), 0);
    // The title view lives in the navigation bar and not in the browser's own widget tree, so the
    // tests look up its labels from the window.
    EXPECT_EQ(browser->titleView()->parentWidget(), browser->navigationController()->navigationBar());
    testsupport::saveScreenshot(window.get(), "kit/qw_web_view_controller-page");
}

TEST_F(WebViewControllerUi, HistoryButtonsAppearOnceGoingBackIsPossible)
{
    QWWebViewController* browser = open(server.url("/a"));
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    // Going to the second address in the same browser gives the history its second entry. With
    // only /a there was nothing to go back to.
    browser->navigateToURL(server.url("/b"));
    ASSERT_TRUE(shows(browser, "Second page"));
    ASSERT_TRUE(browser->hasExtraButtons());
    auto* back = testsupport::findIn<QToolButton>(window.get(), "btnBack");
    auto* forward = testsupport::findIn<QToolButton>(window.get(), "btnForward");
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    testsupport::saveScreenshot(window.get(), "kit/qw_web_view_controller-history");
    // The title is "Second page" at this moment, so the wait below cannot pass on the old state.
    // The two button pointers are used again afterwards: going back must keep the buttons and only
    // swap which one is enabled.
    QTest::mouseClick(back, Qt::LeftButton);
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
}

TEST_F(WebViewControllerUi, TitleWidthIsLimitedByTheRoomOfTheBarButtons)
{
    QWWebViewController* browser = open(server.url("/a"), true);
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    auto* title = testsupport::findIn<QLabel>(window.get(), "titleLabel");
    EXPECT_TRUE(testsupport::findIn<QLabel>(window.get(), "subtitleLabel")->isHidden());
    // With the address line hidden the title is centred on y = 15. A label 20 high starts at 15 -
    // 10 = 5 and ends at 25.
    EXPECT_EQ(title->y(), 15 - title->height() / 2);
    // 200 wide letters need far more room than the bar has, so the width checked next comes from
    // the limit and not from the text.
    browser->setWebTitle(QString(200, QLatin1Char('W')));
    // The bar buttons take 110 off the browser's width, and 220 once the history buttons are there
    // too. A browser 375 wide leaves the title 265 and then 155.
    EXPECT_EQ(title->width(), browser->width() - 110);
    EXPECT_EQ(title->text(), QString(200, QLatin1Char('W'))) << "the whole title stays the label's";
    // A title wider than its room ends in "…" (the layout audit fails a clipped one).
    testsupport::saveScreenshot(window.get(), "kit/qw_web_view_controller-long-title");
    // Called directly, without building a history first. The title must shrink from this call
    // alone, as no new title is set after it.
    browser->addNavigationButtonsButtons();
    EXPECT_EQ(title->width(), browser->width() - 220);
}

TEST_F(WebViewControllerUi, TheBarsPicturesAreDrawnInItsTintAsItsTitleIs)
{
    QWWebViewController* browser = open(server.url("/a"));
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    const QColor tint = browser->navigationController()->navigationBar()->barAppearance().resolvedTintColor();
    EXPECT_EQ(testsupport::findIn<QLabel>(window.get(), "titleLabel")->palette().color(QPalette::WindowText), tint);
    // Each pair is a button's object name and the name of the picture it should carry.
    for (const auto& [name, image] : {std::pair{"btnShare", "Share"}, std::pair{"btnClose", "Dismiss"}}) {
        auto* button = testsupport::findIn<QToolButton>(window.get(), name);
        ASSERT_TRUE(button) << name;
        // Both icons are drawn at the button's own size, so the comparison is pixel by pixel and
        // fails on a wrong shape as well as on a wrong colour.
        const QSize side = button->iconSize();
        EXPECT_EQ(button->icon().pixmap(side).toImage(),
                  UIImageExt::imageNamedWithColor(QString::fromLatin1(image), tint).pixmap(side).toImage())
            << name;
    }
}

TEST_F(WebViewControllerUi, ClosesItselfWhenAPageGoesToTheWebSignIn)
{
    // The returned pointer is dropped on purpose: the browser goes away during the wait, so only
    // the window is asked afterwards.
    open(server.url("/login"));
    ASSERT_TRUE(waitFor([&] { return window->presentedViewControllers().isEmpty(); }));
    EXPECT_EQ(window->topViewController(), navigation);
}

TEST_F(WebViewControllerUi, RefusesSchemesOtherThanWebAndSaysSo)
{
    // The refusal needs no wait. The failure view must already show when open() returns, as no
    // load has to fail first.
    QWWebViewController* browser = open(QUrl("javascript:alert(document.cookie)"));
    ASSERT_TRUE(browser->failureView()->isVisible());
    EXPECT_EQ(testsupport::findIn<QLabel>(browser, "lblFailure")->text(),
              text("WebView-RefusedScheme").arg("javascript"));
    // Retry is offered for a load that failed, as later tests show, but not for an address that
    // was refused.
    EXPECT_FALSE(testsupport::findIn<QWidget>(browser, "btnRetry")->isVisible());
    testsupport::saveScreenshot(window.get(), "kit/qw_web_view_controller-refused");
    // A page may not lead there either.
    browser->navigateToURL(server.url("/a"));
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    EXPECT_FALSE(browser->failureView()->isVisible());
    engineOf(browser)->page()->runJavaScript("location.href='file:///etc/passwd'");
    engineOf(browser)->page()->runJavaScript("location.href='/b'");
    ASSERT_TRUE(shows(browser, "Second page"));
    // The two entries are /a and /b. Neither the address refused at the start nor the file address
    // tried by the page's script has left one.
    EXPECT_EQ(engineOf(browser)->history()->count(), 2);
}

// A page that tries to read the file `target` beside it and names what it got in its title.
QByteArray reader(const char* target)
{
    // The title is the script's only way to report. It stays "waiting" until the request ends,
    // then becomes "read:" with the content, or "refused" whether the request fails later or
    // throws at once. The target stands between single quotes in the script, so it must not
    // contain one.
    return QByteArray("<html><head><title>waiting</title><script>"
                      "var x = new XMLHttpRequest();"
                      "x.onload = function() { document.title = 'read:' + x.responseText; };"
                      "x.onerror = function() { document.title = 'refused'; };"
                      "try { x.open('GET', '") + target + "'); x.send(); } catch (e) { document.title = 'refused'; }"
                      "</script></head><body>Statement</body></html>";
}

// Creates the folder with its parents, replaces a file of the same name and answers the full path.
// The file is closed when the function returns, so the content is written out before the caller
// loads the path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& content)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

TEST_F(WebViewControllerUi, OpensOnlyTheDocumentKindsAmongLocalFilesAndThoseWithoutScripts)
{
    const QString documents = platform::AppPaths::documentsDirectory();
    writeFile(platform::AppPaths::dataDirectory(), "secret.txt", "s3cret");
    // A downloaded page does not open at all.
    const QString page = writeFile(documents, "statement.html", reader("../secret.txt"));
    QWWebViewController* browser = open(QUrl::fromLocalFile(page));
    ASSERT_TRUE(browser->failureView()->isVisible());
    EXPECT_EQ(testsupport::findIn<QLabel>(browser, "lblFailure")->text(), text("WebView-RefusedFileKind"));
    // An empty address shows that the refusal comes before the engine is given anything to load.
    EXPECT_TRUE(engineOf(browser)->url().isEmpty());

    // A picture does, with scripts off, and a web page after it runs them again.
    QImage picture(120, 80, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(Qt::darkBlue);
    const QString chart = QDir(documents).filePath("chart.png");
    ASSERT_TRUE(picture.save(chart, "PNG"));
    browser->navigateToURL(QUrl::fromLocalFile(chart));
    EXPECT_FALSE(browser->failureView()->isVisible());
    // Only the start is compared, because the engine may add to the file name, for instance the
    // picture's size.
    ASSERT_TRUE(waitFor([&] { return browser->getWebTitle().startsWith("chart.png"); }));
    // The settings belong to the engine's page. The same pointer is read again after the next
    // load, so the script switch is seen to change on one page: off for the local file, on for the
    // web page.
    QWebEngineSettings* settings = engineOf(browser)->settings();
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    browser->navigateToURL(server.url("/a"));
    ASSERT_TRUE(shows(browser, "Invoice INV-001"));
    EXPECT_TRUE(settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
}

TEST_F(WebViewControllerUi, ALocalFileReadsNoOtherFileEvenWithScripts)
{
    // The engine view under every web view of the app, scripts forced on.
    const QString folder = platform::AppPaths::documentsDirectory();
    writeFile(folder, "secret.txt", "s3cret");
    const QString page = writeFile(folder, "reader.html", reader("secret.txt"));
    // A bare engine view is used because the browser would refuse an HTML file before the engine
    // saw it, as the test above shows.
    platform::ui::WebEngineView view;
    view.resize(375, 400);
    view.show();
    // Has to come before the load. Without scripts the title would stay "waiting" and the wait
    // below would time out.
    view.setJavaScriptEnabled(true);
    view.load(QUrl::fromLocalFile(page));
    // Waits for either outcome, so that a file that was read fails the check below at once, with
    // its title in the message, instead of after the timeout.
    ASSERT_TRUE(waitFor([&] {
        const QString title = testsupport::engineViewOf(&view)->title();
        return title == "refused" || title.startsWith("read:");
    }));
    EXPECT_EQ(testsupport::engineViewOf(&view)->title(), "refused");
}

TEST_F(WebViewControllerUi, ALoadThatFailsBeforeAnythingArrivesShowsTheFailureAndRetries)
{
    int closedPort = 0;
    {
        // This server takes a port and gives it up at the end of the block. The port must be read
        // while the server lives; afterwards nothing of the test listens there and the connection
        // fails.
        testsupport::LoopbackServer gone;
        closedPort = gone.port();
    }
    const QUrl unreachable(QStringLiteral("http://127.0.0.1:%1/a").arg(closedPort));
    QWWebViewController* browser = open(unreachable);
    ASSERT_TRUE(waitFor([&] { return browser->failureView()->isVisible(); }));
    // Progress ends at 1 for a failed load too, so it says nothing by itself about success.
    EXPECT_FLOAT_EQ(browser->progressProxy()->progress(), 1.0f);
    auto* retry = testsupport::findIn<QWidget>(browser, "btnRetry");
    EXPECT_TRUE(retry->isVisible());
    testsupport::saveScreenshot(window.get(), "kit/qw_web_view_controller-failed");
    QTest::mouseClick(retry, Qt::LeftButton);
    // Checked before the event loop runs again: Retry hides the failure at once. Only because of
    // that does the next wait prove a second failure and not the first one still on show.
    EXPECT_FALSE(browser->failureView()->isVisible());
    ASSERT_TRUE(waitFor([&] { return browser->failureView()->isVisible(); }));
}

// An error answer: an empty one gives the failure with Retry (which loads the page again), one
// with a page of its own shows that page.
TEST_F(WebViewControllerUi, AnEmptyErrorAnswerShowsTheFailureAndRetriesAndOneWithItsOwnPageShowsIt)
{
    server.serve("/empty", QByteArray(), QStringLiteral("text/html"), 500);
    QWWebViewController* browser = open(server.url("/empty"));
    ASSERT_TRUE(waitFor([&] { return browser->failureView()->isVisible(); }));
    auto* retry = testsupport::findIn<QWidget>(browser, "btnRetry");
    ASSERT_TRUE(retry->isVisible());
    // The same address gets a new answer before Retry is clicked, so a retry that loads the
    // address again finds a page with content.
    server.serve("/empty", page("Help centre"));
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_FALSE(browser->failureView()->isVisible());
    ASSERT_TRUE(shows(browser, "Help centre"));
    // One request for the first load and one for Retry.
    EXPECT_EQ(server.requestCount("/empty"), 2);

    server.serve("/busy", page("Busy", "<p>Come back later</p>"), QStringLiteral("text/html"), 503);
    // A 503 counts as a failed load even when it brings a page. The event is therefore the moment
    // at which the browser has to choose between that page and its failure view.
    int failed = 0;
    QObject::connect(browser->webView(), &platform::ui::WebView::loadingChanged, browser,
            [&failed](const platform::ui::WebView::LoadEvent& event) {
                failed += event.status == platform::ui::WebView::LoadEvent::Status::Failed ? 1 : 0;
            });
    browser->navigateToURL(server.url("/busy"));
    ASSERT_TRUE(waitFor([&] { return failed == 1; }));
    // A probe in the same world answers after the browser's question.
    bool probed = false;
    // Without this second wait the failure view would be checked before the browser had its
    // answer, and the test could pass too early.
    engineOf(browser)->page()->runJavaScript(QStringLiteral("1"), QWebEngineScript::ApplicationWorld,
                                             [&probed](const QVariant&) { probed = true; });
    ASSERT_TRUE(waitFor([&] { return probed; }));
    EXPECT_EQ(engineOf(browser)->title(), "Busy");
    EXPECT_FALSE(browser->failureView()->isVisible());
}

TEST_F(WebViewControllerUi, ShareOffersTheSystemBrowserAndTheLinkAndASecondShareClosesOnlyThePopover)
{
    UrlCatcher catcher;
    // The handler is registered for the whole process and for one scheme; the loopback addresses
    // are http. It is taken back below, before the catcher goes out of scope.
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    window->resize(768, 1024);
    QWWebViewController* browser = open(server.url("/a"));
    browser->share();
    ASSERT_TRUE(browser->sharePopover());
    EXPECT_TRUE(browser->sharePopover()->isVisible());
    testsupport::saveScreenshot(window.get(), "kit/qw_web_view_controller-share");
    browser->share();
    // The closed popover is deleted later, through a posted event. Sending that event here makes
    // sharePopover() empty before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(browser->sharePopover());
    // The one left is the browser itself.
    EXPECT_EQ(window->presentedViewControllers().size(), 1);

    // The share button sits in the navigation bar and is looked up from the window, while the
    // popover's buttons are found under the browser.
    QTest::mouseClick(testsupport::findIn<QToolButton>(window.get(), "btnShare"), Qt::LeftButton);
    QTest::mouseClick(testsupport::findIn<QWidget>(browser, "btnCopyLink"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), server.url("/a").toString());
    browser->share();
    QTest::mouseClick(testsupport::findIn<QWidget>(browser, "btnOpenInBrowser"), Qt::LeftButton);
    // Exactly one address: copying the link before must not have opened it as well.
    EXPECT_EQ(catcher.urls, QList<QUrl>{server.url("/a")});
    QDesktopServices::unsetUrlHandler("http");
    QTest::mouseClick(testsupport::findIn<QToolButton>(window.get(), "btnClose"), Qt::LeftButton);
    MainQueue::advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
}

TEST_F(WebViewControllerUi, BaseScreenOpensAnAttachmentWithoutTheAddressLine)
{
    server.serve("/files/receipt.html", page("Receipt"));
    QWWebViewController::install();
    auto* base = new BaseViewController;
    navigation->pushViewController(base, false);
    auto attachment = std::make_shared<TransAttachment>();
    attachment->downloadURLStr = server.url("/files/receipt.html").toString();
    base->shouldSelectAttachment(attachment);
    MainQueue::advance(platform::ui::Window::kTransitionMs);
    // The base screen made this browser, so the test can only find it by its object name.
    auto* browser = testsupport::findIn<QWWebViewController>(window.get(), "QWWebViewController");
    EXPECT_TRUE(browser->hideAddressBar());
    EXPECT_EQ(browser->url(), server.url("/files/receipt.html"));
    ASSERT_TRUE(shows(browser, "Receipt"));
    // The opener is static and would outlive this test, so it is cleared for the ones that follow.
    BaseViewController::setWebPageOpener({});
}

// A PDF attachment goes to the engine's viewer, not to a blank page (the page it draws is seen by
// the cash and bank walk: the viewer draws nothing without a display).
TEST_F(WebViewControllerUi, BaseScreenOpensAPdfAttachmentInTheEnginesViewer)
{
    QByteArray pdf;
    {
        // The order inside the block matters: painter, writer and buffer are destroyed in reverse,
        // and the document is only complete once painting has ended. The bytes are therefore read
        // after the block.
        QBuffer buffer(&pdf);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        // At the writer's default of 1200 dots per inch this is a square of about 1.7 inches.
        painter.fillRect(QRect(0, 0, 2000, 2000), Qt::darkYellow);
    }
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The server reads the address decoded.
    server.serve("/files/nota#12 toko.pdf", pdf, QStringLiteral("application/pdf"));
    QWWebViewController::install();
    auto* base = new BaseViewController;
    navigation->pushViewController(base, false);
    auto attachment = std::make_shared<TransAttachment>();
    // In the address %23 stands for "#" and %20 for the space, so nota%2312%20toko.pdf is asked
    // for as "nota#12 toko.pdf". A bare "#" would begin a fragment, which is never sent to the
    // server. FullyEncoded keeps both escapes in the string.
    attachment->downloadURLStr = server.url("/files/nota%2312%20toko.pdf").toString(QUrl::FullyEncoded);
    base->shouldSelectAttachment(attachment);
    MainQueue::advance(platform::ui::Window::kTransitionMs);
    auto* browser = testsupport::findIn<QWWebViewController>(window.get(), "QWWebViewController");
    QWebEngineSettings* settings = engineOf(browser)->settings();
    // The engine's PDF viewer needs both settings; with either one off the document is not shown
    // in it.
    EXPECT_TRUE(settings->testAttribute(QWebEngineSettings::PluginsEnabled));
    EXPECT_TRUE(settings->testAttribute(QWebEngineSettings::PdfViewerEnabled));
    // At least one request, because the viewer may fetch the document more than once.
    EXPECT_TRUE(waitFor([&] { return server.requestCount("/files/nota#12 toko.pdf") >= 1; }));
    BaseViewController::setWebPageOpener({});
}

}  // namespace

#include "qw_web_view_controller_test.moc"

// The engine paints black until its first frame: until the first page has loaded, a cover in the
// page's background with a spinner lies over it.
TEST_F(WebViewControllerUi, TheEngineIsCoveredInThePageBackgroundUntilItsFirstPageHasLoaded)
{
    // The view stands alone, without a browser, so the cover is checked as part of the view
    // itself.
    platform::ui::WebEngineView view;
    view.resize(375, 400);
    view.show();
    QWidget* cover = view.cover();
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->geometry(), view.rect());
    EXPECT_EQ(cover->palette().color(QPalette::Window), testsupport::engineViewOf(&view)->page()->backgroundColor());
    // The colour is read from a rendered picture as well as from the palette, so a cover that has
    // the right palette but does not paint it is noticed.
    const QImage before = view.grab().toImage();
    EXPECT_EQ(QColor(before.pixel(10, 10)), testsupport::engineViewOf(&view)->page()->backgroundColor());

    bool loaded = false;
    // Connected before the load starts, so the end of the load cannot be missed.
    QObject::connect(&view, &platform::ui::WebView::loadFinished, &view, [&] { loaded = true; });
    view.load(server.url("/a"));
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    EXPECT_FALSE(cover->isVisible());
}
