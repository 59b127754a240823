/*
 * Checks the money arithmetic of TRXCreateNormal, then how it takes over lines, origins and
 * shipping details. The first part is a table: totalsCases() states inputs and expected figures,
 * draftOf() turns one row into a draft, and the table test compares the draft's computed totals
 * and tax summary with that row. The later tests build their drafts by hand, because they look at
 * object identity, exact doubles or copied fields. Lines go in through updateTransactionItem or
 * addTransactionItem, which also rebuild the tax summary; a list assigned directly leaves the old
 * summary in place until calculateTaxDetails runs.
 */
#include "models/account.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "utils/amount_format.h"

#include "unit/models/draft_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

using testsupport::productLine;
using testsupport::tax;

namespace {

// The two inputs of a withholding row, kept apart from TransMoreAmountObject so that a table row
// can state them in one expression.
struct Withholding {
    ValueDataType type;
    double amount;
};

// One row of the table. Rows use designated initializers, which must follow the declaration order
// here, so a new field has to be placed where the rows can name it in sequence. A field left out
// keeps its default, and an omitted expected figure is still checked, against 0.
struct TotalsCase {
    const char* name;
    qint64 type = TransactionTypeSalesInvoice;
    bool inclusive = false;
    QList<std::shared_ptr<TransItem>> lines;
    // A percent row with amount 0 takes nothing off, so rows that omit it have no document
    // discount.
    TransMoreAmountObject discount{ValueDataType::percent};
    // Matters when tax is taken before discount: it decides whether the line discount still lowers
    // the taxed amount.
    bool showDiscount = false;
    // Left empty, the draft keeps no deposit row at all, which differs from a row with amount 0.
    // The same goes for the withholding.
    std::optional<double> deposit;
    std::optional<Withholding> withholding;
    double amountReceive = 0;
    double shipping = 0;
    double paymentAmount = 0;
    double originalAmount = 0;
    // Expected.
    double subTotal = 0;
    // Sum of the line discounts in money. subTotal is stated before these are taken off.
    double perLine = 0;
    double discountAmount = 0;
    double withholdingAmount = 0;
    QList<std::pair<qint64, double>> taxes;  // tax ID and total, in summary order
    double balanceDue = 0;
};

// taxAfterDiscount true means the tax is computed on what is left after the discount; false means
// the discount does not lower the taxed amount.
TransMoreAmountObject discountOf(ValueDataType type, double amount, bool taxAfterDiscount = true)
{
    TransMoreAmountObject row(type);
    row.amount = amount;
    row.isTaxAfterDiscount = taxAfterDiscount;
    return row;
}

// Copies the inputs of a row into a new draft. The expected figures are not used here.
std::shared_ptr<TRXCreateNormal> draftOf(const TotalsCase& c)
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = c.type;
    draft->isUseTaxInclusive = c.inclusive;
    draft->discountTrans = c.discount;
    draft->isShowDiscount = c.showDiscount;
    if (c.deposit) {
        TransMoreAmountObject deposit(ValueDataType::percent);  // read as an amount whatever its type
        deposit.amount = *c.deposit;
        draft->depositTrans = deposit;
    }
    if (c.withholding) {
        TransMoreAmountObject row(c.withholding->type);
        row.amount = c.withholding->amount;
        draft->withholdingTrans = row;
    }
    draft->amountReceive = c.amountReceive;
    draft->shippingPrice = c.shipping;
    draft->paymentAmount = c.paymentAmount;
    draft->originalAmount = c.originalAmount;
    // The lines go in last because this call builds the tax summary from the type, the inclusive
    // flag and the discount as they stand at that moment. Set earlier, the summary would be built
    // on the defaults.
    draft->updateTransactionItem(c.lines);
    return draft;
}

// A function rather than a shared constant, so each line asks for its own tax. Lines with tax ID 1
// must still end up in one summary entry.
const auto kPPN = [] { return tax(1, "PPN", 10); };

// Builds the rows anew on each call. In the rows, the third argument of productLine is the line
// discount in percent and the fifth is a direct line amount, used by the expense row.
std::vector<TotalsCase> totalsCases()
{
    std::vector<TotalsCase> cases;
    // With no lines the balance is made of the extra amounts alone: 200 - 50 - 20 - 30 - 10 = 90.
    cases.push_back({.name = "no lines, value discount keeps its amount",
                     .discount = discountOf(ValueDataType::value, 50),
                     .deposit = 20,
                     .withholding = Withholding{ValueDataType::value, 30},
                     .amountReceive = 10,
                     .shipping = 200,
                     .discountAmount = 50,
                     .withholdingAmount = 30,
                     .balanceDue = 90});
    // 10 % of an empty subtotal is 0, so the deposit alone would give -20, which the balance
    // floors at 0.
    cases.push_back({.name = "no lines, percent discount is 0, balance never below 0",
                     .discount = discountOf(ValueDataType::percent, 10),
                     .deposit = 20,
                     .balanceDue = 0});
    // Tax 1 is due on 2 x 500 + 300 = 1,300, giving 130, and tax 2 on 200, giving 10. The entries
    // follow the order in which the taxes first occur on the lines.
    cases.push_back({.name = "same tax on two lines is summed, another tax follows",
                     .lines = {productLine(2, 500, 0, kPPN()), productLine(1, 300, 0, kPPN()), productLine(1, 200, 0, tax(2, "PPh", 5))},
                     .subTotal = 1500,
                     .taxes = {{1, 130}, {2, 10}},
                     .balanceDue = 1640});
    // The group itself gets no entry; its components do. The compound one is taken on the amount
    // plus the tax before it: (1,000 + 100) x 5 % = 55.
    cases.push_back({.name = "tax group with a compound component",
                     .lines = {productLine(1, 1000, 0,
                                    tax(9, "Group", 15.5, false, {tax(3, "VAT", 10), tax(4, "Lux", 5, true)}))},
                     .subTotal = 1000,
                     .taxes = {{3, 100}, {4, 55}},
                     .balanceDue = 1155});
    cases.push_back({.name = "tax with an empty children list is taxed at its own rate",
                     .lines = {productLine(1, 1000, 0, tax(9, "Group", 15))},
                     .subTotal = 1000,
                     .taxes = {{9, 150}},
                     .balanceDue = 1150});
    // The line is 4 x 250 = 1,000 and its 10 % discount is 100, so the tax is 10 % of 900. The
    // subtotal stays at the undiscounted 1,000.
    cases.push_back({.name = "line discount, tax on the discounted line",
                     .lines = {productLine(4, 250, 10, kPPN())},
                     .subTotal = 1000,
                     .perLine = 100,
                     .taxes = {{1, 90}},
                     .balanceDue = 990});
    cases.push_back({.name = "lines without tax or with tax ID 0 or without a name add no summary entry",
                     .lines = {productLine(1, 100), productLine(1, 200, 0, tax(0, "Zero", 10)), productLine(1, 300, 0, tax(5, "", 10))},
                     .subTotal = 600,
                     .balanceDue = 600});
    // 1,100 / 1.1 leaves a net of 1,000, and adding the tax of 100 leads back to the price
    // entered.
    cases.push_back({.name = "inclusive: tax is taken out of the price",
                     .inclusive = true,
                     .lines = {productLine(1, 1100, 0, kPPN())},
                     .subTotal = 1000,
                     .taxes = {{1, 100}},
                     .balanceDue = 1100});
    // A negative rate is not divided out of the price: the net stays 1,100 and the tax is 1,100 x
    // -2 % = -22, which lowers the balance.
    cases.push_back({.name = "inclusive: a negative tax is taken on the full price",
                     .inclusive = true,
                     .lines = {productLine(1, 1100, 0, tax(7, "PPh 23", -2))},
                     .subTotal = 1100,
                     .taxes = {{7, -22}},
                     .balanceDue = 1078});
    // The price is made net before the line discount applies: 2 x 550 / 1.1 = 1,000, less 10 % is
    // 900, taxed at 10 %.
    cases.push_back({.name = "inclusive with a line discount",
                     .inclusive = true,
                     .lines = {productLine(2, 550, 10, kPPN())},
                     .subTotal = 1000,
                     .perLine = 100,
                     .taxes = {{1, 90}},
                     .balanceDue = 990});
    // The untaxed line of 500 has no tax to take out and counts in full, so the subtotal is 1,000
    // + 500.
    cases.push_back({.name = "inclusive with a percent document discount and withholding",
                     .inclusive = true,
                     .lines = {productLine(1, 1100, 0, kPPN()), productLine(1, 500)},
                     .discount = discountOf(ValueDataType::percent, 10),
                     .withholding = Withholding{ValueDataType::percent, 2},
                     .subTotal = 1500,
                     .discountAmount = 150,
                     .withholdingAmount = 27,       // (1,500 - 150) x 2 %
                     .taxes = {{1, 90}},            // (1,000 - 100) x 10 %
                     .balanceDue = 1413});          // 1,500 - 150 - 27 + 90
    cases.push_back({.name = "tax after a percent discount",
                     .lines = {productLine(1, 600, 0, kPPN()), productLine(1, 400, 0, kPPN())},
                     .discount = discountOf(ValueDataType::percent, 10),
                     .subTotal = 1000,
                     .discountAmount = 100,
                     .taxes = {{1, 90}},  // 540 and 360
                     .balanceDue = 990});
    cases.push_back({.name = "tax after a value discount shared by the lines",
                     .lines = {productLine(1, 600, 0, kPPN()), productLine(1, 400, 0, tax(2, "PPh", 5))},
                     .discount = discountOf(ValueDataType::value, 100),
                     .subTotal = 1000,
                     .discountAmount = 100,
                     .taxes = {{1, 54}, {2, 18}},  // 540 x 10 %, 360 x 5 %
                     .balanceDue = 972});
    // With the discount section on show, the tax is 10 % of the full 1,000. The document discount
    // still works on the amount after the line discount: 900 x 10 % = 90, so the balance is 1,000
    // - 100 - 90 + 100.
    cases.push_back({.name = "tax before discount ignores both discounts",
                     .lines = {productLine(1, 1000, 10, kPPN())},
                     .discount = discountOf(ValueDataType::percent, 10, false),
                     .showDiscount = true,
                     .subTotal = 1000,
                     .perLine = 100,
                     .discountAmount = 90,
                     .taxes = {{1, 100}},
                     .balanceDue = 910});
    // Same line and tax setting as the row before, but showDiscount is false: the tax falls back
    // to the discounted line, 900 x 10 % = 90.
    cases.push_back({.name = "tax before discount with the discount section hidden keeps the line discount",
                     .lines = {productLine(1, 1000, 10, kPPN())},
                     .discount = discountOf(ValueDataType::percent, 0, false),
                     .subTotal = 1000,
                     .perLine = 100,
                     .taxes = {{1, 90}},
                     .balanceDue = 990});
    // A discount larger than what it is taken from leaves no tax: never a negative one.
    cases.push_back({.name = "a percent discount over 100 leaves no tax and the balance 0",
                     .lines = {productLine(1, 1000, 0, kPPN())},
                     .discount = discountOf(ValueDataType::percent, 150),
                     .subTotal = 1000,
                     .discountAmount = 1500,
                     .taxes = {{1, 0}},
                     .balanceDue = 0});
    cases.push_back({.name = "a value discount above the subtotal leaves no tax and the balance 0",
                     .lines = {productLine(1, 69000, 0, tax(1, "PPN", 11))},
                     .discount = discountOf(ValueDataType::value, 100000),
                     .subTotal = 69000,
                     .discountAmount = 100000,
                     .taxes = {{1, 0}},
                     .balanceDue = 0});
    // The limit is the net of 1,000, not the price of 1,100 that was entered.
    cases.push_back({.name = "inclusive: a value discount above the net subtotal leaves no tax",
                     .inclusive = true,
                     .lines = {productLine(1, 1100, 0, kPPN())},
                     .discount = discountOf(ValueDataType::value, 2000),
                     .subTotal = 1000,
                     .discountAmount = 2000,
                     .taxes = {{1, 0}},
                     .balanceDue = 0});
    // The base is 1,000 - 100 = 900, so 2 % is 18; the tax of 90 does not enter it. The balance is
    // 900 - 18 + 90.
    cases.push_back({.name = "withholding on the amount after both discounts, before tax",
                     .lines = {productLine(1, 1000, 0, kPPN())},
                     .discount = discountOf(ValueDataType::value, 100),
                     .withholding = Withholding{ValueDataType::percent, 2},
                     .subTotal = 1000,
                     .discountAmount = 100,
                     .withholdingAmount = 18,
                     .taxes = {{1, 90}},
                     .balanceDue = 972});
    // Shipping is added untaxed and the two payments come off after tax: 1,000 + 100 + 50 - 300 -
    // 200 = 650.
    cases.push_back({.name = "deposit, amount received and shipping",
                     .lines = {productLine(1, 1000, 0, kPPN())},
                     .deposit = 300,
                     .amountReceive = 200,
                     .shipping = 50,
                     .subTotal = 1000,
                     .taxes = {{1, 100}},
                     .balanceDue = 650});
    // A negative line takes a negative share of the discount, -200 / 800 x 80 = -20, and keeps its
    // negative tax of -18. The floor at 0 for oversized discounts must not swallow it, or the sum
    // would be 90 instead of 72.
    cases.push_back({.name = "zero and negative lines",
                     .lines = {productLine(1, 0, 0, kPPN()), productLine(-1, 200, 0, kPPN()), productLine(1, 1000, 0, kPPN())},
                     .discount = discountOf(ValueDataType::value, 80),
                     .subTotal = 800,
                     .discountAmount = 80,
                     .taxes = {{1, 72}},  // (-200 + 20) and (1,000 - 100), each x 10 %
                     .balanceDue = 792});
    // Quantity and rate are 0 here, so the figures can come only from the line amounts: 300 + 200,
    // tax on the 300, and 10 % of 500 withheld.
    cases.push_back({.name = "expense: line amounts, tax on the amount, percent withholding on the subtotal",
                     .type = TransactionTypeExpense,
                     .lines = {productLine(0, 0, 0, kPPN(), 300), productLine(0, 0, 0, nullptr, 200)},
                     .withholding = Withholding{ValueDataType::percent, 10},
                     .subTotal = 500,
                     .withholdingAmount = 50,
                     .taxes = {{1, 30}},
                     .balanceDue = 480});
    // No lines take part: the balance repeats originalAmount, while the withholding is 2 % of the
    // 500 paid. The table test also expects a total of 500 - 10 = 490.
    cases.push_back({.name = "received payment: the balance is the invoice's, withholding on the payment",
                     .type = TransactionTypeReceivePayment,
                     .withholding = Withholding{ValueDataType::percent, 2},
                     .paymentAmount = 500,
                     .originalAmount = 750,
                     .withholdingAmount = 10,
                     .balanceDue = 750});
    cases.push_back({.name = "purchase payment of a negative balance gives 0",
                     .type = TransactionTypePurchasePayment,
                     .originalAmount = -5,
                     .balanceDue = 0});
    return cases;
}

}  // namespace

TEST(TRXCreateNormalTotals, TableOfCases)
{
    for (const TotalsCase& c : totalsCases()) {
        // Puts the row's name into each failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.name);
        const auto draft = draftOf(c);
        EXPECT_NEAR(draft->subTotal(), c.subTotal, 1e-9);
        EXPECT_NEAR(draft->discountPerLineAmount(), c.perLine, 1e-9);
        EXPECT_NEAR(draft->discountAmount(), c.discountAmount, 1e-9);
        EXPECT_NEAR(draft->withholdingAmount(), c.withholdingAmount, 1e-9);
        // Guards the indexing below. Being an ASSERT it also ends the whole test, so the rows
        // after a wrong entry count are not run.
        ASSERT_EQ(draft->taxDetails.size(), c.taxes.size());
        double taxSum = 0;
        for (qsizetype i = 0; i < c.taxes.size(); ++i) {
            EXPECT_EQ(draft->taxDetails[i]->ID, c.taxes[i].first);
            EXPECT_NEAR(draft->taxDetails[i]->amount, c.taxes[i].second, 1e-9);
            taxSum += c.taxes[i].second;
        }
        EXPECT_NEAR(draft->totalTax(), taxSum, 1e-9);
        EXPECT_NEAR(draft->balanceDueAmount(), c.balanceDue, 1e-9);
        // For payments the total is what was paid less the withholding, independent of the balance
        // checked above.
        if (c.type == TransactionTypeReceivePayment || c.type == TransactionTypePurchasePayment)
            EXPECT_NEAR(draft->totalAmount(), c.paymentAmount - c.withholdingAmount, 1e-9);
    }
}

TEST(TRXCreateNormalTotals, AmountsAreNotRoundedUntilFormatted)
{
    // 1,100 / 1.1 is 999.9999999999999 in doubles; nothing here corrects it.
    TRXCreateNormal inclusive;
    inclusive.isUseTaxInclusive = true;
    inclusive.updateTransactionItem({productLine(1, 1100, 0, tax(1, "PPN", 10))});
    // Exact comparison on purpose, so the expected expression repeats the order of the operations:
    // another order could differ in the last bit.
    EXPECT_EQ(inclusive.subTotal(), 1100 / (1 + 10.0 / 100));
    EXPECT_NE(inclusive.subTotal(), 1000.0);
    EXPECT_EQ(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(inclusive.subTotal()), "Rp.  1.000,00");

    // Halves round up only when the amount becomes text: a tax of 1.005 shows as 1,01.
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    // The first line's tax is 10.05 x 10 / 100 = 1.005, the second line comes to 3 x 33.335 =
    // 100.005. Both sit on a half cent in decimal.
    draft.updateTransactionItem({productLine(1, 10.05, 0, tax(1, "PPN", 10)), productLine(3, 33.335)});
    ASSERT_EQ(draft.taxDetails.size(), 1);
    EXPECT_EQ(draft.taxDetails[0]->amount, 10.05 * 10 / 100);
    // The double nearest to 1.005 lies slightly below the half, so rounding its binary value to
    // two decimals would give 1,00. The formatter has to round the decimal reading. The same holds
    // for 2.675 below.
    EXPECT_EQ(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(draft.totalTax()), "Rp.  1,01");
    EXPECT_EQ(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(draft.items[1]->subtotal()), "Rp.  100,01");
    // Negative amounts round by magnitude and are set in parentheses instead of with a minus sign.
    EXPECT_EQ(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(-2.675), "(Rp.  2,68)");
}

// addTransactionItem stores the given line itself, but the summary must hold its own tax objects:
// the computed total is written into them, and the tax on the line must stay at amount 0.
TEST(TRXCreateNormalTotals, SummaryEntriesAreCopiesOfTheFirstLineTax)
{
    const auto lineTax = tax(1, "PPN", 10);
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    auto first = productLine(1, 100, 0, lineTax);
    draft.addTransactionItem(first);
    ASSERT_EQ(draft.items.size(), 1);
    EXPECT_EQ(draft.items[0], first);  // the line object itself
    ASSERT_EQ(draft.taxDetails.size(), 1);
    EXPECT_NE(draft.taxDetails[0], lineTax);
    EXPECT_EQ(draft.taxDetails[0]->name, "PPN");
    EXPECT_EQ(draft.taxDetails[0]->amount, 10);
    EXPECT_EQ(lineTax->amount, 0);  // the line's own tax is never written
}

// In contrast to addTransactionItem, updateTransactionItem copies both the lines and their taxes,
// so the caller's objects can change later without touching the draft.
TEST(TRXCreateNormalTotals, ReplacingLinesCopiesThemAndEmptyListClearsTheSummary)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    auto given = productLine(2, 100, 0, tax(1, "PPN", 10));
    draft.updateTransactionItem({given});
    ASSERT_EQ(draft.items.size(), 1);
    EXPECT_NE(draft.items[0], given);
    EXPECT_NE(draft.items[0]->tax, given->tax);
    // The draft still computes 2 x 100 from its own copy. A shared line would now give 50 x 100 =
    // 5,000.
    given->QTY = 50;
    given->tax->rate = 50;
    EXPECT_EQ(draft.subTotal(), 200);

    // Lines set directly leave the summary as it was until it is rebuilt.
    draft.items = {productLine(1, 1000, 0, tax(2, "PPh", 5))};
    ASSERT_EQ(draft.taxDetails.size(), 1);
    EXPECT_EQ(draft.taxDetails[0]->ID, 1);
    draft.calculateTaxDetails();
    ASSERT_EQ(draft.taxDetails.size(), 1);
    EXPECT_EQ(draft.taxDetails[0]->ID, 2);

    draft.updateTransactionItem({});
    EXPECT_TRUE(draft.items.isEmpty());
    EXPECT_TRUE(draft.taxDetails.isEmpty());
}

// The share is the line's part of the sum of all lines: 600 / 1,000 of a discount of 100 is 60.
TEST(TRXCreateNormalTotals, DiscountShareOfALine)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    draft.discountTrans = discountOf(ValueDataType::value, 100);
    EXPECT_EQ(draft.discountProportionForItem(*productLine(1, 600)), 0);  // no lines: the sum is 0
    draft.updateTransactionItem({productLine(1, 600, 0, tax(1, "PPN", 10)), productLine(1, 400)});
    EXPECT_DOUBLE_EQ(draft.discountProportionForItem(*draft.items[0]), 60);
    // The share is worked out on each call, so the flag takes effect without setting the lines
    // again. The taxed line now weighs 545.45 of 945.45, about 57.69 of the discount.
    draft.isUseTaxInclusive = true;
    // (600 / 1.1) / (600 / 1.1 + 400) of 100.
    EXPECT_NEAR(draft.discountProportionForItem(*draft.items[0]), 100 * (600 / 1.1) / (600 / 1.1 + 400), 1e-9);
}

TEST(TRXCreateNormalTotals, MoreAmountCombinesDeductionsLessAdditions)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    draft.discountTrans = discountOf(ValueDataType::value, 100);
    TransMoreAmountObject deposit(ValueDataType::value);
    deposit.amount = 40;
    draft.depositTrans = deposit;
    TransMoreAmountObject withholding(ValueDataType::value);
    withholding.amount = 7;
    draft.withholdingTrans = withholding;
    draft.amountReceive = 3;
    draft.shippingPrice = 25;
    // The line discount is 10 % of 1,000 = 100. After the document discount of 100 the taxed
    // amount is 800, which gives the tax of 80 used below.
    draft.updateTransactionItem({productLine(2, 500, 10, tax(1, "PPN", 10))});
    // 100 + 100 + 40 + 7 + 3 - 80 - 25
    EXPECT_DOUBLE_EQ(draft.moreAmount(), 145);
}

// An origin counts only when it is set and has an identifier. A freshly made TransInvoice is not
// enough, and the order and the quote are each sufficient for isConvertFrom.
TEST(TRXCreateNormalTotals, OriginsNeedAnIdentifier)
{
    TRXCreateNormal draft;
    EXPECT_FALSE(draft.isConvertFrom());
    draft.orderOrigin = std::make_shared<TransInvoice>();
    EXPECT_FALSE(draft.isConvertFromOrder());
    draft.orderOrigin->ID = 5;
    EXPECT_TRUE(draft.isConvertFromOrder());
    EXPECT_FALSE(draft.isConvertFromQuote());
    EXPECT_TRUE(draft.isConvertFrom());
    draft.orderOrigin = nullptr;
    draft.quoteOrigin = std::make_shared<TransInvoice>();
    draft.quoteOrigin->ID = 6;
    EXPECT_TRUE(draft.isConvertFromQuote());
    EXPECT_TRUE(draft.isConvertFrom());
}

// saveFrom has two modes. Leaving by the back button keeps just the attachments; a saved page
// copies all fields, and tags and attachments arrive as copies, not as the page's own objects.
TEST(TRXCreateNormalSaveFrom, SavedPageTakesEverythingBackButtonOnlyAttachments)
{
    auto tag = std::make_shared<TransactionTag>();
    tag->ID = QJsonValue(qint64(3));
    tag->name = "Promo";
    auto attachment = std::make_shared<TransAttachment>();
    attachment->ID = 11;
    OtherInforObject info;
    info.isShipped = true;
    info.isShippingAddressSameAsBilling = true;
    info.shippingAddress = "Jl. Merdeka 1";
    info.shipVia = "JNE";
    info.trackingNo = "TRK-1";
    info.shippingDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    info.shippingFee = 15000;
    info.message = "Thanks";
    info.memo = "Memo";
    info.customerRefNumber = "PO-9";
    info.tags = {tag};
    info.attachments = {attachment};

    TRXCreateNormal back;
    back.saveFrom(info);  // the flag defaults to the back button
    EXPECT_FALSE(back.isShipped);
    EXPECT_EQ(back.memo, "");
    EXPECT_TRUE(back.tags.isEmpty());
    ASSERT_EQ(back.attachments.size(), 1);
    // A different object with the same ID: the draft holds its own copy of the attachment.
    EXPECT_NE(back.attachments[0], attachment);
    EXPECT_EQ(back.attachments[0]->ID, 11);

    TRXCreateNormal saved;
    saved.saveFrom(info, false);
    EXPECT_TRUE(saved.isShipped);
    EXPECT_TRUE(saved.isShippingAddressSameAsBilling);
    EXPECT_EQ(saved.shippingAddress, "Jl. Merdeka 1");
    EXPECT_EQ(saved.shipVia, "JNE");
    EXPECT_EQ(saved.trackingNo, "TRK-1");
    EXPECT_EQ(saved.shippingDate, info.shippingDate);
    // The page's shippingFee lands in the draft's shippingPrice, the field the totals use.
    EXPECT_EQ(saved.shippingPrice, 15000);
    EXPECT_EQ(saved.message, "Thanks");
    EXPECT_EQ(saved.memo, "Memo");
    EXPECT_EQ(saved.customerRefNumber, "PO-9");
    ASSERT_EQ(saved.tags.size(), 1);
    EXPECT_NE(saved.tags[0], tag);
    EXPECT_EQ(saved.tags[0]->name, "Promo");

    // Saved without shipping: every shipping field is cleared.
    info.isShipped = false;
    saved.saveFrom(info, false);
    EXPECT_FALSE(saved.isShipped);
    EXPECT_FALSE(saved.isShippingAddressSameAsBilling);
    EXPECT_EQ(saved.shippingAddress, "");
    EXPECT_EQ(saved.shipVia, "");
    EXPECT_EQ(saved.trackingNo, "");
    EXPECT_FALSE(saved.shippingDate.isValid());
    EXPECT_EQ(saved.shippingPrice, 0);
    // Fields outside shipping are still taken over when the shipping switch is off.
    EXPECT_EQ(saved.memo, "Memo");
}
