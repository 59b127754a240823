#include "screens/ctdetail/account/ct_withholding_view_controller.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/select_type.h"
#include "screens/ctdetail/account/cells/ct_amount_cells.h"
#include "utils/notification_names.h"

namespace {

CTAmountEditorViewController::Layout withholdingLayout()
{
    CTAmountEditorViewController::Layout layout;
    layout.headerKey = QStringLiteral("TransactionDetail-Withholding");
    layout.rowHeight = CTWithholdingViewController::kRowHeight;
    layout.unitTitleKey = QStringLiteral("TransactionCreate-WithholdingUsing");
    layout.amountTitleKey = QStringLiteral("TransactionCreate-Amount");
    layout.amountPlaceholder = QStringLiteral("IDR 0,00");
    layout.accountRow = true;
    layout.accountSelectType = SelectTypeAccountAll;
    layout.defaultAccountType = AccountTypeAccount;
    layout.defaultAccountPriority = AccountPriorityAll;
    return layout;
}

}  // namespace

CTWithholdingViewController::CTWithholdingViewController(QWidget* parent)
    : CTAmountEditorViewController(withholdingLayout(), parent)
{
}

void CTWithholdingViewController::setWithholdingWithType(qint64 type, const QString& amount,
                                                         const std::shared_ptr<Account>& account)
{
    loadViewIfNeeded();
    // Another type than 0 or 1 shows "%" and goes back as it came unless a unit is picked.
    setUnit(type);
    cellAmount()->setAmountText(amount);
    setAccount(account);
}

void CTWithholdingViewController::btnDoneDidClick()
{
    const std::shared_ptr<Account> account = requiredAccount(QStringLiteral("TransactionCreate-BlankWithholdingAccount"));
    if (!account)
        return;
    answer(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, QVariant::fromValue(withholdingType())},
                                              {NotificationKey::kWithholdingAmount, amountForAnswer()},
                                              {NotificationKey::kWithholdingAccount, QVariant::fromValue(account)}});
}

void CTWithholdingViewController::remove()
{
    answer(kNotificationSubmitCTWithholding, {{NotificationKey::kWithholdingType, QVariant::fromValue(qint64(0))},
                                              {NotificationKey::kWithholdingAmount, QStringLiteral("0")},
                                              {NotificationKey::kWithholdingAccount, QVariant()}});
}
