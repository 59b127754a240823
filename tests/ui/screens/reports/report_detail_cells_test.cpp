// The balance-sheet and profit-and-loss rows: indent prefix and fading of nested accounts (held
// at a readable floor), the separator, the gross-profit panel, and reuse showing nothing of the
// row before.
#include "components/lk_label.h"
#include "screens/reports/detail/cells/report_detail_cells.h"
#include "support/screen_test.h"

namespace {

using ReportDetailCells = testsupport::ScreenTest;

double alphaOf(const LKLabel* label)
{
    return label->palette().color(QPalette::WindowText).alphaF();
}

TEST_F(ReportDetailCells, AccountRowsIndentAndFadeByDepthButStayReadable)
{
    auto* cell = ReportDetailTableCell::create<ReportDetailTableCell>();
    show(cell);
    const struct {
        int indent;
        const char* title;
        double alpha;
    } cases[] = {
        {0, "1-10001 Kas", 1.0},
        {-2, "1-10001 Kas", 1.0},
        {1, "     \u21b3 1-10001 Kas", 0.9},
        {3, "               \u21b3 1-10001 Kas", 0.7},
        {7, "                                   \u21b3 1-10001 Kas", 0.3},
        {10, "                                                  \u21b3 1-10001 Kas", 0.3},
        {25, nullptr, 0.3},
    };
    for (const auto& c : cases) {
        cell->configure("1-10001 Kas", "(1.250,00)", false, c.indent);
        if (c.title)
            EXPECT_EQ(cell->titleLabel()->text(), QString::fromUtf8(c.title)) << c.indent;
        EXPECT_EQ(cell->valueLabel()->text(), "(1.250,00)") << c.indent;  // never the prefix
        EXPECT_NEAR(alphaOf(cell->titleLabel()), c.alpha, 0.01) << c.indent;
        EXPECT_NEAR(alphaOf(cell->valueLabel()), c.alpha, 0.01) << c.indent;
        EXPECT_TRUE(cell->speratorView()->isVisible()) << c.indent;
    }
    // An empty title keeps its prefix; the defaults hide the separator and reset the fading.
    cell->configure(QString(), QString(), true, 2);
    EXPECT_EQ(cell->titleLabel()->text(), QString(10, ' ') + QString::fromUtf8("\u21b3 "));
    cell->configure("Kas", "25.000.000,00");
    EXPECT_EQ(cell->titleLabel()->text(), "Kas");
    EXPECT_FALSE(cell->speratorView()->isVisible());
    EXPECT_NEAR(alphaOf(cell->titleLabel()), 1.0, 0.01);
}

TEST_F(ReportDetailCells, TotalRowsShowTheGrossProfitPanelOnlyWhenAsked)
{
    auto* cell = ReportDetailSubTotalTableCell::create<ReportDetailSubTotalTableCell>();
    show(cell);
    cell->configure("Total Cost of Sales", "98.600.000,00", true, "Gross Profits", "82.600.000,00");
    EXPECT_TRUE(cell->profitView()->isVisible());
    EXPECT_EQ(cell->grossProfitLabel()->text(), "Gross Profits");
    EXPECT_EQ(cell->grossProfitValueLabel()->text(), "82.600.000,00");

    // Reused with the defaults: the panel goes and its labels are emptied.
    cell->configure("Total Equity", "(3.000,00)");
    EXPECT_EQ(cell->titleLabel()->text(), "Total Equity");
    EXPECT_EQ(cell->valueLabel()->text(), "(3.000,00)");
    EXPECT_FALSE(cell->profitView()->isVisible());
    EXPECT_EQ(cell->grossProfitLabel()->text(), QString());
    EXPECT_EQ(cell->grossProfitValueLabel()->text(), QString());
}

}  // namespace
