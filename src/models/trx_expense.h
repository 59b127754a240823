#pragma once

#include "models/transaction.h"

#include <QStringList>

class Account;
class PaymentMethod;
class Term;
class TransItem;
class TransTax;

// The form model of an expense: paid at once from a cash or bank account, or recorded as
// payable with a term and a due date; account lines with taxes and an optional withholding.
// The per-tax summary is rebuilt by every line operation and computed when read while empty.
class TRXExpense : public Transaction {
public:
    TRXExpense();  // `dueDate` now

    QString billingAddress;
    bool isPayLater = false;
    QDateTime dueDate;
    std::shared_ptr<Term> term;
    std::shared_ptr<Account> payFromAccount;
    std::shared_ptr<PaymentMethod> paymentMethod;
    double amountReceive = 0.0;  // already paid on a payable expense
    QList<std::shared_ptr<TransItem>> items;
    QList<std::shared_ptr<TransTax>> taxDetails;
    qint64 withholdingType = 0;  // WithholdingType: 0 value, 1 percent
    std::shared_ptr<Account> withholdingAccount;
    double withholdingAmount = 0.0;  // as entered: an amount or a percentage
    QString withholdingAmountStr;
    bool isShowMoreAmount = false;

    // Lines: each stores a new list (`updateAll` the given one) and rebuilds the tax details.
    // The index must name a line.
    void updateAll(const QList<std::shared_ptr<TransItem>>& lines);
    void addTransactionItem(const std::shared_ptr<TransItem>& line);
    void updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index);
    void removeTransactionItemAtIndex(qsizetype index);

    void calculateTaxDetails();
    static std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID);

    double subtotal() const;  // sum of the lines' amounts
    double totalTax();
    double total();
    double withholding() const;  // a percentage applies to the subtotal
    double balanceDue();         // total - withholding - amount already paid

    QString formattedSubtotal() const;
    QString formattedTotalTax();
    QStringList formattedTaxDetail();
    QString formattedTotal();
    QString formattedWithholding() const;
    QString formattedBalanceDue();
    QString formattedAmountReceived() const;
    QString formatMoreAmount();  // withholding - total tax + amount paid, with currency
    // "<due date> (Custom)" without a usable term or with the custom term; otherwise
    // "<document date + term days> (<term name>)".
    QString formattedDueDate() const;

    QJsonArray getItemsDictionary() const;  // debit lines
    // The body wrapped under "expense" by the web-service layer.
    QJsonObject toDictionary() const override;

    // A new model carrying the identity, contact (a copy), address, memo, tags, attachments and
    // type of this one; everything else keeps new-model values.
    std::shared_ptr<TRXExpense> copy() const;
};
