/*
 * Gives the app's screens their common services: the navigation bar logo, the loading view,
 * alerts, banners, toasts, error reporting, analytics events and web pages. The short alert calls
 * all end in the one long overload that builds and presents the alert. Errors are first sorted
 * into a kind, then told in the screen view, in an alert, in a banner or in a toast as the
 * presentation asks. The loading view and the banner queue are made on first use and let go in the
 * destructor. The web page opener is shared by all controllers.
 */
#include "components/base_view_controller.h"

#include "components/base_screen_view.h"
#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "components/lk_loading_view.h"
#include "components/lk_notification_view.h"
#include "models/trans_attachment.h"
#include "platform/analytics.h"
#include "platform/error.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/toast.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/constants_layout.h"
#include "utils/uiimage_ext.h"

namespace {

// The object name under which the logo is found again in the bar; adding and removing must use the
// same one.
const QString kLogoName = QStringLiteral("navigationBarLogo");
const QString kCompanyKey = QStringLiteral("company");

// The screens that keep the section's logo in the bar when they load (with their subclasses).
constexpr const char* kScreensKeepingTheLogo[] = {"CashBankController", "CashBankOverviewController",
                                                  "CashBankListController", "TransactionOverviewController",
                                                  "TransactionListController"};

// The selected company's name; null while nobody is signed in, no company is selected or it has none.
QString selectedCompanyName()
{
    // The result is tested with isNull by its caller, so a name that is empty but not null still
    // counts as a name.
    const std::shared_ptr<User> user = User::defaultUser();
    return user && user->selectedCompany ? user->selectedCompany->name : QString();
}

// Null for a controller outside a navigation controller; callers must check.
platform::ui::NavigationBar* barOf(const platform::ui::ViewController* controller)
{
    platform::ui::NavigationController* navigation = controller->navigationController();
    return navigation ? navigation->navigationBar() : nullptr;
}

// A screen shown inside another one (a page of a section) rather than in the navigation stack
// itself: the bar it shows under is that screen's.
bool isInsideAnotherScreen(platform::ui::ViewController* controller)
{
    // Having a navigation controller without being in its stack marks a nested page. A controller
    // with no navigation controller gives false.
    platform::ui::NavigationController* navigation = controller->navigationController();
    return navigation && !navigation->viewControllers().contains(controller);
}

}  // namespace

BaseViewController::BaseViewController(QWidget* parent) : platform::ui::ViewController(parent) {}

BaseViewController::~BaseViewController()
{
    // The loading view is created without a parent, so no widget tree is sure to delete it. If it
    // is already gone the pointer is null and the delete does nothing.
    delete loadingView_.data();
    // Banners already asked for still run to their end.
    if (notifications_)
        notifications_->release();
}

void BaseViewController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    // inherits() goes by class name through the whole Qt base chain, so a subclass of a listed
    // screen matches too. Renaming a listed class means changing its string here as well.
    for (const char* screen : kScreensKeepingTheLogo) {
        if (inherits(screen))
            return;
    }
    // A page that loads when it is first turned to leaves the logo its section put up.
    if (isInsideAnotherScreen(this))
        return;
    // The bar belongs to the navigation controller, not to this screen, so a logo put up by an
    // earlier screen would otherwise stay.
    removeNavigationBarLogo();
}

void BaseViewController::setupNavigationBarLogo()
{
    setTitle(QStringLiteral(""));
    platform::ui::NavigationBar* bar = barOf(this);
    // Calling this again for the same bar keeps the logo that is there, so they do not pile up.
    if (!bar || bar->findChild<QWidget*>(kLogoName, Qt::FindDirectChildrenOnly))
        return;
    // The bar is the logo's parent and owns it, so the logo can outlive the screen that added it.
    auto* logo = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("img_logo_lekora_nav")),
                                             platform::ui::ImageView::ContentMode::ScaleAspectFit, bar);
    logo->setObjectName(kLogoName);
    platform::ui::pin(logo, platform::ui::centred(platform::ui::fillParent(),
                                                  QSize(kNavigationLogoWidth, kNavigationLogoHeight)));
    // Qt leaves a child added to an already visible parent hidden until it is shown.
    logo->show();
}

void BaseViewController::removeNavigationBarLogo()
{
    // Deleted at once rather than later, so a set-up call right after this does not find the old
    // logo and skip adding a new one. With no logo in the bar this deletes null, which does
    // nothing.
    if (platform::ui::NavigationBar* bar = barOf(this))
        delete bar->findChild<QWidget*>(kLogoName, Qt::FindDirectChildrenOnly);
}

void BaseViewController::dismissController()
{
    dismissViewController(true);
}

void BaseViewController::setLoadingVisible(bool visible)
{
    // Made on the first call, even a hiding one, then reused. Should the view be deleted
    // elsewhere, the pointer turns null and the next call makes a new one.
    if (!loadingView_)
        loadingView_ = BaseView::create<LKLoadingView>();
    if (visible)
        loadingView_->presentLoading();
    else
        loadingView_->dismissLoading();
}

void BaseViewController::setLoadingVisibleWithTitle(bool visible, const QString& title)
{
    // The view has to exist before it can take the title, so it is made here rather than left to
    // setLoadingVisible. The title is also set when hiding.
    if (!loadingView_)
        loadingView_ = BaseView::create<LKLoadingView>();
    loadingView_->setTitle(title);
    setLoadingVisible(visible);
}

void BaseViewController::showAlertWithTitle(const QString& title)
{
    // The one-button forms put OK in the negative slot, together with the handler if there is one.
    // The positive title is left null, which adds no button.
    showAlertWithTitle(title, QString(), QImage(), QString(), {}, platform::localized("Common-OK"), {});
}

void BaseViewController::showAlertWithMessage(const QString& message)
{
    showAlertWithTitle(QString(), message, QImage(), QString(), {}, platform::localized("Common-OK"), {});
}

void BaseViewController::showAlertWithTitle(const QString& title, Handler handler)
{
    showAlertWithTitle(title, QString(), QImage(), QString(), {}, platform::localized("Common-OK"), std::move(handler));
}

void BaseViewController::showAlertWithTitle(const QString& title, const QString& message)
{
    showAlertWithTitle(title, message, QImage(), QString(), {}, platform::localized("Common-OK"), {});
}

void BaseViewController::showAlertWithTitle(const QString& title, const QString& message, Handler handler)
{
    showAlertWithTitle(title, message, QImage(), QString(), {}, platform::localized("Common-OK"), std::move(handler));
}

void BaseViewController::showAlertWithTitle(const QString& title, const QString& message, const QImage& image,
                                            Handler handler)
{
    showAlertWithTitle(title, message, image, QString(), {}, platform::localized("Common-OK"), std::move(handler));
}

void BaseViewController::showAlertWithTitle(const QString& title, const QString& message, const QImage& image,
                                            const QString& actionTitle, Handler handler)
{
    // Here the caller's button takes the positive slot and the negative one stays out, so
    // actionTitle has to be non-empty for the alert to have a button.
    showAlertWithTitle(title, message, image, actionTitle, std::move(handler), QString(), {});
}

void BaseViewController::showWarningAlertWithMessage(const QString& message, Handler handler)
{
    showAlertWithTitle(platform::localized("Common-Warning"), message, QImage(), QString(), {}, platform::localized("Common-OK"), std::move(handler));
}

void BaseViewController::showSuccessAlertWithMessage(const QString& message, Handler handler)
{
    showAlertWithTitle(platform::localized("Common-Success"), message, QImage(), QString(), {}, platform::localized("Common-OK"), std::move(handler));
}

void BaseViewController::showRetryAlertWithMessage(const QString& message, Handler handler)
{
    const QString retry = platform::localized("Message-Retry");
    // A null message shows the retry question alone; otherwise the question follows on a new line,
    // so "Timed out" gives two lines. An empty message that is not null still gets the line break.
    const QString shown = message.isNull() ? retry : message + QStringLiteral("\n") + retry;
    // Retry carries the handler; Cancel has none, so choosing it repeats nothing.
    showAlertWithTitle(platform::localized("Common-Warning"), shown, QImage(), platform::localized("Common-Retry"), std::move(handler),
                       platform::localized("Common-Cancel"), {});
}

platform::ui::AlertController* BaseViewController::showAlertWithTitle(const QString& title, const QString& message,
                                                                      const QImage& image,
                                                                      const QString& positiveActionTitle,
                                                                      Handler positiveHandler,
                                                                      const QString& negativeActionTitle,
                                                                      Handler negativeHandler)
{
    Q_UNUSED(image);
    auto* alert = new platform::ui::AlertController(title, message, platform::ui::AlertController::Style::Alert,
                                                    KitStyles::alert());
    // The order of these two blocks is the order of the actions: negative first, then positive. An
    // empty title drops its button and its handler with it.
    if (!negativeActionTitle.isEmpty())
        alert->addAction({negativeActionTitle, platform::ui::AlertAction::Style::Default, std::move(negativeHandler)});
    if (!positiveActionTitle.isEmpty())
        alert->addAction({positiveActionTitle, platform::ui::AlertAction::Style::Default, std::move(positiveHandler)});
    presentViewController(alert, true);
    return alert;
}

LKNotificationQueue* BaseViewController::notificationQueue()
{
    // Made with no parent, because banners may outlast this screen: the destructor releases the
    // queue instead of deleting it.
    if (!notifications_)
        notifications_ = new LKNotificationQueue;
    return notifications_;
}

void BaseViewController::showSuccessNotificationWithMessage(const QString& message)
{
    notificationQueue()->enqueue(LKNotificationView::successInstanceWithMessage(message));
}

void BaseViewController::showFailedNotificationWithMessage(const QString& message)
{
    notificationQueue()->enqueue(LKNotificationView::failedInstanceWithMessage(message));
}

QList<LKNotificationView*> BaseViewController::arrNotification() const
{
    // Reads the queue without making one, so asking before the first banner gives an empty list.
    return notifications_ ? notifications_->banners() : QList<LKNotificationView*>();
}

void BaseViewController::showToastWithMessage(const QString& message)
{
    platform::ui::Toast::show(this, message, platform::ui::Toast::Position::Bottom,
                              platform::ui::Toast::kDefaultDurationMs, KitStyles::toast());
}

// Works in two stages: first what the screen view shows in place of content, then what is told on
// top of it by kind. The first stage ends the call only for a lost connection that is not also to
// be told beside its view.
void BaseViewController::showErrorMessage(const platform::Error& error, Handler retry,
                                          const ErrorPresentation& presentation)
{
    const platform::ErrorKind kind = presentation.kindOf(error);
    BaseScreenView* view = presentation.view;
    if (view && kind == platform::ErrorKind::NoConnection) {
        // The handler is passed on without being moved, here and for the error view, because the
        // switch below may still hand it to a retry alert. The guard ties it to this controller,
        // since the view keeps it until the user taps.
        view->showNoConnectionViewWithActionHandler(platform::ui::guarded(this, retry), presentation.placement);
        if (!presentation.toldBesideNoConnectionView)
            return;
    } else if (view && presentation.nothingShown) {
        // The error view takes the empty content's place; the failure is still told by its kind.
        view->showErrorViewWithMessage(ErrorPresentation::shownText(error.localizedDescription()),
                                       platform::ui::guarded(this, retry), presentation.placement);
    }
    // With a view and nothing shown yet, a timeout therefore gives both the error view and a retry
    // alert, each able to repeat the request.
    switch (kind) {
    case platform::ErrorKind::NoConnection:
        // offlineRetries wins over quietOffline: with both set the retry alert still appears. With
        // just quietOffline set, nothing more is told.
        if (presentation.offlineRetries)
            showRetryAlertWithMessage(ErrorPresentation::shownText(error.localizedDescription()), std::move(retry));
        else if (!presentation.quietOffline)
            showFailedNotificationWithMessage(platform::localized("NoConnection-Detail"));
        break;
    case platform::ErrorKind::TimedOut:
        // A timeout asks for a retry whatever the presentation's message style or offline flags
        // say.
        showRetryAlertWithMessage(ErrorPresentation::shownText(error.localizedDescription()), std::move(retry));
        break;
    case platform::ErrorKind::Other: {
        // Other failures offer no retry at this point; the handler is reachable just through the
        // error view, if one was shown above.
        const QString message = ErrorPresentation::messageOf(error.localizedDescription());
        if (presentation.message == ErrorPresentation::Message::Banner)
            showFailedNotificationWithMessage(message);
        else
            showToastWithMessage(message);
        break;
    }
    }
}

void BaseViewController::showCorrespondingErrorMessageWithError(const platform::Error& error, int code,
                                                                Handler handlerForTimeout,
                                                                const ErrorPresentation& presentation)
{
    // Despite its name, handlerForTimeout also serves as the retry for a lost connection and for
    // the error view, as showErrorMessage uses one handler throughout.
    showErrorMessage(error.withCode(code), std::move(handlerForTimeout), presentation);
}

void BaseViewController::setContentView(const QString& name)
{
    const std::shared_ptr<User> user = User::defaultUser();
    // Without a signed-in user and a selected company the event is not logged at all, unlike the
    // custom events below. A company whose name is null still logs, without the company entry.
    if (!user || !user->selectedCompany)
        return;
    QVariantMap parameters;
    if (!user->selectedCompany->name.isNull())
        parameters.insert(kCompanyKey, user->selectedCompany->name);
    platform::Analytics::logEvent(name, parameters);
}

void BaseViewController::setCustomEventWithName(const QString& name, const QVariantMap& attributes)
{
    QVariantMap parameters = attributes;
    const QString company = selectedCompanyName();
    // The company entry is set here alone, so one passed in attributes never gets through: with
    // company "B" selected, a passed "A" becomes "B", and with none selected the entry is removed.
    // The event is logged either way.
    if (company.isNull())
        parameters.remove(kCompanyKey);
    else
        parameters.insert(kCompanyKey, company);
    platform::Analytics::logEvent(name, parameters);
}

namespace {
BaseViewController::WebPageOpener& webPageOpener()
{
    // A static inside the function is made on first use, so an opener can be set from other
    // start-up code whatever the order of initialisation.
    static BaseViewController::WebPageOpener opener;
    return opener;
}
}  // namespace

void BaseViewController::setWebPageOpener(WebPageOpener opener)
{
    // Replaces the opener for every controller at once; an empty one turns web pages off again.
    webPageOpener() = std::move(opener);
}

void BaseViewController::openWebPage(const QUrl& url, bool hideAddressBar)
{
    // Calling an empty std::function would throw, so until an opener is set the request is dropped
    // silently.
    if (webPageOpener())
        webPageOpener()(this, url, hideAddressBar);
}

void BaseViewController::shouldSelectAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    // A null attachment is ignored. Otherwise its download address opens as a web page with the
    // address bar hidden.
    if (attachment)
        openWebPage(attachment->downloadURL(), true);
}
