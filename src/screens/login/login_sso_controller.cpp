#include "screens/login/login_sso_controller.h"

#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/screen_factory.h"
#include "screens/login/sign_in_routes.h"
#include "session/analytics_helper.h"
#include "session/user.h"
#include "utils/constants_sign_on.h"

LoginSSOController::LoginSSOController(QWidget* parent)
    : BaseViewController(parent), loginVM_(std::make_unique<LoginViewModel>())
{
}

LoginSSOController::~LoginSSOController()
{
    if (webView_) {
        webView_->stop();
        webView_->setNavigationDecider({});
        webView_->disconnect(this);
    }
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

void LoginSSOController::setupUI()
{
    setStyleSheet(QStringLiteral("LoginSSOController { background: white; }"));
    setAttribute(Qt::WA_StyledBackground, true);
    webView_ = platform::ui::WebView::make(this);
    if (!webView_)
        return;
    webView_->setObjectName(QStringLiteral("webView"));
    // The page fills the main screen whatever this view's size.
    webView_->setGeometry(0, 0, platform::Screen::main().width(), platform::Screen::main().height());
    webView_->setNavigationDecider(
        [this](const QUrl& url, platform::ui::WebView::NavigationType type) { return decideNavigation(url, type); });
    connect(webView_, &platform::ui::WebView::loadFinished, this, [this] { setLoadingVisible(false); });
    webView_->show();
    const QUrl page = request_.authorizationUrl();
    if (page.isValid())
        webView_->load(page);
}

void LoginSSOController::resizeEvent(QResizeEvent* event)
{
    BaseViewController::resizeEvent(event);
    if (webView_)
        webView_->setGeometry(0, 0, platform::Screen::main().width(), platform::Screen::main().height());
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
                           setLoadingVisible(false);
                           showToastWithMessage(error ? error->localizedDescription() : QString());
                           presentFreshPage();
                       }));
}

void LoginSSOController::presentFreshPage()
{
    auto* page = platform::ui::ScreenFactory::shared().instantiate(QStringLiteral("LoginSSOController"), QStringLiteral("LoginSSOController"));
    if (!page)
        page = new LoginSSOController;
    presentViewController(page, false);
}
