/*
 * Runs the bank transfer form on one TRXTransfer draft, which is never null. The two accounts are
 * chosen on different pickers, but both answers travel as the same deposit notification, whose key
 * tells the side. didSubmitSubEditorAnswer stores the account, compares both sides and remembers a
 * clash, which isDataValid uses to refuse a save. setTransaction has to come before viewDidLoad,
 * which asks for default accounts unless the draft is an edit. The amount skips the notifications
 * and goes straight from the field into the draft.
 */
#include "screens/cashbank/create_bank_transfer_view_controller.h"

#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_tag.h"
#include "models/trx_transfer.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "utils/amount_format.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

namespace {

// The table is a parameter because the page title lies in the Transaction table, while the other
// texts here come from Cash&Bank.
QString text(const char* key, const char* table = "Cash&Bank")
{
    return platform::localized(key, table);
}

// The pickers' tags: which account the resource picker chooses.
constexpr qint64 kTagTransferFrom = 0;
constexpr qint64 kTagDepositTo = 1;

}  // namespace

CreateBankTransferViewController::CreateBankTransferViewController(QWidget* parent)
    : GroupedFormController(parent), transaction_(std::make_shared<TRXTransfer>())
{
    buildAdditionalInfoList();
    mView_ = BaseView::create<CreateBankTransferView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->cellAttachment()->setDataSource(this);
    mView_->cellAttachment()->setDelegate(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView_);
}

CreateBankTransferViewController::~CreateBankTransferViewController() = default;

// Shares the caller's draft and does not copy it, so edits reach the caller's object. Null starts
// an empty new transfer. The rows are not refreshed here.
void CreateBankTransferViewController::setTransaction(const std::shared_ptr<TRXTransfer>& transaction)
{
    transaction_ = transaction ? transaction : std::make_shared<TRXTransfer>();
    // Fixed here: emptying the number later keeps an edit an edit.
    // A stored document has its identifier (its number may be empty): only then is a save an edit.
    setIsEdit(transaction_->ID > 0);
}

void CreateBankTransferViewController::viewDidLoad()
{
    BaseCreateController::viewDidLoad();
    // An edit keeps the accounts it was stored with; the defaults would overwrite them.
    if (!isEdit())
        getDefaultAccounts();
}

// A new transfer starts from the first account the service lists and goes to the second; a
// failure leaves both rows for the user to fill.
void CreateBankTransferViewController::getDefaultAccounts()
{
    viewModel().getAccountWithType(
        AccountTypeAccount, AccountPriorityAll, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            if (error)
                return;
            // Each side is checked separately. With one account listed, only transfer-from is
            // filled and deposit-to stays as it was; with two, they go to the two sides in order.
            // Both are copies, so the draft does not share objects with the list.
            if (!accounts.isEmpty() && accounts[0])
                transaction_->transferFromAccount = std::make_shared<Account>(*accounts[0]);
            if (accounts.size() > 1 && accounts[1])
                transaction_->depositToAccount = std::make_shared<Account>(*accounts[1]);
            // Runs after an empty list as well. setIsValueChanged is not called, so the defaults
            // do not count as the user's edit.
            refreshCreateTransferTable();
        }));
}

void CreateBankTransferViewController::buildAdditionalInfoList()
{
    additionalInfoList_ = {text("TransactionDetail-Memo"), text("TransactionDetail-Tags"), text("Attachment")};
}

// Copies the draft into the rows, the amount field included, where it writes the display form over
// whatever text is there.
void CreateBankTransferViewController::refreshCreateTransferTable()
{
    const TRXTransfer& draft = *transaction_;
    mView_->setTransactionNumber(draft.transactionNo);
    mView_->setTransactionDate(draft.formattedTransactionDate());
    mView_->setTransferFrom(draft.transferFromAccount ? draft.transferFromAccount->longName() : QString());
    mView_->setDepositTo(draft.depositToAccount ? draft.depositToAccount->longName() : QString());
    mView_->setTransferAmount(draft.formattedTransferAmount());
    mView_->setMemo(draft.memo);
    mView_->setTagDetail(draft.formattedTagCount());
    buildAdditionalInfoList();
    mView_->cellAttachment()->reloadData();
    // Comes last, because the tag row's height depends on the text set by setTagDetail above.
    mView_->reloadData();
}

// --- Hooks of the form base ---

QString CreateBankTransferViewController::titleOfCreatePage()
{
    return text("TransactionType-BankTransfer", "Transaction");
}

std::shared_ptr<Transaction> CreateBankTransferViewController::dataOfTransaction()
{
    return transaction_;
}

// Reports one problem at a time: with a clash of accounts and a zero amount, only the account
// message appears.
std::optional<bool> CreateBankTransferViewController::isDataValid()
{
    // The flag was set by the latest account answer in didSubmitSubEditorAnswer; the accounts are
    // not compared again here.
    if (shouldShowErrorDepositTo_) {
        showFailedNotificationWithMessage(text("BankTransferCreate-SameAccount"));
        return false;
    }
    // Written as "not above zero" so that a NaN is refused too, which a test for "zero or less"
    // would let through. 0 and -5 are refused, 0.01 passes.
    if (!(transaction_->transferAmount > 0)) {
        showFailedNotificationWithMessage(text("BankTransferCreate-ZeroTransferAmount"));
        return false;
    }
    return true;
}

void CreateBankTransferViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    leaveAfterCreate(text("BankTransfer-Created"), [this, document] {
        if (CreateBankTransferViewControllerDelegate* opener = delegate())
            opener->onSuccessfullyCreatedBankTransfer(document);
    });
}

void CreateBankTransferViewController::onFailureCreatedTransactionWithError(const platform::Error&, int)
{
    // Only the view is reloaded. The draft is left as it is, so the user can correct it and save
    // again.
    mView_->reloadData();
}

void CreateBankTransferViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    leaveAfterUpdate(text("BankTransfer-Updated"));
}

void CreateBankTransferViewController::onFailureUpdatedTransactionWithError(const platform::Error&, int)
{
    mView_->reloadData();
}

// The deposit name covers both accounts, so the transfer-from side has no name of its own.
QStringList CreateBankTransferViewController::subEditorNotifications()
{
    return {kNotificationSubmitCTDeposit, kNotificationSubmitCTMemo, kNotificationSubmitCTTag};
}

void CreateBankTransferViewController::didSubmitSubEditorAnswer(const SubEditorAnswer& answer)
{
    // applyMemoOrTagAnswer goes first and reports whether it took the answer; only an answer it
    // left can reach the account part. The refresh at the end runs in either case.
    if (!applyMemoOrTagAnswer(answer) && answer.name() == kNotificationSubmitCTDeposit) {
        // Each side takes an account only; neither is cleared here.
        if (const auto from = answer.record<Account>(NotificationKey::kTransferFrom); from && *from)
            transaction_->transferFromAccount = *from;
        // An answer usually carries one side. One with only the deposit-to key changes that
        // account and keeps transfer-from.
        if (const auto to = answer.record<Account>(NotificationKey::kDepositTo); to && *to)
            transaction_->depositToAccount = *to;
        const auto& from = transaction_->transferFromAccount;
        const auto& to = transaction_->depositToAccount;
        // Compares IDs and not pointers, since the same account can arrive as two separate
        // objects. A missing side is no clash. With 7 on both sides the flag is set; choosing 9
        // for one of them clears it at the next answer.
        shouldShowErrorDepositTo_ = from && to && from->ID == to->ID;
        // The clashing account stays in the draft and on its row, so the user sees what to change;
        // isDataValid refuses the save until then.
        if (shouldShowErrorDepositTo_)
            showFailedNotificationWithMessage(text("BankTransferCreate-SameAccount"));
    }
    refreshCreateTransferTable();
}

// --- What the view asks ---

QDateTime CreateBankTransferViewController::dateOfTransaction()
{
    return transaction_->transactionDate;
}

bool CreateBankTransferViewController::shouldShowAttachmentInfo()
{
    return !transaction_->attachments.isEmpty();
}

qint64 CreateBankTransferViewController::numberOfAdditionalInfo()
{
    return additionalInfoList_.size();
}

QString CreateBankTransferViewController::titleOfAdditionalInfoAtIndex(qint64 index)
{
    // An index outside the list gives an empty title, so -1 or 3 does not read past the three
    // entries.
    return index >= 0 && index < additionalInfoList_.size() ? additionalInfoList_[index] : QString();
}

// --- What the view tells ---

void CreateBankTransferViewController::createTransferDidChangeTransactionNumber(const QString& number)
{
    takeDraftText(transaction_->transactionNo, number);
}

void CreateBankTransferViewController::createTransferDidSelectTransferFrom()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    // 0 stands for no account chosen yet.
    options.selectedID = transaction_->transferFromAccount ? transaction_->transferFromAccount->ID : 0;
    options.tag = kTagTransferFrom;
    TableSelectViewControllerDelegate answers;
    // The form is held weakly, since the picker may answer after the form has been destroyed; the
    // pick is then ignored.
    answers.didSelectResource = [form = QPointer<CreateBankTransferViewController>(this)](TableSelectViewController* picker,
                                                                 const PickerItem& resource) {
        const auto account = resource.as<Account>();
        if (!form || !account || !picker)
            return;
        // The tag set in the options above comes back on the picker and selects the key. A tag
        // other than kTagDepositTo counts as the transfer-from side.
        const QString key = picker->tag == kTagDepositTo ? NotificationKey::kDepositTo : NotificationKey::kTransferFrom;
        platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTDeposit, form,
                                                           {{key, QVariant::fromValue(account)}});
    };
    Router::gotoSelectResource(this, SelectTypeAccountCashBank, options, answers);
}

void CreateBankTransferViewController::createTransferDidSelectDepositTo()
{
    // Unlike the transfer-from list, the sheet takes this form as its receiver and answers through
    // selectAccount.
    Router::gotoAccountPickerSheet(this, SelectTypeAccountCashBank,
                                   transaction_->depositToAccount ? transaction_->depositToAccount->ID : 0, false, this);
}

void CreateBankTransferViewController::selectAccount(const std::shared_ptr<Account>& account, qint64, bool)
{
    if (!account)
        return;
    // Posted and not written straight to the draft, so that the comparison of the two accounts in
    // didSubmitSubEditorAnswer also runs for this choice.
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTDeposit, this,
                                                       {{NotificationKey::kDepositTo, QVariant::fromValue(account)}});
    refreshCreateTransferTable();
}

void CreateBankTransferViewController::createTransferDidChangeTransferAmount(const QString& text)
{
    // Runs at each change of the field and leaves out the refresh on purpose:
    // refreshCreateTransferTable would replace the text with its display form while the user is
    // still typing.
    setIsValueChanged(true);
    // Two steps: the field's formatted text is first made parsable, then read as a number.
    transaction_->transferAmount =
        NSStringExt::formattedToDoubleFromString(NSStringExt::parsableStringFromLekoraFormattedString(text));
}

void CreateBankTransferViewController::createTransferDidStartEditingTransferAmount()
{
    mView_->setTransferAmount(transaction_->formattedEditableTransferAmount());
}

void CreateBankTransferViewController::createTransferDidFinishEditingTransferAmount()
{
    // Formats the value held in the draft, not the text left in the field, so the user sees the
    // amount that was understood.
    mView_->setTransferAmount(transaction_->formattedTransferAmount());
}

void CreateBankTransferViewController::createTransferDidSelectTransactionDate(const QDateTime& date)
{
    // Choosing the date already shown counts as a change too, since the old and new dates are not
    // compared.
    setIsValueChanged(true);
    transaction_->transactionDate = date;
    refreshCreateTransferTable();
}

void CreateBankTransferViewController::createTransferDidSelectAdditionalInfoAtIndex(qint64 index)
{
    // Goes through the title lookup, so the tap depends on the entry's title and not on its
    // position.
    openAdditionalInfoEntry(titleOfAdditionalInfoAtIndex(index));
}

void CreateBankTransferViewController::createTransferDidSelectMemo()
{
    // Nothing is written here: the memo comes back as kNotificationSubmitCTMemo and is applied in
    // didSubmitSubEditorAnswer. The tags below work the same way with their own name.
    openMemoEditor();
}

void CreateBankTransferViewController::createTransferDidSelectTags()
{
    openTagEditor();
}

void CreateBankTransferViewController::createTransferDidSelectAttachment()
{
    showAttachmentPickerOption();
}
