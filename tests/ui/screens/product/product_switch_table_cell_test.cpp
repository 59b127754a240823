// The product form's switch row: only the user's change reaches the form, never a state set from
// code or a tap on a switch the user may not change.
#include "ui/components/kit_cells_fixture.h"

#include "screens/product/cells/product_switch_table_cell.h"

#include <QList>
#include <QTest>

namespace {

class Recorder : public ProductSwitchTableCellDelegate {
public:
    void productSwitchTableCell(ProductSwitchTableCell* cell, bool isOn) override
    {
        cells.append(cell);
        states.append(isOn);
    }
    QList<ProductSwitchTableCell*> cells;
    QList<bool> states;
};

class ProductSwitchTableCellUi : public KitCellsTest {
protected:
    void tap(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        processEvents();
    }
};

TEST_F(ProductSwitchTableCellUi, OnlyTheUsersChangeOfAnEnabledSwitchIsTold)
{
    Recorder recorder;
    auto* buy = new ProductSwitchTableCell;
    auto* locked = new ProductSwitchTableCell;
    auto* loose = new ProductSwitchTableCell;  // no delegate
    for (ProductSwitchTableCell* cell : {buy, locked, loose})
        cell->setDelegate(&recorder);
    loose->setDelegate(nullptr);
    buy->setSwitchTitle("I buy this product");
    locked->setSwitchTitle("I sell this product");
    loose->setSwitchTitle("I track this product's stock");
    sheetOf({buy, locked, loose});

    buy->setSwitchOn(true);
    locked->setSwitchOn(true);
    locked->setSwitchDisable(true);
    EXPECT_TRUE(recorder.states.isEmpty()) << "a state set from code tells nobody";

    tap(buy->switchPIN());
    ASSERT_EQ(recorder.states, QList<bool>{false});
    EXPECT_EQ(recorder.cells.first(), buy);
    tap(buy->switchPIN());
    EXPECT_EQ(recorder.states, (QList<bool>{false, true}));

    tap(locked->switchPIN());
    EXPECT_TRUE(locked->switchPIN()->isChecked()) << "a disabled switch keeps showing its state";
    EXPECT_EQ(recorder.states.size(), 2);

    tap(loose->switchPIN());
    EXPECT_TRUE(loose->switchPIN()->isChecked()) << "without a delegate the switch only moves";
    EXPECT_EQ(recorder.states.size(), 2);

    // The row itself never highlights.
    tap(buy);
    EXPECT_EQ(buy->selectionStyle(), KitRowCell::SelectionStyle::None);
    screenshot("product/switch_cells");
}

// A state the form sets slides the knob over to its end; the user's tap, and the kit's plain
// switch rows, put it there at once.
TEST_F(ProductSwitchTableCellUi, AStateSetFromCodeSlidesTheKnobThere)
{
    auto* product = new ProductSwitchTableCell;
    auto* plain = new SwitchCell;
    product->setSwitchTitle("I buy this product");
    plain->setSwitchTitle("PIN");
    sheetOf({product, plain});
    ToggleSwitch* knob = product->switchPIN();

    product->setSwitchOn(true);
    plain->setSwitchOn(true);
    EXPECT_TRUE(knob->isChecked());
    EXPECT_EQ(knob->knobPosition(), 0);
    EXPECT_EQ(plain->switchPIN()->knobPosition(), 1);
    advance(ToggleSwitch::kSlideMs / 2);
    EXPECT_GT(knob->knobPosition(), 0);
    EXPECT_LT(knob->knobPosition(), 1);
    screenshot("product/switch_cells-sliding");
    advance(ToggleSwitch::kSlideMs);
    EXPECT_EQ(knob->knobPosition(), 1);

    // Set back and set again before the slide ends: it turns round from where the knob is.
    product->setSwitchOn(false);
    advance(ToggleSwitch::kSlideMs / 2);
    const double turned = knob->knobPosition();
    product->setSwitchOn(true);
    advance(ToggleSwitch::kSlideMs);
    EXPECT_EQ(knob->knobPosition(), 1);
    EXPECT_GT(turned, 0);

    tap(knob);
    EXPECT_FALSE(knob->isChecked());
    EXPECT_EQ(knob->knobPosition(), 0);
}

}  // namespace
