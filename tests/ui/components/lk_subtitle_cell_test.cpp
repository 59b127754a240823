// The display cells: the loading rows and their spinner, the label-pair rows, the radio row, and
// the newer forms' loading row.
#include "components/lk_label.h"
#include "kit_cells_fixture.h"
#include "components/lk_subtitle_cell.h"
#include "components/text_field_new_table_cell.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/image_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uiimage_ext.h"

#include <QTest>
#include <QVBoxLayout>

#include <cmath>

using DisplayCellsUi = KitCellsTest;

// Follows three kinds of row through loading: which calls start the spinner, which leave it
// turning and which stop it. The rows share one sheet, so each screenshot shows them in their
// different states side by side.
TEST_F(DisplayCellsUi, LoadingRowsTurnTheirSpinnerUntilAStoppingCall)
{
    auto* vertical = new VerticalSubtitleCell;
    auto* horizontal = new HorizontalSubtitleCell;
    auto* newer = new VerticalSubtitleNewTableCell;
    QWidget* sheet = sheetOf({vertical, horizontal, newer});
    // The spinner is a 20-point one scaled down, rounded to whole pixels: 20 * 0.55 gives 11 for
    // the vertical rows and 20 * 0.8 gives 16 for the horizontal one.
    EXPECT_EQ(vertical->loadingIndicator()->width(), std::lround(20 * 0.55));
    EXPECT_EQ(horizontal->loadingIndicator()->width(), std::lround(20 * 0.8));
    EXPECT_EQ(newer->loadingIndicator()->width(), std::lround(20 * 0.55));
    EXPECT_FALSE(vertical->isLoading());

    vertical->configureCellWithTitleAndLoadingPlaceholder("Receivable Account", "");
    // Configuring with a plain title and value does not start the spinner, so this row is the
    // still one among two that load.
    horizontal->configureCellWithTitle("Unit", "Pcs");
    newer->configurePlaceholder("Default Term", "");
    EXPECT_EQ(vertical->lblTitle()->text(), "Receivable Account");
    // An empty placeholder leaves the subtitle blank during loading; the spinner is the sole sign
    // that a value is on its way.
    EXPECT_TRUE(vertical->lblSubtitle()->text().isEmpty());
    EXPECT_TRUE(vertical->isLoading());
    EXPECT_TRUE(newer->isLoading());
    EXPECT_FALSE(horizontal->isLoading());
    testsupport::saveScreenshot(sheet, "kit/subtitle_cells-loading");

    // Setters keep the state; only the two stopping calls stop the spinner.
    vertical->setSubtitle("1-10100 Piutang Usaha");
    // The row now holds what looks like a final value and still counts as loading: the state
    // follows the calls, not the text.
    vertical->setTitle("Receivable");
    EXPECT_TRUE(vertical->isLoading());
    vertical->stopLoadingWithNewSubtitle("1-10100 Piutang Usaha");
    EXPECT_FALSE(vertical->isLoading());
    horizontal->startLoadingWithLoadingPlaceholder("");
    EXPECT_TRUE(horizontal->isLoading());
    // Configuring the row with a value also ends a load begun earlier, so a row that gets its data
    // this way needs no separate stopping call.
    horizontal->configureCellWithTitle("Unit", "Box");
    EXPECT_FALSE(horizontal->isLoading());
    newer->configure("Default Term", "Net 30");
    EXPECT_FALSE(newer->isLoading());
    EXPECT_EQ(newer->lblSubtitle()->text(), "Net 30");
    testsupport::saveScreenshot(sheet, "kit/subtitle_cells-loaded");
}

TEST_F(DisplayCellsUi, DisabledRowLosesTheArrowAndTheHighlight)
{
    // The casts give both elements the same type, without which the loop could not deduce the type
    // of the braced list. Working through the base pointer runs the same checks on both kinds of
    // row.
    for (SubtitleRowCell* cell : {static_cast<SubtitleRowCell*>(new VerticalSubtitleCell),
                                  static_cast<SubtitleRowCell*>(new VerticalSubtitleNewTableCell)}) {
        // Enabling first puts the row in a known state. Disabling and enabling again then shows
        // that both the arrow and the highlight come back, not just one of them.
        cell->setDisable(false);
        EXPECT_FALSE(cell->accessory()->isHidden());
        EXPECT_EQ(cell->selectionStyle(), KitRowCell::SelectionStyle::Default);
        cell->setDisable(true);
        EXPECT_TRUE(cell->accessory()->isHidden());
        EXPECT_EQ(cell->selectionStyle(), KitRowCell::SelectionStyle::None);
        cell->setDisable(false);  // back again
        EXPECT_FALSE(cell->accessory()->isHidden());
        EXPECT_EQ(cell->selectionStyle(), KitRowCell::SelectionStyle::Default);
        // The cells were never given a parent, so nothing else deletes them.
        delete cell;
    }
}

// Fills one row of each kind and reads back a label or icon from several of them. The value row
// appears twice, once with a single pair and once with an additional pair beneath the same cell
// type.
TEST_F(DisplayCellsUi, LabelPairRowsAndTheRadioRow)
{
    auto* subtitle = new LKSubtitleCell;
    auto* value = new LKValueCell;
    auto* filled = new LKValueCell;
    auto* twin = new LKDoubleValueCell;
    auto* button = new ButtonCell;
    auto* chosen = new SeletedItemCell;
    auto* other = new SeletedItemCell;
    value->additionalTitleLabel()->setText("sample");  // cleared by a fresh cell only
    EXPECT_EQ(value->additionalTitleLabel()->text(), "sample");
    // Both cells here are temporaries that live for one statement, so their additional labels are
    // seen before any configuring.
    EXPECT_TRUE(LKValueCell().additionalTitleLabel()->text().isEmpty());
    EXPECT_TRUE(LKValueCell().additionalDetailLabel()->text().isEmpty());
    // Emptied by hand so that this row is drawn with its one pair and the sample text stays out of
    // the screenshot.
    value->additionalTitleLabel()->clear();

    subtitle->configureCellWithTitle("Customer", "PT Maju Jaya");
    value->configureCellWithTitle("Subtotal", "Rp 4.250.000");
    filled->configureCellWithTitle("Tax", "Rp 425.000");
    // The second pair goes to the additional labels and leaves the first alone, so the row carries
    // "Tax" and "Discount" together.
    filled->configureCellWithAdditionalTitle("Discount", "Rp 50.000");
    twin->configureLeftValueWithTitle("Invoice Date", "12/12/2026");
    twin->configureRightValueWithTitle("Due Date", "11/01/2027");
    button->setButtonTitle("Add Line");
    chosen->loadData("This Month", true);
    other->loadData("Last Month", false);
    EXPECT_EQ(subtitle->detailLabel()->text(), "PT Maju Jaya");
    EXPECT_EQ(filled->additionalDetailLabel()->text(), "Rp 50.000");
    EXPECT_EQ(twin->rightDetailLabel()->text(), "11/01/2027");
    EXPECT_EQ(chosen->activeIconName(), "ic-sale-radio-active");
    EXPECT_EQ(other->activeIconName(), "ic-sale-radio-inactive");
    sheetOf({subtitle, value, filled, twin, button, chosen, other});
    testsupport::saveScreenshot(subtitle->parentWidget(), "kit/display_cells");

    // A reused radio row that is no longer the chosen one shows the inactive icon.
    chosen->loadData("This Month", false);
    EXPECT_EQ(chosen->activeIconName(), "ic-sale-radio-inactive");
    // The icon's name alone would match even if no picture had been loaded for it, so the image is
    // checked as well.
    EXPECT_FALSE(chosen->activeIcon()->image().isNull());
}

namespace {

// A period picker: radio rows in a real table; a tap chooses a row and reloads.
class PeriodList : public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
public:
    int numberOfRowsInSection(platform::ui::TableView*, int) override { return periods.size(); }
    // A dequeued cell may have served another row before. Text and chosen state are therefore both
    // passed each time, so that nothing from the earlier row shows through.
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* table,
                                                       const platform::ui::IndexPath& indexPath) override
    {
        auto* cell = table->dequeueCell<SeletedItemCell>(indexPath);
        cell->loadData(periods.at(indexPath.row), indexPath.row == chosen);
        return cell;
    }
    // The choice is stored before the reload because cellForRowAtIndexPath compares each row with
    // it. In the other order the rows would be filled from the old choice.
    void didSelectRowAtIndexPath(platform::ui::TableView* table, const platform::ui::IndexPath& indexPath) override
    {
        chosen = indexPath.row;
        table->reloadData();
    }
    QStringList periods = {"Today", "This Week", "This Month"};
    int chosen = 0;
};

}  // namespace

TEST_F(DisplayCellsUi, RadioRowsInATableFollowTheChoiceAcrossReuse)
{
    PeriodList list;
    auto* table = new platform::ui::TableView;
    // The class is registered ahead of the reload, since the data source dequeues cells of this
    // class.
    table->registerCell<SeletedItemCell>();
    table->setDataSource(&list);
    table->setDelegate(&list);
    table->setMinimumHeight(200);
    show(table);
    table->reloadData();
    processEvents();
    // Looks the cell up anew on each call. After a reload a row may be shown by another cell, so a
    // pointer kept from before the tap could belong to a different row. The result is used without
    // a null check, so the row asked for must have a cell.
    const auto icon = [&](int row) {
        return static_cast<SeletedItemCell*>(table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)))
            ->activeIconName();
    };
    EXPECT_EQ(icon(0), "ic-sale-radio-active");
    // The click travels the whole way: the table tells the delegate, the delegate stores row 2 and
    // reloads, and the rows are filled again.
    QTest::mouseClick(table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(2, 0)), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(list.chosen, 2);
    EXPECT_EQ(icon(0), "ic-sale-radio-inactive");  // a reused row that was chosen no longer shows it
    EXPECT_EQ(icon(2), "ic-sale-radio-active");
    testsupport::saveScreenshot(table, "kit/seleted_item_cell-table");
}
