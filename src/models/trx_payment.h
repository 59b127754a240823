#pragma once

#include "models/transaction.h"

#include <optional>

class Account;
class PaymentMethod;

// The form model of one payment against one invoice: a received payment (type 0) or a
// purchase payment (type 1).
class TRXPayment : public Transaction {
public:
    TRXPayment();  // `paymentDate` now

    qint64 paymentType = 0;  // 0 received payment, 1 purchase payment
    // Received payment: the account the money goes into; purchase payment: the account it is
    // paid from.
    std::shared_ptr<Account> depositAccount;
    std::optional<qint64> transactionToPayID;  // the invoice being paid
    QString transactionToPayNo;
    std::optional<qint64> recordID;  // the stored payment line when a payment is edited
    QDateTime paymentDate;
    std::shared_ptr<PaymentMethod> paymentMethod;
    double paymentAmount = 0.0;
    qint64 withholdingType = 0;  // WithholdingType: 0 value, 1 percent
    std::shared_ptr<Account> withholdingAccount;
    double withholdingAmount = 0.0;  // as entered: an amount or a percentage
    QString withholdingAmountStr;

    double withholding() const;  // a percentage applies to the amount paid
    double total() const;        // amount paid - withholding
    double balanceDue() const;   // the invoice's balance before this payment

    QString formattedPaymentAmount() const;
    QString formattedWithholding() const;
    QString formattedTotal() const;
    QString formattedBalanceDue() const;
    QString formattedEditablePaymentAmount() const;  // plain, at most 6 decimals
    QString formattedPaymentDate() const;            // "dd/MM/yyyy"
    QString formattedTransactionToPayNo() const;     // "#10023"

    // The body wrapped under "receive_payment" or "purchase_payment" by the web-service layer.
    QJsonObject toPaymentDictionary() const;

    // A new model carrying the identity, memo, tags and attachments of this one.
    std::shared_ptr<TRXPayment> copy() const;
};
