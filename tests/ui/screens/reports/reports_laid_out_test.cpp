// The report screens' numbers as they lie on the phone, at both phone shapes: the report detail's
// header bar and download button, the cash-flow report's filter button, lines, tables, download
// button and scrolled room, the drill-down's rows and account card, and the sales-by-customer list
// and customer detail's headers and footers. Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"

#include "fake_contacts.h"
#include "fake_report_view_model.h"
#include "fake_reports.h"
#include "report_filter_fixtures.h"

#include "components/appearance_util.h"
#include "components/lk_navigation_view_controller.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/ui/collection_view.h"
#include "screens/reports/cells/tag_cell_new.h"
#include "components/lk_popover_view.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/reports/filter/report_filter_tag_view.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"
#include "components/lk_token_select_view.h"
#include "customer_filter_support.h"
#include "utils/uifont_ext.h"

#include "models/account.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_customer_data.h"
#include "models/report_data.h"
#include "models/sale_customer_report.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_controller.h"
#include "screens/reports/cash_flow/report_cash_flow_detail_view_new.h"
#include "screens/reports/detail/report_detail_controller.h"
#include "screens/reports/drill_down/report_account_detail_view.h"
#include "screens/reports/drill_down/report_account_detail_view_controller.h"
#include "screens/reports/drill_down/report_data_detail_view_controller.h"
#include "screens/reports/report_routes.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"
#include "screens/reports/sales_customer/sales_by_customer_detail_controller.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "platform/user_defaults.h"
#include "components/lk_label.h"
#include "models/report_group.h"
#include "screens/reports/report_view_model.h"
#include "screens/reports/menu/report_view.h"
#include "screens/reports/menu/reports_view_controller.h"
#include "screens/reports/menu/reports_controller.h"

#include <QFontInfo>

#include <cmath>
#include <QJsonArray>
#include <QPushButton>
#include <QTest>

using platform::ui::IndexPath;
using testsupport::frameIn;
using testsupport::phoneName;

namespace {

class ReportsLaidOut : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
    }
    // A download button `size` across whose items are titled in 14 points, with `icon`-point icons
    // where a size is given.
    static QList<testsupport::LaidOutNumber> downloadNumbers(platform::ui::FloatingActionButton* button, int size,
                                                             int icon = 0)
    {
        QList<testsupport::LaidOutNumber> rows{
            {"download button width", size, [button] { return button->width(); }},
            {"download button height", size, [button] { return button->height(); }},
        };
        for (platform::ui::FloatingActionButtonItem* item : button->items()) {
            rows.append({item->objectName() + QStringLiteral("'s face"), 14, [item] { return QFontInfo(item->titleFont()).pixelSize(); }});
            if (icon > 0)
                rows.append({item->objectName() + QStringLiteral("'s icon"), icon, [item] { return item->iconSize().width(); }});
        }
        return rows;
    }
};

// The height a section view takes as its own layout needs it, at its laid-out width.
int ownHeight(const QWidget* view)
{
    return view->hasHeightForWidth() ? view->heightForWidth(view->width()) : view->sizeHint().height();
}

// The band a section keeps above its rows (its header) and below them (its footer) as they lie,
// also for a section without rows: from the widget above it to the first widget of the next.
int bandAbove(platform::ui::TableView* table, int section)
{
    if (table->numberOfRowsInSection(section) > 0)
        return testsupport::laidOutHeaderHeight(table, section);
    if (QWidget* header = table->headerViewForSection(section); header && header->isVisible())
        return header->height();
    QWidget* below = table->footerViewForSection(section);
    if (!below || !below->isVisible())
        return -1;
    QWidget* above = table->footerViewForSection(section - 1);
    if (!above || !above->isVisible()) {
        const int rows = table->numberOfRowsInSection(section - 1);
        above = rows > 0 ? table->cellForRowAtIndexPath(IndexPath::forRow(rows - 1, section - 1)) : nullptr;
    }
    return above ? frameIn(below, table).top() - (frameIn(above, table).bottom() + 1) : -1;
}

// The report detail: its header bar the top inset plus 44 points; the download button 64 across;
// then, for a balance sheet and a profit and loss, each section's header and footer: the account
// sections' header views ("Assets", "Liability & Equity", "Primary Income/Expense") and the five
// account sections' footer views as high as their own layout needs, every other header and the
// currency's and notes' footers none (the 0.001 points given take no whole pixel).
TEST_F(ReportsLaidOut, NumbersOnTheReportDetail)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        for (const auto& [type, key] : {std::pair{ReportTypeProfitLoss, "profit_and_loss"}, std::pair{ReportTypeBalanceSheet, "balance_sheet"}}) {
            SCOPED_TRACE(key);
            auto report = testsupport::reportOfType(type);
            report->nameEN = type == ReportTypeProfitLoss ? QStringLiteral("Profit & Loss") : QStringLiteral("Balance Sheet");
            auto* screen = new ReportDetailController;
            auto log = giveFakeReports(screen);
            screen->setReport(report);
            show(screen, Container::Navigation);
            processEvents();
            ASSERT_TRUE(answerReportDetail(*log, key));
            processEvents();
            QWidget* bar = find<QWidget>(QStringLiteral("naviView"), screen);
            QList<testsupport::LaidOutNumber> rows{
                {"header bar height", 44 + Helpers::getTopPadding(), [&] { return bar->height(); }},
                {"header bar width", phone.width(), [&] { return bar->width(); }},
            };
            ASSERT_TRUE(screen->downloadButton());
            rows += downloadNumbers(screen->downloadButton(), 64);
            platform::ui::TableView* table = find<platform::ui::TableView>(QStringLiteral("tableView"), screen);
            // The sections as the table shows them: currency, the account sections, notes.
            const int sections = table->numberOfSections();
            ASSERT_EQ(sections, type == ReportTypeProfitLoss ? 5 : 4);
            for (int section = 0; section < sections; ++section) {
                const bool accounts = section > 0 && section < sections - 1;
                const bool headed = type == ReportTypeBalanceSheet ? accounts : section == 1;
                // Lay the section out on screen first.
                if (table->numberOfRowsInSection(section) > 0)
                    testsupport::laidOutRowHeight(table, IndexPath::forRow(0, section));
                else
                    table->scrollToRow(IndexPath::forRow(0, sections - 1), platform::ui::TableView::ScrollPosition::Bottom);
                processEvents();
                const QString name = QStringLiteral("section %1's ").arg(section);
                if (headed) {
                    QWidget* header = table->headerViewForSection(section);
                    ASSERT_TRUE(header) << section;
                    rows.append({name + QStringLiteral("header as its view needs"), ownHeight(header),
                                 [table, section] { return bandAbove(table, section); }});
                } else {
                    rows.append({name + QStringLiteral("no header"), 0, [table, section] { return bandAbove(table, section); }});
                }
                if (accounts) {
                    QWidget* footer = table->footerViewForSection(section);
                    ASSERT_TRUE(footer) << section;
                    rows.append({name + QStringLiteral("footer as its view needs"), ownHeight(footer),
                                 [footer] { return footer->isVisible() ? footer->height() : -1; }});
                } else if (table->numberOfRowsInSection(section) > 0) {
                    rows.append({name + QStringLiteral("no footer"), 0, [table, section] { return testsupport::laidOutFooterHeight(table, section); }});
                }
            }
            testsupport::expectLaidOut(rows);
            close();
        }
    }
}

// The cash-flow report: the filter button 30 by 30; every line 32 high and each activity's table
// as tall as its lines; the download button 50 across, 80 points above the foot; the page scrolls
// past the end-of-page line by at least 105 points, clear of the button.
TEST_F(ReportsLaidOut, NumbersOnTheCashFlowReport)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto* screen = qobject_cast<ReportCashFlowDetailController*>(ReportRoutes::makeCashFlowDetail());
        ASSERT_TRUE(screen);
        auto log = giveFakeReports(screen);
        show(screen, Container::Navigation);
        processEvents();
        ASSERT_TRUE(answerCashFlowScreen(*log));
        advance(0);
        advance(500);
        ReportCashFlowDetailViewNew* view = screen->mView();
        auto* filter = find<QPushButton>(QStringLiteral("btnFilter"));
        QList<testsupport::LaidOutNumber> rows{
            {"filter button width", 30, [&] { return filter->width(); }},
            {"filter button height", 30, [&] { return filter->height(); }},
        };
        for (const auto type : {ReportCashFlowActivityType::ReportCashFlowTypeOperating,
                                ReportCashFlowActivityType::ReportCashFlowTypeInvesting,
                                ReportCashFlowActivityType::ReportCashFlowTypeFinancing}) {
            platform::ui::TableView* table = view->table(type);
            ASSERT_TRUE(table);
            const int lines = table->numberOfRowsInSection(0);
            const QString name = QStringLiteral("activity %1").arg(int(type));
            rows.append({name + QStringLiteral("'s table height"), 32 * lines, [table] { return table->height(); }});
            for (int line = 0; line < lines; ++line)
                rows.append({name + QStringLiteral(" line %1 height").arg(line), 32,
                             [table, line] { return testsupport::laidOutRowHeight(table, IndexPath::forRow(line, 0)); }});
        }
        platform::ui::FloatingActionButton* download = view->btnDownload();
        rows += downloadNumbers(download, 50, 24);
        rows += {
            {"download button above the foot", 80, [&] { return view->height() - (frameIn(download, view).bottom() + 1); }},
            // The page scrolls at least 105 points past the end-of-page line; the room the list
            // keeps for the floating button (its 80-point lift, its 50 points and its spacing) is
            // more, so that the line scrolls clear of the button.
            {"room past the end-of-page line at least 105", 1, [&] {
                 platform::ui::ScrollView* scroll = view->scrollView();
                 scroll->setContentOffset(QPoint(0, scroll->contentSize().height()));
                 processEvents();
                 return scroll->height() - (frameIn(view->endOfPageView(), scroll).bottom() + 1) >= 105;
             }},
            {"end-of-page line clear of the download button", 1,
             [&] { return frameIn(view->endOfPageView(), view).bottom() < frameIn(download, view).top(); }},
        };
        testsupport::expectLaidOut(rows);
        close();
    }
}

// The drill-down: every account row 32 high whatever its name; the account card's corners 8.
TEST_F(ReportsLaidOut, NumbersOnTheDrillDown)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        ReportCashFlow report;
        report.setupDetailWithDictionary(testsupport::fixtureObject("reports/cash_flow.json").value("cash_flow").toObject());
        ASSERT_FALSE(report.dataList.isEmpty());
        auto line = std::make_shared<ReportData>(*report.dataList.at(0)->dataList.at(0));
        auto* detail = qobject_cast<ReportDataDetailViewController*>(ReportRoutes::makeReportDataDetail(
            QStringLiteral("Cash Flow"), line, QStringLiteral("Rp"), QStringLiteral("01/03/2024 - 31/03/2024")));
        ASSERT_TRUE(detail);
        show(detail, Container::Navigation);
        processEvents();
        platform::ui::TableView* accounts = detail->mView()->tblAccountList();
        QList<testsupport::LaidOutNumber> rows;
        for (int row = 0; row < accounts->numberOfRowsInSection(0); ++row)
            rows.append({QStringLiteral("account row %1 height").arg(row), 32,
                         [accounts, row] { return testsupport::laidOutRowHeight(accounts, IndexPath::forRow(row, 0)); }});
        testsupport::expectLaidOut(rows);
        close();

        auto* opener = show(new platform::ui::ViewController);
        auto account = std::make_shared<Account>();
        account->name = QStringLiteral("Kas Kecil");
        auto* card = qobject_cast<ReportAccountDetailViewController*>(ReportRoutes::makeAccountDetail(account));
        ASSERT_TRUE(card);
        opener->presentViewController(card, false);
        advance(platform::ui::Window::kTransitionMs);
        testsupport::expectLaidOut({
            {"account card's corners", 8, [&] { return testsupport::cornerRadiusOf(card->mView()->containerView()); }},
        });
        close();
    }
}

// The customer list: the top bar the top inset plus 44 points, a 40-point header over the
// customers and no footer (0.001 points, no whole pixel); a customer's detail: a 40-point date
// header over each day and under it a 1-point line in E2E2E2 as wide as the screen.
TEST_F(ReportsLaidOut, NumbersOnTheSalesByCustomerScreens)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto calls = std::make_shared<reporttest::ReportCalls>();
        auto report = reporttest::filledSalesReport();
        auto* list = qobject_cast<SalesByCustomerController*>(ReportRoutes::makeSalesByCustomer(report, false));
        ASSERT_TRUE(list);
        list->setViewModel(std::make_unique<reporttest::FakeReports>(calls));
        show(list, Container::Navigation);
        processEvents();
        ASSERT_FALSE(calls->calls.isEmpty());
        calls->answerFixture("reports/sales_by_customers.json");
        advance(0);
        platform::ui::TableView* customers = list->tableView();
        ASSERT_GT(customers->numberOfRowsInSection(0), 0);
        auto* bar = find<QWidget>(QStringLiteral("topBar"), list);
        testsupport::expectLaidOut({
            {"top bar height", 44 + Helpers::getTopPadding(), [&] { return bar->height(); }},
            {"header height", 40, [&] { return testsupport::laidOutHeaderHeight(customers, 0); }},
            {"footer height", 0, [&] { return testsupport::laidOutFooterHeight(customers, 0); }},
        });
        close();

        auto reports = std::make_shared<reporttest::ReportCalls>();
        auto contacts = std::make_shared<reporttest::ContactCalls>();
        auto* detail = qobject_cast<SalesByCustomerDetailController*>(
            ReportRoutes::makeSalesByCustomerDetail(report, report->reportCustomer->customers[0]->copy()));
        ASSERT_TRUE(detail);
        detail->setViewModel(std::make_unique<reporttest::FakeReports>(reports));
        detail->setContactViewModel(std::make_unique<reporttest::FakeContacts>(contacts));
        show(detail, Container::Navigation);
        processEvents();
        platform::ui::TableView* days = detail->tableView();
        ASSERT_GT(days->numberOfSections(), 0);
        QList<testsupport::LaidOutNumber> rows;
        for (int section = 0; section < days->numberOfSections(); ++section) {
            rows.append({QStringLiteral("day %1's header").arg(section), 40,
                         [days, section] { return testsupport::laidOutHeaderHeight(days, section); }});
            rows.append({QStringLiteral("day %1's footer").arg(section), 1,
                         [days, section] { return testsupport::laidOutFooterHeight(days, section); }});
        }
        testsupport::expectLaidOut(rows);
        QWidget* line = days->footerViewForSection(0);
        ASSERT_TRUE(line);
        testsupport::expectLaidOut({
            {"footer line width", phone.width(), [&] { return line->width(); }},
            {"footer line painted E2E2E2", 1, [&] { return testsupport::paintedTopEdgeColor(line) == QColor(0xE2, 0xE2, 0xE2); }},
        });
        close();
    }
}

// The report filter's chips: 8 points of inset and spacing; a one-line chip its name's width plus
// 50 by 33, its corners half its height; a name that wraps a chip as wide as the list less 32 and
// 16 higher than the name (narrower than the screen less 32, the most a chip may take); the period
// and depth lists titled in 17 points.
TEST_F(ReportsLaidOut, NumbersOnTheReportFiltersChips)
{
    const QString longName = QStringLiteral("A tag whose name is far too long to stay on one line of the chip list");
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto report = Report::initSimpleReportWithType(ReportTypeProfitLoss);
        report->filter->tags = {reportfilterfixtures::tagOf(1, QStringLiteral("Jakarta")),
                                reportfilterfixtures::tagOf(2, QStringLiteral("Retail")),
                                reportfilterfixtures::tagOf(3, longName)};
        auto* opener = show(new platform::ui::ViewController);
        auto* screen = qobject_cast<ReportFilterController*>(ReportRoutes::makeReportFilter(report));
        ASSERT_TRUE(screen);
        auto* stack = new LKNavigationViewController(screen);
        stack->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::FullScreen);
        opener->presentViewController(stack, false);
        advance(platform::ui::Window::kTransitionMs);
        platform::ui::CollectionView* list = screen->tagCollectionView();
        ASSERT_EQ(list->numberOfItemsInSection(0), 3);
        const auto chip = [list](int item) { return qobject_cast<TagCellNew*>(list->cellForItemAtIndexPath(IndexPath::forRow(item, 0))); };
        ASSERT_TRUE(chip(0) && chip(2));
        const double full = list->width() - 32;
        const QFont face = UIFontExt::customRegularFont(14);
        const auto measured = [&](const QString& name) {
            return AppearanceUtil::estimatedSizeWithWithString(name, face, QSizeF(full - 32 - 20, 1000));
        };
        testsupport::expectLaidOut({
            {"first chip's left inset", 8, [&] { return frameIn(chip(0), list).left(); }},
            {"first chip's top inset", 8, [&] { return frameIn(chip(0), list).top(); }},
            {"one-line chip height", 33, [&] { return chip(0)->height(); }},
            {"one-line chip width", std::ceil(measured(QStringLiteral("Jakarta")).width()) + 50, [&] { return chip(0)->width(); }},
            {"one-line chip's corners", 33 / 2.0, [&] { return testsupport::cornerRadiusOf(chip(0)->container()); }},
            {"space between chips", 8, [&] { return frameIn(chip(1), list).left() - (frameIn(chip(0), list).right() + 1); }},
            {"wrapped chip width", full, [&] { return chip(2)->width(); }},
            {"wrapped chip height", std::ceil(measured(longName).height()) + 16, [&] { return chip(2)->height(); }},
            {"space between lines", 8, [&] { return frameIn(chip(2), list).top() - (frameIn(chip(0), list).bottom() + 1); }},
            {"period list's title face", 17,
             [&] { return testsupport::fontSizeOf(testsupport::findIn<QPushButton>(screen->popoverPeriod(), QStringLiteral("button"))); }},
            {"depth list's title face", 17, [&] {
                 return testsupport::fontSizeOf(testsupport::findIn<QPushButton>(screen->popoverAccountDepth(), QStringLiteral("button")));
             }},
        }, 0.5);
        close();
    }
}

// The cash-flow filter's layout and period lists titled in 17 points; the customer filter's "All"
// chip 36 high in a chip area 69 high.
TEST_F(ReportsLaidOut, NumbersOnTheCashFlowAndCustomerFilters)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        auto* opener = show(new platform::ui::ViewController);
        auto cashFlow = std::make_shared<ReportCashFlow>();
        auto* filter = ReportRoutes::makeCashFlowFilter(
            cashFlow, ReportCashFlowLayout::initWithArray(QJsonArray{QJsonObject{{"id", 301}, {"template_name", "Standard"}, {"selected", true}}}));
        ASSERT_TRUE(filter);
        opener->presentViewController(new LKNavigationViewController(filter), false);
        advance(platform::ui::Window::kTransitionMs);
        const auto titleFace = [this](const char* list) {
            return testsupport::fontSizeOf(testsupport::findIn<QPushButton>(find<LKPopoverView>(QLatin1String(list)), QStringLiteral("button")));
        };
        testsupport::expectLaidOut({
            {"layout list's title face", 17, [&] { return titleFace("popoverLayout"); }},
            {"period list's title face", 17, [&] { return titleFace("popoverPeriod"); }},
        });
        close();

        auto report = std::make_shared<Report>();
        report->type = ReportTypeSalesCustomer;
        report->filter = std::make_shared<ReportFilter>();
        reporttest::FilterReceiver receiver;
        auto* customers = ReportRoutes::makeCustomerFilter(report, &receiver);
        ASSERT_TRUE(customers);
        opener = show(new platform::ui::ViewController);
        opener->presentViewController(new LKNavigationViewController(customers), false);
        advance(platform::ui::Window::kTransitionMs);
        auto* chips = find<platform::ui::CollectionView>(QStringLiteral("collectionView"));
        auto* area = find<QWidget>(QStringLiteral("parentCollection"));
        testsupport::expectLaidOut({
            {"the All chip's height", 36, [&] { return chips->cellForItemAtIndexPath(IndexPath::forRow(0, 0))->height(); }},
            {"chip area on one line", 69, [&] { return area->height(); }},
        });
        close();
    }
}

// The tag filter's chip list: none high while no tag is chosen (content of 20 points or less
// collapses it), as high as its content with a chip (8 + 33 + 8), and none again once the last
// chip is tapped away.
TEST_F(ReportsLaidOut, NumbersOnTheTagFilter)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        for (const bool withTag : {false, true}) {
            auto filter = std::make_shared<ReportFilter>();
            if (withTag)
                filter->tags = {reportfilterfixtures::tagOf(3, QStringLiteral("Proyek Jakarta"))};
            show(new platform::ui::ViewController, Container::Navigation);
            auto* screen = qobject_cast<ReportFilterTagViewController*>(ReportRoutes::makeReportTagFilter(filter));
            ASSERT_TRUE(screen);
            navigationController()->pushViewController(screen, false);
            processEvents();
            platform::ui::CollectionView* list = screen->mView()->collectionViewTag();
            if (!withTag) {
                testsupport::expectLaidOut({{"chip list without tags", 0, [&] { return list->height(); }}});
                close();
                continue;
            }
            testsupport::expectLaidOut({
                {"chip list with one chip", 8 + 33 + 8, [&] { return list->height(); }},
                {"the chip within it", 33, [&] { return list->cellForItemAtIndexPath(IndexPath::forRow(0, 0))->height(); }},
            });
            auto* chip = static_cast<TagCell*>(list->cellForItemAtIndexPath(IndexPath::forRow(0, 0)));
            QTest::mouseClick(chip->lblTitle(), Qt::LeftButton);
            processEvents();
            ASSERT_TRUE(filter->tags.isEmpty());
            testsupport::expectLaidOut({{"chip list once the last chip is gone", 0, [&] { return list->height(); }}});
            close();
        }
    }
}

// The menu's answer in both report lists: two groups, the second without a name.
QList<std::shared_ptr<ReportGroup>> menuGroups()
{
    const auto entry = [](int key, const char* en) { return QJsonObject{{"key", key}, {"en", en}}; };
    return ReportGroup::initWithArray(QJsonArray{
        QJsonObject{{"tab_name", "Business Overview"},
                    {"tab_content", QJsonArray{entry(1, "Balance Sheet"), entry(2, "Profit & Loss"), entry(3, "Cash Flow")}}},
        QJsonObject{{"tab_name", ""}, {"tab_content", QJsonArray{entry(4, "Sales By Customer")}}},
    });
}

class MenuAnswers : public ReportViewModel {
public:
    void getReportGroup(Completion<ReportGroups> completion) const override { completion(menuGroups(), std::nullopt); }
};

// The report menu: each row as high as its cell needs (the 44 given is the estimate before a row
// is measured); no header over a group without a name; no footer but under the last group, whose
// note is as high as it needs. The view-based list's empty state: its text in 14 points and dark
// grey, 16 in from the sides and the bottom, its link in blue and orange-red while pressed.
TEST_F(ReportsLaidOut, NumbersOnTheReportMenus)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        platform::UserDefaults::standard().setObject(true, QStringLiteral("kCheckCustomerReportTour"));
        auto* menu = new ReportsController;
        menu->setViewModel(std::make_unique<MenuAnswers>());
        show(menu, Container::Navigation);
        processEvents();
        auto* table = find<platform::ui::TableView>(QStringLiteral("tableView"), menu);
        ASSERT_EQ(table->numberOfSections(), 2);
        QList<testsupport::LaidOutNumber> rows;
        for (int section = 0; section < 2; ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                rows.append({QStringLiteral("row %1.%2 as high as its cell needs").arg(section).arg(row), 0, [table, section, row] {
                                 const int height = testsupport::laidOutRowHeight(table, IndexPath::forRow(row, section));
                                 QWidget* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, section));
                                 return height - (cell->hasHeightForWidth() ? cell->heightForWidth(cell->width()) : cell->sizeHint().height());
                             }});
        rows += {
            {"no footer under the first group", 0, [&] { return testsupport::laidOutFooterHeight(table, 0); }},
            {"no header over the unnamed group", 0, [&] { return testsupport::laidOutHeaderHeight(table, 1); }},
            {"the note under the last group as high as it needs", 1, [&] {
                 testsupport::laidOutRowHeight(table, IndexPath::forRow(0, 1));
                 QWidget* note = table->footerViewForSection(1);
                 return note && note->isVisible() && note->height() == ownHeight(note);
             }},
        };
        testsupport::expectLaidOut(rows);
        close();

        auto* list = new ReportsViewController;
        list->setMenuRequest([](ReportsViewController::GroupsBlock onSuccess, BaseWebService::FailureBlock) { onSuccess({}); });
        show(list, Container::Navigation);
        processEvents();
        ReportView* view = list->mView();
        auto* label = view->findChild<LKLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(label);
        ASSERT_EQ(label->links().size(), 1);
        QPoint onLink(-1, -1);
        for (int y = 1; y < label->height() && onLink.x() < 0; y += 2)
            for (int x = 1; x < label->width() && onLink.x() < 0; x += 2)
                if (label->linkAt(QPoint(x, y)) == 0)
                    onLink = QPoint(x, y);
        ASSERT_GE(onLink.x(), 0);
        // Whether `label` paints a pixel within 8 of `colour` on any channel.
        const auto paints = [](QWidget* widget, const QColor& colour) {
            const QImage image = widget->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (std::abs(qRed(pixel) - colour.red()) <= 8 && std::abs(qGreen(pixel) - colour.green()) <= 8 &&
                        std::abs(qBlue(pixel) - colour.blue()) <= 8)
                        return true;
                }
            return false;
        };
        testsupport::expectLaidOut({
            {"empty text's face", 14, [&] { return testsupport::fontSizeOf(label); }},
            {"empty text in from the left", 16, [&] { return frameIn(label, view).left(); }},
            {"empty text in from the right", 16, [&] { return view->width() - (frameIn(label, view).right() + 1); }},
            {"empty text above the bottom", 16, [&] { return view->height() - (frameIn(label, view).bottom() + 1); }},
            {"empty text painted dark grey", 1, [&] { return paints(label, QColor(0x55, 0x55, 0x55)); }},
            {"link painted blue", 1, [&] { return paints(label, UIColorExt::blueColor()); }},
        });
        QTest::mousePress(label, Qt::LeftButton, {}, onLink);
        processEvents();
        testsupport::expectLaidOut({
            {"pressed link painted orange-red", 1, [&] { return paints(label, UIColorExt::orangeRedColor()); }},
            {"pressed, no blue left", 0, [&] { return paints(label, UIColorExt::blueColor()); }},
        });
        close();
    }
}

}  // namespace
