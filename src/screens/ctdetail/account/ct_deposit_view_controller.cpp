#include "screens/ctdetail/account/ct_deposit_view_controller.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "utils/notification_names.h"

namespace {

CTAmountEditorViewController::Layout depositLayout()
{
    CTAmountEditorViewController::Layout layout;
    layout.headerKey = QStringLiteral("TransactionDetail-Deposit");
    layout.rowHeight = 44;
    layout.amountTitleKey = QStringLiteral("TransactionCreate-Amount");
    layout.amountPlaceholder = QStringLiteral("IDR 0,00");
    layout.accountRow = true;
    layout.accountSelectType = SelectTypeAccountCashBank;
    layout.defaultAccountType = AccountTypeCash;
    layout.defaultAccountPriority = AccountPriorityCashBank;
    return layout;
}

}  // namespace

CTDepositViewController::CTDepositViewController(QWidget* parent) : CTAmountEditorViewController(depositLayout(), parent)
{
}

void CTDepositViewController::setDepositWithAmount(const QString& amount, const std::shared_ptr<Account>& account)
{
    loadViewIfNeeded();
    cellAmount()->setAmountText(amount);
    setAccount(account);
}

void CTDepositViewController::btnDoneDidClick()
{
    const std::shared_ptr<Account> account = requiredAccount(QStringLiteral("TransactionCreate-BlankDepositAccount"));
    if (!account)
        return;
    answer(kNotificationSubmitCTDeposit, {{NotificationKey::kDepositAmount, amountForAnswer()},
                                          {NotificationKey::kDepositAccount, QVariant::fromValue(account)}});
}

void CTDepositViewController::remove()
{
    answer(kNotificationSubmitCTDeposit,
           {{NotificationKey::kDepositAmount, QStringLiteral("")}, {NotificationKey::kDepositAccount, QVariant()}});
}
