// The sales-by-customer report against the sandbox's demo company over loopback: the report asked
// again after each filter submit (every document kind, custom dates, chosen customers), and the
// customer detail's e-mail and its one-customer reload after a document changed, which leaves the
// list's filter as it was. The requests are compared whole (method, path, query).
#include "sales_by_customer_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/report_transaction_sales_data.h"
#include "models/sale_customer_report.h"
#include "platform/clock.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/table_view.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"
#include "support/records.h"

#include <QJsonArray>

using platform::ui::IndexPath;

namespace {

class SalesByCustomerScreensE2E : public SalesByCustomerE2E {
protected:
    SalesByCustomerController* open(const std::shared_ptr<Report>& report)
    {
        return openList<SalesByCustomerController>(ReportRoutes::makeSalesByCustomer(report, false));
    }
};

TEST_F(SalesByCustomerScreensE2E, EachFilterSubmitAsksForItsReportAndShowsTheAnswer)
{
    savedToday();
    auto report = testsupport::reportOfType(ReportTypeSalesCustomer);
    report->nameEN = QStringLiteral("Sales By Customer");
    report->filter->compareType = 3;  // the screen opens on today whatever the filter held
    SalesByCustomerController* screen = open(report);
    EXPECT_EQ(requestsTo("v1/sales_by_customers"), (QJsonArray{reportRequest("day", day(0), day(0), "1")}));
    ASSERT_TRUE(settle([&] { return rowTexts(screen).size() == 2; }));
    EXPECT_EQ(rowTexts(screen), (QStringList{"PT Maju Jaya | 1 Transaction | 890.000,00",
                                             "Budi Santoso | 1 Transaction | 300.000,00"}));

    struct Submit {
        const char* what;
        qint64 kind;
        int fromDay;
        QList<qint64> people;
        QString kindText;
        QString peopleText;
        QStringList rows;
    };
    const QList<Submit> submits{
        {"orders of the last five days", TransactionTypeSalesOrder, -5, {}, "3", "",
         {"Budi Santoso | 1 Transaction | 325.000,00"}},
        // The seed's quote of yesterday waits for its approval: a draft counts for nothing.
        {"quotes of the last three days", TransactionTypeSalesQuote, -3, {}, "20", "",
         {"Agus Prasetyo | 1 Transaction | 185.000,00"}},
        // INV/00026 (7 x 26.000), INV/00030 (11 x 30.000) and today's.
        {"one customer's invoices of a month", TransactionTypeSalesInvoice, -30, {203}, "1", "203",
         {"PT Maju Jaya | 3 Transactions | 1.402.000,00"}},
        // INV/00024 (5 x 24.000), INV/00028 (9 x 28.000) and today's; Agus Prasetyo bought nothing.
        {"two customers", TransactionTypeSalesInvoice, -30, {208, 201}, "1", "208,201",
         {"Budi Santoso | 3 Transactions | 672.000,00"}},
    };
    for (const Submit& s : submits) {
        sandbox.clearRequests();
        // What the filter writes into the report before it hands it back.
        report->filter->compareType = ReportFilterCompareTypeCustom;
        report->filter->startDate = day(s.fromDay);
        report->filter->endDate = day(0);
        report->filter->transactionType = s.kind;
        report->filter->customers.clear();
        for (const qint64 id : s.people)
            report->filter->customers << testsupport::contact(id);
        screen->filterSaleByCustomerWithReport(report);
        ASSERT_TRUE(settle([&] { return requestsTo("v1/sales_by_customers").size() == 1 && loaded(screen); })) << s.what;
        EXPECT_EQ(requestsTo("v1/sales_by_customers"),
                  (QJsonArray{reportRequest("custom", day(s.fromDay), day(0), s.kindText, s.peopleText)}))
            << s.what;
        ASSERT_TRUE(settle([&] { return rowTexts(screen) == s.rows; })) << s.what << ": "
                                                                       << rowTexts(screen).join("; ").toStdString();
    }
}

TEST_F(SalesByCustomerScreensE2E, TheDetailReloadsOneCustomerOnACopyOfTheFilter)
{
    const qint64 todays = savedToday();
    auto report = testsupport::reportOfType(ReportTypeSalesCustomer);
    SalesByCustomerController* screen = open(report);
    ASSERT_TRUE(showLastThirtyDays(screen, report));

    sandbox.clearRequests();
    screen->didSelectRowAtIndexPath(screen->tableView(), IndexPath::forRow(2, 0));  // PT Maju Jaya
    SalesByCustomerDetailController* detail = nullptr;
    ASSERT_TRUE(settle([&] {
        auto* container = qobject_cast<platform::ui::NavigationController*>(window->topViewController());
        detail = container ? qobject_cast<SalesByCustomerDetailController*>(container->viewControllers().first()) : nullptr;
        return detail != nullptr;
    }));
    // The e-mail comes from the customer's contact detail, the only request on opening.
    auto* email = detail->findChild<LKLabel*>(QStringLiteral("emailLabel"));
    ASSERT_TRUE(settle([&] { return email->text() == "keuangan@majujaya.test"; }));
    EXPECT_EQ(requestsTo("v1/customers/203"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/customers/203"}, {"query", QJsonObject()}}}));
    EXPECT_TRUE(requestsTo("v1/sales_by_customers").isEmpty());
    ASSERT_EQ(detail->customer()->transactionCount, 3);
    EXPECT_EQ(detail->customer()->listbyDate.last()[0]->items().size(), 2);  // today's two lines together
    EXPECT_EQ(detail->customer()->listbyDate.last()[0]->ID, todays);

    sandbox.clearRequests();
    detail->shouldReloadPage(nullptr, false);
    ASSERT_TRUE(settle([&] { return requestsTo("v1/sales_by_customers").size() == 1; }));
    EXPECT_EQ(requestsTo("v1/sales_by_customers"), (QJsonArray{reportRequest("custom", day(-30), day(0), "1", "203")}));
    ASSERT_TRUE(settle([&] { return detail->customer()->name == "PT Maju Jaya" && detail->customer()->transactionCount == 3; }));
    EXPECT_TRUE(report->filter->customers.isEmpty());

    // The list's next load still asks for every customer.
    sandbox.clearRequests();
    screen->filterSaleByCustomerWithReport(report);
    ASSERT_TRUE(settle([&] { return requestsTo("v1/sales_by_customers").size() == 1; }));
    EXPECT_EQ(requestsTo("v1/sales_by_customers"), (QJsonArray{reportRequest("custom", day(-30), day(0), "1")}));
}

}  // namespace
