// The lines-and-totals row of the table forms: its three configurations (sales and purchase
// drafts by variant, converted invoices, expenses), the amounts and their greys, one line per
// tax, the expand round trip through a form-like delegate, and the taps.
#include "screens/transaction/table/cells/product_table_view_cell.h"

#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_expense.h"
#include "models/trx_invoice_sales.h"
#include "models/trx_purchase.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"
#include "table_form_host.h"

#include <QPushButton>
#include <QJsonObject>
#include <QTest>

namespace {

using testsupport::productLine;

constexpr qint64 kInvoice = 0;
constexpr qint64 kOrder = 1;
constexpr qint64 kQuote = 2;

// The amount is set directly and is not worked out from the rate of 10, so a test can pick figures
// that are easy to tell apart in the labels.
std::shared_ptr<TransTax> taxEntry(qint64 id, const QString& name, double amount)
{
    auto t = testsupport::tax(id, name, 10);
    t->amount = amount;
    return t;
}

// The base of the amounts in these tests. Two at 500000 and one at 250000 give a subtotal of
// 1250000; 10% off the second line takes away 25000; the tax adds 110000, which leaves a balance
// of 1335000. The expand and extra-amount flags are left for the test to set.
std::shared_ptr<TRXInvoiceSales> salesDraft(qint64 variant)
{
    auto draft = std::make_shared<TRXInvoiceSales>();
    draft->variantType = variant;
    draft->items = {productLine(2, 500000), productLine(1, 250000, 10)};
    draft->taxDetails = {taxEntry(3, QStringLiteral("PPN"), 110000)};
    return draft;
}

// Records the taps, and as the forms do, stores the expanded state in the draft and has the
// row configured again.
class FormDelegate : public QObject, public ProductTableViewCellDelegate {
public:
    QStringList calls;
    std::function<void(bool)> onReload;
    void selectProduct() override { calls << QStringLiteral("selectProduct"); }
    // The call is noted before onReload runs, so the log keeps the order of the taps even if the
    // reload leads to further calls. arg() writes the bool as a number, hence "reloadTableCell:1"
    // for expanding.
    void reloadTableCell(bool shown) override
    {
        calls << QStringLiteral("reloadTableCell:%1").arg(shown);
        if (onReload)
            onReload(shown);
    }
    void addMoreBalance() override { calls << QStringLiteral("addMoreBalance"); }
    void selectDeposit() override { calls << QStringLiteral("selectDeposit"); }
    void selectDiscount() override { calls << QStringLiteral("selectDiscount"); }
    void selectWithholding() override { calls << QStringLiteral("selectWithholding"); }
};

// The expense form answers only three taps.
class ExpenseFormDelegate : public QObject, public ProductTableViewCellDelegate {
public:
    // A bare count is enough here: the class overrides selectProduct alone, and the other taps
    // fall to the default bodies of the interface.
    int selects = 0;
    void selectProduct() override { ++selects; }
};

class ProductTableViewCellTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the sign-in, so that the session is in place before
        // cell() builds a row. A test that needs other company settings signs in again before its
        // first cell() call.
        ScreenTest::SetUp();
        // Deposits and discounts allowed for the company, an owner signed in.
        testsupport::signInAs({QStringLiteral("owner")},
                              testsupport::companyWith(true, true,
                                                       QJsonObject{{"deposit_sale", true},
                                                                   {"deposit_purchase", true},
                                                                   {"discount_sale", true},
                                                                   {"discount_purchase", true}}));
    }
    // Created on first use and then kept, so successive reloads in a test hit one row and must
    // undo what the previous draft showed. A test that needs an untouched row closes this one and
    // sets cell_ to null first.
    ProductTableViewCell* cell()
    {
        if (!cell_)
            cell_ = show(BaseTableViewCell::create<ProductTableViewCell>());
        return cell_;
    }
    // Names come in the order of this list, which the expected strings follow. isHidden() reads
    // the row's own flag, so the answer is the same whether or not its parents are on screen.
    QString shownRows()
    {
        QStringList shown;
        for (QWidget* row : {cell()->selectProductView, cell()->discountPerLineView, cell()->discountView,
                             cell()->depositView, cell()->vEmpty1, cell()->withholdingView, cell()->paymentPaidView,
                             cell()->vEmpty2, cell()->taxView, cell()->shippingFeeView, cell()->addOtherInfoView,
                             cell()->emptySpaceView, cell()->totalBalanceView})
            if (!row->isHidden())
                shown << row->objectName();
        return shown.join(QLatin1Char(','));
    }
    // Sends a real mouse click to the middle of the button, so the wiring from button to action is
    // tested as well. The events are processed afterwards so that a reload or layout started by
    // the click has run before the next check.
    void click(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        processEvents();
    }

    QPointer<ProductTableViewCell> cell_;
};

}  // namespace

TEST_F(ProductTableViewCellTest, ExpandedRowsFollowVariantAndDraftSwitches)
{
    // The draft's switches are wishes that the variant can overrule. The quotes ask for deposit
    // and withholding and get neither, and the order asks for withholding in vain. Once a quote
    // shows its discount the add row has nothing left to offer and goes, although hideAddMore is
    // false. A shipping fee of 0.01 is enough for its row, while 0 hides it.
    struct Case {
        const char* name;
        qint64 variant;
        bool discount, deposit, withholding, hideAddMore;
        double shipping;
        bool taxes;
        const char* rows;
    } cases[] = {
        {"quote without discount offers adding it", kQuote, false, true, true, false, 0, true,
         "selectProductView,discountPerLineView,taxView,addOtherInfoView,emptySpaceView,totalBalanceView"},
        {"quote's add row goes once the discount shows", kQuote, true, true, true, false, 0, true,
         "selectProductView,discountPerLineView,discountView,taxView,emptySpaceView,totalBalanceView"},
        {"invoice with every extra amount and a shipping fee of 0.01", kInvoice, true, true, true, true, 0.01, true,
         "selectProductView,discountPerLineView,discountView,depositView,withholdingView,taxView,shippingFeeView,"
         "emptySpaceView,totalBalanceView"},
        {"order never shows withholding", kOrder, false, true, true, false, 0, false,
         "selectProductView,discountPerLineView,depositView,addOtherInfoView,emptySpaceView,totalBalanceView"},
    };
    for (const Case& c : cases) {
        auto draft = salesDraft(c.variant);
        draft->isShowMoreAmount = true;
        draft->isShowDiscount = c.discount;
        draft->isShowDeposit = c.deposit;
        draft->isShowWithholding = c.withholding;
        draft->isHiddenAddMoreOtherInfo = c.hideAddMore;
        draft->shippingPrice = c.shipping;
        // With the lines replaced by an undiscounted one and the tax list cleared, taxView goes
        // but discountPerLineView stays: when expanded, that row does not depend on there being a
        // line discount.
        if (!c.taxes) {
            draft->items = {productLine(1, 1000)};
            draft->taxDetails.clear();
        }
        cell()->reloadSalesData(draft);
        EXPECT_EQ(shownRows(), QLatin1String(c.rows)) << c.name;
        EXPECT_EQ(cell()->moreAmountImageName(), QStringLiteral("ic-sale-up-blue")) << c.name;
    }
}

TEST_F(ProductTableViewCellTest, CollapsingHidesTheExtraAmountsButKeepsTheTaxRow)
{
    auto draft = salesDraft(kInvoice);
    draft->isShowMoreAmount = true;
    draft->isShowDiscount = true;
    draft->shippingPrice = 15000;
    cell()->reloadSalesData(draft);
    // The row does not watch the draft, so the change shows after the second reload. The discount
    // switch and the fee of 15000 are still set in the draft; collapsing hides their rows without
    // dropping the values, and a later expand can show them again.
    draft->isShowMoreAmount = false;
    cell()->reloadSalesData(draft);
    EXPECT_EQ(shownRows(), QStringLiteral("selectProductView,taxView,totalBalanceView"));
    EXPECT_EQ(cell()->moreAmountImageName(), QStringLiteral("ic-sale-down-blue"));
    EXPECT_FALSE(cell()->isMoreAmountSelected());
}

TEST_F(ProductTableViewCellTest, InvoiceConvertedFromAnOrderDropsTheSelectAreaAndLocksTheDiscount)
{
    auto draft = salesDraft(kInvoice);
    // The origin alone makes the difference: the variant is still the invoice one, as in the tests
    // where the select area is shown. With that area gone, the balance moves up to the smaller top
    // distance.
    draft->orderOrigin = testsupport::document(2, 77, QStringLiteral("SO/00077"));
    cell()->reloadSalesData(draft);
    EXPECT_TRUE(cell()->selectProductView->isHidden());
    EXPECT_EQ(cell()->constraintTopBalance(), ProductTableViewCell::kTopBalanceWithoutSelect);
    EXPECT_FALSE(cell()->discountButton->isEnabled());

    // A plain purchase invoice keeps both.
    close();
    // A new row is needed here, as the old one has already been put into the converted layout and
    // the check is about what a plain purchase gives from the start.
    cell_ = nullptr;
    auto purchase = std::make_shared<TRXPurchase>();
    cell()->reloadPurchaseData(purchase);
    EXPECT_FALSE(cell()->selectProductView->isHidden());
    EXPECT_TRUE(cell()->discountButton->isEnabled());
    EXPECT_GT(cell()->constraintTopBalance(), ProductTableViewCell::kTopBalanceWithoutSelect);
}

TEST_F(ProductTableViewCellTest, AmountsAndTheirGreys)
{
    auto draft = salesDraft(kInvoice);
    draft->isShowMoreAmount = true;
    cell()->reloadSalesData(draft);
    // The figures follow from salesDraft: 1250000 before discounts, 25000 off by line, 1335000 due
    // with the tax. The extra amounts are the difference between the last and the first, 85000,
    // shown in parentheses.
    EXPECT_EQ(cell()->subTotalValueLabel->text(), QStringLiteral("Rp.  1.250.000,00"));
    EXPECT_EQ(cell()->discountPerLineValueLabel->text(), QStringLiteral("Rp.  25.000,00"));
    EXPECT_EQ(cell()->balanceDueValueLabel->text(), QStringLiteral("Rp.  1.335.000,00"));
    EXPECT_EQ(cell()->moreAmountValueLabel->text(), QStringLiteral("(Rp.  85.000,00)"));
    // The grey is the normal text colour at half opacity: alpha 128 for an amount of 0, and 255 as
    // soon as there is one.
    EXPECT_EQ(cell()->discountValueLabel->palette().color(QPalette::WindowText).alpha(), 128);

    // Type 1 is a percentage, taken after the line discounts: 0.5% of 1225000 is 6125. Taken from
    // the subtotal of 1250000 it would be 6250, so the expected text also fixes the order of the
    // two discounts.
    draft->discountType = 1;
    draft->discount = 0.5;
    cell()->reloadSalesData(draft);
    EXPECT_EQ(cell()->discountValueLabel->palette().color(QPalette::WindowText).alpha(), 255);
    EXPECT_EQ(cell()->discountValueLabel->text(), QStringLiteral("Rp.  6.125,00"));

    // A deposit above the balance shows a balance of 0.
    draft->depositAmount = 5000000;
    cell()->reloadSalesData(draft);
    EXPECT_EQ(cell()->balanceDueValueLabel->text(), QStringLiteral("Rp.  0,00"));
    EXPECT_EQ(cell()->depositValueLabel->palette().color(QPalette::WindowText).alpha(), 255);
}

TEST_F(ProductTableViewCellTest, DepositTitleTurnsGreyWhenTheFormCannotOfferIt)
{
    // Replaces the session made in SetUp, and does so before the row exists. The company setting
    // affects the title's colour, while the draft's own switch still decides whether the deposit
    // row is shown.
    testsupport::signInAs({QStringLiteral("owner")},
                          testsupport::companyWith(true, true, QJsonObject{{"deposit_sale", false}}));
    auto draft = salesDraft(kInvoice);
    draft->isShowMoreAmount = true;
    draft->isShowDeposit = true;
    cell()->reloadSalesData(draft);
    EXPECT_EQ(cell()->depositTitleLabel->palette().color(QPalette::WindowText), UIColorExt::greyTextColor());
    EXPECT_FALSE(cell()->depositView->isHidden());
}

TEST_F(ProductTableViewCellTest, EveryTaxHasItsOwnLineEvenWhenTwoShareAName)
{
    auto draft = salesDraft(kInvoice);
    // Two entries share a name but differ in ID (3 and 9), so a list keyed or merged by name would
    // lose one or add their amounts up. Titles and values are two labels with one text line per
    // tax, and they must list the taxes in the same order for the amounts to stand beside their
    // names.
    draft->taxDetails = {taxEntry(3, QStringLiteral("PPN"), 110000), taxEntry(9, QStringLiteral("PPN"), 2500),
                         taxEntry(4, QStringLiteral("PPnBM"), 50000)};
    cell()->reloadSalesData(draft);
    EXPECT_EQ(cell()->taxTitleLabel->text(), QStringLiteral("Tax (PPN)\nTax (PPN)\nTax (PPnBM)"));
    EXPECT_EQ(cell()->taxValueLabel->text(), QStringLiteral("Rp.  110.000,00\nRp.  2.500,00\nRp.  50.000,00"));

    // A document without taxes leaves the lines as they were.
    auto untaxed = salesDraft(kInvoice);
    // Lines and tax list are both replaced, so nothing taxed is left in the draft. The old texts
    // do no harm as long as the row is hidden, which the order case of the expanded-rows test
    // checks for a draft without taxes.
    untaxed->items = {productLine(1, 1000)};
    untaxed->taxDetails.clear();
    cell()->reloadSalesData(untaxed);
    EXPECT_EQ(cell()->taxTitleLabel->text(), QStringLiteral("Tax (PPN)\nTax (PPN)\nTax (PPnBM)"));
}

TEST_F(ProductTableViewCellTest, ExpenseConfiguration)
{
    auto draft = std::make_shared<TRXExpense>();
    // One line of 100000, less 2000 withheld and 100000 paid, gives a balance of -2000. The sales
    // configuration stops at 0 in such a case; this one shows the 2000 in parentheses.
    draft->updateAll({testsupport::accountLine(100000)});
    draft->withholdingAmount = 2000;
    draft->amountReceive = 100000;
    draft->isShowMoreAmount = true;
    cell()->reloadExpensesData(draft);
    EXPECT_EQ(cell()->selectProductTitleLabel->text(), QStringLiteral("Select expenses"));
    EXPECT_EQ(cell()->fromProductTitleLabel->text(), QStringLiteral("from Chart of Accounts"));
    // The two spacer rows frame the withholding and payment rows and are not shown in the sales
    // lists above. taxView appears although no tax was put in the draft, unlike in the sales
    // configuration.
    EXPECT_EQ(shownRows(), QStringLiteral("selectProductView,vEmpty1,withholdingView,paymentPaidView,vEmpty2,taxView,"
                                          "totalBalanceView"));
    EXPECT_EQ(cell()->paymentPaidTitleLabel->text(), QStringLiteral("Payment amount"));
    EXPECT_EQ(cell()->paymentPaidValueLabel->text(), QStringLiteral("Rp.  100.000,00"));
    // The balance below zero keeps its amount, in parentheses.
    EXPECT_EQ(cell()->balanceDueValueLabel->text(), QStringLiteral("(Rp.  2.000,00)"));
    EXPECT_EQ(cell()->withHoldingValueLabel->palette().color(QPalette::WindowText).alpha(), 255);

    // An amount of 0 is treated in two ways: the payment row disappears, while the withholding
    // value merely turns grey.
    draft->amountReceive = 0;
    draft->withholdingAmount = 0;
    cell()->reloadExpensesData(draft);
    EXPECT_TRUE(cell()->paymentPaidView->isHidden());
    EXPECT_EQ(cell()->withHoldingValueLabel->palette().color(QPalette::WindowText).alpha(), 128);
    // Collapsed, the expense row keeps the same three rows as a collapsed sales draft, so the
    // spacers have to go along with the amounts they frame.
    draft->isShowMoreAmount = false;
    cell()->reloadExpensesData(draft);
    EXPECT_EQ(shownRows(), QStringLiteral("selectProductView,taxView,totalBalanceView"));
}

TEST_F(ProductTableViewCellTest, TapsReachTheDelegateAndExpandGoesThroughTheDraft)
{
    auto draft = salesDraft(kInvoice);
    draft->isShowDiscount = true;
    draft->isShowDeposit = true;
    draft->isShowWithholding = true;
    FormDelegate form;
    testsupport::TableFormHost host(1, [&](platform::ui::TableView* table, const platform::ui::IndexPath& path) {
        // Runs again on each reload of the section and reads the draft afresh, which is how the
        // expanded state gets back into the row. The delegate is set here too, because the table
        // may hand out a different cell than before.
        auto* row = table->dequeueCell<ProductTableViewCell>(path);
        row->reloadSalesData(draft);
        row->setDelegate(&form);
        return row;
    });
    auto* table = show(host.makeTable<ProductTableViewCell>());
    table->setMinimumHeight(600);
    processEvents();
    // Looked up anew at each use, since a reload can replace the cell and a kept pointer would
    // then refer to the wrong row. The result is null if the table has no such cell at that
    // position, hence the ASSERT_TRUE checks.
    auto row = [&] { return dynamic_cast<ProductTableViewCell*>(table->cellForRowAtIndexPath({0, 0})); };
    ASSERT_TRUE(row());
    const int collapsed = table->rectForRowAtIndexPath({0, 0}).height();
    // Closes the circle a form makes: the tap reaches reloadTableCell, the new state goes into the
    // draft, and the section is reloaded from it. The draft must be written before the reload, or
    // the row would be configured with the old state and stay collapsed.
    form.onReload = [&](bool shown) {
        draft->isShowMoreAmount = shown;
        table->reloadSection(0);
    };

    click(row()->selectMoreAmountButton);
    EXPECT_TRUE(draft->isShowMoreAmount);
    ASSERT_TRUE(row());
    EXPECT_FALSE(row()->discountView->isHidden());
    EXPECT_GT(table->rectForRowAtIndexPath({0, 0}).height(), collapsed);

    // These clicks come after the expand because the rows holding the buttons for the extra
    // amounts are hidden until then. Six buttons are clicked but five calls follow
    // "reloadTableCell:1": discountPerLineButton tells the delegate nothing.
    for (const char* name : {"selectProductButton", "discountPerLineButton", "discountButton", "depositButton",
                             "withholdingButton", "addOtherFieldButton"})
        click(find<QPushButton>(QLatin1String(name), row()));
    EXPECT_EQ(form.calls, (QStringList{"reloadTableCell:1", "selectProduct", "selectDiscount", "selectDeposit",
                                       "selectWithholding", "addMoreBalance"}));
}

TEST_F(ProductTableViewCellTest, WithoutADelegateOnlyTheButtonStateChanges)
{
    auto draft = salesDraft(kInvoice);
    cell()->reloadSalesData(draft);
    // Called directly, with no delegate set. The button flips to selected, but the rows stay as
    // they were, since showing them takes a reload from a draft whose isShowMoreAmount is true.
    cell()->showMoreAmount();
    EXPECT_TRUE(cell()->isMoreAmountSelected());
    EXPECT_TRUE(cell()->discountPerLineView->isHidden());

    // The expense form answers only some taps; the others do nothing.
    ExpenseFormDelegate expenseForm;
    cell()->setDelegate(&expenseForm);
    // The actions are called directly because the row is still collapsed and the buttons for the
    // first two are out of sight. Both must return quietly, so the count ends at 1 from
    // selectProductAction alone.
    cell()->selectAddMoreFieldAction();
    cell()->selectDepositAction();
    cell()->selectProductAction();
    EXPECT_EQ(expenseForm.selects, 1);
}

TEST_F(ProductTableViewCellTest, PicturesOfTheThreeConfigurations)
{
    // Has both a percentage discount and a deposit, plus shipping and two taxes, so the expanded
    // picture shows many rows with real amounts. The same draft is used for both pictures, with
    // the expand switch as the one change between them.
    auto sales = salesDraft(kInvoice);
    sales->isShowDiscount = true;
    sales->discountType = 1;
    sales->discount = 5;
    sales->isShowDeposit = true;
    sales->depositAmount = 200000;
    sales->shippingPrice = 35000;
    sales->taxDetails = {taxEntry(3, QStringLiteral("PPN"), 110000), taxEntry(4, QStringLiteral("PPnBM"), 50000)};
    cell()->reloadSalesData(sales);
    processEvents();
    testsupport::saveScreenshot(cell(), QStringLiteral("transaction/table/product_table_view_cell-sales-collapsed"));
    sales->isShowMoreAmount = true;
    cell()->reloadSalesData(sales);
    processEvents();
    testsupport::saveScreenshot(cell(), QStringLiteral("transaction/table/product_table_view_cell-sales-expanded"));

    close();
    // Cleared after close() so that the next cell() call builds a fresh row; the layout of the
    // previous configuration then cannot leak into the picture.
    cell_ = nullptr;
    auto converted = salesDraft(kInvoice);
    converted->orderOrigin = testsupport::document(2, 77);
    // Far above what is due, so that the picture shows the balance held at 0 together with the
    // layout without the select area.
    converted->depositAmount = 5000000;
    converted->isShowMoreAmount = true;
    converted->isShowDeposit = true;
    cell()->reloadSalesData(converted);
    processEvents();
    testsupport::saveScreenshot(cell(), QStringLiteral("transaction/table/product_table_view_cell-converted-balance"));

    close();
    cell_ = nullptr;
    auto expense = std::make_shared<TRXExpense>();
    expense->updateAll({testsupport::accountLine(100000)});
    expense->taxDetails = {taxEntry(3, QStringLiteral("PPN"), 11000)};
    expense->withholdingAmount = 2000;
    // More than the 100000 of the line and the 11000 of tax together, which puts the balance below
    // zero and its amount in parentheses in the picture.
    expense->amountReceive = 150000;
    expense->isShowMoreAmount = true;
    cell()->reloadExpensesData(expense);
    processEvents();
    testsupport::saveScreenshot(cell(), QStringLiteral("transaction/table/product_table_view_cell-expense"));
}
