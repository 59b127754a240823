#include "models/account.h"
#include "models/contact.h"
#include "models/product.h"
#include "models/trans_invoice.h"
#include "models/transaction_register.h"
#include "utils/constants_date_format.h"

#include "document_test_support.h"

#include <QJsonArray>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QJsonValue rows(const char* name)
{
    return testsupport::fixtureObject("models/registers.json").value(QLatin1String(name));
}

QList<QList<qint64>> idsOf(const QList<QList<std::shared_ptr<TransInvoice>>>& groups)
{
    QList<QList<qint64>> ids;
    for (const auto& group : groups) {
        QList<qint64> inner;
        for (const auto& row : group)
            inner.append(row->ID);
        ids.append(inner);
    }
    return ids;
}

using Ids = QList<QList<qint64>>;

class TransactionRegisters : public documenttest::LocalizedTest {};

}  // namespace

// The product register: "dd/MM/yyyy" headings, newest first; each call replaces the rows.
TEST_F(TransactionRegisters, ProductRegisterGroupsByServiceDateAndIsReplaced)
{
    Product product;
    product.setupTransactionWithArray(rows("product_transactions"));
    EXPECT_EQ(product.arrTransactionDate, QStringList({"05/01/2024", "02/01/2024"}));
    EXPECT_EQ(idsOf(product.transactionsPerDate), Ids({{2}, {1, 3}}));

    product.setupTransactionWithArray(QJsonArray());
    EXPECT_TRUE(product.transactions.isEmpty());
    EXPECT_TRUE(product.arrTransactionDate.isEmpty());
    EXPECT_TRUE(product.transactionsPerDate.isEmpty());
}

TEST_F(TransactionRegisters, ContactRegisterIsReplacedOnEachCall)
{
    Contact contact;
    contact.setTransactionWithArray(rows("contact_transactions"));
    EXPECT_EQ(contact.transactions.size(), 3);
    EXPECT_EQ(contact.arrTransactionDate, QStringList({"Feb, 10 2024", "Jan, 02 2024"}));
    EXPECT_EQ(idsOf(contact.transactionPerDate), Ids({{22}, {21, 23}}));

    platform::Localization::shared().setCurrentLanguage("id");
    contact.setTransactionWithArray(QJsonArray{rows("contact_transactions").toArray().at(0)});
    EXPECT_EQ(contact.transactions.size(), 1);
    EXPECT_EQ(contact.arrTransactionDate, QStringList({"Jan, 02 2024"}));
    EXPECT_EQ(idsOf(contact.transactionPerDate), Ids({{21}}));

    contact.setTransactionWithArray(QJsonValue::Null);
    EXPECT_TRUE(contact.transactions.isEmpty());
    EXPECT_TRUE(contact.arrTransactionDate.isEmpty());
    EXPECT_TRUE(contact.transactionPerDate.isEmpty());
}

// A contact's documents group by the day their date reads as; a document without a readable
// date is kept, in a last section without a heading.
TEST_F(TransactionRegisters, ContactRegisterGroupsByTheReadDayAndKeepsUndatedDocumentsLast)
{
    const auto row = [](qint64 id, const QJsonValue& date) {
        QJsonObject document{{"transaction", QJsonObject{{"id", id}, {"transaction_no", QString::number(id)},
                                                         {"transaction_type_id", 1}}},
                             {"transaction_status", QJsonObject{{"id", 1}}}};
        if (!date.isUndefined())
            document.insert("transaction_date", date);
        return document;
    };
    Contact contact;
    contact.setTransactionWithArray(QJsonArray{row(31, ""), row(32, "05/03/2024"), row(33, "01/02/2024"),
                                               row(34, QJsonValue::Undefined), row(35, "5/3/2024"),
                                               row(36, "not a date"), row(37, QJsonValue::Null)});
    EXPECT_EQ(contact.transactions.size(), 7);
    const QStringList headings = contact.arrTransactionDate;
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(headings.first(), "Mar, 05 2024");
    EXPECT_EQ(headings.last(), "");
    const Ids groups = idsOf(contact.transactionPerDate);
    ASSERT_EQ(groups.size(), headings.size());
    // Every document is in exactly one section.
    QList<qint64> listed;
    for (const auto& group : groups)
        listed << group;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (QList<qint64>{31, 32, 33, 34, 35, 36, 37}));
    // The service writes "dd/MM/yyyy": "5/3/2024" reads as no date, like an empty or missing one,
    // and the undated documents follow the days, in answer order.
    EXPECT_EQ(headings, QStringList({"Mar, 05 2024", "Feb, 01 2024", ""}));
    EXPECT_EQ(groups, Ids({{32}, {33}, {31, 34, 35, 36, 37}}));
}

TEST_F(TransactionRegisters, AccountRegisterAccumulatesPages)
{
    Account account;
    account.setupTransactionWithArray(rows("account_page_1"));
    EXPECT_EQ(account.arrTransactionDate, QStringList({"Feb, 03 2024", "Feb, 01 2024"}));
    EXPECT_EQ(idsOf(account.transactionsPerDate), Ids({{11}, {12}}));

    // The second page repeats 03/02: one heading holding the rows of both pages in order.
    account.setupTransactionWithArray(rows("account_page_2"));
    EXPECT_EQ(account.transactions.size(), 4);
    EXPECT_EQ(account.arrTransactionDate, QStringList({"Feb, 04 2024", "Feb, 03 2024", "Feb, 01 2024"}));
    EXPECT_EQ(idsOf(account.transactionsPerDate), Ids({{14}, {11, 13}, {12}}));

    // No rows: the held rows stay and the groups are rebuilt over them.
    account.transactionsPerDate.append(QList<std::shared_ptr<TransInvoice>>{});
    account.setupTransactionWithArray(QJsonValue());
    EXPECT_EQ(account.transactions.size(), 4);
    EXPECT_EQ(idsOf(account.transactionsPerDate), Ids({{14}, {11, 13}, {12}}));

    // A copy carries the register as new lists of the same rows.
    const auto copy = account.copy();
    EXPECT_EQ(copy->transactions.first(), account.transactions.first());
    EXPECT_EQ(copy->arrTransactionDate, account.arrTransactionDate);
    copy->setupTransactionWithArray(rows("account_page_1"));
    EXPECT_EQ(copy->transactions.size(), 6);
    EXPECT_EQ(account.transactions.size(), 4);
}
