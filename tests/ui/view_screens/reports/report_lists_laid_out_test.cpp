// The view-based report lists' and filters' numbers as they lie on the phone, at both phone
// shapes: the sales-by-customer list and its detail (section headers and footers), the report
// filter's tag chips, the cash-flow filter's list titles, the customer filter's chips and the tag
// picker's rows and footer. Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "../../screens/reports/fake_report_view_model.h"
#include "../../screens/reports/report_filter_fixtures.h"
#include "ui/screens/reports/customer_filter_support.h"
#include "ui/screens/reports/fake_contacts.h"
#include "ui/screens/reports/fake_reports.h"

#include "components/appearance_util.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_layout.h"
#include "models/contact.h"
#include "models/report_customer_data.h"
#include "models/sale_customer_report.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/image_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_font.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"
#include "utils/uifont_ext.h"
#include "view_screens/reports/cells/report_filter_select_tag_cell.h"
#include "view_screens/reports/report_cash_flow_filter_view.h"
#include "view_screens/reports/report_cash_flow_filter_view_controller.h"
#include "view_screens/reports/report_customer_filter_view_controller.h"
#include "view_screens/reports/report_filter_select_tag_view.h"
#include "view_screens/reports/report_filter_select_tag_view_controller.h"
#include "view_screens/reports/report_filter_view.h"
#include "view_screens/reports/report_filter_view_controller.h"
#include "view_screens/reports/sales_by_customer_detail_view_controller.h"
#include "view_screens/reports/sales_by_customer_view_controller.h"

#include <QFontInfo>
#include <QPushButton>

#include <cmath>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

// The view-based report's side of its filter; the laid-out tables only need one to open it.
class ViewFilterReceiver : public QObject, public ReportCustomerFilterViewControllerDelegate {
public:
    // Left empty because the layout test never applies the filter; it needs a receiver only so the
    // filter can be built.
    void filterCustomerReport(const std::shared_ptr<Report>&) override {}
};

// Must stay longer than one chip line at both phone widths. The wrapped-chip numbers depend on it
// taking a line of its own and needing more than one line of text.
const QString kLongName = QStringLiteral("A tag whose name is far too long to stay on one line of the chip list");

// Signs in as an owner before each test, and offers a way to present a screen for the filters that
// are shown modally rather than pushed or shown directly.
class ReportListsLaidOut : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }
    // Presents `screen` in a stack of its own over a plain screen, as the report screens do.
    template <class T>
    T* present(T* screen)
    {
        // The plain controller is shown first because a screen can only be presented from one
        // already on show. Advancing by the transition's length lets the presentation finish, so
        // frames are read at rest.
        auto* opener = show(new platform::ui::ViewController);
        opener->presentViewController(new LKNavigationViewController(screen), false);
        advance(platform::ui::Window::kTransitionMs);
        return screen;
    }
};

// The customer list: the top bar 44 points below the top inset, a 40-point header over the
// customers and no footer (the 0.001 points given take no whole pixel).
TEST_F(ReportListsLaidOut, NumbersOnTheSalesByCustomerList)
{
    // Each phone shape gets a screen of its own, built after the size is set and closed at the end
    // of the pass. A value read from an earlier pass's widgets would belong to the other shape.
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        // The test keeps a shared hold on the call record while the screen owns the view model
        // built on it. That is how the test can answer a request after handing the view model
        // over.
        auto calls = std::make_shared<reporttest::ReportCalls>();
        auto report = reporttest::filledSalesReport();
        auto* screen = qobject_cast<SalesByCustomerViewController*>(ReportRoutes::makeSalesByCustomerView(report, false));
        ASSERT_TRUE(screen);
        // Set before the screen is shown, because showing it is what sends the request the test
        // answers below.
        screen->setViewModel(std::make_unique<reporttest::FakeReports>(calls));
        show(screen, Container::Navigation);
        processEvents();
        // Stops here if no request was made; otherwise there would be nothing to answer and the
        // rows below would measure an empty table.
        ASSERT_FALSE(calls->calls.isEmpty());
        calls->answerFixture("reports/sales_by_customers.json");
        advance(0);
        platform::ui::TableView* table = screen->tableView();
        ASSERT_GT(table->numberOfRowsInSection(0), 0);
        auto* bar = find<QWidget>(QStringLiteral("topBar"), screen);
        // Each row holds a label, the expected number and a function that measures it. The
        // expected bar height follows the phone's inset: with an inset of 20 it is 64.
        testsupport::expectLaidOut({
            {"top bar height", 44 + Helpers::getTopPadding(), [&] { return bar->height(); }},
            {"header height", 40, [&] { return testsupport::laidOutHeaderHeight(table, 0); }},
            {"header width", phone.width(), [&] { return table->headerViewForSection(0)->width(); }},
            {"footer height", 0, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
        });
        close();
    }
}

// A customer's transactions: a 40-point date header over each day and, under it, a 1-point line
// in E2E2E2 as wide as the screen.
TEST_F(ReportListsLaidOut, NumbersOnTheSalesByCustomerDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto report = reporttest::filledSalesReport();
        auto reports = std::make_shared<reporttest::ReportCalls>();
        auto contacts = std::make_shared<reporttest::ContactCalls>();
        // The screen gets a copy of the first customer, so it does not share that object with the
        // report.
        auto* screen = qobject_cast<SalesByCustomerDetailViewController*>(
            ReportRoutes::makeSalesByCustomerDetailView(report, report->reportCustomer->customers[0]->copy()));
        ASSERT_TRUE(screen);
        screen->setViewModel(std::make_unique<reporttest::FakeReports>(reports));
        screen->setContactViewModel(std::make_unique<reporttest::FakeContacts>(contacts));
        show(screen, Container::Navigation);
        processEvents();
        platform::ui::TableView* table = screen->tableView();
        // Nothing has been answered at this point, so the sections must come from the customer
        // handed to the screen, not from a reply of either fake view model.
        ASSERT_GT(table->numberOfSections(), 0);
        // Built in a loop because the number of days depends on the customer. The measuring
        // functions run later, in expectLaidOut, so they capture the section by value; by then the
        // loop variable is gone.
        QList<testsupport::LaidOutNumber> rows;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            rows.append({QStringLiteral("day %1's header height").arg(section), 40,
                         [table, section] { return testsupport::laidOutHeaderHeight(table, section); }});
            rows.append({QStringLiteral("day %1's footer height").arg(section), 1,
                         [table, section] { return testsupport::laidOutFooterHeight(table, section); }});
        }
        testsupport::expectLaidOut(rows);
        QWidget* line = table->footerViewForSection(0);
        ASSERT_TRUE(line);
        // The height alone would not show that a line is drawn, so the painted top edge is checked
        // as well. The colour comparison yields true or false, which is matched against 1.
        testsupport::expectLaidOut({
            {"footer line width", phone.width(), [&] { return line->width(); }},
            {"footer line painted E2E2E2", 1, [&] { return testsupport::paintedTopEdgeColor(line) == QColor(0xE2, 0xE2, 0xE2); }},
            {"footer line 1 high", 1, [&] { return testsupport::paintedTopEdgeWidth(line); }},
        });
        close();
    }
}

// The report filter's tag chips: 8 points of inset all round and between the chips and the lines;
// a one-line chip 32 + its text + 18 wide and 33 high; a name too long for one line makes a chip
// as wide as the list less 32 and 16 higher than its text.
TEST_F(ReportListsLaidOut, NumbersOnTheReportFiltersTagChips)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto report = testsupport::reportOfType(ReportTypeProfitLoss);
        report->nameEN = QStringLiteral("Profit & Loss");
        auto* screen = present(qobject_cast<ReportFilterViewController*>(ReportRoutes::makeReportFilterView(report)));
        ASSERT_TRUE(screen);
        // The tags are put on the screen's own filter and sent back by notification, under the
        // filter key. This fills the chip list without opening the tag picker.
        auto edited = screen->filter();
        // Two short names share the first line and the long one falls to the second. The rows
        // below rely on this: chips 0 and 1 give the space across, chips 0 and 2 the space between
        // lines.
        edited->tags = {reportfilterfixtures::tagOf(1, QStringLiteral("Jakarta")), reportfilterfixtures::tagOf(2, QStringLiteral("Retail")), reportfilterfixtures::tagOf(3, kLongName)};
        platform::NotificationCenter::defaultCenter().post(kNotificationReportFilterTagFinish, nullptr,
                                                           {{NotificationKey::kFilter, QVariant::fromValue(edited)}});
        processEvents();
        platform::ui::CollectionView* list = screen->mView()->collectionViewTag();
        // The chip lookup below does not check for a missing cell, so the count has to be right
        // before any chip is measured.
        ASSERT_EQ(list->numberOfItemsInSection(0), 3);
        const auto chip = [list](int item) { return list->cellForItemAtIndexPath(IndexPath::forRow(item, 0)); };
        // Has to be the face the chips draw with, since the expected widths and heights are worked
        // out from text measured in it.
        const QFont face = UIFontExt::customRegularFont(14);
        // The widest a chip may be. In a list 375 wide that is 343, which leaves 343 - 32 - 20 =
        // 291 for the text; a one-line text filling that room makes a chip of 291 + 32 + 18 = 341,
        // still within the limit.
        const double fullWidth = list->width() - 32;
        const auto measured = [&](const QString& text) {
            // The height of 1000 is just ample room, so a wrapped name is measured at its full
            // height instead of being cut off.
            return AppearanceUtil::estimatedSizeWithWithString(text, face, QSizeF(fullWidth - 32 - 20, 1000));
        };
        // QRect's right() and bottom() name the last pixel inside, hence the + 1 to reach the
        // outer edge. A chip at 8 that is 100 wide has right() 107 and its edge at 108, so a
        // neighbour starting at 116 is 8 away. Text sizes are rounded up because widgets are whole
        // pixels wide and high.
        testsupport::expectLaidOut({
            {"first chip's left inset", 8, [&] { return frameIn(chip(0), list).left(); }},
            {"first chip's top inset", 8, [&] { return frameIn(chip(0), list).top(); }},
            {"one-line chip height", 33, [&] { return chip(0)->height(); }},
            {"one-line chip width", std::ceil(measured(QStringLiteral("Jakarta")).width()) + 32 + 18,
             [&] { return chip(0)->width(); }},
            {"space between chips", 8, [&] { return frameIn(chip(1), list).left() - (frameIn(chip(0), list).right() + 1); }},
            {"wrapped chip width", fullWidth, [&] { return chip(2)->width(); }},
            {"wrapped chip height", std::ceil(measured(kLongName).height()) + 16, [&] { return chip(2)->height(); }},
            {"space between lines", 8, [&] { return frameIn(chip(2), list).top() - (frameIn(chip(0), list).bottom() + 1); }},
            {"bottom inset", 8, [&] { return list->height() - (frameIn(chip(2), list).bottom() + 1); }},
        });
        close();
    }
}

// The cash-flow filter's two lists title their choice in 17 points.
TEST_F(ReportListsLaidOut, NumbersOnTheCashFlowFilter)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto report = std::make_shared<ReportCashFlow>();
        // One layout, marked as selected, gives the layout list a choice to show as its title.
        auto* screen = qobject_cast<ReportCashFlowFilterViewController*>(
            ReportRoutes::makeCashFlowFilterView(report, ReportCashFlowLayout::initWithArray(QJsonArray{QJsonObject{
                                                             {"id", 301}, {"template_name", "Standard"}, {"selected", true}}})));
        ASSERT_TRUE(screen);
        show(screen, Container::Navigation);
        processEvents();
        // Both popovers hold a button of the same name, so each search starts inside its own
        // popover; a search from the screen could find the wrong one.
        auto* layout = testsupport::findIn<QPushButton>(screen->mView()->popoverLayout(), QStringLiteral("button"));
        auto* period = testsupport::findIn<QPushButton>(screen->mView()->popoverPeriod(), QStringLiteral("button"));
        testsupport::expectLaidOut({
            {"layout title's face", 17, [&] { return testsupport::fontSizeOf(layout); }},
            {"period title's face", 17, [&] { return testsupport::fontSizeOf(period); }},
        });
        close();
    }
}

// The customer filter's chips: each its name's width at 16 points plus 36, never wider than the
// screen less 32, and 36 high; 8 between chips, none between lines; the chip area 69 high while
// the chips fit one line, else their height plus 4 plus 33.
TEST_F(ReportListsLaidOut, NumbersOnTheCustomerFiltersChips)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto report = std::make_shared<Report>();
        report->type = ReportTypeSalesCustomer;
        // The filter starts with no customers, which is the state that shows the single All chip
        // measured first.
        report->filter = std::make_shared<ReportFilter>();
        // Declared before the screen and inside the loop, so it lives until after close() and the
        // screen never outlasts the receiver it was given.
        ViewFilterReceiver receiver;
        auto* screen = present(qobject_cast<ReportCustomerFilterViewController*>(
            ReportRoutes::makeCustomerFilterView(report, &receiver)));
        ASSERT_TRUE(screen);
        auto* list = find<platform::ui::CollectionView>(QStringLiteral("collectionView"));
        auto* area = find<QWidget>(QStringLiteral("parentCollection"));
        const auto chip = [list](int item) { return list->cellForItemAtIndexPath(IndexPath::forRow(item, 0)); };
        const QFont face = UIFontExt::fontWithName(Constants::FontName::sFProTextRegular, 16);
        // On a phone 375 wide the cap is 343: a name 60.4 wide gives 96.4, rounded up to 97, while
        // one 500 wide would give 536 and is held to 343. The cast is there because std::min needs
        // both values to be of one type.
        const auto chipWidth = [&](const QString& name) {
            return std::ceil(std::min(Helpers::findWidthForText(name, 20, face) + 36, double(phone.width() - 32)));
        };
        // On one line the area is 36 + 33 = 69; the extra 4 is not counted until the chips take a
        // second line.
        testsupport::expectLaidOut({
            {"the All chip's height", 36, [&] { return chip(0)->height(); }},
            {"the All chip's width", chipWidth(QStringLiteral("All")), [&] { return chip(0)->width(); }},
            {"chip area on one line", 69, [&] { return area->height(); }},
        });

        // The first two names fit side by side, and the third reaches the width cap and so takes
        // the second line alone, which gives the two-line numbers below.
        const QStringList names{QStringLiteral("Budi Santoso"), QStringLiteral("PT Maju Jaya"),
                                QStringLiteral("A customer whose name is far wider than any phone can show on one chip")};
        for (int i = 0; i < names.size(); ++i) {
            auto customer = std::make_shared<Contact>();
            // The IDs run from 1 to 3, so the three picks are distinct customers.
            customer->ID = i + 1;
            customer->displayName = names[i];
            // Hands each customer to the screen as a pick and lets the list settle before the next
            // one.
            screen->selectedContact(customer);
            advance(0);
        }
        // Three and not four: once customers are picked, the All chip is no longer in the list, so
        // chip 0 is now the first customer.
        ASSERT_EQ(list->numberOfItemsInSection(0), 3);
        // Two lines make the list 2 * 36 + 4 = 76 high and the area 76 + 33 = 109.
        testsupport::expectLaidOut({
            {"chip height", 36, [&] { return chip(0)->height(); }},
            {"chip width", chipWidth(names[0]), [&] { return chip(0)->width(); }},
            {"space between chips", 8, [&] { return frameIn(chip(1), list).left() - (frameIn(chip(0), list).right() + 1); }},
            {"widest chip", phone.width() - 32, [&] { return chip(2)->width(); }},
            {"no space between lines", 0, [&] { return frameIn(chip(2), list).top() - (frameIn(chip(0), list).bottom() + 1); }},
            {"chip list's height", 2 * 36 + 4, [&] { return list->height(); }},
            {"chip area over two lines", 2 * 36 + 4 + 33, [&] { return area->height(); }},
        });
        close();
    }
}

// The tag picker: each row's mark 20 by 20, its right edge 16 in from the row's and centred on
// the row; the end-of-list footer 44 high and as wide as the list, every other footer none (the
// 0.1 points given take no whole pixel).
TEST_F(ReportListsLaidOut, NumbersOnTheTagPicker)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto model = std::make_unique<FakeReportViewModel>();
        // Taken before the model is moved into the screen, since the pointer is null after the
        // move. The shared log is the test's way to the requests the screen makes.
        auto log = model->log;
        auto* screen = new ReportFilterSelectTagViewController(std::move(model));
        // Serves as the root of the navigation stack, so that the picker is pushed on top of
        // another screen.
        auto* below = new platform::ui::ViewController;
        show(below, Container::Navigation);
        below->navigationController()->pushViewController(screen, false);
        processEvents();
        ASSERT_FALSE(log->tagCalls.isEmpty());
        ReportFilterSelectTagViewController::Tags tags;
        for (int i = 1; i <= 3; ++i)
            tags << reportfilterfixtures::tagOf(i, QStringLiteral("Branch %1").arg(i));
        // Answers the latest request through the completion it was recorded with; the tags become
        // the table's rows once the events have been processed.
        log->tagCalls.last().completion(tags, std::nullopt);
        processEvents();
        platform::ui::TableView* table = screen->mView()->tableView();
        ASSERT_GT(table->numberOfSections(), 0);
        // The last section carries the end-of-list footer, so it is checked apart from the
        // sections before it.
        const int last = table->numberOfSections() - 1;
        ASSERT_GT(table->numberOfRowsInSection(0), 0);
        // Called for its effect, not its result: the row has to be laid out before its cell is
        // fetched and measured.
        testsupport::laidOutRowHeight(table, IndexPath::forRow(0, 0));
        auto* cell = qobject_cast<ReportFilterSelectTagCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(cell);
        QWidget* mark = cell->imgSelected();
        QWidget* footer = table->footerViewForSection(last);
        ASSERT_TRUE(footer);
        QList<testsupport::LaidOutNumber> rows{
            {"mark width", 20, [&] { return mark->width(); }},
            {"mark height", 20, [&] { return mark->height(); }},
            {"mark in from the right", 16, [&] { return cell->width() - (frameIn(mark, cell).right() + 1); }},
            // Centred to the whole pixel: an odd room above and below splits one pixel apart.
            {"mark centred", 0, [&] {
                 // Compares the room above the mark with the room below it. In a row 45 high, a
                 // 20-point mark at 12 leaves 13 below, so they are 1 apart and count as 0; a
                 // difference of 2 or more is returned as it is and fails the row.
                 const int apart = std::abs(frameIn(mark, cell).top() - (cell->height() - (frameIn(mark, cell).bottom() + 1)));
                 return apart <= 1 ? 0 : apart;
             }},
            {"end footer height", 44, [&] { return testsupport::laidOutFooterHeight(table, last); }},
            {"end footer width", table->width(), [&] { return footer->width(); }},
        };
        // Stops short of the last section, whose footer is 44 high. With a single section this
        // adds no rows.
        for (int section = 0; section < last; ++section)
            rows.append({QStringLiteral("section %1's footer").arg(section), 0,
                         [table, section] { return testsupport::laidOutFooterHeight(table, section); }});
        testsupport::expectLaidOut(rows, 0.0);
        close();
    }
}

}  // namespace
