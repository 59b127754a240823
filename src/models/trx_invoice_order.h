#pragma once

#include "models/transaction.h"

#include <QJsonArray>
#include <QStringList>

#include <optional>

class Account;
class Term;
class TransInvoice;
class TransItem;
class TransTax;
class Warehouse;

// The form model shared by sales and purchase invoices, orders and quotes: product lines, a
// whole-document discount, taxes, a deposit, a withholding, shipping data and origin documents.
// Every total is computed from the stored inputs when asked for, without rounding; only the
// per-tax summary is stored, rebuilt by the line operations and by `calculateTaxDetails`, and
// computed when it is read while empty.
class TRXInvoiceOrder : public Transaction {
public:
    TRXInvoiceOrder();  // `dueDate` now, tax after discount, an invoice
    static std::shared_ptr<TRXInvoiceOrder> initOrder();  // the same as an order

    qint64 variantType = 0;  // TransactionVariantType: 0 invoice, 1 order, 2 quote
    QList<std::shared_ptr<TransItem>> items;
    QList<std::shared_ptr<TransTax>> taxDetails;
    bool isTaxAfterDiscount = true;
    double discount = 0.0;  // as entered: an amount (value) or a percentage (percent)
    QString discountStr;
    qint64 discountType = 0;  // DiscountType: 0 value, 1 percent
    double previousSubtotalMinusDiscountPerLine = 0.0;  // of the stored document converted from
    std::shared_ptr<Account> depositAccount;
    double depositAmount = 0.0;
    QString depositAmountStr;
    double amountReceive = 0.0;
    qint64 withholdingType = 0;  // WithholdingType: 0 value, 1 percent
    std::shared_ptr<Account> withholdingAccount;
    double withholding = 0.0;  // as entered: an amount or a percentage
    QString withholdingStr;
    QDateTime dueDate;  // a quote's expiry date
    std::shared_ptr<Term> term;
    QString message;
    QString customerRefNumber;
    QString shippingAddress;
    bool isShippingAddressSameAsBilling = false;
    QString shipVia;
    QDateTime shippingDate;
    QString trackingNo;
    double shippingPrice = 0.0;
    QString shippingStr;
    std::shared_ptr<Warehouse> warehouse;
    bool hasReceivedPayment = false;
    bool hasPurchasePayment = false;
    // The stored document has been shipped ("is_shipped").
    bool isShipped = false;
    bool isConvertFromDelivery = false;
    std::shared_ptr<TransInvoice> orderOrigin;
    std::shared_ptr<TransInvoice> quoteOrigin;
    QList<std::shared_ptr<TransInvoice>> deliveryOriginList;

    // Lines: each stores a new list and rebuilds the tax details. The index must name a line.
    void updateAll(const QList<std::shared_ptr<TransItem>>& lines);
    void addTransactionItem(const std::shared_ptr<TransItem>& line);
    void updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index);
    void removeTransactionItemAtIndex(qsizetype index);
    // The lines' request records ("transaction_lines_attributes").
    QJsonArray getItemsDictionary() const;

    // Totals.
    double subtotal() const;               // sum of quantity x rate
    double discountPerLineAmount() const;  // sum of the line discounts
    double subtotalWithDiscount() const;   // sum of the lines' nets
    double discountAmount() const;         // the document discount as money
    double discountProportionForItem(const TransItem& line) const;
    void calculateTaxDetails();
    // The value discount of an edited document converted from a quote or an order, scaled to the
    // lines now on it: this document's net (`subtotalWithDiscount`) over the origin's net (its
    // `subtotal` less its `discountPerLine`), times the origin's `discount`; the tax details are
    // then rebuilt. `origin` is the origin as read in full. When the origin's net is 0 there is
    // nothing to scale by and the stored discount stays. Answers whether the discount was set.
    bool rescaleDiscountFromOrigin(const TransInvoice& origin);
    // That scaled discount alone, none when the origin's net is 0.
    std::optional<double> recalculatedDiscountFrom(const TransInvoice& origin) const;
    static std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID);
    double totalTax();
    double total();
    double withholdingAmount() const;
    double balanceDue();  // the amount received is not subtracted
    double creditMemo();  // -balanceDue when negative, else 0
    double moreAmount();

    // Flags.
    bool isInvoice() const;
    bool isOrder() const;
    bool isQuote() const;
    bool isConvertFromOrder() const;
    bool isConvertFromQuote() const;
    bool isConvertFrom() const;
    bool isConverted() const;
    bool isHaveCreditMemo();
    virtual bool isShippingInfoDefined() const;

    // Texts.
    QString formattedSubtotal() const;
    QString formattedDiscountPerLine() const;
    QString formattedDiscount() const;
    QString formattedTotalTax();
    QStringList formattedTaxDetail();
    QString formattedShippingFee() const;
    QString formattedTotal();
    QString formattedDeposit() const;
    QString formattedWithholding() const;
    QString formattedAmountReceived() const;
    QString formattedBalanceDue();  // 0 when the balance is negative
    QString formattedCreditMemo();
    QString formatMoreAmount();
    QString formattedShippingDate() const;  // null without a shipping date
    QString formattedDueDate() const;
    QString formattedDueDateWithTerm() const;
    QString formattedExpiryDate();  // sets a missing `dueDate` to now first
};
