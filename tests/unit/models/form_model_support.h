#pragma once

// Builders and a whole-body comparison for the form-model tests.
#include "models/account.h"
#include "models/contact.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace formmodels {

inline constexpr qint64 kBigID = 9007199254740993;  // 2^53 + 1: not exact as a double

inline QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(10, 30));
}

inline std::shared_ptr<TransTax> tax(qint64 id, const QString& name, double rate, bool compound = false)
{
    auto t = std::make_shared<TransTax>();
    t->ID = id;
    t->name = name;
    t->rate = rate;
    t->isCompound = compound;
    return t;
}

inline std::shared_ptr<TransTax> taxGroup(qint64 id, const QString& name, double rate,
                                          QList<std::shared_ptr<TransTax>> children)
{
    auto t = tax(id, name, rate);
    t->children = children;
    return t;
}

// A product line.
inline std::shared_ptr<TransItem> productLine(double qty, double rate, double discount = 0,
                                              std::shared_ptr<TransTax> lineTax = nullptr)
{
    auto line = std::make_shared<TransItem>();
    line->QTY = qty;
    line->rate = rate;
    line->discount = discount;
    line->tax = lineTax;
    return line;
}

// An account line.
inline std::shared_ptr<TransItem> accountLine(double amount, std::shared_ptr<TransTax> lineTax = nullptr)
{
    auto line = std::make_shared<TransItem>();
    line->amount = amount;
    line->tax = lineTax;
    return line;
}

inline std::shared_ptr<Account> account(qint64 id, const QString& name = QStringLiteral("Cash"))
{
    auto a = std::make_shared<Account>();
    a->ID = id;
    a->name = name;
    return a;
}

inline std::shared_ptr<Contact> contact(qint64 id, const QString& name)
{
    auto c = std::make_shared<Contact>();
    c->ID = id;
    c->displayName = name;
    return c;
}

inline std::shared_ptr<Unit> unit(qint64 id)
{
    auto u = std::make_shared<Unit>();
    u->ID = id;
    return u;
}

// Compares the whole body with the expected JSON text as serialised JSON, so that integers are
// compared exactly and every key counts.
inline void expectBody(const QJsonObject& actual, const char* expectedJson)
{
    QJsonParseError error;
    const QJsonDocument expected = QJsonDocument::fromJson(QByteArray(expectedJson), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(QJsonDocument(actual).toJson(QJsonDocument::Indented).toStdString(),
              expected.toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace formmodels
