#include "screens/login/login_sso_controller.h"

#include "components/error_presentation.h"
#include "components/lk_empty_view.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "screens/login/sign_in_routes.h"
#include "session/analytics_helper.h"
#include "session/app_run_state.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/constants_sign_on.h"
#include "utils/uiimage_ext.h"

LoginSSOController::LoginSSOController(QWidget* parent)
    : BaseViewController(parent), loginVM_(std::make_unique<LoginViewModel>())
{
}

LoginSSOController::~LoginSSOController()
{
    releasePage();
}

void LoginSSOController::setViewModel(std::unique_ptr<LoginViewModel> viewModel)
{
    if (viewModel)
        loginVM_ = std::move(viewModel);
}

void LoginSSOController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupUI();
}

void LoginSSOController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setLoadingVisible(true);
}

void LoginSSOController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    if (AppRunState::takeSessionEndedByService())
        showFailedNotificationWithMessage(platform::localized("SignOn-SessionEnded"));
}

void LoginSSOController::setupUI()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    makePage();
}

void LoginSSOController::makePage()
{
    webView_ = platform::ui::WebView::make(this);
    if (!webView_)
        return;
    webView_->setObjectName(QStringLiteral("webView"));
    // The page fills the main screen whatever this view's size.
    webView_->setGeometry(0, 0, platform::Screen::main().width(), platform::Screen::main().height());
    webView_->setNavigationDecider(
        [this](const QUrl& url, platform::ui::WebView::NavigationType type) { return decideNavigation(url, type); });
    webView_->setFrameNavigationDecider([this](const QUrl& url, platform::ui::WebView::NavigationType type) {
        return decideFrameNavigation(url, type);
    });
    connect(webView_, &platform::ui::WebView::loadFinished, this, [this] { setLoadingVisible(false); });
    // A page that cannot be reached is told of in the app's words.
    webView_->setErrorPageEnabled(false);
    connect(webView_, &platform::ui::WebView::loadingChanged, this,
            [this](const platform::ui::WebView::LoadEvent& event) { pageLoadFailed(event); });
    // Under whatever shows over the screen (the message of a failed exchange).
    webView_->lower();
    webView_->show();
    const QUrl page = request_.authorizationUrl();
    if (page.isValid())
        webView_->load(page);
}

void LoginSSOController::releasePage()
{
    if (!webView_)
        return;
    webView_->stop();
    // Until it is gone, the page loads nothing more.
    const auto refuse = [](const QUrl&, platform::ui::WebView::NavigationType) { return false; };
    webView_->setNavigationDecider(refuse);
    webView_->setFrameNavigationDecider(refuse);
    webView_->disconnect(this);
}

void LoginSSOController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    if (webView_)
        webView_->setGeometry(0, 0, platform::Screen::main().width(), platform::Screen::main().height());
    if (unreachableView_)
        unreachableView_->setGeometry(rect());
}

void LoginSSOController::pageLoadFailed(const platform::ui::WebView::LoadEvent& event)
{
    using Status = platform::ui::WebView::LoadEvent::Status;
    if (event.status == Status::Started)
        ++load_;
    // A navigation this screen refused, or one stopped while a code is exchanged, is no failure to
    // reach the page.
    constexpr int kAborted = -3;
    if (event.status != Status::Failed || event.errorCode == kAborted || exchanging_ ||
        request_.decide(event.url).decision != SignOnRequest::Decision::Allow)
        return;
    if (!event.httpFailure || !webView_) {
        showUnreachable();
        return;
    }
    // The engine reports an error answer the same whether it brought a page or nothing, and some
    // loads it refuses itself (an unsafe port) as such answers too: the service's own error page
    // shows as it came, and a page that shows nothing is the failure.
    const quint64 load = load_;
    webView_->askHasContent(platform::ui::guarded(this, [this, load](bool hasContent) {
        if (!hasContent && load == load_ && !exchanging_)
            showUnreachable();
    }));
}

void LoginSSOController::showUnreachable()
{
    if (!unreachableView_) {
        unreachableView_ = BaseView::create<LKEmptyView>(this);
        unreachableView_->setObjectName(QStringLiteral("unreachableView"));
        unreachableView_->setImageViewWidth(kEmptyImageWidthBig);
        unreachableView_->configureEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoConnection")),
                                                      platform::localized("SignOn-Unreachable-Title"),
                                                      platform::localized("SignOn-Unreachable-Detail"));
        unreachableView_->setActionTitle(platform::localized("Common-Retry"), [this] { reloadPage(); });
    }
    setLoadingVisible(false);
    if (webView_)
        webView_->hide();
    unreachableView_->setGeometry(rect());
    unreachableView_->show();
    unreachableView_->raise();
}

void LoginSSOController::reloadPage()
{
    if (unreachableView_)
        unreachableView_->hide();
    setLoadingVisible(true);
    if (!webView_)
        return;
    webView_->show();
    webView_->lower();
    const QUrl page = request_.authorizationUrl();
    if (page.isValid())
        webView_->load(page);
}

bool LoginSSOController::decideNavigation(const QUrl& url, platform::ui::WebView::NavigationType type)
{
    const SignOnRequest::Navigation navigation = request_.decide(url);
    switch (navigation.decision) {
    case SignOnRequest::Decision::Exchange:
        loginSSO(navigation.code);
        return false;
    case SignOnRequest::Decision::Refuse:
        qWarning("sign-on: a return without this visit's state or without a code was refused");
        return false;
    case SignOnRequest::Decision::Block:
        qWarning("sign-on: a navigation off the sign-on host was not loaded");
        return false;
    case SignOnRequest::Decision::Allow:
        break;
    }
    if (type == platform::ui::WebView::NavigationType::FormSubmitted &&
        url.path() == QUrl(Constants::LoginSSO::fullURL()).path()) {
        if (webView_)
            webView_->hide();
        setLoadingVisibleWithTitle(true, platform::Localization::shared().localized(
                                              QStringLiteral("Common-Authenticating"), QStringLiteral("Common")));
    }
    return true;
}

bool LoginSSOController::decideFrameNavigation(const QUrl& url, platform::ui::WebView::NavigationType)
{
    // Only the page itself may come back with a code: a frame inside it never loads the return
    // address, whatever it carries, and nothing it carries is exchanged.
    if (SignOnRequest::isRedirectAddress(url)) {
        qWarning("sign-on: the return address in a frame inside the page was not loaded");
        return false;
    }
    return true;
}

void LoginSSOController::loginSSO(const QString& code)
{
    // One exchange per page: the code serves once.
    if (exchanging_)
        return;
    exchanging_ = true;
    loginVM_->loginSSO(code, request_.codeVerifier(),
                       platform::ui::guarded(this, [this](const std::shared_ptr<User>& user,
                                                          const std::optional<platform::Error>& error) {
                           if (webView_)
                               webView_->clearWebData();
                           if (user) {
                               AnalyticsHelper::updateUserAnalyticsInfo(user);
                               AnalyticsHelper::logEventWithMessage(QStringLiteral("SIGN_IN"));
                               SignInRoutes::openSignedInShell(this);
                               return;
                           }
                           // The message shows over the fresh page, with no overlay above it.
                           setLoadingVisible(false);
                           showToastWithMessage(error ? ErrorPresentation::shownText(error->localizedDescription()) : QString());
                           replacePage();
                       }));
}

void LoginSSOController::replacePage()
{
    // A new visit in a new page (its own state, verifier and empty profile) in place of the
    // spent one: one sign-on page at a time, however often an exchange fails.
    releasePage();
    if (webView_) {
        webView_->hide();
        webView_->deleteLater();
    }
    request_ = SignOnRequest();
    exchanging_ = false;
    makePage();
}
