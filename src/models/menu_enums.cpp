/*
 * Maps page numbers to menu cases and back, and menu cases to transaction type codes, by plain
 * functions that keep no state.
 */
#include "models/menu_enums.h"

#include "models/enum_util.h"

std::optional<CashBankMenu> cashBankMenuForPage(qint64 page, bool showsOverview)
{
    // There is no range check here: page 5 or page -1 gives credit too, so the result is empty
    // only with the overview shown.
    if (!showsOverview)
        return page == 0 ? CashBankMenu::cashBank : CashBankMenu::credit;
    return fromRawValue<CashBankMenu>(page);
}

std::optional<qint64> pageForCashBankMenu(CashBankMenu menu, bool showsOverview)
{
    if (showsOverview)
        return rawValue(menu);
    switch (menu) {
    case CashBankMenu::cashBank:
        return 0;
    case CashBankMenu::credit:
        return 1;
    case CashBankMenu::overview:
        break;
    }
    return std::nullopt;
}

HistoryOrderTab historyOrderTabForPage(qint64 page)
{
    // Page 2 gives delivery; page 3 is out of range, so fromRawValue gives none and the invoice
    // tab is taken.
    return fromRawValue<HistoryOrderTab>(page).value_or(HistoryOrderTab::invoice);
}

qint64 salesTransactionTypeForModuleMenu(ModuleMenu menu)
{
    switch (menu) {
    case ModuleMenu::quote:
        return TransactionTypeSalesQuote;
    case ModuleMenu::invoice:
        return TransactionTypeSalesInvoice;
    default:
        return TransactionTypeSalesOrder;
    }
}

qint64 purchaseTransactionTypeForModuleMenu(ModuleMenu menu)
{
    return menu == ModuleMenu::invoice ? TransactionTypePurchaseInvoice : TransactionTypePurchaseOrder;
}
