#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

namespace RecordReading {
class Node;
}

// A tax of the company: the tax of a document line, a per-tax total of a document, the default
// tax of a product, or an entry of the tax pickers. A tax group lists its component taxes in
// `children`.
class TransTax {
public:
    qint64 ID = 0;       // 0 when the answer has none; -1 for the "None" entry
    QString name;
    double amount = 0.0;  // "tax_amount": the tax total of a document's per-tax entry
    QString amountStr;    // "tax_amount_currency_format", formatted by the service
    double rate = 0.0;    // percent
    QString rateStr;      // `rate` as display text, at most 2 fraction digits ("0", "10", "2,5")
    QList<std::shared_ptr<TransTax>> children;  // components of a tax group; empty for a plain tax
    bool isCompound = false;

    // Always gives a tax; an empty object gives ID 0, an empty name and the rate text "0".
    static std::shared_ptr<TransTax> initWithDictionary(const QJsonObject& dictionary);
    static std::shared_ptr<TransTax> initWithDictionary(const RecordReading::Node& dictionary);
    // One tax per element, in order; anything but an array gives an empty list.
    static QList<std::shared_ptr<TransTax>> initWithArray(const QJsonValue& array);
    static QList<std::shared_ptr<TransTax>> initWithArray(const RecordReading::Node& array);
    // The "None" entry of the tax pickers: ID -1, rate 0, name "None", no texts and no children.
    static std::shared_ptr<TransTax> initEmptyTax();

    // A line's tax base with its share of the document discount taken off. A discount larger than
    // the line leaves nothing to tax there (0): a document's discount never turns its tax into a
    // refund. A line below 0 of its own (a credit) keeps its base less the share.
    static double baseAfterDiscount(double base, double share);

    // `amountStr` when it is not empty, otherwise `amount` in the app format with the currency.
    QString formattedAmount() const;

    // A new tax with the same values and a new list holding the same children.
    std::shared_ptr<TransTax> copy() const;
};
