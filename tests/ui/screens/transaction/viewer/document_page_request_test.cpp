// How the two document viewers ask for a document on the web: from its server past any cached
// copy, and given up after 30 seconds, on a page view that records what it is asked.
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "platform/app_paths.h"
#include "platform/error.h"
#include "platform/ui/animation.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/web_view.h"
#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "screens/transaction/viewer/downloadable_web_view.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "screens/transaction/viewer/open_document_web_controller.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <functional>

namespace {

using platform::ui::WebView;

// Stands in for the real page view and loads nothing. It sorts the addresses by the way they were
// asked for, plain or past the cache, and sends the load signals itself, so a load stays open
// until finish() or stop() ends it.
class RecordingPage : public WebView {
public:
    using WebView::WebView;
    void load(const QUrl& url) override
    {
        plain << url;
        Q_EMIT loadStarted();
    }
    // Ends the load as a failed one. The signal carries no reason, so the time-out code that the
    // test sees must be added by the code that handles it.
    void stop() override
    {
        ++stops;
        Q_EMIT loadFinished(false);
    }
    void clearWebData() override {}
    void finish() { Q_EMIT loadFinished(true); }

    QList<QUrl> plain, fresh;
    int stops = 0;
    // Set only by the loads that go past the cache. Tests measure the limit from here because
    // opening a viewer already uses up part of the time.
    qint64 askedAt = 0;  // on the test clock

protected:
    void loadIgnoringCachedData(const QUrl& url) override
    {
        fresh << url;
        askedAt = platform::ui::Animation::now();
        Q_EMIT loadStarted();
    }
};

// Puts a recording page into whichever viewer is opened and collects the error codes of its failed
// loads.
class DocumentPageRequest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The maker is shared by all web views and captures this fixture, so it must be taken back
        // before the fixture is destroyed.
        WebView::setMaker([this](QWidget* parent) {
            page = new RecordingPage(parent);
            // The page is also the context of the connection, so the connection ends with the page
            // and each new page gets its own.
            QObject::connect(page, &WebView::loadingChanged, page, [this](const WebView::LoadEvent& event) {
                if (event.status == WebView::LoadEvent::Status::Failed)
                    failures << event.errorCode;
            });
            return page;
        });
    }
    void TearDown() override
    {
        // The viewer is closed while the maker and the base fixture are still in place; only then
        // is the maker emptied.
        close();
        WebView::setMaker({});
        ScreenTest::TearDown();
    }

    // Opens `url` in the viewer of `kind` and lets its presentation finish.
    void open(const QString& kind, const QUrl& url)
    {
        // Both viewers are presented from another controller, so a plain one is shown first.
        opener = show(new BaseViewController, Container::Navigation);
        if (kind == QLatin1String("document viewer")) {
            Router::gotoDocumentWebView(opener, url.toString(), QStringLiteral("Sales Invoice"));
        } else {
            DownloadableWebViewController::initWithURL(url, QStringLiteral("Photo"))->presentFromViewController(opener);
        }
        // Waits out the presentation with a small margin. This time counts towards the thirty
        // seconds of a load that has already begun.
        advance(platform::ui::Window::kTransitionMs + 50);
    }

    BaseViewController* opener = nullptr;
    QPointer<RecordingPage> page;
    QList<int> failures;
};

// Both viewers must keep the same limit to the millisecond: at 29,999 ms after the request the
// page has not been stopped, and one more millisecond stops it exactly once.
TEST_F(DocumentPageRequest, AWebDocumentComesFromItsServerAndIsGivenUpAfterThirtySeconds)
{
    const QUrl web(QStringLiteral("https://files.lekora.test/invoices/INV-10021.pdf"));
    for (const char* kind : {"document viewer", "downloadable viewer"}) {
        SCOPED_TRACE(kind);
        // The list belongs to the fixture and would otherwise carry the first viewer's time-out
        // into the second pass.
        failures.clear();
        open(QString::fromLatin1(kind), web);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->fresh, QList<QUrl>{web});
        EXPECT_TRUE(page->plain.isEmpty());
        // Thirty seconds from the request.
        advance(int(30000 - 1 - (platform::ui::Animation::now() - page->askedAt)));
        EXPECT_EQ(page->stops, 0);
        advance(1);
        EXPECT_EQ(page->stops, 1);
        EXPECT_EQ(failures, QList<int>{platform::NetworkErrorCode::kTimedOut});
        if (QString::fromLatin1(kind) == QLatin1String("document viewer")) {
            // The viewer is presented inside a navigation controller, so it is reached as the root
            // of what the opener presents.
            auto* viewer = qobject_cast<OpenDocumentWebController*>(
                qobject_cast<platform::ui::NavigationController*>(opener->presentedViewController())->rootViewController());
            ASSERT_TRUE(viewer && viewer->vMain()->emptyView());
            // The loading overlay has to go when the load is given up, or it would cover the
            // message.
            EXPECT_FALSE(viewer->vMain()->overlay());
            EXPECT_EQ(viewer->vMain()->emptyView()->textLabel()->text(), "This document could not be loaded.");
            screenshot("transaction/open_document_web-timed_out");
        }
        close();
    }
}

TEST_F(DocumentPageRequest, ALoadThatEndsInTimeAndALocalFileAreNotStopped)
{
    open(QStringLiteral("document viewer"), QUrl(QStringLiteral("https://files.lekora.test/invoices/INV-10022.pdf")));
    ASSERT_TRUE(page);
    // Brings the clock to 29 seconds after the request, whatever the opening took.
    advance(int(29000 - (platform::ui::Animation::now() - page->askedAt)));
    page->finish();
    // Goes on to 34 seconds, past the limit. A timer left running after the finished load would
    // stop the page here.
    advance(5000);
    EXPECT_EQ(page->stops, 0);
    EXPECT_TRUE(failures.isEmpty());
    close();

    // A file of the documents folder loads as a file; one whose path names "http" loads as a web
    // request, past the cache, all the same.
    const QDir documents(platform::AppPaths::documentsDirectory());
    ASSERT_TRUE(documents.mkpath(QStringLiteral("http-exports")));
    for (const QString& name : {QStringLiteral("report.pdf"), QStringLiteral("http-exports/report.pdf")}) {
        SCOPED_TRACE(name.toStdString());
        QFile file(documents.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The recording page never reads the file, so a bare header is enough.
        file.write("%PDF-1.4\n");
        file.close();
        const QUrl local = QUrl::fromLocalFile(documents.filePath(name));
        open(QStringLiteral("document viewer"), local);
        ASSERT_TRUE(page);
        // "http-exports/report.pdf" starts with "http" and is expected among the fresh loads;
        // "report.pdf" is expected among the plain ones. Each must be missing from the other list.
        const bool namesHttp = name.startsWith(QLatin1String("http"));
        EXPECT_EQ(page->fresh, namesHttp ? QList<QUrl>{local} : QList<QUrl>{});
        EXPECT_EQ(page->plain, namesHttp ? QList<QUrl>{} : QList<QUrl>{local});
        close();
    }
}

}  // namespace
