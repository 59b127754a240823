/*
 * Checks the totals, tax summary, discount rescaling and display texts of TRXInvoiceOrder. A table
 * of cases feeds one parameterised test, which sets the stored inputs on a model and compares its
 * computed figures; the single tests cover tax groups, line editing, origins and formatting. The
 * tax summary is the state that needs care: the line operations rebuild it, but changing the
 * discount or assigning the lines directly does not, so calculateTaxDetails must follow. Unlike
 * the formatted balance, the computed balance may go below 0, and the excess is then the credit
 * memo.
 */
#include "models/term.h"
#include "models/trans_invoice.h"
#include "models/trx_invoice_order.h"

#include "form_model_support.h"

using namespace formmodels;

namespace {

// One row of the table, filled by position: a field added or moved here shifts the meaning of the
// numbers in all rows.
struct TotalsCase {
    const char* name;
    // A function instead of a list, so the lines are made when the case runs and each case gets
    // its own.
    QList<std::shared_ptr<TransItem>> (*lines)();
    // 0 reads the discount as a value, 1 as a percentage. withholdingType uses the same two
    // numbers.
    qint64 discountType;
    double discount;
    bool taxAfterDiscount;
    double shipping;
    double deposit;
    qint64 withholdingType;
    double withholding;
    qint64 orderOriginID;  // 0: not converted
    // Net of the originating order, used to scale its value discount. It has an effect only
    // together with an order origin.
    double previousNet;
    // expected
    double subtotal;
    double discountPerLine;
    double subtotalWithDiscount;
    double discountAmount;
    double totalTax;
    double total;
    double withholdingAmount;
    double balanceDue;
    double creditMemo;
};

// Lets the first row go through the same function pointer as the others.
QList<std::shared_ptr<TransItem>> noLines()
{
    return {};
}

// Nets of 600 and 400, both with the same 10 % tax (ID 3).
QList<std::shared_ptr<TransItem>> netsOf600And400()
{
    // Both lines point to one tax object, so the summary must add up their amounts without
    // counting anything twice.
    const auto vat = tax(3, "VAT", 10);
    // The second line is 5 x 100 less 20 %, so the subtotal is 1,100, the line discounts 100 and
    // the net 1,000.
    return {productLine(6, 100, 0, vat), productLine(5, 100, 20, vat)};
}

// Nets of 500 on a document converted from an order.
QList<std::shared_ptr<TransItem>> netOf500()
{
    return {productLine(5, 100)};
}

// Quantity 2 at 100 with a 10 % line discount and a 10 % tax.
QList<std::shared_ptr<TransItem>> discountedLineWithTax()
{
    return {productLine(2, 100, 10, tax(3, "VAT", 10))};
}

// Nets of 1000 with a 10 % tax.
QList<std::shared_ptr<TransItem>> netOf1000WithTax()
{
    return {productLine(10, 100, 0, tax(3, "VAT", 10))};
}

// Two rows worked through. Scaling: the order netted 1,000 with a discount of 100, the invoiced
// lines net 500, so 100 x 500 / 1,000 = 50 applies; an order net of 0 gives no ratio and the 100
// stays. Withholding: 2 % of 1,000 - 100 is 18, without the tax of 90 or the shipping of 40; the
// total is 900 + 90 + 40 = 1,030 and the balance 1,012.
const TotalsCase kTotalsCases[] = {
    // name, lines, discType, disc, taxAfter, ship, dep, whType, wh, order, prevNet,
    //   subtotal, perLine, net, discAmt, tax, total, whAmt, balance, credit
    {"no lines, value discount 50", noLines, 0, 50, true, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 50, 0, -50, 0, -50, 50},
    {"percent discount 10 on nets 600 and 400", netsOf600And400, 1, 10, true, 0, 0, 0, 0, 0, 0,
     1100, 100, 1000, 100, 90, 990, 0, 990, 0},
    {"value discount 100 before tax on nets 600 and 400", netsOf600And400, 0, 100, true, 0, 0, 0, 0, 0, 0,
     1100, 100, 1000, 100, 90, 990, 0, 990, 0},
    {"tax not after discount on quantity x rate", discountedLineWithTax, 0, 0, false, 0, 0, 0, 0, 0, 0,
     200, 20, 180, 0, 20, 200, 0, 200, 0},
    {"order's value discount scaled to the invoiced lines", netOf500, 0, 100, true, 0, 0, 0, 0, 55, 1000,
     500, 0, 500, 50, 0, 450, 0, 450, 0},
    {"order's value discount without the order's net stays", netOf500, 0, 100, true, 0, 0, 0, 0, 55, 0,
     500, 0, 500, 100, 0, 400, 0, 400, 0},
    {"value discount of a document not from an order is not scaled", netOf500, 0, 100, true, 0, 0, 0, 0, 0, 1000,
     500, 0, 500, 100, 0, 400, 0, 400, 0},
    {"percent withholding on net less discount only", netOf1000WithTax, 0, 100, true, 40, 0, 1, 2, 0, 0,
     1000, 0, 1000, 100, 90, 1030, 18, 1012, 0},
    // A discount larger than the lines leaves no tax, never a negative one.
    {"value discount above the subtotal leaves no tax", netOf1000WithTax, 0, 1500, true, 0, 0, 0, 0, 0, 0,
     1000, 0, 1000, 1500, 0, -500, 0, -500, 500},
    {"deposit and value withholding reduce the balance into a credit memo", netOf500, 0, 0, true, 0, 500, 0, 25, 0, 0,
     500, 0, 500, 0, 0, 500, 25, -25, 25},
};

class InvoiceOrderTotals : public ::testing::TestWithParam<TotalsCase> {};

}  // namespace

TEST_P(InvoiceOrderTotals, FollowTheStoredInputs)
{
    const TotalsCase& c = GetParam();
    TRXInvoiceOrder model;
    // Builds a first tax summary with the default discount; it is outdated as soon as the discount
    // fields below are set, hence the rebuild at the end.
    model.updateAll(c.lines());
    model.discountType = c.discountType;
    model.discount = c.discount;
    model.isTaxAfterDiscount = c.taxAfterDiscount;
    model.shippingPrice = c.shipping;
    model.depositAmount = c.deposit;
    model.withholdingType = c.withholdingType;
    model.withholding = c.withholding;
    // Without an origin object the model must not scale the discount, even if a previous net is
    // given.
    if (c.orderOriginID > 0) {
        model.orderOrigin = std::make_shared<TransInvoice>();
        model.orderOrigin->ID = c.orderOriginID;
    }
    model.previousSubtotalMinusDiscountPerLine = c.previousNet;
    model.calculateTaxDetails();  // as the forms do after changing the discount

    EXPECT_DOUBLE_EQ(model.subtotal(), c.subtotal);
    EXPECT_DOUBLE_EQ(model.discountPerLineAmount(), c.discountPerLine);
    EXPECT_DOUBLE_EQ(model.subtotalWithDiscount(), c.subtotalWithDiscount);
    EXPECT_DOUBLE_EQ(model.discountAmount(), c.discountAmount);
    EXPECT_DOUBLE_EQ(model.totalTax(), c.totalTax);
    EXPECT_DOUBLE_EQ(model.total(), c.total);
    EXPECT_DOUBLE_EQ(model.withholdingAmount(), c.withholdingAmount);
    EXPECT_DOUBLE_EQ(model.balanceDue(), c.balanceDue);
    EXPECT_DOUBLE_EQ(model.creditMemo(), c.creditMemo);
    EXPECT_EQ(model.isHaveCreditMemo(), c.creditMemo > 0);
    // Shipping is not part of this sum, and the tax counts against the deductions.
    EXPECT_DOUBLE_EQ(model.moreAmount(),
                     c.discountAmount + c.discountPerLine + c.deposit + c.withholdingAmount - c.totalTax);
}

// Test names may not contain spaces, so the index is used instead of the row's name. Inserting a
// row renumbers the cases after it.
INSTANTIATE_TEST_SUITE_P(TRXInvoiceOrder, InvoiceOrderTotals, ::testing::ValuesIn(kTotalsCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(TRXInvoiceOrder, TaxDetailsOnePerTaxWithTheDiscountShares)
{
    // Value discount 100 split 60/40 over nets 600 and 400: taxes 54 and 36 in one entry.
    TRXInvoiceOrder model;
    // Set before the lines, so updateAll already builds the summary with it and no separate
    // rebuild is needed. The discount type is left at its default, which reads the 100 as a value.
    model.discount = 100;
    model.updateAll(netsOf600And400());
    ASSERT_EQ(model.taxDetails.size(), 1);
    EXPECT_EQ(model.taxDetails[0]->ID, 3);
    EXPECT_DOUBLE_EQ(model.taxDetails[0]->amount, 90);
    EXPECT_DOUBLE_EQ(model.discountProportionForItem(*model.items[0]), 60);
    EXPECT_EQ(model.formattedTaxDetail(), QStringList{"Rp.  90,00"});
}

// Covers which components of a group are taxed and on what base. 10 + 5.5 from the group and 14
// from the single-child tax make 29.5.
TEST(TRXInvoiceOrder, TaxGroupsCompoundComponentsAndSkippedComponents)
{
    TRXInvoiceOrder model;
    const auto a = tax(11, "A", 10);
    const auto b = tax(12, "B", 5, true);
    // Without an ID this component must be skipped entirely. Counted, its 50 % would also raise
    // the base of the compound component after it.
    const auto noID = tax(0, "Zero", 50);
    const auto noName = tax(13, "", 50);
    // The child's 99 % must not be used: the tax is 7 % of 200 = 14 under the parent's ID.
    const auto single = tax(20, "Single", 7, false, {tax(21, "Child", 99)});
    model.updateAll({productLine(1, 100, 0, tax(10, "Group", 15, false, {a, noID, noName, b})),
                     productLine(1, 200, 0, single), productLine(1, 50, 0, tax(-1, "None", 0)),
                     productLine(1, 50)});
    ASSERT_EQ(model.taxDetails.size(), 3);
    EXPECT_EQ(model.taxDetails[0]->ID, 11);
    EXPECT_DOUBLE_EQ(model.taxDetails[0]->amount, 10);
    EXPECT_EQ(model.taxDetails[1]->ID, 12);
    EXPECT_DOUBLE_EQ(model.taxDetails[1]->amount, 5.5);  // on 100 + 10, not on the skipped ones
    EXPECT_EQ(model.taxDetails[2]->ID, 20);               // a single-child group counts as itself
    EXPECT_DOUBLE_EQ(model.taxDetails[2]->amount, 14);
    EXPECT_DOUBLE_EQ(model.totalTax(), 29.5);
    // The entry found is the line's own tax object, so this summary holds the components
    // themselves and the computed amounts are written into them.
    EXPECT_EQ(TRXInvoiceOrder::taxInArray(model.taxDetails, 12), b);
    EXPECT_EQ(TRXInvoiceOrder::taxInArray(model.taxDetails, 99), nullptr);
}

TEST(TRXInvoiceOrder, LineOperationsRebuildTheTaxDetailsAndSettingLinesDoesNot)
{
    TRXInvoiceOrder model;
    model.addTransactionItem(productLine(1, 100, 0, tax(3, "VAT", 10)));
    model.addTransactionItem(productLine(1, 100, 0, tax(4, "Lux", 20)));
    ASSERT_EQ(model.taxDetails.size(), 2);
    // A second list that refers to the same line objects. It shows that an update puts a new line
    // in the slot instead of changing the old one.
    const auto listBefore = model.items;

    model.updateTransactionItem(productLine(1, 300, 0, tax(3, "VAT", 10)), 1);
    EXPECT_EQ(listBefore[1]->rate, 100);  // the list handed out earlier is untouched
    // Both lines now carry tax 3, so the entry for tax 4 has to disappear: 10 + 30 = 40 in one
    // entry.
    ASSERT_EQ(model.taxDetails.size(), 1);
    EXPECT_DOUBLE_EQ(model.taxDetails[0]->amount, 40);

    model.removeTransactionItemAtIndex(0);
    ASSERT_EQ(model.items.size(), 1);
    EXPECT_DOUBLE_EQ(model.totalTax(), 30);

    model.items = {productLine(1, 1000, 0, tax(3, "VAT", 10))};  // set directly: details stay
    EXPECT_DOUBLE_EQ(model.totalTax(), 30);
    // An empty summary makes totalTax build it from the current lines and keep the result, so
    // reading the total can change the model.
    model.taxDetails.clear();  // read while empty: computed on the spot
    EXPECT_DOUBLE_EQ(model.totalTax(), 100);
    EXPECT_EQ(model.taxDetails.size(), 1);

    // Indexes outside the list change nothing.
    model.updateTransactionItem(productLine(1, 1), 5);
    model.removeTransactionItemAtIndex(-1);
    EXPECT_EQ(model.items.size(), 1);
}

TEST(TRXInvoiceOrder, DiscountRescaledToTheOriginsNetUnlessThatNetIsZero)
{
    // Origin: subtotal 1200 less 200 of line discounts, discount 100. This document nets 500
    // (with a 10 % tax after discount), so its discount becomes 50 and its tax 45.
    TransInvoice origin;
    origin.subtotal = 1200;
    origin.discountPerLine = 200;
    origin.discount = 100;
    TRXInvoiceOrder model;
    model.discount = 80;
    model.items = {productLine(5, 100, 0, tax(3, "VAT", 10))};
    // The origin's discount is scaled by the two nets: 100 x 500 / (1,200 - 200) = 50. The 80
    // stored in this document plays no part.
    EXPECT_EQ(model.recalculatedDiscountFrom(origin), std::optional<double>(50));
    EXPECT_DOUBLE_EQ(model.discount, 80);  // only asked
    // Stores the new discount and rebuilds the summary in one step: (500 - 50) x 10 % = 45.
    EXPECT_TRUE(model.rescaleDiscountFromOrigin(origin));
    EXPECT_DOUBLE_EQ(model.discount, 50);
    ASSERT_EQ(model.taxDetails.size(), 1);
    EXPECT_DOUBLE_EQ(model.taxDetails[0]->amount, 45);

    // An origin whose net is 0 (all of it discounted per line, or no lines read) keeps the stored
    // discount instead of an infinite or undefined one.
    for (const double perLine : {1200.0, 0.0}) {
        TransInvoice empty;
        empty.subtotal = perLine == 0.0 ? 0.0 : 1200;
        empty.discountPerLine = perLine;
        empty.discount = 100;
        TRXInvoiceOrder kept;
        kept.discount = 80;
        kept.items = {productLine(5, 100)};
        // No value means that there is no ratio to scale by, and the rescaling below then reports
        // false and leaves the discount alone.
        EXPECT_EQ(kept.recalculatedDiscountFrom(empty), std::nullopt);
        EXPECT_FALSE(kept.rescaleDiscountFromOrigin(empty));
        EXPECT_DOUBLE_EQ(kept.discount, 80);
    }
}

TEST(TRXInvoiceOrder, FlagsOfVariantsOriginsAndShipping)
{
    TRXInvoiceOrder model;
    EXPECT_TRUE(model.isInvoice());
    EXPECT_TRUE(model.isTaxAfterDiscount);
    EXPECT_FALSE(model.isConverted());
    model.orderOrigin = std::make_shared<TransInvoice>();  // an origin with ID 0 is none
    EXPECT_FALSE(model.isConvertFromOrder());
    model.quoteOrigin = std::make_shared<TransInvoice>();
    model.quoteOrigin->ID = 7;
    EXPECT_TRUE(model.isConvertFromQuote());
    EXPECT_TRUE(model.isConvertFrom());
    model.quoteOrigin.reset();
    model.isConvertFromDelivery = true;
    // A delivery counts as a conversion for isConverted but not for isConvertFrom, which looks at
    // the origins alone.
    EXPECT_FALSE(model.isConvertFrom());
    EXPECT_TRUE(model.isConverted());

    // One filled field is enough, so the price, the tracking number and the date are each tried
    // with the earlier ones cleared again.
    EXPECT_FALSE(model.isShippingInfoDefined());
    model.shippingPrice = 10;
    EXPECT_TRUE(model.isShippingInfoDefined());
    model.shippingPrice = 0;
    model.trackingNo = "T-1";
    EXPECT_TRUE(model.isShippingInfoDefined());
    model.trackingNo = "";
    model.shippingDate = day(2025, 1, 1);
    EXPECT_TRUE(model.isShippingInfoDefined());
}

TEST(TRXInvoiceOrder, TextsOfAmountsAndDates)
{
    TRXInvoiceOrder model;
    model.updateAll(netOf1000WithTax());
    model.shippingPrice = 12500.5;
    model.depositAmount = 20000;
    model.amountReceive = 1500;
    EXPECT_EQ(model.formattedSubtotal(), "Rp.  1.000,00");
    EXPECT_EQ(model.formattedTotalTax(), "Rp.  100,00");
    EXPECT_EQ(model.formattedShippingFee(), "Rp.  12.500,50");
    // 1,000 + 100 tax + 12,500.50 shipping.
    EXPECT_EQ(model.formattedTotal(), "Rp.  13.600,50");
    EXPECT_EQ(model.formattedDeposit(), "Rp.  20.000,00");
    EXPECT_EQ(model.formattedAmountReceived(), "Rp.  1.500,00");
    // The deposit of 20,000 exceeds the total by 6,399.50. The amount received of 1,500 does not
    // enter this balance.
    EXPECT_EQ(model.formattedBalanceDue(), "Rp.  0,00");  // -6.399,50 shows as zero
    EXPECT_EQ(model.formattedCreditMemo(), "Rp.  6.399,50");
    EXPECT_EQ(model.formatMoreAmount(), "Rp.  19.900,00");
    // An unset date gives a null string, not a placeholder text.
    EXPECT_TRUE(model.formattedShippingDate().isNull());
    model.shippingDate = day(2025, 2, 3);
    EXPECT_EQ(model.formattedShippingDate(), "03/02/2025");
}

// A real term computes the due date from the transaction date and ignores the stored one; without
// a term, or with one named "Custom", the stored date is shown.
TEST(TRXInvoiceOrder, DueDateTextsFollowTheTerm)
{
    TRXInvoiceOrder model;
    model.transactionDate = day(2025, 3, 1);
    model.dueDate = day(2025, 4, 15);
    EXPECT_EQ(model.formattedDueDate(), "15/04/2025");
    EXPECT_EQ(model.formattedDueDateWithTerm(), "15/04/2025 (Custom)");

    model.term = std::make_shared<Term>();
    model.term->ID = 4;
    model.term->name = "Net 30";
    model.term->longetivity = 30;
    // 1 March plus 30 days is 31 March, although dueDate still says 15 April.
    EXPECT_EQ(model.formattedDueDate(), "31/03/2025");
    EXPECT_EQ(model.formattedDueDateWithTerm(), "31/03/2025 (Net 30)");

    model.term->name = "Custom";
    EXPECT_EQ(model.formattedDueDate(), "15/04/2025");
    EXPECT_EQ(model.formattedDueDateWithTerm(), "15/04/2025 (Custom)");

    model.term->name = "Net 30";
    model.term->ID = 0;  // a term without identifier reads as custom in the term text only
    EXPECT_EQ(model.formattedDueDate(), "31/03/2025");
    EXPECT_EQ(model.formattedDueDateWithTerm(), "15/04/2025 (Custom)");
}

// Asking for the text also writes to the model: an invalid due date is replaced by a valid one,
// and the text is taken from that date.
TEST(TRXInvoiceOrder, ExpiryDateFillsAMissingDueDate)
{
    TRXInvoiceOrder model;
    model.dueDate = QDateTime();
    const QString text = model.formattedExpiryDate();
    EXPECT_TRUE(model.dueDate.isValid());
    EXPECT_EQ(text, model.dueDate.toString("dd/MM/yyyy"));
}
