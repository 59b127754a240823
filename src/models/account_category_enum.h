#pragma once

#include <QtGlobal>

// A category of the chart of accounts, by the code the service gives it; the raw value is the
// "category_id" of the account-list requests. The cash and bank section lists two of them.
enum class AccountCategoryEnum : qint64 {
    cashBank = 3,
    creditCard = 9,
};
