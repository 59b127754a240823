#pragma once

// The store-growth mix that the report benchmarks fill their stores with: of every ten documents
// one expense, two purchase invoices and seven sales invoices, each line one of six products.

#include "books.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace benchmix {

inline QJsonObject ref(qint64 id)
{
    return QJsonObject{{"id", id}};
}

// The `i`th document of the mix, dated `date`, in the form the stand-in's books read; an expense
// pays from `cash`, its line described by `expenseDescription` when one is given.
inline QJsonObject storeGrowthDocument(int i, const QDate& date, qint64 cash, const QString& expenseDescription = {})
{
    const double rate = 20000 + 500 * (i % 40);
    QJsonObject d{{"id", 100000 + i},
                  {"transaction_date", date.toString(QStringLiteral("dd/MM/yyyy"))},
                  {"warehouse", ref(1)}};
    const QJsonObject line{{"product", ref(1 + i % 6)}, {"quantity", 1 + i % 5}, {"rate", rate},
                           {"amount", (1 + i % 5) * rate}, {"discount", 0}, {"line_tax", QJsonObject()}};
    switch (i % 10) {
    case 0: {
        d.insert("_type", books::kExpense);
        d.insert("transaction_no", QStringLiteral("EXP/%1").arg(i + 1));
        d.insert("person", ref(206));
        d.insert("pay_from", ref(cash));
        QJsonObject expenseLine{{"account", ref(10)}, {"debit", 50000 + 1000 * (i % 50)}, {"credit", 0},
                                {"line_tax", QJsonObject()}};
        if (!expenseDescription.isEmpty())
            expenseLine.insert("description", expenseDescription);
        d.insert("transaction_account_lines_attributes", QJsonArray{expenseLine});
        break;
    }
    case 1:
    case 2:
        d.insert("_type", books::kPurchaseInvoice);
        d.insert("transaction_no", QStringLiteral("PI/%1").arg(i + 1));
        d.insert("person", ref(205 + i % 3));
        d.insert("transaction_lines_attributes", QJsonArray{line});
        break;
    default:
        d.insert("_type", books::kSalesInvoice);
        d.insert("transaction_no", QStringLiteral("INV/%1").arg(i + 1));
        d.insert("person", ref(201 + i % 4));
        d.insert("transaction_lines_attributes", QJsonArray{line});
        break;
    }
    books::writeTotals(d, books::totalsOf(d));
    return d;
}

}  // namespace benchmix
