// The per-tax summary is built in one pass over the lines. The straightforward form below, which
// works out each line's share of a document discount from the whole list again, is kept as the
// reference: the summary must equal it bit for bit and in the same order of entries.
#include "models/enum_util.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"

#include "support/records.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::productLine;
using testsupport::tax;

namespace {

// Gives the factor that takes an included tax out of a price: rate 11 gives 1.11, so 111 becomes
// 100. A line without tax, with tax ID 0 or with a negative rate keeps its price, as the factor is
// 1.
double referenceDivisor(const TransItem& item)
{
    if (item.tax && item.tax->ID != 0 && item.tax->rate >= 0)
        return 1 + item.tax->rate / 100;
    return 1;
}

// Spreads a fixed discount over the lines by their part of the subtotal. With exclusive prices, a
// discount of 100 and a line of 600 out of 1000 give 60. The zero check comes first because the
// sum is a divisor.
double referenceShare(const TRXCreateNormal& draft, const TransItem& item)
{
    const double sum = draft.subtotalWithDiscount();
    if (sum == 0)
        return 0;
    // With inclusive prices the ratio is built from the line's net value. The grouping of the
    // operations matters: another order can change the last bits, and the test compares results
    // exactly.
    if (draft.isUseTaxInclusive)
        return draft.discountAmount() * ((item.subtotal() / referenceDivisor(item)) / draft.subtotalWithTax());
    return draft.discountAmount() * item.subtotal() / sum;
}

// Walks the lines in order and adds each tax component to the entry with the same ID, so entries
// stand in the order in which their taxes first occur. It writes only to its own list, not to the
// draft.
QList<std::shared_ptr<TransTax>> referenceTaxDetails(const TRXCreateNormal& draft)
{
    const TransMoreAmountObject& discount = draft.discountTrans;
    const double p = discount.amount;
    QList<std::shared_ptr<TransTax>> result;
    for (const auto& item : draft.items) {
        if (!item)
            continue;
        const TransItem& line = *item;
        const std::shared_ptr<TransTax> tax = line.tax;
        if (!tax || tax->ID <= 0)
            continue;

        double computed = 0;
        // An expense line carries its value in amount, other lines in subtotal. The inclusive
        // branch below replaces either one with the price less the line discount, both net of tax.
        double base = draft.type == TransactionTypeExpense ? line.amount : line.subtotal();
        double gross = 0;
        double lineDiscount = 0;
        if (draft.isUseTaxInclusive) {
            gross = line.subtotalWithoutDiscount();
            lineDiscount = line.discountAmount();
            // A negative rate is not taken out of the price, so gross and lineDiscount stay as
            // entered for such a tax.
            if (tax->rate >= 0) {
                gross = gross / (1 + tax->rate / 100);
                lineDiscount = lineDiscount / (1 + tax->rate / 100);
            }
            base = gross - lineDiscount;
        }

        if (discount.isTaxAfterDiscount && discount.amount > 0) {
            double share = 0;
            if (discount.type == ValueDataType::percent)
                share = draft.isUseTaxInclusive ? (gross - lineDiscount) * (p / 100) : line.subtotal() * (p / 100);
            else
                share = referenceShare(draft, line);
            // A share larger than the line leaves it nothing to tax.
            const auto discounted = [share](double before) {
                // Stops at zero only for a line that started at zero or above: 50 less a share of
                // 80 gives 0, while -50 less 80 stays -130.
                return before - share < 0 && before >= 0 ? 0.0 : before - share;
            };
            if (draft.isUseTaxInclusive) {
                base = discounted(base);
                // Starts again from the line's subtotal and replaces the base set just above, so
                // the share is still taken off once.
                if (tax->rate < 0)
                    base = discounted(line.subtotal());
            } else {
                base = discounted(line.subtotal());
            }
        } else if (!discount.isTaxAfterDiscount && draft.isShowDiscount) {
            // When tax is worked out before a shown discount, the line's own discount is ignored
            // too. A hidden discount does not enter this branch and leaves the base from above.
            base = line.subtotalWithoutDiscount();
            if (draft.isUseTaxInclusive && tax->rate >= 0)
                base = line.subtotalWithoutDiscount() / (1 + tax->rate / 100);
        }

        QList<std::shared_ptr<TransTax>> applied;
        for (const auto& child : tax->children) {
            if (child)
                applied.append(child);
        }
        // A tax without usable children counts as its own single component. A group is thus
        // replaced by its children and gets no entry under its own ID.
        if (applied.isEmpty())
            applied.append(tax);

        for (const auto& component : applied) {
            if (component->ID < 1 || component->name.isEmpty())
                continue;
            // A compound component is charged on the base plus the taxes already computed for this
            // line. With a base of 100, 11 percent gives 11, and a compound 2.5 percent then gives
            // 2.775 instead of 2.5. The order of the children therefore affects the result.
            const double taxBase = component->isCompound ? base + computed : base;
            const double amount = taxBase * component->rate / 100;
            std::shared_ptr<TransTax> existing;
            for (const auto& entry : result) {
                if (entry->ID == component->ID) {
                    existing = entry;
                    break;
                }
            }
            if (existing) {
                existing->amount = existing->amount + amount;
            } else {
                // The summary needs an entry of its own, because writing the amount into the
                // component would change the tax object that the line holds.
                auto entry = component->copy();
                entry->amount = amount;
                result.append(entry);
            }
            computed = computed + amount;
        }
    }
    return result;
}

TransMoreAmountObject discountOf(ValueDataType type, double amount, bool taxAfterDiscount = true)
{
    TransMoreAmountObject row(type);
    row.amount = amount;
    row.isTaxAfterDiscount = taxAfterDiscount;
    return row;
}

// Lines whose amounts leave remainders in every division: prices with cents, odd quantities,
// line discounts, rates such as 11 and 2.5, a group with a compound component, a negative tax,
// lines without tax, with tax ID 0 and with an unnamed tax, and a line of zero.
QList<std::shared_ptr<TransItem>> mixedLines(int count)
{
    const auto group = [] { return tax(9, "Group", 13.5, false, {tax(3, "VAT", 11), tax(4, "Lux", 2.5, true)}); };
    const std::function<std::shared_ptr<TransTax>(int)> taxes[] = {
        [](int) { return tax(1, "PPN", 11); },
        [](int) { return nullptr; },
        [&](int) { return group(); },
        [](int) { return tax(7, "PPh 23", -2); },
        [](int) { return tax(0, "Zero", 10); },
        [](int i) { return tax(20 + i % 5, "Local", 1.5 + i % 3); },
        [](int) { return tax(5, "", 10); },
    };
    QList<std::shared_ptr<TransItem>> lines;
    for (int i = 0; i < count; ++i) {
        // Quantities run from 1 to 5, every eleventh price is 0, and line discounts go from 0 to
        // 9.9. The amount is a seventh of price times quantity, so an expense that wrongly read
        // the subtotal would show.
        const double qty = 1 + (i * 7) % 5;
        const double price = i % 11 == 10 ? 0 : 1000.0 / 3 + i * 13.37;
        const double lineDiscount = (i % 4) * 3.3;
        lines.append(productLine(qty, price, lineDiscount, taxes[i % std::size(taxes)](i), price * qty / 7));
    }
    return lines;
}

}  // namespace

// Runs 6 discounts, 5 line sets, both price modes and 2 transaction types, 120 drafts in all, and
// compares every field of each entry with the reference.
TEST(TRXCreateNormalTaxDetails, SameSummaryAsTheReferenceBitForBit)
{
    struct Discount {
        const char* name;
        TransMoreAmountObject row;
        bool showDiscount;
    };
    const Discount discounts[] = {
        {"no discount", discountOf(ValueDataType::percent, 0), false},
        {"percent after tax discount", discountOf(ValueDataType::percent, 12.5), false},
        {"amount discount", discountOf(ValueDataType::value, 1234.567), false},
        {"amount discount larger than the subtotal", discountOf(ValueDataType::value, 1e7), false},
        {"tax before a shown discount", discountOf(ValueDataType::value, 250, false), true},
        {"tax before a hidden discount", discountOf(ValueDataType::percent, 10, false), false},
    };
    struct Lines {
        const char* name;
        QList<std::shared_ptr<TransItem>> lines;
    };
    const Lines lineSets[] = {
        {"no lines", {}},
        {"one line", {productLine(3, 333.33, 5, tax(1, "PPN", 11))}},
        {"lines of zero", {productLine(0, 100, 0, tax(1, "PPN", 11)), productLine(2, 0, 0, tax(2, "PPh", 5))}},
        {"lines without tax", {productLine(1, 100), productLine(2, 50.5)}},
        {"mixed lines", mixedLines(60)},
    };
    const qint64 kinds[] = {TransactionTypeSalesInvoice, TransactionTypeExpense};

    for (const Discount& discount : discounts) {
        for (const Lines& set : lineSets) {
            for (const bool inclusive : {false, true}) {
                for (const qint64 kind : kinds) {
                    SCOPED_TRACE(testing::Message() << discount.name << ", " << set.name << (inclusive ? ", inclusive" : "")
                                                    << ", kind " << kind);
                    TRXCreateNormal draft;
                    draft.type = kind;
                    draft.isUseTaxInclusive = inclusive;
                    draft.discountTrans = discount.row;
                    draft.isShowDiscount = discount.showDiscount;
                    // Copies the list of pointers, not the lines, so the drafts of a set share the
                    // same line objects. A calculation that changed a line would affect the drafts
                    // after it.
                    draft.items = set.lines;
                    draft.calculateTaxDetails();

                    const auto expected = referenceTaxDetails(draft);
                    // Has to stop the test on a mismatch, since the loop below indexes both lists
                    // by the reference's size.
                    ASSERT_EQ(draft.taxDetails.size(), expected.size());
                    for (qsizetype i = 0; i < expected.size(); ++i) {
                        SCOPED_TRACE(i);
                        EXPECT_EQ(draft.taxDetails[i]->ID, expected[i]->ID);
                        EXPECT_EQ(draft.taxDetails[i]->name, expected[i]->name);
                        EXPECT_EQ(draft.taxDetails[i]->rate, expected[i]->rate);
                        EXPECT_EQ(draft.taxDetails[i]->isCompound, expected[i]->isCompound);
                        EXPECT_EQ(draft.taxDetails[i]->amount, expected[i]->amount);  // bit for bit
                    }
                }
            }
        }
    }
}

// The discount of 100 splits into 60 and 40 over lines of 600 and 400. Ten percent of 540 and of
// 360 gives 54 and 36, together 90 under tax ID 3, as the group's child and the plain tax share
// that ID.
TEST(TRXCreateNormalTaxDetails, NullLinesAndGroupsWithNullComponentsAreSkipped)
{
    TRXCreateNormal draft;
    draft.type = TransactionTypeSalesInvoice;
    draft.discountTrans = discountOf(ValueDataType::value, 100);
    auto group = tax(9, "Group", 10, false, {nullptr, tax(3, "VAT", 10)});
    draft.items = {nullptr, productLine(1, 600, 0, group), nullptr, productLine(1, 400, 0, tax(3, "VAT", 10))};
    draft.calculateTaxDetails();
    const auto expected = referenceTaxDetails(draft);
    // Both sizes are asserted before the first elements are read, because index 0 is invalid in an
    // empty list.
    ASSERT_EQ(draft.taxDetails.size(), 1);
    ASSERT_EQ(expected.size(), 1);
    EXPECT_EQ(draft.taxDetails[0]->ID, 3);
    EXPECT_EQ(draft.taxDetails[0]->amount, expected[0]->amount);
    EXPECT_DOUBLE_EQ(draft.taxDetails[0]->amount, 90);
}
