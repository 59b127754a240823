// The bottom sheet: its list height, showing and hiding inside the host, choices and the
// backdrop.

#include "components/lk_bottom_sheet.h"
#include "components/lk_label.h"
#include "components/lk_list_item_cell.h"
#include "picker_fixture.h"
#include "platform/ui/animation.h"
#include "platform/ui/placement.h"

#include <QLabel>
#include <QTest>
#include <vector>

using platform::ui::Animation;
using platform::ui::IndexPath;

namespace {

// Plays both of the sheet's partners: it supplies the rows and records the choices made among
// them.
class TermList : public LKBottomSheetDataSource, public LKBottomSheetDelegate {
public:
    explicit TermList(int count)
    {
        // Row i is named after (i + 1) * 15, so row 0 is "Net 15" and row 2 is "Net 45".
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("Net %1").arg((i + 1) * 15);
    }
    qint64 numberOfItemsInBottomSheet(LKBottomSheet*) override { return names.size(); }
    // value() gives an empty string for a row past the end, so a sheet that still asks for an old
    // row after the names were cut short does no harm.
    QString bottomSheetNameOfItemAtRow(LKBottomSheet*, qint64 row) override { return names.value(row); }
    void bottomSheetDidSelectAtRow(LKBottomSheet* sheet, qint64 row) override
    {
        chosen.push_back(row);
        // Notes whether the sheet was still up at the moment of the call, which is how a test can
        // tell that the delegate hears of the choice before the sheet hides.
        shownWhenTold = sheet->isShown();
    }
    QStringList names;
    std::vector<qint64> chosen;
    bool shownWhenTold = false;
};

class BottomSheetUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        host = showHostScreen();
    }
    // A sheet pinned over the host, as a host view sets it up.
    LKBottomSheet* makeSheet(TermList* list)
    {
        // The sheet gets the list as a plain pointer and does not keep it alive, so the list has
        // to outlast its use by the sheet.
        auto* sheet = LKBottomSheet::initWithTitle(QStringLiteral("Select term"), host);
        sheet->setDataSource(list);
        sheet->setDelegate(list);
        platform::ui::pin(sheet, platform::ui::fillParent());
        processEvents();
        return sheet;
    }
    int bottomInset() const { return platform::Screen::main().safeAreaInsets().bottom(); }
    platform::ui::ViewController* host = nullptr;
    // The bare base class, which supplies no rows of its own.
    LKBottomSheetDataSource silent;
};

}  // namespace

TEST_F(BottomSheetUi, TheListIsAsTallAsItsRowsUpToHalfTheHost)
{
    ASSERT_EQ(host->height(), 812);
    struct Case {
        int rows;
        int height;
    };
    // A row is 44 high: 3 rows make 132 and fit, while 20 would make 880 and are held at 406, half
    // of the host's 812.
    for (const Case& c : {Case{3, 132}, Case{20, 406}}) {
        TermList list(c.rows);
        auto* sheet = makeSheet(&list);
        sheet->show();
        advance(platform::ui::SheetStyle::list().openMs);
        EXPECT_EQ(sheet->tableContent()->height(), c.height) << c.rows;
        EXPECT_EQ(sheet->containerBottomSheet()->geometry().bottom(), sheet->rect().bottom());
        // The title's 40, the list and the safe area at the bottom add up to the container: for 3
        // rows, 172 plus the inset.
        EXPECT_EQ(sheet->containerBottomSheet()->height(), 40 + c.height + bottomInset());
        EXPECT_EQ(sheet->containerTitle()->height(), 40);
        EXPECT_NEAR(Animation::opacity(sheet->background()), 0.5, 0.001);
        if (c.rows == 3)
            screenshot(QStringLiteral("kit/lk_bottom_sheet-shown"));
        // Removed while its list still exists, since the list ends with this round; the next round
        // also gets a host without an old sheet.
        delete sheet;
    }
}

TEST_F(BottomSheetUi, AChoiceTellsTheDelegateThenSlidesAwayBehindTheHost)
{
    TermList list(5);
    auto* sheet = makeSheet(&list);
    EXPECT_EQ(sheet->labelTitle()->text(), "Select term");
    sheet->show();
    advance(platform::ui::SheetStyle::list().openMs);
    auto* cell = qobject_cast<LKListItemCell*>(sheet->tableContent()->cellForRowAtIndexPath(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), "Net 45");
    EXPECT_EQ(QFontInfo(cell->textLabel()->font()).pixelSize(), 14);
    QTest::mouseClick(cell, Qt::LeftButton);
    ASSERT_EQ(list.chosen, (std::vector<qint64>{2}));
    EXPECT_TRUE(list.shownWhenTold);
    // The sheet counts as hidden as soon as the choice is made, though its slide has yet to run.
    // Only after the clock is advanced is the container below the lower edge, with its y at the
    // sheet's full height.
    EXPECT_FALSE(sheet->isShown());
    advance(platform::ui::SheetStyle::list().openMs);
    EXPECT_EQ(sheet->containerBottomSheet()->y(), sheet->height());
    EXPECT_EQ(Animation::opacity(sheet->background()), 0.0);
    // Qt stacks sibling widgets in the order of children(), so a lower index means the sheet now
    // lies beneath the host's label.
    EXPECT_EQ(host->children().indexOf(sheet) < host->children().indexOf(host->findChild<QLabel*>()), true);

    // Hidden, it lets the host's own views take taps.
    EXPECT_EQ(sheet->parentWidget()->childAt(20, 700), nullptr);
}

TEST_F(BottomSheetUi, TheHeightIsMeasuredAtShowAndTheListStartsAtTheTopAgain)
{
    TermList list(30);
    auto* sheet = makeSheet(&list);
    sheet->show();
    advance(platform::ui::SheetStyle::list().openMs);
    sheet->tableContent()->setContentOffset(QPoint(0, 300));
    // Cutting 30 names to 2 and reloading changes the rows but not the height. The next show
    // measures again and gets 2 * 44 = 88.
    list.names = list.names.mid(0, 2);
    sheet->reloadData();
    processEvents();
    EXPECT_EQ(sheet->tableContent()->height(), 406);  // until the next show

    // A press on the backdrop closes the sheet without a choice, so the delegate must have heard
    // nothing.
    QTest::mouseClick(sheet->background(), Qt::LeftButton, {}, QPoint(100, 100));
    advance(platform::ui::SheetStyle::list().openMs);
    EXPECT_TRUE(list.chosen.empty());
    EXPECT_FALSE(sheet->isShown());
    EXPECT_EQ(sheet->tableContent()->contentOffset(), QPoint(0, 0));
    sheet->show();
    advance(platform::ui::SheetStyle::list().openMs);
    EXPECT_EQ(sheet->tableContent()->height(), 88);
}

TEST_F(BottomSheetUi, ASheetInNoViewDoesNothingAndASilentDataSourceShowsAnEmptyList)
{
    auto* loose = LKBottomSheet::initWithTitle(QStringLiteral("Select term"));
    loose->show();
    EXPECT_FALSE(loose->isShown());
    loose->hide();
    // With no parent to own it, this sheet has to be deleted by the test.
    delete loose;

    auto* sheet = LKBottomSheet::initWithTitle(QStringLiteral("Select term"), host);
    sheet->setDataSource(&silent);
    platform::ui::pin(sheet, platform::ui::fillParent());
    sheet->show();
    advance(platform::ui::SheetStyle::list().openMs);
    EXPECT_EQ(sheet->tableContent()->height(), 0);
    EXPECT_EQ(sheet->containerBottomSheet()->height(), 40 + bottomInset());
}
