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

TEST_F(CTFormRowsTest, TheTaxColumnTakesRoomOnlyForAVisibleTaxNameAndTheStockWarningInTheToolkitsRedComesAndGoes)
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

    // The warning and its end: the detail in the toolkit's red (#FF3B30) and then its light grey
    // (#AAAAAA), not the palette's warning red and light grey; the tax name goes with the detail.
    const struct {
        bool notEnough;
        QColor detail;
        QColor tax;
        QColor ground;
    } stock[] = {{true, UIColorExt::systemRedColor(), UIColorExt::systemRedColor(), UIColorExt::lightWarningPinkColor()},
                 {false, UIColorExt::separatorGreyColor(), UIColorExt::mediumGreyColor(), QColor(Qt::white)}};
    for (const auto& c : stock) {
        SCOPED_TRACE(c.notEnough ? "not enough stock" : "enough stock");
        cell->setNotEnoughStock(c.notEnough);
        processEvents();
        EXPECT_EQ(cell->lblDetail()->palette().color(QPalette::WindowText), c.detail);
        EXPECT_EQ(groundOf(cell), c.ground);
        EXPECT_EQ(cell->lblTax()->palette().color(QPalette::WindowText), c.tax);
        if (c.notEnough)
            testsupport::saveScreenshot(cell, "transaction/ct_item_cell-not_enough_stock");
    }
}

// A line row keeps its 60 points: its name stays on one line inside it, whole while the row has
// room for it beside the tax and the amount, and ending in an ellipsis past that.
TEST_F(CTFormRowsTest, TheNameKeepsOneLineInsideTheRow)
{
    const struct {
        const char* name;
        const char* amount;
        const char* tax;
        bool whole;
    } cases[] = {
        {"Pendapatan Jasa", "Rp. 100.000,00", "PPN", true},
        {"Beban Iklan & Promosi", "Rp. 100.000,00", "", true},
        {"Beban Iklan & Promosi", "Rp. 100.000,00", "PPN", true},
        {"Beban Iklan & Promosi", "Rp. 1.100.000,00", "PPN", true},
        {"Beban Iklan & Promosi Kantor Cabang Sudirman Jakarta", "Rp. 1.100.000,00", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.tax);
        auto* cell = show(BaseTableViewCell::create<CTItemCell>());
        cell->setFixedHeight(CTItemCell::kHeight);
        cell->configureCellWithTitle(QString::fromUtf8(c.name), "6-60001", c.amount, QString::fromLatin1(c.tax));
        processEvents();
        const LKLabel* name = cell->lblProductName();
        const QString shown = name->text();
        EXPECT_EQ(shown == QString::fromUtf8(c.name), c.whole) << shown.toStdString();
        if (!c.whole)
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        // One line, as wide as its room at most, and all of it inside the row.
        EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->contentsRect().width());
        EXPECT_TRUE(cell->rect().contains(name->geometry())) << name->geometry().y() << " " << name->height();
        testsupport::saveScreenshot(cell, c.whole ? "transaction/ct_item_cell-name" : "transaction/ct_item_cell-long_name");
        close();
    }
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

// A tax sub-line is a plain black name and a black amount at the right, each taking half of the
// line, whether the name is short or long.
TEST_F(CTFormRowsTest, ATaxSubLineGivesItsNameAndItsAmountEqualHalvesInBlack)
{
    auto* cell = show(BaseTableViewCell::create<CTTaxCell>());
    cell->setFixedWidth(375);
    cell->setTitle("Tax");
    cell->configureCellWithValue("13.000,00", {"PPN", "Pajak Pertambahan Nilai Barang Mewah"}, {"11.000,00", "2.000,00"});
    processEvents();
    ASSERT_EQ(cell->detailRows().size(), 2);
    for (const auto& [name, amount] : cell->detailRows()) {
        SCOPED_TRACE(name->text().toStdString());
        EXPECT_NEAR(name->width(), amount->width(), 1);
        EXPECT_LT(name->geometry().right(), amount->geometry().left());
        EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(amount->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_TRUE(amount->alignment() & Qt::AlignRight);
    }
}

}  // namespace
