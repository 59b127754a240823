#pragma once

#include <QtGlobal>

// What a picker lists. The resource picker takes 0 to 18; 19 to 21 exist only for the
// pull-up selection sheets.
enum SelectType : qint64 {
    SelectTypeAccountAll = 0,       // all accounts (the pay-from list)
    SelectTypeAccountCashBank,      // cash and bank accounts (also the sheets' deposit-to list)
    SelectTypeAccountReceivable,    // receivable accounts
    SelectTypeAccountPayable,       // payable accounts
    SelectTypeAccountExpense,       // expense accounts
    SelectTypeAccountInventory,     // inventory-tracking accounts
    SelectTypeAccountCostOfGoods,   // product buying (cost) accounts
    SelectTypeAccountSales,         // product selling (sales) accounts
    SelectTypeUnit,                 // product units
    SelectTypeTax,                  // taxes
    SelectTypeTaxDetail,            // taxes from the full tax list
    SelectTypeTerm,                 // payment terms
    SelectTypePaymentMethod,        // payment methods
    SelectTypeCategory,             // product categories
    SelectTypeTag,                  // tags
    SelectTypeCustomerVendor,       // customers and vendors
    SelectTypeCustomer,             // customers
    SelectTypeVendor,               // vendors
    SelectTypeWarehouse,            // warehouses
    SelectTypeDepositTo,            // deposit-to accounts (pull-up sheets only)
    SelectTypePeriod,               // report periods (pull-up sheets only)
    SelectTypeTransactionType,      // document types (pull-up sheets only)
};

static_assert(SelectTypeCustomerVendor == 15 && SelectTypeCustomer == 16 && SelectTypeVendor == 17);
static_assert(SelectTypeWarehouse == 18 && SelectTypeTransactionType == 21);
