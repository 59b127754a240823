/*
 * Runs one web page inside a presented navigation stack and keeps the bar around it in step with
 * the load. Requests and load events go from the page to the progress proxy, which calls back into
 * this class as both its navigation delegate and its progress delegate. Loading begins in the
 * constructor, so the page, failure view and proxy exist before the bar does. The title and
 * progress views live in the navigation bar only while the browser is on screen: viewWillAppear
 * puts them there and viewWillDisappear takes them out.
 */
#include "components/web/qw_web_view_controller.h"

#include "components/base_view_controller.h"
#include "components/elided_label.h"
#include "components/lk_button.h"
#include "components/lk_navigation_view_controller.h"
#include "components/web/web_page_failure_view.h"
#include "components/web_address.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/web_engine_view.h"
#include "platform/ui/web_progress_view.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/window.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

QWWebViewController::QWWebViewController(const QUrl& url, QWidget* parent, const QWWebViewStyle& st)
    : ViewController(parent)
    , st_(st)
    , url_(url)
{
    setObjectName(QStringLiteral("QWWebViewController"));
    // The load starts in here, so the setters a caller uses afterwards, such as setHideAddressBar,
    // act on a browser that is already loading.
    setup();
}

QWWebViewController::~QWWebViewController()
{
    // The page goes first: its last load events must not reach a half-gone browser.
    delete pageView_;
    // The progress view is a child of the navigation bar, not of this widget, so it has to be
    // deleted by hand. If the bar went first, the QPointer is already null.
    if (progressView_)
        delete progressView_.data();
    // While on screen the title view belongs to the bar and would outlive the browser, with
    // buttons that act on it. When its parent is this widget, Qt deletes it with the other
    // children.
    if (titleView_ && titleView_->parent() != this)
        delete titleView_.data();
}

void QWWebViewController::install()
{
    BaseViewController::setWebPageOpener(
        [](platform::ui::ViewController* presenter, const QUrl& url, bool hideAddressBar) {
            // The browser has no parent yet. Presenting it puts it in a navigation stack, and
            // without a presenter it deletes itself.
            auto* browser = new QWWebViewController(url);
            browser->setHideAddressBar(hideAddressBar);
            browser->showFromControllerWithCompletion(presenter, {});
        });
}

// Every navigation request is answered by the progress proxy, and the page's load events become
// the proxy's navigation events.
void QWWebViewController::connectPage()
{
    using LoadEvent = platform::ui::WebView::LoadEvent;
    // The engine's own error page stays off because failures are shown by failureView_ instead.
    pageView_->setErrorPageEnabled(false);
    // A PDF document (an attachment) shows in the engine's viewer, as the document viewers show one.
    pageView_->setPdfViewerEnabled(true);
    // The handlers here read progressProxy_ when they run, not when they are connected. That is
    // why setup can call this before the proxy exists, as long as nothing is loaded until it does.
    pageView_->setRequestDecider([this](const QUrl& url, const QUrl& mainDocument,
                                        platform::ui::WebView::NavigationType type, bool mainFrame) {
        const bool allowed = progressProxy_->webViewDecidePolicyForNavigationAction(url, mainDocument)
                             == VRTWebViewProgress::NavigationPolicy::Allow;
        // A redirect (by the server, or by a script while the page loads) goes on within the
        // load that already started, without a start of its own.
        if (allowed && mainFrame && type == platform::ui::WebView::NavigationType::Redirect)
            webViewDidRedirectProvisionalNavigation(url);
        return allowed;
    });
    connect(pageView_, &platform::ui::WebView::loadingChanged, this, [this](const LoadEvent& event) {
        switch (event.status) {
        case LoadEvent::Status::Started:
            progressProxy_->webViewDidStartProvisionalNavigation(event.url);
            break;
        case LoadEvent::Status::Succeeded:
            progressProxy_->webViewDidFinishNavigation();
            break;
        case LoadEvent::Status::Stopped:
            // A stopped load is reported as an ordinary failure so that the bar completes. This
            // class ignores the error in webViewDidFailNavigation, so stopping a page shows no
            // message.
            progressProxy_->webViewDidFailNavigation(
                platform::Error{QStringLiteral("WebKitErrorDomain"), -999, QStringLiteral("cancelled"), 0, {}});
            break;
        case LoadEvent::Status::Failed: {
            const platform::Error error{QStringLiteral("WebKitErrorDomain"), event.errorCode, event.errorString, 0, {}};
            // An HTTP failure only ends the navigation in the proxy, and no message is added from
            // here. Other failures take the second way, which informs the proxy itself and then
            // shows the message with a retry; calling the proxy here as well would end the same
            // navigation twice.
            if (event.httpFailure)
                progressProxy_->webViewDidFailNavigation(error);
            else
                webViewDidFailProvisionalNavigation(event.url, error);
            break;
        }
        }
    });
    // A page restored from the history may name its title after its load has finished.
    connect(pageView_, &platform::ui::WebView::titleChanged, this, [this](const QString& title) {
        // An empty title is skipped so that it doesn't wipe the one already shown.
        if (!title.isEmpty())
            setWebTitle(title);
    });
}

QToolButton* QWWebViewController::barButton(const QString& image, const QString& name,
                                            void (QWWebViewController::*action)())
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(UIImageExt::imageNamed(image));
    // The picture's name is kept beside the button because the bar's tint is known only in
    // viewWillAppear, which draws each icon again from this list.
    barImages_.append({button, image});
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    // Without focus of their own, the buttons leave the keyboard focus where it was when they are
    // clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(st_.barButtonSize, st_.barButtonSize);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, action);
    return button;
}

void QWWebViewController::setup()
{
    hasExtraButtons_ = false;
    setTitle(QString());

    // The title view: the history buttons (added once going back is possible) and two labels.
    titleView_ = new QWidget(this);
    titleView_->setObjectName(QStringLiteral("titleView"));
    titleView_->hide();
    auto* row = new QHBoxLayout(titleView_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    leftButtons_ = new QWidget(titleView_);
    auto* buttons = new QHBoxLayout(leftButtons_);
    buttons->setContentsMargins(0, 0, 4, 0);
    buttons->setSpacing(0);
    leftButtons_->hide();
    row->addWidget(leftButtons_);
    // The two labels are placed by hand in adjustNavigationbar, not by a layout, because they
    // overlap the same 30-point strip and the title moves when the address is hidden.
    auto* labels = new QWidget(titleView_);
    labels->setObjectName(QStringLiteral("titleLabels"));
    labels->setFixedHeight(st_.titleViewHeight);
    row->addWidget(labels, 1);

    titleLabel_ = new Elided<QLabel>(labels);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setFont(UIFontExt::fontWithName(Constants::FontName::sFProTextBold, st_.titlePoints));
    // loadingString_ is still empty during construction, so the title starts blank.
    // setLoadingString fills it in later if no title has arrived by then.
    titleLabel_->setText(loadingString_);
    titleLabel_->adjustSize();
    titleLabel_->move(0, 0);

    subtitleLabel_ = new Elided<QLabel>(labels);
    subtitleLabel_->setObjectName(QStringLiteral("subtitleLabel"));
    subtitleLabel_->setFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, st_.subtitlePoints));
    subtitleLabel_->setText(getDomainFromString(url_.toString()));
    subtitleLabel_->adjustSize();
    subtitleLabel_->move(0, st_.subtitleTop);
    for (QLabel* label : {titleLabel_, subtitleLabel_}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    // Both labels must exist by now, since this measures their texts.
    adjustNavigationbar();

    // Close at the far right, share beside it.
    auto* right = new QWidget(this);
    auto* rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->setSpacing(0);
    shareButton_ = barButton(QStringLiteral("Share"), QStringLiteral("btnShare"), &QWWebViewController::share);
    rightRow->addWidget(shareButton_);
    rightRow->addWidget(barButton(QStringLiteral("Dismiss"), QStringLiteral("btnClose"), &QWWebViewController::dismiss));
    setRightBarWidget(right);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pageView_ = new platform::ui::WebEngineView(this);
    pageView_->setObjectName(QStringLiteral("pageView"));
    connectPage();
    layout->addWidget(pageView_);

    // The message of a refused address or a failed load, over the page; Retry loads the address
    // that failed again.
    failureView_ = new WebPageFailureView(pageView_, this, [this](const QUrl& failed) { navigateToURL(failed); });

    progressProxy_ = std::make_unique<VRTWebViewProgress>();
    progressProxy_->setWebViewProxyDelegate(this);
    progressProxy_->setProgressDelegate(this);

    // This has to stay last: a refused address shows its message through failureView_ at once, and
    // an accepted one starts sending requests and events to the proxy.
    navigateToURL(url_);
}

void QWWebViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    platform::ui::NavigationController* navigation = navigationController();
    // Without a navigation stack there is no bar to draw in, so the title and progress views are
    // left out.
    if (!navigation)
        return;
    platform::ui::NavigationBar* bar = navigation->navigationBar();
    const QColor tint = bar->barAppearance().resolvedTintColor();
    for (QLabel* label : {titleLabel_, subtitleLabel_}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, tint);
        label->setPalette(palette);
    }
    // The bar's pictures are drawn in its tint, as its title is.
    for (const auto& [button, image] : std::as_const(barImages_))
        button->setIcon(UIImageExt::imageNamedWithColor(image, tint));

    // Appearing can happen more than once, so a progress view left from before is removed first;
    // deleting null does nothing.
    delete progressView_.data();
    progressView_ = new platform::ui::WebProgressView(bar, st_.progressColor);
    // The load may be well under way or finished by now, so the new view takes the current
    // fraction at once, without animation.
    progressView_->setProgress(progressProxy_->progress(), false);
    const int height = st_.progressHeight;
    platform::ui::pin(progressView_, [height](const QWidget* parent) {
        return QRect(0, parent->height() - height, parent->width(), height);
    });
    progressView_->show();

    if (titleView_) {
        titleView_->setParent(bar);
        const int titleHeight = st_.titleViewHeight;
        // Room for the share and close buttons plus a gap: 36 * 2 + 8 = 80 with the default style.
        // In a bar 375 wide the title view then gets 375 - 8 - 80 = 287, and the lower bound of 0
        // keeps a very narrow bar from giving a negative width.
        const int room = st_.barButtonSize * 2 + 8;
        platform::ui::pin(titleView_, [titleHeight, room](const QWidget* parent) {
            return QRect(8, (parent->height() - titleHeight) / 2, std::max(0, parent->width() - 8 - room), titleHeight);
        });
        // Qt hides a widget when its parent changes, so it must be shown again after the move.
        titleView_->show();
    }
}

void QWWebViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    // Progress reported while the browser is off screen finds a null pointer and is skipped; the
    // next appearance reads the fraction from the proxy.
    delete progressView_.data();
    if (titleView_) {
        titleView_->hide();
        // Taking the title view back keeps it from staying in a bar that goes on to show another
        // screen or is deleted, and lets the next appearance use it again.
        titleView_->setParent(this);
    }
}

void QWWebViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    adjustNavigationbar();
}

void QWWebViewController::setHideAddressBar(bool hide)
{
    hideAddressBar_ = hide;
    subtitleLabel_->setHidden(hide);
    // Hiding the address also changes the title's position, from the top of the strip to its
    // middle.
    adjustNavigationbar();
}

void QWWebViewController::setLoadingString(const QString& text)
{
    loadingString_ = text;
    // A title that is already there, from the page or from an earlier loading text, is kept.
    if (titleLabel_->text().isEmpty())
        setWebTitle(text);
}

void QWWebViewController::show()
{
    showControllerWithCompletion({});
}

void QWWebViewController::showControllerWithCompletion(std::function<void()> completion)
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    showFromControllerWithCompletion(window ? window->rootViewController() : nullptr, std::move(completion));
}

void QWWebViewController::showFromController(platform::ui::ViewController* controller)
{
    showFromControllerWithCompletion(controller, {});
}

void QWWebViewController::showFromControllerWithCompletion(platform::ui::ViewController* controller,
                                                          std::function<void()> completion)
{
    if (!controller) {
        // With no presenter the browser could never be shown or closed, so it disposes of itself
        // and `completion` is never run. Callers must not keep the pointer in that case.
        deleteLater();
        return;
    }
    auto* navigation = new LKNavigationViewController(this);
    controller->presentViewController(navigation, true, std::move(completion));
}

void QWWebViewController::navigateToURL(const QUrl& url)
{
    // Noted before the address is judged, so that a retry after a failed load has an address to
    // use. url_ stays the address the browser was opened with, and share goes on using that one.
    lastRequested_ = url;
    const WebAddress::Target target = WebAddress::classify(url);
    if (target.kind == WebAddress::Kind::Refused) {
        // A refused address gets the reason without a retry, since asking again would be refused
        // again. Nothing is loaded, so the page underneath stays as it was.
        showFailure(target.reason, false);
        return;
    }
    hideFailure();
    // The rules are applied before the load so that they already hold when the page begins. Both
    // calls take the classified address, not the one passed in.
    WebAddress::applyPageRules(pageView_, target.url);
    pageView_->load(target.url);
}

void QWWebViewController::reload()
{
    hideFailure();
    pageView_->reload();
}

void QWWebViewController::navigateBack()
{
    pageView_->back();
}

void QWWebViewController::navigateForward()
{
    pageView_->forward();
}

void QWWebViewController::share()
{
    if (sharePopover_) {
        sharePopover_->deleteLater();
        // Cleared at once because deleteLater works only when the event loop runs; another share
        // before then would otherwise find the old popover and not open a new one.
        sharePopover_ = nullptr;
        return;
    }
    auto* popover = new QWidget(this);
    popover->setObjectName(QStringLiteral("sharePopover"));
    platform::ui::setBackgroundColor(popover, Qt::white);
    popover->setStyleSheet(QStringLiteral("#sharePopover { border: 1px solid %1; border-radius: 8px; }")
                               .arg(UIColorExt::popoverBorderColor().name()));
    auto* column = new QVBoxLayout(popover);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    const QUrl link = url_;
    // The popover can be gone before a choice is handled, so the closure holds a guarded pointer.
    // It uses deleteLater because the button whose handler is running is a child of the popover.
    QPointer<QWidget> guard(popover);
    auto close = [guard] {
        if (guard)
            guard->deleteLater();
    };
    auto* open = LKButton::initWithTitle(platform::localized(QStringLiteral("WebView-OpenInBrowser")), UIColorExt::blueColor(), [link, close] {
        QDesktopServices::openUrl(link);
        close();
    });
    open->setObjectName(QStringLiteral("btnOpenInBrowser"));
    auto* copy = LKButton::initWithTitle(platform::localized(QStringLiteral("WebView-CopyLink")), QColor(Qt::white), UIColorExt::blueColor(), [link, close] {
        QGuiApplication::clipboard()->setText(link.toString());
        close();
    });
    copy->setObjectName(QStringLiteral("btnCopyLink"));
    column->addWidget(open);
    column->addWidget(copy);
    constexpr int width = 220;
    // The popover sits 8 points from the top and right edges, as tall as its content needs. In a
    // parent 375 wide its left edge is at 375 - 220 - 8 = 147.
    platform::ui::pin(popover, [popover](const QWidget* parent) {
        const QSize size(width, popover->sizeHint().height());
        return QRect(QPoint(parent->width() - width - 8, 8), size);
    });
    popover->show();
    sharePopover_ = popover;
}

void QWWebViewController::dismiss()
{
    // What was presented is normally the navigation stack around the browser, so that is what must
    // be dismissed; the browser dismisses itself only when it stands alone.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->dismissViewController(true);
    else
        dismissViewController(true);
}

void QWWebViewController::setWebTitle(const QString& title)
{
    titleLabel_->setText(title);
    titleLabel_->adjustSize();
    adjustNavigationbar();
}

void QWWebViewController::setWebSubtitle(const QString& subtitle)
{
    subtitleLabel_->setText(subtitle);
    subtitleLabel_->adjustSize();
    adjustNavigationbar();
}

QString QWWebViewController::getWebTitle() const
{
    return titleLabel_->text();
}

QString QWWebViewController::getWebSubtitle() const
{
    return subtitleLabel_->text();
}

QString QWWebViewController::getDomainFromString(const QString& text)
{
    return WebAddress::getDomainFromString(text);
}

void QWWebViewController::adjustNavigationbar()
{
    // With the default style and a width of 375, a title may take 375 - 110 = 265, or 375 - 220 =
    // 155 once back and forward are shown. A width below the room gives 0, never a negative size.
    const int room = hasExtraButtons_ ? st_.roomWithHistory : st_.roomForButtons;
    const int limit = std::max(0, width() - room);
    // The 2 extra points keep a text that just fits from being cut short by its own label.
    const auto fitted = [](const QLabel* label) { return label->fontMetrics().horizontalAdvance(label->text()) + 2; };
    const int titleHeight = titleLabel_->sizeHint().height();
    // With the address hidden the title is centred in the strip: at a height of 18 it starts at 30
    // / 2 - 18 / 2 = 6. Otherwise it starts at the top, with the address below.
    const int titleY = hideAddressBar_ ? st_.titleViewHeight / 2 - titleHeight / 2 : 0;
    titleLabel_->setGeometry(0, titleY, std::min(fitted(titleLabel_), limit), titleHeight);
    subtitleLabel_->setGeometry(0, st_.subtitleTop, std::min(fitted(subtitleLabel_), limit),
                                subtitleLabel_->sizeHint().height());
}

// Must run once only: a second call would add another pair of buttons. updateNavigationButtons
// ensures this by checking hasExtraButtons_, which also makes adjustNavigationbar use the larger
// room.
void QWWebViewController::addNavigationButtonsButtons()
{
    backButton_ = barButton(QStringLiteral("Back"), QStringLiteral("btnBack"), &QWWebViewController::navigateBack);
    forwardButton_ = barButton(QStringLiteral("Forward"), QStringLiteral("btnForward"), &QWWebViewController::navigateForward);
    leftButtons_->layout()->addWidget(backButton_);
    leftButtons_->layout()->addWidget(forwardButton_);
    leftButtons_->show();
    hasExtraButtons_ = true;
    adjustNavigationbar();
}

void QWWebViewController::updateNavigationButtons()
{
    if (!hasExtraButtons_ && pageView_->canGoBack())
        addNavigationButtonsButtons();
    // Until the first time going back is possible, the two button pointers are null and must not
    // be used. Once added, the buttons stay and are only enabled or disabled, so the title doesn't
    // jump as the user moves through the history.
    if (!hasExtraButtons_)
        return;
    backButton_->setEnabled(pageView_->canGoBack());
    forwardButton_->setEnabled(pageView_->canGoForward());
}

void QWWebViewController::webViewDidStartProvisionalNavigation(const QUrl& url)
{
    // A new load makes the earlier message out of date, even one started by a link or the history
    // and not by navigateToURL.
    hideFailure();
    closeOnWebSignIn(url);
}

void QWWebViewController::webViewDidRedirectProvisionalNavigation(const QUrl& url)
{
    closeOnWebSignIn(url);
}

void QWWebViewController::closeOnWebSignIn(const QUrl& url)
{
    // Only the path is compared, so a query after it makes no difference. A start and a redirect
    // can both report the sign-in page, and closing_ keeps the second from dismissing again while
    // the first is still closing.
    if (url.path() == kSignInPath && !closing_) {
        closing_ = true;
        dismiss();
    }
}

void QWWebViewController::webViewDidFinishNavigation()
{
    // The title may still be empty here, which clears the old one; titleChanged then fills it in
    // when the page names it.
    setWebTitle(pageView_->title());
    updateNavigationButtons();
}

void QWWebViewController::webViewDidFailNavigation(const platform::Error& error)
{
    Q_UNUSED(error);
}

void QWWebViewController::webViewDidFailProvisionalNavigation(const QUrl& url, const platform::Error& error)
{
    Q_UNUSED(url);
    // The bar completes and the page says what went wrong, with a retry.
    progressProxy_->webViewDidFailNavigation(error);
    showFailure(platform::localized(QStringLiteral("WebView-LoadFailed")), true);
}

void QWWebViewController::webViewProgressUpdateProgress(VRTWebViewProgress* progress, float fraction)
{
    Q_UNUSED(progress);
    if (progressView_)
        progressView_->setProgress(fraction, true);
}

void QWWebViewController::showFailure(const QString& message, bool retry)
{
    // Retry uses the last address given to navigateToURL, or url_ if that is empty. Without a
    // retry an empty QUrl is passed instead.
    failureView_->showFailure(message, retry ? (lastRequested_.isEmpty() ? url_ : lastRequested_) : QUrl());
}

void QWWebViewController::hideFailure()
{
    failureView_->hideFailure();
}
