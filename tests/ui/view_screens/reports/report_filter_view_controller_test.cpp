// The view-based report filter: a fresh filter per report type, the period titles (named,
// custom date, custom range), the picker closed without Done, the depth and Clear, the chips,
// the tag screen's answer, and the hand-off: the screen edits a copy, Close drops it, and Filter
// closes first and then posts the copy, which the real report screen takes over and fetches
// with.
#include "support/laid_out.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "support/test_support.h"
#include "../../screens/reports/fake_report_view_model.h"
#include "../../screens/reports/report_filter_fixtures.h"

#include "components/appearance_util.h"
#include "components/lk_aligned_button.h"
#include "components/lk_date_picker_view.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_navigation_view_controller.h"
#include "components/lk_token_select_view.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "models/transaction_tag.h"
#include "platform/clock.h"
#include "platform/notification_center.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/reports/filter/report_filter_tag_view_controller.h"
#include "screens/reports/report_routes.h"
#include "utils/constants_menu.h"
#include "utils/notification_names.h"
#include "view_screens/reports/report_detail_view_controller.h"
#include "view_screens/reports/report_filter_view_controller.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::ui::IndexPath;
using reportfilterfixtures::tagOf;

namespace {

// Midnight at the start of the given day, in local time. The tests compare just the date() part of
// what comes back in the filter.
QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Drives the filter screen through its own controls. Each open() puts a new report and a new
// screen in the members, and the helpers below read whichever screen was opened last. Submitted
// filters pile up in `submitted` over the whole test, so a test that opens twice counts the posts
// of both screens.
class ReportFilterViewControllerTest : public reportfilterfixtures::FilterListTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the sign-in, the pinned clock and the observer
        // are added on top of it.
        FilterListTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // Today is fixed at 20 March 2024, which the expected period title "Mar, 20 2024 (Today)"
        // depends on. With the real clock that text would change daily.
        platform::Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(10, 30)));
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, kNotificationSubmitFilter, [this](const platform::Notification& note) {
                submitted.append(submittedFilterOf(note));
                // Sampled at the moment of the post, as a later look could not tell whether the
                // screen had gone before or after it. A screen already destroyed has a null
                // QPointer and counts as not shown.
                screenStillShown.append(!screen.isNull() && screen->isVisible());
            });
    }

    // Unpacks the filter from the notification. If the key is missing or holds another type,
    // value() yields a null pointer, which is why the tests check the entry before reading its
    // fields.
    static std::shared_ptr<ReportFilter> submittedFilterOf(const platform::Notification& note)
    {
        return note.userInfo.value(kKeyReportFilter).value<std::shared_ptr<ReportFilter>>();
    }

    // Opens the filter as the report screen does: the root of a new stack, presented full screen.
    ReportFilterViewController* open(qint64 type)
    {
        report = testsupport::reportOfType(type);
        // Any type other than the balance sheet and the profit and loss is named "Cash Flow". The
        // screen's title is checked against this name plus " Filter".
        report->nameEN = type == ReportTypeBalanceSheet ? QStringLiteral("Balance Sheet")
                         : type == ReportTypeProfitLoss ? QStringLiteral("Profit & Loss")
                                                        : QStringLiteral("Cash Flow");
        // The presenting screen is made once and kept, so a test can open the filter again after
        // closing it. A test that closes the whole window has to reset `opener` before the next
        // open().
        if (!opener) {
            opener = new platform::ui::ViewController;
            show(opener);
        }
        // The route function returns a more general type. The cast turns an unexpected screen into
        // null, and the callers catch that null with ASSERT_TRUE(open(...)), since ASSERT macros
        // can't be used in a function that returns a value.
        screen = qobject_cast<ReportFilterViewController*>(ReportRoutes::makeReportFilterView(report));
        if (!screen)
            return nullptr;
        auto* stack = new LKNavigationViewController(screen);
        stack->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::FullScreen);
        opener->presentViewController(stack, true);
        // Runs the presentation to its end, so that callers find the screen in its final place and
        // can click it at once.
        advance(platform::ui::Window::kTransitionMs);
        return screen;
    }
    ReportFilterView* view() const { return screen->mView(); }
    QString periodTitle() const { return titleOf(view()->popoverPeriod()); }
    QString depthTitle() const { return titleOf(view()->popoverAccountDepth()); }
    bool clearShown() const { return !view()->containerClearFilter()->isHidden(); }

    // Custom with these dates, through the picker's Done.
    void chooseCustom(const QDateTime& start, const QDateTime& end)
    {
        choose(view()->popoverPeriod(), 0);
        ASSERT_TRUE(view()->datePickerView() && view()->datePickerView()->isPresented());
        view()->datePickerView()->setStartDateAndEndDate(start, end);
        QTest::mouseClick(view()->datePickerView()->btnDone(), Qt::LeftButton);
        // Lets the picker slide away before the caller goes on, for instance to choose another
        // period from the popover it covered.
        advance(LKDatePickerView::kSlideMs);
    }
    // The chip titles in list order, read from the cells themselves, so this checks what is
    // displayed and not just the filter's tags.
    QStringList chips() const
    {
        QStringList titles;
        auto* collection = view()->collectionViewTag();
        for (int row = 0; row < collection->numberOfItemsInSection(0); ++row)
            titles << static_cast<TagCell*>(collection->cellForItemAtIndexPath(IndexPath::forRow(row, 0)))->lblTitle()->text();
        return titles;
    }
    // Looks the cell up anew on each call. After a chip is removed the rows shift, so a pointer
    // kept from an earlier call may no longer stand for the same row.
    TagCell* chip(int row) const
    {
        return static_cast<TagCell*>(view()->collectionViewTag()->cellForItemAtIndexPath(IndexPath::forRow(row, 0)));
    }

    QObject observer;
    platform::ui::ViewController* opener = nullptr;
    std::shared_ptr<Report> report;
    // A QPointer, because closing the filter may destroy the screen while the fixture still refers
    // to it. It then reads as null instead of dangling.
    QPointer<ReportFilterViewController> screen;
    QList<std::shared_ptr<ReportFilter>> submitted;
    // Runs parallel to `submitted`: entry n tells whether the screen was still visible when filter
    // n was posted.
    QList<bool> screenStillShown;
};

}  // namespace

TEST_F(ReportFilterViewControllerTest, AFreshFilterShowsTodayNoneNoClearAndTagsButForTheBalanceSheet)
{
    // The profit and loss and the cash flow log each other's event name.
    const struct {
        qint64 type;
        const char* event;
        bool tags;
        bool range;
        const char* picture;
    } cases[] = {
        {ReportTypeBalanceSheet, "Balance Sheet Filter", false, false, "reports/report_filter_view-balance_sheet"},
        {ReportTypeProfitLoss, "Cash Flow Filter", true, true, "reports/report_filter_view-profit_loss"},
        {ReportTypeCashFlow, "Profit Loss Filter", true, true, "reports/report_filter_view-cash_flow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The event is counted before and after opening, so the check rests on the difference and
        // events logged earlier do not disturb it.
        const int before = testsupport::analyticsEventsNamed(QLatin1String(c.event));
        ASSERT_TRUE(open(c.type));
        EXPECT_EQ(screen->title(), report->nameEN + " Filter");
        EXPECT_EQ(periodTitle(), "Mar, 20 2024 (Today)");
        EXPECT_EQ(depthTitle(), "None");
        EXPECT_EQ(view()->lblPeriod()->text(), "Period");
        EXPECT_FALSE(clearShown());
        EXPECT_EQ(!view()->containerTag()->isHidden(), c.tags);
        EXPECT_EQ(view()->hasMultipleDatePicker(), c.range);
        if (c.tags)
            EXPECT_EQ(view()->lblTagValue()->text(), "Include all");
        EXPECT_EQ(testsupport::analyticsEventsNamed(QLatin1String(c.event)), before + 1);
        screenshot(c.picture);
        // Taken away without animation, so that the next report type can be presented over the
        // same opener.
        screen->dismissViewController(false);
        processEvents();
    }
}

TEST_F(ReportFilterViewControllerTest, EveryNamedPeriodKeepsOnlyItsCodeAndCustomKeepsItsDates)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    chooseCustom(at(2024, 3, 1), at(2024, 3, 15));
    EXPECT_EQ(periodTitle(), "Mar, 01 2024 - Mar, 15 2024");
    EXPECT_EQ(screen->filter()->compareType, ReportFilterCompareTypeCustom);
    EXPECT_EQ(screen->filter()->startDate.date(), QDate(2024, 3, 1));
    EXPECT_EQ(screen->filter()->endDate.date(), QDate(2024, 3, 15));
    EXPECT_TRUE(clearShown());
    screenshot("reports/report_filter_view-custom_range");

    // A range that starts and ends on the same day is titled as a single date with "(Custom)", not
    // as "Mar, 01 2024 - Mar, 01 2024".
    chooseCustom(at(2024, 3, 1), at(2024, 3, 1));
    EXPECT_EQ(periodTitle(), "Mar, 01 2024 (Custom)");

    // Rows 1 to 8: today ... last year; after a custom range the dates go.
    const struct {
        int row;
        qint64 code;
        const char* title;
    } named[] = {
        {2, ReportFilterCompareTypeThisWeek, "This Week"},   {3, ReportFilterCompareTypeThisMonth, "This Month"},
        {4, ReportFilterCompareTypeThisYear, "This Year"},   {5, ReportFilterCompareTypeYesterday, "Yesterday"},
        {6, ReportFilterCompareTypeLastWeek, "Last Week"},   {7, ReportFilterCompareTypeLastMonth, "Last Month"},
        {8, ReportFilterCompareTypeLastYear, "Last Year"},   {1, ReportFilterCompareTypeToday, "Mar, 20 2024 (Today)"},
    };
    // The first pass starts from the custom date set above and so shows that a named period drops
    // the dates. Today comes last, after seven periods that bring Clear up, so its pass shows
    // Clear going away again.
    for (const auto& c : named) {
        SCOPED_TRACE(c.title);
        choose(view()->popoverPeriod(), c.row);
        EXPECT_EQ(screen->filter()->compareType, c.code);
        EXPECT_FALSE(screen->filter()->startDate.isValid());
        EXPECT_FALSE(screen->filter()->endDate.isValid());
        EXPECT_EQ(periodTitle(), c.title);
        // The ticked index is the popover's row, with Custom at 0, and not the compare type's
        // code: This Month, for example, is index 3.
        EXPECT_EQ(view()->selectedFilterPeriodIndex(), c.row);
        EXPECT_EQ(clearShown(), c.code != ReportFilterCompareTypeToday);
        if (c.code == ReportFilterCompareTypeLastMonth)
            screenshot("reports/report_filter_view-last_month");
    }
}

TEST_F(ReportFilterViewControllerTest, ABalanceSheetStandsOnOneCustomDate)
{
    ASSERT_TRUE(open(ReportTypeBalanceSheet));
    choose(view()->popoverPeriod(), 0);
    ASSERT_TRUE(view()->datePickerView());
    EXPECT_FALSE(view()->datePickerView()->hasMultipleDatePicker());
    // Two different dates are handed to a picker that takes one. The filter must end up with 5
    // March as both its start and its end, and 20 March must leave no trace.
    view()->datePickerView()->setStartDateAndEndDate(at(2024, 3, 5), at(2024, 3, 20));
    QTest::mouseClick(view()->datePickerView()->btnDone(), Qt::LeftButton);
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(screen->filter()->startDate.date(), QDate(2024, 3, 5));
    EXPECT_EQ(screen->filter()->endDate.date(), QDate(2024, 3, 5));
    EXPECT_EQ(periodTitle(), "Mar, 05 2024 (Custom)");
    screenshot("reports/report_filter_view-balance_sheet_custom");
}

TEST_F(ReportFilterViewControllerTest, ThePickerClosedWithoutDoneChangesNothingButTheTick)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    choose(view()->popoverPeriod(), 3);
    // This Month is in force when Custom is chosen, so an abandoned choice has something other
    // than the default to fall back on.
    choose(view()->popoverPeriod(), 0);
    ASSERT_TRUE(view()->datePickerView() && view()->datePickerView()->isPresented());
    advance(LKDatePickerView::kSlideMs);
    screenshot("reports/report_filter_view-date_picker");
    view()->datePickerView()->shouldCloseDatePicker();
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(screen->filter()->compareType, ReportFilterCompareTypeThisMonth);
    EXPECT_EQ(periodTitle(), "This Month");
    // The tick has moved to Custom although the filter and the title still say This Month. The
    // index follows the row tapped, while the filter waits for Done.
    EXPECT_EQ(view()->selectedFilterPeriodIndex(), 0);
}

TEST_F(ReportFilterViewControllerTest, ClearBringsTheDefaultBackAndLogsTheScreenAgain)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    choose(view()->popoverAccountDepth(), 3);
    // An unset depth reads as -1 here, which matches no expected depth, so the check fails plainly
    // instead of reading an empty optional.
    EXPECT_EQ(screen->filter()->accountDepth.value_or(-1), 3);
    EXPECT_EQ(depthTitle(), "3");
    EXPECT_TRUE(clearShown());
    screenshot("reports/report_filter_view-depth");
    // Counted after open(), which has already logged the event once. The one more expected below
    // therefore comes from Clear alone.
    const int before = testsupport::analyticsEventsNamed(QStringLiteral("Cash Flow Filter"));
    QTest::mouseClick(view()->btnClearFilter(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(depthTitle(), "None");
    EXPECT_EQ(periodTitle(), "Mar, 20 2024 (Today)");
    EXPECT_FALSE(clearShown());
    EXPECT_EQ(testsupport::analyticsEventsNamed(QStringLiteral("Cash Flow Filter")), before + 1);
    // Clear resets the filter inside the screen and hands nothing to the report; that takes a tap
    // on Filter.
    EXPECT_TRUE(submitted.isEmpty());
    screenshot("reports/report_filter_view-cleared");
}

TEST_F(ReportFilterViewControllerTest, ChipsShowTheTagsAndATapTakesOneOut)
{
    report = testsupport::reportOfType(ReportTypeProfitLoss);
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    // The tag screen answers with the filter it edited.
    auto edited = screen->filter();
    // `edited` is the screen's own filter object and not a duplicate, so these writes reach it
    // directly. The notification is what makes the screen redraw its label and chips.
    edited->tags = {tagOf(1, QStringLiteral("Jakarta")), tagOf(2, QStringLiteral("Retail")),
                    tagOf(3, QStringLiteral("A tag whose name is far too long to stay on one line of the chip list"))};
    edited->method = ReportFilterMethodEither;
    platform::NotificationCenter::defaultCenter().post(kNotificationReportFilterTagFinish, nullptr,
                                                       {{NotificationKey::kFilter, QVariant::fromValue(edited)}});
    processEvents();
    EXPECT_EQ(view()->lblTagValue()->text(), "Either");
    EXPECT_EQ(chips(), QStringList({"Jakarta", "Retail",
                                    "A tag whose name is far too long to stay on one line of the chip list"}));
    EXPECT_TRUE(clearShown());
    // The long name takes the whole width, less the list's padding.
    const int width = view()->collectionViewTag()->width();
    EXPECT_EQ(chip(2)->width(), width - 32);
    EXPECT_GT(chip(2)->height(), chip(0)->height());
    // The height the view works out for the chip list must be the one the layout really gave it,
    // or chips would be cut off or leave a gap.
    EXPECT_EQ(view()->heightCollectionViewTag(), view()->collectionViewTag()->height());
    screenshot("reports/report_filter_view-tags");

    // With the method back at its default, the tags are the last thing that differs from a fresh
    // filter. Clear can then be expected to vanish with the last chip.
    edited->method = ReportFilterMethodIncludeAll;
    // `left` is the number of chips before the tap, so 2, 1 and 0 remain after the three rounds.
    // Tapping row 0 each time works because the next chip moves up into it.
    for (int left = 3; left > 0; --left) {
        QTest::mouseClick(chip(0), Qt::LeftButton);
        processEvents();
        EXPECT_EQ(chips().size(), left - 1);
    }
    EXPECT_FALSE(clearShown());
    EXPECT_EQ(view()->collectionViewTag()->height(), 0);
}

TEST_F(ReportFilterViewControllerTest, TheTagSectionOpensTheTagFilterOnTheCopy)
{
    ASSERT_TRUE(open(ReportTypeCashFlow));
    QTest::mouseClick(view()->containerTag(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* tags = qobject_cast<ReportFilterTagViewController*>(screen->navigationController()->topViewController());
    ASSERT_TRUE(tags);
    // Shared pointers compare by address: the tag screen edits the very object this screen holds,
    // while the report's own filter remains a different one.
    EXPECT_EQ(tags->filter(), screen->filter());
    EXPECT_NE(tags->filter(), report->filter);
}

TEST_F(ReportFilterViewControllerTest, CloseStandsAtTheLeftOfTheBar)
{
    ASSERT_TRUE(open(ReportTypeBalanceSheet));
    EXPECT_EQ(screen->title(), "Balance Sheet Filter");
    EXPECT_EQ(screen->leftBarWidget(), screen->btnClose());
    EXPECT_EQ(screen->rightBarWidget(), nullptr);
}

TEST_F(ReportFilterViewControllerTest, CloseDropsTheEditsAndFilterPostsTheCopyOnceTheScreenHasGone)
{
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    choose(view()->popoverPeriod(), 3);
    QTest::mouseClick(screen->btnClose(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_TRUE(submitted.isEmpty());
    // The month chosen above went into the screen's copy, so the report still stands on Today
    // after Close.
    EXPECT_EQ(report->filter->compareType, ReportFilterCompareTypeToday);

    // Unchanged, it still posts.
    ASSERT_TRUE(open(ReportTypeProfitLoss));
    QTest::mouseClick(view()->btnFilter(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    ASSERT_EQ(submitted.size(), 1);
    // One post, made when the screen was no longer visible. Posting first and closing afterwards
    // would record true here.
    EXPECT_EQ(screenStillShown, QList<bool>({false}));
    ASSERT_TRUE(submitted[0]);
    EXPECT_NE(submitted[0], report->filter);
    EXPECT_EQ(submitted[0]->compareType, ReportFilterCompareTypeToday);
}

// The real report screen opens the filter from its bar and fetches with the submitted copy.
TEST_F(ReportFilterViewControllerTest, TheReportDetailFetchesAgainWithTheSubmittedFilter)
{
    auto model = std::make_unique<FakeReportViewModel>();
    // The log is shared with the fake model and must be taken before the move below, after which
    // `model` is null.
    const auto log = model->log;
    auto* detail = new ReportDetailViewController;
    detail->setViewModel(std::move(model));
    report = testsupport::reportOfType(ReportTypeProfitLoss);
    detail->setReport(report);
    show(detail, Container::Navigation);
    processEvents();
    ASSERT_EQ(log->detailCalls.size(), 1);

    QTest::mouseClick(detail->filterButton(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    auto* stack = qobject_cast<platform::ui::NavigationController*>(detail->presentedViewController());
    ASSERT_TRUE(stack);
    // This test goes through the report screen's button and not through open(), so `screen` is set
    // by hand for view() and the other helpers to work.
    screen = qobject_cast<ReportFilterViewController*>(stack->rootViewController());
    ASSERT_TRUE(screen);
    choose(view()->popoverPeriod(), 6);
    choose(view()->popoverAccountDepth(), 2);
    // Both choices are made by now, yet the report's filter is untouched: the edits stay in the
    // copy until Filter is tapped.
    EXPECT_EQ(report->filter->compareType, ReportFilterCompareTypeToday);
    QTest::mouseClick(view()->btnFilter(), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);

    EXPECT_FALSE(detail->presentedViewController());
    ASSERT_EQ(log->detailCalls.size(), 2);
    // Read from the report passed with the second fetch, which shows that the new filter was in
    // place before the request went out.
    const auto& filter = log->detailCalls.last().report->filter;
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->compareType, ReportFilterCompareTypeLastWeek);
    EXPECT_EQ(filter->accountDepth.value_or(-1), 2);
}

// The chip list's numbers as it lies on the phone, with W the list's width less 32: a name that
// fits one line makes a chip 32 + its width + 18 wide and 33 high, a longer one a chip W wide and
// 16 + its wrapped height high; the chips start 8 in from the list's edges, 8 apart.
TEST_F(ReportFilterViewControllerTest, NumbersOnTheLaidOutChips)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        close();
        // Makes open() build a new presenting screen at the new phone size, as the one from the
        // previous round went with close().
        opener = nullptr;
        usePhoneSize(phone);
        ASSERT_TRUE(open(ReportTypeProfitLoss));
        auto edited = screen->filter();
        const QString longName = QStringLiteral("A tag whose name is far too long to stay on one line of the chip list");
        edited->tags = {tagOf(1, QStringLiteral("Jakarta")), tagOf(2, QStringLiteral("Retail")), tagOf(3, longName)};
        platform::NotificationCenter::defaultCenter().post(kNotificationReportFilterTagFinish, nullptr,
                                                           {{NotificationKey::kFilter, QVariant::fromValue(edited)}});
        processEvents();
        QWidget* list = view()->collectionViewTag();
        const int w = list->width() - 32;
        QFont face = QApplication::font();
        // The names are measured here at 14 pixels, and the expected chip sizes are derived from
        // that, so this must agree with the font the chips use.
        face.setPixelSize(14);
        // The text may be W less 52 wide: in a list 375 wide, W is 343 and the text gets 291. The
        // height of 1000 is merely a bound large enough not to limit the wrapping.
        const QSizeF jakarta = AppearanceUtil::estimatedSizeWithWithString("Jakarta", face, QSizeF(w - 32 - 20, 1000));
        const QSizeF wrapped = AppearanceUtil::estimatedSizeWithWithString(longName, face, QSizeF(w - 32 - 20, 1000));
        // A one-line chip is 33 high, which is 16 plus a line of 17. More than 17 proves that the
        // long name really wrapped; otherwise the long chip's numbers would test nothing new.
        ASSERT_GT(wrapped.height(), 17);
        testsupport::expectLaidOut({
            {"short chip width", 32 + jakarta.width() + 18, [&] { return chip(0)->width(); }},
            {"short chip height", 33, [&] { return chip(0)->height(); }},
            {"long chip width", w, [&] { return chip(2)->width(); }},
            {"long chip height", 16 + wrapped.height(), [&] { return chip(2)->height(); }},
            {"first chip's left", 8, [&] { return testsupport::frameIn(chip(0), list).left(); }},
            {"first chip's top", 8, [&] { return testsupport::frameIn(chip(0), list).top(); }},
            {"gap between chips", 8, [&] {
                 // right() is the last pixel inside the frame, hence the 1 added: a chip at 8 that
                 // is 80 wide has right() 87, its neighbour starts at 96, and the gap is 96 - 88 =
                 // 8.
                 return testsupport::frameIn(chip(1), list).left() - (testsupport::frameIn(chip(0), list).right() + 1);
             }},
        }, 1.0);
    }
}
