// One customer of the sales-by-customer report: the header block with the e-mail from the
// contact detail, the date sections and the transaction rows (three lines at most, then the
// hint), documents opened by their kind, the one-customer reload after a document changed (on a
// copy of the filter) and the block that collapses with the list and snaps after a flick.
#include "support/screen_test.h"

#include "components/collapsing_header_view.h"
#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/report_customer_data.h"
#include "models/report_filter.h"
#include "models/report_transaction_sales_data.h"
#include "models/sale_customer_report.h"
#include "models/trans_invoice.h"
#include "models/transaction_default_data.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/toast.h"
#include "screens/contact/contact_view_model.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/sales_customer/cells/sales_customer_detail_header_view_new.h"
#include "screens/reports/sales_customer/cells/sales_customer_report_detail_table_view_cell.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "support/request_failure.h"
#include "ui/screens/reports/fake_contacts.h"
#include "ui/screens/reports/fake_reports.h"

#include <QJsonArray>

using platform::ui::IndexPath;
using platform::ui::ViewController;
using reporttest::ContactCalls;
using reporttest::FakeContacts;
using reporttest::FakeReports;
using reporttest::ReportCalls;
using Cell = SalesCustomerReportDetailTableViewCell;

namespace {

// The literal texts in the tests below come from this default fixture: its first customer has ID
// 203 and three transactions under two dates, its second has one transaction. Editing the fixture
// means editing those expectations too.
std::shared_ptr<Report> filledReport(const char* fixture = "reports/sales_by_customers.json")
{
    return reporttest::filledSalesReport(fixture);
}

// Unit and unit price are fixed, so the quantity text of a line depends on the quantity alone: "2"
// reads as "2 Pcs x 10.000,00".
std::shared_ptr<TransactionDefaultData> line(const QString& product, const QString& amount, const QString& quantity)
{
    auto l = std::make_shared<TransactionDefaultData>();
    l->productName = product;
    l->amount = amount;
    l->quantity = quantity;
    l->unit = QStringLiteral("Pcs");
    l->unitPrice = QStringLiteral("10.000,00");
    return l;
}

// Products are numbered from 1 while the cell's blocks are numbered from 0, so block 2 shows
// "Product 3". No total is set here; a test that checks one calls setTotal itself.
std::shared_ptr<ReportTransactionSalesData> transactionWithLines(int lines)
{
    auto t = std::make_shared<ReportTransactionSalesData>();
    t->type = QStringLiteral("Sales Invoice");
    t->name = QStringLiteral("INV/%1").arg(lines);
    QList<std::shared_ptr<TransactionDefaultData>> items;
    for (int i = 0; i < lines; ++i)
        items << line(QStringLiteral("Product %1").arg(i + 1), QStringLiteral("10.000,00"), QStringLiteral("1"));
    t->setItems(items);
    return t;
}

// A customer with `sections` dates of four one-line transactions each: a list far taller than the screen.
std::shared_ptr<ReportCustomerData> longCustomer(int sections)
{
    // dateStrings and listbyDate belong together by index: entry s of one is the heading of entry
    // s of the other. Days start at the 10th, so 12 sections run from 10/08/2021 to 21/08/2021
    // with 48 transactions, and more than 22 would run past the end of August.
    auto c = std::make_shared<ReportCustomerData>();
    c->ID = 203;
    c->name = QStringLiteral("PT Maju Jaya");
    c->subtotal = QStringLiteral("Rp. 9.000.000,00");
    for (int s = 0; s < sections; ++s) {
        c->dateStrings << QStringLiteral("%1/08/2021").arg(s + 10);
        QList<std::shared_ptr<ReportTransactionSalesData>> list;
        for (int r = 0; r < 4; ++r)
            list << transactionWithLines(1);
        c->listbyDate << list;
        c->transactionCount += 4;
    }
    return c;
}

// The screen runs on two fakes that write its requests into reports and contacts. Nothing is
// answered by itself: a test looks at the recorded request and then calls the answer, so it can
// also check the state in between.
class SalesByCustomerDetailTest : public testsupport::ScreenTest {
protected:
    // Both fakes go in before show(), because the contact is asked for while the screen opens and
    // the tests expect that request to be on record when this returns.
    SalesByCustomerDetailController* open(const std::shared_ptr<Report>& report,
                                          const std::shared_ptr<ReportCustomerData>& customer)
    {
        screen = qobject_cast<SalesByCustomerDetailController*>(ReportRoutes::makeSalesByCustomerDetail(report, customer));
        EXPECT_NE(screen, nullptr);
        screen->setViewModel(std::make_unique<FakeReports>(reports));
        screen->setContactViewModel(std::make_unique<FakeContacts>(contacts));
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }
    // The screen gets a copy of the customer, not the record that the report holds in its list.
    SalesByCustomerDetailController* openFirstCustomer(const std::shared_ptr<Report>& report)
    {
        return open(report, report->reportCustomer->customers[0]->copy());
    }
    platform::ui::TableView* table() const { return screen->tableView(); }
    // Gives null when the table has no cell at that place or the cell is of another type, so a
    // test that depends on it asserts the pointer first.
    Cell* cell(int row, int section) const
    {
        return qobject_cast<Cell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    QString text(const char* name) const { return find<LKLabel>(QLatin1String(name))->text(); }
    // A view that has no indicator counts as not loading, the same as one whose indicator is
    // hidden.
    bool spinning() const
    {
        const auto* spinner = screen->mView()->activityIndicator();
        return spinner && spinner->isVisible();
    }
    // The name is in two labels with the same text. This one stays hidden while the header block
    // is open and takes over when the block scrolls away; the other, customerNameTitle2Label, is
    // not what tells the two states apart.
    bool titleShown() const { return find<LKLabel>("customerNameTitleLabel")->isVisible(); }

    // Shared with the fakes, which the screen owns, so the records stay readable whatever happens
    // to the screen and run on over a second open() in the same test.
    std::shared_ptr<ReportCalls> reports = std::make_shared<ReportCalls>();
    std::shared_ptr<ContactCalls> contacts = std::make_shared<ContactCalls>();
    // A QPointer becomes null when the screen is destroyed, so it does not dangle between a
    // close() and the next open().
    QPointer<SalesByCustomerDetailController> screen;
};

TEST_F(SalesByCustomerDetailTest, TheHeaderShowsTheCustomerAndTheEmailOfItsContact)
{
    openFirstCustomer(filledReport());
    EXPECT_EQ(text("customerNameTitle2Label"), "PT Maju Jaya");
    EXPECT_EQ(text("customerNameTitleLabel"), "PT Maju Jaya");
    EXPECT_FALSE(titleShown());
    EXPECT_EQ(text("transactionCountLabel"), "3");
    EXPECT_EQ(text("transactionTitleLabel"), "Transactions");
    EXPECT_EQ(text("totalValueLabel"), "Rp.4.070.000,00");

    // The contact detail of customer 203 gives the e-mail; no other request is sent on opening.
    ASSERT_EQ(contacts->asked.size(), 1);
    EXPECT_EQ(contacts->asked[0]->ID, 203);
    EXPECT_EQ(contacts->asked[0]->type, 1);
    EXPECT_TRUE(reports->calls.isEmpty());
    contacts->asked[0]->email = QStringLiteral("keuangan@majujaya.test");
    // The look-up is answered with the very contact it was asked with, now carrying an e-mail.
    contacts->completions[0](contacts->asked[0], true, std::nullopt);
    EXPECT_EQ(text("emailLabel"), "keuangan@majujaya.test");
    screenshot("reports/sales_by_customer_detail-top");
}

TEST_F(SalesByCustomerDetailTest, TheCountCaptionAndTheEmailInTheirOtherStates)
{
    // Read while the language is still English, since the lookup without a language argument
    // follows the current one.
    const QString single = platform::localized("ProductDetail-Transaction", "Product");
    auto report = filledReport();
    open(report, report->reportCustomer->customers[1]->copy());  // one transaction
    EXPECT_EQ(text("transactionTitleLabel"), single);
    // A contact without an e-mail leaves the line empty; a failed look-up is told and changes nothing.
    contacts->completions[0](contacts->asked[0], false, std::nullopt);
    EXPECT_EQ(text("emailLabel"), "");
    close();

    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    open(report, report->reportCustomer->customers[0]->copy());
    // In Indonesian the three transactions of the first customer get the same caption as a single
    // one, unlike in English, where three read "Transactions".
    EXPECT_EQ(text("transactionTitleLabel"), platform::Localization::shared().localized("ProductDetail-Transaction", "Product", "id"));
    // The record runs on from the first opening, so completions[0] belongs to the closed screen
    // and the last entry to this one.
    contacts->completions.last()(nullptr, false, testsupport::failure(500, "Server error"));
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Server error");
    EXPECT_EQ(text("emailLabel"), "");
    // The language is set on a shared object that outlives the test, and the other tests compare
    // English texts.
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
}

TEST_F(SalesByCustomerDetailTest, DateSectionsHoldTheirTransactionsWithThreeLinesAtMost)
{
    openFirstCustomer(filledReport());
    // Three transactions under two dates: two rows in the first section and one in the second.
    ASSERT_EQ(table()->numberOfSections(), 2);
    auto* header = qobject_cast<SalesCustomerDetailHeaderViewNew*>(table()->headerViewForSection(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->nameLabel()->text(), "17 Aug 2021");
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 40);

    // Two lines: blocks 1 and 2, the total of both, a separator under the first row only.
    Cell* first = cell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameLabel()->text(), "Sales Invoice #INV/00041");
    EXPECT_EQ(first->totalLabel()->text(), "Rp. 2.500.000,00");
    EXPECT_TRUE(first->line(1).view->isVisible());
    EXPECT_FALSE(first->line(2).view->isVisible());
    EXPECT_FALSE(first->viewSeeDetail()->isVisible());
    EXPECT_EQ(first->line(0).taxLabel->text(), "10 Pcs x 185.000,00");
    EXPECT_TRUE(first->viewLine()->isVisible());
    // An amount in parentheses, a quantity that is not whole.
    Cell* second = cell(1, 0);
    EXPECT_EQ(second->totalLabel()->text(), "-Rp. 90.000,00");
    EXPECT_EQ(second->line(0).productPriceLabel->text(), "-90.000,00");
    // Without a whole quantity the "quantity x price" text is left empty, while the amount above
    // it is still shown.
    EXPECT_EQ(second->line(0).taxLabel->text(), "");
    EXPECT_FALSE(second->viewLine()->isVisible());
    // Four lines: three blocks and the hint.
    Cell* fourLines = cell(0, 1);
    EXPECT_TRUE(fourLines->line(2).view->isVisible());
    EXPECT_TRUE(fourLines->viewSeeDetail()->isVisible());
    EXPECT_EQ(fourLines->seeDetailLabel()->text(), "See details");
}

TEST_F(SalesByCustomerDetailTest, SectionDatesReadAsTheyCanAndAreShownAsTheyCameOtherwise)
{
    // Only a real date in day/month/year order is rewritten. 31/02/2021 has the right shape but is
    // no day of the calendar, so it comes back unchanged, as do the ISO form and the empty text.
    struct Case {
        QString sent;
        QString shown;
    };
    const QList<Case> cases{{"17/08/2021", "17 Aug 2021"}, {"01/01/2022", "01 Jan 2022"},
                            {"2021-08-17", "2021-08-17"},  {"", ""},
                            {"31/02/2021", "31/02/2021"}};
    for (const Case& c : cases)
        EXPECT_EQ(SalesByCustomerDetailController::getDateToDisplay(c.sent), c.shown) << c.sent.toStdString();
}

TEST_F(SalesByCustomerDetailTest, ASectionWithoutItsListHasAHeaderAndNoRows)
{
    auto customer = longCustomer(2);
    // Three dates now stand against two transaction lists. The sections are counted by the dates,
    // so the third exists and must give no rows instead of reading past the end of listbyDate.
    customer->dateStrings << QStringLiteral("30/08/2021");
    open(filledReport(), customer);
    ASSERT_EQ(table()->numberOfSections(), 3);
    EXPECT_EQ(table()->numberOfRowsInSection(2), 0);
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 2), 40);
    // Index 3 is one past the last section and gets no height, where an existing section gets 40
    // even without rows.
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 3), 0);
}

TEST_F(SalesByCustomerDetailTest, ARowShowsItsLinesAndTotalWhateverItShowedBefore)
{
    auto* row = Cell::create<Cell>();
    // No table takes this cell, so the test owns it and deletes it at the end.
    std::unique_ptr<Cell> owner(row);
    row->loadData(transactionWithLines(10), false);
    // The cell itself is not on screen, which makes isVisible() false for everything in it.
    // isVisibleTo(row) asks whether the part would show if the row did.
    EXPECT_TRUE(row->viewSeeDetail()->isVisibleTo(row));
    EXPECT_EQ(row->line(2).productNameLabel->text(), "Product 3");
    // The loads go from 10 lines to 3 to 1 on one cell, so each has to hide something the previous
    // one showed: first the hint, then blocks 1 and 2. A cell that only switched parts on would
    // keep old lines after reuse.
    row->loadData(transactionWithLines(3), true);
    EXPECT_FALSE(row->viewSeeDetail()->isVisibleTo(row));
    EXPECT_TRUE(row->line(2).view->isVisibleTo(row));
    row->loadData(transactionWithLines(1), true);
    EXPECT_FALSE(row->line(1).view->isVisibleTo(row));
    EXPECT_FALSE(row->line(2).view->isVisibleTo(row));
    // Passing true leaves out the separator, as under the last row of a section.
    EXPECT_FALSE(row->viewLine()->isVisibleTo(row));

    struct Total {
        double total;
        QString shown;
    };
    // Totals are rounded to two decimals, with a dot between thousands and a comma before the
    // decimals: 1234.567 gives "Rp. 1.234,57". The minus stands before the currency, not before
    // the digits.
    for (const Total& t : {Total{0, "Rp. 0,00"}, Total{1234.567, "Rp. 1.234,57"}, Total{-2500.5, "-Rp. 2.500,50"}}) {
        auto transaction = transactionWithLines(1);
        transaction->setTotal(t.total);
        row->loadData(transaction, false);
        EXPECT_EQ(row->totalLabel()->text(), t.shown) << t.total;
    }
    struct Quantity {
        QString quantity;
        QString shown;
    };
    // A text appears for whole numbers above zero, and the quantity is printed as it was sent, so
    // "+3" keeps its plus. "2,00" equals a whole number but is not written as one and gives
    // nothing.
    for (const Quantity& q : {Quantity{"2", "2 Pcs x 10.000,00"}, Quantity{"+3", "+3 Pcs x 10.000,00"},
                              Quantity{"1.5", ""}, Quantity{"2,00", ""}, Quantity{"0", ""}, Quantity{"-1", ""},
                              Quantity{"", ""}})
        EXPECT_EQ(Cell::quantityText(*line("P", "1", q.quantity)), q.shown) << q.quantity.toStdString();
    // Parentheses mean a negative amount only as a pair; a lone closing one leaves the text as it
    // came.
    EXPECT_EQ(Cell::amountText("(150.000,00)"), "-150.000,00");
    EXPECT_EQ(Cell::amountText("150.000,00)"), "150.000,00)");
}

TEST_F(SalesByCustomerDetailTest, ADocumentOpensByItsKindOrElseByTheKindTheReportLists)
{
    auto report = filledReport();
    openFirstCustomer(report);
    struct Case {
        QString name;
        qint64 listed;
        qint64 opened;
    };
    // The exact name decides first: "Sales Invoice" gives 1 although 20 is listed. The comparison
    // minds upper and lower case, so "sales invoice" falls back to the listed kind and gives 3
    // when 3 is listed. A listed 29 is not passed on; the result is then 1.
    const QList<Case> cases{{"Sales Invoice", 20, 1}, {"Sales Order", 1, 3},     {"Sales Quote", 1, 20},
                            {"sales invoice", 1, 1},  {"sales invoice", 3, 3},   {"", 20, 20},
                            {"Sales Return", 29, 1}};
    for (const Case& c : cases) {
        // Changing the filter after opening takes effect at once, because the screen reads it from
        // the shared report on every call.
        report->filter->transactionType = c.listed;
        ReportTransactionSalesData transaction;
        transaction.type = c.name;
        EXPECT_EQ(screen->documentTypeOf(transaction), c.opened) << c.name.toStdString() << " " << c.listed;
    }

    // The last case above left 29 in the filter, so a known kind is put back before a row is
    // tapped.
    report->filter->transactionType = 1;
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 1));
    advance(1000);
    auto* opened = qobject_cast<TransactionDetailController*>(navigationController()->topViewController());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened->detail(), nullptr);
    EXPECT_EQ(opened->detail()->type, TransactionTypeSalesInvoice);
    EXPECT_EQ(opened->detail()->ID, 3112);
}

TEST_F(SalesByCustomerDetailTest, AChangedDocumentReloadsThisCustomerOnACopyOfTheFilter)
{
    auto report = filledReport();
    report->filter->compareType = 8;
    report->filter->startDate = QDateTime(QDate(2021, 8, 1), QTime(0, 0));
    report->filter->endDate = QDateTime(QDate(2021, 8, 31), QTime(0, 0));
    report->filter->transactionType = TransactionTypeSalesOrder;
    // Keeps the filter object itself, to check later both that the report still points at it and
    // that no customer was added to it.
    const auto listFilter = report->filter;
    openFirstCustomer(report);

    // The document is passed as null: the request is built from the filter and the customer, so
    // the reload does not depend on it.
    screen->shouldReloadPage(nullptr, false);
    ASSERT_EQ(reports->calls.size(), 1);
    const QJsonObject query = reports->calls[0].query;
    EXPECT_EQ(query.value("compare_type").toString(), "custom");
    EXPECT_EQ(query.value("start_date").toString(), "01/08/2021");
    EXPECT_EQ(query.value("end_date").toString(), "31/08/2021");
    EXPECT_EQ(query.value("transaction_type_id").toString(), "3");
    EXPECT_EQ(query.value("person_id").toString(), "203");
    // The list's own report and filter are left as they were.
    EXPECT_NE(reports->calls[0].report, report);
    EXPECT_EQ(report->filter, listFilter);
    EXPECT_TRUE(listFilter->customers.isEmpty());
    EXPECT_FALSE(report->toParam(std::nullopt).contains("person_id"));
    EXPECT_TRUE(spinning());

    reports->answerFixture("reports/sales_by_customers_one.json");
    // Lets the work queued by the answer run before the screen is looked at.
    advance(0);
    EXPECT_FALSE(spinning());
    EXPECT_EQ(text("transactionCountLabel"), "1");
    EXPECT_EQ(text("totalValueLabel"), "Rp.4.000.000,00");
    EXPECT_EQ(text("transactionTitleLabel"), platform::localized("ProductDetail-Transaction", "Product"));
    EXPECT_EQ(table()->numberOfSections(), 1);
    // The answer replaces the customer shown, not the report, and the contact is not asked for a
    // second time.
    EXPECT_EQ(screen->report(), report);
    EXPECT_EQ(contacts->asked.size(), 1);

    // An answer without customers changes nothing.
    screen->shouldReloadPage(nullptr, false);
    reports->answerFixture("reports/sales_by_customers_empty.json");
    advance(0);
    EXPECT_EQ(text("transactionCountLabel"), "1");
}

TEST_F(SalesByCustomerDetailTest, ADeletedDocumentPopsItsScreenAndReloads)
{
    openFirstCustomer(filledReport());
    // A plain screen stands in for the document's, as popping does not depend on what lies on top.
    auto* documentScreen = new ViewController;
    navigationController()->pushViewController(documentScreen, false);
    processEvents();
    screen->shouldReloadPage(nullptr, true);
    advance(1000);
    EXPECT_EQ(navigationController()->topViewController(), screen.data());
    EXPECT_EQ(reports->calls.size(), 1);
}

TEST_F(SalesByCustomerDetailTest, AFailedReloadIsToldAndRetriedOnlyByTheUser)
{
    openFirstCustomer(filledReport());
    screen->shouldReloadPage(nullptr, false);
    // An object without the expected content counts as a failed reload, told in a toast, whereas
    // the lost connection below is told in a banner.
    reports->answer(QJsonObject{{"other", QJsonObject()}});
    advance(0);
    EXPECT_FALSE(spinning());
    ASSERT_NE(platform::ui::Toast::current(screen), nullptr);
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Invalid Response Format");

    screen->shouldReloadPage(nullptr, false);
    reports->fail(testsupport::failure(-1005, "The network connection was lost."));
    advance(0);
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()),
              platform::localized("NoConnection-Detail", "Common"));
    // Five seconds pass and the count stays at the two reloads started here, so nothing retries on
    // its own. The figures of the first load are still shown.
    advance(5000);
    EXPECT_EQ(reports->calls.size(), 2);
    EXPECT_EQ(text("transactionCountLabel"), "3");
}

TEST_F(SalesByCustomerDetailTest, TheHeaderFollowsTheListNearItsTopAndSnapsAfterAFlick)
{
    open(filledReport(), longCustomer(12));
    CollapsingHeaderView* header = screen->headerView();
    const int blockHeight = header->blockHeight();
    // Offset 30 below has to leave the block partly hidden, so the block must be higher than that.
    // The next check makes sure the list is tall enough to move the header at all.
    ASSERT_GT(blockHeight, 30);
    ASSERT_GT(table()->contentSize().height(), header->stillContentHeight());

    table()->setContentOffset(QPoint(0, 20));
    // The header moves up point for point with the list. The title is still hidden at 20 and is
    // shown by 30.
    EXPECT_EQ(header->offset(), -20);
    EXPECT_FALSE(titleShown());
    table()->setContentOffset(QPoint(0, 30));
    EXPECT_EQ(header->offset(), -30);
    EXPECT_TRUE(titleShown());

    // A flick that leaves the block partly hidden opens it.
    screen->scrollViewDidEndDecelerating(table());
    EXPECT_EQ(header->offset(), 0);
    EXPECT_FALSE(titleShown());
    // Once the settling time is over, the header's own record of the scroll position has to match
    // the table's again, or the next scroll would start from a wrong place.
    advance(CollapsingHeaderView::kSettleMs);
    EXPECT_EQ(header->currentOffsetY(), table()->contentOffset().y());

    // Scrolling on past the block stops the header at minus its height: 400 points of scroll do
    // not give an offset of -400.
    table()->setContentOffset(QPoint(0, 400));
    EXPECT_EQ(header->offset(), -blockHeight);
    // A block that is wholly hidden is already at rest, so the end of a flick leaves it closed.
    screen->scrollViewDidEndDecelerating(table());
    EXPECT_EQ(header->offset(), -blockHeight);
    EXPECT_TRUE(titleShown());
    processEvents();
    EXPECT_EQ(header->height(), 0);
    screenshot("reports/sales_by_customer_detail-collapsed");
}

TEST_F(SalesByCustomerDetailTest, AShortListNeverMovesTheHeader)
{
    openFirstCustomer(filledReport());
    // On the long list 30 points were enough to show the title. Here 40 change nothing, because
    // three transactions do not fill the height the header asks for before it moves.
    table()->setContentOffset(QPoint(0, 40));
    EXPECT_EQ(screen->headerView()->offset(), 0);
    EXPECT_FALSE(titleShown());
}

}  // namespace
