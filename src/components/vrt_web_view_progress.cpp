/*
 * Turns navigation events into a single load fraction. Each event goes to the pass-through
 * delegate first and only then changes the counts, and new fractions leave through setProgress,
 * which tells the progress delegate and then the block.
 */
#include "components/vrt_web_view_progress.h"

#include "components/web_address.h"

#include <algorithm>
#include <cmath>

void VRTWebViewProgress::webViewDidStartProvisionalNavigation(const QUrl& url)
{
    if (auto* delegate = proxyDelegate_.get())
        delegate->webViewDidStartProvisionalNavigation(url);
    ++loadingCount_;
    maxLoadCount_ = std::max(maxLoadCount_, loadingCount_);
    startProgress();
}

VRTWebViewProgress::NavigationPolicy VRTWebViewProgress::webViewDecidePolicyForNavigationAction(
    const QUrl& url, const QUrl& mainDocumentUrl)
{
    if (url.toString() == completeRPCURL) {
        completeProgress();
        return NavigationPolicy::Cancel;
    }
    const bool mainFrame = mainDocumentUrl == url;
    if (auto* delegate = proxyDelegate_.get())
        delegate->webViewDecidePolicyForNavigationAction(url, mainFrame);
    if (!WebAddress::isNavigationAllowed(url))
        return NavigationPolicy::Cancel;
    const QString scheme = url.scheme().toLower();
    // The reset comes before the load reports its start, so that start counts from 0 again. A
    // redirect also passes here but brings no new start, so its load can end with both counts at
    // 0.
    if (mainFrame && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        reset();
    return NavigationPolicy::Allow;
}

void VRTWebViewProgress::webViewDidFinishNavigation()
{
    if (auto* delegate = proxyDelegate_.get())
        delegate->webViewDidFinishNavigation();
    navigationEnded();
}

void VRTWebViewProgress::webViewDidFailNavigation(const platform::Error& error)
{
    if (auto* delegate = proxyDelegate_.get())
        delegate->webViewDidFailNavigation(error);
    navigationEnded();
}

void VRTWebViewProgress::navigationEnded()
{
    // A navigation counted before a reset may end after it: the count stays at 0 rather than
    // wrapping round, and the estimate still ends complete.
    if (loadingCount_ > 0)
        --loadingCount_;
    incrementProgress();
    completeProgress();
}

void VRTWebViewProgress::startProgress()
{
    if (progress_ < kInitialProgressValue)
        setProgress(kInitialProgressValue);
}

void VRTWebViewProgress::incrementProgress()
{
    const float p = progress_;
    const float m = kInteractiveProgressValue;
    const float r = static_cast<float>(loadingCount_) / static_cast<float>(maxLoadCount_);
    // With two loads started and one ended, 0.1 + 0.4 * 1/2 gives 0.3. After a reset 0/0 is NaN,
    // which becomes 0.5.
    const float value = std::isnan(r) ? m : std::min(p + (m - p) * r, m);
    setProgress(value);
}

void VRTWebViewProgress::completeProgress()
{
    setProgress(1.0f);
}

void VRTWebViewProgress::setProgress(float progress)
{
    // Lower or repeated values are dropped without a callback; exactly 0 passes so that reset can
    // go back.
    if (!(progress > progress_ || progress == 0.0f))
        return;
    // Stored before the callbacks, so progress() read inside one already gives the new value.
    progress_ = progress;
    if (auto* delegate = progressDelegate_.get())
        delegate->webViewProgressUpdateProgress(this, progress);
    if (progressBlock_)
        progressBlock_(progress);
}

void VRTWebViewProgress::reset()
{
    loadingCount_ = 0;
    maxLoadCount_ = 0;
    setProgress(0.0f);
}
