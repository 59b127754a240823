#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/web_view.h"
#include "screens/login/login_view_model.h"
#include "services/sign_on_request.h"

#include <QPointer>

#include <memory>

class LKEmptyView;

// The sign-on page: the sign-on service's page in a web view filling the screen. The page's
// redirect to the registered return address, with this visit's state and a code, is caught
// (never loaded) and the code exchanged, with the visit's PKCE verifier, by
// LoginViewModel::loginSSO. A success opens the signed-in shell over this screen; a failure
// shows a toast and replaces the page with a fresh visit's. The view never leaves the sign-on
// host, and only the page itself, never a frame inside it, hands over a code. A page that cannot
// be reached (refused by the engine, nothing listening, no such host, an error answer that shows
// nothing) shows the app's own words in its place at once (never the engine's error page), with
// Retry, which loads it again; the service's own error page shows as it came.
class LoginSSOController : public BaseViewController {
    Q_OBJECT
public:
    explicit LoginSSOController(QWidget* parent = nullptr);
    ~LoginSSOController() override;

    // A test's fake, before the screen loads.
    void setViewModel(std::unique_ptr<LoginViewModel> viewModel);
    // A fixed visit (tests), before the screen loads.
    void setSignOnRequest(const SignOnRequest& request) { request_ = request; }
    const SignOnRequest& signOnRequest() const { return request_; }
    // The page, once loaded; none when no web engine is installed.
    platform::ui::WebView* webView() const { return webView_; }
    // What stands in the page's place while it cannot be reached (named "unreachableView"); made
    // with the first such failure.
    LKEmptyView* unreachableView() const { return unreachableView_; }

    // What the page may load: the navigation decision (false: not loaded). A code on the return
    // address starts the exchange.
    bool decideNavigation(const QUrl& url, platform::ui::WebView::NavigationType type);
    // The same for a frame inside the page: the return address is never loaded there (and its
    // code never exchanged); other addresses load.
    bool decideFrameNavigation(const QUrl& url, platform::ui::WebView::NavigationType type);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // After the service ended the session, the failure banner "SignOn-SessionEnded" says so.
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUI();
    // The page of `request_`, filling the screen.
    void makePage();
    // Stops the page, lets it load nothing more and cuts it off from this screen.
    void releasePage();
    void loginSSO(const QString& code);
    void replacePage();
    // A step of a load of the page itself: a load that failed before the service answered, or
    // that brought nothing to show, is told of in the page's place.
    void pageLoadFailed(const platform::ui::WebView::LoadEvent& event);
    void showUnreachable();
    // Retry: the page loads again in place of the failure.
    void reloadPage();

    std::unique_ptr<LoginViewModel> loginVM_;
    SignOnRequest request_;
    QPointer<platform::ui::WebView> webView_;
    LKEmptyView* unreachableView_ = nullptr;
    bool exchanging_ = false;
    // Counts the page's loads: what the page showed is asked after a failure, and an answer
    // about an earlier load is dropped.
    quint64 load_ = 0;
};
