// The detail screen's totals panel, approval, edit and delete options and PDF download.
#include "screens/transaction/transaction_detail_controller.h"

#include "screens/transaction/transaction_view_model.h"

#include "components/base_screen_view.h"
#include "components/kit_styles.h"
#include "models/trans_invoice.h"
#include "models/transaction_convert_util.h"
#include "models/transaction_util.h"
#include "models/trx_create_normal.h"
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/error_util.h"
#include "session/analytics_helper.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_font.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QLayout>
#include <QVBoxLayout>

using platform::ui::guarded;
using Rules = TransactionDetailRules;

namespace {

// An empty name logs nothing, so callers can pass on what the Rules answer for a document kind
// without testing it first.
void logEvent(const QString& name)
{
    if (!name.isEmpty())
        AnalyticsHelper::logEventWithMessage(name);
}

}  // namespace

// --- Totals panel ---

TotalsPanel* TransactionDetailController::totalsPanel()
{
    // The panel is built once and its callbacks are wired once; later binds get the same one back.
    // The member is a QPointer, so if the panel widget is destroyed it reads as null and the next
    // call builds a new one.
    if (totalsPanel_)
        return totalsPanel_;
    // Without a bottom area the panel becomes a child of the screen itself. It is then in no
    // layout, as the layout code below runs only for vBottom.
    QWidget* area = vBottom ? vBottom.data() : static_cast<QWidget*>(this);
    totalsPanel_ = BaseView::create<TotalsPanel>(area);
    if (vBottom) {
        // An area that already has a layout keeps it. A new one gets zero margins so that the
        // panel reaches the edges of the area.
        if (!vBottom->layout()) {
            auto* column = new QVBoxLayout(vBottom);
            column->setContentsMargins(0, 0, 0, 0);
        }
        vBottom->layout()->addWidget(totalsPanel_);
    }
    totalsPanel_->onApprove = [this] { approveAction(); };
    totalsPanel_->onDownload = [this] { downloadAction(); };
    // Its shadow follows the panel's size on every layout pass.
    totalsPanel_->installEventFilter(this);
    return totalsPanel_;
}

// Fills the panel for a document with lines, using the screen's currency text, and lets the user
// drag it. The payment variant below takes the same panel but turns dragging off, so each of the
// two sets the gesture explicitly.
void TransactionDetailController::setupViewBottom()
{
    if (!detail_)
        return;
    TotalsPanel* panel = totalsPanel();
    panel->setupViewBottom(*detail_, currentcy);
    panel->setPanGestureEnabled(true);
}

void TransactionDetailController::setupViewBottomForPayment()
{
    if (!detail_)
        return;
    TotalsPanel* panel = totalsPanel();
    panel->setupViewBottomForPayment(*detail_);
    panel->setPanGestureEnabled(false);
}

// --- Approval ---

void TransactionDetailController::checkIfUserCanApprove()
{
    // A call made while a check is running is dropped, not queued. The flag goes up before the
    // request and comes down first thing in the answer, on failure too, so a failed check doesn't
    // block the next one.
    if (isCallingAPI || !detail_)
        return;
    isCallingAPI = true;
    transactionVM->checkIfUserCanApprove(
        *detail_, guarded(this, [this](bool canApprove, const TransactionViewModel::Error& error) {
            isCallingAPI = false;
            // On failure userCanApprove keeps its last value, which is false until a check has
            // succeeded. The retry therefore evaluates the approve line with that value.
            if (error) {
                // A retry applies the rule again; it does not ask again.
                showErrorMessage(*error, guarded(this, [this] {
                                     platform::MainQueue::after(0, guarded(this, [this] { setupApproveNew(); }));
                                 }));
                return;
            }
            // The flag and the line that depends on it change in the same queued step, so the
            // panel is not bound between the two.
            platform::MainQueue::after(0, guarded(this, [this, canApprove] {
                                           userCanApprove = canApprove;
                                           setupApproveNew();
                                       }));
        }));
}

// The line needs a document and the agreement of the rule, which weighs its status, its kind and
// the user's right. Without a document it is hidden. This also creates the panel if no bind has
// done so yet.
void TransactionDetailController::setupApproveNew()
{
    const bool approve = detail_ && Rules::isApproveLineVisible(detail_->status, detail_->type, userCanApprove);
    totalsPanel()->setApproveLineVisible(approve);
}

// Approval starts with this confirmation. A retry after an error goes straight to callApproval, so
// the user is not asked a second time.
void TransactionDetailController::approveAction()
{
    Router::showAlert(this, platform::localized("Approve transaction?", "Transaction"),
                      platform::localized("You cannot undo this action.", "Transaction"),
                      // Shown as written, unlike the bar's button.
                      QStringLiteral("Approve"), platform::localized("Common-Cancel", "Common"),
                      guarded(this, [this](bool confirmed) {
                          if (confirmed)
                              callApproval();
                      }));
}

void TransactionDetailController::callApproval()
{
    // isLoading is shared with callDeleteApi: while an approval is under way a delete is ignored,
    // and the other way round.
    if (isLoading || !detail_)
        return;
    isLoading = true;
    setLoadingVisible(true);
    transactionVM->approve(*detail_, guarded(this, [this](bool approved, const TransactionViewModel::Error& error) {
                               // The flag has to fall before the error branch, because the retry
                               // calls this method again and would return at once if it were still
                               // set.
                               isLoading = false;
                               setLoadingVisible(false);
                               if (error) {
                                   showErrorMessage(*error, guarded(this, [this] { callApproval(); }));
                                   return;
                               }
                               if (!approved) {
                                   // The service answered something that is not the approved
                                   // document: read the document again to show what it is now.
                                   getDetail(false);
                                   return;
                               }
                               // Reached only for a confirmed approval: the event is logged and
                               // the opener is marked for a reload when the user goes back.
                               logApprovalEvent();
                               isReloadPageParent = true;
                               UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
                               // Both checks must pass for the survey to open; the second is asked
                               // only if the first holds. Otherwise the title is set and the
                               // document loaded again right here.
                               if (UserDefaultUtil::isCheckCSATSalesApproval() &&
                                   UserDefaultUtil::checkCSATFirebase()) {
                                   // The survey's closing reloads the document.
                                   Router::gotoCSAT(this, CSATTypeSalesApproval);
                                   return;
                               }
                               localization();
                               getDetail(false);
                           }));
}

void TransactionDetailController::logApprovalEvent()
{
    if (detail_)
        logEvent(Rules::approvalEventName(detail_->type));
}

// The answer depends on the document and on whether the screen was opened from a draft. Both menu
// builders pass it to the Rules, so documents and payments follow the same condition.
bool TransactionDetailController::showApprovalLog() const
{
    return detail_ && Rules::showApprovalLog(*detail_, isFromDraftTransaction);
}

// --- Edit and delete ---

void TransactionDetailController::optionAction()
{
    selectOptionSheet();
}

// This and the three queries below test the document first, so with none loaded they answer false
// and the Rules never receive a null reference.
bool TransactionDetailController::isSupportedEditOption() const
{
    return detail_ && Rules::isSupportedEditOption(*detail_);
}

bool TransactionDetailController::isCheckEditable() const
{
    return detail_ && Rules::isCheckEditable(*detail_);
}

bool TransactionDetailController::isSupportedInvoiceDeleteOption() const
{
    return detail_ && Rules::isSupportedInvoiceDeleteOption(detail_->type);
}

bool TransactionDetailController::isSupportedEditDraftTransaction() const
{
    return detail_ && Rules::isSupportedEditDraftTransaction(detail_->type);
}

void TransactionDetailController::selectOptionSheet()
{
    if (!detail_)
        return;
    using platform::ui::AlertAction;
    // Tablets get a centred alert style and phones an action sheet; the rows and their handlers
    // are the same in both.
    auto* sheet = new platform::ui::AlertController(QString(), QString(),
                                                    platform::Screen::main().isTablet()
                                                        ? platform::ui::AlertController::Style::Alert
                                                        : platform::ui::AlertController::Style::ActionSheet,
                                                    KitStyles::alert());
    // The Rules decide which rows appear and in what order; this loop only gives each row its
    // text, style and action. A new row kind needs a case here, or it is passed over without a
    // word.
    for (const Rules::OptionRow row : Rules::optionRows(*detail_)) {
        switch (row) {
        case Rules::OptionRow::Edit:
            // The handler reads detail_ when the row is tapped, so a document reloaded while the
            // sheet is open is the one handed to the edit form.
            sheet->addAction({platform::localized("Common-Edit", "Common"), AlertAction::Style::Default,
                              guarded(this, [this] { Router::gotoEdit(this, detail_); })});
            break;
        case Rules::OptionRow::Delete:
            sheet->addAction({platform::localized("Common-Delete", "Common"), AlertAction::Style::Destructive,
                              guarded(this, [this] { deleteTransactionConfirmation(); })});
            break;
        case Rules::OptionRow::Cancel:
            // Cancel has an empty handler, so choosing it runs no code of this screen.
            sheet->addAction({platform::localized("Common-Cancel", "Common"), AlertAction::Style::Cancel, {}});
            break;
        }
    }
    Router::presentDeferred(this, sheet, false);
}

// Sends the delete only on a positive answer. The overload below merely asks the question and
// passes the answer to whoever called it.
void TransactionDetailController::deleteTransactionConfirmation()
{
    deleteTransactionConfirmation(guarded(this, [this](bool confirmed) {
        if (confirmed)
            callDeleteApi();
    }));
}

void TransactionDetailController::deleteTransactionConfirmation(std::function<void(bool)> completion)
{
    Router::showAlert(this, platform::localized("delete_transaction", "Transaction"),
                      platform::localized("delete_transaction_description", "Transaction"), platform::localized("Common-Delete", "Common"),
                      platform::localized("Common-Cancel", "Common"), std::move(completion),
                      {}, QStringLiteral("btn_delete_transaction_detail"));
}

void TransactionDetailController::callDeleteApi()
{
    // Uses the same flag as callApproval, so a second tap or an approval in progress sends no
    // further request.
    if (isLoading || !detail_)
        return;
    isLoading = true;
    if (vMain)
        vMain->setActivityIndicatorVisible(true, true);
    transactionVM->delete_(*detail_, guarded(this, [this](bool deleted, const TransactionViewModel::Error& error) {
                               // Cleared before the outcome is looked at, so that the retry
                               // offered with an error can pass the guard above.
                               isLoading = false;
                               if (vMain)
                                   vMain->setActivityIndicatorVisible(false);
                               if (error) {
                                   showErrorMessage(*error, guarded(this, [this] { callDeleteApi(); }));
                                   return;
                               }
                               // No error but no deletion either: the screen stays open, nothing
                               // is logged and the opener is not told.
                               if (!deleted)
                                   return;
                               // The event name comes from the kind of detail_, which is still
                               // held here, so logging comes before the screen is closed.
                               logDeleteAnalytics();
                               bindingSuccessDelete();
                           }));
}

void TransactionDetailController::logDeleteAnalytics()
{
    if (detail_)
        logEvent(Rules::deleteEventName(detail_->type));
}

void TransactionDetailController::bindingSuccessDelete()
{
    if (!detail_)
        return;
    // The kind selects the text, and the document number takes the place of "%@". A text such as
    // "Invoice %@ deleted" with number 10045 would read "Invoice 10045 deleted".
    const QString key = Rules::deleteSuccessKey(detail_->type);
    QString message =
        key.isEmpty() ? QString() : platform::localized(key, QStringLiteral("Transaction"));
    showSuccessNotificationWithMessage(message.replace(QStringLiteral("%@"), detail_->transactionNo));
    // The opener is told directly, with deleted set to true, and before the screen leaves. It does
    // not wait for the back action, which the user never takes on this path.
    if (TransactionDetailControllerDelegate* opener = delegate())
        opener->shouldReloadPage(detail_, true);
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // With a stack of list and detail, the detail is popped and the list shows again. With the
    // detail alone, there is nothing below to return to, so the stack itself is dismissed.
    const QList<ViewController*> stack = navigation->viewControllers();
    // The root of a stack of its own (opened from a notification): the whole stack goes.
    if (!stack.isEmpty() && stack.first() == this)
        navigation->dismissViewController(true);
    else
        navigation->popViewController(true);
}

// --- PDF ---

void TransactionDetailController::downloadAction()
{
    downloadTransaction();
}

void TransactionDetailController::downloadTransaction()
{
    if (!detail_)
        return;
    // Logged once per request by the user. The retries below re-enter the later steps directly and
    // so don't count the same download again.
    logEvent(Rules::exportEventName(detail_->type));
    // There are two ways to the PDF: the export way asks the service for an address and then
    // fetches it, the other has the view model deliver the file in one step. Both end in
    // openDownloadedFile.
    if (Rules::usesExportWay(*detail_))
        exportOrderType();
    else
        downloadFromDetail();
}

// First half of the export way. Its loading indicator is taken down when the address arrives, and
// downloadFromUrl puts up its own for the second half.
void TransactionDetailController::exportOrderType()
{
    if (!detail_)
        return;
    if (vMain)
        vMain->setActivityIndicatorVisible(true, true, true);
    transactionVM->export_(*detail_, guarded(this, [this](const QString& address,
                                                          const TransactionViewModel::Error& error) {
                               if (vMain)
                                   vMain->setActivityIndicatorVisible(false);
                               if (error) {
                                   // A failure here means there is no address yet, so the retry
                                   // asks for one again. If the fetch itself fails,
                                   // downloadFromUrl repeats just that with the address it has.
                                   showErrorMessage(*error, guarded(this, [this] { exportOrderType(); }));
                                   return;
                               }
                               // An empty address without an error ends the export quietly: no
                               // message and no viewer.
                               if (address.isEmpty())
                                   return;
                               // Only a web address of the service's making is fetched.
                               if (!Rules::isDownloadableAddress(address)) {
                                   showErrorMessage(ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), 200),
                                                    {});
                                   return;
                               }
                               // Strict mode makes QUrl reject a malformed address instead of
                               // trying to repair it, so what was checked above is what is
                               // fetched.
                               downloadFromUrl(QUrl(address, QUrl::StrictMode));
                           }));
}

void TransactionDetailController::downloadFromUrl(const QUrl& url)
{
    if (vMain)
        vMain->setActivityIndicatorVisible(true, false);
    // The url is captured by value, because the retry may run long after the caller's object is
    // gone.
    transactionVM->downloadFromUrl(
        url, guarded(this, [this, url](const std::optional<QUrl>& fileUrl, const TransactionViewModel::Error& error) {
            if (vMain)
                vMain->setActivityIndicatorVisible(false);
            if (error) {
                showErrorMessage(*error, guarded(this, [this, url] { downloadFromUrl(url); }));
                return;
            }
            // No file and no error simply ends the download, with the indicator already hidden.
            if (fileUrl)
                openDownloadedFile(*fileUrl);
        }));
}

void TransactionDetailController::downloadFromDetail()
{
    if (!detail_)
        return;
    if (vMain)
        vMain->setActivityIndicatorVisible(true, false);
    transactionVM->downloadFromDetail(
        *detail_, guarded(this, [this](const std::optional<QUrl>& fileUrl, const TransactionViewModel::Error& error) {
            if (vMain)
                vMain->setActivityIndicatorVisible(false);
            if (error) {
                showErrorMessage(*error, guarded(this, [this] { downloadFromDetail(); }));
                return;
            }
            if (fileUrl)
                openDownloadedFile(*fileUrl);
        }));
}

void TransactionDetailController::openDownloadedFile(const QUrl& fileUrl)
{
    // The viewer's title is made from the document, so a document is needed even though the file
    // is already there.
    if (!detail_)
        return;
    Router::gotoDocumentWebView(this, fileUrl.toString(), Rules::documentViewerTitle(*detail_));
}

// --- Title-bar buttons ---

void TransactionDetailController::setupRightBarButtonItems()
{
    // Both buttons are set on each bind rather than once, since a reload can bring a document for
    // which the rules answer differently. Without a document the option button is hidden.
    if (btnHistory)
        btnHistory->setVisible(isCheckRoleHistory());
    if (btnOption)
        btnOption->setVisible(detail_ && Rules::isOptionButtonVisible(*detail_));
}

// --- Floating action and conversion menus ---

namespace {

// Tells the screen when its menu opens and closes.
class ActionButtonWatcher : public QObject, public platform::ui::FloatingActionButtonDelegate {
public:
    ActionButtonWatcher(QObject* parent, std::function<void(bool open)> changed)
        : QObject(parent), changed_(std::move(changed))
    {
    }
    // The button passed in is ignored: the callback reports just open or closed, and the screen
    // uses its own btnAction.
    void floatingButtonOpened(platform::ui::FloatingActionButton*) override { changed_(true); }
    void floatingButtonClosed(platform::ui::FloatingActionButton*) override { changed_(false); }

private:
    std::function<void(bool)> changed_;
};

constexpr int kActionButtonSize = 64;
constexpr int kMenuIconSize = 24;
constexpr int kMenuTitleSize = 14;

}  // namespace

// Returns the one floating button, emptied and ready for a new menu. Both menu builders call it
// before they add items, so a document with four entries still shows four after a second bind, not
// eight.
platform::ui::FloatingActionButton* TransactionDetailController::prepareActionButton()
{
    if (!btnAction) {
        auto* button = new platform::ui::FloatingActionButton(vMain ? static_cast<QWidget*>(vMain.data()) : this);
        button->setObjectName(QStringLiteral("btnAction"));
        button->setSize(kActionButtonSize);
        button->setButtonColor(UIColorExt::dodgerBlueColor());
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-sale-burger-white")));
        // The overlay is a navy tint at 70 percent opacity, so the screen stays faintly visible
        // behind the open menu.
        QColor overlay = UIColorExt::navyBlueColor();
        overlay.setAlphaF(0.7f);
        button->setOverlayColor(overlay);
        button->setSticky(true);
        // The button is the watcher's QObject parent, so the watcher is destroyed with it and
        // needs no member of its own.
        button->setDelegate(new ActionButtonWatcher(button, [this](bool open) {
            if (open)
                floatingButtonOpened(btnAction);
            else
                floatingButtonClosed(btnAction);
        }));
        // The open state is shown by swapping the image in floatingButtonOpened, so the button is
        // not turned as well.
        button->setRotationDegrees(0);
        // Above the totals panel and the approval line: the balance due and "Approve" stay in sight.
        button->setRestingAbove(vBottom);
        btnAction = button;
    }
    if (!btnAction->items().isEmpty()) {
        // Walks a copy of the list, because removeItem changes the button's own list during the
        // loop.
        for (platform::ui::FloatingActionButtonItem* item : QList(btnAction->items()))
            btnAction->removeItem(item);
        // Hidden until setupFloatItem adds an entry and shows it again. A document whose new menu
        // is empty therefore has no button left on screen.
        btnAction->hide();
    }
    return btnAction;
}

void TransactionDetailController::floatingButtonOpened(platform::ui::FloatingActionButton* button)
{
    if (button)
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-overview-close-white")));
}

void TransactionDetailController::floatingButtonClosed(platform::ui::FloatingActionButton* button)
{
    if (button)
        button->setButtonImage(UIImageExt::imageNamed(QStringLiteral("ic-sale-burger-white")));
}

// Conversions come first in the menu, then the remaining entries. The button must be prepared
// before either group is added, as setupFloatItem uses btnAction directly.
void TransactionDetailController::setupActionButton()
{
    if (!detail_)
        return;
    prepareActionButton();
    setupFloatingButtonForConvertTo();
    for (const Rules::MenuItem& item :
         Rules::itemsAfterConvertTo(*detail_, Rules::DetailRoles::current(), showApprovalLog()))
        setupFloatItem(item);
}

// Expects a loaded document and a prepared button; setupActionButton sees to both before calling
// it.
void TransactionDetailController::setupFloatingButtonForConvertTo()
{
    for (const Rules::MenuItem& item : Rules::convertToItems(*detail_, Rules::DetailRoles::current()))
        setupFloatItem(item);
}

void TransactionDetailController::setupFloatingButtonForPaymentTransaction()
{
    if (!detail_)
        return;
    prepareActionButton();
    for (const Rules::MenuItem& item : Rules::paymentMenu(*detail_, showApprovalLog()))
        setupFloatItem(item);
}

// Expects btnAction to exist. Each call appends one entry and shows the button, so the order of
// calls is the order in which entries are added.
void TransactionDetailController::setupFloatItem(const Rules::MenuItem& entry)
{
    auto* item = new platform::ui::FloatingActionButtonItem;
    item->setObjectName(entry.image);
    item->setTitle(entry.title);
    item->setTitleFont(UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, kMenuTitleSize));
    item->setTitleColor(Qt::white);
    item->setTitleShadowColor(Qt::transparent);
    item->setIcon(UIImageExt::imageNamed(entry.image));
    item->setIconSize(QSize(kMenuIconSize, kMenuIconSize));
    // Copied out because entry refers to an element of the caller's temporary list, which is gone
    // by the time the user taps.
    const Rules::MenuAction action = entry.action;
    item->handler = guarded(this, [this, action](platform::ui::FloatingActionButtonItem*) { runMenuAction(action); });
    btnAction->addItem(item);
    btnAction->show();
}

// Acts on the document held at the moment of the tap, not on the one the menu was built from,
// hence the null test here as well.
void TransactionDetailController::runMenuAction(Rules::MenuAction action)
{
    if (!detail_)
        return;
    using Action = Rules::MenuAction;
    switch (action) {
    case Action::ConvertToOrder:
        convertTo(TransactionVariantTypeOrder);
        break;
    case Action::ConvertToInvoice:
        convertTo(TransactionVariantTypeInvoice);
        break;
    case Action::ReceivePayment:
    // Receiving and sending share one path: createPayment takes the event from the document's kind
    // and builds the payment from the document.
    case Action::SendPayment:
        createPayment();
        break;
    case Action::ApprovalLog:
        Router::gotoApprovalLog(this, detail_);
        break;
    case Action::DownloadPdf:
        downloadTransaction();
        break;
    case Action::SendEmail:
        // Set when the e-mail screen is opened, without waiting for its answer that a mail was
        // sent.
        isReloadPageParent = true;
        logEvent(Rules::sendEmailEventName(detail_->type));
        Router::gotoSendEmail(this, detail_);
        break;
    case Action::ShareLink:
        logEvent(Rules::shareLinkEventName(detail_->type));
        shareLinkAction();
        break;
    case Action::PayBill:
        logEvent(kAnalyticsPayMoneyCashBank);
        // The withdrawal form starts from values taken from this document. The screen hears of a
        // saved withdrawal through onSuccessfullyCreatedBankWithdrawal.
        Router::gotoCreateBankWithdrawal(this, TransactionUtil::withdrawalFromTransaction(detail_));
        break;
    }
}

void TransactionDetailController::convertTo(TransactionVariantType variant)
{
    if (!detail_)
        return;
    // Invoice is the default and only one branch changes it. A purchase order is tested first and
    // becomes an invoice whatever the variant; for other kinds the order variant gives an order
    // and anything else an invoice.
    ConvertToType target = ConvertToType::invoice;
    if (detail_->type == TransactionTypePurchaseOrder) {
        logEvent(kAnalyticsCreatePurchaseInvoice);
    } else if (variant == TransactionVariantTypeOrder) {
        logEvent(kAnalyticsCreateSalesOrder);
        target = ConvertToType::order;
    } else {
        logEvent(kAnalyticsCreateSalesInvoice);
    }
    // The form gets a newly converted document, not detail_ itself, and reports a save back
    // through onSuccess.
    Router::gotoCreateTransactionUI(this, false, TransactionConvertUtil::convertToUpdateTransaction(*detail_, target));
}

void TransactionDetailController::createPayment()
{
    if (!detail_)
        return;
    logEvent(Rules::paymentEventName(detail_->type));
    Router::gotoCreateTransactionUI(this, false, TransactionConvertUtil::convertToPayment(*detail_, false));
}

void TransactionDetailController::shareLinkAction()
{
    if (!detail_)
        return;
    if (vMain)
        vMain->setActivityIndicatorVisible(true, true, true);
    transactionVM->shareLink(*detail_, guarded(this, [this](const QString& link, const TransactionViewModel::Error& error) {
                                 if (vMain)
                                     vMain->setActivityIndicatorVisible(false);
                                 if (error) {
                                     showErrorMessage(*error, guarded(this, [this] { shareLinkAction(); }));
                                     return;
                                 }
                                 // An empty link without an error ends the action quietly, as an
                                 // empty export address does.
                                 if (link.isEmpty())
                                     return;
                                 // The link leaves the app to be opened elsewhere: only a web address.
                                 if (!Rules::isDownloadableAddress(link)) {
                                     showErrorMessage(ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), 200),
                                                      {});
                                     return;
                                 }
                                 // On a tablet-wide window the choices stand at half the width and a
                                 // quarter of the height; on a phone they point at the floating button.
                                 const platform::Screen& screen = platform::Screen::main();
                                 if (screen.isTablet()) {
                                     // The sheet is placed by a point in screen measures: a window
                                     // of 1024 by 768 gives (512, 192).
                                     platform::ui::ShareSheet::toggleAt(shareSheet_, QUrl(link), this,
                                                                        QPoint(screen.width() / 2, screen.height() / 4), this);
                                     return;
                                 }
                                 // If there is no floating button, the screen itself serves as the
                                 // anchor, so the sheet always has a widget to point at.
                                 QWidget* source = btnAction ? static_cast<QWidget*>(btnAction.data()) : this;
                                 platform::ui::ShareSheet::toggle(shareSheet_, QUrl(link), this, source, this);
                             }));
}
