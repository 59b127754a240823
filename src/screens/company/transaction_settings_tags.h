#pragma once

// The two uses of the transaction settings' term sheet and shipping-fee account picker, carried
// as the picker's tag while it is open.

// Which term the sheet is choosing while it is open: the sales invoices' or the purchases'.
enum TransactionSettingsTermTag { TransactionSettingsTermTagSales = 0, TransactionSettingsTermTagPurchase = 1 };
// Which shipping-fee account the account picker is choosing.
enum TransactionSettingsShippingAccountTag {
    TransactionSettingsShippingAccountTagSales = 0,
    TransactionSettingsShippingAccountTagPurchase = 1,
};
