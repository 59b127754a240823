// The touch wheel and the date wheels built on it: dragging, rolling, tapping, snapping, and
// the dates they make.

#include "../components/picker_fixture.h"
#include "platform/ui/date_picker.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using platform::ui::DatePicker;
using platform::ui::WheelPicker;

namespace {

class WheelPickerUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        wheel = new WheelPicker;
        wheel->setObjectName(QStringLiteral("wheel"));
        wheel->setRowSource([this] { return int(rows.size()); }, [this](int row) { return rows.at(row); });
        show(wheel);
    }
    // Presses on the wheel's centre, drags by `dy` and lets go.
    void drag(int dy)
    {
        const QPoint centre = wheel->rect().center();
        QTest::mousePress(wheel, Qt::LeftButton, {}, centre);
        QTest::mouseMove(wheel, centre + QPoint(0, dy / 2));
        QTest::mouseMove(wheel, centre + QPoint(0, dy));
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, centre + QPoint(0, dy));
        advance(WheelPicker::kSnapMs);
    }
    // Drags by `dy` in steps of `stepMs` on the test clock (one step per 12 points) and lets go.
    void flick(int dy, int stepMs)
    {
        const QPoint centre = wheel->rect().center();
        QTest::mousePress(wheel, Qt::LeftButton, {}, centre);
        const int steps = std::max(1, std::abs(dy) / 12);
        for (int i = 1; i <= steps; ++i) {
            advance(stepMs);
            QTest::mouseMove(wheel, centre + QPoint(0, dy * i / steps));
        }
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, centre + QPoint(0, dy));
    }
    QStringList rows{"Cash", "Bank BCA", "Bank Mandiri", "Petty Cash", "Credit Card", "Giro"};
    WheelPicker* wheel = nullptr;
};

}  // namespace

TEST_F(WheelPickerUi, DraggingComesToRestOnTheNearestRowAndTellsOnce)
{
    QSignalSpy selected(wheel, &WheelPicker::rowSelected);
    EXPECT_EQ(wheel->selectedRow(), 0);
    drag(-80);  // a row is 36 points: 2.2 rows up rests on row 2
    EXPECT_EQ(wheel->selectedRow(), 2);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    drag(-500);  // beyond the last row: rests on it
    EXPECT_EQ(wheel->selectedRow(), 5);
    drag(10);  // less than half a row: back to where it was, nobody told
    EXPECT_EQ(wheel->selectedRow(), 5);
    EXPECT_EQ(selected.size(), 2);
}

TEST_F(WheelPickerUi, AFlickTurnsOnAndSlowsDownToARowWhileASlowDragOnlySnaps)
{
    for (int i = 0; i < 40; ++i)
        rows << QStringLiteral("Account %1").arg(i);
    wheel->reloadAllComponents();
    QSignalSpy selected(wheel, &WheelPicker::rowSelected);

    // 84 points up in 56 ms (1.5 points a millisecond): the finger let go at row 2, the wheel
    // runs on some 450 points more and rests on a row.
    flick(-84, 8);
    const int reach = static_cast<int>(std::lround((84 + 1.5 * 1.5 / (2 * WheelPicker::kDeceleration)) / 36));
    EXPECT_EQ(wheel->selectedRow(), reach);  // where it is turning to
    // Slowing down evenly from 1.5 points a millisecond over the 456 points left takes about 600 ms,
    // far longer than a snap.
    advance(500);
    EXPECT_TRUE(selected.isEmpty());
    advance(WheelPicker::kMaxFlickMs);
    EXPECT_EQ(wheel->selectedRow(), reach);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), reach);

    // A press stops a turning wheel; the same drag, slowly (0.25 points a millisecond), only snaps.
    flick(72, 8);
    advance(50);
    QTest::mousePress(wheel, Qt::LeftButton, {}, wheel->rect().center());
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, wheel->rect().center());
    advance(WheelPicker::kMaxFlickMs);
    const int stopped = wheel->selectedRow();
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, reach - 2);
    flick(-72, 48);
    advance(WheelPicker::kMaxFlickMs);
    EXPECT_EQ(wheel->selectedRow(), stopped + 2);

    // A flick far past the end rests on the last row; a drag held still before letting go does not fly.
    flick(-240, 4);
    advance(WheelPicker::kMaxFlickMs);
    EXPECT_EQ(wheel->selectedRow(), rows.size() - 1);
    const QPoint centre = wheel->rect().center();
    QTest::mousePress(wheel, Qt::LeftButton, {}, centre);
    advance(8);
    QTest::mouseMove(wheel, centre + QPoint(0, 72));
    advance(WheelPicker::kVelocityWindowMs + 50);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, centre + QPoint(0, 72));
    advance(WheelPicker::kMaxFlickMs);
    EXPECT_EQ(wheel->selectedRow(), rows.size() - 3);
}

TEST_F(WheelPickerUi, RollingAndTappingTurnRowsIntoTheBand)
{
    QSignalSpy selected(wheel, &WheelPicker::rowSelected);
    roll(wheel, 3);
    EXPECT_EQ(wheel->selectedRow(), 3);
    roll(wheel, -10);
    EXPECT_EQ(wheel->selectedRow(), 0);
    QTest::mouseClick(wheel, Qt::LeftButton, {}, wheel->rect().center() + QPoint(0, 36));
    advance(WheelPicker::kSnapMs);
    EXPECT_EQ(wheel->selectedRow(), 1);
    EXPECT_EQ(selected.size(), 3);
    testsupport::saveScreenshot(wheel, QStringLiteral("kit/wheel_picker-row1"));
}

TEST_F(WheelPickerUi, SelectingFromCodeTellsNobodyAndReloadKeepsTheRow)
{
    QSignalSpy selected(wheel, &WheelPicker::rowSelected);
    wheel->selectRow(4, true);
    EXPECT_EQ(wheel->selectedRow(), 4);
    advance(WheelPicker::kSnapMs);
    wheel->selectRow(99);
    EXPECT_EQ(wheel->selectedRow(), 5);
    EXPECT_EQ(selected.size(), 0);

    rows = {"Cash", "Bank BCA"};
    wheel->reloadAllComponents();
    EXPECT_EQ(wheel->selectedRow(), 1);
    rows.clear();
    wheel->reloadAllComponents();
    EXPECT_EQ(wheel->selectedRow(), -1);
    roll(wheel, 2);  // an empty wheel does not turn
    drag(-80);
    EXPECT_EQ(wheel->selectedRow(), -1);
    EXPECT_EQ(selected.size(), 0);
}

namespace {

class DatePickerUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        picker = show(new DatePicker);
    }
    DatePicker* picker = nullptr;
};

}  // namespace

TEST_F(DatePickerUi, TurningAWheelKeepsTheTimeOfDayAndAPossibleDay)
{
    const QDateTime jan31(QDate(2024, 1, 31), QTime(9, 30));
    picker->setDate(jan31);
    QSignalSpy changed(picker, &DatePicker::dateChanged);
    EXPECT_EQ(picker->monthWheel()->selectedRow(), 0);
    EXPECT_EQ(picker->dayWheel()->selectedRow(), 30);
    EXPECT_EQ(picker->yearWheel()->titleForRow(picker->yearWheel()->selectedRow()), "2024");

    roll(picker->monthWheel(), 1);  // February 2024 has 29 days
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(picker->date(), QDateTime(QDate(2024, 2, 29), QTime(9, 30)));
    EXPECT_EQ(picker->dayWheel()->numberOfRows(), 29);

    roll(picker->yearWheel(), -1);  // 2023: the 29th is gone, the 28th is the last
    EXPECT_EQ(picker->date(), QDateTime(QDate(2023, 2, 28), QTime(9, 30)));
    roll(picker->dayWheel(), -27);
    EXPECT_EQ(picker->date(), QDateTime(QDate(2023, 2, 1), QTime(9, 30)));
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(DatePickerUi, TheLocaleNamesTheMonthsAndOrdersTheColumns)
{
    picker->setDate(QDateTime(QDate(2024, 8, 17), QTime(8, 0)));
    processEvents();
    EXPECT_EQ(picker->monthWheel()->titleForRow(7), "August");
    EXPECT_LT(picker->monthWheel()->x(), picker->dayWheel()->x());
    testsupport::saveScreenshot(picker, QStringLiteral("kit/date_picker-en"));

    picker->setLocaleIdentifier(QStringLiteral("id_ID"));
    processEvents();
    EXPECT_EQ(picker->monthWheel()->titleForRow(7), "Agustus");
    EXPECT_LT(picker->dayWheel()->x(), picker->monthWheel()->x());
    EXPECT_EQ(picker->monthWheel()->selectedRow(), 7);  // the date stays
    testsupport::saveScreenshot(picker, QStringLiteral("kit/date_picker-id"));
}

TEST_F(WheelPickerUi, AHugeListIsAskedOnlyForTheRowsItShows)
{
    int asked = 0;
    wheel->setRowSource([] { return 2'000'000'000; },
                        [&asked](int row) {
                            ++asked;
                            return QStringLiteral("Row %1").arg(row);
                        });
    wheel->selectRow(1'500'000'000);
    processEvents();
    wheel->repaint();
    EXPECT_EQ(wheel->titleForRow(wheel->selectedRow()), "Row 1500000000");
    EXPECT_LT(asked, 20);
    wheel->setRowSource({}, {});  // `asked` goes out of scope with the test
}
