// The line and tax rows of the entry forms: the tax column, the stock warning, and the sub-lines
// of names with and without values.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/transaction/form/cells/ct_item_cell.h"
#include "screens/transaction/form/cells/ct_tax_cell.h"
#include "utils/uicolor_ext.h"

namespace {

class CTFormRowsTest : public testsupport::ScreenTest {};

QColor groundOf(QWidget* widget)
{
    return widget->palette().color(widget->backgroundRole());
}

TEST_F(CTFormRowsTest, TheTaxColumnTakesRoomOnlyForAVisibleTaxNameAndTheStockWarningComesAndGoes)
{
    auto* cell = show(BaseTableViewCell::create<CTItemCell>());
    const struct {
        const char* tax;
        int width;
    } cases[] = {{"", 0}, {"   ", 0}, {"PPN", CTItemCell::kTaxWidth}, {" PPh ", CTItemCell::kTaxWidth}};
    for (const auto& c : cases) {
        cell->configureCellWithTitle("Beban Sewa", "6-60001", "Rp.  100.000,00", QString::fromLatin1(c.tax));
        EXPECT_EQ(cell->lblTax()->width(), c.width) << "'" << c.tax << "'";
    }
    EXPECT_EQ(cell->lblProductName()->text(), "Beban Sewa");

    cell->setNotEnoughStock(true);
    EXPECT_EQ(cell->lblDetail()->palette().color(QPalette::WindowText), UIColorExt::lightWarningRedColor());
    EXPECT_EQ(groundOf(cell), UIColorExt::lightWarningPinkColor());
    testsupport::saveScreenshot(cell, "transaction/ct_item_cell-not_enough_stock");
    cell->setNotEnoughStock(false);
    EXPECT_EQ(cell->lblDetail()->palette().color(QPalette::WindowText), UIColorExt::lightGreyColor());
    EXPECT_EQ(groundOf(cell), QColor(Qt::white));
}

TEST_F(CTFormRowsTest, SubLinesSkipEntriesWithoutANameAndNamesAloneHaveNoValues)
{
    auto* cell = show(BaseTableViewCell::create<CTTaxCell>());
    cell->setTitle("Tax");
    // The second name is the null placeholder, the third an empty text.
    cell->configureCellWithValue("0,00", {"PPN 11%", QString(), "", "PPh 23"}, {"11.000,00", "1", "2", "2.000,00"});
    ASSERT_EQ(cell->detailRows().size(), 2);
    EXPECT_EQ(cell->detailRows().at(0).first->text(), "PPN 11%");
    EXPECT_EQ(cell->detailRows().at(0).second->text(), "11.000,00");
    EXPECT_EQ(cell->detailRows().at(1).first->text(), "PPh 23");
    EXPECT_EQ(cell->detailRows().at(1).second->text(), "2.000,00");
    EXPECT_TRUE(cell->lblValue()->text().isEmpty());
    testsupport::saveScreenshot(cell, "transaction/ct_tax_cell-taxes");

    cell->setTitle("Deliveries");
    cell->configureCellDetailName({"DO/0001", "", "DO/0002"});
    ASSERT_EQ(cell->detailRows().size(), 2);
    EXPECT_EQ(cell->detailRows().at(1).first->text(), "DO/0002");
    EXPECT_EQ(cell->detailRows().at(1).second, nullptr);
    testsupport::saveScreenshot(cell, "transaction/ct_tax_cell-deliveries");

    cell->configureCellDetailName({});
    EXPECT_TRUE(cell->detailRows().isEmpty()) << "the caption alone";
}

}  // namespace
