#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/web_view.h"

#include <QPointer>
#include <QString>

class LKLabel;
class WebPageFailureView;
class QToolButton;
namespace platform::ui {
class WebView;
}

// One web page inside the app (the guide book, the privacy policy), full screen under a header of
// its own with the title, share and close. The title is the opener's, or the page's while the
// opener gave none. Links are followed in the same view; pages load over http and https only.
// Share offers the address the page was opened with. A load that fails before anything arrived, or
// an error answer that shows nothing (an empty body), gives the app's failure with Retry in the
// page's place.
class OpenWebController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr int kHeaderBarHeight = 44;

    explicit OpenWebController(QWidget* parent = nullptr);
    ~OpenWebController() override;

    // The opener's inputs, set before the screen loads.
    QString urlString() const { return urlString_; }
    void setUrlString(const QString& urlString) { urlString_ = urlString; }
    QString titleLocal() const { return titleLocal_; }
    void setTitleLocal(const QString& title) { titleLocal_ = title; }

    QWidget* viewMain() const { return viewMain_; }
    platform::ui::WebView* webView() const { return webView_; }
    // What stands in the page's place when a load fails or an error answer shows nothing.
    WebPageFailureView* failureView() const { return failureView_; }
    platform::ui::ShareSheet* popoverShareController() const { return popoverShareController_; }

    // Wraps the page in a navigation stack of its own and presents it full screen from `from`.
    void show(platform::ui::ViewController* from);
    void shareAction();
    void dismissAction();

    // Whether the page may go to `url`: web pages over http and https only.
    static bool allowsNavigation(const QUrl& url);
    // The web view's question before each navigation (of any type) of the page or a frame of it.
    static bool decidePolicyFor(const QUrl& url, platform::ui::WebView::NavigationType type);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void build();
    void webViewDidFinish();

    QString urlString_;
    QString titleLocal_;
    QWidget* header_ = nullptr;
    LKLabel* lblTitle_ = nullptr;
    QToolButton* btnShare_ = nullptr;
    QToolButton* btnClose_ = nullptr;
    QWidget* viewMain_ = nullptr;
    platform::ui::WebView* webView_ = nullptr;
    WebPageFailureView* failureView_ = nullptr;
    QPointer<platform::ui::ShareSheet> popoverShareController_;
};
