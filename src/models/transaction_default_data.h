#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

// One product line of the sales-by-customer report. Amounts and dates stay the service's texts.
class TransactionDefaultData {
public:
    qint64 ID = 0;                // "id"
    QString transactionDate;      // "transaction_date"
    QString transactionTypeName;  // "type"
    QString transactionNo;        // "transaction_no"
    QString productName;          // "product_name"
    qint64 productId = 0;         // "product_id"
    QString des;                  // "description"
    QString amount;               // "amount"
    QString quantity;             // "quantity"
    QString unit;                 // "unit"
    QString unitPrice;            // "unit_price"

    static std::shared_ptr<TransactionDefaultData> initWithDictionary(const QJsonObject& dictionary);

    std::shared_ptr<TransactionDefaultData> copy() const;
};
