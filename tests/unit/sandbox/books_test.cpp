// The stand-in service's bookkeeping rules: documents in, figures out.
#include "books.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QJsonObject kPpn{{"id", 1}, {"name", "PPN"}, {"rate", 11}, {"compound", false}};
const QJsonObject kPb1{{"id", 3}, {"name", "PB1"}, {"rate", 10}, {"compound", true}};
const QJsonObject kPpnAndPb1{{"id", 4}, {"name", "PPN + PB1"}, {"rate", 22.1}, {"children", QJsonArray{kPpn, kPb1}}};

QJsonObject productLine(double amount, const QJsonObject& tax = {})
{
    return QJsonObject{{"amount", amount}, {"line_tax", tax}};
}

QJsonObject accountLine(double debit, double credit, const QJsonObject& tax = {})
{
    return QJsonObject{{"debit", debit}, {"credit", credit}, {"line_tax", tax}};
}

QJsonObject document(qint64 id, qint64 type, QJsonObject fields = {})
{
    fields.insert("id", id);
    fields.insert("_type", type);
    return fields;
}

QJsonObject invoice(qint64 id, double total, QJsonObject fields = {})
{
    fields.insert("original_amount", total);
    return document(id, books::kSalesInvoice, fields);
}

QJsonObject payment(qint64 id, qint64 type, const QList<std::pair<qint64, double>>& records, QJsonObject fields = {})
{
    QJsonArray array;
    double total = 0;
    for (const auto& [paid, amount] : records) {
        array.append(QJsonObject{{"transaction_id", paid}, {"amount", amount}});
        total += amount;
    }
    fields.insert("records", array);
    fields.insert("original_amount", total);
    return document(id, type, fields);
}

QJsonObject account(qint64 id)
{
    return QJsonObject{{"id", id}};
}

const QJsonObject* byID(const QList<QJsonObject>& documents, qint64 id)
{
    for (const QJsonObject& d : documents) {
        if (d["id"].toInteger() == id)
            return &d;
    }
    return nullptr;
}

}  // namespace

TEST(SandboxBooks, TotalsComeFromTheLinesTheirTaxesTheDiscountAndShipping)
{
    struct Case {
        const char* what;
        QJsonObject document;
        double subtotal, discount, tax, total, withholding;
    };
    const Case cases[] = {
        {"product lines, one taxed",
         document(1, books::kSalesInvoice,
                  {{"transaction_lines_attributes", QJsonArray{productLine(120000, kPpn), productLine(49500)}}}),
         169500, 0, 13200, 182700, 0},
        {"an expense's account line keeps its tax",
         document(2, books::kExpense, {{"transaction_account_lines_attributes", QJsonArray{accountLine(750000, 0, kPpn)}}}),
         750000, 0, 82500, 832500, 0},
        {"a deposit's credit line is its amount",
         document(3, books::kBankDeposit, {{"transaction_account_lines_attributes", QJsonArray{accountLine(0, 500, kPb1)}}}),
         500, 0, 50, 550, 0},
        {"a tax group by its components, the compound one on what the other added",
         document(4, books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{productLine(100000, kPpnAndPb1)}}}),
         100000, 0, 22100, 122100, 0},
        {"a percentage discount before the tax, shipping on top",
         document(5, books::kSalesInvoice,
                  {{"transaction_lines_attributes", QJsonArray{productLine(200000, kPpn)}},
                   {"discount_type", QJsonObject{{"id", 1}}}, {"discount_unit", 10}, {"tax_after_discount", true},
                   {"shipping_price", 15000}}),
         200000, 20000, 19800, 214800, 0},
        {"a value discount after the tax",
         document(6, books::kSalesInvoice,
                  {{"transaction_lines_attributes", QJsonArray{productLine(200000, kPpn)}},
                   {"discount_type", QJsonObject{{"id", 2}}}, {"discount_unit", 50000}}),
         200000, 50000, 22000, 172000, 0},
        {"a withholding of a percentage of what is left after the discount",
         document(7, books::kPurchaseInvoice,
                  {{"transaction_lines_attributes", QJsonArray{productLine(1000000)}},
                   {"discount_type", QJsonObject{{"id", 2}}}, {"discount_unit", 100000},
                   {"witholding_type", "percent"}, {"witholding_value", 2}}),
         1000000, 100000, 0, 900000, 18000},
        {"a payment is what its records pay",
         payment(8, books::kReceivePayment, {{1, 130000}, {2, 250000}}), 380000, 0, 0, 380000, 0},
        {"a transfer is its amount", document(9, books::kBankTransfer, {{"transfer_amount", 250000}}), 250000, 0, 0,
         250000, 0},
    };
    for (const Case& c : cases) {
        const books::Totals totals = books::totalsOf(c.document);
        EXPECT_DOUBLE_EQ(totals.subtotal, c.subtotal) << c.what;
        EXPECT_DOUBLE_EQ(totals.discount, c.discount) << c.what;
        EXPECT_DOUBLE_EQ(totals.tax, c.tax) << c.what;
        EXPECT_DOUBLE_EQ(totals.total, c.total) << c.what;
        EXPECT_DOUBLE_EQ(totals.withholding, c.withholding) << c.what;
    }
}

TEST(SandboxBooks, TheTotalsAreWrittenWithTheirTextsAndOneEntryATax)
{
    QJsonObject stored = document(1, books::kSalesInvoice,
                                  {{"transaction_lines_attributes",
                                    QJsonArray{productLine(100000, kPpn), productLine(50000, kPpn), productLine(1000)}}});
    books::writeTotals(stored, books::totalsOf(stored));
    EXPECT_EQ(stored["subtotal_currency_format"].toString(), "Rp. 151.000,00");
    EXPECT_EQ(stored["original_amount_currency_format"].toString(), "Rp. 167.500,00");
    ASSERT_EQ(stored["tax_details"].toArray().size(), 1);
    EXPECT_EQ(stored["tax_details"].toArray()[0].toObject()["tax_amount_currency_format"].toString(), "Rp. 16.500,00");
    EXPECT_EQ(books::rupiah(-1234567.5), "-Rp. 1.234.567,50");
}

TEST(SandboxBooks, PaymentsSetEachDocumentsBalanceDueAndStatusAndTakingThemAwayPutsItBack)
{
    struct Case {
        const char* what;
        QList<QJsonObject> documents;
        qint64 id;
        double remaining;
        qint64 status;
    };
    const Case cases[] = {
        {"nothing paid", {invoice(1, 421800)}, 1, 421800, books::kOpen},
        {"paid in part", {invoice(1, 421800), payment(2, books::kReceivePayment, {{1, 200000}})}, 1, 221800,
         books::kPartial},
        {"paid by two payments in full",
         {invoice(1, 421800), payment(2, books::kReceivePayment, {{1, 200000}}),
          payment(3, books::kReceivePayment, {{1, 221800}})},
         1, 0, books::kPaid},
        {"an overdue invoice stays overdue while nothing is paid",
         {invoice(1, 100, {{"_due_status", books::kOverdue}})}, 1, 100, books::kOverdue},
        {"a payment waiting for its approval pays nothing",
         {invoice(1, 100), payment(2, books::kPurchasePayment, {{1, 100}}, {{"_needs_approval", true}})}, 1, 100,
         books::kOpen},
        {"a draft stays a draft", {invoice(1, 100, {{"_needs_approval", true}})}, 1, 100, books::kDraft},
        {"a draft that a payment reached is a draft no more",
         {invoice(1, 100, {{"_needs_approval", true}}), payment(2, books::kPurchasePayment, {{1, 40}})}, 1, 60,
         books::kPartial},
        {"a payment is closed and answers what it pays", {payment(1, books::kReceivePayment, {{9, 70}})}, 1, 70,
         books::kClosed},
        {"the deposit and the withholding come off the balance due",
         {invoice(1, 1000, {{"deposit", 100}, {"witholding_amount", 20}})}, 1, 880, books::kOpen},
        {"an expense paid at once is paid",
         {document(1, books::kExpense, {{"original_amount", 832500}, {"is_payable", false}})}, 1, 0, books::kPaid},
        {"an expense paid later is open", {document(1, books::kExpense, {{"original_amount", 832500}, {"is_payable", true}})},
         1, 832500, books::kOpen},
        {"an order invoiced in full is closed",
         {document(1, books::kSalesOrder, {{"original_amount", 500}}), invoice(2, 500, {{"_order_id", 1}})}, 1, 500,
         books::kClosed},
        {"an order invoiced in part is open",
         {document(1, books::kSalesOrder, {{"original_amount", 500}}), invoice(2, 200, {{"_order_id", 1}})}, 1, 500,
         books::kOpen},
        {"a bank deposit is closed and answers its amount",
         {document(1, books::kBankDeposit, {{"original_amount", 1500000}})}, 1, 1500000, books::kClosed},
    };
    for (const Case& c : cases) {
        QList<QJsonObject> documents = c.documents;
        books::settle(documents);
        const QJsonObject* settled = byID(documents, c.id);
        ASSERT_TRUE(settled) << c.what;
        EXPECT_DOUBLE_EQ((*settled)["remaining"].toDouble(), c.remaining) << c.what;
        EXPECT_EQ((*settled)["transaction_status"]["id"].toInteger(), c.status) << c.what;
    }

    // An order's lines keep what is left of them to invoice.
    QList<QJsonObject> ordered{
        document(1, books::kSalesOrder,
                 {{"original_amount", 500},
                  {"transaction_lines_attributes",
                   QJsonArray{QJsonObject{{"product", QJsonObject{{"id", 3}}}, {"quantity", 20}},
                              QJsonObject{{"product", QJsonObject{{"id", 10}}}, {"quantity", 6}}}}}),
        invoice(2, 250, {{"_order_id", 1},
                         {"transaction_lines_attributes",
                          QJsonArray{QJsonObject{{"product", QJsonObject{{"id", 3}}}, {"quantity", 10}},
                                     QJsonObject{{"product", QJsonObject{{"id", 10}}}, {"quantity", 6}}}}})};
    books::settle(ordered);
    const QJsonArray lines = ordered[0]["transaction_lines_attributes"].toArray();
    EXPECT_DOUBLE_EQ(lines[0].toObject()["remaining_quantity"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(lines[1].toObject()["remaining_quantity"].toDouble(), 0);
    EXPECT_EQ(ordered[0]["transaction_status"].toObject()["id"].toInteger(), books::kOpen);

    // A payment deleted: the invoice is open again at its old balance.
    QList<QJsonObject> documents{invoice(1, 421800), payment(2, books::kReceivePayment, {{1, 200000}})};
    EXPECT_TRUE(books::settle(documents));
    EXPECT_EQ(documents[0]["remaining_currency_format"].toString(), "Rp. 221.800,00");
    documents.removeLast();
    EXPECT_TRUE(books::settle(documents));
    EXPECT_EQ(documents[0]["remaining_currency_format"].toString(), "Rp. 421.800,00");
    EXPECT_EQ(documents[0]["transaction_status"].toObject()["name"].toString(), "Open");
    EXPECT_FALSE(books::settle(documents)) << "settled documents settle to themselves";
}

TEST(SandboxBooks, MoneyDocumentsMoveTheBalancesOfTheirAccountsAndTheirParents)
{
    constexpr qint64 kas = 1, bank = 2, bca = 103;
    const QHash<qint64, double> opening{{kas, 12500000}, {bank, 63250000}, {bca, 45250000}};
    const QHash<qint64, qint64> parents{{bca, bank}};
    const QList<QJsonObject> documents{
        document(1, books::kBankDeposit, {{"original_amount", 1500000}, {"deposit_to", account(kas)}}),
        document(2, books::kBankWithdrawal, {{"original_amount", 450000}, {"refund_from", account(kas)}}),
        document(3, books::kBankTransfer,
                 {{"original_amount", 250000}, {"refund_from", account(kas)}, {"deposit_to", account(bca)}}),
        document(4, books::kExpense, {{"original_amount", 800000}, {"pay_from", account(kas)}, {"is_payable", false}}),
        document(5, books::kExpense, {{"original_amount", 999}, {"pay_from", account(kas)}, {"is_payable", true}}),
        payment(6, books::kReceivePayment, {{9, 200000}}, {{"deposit_to", account(kas)}}),
        payment(7, books::kPurchasePayment, {{9, 100000}}, {{"refund_from", account(bca)}}),
        document(8, books::kBankDeposit,
                 {{"original_amount", 5}, {"deposit_to", account(kas)}, {"_needs_approval", true}}),
        invoice(9, 421800),
    };
    const QHash<qint64, double> balances = books::balances(opening, parents, documents);
    EXPECT_DOUBLE_EQ(balances.value(kas), 12500000 + 1500000 - 450000 - 250000 - 800000 + 200000);
    EXPECT_DOUBLE_EQ(balances.value(bca), 45250000 + 250000 - 100000);
    EXPECT_DOUBLE_EQ(balances.value(bank), 63250000 + 250000 - 100000);

    ASSERT_EQ(books::movementsOf(documents[2]).size(), 2);
    EXPECT_DOUBLE_EQ(books::movementsOf(documents[2]).at(0).amount, -250000);
    EXPECT_TRUE(books::movementsOf(documents[4]).isEmpty()) << "an expense paid later moves nothing yet";
    EXPECT_TRUE(books::movementsOf(documents[8]).isEmpty()) << "an invoice moves no money";
}
