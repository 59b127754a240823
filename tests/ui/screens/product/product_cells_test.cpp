// The two rows the product form shares: the value row with its spinner while the value loads,
// and the titled entry row, whose currency mode formats the amount as it is typed and whose
// delegate hears each editing session start once and finish once.
#include "components/lk_label.h"
#include "platform/ui/activity_indicator.h"
#include "screens/product/cells/horizontal_subtitle_new_cell.h"
#include "screens/product/cells/text_field_subtitle_new_cell.h"
#include "ui/components/kit_cells_fixture.h"

#include <QTest>

namespace {

class Recorder : public TextFieldSubtitleNewCellDelegate {
public:
    void textFieldSubtitleCellDidStartEditing(TextFieldSubtitleNewCell*) override { events << "start"; }
    void textFieldSubtitleCell(TextFieldSubtitleNewCell*, const QString& text) override { events << text; }
    void textFieldSubtitleCellDidFinishEditing(TextFieldSubtitleNewCell*) override { events << "finish"; }

    QStringList events;
};

class ProductCellsUi : public KitCellsTest {
protected:
    void tap(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        processEvents();
    }
};

TEST_F(ProductCellsUi, ValueRowTurnsItsSpinnerUntilTheValueCame)
{
    auto* unit = new HorizontalSubtitleNewCell;
    auto* account = new HorizontalSubtitleNewCell;
    unit->configureCellWithTitlePlaceholder("Unit", "Loading");
    account->configureCellWithTitle("Sales Account", "(4-40000) Penjualan Produk");
    sheetOf({unit, account});
    screenshot("product/horizontal_subtitle_new_cell-loading-and-loaded");

    EXPECT_TRUE(unit->isLoading());
    EXPECT_EQ(unit->lblSubtitle()->text(), "Loading");
    EXPECT_FALSE(account->isLoading());
    EXPECT_EQ(account->lblTitle()->text(), "Sales Account");

    unit->configureCellWithTitle("Unit", "Pcs");
    EXPECT_FALSE(unit->isLoading());
    EXPECT_EQ(unit->lblSubtitle()->text(), "Pcs");
}

TEST_F(ProductCellsUi, EntryRowFormatsAmountsAndTellsEveryTapAndOneFinishPerSession)
{
    Recorder recorder;
    auto* price = new TextFieldSubtitleNewCell;
    auto* name = new TextFieldSubtitleNewCell;
    price->configureCellWithTitle("Selling Price", "0", "");
    price->setNumberOnly(true, true);
    name->configureCellWithTitle("Product Name", "Name", "Kopi");
    name->setNumberOnly(false, true);  // currency mode needs the number keyboard
    price->setDelegate(&recorder);
    name->setDelegate(&recorder);
    sheetOf({name, price});

    tap(price);
    tap(price);  // a second tap while editing starts the edit again, and is told
    EXPECT_TRUE(price->txtSubtitle()->hasFocus());
    QTest::keyClicks(price->txtSubtitle(), "1250000,5");
    screenshot("product/text_field_subtitle_new_cell-editing");
    QTest::keyClick(price->txtSubtitle(), Qt::Key_Return);  // Return, then the loss of focus
    EXPECT_EQ(recorder.events, (QStringList{"start", "start", "1", "12", "125", "1.250", "12.500", "125.000", "1.250.000",
                                            "1.250.000,", "1.250.000,5", "finish"}));
    EXPECT_FALSE(price->txtSubtitle()->hasFocus());

    // A text row keeps what is typed as it is, and a new session is told again.
    recorder.events.clear();
    tap(name);
    QTest::keyClicks(name->txtSubtitle(), " 1000.5");
    name->shouldDoneKeyboard();
    EXPECT_EQ(recorder.events.first(), "start");
    EXPECT_EQ(recorder.events.value(recorder.events.size() - 2), "Kopi 1000.5");
    EXPECT_EQ(recorder.events.last(), "finish");
    EXPECT_EQ(recorder.events.count("finish"), 1);

    // Setting the text from code tells nobody; no delegate is fine.
    recorder.events.clear();
    price->setInput("5.000");
    name->setDelegate(nullptr);
    tap(name);
    QTest::keyClicks(name->txtSubtitle(), "x");
    name->shouldDoneKeyboard();
    EXPECT_TRUE(recorder.events.isEmpty());
}

}  // namespace
