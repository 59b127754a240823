#pragma once

#include "components/base_screen_view.h"

#include <QUrl>

namespace platform::ui {
class ActivityIndicator;
class WebView;
}  // namespace platform::ui

// The content of the older document viewer: the web view filling the view and a small grey
// spinner in its top-left corner while a page loads.
class DownloadableWebView : public BaseScreenView {
    Q_OBJECT
public:
    using BaseScreenView::BaseScreenView;
    ~DownloadableWebView() override;

    platform::ui::WebView* webView() const { return webView_; }
    platform::ui::ActivityIndicator* webViewLoadingIndicator() const { return webViewLoadingIndicator_; }

    // Loads a web address as it is, a file with scripts off; the page goes nowhere else.
    void loadUrl(const QUrl& url);

protected:
    void initialization() override;

private:
    void webViewDidStartProvisionalNavigation();
    void webViewDidFinishNavigation(bool ok);

    platform::ui::WebView* webView_ = nullptr;
    platform::ui::ActivityIndicator* webViewLoadingIndicator_ = nullptr;
};
