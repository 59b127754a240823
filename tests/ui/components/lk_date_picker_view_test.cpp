// The date and date-range picker: the range rules, the tabs and their marker, the captions and
// month names, sliding in and out, and what the delegate hears.

#include "components/lk_aligned_button.h"
#include "components/lk_aligned_button.h"
#include "components/lk_button.h"
#include "components/lk_date_picker_view.h"
#include "picker_fixture.h"
#include "support/laid_out.h"
#include "platform/clock.h"
#include "platform/ui/animation.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/image_view.h"

#include <QTest>
#include <vector>

using platform::ui::Animation;

namespace {

// Both ends are held by value, so a recorded answer stays as it was reported even when the
// picker's dates move afterwards.
struct Submitted {
    QDateTime start;
    QDateTime end;
};

// Appends each answer instead of keeping the last one, so a test can tell one report from two, and
// an empty list proves that the picker closed without reporting.
class DelegateRecorder : public LKDatePickerViewDelegate {
public:
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                        const QDateTime& endDate) override
    {
        calls.push_back({startDate, endDate});
    }
    std::vector<Submitted> calls;
};

// Fixes the current time and supplies a host screen and a recorder, so that a picker's default
// dates can be compared exactly, down to the minute.
class DatePickerViewUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // The clock has to be pinned before a test makes a picker, because a fresh picker and the
        // rules for null dates both take their "now" from it.
        platform::Clock::pin(now);
        host = showHostScreen();
    }
    void TearDown() override
    {
        // The clock is set through a static call and outlives the fixture, so a null time replaces
        // the pinned one here and the fixed moment doesn't carry over into the next test.
        platform::Clock::pin(QDateTime());
        PickerTest::TearDown();
    }
    // A picker made by the host screen, set up in the callers' order and presented.
    LKDatePickerView* present(const QDateTime& start, const QDateTime& end, bool range)
    {
        auto* picker = BaseView::create<LKDatePickerView>(host);
        picker->setStartDateAndEndDate(start, end);
        picker->setHasMultipleDatePicker(range);
        picker->setDelegate(&recorder);
        picker->presentPicker();
        // Animations move only as far as the test's time is advanced. Running the whole slide here
        // means that callers find the sheet, the tabs and the marker in their final places.
        advance(LKDatePickerView::kSlideMs);
        return picker;
    }
    void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    // geometry() is relative to the marker's parent, so comparing this with tabCentre() holds only
    // while that parent shares its left edge with pickerContainer().
    int markerCentre(LKDatePickerView* picker) const
    {
        return picker->indicatorDate()->geometry().center().x();
    }
    // The tab's centre is mapped up to the sheet, since its own geometry would be relative to
    // whatever holds it. mapTo() requires the sheet to be an ancestor of the tab.
    int tabCentre(LKDatePickerView* picker, QWidget* tab) const
    {
        return tab->mapTo(picker->pickerContainer(), tab->rect().center()).x();
    }

    const QDateTime now{QDate(2026, 12, 17), QTime(10, 15)};
    platform::ui::ViewController* host = nullptr;
    DelegateRecorder recorder;
};

}  // namespace

// No dates and no mode are set here, so the checks see the picker's own defaults: both dates at
// the pinned time, and a single tab.
TEST_F(DatePickerViewUi, ANewPickerShowsTodayAndDoneReportsNowForBoth)
{
    auto* picker = BaseView::create<LKDatePickerView>(host);
    picker->setDelegate(&recorder);
    picker->presentPicker();
    // Presenting takes the picker from the host to the window, so that it can cover all of it;
    // closing hands it back, as the end of the test checks.
    EXPECT_EQ(picker->parentWidget(), window());
    // Read before any time has passed: the backdrop starts fully clear and reaches 1 only at the
    // end of the slide.
    EXPECT_EQ(Animation::opacity(picker->overlay()), 0.0);
    advance(LKDatePickerView::kSlideMs);
    EXPECT_EQ(Animation::opacity(picker->overlay()), 1.0);
    EXPECT_EQ(picker->geometry(), window()->rect());
    EXPECT_EQ(picker->pickerContainer()->geometry().bottom(), picker->rect().bottom());
    EXPECT_EQ(picker->pickerContainer()->height(), 50 + platform::ui::WheelPicker::kNaturalHeight);
    EXPECT_EQ(picker->btnStartDate()->text(), "Start\nDec, 17 2026");
    // The end has no caption without range mode, yet an end date exists all the same and is
    // reported with Done below.
    EXPECT_TRUE(picker->btnEndDate()->text().isEmpty());
    screenshot(QStringLiteral("kit/lk_date_picker_view-single"));

    tap(picker->btnDone());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].start, now);
    EXPECT_EQ(recorder.calls[0].end, now);
    // The answer was already recorded before this first half of the slide out. The picker counts
    // as presented until the second half has run as well.
    advance(LKDatePickerView::kSlideMs / 2);
    EXPECT_TRUE(picker->isPresented());  // still sliding out
    advance(LKDatePickerView::kSlideMs / 2);
    EXPECT_FALSE(picker->isPresented());
    EXPECT_EQ(picker->parentWidget(), host);  // back with its owner, hidden
    EXPECT_FALSE(picker->isVisible());
}

// The rules act in the setter itself, so the picker is never presented and the dates are read
// straight back.
TEST_F(DatePickerViewUi, TheRangeRulesOfSetStartDateAndEndDate)
{
    auto* picker = BaseView::create<LKDatePickerView>(host);
    const QDateTime start(QDate(2024, 3, 10), QTime(8, 0));
    // An end before the start is raised to the start: the 9th of March at 08:00 becomes the 10th
    // at 08:00.
    picker->setStartDateAndEndDate(start, start.addDays(-1));
    EXPECT_EQ(picker->startDate(), start);
    EXPECT_EQ(picker->endDate(), start);
    picker->setStartDateAndEndDate(QDateTime(), start);
    EXPECT_EQ(picker->startDate(), now);
    EXPECT_EQ(picker->endDate(), now);  // the end was before the start that became now
    // A null end becomes now, in December 2026. That is later than the start in 2024, so nothing
    // has to be raised this time.
    picker->setStartDateAndEndDate(start, QDateTime());
    EXPECT_EQ(picker->endDate(), now);
    EXPECT_EQ(picker->datePicker()->date(), start);
}

TEST_F(DatePickerViewUi, SingleDateModeHasNoEndTabAndReportsTheChosenDateWithTheLastEnd)
{
    const QDateTime start(QDate(2024, 1, 5), QTime(9, 0));
    const QDateTime end(QDate(2024, 1, 20), QTime(9, 0));
    auto* picker = present(start, end, false);
    // The end tab and the marker are folded to no width in this mode, and a tap on the start tab
    // leaves the state at 0.
    EXPECT_EQ(picker->btnEndDate()->width(), 0);
    EXPECT_TRUE(picker->btnEndDate()->text().isEmpty());
    EXPECT_EQ(picker->indicatorDate()->width(), 0);
    tap(picker->btnStartDate());
    EXPECT_EQ(picker->currentState(), 0);

    // Thirty rows on from the 5th would be the 35th, so the roll stops at the month's last row and
    // doesn't wrap round to the 4th.
    roll(picker->datePicker()->dayWheel(), 30);  // the 5th to the 31st, past the end: the end stays
    EXPECT_EQ(picker->startDate(), QDateTime(QDate(2024, 1, 31), QTime(9, 0)));
    EXPECT_EQ(picker->btnStartDate()->text(), "Start\nJan, 31 2024");
    tap(picker->btnDone());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].start, QDateTime(QDate(2024, 1, 31), QTime(9, 0)));
    // Single mode doesn't push the end along, so it arrives here as the 20th, earlier than the
    // start on the 31st. A delegate should take only the start as the user's choice.
    EXPECT_EQ(recorder.calls[0].end, end);
}

// One long run in which each step builds on the dates left by the one before. The start goes 5,
// 10, 12, 8 and the end 10, 12, 8, 18, so a roll changed early on shifts the later numbers.
TEST_F(DatePickerViewUi, InRangeModeEachEndPushesTheOtherAlong)
{
    const QDateTime start(QDate(2024, 1, 5), QTime(9, 0));
    const QDateTime end(QDate(2024, 1, 10), QTime(18, 0));
    auto* picker = present(start, end, true);
    EXPECT_EQ(picker->btnStartDate()->text(), "Start\nJan, 05 2024");
    EXPECT_EQ(picker->btnEndDate()->text(), "End\nJan, 10 2024");
    EXPECT_EQ(picker->btnEndDate()->width(), LKDatePickerView::kTabWidth);
    EXPECT_EQ(picker->indicatorDate()->width(), 30);
    // The centres are whole pixels, and halving an even width rounds, hence the tolerance of one.
    EXPECT_NEAR(markerCentre(picker), tabCentre(picker, picker->btnStartDate()), 1);
    EXPECT_EQ(picker->btnStartDate()->buttonStyle().titleColor, QColor(Qt::white));
    screenshot(QStringLiteral("kit/lk_date_picker_view-range_start"));

    // Both tabs share this one wheel. A roll edits the start or the end depending on which tab is
    // active at that moment.
    const auto& day = picker->datePicker()->dayWheel();
    roll(day, 5);  // the 10th at 09:00 is still before the end at 18:00
    EXPECT_EQ(picker->endDate(), end);
    roll(day, 2);  // the 12th: the end moves along
    EXPECT_EQ(picker->startDate(), QDateTime(QDate(2024, 1, 12), QTime(9, 0)));
    // The end takes over the start's time as well as its day: it is now the 12th at 09:00, no
    // longer at 18:00.
    EXPECT_EQ(picker->endDate(), picker->startDate());

    // Changing tabs loads the wheel with the end, now the 12th, which is where the next roll
    // counts from.
    tap(picker->btnEndDate());
    EXPECT_EQ(picker->currentState(), 1);
    EXPECT_EQ(picker->btnEndDate()->buttonStyle().titleColor, QColor(Qt::white));
    EXPECT_NEAR(picker->btnStartDate()->buttonStyle().titleColor.alphaF(), 0.7, 0.01);
    // The state and the title colours have changed with the tap itself; only the marker needs the
    // time of a slide to arrive.
    advance(LKDatePickerView::kSlideMs);
    EXPECT_NEAR(markerCentre(picker), tabCentre(picker, picker->btnEndDate()), 1);
    roll(day, -4);  // the end to the 8th: the start moves back with it
    EXPECT_EQ(picker->endDate(), QDateTime(QDate(2024, 1, 8), QTime(9, 0)));
    EXPECT_EQ(picker->startDate(), picker->endDate());
    // From the 8th to the 18th. The end moves away from the start, so the start stays on the 8th.
    roll(day, 10);
    screenshot(QStringLiteral("kit/lk_date_picker_view-range_end"));

    tap(picker->btnStartDate());  // back to the start: the wheel shows it, the marker follows
    EXPECT_EQ(picker->currentState(), 0);
    EXPECT_EQ(picker->endDate(), QDateTime(QDate(2024, 1, 18), QTime(9, 0)));
    EXPECT_EQ(picker->datePicker()->date(), picker->startDate());
    advance(LKDatePickerView::kSlideMs);
    EXPECT_NEAR(markerCentre(picker), tabCentre(picker, picker->btnStartDate()), 1);
    tap(picker->btnStartDate());  // the active tab again: nothing changes
    EXPECT_EQ(picker->currentState(), 0);
    EXPECT_EQ(picker->datePicker()->date(), picker->startDate());

    tap(picker->btnDone());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].start, QDateTime(QDate(2024, 1, 8), QTime(9, 0)));
    EXPECT_EQ(recorder.calls[0].end, QDateTime(QDate(2024, 1, 18), QTime(9, 0)));
}

TEST_F(DatePickerViewUi, TheCaptionAndTheMonthNamesFollowTheTextsAndTheLanguage)
{
    const QDateTime day(QDate(2024, 8, 5), QTime(9, 0));
    auto* picker = present(day, day, false);
    picker->setStartDateText(QStringLiteral("Due date"));
    EXPECT_EQ(picker->btnStartDate()->text(), "Due date\nAug, 05 2024");
    // A null text brings back the default caption, and the tab is rewritten at once without being
    // presented again.
    picker->setStartDateText(QString());
    EXPECT_EQ(picker->btnStartDate()->text(), "Start\nAug, 05 2024");
    EXPECT_EQ(picker->locale(), "en");

    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    // A second picker is made after the switch, so its locale, captions and month names are all
    // built in the new language.
    auto* indonesian = BaseView::create<LKDatePickerView>(host);
    // 140 days after the 5th of August is the 23rd of December. Both months have short names that
    // differ from the English ones, so an untranslated caption would show.
    indonesian->setStartDateAndEndDate(day, day.addDays(140));
    indonesian->setHasMultipleDatePicker(true);
    EXPECT_EQ(indonesian->locale(), "id_ID");
    EXPECT_EQ(indonesian->btnStartDate()->text(), QStringLiteral("%1\nAgu, 05 2024").arg(text("Common-Start")));
    EXPECT_EQ(indonesian->btnEndDate()->text(), QStringLiteral("%1\nDes, 23 2024").arg(text("Common-End")));
    // Rows count from 0, so August is row 7. The wheel carries the full month name where the tab
    // has the short one.
    EXPECT_EQ(indonesian->datePicker()->monthWheel()->titleForRow(7), "Agustus");
    indonesian->presentPicker();
    advance(LKDatePickerView::kSlideMs);
    screenshot(QStringLiteral("kit/lk_date_picker_view-id"));
}

TEST_F(DatePickerViewUi, ATapOnTheBackdropClosesWithoutAnAnswerAndTheSameInstanceOpensAgain)
{
    auto* picker = present(now, now.addDays(3), true);
    // Leaving the start tab first makes the later check mean something: state 1 can only come from
    // before the closing.
    tap(picker->btnEndDate());
    QTest::mouseClick(picker->overlay(), Qt::LeftButton, {}, QPoint(100, 100));
    advance(LKDatePickerView::kSlideMs);
    EXPECT_FALSE(picker->isPresented());
    // Closing by the backdrop must not call the delegate at all, not even with unchanged dates.
    EXPECT_TRUE(recorder.calls.empty());

    picker->presentPicker();  // opens again on the tab that was active
    advance(LKDatePickerView::kSlideMs);
    EXPECT_TRUE(picker->isPresented());
    EXPECT_EQ(picker->currentState(), 1);
    EXPECT_EQ(picker->datePicker()->date(), picker->endDate());
}

// The picker's numbers as it lies on the phone: the 50-point bar over the wheel, the start tab
// 100 wide 8 in from the left, the end tab 100 wide 8 after it, Done 60 wide at the right edge,
// and the 30-point marker whose top stands 16 above the bar's bottom.
TEST_F(DatePickerViewUi, NumbersOnTheLaidOutPicker)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // present() makes the picker under the host, so the host for this phone size has to be in
        // place first.
        host = showHostScreenAt(phone);
        auto* picker = present(QDateTime(QDate(2024, 1, 5), QTime(9, 0)), QDateTime(QDate(2024, 1, 10), QTime(18, 0)), true);
        QWidget* sheet = picker->pickerContainer();
        const auto in = [&](QWidget* w) { return testsupport::frameIn(w, sheet); };
        // Each row holds a name, the expected number and a function that measures it.
        // QRect::right() and bottom() name the last pixel inside, hence the added 1 for an edge.
        // The sheet is the 50-point bar plus the wheel, so the marker's top comes to 50 - 16 = 34;
        // being 30 high it ends at 64 and reaches 14 into the wheel.
        testsupport::expectLaidOut({
            {"bar height", 50, [&] { return in(picker->btnStartDate()).height(); }},
            {"bar over the wheel", sheet->height() - platform::ui::WheelPicker::kNaturalHeight,
             [&] { return in(picker->btnStartDate()).bottom() + 1; }},
            {"start tab left", 8, [&] { return in(picker->btnStartDate()).left(); }},
            {"start tab width", 100, [&] { return picker->btnStartDate()->width(); }},
            {"end tab left", 8 + 100 + 8, [&] { return in(picker->btnEndDate()).left(); }},
            {"end tab width", 100, [&] { return picker->btnEndDate()->width(); }},
            {"Done width", 60, [&] { return picker->btnDone()->width(); }},
            {"Done at the right edge", 375, [&] { return in(picker->btnDone()).right() + 1; }},
            {"marker width", 30, [&] { return picker->indicatorDate()->width(); }},
            {"marker height", 30, [&] { return picker->indicatorDate()->height(); }},
            {"Done height", 50, [&] { return picker->btnDone()->height(); }},
            {"end tab height", 50, [&] { return picker->btnEndDate()->height(); }},
            {"marker top 16 above the bar's bottom", sheet->height() - platform::ui::WheelPicker::kNaturalHeight - 16,
             [&] { return in(picker->indicatorDate()).top(); }},
        });
    }
}
