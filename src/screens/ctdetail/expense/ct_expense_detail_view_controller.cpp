/*
 * Edits a private copy of one expense line and hands it to the form only when Done is pressed. The
 * view's messages change item_, and showItem() writes item_ back to the rows, so item_ is the one
 * source of the numbers and the texts are derived from it. Change opens a picker whose choice
 * replaces item_ altogether. Done and Remove both post through answerTarget_ and then return to
 * the form.
 */
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"

#include "components/view_controller_util.h"
#include "models/contact.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/transaction_util.h"
#include "platform/localization.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/base_create_controller.h"
#include "utils/amount_format.h"
#include "utils/amount_input.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

// item_ starts as an empty line and is not null afterwards, which lets the other methods use it
// without a check.
CTExpenseDetailViewController::CTExpenseDetailViewController(QWidget* parent)
    : BaseCreateTransactionDetailViewController(parent), item_(std::make_shared<TransItem>())
{
    setObjectName(QStringLiteral("CTExpenseDetailViewController"));
    setProtocol(this);
    mView_ = BaseView::create<CTExpenseDetailView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
}

CTExpenseDetailViewController::~CTExpenseDetailViewController() = default;

void CTExpenseDetailViewController::setExpenseDetailWithItem(const std::shared_ptr<TransItem>& line)
{
    // The copy keeps typing away from the form's own line, so leaving with Back changes nothing
    // there. The excluded list has to be set before this call: with 11, 12 and 15 excluded and a
    // line for 12, the list becomes 11 and 15, and setting it later would exclude 12 again.
    item_ = line ? line->copy() : std::make_shared<TransItem>();
    showItem();
    // Change offers the line's own expense again; the other lines' stay out.
    excludedExpenseList_.removeAll(item_->itemID);
}

void CTExpenseDetailViewController::showItem()
{
    const TransItem& line = *item_;
    mView_->setExpenseNumber(line.itemName);
    mView_->setExpenseDescription(line.desc);
    mView_->setExpenseTotal(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(line.rate));
    mView_->setExpenseBalanceDue(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(line.balanceDue));
    mView_->setExpenseAmountToPay(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(line.amount));
}

QString CTExpenseDetailViewController::createTransactionDetailTitle()
{
    return platform::localized("TransactionCreate-ExpenseDetail");
}

void CTExpenseDetailViewController::createTransactionDetailDidPressDoneButton()
{
    // A refused amount leaves the editor open with nothing posted. The upper limit needs no check
    // here, as it is applied on each change of the amount.
    if (item_->amount <= 0) {
        showFailedNotificationWithMessage(platform::localized("Item-ZeroAmount"));
        return;
    }
    // The vendor first: the form sets its payee (a new one empties its lines) before it takes
    // the line.
    // A line without a vendor leaves the form's payee as it is.
    if (item_->person)
        answerTarget_.post(kNotificationSubmitCTContactDetail,
                           {{NotificationKey::kContact, QVariant::fromValue(item_->person)}});
    // The variant shares the item itself, not a copy, so the receiver gets the same object this
    // editor holds.
    answerTarget_.post(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant::fromValue(item_)}});
    closeToForm();
}

void CTExpenseDetailViewController::closeToForm()
{
    UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(this, BaseCreateController::staticMetaObject);
}

// --- The view ---

void CTExpenseDetailViewController::expenseAmountToPayDidChange(const QString& text)
{
    // With a balance due of 80, typing 50 stores 50, while typing 100 stores 80 and rewrites the
    // field to match. The rewrite uses the edit form because the user is still typing.
    double amount = AmountInput::read(text);
    // Never more than is left to pay on the expense.
    if (amount > item_->balanceDue) {
        amount = item_->balanceDue;
        mView_->setExpenseAmountToPay(AmountInput::editText(amount));
    }
    item_->amount = amount;
}

void CTExpenseDetailViewController::expenseAmountShouldStartEditing()
{
    // Made from the stored number, not from the currency text on screen, which therefore never has
    // to be parsed back.
    mView_->setExpenseAmountToPay(AmountInput::editText(item_->amount));
}

void CTExpenseDetailViewController::expenseAmountShouldEndEditing()
{
    mView_->setExpenseAmountToPay(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(item_->amount));
}

void CTExpenseDetailViewController::expenseDescriptionDidChange(const QString& text)
{
    item_->desc = text;
}

void CTExpenseDetailViewController::expenseDidClickChange()
{
    Router::gotoExpenseListPicker(this, personID_, expenseID_, excludedExpenseList_);
}

void CTExpenseDetailViewController::expenseDidClickRemove()
{
    // The empty variant is what tells a removal from Done, as both post the same notification. No
    // vendor is sent.
    answerTarget_.post(kNotificationSubmitCTItemDetail, {{NotificationKey::kItem, QVariant()}});
    closeToForm();
}

void CTExpenseDetailViewController::expenseDidSelect(const std::shared_ptr<TransInvoice>& expense)
{
    if (!expense)
        return;
    // Another expense: what was typed for the former one goes with it.
    item_ = TransactionUtil::transactionItemWithExpense(*expense);
    // The excluded list stays as it is: it names the other lines' expenses, so the former one can
    // still be picked again. The picker does not close itself, hence the pop back to this editor.
    showItem();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popToViewController(this, true);
}
