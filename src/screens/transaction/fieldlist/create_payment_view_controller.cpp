/*
 * Runs the payment form over one draft object shared with its caller: the view asks for titles and
 * dates and reports taps and typing, and changes go into the draft and are shown from its
 * formatted text. The number, date and amount are edited in place, while the account, payment
 * method and withholding come from other screens. A picker's choice is posted as a notification
 * and returns through didSubmitSubEditorAnswer, like the other editors' answers.
 * initWithTransaction comes first, since it sets edit mode, fills the header texts and asks for
 * defaults.
 */
#include "screens/transaction/fieldlist/create_payment_view_controller.h"

#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_tag.h"
#include "models/trx_payment.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/form/withholding_answer.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "utils/amount_format.h"
#include "utils/localized_text.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

namespace {

// The default account request: the cash and bank accounts.
constexpr qint64 kAccountTypeCash = 0;
constexpr qint64 kAccountPriorityCashBank = 0;
constexpr qint64 kPaymentTypePurchase = 1;

}  // namespace

// The form starts on an empty draft because the view's questions and messages read transaction_
// without a null check, and they may come before initWithTransaction.
CreatePaymentViewController::CreatePaymentViewController(QWidget* parent)
    : GroupedFormController(parent), transaction_(std::make_shared<TRXPayment>())
{
    setObjectName(QStringLiteral("CreatePaymentViewController"));
    // The order here is the order of the indexes the view sends back, and the translated title
    // itself is what createPaymentDidSelectAdditionalInfoAtIndex passes on to choose an editor.
    additionalInfoList_ = {text("TransactionDetail-Memo"), text("TransactionDetail-Tags"), text("Attachment")};
    mView_ = BaseView::create<CreatePaymentView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    // The attachment cell has a data source and delegate of its own, so it is connected here in
    // addition to the view.
    mView_->cellAttachment()->setDataSource(this);
    mView_->cellAttachment()->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
}

CreatePaymentViewController::~CreatePaymentViewController() = default;

// Keeps the caller's object rather than a copy, so edits made in the form change that payment at
// once, even if the form is never saved. A null payment becomes an empty draft, which has no
// number and therefore opens as a new payment.
void CreatePaymentViewController::initWithTransaction(const std::shared_ptr<TRXPayment>& transaction)
{
    transaction_ = transaction ? transaction : std::make_shared<TRXPayment>();
    setIsEdit(!transaction_->transactionNo.isEmpty());
    // The number of the document being paid and the customer name are set only here;
    // refreshCreatePaymentTable does not touch them. A change to either in the draft needs its own
    // setter call.
    mView_->setTransactionToPayNumber(transaction_->formattedTransactionToPayNo());
    mView_->setCustomerName(transaction_->person ? transaction_->person->displayName : QString());
    mView_->setTotalPayment(transaction_->formattedTotal());
    // Must follow setIsEdit, because loadDefaults reads the edit flag to decide whether to ask for
    // an account.
    loadDefaults();
}

bool CreatePaymentViewController::isPurchasePayment() const
{
    // Any type other than the purchase one is treated as a received payment, in the titles as well
    // as in the closing messages.
    return transaction_->paymentType == kPaymentTypePurchase;
}

void CreatePaymentViewController::loadDefaults()
{
    // Each default fills its field only while it is still empty: an answer that comes after the
    // user's choice leaves the choice. A failure, or an empty list, leaves the field empty.
    if (!(transaction_->paymentMethod && transaction_->paymentMethod->ID > 0)) {
        // This request also runs for an edited payment that has no method. It and the account
        // request below are independent, so their answers may come in either order.
        viewModel().getPaymentMethods(
            QString(), platform::ui::guarded(this, [this](const QList<std::shared_ptr<PaymentMethod>>& methods,
                                                          const CreateFormViewModel::Error& error) {
                if (error || methods.isEmpty() || !methods.first())
                    return;
                if (transaction_->paymentMethod && transaction_->paymentMethod->ID > 0)
                    return;
                // The draft gets its own copy of the record, so a later change to the draft's
                // method does not reach the object in the answered list.
                transaction_->paymentMethod = std::make_shared<PaymentMethod>(*methods.first());
                mView_->setPaymentMethodName(transaction_->paymentMethod->name);
            }));
    }
    // An edited payment keeps its account as it is: even a missing one is left empty, not replaced
    // by a default.
    if (isEdit())
        return;
    viewModel().getAccountWithType(
        kAccountTypeCash, kAccountPriorityCashBank, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            if (error || accounts.isEmpty() || !accounts.first())
                return;
            if (transaction_->depositAccount && transaction_->depositAccount->ID > 0)
                return;
            transaction_->depositAccount = std::make_shared<Account>(*accounts.first());
            mView_->setDepositAccountName(transaction_->depositAccount->longName());
        }));
}

void CreatePaymentViewController::viewWillAppear(bool animated)
{
    GroupedFormController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

// Shows only the amounts that are derived from the draft. The total goes to two places in the
// view, and both must be set together or they would disagree after a keystroke.
void CreatePaymentViewController::showAmounts()
{
    const TRXPayment& draft = *transaction_;
    mView_->setWithholdingAmount(draft.formattedWithholding());
    mView_->setTotalAmount(draft.formattedTotal());
    mView_->setTotalPayment(draft.formattedTotal());
}

// Redraws the form from the draft. A missing account or method is written as empty text, so a name
// shown earlier does not stay behind.
void CreatePaymentViewController::refreshCreatePaymentTable()
{
    const TRXPayment& draft = *transaction_;
    mView_->setTransactionNumber(draft.transactionNo);
    mView_->setPaymentDate(draft.formattedPaymentDate());
    mView_->setDepositAccountName(draft.depositAccount ? draft.depositAccount->longName() : QString());
    mView_->setPaymentMethodName(draft.paymentMethod ? draft.paymentMethod->name : QString());
    mView_->setBalanceDue(draft.formattedBalanceDue());
    // Writes the display format over whatever the field holds, so a full refresh is not suitable
    // while the user is typing the amount.
    mView_->setPaymentAmount(draft.formattedPaymentAmount());
    mView_->setMemo(draft.memo);
    mView_->setTagDetail(draft.formattedTagCount());
    showAmounts();
    mView_->cellAttachment()->reloadData();
    mView_->reloadData();
}

// --- The view's questions ---

QString CreatePaymentViewController::titleOfDepositTo()
{
    // Both kinds of payment use the draft's depositAccount: for a purchase payment it is the
    // account the money leaves, otherwise the one it enters.
    return isPurchasePayment() ? text("TransactionDetail-PayFrom") : text("TransactionDetail-DepositTo");
}

std::optional<QDateTime> CreatePaymentViewController::dateOfPayment()
{
    return transaction_->paymentDate;
}

bool CreatePaymentViewController::shouldShowAttachmentInfo()
{
    return !transaction_->attachments.isEmpty();
}

// --- The view's messages ---

void CreatePaymentViewController::createPaymentDidChangeInvoiceNumber(const QString& number)
{
    takeDraftText(transaction_->transactionNo, number);
}

void CreatePaymentViewController::createPaymentDidSelectPaymentDate(const QDateTime& date)
{
    // An invalid date is dropped before the form is marked as changed, so it alters neither the
    // draft nor that mark.
    if (!date.isValid())
        return;
    setIsValueChanged(true);
    transaction_->paymentDate = date;
    refreshCreatePaymentTable();
}

// The select type tells the router what to list and is also captured by the callback, which is how
// the answer finds its field again. A selectedID of 0 stands for no current choice.
void CreatePaymentViewController::openPicker(qint64 selectType, qint64 selectedID)
{
    SelectResourceOptions options;
    options.searchable = true;
    options.selectedID = selectedID;
    options.tag = selectType;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource =
        platform::ui::guarded(this, [this, selectType](TableSelectViewController*, const PickerItem& item) {
            tableSelectDidSelectResource(selectType, item);
        });
    Router::gotoSelectResource(this, selectType, options, answers);
}

void CreatePaymentViewController::createPaymentDidSelectDepositAccount()
{
    openPicker(SelectTypeAccountCashBank, transaction_->depositAccount ? transaction_->depositAccount->ID : 0);
}

void CreatePaymentViewController::createPaymentDidSelectPaymentMethod()
{
    openPicker(SelectTypePaymentMethod, transaction_->paymentMethod ? transaction_->paymentMethod->ID : 0);
}

void CreatePaymentViewController::createPaymentDidSelectWithholding()
{
    const TRXPayment& draft = *transaction_;
    Router::gotoWithholdingEditor(this, draft.withholdingType, draft.withholdingAmountStr, draft.withholdingAccount);
}

void CreatePaymentViewController::createPaymentDidChangePaidAmount(const QString& amount)
{
    setIsValueChanged(true);
    transaction_->paymentAmount = NSStringExt::formattedToDoubleFromString(amount);
    // The field keeps the focus: only the amounts that follow from it change.
    showAmounts();
}

// Swaps the display text for the editable form when editing starts;
// createPaymentDidFinishEditingPaymentAmount swaps it back. Both texts are made from the stored
// number, so after editing the field shows what the draft holds, not the raw typing.
void CreatePaymentViewController::createPaymentDidStartEditingPaymentAmount()
{
    mView_->setPaymentAmount(transaction_->formattedEditablePaymentAmount());
}

void CreatePaymentViewController::createPaymentDidFinishEditingPaymentAmount()
{
    mView_->setPaymentAmount(transaction_->formattedPaymentAmount());
}

void CreatePaymentViewController::createPaymentDidSelectAdditionalInfoAtIndex(qint64 index)
{
    // value() gives an empty string for an index outside the list instead of failing.
    openAdditionalInfoEntry(additionalInfoList_.value(index));
}

void CreatePaymentViewController::createPaymentDidSelectMemo()
{
    openMemoEditor();
}

void CreatePaymentViewController::createPaymentDidSelectTags()
{
    openTagEditor();
}

void CreatePaymentViewController::createPaymentDidSelectAttachment()
{
    showAttachmentPickerOption();
}

// --- Pickers ---

void CreatePaymentViewController::tableSelectDidSelectResource(qint64 pickerTag, const PickerItem& item)
{
    // The choice reaches the form as the answer of its field, sent to the form alone.
    auto& center = platform::NotificationCenter::defaultCenter();
    // For example, a tap on a bank account arrives with the tag SelectTypeAccountCashBank, is
    // posted as kNotificationSubmitCTDeposit and ends in the draft's depositAccount. An item that
    // holds no record of the expected type posts nothing, and the field keeps its value.
    if (pickerTag == SelectTypeAccountCashBank) {
        if (const auto account = item.as<Account>())
            center.post(kNotificationSubmitCTDeposit, this, {{NotificationKey::kDeposit, QVariant::fromValue(account)}});
    } else if (pickerTag == SelectTypePaymentMethod) {
        if (const auto method = item.as<PaymentMethod>())
            center.post(kNotificationSubmitCTPaymentMethod, this,
                        {{NotificationKey::kPaymentMethod, QVariant::fromValue(method)}});
    }
}

// --- The sub-editors' answers ---

QStringList CreatePaymentViewController::subEditorNotifications()
{
    // A new sub-editor needs its name in this list and a branch in didSubmitSubEditorAnswer; memo
    // and tags are handled there by applyMemoOrTagAnswer.
    return {kNotificationSubmitCTDeposit, kNotificationSubmitCTPaymentMethod, kNotificationSubmitCTWithholding,
            kNotificationSubmitCTMemo, kNotificationSubmitCTTag};
}

void CreatePaymentViewController::didSubmitSubEditorAnswer(const SubEditorAnswer& answer)
{
    if (applyMemoOrTagAnswer(answer))
        return;
    TRXPayment& draft = *transaction_;
    const QString name = answer.name();
    if (name == kNotificationSubmitCTDeposit) {
        // An answer without the record leaves the current account in place. The draft takes the
        // posted pointer itself, unlike the copies made in loadDefaults.
        if (const auto account = answer.record<Account>(NotificationKey::kDeposit))
            draft.depositAccount = *account;
    } else if (name == kNotificationSubmitCTPaymentMethod) {
        if (const auto method = answer.record<PaymentMethod>(NotificationKey::kPaymentMethod))
            draft.paymentMethod = *method;
    } else if (name == kNotificationSubmitCTWithholding) {
        applyWithholdingAnswer(draft, answer);
    }
}

// --- The base's hooks ---

QString CreatePaymentViewController::titleOfCreatePage()
{
    return isPurchasePayment() ? text("TransactionType-PurchasePayment") : text("TransactionType-ReceivePayment");
}

std::shared_ptr<Transaction> CreatePaymentViewController::dataOfTransaction()
{
    return transaction_;
}

void CreatePaymentViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // The lambda holds the document by shared pointer, so it stays alive until the call. The
    // delegate is looked up only at that moment and may be null by then.
    leaveAfterCreate(text(isPurchasePayment() ? "PurchasePayment-Created" : "ReceivePayment-Created"), [this, document] {
        if (CreatePaymentViewControllerDelegate* opener = delegate())
            opener->onSuccessfullyCreatedPayment(document);
    });
}

void CreatePaymentViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    // Unlike a creation, an update sends no message to the delegate from here.
    leaveAfterUpdate(text(isPurchasePayment() ? "PurchasePayment-Updated" : "ReceivePayment-Updated"));
}

void CreatePaymentViewController::onFailureCreatedTransactionWithError(const platform::Error&, int)
{
    // The draft is left as the user entered it, so the same values are still there for another
    // attempt.
    mView_->reloadData();
}

void CreatePaymentViewController::onFailureUpdatedTransactionWithError(const platform::Error&, int)
{
    mView_->reloadData();
}
