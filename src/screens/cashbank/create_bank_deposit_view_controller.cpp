/*
 * Runs the bank deposit form on one TRXDeposit draft and a view that shows it. The view reads its
 * rows through the data source methods and reports taps through the delegate methods. Most taps
 * open a picker or sub-editor, whose answer comes back as a notification that
 * didSubmitSubEditorAnswer writes into the draft; refreshCreateDepositTable then copies the draft
 * into the rows. The draft is never null, because the constructor makes an empty one and
 * initWithTransaction replaces a null argument with a new one, so the methods use it unchecked.
 */
#include "screens/cashbank/create_bank_deposit_view_controller.h"

#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_deposit.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/cashbank/account_line_picker.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

namespace {

// The contact editor opened for a deposit's payer.
constexpr qint64 kContactCreateTypeBankDeposit = 4;
// The first page of the cash and bank accounts (account type 1, priority 2) gives the default.
constexpr qint64 kDefaultAccountType = 1;
constexpr qint64 kDefaultAccountPriority = 2;

// Looks a key up in the Cash&Bank string table. A title kept in another table needs its own
// localized call.
QString text(const char* key)
{
    return platform::localized(key, "Cash&Bank");
}

}  // namespace

// The draft is made before the view, because the data source methods dereference it even if
// initWithTransaction has not been called yet.
CreateBankDepositViewController::CreateBankDepositViewController(QWidget* parent)
    : GroupedFormController(parent), transaction_(std::make_shared<TRXDeposit>())
{
    // Filled before the view gets its data source, so the first question about the additional info
    // already finds three titles.
    configureAdditionalInfoList();
    mView_ = BaseView::create<CreateBankDepositView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    // The attachment cell has its own data source and delegate, apart from those of the table.
    // This class adds no methods for them, so the base's answers apply.
    mView_->cellAttachment()->setDataSource(this);
    mView_->cellAttachment()->setDelegate(this);
}

CreateBankDepositViewController::~CreateBankDepositViewController() = default;

// Shares the caller's draft and does not copy it, so edits made here show in the caller's object
// too. An ID of 0 makes a new deposit and requests the default account; an ID of 57 makes an edit.
void CreateBankDepositViewController::initWithTransaction(const std::shared_ptr<TRXDeposit>& transaction)
{
    transaction_ = transaction ? transaction : std::make_shared<TRXDeposit>();
    // A stored document has its identifier (its number may be empty): only then is a save an edit.
    setIsEdit(transaction_->ID > 0);
    // An edit skips the request, since the answer would replace the deposit-to account it was
    // stored with.
    if (!isEdit())
        getDefaultDepositToAccount();
}

// The first cash or bank account the service lists. An empty or failed answer leaves the row
// empty, and the answer does not count as a change of the user's.
void CreateBankDepositViewController::getDefaultDepositToAccount()
{
    viewModel().getAccountWithType(
        kDefaultAccountType, kDefaultAccountPriority, 1, QStringLiteral(""),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            // The emptiness test has to stand before first(), which must not be called on an empty
            // list. The entry itself may also be null.
            if (error || accounts.isEmpty() || !accounts.first())
                return;
            // The draft gets its own copy, so a later change to its account does not reach the
            // listed one. Only this row is rewritten, and setIsValueChanged is not called, so
            // leaving an untouched form is not treated as losing an edit.
            transaction_->depositToAccount = std::make_shared<Account>(*accounts.first());
            mView_->setDepositToName(transaction_->depositToAccount->longName());
        }));
}

void CreateBankDepositViewController::configureAdditionalInfoList()
{
    additionalInfoList_ = {text("TransactionDetail-Memo"), text("TransactionDetail-Tags"), text("Attachment")};
}

// Goes one way, from the draft to the view. Code that changes the draft directly has to call this,
// or the rows keep showing the old values.
void CreateBankDepositViewController::refreshCreateDepositTable()
{
    TRXDeposit& draft = *transaction_;
    mView_->setTransactionNumber(draft.transactionNo);
    // A missing payer writes an empty text and does not skip the row, so a payer that was removed
    // also disappears from the screen.
    mView_->setPayerName(draft.person ? draft.person->displayName : QString());
    mView_->setTransactionDate(draft.formattedTransactionDate());
    mView_->setDepositToName(draft.depositToAccount ? draft.depositToAccount->longName() : QString());
    mView_->setSubtotal(draft.formattedSubtotal());
    // A null tax adds an empty name and is not skipped, so the list stays as long as taxDetails:
    // three taxes with a null second one give a name, an empty text and a name. std::as_const
    // keeps the loop from detaching a shared Qt list.
    QStringList taxNames;
    for (const auto& tax : std::as_const(draft.taxDetails))
        taxNames << (tax ? tax->name : QString());
    mView_->setTaxValue(draft.formattedTotalTax(), taxNames, draft.formattedTaxDetail());
    mView_->setTotal(draft.formattedTotal());
    mView_->setMemo(draft.memo);
    mView_->setTagDetail(draft.formattedTagCount());
    configureAdditionalInfoList();
    mView_->cellAttachment()->reloadData();
    mView_->reloadData();
}

// Gives null for an index outside the list, so the row texts below fall back to an empty string.
// With three lines, 0 to 2 are looked up, while -1 and 3 give null.
std::shared_ptr<TransItem> CreateBankDepositViewController::lineAt(qint64 index) const
{
    return index >= 0 && index < transaction_->items.size() ? transaction_->items.at(index) : nullptr;
}

// --- The base's hooks ---

QString CreateBankDepositViewController::titleOfCreatePage()
{
    return text("TransactionType-BankDeposit");
}

// Hands out the live draft, not a copy, so the base works on the same object the rows are filled
// from.
std::shared_ptr<Transaction> CreateBankDepositViewController::dataOfTransaction()
{
    return transaction_;
}

// The opener (the cash and bank section) pushes the new deposit's detail screen, and the form
// steps out from under it.
void CreateBankDepositViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // The document is captured by value, which keeps it alive until the callback runs. The
    // delegate is read inside the callback, so an opener that is null by then is passed over.
    leaveAfterCreate(text("BankDeposit-Created"), [this, document] {
        if (CreateBankDepositViewControllerDelegate* opener = delegate())
            opener->onSuccessfullyCreatedBankDeposit(document);
    });
}

void CreateBankDepositViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    leaveAfterUpdate(text("BankDeposit-Updated"));
}

// A refused save keeps everything entered; a deposit without lines marks the add-account row.
void CreateBankDepositViewController::onFailureCreatedTransactionWithError(const platform::Error&, int)
{
    // Worked out anew at each failure: a refusal with no lines sets the mark, and a later refusal
    // with two lines clears it. The reload makes the view ask shouldShowErrorAddItem again.
    isItemError_ = transaction_->items.isEmpty();
    mView_->reloadData();
}

// Each name listed here needs a handler in didSubmitSubEditorAnswer. The memo and tag names are
// taken by applyMemoOrTagAnswer, the other three by the branches after it.
QStringList CreateBankDepositViewController::subEditorNotifications()
{
    return {kNotificationSubmitCTContactDetail, kNotificationSubmitCTDeposit, kNotificationSubmitCTItemDetail,
            kNotificationSubmitCTMemo, kNotificationSubmitCTTag};
}

void CreateBankDepositViewController::didSubmitSubEditorAnswer(const SubEditorAnswer& answer)
{
    // Memo and tag answers are finished here, so the branches below see only the payer, account
    // and line answers.
    if (applyMemoOrTagAnswer(answer))
        return;
    TRXDeposit& draft = *transaction_;
    const QString name = answer.name();
    if (name == kNotificationSubmitCTContactDetail) {
        // The test asks whether the answer carries a contact entry, not whether the contact is
        // set. An entry holding null therefore clears the payer, while a missing entry leaves it
        // as it was.
        if (auto contact = answer.record<Contact>(NotificationKey::kContact))
            draft.person = *contact;
    } else if (name == kNotificationSubmitCTDeposit) {
        if (auto account = answer.record<Account>(NotificationKey::kDepositTo))
            draft.depositToAccount = *account;
    } else if (name == kNotificationSubmitCTItemDetail) {
        applyLineAnswer(draft, answer);
    }
}

// --- What the view asks ---

qint64 CreateBankDepositViewController::numberOfItems()
{
    return transaction_->items.size();
}

QString CreateBankDepositViewController::titleOfItemAtIndex(qint64 index)
{
    const auto line = lineAt(index);
    return line ? line->itemName : QString();
}

QString CreateBankDepositViewController::subtotalOfItemAtIndex(qint64 index)
{
    const auto line = lineAt(index);
    return line ? line->formattedAmount() : QString();
}

QString CreateBankDepositViewController::detailOfItemAtIndex(qint64 index)
{
    const auto line = lineAt(index);
    return line ? line->accountNumber : QString();
}

QString CreateBankDepositViewController::taxOfItemAtIndex(qint64 index)
{
    const auto line = lineAt(index);
    // Both the line and its tax may be null; an untaxed line shows an empty text.
    return line && line->tax ? line->tax->name : QString();
}

qint64 CreateBankDepositViewController::numberOfAdditionalInfo()
{
    return additionalInfoList_.size();
}

QString CreateBankDepositViewController::titleOfAdditionalInfoAtIndex(qint64 index)
{
    // value() returns an empty string for an index outside the list, so no range check is needed
    // here.
    return additionalInfoList_.value(index);
}

QDateTime CreateBankDepositViewController::dateOfTransaction()
{
    return transaction_->transactionDate;
}

bool CreateBankDepositViewController::shouldShowErrorAddItem()
{
    return isItemError_;
}

bool CreateBankDepositViewController::shouldShowTax()
{
    return !transaction_->taxDetails.isEmpty();
}

bool CreateBankDepositViewController::shouldShowAttachmentInfo()
{
    return !transaction_->attachments.isEmpty();
}

// --- What the view tells ---

// A known payer opens its editor (whose Remove row clears it); otherwise the contact list, whose
// pick comes back as the contact editor's answer would.
void CreateBankDepositViewController::createDepositDidChangeTransactionNumber(const QString& number)
{
    takeDraftText(transaction_->transactionNo, number);
}

void CreateBankDepositViewController::createDepositDidSelectPayer()
{
    const auto& payer = transaction_->person;
    // Only a payer with a positive ID has a record to open in the editor. A payer with ID 0 goes
    // to the list like a missing one, with nothing preselected.
    if (payer && payer->ID > 0) {
        Router::gotoContactDetailEditor(this, payer, kContactCreateTypeBankDeposit, SelectTypeCustomerVendor);
        return;
    }
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    options.selectedID = payer ? payer->ID : 0;
    options.tag = SelectTypeCustomerVendor;
    TableSelectViewControllerDelegate answers;
    // The form is held by a QPointer because the picker's callback may run after the form is gone;
    // the pointer is then null and the pick is dropped.
    answers.didSelectResource = [form = QPointer<CreateBankDepositViewController>(this)](TableSelectViewController* picker,
                                                                 const PickerItem& resource) {
        const auto contact = resource.as<Contact>();
        if (!form || !picker || picker->tag != SelectTypeCustomerVendor || !contact)
            return;
        // The pick is posted and not written to the draft here, so picker and editor answers share
        // one path. The value is wrapped as a shared pointer to Contact, the type
        // didSubmitSubEditorAnswer reads back.
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTContactDetail, form,
                                                           {{NotificationKey::kContact, QVariant::fromValue(contact)}});
    };
    Router::gotoSelectResource(this, SelectTypeCustomerVendor, options, answers);
}

void CreateBankDepositViewController::createDepositDidSelectTransactionDate(const QDateTime& date)
{
    // The date does not come as a sub-editor answer, so this method marks the change and refreshes
    // the form itself.
    setIsValueChanged(true);
    transaction_->transactionDate = date;
    refreshCreateDepositTable();
}

void CreateBankDepositViewController::createDepositDidSelectDepositTo()
{
    // ID 0 tells the sheet that no account is chosen yet. The last argument makes this form the
    // receiver, so the choice arrives in selectAccount.
    const auto& account = transaction_->depositToAccount;
    Router::gotoAccountPickerSheet(this, SelectTypeAccountCashBank, account ? account->ID : 0, false, this);
}

// The account sheet answers as the sub-editors do; the form does not appear again after a
// presented sheet, so it refreshes at once.
void CreateBankDepositViewController::selectAccount(const std::shared_ptr<Account>& account, qint64, bool)
{
    if (!account)
        return;
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTDeposit, this,
                                                       {{NotificationKey::kDepositTo, QVariant::fromValue(account)}});
    // Has to follow the post, since it shows the account that didSubmitSubEditorAnswer stores in
    // the draft.
    refreshCreateDepositTable();
}

// The account list stays under the line editor, which answers this form and closes both.
void CreateBankDepositViewController::createDepositDidSelectAddItem()
{
    AccountLinePicker::open(this, SelectTypeAccountAll, platform::ui::guarded(this, [this] { forgetOpenLine(); }));
}

void CreateBankDepositViewController::createDepositDidSelectItemAtIndex(qint64 index)
{
    editLine(transaction_->items, index);
}

void CreateBankDepositViewController::createDepositDidDeleteItemAtIndex(qint64 index)
{
    // Removing a line also changes the subtotal, the taxes and the total, so the whole form is
    // refreshed and not just the list. A refused deletion leaves the screen alone.
    if (deleteLine(*transaction_, index))
        refreshCreateDepositTable();
}

void CreateBankDepositViewController::createDepositDidSelectAdditionalInfoAtIndex(qint64 index)
{
    // The entry is passed on by its title, not its position, so the order of additionalInfoList_
    // can change without changing what a tap opens.
    openAdditionalInfoEntry(additionalInfoList_.value(index));
}

void CreateBankDepositViewController::createDepositDidSelectMemo()
{
    openMemoEditor();
}

void CreateBankDepositViewController::createDepositDidSelectTags()
{
    openTagEditor();
}

void CreateBankDepositViewController::createDepositDidSelectAttachment()
{
    showAttachmentPickerOption();
}
