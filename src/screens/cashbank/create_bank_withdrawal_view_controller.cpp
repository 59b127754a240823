/*
 * Runs the bank withdrawal form on one draft, which the view shows and the save takes. Direct
 * edits such as the date or the kind of payment change the draft and refresh the view at once.
 * Payee, account, line and withholding edits open a picker or an editor instead, and their answers
 * come back as notifications that didSubmitSubEditorAnswer writes into the draft. Picks of a payee
 * or an account are posted as the same notifications, so each rule about the draft stands in one
 * place. What the money pays for decides which picker, line editor and titles are used.
 */
#include "screens/cashbank/create_bank_withdrawal_view_controller.h"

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
#include "models/trx_withdrawal.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "components/view_controller_util.h"
#include "screens/cashbank/account_line_picker.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/form/withholding_answer.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "utils/amount_format.h"
#include "utils/localized_text.h"
#include "utils/notification_names.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The default pay-from request: accounts of the "account" kind, from every priority.
constexpr qint64 kAccountTypeAccount = 1;
constexpr qint64 kAccountPriorityAll = 2;
// The create type the contact editor is told for a withdrawal.
constexpr qint64 kCreateTypeBankWithdrawal = 3;
constexpr qint64 kContactTypeVendor = 2;

}  // namespace

// The draft exists from the start, because the view's questions read transaction_ without a null
// test. The choice lists are filled before the view that asks for them is created.
CreateBankWithdrawalViewController::CreateBankWithdrawalViewController(QWidget* parent)
    : GroupedFormController(parent), transaction_(std::make_shared<TRXWithdrawal>())
{
    setObjectName(QStringLiteral("CreateBankWithdrawalViewController"));
    rebuildChoiceLists();
    mView_ = BaseView::create<CreateBankWithdrawalView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    // The attachment cell talks to the controller directly, beside the view's own data source and
    // delegate.
    mView_->cellAttachment()->setDataSource(this);
    mView_->cellAttachment()->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
}

CreateBankWithdrawalViewController::~CreateBankWithdrawalViewController() = default;

// The caller's object is shared, not copied, so edits in the form show in it. A null becomes an
// empty draft, which keeps transaction_ from being null.
void CreateBankWithdrawalViewController::initWithTransaction(const std::shared_ptr<TRXWithdrawal>& transaction)
{
    transaction_ = transaction ? transaction : std::make_shared<TRXWithdrawal>();
    // A stored document has its identifier (its number may be empty): only then is a save an edit.
    setIsEdit(transaction_->ID > 0);
    // An edit keeps the account it was stored with. For example, ID 0 asks for a default account,
    // while ID 57 does not.
    if (!isEdit())
        loadDefaultPayFromAccount();
}

void CreateBankWithdrawalViewController::loadDefaultPayFromAccount()
{
    // A failure, or an answer without accounts, leaves the row empty (the body then sends 0).
    viewModel().getAccountWithType(
        kAccountTypeAccount, kAccountPriorityAll, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            if (error || accounts.isEmpty() || !accounts.first())
                return;
            // The draft gets an Account object of its own rather than sharing the one in the
            // service's list.
            transaction_->payFromAccount = std::make_shared<Account>(*accounts.first());
            // Only this text is set, so the answer's arrival does not write the other rows again.
            mView_->setPayFromName(transaction_->payFromAccount->longName());
        }));
}

// The order gives the popover's indexes: 0 is account, 1 is expense. A choice is turned back into
// its type by its text, so these texts must be the ones EnumUtil recognizes. The lists are built
// again at each refresh, so they take the texts in force at that time.
void CreateBankWithdrawalViewController::rebuildChoiceLists()
{
    paymentForList_ = {text("EmptyTitle-Account"), text("Common-Expense")};
    additionalInfoList_ = {text("TransactionDetail-Memo"), text("TransactionDetail-Tags"), text("Attachment")};
}

// Writes the whole draft into the view. The texts come first and reloadData() last, because the
// reload asks for heights that depend on them, such as the tag row's.
void CreateBankWithdrawalViewController::refreshCreateWithdrawalTable()
{
    TRXWithdrawal& draft = *transaction_;
    mView_->setTransactionNumber(draft.transactionNo);
    mView_->setPayeeName(draft.person ? draft.person->displayName : QString());
    mView_->setTransactionDate(draft.formattedTransactionDate());
    mView_->setPayFromName(draft.payFromAccount ? draft.payFromAccount->longName() : QString());
    mView_->setPaymentFor(draft.formattedPaymentFor());
    mView_->setSubtotal(draft.formattedSubtotal());
    QStringList taxNames;
    // A missing tax still adds an empty name, so the names keep one entry per tax: a null second
    // of three gives three names with the middle one blank.
    for (const std::shared_ptr<TransTax>& tax : draft.taxDetails)
        taxNames << (tax ? tax->name : QString());
    mView_->setTaxValueAndTaxDetailNameAndTaxDetailValue(draft.formattedTotalTax(), taxNames,
                                                         draft.formattedTaxDetail());
    mView_->setTotal(draft.formattedTotal());
    mView_->setWithholdingAmount(draft.formattedWithholding());
    mView_->setBalanceDue(draft.formattedBalanceDue());
    mView_->setMemo(draft.memo);
    mView_->setTagDetail(draft.formattedTagCount());
    rebuildChoiceLists();
    mView_->cellAttachment()->reloadData();
    mView_->reloadData();
}

// --- The view's questions ---

qint64 CreateBankWithdrawalViewController::numberOfItems()
{
    return transaction_->items.size();
}

// value() gives a null line for an index outside the list, so with 2 lines index 2 yields an empty
// text. The other line questions below work the same way.
QString CreateBankWithdrawalViewController::titleOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line ? line->itemName : QString();
}

QString CreateBankWithdrawalViewController::subtotalOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line ? line->formattedAmount() : QString();
}

// Only lines that are not expenses show the account number under their title.
QString CreateBankWithdrawalViewController::detailOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    if (!line || transaction_->payForType == BankWithdrawalPaymentForTypeExpense)
        return QString();
    return line->accountNumber;
}

QString CreateBankWithdrawalViewController::taxOfItemAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = transaction_->items.value(index);
    return line && line->tax ? line->tax->name : QString();
}

bool CreateBankWithdrawalViewController::shouldShowTax()
{
    return !transaction_->taxDetails.isEmpty();
}

// Changing the kind of payment empties the lines, so a stored withdrawal, or one started from an
// expense, keeps the kind it has.
bool CreateBankWithdrawalViewController::shouldDisablePaymentFor()
{
    return isEdit() || transaction_->isFromExpense;
}

// The payee row is hidden in one case: a draft from an expense that has no payee. With payee 12
// the same draft shows the row, but locked.
bool CreateBankWithdrawalViewController::shouldShowPayee()
{
    return !(transaction_->isFromExpense && payeeID() <= 0);
}

bool CreateBankWithdrawalViewController::shouldDisablePayee()
{
    return transaction_->isFromExpense;
}

bool CreateBankWithdrawalViewController::shouldShowAttachmentInfo()
{
    return !transaction_->attachments.isEmpty();
}

// The title is turned back into its type and compared with the draft's. An index outside the list,
// such as 2 of 2 choices, gives false before any lookup.
bool CreateBankWithdrawalViewController::shouldSelectPaymentForAtIndex(qint64 index)
{
    return index >= 0 && index < paymentForList_.size() &&
           EnumUtil::bankWithdrawalPaymentForTypeWithString(paymentForList_.at(index)) == transaction_->payForType;
}

// A kind that is neither account nor expense gives an empty title; tapping the add-line row does
// nothing for it either.
QString CreateBankWithdrawalViewController::titleOfAddItem()
{
    switch (transaction_->payForType) {
    case BankWithdrawalPaymentForTypeAccount:
        return text("BankWithdrawalCreate-AddAccount");
    case BankWithdrawalPaymentForTypeExpense:
        return text("ExpenseCreate-AddExpenses");
    default:
        return QString();
    }
}

// 0 stands for no payee, and callers test for an ID above 0 to tell whether there is one.
qint64 CreateBankWithdrawalViewController::payeeID() const
{
    return transaction_->person ? transaction_->person->ID : 0;
}

// A null line counts as 0, so the IDs stay in step with the lines: 7, null, 9 gives 7, 0, 9.
QList<qint64> CreateBankWithdrawalViewController::lineItemIDs() const
{
    QList<qint64> ids;
    for (const std::shared_ptr<TransItem>& line : transaction_->items)
        ids << (line ? line->itemID : 0);
    return ids;
}

// --- The view's messages ---

void CreateBankWithdrawalViewController::createWithdrawalDidChangeTransactionNumber(const QString& number)
{
    // No refresh is asked for here, as the field already shows what was typed.
    takeDraftText(transaction_->transactionNo, number);
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectPayee()
{
    // What the withdrawal pays for decides which contacts are offered. A payee already set opens
    // in the contact editor; the picker is used only when there is none.
    const qint64 selectType = EnumUtil::contactSelectTypeForBankWithdrawalPaymentForType(transaction_->payForType);
    if (payeeID() > 0) {
        Router::gotoContactDetailEditor(this, transaction_->person, kCreateTypeBankWithdrawal, selectType);
        return;
    }
    SelectResourceOptions options;
    options.searchable = true;
    options.selectedID = payeeID();
    options.tag = kPayeePickerTag;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(this, [this](TableSelectViewController*, const PickerItem& item) {
        // The picked item is read both as a contact and as an account; the tag tells the shared
        // handler which of the two counts.
        tableSelectDidSelectResource(kPayeePickerTag, item.as<Contact>(), item.as<Account>());
    });
    Router::gotoSelectResource(this, selectType, options, answers);
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectPayFrom()
{
    const qint64 selectedID = transaction_->payFromAccount ? transaction_->payFromAccount->ID : 0;
    // The bank forms' sheets answer with isPayFrom false: the form knows which field it asked for.
    Router::gotoAccountPickerSheet(this, SelectTypeAccountCashBank, selectedID, false, this);
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectTransactionDate(const QDateTime& date)
{
    transaction_->transactionDate = date;
    refreshCreateWithdrawalTable();
}

// Picking the current kind again keeps the lines, while another kind empties them, since account
// lines and expense lines have different editors.
void CreateBankWithdrawalViewController::createWithdrawalDidSelectPaymentForAtIndex(qint64 index)
{
    if (index < 0 || index >= paymentForList_.size())
        return;
    const qint64 type = EnumUtil::bankWithdrawalPaymentForTypeWithString(paymentForList_.at(index));
    TRXWithdrawal& draft = *transaction_;
    if (type != draft.payForType)
        draft.removeAllTransactionItems();
    // Expense bills are paid to a vendor: a payee of another kind goes.
    if (type == BankWithdrawalPaymentForTypeExpense && payeeID() >= 1 && draft.person->type != kContactTypeVendor)
        draft.person = nullptr;
    // Set only after the comparison above, which needs the old type to tell whether the lines must
    // go.
    draft.payForType = type;
    refreshCreateWithdrawalTable();
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectAddItem()
{
    switch (transaction_->payForType) {
    case BankWithdrawalPaymentForTypeAccount:
        // The callback forgets a line edited earlier, so that the editor's answer is added as a
        // new line and does not replace that one.
        AccountLinePicker::open(this, kAccountPickerTag, platform::ui::guarded(this, [this] { forgetOpenLine(); }));
        break;
    case BankWithdrawalPaymentForTypeExpense: {
        const QList<qint64> excluded = lineItemIDs();
        Router::gotoExpenseListPicker(this, payeeID(), excluded.isEmpty() ? 0 : excluded.first(), excluded);
        break;
    }
    default:
        break;
    }
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectItemAtIndex(qint64 index)
{
    // The type is read when the line is opened; a draft of neither kind opens no editor.
    editLine(transaction_->items, index, [this](const std::shared_ptr<TransItem>& line) {
        if (transaction_->payForType == BankWithdrawalPaymentForTypeAccount)
            openAccountLineEditor(line);
        else if (transaction_->payForType == BankWithdrawalPaymentForTypeExpense)
            openExpenseLineEditor(line);
    });
}

// Serves both a line of the form and one just made from a picked expense. The new one is not in
// the draft yet, so the list of IDs does not hold it, whereas an existing line's own ID is in the
// list.
void CreateBankWithdrawalViewController::openExpenseLineEditor(const std::shared_ptr<TransItem>& line)
{
    Router::gotoExpenseDetailEditor(this, payeeID(), transaction_->getOtherItemIDExclude(line), lineItemIDs(), line);
}

void CreateBankWithdrawalViewController::createWithdrawalDidDeleteItemAtIndex(qint64 index)
{
    // The view is refreshed only when deleteLine() reports that a line went.
    if (deleteLine(*transaction_, index))
        refreshCreateWithdrawalTable();
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectWithholding()
{
    const TRXWithdrawal& draft = *transaction_;
    // The editor starts from the draft's present values; its answer returns as
    // kNotificationSubmitCTWithholding.
    Router::gotoWithholdingEditor(this, draft.withholdingType, draft.withholdingAmountStr, draft.withholdingAccount);
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectAdditionalInfoAtIndex(qint64 index)
{
    // The entry is found by its title, and an index outside the list gives an empty one.
    openAdditionalInfoEntry(additionalInfoList_.value(index));
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectMemo()
{
    openMemoEditor();
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectTags()
{
    openTagEditor();
}

void CreateBankWithdrawalViewController::createWithdrawalDidSelectAttachment()
{
    showAttachmentPickerOption();
}

// --- Pickers ---

void CreateBankWithdrawalViewController::tableSelectDidSelectResource(qint64 pickerTag,
                                                                      const std::shared_ptr<Contact>& contact,
                                                                      const std::shared_ptr<Account>& account)
{
    // A picked payee is posted as if the contact editor had submitted it, so the rule that empties
    // expense lines applies to both ways. A null pick stops here, because a null contact in an
    // answer clears the payee.
    if (pickerTag == kPayeePickerTag) {
        if (!contact)
            return;
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTContactDetail, this,
                                                           {{NotificationKey::kContact, QVariant::fromValue(contact)}});
    } else if (pickerTag == kAccountPickerTag && account) {
        // A new line of the account, opened in its editor over the picker; the editor's answer
        // comes back as a new line, since no line's editor is open.
        openAccountLineEditor(TransactionUtil::transactionItemWithAccount(*account));
    }
}

// The type and the pay-from flag are ignored, since this form uses the sheet for one field only.
// The account is written by didSubmitSubEditorAnswer, so the posted answer has to reach the draft
// before the refresh reads it.
void CreateBankWithdrawalViewController::selectAccount(const std::shared_ptr<Account>& account, qint64, bool)
{
    if (!account)
        return;
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTDeposit, this,
                                                       {{NotificationKey::kPayFrom, QVariant::fromValue(account)}});
    // The sheet closes over the form, which does not appear again: refresh at once.
    refreshCreateWithdrawalTable();
}

void CreateBankWithdrawalViewController::expenseDidSelect(const std::shared_ptr<TransInvoice>& expense)
{
    if (!expense)
        return;
    // The expense becomes a line only for the editor; the draft gains it when the editor submits.
    openExpenseLineEditor(TransactionUtil::transactionItemWithExpense(*expense));
}

// --- The sub-editors' answers ---

QStringList CreateBankWithdrawalViewController::subEditorNotifications()
{
    // Each name here needs its handling in didSubmitSubEditorAnswer: a name missing from this list
    // is not asked for, and one without a branch there has no effect.
    return {kNotificationSubmitCTContactDetail, kNotificationSubmitCTDeposit, kNotificationSubmitCTItemDetail,
            kNotificationSubmitCTWithholding, kNotificationSubmitCTMemo, kNotificationSubmitCTTag};
}

void CreateBankWithdrawalViewController::didSubmitSubEditorAnswer(const SubEditorAnswer& answer)
{
    // Memo and tag answers are dealt with first by the shared helper; the rest are told apart by
    // name.
    if (applyMemoOrTagAnswer(answer))
        return;
    TRXWithdrawal& draft = *transaction_;
    const QString name = answer.name();
    if (name == kNotificationSubmitCTContactDetail) {
        const std::optional<std::shared_ptr<Contact>> contact = answer.record<Contact>(NotificationKey::kContact);
        // Two kinds of nothing differ here: an answer without a contact record changes nothing,
        // while a record that holds null goes on and removes the payee.
        if (!contact)
            return;
        // The new ID is compared before the draft changes. With payee 12 on an expense withdrawal,
        // an answer with 15 empties the lines, while an edited contact 12 keeps them and only
        // replaces the record.
        const qint64 newID = *contact ? (*contact)->ID : 0;
        // Bills are paid to one vendor: another payee empties the lines first.
        if (newID != payeeID() && draft.payForType == BankWithdrawalPaymentForTypeExpense)
            draft.removeAllTransactionItems();
        draft.person = *contact;
    } else if (name == kNotificationSubmitCTDeposit) {
        // An answer without an account record leaves the present account in place.
        if (const auto account = answer.record<Account>(NotificationKey::kPayFrom))
            draft.payFromAccount = *account;
    } else if (name == kNotificationSubmitCTItemDetail) {
        applyLineAnswer(draft, answer);
    } else if (name == kNotificationSubmitCTWithholding) {
        applyWithholdingAnswer(draft, answer);
    }
}

// --- The base's hooks ---

QString CreateBankWithdrawalViewController::titleOfCreatePage()
{
    return text("TransactionType-BankWithdrawal");
}

std::shared_ptr<Transaction> CreateBankWithdrawalViewController::dataOfTransaction()
{
    return transaction_;
}

void CreateBankWithdrawalViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // The opener is looked up when the callback runs, not now, so one that has gone by then is
    // skipped. The callback holds its own reference to the document.
    leaveAfterCreate(text("BankWithdrawal-Created"), [this, document] {
        if (CreateBankWithdrawalViewControllerDelegate* opener = delegate())
            opener->onSuccessfullyCreatedBankWithdrawal(document);
    });
}

void CreateBankWithdrawalViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    leaveAfterUpdate(text("BankWithdrawal-Updated"));
}

void CreateBankWithdrawalViewController::onFailureCreatedTransactionWithError(const platform::Error&, int)
{
    // Worked out again at each failed create: true with no lines, false with one or more, so a
    // mark from an earlier attempt does not stay after a line was added. The reload then redraws
    // the rows without writing the draft's texts again.
    isItemError_ = transaction_->items.isEmpty();
    mView_->reloadData();
}
