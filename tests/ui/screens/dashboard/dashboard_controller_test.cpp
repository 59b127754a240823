// The dashboard screen with a fake view model: the four cards filled and empty, each period of a
// card with its own request, the custom range, the expense ring's selection, the profit-and-loss
// chart with its marker, re-entry and pull, and the profit-and-loss report.
#include "components/base_screen_view.h"
#include "components/lk_aligned_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_popover_view.h"
#include "models/dashboard.h"
#include "models/dashboard_expense.h"
#include "models/dashboard_filter.h"
#include "models/dashboard_sales.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/localization.h"
#include "platform/secure_store.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/layer.h"
#include "platform/ui/popover.h"
#include "platform/ui/screen_factory.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/toast.h"
#include "platform/user_defaults.h"
#include "screens/dashboard/charts/chart_formatters.h"
#include "screens/dashboard/charts/line_chart_view.h"
#include "screens/dashboard/charts/pie_chart_view.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/dashboard/line_chart_marker_view.h"
#include "screens/dashboard/test_line_chart_view_controller.h"
#include "screens/dashboard/line_chart_view_ui.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "support/request_failure.h"
#include "support/laid_out.h"
#include "support/screen_test.h"
#include "ui/screens/dashboard/fake_dashboard.h"
#include "support/test_support.h"
#include "support/told_failure.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"

#include <QAbstractSeries>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using platform::ui::IndexPath;

namespace {

using dashboardtest::FakeDashboardViewModel;
using dashboardtest::fixtures;
using dashboardtest::Requests;

platform::Error busy()
{
    platform::Error error;
    error.code = 500;
    error.message = QStringLiteral("Server is busy");
    return error;
}

QString text(const char* key, const char* table)
{
    return platform::Localization::shared().localized(QString::fromLatin1(key), QString::fromLatin1(table));
}

class DashboardScreen : public testsupport::ScreenTest {
protected:
    DashboardController* open(const QJsonObject& summary = fixtures()["summary"].toObject())
    {
        // The user has seen every tour: the chooser of the tours stays away (its own test shows it
        // over this screen).
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(true, key);
        auto* screen = new DashboardController;
        screen->setViewModel(std::make_unique<FakeDashboardViewModel>(requests, summary));
        show(screen, Container::Navigation);
        processEvents();
        advance(3000);  // the charts' entry animations
        return screen;
    }

    // Answers the card request `index` with the card object (or an error).
    void answerCard(int index, qint64 type, const QJsonObject& content)
    {
        DashboardViewModel::readCardAnswer(type, QJsonObject{{"content", content}}, requests->heldCards[index]);
        processEvents();
    }

    // Scrolls the dashboard so that `widget` is on screen, as a user would before tapping it.
    void reveal(QWidget* widget)
    {
        auto* scroll = find<platform::ui::ScrollView>("scrollview");
        const int y = widget->mapTo(find<QWidget>("vContent"), QPoint(0, 0)).y();
        scroll->setContentOffset(QPoint(0, std::max(0, y - 120)));
        processEvents();
    }

    // Opens the card's period list from its button and taps the row.
    void choosePeriod(const QString& suffix, int row)
    {
        auto* button = find<QPushButton>(QStringLiteral("btnFilter") + suffix);
        reveal(button);
        QTest::mouseClick(button, Qt::LeftButton);
        processEvents();
        LKPopoverView* list = find<LKPopoverView>(QStringLiteral("popoverTime"));
        ASSERT_TRUE(list->popover() && list->popover()->isShown());
        QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)), Qt::LeftButton);
        processEvents();
    }

    bool spinning(const char* card) { return find<BaseScreenView>(QString::fromLatin1(card))->activityIndicator(); }

    void picture(QWidget* widget, const QString& name)
    {
        processEvents();
        testsupport::saveScreenshot(widget, QStringLiteral("dashboard/") + name);
    }

    void TearDown() override
    {
        ScreenTest::TearDown();
        platform::SecureStore::standard().setSecret(QString());
    }

    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
};

}  // namespace

TEST_F(DashboardScreen, TheSummaryFillsTheFourCardsForThisMonth)
{
    auto* screen = open();
    EXPECT_EQ(requests->summaries, 1);
    EXPECT_EQ(find<QLabel>("lblBusinessOverview")->text(), text("Dashboard-Title", "Dashboard"));
    for (const char* label : {"lblFilterSales", "lblFilterPurchase", "lblFilterExpenses", "lblFilterProfitLoss"})
        EXPECT_EQ(find<QLabel>(label)->text(), text("Filter-ThisMonth", "Dashboard")) << label;
    EXPECT_EQ(find<QLabel>("lblTotalSalesValue")->text(), "Rp 6.400.000,00");
    EXPECT_EQ(find<QLabel>("lblTotalPurchaseValue")->text(), "Rp 2.150.000,00");
    EXPECT_EQ(find<QWidget>("vLeftSales")->palette().window().color(),
              UIColorExt::darkerColorWithValue(UIColorExt::greenColor(), 0.2));
    EXPECT_EQ(find<QWidget>("vRightPurchase")->palette().window().color(), UIColorExt::blueColor());

    // The ring: five slices in the first five colours, the totals under it, "Top 5" inside.
    PieChartView* pie = screen->vPieChart();
    ASSERT_EQ(pie->entries().size(), 5);
    EXPECT_EQ(pie->entries()[2].value, 15.0);
    EXPECT_EQ(pie->sliceColors(), (QList<QColor>{UIColorExt::blueColor(), UIColorExt::greenColor(), UIColorExt::navyBlueColor(),
                                                 UIColorExt::dodgerBlueColor(), UIColorExt::darkGreyColor()}));
    EXPECT_EQ(pie->holeRadiusPercent(), 0.8);
    EXPECT_EQ(pie->centerText(), text("Common-Top5", "Common"));
    EXPECT_EQ(find<QLabel>("lblTotalInfoExpenses")->text(), text("Common-Total", "Common"));
    EXPECT_EQ(find<QLabel>("lblTotalDetailInfoExpenses")->text(), "Rp 5.000.000,00");
    EXPECT_FALSE(find<QWidget>("vEmptyExpenses")->isVisible());

    // The line chart: the last four months, income in the app's green (#A4D55D) and expense in
    // its blue (#57C1E8), which stand for the plain green and blue, lines and points alike.
    LineChartView* chart = screen->vlineChartUI()->lineChart();
    ASSERT_EQ(chart->dataSets().size(), 2);
    EXPECT_EQ(chart->dataSets()[0]->color, QColor(0xA4, 0xD5, 0x5D));
    EXPECT_EQ(chart->dataSets()[0]->circleColor, QColor(0xA4, 0xD5, 0x5D));
    EXPECT_EQ(chart->dataSets()[1]->color, QColor(0x57, 0xC1, 0xE8));
    EXPECT_EQ(chart->dataSets()[1]->circleColor, QColor(0x57, 0xC1, 0xE8));
    EXPECT_EQ(chart->xAxisLabels(), (QStringList{"Feb 2024", "Mar 2024", "Apr 2024", "May 2024"}));
    EXPECT_EQ(chart->legendLabels(), (QStringList{text("Common-Income", "Common"), text("Common-Expense", "Common")}));
    EXPECT_TRUE(chart->leftAxisLabels().contains("8.000.000")) << chart->leftAxisLabels().join(' ').toStdString();

    // Both chart holders are as high as the screen is wide, less the margins.
    EXPECT_EQ(screen->heightConstraint(), 343);
    EXPECT_EQ(find<QWidget>("vPieChartExpenses")->height(), 343);
    EXPECT_EQ(find<QWidget>("vContainLineChartProfitLoss")->height(), 343);

    screenshot("dashboard/dashboard-filled");
    for (const char* card : {"vSales", "vPurchase", "vExpenses", "vProfitLoss"})
        picture(find<QWidget>(card), QStringLiteral("card-%1-filled").arg(QString::fromLatin1(card).mid(1).toLower()));
    picture(find<QWidget>("vContent"), "dashboard-filled-whole");
}

TEST_F(DashboardScreen, EmptyCardsAndCardsTheAnswerLeavesOut)
{
    auto* screen = open(fixtures()["empty"].toObject());
    EXPECT_EQ(find<QLabel>("lblTotalSalesValue")->text(), "Rp 0,00");
    EXPECT_TRUE(find<QWidget>("vEmptyExpenses")->isVisible());
    EXPECT_FALSE(find<QWidget>("vChartExpenses")->isVisible());
    EXPECT_EQ(find<QLabel>("lblEmptyChart")->text(), text("EmptyTitle-DashboardExpense", "Common"));
    LineChartView* chart = screen->vlineChartUI()->lineChart();
    ASSERT_EQ(chart->dataSets().size(), 2);
    EXPECT_TRUE(chart->dataSets()[0]->entries.isEmpty());
    for (const QString& label : chart->xAxisLabels())
        EXPECT_TRUE(label.isEmpty());
    // No axis of nothing: the chart says that the period has no figures.
    EXPECT_EQ(chart->noDataTextShown(), text("EmptyTitle-DashboardProfitLoss", "Common"));
    for (const char* card : {"vSales", "vPurchase", "vExpenses", "vProfitLoss"})
        picture(find<QWidget>(card), QStringLiteral("card-%1-empty").arg(QString::fromLatin1(card).mid(1).toLower()));
    picture(find<QWidget>("vContent"), "dashboard-empty-whole");
    close();

    // Without the sales and profit-and-loss objects those two cards are hidden.
    QJsonObject partial = fixtures()["summary"].toObject();
    partial.remove("sales_info");
    partial.insert("profit_loss_info", QJsonObject());
    open(partial);
    EXPECT_FALSE(find<QWidget>("vSales")->isVisible());
    EXPECT_FALSE(find<QWidget>("vProfitLoss")->isVisible());
    EXPECT_TRUE(find<QWidget>("vPurchase")->isVisible());
    screenshot("dashboard/dashboard-partial");
}

TEST_F(DashboardScreen, EachPeriodOfACardSendsItsOwnRequestAndRefillsThatCardAlone)
{
    // Signed in, so that the period choice is logged with the company.
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
    RealmUtil::setupRealm();
    testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
    open();
    QTest::mouseClick(find<QPushButton>("btnFilterSales"), Qt::LeftButton);
    processEvents();
    advance(400);  // the list has faded in
    screenshot("dashboard/dashboard-period_list");
    LKPopoverView* list = find<LKPopoverView>("popoverTime");
    ASSERT_TRUE(list->popover()->isShown());
    const QStringList names{text("Filter-Today", "Dashboard"), text("Filter-ThisWeek", "Dashboard"),
                            text("Filter-ThisMonth", "Dashboard"), text("Filter-ThisQuarter", "Dashboard"),
                            text("Filter-ThisYear", "Dashboard")};
    list->popover()->dismiss();
    processEvents();

    const char* periodNames[] = {"today", "this_week", "this_month", "this_quarter", "this_year"};
    for (int row = 0; row < 5; ++row) {
        choosePeriod("Sales", row);
        ASSERT_EQ(requests->cardFilters.size(), row + 1);
        const DashboardFilter& filter = requests->cardFilters.last();
        EXPECT_EQ(filter.type, DashboardTypeSales);
        EXPECT_EQ(filter.compareType, row);
        EXPECT_EQ(find<QLabel>("lblFilterSales")->text(), names[row]);
        EXPECT_TRUE(spinning("vSales"));
        QJsonObject card = fixtures()["salesToday"].toObject();
        QJsonObject total = card["total_invoice"].toObject();
        total["total"] = QStringLiteral("Rp %1.000.000,00").arg(row + 1);
        card["total_invoice"] = total;
        answerCard(row, DashboardTypeSales, card);
        EXPECT_EQ(find<QLabel>("lblTotalSalesValue")->text(), QStringLiteral("Rp %1.000.000,00").arg(row + 1));
        EXPECT_FALSE(spinning("vSales"));
        picture(find<QWidget>("vSales"), QStringLiteral("card-sales-%1").arg(QString::fromLatin1(periodNames[row])));
    }
    // The chosen period carries the check mark; the other cards kept this month.
    auto* screen = qobject_cast<DashboardController*>(navigationController()->topViewController());
    EXPECT_TRUE(screen->popoverViewShouldSelectItemAtIndex(list, 4));
    EXPECT_FALSE(screen->popoverViewShouldSelectItemAtIndex(list, 2));
    EXPECT_EQ(find<QLabel>("lblFilterPurchase")->text(), names[2]);
    EXPECT_TRUE(screen->popoverViewIconOfItemAtIndex(list, 5).isNull() == false);
    EXPECT_TRUE(screen->popoverViewIconOfItemAtIndex(list, 0).isNull());
    EXPECT_EQ(testsupport::analyticsEventsNamed("PROFIT_LOSS_PERIOD_DASHBOARD"), 5);

    // Choosing the checked period again still asks.
    choosePeriod("Sales", 4);
    EXPECT_EQ(requests->cardFilters.size(), 6);
}

TEST_F(DashboardScreen, TwoCardRequestsInFlightEachFillTheCardTheyWereAskedFor)
{
    open();
    choosePeriod("Sales", 0);
    choosePeriod("Purchase", 1);
    ASSERT_EQ(requests->cardFilters.size(), 2);
    EXPECT_EQ(requests->cardFilters[1].type, DashboardTypePurchases);

    // The sales answer arrives after the purchases card was chosen: it still fills sales.
    answerCard(0, DashboardTypeSales, fixtures()["salesToday"].toObject());
    EXPECT_EQ(find<QLabel>("lblTotalSalesValue")->text(), "Rp 2.500.000,00");
    EXPECT_EQ(find<QLabel>("lblTotalPurchaseValue")->text(), "Rp 2.150.000,00");
    EXPECT_TRUE(find<QWidget>("vPurchase")->isVisible());
    answerCard(1, DashboardTypePurchases, fixtures()["purchasesWeek"].toObject());
    EXPECT_EQ(find<QLabel>("lblTotalPurchaseValue")->text(), "Rp 1.200.000,00");
}

TEST_F(DashboardScreen, ACustomRangeAsksWithItsDatesAndAClosedPickerStopsTheSpinner)
{
    auto* screen = open();
    const QDateTime made = screen->startDateOf(DashboardTypeExpenses);
    choosePeriod("Expenses", 5);
    LKDatePickerView* picker = screen->datePicker();
    ASSERT_TRUE(picker);
    advance(LKDatePickerView::kSlideMs);
    EXPECT_TRUE(picker->isPresented());
    EXPECT_TRUE(picker->hasMultipleDatePicker());
    EXPECT_EQ(picker->startDate().date(), made.date());
    EXPECT_TRUE(spinning("vExpenses"));
    screenshot("dashboard/dashboard-period_custom_picker");

    // Closed on the backdrop: no request, the custom name stays, the spinner goes.
    QTest::mouseClick(picker->overlay(), Qt::LeftButton, {}, QPoint(100, 100));
    advance(LKDatePickerView::kSlideMs);
    EXPECT_TRUE(requests->cardFilters.isEmpty());
    EXPECT_EQ(find<QLabel>("lblFilterExpenses")->text(), text("Filter-Custom", "Dashboard"));
    EXPECT_FALSE(spinning("vExpenses"));

    // Submitted: the card asks with the custom type and the two dates; the others keep this month.
    choosePeriod("Expenses", 5);
    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
    const QDateTime end(QDate(2024, 3, 15), QTime(0, 0));
    screen->datePicker()->setStartDateAndEndDate(start, end);
    QTest::mouseClick(screen->datePicker()->btnDone(), Qt::LeftButton);
    advance(LKDatePickerView::kSlideMs);
    ASSERT_EQ(requests->cardFilters.size(), 1);
    EXPECT_EQ(requests->cardFilters[0].compareType, DashboardCompareTypeCustom);
    EXPECT_EQ(requests->cardFilters[0].type, DashboardTypeExpenses);
    EXPECT_EQ(requests->cardFilters[0].getParam()["start_date"].toString(), "01/03/2024");
    EXPECT_EQ(requests->cardFilters[0].getParam()["end_date"].toString(), "15/03/2024");
    EXPECT_EQ(find<QLabel>("lblFilterSales")->text(), text("Filter-ThisMonth", "Dashboard"));
    answerCard(0, DashboardTypeExpenses, fixtures()["oneExpense"].toObject());
    EXPECT_FALSE(spinning("vExpenses"));
    picture(find<QWidget>("vExpenses"), "card-expenses-custom");

    // A re-entry shows this month again, and the custom range is kept for the next choice.
    screen->reloadDataFromLeftMenu();
    EXPECT_EQ(find<QLabel>("lblFilterExpenses")->text(), text("Filter-ThisMonth", "Dashboard"));
    EXPECT_EQ(screen->startDateOf(DashboardTypeExpenses), start);
    choosePeriod("Expenses", 5);
    EXPECT_EQ(screen->datePicker()->startDate().date(), start.date());
    EXPECT_EQ(screen->datePicker()->endDate().date(), end.date());
}

TEST_F(DashboardScreen, AFailedCardRequestKeepsTheFiguresAndStopsEverySpinner)
{
    open();
    choosePeriod("Purchase", 3);
    ASSERT_EQ(requests->heldCards.size(), 1);
    requests->heldCards[0](nullptr, busy());
    processEvents();
    EXPECT_FALSE(spinning("vPurchase"));
    EXPECT_EQ(find<QLabel>("lblTotalPurchaseValue")->text(), "Rp 2.150.000,00");
    EXPECT_EQ(find<QLabel>("lblFilterPurchase")->text(), text("Filter-ThisQuarter", "Dashboard"));
    const platform::ui::Toast* toast = platform::ui::Toast::current(navigationController()->topViewController());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "Server is busy");

    // An answer without a card is malformed: the card keeps its figures as well.
    choosePeriod("Purchase", 1);
    DashboardViewModel::readCardAnswer(DashboardTypePurchases, QJsonObject{{"other", 1}}, requests->heldCards[1]);
    processEvents();
    EXPECT_FALSE(spinning("vPurchase"));
    EXPECT_EQ(find<QLabel>("lblTotalPurchaseValue")->text(), "Rp 2.150.000,00");
}

TEST_F(DashboardScreen, SelectingSlicesShowsTheirExpenseAndATapElsewhereBringsTheTotalsBack)
{
    auto* screen = open();
    PieChartView* pie = screen->vPieChart();
    reveal(pie);
    const auto tapAt = [&](const QPoint& point) {
        QTest::mouseClick(pie->viewport(), Qt::LeftButton, {}, pie->viewport()->mapFrom(pie, point));
        processEvents();
    };
    tapAt(pie->centreOfSlice(2));
    EXPECT_EQ(screen->selectedEntryIndex(), 2);
    EXPECT_EQ(find<QLabel>("lblTotalInfoExpenses")->text(), "EXP/00041");
    EXPECT_EQ(find<QLabel>("lblTotalDetailInfoExpenses")->text(), "Rp 750.000,00");
    EXPECT_EQ(pie->centerText(), "15 %");
    EXPECT_EQ(pie->highlighted(), (QList<qint64>{2}));
    picture(find<QWidget>("vExpenses"), "card-expenses-slice_selected");

    // The same slice again: totals, "TOP 5" and no highlight.
    tapAt(pie->centreOfSlice(2));
    EXPECT_EQ(screen->selectedEntryIndex(), EnumUtil::kNotFound);
    EXPECT_EQ(find<QLabel>("lblTotalInfoExpenses")->text(), text("Common-Total", "Common"));
    EXPECT_EQ(pie->centerText(), "TOP\n5");
    EXPECT_TRUE(pie->highlighted().isEmpty());

    // Another slice, then a tap in the hole: the totals come back.
    tapAt(pie->centreOfSlice(0));
    EXPECT_EQ(find<QLabel>("lblTotalInfoExpenses")->text(), "EXP/00047");
    tapAt(pie->rect().center());
    EXPECT_EQ(find<QLabel>("lblTotalDetailInfoExpenses")->text(), "Rp 5.000.000,00");
    EXPECT_EQ(screen->selectedEntryIndex(), EnumUtil::kNotFound);
    EXPECT_TRUE(pie->highlighted().isEmpty());
}

TEST_F(DashboardScreen, OneExpenseIsTheWholeRingAndEqualSharesKeepTheirOwnTexts)
{
    auto* screen = open();
    PieChartView* pie = screen->vPieChart();
    choosePeriod("Expenses", 0);
    answerCard(0, DashboardTypeExpenses, fixtures()["oneExpense"].toObject());
    ASSERT_EQ(pie->entries().size(), 1);
    EXPECT_EQ(pie->entries()[0].value, 100.0);
    screen->chartValueSelected(pie, 0);
    EXPECT_EQ(pie->centerText(), "100 %");

    choosePeriod("Expenses", 1);
    answerCard(1, DashboardTypeExpenses, fixtures()["equalExpenses"].toObject());
    advance(2000);  // the ring grows in
    reveal(pie);
    for (int slice : {1, 0}) {
        QTest::mouseClick(pie->viewport(), Qt::LeftButton, {}, pie->viewport()->mapFrom(pie, pie->centreOfSlice(slice)));
        processEvents();
        EXPECT_EQ(find<QLabel>("lblTotalInfoExpenses")->text(), QStringLiteral("EXP/0000%1").arg(slice + 1));
        EXPECT_EQ(pie->centerText(), "50 %");
    }
}

TEST_F(DashboardScreen, TappingAMonthShowsTheMarkerWithItsFigures)
{
    auto* screen = open();
    LineChartView* chart = screen->vlineChartUI()->lineChart();
    reveal(chart);
    const QPoint point = chart->pointOfValue(0, 3);
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->viewport()->mapFrom(chart, point));
    processEvents();
    auto* marker = find<LineChartMarkerView>("lineChartMarker");
    ASSERT_TRUE(chart->highlighted().has_value()) << point.x() << "," << point.y();
    ASSERT_TRUE(marker->isVisible()) << marker->isHidden() << marker->geometry().x() << "," << marker->geometry().y();
    EXPECT_EQ(marker->lblPeriod()->text(), "May 2024");
    // May's income text is empty: the marker shows the caption alone.
    EXPECT_EQ(marker->lblIncome()->text(), text("Common-Income", "Common") + ": ");
    EXPECT_EQ(marker->lblExpense()->text(), text("Common-Expense", "Common") + ": Rp 7.150.000,00");
    // April's figures, both of them, are the picture of the marker.
    chart->highlightValue(2, 0);
    EXPECT_EQ(marker->lblIncome()->text(), text("Common-Income", "Common") + ": Rp 5.100.000,00");
    picture(find<QWidget>("vProfitLoss"), "card-profitloss-marker");

    // The expense point of the same month shows the same texts; a second tap hides the marker.
    chart->highlightValue(3, 1);
    EXPECT_EQ(marker->lblPeriod()->text(), "May 2024");
    const QPoint expensePoint = chart->pointOfValue(1, 3);
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->viewport()->mapFrom(chart, expensePoint));
    processEvents();
    EXPECT_FALSE(marker->isVisible());
}

TEST_F(DashboardScreen, AppearingAgainOrPullingReloadsTheSummary)
{
    auto* screen = open();
    choosePeriod("ProfitLoss", 4);
    EXPECT_EQ(requests->summaries, 1);
    screen->reloadDataFromLeftMenu();
    EXPECT_EQ(requests->summaries, 2);
    EXPECT_EQ(find<QLabel>("lblFilterProfitLoss")->text(), text("Filter-ThisMonth", "Dashboard"));

    screen->scrollview()->triggerPullToRefresh();
    processEvents();
    EXPECT_EQ(requests->summaries, 3);
    EXPECT_FALSE(screen->scrollview()->pullToRefreshControl()->isLoading());
}

TEST_F(DashboardScreen, AFailedPullStopsItsSpinner)
{
    auto* screen = open(QJsonObject());  // the summary is held
    ASSERT_EQ(requests->heldSummaries.size(), 1);
    requests->heldSummaries[0](Dashboard::initWithDictionary(fixtures()["summary"].toObject()), std::nullopt);
    processEvents();
    screen->scrollview()->triggerPullToRefresh();
    ASSERT_EQ(requests->heldSummaries.size(), 2);
    EXPECT_TRUE(screen->scrollview()->pullToRefreshControl()->isLoading());
    requests->heldSummaries[1](nullptr, busy());
    processEvents();
    EXPECT_FALSE(screen->scrollview()->pullToRefreshControl()->isLoading());
    EXPECT_EQ(find<QLabel>("lblTotalSalesValue")->text(), "Rp 6.400.000,00");

    // An answer after the screen is gone does nothing.
    screen->scrollview()->triggerPullToRefresh();
    close();
    requests->heldSummaries.last()(Dashboard::initWithDictionary(QJsonObject()), std::nullopt);
}

// The ring draws a slice for each expense up to its ten colours, however many the answer lists,
// and selecting one of them still shows that expense.
TEST_F(DashboardScreen, ALongTopFiveListGivesTheRingItsFirstTenSlices)
{
    QJsonObject summary = fixtures()["summary"].toObject();
    QJsonObject expenses = summary["expenses_info"].toObject();
    QJsonArray many;
    for (int i = 0; i < 5000; ++i) {
        many.append(QJsonObject{{"expense", QJsonObject{{"id", i},
                                                         {"amount_percentage", 1},
                                                         {"amount", QStringLiteral("Rp %1,00").arg(i)},
                                                         {"transaction_no", QStringLiteral("EXP/%1").arg(i)}}}});
    }
    expenses.insert("top_5_expense", many);
    summary.insert("expenses_info", expenses);
    auto* screen = open(summary);
    PieChartView* pie = screen->vPieChart();
    EXPECT_EQ(pie->entries().size(), 10);
    EXPECT_EQ(pie->sliceColors().size(), 10);
    screen->chartValueSelected(pie, 9);
    EXPECT_EQ(find<QLabel>("lblTotalInfoExpenses")->text(), "EXP/9");
    picture(find<QWidget>("vExpenses"), "card-expenses-long_list");
}

// A summary of the wrong shape (no cards at all) before anything was shown: the error view with
// Retry over the screen instead of a blank page; Retry asks again and the cards come back.
TEST_F(DashboardScreen, AWrongShapedFirstSummaryShowsTheErrorViewWithRetry)
{
    open(QJsonObject());  // the summary is held
    ASSERT_EQ(requests->heldSummaries.size(), 1);
    DashboardViewModel::readDashboardAnswer(
        QJsonObject{{"dashboard", QJsonObject{{"sales_info", QJsonValue()}, {"purchases_info", QJsonValue()},
                                              {"expenses_info", QJsonValue()}, {"profit_loss_info", QJsonValue()}}}},
        requests->heldSummaries[0]);
    processEvents();
    auto* errorView = find<LKEmptyView>("errorView");
    EXPECT_TRUE(errorView->isVisible());
    EXPECT_EQ(errorView->textLabel()->text(), "Invalid Response Format");
    EXPECT_EQ(errorView->btnAction()->text(), text("Common-Retry", "Common"));
    screenshot("dashboard/dashboard-wrong_shape");

    QTest::mouseClick(errorView->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(requests->heldSummaries.size(), 2);
    // A failure without a message says the general text.
    requests->heldSummaries[1](nullptr, testsupport::failure(500, QString()));
    processEvents();
    EXPECT_EQ(find<LKEmptyView>("errorView")->textLabel()->text(), text("Common-SomethingWentWrong", "Common"));
    screenshot("dashboard/dashboard-failed_without_message");

    QTest::mouseClick(find<LKEmptyView>("errorView")->btnAction(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(requests->heldSummaries.size(), 3);
    DashboardViewModel::readDashboardAnswer(QJsonObject{{"dashboard", fixtures()["summary"].toObject()}},
                                            requests->heldSummaries[2]);
    processEvents();
    EXPECT_TRUE(window()->findChildren<LKEmptyView*>(QStringLiteral("errorView")).isEmpty());
    EXPECT_EQ(find<QLabel>("lblTotalSalesValue")->text(), "Rp 6.400.000,00");
}

// A failed first summary: the error view (or the no-connection view) in the cards' place, and
// beside it what the code tells: the retry alert for a time-out, the no-connection banner, or a
// toast with the error's text. Retry asks for the summary again.
TEST_F(DashboardScreen, AFailedFirstSummaryIsToldByItsCodeBesideTheView)
{
    for (const testsupport::ToldFailure& c : testsupport::baseFormFailures()) {
        SCOPED_TRACE(c.code);
        requests = std::make_shared<Requests>();
        auto* screen = open(QJsonObject());  // the summary is held
        ASSERT_EQ(requests->heldSummaries.size(), 1);
        requests->heldSummaries[0](nullptr, testsupport::failure(c.code, QStringLiteral("Server error")));
        processEvents();
        QAbstractButton* again = testsupport::expectToldBesideView(screen, find<BaseScreenView>("vMain"), window(), c,
                                                                   QStringLiteral("Server error"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(requests->heldSummaries.size(), 1) << "nothing is asked again by itself";
        QTest::mouseClick(again, Qt::LeftButton);
        processEvents();
        EXPECT_EQ(requests->heldSummaries.size(), 2);
        close();
        advance(6000);
    }
}

TEST_F(DashboardScreen, TheProfitAndLossCardOpensTheReportOnItsPeriod)
{
    auto* screen = open();
    const struct {
        int row;
        qint64 reportCompareType;
    } cases[] = {{0, ReportFilterCompareTypeToday},   {1, ReportFilterCompareTypeThisWeek},
                 {2, ReportFilterCompareTypeThisMonth}, {3, ReportFilterCompareTypeCustom},
                 {4, ReportFilterCompareTypeThisYear}};
    for (const auto& c : cases) {
        choosePeriod("ProfitLoss", c.row);
        QTest::mouseClick(find<QPushButton>("btnGotoProfitLoss"), Qt::LeftButton);
        advance(1000);
        // The report detail opens on a profit and loss of the card's period.
        auto* detail = qobject_cast<ReportDetailViewController*>(navigationController()->topViewController());
        ASSERT_TRUE(detail) << c.row;
        const auto report = detail->report();
        ASSERT_TRUE(report && report->filter);
        EXPECT_EQ(report->type, ReportTypeProfitLoss);
        EXPECT_EQ(report->filter->compareType, c.reportCompareType) << c.row;
        if (c.reportCompareType == ReportFilterCompareTypeCustom)
            EXPECT_EQ(report->filter->startDate, screen->startDateOf(DashboardTypeProfitLoss));
        navigationController()->popViewController(false);
        advance(1000);
    }
}

TEST(DashboardCharts, AxisAndValueFormatters)
{
    const struct {
        double value;
        const char* text;
    } left[] = {{1500000, "1.500.000"}, {2500.5, "2.500,5"}, {-750000, "-750.000"}, {0, "0"}};
    for (const auto& c : left)
        EXPECT_EQ(LeftAxisValueFormatter().stringForValue(c.value), c.text);

    auto months = std::make_shared<LineChartDataSet>();
    for (int j = 0; j < 4; ++j)
        months->entries.append(ChartEntry{double(j), 10.0 * j, {{"period", QStringLiteral("M%1").arg(j)}}});
    const auto labels = LabelValueFormatter::initWithDataSet(months);
    EXPECT_EQ(labels->stringForValue(1.4), "M1");
    EXPECT_EQ(labels->stringForValue(1.6), "M2");
    EXPECT_EQ(labels->stringForValue(-3), "M0");
    EXPECT_EQ(LabelValueFormatter::initWithDataSet(std::make_shared<LineChartDataSet>())->stringForValue(1), "");
    EXPECT_EQ(PieChartValueFormatter().stringForValue(42, ChartEntry{}, 0), "");
}

TEST(DashboardCharts, TheMarkerSitsBesideThePointByItsOwnSize)
{
    LineChartMarkerView marker;
    marker.resize(120, 60);
    const struct {
        QPointF point;
        QPointF offset;
    } cases[] = {{{200, 100}, {-104, -76}}, {{100, 40}, {-60, 16}}, {{120, 60}, {-60, 16}}, {{20, 100}, {-60, -76}}};
    for (const auto& c : cases)
        EXPECT_EQ(marker.offsetForDrawingAtPoint(c.point), c.offset) << c.point.x() << "," << c.point.y();
    // Its frame: 0.3 points of the toolkit's light grey (#AAAAAA), not the palette's #BCBEC0.
    EXPECT_EQ(platform::ui::Layer::of(&marker)->borderColor(), std::optional<QColor>(QColor(0xAA, 0xAA, 0xAA)));
    EXPECT_DOUBLE_EQ(platform::ui::Layer::of(&marker)->borderWidth(), 0.3);
}

TEST(DashboardCharts, TheSameSettingsAgainKeepTheDrawnSeriesAndOthersDrawAfresh)
{
    LineChartView chart;
    auto months = std::make_shared<LineChartDataSet>();
    months->label = QStringLiteral("Income");
    months->entries = {ChartEntry{0, 10, {}}, ChartEntry{1, 20, {}}};
    chart.setData({months});
    ASSERT_FALSE(chart.chart()->series().isEmpty());
    const QPointer<QAbstractSeries> drawn = chart.chart()->series().first();

    chart.setSettings(chart.settings());  // what every reload does before its data
    EXPECT_TRUE(drawn);
    LineChartSettings noLegend = chart.settings();
    noLegend.legendEnabled = false;
    chart.setSettings(noLegend);
    EXPECT_TRUE(chart.legendLabels().isEmpty());
    EXPECT_FALSE(drawn);
}

// The dashboard's numbers as it lies on the phone: both chart holders as high as the screen is
// wide less 32, the ring's frame as wide, and the page running on 50 points below its last card
// (at least the screen's height).
TEST_F(DashboardScreen, NumbersOnTheLaidOutDashboard)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        auto* screen = open();
        auto* scroll = find<platform::ui::ScrollView>("scrollview");
        QWidget* content = find<QWidget>("vContent");
        const int cards = testsupport::frameIn(find<QWidget>("vProfitLoss"), content).bottom() + 1;
        testsupport::expectLaidOut({
            {"ring holder height", 343, [&] { return find<QWidget>("vPieChartExpenses")->height(); }},
            {"ring width", 343, [&] { return screen->vPieChart()->width(); }},
            {"line chart holder height", 343, [&] { return find<QWidget>("vContainLineChartProfitLoss")->height(); }},
            {"page length", std::max(phone.height(), cards + 50), [&] { return scroll->contentSize().height(); }},
        });
        close();
    }
}

namespace {

// The chart try-out screen: expense in the stock red, then income in the app's green (which
// stands for the stock green), six points each, the chart's own settings otherwise.
TEST_F(DashboardScreen, TheChartTryOutScreenShowsItsTwoFixedSeries)
{
    auto* screen = new TestLineChartViewController;
    show(screen, Container::Navigation);
    processEvents();
    LineChartView* chart = screen->chartView();
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->dataSets().size(), 2);
    const auto points = [chart](int series) {
        QList<QPointF> list;
        for (const ChartEntry& entry : chart->dataSets()[series]->entries)
            list.append(QPointF(entry.x, entry.y));
        return list;
    };
    EXPECT_EQ(chart->dataSets()[0]->label, "Expense");
    EXPECT_EQ(chart->dataSets()[0]->color, QColor(0xFF, 0, 0));
    EXPECT_EQ(points(0), (QList<QPointF>{{0, 0}, {1, 0}, {2, 0}, {3, 9900}, {4, 0}, {5, 0}}));
    EXPECT_EQ(chart->dataSets()[1]->label, "Income");
    EXPECT_EQ(chart->dataSets()[1]->color, QColor(0xA4, 0xD5, 0x5D));
    EXPECT_EQ(points(1), (QList<QPointF>{{0, 0}, {1, 5000}, {2, 0}, {3, 19602}, {4, 0}, {5, 0}}));
    EXPECT_EQ(chart->settings(), LineChartSettings());
    EXPECT_EQ(chart->legendLabels(), (QStringList{"Expense", "Income"}));
}

}  // namespace
