#pragma once

#include "models/trans_more_amount_object.h"
#include "models/trx_create.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Account;
class PaymentMethod;
class Term;
class TransInvoice;
class TransItem;
class TransTax;
class Warehouse;
struct OtherInforObject;

// The draft of the transaction entry form, for sales invoices (1), orders (3) and quotes (20),
// purchase invoices (9) and orders (16), expenses (4), received payments (2) and purchase
// payments (10). Each kind uses its own subset of the fields.
//
// Amounts are doubles computed without rounding; rounding happens only where an amount becomes
// text. Totals are computed on demand from the current fields; only the per-tax summary
// `taxDetails` is stored, and it changes only through `addTransactionItem`,
// `updateTransactionItem` and `calculateTaxDetails`.
class TRXCreateNormal : public TRXCreate {
public:
    TRXCreateNormal();
    ~TRXCreateNormal() override;

    std::shared_ptr<TransInvoice> orderOrigin;  // the order this document is converted from
    std::shared_ptr<TransInvoice> quoteOrigin;  // the quote this document is converted from
    QDateTime dueDate;                          // a quote's expiry date
    std::shared_ptr<Term> term;
    bool isPayLater = false;  // an expense to be paid later
    std::shared_ptr<Account> payFromAccount;
    std::shared_ptr<PaymentMethod> paymentMethod;
    std::shared_ptr<Account> depositAccount;  // where a received payment goes
    qint64 transactionToPayID = 0;            // payments: the invoice paid
    QString transactionToPayNo;
    qint64 recordID = 0;  // payments: the stored payment line; 0 for a new payment
    std::shared_ptr<Warehouse> warehouse;
    QList<std::shared_ptr<TransItem>> items;
    double paymentAmount = 0.0;
    bool isShowMoreAmount = true;
    bool isActiveDiscount = false;
    bool isActiveDeposite = false;
    bool isActiveWithholding = false;
    bool isShowDiscount = false;
    bool isShowDeposit = false;
    bool isShowWithholding = false;
    std::optional<TransMoreAmountObject> depositTrans;
    TransMoreAmountObject discountTrans{ValueDataType::percent};  // always present
    std::optional<TransMoreAmountObject> withholdingTrans;
    bool isDisableDiscount = false;
    double amountReceive = 0.0;  // already received or paid on the document
    QList<std::shared_ptr<TransTax>> taxDetails;  // one entry per tax ID over the lines
    bool isShippingAddressSameAsBilling = false;
    QString shippingAddress;
    bool isShipped = false;
    QString shipVia;
    QDateTime shippingDate;  // invalid: none
    QString trackingNo;
    double shippingPrice = 0.0;
    QString message;
    QString customerRefNumber;
    // The billing address as edited on the other-info page; null while it is the contact's own.
    QString billingAddress;
    bool isTermCustom = false;
    bool isUseTaxInclusive = false;
    bool createdWithTaxInclusive = false;
    bool isEdit = false;

    // --- Origins ---

    bool isConvertFromOrder() const;  // an order origin with an ID above 0
    bool isConvertFromQuote() const;  // a quote origin with an ID above 0
    bool isConvertFrom() const;

    // --- Lines and the per-tax summary ---

    // Appends the line itself, then rebuilds the summary.
    void addTransactionItem(const std::shared_ptr<TransItem>& item);
    // Replaces every line by a copy of the given ones, then rebuilds the summary (an empty
    // list empties the summary).
    void updateTransactionItem(const QList<std::shared_ptr<TransItem>>& newItems);
    void calculateTaxDetails();
    // The first tax of the list with the ID; none when there is none.
    static std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& taxes, qint64 taxID);

    // --- Totals ---

    double subTotal() const;               // before line discounts, included tax taken out
    double discountPerLineAmount() const;  // line discounts, included tax taken out
    double subtotalWithDiscount() const;   // line subtotals after line discount
    double subtotalWithTax() const;        // the same with included tax taken out
    double discountAmount() const;         // the document discount as an amount
    // A line's share of the document discount; 0 when the line subtotals sum to 0.
    double discountProportionForItem(const TransItem& item) const;
    double totalTax() const;  // the sum of `taxDetails`
    double withholdingAmount() const;
    // Discounts, deposit, withholding and amount received, less tax and shipping.
    double moreAmount() const;
    double balanceDueAmount() const;  // never below 0
    // A payment's total (kinds 2 and 10): what is paid less what is withheld.
    double totalAmount() const;

    // Takes over what the other-info page hands back. `isBack` (the page was left with its back
    // button) takes over the attachments only.
    void saveFrom(const OtherInforObject& info, bool isBack = true);

    // --- Request bodies ---

    // The body of kinds 1, 3, 4, 9, 16 and 20.
    QJsonObject getParamForCreate() const;
    // The body of received (2) and purchase (10) payments.
    QJsonObject createParamForPayment() const;
    // One line object per line: account lines for an expense, product lines otherwise.
    QJsonArray getParamProductItem() const;
    // -1 followed by the attachment IDs.
    QJsonArray getParamAttachmentId() const;

private:
    // What every line's share of the document discount is worked out from.
    struct DiscountSums {
        double subtotalWithDiscount = 0;
        double discountAmount = 0;
        double subtotalWithTax = 0;  // tax-inclusive drafts only
    };
    DiscountSums discountSums() const;
    // The share of a line with the given subtotal and included-tax divisor.
    double discountShare(double subtotal, double divisor, const DiscountSums& sums) const;

    QJsonArray paramTagIds() const;
    void addWithholdingParams(QJsonObject& body) const;
};
