#pragma once

#include "models/transaction.h"

#include <QStringList>

class Account;
class TransItem;
class TransTax;

// The form model of a bank withdrawal: money paid out of one cash or bank account against
// account lines (pay-for type 0) or to settle expense bills (pay-for type 1, "pay bill").
// The per-tax summary is rebuilt by every line operation and computed when read while empty.
class TRXWithdrawal : public Transaction {
public:

    std::shared_ptr<Account> payFromAccount;
    qint64 payForType = 0;  // BankWithdrawalPaymentForType: 0 account lines, 1 expense bills
    bool isFromExpense = false;  // opened to pay one given expense
    QList<std::shared_ptr<TransItem>> items;
    QList<std::shared_ptr<TransTax>> taxDetails;
    qint64 withholdingType = 0;  // WithholdingType: 0 value, 1 percent
    std::shared_ptr<Account> withholdingAccount;
    double withholdingAmount = 0.0;  // as entered: an amount or a percentage
    QString withholdingAmountStr;

    // Lines: each stores a new list and rebuilds the tax details. The index must name a line.
    void addTransactionItem(const std::shared_ptr<TransItem>& line);
    void updateTransactionItem(const std::shared_ptr<TransItem>& line, qsizetype index);
    void removeTransactionItemAtIndex(qsizetype index);
    void removeAllTransactionItems();

    void calculateTaxDetails();
    static std::shared_ptr<TransTax> taxInArray(const QList<std::shared_ptr<TransTax>>& array, qint64 taxID);

    double subtotal() const;  // sum of the lines' amounts
    double totalTax();
    double total();
    double withholding() const;  // a percentage applies to the subtotal
    double balanceDue();

    // The `itemID` of the first line that is not `line`, when there are two or more lines; else 0.
    qint64 getOtherItemIDExclude(const std::shared_ptr<TransItem>& line) const;

    QString formattedPaymentFor() const;
    QString formattedSubtotal() const;
    QString formattedTotalTax();
    QStringList formattedTaxDetail();
    QString formattedTotal();
    QString formattedWithholding() const;
    QString formattedBalanceDue();

    // Account lines in debit form, or expense bills in bill form.
    QJsonArray getItemsDictionary() const;
    // The body wrapped under "bank_withdrawal" by the web-service layer.
    QJsonObject toDictionary() const override;
};
