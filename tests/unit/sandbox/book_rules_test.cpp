// The stand-in service's refusals: what it will not keep of a document body, and which records
// others use so that they cannot be deleted, read from a small store.
#include "book_rules.h"

#include "books.h"
#include "demo_store.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

namespace {

QJsonObject productLine(qint64 product, double quantity, double rate)
{
    return QJsonObject{{"product_id", product}, {"quantity", quantity}, {"rate", rate}};
}

// Stored lines, as buildDocument keeps them.
QJsonArray storedLines(const QList<std::pair<qint64, double>>& quantities)
{
    QJsonArray lines;
    for (const auto& [product, quantity] : quantities)
        lines.append(QJsonObject{{"product", QJsonObject{{"id", product}, {"name", "Kopi"}}}, {"quantity", quantity}});
    return lines;
}

QJsonArray records(const QList<std::pair<qint64, double>>& paid)
{
    QJsonArray array;
    for (const auto& [id, amount] : paid)
        array.append(QJsonObject{{"transaction_id", id}, {"amount", amount}});
    return array;
}

// Accounts 1 and 2, tax 1, warehouse 1, term 3, tag 1, customer 201 and product 1; the sales
// invoice INV/00001 (10) of 20.000 with a payment (11) of 5.000, the purchase invoice PI/00001
// (12), the order SO/00001 (13) of 10 of product 1 with the invoice INV/00002 (14) of 6 of it,
// which includes the attachment 50.
class BookRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const qint64 id : {1, 2})
            store.insert("accounts", QJsonObject{{"id", id}});
        store.insert("taxes", QJsonObject{{"id", 1}});
        store.insert("warehouses", QJsonObject{{"id", 1}});
        store.insert("terms", QJsonObject{{"id", 3}});
        store.insert("tags", QJsonObject{{"id", 1}});
        store.insert("persons", QJsonObject{{"id", 201}});
        store.insert("persons", QJsonObject{{"id", 202}});
        store.insert("products", QJsonObject{{"id", 1}});
        store.insert("products", QJsonObject{{"id", 2}});
        store.insert("transaction_attachments", QJsonObject{{"id", 50}});
        store.insert("transaction_attachments", QJsonObject{{"id", 51}});
        store.insert("documents", QJsonObject{{"id", 10}, {"_type", books::kSalesInvoice}, {"transaction_no", "INV/00001"},
                                              {"_person_id", 201}, {"original_amount", 20000},
                                              {"transaction_lines_attributes", storedLines({{1, 1}})}});
        store.insert("documents", QJsonObject{{"id", 11}, {"_type", books::kReceivePayment}, {"transaction_no", "RP/00001"},
                                              {"records", records({{10, 5000}})}});
        store.insert("documents", QJsonObject{{"id", 12}, {"_type", books::kPurchaseInvoice}, {"transaction_no", "PI/00001"},
                                              {"original_amount", 40000}});
        store.insert("documents", QJsonObject{{"id", 13}, {"_type", books::kSalesOrder}, {"transaction_no", "SO/00001"},
                                              {"original_amount", 100000},
                                              {"transaction_lines_attributes", storedLines({{1, 10}})}});
        store.insert("documents", QJsonObject{{"id", 14}, {"_type", books::kSalesInvoice}, {"transaction_no", "INV/00002"},
                                              {"_order_id", 13}, {"original_amount", 60000},
                                              {"transaction_lines_attributes", storedLines({{1, 6}})},
                                              {"attachments", QJsonArray{QJsonObject{{"id", 50}}}}});
    }

    DemoStore store;
};

TEST(BookRulesNames, ANameNeedsACharacterAUserCanSee)
{
    EXPECT_TRUE(book_rules::isVisibleName("Budi"));
    EXPECT_TRUE(book_rules::isVisibleName(QString::fromUtf8("\u200B Toko \u200B")));
    EXPECT_TRUE(book_rules::isVisibleName(QString::fromUtf8("\U0001F600")));
    for (const char* invisible : {"", "   ", "\u200B\u200C\u200D", "\uFEFF", "\u200E\u2060", "\t\n", "\u0301"}) {
        SCOPED_TRACE(invisible);
        EXPECT_FALSE(book_rules::isVisibleName(QString::fromUtf8(invisible)));
    }
}

TEST(BookRulesNames, ADateIsADayThatExistsInTheServicesForm)
{
    EXPECT_EQ(book_rules::serviceDate("28/02/2026"), QDate(2026, 2, 28));
    EXPECT_FALSE(book_rules::serviceDate("31/02/2026").isValid());
    EXPECT_FALSE(book_rules::serviceDate("garbage").isValid());
    EXPECT_FALSE(book_rules::serviceDate("2026-02-28").isValid());
}

TEST_F(BookRules, ABodyIsRefusedForWhatTheBooksCannotKeepAndAValidOneIsNot)
{
    struct Case {
        qint64 type;
        QJsonObject body;
        const char* reason;  // "" when kept
    };
    const QJsonArray line{productLine(1, 2, 10000)};
    const auto sale = [&line](QJsonObject fields) {
        fields.insert("transaction_lines_attributes", line);
        return fields;
    };
    const auto accountLine = [](qint64 account, double debit) {
        return QJsonArray{QJsonObject{{"account_id", account}, {"debit", debit}}};
    };
    const Case cases[] = {
        {books::kSalesInvoice,
         sale({{"transaction_no", "INV/00003"}, {"transaction_date", "01/03/2026"}, {"due_date", "31/03/2026"},
               {"term_id", 3}, {"warehouse_id", 1}, {"tag_ids", QJsonArray{1}}, {"deposit_to_id", "0"},
               {"discount_type_name", "percent"}, {"discount_unit", 100}, {"shipping_price", QJsonValue::Null}}),
         ""},
        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(1, 1e308, 1)}}},
         "Quantity is too large (at most Rp. 10.000.000.000.000,00)"},
        {books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(1, 1, 1e14)}}},
         "Rate is too large (at most Rp. 10.000.000.000.000,00)"},
        {books::kSalesInvoice,
         {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"discount", 150}}}}},
         "Line discount must be between 0 and 100%"},
        {books::kSalesInvoice,
         {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"discount", -20}}}}},
         "Line discount must be between 0 and 100%"},
        {books::kSalesInvoice,
         {{"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 1}, {"line_tax_id", 9}}}}},
         "Tax does not exist"},
        {books::kSalesInvoice, sale({{"shipping_price", -1}}), "Shipping must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"discount_unit", -5}}), "Discount must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"discount_type_name", "Percent"}, {"discount_unit", 101}}), "Discount must be at most 100%"},
        {books::kSalesInvoice, sale({{"deposit", -1}}), "Deposit must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"witholding_value", -1}}), "Withholding must be greater than or equal to 0"},
        {books::kSalesInvoice, sale({{"warehouse_id", 9}}), "Warehouse does not exist"},
        {books::kSalesInvoice, sale({{"term_id", 9}}), "Term does not exist"},
        {books::kSalesInvoice, sale({{"tag_ids", QJsonArray{1, 9}}}), "Tag does not exist"},
        {books::kSalesInvoice, sale({{"deposit_to_id", "9"}}), "Account does not exist"},
        {books::kSalesInvoice, sale({{"transaction_date", "garbage"}}), "Transaction date is not a valid date"},
        {books::kSalesInvoice, sale({{"due_date", "31/02/2026"}}), "Due date is not a valid date"},
        {books::kSalesInvoice, sale({{"transaction_date", "10/03/2026"}, {"due_date", "09/03/2026"}}),
         "Due date cannot be before the transaction date"},
        {books::kSalesInvoice, sale({{"transaction_no", "INV/00001"}}), "Number INV/00001 has already been taken"},
        {books::kSalesInvoice, sale({{"memo", QString(book_rules::kLongestText + 1, 'x')}}),
         "Memo is too long (at most 5000 characters)"},
        {books::kSalesOrder, sale({{"transaction_no", "INV/00001"}}), ""},
        {books::kBankDeposit, {{"transaction_account_lines_attributes", accountLine(1, 0)}}, "Amount must be greater than 0"},
        {books::kBankWithdrawal, {{"transaction_account_lines_attributes", accountLine(1, 0)}}, "Amount must be greater than 0"},
        {books::kExpense, {{"transaction_account_lines_attributes", accountLine(9, 1000)}}, "Account does not exist"},
        {books::kBankTransfer, {{"refund_from_id", 1}, {"deposit_to_id", 1}, {"transfer_amount", 1000}},
         "A transfer must be between two different accounts"},
        {books::kBankTransfer, {{"refund_from_id", 1}, {"deposit_to_id", 2}, {"transfer_amount", 1e308}},
         "Transfer amount is too large (at most Rp. 10.000.000.000.000,00)"},
        {books::kReceivePayment, {{"records_attributes", records({{12, 1000}})}},
         "PI/00001 is a purchase and cannot be paid by a customer payment"},
        {books::kPurchasePayment, {{"records_attributes", records({{10, 1000}})}},
         "INV/00001 is a sale and cannot be paid by a payment to a vendor"},
        {books::kReceivePayment, {{"records_attributes", records({{10, 1000}})}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const QStringList refusals = book_rules::bodyRefusals(store, c.type, c.body, std::nullopt);
        if (QString(c.reason).isEmpty())
            EXPECT_TRUE(refusals.isEmpty()) << refusals.join(" | ").toStdString();
        else
            EXPECT_EQ(refusals.value(0), c.reason) << refusals.join(" | ").toStdString();
    }
    // An edit keeps its own number.
    EXPECT_TRUE(book_rules::bodyRefusals(store, books::kSalesInvoice, {{"transaction_no", "INV/00001"}},
                                         store.find("documents", 10))
                    .isEmpty());
}

TEST_F(BookRules, APaymentPaysAtMostWhatIsLeftOfEachDocument)
{
    const auto payment = [](const QList<std::pair<qint64, double>>& paid) {
        return QJsonObject{{"_type", books::kReceivePayment}, {"records", records(paid)}, {"original_amount", 0}};
    };
    // INV/00001: 20.000 less the 5.000 paid leaves 15.000.
    EXPECT_TRUE(book_rules::documentRefusals(store, payment({{10, 15000}}), std::nullopt).isEmpty());
    EXPECT_EQ(book_rules::documentRefusals(store, payment({{10, 200000}}), std::nullopt),
              QStringList{"A payment of Rp. 200.000,00 is more than the Rp. 15.000,00 left to pay on INV/00001"});
    // The same invoice named twice counts once, with both amounts.
    EXPECT_EQ(book_rules::documentRefusals(store, payment({{10, 10000}, {10, 10000}}), std::nullopt),
              QStringList{"A payment of Rp. 20.000,00 is more than the Rp. 15.000,00 left to pay on INV/00001"});
    // An edit of the stored payment may pay what it paid itself again.
    EXPECT_TRUE(book_rules::documentRefusals(store, payment({{10, 20000}}), store.find("documents", 11)).isEmpty());
}

TEST_F(BookRules, AnEditOrAConversionKeepsWithinWhatIsPaidAndLeft)
{
    QJsonObject invoice = *store.find("documents", 10);
    invoice.insert("original_amount", 4000);
    EXPECT_EQ(book_rules::documentRefusals(store, invoice, store.find("documents", 10)),
              QStringList{"The balance due cannot be less than what has been paid (Rp. 5.000,00)"});
    invoice.insert("original_amount", 5000);
    EXPECT_TRUE(book_rules::documentRefusals(store, invoice, store.find("documents", 10)).isEmpty());

    // SO/00001 has 4 of its 10 left to invoice; a line it does not have is the invoice's own.
    const auto fromOrder = [](double quantity) {
        return QJsonObject{{"_type", books::kSalesInvoice}, {"_order_id", 13},
                           {"transaction_lines_attributes", storedLines({{1, quantity}, {2, 3}})}};
    };
    EXPECT_TRUE(book_rules::documentRefusals(store, fromOrder(4), std::nullopt).isEmpty());
    EXPECT_EQ(book_rules::documentRefusals(store, fromOrder(5), std::nullopt),
              QStringList{"SO/00001 has only 4 of Kopi left to invoice"});
    // The conversion is checked when the invoice is made; an edit of INV/00002 may change its lines.
    EXPECT_TRUE(book_rules::documentRefusals(store, fromOrder(12), store.find("documents", 14)).isEmpty());
}

TEST_F(BookRules, ATotalOutOfTheBooksOrADepositAboveItIsRefused)
{
    const QJsonObject huge{{"_type", books::kSalesInvoice}, {"original_amount", 1e300}, {"subtotal", 1e300}};
    EXPECT_EQ(book_rules::documentRefusals(store, huge, std::nullopt).value(0),
              "Total is too large (at most Rp. 10.000.000.000.000,00)");
    const QJsonObject deposit{{"_type", books::kSalesInvoice}, {"original_amount", 20000}, {"subtotal", 20000}, {"deposit", 25000}};
    EXPECT_EQ(book_rules::documentRefusals(store, deposit, std::nullopt).value(0),
              "Deposit cannot be more than the total (Rp. 20.000,00)");
}

TEST_F(BookRules, WhatOthersUseCannotBeDeleted)
{
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 10)),
              "Transaction has payments and cannot be deleted");
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 13)),
              "Transaction has invoices and cannot be deleted");
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 12)), std::nullopt);
    EXPECT_EQ(book_rules::documentDeleteRefusal(store, *store.find("documents", 11)), std::nullopt);
    EXPECT_EQ(book_rules::personDeleteRefusal(store, 201), "Contact has transactions and cannot be deleted");
    EXPECT_EQ(book_rules::personDeleteRefusal(store, 202), std::nullopt);
    EXPECT_EQ(book_rules::productDeleteRefusal(store, 1), "Product has transactions and cannot be deleted");
    EXPECT_EQ(book_rules::productDeleteRefusal(store, 2), std::nullopt);
    // An attachment is taken off the documents that include it rather than refused.
    const QList<QJsonObject> detached = book_rules::documentsWithoutAttachment(store, 50);
    ASSERT_EQ(detached.size(), 1);
    EXPECT_EQ(detached[0]["transaction_no"].toString(), "INV/00002");
    EXPECT_TRUE(detached[0]["attachments"].toArray().isEmpty());
    EXPECT_TRUE(book_rules::documentsWithoutAttachment(store, 51).isEmpty());
}

TEST(BookRulesAmounts, AnAmountTextNeverOverflows)
{
    EXPECT_EQ(books::amountText(1e13, "Rp "), "Rp 10.000.000.000.000,00");
    EXPECT_EQ(books::amountText(-0.001, "Rp "), "Rp 0,00");
    EXPECT_EQ(books::amountText(0.125), "0,13");
    EXPECT_EQ(books::amountText(-1e19), "-10.000.000.000.000.000.000,00");
    EXPECT_TRUE(books::amountText(1e308).startsWith("1"));
    EXPECT_TRUE(books::amountText(1e308).endsWith(",00"));
    EXPECT_EQ(books::amountText(std::numeric_limits<double>::infinity()), "0,00");
}

}  // namespace
