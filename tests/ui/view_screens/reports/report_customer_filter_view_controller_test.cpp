// The view-based sales-by-customer filter: customers are told apart by their identifier (two of
// one name can both be chosen, a chip tap takes off the one it shows), and the working copy
// reaches the report's filter only through Filter, never through Close.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_token_select_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/select_type.h"
#include "platform/clock.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/window.h"
#include "screens/reports/report_routes.h"
#include "ui/screens/reports/customer_filter_support.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::Window;

namespace {

using reporttest::customer;
using Receiver = reporttest::FilterReceiver;

class ReportCustomerFilterViewControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::Clock::pin(QDateTime(QDate(2024, 6, 12), QTime(10, 0)));
        report = std::make_shared<Report>();
        report->type = ReportTypeSalesCustomer;
        report->filter = std::make_shared<ReportFilter>();
    }
    void TearDown() override
    {
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }
    ReportCustomerFilterViewController* open()
    {
        screen = qobject_cast<ReportCustomerFilterViewController*>(ReportRoutes::makeCustomerFilterView(report, &receiver));
        EXPECT_NE(screen, nullptr);
        auto* opener = show(new platform::ui::ViewController);
        opener->presentViewController(new LKNavigationViewController(screen), false);
        processEvents();
        return screen;
    }
    QStringList chips() { return reporttest::chipTitles(find<platform::ui::CollectionView>("collectionView")); }
    QList<qint64> ids() const
    {
        QList<qint64> found;
        for (const auto& c : screen->customers())
            found << c->ID;
        return found;
    }
    void tapChip(int item)
    {
        reporttest::tapChip(find<platform::ui::CollectionView>("collectionView"), item);
        advance(0);
    }

    std::shared_ptr<Report> report;
    Receiver receiver;
    QPointer<ReportCustomerFilterViewController> screen;
};

TEST_F(ReportCustomerFilterViewControllerTest, CustomersAreToldApartByTheirIdentifier)
{
    open();
    EXPECT_EQ(chips(), QStringList{"All"});
    screen->selectedContact(customer(5, "Budi Santoso"));
    screen->selectedContact(customer(9, "Budi Santoso"));  // another customer of the same name
    screen->selectedContact(customer(5, "Budi Santoso"));  // the same customer: not twice
    screen->selectedContact(customer(7, "CV Maju Bersama"));
    advance(0);
    EXPECT_EQ(ids(), (QList<qint64>{5, 9, 7}));
    EXPECT_EQ(chips(), (QStringList{"Budi Santoso", "Budi Santoso", "CV Maju Bersama"}));
    screenshot("reports/customer_filter_view-chips");

    tapChip(1);  // the second Budi goes, not the first
    EXPECT_EQ(ids(), (QList<qint64>{5, 7}));
    tapChip(0);
    EXPECT_EQ(ids(), (QList<qint64>{7}));
    tapChip(0);
    EXPECT_EQ(chips(), QStringList{"All"});
    tapChip(0);  // "All" changes nothing
    EXPECT_TRUE(screen->customers().isEmpty());
}

TEST_F(ReportCustomerFilterViewControllerTest, OnlyFilterWritesTheWorkingCopyBack)
{
    report->filter->customers = {customer(5, "Budi Santoso")};
    open();
    screen->selectedItem(ReportCustomerFilterController::convertTransactionTypeEnum(TransactionTypeSalesOrder),
                         SelectTypeTransactionType);
    screen->selectedContact(customer(9, "Budi Santoso"));
    advance(0);
    QTest::mouseClick(find<QToolButton>("btnClose"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(report->filter->transactionType, TransactionTypeSalesInvoice);
    EXPECT_EQ(report->filter->customerIDs(), "5");
    EXPECT_TRUE(receiver.handed.isEmpty());
    close();

    open();
    EXPECT_EQ(chips(), QStringList{"Budi Santoso"});
    screen->selectedItem(ReportCustomerFilterController::convertTransactionTypeEnum(TransactionTypeSalesOrder),
                         SelectTypeTransactionType);
    screen->selectedContact(customer(9, "Budi Santoso"));
    advance(0);
    QTest::mouseClick(find<QPushButton>("filterButton"), Qt::LeftButton);
    EXPECT_EQ(report->filter->transactionType, TransactionTypeSalesInvoice);  // not before the screen has gone
    advance(Window::kTransitionMs);
    EXPECT_EQ(report->filter->transactionType, TransactionTypeSalesOrder);
    EXPECT_EQ(report->filter->customerIDs(), "5,9");
    ASSERT_EQ(receiver.handed.size(), 1);
    EXPECT_EQ(receiver.handed.first(), report);
}

}  // namespace
