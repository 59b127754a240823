#pragma once

#include "components/vrt_web_view_progress.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/web_progress_view.h"
#include "utils/uicolor_ext.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QLabel;
class QToolButton;
namespace platform::ui {
class WebView;
}
class WebPageFailureView;

// How the in-app browser looks.
struct QWWebViewStyle {
    int titleViewHeight = 30;
    int subtitleTop = 14;
    double titlePoints = 14;
    double subtitlePoints = 12;
    int progressHeight = 2;
    int roomForButtons = 110;       // room the bar's buttons take from the title
    int roomWithHistory = 220;      // the same once back and forward are shown
    int barButtonSize = 36;
    QColor progressColor = UIColorExt::blueColor();
};

// The modal in-app browser: one web page under a navigation bar with a two-line title (page title,
// site domain), a thin load-progress bar, close and share buttons, and back and forward once the
// history allows going back. It closes itself when a page sends the user to the service's web
// sign-in page ("/users/sign_in"). It opens web pages over http and https and the app's own
// documents only (the kinds the document viewers show, without scripts); a refused address, a
// load that fails before anything arrived, or an error answer that shows nothing, shows a message
// (with a retry for a failed load) instead of an empty page.
class QWWebViewController : public platform::ui::ViewController,
                            public WebViewNavigationDelegate,
                            public VRTWebViewProgressDelegate {
    Q_OBJECT
public:
    static inline const QString kSignInPath = QStringLiteral("/users/sign_in");

    // Builds the browser and starts loading `url` at once, before it is presented.
    explicit QWWebViewController(const QUrl& url, QWidget* parent = nullptr, const QWWebViewStyle& st = {});
    ~QWWebViewController() override;
    static QWWebViewController* initWithUrl(const QUrl& url) { return new QWWebViewController(url); }

    // Makes BaseViewController open attachments and web pages in this browser (once at start).
    static void install();

    QUrl url() const { return url_; }
    bool hideAddressBar() const { return hideAddressBar_; }
    void setHideAddressBar(bool hide);
    bool hasExtraButtons() const { return hasExtraButtons_; }
    QString loadingString() const { return loadingString_; }
    void setLoadingString(const QString& text);

    // Presents the browser in a navigation stack of its own, animated: from the key window's root,
    // or from `controller`; `completion` runs once it is in place.
    void show();
    void showControllerWithCompletion(std::function<void()> completion);
    void showFromController(platform::ui::ViewController* controller);
    void showFromControllerWithCompletion(platform::ui::ViewController* controller, std::function<void()> completion);

    void navigateToURL(const QUrl& url);
    void reload();
    void navigateBack();
    void navigateForward();
    // The share choices (open in the system browser, copy the link) in a small popover; while
    // it is open, another share closes it (and only it).
    void share();
    void dismiss();

    void setWebTitle(const QString& title);
    void setWebSubtitle(const QString& subtitle);
    QString getWebTitle() const;
    QString getWebSubtitle() const;
    static QString getDomainFromString(const QString& text);

    void adjustNavigationbar();
    void addNavigationButtonsButtons();
    void updateNavigationButtons();

    platform::ui::WebView* webView() const { return pageView_; }
    VRTWebViewProgress* progressProxy() const { return progressProxy_.get(); }
    platform::ui::WebProgressView* progressView() const { return progressView_; }
    QWidget* titleView() const { return titleView_; }
    QWidget* sharePopover() const { return sharePopover_; }
    WebPageFailureView* failureView() const { return failureView_; }

    // Navigation events (from the web view through the progress proxy).
    void webViewDidStartProvisionalNavigation(const QUrl& url) override;
    void webViewDidFinishNavigation() override;
    void webViewDidFailNavigation(const platform::Error& error) override;
    void webViewProgressUpdateProgress(VRTWebViewProgress* progress, float fraction) override;
    // A load that failed before anything arrived: the message and a retry.
    void webViewDidFailProvisionalNavigation(const QUrl& url, const platform::Error& error);
    // A load that goes on at another address (a redirect) before anything arrived.
    void webViewDidRedirectProvisionalNavigation(const QUrl& url);

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setup();
    void connectPage();
    void showFailure(const QString& message, bool retry);
    void hideFailure();
    void closeOnWebSignIn(const QUrl& url);
    QToolButton* barButton(const QString& image, const QString& name, void (QWWebViewController::*action)());

    QWWebViewStyle st_;
    QUrl url_;
    QUrl lastRequested_;
    bool hideAddressBar_ = false;
    bool hasExtraButtons_ = false;
    bool closing_ = false;
    QString loadingString_;
    platform::ui::WebView* pageView_ = nullptr;
    std::unique_ptr<VRTWebViewProgress> progressProxy_;
    QPointer<platform::ui::WebProgressView> progressView_;
    QPointer<QWidget> titleView_;
    QPointer<QWidget> leftButtons_;
    QLabel* titleLabel_ = nullptr;
    QLabel* subtitleLabel_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QToolButton* shareButton_ = nullptr;
    // Each bar button with the name of its picture, drawn again in the bar's tint on appearing.
    QList<QPair<QToolButton*, QString>> barImages_;
    QPointer<QWidget> sharePopover_;
    WebPageFailureView* failureView_ = nullptr;
};
