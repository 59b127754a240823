#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>

class Account;
class Product;
class TRXDeposit;
class TRXExpense;
class TRXInvoiceSales;
class TRXPayment;
class TRXPurchase;
class TRXTransfer;
class TRXWithdrawal;
class TransInvoice;
class TransItem;

// Stateless builders: document lines from what a picker chose, and the form models of the
// view-based and bank entry forms made from a stored document.
//
// The form-model converters take a stored document (as its detail answer was read): an edit of
// the same document, a converted document, or a prepared follow-up (a payment of an invoice, a
// withdrawal that pays an expense). They copy and normalise values only; nothing is refused and
// nothing fails. Each works on a copy of the document; the lines given to the form are copies as
// well (with copies of their taxes), so the caller's document keeps its own line values.
class TransactionUtil {
public:
    // The quantity and stock limit of a line that has none: 2^63, beyond any real quantity.
    static constexpr double kNoLimit = 9223372036854775808.0;

    // The document a converter reads from: a copy of the given one whose lines (and their taxes)
    // are copies too, so that preparing them for a form leaves the caller's document as it was.
    static std::shared_ptr<TransInvoice> workingCopy(const TransInvoice& transaction);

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

    // Editing a sales invoice, order or quote.
    static std::shared_ptr<TRXInvoiceSales> salesDetailFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    // A sales quote or order turned into `variantType` (0 invoice, 1 order, 2 quote): a new
    // document (ID 0, its own token) linked to its origin. An order turned into an invoice starts
    // each line at its remaining quantity.
    static std::shared_ptr<TRXInvoiceSales> convertSale(const std::shared_ptr<TransInvoice>& transaction,
                                                        qint64 variantType);
    // Editing a purchase invoice or order.
    static std::shared_ptr<TRXPurchase> purchaseDetailFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    // A purchase order turned into a purchase invoice, lines at their remaining quantities.
    static std::shared_ptr<TRXPurchase> purchaseInvoiceFromPurchaseOrder(const std::shared_ptr<TransInvoice>& transaction);
    // Prepares lines of a stored document for a form, in place: rate and discount texts, tax
    // texts, no stock limit, and a quantity limit (the quantity, read after the remaining
    // quantity was taken) or none. Gives the list it was given.
    static QList<std::shared_ptr<TransItem>> adjustItemsForEdit(const QList<std::shared_ptr<TransItem>>& items,
                                                                bool shouldLimitMaxQty, bool takeRemainingQty);
    // A new payment of an invoice (its whole balance due; a new document with its own token), or
    // the edit of a stored payment. A stored payment that names no paid document gives a form
    // without an invoice to pay.
    static std::shared_ptr<TRXPayment> paymentFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    static std::shared_ptr<TRXExpense> expenseFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    // A withdrawal that pays a stored expense (type 4), or the edit of a stored withdrawal.
    static std::shared_ptr<TRXWithdrawal> withdrawalFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    static std::shared_ptr<TRXDeposit> depositFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    static std::shared_ptr<TRXTransfer> transferFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
};
