// The cash-flow filter: opened by its maker on the report screen's own report, it writes every
// choice into that report's filter, computes the weekly, monthly and yearly ranges from the
// (pinned) clock, locks the start date unless the period is custom, shows the tags as chips,
// clears back to today's custom range with the active layout, and hands the filter back only
// through Filter, after it has closed.
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_popover_view.h"
#include "components/lk_aligned_button.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_setting.h"
#include "models/transaction_tag.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/secure_store.h"
#include "platform/ui/popover.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/cells/tag_cell_new.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"
#include "screens/reports/report_routes.h"
#include "session/realm_util.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/constants_color.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::Window;

namespace {

// Local date and time. Leaving out the hour gives midnight, which the monthly and yearly cases
// below rely on for their expected ranges.
QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// Each layout is a shared record, and the tests compare the pointers, so they check which entry of
// the list was taken and not just its name.
std::shared_ptr<ReportCashFlowLayout> layout(const QString& id, const QString& name, bool selected)
{
    auto item = std::make_shared<ReportCashFlowLayout>();
    item->ID = id;
    item->templateName = name;
    item->isSelected = selected;
    return item;
}

// The ID and name are given separately so that two tags can share an ID and still be told apart by
// name.
std::shared_ptr<TransactionTag> tagOf(qint64 id, const QString& name)
{
    auto named = testsupport::tag(id);
    named->name = name;
    return named;
}

// Report, filter and layouts are shared between the test and the screen, so a test reads the
// screen's writes straight from the report. The screen is held in a QPointer, which turns null
// once it is destroyed.
class CashFlowFilterTest : public testsupport::ScreenTest {
protected:
    using Screen = ReportCashFlowFilterController;

    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::Clock::pin(at(2024, 6, 12, 10, 0));  // a Wednesday
        report = std::make_shared<ReportCashFlow>();
        report->setting = std::make_shared<ReportSetting>();
        report->setting->reportName = QStringLiteral("Cash Flow");
        report->filter = std::make_shared<ReportCashFlowFilter>();
        // The report screen's placeholder until its layouts arrive.
        report->filter->cashFlowLayout = std::make_shared<ReportCashFlowLayout>();
        // The placeholder is marked as selected but has no ID and is not in the list below, so the
        // tests can tell whether the screen replaced it with a record from the list.
        report->filter->cashFlowLayout->isSelected = true;
        // The second entry is the marked one. The default layout in these tests is therefore
        // layouts.at(1), and choosing row 0 counts as a change.
        layouts = {layout("7", "Direct", false), layout("9", "Indirect", true)};
        submits = 0;
        // Each submit is counted and its filter kept. Whether the screen was visible is noted at
        // the moment of posting, because by the time a test looks, the screen may be gone in
        // either case.
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, kNotificationSubmitFilter, [this](const platform::Notification& note) {
                ++submits;
                posted = note.userInfo.value(kKeyReportFilter).value<std::shared_ptr<ReportFilter>>();
                stillShown = screen && screen->isVisible();
            });
    }

    void TearDown() override
    {
        // The callback captures the fixture, so it must be removed before the fixture is
        // destroyed. The null date then replaces the pinned one, so that this test's date does not
        // carry over.
        platform::NotificationCenter::defaultCenter().removeObserver(&observer);
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }

    // Presented as the report screen does: the maker's screen as the root of a new navigation
    // stack, over the report screen.
    Screen* open()
    {
        // The maker's result is cast to the concrete screen, and the expectation reports a result
        // of another class.
        auto* made = qobject_cast<Screen*>(ReportRoutes::makeCashFlowFilter(report, layouts));
        EXPECT_NE(made, nullptr);
        screen = made;
        // The opener is made on the first call and used again, so a test can open the filter
        // several times over the same screen, as the period loop does.
        if (!opener)
            opener = show(new platform::ui::ViewController);
        opener->presentViewController(new LKNavigationViewController(made), false);
        processEvents();
        return made;
    }

    // Gives the choice directly to the screen's delegate method without opening the list. The rows
    // are 0 custom, 1 weekly, 2 monthly and 3 yearly.
    void choosePeriodRow(int row)
    {
        screen->popoverViewDidSelectAtIndex(find<LKPopoverView>("popoverPeriod"), row);
        processEvents();
    }

    // Opens the picker by tapping the date's label and answers it with `date` through Done.
    void pickDate(const char* label, const QDateTime& date)
    {
        // The time is advanced by the slide's length after the tap and again after Done, so that
        // the next step does not meet a picker still moving. A failed assertion leaves this helper
        // but not the calling test.
        QTest::mouseClick(find<LKLabel>(label), Qt::LeftButton);
        advance(LKDatePickerView::kSlideMs);
        LKDatePickerView* picker = screen->datePicker();
        ASSERT_NE(picker, nullptr);
        picker->setStartDateAndEndDate(date, date.addDays(3));  // only the start counts
        QTest::mouseClick(picker->btnDone(), Qt::LeftButton);
        advance(LKDatePickerView::kSlideMs);
    }

    QString text(const char* label) { return find<LKLabel>(label)->text(); }
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents, so
    // the answer does not depend on the screen being on display.
    bool clearShown() { return !find<QWidget>("containerClearFilter")->isHidden(); }
    // Locked takes both signs together: the label lets mouse events through and its button is
    // hidden.
    bool startLocked()
    {
        return find<LKLabel>("lblStartDate")->testAttribute(Qt::WA_TransparentForMouseEvents) &&
               find<QToolButton>("btnStartDate")->isHidden();
    }
    QString periodTitle() { return find<LKPopoverView>("popoverPeriod")->button()->text(); }
    QString layoutTitle() { return find<LKPopoverView>("popoverLayout")->button()->text(); }
    // Collects the visible cells that are tag chips and skips cells of other classes. With no such
    // cell the list is empty, so a test must check its size before indexing.
    QList<TagCellNew*> chips()
    {
        QList<TagCellNew*> shown;
        for (auto* cell : find<platform::ui::CollectionView>("collectionViewTag")->visibleCells())
            if (auto* chip = qobject_cast<TagCellNew*>(cell))
                shown.append(chip);
        return shown;
    }

    std::shared_ptr<ReportCashFlow> report;
    QList<std::shared_ptr<ReportCashFlowLayout>> layouts;
    QPointer<Screen> screen;
    QPointer<platform::ui::ViewController> opener;
    QObject observer;
    int submits = 0;
    std::shared_ptr<ReportFilter> posted;
    bool stillShown = false;
};

TEST_F(CashFlowFilterTest, ANewFilterShowsTodaysCustomRangeAndTakesTheServicesLayout)
{
    open();
    EXPECT_EQ(screen->report(), report);
    EXPECT_EQ(screen->title(), "Cash Flow Filter");
    EXPECT_EQ(periodTitle(), "Custom");
    EXPECT_EQ(text("lblStartDate"), "Jun, 12 2024");
    EXPECT_EQ(text("lblEndDate"), "Jun, 12 2024");
    EXPECT_FALSE(startLocked());
    EXPECT_EQ(find<LKLabel>("lblStartDate")->palette().color(QPalette::WindowText), Constants::Color::mediumGreyColor());
    EXPECT_EQ(text("lblTagValue"), "Include all");
    // chips() is empty along with the tag text being the default, so both agree that no tag
    // narrows the report.
    EXPECT_TRUE(chips().isEmpty());
    // The placeholder layout gives way to the one the service applies (the list's own record).
    EXPECT_EQ(report->filter->cashFlowLayout, layouts.at(1));
    EXPECT_EQ(layoutTitle(), "Indirect");
    // Today's custom range, no tags and the marked layout together are the default state, so there
    // is nothing to clear.
    EXPECT_FALSE(clearShown());

    auto* period = find<LKPopoverView>("popoverPeriod");
    EXPECT_EQ(screen->numberOfItemsAtPopOverView(period), 4);
    for (int row = 0; row < 4; ++row) {
        // Row 0, custom, is the marked one, and it alone has an icon; the other three rows return
        // a null icon.
        EXPECT_EQ(screen->popoverViewShouldSelectItemAtIndex(period, row), row == 0);
        EXPECT_EQ(screen->popoverViewIconOfItemAtIndex(period, row).isNull(), row != 0);
    }
    screenshot("reports/cash_flow_filter-fresh");
}

TEST_F(CashFlowFilterTest, WithoutAMarkedLayoutTheFirstOneIsTakenAndAnEmptyListGivesABlankOne)
{
    // The mark is removed before the screen opens, because the layout is chosen on opening. With
    // none marked, the first of the list is the fallback.
    layouts.at(1)->isSelected = false;
    open();
    EXPECT_EQ(report->filter->cashFlowLayout, layouts.at(0));
    EXPECT_EQ(layoutTitle(), "Direct");
    EXPECT_TRUE(clearShown());  // a layout the service does not apply is not the default

    // This screen is not shown; it is given its data directly. An empty list must still give a
    // layout object, so that callers can read its fields, but one with a null ID and no mark.
    Screen bare;
    bare.updateData(report, {});
    const auto blank = bare.getActiveLayout();
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->ID.isNull());
    EXPECT_FALSE(blank->isSelected);
}

// Each fixed period takes its range from the clock and locks the start date; custom leaves the
// dates and unlocks it.
TEST_F(CashFlowFilterTest, EachPeriodTakesItsRangeFromTodayAndLocksTheStartUnlessCustom)
{
    // Weeks run from Monday to Sunday and keep the clock's time of day: Wednesday 12 June at 10:00
    // gives 10 to 16 June, both at 10:00, and Sunday the 16th still belongs to that week. Months
    // and years start and end at midnight, and February 2024 ends on the 29th because it is a leap
    // year.
    const struct {
        QDateTime now;
        int row;
        qint64 compareType;
        QDateTime start;
        QDateTime end;
        const char* title;
        const char* picture;
    } cases[] = {
        {at(2024, 6, 12, 10), 1, 1, at(2024, 6, 10, 10), at(2024, 6, 16, 10), "Weekly", "weekly"},
        {at(2024, 6, 16, 10), 1, 1, at(2024, 6, 10, 10), at(2024, 6, 16, 10), "Weekly", nullptr},  // a Sunday
        {at(2024, 6, 10, 10), 1, 1, at(2024, 6, 10, 10), at(2024, 6, 16, 10), "Weekly", nullptr},  // a Monday
        {at(2024, 2, 15, 10), 2, 2, at(2024, 2, 1), at(2024, 2, 29), "Monthly", "monthly"},
        {at(2024, 6, 12, 10), 3, 3, at(2024, 1, 1), at(2024, 12, 31), "Yearly", "yearly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        platform::Clock::pin(c.now);
        // Each pass starts from a new filter, so the range and period left by the pass before
        // cannot make this one succeed.
        report->filter = std::make_shared<ReportCashFlowFilter>();
        open();
        choosePeriodRow(c.row);
        EXPECT_EQ(report->filter->compareType, c.compareType);
        EXPECT_EQ(report->filter->startDate, c.start);
        EXPECT_EQ(report->filter->endDate, c.end);
        // The screen holds its own pair of dates next to the filter's, and the two must agree
        // after a choice.
        EXPECT_EQ(screen->startDate(), c.start);
        EXPECT_EQ(screen->endDate(), c.end);
        EXPECT_EQ(periodTitle(), c.title);
        EXPECT_EQ(screen->selectedFilterPeriodIndex(), c.row);
        EXPECT_TRUE(startLocked());
        EXPECT_EQ(find<LKLabel>("lblStartDate")->palette().color(QPalette::WindowText),
                  Constants::Color::lightGreyColor());
        EXPECT_TRUE(clearShown());
        // The locked start takes no tap; the end date still opens its picker.
        QTest::mouseClick(find<LKLabel>("lblStartDate"), Qt::LeftButton);
        // No picker was created, which shows that the tap on the label had no effect.
        EXPECT_EQ(screen->datePicker(), nullptr);
        if (c.picture)
            screenshot(QStringLiteral("reports/cash_flow_filter-%1").arg(QLatin1String(c.picture)));

        choosePeriodRow(0);  // custom keeps the range and unlocks the start
        EXPECT_EQ(report->filter->compareType, 8);
        EXPECT_EQ(report->filter->startDate, c.start);
        EXPECT_EQ(report->filter->endDate, c.end);
        EXPECT_FALSE(startLocked());
        EXPECT_EQ(periodTitle(), "Custom");
        // Closes this pass's screen before the next one pins another date and opens a new screen.
        close();
    }
}

TEST_F(CashFlowFilterTest, PickedDatesKeepTheStartNotAfterTheEndAndFollowAFixedPeriod)
{
    open();
    // Custom: each picker opens on its own date; a crossing pick drags the other end along.
    QTest::mouseClick(find<LKLabel>("lblEndDate"), Qt::LeftButton);
    advance(LKDatePickerView::kSlideMs);
    ASSERT_NE(screen->datePicker(), nullptr);
    // The picker keeps the date being edited as its start date even when it was opened for the end
    // date; the text of its button tells which of the two it is.
    EXPECT_EQ(screen->datePicker()->startDate(), at(2024, 6, 12, 10));
    EXPECT_TRUE(screen->datePicker()->btnStartDate()->text().startsWith("End date"));
    screen->datePicker()->shouldCloseDatePicker();  // closed without Done: nothing changes
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(report->filter->endDate, at(2024, 6, 12, 10));

    // The start moves to 20 June, past the end of 12 June, so the end follows to the 20th. The
    // next pick puts the end on 1 June, before that start, and the start follows back to the 1st.
    pickDate("lblStartDate", at(2024, 6, 20, 9));
    EXPECT_EQ(report->filter->startDate, at(2024, 6, 20, 9));
    EXPECT_EQ(report->filter->endDate, at(2024, 6, 20, 9));
    pickDate("lblEndDate", at(2024, 6, 1, 9));
    EXPECT_EQ(report->filter->startDate, at(2024, 6, 1, 9));
    EXPECT_EQ(report->filter->endDate, at(2024, 6, 1, 9));
    EXPECT_EQ(text("lblStartDate"), "Jun, 01 2024");
    // Picking dates under custom leaves the compare type at 8; what makes Clear appear is that the
    // range is no longer today's.
    EXPECT_EQ(report->filter->compareType, 8);
    EXPECT_TRUE(clearShown());

    // Under a fixed period the end date carries the start to the beginning of its period.
    const struct {
        int row;
        QDateTime picked;
        QDateTime start;
    } cases[] = {
        {2, at(2024, 5, 17, 9), at(2024, 5, 1)},
        {1, at(2024, 5, 19, 9), at(2024, 5, 13, 9)},  // a Sunday
        {1, at(2024, 5, 13, 9), at(2024, 5, 13, 9)},  // a Monday
    };
    // With monthly, picking 17 May gives a start of 1 May at midnight. With weekly, Sunday 19 May
    // at 9:00 goes back to Monday 13 May at 9:00, and a picked Monday is its own start. The picked
    // end stays as picked and is not moved to the end of the period.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.toString().toStdString());
        choosePeriodRow(c.row);
        pickDate("lblEndDate", c.picked);
        EXPECT_EQ(report->filter->endDate, c.picked);
        EXPECT_EQ(report->filter->startDate, c.start);
        EXPECT_EQ(screen->selectedFilterPeriodIndex(), c.row);
    }
    // Choosing the marked period again goes back to the current one.
    choosePeriodRow(1);
    // The last pick left the week at 13 May. Choosing weekly again computes the range from the
    // clock, 12 June, so the end becomes Sunday 16 June.
    EXPECT_EQ(report->filter->endDate, at(2024, 6, 16, 10));
}

TEST_F(CashFlowFilterTest, TheLayoutListMarksTheFiltersLayoutAndTakesTheChosenOne)
{
    open();
    auto* list = find<LKPopoverView>("popoverLayout");
    // The list is opened through its button and given the transition's time, so the checks below
    // meet a popover that is really shown.
    QTest::mouseClick(list->button(), Qt::LeftButton);
    processEvents();
    advance(Window::kTransitionMs);
    ASSERT_TRUE(list->popover() && list->popover()->isShown());
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
    EXPECT_FALSE(screen->popoverViewShouldSelectItemAtIndex(list, 0));
    EXPECT_TRUE(screen->popoverViewShouldSelectItemAtIndex(list, 1));
    screenshot("reports/cash_flow_filter-layouts");

    // Selecting through the list's own table method also covers the way from the popover to the
    // screen, which the direct call in choosePeriodRow() leaves out.
    list->didSelectRowAtIndexPath(list->tableView(), platform::ui::IndexPath::forRow(0, 0));
    processEvents();
    EXPECT_EQ(report->filter->cashFlowLayout, layouts.at(0));
    EXPECT_EQ(layoutTitle(), "Direct");
    // The mark has moved from row 1 to row 0, in step with the layout now held by the filter.
    EXPECT_TRUE(screen->popoverViewShouldSelectItemAtIndex(list, 0));
    EXPECT_FALSE(screen->popoverViewShouldSelectItemAtIndex(list, 1));
    EXPECT_TRUE(clearShown());
}

TEST_F(CashFlowFilterTest, TagsShowAsChipsThatRemoveTheFirstTagWithTheirID)
{
    // The first and third tags share ID 1 but differ in name, so the names left after a removal
    // show which of the two went.
    report->filter->tags = {tagOf(1, "Operasional"), tagOf(2, "Cabang Bandung Timur"), tagOf(1, "Operasional lama")};
    open();
    processEvents();
    auto* collection = find<platform::ui::CollectionView>("collectionViewTag");
    ASSERT_EQ(chips().size(), 3);
    EXPECT_TRUE(clearShown());
    EXPECT_GT(collection->height(), 0);
    // The collection is as tall as its content, so all chips fit without scrolling inside it. This
    // must hold again after a chip is removed.
    EXPECT_EQ(collection->height(), collection->contentSize().height());
    screenshot("reports/cash_flow_filter-tags");

    // The third chip shares the first one's ID: the first of the list goes.
    QTest::mouseClick(chips().at(2)->btnDelete(), Qt::LeftButton);
    processEvents();
    ASSERT_EQ(report->filter->tags.size(), 2);
    EXPECT_EQ(report->filter->tags.at(0)->name, "Cabang Bandung Timur");
    EXPECT_EQ(report->filter->tags.at(1)->name, "Operasional lama");
    EXPECT_EQ(collection->height(), collection->contentSize().height());

    // The list now holds the tag with ID 2 alone, changed behind the screen's back. Deleting the
    // first chip removes that tag, and the empty collection shrinks to a height of 0.
    report->filter->tags.removeLast();
    processEvents();
    QTest::mouseClick(chips().at(0)->btnDelete(), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(report->filter->tags.isEmpty());
    EXPECT_FALSE(clearShown());  // nothing else was changed
    EXPECT_EQ(collection->height(), 0);
}

TEST_F(CashFlowFilterTest, TheTagScreenEditsTheSameFilterAndItsAnswerBecomesTheReportsFilter)
{
    open();
    QTest::mouseClick(find<QWidget>("containerTag"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    ASSERT_NE(screen->navigationController(), nullptr);
    auto* tags = qobject_cast<ReportFilterTagViewController*>(screen->navigationController()->topViewController());
    ASSERT_NE(tags, nullptr);
    // Both screens work on the same filter object. The cast to the base pointer is there for the
    // comparison, since the tag screen holds it as a plain ReportFilter.
    EXPECT_EQ(tags->filter(), std::shared_ptr<ReportFilter>(report->filter));

    // Changed there, heard here when the tag screen goes back.
    tags->reportFilterDidClickFilterMethod(1);
    report->filter->tags = {tagOf(5, "Gudang")};
    QTest::mouseClick(tags->leftBarWidget(), Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(screen->navigationController()->topViewController(), screen.data());
    EXPECT_EQ(text("lblTagValue"), "Either");
    EXPECT_EQ(chips().size(), 1);
    EXPECT_TRUE(clearShown());

    // Another report's filter is not ours; a cash-flow filter that comes back becomes the report's.
    auto& center = platform::NotificationCenter::defaultCenter();
    // A plain ReportFilter, not a cash-flow one. It carries two tags, so the size staying at 1
    // shows that the screen ignored it.
    auto other = std::make_shared<ReportFilter>();
    other->tags = {tagOf(6, "Lain"), tagOf(7, "Lain lagi")};
    center.post(kNotificationReportFilterTagFinish, nullptr, {{NotificationKey::kFilter, QVariant::fromValue(other)}});
    EXPECT_EQ(report->filter->tags.size(), 1);
    // The answer is a separate copy, so clearing its tags does not touch the report's filter until
    // it is posted. The pointer comparison below then proves that the copy itself was taken over.
    auto answered = report->filter->copyCashFlowFilter();
    answered->tags.clear();
    answered->method = 0;
    // A QVariant stores the exact type it is given, so the copy is turned into a base-class
    // pointer first, the same type as in the post above.
    center.post(kNotificationReportFilterTagFinish, nullptr,
                {{NotificationKey::kFilter, QVariant::fromValue(std::shared_ptr<ReportFilter>(answered))}});
    processEvents();
    EXPECT_EQ(report->filter, answered);
    EXPECT_EQ(text("lblTagValue"), "Include all");
    EXPECT_TRUE(chips().isEmpty());
    // The copy kept the dates and layout, which were still the defaults, so with the tags and
    // method reset nothing is left to clear.
    EXPECT_FALSE(clearShown());
}

TEST_F(CashFlowFilterTest, ClearGoesBackToTodayAndTheActiveLayoutWithoutPostingAndLogsTheScreenAgain)
{
    platform::SecureStore::standard().setSecret(QStringLiteral("@test.session.key"));
    RealmUtil::setupRealm();
    testsupport::signInAs({"Admin"}, testsupport::companyWith(false, false));
    // Counts the event lines logged under this name. The log may already hold some, so the test
    // compares with the count taken before opening and not with a fixed number.
    const auto screenEvents = [] {
        int count = 0;
        for (const QJsonObject& line : platform::Analytics::loggedLines())
            count += line["kind"].toString() == "event" && line["name"].toString() == "Profit Loss Filter";
        return count;
    };
    const int before = screenEvents();
    report->filter->tags = {tagOf(1, "Operasional")};
    report->filter->method = 1;
    open();
    EXPECT_EQ(screenEvents(), before + 1);
    // Together with the tags and method set before opening, the period and layout are now changed
    // too, so Clear has each of these settings to put back.
    choosePeriodRow(1);
    screen->popoverViewDidSelectAtIndex(find<LKPopoverView>("popoverLayout"), 0);

    // The clock moves on while the screen is open. The cleared range must therefore be 13 June at
    // 8:00, taken at the time of the click, and not the 12 June at 10:00 the screen opened with.
    platform::Clock::pin(at(2024, 6, 13, 8));
    QTest::mouseClick(find<QPushButton>("btnClearFilter"), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(report->filter->compareType, 8);
    EXPECT_EQ(report->filter->startDate, at(2024, 6, 13, 8));
    EXPECT_EQ(report->filter->endDate, at(2024, 6, 13, 8));
    EXPECT_EQ(report->filter->method, 0);
    EXPECT_TRUE(report->filter->tags.isEmpty());
    EXPECT_EQ(report->filter->cashFlowLayout, layouts.at(1));
    EXPECT_EQ(periodTitle(), "Custom");
    EXPECT_EQ(layoutTitle(), "Indirect");
    EXPECT_EQ(text("lblTagValue"), "Include all");
    EXPECT_FALSE(startLocked());
    EXPECT_FALSE(clearShown());
    EXPECT_TRUE(chips().isEmpty());
    // Clear changes the report's filter in place but does not submit it; that is left to the
    // Filter button. It does log the screen once more, so the count goes from one above the start
    // to two.
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(screenEvents(), before + 2);

    // With no layout marked by the service, the first one is active and is not the default.
    layouts.at(1)->isSelected = false;
    QTest::mouseClick(find<QPushButton>("btnClearFilter"), Qt::LeftButton);
    // The first layout is now the active one, yet Clear stays visible after clearing, because a
    // layout without the mark does not count as the default.
    EXPECT_EQ(report->filter->cashFlowLayout, layouts.at(0));
    EXPECT_TRUE(clearShown());
    platform::SecureStore::standard().setSecret(QString());
}

TEST_F(CashFlowFilterTest, FilterPostsTheReportsOwnFilterOnceAfterClosingAndCloseKeepsTheChanges)
{
    open();
    // Monthly is chosen so that there is a change to look for after the screen has closed without
    // Filter.
    choosePeriodRow(2);
    EXPECT_EQ(screen->leftBarWidget(), find<QToolButton>("btnClose"));  // Close stands at the left of the bar
    QTest::mouseClick(find<QToolButton>("btnClose"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    processEvents();
    // The QPointer has turned null, so the screen was destroyed and not merely hidden.
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(report->filter->compareType, 2);  // written at once, kept after Close

    // The second screen is a new object that reads the same report, so the monthly period and its
    // locked start must come from the filter.
    open();  // opened again, it shows what was chosen
    EXPECT_EQ(periodTitle(), "Monthly");
    EXPECT_TRUE(startLocked());
    QTest::mouseClick(find<QPushButton>("btnFilter"), Qt::LeftButton);
    EXPECT_EQ(submits, 0);  // not before the screen has gone
    advance(Window::kTransitionMs);
    EXPECT_EQ(submits, 1);
    // The value was noted inside the callback, so it proves the order: first the screen went, then
    // the filter was posted.
    EXPECT_FALSE(stillShown);
    EXPECT_EQ(posted, std::shared_ptr<ReportFilter>(report->filter));
    // A second wait gives a repeated post the time to show up, and the count must still be 1.
    advance(Window::kTransitionMs);
    EXPECT_EQ(submits, 1);
}

TEST_F(CashFlowFilterTest, WithoutAReportTheListsStillAnswerAndNothingIsWritten)
{
    // This screen is shown without updateData(), so it has neither a report nor a filter to write
    // to.
    Screen* bare = show(new Screen);
    processEvents();
    // The title is the report's name followed by " Filter". The name "Cash Flow" gives "Cash Flow
    // Filter", and without a report just the second part remains, leading space included.
    EXPECT_EQ(bare->title(), " Filter");
    auto* period = find<LKPopoverView>("popoverPeriod");
    EXPECT_EQ(bare->numberOfItemsAtPopOverView(period), 4);
    EXPECT_FALSE(bare->popoverViewShouldSelectItemAtIndex(find<LKPopoverView>("popoverLayout"), 0));
    bare->popoverViewDidSelectAtIndex(period, 2);
    // The choice of row 2 is dropped, since there is no filter to hold it, and the index stays on
    // custom.
    EXPECT_EQ(bare->selectedFilterPeriodIndex(), 0);
    // No label was tapped before this answer, and it then counts for the end date. The date is
    // passed in the start position and the second one is null, in keeping with the picker handing
    // back its result as its start.
    bare->datePickerViewDidSubmitWithStartDateAndEndDate(nullptr, at(2024, 1, 2), QDateTime());
    EXPECT_EQ(bare->endDate(), at(2024, 1, 2));  // only the screen's own copy
    // Both buttons must do no harm without a report. The wait covers the time after which Filter
    // would otherwise post, so the count of 0 is not read too early.
    QTest::mouseClick(find<QPushButton>("btnFilter"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("btnClearFilter"), Qt::LeftButton);
    advance(Window::kTransitionMs);
    EXPECT_EQ(submits, 0);
}

}  // namespace
