#include "screens/setting/open_web_controller.h"

#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/web/web_page_failure_view.h"
#include "components/web_address.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/web_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/viewer/document_viewing.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

OpenWebController::OpenWebController(QWidget* parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("OpenWebController"));
}

OpenWebController::~OpenWebController()
{
    // The page goes first: its last load events must not reach a half-gone screen.
    delete webView_;
    delete popoverShareController_.data();
    platform::logRelease(__FILE__);
}

bool OpenWebController::decidePolicyFor(const QUrl& url, platform::ui::WebView::NavigationType)
{
    // A tapped link is no different from any other navigation here.
    return allowsNavigation(url);
}

bool OpenWebController::allowsNavigation(const QUrl& url)
{
    return WebAddress::isRemote(url);
}

void OpenWebController::show(platform::ui::ViewController* from)
{
    if (!from)
        return;
    auto* navigation = new LKNavigationViewController(this);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FullScreen);
    from->presentViewController(navigation, true);
}

void OpenWebController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    if (!titleLocal_.isEmpty())
        lblTitle_->setText(titleLocal_);

    webView_ = platform::ui::WebView::make(viewMain_);
    if (webView_) {
        webView_->setObjectName(QStringLiteral("webView"));
        auto* fill = new QVBoxLayout(viewMain_);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(webView_);
        // A tapped link goes on in this view like any other navigation; other schemes stay out.
        const auto decide = [](const QUrl& url, platform::ui::WebView::NavigationType type) { return decidePolicyFor(url, type); };
        webView_->setNavigationDecider(decide);
        webView_->setFrameNavigationDecider(decide);
        connect(webView_, &platform::ui::WebView::loadFinished, this, [this](bool) { webViewDidFinish(); });
        // A load that failed before anything arrived, or an error answer that shows nothing: the
        // app's failure with Retry (which loads that page again), never the engine's own page.
        webView_->setErrorPageEnabled(false);
        failureView_ = new WebPageFailureView(webView_, viewMain_, [this](const QUrl& failed) {
            if (webView_ && allowsNavigation(failed))
                webView_->load(failed);
        });
        using LoadEvent = platform::ui::WebView::LoadEvent;
        connect(webView_, &platform::ui::WebView::loadingChanged, this, [this](const LoadEvent& event) {
            if (event.status == LoadEvent::Status::Failed && !event.httpFailure)
                failureView_->showFailure(platform::localized(QStringLiteral("WebView-LoadFailed")), event.url);
        });
        const QUrl url(urlString_, QUrl::StrictMode);
        if (url.isValid() && !url.isEmpty() && allowsNavigation(url)) {
            WebAddress::applyPageRules(webView_, url);
            webView_->load(url);
        }
    }
    header_->setFixedHeight(int(Helpers::getTopPadding()) + kHeaderBarHeight);
}

void OpenWebController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The header takes the navigation bar's place.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

// The header (close, title, share) above the page.
void OpenWebController::build()
{
    platform::ui::setBackgroundColor(this, Qt::white);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("vHeader"));
    platform::ui::setBackgroundColor(header_, UIColorExt::navyBlueColor());
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(kPaddingTiny, int(Helpers::getTopPadding()), kPaddingTiny, 0);
    row->setSpacing(0);
    const QColor white(Qt::white);
    btnClose_ = DocumentViewing::barButton(header_, QStringLiteral("Dismiss"), QStringLiteral("btnClose"), white);
    connect(btnClose_, &QToolButton::clicked, this, [this] { dismissAction(); });
    row->addWidget(btnClose_);
    lblTitle_ = new LKLabel(header_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, white, Qt::AlignCenter));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(lblTitle_, 1);
    btnShare_ = DocumentViewing::barButton(header_, QStringLiteral("Share"), QStringLiteral("btnShare"), white);
    connect(btnShare_, &QToolButton::clicked, this, [this] { shareAction(); });
    row->addWidget(btnShare_);
    column->addWidget(header_);

    viewMain_ = new QWidget(this);
    viewMain_->setObjectName(QStringLiteral("viewMain"));
    column->addWidget(viewMain_, 1);
}

void OpenWebController::webViewDidFinish()
{
    const QString pageTitle = webView_ ? webView_->title() : QString();
    if (!pageTitle.isEmpty() && titleLocal_.isEmpty())
        lblTitle_->setText(pageTitle);
}

void OpenWebController::shareAction()
{
    // The address the page was opened with, whatever page shows now; no address, no sheet.
    const QUrl item(urlString_, QUrl::StrictMode);
    if (!item.isValid() || item.isEmpty())
        return;
    // A sheet of an earlier share that still shows goes first; a new one takes its place.
    if (popoverShareController_)
        popoverShareController_->dismiss();
    platform::ui::ShareSheet::toggle(popoverShareController_, item, this, btnShare_, this);
}

void OpenWebController::dismissAction()
{
    if (popoverShareController_ && popoverShareController_->isShown())
        popoverShareController_->dismiss();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->dismissViewController(true);
    else
        dismissViewController(true);
}
