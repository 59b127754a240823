// The line row of the table forms: which body a product line fills and where its stock warning
// goes, the stock rule by form and variant, the tax text, the separator, and expense lines.
#include "screens/transaction/table/cells/product_item_table_view_cell.h"

#include "components/lk_label.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/unit.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "table_form_host.h"

namespace {

using testsupport::productLine;

constexpr qint64 kInvoice = 0;
constexpr qint64 kOrder = 1;
constexpr qint64 kQuote = 2;

// The rate is stored twice, as the number parsed from the string and as the string itself. A test
// that passes "11" therefore expects "PPN 11%" in the labels, with no formatted decimals.
std::shared_ptr<TransTax> namedTax(qint64 id, const QString& name, const QString& rate)
{
    auto t = testsupport::tax(id, name, rate.toDouble());
    t->rateStr = rate;
    return t;
}

// A line at a fixed price of 25000 whose shortage is decided by the two arguments: trackedLine(5,
// 4.5) is short, trackedLine(5, 5) is not. It gets no description here, so a test that needs one,
// or a certain tax, sets it on the returned line before loading.
std::shared_ptr<TransItem> trackedLine(double qty, double stock)
{
    auto line = productLine(qty, 25000);
    line->itemName = QStringLiteral("Kopi Arabika 250 g");
    line->isTrackInventory = true;
    line->currentProductStock = stock;
    line->unit = std::make_shared<Unit>();
    line->unit->name = QStringLiteral("pcs");
    return line;
}

class ProductItemTableViewCellTest : public testsupport::ScreenTest {
protected:
    // Builds and shows the row on the first call and returns the same one afterwards. Loads within
    // a test therefore follow each other on a reused row, as in a scrolling table, and whatever
    // one load leaves behind is seen by the next check.
    ProductItemTableViewCell* cell()
    {
        if (!cell_)
            cell_ = show(BaseTableViewCell::create<ProductItemTableViewCell>());
        return cell_;
    }
    // The bodies shown, by name.
    QString shownBodies()
    {
        // isHidden() reads the widget's own flag and not whether it is on screen, so the result
        // does not depend on a parent being visible. Joining the names means a second body left
        // open by an earlier load fails the comparison too.
        QStringList shown;
        for (QWidget* body : {cell()->viewExistDescription, cell()->viewNoDescription, cell()->viewNoDescriptionTax,
                              cell()->expensesView})
            if (!body->isHidden())
                shown << body->objectName();
        return shown.join(QLatin1Char(','));
    }
    // The warning places that say something, by name.
    QString warnings()
    {
        // The two description labels count as silent when their text is empty, but the title label
        // is judged by its hidden flag: it keeps its text "Stock not enough" while hidden, so a
        // text check would report it after a load without a warning.
        QStringList places;
        if (!cell()->stockNotEnoughHasDescription->text().isEmpty())
            places << QStringLiteral("hasDescription");
        if (!cell()->stockNotEnoughTitleLabel->isHidden())
            places << QStringLiteral("title");
        if (!cell()->stockNotEnoughHasDescription2->text().isEmpty())
            places << QStringLiteral("hasDescription2");
        return places.join(QLatin1Char(','));
    }

    // A QPointer turns null when the widget is destroyed, so cell() then builds a new row instead
    // of returning a dangling one.
    QPointer<ProductItemTableViewCell> cell_;
};

}  // namespace

TEST_F(ProductItemTableViewCellTest, StockWarningFollowsFormVariantAndTracking)
{
    // The cases vary one condition at a time around a quantity of 5. Stock of 5 is enough, so the
    // comparison is strict, and 4.5 shows that fractions count and are not rounded up to 5.
    struct Case {
        const char* name;
        bool fromPurchase;
        bool tracked;
        double qty, stock;
        qint64 variant;
        bool warns;
    } cases[] = {
        {"quantity equal to the stock passes", false, true, 5, 5, kInvoice, false},
        {"quantity above the stock warns", false, true, 5, 4.5, kInvoice, true},
        {"orders warn too", false, true, 5, 4.5, kOrder, true},
        {"quotes never warn", false, true, 5, 4.5, kQuote, false},
        {"the purchase form never warns", true, true, 5, 4.5, kInvoice, false},
        {"untracked products never warn", false, false, 5, 4.5, kInvoice, false},
    };
    for (const Case& c : cases) {
        auto line = trackedLine(c.qty, c.stock);
        line->isTrackInventory = c.tracked;
        // Set before loadData, because the load is what places the warning. It is written for each
        // case, since the row is reused and the purchase case would otherwise silence the one
        // after it.
        cell()->isFromPurchase = c.fromPurchase;
        cell()->loadData(line, true, c.variant);
        // isHasStock also answers true where the rule does not apply: for 5 against 4.5 on a quote
        // it says there is stock. The row can thus derive the warning from this one answer.
        EXPECT_EQ(cell()->isHasStock(*line, c.variant), !c.warns) << c.name;
        EXPECT_EQ(warnings(), c.warns ? QStringLiteral("hasDescription2") : QString()) << c.name;
    }
}

TEST_F(ProductItemTableViewCellTest, BodyAndWarningPlaceFollowDescriptionAndNamedTax)
{
    // With a quantity of 2, a stock of 1 is short and 10 is enough. A description picks the first
    // body, a tax with an ID other than 0 and no description picks the second, and the third takes
    // the rest. A tax of ID 0 counts as unnamed there, and its text leaves out the rate: "PPN",
    // not "PPN 11%".
    struct Case {
        const char* name;
        QString desc;
        std::shared_ptr<TransTax> tax;
        double stock;
        const char* body;
        const char* warning;
        const char* taxText;
    } cases[] = {
        {"description and named tax, short", QStringLiteral("Roasted last week"), namedTax(3, "PPN", "11"), 1,
         "viewExistDescription", "hasDescription", "PPN 11%"},
        {"named tax without description, in stock", QString(), namedTax(3, "PPN", "11"), 10, "viewNoDescription", "",
         "PPN 11%"},
        {"named tax without description, short", QString(), namedTax(3, "PPN", "11"), 1, "viewNoDescription", "title",
         "PPN 11%"},
        {"neither, short", QString(), nullptr, 1, "viewNoDescriptionTax", "hasDescription2", ""},
        {"a tax of ID 0 is the bare name", QString(), namedTax(0, "PPN", "11"), 10, "viewNoDescriptionTax", "", "PPN"},
    };
    for (const Case& c : cases) {
        auto line = trackedLine(2, c.stock);
        line->desc = c.desc;
        line->tax = c.tax;
        cell()->loadData(line, true, kInvoice);
        EXPECT_EQ(shownBodies(), QLatin1String(c.body)) << c.name;
        EXPECT_EQ(warnings(), QLatin1String(c.warning)) << c.name;
        // Both tax labels are written on each load whichever body is shown, so neither keeps the
        // text of the previous line.
        EXPECT_EQ(cell()->taxLabel->text(), QLatin1String(c.taxText)) << c.name;
        EXPECT_EQ(cell()->taxLabel2->text(), QLatin1String(c.taxText)) << c.name;
    }
    // The last case is in stock, and the case before it had filled this label, so an empty text
    // proves that the load clears it. The title label works the other way: it is hidden and its
    // text stays.
    EXPECT_EQ(cell()->stockNotEnoughHasDescription2->text(), QString());
    EXPECT_EQ(cell()->stockNotEnoughTitleLabel->text(), QStringLiteral("Stock not enough"));
}

TEST_F(ProductItemTableViewCellTest, DetailPriceAndSeparator)
{
    // Two at 25000 make 50000, and the 10% discount leaves the 45000 expected as the price. The
    // detail text keeps the unit price before the discount and names the discount after it.
    auto line = trackedLine(2, 10);
    line->discount = 10;
    cell()->loadData(line, false, kInvoice);
    EXPECT_EQ(cell()->productNameLabel->text(), QStringLiteral("Kopi Arabika 250 g"));
    EXPECT_EQ(cell()->priceLabel->text(), QStringLiteral("Rp.  45.000,00"));
    EXPECT_EQ(cell()->moreInfoLabel3->text(), QStringLiteral("2 pcs x Rp.  25.000,00 - Disc 10%"));
    EXPECT_EQ(cell()->moreInfoLabel->text(), cell()->moreInfoLabel3->text());
    EXPECT_TRUE(cell()->lineView->isHidden());

    // Both fields are set before the load, which builds the texts. The same unit price then reads
    // "IDR 25.000" in place of "Rp.  25.000,00", and the true passed to loadData brings the
    // separator back.
    cell()->isShowDetail = true;
    cell()->currency = QStringLiteral("IDR");
    cell()->loadData(line, true, kInvoice);
    EXPECT_EQ(cell()->moreInfoLabel3->text(), QStringLiteral("2 pcs x IDR 25.000 - Disc 10%"));
    EXPECT_FALSE(cell()->lineView->isHidden());
}

TEST_F(ProductItemTableViewCellTest, ExpenseLinesShowTheirAmountTextAndRewriteTheTaxOnReuse)
{
    auto taxed = testsupport::accountLine(150000, namedTax(3, "PPN", "11"));
    taxed->itemName = QStringLiteral("(6-60001) Office supplies");
    taxed->desc = QStringLiteral("Printer paper");
    taxed->amountStr = QStringLiteral("");
    cell()->loadExpenseData(taxed, true);
    EXPECT_EQ(shownBodies(), QStringLiteral("expensesView"));
    EXPECT_EQ(cell()->priceLabel->text(), QStringLiteral("Rp.  150.000,00"));
    EXPECT_EQ(cell()->taxExpensesLabel->text(), QStringLiteral("PPN 11%"));
    EXPECT_EQ(cell()->descriptionExpensesLabel->text(), QStringLiteral("Printer paper"));

    // The same row now takes a line without tax or description. Its amountStr is shown as it
    // stands, "(service)" included, which no formatting of 20000 would give, and the tax label
    // must lose the "PPN 11%" of the line before.
    auto plain = testsupport::accountLine(20000);
    plain->amountStr = QStringLiteral("Rp.  20.000,00 (service)");
    cell()->loadExpenseData(plain, false);
    EXPECT_EQ(cell()->priceLabel->text(), QStringLiteral("Rp.  20.000,00 (service)"));
    EXPECT_EQ(cell()->taxExpensesLabel->text(), QString());
    EXPECT_TRUE(cell()->lineView->isHidden());
}

TEST_F(ProductItemTableViewCellTest, PicturesOfProductAndExpenseLinesInATable)
{
    // The four rows cover the combinations in one picture: described and short (12 against 4),
    // taxed and in stock (3 against 40), taxed and short (8 against 2), and plain and short (1
    // against 0). The list is filled before the host is made, because the host takes the row count
    // then.
    QList<std::shared_ptr<TransItem>> lines;
    auto described = trackedLine(12, 4);
    described->desc = QStringLiteral("Single origin, medium roast, ground for filter coffee");
    described->tax = namedTax(3, "PPN", "11");
    lines << described;
    auto taxed = trackedLine(3, 40);
    taxed->itemName = QStringLiteral("Gula Aren 1 kg");
    taxed->tax = namedTax(3, "PPN", "11");
    lines << taxed;
    auto shortTaxed = trackedLine(8, 2);
    shortTaxed->itemName = QStringLiteral("Susu Oat 1 l");
    shortTaxed->tax = namedTax(4, "PPnBM", "5");
    lines << shortTaxed;
    lines << trackedLine(1, 0);

    testsupport::TableFormHost host(int(lines.size()), [&](platform::ui::TableView* table, const platform::ui::IndexPath& path) {
        auto* row = table->dequeueCell<ProductItemTableViewCell>(path);
        // The separator is drawn for a row that has another below it, so with four lines rows 0 to
        // 2 get one and row 3 does not.
        row->loadData(lines.at(path.row), path.row + 1 < lines.size(), kInvoice);
        return row;
    });
    auto* table = show(host.makeTable<ProductItemTableViewCell>());
    // Tall enough for the four rows at once; the check on visibleCells below fails if one of them
    // falls outside the view.
    table->setMinimumHeight(520);
    processEvents();
    testsupport::saveScreenshot(table, QStringLiteral("transaction/table/product_item_table_view_cell-product"));
    ASSERT_EQ(table->visibleCells().size(), lines.size());
    // Self-sizing: the row with a description is taller than the plain one.
    EXPECT_GT(table->rectForRowAtIndexPath({0, 0}).height(), table->rectForRowAtIndexPath({0, 3}).height());

    QList<std::shared_ptr<TransItem>> expenses{testsupport::accountLine(150000, namedTax(3, "PPN", "11")),
                                               testsupport::accountLine(20000)};
    expenses[0]->itemName = QStringLiteral("(6-60001) Office supplies");
    expenses[0]->desc = QStringLiteral("Printer paper and toner");
    expenses[1]->itemName = QStringLiteral("(6-60203) Parking");
    // The count of 2 has to match the expenses list, as the row index is used to read from it. Row
    // 0 gets the separator and row 1, the last, does not.
    testsupport::TableFormHost expenseHost(2, [&](platform::ui::TableView* t, const platform::ui::IndexPath& path) {
        auto* row = t->dequeueCell<ProductItemTableViewCell>(path);
        row->loadExpenseData(expenses.at(path.row), path.row == 0);
        return row;
    });
    close();
    auto* expenseTable = show(expenseHost.makeTable<ProductItemTableViewCell>());
    expenseTable->setMinimumHeight(200);
    processEvents();
    testsupport::saveScreenshot(expenseTable, QStringLiteral("transaction/table/product_item_table_view_cell-expense"));
}
