/*
 * Runs the expense form on one draft, transaction_, which is both what the view's questions are
 * answered from and where edits are written. Taps open pickers or editors. Most picker choices are
 * posted as notifications to this object, the same form in which editor answers arrive, and
 * didSubmitSubEditorAnswer() writes them into the draft. refreshCreateExpenseTable() then carries
 * the draft to the view, texts first and reload last. The constructor and initWithTransaction()
 * both supply an empty draft when there is none, and the other methods rely on that by using it
 * without a check.
 */
#include "screens/transaction/fieldlist/create_expense_view_controller.h"

#include "components/view_controller_util.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/transaction_util.h"
#include "models/trx_expense.h"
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
#include "session/company.h"
#include "session/user.h"
#include "utils/localized_text.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

namespace {

// The default pay-from request: accounts of the "account" kind, from every priority.
constexpr qint64 kAccountTypeAccount = 1;
constexpr qint64 kAccountPriorityAll = 2;

// Whether `first` falls on an earlier calendar day than `second` (the dates are picked by day;
// their clock times do not count).
bool isEarlierDay(const QDateTime& first, const QDateTime& second)
{
    // Compares days only: 3 May 23:00 is earlier than 4 May 01:00, but 3 May 09:00 is not earlier
    // than 3 May 17:00. An invalid date on either side gives false, so a caller that cares about
    // missing dates has to test for them itself.
    return first.isValid() && second.isValid() && first.date() < second.date();
}

}  // namespace

CreateExpenseViewController::CreateExpenseViewController(QWidget* parent)
    : GroupedFormController(parent), transaction_(std::make_shared<TRXExpense>())
{
    setObjectName(QStringLiteral("CreateExpenseViewController"));
    // The new draft has no beneficiary, so the list starts with all four entries, the billing
    // address first.
    rebuildAdditionalInfoList();
    mView_ = BaseView::create<CreateExpenseView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    // The attachment cell asks this controller directly, not through the view. The cell is made
    // when the view builds its rows, so this has to follow create().
    mView_->cellAttachment()->setDataSource(this);
    mView_->cellAttachment()->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
}

CreateExpenseViewController::~CreateExpenseViewController() = default;

// Takes over the given object itself, not a copy, so edits on the form are seen by whoever else
// holds it. Apart from the names set by the defaults, the view's texts are not touched here;
// refreshCreateExpenseTable() does that.
void CreateExpenseViewController::initWithTransaction(const std::shared_ptr<TRXExpense>& transaction)
{
    transaction_ = transaction ? transaction : std::make_shared<TRXExpense>();
    // A transaction number is what tells a stored expense from a new one, and the mode has to be
    // set before the test below reads it.
    setIsEdit(!transaction_->transactionNo.isEmpty());
    // A stored expense keeps what it was saved with: defaults are for new expenses only.
    if (!isEdit())
        loadDefaults();
}

void CreateExpenseViewController::loadDefaults()
{
    // Each default fills its field only while the user has not picked one: an answer that comes
    // after a choice leaves the choice. A failure, or an empty list, leaves the field empty.
    viewModel().getAccountWithType(
        kAccountTypeAccount, kAccountPriorityAll, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            if (error || accounts.isEmpty() || !accounts.first())
                return;
            // An ID of 0 or less counts as not chosen, so a placeholder account is still replaced
            // by the default.
            if (transaction_->payFromAccount && transaction_->payFromAccount->ID > 0)
                return;
            // The draft gets its own copy, so later changes to it do not reach the object in the
            // answered list.
            transaction_->payFromAccount = std::make_shared<Account>(*accounts.first());
            mView_->setPayFromName(transaction_->payFromAccount->longName());
        }));
    viewModel().getPaymentMethods(
        QString(), platform::ui::guarded(this, [this](const QList<std::shared_ptr<PaymentMethod>>& methods,
                                                      const CreateFormViewModel::Error& error) {
            if (error || methods.isEmpty() || !methods.first())
                return;
            // The same rule as for the account: only a payment method with an ID above 0 counts as
            // the user's choice.
            if (transaction_->paymentMethod && transaction_->paymentMethod->ID > 0)
                return;
            transaction_->paymentMethod = std::make_shared<PaymentMethod>(*methods.first());
            mView_->setPaymentMethodName(transaction_->paymentMethod->name);
        }));
    const std::shared_ptr<User> user = User::defaultUser();
    const std::shared_ptr<Company> company = user ? user->selectedCompany : nullptr;
    // The term needs no request, as it comes with the user's selected company. A missing user,
    // company or preferred term leaves the draft's term and due date as they are.
    if (company && company->preferredPurchaseTerm && !(transaction_->term && transaction_->term->ID > 0)) {
        transaction_->term = company->preferredPurchaseTerm->copy();
        // The due date is worked out together with the term, otherwise the draft would hold a term
        // and a due date that do not belong together.
        transaction_->dueDate = FormModelValues::termDueDate(transaction_->transactionDate, *transaction_->term);
    }
}

qint64 CreateExpenseViewController::beneficiaryID() const
{
    // Returns 0 when there is no beneficiary, so callers can test one number for both a missing
    // person and one without an ID.
    return transaction_->person ? transaction_->person->ID : 0;
}

// The billing address is an entry of its own only while there is no beneficiary. This shifts the
// positions: without a beneficiary index 1 is the memo, with one it is the tags. The list
// therefore has to be rebuilt whenever the beneficiary changes, and a tap has to be resolved by
// the entry's text and not by a fixed index.
void CreateExpenseViewController::rebuildAdditionalInfoList()
{
    additionalInfoList_.clear();
    if (!(transaction_ && beneficiaryID() >= 1))
        additionalInfoList_ << text("ContactDetail-BillingAddress");
    additionalInfoList_ << text("TransactionDetail-Memo") << text("TransactionDetail-Tags") << text("Attachment");
}

// Pushes the whole draft into the view. The order matters at the end: heights depend on the label
// texts, so the reload comes after every setter.
void CreateExpenseViewController::refreshCreateExpenseTable()
{
    TRXExpense& draft = *transaction_;
    mView_->setExpenseNumber(draft.transactionNo);
    mView_->setBeneficiaryName(draft.person ? draft.person->displayName : QString());
    mView_->setPayLater(draft.isPayLater);
    mView_->setTransactionDate(draft.formattedTransactionDate());
    mView_->setDueDate(draft.formattedDueDate());
    mView_->setPayFromName(draft.payFromAccount ? draft.payFromAccount->longName() : QString());
    mView_->setPaymentMethodName(draft.paymentMethod ? draft.paymentMethod->name : QString());
    mView_->setSubtotal(draft.formattedSubtotal());
    QStringList taxNames;
    // A null tax still adds an empty name, so each name keeps the index of its tax: taxes A, null,
    // B give the names A, empty, B. Skipping the null would move B one place forward.
    for (const std::shared_ptr<TransTax>& tax : draft.taxDetails)
        taxNames << (tax ? tax->name : QString());
    mView_->setTaxValueAndTaxDetailNameAndTaxDetailValue(draft.formattedTotalTax(), taxNames,
                                                         draft.formattedTaxDetail());
    mView_->setTotal(draft.formattedTotal());
    mView_->setWithholdingAmount(draft.formattedWithholding());
    mView_->setPaymentPaid(draft.formattedAmountReceived());
    mView_->setBalanceDue(draft.formattedBalanceDue());
    mView_->setMemo(draft.memo);
    mView_->setBillingAddress(draft.billingAddress);
    mView_->setTagDetail(draft.formattedTagCount());
    // The beneficiary may have changed since the last refresh, and with it the entries of the
    // list.
    rebuildAdditionalInfoList();
    // The attachment cell holds its own content, so it is reloaded before the table that contains
    // it.
    mView_->cellAttachment()->reloadData();
    mView_->reloadDataWithAnimation(false);
}

// --- The view's questions ---

std::shared_ptr<TransItem> CreateExpenseViewController::lineAt(qint64 index) const
{
    // Null for an index outside the lines: with 2 lines, both -1 and 2 give null. A caller has to
    // test the result, and the text questions below turn null into an empty text.
    return index >= 0 && index < transaction_->items.size() ? transaction_->items.at(index) : nullptr;
}

qint64 CreateExpenseViewController::numberOfExpenses()
{
    return transaction_->items.size();
}

bool CreateExpenseViewController::shouldShowBeneficiary()
{
    // Hidden only when all three hold: pay later is on, an amount has been received and there is
    // no beneficiary. With pay later on, 50 received and no beneficiary the row is gone; with 0
    // received it shows, so that a beneficiary can still be chosen.
    return !(shouldDisablePayLaterSwitch() && beneficiaryID() <= 0);
}

bool CreateExpenseViewController::shouldDisablePayLaterSwitch()
{
    // Once something has been received on a pay later expense, the switch is locked in its on
    // position.
    return transaction_->isPayLater && transaction_->amountReceive > 0;
}

std::optional<bool> CreateExpenseViewController::shouldShowBillingAddress()
{
    // Always answers true or false, so the view's fallback of deciding by the text is not used
    // with this controller. An address that came from a beneficiary stays in the draft but its row
    // is hidden.
    return beneficiaryID() <= 0 && !transaction_->billingAddress.isEmpty();
}

bool CreateExpenseViewController::shouldShowAttachmentInfo()
{
    return !transaction_->attachments.isEmpty();
}

bool CreateExpenseViewController::shouldShowTax()
{
    return !transaction_->taxDetails.isEmpty();
}

bool CreateExpenseViewController::shouldShowDueDate()
{
    return transaction_->isPayLater;
}

bool CreateExpenseViewController::shouldShowPaymentPaid()
{
    // Both conditions are needed: a new expense does not show the row even if the draft carries an
    // amount.
    return isEdit() && transaction_->amountReceive > 0;
}

bool CreateExpenseViewController::shouldDisablePayFromAccount()
{
    // A pay later expense locks the account row; the view uses this answer for the row's looks and
    // again for its tap.
    return transaction_->isPayLater;
}

std::optional<QDateTime> CreateExpenseViewController::dateOfTransaction()
{
    return transaction_->transactionDate;
}

std::optional<QDateTime> CreateExpenseViewController::dateOfDue()
{
    return transaction_->dueDate;
}

QString CreateExpenseViewController::titleOfExpenseAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = lineAt(index);
    return line ? line->itemName : QString();
}

QString CreateExpenseViewController::subtotalOfExpenseAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = lineAt(index);
    return line ? line->formattedAmount() : QString();
}

QString CreateExpenseViewController::detailOfExpenseAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = lineAt(index);
    return line ? line->accountNumber : QString();
}

QString CreateExpenseViewController::taxOfExpenseAtIndex(qint64 index)
{
    const std::shared_ptr<TransItem> line = lineAt(index);
    // A line without a tax is normal and gives an empty text, like a missing line.
    return line && line->tax ? line->tax->name : QString();
}

// --- The view's messages ---

void CreateExpenseViewController::openPicker(qint64 selectType, qint64 selectedID, bool popAfterSelect)
{
    // The select type has three uses here: it chooses the list, tags the picker and is captured
    // for the answer. The capture lets tableSelectDidSelectResource() know which field asked, so
    // opening with SelectTypeTerm brings the choice back under SelectTypeTerm.
    SelectResourceOptions options;
    options.searchable = true;
    options.selectedID = selectedID;
    options.tag = selectType;
    options.popAfterSelect = popAfterSelect;
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource =
        platform::ui::guarded(this, [this, selectType](TableSelectViewController*, const PickerItem& item) {
            tableSelectDidSelectResource(selectType, item);
        });
    Router::gotoSelectResource(this, selectType, options, answers);
}

void CreateExpenseViewController::createExpenseDidChangeTransactionNumber(const QString& number)
{
    takeDraftText(transaction_->transactionNo, number);
}

void CreateExpenseViewController::createExpenseDidSelectBeneficiary()
{
    // A chosen beneficiary opens in the contact editor; the vendor picker is reached only while
    // there is none.
    if (beneficiaryID() > 0) {
        Router::gotoContactDetailEditor(this, transaction_->person, kCreateTypeExpense,
                                        EnumUtil::contactSelectTypeForTransactionCreateType(kCreateTypeExpense));
        return;
    }
    openPicker(SelectTypeVendor, beneficiaryID());
}

void CreateExpenseViewController::createExpenseDidSelectPayFromAccount()
{
    // An ID of 0 is passed when nothing is chosen yet; the other field pickers do the same.
    openPicker(SelectTypeAccountAll, transaction_->payFromAccount ? transaction_->payFromAccount->ID : 0);
}

void CreateExpenseViewController::createExpenseDidSelectPaymentMethod()
{
    openPicker(SelectTypePaymentMethod, transaction_->paymentMethod ? transaction_->paymentMethod->ID : 0);
}

void CreateExpenseViewController::createExpenseDidSelectTerms()
{
    openPicker(SelectTypeTerm, transaction_->term ? transaction_->term->ID : 0);
}

void CreateExpenseViewController::createExpenseDidSelectAddExpense()
{
    // The picker stays under the new line's editor, which goes back past it to the form.
    openPicker(SelectTypeAccountExpense, 0, false);
}

void CreateExpenseViewController::createExpenseDidSelectItemAtIndex(qint64 index)
{
    editLine(transaction_->items, index);
}

void CreateExpenseViewController::createExpenseDidSelectWithholding()
{
    const TRXExpense& draft = *transaction_;
    Router::gotoWithholdingEditor(this, draft.withholdingType, draft.withholdingAmountStr, draft.withholdingAccount);
}

void CreateExpenseViewController::createExpenseDidSelectAdditionalInfoAtIndex(qint64 index)
{
    // value() gives an empty text for an index outside the list, which the next test turns into no
    // action.
    const QString entry = additionalInfoList_.value(index);
    if (entry.isEmpty())
        return;
    // Both sides come from the same text key, so the comparison works in whatever language the
    // list was built. The billing address is handled here and the remaining entries go to
    // openAdditionalInfoEntry().
    if (entry == text("ContactDetail-BillingAddress"))
        createExpenseDidSelectBillingAddress();
    else
        openAdditionalInfoEntry(entry);
}

void CreateExpenseViewController::createExpenseDidSelectBillingAddress()
{
    Router::gotoBillingAddressEditor(this, transaction_->billingAddress);
}

void CreateExpenseViewController::createExpenseDidSelectMemo()
{
    openMemoEditor();
}

void CreateExpenseViewController::createExpenseDidSelectTags()
{
    openTagEditor();
}

void CreateExpenseViewController::createExpenseDidSelectAttachment()
{
    showAttachmentPickerOption();
}

// Keeps the due date from falling before the document date. The term is applied first and the
// comparison comes second, so the comparison also covers a due date the term has just produced.
void CreateExpenseViewController::createExpenseDidSelectTransactionDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    TRXExpense& draft = *transaction_;
    setIsValueChanged(true);
    draft.transactionDate = date;
    // A term's due date follows the document date; a typed one stays unless the date passes it.
    if (draft.term && !draft.term->isCustom() && draft.term->ID > 0)
        draft.dueDate = FormModelValues::termDueDate(draft.transactionDate, *draft.term);
    // Without a term, moving the date from 1 May to 10 May pulls a due date of 5 May up to 10 May,
    // while moving it to 3 May leaves 5 May alone. A missing due date takes the document date.
    if (isEarlierDay(draft.dueDate, draft.transactionDate) || !draft.dueDate.isValid())
        draft.dueDate = draft.transactionDate;
    refreshCreateExpenseTable();
}

// The counterpart of picking the transaction date: here the due date wins and the document date
// gives way.
void CreateExpenseViewController::createExpenseDidSelectDueDate(const QDateTime& date)
{
    if (!date.isValid())
        return;
    TRXExpense& draft = *transaction_;
    setIsValueChanged(true);
    draft.dueDate = date;
    // A typed due date is a date of the user's own: no term any more.
    draft.term = nullptr;
    // With a document date of 10 May, a picked due date of 3 May moves the document date back to 3
    // May. The draft is written directly, so the due date just picked is not worked out again.
    if (isEarlierDay(draft.dueDate, draft.transactionDate))
        draft.transactionDate = draft.dueDate;
    refreshCreateExpenseTable();
}

// No text of the form changes with the switch, so a reload is enough: it asks again whether the
// due date shows and whether the pay-from account is locked. The due date and the account stay in
// the draft, so switching back brings them up again.
void CreateExpenseViewController::createExpenseDidChangePayLaterState(bool payLater)
{
    setIsValueChanged(true);
    transaction_->isPayLater = payLater;
    mView_->reloadDataWithAnimation(true);
}

void CreateExpenseViewController::createExpenseDidDeleteItemAtIndex(qint64 index)
{
    // Refreshes everything and not just the lines, because the amounts and the tax rows are read
    // from the same draft. If nothing was deleted the view stays as it is.
    if (deleteLine(*transaction_, index))
        refreshCreateExpenseTable();
}

// --- Pickers ---

void CreateExpenseViewController::tableSelectDidSelectResource(qint64 pickerTag, const PickerItem& item)
{
    // The choice reaches the form as the answer of its field, sent to the form alone.
    auto answer = [this](const QString& name, const QString& key, const QVariant& value) {
        platform::NotificationCenter::defaultCenter().post(name, this, {{key, value}});
    };
    // The picker's type decides which record is expected. If the item does not hold a record of
    // that type, nothing is posted and the draft stays unchanged.
    switch (pickerTag) {
    case SelectTypeVendor:
        if (const auto contact = item.as<Contact>())
            answer(kNotificationSubmitCTContactDetail, NotificationKey::kContact, QVariant::fromValue(contact));
        break;
    case SelectTypeAccountAll:
        if (const auto account = item.as<Account>())
            answer(kNotificationSubmitCTDeposit, NotificationKey::kDeposit, QVariant::fromValue(account));
        break;
    case SelectTypePaymentMethod:
        if (const auto method = item.as<PaymentMethod>())
            answer(kNotificationSubmitCTPaymentMethod, NotificationKey::kPaymentMethod, QVariant::fromValue(method));
        break;
    case SelectTypeTerm:
        if (const auto term = item.as<Term>())
            answer(kNotificationSubmitCTTerm, NotificationKey::kTerm, QVariant::fromValue(term));
        break;
    case SelectTypeAccountExpense:
        // A new line of the account, opened in its editor over the picker; the editor's answer
        // comes back as a new line, since no line's editor is open.
        if (const auto account = item.as<Account>()) {
            forgetOpenLine();
            openAccountLineEditor(TransactionUtil::transactionItemWithAccount(*account));
        }
        break;
    default:
        break;
    }
}

// --- The sub-editors' answers ---

QStringList CreateExpenseViewController::subEditorNotifications()
{
    // Has to stay in step with didSubmitSubEditorAnswer(): seven of these names are handled in its
    // chain, while memo and tag go to applyMemoOrTagAnswer().
    return {kNotificationSubmitCTContactDetail, kNotificationSubmitCTBillingAddress, kNotificationSubmitCTTerm,
            kNotificationSubmitCTDeposit,       kNotificationSubmitCTPaymentMethod,  kNotificationSubmitCTItemDetail,
            kNotificationSubmitCTWithholding,   kNotificationSubmitCTMemo,           kNotificationSubmitCTTag};
}

// Writes one answer into the draft. For records there are two levels of absence: no value at all
// means the answer does not carry the field and is ignored, while a null record means the field
// was cleared and is stored as such.
void CreateExpenseViewController::didSubmitSubEditorAnswer(const SubEditorAnswer& answer)
{
    if (applyMemoOrTagAnswer(answer))
        return;
    TRXExpense& draft = *transaction_;
    const QString name = answer.name();
    if (name == kNotificationSubmitCTContactDetail) {
        const std::optional<std::shared_ptr<Contact>> contact = answer.record<Contact>(NotificationKey::kContact);
        if (!contact)
            return;
        draft.person = *contact;
        // The address follows the beneficiary. Clearing the beneficiary empties it, and a contact
        // with an ID above 0 replaces it, even with an empty one. A contact without such an ID
        // leaves the address as it was.
        if (!draft.person)
            draft.billingAddress = QStringLiteral("");
        else if (draft.person->ID > 0)
            draft.billingAddress = draft.person->billingAddress;
    } else if (name == kNotificationSubmitCTBillingAddress) {
        if (const std::optional<QString> address = answer.field<QString>(NotificationKey::kBillingAddress))
            draft.billingAddress = *address;
    } else if (name == kNotificationSubmitCTTerm) {
        const std::optional<std::shared_ptr<Term>> term = answer.record<Term>(NotificationKey::kTerm);
        if (!term)
            return;
        draft.term = *term;
        // Choosing a term replaces the due date at once; clearing the term keeps the due date it
        // had.
        if (draft.term)
            draft.dueDate = FormModelValues::termDueDate(draft.transactionDate, *draft.term);
    } else if (name == kNotificationSubmitCTDeposit) {
        // A null account is stored too, which clears the field; the payment method below works the
        // same way.
        if (const auto account = answer.record<Account>(NotificationKey::kDeposit))
            draft.payFromAccount = *account;
    } else if (name == kNotificationSubmitCTPaymentMethod) {
        if (const auto method = answer.record<PaymentMethod>(NotificationKey::kPaymentMethod))
            draft.paymentMethod = *method;
    } else if (name == kNotificationSubmitCTItemDetail) {
        applyLineAnswer(draft, answer);
    } else if (name == kNotificationSubmitCTWithholding) {
        applyWithholdingAnswer(draft, answer);
    }
}

// --- The base's hooks ---

QString CreateExpenseViewController::titleOfCreatePage()
{
    return text("EmptyTitle-Expense");
}

std::shared_ptr<Transaction> CreateExpenseViewController::dataOfTransaction()
{
    // Hands out the live draft, not a copy, so whoever calls this sees the edits made up to that
    // moment.
    return transaction_;
}

void CreateExpenseViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // The delegate is looked up when the function runs, not when it is made, so an opener that is
    // no longer set by then is skipped. The document is captured by value, which keeps it alive
    // until then.
    leaveAfterCreate(text("Expense-Created"), [this, document] {
        if (CreateExpenseViewControllerDelegate* opener = delegate())
            opener->onSuccessfullyCreatedExpense(document);
    });
}

void CreateExpenseViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    // Unlike after a creation, the opener gets no message from here and the saved document is not
    // used.
    leaveAfterUpdate(text("Expense-Updated"));
}

void CreateExpenseViewController::onFailureCreatedTransactionWithError(const platform::Error&, int)
{
    // The flag depends on the draft alone and not on the error received: a failure with no lines
    // sets it, and a failure with two lines clears it again. The reload prepares the rows anew,
    // which is the moment the view adds or removes the mark on the add-expense row.
    isItemError_ = transaction_->items.isEmpty();
    mView_->reloadDataWithAnimation(false);
}

