#pragma once

#include <QtGlobal>

#include <memory>

class Account;
class Product;
class TransInvoice;
class TransItem;

// Stateless builders of document lines from what a picker chose.
class TransactionUtil {
public:
    // The quantity and stock limit of a line that has none: 2^63, beyond any real quantity.
    static constexpr double kNoLimit = 9223372036854775808.0;

    // A line of one unit of the product. `createType` (TransactionCreateType) picks the side:
    // sales take the selling price, the sell tax and the product's stock as the stock to check;
    // purchases the buying price and the buy tax, with no stock limit; other sides take no
    // price, tax or stock. The unit and tax are the product's own records.
    static std::shared_ptr<TransItem> transactionItemWithProduct(const Product& product, qint64 createType);
    // An account line: the account, its number and a new tax holding the account's default
    // tax identifier (0 when it has none).
    static std::shared_ptr<TransItem> transactionItemWithAccount(const Account& account);
    // A line of a bank withdrawal that pays an unpaid expense: named "Expense #<number>", priced
    // at the expense's total, with its balance due and its contact.
    static std::shared_ptr<TransItem> transactionItemWithExpense(const TransInvoice& expense);
};
