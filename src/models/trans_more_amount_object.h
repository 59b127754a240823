#pragma once

#include "models/menu_enums.h"  // ValueDataType: a fixed amount, or a percentage (10 means 10 %)

#include <memory>

class Account;

// One extra amount of an entry-form draft: the document discount, the deposit or the
// withholding. A value record: the amount editors work on their own copy and hand a new value
// back, which the form stores in the draft.
struct TransMoreAmountObject {
    std::shared_ptr<Account> account;  // deposit and withholding only
    ValueDataType type = ValueDataType::percent;
    double amount = 0.0;  // an amount for `value`, the rate for `percent`
    bool isTaxAfterDiscount = true;  // read for the discount only

    TransMoreAmountObject() = default;
    // A row of the given kind, without account, amount 0, tax after discount.
    explicit TransMoreAmountObject(ValueDataType withType)
        : type(withType)
    {
    }
};
