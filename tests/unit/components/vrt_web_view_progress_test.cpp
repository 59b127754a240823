// The page-load estimate: the fractions told for typical and overlapping loads, the progress
// address, the policy answers and what goes on to the pass-through delegate.
#include "components/vrt_web_view_progress.h"
#include "components/web_address.h"
#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Stands in for both delegates at once, the one told the fractions and the one the navigation
// calls are passed on to. Keeping the events as texts in one list lets a case check their order
// with a single comparison.
struct Recorder : VRTWebViewProgressDelegate, WebViewNavigationDelegate {
    std::vector<float> fractions;
    QStringList events;
    void webViewProgressUpdateProgress(VRTWebViewProgress*, float fraction) override { fractions.push_back(fraction); }
    void webViewDidStartProvisionalNavigation(const QUrl& url) override { events << "start " + url.toString(); }
    void webViewDidFinishNavigation() override { events << "finish"; }
    void webViewDecidePolicyForNavigationAction(const QUrl& url, bool mainFrame) override
    {
        events << QStringLiteral("decide %1 %2").arg(url.toString()).arg(mainFrame);
    }
    void webViewDidFailNavigation(const platform::Error& error) override { events << "fail " + QString::number(error.code); }
};

// Connects one recorder to both delegate roles and adds a block, so that the two ways of telling
// progress can be compared.
class WebViewProgress : public ::testing::Test {
protected:
    void SetUp() override
    {
        proxy.setProgressDelegate(&recorder);
        proxy.setWebViewProxyDelegate(&recorder);
        proxy.setProgressBlock([this](float value) { blockValues.push_back(value); });
    }
    // Passes the same address as the request and as the page, which makes it a main-frame
    // navigation. A subframe request has two different addresses and needs the direct call.
    VRTWebViewProgress::NavigationPolicy decide(const QString& url) { return proxy.webViewDecidePolicyForNavigationAction(QUrl(url), QUrl(url)); }

    VRTWebViewProgress proxy;
    Recorder recorder;
    std::vector<float> blockValues;
};

const QString kPage = QStringLiteral("https://example.test/a");

TEST_F(WebViewProgress, OnePageLoadTellsZeroThenInitialThenComplete)
{
    EXPECT_EQ(decide(kPage), VRTWebViewProgress::NavigationPolicy::Allow);
    proxy.webViewDidStartProvisionalNavigation(QUrl(kPage));
    proxy.webViewDidFinishNavigation();
    // One fraction per step: 0 when the new page is decided, 0.1 when the navigation starts and 1
    // when it ends.
    EXPECT_EQ(recorder.fractions, (std::vector<float>{0.0f, 0.1f, 1.0f}));
    EXPECT_EQ(blockValues, recorder.fractions);
    EXPECT_EQ(recorder.events, (QStringList{"decide " + kPage + " 1", "start " + kPage, "finish"}));
    EXPECT_EQ(proxy.loadingCount(), 0u);
}

// Two starts raise the highest count to 2, and the second tells no fraction of its own. The single
// failure then tells two: 0.3 for the load that ended, and 1 straight after it, although only one
// of the two loads has ended. A failure thus moves the progress on just as a finish does.
TEST_F(WebViewProgress, OverlappingNavigationsGiveTheInterpolatedStepThenComplete)
{
    decide(kPage);
    proxy.webViewDidStartProvisionalNavigation(QUrl(kPage));
    proxy.webViewDidStartProvisionalNavigation(QUrl(kPage));
    ASSERT_EQ(proxy.maxLoadCount(), 2u);
    proxy.webViewDidFailNavigation(platform::Error{"d", -1, "m", 0, {}});
    ASSERT_EQ(recorder.fractions.size(), 4u);
    EXPECT_FLOAT_EQ(recorder.fractions[2], 0.3f);
    EXPECT_FLOAT_EQ(recorder.fractions[3], 1.0f);
    EXPECT_EQ(recorder.events.last(), "fail -1");
}

TEST_F(WebViewProgress, ProgressAddressCompletesIsCancelledAndNeverReachesTheDelegate)
{
    proxy.webViewDidStartProvisionalNavigation(QUrl(kPage));
    // Drops the start event, so that the list shows only what the progress address causes.
    recorder.events.clear();
    // This address is a signal and not a page: it takes the progress to 1 without a finish call,
    // and cancelling it keeps the web view from trying to load it.
    EXPECT_EQ(decide(VRTWebViewProgress::completeRPCURL), VRTWebViewProgress::NavigationPolicy::Cancel);
    EXPECT_FLOAT_EQ(proxy.progress(), 1.0f);
    EXPECT_TRUE(recorder.events.isEmpty());
}

TEST_F(WebViewProgress, SubframeAndAppFileRequestsAfterACompletedLoadTellNothingNew)
{
    decide(kPage);
    proxy.webViewDidStartProvisionalNavigation(QUrl(kPage));
    proxy.webViewDidFinishNavigation();
    // The count is taken after the page has completed. A request wrongly treated as a new page
    // would add a fraction and take the progress back from 1.
    const auto told = recorder.fractions.size();
    EXPECT_EQ(proxy.webViewDecidePolicyForNavigationAction(QUrl("https://ads.test/frame"), QUrl(kPage)),
              VRTWebViewProgress::NavigationPolicy::Allow);
    // The file has to exist, because WebAddress refuses a local address with nothing behind it.
    // Its content doesn't matter, so it stays empty.
    QDir().mkpath(platform::AppPaths::documentsDirectory());
    QFile file(platform::AppPaths::documentsDirectory() + "/invoice.pdf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QUrl local = QUrl::fromLocalFile(file.fileName());
    EXPECT_EQ(proxy.webViewDecidePolicyForNavigationAction(local, local), VRTWebViewProgress::NavigationPolicy::Allow);
    EXPECT_EQ(recorder.fractions.size(), told);
    EXPECT_FLOAT_EQ(proxy.progress(), 1.0f);
}

TEST_F(WebViewProgress, RefusesEverySchemeButHttpHttpsAndTheAppsFiles)
{
    // The file address here is refused for its place, not its scheme: the case above allows a file
    // in the documents directory.
    for (const QString& url : {QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("ftp://example.test/x"), QStringLiteral("data:text/html,hi"),
                               QStringLiteral("intent://scan/#Intent;end")}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(decide(url), VRTWebViewProgress::NavigationPolicy::Cancel);
    }
    // Refusing comes before any reset, so a refused address doesn't disturb the progress of the
    // page on show.
    EXPECT_TRUE(recorder.fractions.empty());
}

// The count goes from 0 to 1 at the start and back to 0 at the second decision. Both finishes then
// arrive at a count of 0, which has to stay there and not drop below it, and the progress still
// has to reach 1.
TEST_F(WebViewProgress, AnEndAfterAResetStaysAtZeroAndStillCompletes)
{
    decide(kPage);
    proxy.webViewDidStartProvisionalNavigation(QUrl(kPage));
    decide(kPage);  // a new page resets the count while the old navigation still runs
    proxy.webViewDidFinishNavigation();
    proxy.webViewDidFinishNavigation();
    EXPECT_EQ(proxy.loadingCount(), 0u);
    EXPECT_FLOAT_EQ(proxy.progress(), 1.0f);
}

TEST_F(WebViewProgress, DelegatesThatAreGoneAreNotTold)
{
    // Has neither delegates nor a block, so every notification has to cope with no receiver.
    VRTWebViewProgress lone;
    lone.webViewDidStartProvisionalNavigation(QUrl(kPage));
    lone.webViewDidFinishNavigation();
    EXPECT_FLOAT_EQ(lone.progress(), 1.0f);
}

TEST(WebAddressTest, ClassifiesAddresses)
{
    QDir().mkpath(platform::AppPaths::documentsDirectory());
    QDir().mkpath(WebAddress::cacheDirectory());
    const QString cache = WebAddress::cacheDirectory();
    // The names differ in type and in case alone, so the rows below show what the ending decides.
    for (const QString& name : {"report.pdf", "report.html", "report.svg", "report.PDF"}) {
        QFile cached(cache + "/" + name);
        ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    }
    // A link named like a document that leads to a page.
    ASSERT_TRUE(QFile::link(cache + "/report.html", cache + "/disguised.pdf"));
    // The process number keeps test processes that run side by side from sharing the file.
    const QString outside = QDir::tempPath() + "/lekora-outside-" + QString::number(QCoreApplication::applicationPid());
    // The file is really created: its row is then refused for lying outside the app's directories,
    // not for being missing.
    QFile outsideFile(outside);
    ASSERT_TRUE(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.close();
    struct Case {
        QUrl url;
        WebAddress::Kind kind;
    };
    // A web address needs a host as well as the scheme, and the scheme's case doesn't matter. A
    // local file has to exist, lie inside the app's directories once ".." and links are followed,
    // and be of an accepted type: "report.pdf" passes, while "disguised.pdf" is judged by the HTML
    // page it leads to.
    const Case cases[] = {
        {QUrl("https://app.test/report?id=1"), WebAddress::Kind::Remote},
        {QUrl("HTTP://app.test/"), WebAddress::Kind::Remote},
        {QUrl("http:///nohost"), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(cache + "/report.pdf"), WebAddress::Kind::LocalFile},
        {QUrl::fromLocalFile(cache + "/report.html"), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(cache + "/report.svg"), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(cache + "/report.PDF"), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(cache + "/disguised.pdf"), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(WebAddress::cacheDirectory() + "/../../../etc/passwd"), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(outside), WebAddress::Kind::Refused},
        {QUrl::fromLocalFile(WebAddress::cacheDirectory() + "/missing.pdf"), WebAddress::Kind::Refused},
        {QUrl("javascript:alert(1)"), WebAddress::Kind::Refused},
        {QUrl("mailto:a@b.test"), WebAddress::Kind::Refused},
        {QUrl(), WebAddress::Kind::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        const WebAddress::Target target = WebAddress::classify(c.url);
        EXPECT_EQ(target.kind, c.kind);
        // A reason is given exactly when the address is refused.
        EXPECT_EQ(target.reason.isEmpty(), c.kind != WebAddress::Kind::Refused);
    }
    // Lies in the system's temporary directory, outside the app's own, so the case removes it
    // itself.
    QFile::remove(outside);
}

// Cut at the slashes, the first address gives "https:", an empty piece and "files.app.test", the
// first with a dot; "b.pdf" has one too but comes later. "localhost" has none, so the result is a
// null string and the host is not recognised.
TEST(WebAddressTest, DomainIsTheFirstPieceWithADot)
{
    EXPECT_EQ(WebAddress::getDomainFromString("https://files.app.test/a/b.pdf"), "files.app.test");
    EXPECT_EQ(WebAddress::getDomainFromString("/a/b/c"), QString());
    EXPECT_TRUE(WebAddress::getDomainFromString("http://localhost/x").isNull());
}

}  // namespace
