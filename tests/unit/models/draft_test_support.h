#pragma once

// Small builders shared by the draft tests.

#include "models/trans_item.h"
#include "models/trans_tax.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace drafttest {

inline std::shared_ptr<TransTax> tax(qint64 id, const QString& name, double rate, bool compound = false,
                                     const QList<std::shared_ptr<TransTax>>& children = {})
{
    auto t = std::make_shared<TransTax>();
    t->ID = id;
    t->name = name;
    t->rate = rate;
    t->isCompound = compound;
    t->children = children;
    return t;
}

inline std::shared_ptr<TransItem> line(double qty, double rate, double discount = 0,
                                       const std::shared_ptr<TransTax>& lineTax = nullptr, double amount = 0)
{
    auto item = std::make_shared<TransItem>();
    item->QTY = qty;
    item->rate = rate;
    item->discount = discount;
    item->amount = amount;
    item->tax = lineTax;
    return item;
}

// Bodies are compared as the compact JSON text the service receives (keys sorted), so that an
// integer sent as a double, a null sent as "" or a missing key all show in the difference.
inline QString wire(const QJsonObject& body)
{
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

}  // namespace drafttest
