// The picker sheet: its wheel rows from the data source, what the delegate hears on turning and
// on Done, and its slides in and out.

#include "components/lk_aligned_button.h"
#include "components/lk_button.h"
#include "components/lk_picker_view.h"
#include "picker_fixture.h"
#include "support/laid_out.h"
#include "platform/ui/animation.h"

#include <QTest>
#include <vector>

using platform::ui::Animation;

namespace {

// Terms plays both data source and delegate for an LKPickerView and records what the picker
// reports: rows the wheel came to rest on in one list, rows sent with Done in the other. The
// fixture creates the picker on a host screen; a test then connects Terms, presents the sheet,
// moves time on with advance and turns the wheel or taps Done. The data source and the delegate
// are set separately, so a test can leave either out.
class Terms : public LKPickerViewDataSource, public LKPickerViewDelegate {
public:
    qint64 numberOfItems() override { return names.size(); }
    // QStringList::value gives an empty string for an index out of range, where at() would assert.
    QString titleOfItemAtIndex(qint64 index) override { return names.value(index); }
    void pickerViewDidSelectAtIndex(qint64 index) override { selected.push_back(index); }
    void pickerViewDidSubmitAtSelectedIndex(qint64 index) override { submitted.push_back(index); }
    QStringList names{"Cash on delivery", "Net 15", "Net 30", "Net 60", "Custom"};
    std::vector<qint64> selected;
    std::vector<qint64> submitted;
};

class PickerViewUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        host = showHostScreen();
        picker = BaseView::create<LKPickerView>(host);
    }
    void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    platform::ui::ViewController* host = nullptr;
    LKPickerView* picker = nullptr;
    Terms terms;
    // An instance of the interface itself, so the picker gets its default answers.
    LKPickerViewDataSource silent;
};

}  // namespace

TEST_F(PickerViewUi, ItSlidesInOverHalfASecondAndOutOverASecondAfterDone)
{
    picker->setDataSource(&terms);
    picker->setDelegate(&terms);
    // The row is chosen before the sheet opens. Done must report it although nobody turned the
    // wheel, and the choice must not count as a turn.
    picker->selectPickerViewAtIndex(2);
    picker->presentPicker();
    EXPECT_EQ(picker->geometry(), window()->rect());
    // The container starts wholly below the window's lower edge and ends flush with it.
    EXPECT_GT(picker->pickerContainer()->y(), window()->height());
    advance(250);
    EXPECT_LT(Animation::opacity(picker->overlay()), 1.0);
    advance(250);
    EXPECT_EQ(Animation::opacity(picker->overlay()), 1.0);
    EXPECT_EQ(picker->pickerContainer()->geometry().bottom(), picker->rect().bottom());
    EXPECT_EQ(picker->btnDone()->text(), text("Common-Done"));
    EXPECT_EQ(picker->btnDone()->width(), 60);
    EXPECT_EQ(picker->btnDone()->geometry().right(), picker->buttonContainer()->rect().right());
    EXPECT_EQ(picker->buttonContainer()->height(), 50);
    screenshot(QStringLiteral("kit/lk_picker_view-open"));

    tap(picker->btnDone());
    ASSERT_EQ(terms.submitted.size(), 1u);
    EXPECT_EQ(terms.submitted[0], 2);
    EXPECT_TRUE(terms.selected.empty());  // turning from code tells nobody
    // Half of the dismissal, which lasts 1000 ms against 500 ms for sliding in, so the sheet must
    // still be up.
    advance(500);
    EXPECT_TRUE(picker->isPresented());
    EXPECT_GT(Animation::opacity(picker->overlay()), 0.0);
    advance(500);
    EXPECT_FALSE(picker->isPresented());
    // The picker stays a child of its host after closing; dismissal takes it off the screen
    // without deleting it.
    EXPECT_EQ(picker->parentWidget(), host);
}

TEST_F(PickerViewUi, TurningTheWheelTellsEachRestingRowAndTheBackdropDoesNotClose)
{
    picker->setDataSource(&terms);
    picker->setDelegate(&terms);
    picker->presentPicker();
    advance(LKPickerView::kPresentMs);
    // The turns add up: one row from row 0 rests on 1, then two more rest on 3. Row 2 is only
    // passed and must not be reported, hence {1, 3}.
    roll(picker->pickerView(), 1);
    roll(picker->pickerView(), 2);
    EXPECT_EQ(terms.selected, (std::vector<qint64>{1, 3}));
    QTest::mouseClick(picker->overlay(), Qt::LeftButton, {}, QPoint(100, 100));
    // Waits for a whole dismissal, so a sheet that had started to close would be gone by the
    // check.
    advance(LKPickerView::kDismissMs);
    EXPECT_TRUE(picker->isPresented());
    tap(picker->btnDone());
    EXPECT_EQ(terms.submitted, (std::vector<qint64>{3}));
}

TEST_F(PickerViewUi, WithoutADataSourceTheWheelIsEmptyAndDoneReportsMinusOne)
{
    picker->setDelegate(&terms);
    picker->presentPicker();
    advance(LKPickerView::kPresentMs);
    EXPECT_EQ(picker->pickerView()->numberOfRows(), 0);
    screenshot(QStringLiteral("kit/lk_picker_view-empty"));
    tap(picker->btnDone());
    EXPECT_EQ(terms.submitted, (std::vector<qint64>{-1}));

    picker->setDataSource(&silent);  // answers nothing: no rows either
    EXPECT_EQ(picker->pickerView()->numberOfRows(), 0);
}

// The sheet's numbers as it lies on the phone: the 50-point bar as wide as the screen, over the
// wheel, and Done 60 wide from the bar's top to its bottom at its right edge.
TEST_F(PickerViewUi, NumbersOnTheLaidOutSheet)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // Each phone size gets its own host and picker, replacing the pair laid out for the size
        // before.
        host = showHostScreenAt(phone);
        picker = BaseView::create<LKPickerView>(host);
        picker->setDataSource(&terms);
        picker->presentPicker();
        advance(500);
        QWidget* bar = picker->buttonContainer();
        // The lambdas measure the live widgets when called. QRect::right() is the last column
        // inside, so one is added to get the edge: Done at x 315 and 60 wide has right() 374 and
        // its edge at 375.
        testsupport::expectLaidOut({
            {"bar height", 50, [&] { return bar->height(); }},
            {"bar width", 375, [&] { return bar->width(); }},
            {"Done width", 60, [&] { return picker->btnDone()->width(); }},
            {"Done height", 50, [&] { return picker->btnDone()->height(); }},
            {"Done top on the bar's", 0, [&] { return testsupport::frameIn(picker->btnDone(), bar).top(); }},
            {"Done at the right edge", 375, [&] { return testsupport::frameIn(picker->btnDone(), bar).right() + 1; }},
        });
    }
}
