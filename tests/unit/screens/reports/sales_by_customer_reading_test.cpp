// The sales-by-customer answer read from its bytes (decoded by the fast reader, read in place)
// gives the report that the answer's Qt JSON gives: the same customers, transactions grouped by
// their consecutive numbers, sections by consecutive dates, and the same lines once asked for,
// also for answers with missing keys, values of the wrong kind and customers without sales.
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/report.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/report_transaction_sales_data.h"
#include "models/sale_customer_report.h"
#include "models/transaction_default_data.h"
#include "screens/reports/report_view_model.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::shared_ptr<Report> salesByCustomer()
{
    auto report = std::make_shared<Report>();
    report->type = ReportTypeSalesCustomer;
    report->filter = std::make_shared<ReportFilter>();
    return report;
}

struct Outcome {
    std::shared_ptr<Report> report;
    std::optional<platform::Error> error;
    bool called = false;
};

ReportViewModel::Completion<std::shared_ptr<Report>> into(Outcome& outcome)
{
    return [&outcome](const std::shared_ptr<Report>& report, const std::optional<platform::Error>& error) {
        outcome = {report, error, true};
    };
}

// The report of the answer's Qt JSON value, as the answer was read before.
Outcome readThroughQtJson(const QByteArray& bytes)
{
    Outcome outcome;
    const std::optional<QJsonValue> value = RecordReading::JsonAnswer::decodeWithQt(bytes);
    EXPECT_TRUE(value.has_value());
    ReportViewModel::readReportDetailAnswer(salesByCustomer(), value.value_or(QJsonValue()), into(outcome));
    return outcome;
}

// The report of the answer's bytes; the decoded answer is gone when it comes back, so that what
// the report reads later it reads from what it keeps.
Outcome readFromBytes(const QByteArray& bytes, bool expectDecoded = true)
{
    Outcome outcome;
    {
        const std::optional<RecordReading::JsonAnswer> answer = RecordReading::JsonAnswer::decode(bytes);
        EXPECT_TRUE(answer.has_value());
        if (!answer)
            return outcome;
        EXPECT_EQ(answer->isDecoded(), expectDecoded);
        ReportViewModel::readReportDetailAnswer(salesByCustomer(), *answer, into(outcome));
    }
    return outcome;
}

void expectSameLine(const TransactionDefaultData& a, const TransactionDefaultData& b, const QString& where)
{
    EXPECT_EQ(a.ID, b.ID) << where.toStdString();
    EXPECT_EQ(a.transactionDate, b.transactionDate) << where.toStdString();
    EXPECT_EQ(a.transactionTypeName, b.transactionTypeName) << where.toStdString();
    EXPECT_EQ(a.transactionNo, b.transactionNo) << where.toStdString();
    EXPECT_EQ(a.productName, b.productName) << where.toStdString();
    EXPECT_EQ(a.productId, b.productId) << where.toStdString();
    EXPECT_EQ(a.des, b.des) << where.toStdString();
    EXPECT_EQ(a.amount, b.amount) << where.toStdString();
    EXPECT_EQ(a.quantity, b.quantity) << where.toStdString();
    EXPECT_EQ(a.unit, b.unit) << where.toStdString();
    EXPECT_EQ(a.unitPrice, b.unitPrice) << where.toStdString();
}

// Every field of both reports, down to the lines of every transaction.
void expectSameReport(const SaleCustomerReport& a, const SaleCustomerReport& b)
{
    EXPECT_EQ(a.currencyString, b.currencyString);
    EXPECT_EQ(a.reportDate, b.reportDate);
    EXPECT_EQ(a.grandTotalString, b.grandTotalString);
    ASSERT_EQ(a.customers.size(), b.customers.size());
    for (qsizetype c = 0; c < a.customers.size(); ++c) {
        const ReportCustomerData& x = *a.customers[c];
        const ReportCustomerData& y = *b.customers[c];
        const QString customer = QStringLiteral("customer %1").arg(c);
        EXPECT_EQ(x.ID, y.ID) << customer.toStdString();
        EXPECT_EQ(x.name, y.name) << customer.toStdString();
        EXPECT_EQ(x.subtotal, y.subtotal) << customer.toStdString();
        EXPECT_EQ(x.transactionCount, y.transactionCount) << customer.toStdString();
        EXPECT_EQ(x.dateStrings, y.dateStrings) << customer.toStdString();
        ASSERT_EQ(x.listbyDate.size(), y.listbyDate.size()) << customer.toStdString();
        for (qsizetype s = 0; s < x.listbyDate.size(); ++s) {
            ASSERT_EQ(x.listbyDate[s].size(), y.listbyDate[s].size()) << customer.toStdString();
            for (qsizetype t = 0; t < x.listbyDate[s].size(); ++t) {
                const ReportTransactionSalesData& p = *x.listbyDate[s][t];
                const ReportTransactionSalesData& q = *y.listbyDate[s][t];
                const QString where = customer + QStringLiteral(", section %1, transaction %2").arg(s).arg(t);
                EXPECT_EQ(p.ID, q.ID) << where.toStdString();
                EXPECT_EQ(p.type, q.type) << where.toStdString();
                EXPECT_EQ(p.transactionDate, q.transactionDate) << where.toStdString();
                EXPECT_EQ(p.name, q.name) << where.toStdString();
                EXPECT_DOUBLE_EQ(p.total(), q.total()) << where.toStdString();
                ASSERT_EQ(p.items().size(), q.items().size()) << where.toStdString();
                for (qsizetype l = 0; l < p.items().size(); ++l)
                    expectSameLine(*p.items()[l], *q.items()[l], where + QStringLiteral(", line %1").arg(l));
            }
        }
    }
}

TEST(SalesByCustomerReading, BytesGiveTheGroupingOfQtJsonOnEveryFixture)
{
    for (const char* name : {"reports/sales_by_customers.json", "reports/sales_by_customers_one.json",
                             "reports/sales_by_customers_empty.json", "reports/sales_by_customers_odd.json"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = testsupport::fixture(QLatin1String(name));
        const Outcome before = readThroughQtJson(bytes);
        const Outcome after = readFromBytes(bytes);
        // Another answer decoded meanwhile takes the reader that a report which kept nothing
        // would read its lines from.
        const auto other = RecordReading::JsonAnswer::decode(testsupport::fixture(QStringLiteral("models/reports.json")));
        ASSERT_TRUE(other && other->isDecoded());
        ASSERT_TRUE(before.called && after.called);
        EXPECT_FALSE(before.error || after.error);
        ASSERT_TRUE(before.report && before.report->reportCustomer);
        ASSERT_TRUE(after.report && after.report->reportCustomer);
        expectSameReport(*before.report->reportCustomer, *after.report->reportCustomer);
    }
}

TEST(SalesByCustomerReading, OddAnswerIsGroupedByNumbersAndDates)
{
    const Outcome read = readFromBytes(testsupport::fixture(QStringLiteral("reports/sales_by_customers_odd.json")));
    ASSERT_TRUE(read.report && read.report->reportCustomer);
    const SaleCustomerReport& sales = *read.report->reportCustomer;
    EXPECT_EQ(sales.currencyString, "7");  // a number reads as its text
    EXPECT_EQ(sales.reportDate, "");
    EXPECT_EQ(sales.grandTotalString, "");  // a list is no text
    // Every element of "report" is a customer, an empty one where it holds none.
    ASSERT_EQ(sales.customers.size(), 8);

    const ReportCustomerData& first = *sales.customers[0];
    EXPECT_EQ(first.ID, 205);
    EXPECT_EQ(first.name, "PT Maju Jaya");  // without the direction controls
    // A A | "not a line" | 42 "42" | "" | "" | null | B B | C: an empty number always opens a sale.
    EXPECT_EQ(first.transactionCount, 8);
    EXPECT_EQ(first.dateStrings, (QStringList{"d1", "", "d1", "", "d2", "d1"}));
    ASSERT_EQ(first.listbyDate.size(), 6);
    EXPECT_EQ(first.listbyDate[3].size(), 3);
    const ReportTransactionSalesData& a = *first.listbyDate[0][0];
    EXPECT_EQ(a.ID, 1);
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.items().size(), 2);  // the second line's own ID, date and kind do not count
    EXPECT_DOUBLE_EQ(a.total(), 1250.5 - 7.25);
    const ReportTransactionSalesData& numbered = *first.listbyDate[2][0];
    EXPECT_EQ(numbered.name, "42");
    EXPECT_EQ(numbered.ID, 2);
    EXPECT_EQ(numbered.items().size(), 2);
    EXPECT_EQ(first.listbyDate[5][0]->items().at(0)->productName, "Kopi");

    for (int empty : {1, 2, 3, 4, 5, 6}) {
        EXPECT_EQ(sales.customers[empty]->transactionCount, 0) << empty;
        EXPECT_TRUE(sales.customers[empty]->listbyDate.isEmpty()) << empty;
    }
    EXPECT_EQ(sales.customers[1]->name, "Tanpa Transaksi");
    EXPECT_EQ(sales.customers[3]->ID, 0);
    EXPECT_EQ(sales.customers[3]->name, "");
    EXPECT_EQ(sales.customers[7]->transactionCount, 1);
    EXPECT_EQ(sales.customers[7]->name, "");
}

// Numbers, kinds and dates that differ only by direction controls are the same texts: the
// grouping told from the bytes agrees with the texts' grouping, and a sale's kind and date read
// as their own texts where they differ from the sale's before.
TEST(SalesByCustomerReading, TextsThatDifferOnlyByDirectionControlsGroupAlike)
{
    const QByteArray bytes = R"({"sales_by_customers": {"report": [{"customer": {"id": 1, "name": "N", "transactions": [
        {"id": 1, "transaction_no": "INV/1", "type": "Sales Invoice", "transaction_date": "d1", "amount": "1"},
        {"id": 2, "transaction_no": "‮INV/1‬", "type": "x", "transaction_date": "d9", "amount": "2"},
        {"id": 3, "transaction_no": "INV/2", "type": "‮Sales Invoice", "transaction_date": "d1⁦"},
        {"id": 4, "transaction_no": "INV/3", "type": "Sales Return", "transaction_date": "d2"},
        {"id": 5, "transaction_no": "INV/4", "transaction_date": "d2"}]}}]}})";
    const Outcome before = readThroughQtJson(bytes);
    const Outcome after = readFromBytes(bytes);
    ASSERT_TRUE(before.report && before.report->reportCustomer && after.report && after.report->reportCustomer);
    expectSameReport(*before.report->reportCustomer, *after.report->reportCustomer);
    const ReportCustomerData& customer = *after.report->reportCustomer->customers.at(0);
    EXPECT_EQ(customer.transactionCount, 4);
    EXPECT_EQ(customer.dateStrings, (QStringList{"d1", "d2"}));
    ASSERT_EQ(customer.listbyDate.size(), 2);
    ASSERT_EQ(customer.listbyDate[0].size(), 2);
    ASSERT_EQ(customer.listbyDate[1].size(), 2);
    EXPECT_EQ(customer.listbyDate[0][0]->items().size(), 2);
    EXPECT_EQ(customer.listbyDate[0][1]->type, "Sales Invoice");
    EXPECT_EQ(customer.listbyDate[1][0]->type, "Sales Return");
    EXPECT_EQ(customer.listbyDate[1][1]->type, "");
}

TEST(SalesByCustomerReading, AnswersOfTheWrongShapeReadAsBefore)
{
    struct Case {
        const char* bytes;
        bool failure;  // "Invalid Response Format"
        bool report;   // a report is handed back
    };
    const Case cases[] = {
        {"[1, 2]", true, false},
        {"\"text\"", true, false},
        {"{}", false, false},
        {"{\"sales_by_customers\": null}", false, false},
        {"{\"sales_by_customers\": [1]}", false, false},
        {"{\"sales_by_customers\": {}}", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QByteArray bytes(c.bytes);
        const bool object = bytes.startsWith('{');
        const Outcome before = readThroughQtJson(bytes);
        const Outcome after = readFromBytes(bytes, object);
        ASSERT_TRUE(after.called);
        EXPECT_EQ(after.error.has_value(), c.failure);
        EXPECT_EQ(after.report != nullptr, c.report);
        EXPECT_EQ(before.error.has_value(), after.error.has_value());
        EXPECT_EQ(before.report != nullptr, after.report != nullptr);
        if (after.report) {
            ASSERT_TRUE(after.report->reportCustomer);
            EXPECT_TRUE(after.report->reportCustomer->customers.isEmpty());
        }
    }
}

}  // namespace
