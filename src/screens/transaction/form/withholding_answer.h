#pragma once

#include "models/account.h"
#include "screens/transaction/form/base_create_controller.h"
#include "utils/amount_format.h"
#include "utils/notification_names.h"

// The withholding editor's answer applied to a draft that carries a withholding (its type, the
// amount or percentage as entered and as text, and its account). Without an account the
// withholding is cleared; else the type, the amount read from the display format ("." grouping,
// "," decimals) and written back with 0 to 6 decimals, and the account are taken.
template <class Draft>
void applyWithholdingAnswer(Draft& draft, const SubEditorAnswer& answer)
{
    const std::shared_ptr<Account> account =
        answer.record<Account>(NotificationKey::kWithholdingAccount).value_or(nullptr);
    if (!account) {
        draft.withholdingType = 0;
        draft.withholdingAmount = 0;
        draft.withholdingAmountStr = QString();
        draft.withholdingAccount = nullptr;
        return;
    }
    draft.withholdingType = answer.field<qint64>(NotificationKey::kWithholdingType).value_or(0);
    draft.withholdingAmount = NSStringExt::formattedToDoubleFromString(
        answer.field<QString>(NotificationKey::kWithholdingAmount).value_or(QString()));
    draft.withholdingAmountStr = NSStringExt::formattedWithoutCurrencyInLekoraFormatWithNumber(draft.withholdingAmount, 6, 0);
    draft.withholdingAccount = account;
}
