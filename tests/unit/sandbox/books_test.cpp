// The stand-in service's bookkeeping rules: documents in, figures out.
#include "books.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The rate is a percentage, not a fraction: 120,000 at 11 gives 13,200 of tax. As it is not
// compound, it is reckoned on the line's own amount.
const QJsonObject kPpn{{"id", 1}, {"name", "PPN"}, {"rate", 11}, {"compound", false}};
// Compound: inside a group it is reckoned on the amount plus the tax already added. Alone on a
// line there is nothing to build on, so the deposit case below gets a plain 10 % of 500, which is
// 50.
const QJsonObject kPb1{{"id", 3}, {"name", "PB1"}, {"rate", 10}, {"compound", true}};
// The group's rate is what its children come to on 100: 11 from the first, then 10 % of 111, which
// is 11.1, together 22.1. The three rates have to be changed together, or the group no longer
// agrees with its components.
const QJsonObject kPpnAndPb1{{"id", 4}, {"name", "PPN + PB1"}, {"rate", 22.1}, {"children", QJsonArray{kPpn, kPb1}}};

// A line without a tax still carries "line_tax", as an empty object, so the untaxed cases also
// check that an empty tax adds nothing.
QJsonObject productLine(double amount, const QJsonObject& tax = {})
{
    return QJsonObject{{"amount", amount}, {"line_tax", tax}};
}

// Both sides are written, the unused one as 0. The totals must therefore pick the side that holds
// the amount: the expense case fills the debit, the deposit case the credit.
QJsonObject accountLine(double debit, double credit, const QJsonObject& tax = {})
{
    return QJsonObject{{"debit", debit}, {"credit", credit}, {"line_tax", tax}};
}

// Takes the fields by value, so a caller's object is left as it was.
QJsonObject document(qint64 id, qint64 type, QJsonObject fields = {})
{
    // The id and the type go in last and replace the same keys if the given fields hold them: the
    // arguments decide.
    fields.insert("id", id);
    fields.insert("_type", type);
    return fields;
}

// Writes the total straight into "original_amount" and needs no lines. That lets the settling
// cases set a balance without going through totalsOf and writeTotals first.
QJsonObject invoice(qint64 id, double total, QJsonObject fields = {})
{
    fields.insert("original_amount", total);
    return document(id, books::kSalesInvoice, fields);
}

// Builds a payment from pairs of the paid document's id and the amount paid on it. Its own
// "original_amount" is the sum of the pairs, so the two cannot disagree: records of 130,000 and
// 250,000 make a payment of 380,000.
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

// Returns a pointer into the list given, or null when no document has the id. The pointer holds
// only while that list lives and is not changed, so look a document up after settle, not before.
const QJsonObject* byID(const QList<QJsonObject>& documents, qint64 id)
{
    for (const QJsonObject& d : documents) {
        if (d["id"].toInteger() == id)
            return &d;
    }
    return nullptr;
}

}  // namespace

// Calls totalsOf on documents that were neither written nor settled, so the figures have to come
// from the lines and the raw discount, shipping, withholding, record and transfer fields.
TEST(SandboxBooks, TotalsComeFromTheLinesTheirTaxesTheDiscountAndShipping)
{
    struct Case {
        const char* what;
        QJsonObject document;
        double subtotal, discount, tax, total, withholding;
    };
    // Discount type 1 is a percentage and type 2 a value. With the discount before the tax,
    // 200,000 less 10 % leaves 180,000, taxed 19,800; with 15,000 of shipping the total is
    // 214,800. With the discount after the tax, the tax stays 22,000 on the full 200,000, and
    // 50,000 off leaves 172,000. In the withholding case 2 % of 900,000 is 18,000, and the total
    // stays 900,000: a withholding is reported beside the total and not taken out of it.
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
        // One call gives all the figures. They are checked with EXPECT, so one wrong figure does
        // not hide the others, and the case's text tells which document failed.
        const books::Totals totals = books::totalsOf(c.document);
        EXPECT_DOUBLE_EQ(totals.subtotal, c.subtotal) << c.what;
        EXPECT_DOUBLE_EQ(totals.discount, c.discount) << c.what;
        EXPECT_DOUBLE_EQ(totals.tax, c.tax) << c.what;
        EXPECT_DOUBLE_EQ(totals.total, c.total) << c.what;
        EXPECT_DOUBLE_EQ(totals.withholding, c.withholding) << c.what;
    }
}

// Follows the balance due along both ways it is reached: as totalsOf works it out, and as settle
// gives it back from the fields that writeTotals stored. The two must agree to the cent.
TEST(SandboxBooks, TheBalanceDueIsTheExactTotalLessTheExactWithholdingRoundedOnce)
{
    struct Case {
        const char* what;
        QJsonObject document;
        double total;
        double withholding;
        double due;
    };
    // The last two cases mark the limits of the rule. A deposit is taken as given: 10.015 less 5
    // is 5.015, rounded to 5.02. The withdrawal names no withholding account, so its withholding
    // of 20 is still reported, but the balance due stays at the full 1,000.
    const Case cases[] = {
        // 10,015 less 1 % (0,10015) is 9,91485: the rounded parts would give 10,02 - 0,10.
        {"a percent withholding",
         document(1, books::kSalesInvoice,
                  {{"transaction_lines_attributes", QJsonArray{productLine(10.015)}},
                   {"witholding_account", QJsonObject{{"id", 121}}},
                   {"witholding_type", "percent"},
                   {"witholding_value", 1}}),
         10.02, 0.10, 9.91},
        {"a deposit comes off as it stands",
         document(1, books::kSalesInvoice,
                  {{"transaction_lines_attributes", QJsonArray{productLine(10.015)}}, {"deposit", 5}}),
         10.02, 0, 5.02},
        {"no withholding without its account",
         document(1, books::kBankWithdrawal,
                  {{"transaction_account_lines_attributes", QJsonArray{accountLine(1000, 0)}},
                   {"witholding_type", "percent"},
                   {"witholding_value", 2}}),
         1000, 20, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases are const and writeTotals changes the document it is given, so it works on a
        // copy.
        QJsonObject document = c.document;
        const books::Totals totals = books::totalsOf(document);
        EXPECT_DOUBLE_EQ(totals.total, c.total);
        EXPECT_DOUBLE_EQ(totals.withholding, c.withholding);
        EXPECT_DOUBLE_EQ(totals.balanceDue, c.due);
        // The totals must be written before settling: settle starts from the stored fields, and
        // this document has no "original_amount" of its own until then.
        books::writeTotals(document, totals);
        // With no other document in the list, nothing can pay this one, and what remains is purely
        // its own balance due.
        QList<QJsonObject> alone{document};
        books::settle(alone);
        // Just the invoices are compared after settling; for the withdrawal the balance due from
        // totalsOf is the figure under test.
        if (document["_type"].toInteger() == books::kSalesInvoice)
            EXPECT_DOUBLE_EQ(alone[0]["remaining"].toDouble(), c.due);
    }
}

// The amounts here have a thousands separator and two decimals, so both the sums and the way they
// are written as text are checked.
TEST(SandboxBooks, TheTotalsAreWrittenWithTheirTextsAndOneEntryATax)
{
    QJsonObject stored = document(1, books::kSalesInvoice,
                                  {{"transaction_lines_attributes",
                                    QJsonArray{productLine(100000, kPpn), productLine(50000, kPpn), productLine(1000)}}});
    // The lines add up to 151,000. The tax is 11,000 on the first and 5,500 on the second, 16,500
    // together, which makes the total 167,500.
    books::writeTotals(stored, books::totalsOf(stored));
    EXPECT_EQ(stored["subtotal_currency_format"].toString(), "Rp. 151.000,00");
    EXPECT_EQ(stored["original_amount_currency_format"].toString(), "Rp. 167.500,00");
    // Two lines share a tax and one has none, so one entry is expected: taxes are gathered by tax
    // and not by line, and an untaxed line adds no entry. ASSERT is needed because the next line
    // reads entry 0.
    ASSERT_EQ(stored["tax_details"].toArray().size(), 1);
    EXPECT_EQ(stored["tax_details"].toArray()[0].toObject()["tax_amount_currency_format"].toString(), "Rp. 16.500,00");
    // The minus sign goes before the currency, dots part the thousands, a comma starts the
    // decimals, and a single decimal is filled up to two.
    EXPECT_EQ(books::rupiah(-1234567.5), "-Rp. 1.234.567,50");
}

// settle works on the whole list at once, because what a document still owes depends on the
// payments, orders and invoices around it. The cases give such a list and look at one document in
// it.
TEST(SandboxBooks, PaymentsSetEachDocumentsBalanceDueAndStatusAndTakingThemAwayPutsItBack)
{
    struct Case {
        const char* what;
        QList<QJsonObject> documents;
        qint64 id;
        double remaining;
        qint64 status;
    };
    // An order's advance is its deposit plus its payments: 111,000 less 30,000 and 20,000 leaves
    // 61,000, and the invoice counts as partly paid. An invoice's own deposit and withholding
    // lower the balance too, 1,000 to 880, but leave it open. An advance of 100 shared by two
    // invoices gives 80 to invoice 2 and the last 20 to invoice 3, which keeps 40. Invoice 3
    // stands first in that list, so the sharing cannot simply follow the list's order.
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
        {"an invoice of nothing to pay (a discount of all of it) is paid", {invoice(1, 0)}, 1, 0, books::kPaid},
        {"the deposit and the payments of an order count as paid on the invoice made from it",
         {document(1, books::kSalesOrder, {{"original_amount", 111000}, {"deposit", 30000}}),
          payment(2, books::kSalesOrderPayment, {{1, 20000}}), invoice(3, 111000, {{"_order_id", 1}})},
         3, 61000, books::kPartial},
        {"an order's advance is taken by its invoices oldest first, each up to its balance due (the first)",
         {document(1, books::kPurchaseOrder, {{"original_amount", 1000}, {"deposit", 100}}),
          invoice(3, 60, {{"_order_id", 1}, {"_type", books::kPurchaseInvoice}}),
          invoice(2, 80, {{"_order_id", 1}, {"_type", books::kPurchaseInvoice}})},
         2, 0, books::kPaid},
        {"an order's advance is taken by its invoices oldest first, each up to its balance due (the second)",
         {document(1, books::kPurchaseOrder, {{"original_amount", 1000}, {"deposit", 100}}),
          invoice(3, 60, {{"_order_id", 1}, {"_type", books::kPurchaseInvoice}}),
          invoice(2, 80, {{"_order_id", 1}, {"_type", books::kPurchaseInvoice}})},
         3, 40, books::kPartial},
        {"an order waiting for its approval pays nothing on its invoice",
         {document(1, books::kSalesOrder, {{"original_amount", 100}, {"deposit", 100}, {"_needs_approval", true}}),
          invoice(2, 100, {{"_order_id", 1}})},
         2, 100, books::kOpen},
        {"a withdrawal pays the expenses its lines name",
         {document(1, books::kExpense, {{"original_amount", 250000}, {"is_payable", true}}),
          document(2, books::kBankWithdrawal,
                   {{"transaction_account_lines_attributes",
                     QJsonArray{QJsonObject{{"expense", QJsonObject{{"id", 1}}}, {"debit", 250000}}}}})},
         1, 0, books::kPaid},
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
        // settle writes its results into the documents it is given, so each case is settled on its
        // own copy.
        QList<QJsonObject> documents = c.documents;
        books::settle(documents);
        const QJsonObject* settled = byID(documents, c.id);
        // A missing document must end the test here, as the lines below read through the pointer.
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
    // Ordered and invoiced lines are matched by product: 20 of product 3 less 10 leaves 10, and 6
    // of product 10 less 6 leaves none. One product is still due, and 250 of 500 is invoiced, so
    // the order stays open.
    books::settle(ordered);
    const QJsonArray lines = ordered[0]["transaction_lines_attributes"].toArray();
    EXPECT_DOUBLE_EQ(lines[0].toObject()["remaining_quantity"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(lines[1].toObject()["remaining_quantity"].toDouble(), 0);
    EXPECT_EQ(ordered[0]["transaction_status"].toObject()["id"].toInteger(), books::kOpen);

    // A payment deleted: the invoice is open again at its old balance.
    QList<QJsonObject> documents{invoice(1, 421800), payment(2, books::kReceivePayment, {{1, 200000}})};
    // settle returns true when it changed something. Here it gives the invoice its first balance,
    // 421,800 less 200,000, together with the text for it.
    EXPECT_TRUE(books::settle(documents));
    EXPECT_EQ(documents[0]["remaining_currency_format"].toString(), "Rp. 221.800,00");
    documents.removeLast();
    // The balance is worked out anew from the invoice's total and the payments still in the list.
    // If settle went on from the stored balance, the deleted 200,000 would stay paid.
    EXPECT_TRUE(books::settle(documents));
    EXPECT_EQ(documents[0]["remaining_currency_format"].toString(), "Rp. 421.800,00");
    EXPECT_EQ(documents[0]["transaction_status"].toObject()["name"].toString(), "Open");
    // Settling again with nothing changed must give false; a caller can then tell from the answer
    // whether there is anything new to store.
    EXPECT_FALSE(books::settle(documents)) << "settled documents settle to themselves";
}

namespace {

// The rate is worked out from the amount, so 130,000 for 2 gives 65,000 each. The quantity must
// not be 0, as it is the divisor.
QJsonObject soldLine(qint64 product, double quantity, double amount, const QJsonObject& tax = {})
{
    return QJsonObject{{"product", QJsonObject{{"id", product}, {"name", QString("Produk %1").arg(product)}}},
                       {"quantity", quantity},
                       {"rate", amount / quantity},
                       {"amount", amount},
                       {"unit", QJsonObject{{"id", 1}, {"name", "Pcs"}}},
                       {"description", ""},
                       {"line_tax", tax}};
}

// Adds the date as day/month/year text, the form the documents store. A person of 0 leaves the
// customer out; otherwise the name is made from the id, so that the test can build the same name
// again to compare.
QJsonObject dated(QJsonObject document, const char* date, qint64 person = 0)
{
    document.insert("transaction_date", date);
    if (person > 0)
        document.insert("person", QJsonObject{{"id", person}, {"display_name", QString("Pelanggan %1").arg(person)}});
    return document;
}

// The first day belongs to the period: INV/13 of 01/03 is expected in the report, while the
// invoice of 01/04 is not.
const books::Period kMarch{QDate(2024, 3, 1), QDate(2024, 3, 31)};

}  // namespace

// Documents 14 and 15 are there to be left out, one waiting for its approval and one dated after
// March. They are customer 205's only documents, so that customer must not appear at all, not even
// with a subtotal of 0.
TEST(SandboxBooks, SalesByCustomerListsEachCustomersLinesOfThePeriodOldestDocumentFirst)
{
    const QList<QJsonObject> documents{
        dated(document(11, books::kSalesInvoice,
                       {{"transaction_no", "INV/11"},
                        {"transaction_lines_attributes", QJsonArray{soldLine(1, 2, 130000), soldLine(3, 10, 120000)}}}),
              "10/03/2024", 201),
        dated(document(12, books::kSalesInvoice,
                       {{"transaction_no", "INV/12"}, {"transaction_lines_attributes", QJsonArray{soldLine(2, 6, 111000)}}}),
              "05/03/2024", 203),
        dated(document(13, books::kSalesInvoice,
                       {{"transaction_no", "INV/13"}, {"transaction_lines_attributes", QJsonArray{soldLine(8, 1, 150000)}}}),
              "01/03/2024", 201),
        dated(document(14, books::kSalesInvoice,
                       {{"transaction_lines_attributes", QJsonArray{soldLine(8, 1, 1)}}, {"_needs_approval", true}}),
              "02/03/2024", 205),
        dated(document(15, books::kSalesInvoice, {{"transaction_lines_attributes", QJsonArray{soldLine(8, 1, 1)}}}),
              "01/04/2024", 205),
        dated(document(16, books::kSalesOrder,
                       {{"transaction_no", "SO/16"}, {"transaction_lines_attributes", QJsonArray{soldLine(2, 1, 18500)}}}),
              "03/03/2024", 203),
    };
    struct Case {
        const char* what;
        qint64 type;
        // An empty set asks for all customers, not for none.
        QSet<qint64> customers;
        QList<std::pair<qint64, QStringList>> expected;  // customer and its lines' document numbers
        // Runs alongside "expected": the subtotal at a place belongs to the customer at the same
        // place. For customer 201 it is 150,000 from INV/13 plus 130,000 and 120,000 from INV/11.
        QList<double> subtotals;
        double total;
    };
    const Case cases[] = {
        {"every customer's invoices", books::kSalesInvoice, {},
         {{201, {"INV/13", "INV/11", "INV/11"}}, {203, {"INV/12"}}}, {400000, 111000}, 511000},
        {"the customers asked for", books::kSalesInvoice, {203}, {{203, {"INV/12"}}}, {111000}, 111000},
        {"orders", books::kSalesOrder, {}, {{203, {"SO/16"}}}, {18500}, 18500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const books::SalesByCustomer report = books::salesByCustomer(documents, c.type, c.customers, kMarch);
        // The loop below indexes the expected lists by the report's customers, so the sizes must
        // agree before it starts.
        ASSERT_EQ(report.customers.size(), c.expected.size());
        for (qsizetype i = 0; i < report.customers.size(); ++i) {
            const books::CustomerSales& customer = report.customers[i];
            EXPECT_EQ(customer.customer, c.expected[i].first);
            EXPECT_EQ(customer.name, QString("Pelanggan %1").arg(c.expected[i].first));
            // The numbers are compared as a list, which checks the order as well. INV/13 is of
            // 01/03 and comes before INV/11 of 10/03, although it was stored later; INV/11 appears
            // twice because it has two lines.
            QStringList numbers;
            for (const books::SaleLine& line : customer.lines)
                numbers << line.number;
            EXPECT_EQ(numbers, c.expected[i].second);
            EXPECT_DOUBLE_EQ(customer.subtotal, c.subtotals[i]);
        }
        EXPECT_DOUBLE_EQ(report.total, c.total);
    }

    // A line as the report shows it.
    const books::SaleLine line = books::salesByCustomer(documents, books::kSalesInvoice, {201}, kMarch).customers[0].lines[1];
    EXPECT_EQ(line.document, 11);
    EXPECT_EQ(line.date, QDate(2024, 3, 10));
    EXPECT_EQ(line.product, 1);
    EXPECT_EQ(line.productName, "Produk 1");
    EXPECT_DOUBLE_EQ(line.quantity, 2);
    EXPECT_EQ(line.unit, "Pcs");
    EXPECT_DOUBLE_EQ(line.rate, 65000);
    EXPECT_DOUBLE_EQ(line.amount, 130000);
}

// Being overdue depends on the day of asking, so it is worked out when the status is read. The day
// is passed in, which keeps the test independent of the clock.
TEST(SandboxBooks, AnInvoiceWithSomethingLeftToPayIsOverdueFromTheDayAfterItFallsDue)
{
    const QDate today(2026, 12, 28);
    // A stored invoice as settle left it: its status, what is left to pay, its dates.
    const auto stored = [](qint64 type, qint64 status, double remaining, const char* due, QJsonObject more = {}) {
        // These keys replace the same ones in "more", so a case uses it for further fields, such
        // as the approval flag.
        more.insert("transaction_status", books::statusJson(status));
        more.insert("remaining", remaining);
        more.insert("due_date", due);
        more.insert("transaction_date", "01/12/2026");
        return document(1, type, more);
    };
    struct Case {
        const char* what;
        QJsonObject document;
        qint64 status;  // on today
    };
    // The day an invoice falls due still counts as in time; the day after does not. Without a due
    // date the document's own date, 01/12/2026, takes its place, and that has passed by 28/12. A
    // remainder of 0.001 is under a cent and counts as nothing left to pay. The order and the
    // expense keep their status however old their due date is.
    const Case cases[] = {
        {"open, due yesterday", stored(books::kSalesInvoice, books::kOpen, 100, "27/12/2026"), books::kOverdue},
        {"open, due today", stored(books::kSalesInvoice, books::kOpen, 100, "28/12/2026"), books::kOpen},
        {"paid in part, due long ago", stored(books::kPurchaseInvoice, books::kPartial, 50, "01/02/2024"), books::kOverdue},
        {"paid in part, due tomorrow", stored(books::kPurchaseInvoice, books::kPartial, 50, "29/12/2026"), books::kPartial},
        {"paid, due long ago", stored(books::kSalesInvoice, books::kPaid, 0, "01/02/2024"), books::kPaid},
        {"less than a cent left", stored(books::kSalesInvoice, books::kOpen, 0.001, "01/02/2024"), books::kOpen},
        {"a draft waiting for its approval", stored(books::kSalesInvoice, books::kDraft, 100, "01/02/2024", {{"_needs_approval", true}}),
         books::kDraft},
        {"no due date: due on its date", stored(books::kSalesInvoice, books::kOpen, 100, ""), books::kOverdue},
        {"an order past its due date", stored(books::kSalesOrder, books::kOpen, 100, "01/02/2024"), books::kOpen},
        {"an expense to pay later", stored(books::kExpense, books::kOpen, 100, "01/02/2024"), books::kOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(books::statusOn(c.document, today), c.status);
        // The same question put to the packed form of the document. Both forms have to give the
        // same status, so a change to the rule must reach both.
        EXPECT_EQ(books::statusOn(packed::Value::of(packed::pack(c.document)), today), c.status);
        EXPECT_EQ(books::isOverdueOn(c.document, today), c.status == books::kOverdue);
    }
    // The whole object is compared, so an added or renamed key fails too. The extra parentheses
    // keep the macro from taking the commas inside the braces as separate arguments.
    EXPECT_EQ(books::statusJson(books::kOverdue), (QJsonObject{{"id", 5}, {"name", "Overdue"}, {"name_bahasa", "Jatuh Tempo"}}));
}
