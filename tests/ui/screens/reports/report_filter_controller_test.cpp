// The balance-sheet and profit-and-loss filter: every choice is written into the report's own
// filter at once; the titles of the period list; the custom picker in one-date and range mode;
// the depth list; the tag chips and the tag screen's answer; Clear; and the hand-off: Filter
// closes first and then posts one submit with the same filter, Close posts nothing.
#include "support/screen_test.h"

#include "report_filter_fixtures.h"

#include "components/lk_aligned_button.h"
#include "components/lk_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/window.h"
#include "screens/reports/cells/tag_cell_new.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"
#include "screens/reports/report_routes.h"
#include "utils/notification_names.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;

using reportfilterfixtures::tagOf;

namespace {

// Midnight in local time. The tests compare whole QDateTime values, so the time of day has to
// match as well as the date.
QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Opens the real filter screen over a plain opener and works it as a user does, through its lists,
// picker, chips and buttons. Each choice is checked twice: in the report's filter, reached through
// filter(), and in the titles on screen. An observer records every submit, so a test can show that
// one was posted or that none was. Lists and the picker slide, and screens take a transition, so
// the helpers advance the clock after each step; a test that clicks directly must do the same.
class ReportFilterTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Fixes "today" before a screen opens. Titles such as "Dec, 15 2023 (Today)" and the
        // picker's starting date depend on it.
        platform::Clock::pin(QDateTime(QDate(2023, 12, 15), QTime(10, 30)));
        // Each post adds one entry to all three lists, so the same index in each describes the
        // same submit.
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, kNotificationSubmitFilter, [this](const platform::Notification& note) {
                // A missing or differently typed value comes out as a null pointer but is still
                // appended, so the number of posts stays right.
                submitted.append(note.userInfo.value(NotificationKey::kReportFilter).value<std::shared_ptr<ReportFilter>>());
                submittedKeys.append(note.userInfo.keys());
                // Visibility is noted at the moment of the post, because by the time a test looks
                // the screen has gone either way. The null test comes first, since the screen may
                // already be deleted.
                screenStillShown.append(!screen.isNull() && screen->isVisible());
            });
    }

    // Opens the filter as the report screen does: the root of a new stack, presented full screen.
    ReportFilterController* open(qint64 type)
    {
        // Every call makes a new report with a fresh filter. To reopen a filter with its earlier
        // choices, call openOn with the same report.
        report = Report::initSimpleReportWithType(type);
        return openOn(report);
    }
    // Does not set the report member. A test that passes its own report assigns it first, or
    // filter() would read another one.
    ReportFilterController* openOn(const std::shared_ptr<Report>& shown)
    {
        // The opener is made once per test and reused, so a second open needs the earlier screen
        // to be dismissed first.
        if (!opener) {
            opener = new platform::ui::ViewController;
            show(opener);
        }
        // Null when the route gives no filter screen. Tests therefore wrap open and openOn in
        // ASSERT_TRUE before using screen.
        screen = qobject_cast<ReportFilterController*>(ReportRoutes::makeReportFilter(shown));
        if (!screen)
            return nullptr;
        auto* stack = new LKNavigationViewController(screen);
        stack->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::FullScreen);
        opener->presentViewController(stack, true);
        advance(platform::ui::Window::kTransitionMs);
        return screen;
    }
    // Dereferences both the report and its filter, so it must not be called in the test that opens
    // without a report.
    ReportFilter& filter() const { return *report->filter; }
    static QString titleOf(LKPopoverView* list) { return testsupport::findIn<QPushButton>(list, QStringLiteral("button"))->text(); }
    QString periodTitle() const { return titleOf(screen->popoverPeriod()); }
    QString depthTitle() const { return titleOf(screen->popoverAccountDepth()); }
    bool clearShown() const { return !screen->clearFilterView()->isHidden(); }

    // Opens a list; answers its rows' titles and marks.
    QList<std::pair<QString, bool>> openList(LKPopoverView* list)
    {
        // Leaves the list open. The caller either picks a row or calls dismissPopOver and advances
        // the clock before going on.
        list->showPopover();
        advance(200);
        QList<std::pair<QString, bool>> rows;
        auto* table = list->tableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto* cell = qobject_cast<LKListItemCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            rows.append({cell->findChild<QLabel*>(QStringLiteral("textLabel"))->text(), cell->isChecked()});
        }
        return rows;
    }
    // Opens the list itself, so it is called with the list closed. Rows count from 0, in the order
    // the list shows them.
    void choose(LKPopoverView* list, int row)
    {
        openList(list);
        QTest::mouseClick(list->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
    }
    // Custom with these dates, through the picker's Done.
    void chooseCustom(const QDateTime& start, const QDateTime& end)
    {
        // Row 0 is "Custom"; choosing it presents the picker and does not yet write a period.
        choose(screen->popoverPeriod(), 0);
        // A failed ASSERT here returns from this helper only; the test goes on and fails at its
        // own checks.
        ASSERT_TRUE(screen->datePicker() && screen->datePicker()->isPresented());
        screen->datePicker()->setStartDateAndEndDate(start, end);
        QTest::mouseClick(screen->datePicker()->btnDone(), Qt::LeftButton);
        advance(LKDatePickerView::kSlideMs);
    }
    QStringList chips() const
    {
        QStringList titles;
        auto* collection = screen->tagCollectionView();
        // The static_cast relies on the collection using TagCellNew for all its items. An entry
        // without a tag yields an empty string, so positions still match the filter's tags.
        for (int row = 0; row < collection->numberOfItemsInSection(0); ++row)
            titles << static_cast<TagCellNew*>(collection->cellForItemAtIndexPath(IndexPath::forRow(row, 0)))->lblTitle()->text();
        return titles;
    }
    void deleteChip(int row)
    {
        // The cell is looked up on each call, so the row always refers to the chips as they stand
        // after earlier deletions.
        auto* chip = static_cast<TagCellNew*>(screen->tagCollectionView()->cellForItemAtIndexPath(IndexPath::forRow(row, 0)));
        QTest::mouseClick(chip->btnDelete(), Qt::LeftButton);
        processEvents();
    }

    QObject observer;
    platform::ui::ViewController* opener = nullptr;
    std::shared_ptr<Report> report;
    // A QPointer turns null when the dismissed screen is deleted, which lets the tests and the
    // observer ask about it after closing.
    QPointer<ReportFilterController> screen;
    QList<std::shared_ptr<ReportFilter>> submitted;
    QList<QStringList> submittedKeys;
    QList<bool> screenStillShown;
};

}  // namespace

TEST_F(ReportFilterTest, AFreshFilterShowsTodayNoneAndNoClearAndTagsOnlyForProfitAndLoss)
{
    // The report type decides two things here: whether the tag section is shown, and whether the
    // picker takes a range or a single date.
    const struct {
        qint64 type;
        const char* title;
        bool tags;
        bool range;
        const char* picture;
    } cases[] = {
        {ReportTypeBalanceSheet, "Balance Sheet Filter", false, false, "reports/report_filter-balance_sheet-fresh"},
        {ReportTypeProfitLoss, "Profit & Loss Filter", true, true, "reports/report_filter-profit_loss-fresh"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(open(c.type));
        screenshot(c.picture);
        EXPECT_EQ(screen->titleNavi()->text(), c.title);
        EXPECT_EQ(screen->btnClose()->text(), "Close");
        EXPECT_EQ(screen->periodLabel()->text(), "As Per");
        EXPECT_EQ(periodTitle(), "Dec, 15 2023 (Today)");
        EXPECT_EQ(depthTitle(), "None");
        EXPECT_FALSE(clearShown());
        EXPECT_EQ(screen->tagView()->isHidden(), !c.tags);
        EXPECT_EQ(screen->hasMultipleDatePicker(), c.range);
        EXPECT_TRUE(chips().isEmpty());
        EXPECT_EQ(screen->filterButton()->text(), "Filter");
        if (c.tags)
            EXPECT_EQ(screen->tagValueLabel()->text(), "Include all");
        // Takes the screen down, so that the next round presents from a free opener.
        screen->dismissView();
        advance(platform::ui::Window::kTransitionMs);
    }
}

TEST_F(ReportFilterTest, EveryPresetWritesItsCompareTypeClearsTheDatesAndTitlesTheList)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    // Dates are planted under a default period so that the first preset has something to clear. In
    // later rounds they are already invalid, and the check shows that no preset writes them back.
    filter().startDate = at(2023, 1, 1);
    filter().endDate = at(2023, 1, 31);
    const auto rows = openList(screen->popoverPeriod());
    QStringList texts;
    for (const auto& row : rows)
        texts << row.first;
    // The order matters: the row numbers in the cases below, and those passed to choose elsewhere,
    // are positions in this list.
    EXPECT_EQ(texts, (QStringList{"Custom", "Today", "This Week", "This Month", "This Year", "Yesterday", "Last Week",
                                  "Last Month", "Last Year"}));
    EXPECT_TRUE(rows[1].second) << "today is marked";
    screenshot("reports/report_filter-period_list");
    screen->popoverPeriod()->dismissPopOver();
    advance(200);

    // Today comes last on purpose: the filter starts on it, so only after another preset does
    // choosing it change anything. It is also the one case that must hide Clear again.
    const struct {
        int row;
        qint64 compareType;
        const char* title;
        const char* picture;
    } cases[] = {
        {2, ReportFilterCompareTypeThisWeek, "This Week", "this_week"},
        {3, ReportFilterCompareTypeThisMonth, "This Month", "this_month"},
        {4, ReportFilterCompareTypeThisYear, "This Year", "this_year"},
        {5, ReportFilterCompareTypeYesterday, "Yesterday", "yesterday"},
        {6, ReportFilterCompareTypeLastWeek, "Last Week", "last_week"},
        {7, ReportFilterCompareTypeLastMonth, "Last Month", "last_month"},
        {8, ReportFilterCompareTypeLastYear, "Last Year", "last_year"},
        {1, ReportFilterCompareTypeToday, "Dec, 15 2023 (Today)", "today"},
    };
    for (const auto& c : cases) {
        choose(screen->popoverPeriod(), c.row);
        screenshot(QStringLiteral("reports/report_filter-period-%1").arg(c.picture));
        EXPECT_EQ(filter().compareType, c.compareType) << c.title;
        EXPECT_FALSE(filter().startDate.isValid()) << c.title;
        EXPECT_FALSE(filter().endDate.isValid()) << c.title;
        EXPECT_EQ(periodTitle(), c.title);
        EXPECT_EQ(clearShown(), c.compareType != ReportFilterCompareTypeToday) << c.title;
        EXPECT_EQ(screen->selectedFilterPeriodIndex(), c.row);
    }
    // Nine choices of a row or fewer, none followed by Filter, must leave the submit list empty.
    EXPECT_TRUE(submitted.isEmpty());
}

TEST_F(ReportFilterTest, CustomTakesARangeOnProfitAndLossAndOneDateOnABalanceSheet)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    chooseCustom(at(2024, 3, 1), at(2024, 3, 31));
    EXPECT_EQ(filter().compareType, ReportFilterCompareTypeCustom);
    EXPECT_EQ(filter().startDate, at(2024, 3, 1));
    EXPECT_EQ(filter().endDate, at(2024, 3, 31));
    EXPECT_EQ(periodTitle(), "Mar, 01 2024 - Mar, 31 2024");
    screenshot("reports/report_filter-period-custom_range");
    // With equal start and end the title shrinks to one date marked "(Custom)", where 1 to 31
    // March gave both ends.
    chooseCustom(at(2024, 3, 5), at(2024, 3, 5));
    EXPECT_EQ(periodTitle(), "Mar, 05 2024 (Custom)");

    // Reopening Custom primes the picker with the stored dates; after a preset, with today.
    choose(screen->popoverPeriod(), 0);
    EXPECT_TRUE(screen->datePicker()->hasMultipleDatePicker());
    EXPECT_EQ(screen->datePicker()->startDate(), at(2024, 3, 5));
    // Closes the picker without Done, so the filter keeps 5 March.
    screen->datePicker()->shouldCloseDatePicker();
    advance(LKDatePickerView::kSlideMs);
    // "This Month" clears the stored dates, so the picker opened next has none to start from.
    choose(screen->popoverPeriod(), 3);
    choose(screen->popoverPeriod(), 0);
    // The fallback is the pinned moment itself, 10:30 included, so it is compared with
    // Clock::now() and not with a midnight from at().
    EXPECT_EQ(screen->datePicker()->startDate(), platform::Clock::now());
    screen->datePicker()->shouldCloseDatePicker();
    advance(LKDatePickerView::kSlideMs);
    screen->dismissView();
    advance(platform::ui::Window::kTransitionMs);

    ASSERT_TRUE(open(ReportTypeBalanceSheet));
    choose(screen->popoverPeriod(), 0);
    // choose waits for a screen transition only; this gives the picker time to slide in before the
    // picture is taken.
    advance(LKDatePickerView::kSlideMs);
    EXPECT_FALSE(screen->datePicker()->hasMultipleDatePicker());
    screenshot("reports/report_filter-balance_sheet-date_picker");
    // In one-date mode the end is dropped: 30 June and 31 July go in, and the filter gets 30 June
    // as both start and end.
    screen->datePicker()->setStartDateAndEndDate(at(2024, 6, 30), at(2024, 7, 31));
    QTest::mouseClick(screen->datePicker()->btnDone(), Qt::LeftButton);
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(filter().startDate, at(2024, 6, 30));
    EXPECT_EQ(filter().endDate, at(2024, 6, 30));
    EXPECT_EQ(periodTitle(), "Jun, 30 2024 (Custom)");
}

TEST_F(ReportFilterTest, ClosingThePickerWithoutDoneKeepsTheFilterButMarksCustom)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    choose(screen->popoverPeriod(), 3);
    choose(screen->popoverPeriod(), 0);
    // A tap on the overlay beside the picker dismisses it without Done.
    QTest::mouseClick(screen->datePicker()->overlay(), Qt::LeftButton, {}, QPoint(100, 100));
    advance(LKDatePickerView::kSlideMs);
    // The period type is written by Done, not by tapping the row, so "This Month" survives in the
    // filter and in the title.
    EXPECT_EQ(filter().compareType, ReportFilterCompareTypeThisMonth);
    EXPECT_EQ(periodTitle(), "This Month");
    // The list's mark and the filter disagree here: row 0 is checked while the filter still says
    // "This Month". Code that needs the period must read the filter, not the mark.
    EXPECT_TRUE(openList(screen->popoverPeriod())[0].second) << "the mark moved when the row was chosen";
}

TEST_F(ReportFilterTest, TheDepthListWritesTheNumberAndAnUnknownDepthShowsNone)
{
    ASSERT_TRUE(open(ReportTypeBalanceSheet));
    const auto rows = openList(screen->popoverAccountDepth());
    // "None" and then 1 to 4, so a row's index is also the depth it writes: row 2 gives depth 2.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], std::make_pair(QString("None"), true));
    EXPECT_EQ(rows[4].first, "4");
    screen->popoverAccountDepth()->dismissPopOver();
    advance(200);
    choose(screen->popoverAccountDepth(), 2);
    EXPECT_EQ(filter().accountDepth, 2);
    EXPECT_EQ(depthTitle(), "2");
    EXPECT_TRUE(clearShown());
    EXPECT_TRUE(openList(screen->popoverAccountDepth())[2].second);
    screen->popoverAccountDepth()->dismissPopOver();
    advance(200);
    screen->dismissView();
    advance(platform::ui::Window::kTransitionMs);

    report = Report::initSimpleReportWithType(ReportTypeBalanceSheet);
    // 7 is beyond the list's last depth, 4. The screen falls back to "None" at row 0 but leaves
    // the 7 in the filter, and Clear shows because the filter is still not the default.
    report->filter->accountDepth = 7;
    ASSERT_TRUE(openOn(report));
    EXPECT_EQ(depthTitle(), "None");
    EXPECT_EQ(screen->selectedFilterAccountDepthIndex(), 0);
    EXPECT_EQ(filter().accountDepth, 7);
    EXPECT_TRUE(clearShown());
}

TEST_F(ReportFilterTest, ChipsRemoveTheFirstTagOfTheirIDAndTheSectionFollowsTheChips)
{
    report = Report::initSimpleReportWithType(ReportTypeProfitLoss);
    // Two tags share ID 4 and the last entry is null, so a chip's position, its ID and its tag can
    // be told apart when one is deleted.
    report->filter->tags = {tagOf(4, "Proyek Jakarta"), tagOf(7, "Cabang Surabaya"), tagOf(4, "Proyek Jakarta (lama)"),
                            nullptr};
    report->filter->accountDepth = 3;
    report->filter->compareType = ReportFilterCompareTypeLastMonth;
    ASSERT_TRUE(openOn(report));
    screenshot("reports/report_filter-tags_and_depth");
    EXPECT_EQ(chips(), (QStringList{"Proyek Jakarta", "Cabang Surabaya", "Proyek Jakarta (lama)", ""}));
    // The height follows the content. Being above 33, the height of a single chip, it shows that
    // these four chips wrap onto more than one line.
    EXPECT_EQ(screen->tagCollectionViewHeightConstraint(), screen->tagCollectionView()->contentSize().height());
    EXPECT_GT(screen->tagCollectionViewHeightConstraint(), 33);
    // The null entry still gets a chip, with an empty title and a size of 50 by 33.
    EXPECT_EQ(screen->tagCollectionView()->rectForItemAtIndexPath(IndexPath::forRow(3, 0)).size(), QSize(50, 33));

    // Deletion goes by ID and not by position. Chip 2 has ID 4, the first match is entry 0, so
    // "Proyek Jakarta" goes and "(lama)" moves from index 2 to 1.
    deleteChip(2);  // "(lama)" shares ID 4 with the first: the first goes
    EXPECT_EQ(screen->navigationController()->topViewController(), screen.data()) << "a chip's delete opens nothing";
    ASSERT_EQ(filter().tags.size(), 3);
    EXPECT_EQ(filter().tags[0]->name, "Cabang Surabaya");
    EXPECT_EQ(filter().tags[1]->name, "Proyek Jakarta (lama)");
    // After the first deletion the null entry sits at row 2, so this click is on the chip without
    // a tag and the size stays 3.
    deleteChip(2);  // an entry without a tag is never matched
    EXPECT_EQ(filter().tags.size(), 3);

    // The only tag of an otherwise default filter: its removal hides Clear.
    screen->dismissView();
    advance(platform::ui::Window::kTransitionMs);
    report = Report::initSimpleReportWithType(ReportTypeProfitLoss);
    report->filter->tags = {tagOf(9, "Promo")};
    ASSERT_TRUE(openOn(report));
    EXPECT_TRUE(clearShown());
    deleteChip(0);
    EXPECT_TRUE(filter().tags.isEmpty());
    EXPECT_FALSE(clearShown());
    // Without chips the section shrinks to 16 at most, less than the height of one chip.
    EXPECT_LE(screen->tagCollectionViewHeightConstraint(), 16);
}

TEST_F(ReportFilterTest, TheTagScreenEditsTheSameFilterAndItsAnswerRefreshesTheSection)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    // Written straight into the filter after the screen has opened, so the screen is not told. The
    // chip is checked only after the tag screen's answer has refreshed the section.
    report->filter->tags = {tagOf(9, "Promo")};
    QTest::mouseClick(screen->tagTitleLabel(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* tags = qobject_cast<ReportFilterTagViewController*>(screen->navigationController()->topViewController());
    ASSERT_TRUE(tags) << "the tag section opens the tag filter on the same stack";
    // Pointer equality: the tag screen edits the report's own filter, so its changes need no
    // copying back.
    EXPECT_EQ(tags->filter(), report->filter);
    EXPECT_FALSE(screen->navigationController()->isNavigationBarHidden());
    // Calls the tag screen's handler directly with method 1, which the section later shows as
    // "Either". The click on the left bar item then goes back and sends the answer.
    tags->reportFilterDidClickFilterMethod(1);
    QTest::mouseClick(tags->leftBarWidget(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(screen->navigationController()->topViewController(), screen.data());
    EXPECT_EQ(screen->tagValueLabel()->text(), "Either");
    EXPECT_EQ(chips(), QStringList{"Promo"});
    EXPECT_TRUE(clearShown());

    // An answer without a filter is ignored.
    platform::NotificationCenter::defaultCenter().post(kNotificationReportFilterTagFinish, nullptr,
                                                       {{NotificationKey::kFilter, QStringLiteral("no filter")}});
    // The post above carries a string under the filter key, so no filter can be read from it and
    // the section keeps its earlier text.
    EXPECT_EQ(screen->tagValueLabel()->text(), "Either");
    EXPECT_TRUE(submitted.isEmpty());
}

TEST_F(ReportFilterTest, ClearResetsEverythingWithoutPosting)
{
    report = Report::initSimpleReportWithType(ReportTypeProfitLoss);
    // The period, depth, method and tags are all moved off their defaults, so a field that Clear
    // forgot would show up in isDefaultFilter() or in the titles.
    report->filter->compareType = ReportFilterCompareTypeLastYear;
    report->filter->accountDepth = 2;
    report->filter->method = 1;
    report->filter->tags = {tagOf(9, "Promo")};
    ASSERT_TRUE(openOn(report));
    EXPECT_EQ(periodTitle(), "Last Year");
    QTest::mouseClick(screen->clearFilterButton(), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(filter().isDefaultFilter());
    EXPECT_EQ(periodTitle(), "Dec, 15 2023 (Today)");
    EXPECT_EQ(depthTitle(), "None");
    EXPECT_TRUE(chips().isEmpty());
    EXPECT_EQ(screen->tagValueLabel()->text(), "Include all");
    EXPECT_FALSE(clearShown());
    EXPECT_TRUE(submitted.isEmpty());
}

TEST_F(ReportFilterTest, FilterPostsOnceAfterTheScreenHasGoneAndCloseNeverPostsButKeepsTheChoices)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    // A second owner of the filter, used at the end to show that the submit carries this same
    // object through closing and reopening.
    const std::shared_ptr<ReportFilter> held = report->filter;
    choose(screen->popoverAccountDepth(), 1);
    QTest::mouseClick(screen->btnClose(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // Both outcomes count as closed, since the screen may be deleted or merely hidden once the
    // transition ends.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_TRUE(submitted.isEmpty());
    EXPECT_EQ(report->filter->accountDepth, 1) << "Close keeps what was chosen";

    ASSERT_TRUE(openOn(report));
    EXPECT_EQ(depthTitle(), "1");
    choose(screen->popoverPeriod(), 6);
    QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
    // Checked before the clock moves. The submit waits for the dismissal to finish, so that
    // whoever receives it does not act while the filter still covers the report.
    EXPECT_TRUE(submitted.isEmpty()) << "nothing before the screen has gone";
    advance(platform::ui::Window::kTransitionMs);
    processEvents();
    // An ASSERT, because the lines below index the recorded lists at 0.
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted[0], held);
    EXPECT_EQ(submittedKeys[0], QStringList{"ReportFilter"});
    // The value the observer stored during the post, not the state now; it shows that the screen
    // had gone before the submit went out.
    EXPECT_FALSE(screenStillShown[0]);
    EXPECT_EQ(held->compareType, ReportFilterCompareTypeLastWeek);
    EXPECT_EQ(held->accountDepth, 1);
}

TEST_F(ReportFilterTest, WithoutAReportNothingIsWrittenOrPosted)
{
    // The report member stays null as well, so this test reads only the screen and never calls
    // filter().
    ASSERT_TRUE(openOn(nullptr));
    EXPECT_TRUE(chips().isEmpty());
    choose(screen->popoverPeriod(), 3);
    choose(screen->popoverAccountDepth(), 2);
    // -1 means that no row is selected, unlike the unknown depth above, which selects row 0. The
    // tap on row 2 leaves no selection, as there is no filter to write to.
    EXPECT_EQ(screen->selectedFilterAccountDepthIndex(), -1);
    QTest::mouseClick(screen->tagTitleLabel(), Qt::LeftButton);
    QTest::mouseClick(screen->clearFilterButton(), Qt::LeftButton);
    QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    // After all three clicks and a full transition the filter screen is still on top and visible:
    // the tag section pushed nothing, and without a report the Filter button does not even close
    // the screen.
    EXPECT_EQ(screen->navigationController()->topViewController(), screen.data());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(submitted.isEmpty());
}
