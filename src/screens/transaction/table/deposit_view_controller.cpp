/*
 * Edits a deposit record through an account row and an amount field, then gives the result to a
 * delegate. Loading builds the rows, fills them from the record and sets the captions. A picked
 * account goes straight into the shared record, while the amount stays as field text until Add
 * parses it. Add and remove both end in `closeAndAnswer`, which carries the callback to the
 * delegate.
 */
#include "screens/transaction/table/deposit_view_controller.h"

#include "components/lk_label.h"
#include "models/account.h"
#include "models/select_type.h"
#include "models/trans_more_amount.h"
#include "platform/localization.h"
#include "platform/ui/text_field.h"
#include "screens/transaction/lines/sheet_rows.h"
#include "utils/amount_input.h"

#include <QPushButton>
#include <QVBoxLayout>

DepositViewController::DepositViewController(QWidget* parent)
    : TableAmountSheetController(Metrics{-200, 120, 190, 400}, Keyboard::Manager, parent)
{
    setStoryboardIdentifier(QStringLiteral("DepositViewController"));
}

void DepositViewController::viewDidLoad()
{
    TableAmountSheetController::viewDidLoad();
    // An opener that set no record gets an empty one here, so the later methods can dereference
    // `depositTrans` without a check.
    if (!depositTrans)
        depositTrans = std::make_shared<TransMoreAmount>();
    // Has to run before the next two calls, which write into the labels and the field created
    // here.
    build();
    initData();
    localization();
}

void DepositViewController::build()
{
    buildTitleBar(QStringLiteral("depositTitleLabel"), [this] { deleteAction(); }, [this] { clickAddAction(); });
    accountValueLabel_ = addChoiceRow(QStringLiteral("accountRow"), &accountTitleLabel_,
                                      QStringLiteral("accountValueLabel"), [this] { changeAccountAction(); });
    // Shown until the record has a named account.
    accountValueLabel_->setText(platform::localized("Select-Account"));
    depositAmountTextfield_ = makeAmountField(QStringLiteral("depositAmountTextfield"),
                                              [this] { textviewChangeAccountAction(); }, AmountInput::kMaxLength);
    sheetLayout()->addWidget(SheetRows::captionRow(vMain(), QStringLiteral("depositAmountRow"),
                                                   &depositAmountTitleLabel_, QStringLiteral("depositAmountTitleLabel"),
                                                   depositAmountTextfield_, [this] { selectedTextfieldInput(); }));
}

void DepositViewController::initData()
{
    const TransMoreAmount& record = *depositTrans;
    if (record.account && !record.account->name.isEmpty())
        accountValueLabel_->setText(record.account->name);
    // A zero amount shows as the prefix followed by "0", so the field is not left blank for a new
    // record.
    depositAmountTextfield_->setText(
        AmountInput::kPrefix
        + (record.amount == 0 ? QStringLiteral("0") : AmountInput::editText(record.amount, AmountInput::kDecimalLength)));
}

void DepositViewController::localization()
{
    const QString transaction = QStringLiteral("Transaction");
    titleLabel_->setText(platform::localized("TransactionDetail-Deposit", transaction));
    accountTitleLabel_->setText(platform::localized("EmptyTitle-Account", "Common"));
    addButton_->setText(platform::localized("add", transaction));
    depositAmountTitleLabel_->setText(platform::localized("Deposit_amount", transaction));
}

void DepositViewController::textviewChangeAccountAction()
{
    depositAmountTextfield_->setText(AmountInput::regroupedWithPrefix(depositAmountTextfield_->text()));
}

void DepositViewController::selectedTextfieldInput()
{
    // Pan stays off while the amount is typed; `changeAccountAction` turns it on again.
    setPanEnabled(false);
    depositAmountTextfield_->setFocus();
}

void DepositViewController::clickAddAction()
{
    endEditing();
    depositTrans->amount = AmountInput::read(AmountInput::regroupedWithPrefix(depositAmountTextfield_->text()));
    // The lambda holds the weak delegate and a shared reference to the record instead of `this`,
    // so the answer does not depend on the sheet still existing. A delegate destroyed in the
    // meantime is skipped.
    closeAndAnswer([delegate = delegate_, record = depositTrans] {
        if (auto* receiver = delegate.get())
            receiver->updatedDeposit(record);
    });
}

void DepositViewController::deleteAction()
{
    closeAndAnswer([delegate = delegate_] {
        if (auto* receiver = delegate.get())
            receiver->removeDeposit();
    });
}

void DepositViewController::changeAccountAction()
{
    setPanEnabled(true);
    endEditing();
    // 0 tells the picker that no account is chosen yet.
    const qint64 selectedID = depositTrans->account ? depositTrans->account->ID : 0;
    presentAccountPicker(SelectTypeAccountCashBank, selectedID,
                         [this](const std::shared_ptr<Account>& account) { selectAccount(account); });
}

void DepositViewController::selectAccount(const std::shared_ptr<Account>& account)
{
    // A null account leaves both the record and the label as they were.
    if (!account)
        return;
    depositTrans->account = account;
    accountValueLabel_->setText(QStringLiteral("%1 %2").arg(account->name, account->number));
}
