// The line row: which panel a line fills, its summary and amount with and without tax-inclusive
// prices, the tax text, the stock warning and the separator.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"

#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Builds a sales line without setting an amount, so the prices expected from loadSales must follow
// from quantity, rate and discount. Only a null unitName leaves the unit pointer empty; an empty
// but non-null string would still create a Unit with an empty name.
TransItem line(double qty, double rate, double discount, const QString& unitName = QStringLiteral("pcs"))
{
    TransItem item;
    item.itemName = QStringLiteral("Coffee beans");
    item.QTY = qty;
    item.rate = rate;
    item.discount = discount;
    if (!unitName.isNull()) {
        item.unit = std::make_shared<Unit>();
        item.unit->name = unitName;
    }
    return item;
}

// The numeric rate and its text are set separately because the row uses them for different things:
// rate drives the tax-inclusive price, while rateStr is what the tax label prints before the
// percent sign.
std::shared_ptr<TransTax> tax(qint64 id, const QString& name, double rate, const QString& rateStr)
{
    auto t = std::make_shared<TransTax>();
    t->ID = id;
    t->name = name;
    t->rate = rate;
    t->rateStr = rateStr;
    return t;
}

class TransactionDetailProductCellTest : public testsupport::ScreenTest {
protected:
    // Creates and shows the row on first use, then returns the same one for the rest of the test.
    // Cases that run in a loop therefore reload one row, and anything a load fails to reset shows
    // up in the next case.
    TransactionDetailProductCell* cell()
    {
        if (!cell_) {
            cell_ = BaseTableViewCell::create<TransactionDetailProductCell>();
            show(cell_.data());
        }
        return cell_;
    }
    // The one product panel shown, by name.
    QString shownPanel()
    {
        // Joins the names of all panels not hidden, so comparing with a single name also proves
        // that the other three are hidden. Two open panels would give "a,b", and none an empty
        // string.
        QStringList shown;
        for (QWidget* panel : {cell()->vExistDescription, cell()->vNoDescription, cell()->vNoDescriptionTax,
                               cell()->vExpenses})
            if (!panel->isHidden())
                shown << panel->objectName();
        return shown.join(QLatin1Char(','));
    }

    QPointer<TransactionDetailProductCell> cell_;
};

TEST_F(TransactionDetailProductCellTest, EntryFormAndDetailScreenWriteTheExampleLine)
{
    // The line comes to 2 x 1500 = 3000, less 10% = 2700. The tax has a non-zero id and rate, so
    // it can count once prices are tax-inclusive.
    TransItem item = line(2, 1500, 10);
    item.tax = tax(4, QStringLiteral("VAT"), 10, QStringLiteral("10"));

    // Without the tax-inclusive argument the tax only appears as text and the price stays at
    // 2.700,00.
    cell()->loadSales(item, true, 0, false, QStringLiteral("Rp."));
    EXPECT_EQ(cell()->lblMoreInfo2->text(), QStringLiteral("2 pcs x Rp.  1.500,00 - Disc 10%"));
    EXPECT_EQ(cell()->lblPrice->text(), QStringLiteral("Rp.  2.700,00"));
    EXPECT_EQ(cell()->lblTax2->text(), QStringLiteral("VAT 10%"));
    EXPECT_EQ(shownPanel(), QStringLiteral("vNoDescription"));

    // Here the rate in the summary loses its decimals and has one space after the currency instead
    // of two.
    cell()->loadSales(item, true, 2, true, QStringLiteral("Rp."));
    EXPECT_EQ(cell()->lblMoreInfo2->text(), QStringLiteral("2 pcs x Rp. 1.500 - Disc 10%"));

    // The last argument turns on tax-inclusive prices: the rate becomes 1500 x 1.10 = 1650, and
    // the amount 2 x 1650 less 10% = 2970. The amount label keeps its two decimals although the
    // summary drops them.
    cell()->loadSales(item, true, 2, true, QStringLiteral("Rp."), false, true);
    EXPECT_EQ(cell()->lblMoreInfo2->text(), QStringLiteral("2 pcs x Rp. 1.650 - Disc 10%"));
    EXPECT_EQ(cell()->lblPrice->text(), QStringLiteral("Rp.  2.970,00"));
    EXPECT_EQ(cell()->lblMoreInfo->text(), cell()->lblMoreInfo3->text());
}

TEST_F(TransactionDetailProductCellTest, TaxInclusivePricesLeaveOutTaxesOfRateZeroOrIdZero)
{
    // Each tax fails just one condition: the first has a rate but id 0, the second an id but rate
    // 0. If the first were counted, the row would read 1.650 and 2.970,00.
    for (const auto& t : {tax(0, QStringLiteral("VAT"), 10, QStringLiteral("10")),
                          tax(5, QStringLiteral("Zero"), 0, QStringLiteral("0"))}) {
        TransItem item = line(2, 1500, 10);
        item.tax = t;
        cell()->loadSales(item, false, 2, true, QStringLiteral("Rp."), false, true);
        EXPECT_EQ(cell()->lblMoreInfo2->text(), QStringLiteral("2 pcs x Rp. 1.500 - Disc 10%")) << t->name.toStdString();
        EXPECT_EQ(cell()->lblPrice->text(), QStringLiteral("Rp.  2.700,00"));
    }
}

TEST_F(TransactionDetailProductCellTest, PanelAndTaxTextFollowDescriptionAndTaxName)
{
    // A null desc and an empty one must choose the same panel, and a tax counts by its name, not
    // by its rate. "GST %" shows that the label takes the rate from rateStr, since the numeric 0
    // is not printed.
    struct Case {
        const char* name;
        QString desc;
        std::shared_ptr<TransTax> tax;
        const char* panel;
        const char* taxText;
    } cases[] = {
        {"description and tax", QStringLiteral("Arabica"), tax(1, QStringLiteral("VAT"), 10, QStringLiteral("10")),
         "vExistDescription", "VAT 10%"},
        {"empty description counts as none", QStringLiteral(""), tax(1, QStringLiteral("VAT"), 10, QStringLiteral("10")),
         "vNoDescription", "VAT 10%"},
        {"tax without a name is no tax", QString(), tax(1, QString(), 10, QStringLiteral("10")), "vNoDescriptionTax", ""},
        {"named tax without rate text", QString(), tax(1, QStringLiteral("GST"), 0, QString()), "vNoDescription",
         "GST %"},
        {"neither", QString(), nullptr, "vNoDescriptionTax", ""},
    };
    for (const auto& c : cases) {
        TransItem item = line(1, 100, 0);
        item.desc = c.desc;
        item.tax = c.tax;
        cell()->loadSales(item, true, 0, false, QStringLiteral("Rp."));
        EXPECT_EQ(shownPanel(), QLatin1String(c.panel)) << c.name;
        // Both tax labels are filled alike whichever panel is open, so the hidden one must not
        // keep the text of the previous case.
        EXPECT_EQ(cell()->lblTax->text(), QLatin1String(c.taxText)) << c.name;
        EXPECT_EQ(cell()->lblTax2->text(), QLatin1String(c.taxText)) << c.name;
        // Qt treats a null and an empty QString as equal, so this holds for both kinds of missing
        // description.
        EXPECT_EQ(cell()->lblDescription->text(), c.desc) << c.name;
    }
}

TEST_F(TransactionDetailProductCellTest, StockWarningOnlyForTrackedSalesLinesAskingMoreThanTheStock)
{
    // The variant is 0 for an invoice, 1 for an order and 2 for a quote. The limit is strict: 5 of
    // 5 passes, 6 of 5 warns. A NaN stock never warns, as would follow from any greater-than
    // comparison with NaN being false.
    struct Case {
        const char* name;
        double qty;
        qint64 variant;
        bool isFromPurchase;
        bool tracked;
        double stock;
        bool warns;
    } cases[] = {
        {"quantity equal to stock", 5, 0, false, true, 5, false},
        {"one more on an invoice", 6, 0, false, true, 5, true},
        {"one more on an order", 6, 1, false, true, 5, true},
        {"one more on a quote", 6, 2, false, true, 5, false},
        {"one more on a purchase", 6, 0, true, true, 5, false},
        {"untracked product", 6, 0, false, false, 5, false},
        {"undefined stock", 6, 0, false, true, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        for (const bool withDescription : {false, true}) {
            TransItem item = line(c.qty, 100, 0);
            item.isTrackInventory = c.tracked;
            item.currentProductStock = c.stock;
            item.desc = withDescription ? QStringLiteral("Roasted") : QString();
            cell()->loadSales(item, true, c.variant, false, QStringLiteral("Rp."), c.isFromPurchase);
            // Each layout has its own warning label, and here the warning is read from its text
            // rather than its visibility.
            LKLabel* warning =
                withDescription ? cell()->lblStockNotEnoughHasDescription1 : cell()->lblStockNotEnoughHasDescription2;
            EXPECT_EQ(!warning->text().isEmpty(), c.warns) << c.name << " description " << withDescription;
        }
        // A taxed line without description warns on a line of its own.
        TransItem taxed = line(c.qty, 100, 0);
        taxed.isTrackInventory = c.tracked;
        taxed.currentProductStock = c.stock;
        taxed.tax = tax(1, QStringLiteral("VAT"), 10, QStringLiteral("10"));
        cell()->loadSales(taxed, true, c.variant, false, QStringLiteral("Rp."), c.isFromPurchase);
        // For this layout the warning is judged by whether the title label is hidden, not by its
        // text.
        EXPECT_EQ(!cell()->lblStockNotEnoughTitle->isHidden(), c.warns) << c.name;
    }
}

TEST_F(TransactionDetailProductCellTest, SummaryWithoutUnitKeepsTheDiscountPartAndTheSeparatorFollowsTheArgument)
{
    // The null unit name leaves the item without a unit. In that form a discount of 0 is still
    // printed, whereas the same line with a unit drops it.
    TransItem item = line(3, 2000, 0, QString());
    cell()->loadSales(item, false, 0, false, QStringLiteral("Rp."));
    EXPECT_EQ(cell()->lblMoreInfo3->text(), QStringLiteral("3 x Rp.  2.000,00 - Disc 0%"));
    // The second argument decides the separator: false hides it, true shows it.
    EXPECT_TRUE(cell()->vLine->isHidden());
    item.unit = std::make_shared<Unit>();
    item.unit->name = QStringLiteral("kg");
    cell()->loadSales(item, true, 0, false, QStringLiteral("Rp."));
    EXPECT_EQ(cell()->lblMoreInfo3->text(), QStringLiteral("3 kg x Rp.  2.000,00"));
    EXPECT_FALSE(cell()->vLine->isHidden());
}

TEST_F(TransactionDetailProductCellTest, AccountLineShowsTheExpensePanelAlone)
{
    // Quantity times rate is 0 here, so the expected 2.500.000,00 can only come from the amount
    // field.
    TransItem item = line(1, 0, 0);
    item.itemName = QStringLiteral("Office rent");
    item.amount = 2500000;
    item.desc = QStringLiteral("March");
    item.tax = tax(1, QStringLiteral("VAT"), 10, QStringLiteral("10"));
    // Loading a sales line first leaves a sales panel open and a price of 9 behind, both of which
    // loadExpense must replace.
    cell()->loadSales(line(9, 1, 0), true, 0, false, QStringLiteral("Rp."));  // a reused row
    cell()->loadExpense(item, true);
    EXPECT_EQ(shownPanel(), QStringLiteral("vExpenses"));
    EXPECT_EQ(cell()->lblPrice->text(), QStringLiteral("Rp.  2.500.000,00"));
    EXPECT_EQ(cell()->lblTaxExpenses->text(), QStringLiteral("VAT 10%"));
    EXPECT_EQ(cell()->lblDescriptionExpenses->text(), QStringLiteral("March"));
    // A filled amountStr is shown as it stands and takes precedence over the formatted amount.
    item.amountStr = QStringLiteral("Rp. 2,5 jt");
    cell()->loadExpense(item, false);
    EXPECT_EQ(cell()->lblPrice->text(), QStringLiteral("Rp. 2,5 jt"));
    EXPECT_TRUE(cell()->vLine->isHidden());
}

TEST_F(TransactionDetailProductCellTest, GalleryOfTheFourPanels)
{
    // Stacks one row per panel for a screenshot; nothing is asserted here, so a change in looks
    // has to be judged from the image.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto add = [layout](const std::function<void(TransactionDetailProductCell*)>& fill) {
        auto* row = BaseTableViewCell::create<TransactionDetailProductCell>();
        fill(row);
        // The row is created without a parent; adding it to the layout installed on column makes
        // column its parent and owner.
        layout->addWidget(row);
    };
    add([](TransactionDetailProductCell* row) {
        TransItem item = line(2, 1500, 10);
        item.desc = QStringLiteral("Arabica, medium roast");
        item.tax = tax(1, QStringLiteral("VAT"), 10, QStringLiteral("10"));
        item.isTrackInventory = true;
        // Asking 2 with 1 in stock on an invoice brings the stock warning into the picture for the
        // panel with a description.
        item.currentProductStock = 1;
        row->loadSales(item, true, 0, false, QStringLiteral("Rp."));
    });
    add([](TransactionDetailProductCell* row) {
        TransItem item = line(4, 25000, 0);
        item.itemName = QStringLiteral("Paper cups");
        item.tax = tax(1, QStringLiteral("VAT"), 10, QStringLiteral("10"));
        item.isTrackInventory = true;
        // An order for 4 with 2 in stock shows the warning in the taxed layout without
        // description.
        item.currentProductStock = 2;
        row->loadSales(item, true, 1, false, QStringLiteral("Rp."));
    });
    add([](TransactionDetailProductCell* row) {
        TransItem item = line(1, 350000, 5, QStringLiteral("set"));
        item.itemName = QStringLiteral("Grinder");
        row->loadSales(item, true, 2, false, QStringLiteral("Rp."));
    });
    add([](TransactionDetailProductCell* row) {
        TransItem item = line(1, 0, 0);
        item.itemName = QStringLiteral("Office rent");
        item.amount = 2500000;
        item.desc = QStringLiteral("March");
        row->loadExpense(item, false);
    });
    // The stretch takes up the spare height below the rows, so they are not spread over the
    // window.
    layout->addStretch(1);
    show(column);
    processEvents();
    screenshot(QStringLiteral("transaction/transaction_detail_product_cell-panels"));
}

}  // namespace
