// The view-based detail of one sales-by-customer row: the header block that collapses with the
// list (open and collapsed), the date sections (a date text that does not read as a date shown as
// it came), documents opened through the document route by their kind, and a reload whose answer
// no longer holds the customer, which empties the list into the empty state.
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "components/collapsing_header_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/report_transaction_sales_data.h"
#include "models/sale_customer_report.h"
#include "models/trans_invoice.h"
#include "models/transaction_default_data.h"
#include "platform/localization.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/reports/report_routes.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "support/request_failure.h"
#include "ui/screens/reports/fake_contacts.h"
#include "ui/screens/reports/fake_reports.h"
#include "view_screens/reports/cells/sales_customer_detail_header_view.h"
#include "view_screens/reports/cells/sales_customer_report_detail_cell.h"
#include "view_screens/reports/sales_by_customer_detail_view_controller.h"

#include <QTest>

using platform::ui::IndexPath;
using platform::ui::Window;
using reporttest::ContactCalls;
using reporttest::FakeContacts;
using reporttest::FakeReports;
using reporttest::ReportCalls;

namespace {

using reporttest::filledSalesReport;

// The first customer of the answer with its sections repeated until the list is far taller than
// the screen.
std::shared_ptr<ReportCustomerData> longCustomer(const std::shared_ptr<Report>& report)
{
    // The work is done on a copy, and the dates and lists are read before the loop, so each pass
    // appends the original sections and not the grown ones: two sections become 2 + 5 x 2 = 12.
    auto customer = report->reportCustomer->customers[0]->copy();
    const QStringList dates = customer->dateStrings;
    const auto lists = customer->listbyDate;
    // Dates and lists run in parallel, the date at an index heading the list at the same index, so
    // both grow by the same sections in each pass.
    for (int i = 0; i < 5; ++i) {
        customer->dateStrings << dates;
        customer->listbyDate << lists;
    }
    return customer;
}

// The fakes handed to the screen write into the fixture's own records, so a test reads what was
// asked in reports and contacts, and plays the answers back by hand through the same objects.
class SalesByCustomerDetailViewControllerTest : public testsupport::ScreenTest {
protected:
    // Builds the screen through the route, as a caller in the app would, and shows it in a
    // navigation stack. Both fakes go in before show, because the e-mail look-up has already been
    // asked when this returns and has to land in contacts.
    SalesByCustomerDetailViewController* open(const std::shared_ptr<Report>& report,
                                              const std::shared_ptr<ReportCustomerData>& customer)
    {
        screen = qobject_cast<SalesByCustomerDetailViewController*>(
            ReportRoutes::makeSalesByCustomerDetailView(report, customer));
        EXPECT_NE(screen, nullptr);
        screen->setViewModel(std::make_unique<FakeReports>(reports));
        screen->setContactViewModel(std::make_unique<FakeContacts>(contacts));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }
    platform::ui::TableView* table() const { return screen->tableView(); }
    QString text(const char* name) const { return find<LKLabel>(QLatin1String(name))->text(); }
    QString sectionTitle(int section) const
    {
        auto* header = qobject_cast<SalesCustomerDetailHeaderView*>(table()->headerViewForSection(section));
        return header ? header->nameLabel()->text() : QStringLiteral("<none>");
    }
    // The pointer is tested first, so a screen that has no empty view counts as not showing one.
    bool emptyShown() const { return screen->mView()->emptyView() && screen->mView()->emptyView()->isVisible(); }

    // Shared because the screen owns its fake while the fixture keeps reading the same record. The
    // test framework builds a new fixture for each test, so the counts start from zero.
    std::shared_ptr<ReportCalls> reports = std::make_shared<ReportCalls>();
    std::shared_ptr<ContactCalls> contacts = std::make_shared<ContactCalls>();
    // A QPointer turns null once the screen is deleted, so the fixture never holds a dangling
    // pointer to it.
    QPointer<SalesByCustomerDetailViewController> screen;
};

TEST_F(SalesByCustomerDetailViewControllerTest, ShowsTheCustomerInDateSectionsAndCollapsesItsHeaderOnALongList)
{
    auto report = filledSalesReport();
    auto customer = longCustomer(report);
    // Changed after the sections were repeated, so only section 1 carries this text and section 0
    // keeps its readable date for comparison.
    customer->dateStrings[1] = QStringLiteral("2021-08-20");
    open(report, customer);
    EXPECT_EQ(text("customerNameTitle2Label"), "PT Maju Jaya");
    EXPECT_EQ(text("totalValueLabel"), "Rp.4.070.000,00");
    ASSERT_EQ(contacts->asked.size(), 1);
    // The look-up is answered by hand with the very contact the screen asked about, now with an
    // e-mail, a success flag and no error.
    contacts->asked[0]->email = QStringLiteral("keuangan@majujaya.test");
    contacts->completions[0](contacts->asked[0], true, std::nullopt);
    // The customer was handed in complete, so opening the detail asks for no report; only a reload
    // does.
    EXPECT_TRUE(reports->calls.isEmpty());

    EXPECT_EQ(sectionTitle(0), "17 Aug 2021");
    EXPECT_EQ(sectionTitle(1), "2021-08-20");  // shown as it came, never as today
    auto* row = qobject_cast<SalesCustomerReportDetailCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameLabel()->text(), "Sales Invoice #INV/00041");
    // The name has two labels: customerNameTitle2Label shows it in the open header, and this one
    // stays hidden until the header has collapsed.
    EXPECT_FALSE(find<LKLabel>("customerNameTitleLabel")->isVisible());
    EXPECT_EQ(screen->headerView()->offset(), 0);
    screenshot("reports/sales_by_customer_detail_view-open");

    // The offset is set in code, so the test itself tells the screen that the scroll has come to
    // rest, then lets the settling time pass. Scrolling by 400 needs a list taller than the
    // screen, hence the repeated sections.
    table()->setContentOffset(QPoint(0, 400));
    screen->scrollViewDidEndDecelerating(table());
    advance(CollapsingHeaderView::kSettleMs);
    // The offset runs from 0 when open down to minus the block's height when collapsed, since the
    // block moves upwards.
    EXPECT_EQ(screen->headerView()->offset(), -screen->headerView()->blockHeight());
    EXPECT_TRUE(find<LKLabel>("customerNameTitleLabel")->isVisible());
    screenshot("reports/sales_by_customer_detail_view-collapsed");
}

// A row's total is a plain figure: no currency prefix, two decimals, a negative in parentheses
// (the older detail writes "-Rp. 1.234,50").
TEST_F(SalesByCustomerDetailViewControllerTest, ARowsTotalHasNoCurrencyAndANegativeStandsInParentheses)
{
    auto report = filledSalesReport();
    auto customer = report->reportCustomer->customers[0]->copy();
    // The sizes are asserted before indexing, so a fixture with too few rows stops the test here
    // and not inside the list access.
    ASSERT_GE(customer->listbyDate.size(), 1);
    ASSERT_GE(customer->listbyDate[0].size(), 2);
    // The figures are set before the screen opens. They cover the padding and the grouping:
    // -1234.5 gains a second decimal and reads (1.234,50), and 1500000 reads 1.500.000,00.
    customer->listbyDate[0][0]->setTotal(-1234.5);
    customer->listbyDate[0][1]->setTotal(1500000);
    open(report, customer);
    const auto totalAt = [this](int row) {
        auto* cell = qobject_cast<SalesCustomerReportDetailCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        return cell ? cell->totalLabel()->text() : QStringLiteral("<no row>");
    };
    EXPECT_EQ(totalAt(0), "(1.234,50)");
    EXPECT_EQ(totalAt(1), "1.500.000,00");
    screenshot("reports/sales_by_customer_detail_view-totals");
}

// A product line shows its quantity line whenever the quantity's whole part is 1 or more: a
// quantity of 1.5 or 2,00 shows as it came; 0.5, an empty text or one that is no number shows none.
TEST_F(SalesByCustomerDetailViewControllerTest, AQuantityLineShowsWheneverItsWholePartIsOneOrMore)
{
    auto report = filledSalesReport();
    auto customer = report->reportCustomer->customers[0]->copy();
    ASSERT_GE(customer->listbyDate.size(), 1);
    ASSERT_GE(customer->listbyDate[0].size(), 2);
    struct Case {
        QString quantity;
        QString shown;
    };
    // The outer index is the row in the first section and the inner one the product line in that
    // row. A shown text joins quantity, unit and unit price; the amount of 15.000,00 plays no part
    // in it.
    const QList<QList<Case>> rows = {
        {{"1.5", "1.5 Pcs x 10.000,00"}, {"2,00", "2,00 Pcs x 10.000,00"}, {"0.5", ""}},
        {{"", ""}, {"abc", ""}, {"3", "3 Pcs x 10.000,00"}},
    };
    for (int row = 0; row < rows.size(); ++row) {
        QList<std::shared_ptr<TransactionDefaultData>> lines;
        for (const Case& c : rows[row]) {
            auto line = std::make_shared<TransactionDefaultData>();
            line->productName = QStringLiteral("Kopi");
            line->amount = QStringLiteral("15.000,00");
            line->quantity = c.quantity;
            line->unit = QStringLiteral("Pcs");
            line->unitPrice = QStringLiteral("10.000,00");
            lines << line;
        }
        customer->listbyDate[0][row]->setItems(lines);
    }
    open(report, customer);
    for (int row = 0; row < rows.size(); ++row) {
        auto* cell = qobject_cast<SalesCustomerReportDetailCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        ASSERT_NE(cell, nullptr);
        // The label's text is compared, so a line without a quantity must hold an empty text. The
        // quantity is added to the message to tell which case failed.
        for (int line = 0; line < rows[row].size(); ++line)
            EXPECT_EQ(cell->line(line).taxLabel->text(), rows[row][line].shown) << rows[row][line].quantity.toStdString();
    }
}

TEST_F(SalesByCustomerDetailViewControllerTest, ADocumentOpensThroughTheDocumentRouteByItsKind)
{
    auto report = filledSalesReport();
    // The filter is set to sales orders so that it differs from the fallback expected below: an
    // unmatched kind must give a sales quote, which shows that the filter's type does not decide.
    report->filter->transactionType = TransactionTypeSalesOrder;
    open(report, report->reportCustomer->customers[0]->copy());
    struct Case {
        const char* name;
        qint64 opened;
    };
    // Three names map to their own type. "Sales Return" and an empty name match none of them and
    // fall back to the sales quote.
    const Case cases[] = {{"Sales Invoice", TransactionTypeSalesInvoice},
                          {"Sales Order", TransactionTypeSalesOrder},
                          {"Sales Quote", TransactionTypeSalesQuote},
                          {"Sales Return", TransactionTypeSalesQuote},
                          {"", TransactionTypeSalesQuote}};
    for (const Case& c : cases) {
        ReportTransactionSalesData transaction;
        transaction.type = QLatin1String(c.name);
        EXPECT_EQ(screen->documentTypeOf(transaction), c.opened) << c.name;
    }

    // A tap on the row of INV/00045 pushes its document on the detail's own stack.
    QTest::mouseClick(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 1)), Qt::LeftButton);
    // The push is animated, so the new top controller is read only after the transition has run
    // its time.
    advance(Window::kTransitionMs);
    const auto* document = qobject_cast<TransactionDetailController*>(navigationController()->topViewController());
    ASSERT_TRUE(document && document->detail());
    // Type and ID are compared together, as the ID alone would not show that the right kind of
    // document was asked for. The casts give both pairs the same type.
    EXPECT_EQ(std::make_pair(document->detail()->type, document->detail()->ID),
              std::make_pair(qint64(TransactionTypeSalesInvoice), qint64(3112)));
}

// One screen goes through four requests in turn: an empty answer, a filled one, a failure and the
// retry. Each step starts from the state the previous one left, so their order matters.
TEST_F(SalesByCustomerDetailViewControllerTest, AReloadWithoutTheCustomerEmptiesTheListAndALaterOneFillsItAgain)
{
    auto report = filledSalesReport();
    open(report, report->reportCustomer->customers[0]->copy());
    ASSERT_EQ(table()->numberOfSections(), 2);

    screen->shouldReloadPage(nullptr, false);
    // Opening made no report request, so the single call here is the reload's own, and it asks for
    // this customer alone.
    ASSERT_EQ(reports->calls.size(), 1);
    EXPECT_EQ(reports->calls[0].query.value("person_id").toString(), "203");
    reports->answerFixture("reports/sales_by_customers_empty.json");
    advance(0);
    EXPECT_EQ(table()->numberOfSections(), 0);
    // The figures are cleared along with the list, a count of 0 and an empty total, while the name
    // stays, so the header still tells whose detail it is.
    EXPECT_EQ(text("transactionCountLabel"), "0");
    EXPECT_EQ(text("totalValueLabel"), "");
    EXPECT_EQ(text("customerNameTitle2Label"), "PT Maju Jaya");
    EXPECT_TRUE(emptyShown());
    screenshot("reports/sales_by_customer_detail_view-empty");

    screen->shouldReloadPage(nullptr, false);
    reports->answerFixture("reports/sales_by_customers_one.json");
    advance(0);
    EXPECT_EQ(table()->numberOfSections(), 1);
    EXPECT_EQ(text("transactionCountLabel"), "1");
    EXPECT_FALSE(emptyShown());
    screenshot("reports/sales_by_customer_detail_view-refilled");

    // Without a connection the no-connection view covers the list; its action reloads.
    screen->shouldReloadPage(nullptr, false);
    // The list holds a section again at this point, yet the failure brings up the covering view
    // even so.
    reports->fail(testsupport::failure(-1009, "The Internet connection appears to be offline."));
    advance(0);
    processEvents();
    ASSERT_TRUE(emptyShown());
    screenshot("reports/sales_by_customer_detail_view-no_connection");
    QTest::mouseClick(screen->mView()->emptyView()->btnAction(), Qt::LeftButton);
    processEvents();
    // The fourth call is the retry. It still carries the customer's ID, although an earlier answer
    // did not contain the customer.
    ASSERT_EQ(reports->calls.size(), 4);
    EXPECT_EQ(reports->calls[3].query.value("person_id").toString(), "203");
    reports->answerFixture("reports/sales_by_customers_one.json");
    advance(0);
    EXPECT_FALSE(emptyShown());
}

// English says one transaction in the singular and more in the plural; Indonesian keeps its one
// word.
TEST_F(SalesByCustomerDetailViewControllerTest, TheCountsCaptionFollowsTheCountInEnglish)
{
    struct Case {
        const char* language;
        qint64 count;
        const char* caption;
    };
    // Zero takes the singular in English, so the plural starts at 2.
    const Case cases[] = {{"en", 0, "Transaction"}, {"en", 1, "Transaction"}, {"en", 2, "Transactions"},
                          {"en", 12, "Transactions"}, {"id", 1, "Transaksi"},   {"id", 5, "Transaksi"}};
    auto report = filledSalesReport();
    for (const Case& c : cases) {
        // The language is switched before the screen is opened, and every case opens a new screen
        // and closes it again.
        platform::Localization::shared().setCurrentLanguage(QLatin1String(c.language));
        auto customer = report->reportCustomer->customers[0]->copy();
        // The count is set apart from the sections, which stay the same in all cases, so the
        // caption can only follow this field.
        customer->transactionCount = c.count;
        open(report, customer);
        EXPECT_EQ(text("transactionTitleLabel"), c.caption) << c.language << " " << c.count;
        close();
    }
    // The localization object is shared and outlives this test, so English is put back for the
    // tests that follow.
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
}

// The e-mail is extra: a failed look-up leaves the header as it was and says nothing.
TEST_F(SalesByCustomerDetailViewControllerTest, AFailedEmailLookUpShowsNothing)
{
    auto report = filledSalesReport();
    open(report, report->reportCustomer->customers[0]->copy());
    // Taken before the look-up is answered, so the check holds whatever text the label starts
    // with.
    const QString before = text("emailLabel");
    ASSERT_EQ(contacts->completions.size(), 1);
    contacts->completions[0](nullptr, false, testsupport::failure(500, "Internal Server Error"));
    processEvents();
    EXPECT_EQ(text("emailLabel"), before);
    // Both the screen and the window are asked, since a toast could hang on either of them.
    EXPECT_EQ(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(window()), nullptr);
    EXPECT_FALSE(emptyShown());
}

}  // namespace
