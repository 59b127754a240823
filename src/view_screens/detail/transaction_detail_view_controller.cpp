/*
 * Shows one accounting document and offers the actions its kind, status and the user's roles
 * allow. viewDidLoad subscribes to change notifications, builds the bar and starts a read. Each
 * successful read replaces invoice_ and then refills the title, the view, the floating actions and
 * the bar's option list from it. The view and the option list call back into this controller for
 * their rows, which also come from invoice_, so that pointer has to be replaced before anything is
 * redrawn. Edit, delete, export, share and payment share the actionRunning_ flag, which stops a
 * second action from starting while a request is out.
 */
#include "view_screens/detail/transaction_detail_view_controller.h"

#include "components/error_presentation.h"
#include "components/kit_styles.h"
#include "models/account.h"
#include "models/account_category.h"
#include "models/enum_util.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "models/trx_payment.h"
#include "utils/localized_text.h"
#include "models/warehouse.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/system_time_zone.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "screens/shell/router.h"
#include "screens/transaction/detail/transaction_detail_rules.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/error_util.h"
#include "services/helper.h"
#include "session/analytics_helper.h"
#include "utils/language_util.h"
#include "session/role_util.h"
#include "utils/constants_date_format.h"
#include "utils/notification_names.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QUuid>
#include <QToolButton>
#include <QVBoxLayout>

using platform::ui::guarded;
using Rules = TransactionDetailRules;

namespace {

// The images of the bar's buttons, moved within their buttons (left, top, right, bottom).
const QMargins kBackImageInsets(-11, 0, 0, 0);
// History stands left of More in the bar, so a negative left margin here and a negative right
// margin on History pull the two images towards each other. They apply only while both buttons are
// visible.
const QMargins kMoreImageInsets(-15, 0, 0, 0);
const QMargins kMoreImageInsetsSmall(-15, 0, -4, 0);
const QMargins kHistoryImageInsets(0, 0, -15, 0);
const QMargins kHistoryImageInsetsSmall(0, 0, -4, 0);
constexpr int kSmallScreenSide = 568;  // the longer side of a small screen, at most
constexpr int kPopoverTop = 64;

// A missing account gives a null string, so callers can pass an optional account without testing
// it first.
QString longNameOf(const std::shared_ptr<Account>& account)
{
    return account ? account->longName() : QString();
}

// Expenses are not among these kinds; callers that mean both also ask isTransactionTypeExpense.
bool isBankType(qint64 type)
{
    return type == TransactionTypeBankDeposit || type == TransactionTypeBankTransfer ||
           type == TransactionTypeBankWithdrawal;
}

// These two kinds keep the account of their deposit in refundFromAccount, where the others use
// depositAccount. The amount rows and the tap on the account both rely on this test.
bool isPurchaseInvoiceOrOrder(qint64 type)
{
    return type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
}

// "%@ %ld/%ld": a prefix, the one-based position and the count.
QString positionText(const QString& prefix, int index, int count)
{
    // Index 0 of 3 with the prefix "item" gives "item 1/3". An empty prefix still leaves the
    // leading space, " 1/3".
    return prefix + QLatin1Char(' ') + QString::number(index + 1) + QLatin1Char('/') + QString::number(count);
}

// Picks the analytics event by document kind. A kind without a case, such as an order or a bank
// transfer, gives a null string, which logEvent drops, so nothing is recorded for it.
QString eventFor(qint64 type, const char* sales, const char* cashBank, const char* purchase, const char* expenses)
{
    switch (type) {
    case TransactionTypeSalesInvoice:
        return QLatin1String(sales);
    case TransactionTypeReceivePayment:
        return QLatin1String(cashBank);
    case TransactionTypePurchaseInvoice:
        return QLatin1String(purchase);
    case TransactionTypeExpense:
        return QLatin1String(expenses);
    default:
        return QString();
    }
}

void logEvent(const QString& name)
{
    if (!name.isEmpty())
        AnalyticsHelper::logEventWithMessage(name);
}

}  // namespace

TransactionDetailViewController::TransactionDetailViewController(QWidget* parent)
    : BaseViewController(parent)
    , viewModel_(std::make_unique<TransactionViewModel>())
{
    // The view gets this controller as data source and delegate before any document is read, so
    // the row methods must cope with a null invoice_.
    mView_ = BaseView::create<TransactionDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
    popover_ = BaseView::create<LKPopoverView>();
    // The popover becomes a child of this widget, so Qt deletes it along with the screen. It stays
    // hidden until showPopupOptions.
    popover_->setParent(this);
    popover_->hide();
    popover_->setObjectName(QStringLiteral("popoverOptions"));
    popover_->setDataSource(this);
    popover_->setDelegate(this);
    popover_->setTableWidth(kPopoverTableWidth);
    popover_->setIsDynamicContent(true);
}

TransactionDetailViewController::~TransactionDetailViewController()
{
    // The notification callback captures a bare this, without guarded, so its registration must
    // not outlive the object. viewDidDisappear may already have removed it.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TransactionDetailViewController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    // A null argument is ignored, which keeps viewModel_ non-null; the rest of the class
    // dereferences it without a test. Call this before viewDidLoad, which already starts the first
    // read.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

// Only stores the document and updates the title. The read starts in viewDidLoad, so the document
// has to be set before the screen is loaded.
void TransactionDetailViewController::setInvoice(const std::shared_ptr<TransInvoice>& invoice)
{
    invoice_ = invoice;
    showTitle();
}

void TransactionDetailViewController::showTitle()
{
    // Before a document is set the title is empty. Afterwards it follows the document's type,
    // which a read may bring up to date.
    setTitle(invoice_ ? Helper::getLocalization(invoice_->type) : QStringLiteral(""));
}

// --- Lifecycle ---

void TransactionDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Removing any earlier registration first keeps a repeated load from registering twice, which
    // would read the document twice for one change.
    unregisterNotification();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kNotificationTransactionDetailChanged,
        [this](const platform::Notification& note) { transactionDetailDidChangeNotification(note.userInfo); });
    // The bar is built before the read starts because the read's answer shows and hides its
    // buttons.
    setBackButton();
    getTransactionInvoiceDetail();
}

void TransactionDetailViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void TransactionDetailViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    removeNavigationBarLogo();
    showTitle();
}

void TransactionDetailViewController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    platform::ui::NavigationController* navigation = navigationController();
    // This also runs when another screen is pushed on top. The controller is then still in the
    // stack and must keep listening, since a form above it may save a change to this document. It
    // unsubscribes only once it has left the stack or has no stack at all.
    if (!navigation || !navigation->viewControllers().contains(this))
        unregisterNotification();
}

void TransactionDetailViewController::unregisterNotification()
{
    // Removes this one notification only; the destructor removes whatever the object still
    // observes.
    platform::NotificationCenter::defaultCenter().removeObserver(this, kNotificationTransactionDetailChanged);
}

void TransactionDetailViewController::setBackButton()
{
    // The bar's buttons: a close arrow when the screen is the root of a presented stack (it has
    // no back arrow then), the history and the option list once the document has been read.
    barButtons_ = new QWidget;
    barButtons_->setObjectName(QStringLiteral("barButtons"));
    auto* line = new QHBoxLayout(barButtons_);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    platform::ui::NavigationController* navigation = navigationController();
    // In any other position the stack gives its own way back, so btnBack_ stays unset.
    if (navigation && navigation->rootViewController() == this) {
        platform::ui::BarButton* back = KitStyles::barBackArrow(kBackImageInsets);
        connect(back, &QToolButton::clicked, this, [this] { backButtonDidTap(); });
        btnBack_ = back;
        setLeftBarWidget(back);
    }
    btnHistory_ = KitStyles::barPictureButton(barButtons_, QStringLiteral("btnHistory"), QStringLiteral("History"));
    connect(btnHistory_, &QToolButton::clicked, this, [this] { transactionViewHistoryDidClick(); });
    btnHistory_->hide();
    line->addWidget(btnHistory_);
    btnMore_ = KitStyles::barPictureButton(barButtons_, QStringLiteral("btnMore"), QStringLiteral("More"));
    connect(btnMore_, &QToolButton::clicked, this, [this] { showPopupOptions(); });
    btnMore_->hide();
    line->addWidget(btnMore_);
    // barButtons_ was created without a parent and is handed to the bar here, once both buttons
    // are in its layout.
    setRightBarWidget(barButtons_);
}

void TransactionDetailViewController::backButtonDidTap()
{
    // The button exists only on the root screen, so it closes the whole presented stack instead of
    // popping one screen.
    if (platform::ui::NavigationController* stack = navigationController())
        stack->dismissViewController(true);
}

// --- Loading ---

void TransactionDetailViewController::getTransactionInvoiceDetail()
{
    // Runs on load, on pull to refresh, after a change notification and as its own retry. The
    // document held now says which one to read, so without one there is nothing to ask for.
    if (!invoice_)
        return;
    mView_->setActivityIndicatorVisible(true);
    viewModel_->getDetail(*invoice_, guarded(this, [this](const std::shared_ptr<TransInvoice>& document,
                                                          const TransactionViewModel::Error& error) {
                              mView_->setActivityIndicatorVisible(false);
                              // An answer with neither an error nor a document counts as a failure
                              // too, and gets an error made here. The code below can then rely on
                              // a non-null document.
                              if (error || !document) {
                                  const platform::Error shown =
                                      error ? *error
                                            : ErrorUtil::errorWithMessage(QStringLiteral("Invalid Response Format"), 200);
                                  // The flag is true only until a document has been shown for the
                                  // first time. After that a failed read is presented with the
                                  // same false that showActionFailure passes, over a document
                                  // already on screen.
                                  showErrorMessage(shown, guarded(this, [this] { getTransactionInvoiceDetail(); }),
                                                   ErrorPresentation::inView(mView_, !shown_));
                                  return;
                              }
                              shown_ = true;
                              // The new document must be in place before the three calls below,
                              // which all read invoice_.
                              invoice_ = document;
                              showTitle();
                              setupDetailInvoice();
                              setupRightBarButtonItems();
                          }));
}

void TransactionDetailViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    getTransactionInvoiceDetail();
}

void TransactionDetailViewController::transactionDetailDidChangeNotification(const QVariantMap& userInfo)
{
    // The opener is told first, whatever happens to this screen, so its list hears of a delete as
    // well. A delegate that is null or of another type fails the cast and is skipped.
    if (auto* opener = qobject_cast<TransactionDetailViewControllerDelegate*>(delegate_.data()))
        opener->transactionDetailDidChange(
            userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>());
    // A document deleted here is not read again: the screen is on its way out (the delete is
    // announced before its answer reaches this screen).
    const auto changed = userInfo.value(NotificationKey::kTransaction).value<std::shared_ptr<TransInvoice>>();
    // While a delete of document 7 is waiting for its answer, a notification about 7 is ignored,
    // but one about document 9 still causes a read. A notification that carries no document also
    // causes one.
    const bool goneFromHere = deleting_ && changed && invoice_ && changed->ID == invoice_->ID;
    if (!deleted_ && !goneFromHere)
        getTransactionInvoiceDetail();
}

QString TransactionDetailViewController::lastUpdatedText(const QDateTime& updatedAt, const QTimeZone& zone)
{
    // A document without a valid update time gives a null string instead of a label with no date.
    if (!updatedAt.isValid())
        return QString();
    const QDateTime wallClock = updatedAt.toTimeZone(zone);
    const QDateTime utc(wallClock.date(), wallClock.time(), QTimeZone::utc());
    // A language such as "id" or "id-ID" selects Indonesian month and day names. Any other uses
    // en_US_POSIX, whose formats do not follow the user's regional settings.
    const bool indonesian = LanguageUtil::currentLanguage().contains(QLatin1String("id"));
    const QString locale = indonesian ? QStringLiteral("id_ID") : QStringLiteral("en_US_POSIX");
    return text("Common-LastUpdatedAt") + QLatin1Char(' ') +
           platform::DateFormatter(kDateFormat3, locale, zone).stringFromDate(utc);
}

// --- Layout ---

void TransactionDetailViewController::setupDetailInvoice()
{
    // Works in three steps: collect the header, amount and information values, hand them to the
    // view with its sections switched on, then let setupFloatingActions and setupTitles adjust the
    // result for the document's kind.
    if (!invoice_)
        return;
    // d refers into the object invoice_ holds, so invoice_ must not be replaced before this method
    // ends.
    const TransInvoice& d = *invoice_;
    const qint64 type = d.type;
    const bool payment = d.isTransactionTypePayment();
    const bool transfer = type == TransactionTypeBankTransfer;
    const bool depositOrWithdrawal = type == TransactionTypeBankDeposit || type == TransactionTypeBankWithdrawal;
    const bool journal = type == TransactionTypeJournalEntry;
    const bool expense = type == TransactionTypeExpense;
    const bool isReturn = type == TransactionTypeSalesReturn || type == TransactionTypePurchaseReturn;

    // Header.
    QString number = d.displayTypeTransactionNumber();
    QString person = d.formattedPersonNameDetail();
    QString bigAmount = d.balanceDueStr;
    QString status = EnumUtil::stringDisplayForTransactionStatus(d.status);
    QString date = d.transactionDateStr;
    QString term = d.term ? d.term->name : QString();
    // The header's slots change meaning with the kind, and setupTitles labels them using matching
    // cases, so a change in one place needs the same change in the other. For a received payment,
    // for instance, the term slot holds the deposit account here and gets the
    // "TransactionDetail-DepositTo" title there.
    if (payment) {
        term = type == TransactionTypeReceivePayment || type == TransactionTypeSalesOrderPayment
                   ? longNameOf(d.depositAccount)
                   : d.refundFrom;
    } else if (transfer) {
        // In a transfer the number slot carries a caption and the person slot the source account.
        // The real number and date move to the information section below, and setupTitles puts the
        // destination account in the secondary area.
        number = text("TransactionDetail-TransferFrom");
        person = d.refundFromName;
        date.clear();
        term.clear();
    } else if (depositOrWithdrawal) {
        term = type == TransactionTypeBankWithdrawal ? d.refundFrom : longNameOf(d.depositAccount);
    } else if (journal) {
        // A journal entry has no single amount: the date and term slots carry total debit and
        // total credit, and setupTitles uses the big amount's title for the transaction date.
        bigAmount.clear();
        status.clear();
        date = d.debitStr;
        term = d.creditStr;
    } else if (expense) {
        // An expense still to be paid keeps its payment term; one already paid shows the account
        // it was paid from.
        term = d.isPayable ? term : d.payFrom;
    } else if (isReturn) {
        term = d.invoiceDateStr;
    }

    // Amounts.
    TransactionDetailView::Amounts a;
    // A row that does not apply gets a null string. Payments and transfers show no subtotal, while
    // bank deposits, withdrawals, journals and expenses without a positive subtotal fall back to
    // the total: subtotal 0 and total 500 show 500 here.
    a.subtotal = d.subtotal > 0 ? d.subtotalStr : QString();
    if (payment || transfer)
        a.subtotal.clear();
    else if ((depositOrWithdrawal || journal || expense) && !(d.subtotal > 0))
        a.subtotal = d.totalStr;
    const bool afterDiscount = d.isTaxAfterDiscount;
    // The conditional picks the field to write to. With tax computed after the discount the value
    // goes to the row for a discount before tax; otherwise it goes to the AfterTax row. The other
    // field stays null, so a discount never appears twice.
    if (d.discountPerLine > 0)
        (afterDiscount ? a.discountPerLine : a.discountPerLineAfterTax) = d.discountPerLineStr;
    if (d.discount > 0)
        (afterDiscount ? a.discount : a.discountAfterTax) = d.discountStr;
    a.taxName = d.taxName();
    a.taxValue = d.taxAmount();
    // Fees, withholding and deposit are tested against zero, so a negative value is shown as well,
    // whereas subtotal, discounts and total need a positive one.
    a.shippingFee = d.shippingFee != 0 ? d.shippingFeeStr : QString();
    // A return shows its withholding row even when the amount is zero.
    a.withholding = (d.withholding != 0 || isReturn) ? d.withholdingStr : QString();
    // A withholding without its account shows no account (not the bare brackets).
    a.withholdingAccount = d.withholdingAccount.isEmpty() ? QString() : d.withholdingAccountDisplay;
    a.deposit = d.deposit != 0 ? d.depositStr : QString();
    // Purchase invoices and orders name the account only when a deposit was made; other kinds name
    // their deposit account regardless of the amount. depositAccountOfInvoice makes the same
    // choice of account for the tap.
    a.depositAccount = isPurchaseInvoiceOrOrder(type) ? (d.deposit != 0 ? longNameOf(d.refundFromAccount) : QString())
                                                      : longNameOf(d.depositAccount);
    a.total = d.total > 0 ? d.totalStr : QString();
    // These replace the general total set above. A deposit of 100 with a total of 100 shows no
    // total row, since it would repeat the subtotal, but a total of 110 shows one. A return puts
    // its balance due in the total row.
    if (depositOrWithdrawal)
        a.total = d.total != d.subtotal ? d.totalStr : QString();
    else if (isReturn)
        a.total = d.balanceDueStr;
    a.amountReceived = d.amountReceived > 0 ? d.amountReceivedStr : QString();
    a.balanceDue = d.balanceDueStr;
    a.creditMemo = d.hasCreditMemos ? d.creditMemoBalanceStr : QString();

    // Origin.
    QString origin;
    // The order is looked at first and the quote second, and both write the same title and text,
    // so a document that has both shows its quote.
    if (d.orderOrigin && !d.orderOrigin->transactionNo.isEmpty()) {
        const bool purchase = type == TransactionTypePurchaseInvoice;
        mView_->setOriginFromTitle(purchase ? text("TransactionDetail-PurchaseOrderNo")
                                            : text("TransactionDetail-SalesOrderNo"));
        origin = (purchase ? QStringLiteral("Purchase Order #") : QStringLiteral("Sales Order #")) +
                 d.orderOrigin->transactionNo;
    }
    if (d.quoteOrigin && !d.quoteOrigin->transactionNo.isEmpty()) {
        // Orders count as purchases here as well, because an order can itself come from a quote.
        // The test for the order's origin above needs the invoice type only.
        const bool purchase = isPurchaseInvoiceOrOrder(type);
        mView_->setOriginFromTitle(purchase ? text("TransactionDetail-PurchaseQuoteNo")
                                            : text("TransactionDetail-SalesQuoteNo"));
        origin = (purchase ? QStringLiteral("Purchase Quote #") : QStringLiteral("Sales Quote #")) +
                 d.quoteOrigin->transactionNo;
    }
    mView_->setRefNumberTitle(d.isTransactionTypePurchase() ? text("TransactionDetail-VendorRefNumber")
                                                            : text("TransactionDetail-CustomerRefNumber"));

    // Information.
    TransactionDetailView::Information i;
    i.originFrom = origin;
    i.billingAddress = d.billingAddress;
    i.shippingAddress = d.shippingAddress;
    // These kinds carry no goods, so they show neither currency nor shipping detail. A return
    // loses only the shipping detail.
    const bool plainInfo = payment || transfer || depositOrWithdrawal || journal || expense;
    i.shippingDetail = (plainInfo || isReturn) ? QString() : d.shippingDetail;
    i.customerRefNumber = d.customerRefNumber;
    i.currency = plainInfo ? QString() : d.currency;
    i.category = d.category;
    i.paymentMethod = d.paymentMethod;
    i.warehouse = d.warehouse ? d.warehouse->name : QString();
    // The header had no room for a transfer's date and number, as its slots were given to the
    // source account.
    if (transfer) {
        i.transactionDate = d.transactionDateStr;
        i.transactionNumber = d.displayTypeTransactionNumber();
    }
    i.tags = d.tags;
    i.message = d.message;
    i.memo = d.memo;

    // Sections that setupTitles may hide are switched on first, so that a refresh starts from the
    // full layout and not from what the previous read left hidden.
    mView_->hideEmptyView();
    mView_->setHeaderVisible(true);
    mView_->setContainerItemInfoVisible(true);
    mView_->setContainerAmountOtherVisible(true);
    mView_->setInvoiceInformationHeaderVisible(true);
    mView_->setupHeaderWithTransactionNo(number, person, bigAmount, status, date, d.dueDateStr, term);
    mView_->setupAmount(a);
    mView_->setupInvoiceInformation(i);
    mView_->setContainerReconciledVisible(d.isReconciled);
    // setupFloatingActions only adds buttons, so the old ones must go first; otherwise every
    // refresh would add another set.
    mView_->removeAllActionButtons();
    // The view fetches its rows through the data source methods at the end of the class, which
    // already see the new invoice_.
    mView_->reloadItem();
    mView_->reloadAttachment();
    mView_->setAttachmentVisible(!d.attachments.isEmpty());
    // The secondary area is used by transfers alone; setupTitles turns it on again for them.
    mView_->setSecondaryVisible(false);
    // Rows whose account is missing open nothing.
    mView_->setDepositAccountClickable(depositAccountOfInvoice() != nullptr);
    mView_->setWithholdingAccountClickable(d.withholdingAccountID > 0);

    // Without the right to see an order's prices the user gets neither the amounts nor the history
    // link. setupRightBarButtonItems applies the same rule to the bar's history button, so the two
    // must stay in step.
    if (type == TransactionTypeSalesOrder || type == TransactionTypePurchaseOrder) {
        const bool withPrice = type == TransactionTypeSalesOrder ? RoleUtil::isEligibleSalesOrderReadWithPrice()
                                                                 : RoleUtil::isEligiblePurchaseOrderReadWithPrice();
        mView_->setViewHistoryVisible(d.shouldShowHistory() && withPrice);
        mView_->setContainerAmountOtherVisible(withPrice);
    } else {
        mView_->setViewHistoryVisible(d.shouldShowHistory());
    }

    // This has to follow removeAllActionButtons, and setupTitles has to follow the calls that make
    // the sections visible, or its hiding would be undone.
    setupFloatingActions(d);
    setupTitles(d);
    mView_->setLastUpdated(lastUpdatedText(d.updatedAt, platform::SystemTimeZone::current()));
}

void TransactionDetailViewController::setupTitles(const TransInvoice& d)
{
    // The titles and columns of the document's kind; a title left null keeps the view's own.
    struct Titles {
        // The initial values suit sales and purchase documents. Each branch below overrides only
        // what differs for its kind, and the result is handed to the view in one pass.
        bool due = true;
        QString bigAmount = text("TransactionDetail-BalanceDue");
        QString date = text("TransactionDetail-Date");
        QString term = text("TransactionDetail-Term");
        QString items = text("TransactionDetail-ItemInfo");
        QString information = text("TransactionDetail-AdditionalInfo");
        QString amounts = text("Amount-Other");
        QString attachments = text("Attachments");
        QString paid;
        Qt::Alignment alignment = Qt::AlignLeft;
    } t;
    // The branches must mirror the header slots filled in setupDetailInvoice, because each title
    // names the value placed there.
    const qint64 type = d.type;
    const bool isReturn = type == TransactionTypeSalesReturn || type == TransactionTypePurchaseReturn;
    if (d.isTransactionTypePayment()) {
        t.due = false;
        t.bigAmount = text("TransactionDetail-TotalAmount");
        t.date = text("TransactionDetail-PaymentDate");
        t.term = type == TransactionTypeReceivePayment || type == TransactionTypeSalesOrderPayment
                     ? text("TransactionDetail-DepositTo")
                     : text("TransactionDetail-PayFrom");
        t.items = text("TransactionDetail-InvoiceInfo");
        // clear() makes the string null, so the attachment title is not touched for payments.
        t.attachments.clear();
        t.alignment = Qt::AlignRight;
    } else if (type == TransactionTypeBankTransfer) {
        // Fields left out of the braces keep their defaults, here the left alignment. The names
        // must stay in the order of declaration. The empty but non-null paid title is set on the
        // view, whereas the null amounts and attachments titles are skipped.
        t = Titles{.due = false, .bigAmount = text("TransactionDetail-TransferAmount"), .date = QString(),
                   .term = QString(), .items = QString(), .information = QString(), .amounts = QString(),
                   .attachments = QString(), .paid = QStringLiteral("")};
    } else if (type == TransactionTypeBankDeposit || type == TransactionTypeBankWithdrawal) {
        t.due = d.isPayable;
        t.bigAmount = QStringLiteral("");
        t.date = text("TransactionDetail-PaymentDate");
        t.term = type == TransactionTypeBankWithdrawal ? text("TransactionDetail-PayFrom")
                                                       : text("TransactionDetail-DepositTo");
        t.alignment = Qt::AlignRight;
    } else if (type == TransactionTypeJournalEntry) {
        t.due = false;
        // The date goes out as the title above an amount that setupDetailInvoice has left empty.
        t.bigAmount = d.transactionDateStr;
        t.date = text("TransactionDetail-TotalDebit");
        t.term = text("TransactionDetail-TotalCredit");
        t.amounts.clear();
    } else if (type == TransactionTypeExpense) {
        t.due = d.isPayable;
        t.term = d.isPayable ? text("TransactionDetail-Term") : text("TransactionDetail-PayFrom");
        t.paid = text("TransactionDetail-PaymentPaid");
    } else if (isReturn) {
        t.due = false;
        t.bigAmount = text("TransactionDetail-TotalReturn");
        t.date = text("TransactionDetail-ReturnedDate");
        t.term = text("TransactionDetail-InvoiceDate");
        t.paid = text("TransactionDetail-PaymentPaid");
        t.alignment = Qt::AlignRight;
    }

    TransactionDetailView& v = *mView_;
    v.setDueVisible(t.due);
    v.setHeaderBalanceDueTitle(t.bigAmount);
    v.setDateTitle(t.date);
    v.setTermTitle(t.term);
    v.setItemInfoHeaderTitle(t.items);
    v.setInvoiceInformationHeaderTitle(t.information);
    // Null and empty differ here: null leaves the view's title alone, while "" blanks it. Only
    // amounts, attachments and paid are tested this way; the titles above are passed on whatever
    // they hold.
    if (!t.amounts.isNull())
        v.setAmountOtherHeaderTitle(t.amounts);
    if (!t.attachments.isNull())
        v.setAttachmentHeaderTitle(t.attachments);
    if (!t.paid.isNull())
        v.setPaymentAmountTitle(t.paid);
    v.setTermAlignment(t.alignment);
    // A transfer still fills the information rows; only the heading above them is hidden.
    v.setInvoiceInformationHeaderVisible(type != TransactionTypeBankTransfer);

    if (d.isTransactionTypePayment()) {
        v.setAmountOthersBalanceDueVisible(false);
    } else if (type == TransactionTypeBankTransfer) {
        // A transfer has no item lines and no other amounts, so both sections go, and the
        // secondary area names the account that received the money.
        v.setContainerItemInfoVisible(false);
        v.setContainerAmountOtherVisible(false);
        v.setSecondaryVisible(true);
        v.setSecondaryTitle(text("TransactionDetail-DepositTo"), d.depositAccount ? d.depositAccount->name : QString());
    } else if (type == TransactionTypeJournalEntry) {
        v.setVerticalSeparatorVisible(false);
        v.setContainerAmountOtherVisible(false);
    } else if (isReturn) {
        v.setAmountOtherForTransactionTypeReturn();
        v.setAmountOthersSubtotalVisible(false);
    }
}

// --- Bar buttons and the option list ---

bool TransactionDetailViewController::isSupportedInvoiceEditOption(const TransInvoice& document)
{
    // Edit opens the form of the document's kind: the bank forms, the purchase form, the expense
    // form and the two payment forms; a payment of more than one document is not edited here.
    if (document.type == TransactionTypeReceivePayment || document.type == TransactionTypePurchasePayment)
        return document.records.size() <= 1;
    // Kinds not listed, sales invoices and sales orders among them, get no Edit entry. A kind
    // added here also needs a form in editTransaction.
    return isBankType(document.type) || document.type == TransactionTypePurchaseInvoice ||
           document.type == TransactionTypePurchaseOrder || document.type == TransactionTypeExpense;
}

bool TransactionDetailViewController::isSupportedInvoiceDeleteOption(const TransInvoice& document)
{
    return Rules::isSupportedInvoiceDeleteOption(document.type);
}

void TransactionDetailViewController::setupRightBarButtonItems()
{
    // The bar's widgets exist only after setBackButton has run, so an earlier call does nothing.
    if (!invoice_ || !barButtons_)
        return;
    const TransInvoice& d = *invoice_;
    bool historyAllowed = true;
    if (d.type == TransactionTypeSalesOrder)
        historyAllowed = RoleUtil::isEligibleSalesOrderReadWithPrice();
    else if (d.type == TransactionTypePurchaseOrder)
        historyAllowed = RoleUtil::isEligiblePurchaseOrderReadWithPrice();

    // Each entry is keyed by the map's size at that moment, so the keys run from 0 without gaps
    // and match the popover's row numbers. With both allowed, Edit is 0 and Delete 1; with Delete
    // alone, Delete is 0.
    actionDict_.clear();
    if (d.isEditable && isSupportedInvoiceEditOption(d))
        actionDict_.insert(int(actionDict_.size()), text("Common-Edit"));
    if (d.isDeletable && isSupportedInvoiceDeleteOption(d))
        actionDict_.insert(int(actionDict_.size()), text("Common-Delete"));
    // Rebuilt from scratch on every read: a document that can no longer be edited or deleted loses
    // its options (keeping the earlier buttons would offer actions the document no longer allows).
    btnMore_->setVisible(!actionDict_.isEmpty());
    // The check below uses isVisibleTo, which tells whether a button would show once the bar does.
    // isVisible would answer false for both while the bar itself is not on screen.
    btnHistory_->setVisible(d.shouldShowHistory() && historyAllowed);
    // Side by side, the two images draw closer together, the more so on a small screen.
    const bool both = btnMore_->isVisibleTo(barButtons_) && btnHistory_->isVisibleTo(barButtons_);
    const platform::Screen& screen = platform::Screen::main();
    // Taking the longer side gives the same answer in portrait and landscape: 320 by 568 is small
    // either way, 375 by 667 is not.
    const bool small = qMax(screen.width(), screen.height()) <= kSmallScreenSide;
    // A button that stands alone gets zero margins, which also undoes the shift from an earlier
    // read that showed both. A null pointer fails the cast and is skipped.
    for (QToolButton* button : {btnMore_.data(), btnHistory_.data()})
        if (auto* bar = qobject_cast<platform::ui::BarButton*>(button))
            bar->setImageInsets(!both ? QMargins() : button == btnMore_ ? (small ? kMoreImageInsetsSmall : kMoreImageInsets)
                                                                       : (small ? kHistoryImageInsetsSmall : kHistoryImageInsets));
}

void TransactionDetailViewController::showPopupOptions()
{
    if (actionRunning_ || actionDict_.isEmpty())
        return;
    // The entries may have changed with the last read, so the list is reloaded before each
    // showing.
    popover_->reloadData();
    // The anchor lies a quarter of the table's width in from the right edge: a table of 200 in a
    // window of 375 gives 375 - 50 = 325.
    const int x = (window() ? window()->width() : width()) - int(kPopoverTableWidth / 4);
    popover_->showPopoverFromPoint(QPoint(x, kPopoverTop));
}

qint64 TransactionDetailViewController::numberOfItemsAtPopOverView(LKPopoverView*)
{
    return actionDict_.size();
}

QString TransactionDetailViewController::popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index)
{
    // An index without an entry gives an empty title, not an error.
    return actionDict_.value(int(index));
}

void TransactionDetailViewController::popoverViewDidSelectAtIndex(LKPopoverView*, qint64 index)
{
    if (!invoice_ || actionRunning_)
        return;
    // The choice is recognised by its text and not by its row, because Delete moves to row 0 when
    // Edit is not offered. The keys compared must therefore be the ones used in
    // setupRightBarButtonItems.
    const QString chosen = actionDict_.value(int(index));
    const qint64 type = invoice_->type;
    if (chosen == text("Common-Edit")) {
        logEvent(eventFor(type, "EDIT_TRANSACTION_SALES", "EDIT_TRANSACTION_CASH_BANK", "EDIT_PURCHASE", "EDIT_EXPENSES"));
        editTransaction();
    } else if (chosen == text("Common-Delete")) {
        logEvent(eventFor(type, "DELETE_TRANSACTION_SALES", "DELETE_TRANSACTION_CASH_BANK", "DELETE_PURCHASE",
                          "DELETE_EXPENSES"));
        deleteTransactionConfirmation();
    }
}

// --- Edit and delete ---

void TransactionDetailViewController::editTransaction()
{
    if (!invoice_)
        return;
    // A saved edit comes back through the change notification, which reads the document again.
    switch (invoice_->type) {
    // Each case turns the document into the draft its form expects. The cases cover the kinds that
    // isSupportedInvoiceEditOption accepts, with the payments handled under default.
    case TransactionTypeBankWithdrawal:
        Router::gotoCreateBankWithdrawal(this, TransactionUtil::withdrawalFromTransaction(invoice_));
        break;
    case TransactionTypeBankDeposit:
        Router::gotoCreateBankDeposit(this, TransactionUtil::depositFromTransaction(invoice_));
        break;
    case TransactionTypeBankTransfer:
        Router::gotoCreateBankTransfer(this, TransactionUtil::transferFromTransaction(invoice_));
        break;
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchaseOrder:
        Router::gotoCreatePurchase(this, TransactionUtil::purchaseDetailFromTransaction(invoice_));
        break;
    case TransactionTypeExpense:
        Router::gotoCreateExpenses(this, TransactionUtil::expenseFromTransaction(invoice_));
        break;
    default:
        if (invoice_->isTransactionTypePayment())
            openPaymentAlterationPage(true);
        break;
    }
}

void TransactionDetailViewController::openPaymentAlterationPage(bool isEdit)
{
    // Serves two callers: editTransaction passes true for an existing payment,
    // transactionShouldHandlePayment passes false to pay the document on screen. The flag matters
    // only on the last path, where it decides about a new token.
    if (!invoice_)
        return;
    // Paying an expense is recorded as a bank withdrawal. Editing an expense does not come this
    // way, as editTransaction has its own case for it.
    if (invoice_->type == TransactionTypeExpense) {
        Router::gotoCreateBankWithdrawal(this, TransactionUtil::withdrawalFromTransaction(invoice_));
        return;
    }
    if (invoice_->type == TransactionTypeReceivePayment) {
        Router::gotoCreateSalesReceive(this, TransactionUtil::paymentFromTransaction(invoice_));
        return;
    }
    // What remains is a new payment for a sales or purchase document, or the edit of a purchase
    // payment. Other kinds open nothing.
    if (!invoice_->isTransactionTypeSalesPurchase() && invoice_->type != TransactionTypePurchasePayment)
        return;
    const std::shared_ptr<TRXPayment> draft = TransactionUtil::paymentFromTransaction(invoice_);
    if (!draft)
        return;
    if (!isEdit) {
        // A new payment is a new document: its own token, never the paid document's.
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // Both fields get the same value. On an edit this block is skipped, so the draft keeps the
        // identity paymentFromTransaction gave it.
        draft->token = token;
        draft->UUIDString = token;
    }
    Router::gotoCreatePaymentForm(this, draft);
}

namespace {

// Holds localization keys, not display text, so text() must be applied before use. The pointers
// refer to string literals and need no owner.
struct DeleteTexts {
    const char* confirmation;
    const char* success;
};

DeleteTexts deleteTextsFor(const TransInvoice& document)
{
    // Payments are tested first, so each payment kind shares one pair of texts. Kinds without a
    // case of their own, returns and journal entries included, use the invoice texts.
    if (document.isTransactionTypePayment())
        return {"TransactionPayment-DeleteConfirmation", "TransactionPayment-DeleteSuccess"};
    switch (document.type) {
    case TransactionTypeExpense:
        return {"TransactionExpense-DeleteConfirmation", "TransactionExpense-DeleteSuccess"};
    case TransactionTypeBankWithdrawal:
        return {"TransactionWithdrawal-DeleteConfirmation", "TransactionWithdrawal-DeleteSuccess"};
    case TransactionTypeBankDeposit:
        return {"TransactionDeposit-DeleteConfirmation", "TransactionDeposit-DeleteSuccess"};
    case TransactionTypeBankTransfer:
        return {"TransactionTransfer-DeleteConfirmation", "TransactionTransfer-DeleteSuccess"};
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        return {"TransactionOrder-DeleteConfirmation", "TransactionOrder-DeleteSuccess"};
    default:
        return {"TransactionInvoice-DeleteConfirmation", "TransactionInvoice-DeleteSuccess"};
    }
}

}  // namespace

void TransactionDetailViewController::deleteTransactionConfirmation()
{
    if (!invoice_)
        return;
    // Nothing is deleted until the user answers yes; any other answer just closes the alert.
    Router::showAlert(
        this, text("Transaction-Delete"), text(deleteTextsFor(*invoice_).confirmation), text("Common-Yes"),
        text("Common-No"), guarded(this, [this](bool yes) {
            if (yes)
                deleteTransaction();
        }),
        Router::destructiveConfirmation());
}

void TransactionDetailViewController::deleteTransaction()
{
    // Also serves as its own retry after a failure, in which case the confirmation is not asked
    // again.
    if (!invoice_ || actionRunning_)
        return;
    setActionRunning(true);
    setLoadingVisible(true);
    // Must be set before the request goes out, because the change notification arrives ahead of
    // the answer and would otherwise read a document that is already gone.
    deleting_ = true;
    viewModel_->delete_(*invoice_, guarded(this, [this](bool deleted, const TransactionViewModel::Error& error) {
                            // The flags and the loading state are cleared before the outcome is
                            // examined, so each path leaves the screen usable, and a retry does
                            // not stop at the actionRunning_ test.
                            deleting_ = false;
                            setLoadingVisible(false);
                            setActionRunning(false);
                            if (error) {
                                showActionFailure(*error, &TransactionDetailViewController::deleteTransaction);
                                return;
                            }
                            // A refusal without an error leaves the screen and the document as
                            // they are.
                            if (!deleted)
                                return;
                            // This is never reset, so later change notifications no longer trigger
                            // a read while the screen is closing.
                            deleted_ = true;
                            // The view model has told every screen that shows documents (the
                            // opener through this one).
                            const std::shared_ptr<TransInvoice> gone = invoice_;
                            // The text is a template: "Deleted %@" with the number 10023 becomes
                            // "Deleted 10023".
                            QString message = text(deleteTextsFor(*gone).success);
                            showSuccessNotificationWithMessage(message.replace(QStringLiteral("%@"), gone->transactionNo));
                            if (platform::ui::NavigationController* navigation = navigationController()) {
                                // A root screen cannot be popped off its stack, so the whole
                                // presented stack is dismissed; elsewhere only this screen leaves.
                                if (navigation->rootViewController() == this)
                                    navigation->dismissViewController(true);
                                else
                                    navigation->popViewController(true);
                            }
                        }));
}

// retry is a member without arguments that starts again from the current invoice_. Callers must
// have cleared actionRunning_ beforehand, or the retry would return at once.
void TransactionDetailViewController::showActionFailure(const platform::Error& error,
                                                        void (TransactionDetailViewController::*retry)())
{
    // Without connection the no-connection view over the document, whose button asks again; a
    // time-out the retry alert; anything else a toast.
    showErrorMessage(error, guarded(this, [this, retry] { (this->*retry)(); }), ErrorPresentation::inView(mView_, false));
}

void TransactionDetailViewController::setActionRunning(bool running)
{
    // This is a plain flag, not a counter. Each call with true needs a matching false on every
    // path of the answer, or the screen stays locked. The button checks cover a call made before
    // the bar exists.
    actionRunning_ = running;
    mView_->setActionsEnabled(!running);
    if (btnMore_)
        btnMore_->setEnabled(!running);
    if (btnHistory_)
        btnHistory_->setEnabled(!running);
}

// --- Floating actions ---

void TransactionDetailViewController::setupFloatingActions(const TransInvoice& d)
{
    // Adds the buttons one by one according to kind, status and role, and counts on
    // setupDetailInvoice having removed the previous ones.
    const qint64 type = d.type;
    // The roles are read anew on each run, so a refresh picks up a changed permission.
    const Rules::DetailRoles roles = Rules::DetailRoles::current();
    // An order converts into an invoice: a purchase order in the purchase form, a sales order in
    // the sales table form. Paying an invoice opens the payment form, paying an expense the bank
    // withdrawal form.
    if (type == TransactionTypePurchaseOrder && d.status != TransactionStatusClosed &&
        RoleUtil::isEligiblePurchaseInvoiceCreate())
        mView_->setConvertActionWithTitle(text("PurchaseCreate-ConvertToInvoice"), QStringLiteral("PurchaseInvoice"));
    else if (type == TransactionTypeSalesOrder && d.status != TransactionStatusClosed && roles.salesInvoiceCreate)
        mView_->setConvertActionWithTitle(text("SalesCreate-ConvertToInvoice"), QStringLiteral("SalesInvoice"));
    if (d.isTransactionTypeSalesPurchase() || type == TransactionTypeBankWithdrawal || type == TransactionTypeExpense ||
        type == TransactionTypeReceivePayment || type == TransactionTypePurchasePayment)
        mView_->setDownloadPDFAction();
    if (d.isTransactionTypeSalesPurchase())
        mView_->setSendEmailAction();
    // Any status other than paid counts as open, so a partly paid invoice still offers the payment
    // button.
    const bool open = d.status != TransactionStatusPaid;
    if (type == TransactionTypeSalesInvoice && open && roles.salesPaymentCreate)
        mView_->setPaymentActionWithTitle(text("TransactionType-ReceivePayment"), QStringLiteral("ReceivePayment"));
    if (type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder)
        mView_->setShareLinkActionWithTypeInvoice(type == TransactionTypeSalesInvoice);
    if (type == TransactionTypePurchaseInvoice && open && roles.purchasePaymentCreate)
        mView_->setPaymentActionWithTitle(text("TransactionCreate-SendPayment"), QStringLiteral("SendPayment"));
    if (type == TransactionTypeExpense && d.status != TransactionStatusPaid && roles.cashBankPayMoneyCreate)
        mView_->setPaymentActionWithTitle(text("TransactionCreate-PayBill"), QStringLiteral("SendPayment"));
}

void TransactionDetailViewController::transactionShouldExport()
{
    if (!invoice_ || actionRunning_)
        return;
    const qint64 type = invoice_->type;
    // Logging happens here and not in exportTransaction, because that one is the retry target and
    // a retry should not count as another export.
    logEvent(eventFor(type, "EXPORT_PDF_SALES", "EXPORT_PDF_CASH_BANK", "EXPORT_PDF_PURCHASE", "EXPORT_PDF_EXPENSES"));
    exportTransaction();
}

void TransactionDetailViewController::exportTransaction()
{
    if (!invoice_ || actionRunning_)
        return;
    // Sales and purchase documents are exported in two steps: the service returns an address, then
    // the file is downloaded from it. For the other kinds one request already yields the saved
    // file.
    if (invoice_->isTransactionTypeSalesPurchase())
        exportInvoiceOrder();
    else
        newExportDetail();
}

void TransactionDetailViewController::exportInvoiceOrder()
{
    // exportTransaction has already checked invoice_ and actionRunning_, so this must not be
    // called directly without those checks.
    setActionRunning(true);
    mView_->setActivityIndicatorVisible(true, true, true);
    viewModel_->export_(*invoice_, guarded(this, [this](const QString& address, const TransactionViewModel::Error& error) {
                            mView_->setActivityIndicatorVisible(false);
                            // The flag is released before the address is used, because
                            // downloadAndShow takes it again for the second request.
                            setActionRunning(false);
                            if (error) {
                                showActionFailure(*error, &TransactionDetailViewController::exportTransaction);
                                return;
                            }
                            showPDFWebViewWithURL(address);
                        }));
}

void TransactionDetailViewController::newExportDetail()
{
    // Like exportInvoiceOrder, this relies on the checks in exportTransaction and dereferences
    // invoice_ without its own.
    setActionRunning(true);
    mView_->setActivityIndicatorVisible(true, true, true);
    viewModel_->downloadFromDetail(
        *invoice_, guarded(this, [this](const std::optional<QUrl>& file, const TransactionViewModel::Error& error) {
            mView_->setActivityIndicatorVisible(false);
            setActionRunning(false);
            if (error) {
                showActionFailure(*error, &TransactionDetailViewController::exportTransaction);
                return;
            }
            // The PDF is already saved here: it opens as it is.
            if (file)
                openPDFFile(*file);
        }));
}

void TransactionDetailViewController::showPDFWebViewWithURL(const QString& address)
{
    if (address.isEmpty())
        return;
    // Only a web address the service made is fetched; anything else (a local path among them) is
    // not a file to show.
    if (!Rules::isDownloadableAddress(address)) {
        showToastWithMessage(QStringLiteral("Invalid Response Format"));
        return;
    }
    // Strict mode makes a malformed address an invalid URL, where the default mode would try to
    // correct it into something other than what was checked.
    downloadAndShow(QUrl(address, QUrl::StrictMode));
}

void TransactionDetailViewController::downloadAndShow(const QUrl& url)
{
    setActionRunning(true);
    mView_->setActivityIndicatorVisible(true, true, true);
    viewModel_->downloadFromUrl(
        url, guarded(this, [this](const std::optional<QUrl>& file, const TransactionViewModel::Error& error) {
            mView_->setActivityIndicatorVisible(false);
            setActionRunning(false);
            if (error) {
                // Only the second step failed here, so a toast is enough; the user exports again
                // to get a new address.
                showToastWithMessage(ErrorPresentation::messageOf(error->message));
                return;
            }
            if (file)
                openPDFFile(*file);
        }));
}

void TransactionDetailViewController::openPDFFile(const QUrl& file)
{
    // The viewer's title is taken from the document, so nothing opens without one.
    if (invoice_)
        Router::gotoDocumentWebView(this, file.toString(), Rules::documentViewerTitle(*invoice_));
}

void TransactionDetailViewController::transactionShouldShareLink()
{
    if (actionRunning_)
        return;
    // As with the export, the event is logged outside the method used for retries, so each tap
    // counts once.
    logEvent(QStringLiteral("SHARE_INVOICE_LINK_SALES"));
    shareTransactionLink();
}

void TransactionDetailViewController::shareTransactionLink()
{
    if (!invoice_ || actionRunning_)
        return;
    setActionRunning(true);
    mView_->setActivityIndicatorVisible(true, true, true);
    viewModel_->shareLink(*invoice_, guarded(this, [this](const QString& link, const TransactionViewModel::Error& error) {
                              mView_->setActivityIndicatorVisible(false);
                              setActionRunning(false);
                              if (error) {
                                  showActionFailure(*error, &TransactionDetailViewController::shareTransactionLink);
                                  return;
                              }
                              // The link leaves the app: only a web address is handed on.
                              if (!Rules::isDownloadableAddress(link)) {
                                  showToastWithMessage(QStringLiteral("Invalid Response Format"));
                                  return;
                              }
                              // The share sheet is anchored to the floating button when there is
                              // one, and to the whole screen otherwise.
                              QWidget* source = mView_->actionButton() ? static_cast<QWidget*>(mView_->actionButton())
                                                                       : static_cast<QWidget*>(this);
                              platform::ui::ShareSheet::toggle(shareSheet_, QUrl(link), this, source, this);
                          }));
}

void TransactionDetailViewController::transactionShouldSendEmail()
{
    if (!invoice_ || actionRunning_)
        return;
    logEvent(invoice_->type == TransactionTypePurchaseInvoice ? QStringLiteral("SEND_EMAIL_PURCHASE")
                                                              : QStringLiteral("SEND_EMAIL_SALES"));
    sendEmail();
}

void TransactionDetailViewController::sendEmail()
{
    Router::gotoSendEmailView(this, invoice_);
}

void TransactionDetailViewController::onEmailSuccessfullySent()
{
    showSuccessNotificationWithMessage(QStringLiteral("Email Sent"));
}

void TransactionDetailViewController::transactionShouldHandlePayment()
{
    if (!invoice_ || actionRunning_)
        return;
    logEvent(invoice_->type == TransactionTypePurchaseInvoice ? QStringLiteral("SEND_PAYMENT_PURCHASE")
                                                              : QStringLiteral("RECEIVE_PAYMENT_SALES"));
    // false asks for a new payment of this document, not for a change to an existing one.
    openPaymentAlterationPage(false);
}

void TransactionDetailViewController::onSuccessfullyCreatedPayment(const std::shared_ptr<TransInvoice>& payment)
{
    // The form has to go before the new detail is pushed. In the reverse order popFormAbove would
    // find the new detail on top and remove that instead.
    popFormAbove();
    openDetailForTransaction(payment);
}

void TransactionDetailViewController::openConvertPage()
{
    // Only the two order kinds convert. Each opens a form with a draft built from the order, and
    // the order on screen is not altered here.
    if (!invoice_ || actionRunning_)
        return;
    if (invoice_->type == TransactionTypePurchaseOrder)
        Router::gotoCreatePurchase(this, TransactionUtil::purchaseInvoiceFromPurchaseOrder(invoice_));
    else if (invoice_->type == TransactionTypeSalesOrder)
        Router::gotoCreateSaleQuote(this, TransactionUtil::convertSale(invoice_, TransactionVariantTypeInvoice));
}

void TransactionDetailViewController::linkToDetail(const std::shared_ptr<TransInvoice>& document)
{
    // The sales form stays on the stack after a create: the new invoice's detail takes its place.
    popFormAbove();
    openDetailForTransaction(document);
}

void TransactionDetailViewController::popFormAbove()
{
    // Removes at most one screen, and none when this one is already on top. There is no animation,
    // so the user sees only the push that follows.
    if (platform::ui::NavigationController* navigation = navigationController(); navigation && navigation->topViewController() != this)
        navigation->popViewController(false);
}

void TransactionDetailViewController::onSuccessfullyCreatedPurchaseInvoice(const std::shared_ptr<TransInvoice>& document)
{
    // Unlike linkToDetail, this does not pop anything first; the detail goes on top of whatever
    // the stack holds.
    openDetailForTransaction(document);
}

void TransactionDetailViewController::onSuccessfullyCreatedBankWithdrawal(const std::shared_ptr<TransInvoice>& withdrawal)
{
    openDetailForTransaction(withdrawal);
}

void TransactionDetailViewController::openDetailForTransaction(const std::shared_ptr<TransInvoice>& document)
{
    if (!document)
        return;
    // The document passed in only has to identify what to read, as the new screen fetches the full
    // one when it loads. It must be set before the push for that reason.
    auto* detail = new TransactionDetailViewController;
    detail->setInvoice(document);
    // The new screen has no parent, so without a navigation controller to take it, it must be
    // deleted here or it would leak.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(detail, true);
    else
        delete detail;
}

// --- Taps ---

QList<std::shared_ptr<TransInvoice>> TransactionDetailViewController::paymentRecords() const
{
    return invoice_ ? invoice_->records : QList<std::shared_ptr<TransInvoice>>();
}

bool TransactionDetailViewController::isPayment() const
{
    // A true answer also guarantees that invoice_ is set. The row methods rely on this when they
    // use invoice_->records without another test.
    return invoice_ && invoice_->isTransactionTypePayment();
}

void TransactionDetailViewController::transactionItemDidSelectAtIndex(int index)
{
    if (!invoice_ || actionRunning_)
        return;
    const qint64 type = invoice_->type;
    // The lines of expenses and bank documents lead nowhere, so a tap on them is ignored.
    if (invoice_->isTransactionTypeExpense() || isBankType(type))
        return;
    if (isPayment()) {
        // A payment's rows are the documents it settles, so a tap opens that document's detail.
        // Rows of the remaining kinds are items and open the product.
        const auto records = paymentRecords();
        if (index >= 0 && index < records.size())
            openDetailForTransaction(records.at(index));
        return;
    }
    if (index >= 0 && index < invoice_->items.size() && invoice_->items.at(index))
        Router::gotoProductDetailView(this, Product::initWithID(invoice_->items.at(index)->itemID));
}

void TransactionDetailViewController::transactionAttachmentDidSelectAtIndex(int index)
{
    if (!invoice_ || actionRunning_ || index < 0 || index >= invoice_->attachments.size())
        return;
    const std::shared_ptr<TransAttachment>& attachment = invoice_->attachments.at(index);
    if (!attachment)
        return;
    // The in-app browser opens web addresses only.
    const QUrl url = attachment->downloadURL();
    // The check runs on the fully encoded form, in which a space appears as %20, so it judges the
    // address as it would be requested.
    if (!Rules::isDownloadableAddress(url.toString(QUrl::FullyEncoded)))
        return;
    openWebPage(url, true);
}

void TransactionDetailViewController::transactionViewHistoryDidClick()
{
    if (!invoice_ || actionRunning_)
        return;
    const qint64 type = invoice_->type;
    logEvent(isPurchaseInvoiceOrOrder(type) ? QStringLiteral("PURCHASE_HISTORY") : QStringLiteral("SALES_HISTORY"));
    // A kind without a case opens no page.
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypePurchaseInvoice:
    case TransactionTypeExpense:
        Router::gotoTransactionHistoryView(this, invoice_);
        break;
    case TransactionTypeSalesOrder:
    case TransactionTypePurchaseOrder:
        // The order's history: its invoices, payments and deliveries.
        Router::gotoTransactionHistoryOrderView(this, invoice_);
        break;
    default:
        break;
    }
}

std::shared_ptr<Account> TransactionDetailViewController::depositAccountOfInvoice() const
{
    if (!invoice_)
        return nullptr;
    // Used both to decide whether the row can be tapped and to answer the tap, so the two cannot
    // disagree.
    std::shared_ptr<Account> account =
        isPurchaseInvoiceOrOrder(invoice_->type) ? invoice_->refundFromAccount : invoice_->depositAccount;
    // An account without a positive ID cannot be looked up and counts as missing.
    return account && account->ID > 0 ? account : nullptr;
}

void TransactionDetailViewController::transactionDepositAccountDidClick()
{
    if (actionRunning_)
        return;
    if (std::shared_ptr<Account> account = depositAccountOfInvoice())
        Router::gotoCashBankDetailVC(this, account, true);
}

void TransactionDetailViewController::transactionWithholdingAccountDidClick()
{
    if (!invoice_ || actionRunning_ || invoice_->withholdingAccountID <= 0)
        return;
    // The document holds the withholding account only as loose fields, so a minimal account is put
    // together for the target screen: the ID, the name and the category's name.
    auto account = std::make_shared<Account>();
    account->ID = invoice_->withholdingAccountID;
    account->name = invoice_->withholdingAccount;
    account->category = std::make_shared<AccountCategory>();
    account->category->name = invoice_->withholdingCategory;
    Router::gotoCashBankDetailVC(this, account, true);
}

// --- The view's answers ---

int TransactionDetailViewController::numberOfItems()
{
    if (!invoice_)
        return 0;
    // The count must come from the same list the row methods read: records for a payment, items
    // for anything else.
    return int(isPayment() ? invoice_->records.size() : invoice_->items.size());
}

namespace {

// Returns null for an index outside the list, so with three entries both -1 and 3 give null. An
// entry may be null as well, and one test in the caller covers both cases.
template <class T>
std::shared_ptr<T> at(const QList<std::shared_ptr<T>>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

}  // namespace

QString TransactionDetailViewController::nameOfItemAtIndex(int index)
{
    if (isPayment()) {
        // A payment's row is named by the number of the document it settles.
        const auto record = at(invoice_->records, index);
        return record ? record->transactionNo : QString();
    }
    const auto line = invoice_ ? at(invoice_->items, index) : nullptr;
    if (!line)
        return QString();
    // A journal line puts its account number first: number 1100 and name Cash give "(1100) Cash".
    if (invoice_->type == TransactionTypeJournalEntry)
        return QLatin1Char('(') + line->accountNumber + QStringLiteral(") ") + line->itemName;
    return line->itemName;
}

QString TransactionDetailViewController::descriptionOfItemAtIndex(int index)
{
    // A payment's row has its description in the detail slot instead, through detailOfItemAtIndex.
    if (isPayment())
        return QString();
    const auto line = invoice_ ? at(invoice_->items, index) : nullptr;
    return line ? line->desc : QString();
}

QString TransactionDetailViewController::detailOfItemAtIndex(int index)
{
    if (isPayment()) {
        const auto record = at(invoice_->records, index);
        return record ? record->desc : QString();
    }
    const auto line = invoice_ ? at(invoice_->items, index) : nullptr;
    // The null line is tested first. A line exists only when invoice_ does, so the later tests can
    // dereference it.
    if (!line || invoice_->isTransactionTypeExpense() || isBankType(invoice_->type))
        return QString();
    return line->detail();
}

QString TransactionDetailViewController::priceOfItemAtIndex(int index)
{
    if (isPayment()) {
        // The amount shown is the total of the settled document, taken from the record itself.
        const auto record = at(invoice_->records, index);
        return record ? record->totalStr : QString();
    }
    const auto line = invoice_ ? at(invoice_->items, index) : nullptr;
    return line ? line->amountStr : QString();
}

QString TransactionDetailViewController::taxOfItemAtIndex(int index)
{
    // The test for a null invoice_ comes before its type is read, and the lookup below depends on
    // it too. Payments and journal entries have no tax per row.
    if (isPayment() || !invoice_ || invoice_->type == TransactionTypeJournalEntry)
        return QString();
    const auto line = at(invoice_->items, index);
    return line ? line->displayTax() : QString();
}

QString TransactionDetailViewController::indexOfItemAtIndex(int index)
{
    // Taken from numberOfItems so that the position and the count refer to the same list. The
    // second of two settled documents reads as its type followed by "2/2".
    const int count = numberOfItems();
    if (isPayment()) {
        const auto record = at(invoice_->records, index);
        return positionText(record ? record->typeStr : QString(), index, count);
    }
    // Only sales and purchase documents call their rows "item"; the other kinds show the bare
    // position.
    const bool item = invoice_ && invoice_->isTransactionTypeSalesPurchase();
    return positionText(item ? QStringLiteral("item") : QString(), index, count);
}

int TransactionDetailViewController::numberOfAttachments()
{
    return invoice_ ? int(invoice_->attachments.size()) : 0;
}

QString TransactionDetailViewController::imageURLOfAttachmentAtIndex(int index)
{
    // A missing document, an index out of range and a null entry all end in the same null string.
    const auto attachment = invoice_ ? at(invoice_->attachments, index) : nullptr;
    return attachment ? attachment->linkURLStr : QString();
}

QString TransactionDetailViewController::nameOfAttachmentAtIndex(int index)
{
    const auto attachment = invoice_ ? at(invoice_->attachments, index) : nullptr;
    return attachment ? attachment->name : QString();
}
