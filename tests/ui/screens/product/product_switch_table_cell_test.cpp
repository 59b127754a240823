// The product form's switch row: only the user's change reaches the form, never a state set from
// code or a tap on a switch the user may not change.
#include "ui/components/kit_cells_fixture.h"

#include "screens/product/cells/product_switch_table_cell.h"

#include <QImage>
#include <QList>
#include <QTest>

#include <cstdlib>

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

// The colour a switch's track shows beside its knob, as its row draws it.
QColor trackBesideKnob(QWidget* sheet, ToggleSwitch* toggle)
{
    const QImage picture = sheet->grab().toImage();
    const QRect at(toggle->mapTo(sheet, QPoint(0, 0)), toggle->size());
    const int x = toggle->isChecked() ? at.left() + at.height() / 2 : at.right() - at.height() / 2;
    const qreal scale = picture.devicePixelRatio();
    return picture.pixelColor(int(x * scale), int(at.center().y() * scale));
}

// A switch the form locks is greyed at half strength, whichever way it stands: never a live
// switch in a lighter blue.
TEST_F(ProductSwitchTableCellUi, ALockedSwitchIsDrawnGreyedOnAndOff)
{
    struct Row {
        bool on, locked;
        ProductSwitchTableCell* cell = new ProductSwitchTableCell;
    };
    Row rows[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    QList<QWidget*> cells;
    for (Row& row : rows) {
        row.cell->setSwitchTitle(row.locked ? "I sell this product" : "I buy this product");
        cells.append(row.cell);
    }
    QWidget* sheet = sheetOf(cells);
    for (Row& row : rows) {
        row.cell->setSwitchOn(row.on);
        row.cell->setSwitchDisable(row.locked);
    }
    advance(ToggleSwitch::kSlideMs);
    processEvents();
    screenshot("product/switch_cells-locked");

    const auto trackOf = [sheet](const Row& row) { return trackBesideKnob(sheet, row.cell->switchPIN()); };
    EXPECT_EQ(trackOf(rows[0]), UIColorExt::dodgerBlueColor()) << "a live switch that is on";
    for (int at : {1, 3}) {
        const QColor locked = trackOf(rows[at]);
        const QColor live = trackOf(rows[at - 1]);
        EXPECT_LE(std::abs(locked.red() - locked.blue()) + std::abs(locked.green() - locked.blue()), 2)
            << "a locked switch is grey: " << locked.name().toStdString() << (rows[at].on ? " on" : " off");
        EXPECT_GT(locked.lightness(), live.lightness()) << "and paler than a live one" << (rows[at].on ? " on" : " off");
    }
    // The knob stays at the end the switch stands at.
    EXPECT_EQ(rows[1].cell->switchPIN()->knobPosition(), 1);
    EXPECT_EQ(rows[3].cell->switchPIN()->knobPosition(), 0);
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
