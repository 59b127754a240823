// The totals row of the entry form: which rows show for the kind and the draft's flags, the
// figures read from the draft, the tax lines, the switch row and the taps it reports.
#include "support/screen_test.h"

#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "utils/amount_format.h"
#include "screens/transaction/rows/product_other_field_cell.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

std::shared_ptr<TransTax> taxLine(qint64 id, const QString& name, double amount)
{
    auto t = std::make_shared<TransTax>();
    t->ID = id;
    t->name = name;
    t->amount = amount;
    return t;
}

// Sets nothing but the kind, so the tests also rely on the defaults of TRXCreateNormal. The first
// one, for example, expects the block to be open without setting isShowMoreAmount.
std::shared_ptr<TRXCreateNormal> draft(qint64 type)
{
    auto d = std::make_shared<TRXCreateNormal>();
    d->type = type;
    return d;
}

// Stands in for the document a draft was converted from. Tests put it in orderOrigin or
// quoteOrigin, and only its ID is filled.
std::shared_ptr<TransInvoice> origin(qint64 id)
{
    auto o = std::make_shared<TransInvoice>();
    o->ID = id;
    return o;
}

// Keeps the reported rows in tap order, so a test can check sequence as well as count. Switch taps
// are counted apart because they arrive through a callback of their own.
struct Recorder : ProductOtherFieldCellDelegate {
    QList<ProductOtherFieldType> selected;
    int toggles = 0;
    void onSelect(ProductOtherFieldType type) override { selected << type; }
    void toggleAction() override { ++toggles; }
};

class ProductOtherFieldCellTest : public testsupport::ScreenTest {
protected:
    // Creates and shows the cell on first use and then returns the same one, so several fills
    // within a test also check that rows from an earlier draft are put right.
    ProductOtherFieldCell* cell()
    {
        if (!cell_) {
            cell_ = BaseTableViewCell::create<ProductOtherFieldCell>();
            show(cell_.data());
        }
        return cell_;
    }
    // Shows the draft as the entry form does: the draft, then the switch row.
    void fill(const std::shared_ptr<TRXCreateNormal>& d, bool switchHidden = false, bool disable = false,
              bool on = false)
    {
        cell()->setTransaction(d);
        cell()->configureTaxView(switchHidden, disable, on);
        // Lets pending layout work run, so that positions such as y() are settled before a test
        // reads them.
        processEvents();
    }
    // Lists rows in the fixed order written here, not by their position on screen. isHidden()
    // reports whether the row itself was hidden, whatever its parents do, so folding has to hide
    // each row for this list to come back empty.
    QStringList shownBlockRows()
    {
        QStringList shown;
        for (QWidget* row : {cell()->vEmptyTop, cell()->vDiscountPerLine, cell()->vDiscount, cell()->vDeposit,
                             cell()->vWithholding, cell()->vPaymentPaid, cell()->vTax, cell()->vShippingFee,
                             cell()->vAddOtherField, cell()->vEmptyBottom})
            if (!row->isHidden())
                shown << row->objectName();
        return shown;
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A QPointer turns null when the cell is destroyed, so cell() then builds a new one instead of
    // returning a dangling pointer.
    QPointer<ProductOtherFieldCell> cell_;
};

TEST_F(ProductOtherFieldCellTest, NewSalesInvoiceIsExpandedAndCollapsesToTheFixedRows)
{
    auto d = draft(1);
    // The discount is allowed but not yet shown, which is what brings up vAddOtherField in the
    // expected rows.
    d->isActiveDiscount = true;
    fill(d);
    EXPECT_EQ(cell()->iconImageName(), QStringLiteral("ic-sale-up-blue"));
    EXPECT_EQ(shownBlockRows(),
              (QStringList{"vEmptyTop", "vDiscountPerLine", "vAddOtherField", "vEmptyBottom"}));
    EXPECT_EQ(cell()->lblSubtotalValue->text(), QStringLiteral("Rp. 0,00"));
    screenshot(QStringLiteral("transaction/product_other_field_cell-new_invoice"));

    // Folding takes away the whole block, vEmptyTop and vEmptyBottom included, while the
    // select-item and switch rows stay.
    d->isShowMoreAmount = false;
    fill(d);
    EXPECT_EQ(cell()->iconImageName(), QStringLiteral("ic-sale-down-blue"));
    EXPECT_TRUE(shownBlockRows().isEmpty());
    EXPECT_FALSE(cell()->vSelectProduct->isHidden());
    EXPECT_FALSE(cell()->taxView->isHidden());
    screenshot(QStringLiteral("transaction/product_other_field_cell-folded"));
}

TEST_F(ProductOtherFieldCellTest, EveryFigureComesFromTheDraft)
{
    auto d = draft(9);
    auto item = std::make_shared<TransItem>();
    // Two at 50000 make 100000, and 10 percent of that is the 10.000 expected on the
    // discount-per-line row.
    item->QTY = 2;
    item->rate = 50000;
    item->discount = 10;
    d->items << item;
    d->isShowDiscount = d->isShowDeposit = d->isShowWithholding = true;
    // The amount is left unset, so this row shows a zero figure and serves as the greyed case
    // checked below.
    d->discountTrans = TransMoreAmountObject(ValueDataType::value);
    d->depositTrans = TransMoreAmountObject(ValueDataType::value);
    d->depositTrans->amount = 15000;
    d->withholdingTrans = TransMoreAmountObject(ValueDataType::value);
    d->shippingPrice = 10000;
    d->amountReceive = 5000;
    d->taxDetails = {taxLine(1, QStringLiteral("VAT"), 1100)};
    fill(d, true);
    // The subtotal, more-amounts and balance figures are compared with the draft's own results.
    // This checks that the cell shows what the draft computes, not that the sums are right.
    EXPECT_EQ(cell()->lblSubtotalValue->text(), DoubleExt::formatToString(d->subTotal()));
    EXPECT_EQ(cell()->lblMoreAmountValue->text(), DoubleExt::formatToString(d->moreAmount()));
    EXPECT_EQ(cell()->lblDiscountPerLineValue->text(), QStringLiteral("Rp. 10.000,00"));
    EXPECT_EQ(cell()->lblDepositValue->text(), QStringLiteral("Rp. 15.000,00"));
    // Shipping adds to what is owed and is shown with a minus, while the deposit and the payment,
    // which reduce it, are shown without one.
    EXPECT_EQ(cell()->lblShippingFeeValue->text(), QStringLiteral("-Rp. 10.000,00"));
    EXPECT_EQ(cell()->lblPaymentPaidValue->text(), QStringLiteral("Rp. 5.000,00"));
    EXPECT_EQ(cell()->lblBalanceDueValue->text(), DoubleExt::formatToString(d->balanceDueAmount()));
    EXPECT_EQ(cell()->lblPaymentPaidTitle->text(), QStringLiteral("Payment paid"));
    EXPECT_EQ(cell()->lblTaxValue->text(), QStringLiteral("Rp. 1.100,00"));
    // A zero figure is greyed at half opacity; others at full.
    EXPECT_EQ(cell()->lblDiscountValue->text(), QStringLiteral("Rp. 0,00"));
    // The bound sits a little above one half, so rounding in the stored colour cannot fail the
    // check.
    EXPECT_LT(cell()->lblDiscountValue->palette().color(QPalette::WindowText).alphaF(), 0.6);
    EXPECT_EQ(cell()->lblDepositValue->palette().color(QPalette::WindowText).alphaF(), 1.0);
    EXPECT_EQ(shownBlockRows(), (QStringList{"vEmptyTop", "vDiscountPerLine", "vDiscount", "vDeposit", "vWithholding",
                                             "vPaymentPaid", "vTax", "vShippingFee", "vEmptyBottom"}));
    screenshot(QStringLiteral("transaction/product_other_field_cell-purchase_open"));
}

TEST_F(ProductOtherFieldCellTest, OnlyATaxTotalMakesTheMoreAmountsFigureNegative)
{
    // With no deduction in the draft, the 1100 of tax is the whole more-amounts figure and makes
    // it negative, yet the tax row itself shows 1100 without a sign. A draft holding only a
    // payment of 500 gives a positive figure in a later test.
    auto d = draft(1);
    d->taxDetails = {taxLine(1, QStringLiteral("VAT"), 1100)};
    fill(d);
    EXPECT_EQ(cell()->lblMoreAmountValue->text(), QStringLiteral("-Rp. 1.100,00"));
    EXPECT_EQ(cell()->lblTaxTitle->text(), QStringLiteral("Tax (VAT)"));
    EXPECT_EQ(cell()->lblTaxValue->text(), QStringLiteral("Rp. 1.100,00"));
}

TEST_F(ProductOtherFieldCellTest, TwoTaxesWithOneNameKeepALineEachSoTheLinesAddUpToTheTotal)
{
    // Titles and values are two separate labels with one line per tax, so both must keep the same
    // order to pair up. Merging the two taxes named VAT would lose a line; kept apart, 1100, 500
    // and 200 add up to 1800.
    auto d = draft(1);
    d->taxDetails = {taxLine(1, QStringLiteral("VAT"), 1100), taxLine(2, QStringLiteral("VAT"), 500),
                     taxLine(3, QString(), 200)};
    fill(d);
    EXPECT_EQ(cell()->lblTaxTitle->text(), QStringLiteral("Tax (VAT)\nTax (VAT)\nTax ()"));
    EXPECT_EQ(cell()->lblTaxValue->text(), QStringLiteral("Rp. 1.100,00\nRp. 500,00\nRp. 200,00"));
}

TEST_F(ProductOtherFieldCellTest, ConversionFromAnOrderHidesTheSelectRowOfInvoicesOnly)
{
    // Both the kind and the origin decide: kinds 1 and 9 lose the select row when made from an
    // order, kind 16 keeps it even then, kinds 3 and 20 keep it when made from a quote, and kind 1
    // without an origin keeps it.
    struct Case {
        qint64 type;
        bool fromOrder;
        bool fromQuote;
        bool selectHidden;
    } cases[] = {
        {1, true, false, true}, {9, true, false, true}, {3, false, true, false},
        {20, false, true, false}, {16, true, false, false}, {1, false, false, false},
    };
    for (const auto& c : cases) {
        close();
        // Clearing the pointer makes the next cell() build a new cell even if the closed one has
        // not been destroyed yet, so no case inherits the layout of the one before.
        cell_ = nullptr;
        auto d = draft(c.type);
        if (c.fromOrder)
            d->orderOrigin = origin(7);
        if (c.fromQuote)
            d->quoteOrigin = origin(8);
        // A converted draft gets a read-only switch, since isConvertFrom() is passed as the
        // disable flag.
        fill(d, false, d->isConvertFrom(), true);
        EXPECT_EQ(cell()->vSelectProduct->isHidden(), c.selectHidden) << c.type;
        // Without the select-item row, the switch row starts 8 points from the top.
        if (c.selectHidden)
            EXPECT_EQ(cell()->taxView->y(), 8) << c.type;
        else
            EXPECT_GE(cell()->taxView->y(), cell()->vSelectProduct->geometry().bottom() + 1 + 8) << c.type;
    }
}

TEST_F(ProductOtherFieldCellTest, SubtotalStandsUnderTheSelectRowWithOrWithoutTheSwitchRow)
{
    // The switch row is 32 points high and sits between the select-item row and the subtotal.
    struct Case {
        // Showing the switch row adds exactly its own height: 16 + 32 = 48. The hidden case comes
        // again at the end because all three share one cell, and the space must close up once the
        // row goes away.
        bool switchHidden;
        int subtotalTop;
    } cases[] = {{true, 16}, {false, 48}, {true, 16}};
    for (const auto& c : cases) {
        fill(draft(1), c.switchHidden);
        EXPECT_EQ(cell()->taxView->height(), 32);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so 1 is added to
        // get the edge from which the gap is measured.
        EXPECT_EQ(cell()->vSubTotal->y() - (cell()->vSelectProduct->geometry().bottom() + 1), c.subtotalTop)
            << c.switchHidden;
    }
}

TEST_F(ProductOtherFieldCellTest, PaymentRowTitleAndVisibilityByKind)
{
    // A kind 9 draft shows its payment with or without an order, but the order changes the title
    // from "Payment paid" to "Payment amount".
    auto fromOrder = draft(9);
    fromOrder->orderOrigin = origin(3);
    fromOrder->amountReceive = 2000;
    fill(fromOrder, true);
    EXPECT_FALSE(cell()->vPaymentPaid->isHidden());
    EXPECT_EQ(cell()->lblPaymentPaidTitle->text(), QStringLiteral("Payment amount"));

    // The same amount on a kind 1 draft without an order gets no row; the next draft shows that
    // the order origin is what brings it.
    auto sales = draft(1);
    sales->amountReceive = 2000;
    fill(sales);
    EXPECT_TRUE(cell()->vPaymentPaid->isHidden());

    // A sales invoice made from an order with a deposit: the deposit it carries as paid has its
    // row, so the rows add up to the more-amounts figure.
    auto invoiceFromOrder = draft(1);
    invoiceFromOrder->orderOrigin = origin(4);
    invoiceFromOrder->amountReceive = 500;
    fill(invoiceFromOrder);
    EXPECT_EQ(shownBlockRows(), (QStringList{"vEmptyTop", "vDiscountPerLine", "vPaymentPaid", "vEmptyBottom"}));
    EXPECT_EQ(cell()->lblPaymentPaidTitle->text(), QStringLiteral("Payment amount"));
    EXPECT_EQ(cell()->lblPaymentPaidValue->text(), QStringLiteral("Rp. 500,00"));
    EXPECT_EQ(cell()->lblMoreAmountValue->text(), QStringLiteral("Rp. 500,00"));
    screenshot(QStringLiteral("transaction/product_other_field_cell-invoice_from_order_deposit"));
}

TEST_F(ProductOtherFieldCellTest, ExpenseShowsItsOwnTitlesAndWithholdingWhateverTheFlags)
{
    // The discount and deposit flags and the shipping price are set on purpose: none of them may
    // add a row for this kind, nor may the allowed fields bring up vAddOtherField.
    auto d = draft(4);
    d->isActiveDiscount = d->isActiveDeposite = true;
    d->shippingPrice = 5000;
    // Even a negative amount must leave the payment row showing for this kind.
    d->amountReceive = -1;
    fill(d, true);
    EXPECT_EQ(cell()->lblSelectItem->text(), QStringLiteral("Select expenses"));
    EXPECT_EQ(cell()->lblFrom->text(), QStringLiteral("from Chart of Accounts"));
    EXPECT_TRUE(cell()->taxView->isHidden());
    EXPECT_EQ(shownBlockRows(), (QStringList{"vEmptyTop", "vWithholding", "vPaymentPaid", "vEmptyBottom"}));
    screenshot(QStringLiteral("transaction/product_other_field_cell-expense"));
}

TEST_F(ProductOtherFieldCellTest, AddOtherFieldShowsWhileAnAllowedRowIsMissing)
{
    // The three slots are discount, deposit and withholding, in that order. The add row is
    // expected when some slot is active but not shown: in the last case discount is both, but
    // deposit is active and missing, so the row appears. With everything shown, or nothing
    // allowed, there is nothing left to add.
    struct Case {
        bool active[3];
        bool shown[3];
        bool addRow;
    } cases[] = {
        {{true, true, true}, {true, true, true}, false},
        {{false, false, false}, {false, false, false}, false},
        {{false, true, false}, {false, false, false}, true},
        {{true, true, false}, {true, false, false}, true},
    };
    for (const auto& c : cases) {
        auto d = draft(3);
        d->isActiveDiscount = c.active[0];
        d->isActiveDeposite = c.active[1];
        d->isActiveWithholding = c.active[2];
        d->isShowDiscount = c.shown[0];
        d->isShowDeposit = c.shown[1];
        d->isShowWithholding = c.shown[2];
        fill(d);
        EXPECT_EQ(!cell()->vAddOtherField->isHidden(), c.addRow);
    }
}

TEST_F(ProductOtherFieldCellTest, TapsReachTheDelegateAndAReadOnlySwitchOrDisabledDiscountIgnoresThem)
{
    auto d = draft(1);
    d->isShowDiscount = d->isShowDeposit = d->isShowWithholding = true;
    d->isActiveDiscount = true;
    // Discount ends up allowed but not shown, which keeps the add-field row on screen for the tap
    // on btnAddOtherField below.
    d->isShowDiscount = false;
    fill(d);
    // Without a delegate nothing happens.
    click(cell()->btnMoreAmount);

    Recorder recorder;
    cell()->setDelegate(&recorder);
    click(cell()->btnMoreAmount);
    click(cell()->btnDeposit);
    click(cell()->btnWithholding);
    click(find<QAbstractButton>(QStringLiteral("btnAddOtherField")));
    click(find<QAbstractButton>(QStringLiteral("btnSelectProduct")));
    click(cell()->btnInclusiveTax);
    // expandMoreAmount appears once although btnMoreAmount was tapped twice, so the tap made
    // before the delegate was set is dropped and not delivered later. The switch tap is missing
    // from this list because it goes to toggleAction.
    EXPECT_EQ(recorder.selected,
              (QList<ProductOtherFieldType>{ProductOtherFieldType::expandMoreAmount, ProductOtherFieldType::deposit,
                                            ProductOtherFieldType::withholding, ProductOtherFieldType::addOtherField,
                                            ProductOtherFieldType::selectProduct}));
    EXPECT_EQ(recorder.toggles, 1);

    d->isShowDiscount = true;
    d->isDisableDiscount = true;
    // The switch is now on but read-only, and the discount row is shown but disabled. The totals
    // must stay at 1 toggle and 5 selections after both are tapped.
    fill(d, false, true, true);
    EXPECT_EQ(cell()->taxImageName(), QStringLiteral("img_toggle_on_disable"));
    click(cell()->btnInclusiveTax);
    click(cell()->btnDiscount);
    EXPECT_EQ(recorder.toggles, 1);
    EXPECT_EQ(recorder.selected.size(), 5);
    // The row is on screen, so the ignored tap comes from isDisableDiscount and not from a missing
    // row.
    EXPECT_FALSE(cell()->vDiscount->isHidden());

    fill(d, false, false, false);
    EXPECT_EQ(cell()->taxImageName(), QStringLiteral("img_toggle_off"));
    // The recorder is a local that dies with this test body, while the cell may live on until the
    // fixture is torn down, so the cell must let go of the pointer first.
    cell()->setDelegate(nullptr);
}

}  // namespace
