#pragma once

#include <QList>

#include <memory>

class TRXDeposit;
class TRXExpense;
class TRXInvoiceSales;
class TRXPayment;
class TRXPurchase;
class TRXTransfer;
class TRXWithdrawal;
class TransInvoice;
class TransItem;

// Form models of the view-based and bank entry forms made from a stored document (as its detail
// answer was read): an edit of the same document, a converted document, or a prepared
// follow-up (a payment of an invoice, a withdrawal that pays an expense). They copy and
// normalise values only; nothing is refused and nothing fails.
//
// Each works on a copy of the document. The lines given to the form are copies as well (with
// copies of their taxes), so the caller's document keeps its own line values.
class TransactionUtil {
public:
    // Editing a sales invoice, order or quote.
    static std::shared_ptr<TRXInvoiceSales> salesDetailFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    // A sales quote or order turned into `variantType` (0 invoice, 1 order, 2 quote). An order
    // turned into an invoice starts each line at its remaining quantity.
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
    // A new payment of an invoice (its whole balance due), or the edit of a stored payment.
    static std::shared_ptr<TRXPayment> paymentFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    static std::shared_ptr<TRXExpense> expenseFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    // A withdrawal that pays a stored expense (type 4), or the edit of a stored withdrawal.
    static std::shared_ptr<TRXWithdrawal> withdrawalFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    static std::shared_ptr<TRXDeposit> depositFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
    static std::shared_ptr<TRXTransfer> transferFromTransaction(const std::shared_ptr<TransInvoice>& transaction);
};
