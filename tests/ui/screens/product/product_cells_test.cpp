// The two rows the product form shares: the value row with its spinner while the value loads,
// and the titled entry row, whose currency mode formats the amount as it is typed and whose
// delegate hears every tap as a start, Return as two finishes and any other end of editing as one.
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

TEST_F(ProductCellsUi, EntryRowFormatsAmountsAndTellsEveryTapAndTwoFinishesOnReturn)
{
    Recorder recorder;
    auto* price = new TextFieldSubtitleNewCell;
    auto* other = new TextFieldSubtitleNewCell;
    price->configureCellWithTitle("Selling Price", "0", "");
    price->setNumberOnly(true, true);
    other->configureCellWithTitle("Buying Price", "0", "");
    other->setNumberOnly(true, true);
    price->setDelegate(&recorder);
    other->setDelegate(&recorder);
    sheetOf({price, other});

    tap(price);
    tap(price);  // a second tap while editing starts the edit again, and is told
    EXPECT_TRUE(price->txtSubtitle()->hasFocus());
    QTest::keyClicks(price->txtSubtitle(), "1250000,5");
    screenshot("product/text_field_subtitle_new_cell-editing");
    // Return: its own finish step, then the end of editing that step causes.
    QTest::keyClick(price->txtSubtitle(), Qt::Key_Return);
    EXPECT_EQ(recorder.events, (QStringList{"start", "start", "1", "12", "125", "1.250", "12.500", "125.000", "1.250.000",
                                            "1.250.000,", "1.250.000,5", "finish", "finish"}));
    EXPECT_FALSE(price->txtSubtitle()->hasFocus());
    EXPECT_FALSE(price->txtSubtitle()->isEnabled());

    // Any other end of editing (the focus moves to another row) is told once.
    tap(price);
    recorder.events.clear();
    tap(other);
    EXPECT_EQ(recorder.events, (QStringList{"start", "finish"}));
    EXPECT_TRUE(other->txtSubtitle()->hasFocus());

    // Setting the text from code tells nobody; no delegate is fine.
    recorder.events.clear();
    price->setInput("5.000");
    other->setDelegate(nullptr);
    QTest::keyClicks(other->txtSubtitle(), "7");
    QTest::keyClick(other->txtSubtitle(), Qt::Key_Return);
    EXPECT_TRUE(recorder.events.isEmpty());
}

// Outside currency mode typing neither regroups the text, nor fits the font, nor tells the delegate.
TEST_F(ProductCellsUi, OutsideCurrencyModeTypingIsTakenAsItIs)
{
    Recorder recorder;
    auto* name = new TextFieldSubtitleNewCell;
    name->configureCellWithTitle("Product Name", "Name", "");
    name->setNumberOnly(false, false);
    name->setDelegate(&recorder);
    sheetOf({name});
    const double points = name->txtSubtitle()->font().pointSizeF();

    tap(name);
    const QString typed = QStringLiteral("Kopi Arabika Gayo Premium 1000.5 Pilihan Terbaik Nusantara Raya");
    QTest::keyClicks(name->txtSubtitle(), typed);
    EXPECT_EQ(name->txtSubtitle()->text(), typed);
    EXPECT_DOUBLE_EQ(name->txtSubtitle()->font().pointSizeF(), points);
    EXPECT_EQ(recorder.events, QStringList{"start"});
    name->setFocus(false);  // an end of editing other than Return: one finish
    EXPECT_EQ(recorder.events, (QStringList{"start", "finish"}));
}

}  // namespace
