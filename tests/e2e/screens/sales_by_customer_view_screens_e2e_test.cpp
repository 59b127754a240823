// The view-based sales-by-customer report against the sandbox's demo company over loopback, on a
// pinned clock: the report asked on opening (today, whatever period the filter held), asked
// again after a submit of the real filter screen (custom dates, another document kind, two
// customers in the order chosen), and the customer detail's e-mail and its one-customer reload.
// The requests are compared whole (method, path, query).
#include "sales_by_customer_e2e_fixture.h"

#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/select_type.h"
#include "screens/reports/report_routes.h"
#include "support/records.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"
#include "view_screens/reports/sales_by_customer_detail_view_controller.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include <QPushButton>
#include <QTest>

namespace {

class SalesByCustomerViewScreensE2E : public SalesByCustomerE2E {
protected:
    SalesByCustomerViewController* open(const std::shared_ptr<Report>& report)
    {
        return openList<SalesByCustomerViewController>(ReportRoutes::makeSalesByCustomerView(report, false));
    }
    // The root of the navigation stack presented on top, as `T`.
    template <class T>
    T* presented() const
    {
        auto* container = qobject_cast<platform::ui::NavigationController*>(window->topViewController());
        return container ? qobject_cast<T*>(container->viewControllers().first()) : nullptr;
    }
};

TEST_F(SalesByCustomerViewScreensE2E, TheListAsksForTodayAndASubmittedFilterAsksForWhatWasChosen)
{
    savedToday();
    auto report = testsupport::reportOfType(ReportTypeSalesCustomer);
    report->nameEN = QStringLiteral("Sales By Customer");
    report->filter->compareType = 3;
    SalesByCustomerViewController* screen = open(report);
    EXPECT_EQ(requestsTo("v1/sales_by_customers"), (QJsonArray{reportRequest("day", day(0), day(0), "1")}));
    ASSERT_TRUE(settle([&] { return rowTexts(screen).size() == 2; }));

    sandbox.clearRequests();
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("filterButton")), Qt::LeftButton);
    ReportCustomerFilterViewController* filter = nullptr;
    ASSERT_TRUE(settle([&] { return (filter = presented<ReportCustomerFilterViewController>()) != nullptr; }));
    const ReportCustomerFilterTexts& words = ReportCustomerFilterViewController::viewTexts();
    filter->selectedItem(words.convertDateEnum(ReportFilterCompareTypeCustom), SelectTypePeriod);
    filter->selectStartDateButtonTouchUpInside();
    filter->datePickerViewDidSubmitWithStartDateAndEndDate(filter->datePicker(), day(-30), QDateTime());
    filter->selectedItem(words.convertTransactionTypeEnum(TransactionTypeSalesInvoice), SelectTypeTransactionType);
    filter->selectedContact(testsupport::contact(208));
    filter->selectedContact(testsupport::contact(201));
    // Nothing is asked while the filter is being edited.
    EXPECT_TRUE(requestsTo("v1/sales_by_customers").isEmpty());
    QTest::mouseClick(filter->findChild<QPushButton*>(QStringLiteral("filterButton")), Qt::LeftButton);

    ASSERT_TRUE(settle([&] { return requestsTo("v1/sales_by_customers").size() == 1 && loaded(screen); }));
    EXPECT_EQ(requestsTo("v1/sales_by_customers"),
              (QJsonArray{reportRequest("custom", day(-30), day(0), "1", "208,201")}));
    ASSERT_TRUE(settle([&] {
        // INV/00024, INV/00028 and today's; Agus Prasetyo bought nothing.
        return rowTexts(screen) == QStringList{"Budi Santoso | 3 Transactions | 672.000,00"};
    })) << rowTexts(screen).join("; ").toStdString();
}

TEST_F(SalesByCustomerViewScreensE2E, TheDetailAsksForTheEmailAndReloadsOneCustomer)
{
    auto report = testsupport::reportOfType(ReportTypeSalesCustomer);
    SalesByCustomerViewController* screen = open(report);
    ASSERT_TRUE(showLastThirtyDays(screen, report));

    sandbox.clearRequests();
    screen->didSelectRowAtIndexPath(screen->tableView(), platform::ui::IndexPath::forRow(2, 0));  // PT Maju Jaya
    SalesByCustomerDetailViewController* detail = nullptr;
    ASSERT_TRUE(settle([&] { return (detail = presented<SalesByCustomerDetailViewController>()) != nullptr; }));
    auto* email = detail->findChild<LKLabel*>(QStringLiteral("emailLabel"));
    ASSERT_TRUE(settle([&] { return email->text() == "keuangan@majujaya.test"; }));
    EXPECT_EQ(requestsTo("v1/customers/203"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/customers/203"}, {"query", QJsonObject()}}}));
    EXPECT_TRUE(requestsTo("v1/sales_by_customers").isEmpty());

    sandbox.clearRequests();
    detail->shouldReloadPage(nullptr, false);
    ASSERT_TRUE(settle([&] { return requestsTo("v1/sales_by_customers").size() == 1; }));
    EXPECT_EQ(requestsTo("v1/sales_by_customers"), (QJsonArray{reportRequest("custom", day(-30), day(0), "1", "203")}));
    ASSERT_TRUE(settle([&] { return detail->tableView()->numberOfSections() > 0; }));
    EXPECT_EQ(detail->customer()->name, "PT Maju Jaya");
    EXPECT_TRUE(report->filter->customers.isEmpty());
}

}  // namespace
