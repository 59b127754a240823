#pragma once

#include <QtGlobal>

// The two uses of the transaction settings' term sheet and of their shipping-account picker, kept
// as the sheet's or the picker's tag while it is open.
enum TransactionSettingsTermTag : qint64 { TransactionSettingsTermTagSales = 0, TransactionSettingsTermTagPurchase = 1 };
enum TransactionSettingsShippingAccountTag : qint64 {
    TransactionSettingsShippingAccountTagSales = 0,
    TransactionSettingsShippingAccountTagPurchase = 1,
};
