/*
 * Shows one document in a web view and keeps a spinner and a failure message in step with its
 * loading. `initialization` builds the children and connects the page's load signals to the two
 * navigation methods, so it has to run before `loadUrl` can do anything.
 */
#include "screens/transaction/viewer/downloadable_web_view.h"

#include "platform/ui/activity_indicator.h"
#include "platform/ui/web_view.h"
#include "screens/transaction/viewer/document_viewing.h"
#include "utils/constants_service.h"

#include <QVBoxLayout>

DownloadableWebView::~DownloadableWebView()
{
    // The page goes first: its last load events must not reach a half-gone view.
    delete webView_;
}

void DownloadableWebView::initialization()
{
    BaseScreenView::initialization();
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    webView_ = platform::ui::WebView::make(this);
    // `make` may give no web view. The spinner is still created then, and `loadUrl` returns
    // without doing anything.
    if (webView_) {
        webView_->setObjectName(QStringLiteral("webView"));
        fill->addWidget(webView_);
        connect(webView_, &platform::ui::WebView::loadStarted, this, [this] { webViewDidStartProvisionalNavigation(); });
        connect(webView_, &platform::ui::WebView::loadFinished, this, [this](bool ok) { webViewDidFinishNavigation(ok); });
    }
    webViewLoadingIndicator_ = new platform::ui::ActivityIndicator(this);
    webViewLoadingIndicator_->setObjectName(QStringLiteral("webViewLoadingIndicator"));
    webViewLoadingIndicator_->setHidesWhenStopped(true);
    webViewLoadingIndicator_->hide();
    webViewLoadingIndicator_->raise();
}

void DownloadableWebView::loadUrl(const QUrl& url)
{
    if (!webView_ || url.isEmpty())
        return;
    // Called directly so that the spinner shows at once, without waiting for the page's own start
    // signal. That signal runs the same method again, as do later loads.
    webViewDidStartProvisionalNavigation();
    DocumentViewing::load(webView_, url, kMaxTimeoutInterval);
}

void DownloadableWebView::webViewDidStartProvisionalNavigation()
{
    // Clears the failure message of an earlier load, which would otherwise stay over the new page.
    hideEmptyView();
    webViewLoadingIndicator_->startAnimating();
    webViewLoadingIndicator_->raise();
}

void DownloadableWebView::webViewDidFinishNavigation(bool ok)
{
    webViewLoadingIndicator_->stopAnimating();
    // The spinner stops on either outcome; only a failed load puts the message over the content.
    if (!ok)
        DocumentViewing::showLoadFailure(this);
}
