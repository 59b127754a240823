#pragma once

#include "platform/error.h"
#include "platform/ui/weak_delegate.h"

#include <QString>
#include <QUrl>

#include <functional>

class VRTWebViewProgress;

// The navigation events of a web view, as its navigation delegate hears them. Unanswered
// events are dropped.
class WebViewNavigationDelegate {
public:
    virtual ~WebViewNavigationDelegate() = default;
    virtual void webViewDidStartProvisionalNavigation(const QUrl& url) { Q_UNUSED(url); }
    virtual void webViewDidFinishNavigation() {}
    // Told about a request the page is about to make; the answer is the progress proxy's.
    virtual void webViewDecidePolicyForNavigationAction(const QUrl& url, bool mainFrame)
    {
        Q_UNUSED(url);
        Q_UNUSED(mainFrame);
    }
    virtual void webViewDidFailNavigation(const platform::Error& error) { Q_UNUSED(error); }
};

class VRTWebViewProgressDelegate {
public:
    virtual ~VRTWebViewProgressDelegate() = default;
    virtual void webViewProgressUpdateProgress(VRTWebViewProgress* progress, float fraction)
    {
        Q_UNUSED(progress);
        Q_UNUSED(fraction);
    }
};

// Estimates how far a page has loaded from the start, finish and failure of its navigations,
// which is all a web view reports: 0.1 as soon as one starts, at most 0.5 while any still runs,
// 1.0 when they are done. The fraction only grows within one page load; a new top-level http or
// https request starts again from 0. It stands between the web view and the browser: every
// event goes on to the pass-through delegate, and the proxy answers the navigation policy.
class VRTWebViewProgress {
public:
    enum class NavigationPolicy { Allow, Cancel };

    static constexpr float kInitialProgressValue = 0.1f;
    static constexpr float kInteractiveProgressValue = 0.5f;
    // A navigation to exactly this address completes the progress and is cancelled.
    static inline const QString completeRPCURL = QStringLiteral("webviewprogressproxy:///complete");

    float progress() const { return progress_; }
    quint64 loadingCount() const { return loadingCount_; }
    quint64 maxLoadCount() const { return maxLoadCount_; }

    void setProgressDelegate(VRTWebViewProgressDelegate* delegate) { progressDelegate_ = delegate; }
    VRTWebViewProgressDelegate* progressDelegate() const { return progressDelegate_.get(); }
    void setWebViewProxyDelegate(WebViewNavigationDelegate* delegate) { proxyDelegate_ = delegate; }
    WebViewNavigationDelegate* webViewProxyDelegate() const { return proxyDelegate_.get(); }
    void setProgressBlock(std::function<void(float)> block) { progressBlock_ = std::move(block); }

    void webViewDidStartProvisionalNavigation(const QUrl& url);
    // `mainDocumentUrl` equals `url` for a top-level request. Besides the progress address, only
    // what the browser may open is allowed (http, https, the app's own files).
    NavigationPolicy webViewDecidePolicyForNavigationAction(const QUrl& url, const QUrl& mainDocumentUrl);
    void webViewDidFinishNavigation();
    void webViewDidFailNavigation(const platform::Error& error);

private:
    void startProgress();
    void incrementProgress();
    void completeProgress();
    void setProgress(float progress);
    void reset();
    void navigationEnded();

    quint64 loadingCount_ = 0;
    quint64 maxLoadCount_ = 0;
    float progress_ = 0.0f;
    platform::ui::WeakDelegate<VRTWebViewProgressDelegate> progressDelegate_;
    platform::ui::WeakDelegate<WebViewNavigationDelegate> proxyDelegate_;
    std::function<void(float)> progressBlock_;
};
