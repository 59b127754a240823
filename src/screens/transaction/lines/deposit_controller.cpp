/*
 * Fills the shared amount sheet with an account row and an amount row and keeps the edited record
 * in step with the account choice. Loading builds the widgets first, then fills them from item_,
 * then sets the translated texts, because the later steps write through pointers that the building
 * sets. An account pick changes item_ at once, while a typed amount stays in the text field, which
 * amountField() hands out. At the end tellDelegate() passes the result to a delegate that
 * implements the deposit interface.
 */
#include "screens/transaction/lines/deposit_controller.h"

#include "models/account.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_field.h"
#include "utils/amount_input.h"
#include "screens/transaction/lines/lines_chrome.h"
#include "screens/transaction/lines/lines_hooks.h"
#include "screens/transaction/lines/sheet_rows.h"
#include "utils/amount_format.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DepositController::DepositController(QWidget* parent)
    : MoreAmountSheetController(Metrics{-200, 120, 190, 300}, parent)
{
}

void DepositController::viewDidLoad()
{
    MoreAmountSheetController::viewDidLoad();
    build();
    initData();
    localization();
}

void DepositController::build()
{
    QWidget* sheet = vMain();
    buildTitleBar(QStringLiteral("lblDepositTitle"));

    lblAccountValue_ = LinesChrome::makeLabel(sheet, QStringLiteral("lblAccountValue"), 2, LinesChrome::darkText());
    // The row hands its caption label back through the pointer argument, so lblAccountTitle_ is
    // null until this call and localization() can only run after it.
    sheetLayout()->addWidget(SheetRows::captionRow(sheet, QStringLiteral("vAccount"), &lblAccountTitle_,
                                                   QStringLiteral("lblAccountTitle"), lblAccountValue_,
                                                   [this] { changeAccountAction(); }));
    txtAmount_ = makeAmountField(QStringLiteral("txtAmount"), [this] { textfieldDidChange(); });
    sheetLayout()->addWidget(SheetRows::captionRow(sheet, QStringLiteral("vAmount"), &lblAmountTitle_,
                                                   QStringLiteral("lblAmountTitle"), txtAmount_,
                                                   [this] { selectedTextfieldInput(); }));
}

void DepositController::initData()
{
    // Zero is spelled out as the prefix and "0", so an untouched deposit reads "Rp. 0" and the
    // prefix is there before the first edit.
    txtAmount_->setText(item_.amount == 0 ? AmountInput::kPrefix + QStringLiteral("0")
                                          : DoubleExt::formatToString(item_.amount, AmountInput::kPrefix, 6, 0));
    showAccount();
    btnAdd_->setAccessibleName(QStringLiteral("btn_add_deposit"));
    btnDelete_->setAccessibleName(QStringLiteral("btn_delete_deposit"));
    txtAmount_->setAccessibleName(QStringLiteral("txt_amount_deposit"));
}

void DepositController::showAccount()
{
    lblAccountValue_->setText(item_.account ? item_.account->longName() : QString());
}

void DepositController::localization()
{
    titleLabel_->setText(platform::localized("TransactionDetail-Deposit", "Transaction"));
    btnAdd_->setText(platform::localized("add", "Transaction"));
    lblAccountTitle_->setText(platform::localized("EmptyTitle-Account", "Common"));
    lblAmountTitle_->setText(platform::localized("Deposit_amount", "Transaction"));
}

void DepositController::textfieldDidChange()
{
    // Works on the whole text after each change, so an edit in the middle is regrouped too.
    // item_.amount is not touched here.
    txtAmount_->setText(AmountInput::regroupedWithPrefix(txtAmount_->text()));
}

void DepositController::selectedTextfieldInput()
{
    // Dragging the sheet stays off while the amount is being edited; changeAccountAction() turns
    // it back on.
    setPanEnabled(false);
    txtAmount_->setFocus();
}

platform::ui::TextField* DepositController::amountField() const
{
    return txtAmount_;
}

void DepositController::tellDelegate(QObject* delegate, const std::optional<TransMoreAmountObject>& item, bool isRemoved)
{
    // The cast gives null for a null delegate and for an object that does not declare the
    // interface through Q_INTERFACES; the result is then dropped silently.
    if (auto* target = qobject_cast<DepositControllerDelegate*>(delegate))
        target->updatedDeposit(item, isRemoved);
}

void DepositController::changeAccountAction()
{
    setPanEnabled(true);
    txtAmount_->clearFocus();
    // 0 stands for "no account chosen yet".
    const qint64 selectedID = item_.account ? item_.account->ID : 0;
    QPointer<DepositController> self(this);
    // The selected ID is taken at the tap, but the picker hook is looked up when the queued call
    // runs. By then the sheet may have been destroyed, which the QPointer shows as null.
    platform::MainQueue::after(0, this, [self, selectedID] {
        const auto& pick = LinesHooks::shared().accountPicker;
        if (!self || !pick)
            return;
        pick(self, selectedID, platform::ui::guarded(self.data(), [self](const std::shared_ptr<Account>& account) {
                 self->tableSelectViewControllerDidSelectResource(account);
             }));
    });
}

void DepositController::tableSelectViewControllerDidSelectResource(const std::shared_ptr<Account>& account)
{
    // A null answer keeps the account chosen before, and its label.
    if (!account)
        return;
    item_.account = account;
    showAccount();
}
