// The entry form's drafts and the stand-in's books work a document's figures out each on their
// own; on every document the form makes they agree to the cent. Each document is filled the way
// the form fills its draft, saved as the body the draft builds, and the books read that body.
#include "book_rules.h"
#include "books.h"
#include "catalogue_seed.h"
#include "demo_store.h"

#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/trx_create_normal.h"
#include "models/trx_deposit.h"
#include "models/trx_transfer.h"
#include "models/trx_withdrawal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>

namespace {

// Kept apart from 0, which stands for a tax object that is there but has no id. The form must cope
// with both, and neither may add tax.
constexpr qint64 kNoTax = -1;  // a line without a tax
// The seeded taxes.
constexpr qint64 kPpn = 1;
constexpr qint64 kPph23 = 2;
constexpr qint64 kPb1 = 3;
constexpr qint64 kPpnAndPb1 = 4;
// Taxes a company may set up besides: a negative rate, groups with it and with a compound one,
// and the ones the form's own cases name.
constexpr qint64 kPph22 = 51;          // -1.5 %
// The rate of a group is what its members charge together: 11 - 1.5 = 9.5 here.
constexpr qint64 kPpnAndPph22 = 52;    // PPN and PPh 22
constexpr qint64 kThreeTaxes = 53;     // PPN, PB1 on top, PPh 22
constexpr qint64 kTen = 61;            // 10 %
constexpr qint64 kCompoundFive = 62;   // 5 % on top
constexpr qint64 kTenAndFive = 63;     // the group of the two
constexpr qint64 kMinusTwo = 64;       // -2 %
constexpr qint64 kEmptyGroup = 65;     // 7 %, with an empty list of children

// The demo company's catalogue with the extra taxes.
DemoStore& store()
{
    // Seeded on the first call and shared by the tests of this file. It is never deleted, so it
    // stays valid until the process ends.
    static DemoStore* seeded = [] {
        auto* s = new DemoStore;
        catalogue::seedCatalogue(*s);
        // Without children the row still gets a children_ids list, an empty one. Such a tax must
        // be charged at its own rate, not taken for a group that adds nothing.
        const auto tax = [s](qint64 id, const char* name, double rate, bool compound, QJsonArray children = {}) {
            s->insert("taxes", QJsonObject{{"id", id}, {"name", name}, {"rate", rate}, {"compound", compound},
                                           {"children_ids", children}});
        };
        tax(kPph22, "PPh 22", -1.5, false);
        tax(kPpnAndPph22, "PPN + PPh 22", 9.5, false, {kPpn, kPph22});
        tax(kThreeTaxes, "PPN + PB1 - PPh 22", 20.6, false, {kPpn, kPb1, kPph22});
        tax(kTen, "Pajak 10", 10, false);
        tax(kCompoundFive, "Pajak 5", 5, true);
        // 10 % of 100 is 10, and 5 % of the resulting 110 is 5.5, which gives 15.5.
        tax(kTenAndFive, "Pajak 10 + 5", 15.5, false, {kTen, kCompoundFive});
        tax(kMinusTwo, "Pajak -2", -2, false);
        tax(kEmptyGroup, "Pajak 7", 7, false);
        return s;
    }();
    return *seeded;
}

// A tax as the form's pickers have it: read from the service's answer.
std::shared_ptr<TransTax> clientTax(qint64 id)
{
    if (id == kNoTax)
        return nullptr;
    // Id 0 is read from an empty object, so the line has a tax whose ID is 0. A null pointer would
    // test a different path.
    return TransTax::initWithDictionary(id > 0 ? catalogue::taxJson(store(), id) : QJsonObject{});
}

std::shared_ptr<Account> account(qint64 id)
{
    auto a = std::make_shared<Account>();
    a->ID = id;
    a->name = QStringLiteral("Akun %1").arg(id);
    return a;
}

// A line is filled in one of two ways. Item lines use quantity, rate and discount; account lines
// use only amount. item() sets the fields of the other way to 0, so what a spec holds there has no
// effect.
struct LineSpec {
    double quantity = 1;
    double rate = 0;
    double discount = 0;  // percent
    qint64 tax = kNoTax;  // 0: a tax without an id
    double amount = 0;    // an account line's amount
};

// An empty optional means that the section is not in use, which differs from a section open at 0:
// a discount of 0 with the tax before it still moves the tax base to the line before its own
// discount.
struct DocSpec {
    qint64 type = TransactionTypeSalesInvoice;
    bool inclusive = false;
    QList<LineSpec> lines;
    std::optional<TransMoreAmountObject> discount;  // the discount section in use
    std::optional<double> deposit;
    std::optional<TransMoreAmountObject> withholding;
    std::optional<double> shipping;
    bool payLater = true;  // an expense
    double payment = 0;    // a payment's amount
};

// The amount is a percentage or a sum of money, depending on the type. The tax flag matters for
// discounts only; deposits and withholdings leave it at its default.
TransMoreAmountObject row(ValueDataType type, double amount, bool taxAfterDiscount = true)
{
    TransMoreAmountObject r(type);
    r.amount = amount;
    r.isTaxAfterDiscount = taxAfterDiscount;
    return r;
}

std::shared_ptr<TransItem> item(const LineSpec& spec, bool accountLine)
{
    auto line = std::make_shared<TransItem>();
    line->itemID = accountLine ? 16 : 3001;
    line->QTY = accountLine ? 0 : spec.quantity;
    line->rate = accountLine ? 0 : spec.rate;
    line->discount = accountLine ? 0 : spec.discount;
    line->amount = accountLine ? spec.amount : 0;
    line->tax = clientTax(spec.tax);
    return line;
}

// The draft as the entry form fills it: the kind and its tax-inclusive switch, the lines through
// the line editor, then the discount, deposit and withholding editors and the other info.
std::shared_ptr<TRXCreateNormal> formDraft(const DocSpec& spec)
{
    // The order matters. Kind and tax-inclusive switch are set before the lines go in, because
    // without a discount nothing after updateTransactionItem() works the taxes out again.
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = spec.type;
    draft->person = std::make_shared<Contact>();
    draft->isUseTaxInclusive = spec.inclusive;
    if (spec.type == TransactionTypeReceivePayment || spec.type == TransactionTypePurchasePayment) {
        draft->paymentAmount = spec.payment;
        draft->transactionToPayID = 3101;
    }
    QList<std::shared_ptr<TransItem>> lines;
    for (const LineSpec& line : spec.lines)
        lines.append(item(line, spec.type == TransactionTypeExpense));
    draft->updateTransactionItem(lines);
    if (spec.discount) {
        draft->discountTrans = *spec.discount;
        draft->isShowDiscount = true;
        // The discount was assigned straight to the field, so the tax entries still belong to the
        // undiscounted lines. Two lines of 600 and 400 at 10 % would keep a tax of 100 instead of
        // 90 after a 10 % discount.
        draft->calculateTaxDetails();
    }
    if (spec.deposit) {
        TransMoreAmountObject deposit = row(ValueDataType::value, *spec.deposit);
        deposit.account = account(1);
        draft->depositTrans = deposit;
        draft->isShowDeposit = true;
    }
    // No new tax calculation follows, as a withholding is taken off the balance and leaves the tax
    // entries alone.
    if (spec.withholding) {
        TransMoreAmountObject withholding = *spec.withholding;
        withholding.account = account(23);
        draft->withholdingTrans = withholding;
        draft->isShowWithholding = true;
    }
    if (spec.shipping) {
        // The info starts out from the draft and is saved back to it, so only the shipping
        // changes.
        OtherInforObject info(*draft);
        info.isShipped = true;
        info.shippingFee = *spec.shipping;
        draft->saveFrom(info, false);
    }
    draft->isPayLater = spec.payLater;
    return draft;
}

// The body as the service receives and reads it.
QJsonObject sent(const QJsonObject& body)
{
    // Writing the body as text and parsing it again leaves just what JSON can carry. A value that
    // does not survive the trip then shows up as a difference from the draft.
    return book_rules::idsRead(QJsonDocument::fromJson(QJsonDocument(body).toJson(QJsonDocument::Compact)).object());
}

// What the books store of a body: the document's figures, written as its answer, and its balance
// due as it stands with nothing paid.
struct Booked {
    QJsonObject document;
    books::Totals totals;
    double remaining = 0;
};
Booked booked(qint64 type, const QJsonObject& body)
{
    Booked out;
    out.document = books::documentOfBody(type, sent(body), [](qint64 id) { return catalogue::taxJson(store(), id); });
    // Set before the totals and the settlement so that both work on the finished document. Other
    // kinds have no expense_payable in their body, and a missing value reads as false.
    out.document.insert("is_payable", body["expense_payable"].toBool());  // an expense waits for its payment
    out.totals = books::totalsOf(out.document);
    books::writeTotals(out.document, out.totals);
    // settle() works on this list, which holds a copy. The balance must be read from the list,
    // since out.document does not receive it. With the document alone in the list, no payment can
    // reduce its balance.
    QList<QJsonObject> alone{out.document};
    books::settle(alone);
    out.remaining = alone.first()["remaining"].toDouble();
    return out;
}

// A figure the books keep to the cent is the form's exact figure rounded once.
::testing::AssertionResult toTheCent(const char* what, double form, double kept)
{
    // Half a cent is the most that one rounding can move a figure; the small extra absorbs
    // floating-point noise. An exact 9.91485 matches a kept 9.91, which is 0.00485 away, but not
    // 9.92, which is 0.00515 away and would come from rounding the parts first.
    if (std::fabs(form - kept) <= 0.005 + 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": the form " << QString::number(form, 'f', 6).toStdString()
                                         << ", the books " << QString::number(kept, 'f', 2).toStdString();
}

void expectTaxes(const QList<std::shared_ptr<TransTax>>& form, const books::Totals& totals, const std::string& doc)
{
    // The entries are compared by position, so the books must list the taxes in the form's order.
    // A different count ends this helper before an index can run past the shorter list, but the
    // caller goes on.
    ASSERT_EQ(form.size(), totals.taxes.size()) << doc;
    for (qsizetype i = 0; i < form.size(); ++i) {
        EXPECT_EQ(form[i]->ID, totals.taxes[i].id) << doc;
        EXPECT_EQ(form[i]->name, totals.taxes[i].name) << doc;
        EXPECT_TRUE(toTheCent("a tax", form[i]->amount, totals.taxes[i].amount)) << doc;
    }
}

// Every figure of an entry-form draft against the books on the body it saves.
void expectAgreement(TRXCreateNormal& draft, const std::string& doc)
{
    // Payments build their body with another method and have no lines, so only the withholding and
    // the amount are compared before the early return.
    const bool payment = draft.type == TransactionTypeReceivePayment || draft.type == TransactionTypePurchasePayment;
    const QJsonObject body = payment ? draft.createParamForPayment() : draft.getParamForCreate();
    const Booked books = booked(draft.type, body);
    const books::Totals& t = books.totals;
    EXPECT_TRUE(toTheCent("withholding", draft.withholdingAmount(), t.withholding)) << doc;
    if (payment) {
        EXPECT_TRUE(toTheCent("payment", draft.paymentAmount, t.total)) << doc;
        return;
    }
    EXPECT_EQ(books.document["use_tax_inclusive"].toBool(), draft.isUseTaxInclusive) << doc;
    // A price that includes its tax is kept without it; the detail and an edit put the tax back on.
    const QJsonArray kept = books.document["transaction_lines_attributes"].toArray();
    // Expense lines carry an amount and no rate, so there is no price to compare.
    if (draft.type != TransactionTypeExpense) {
        ASSERT_EQ(kept.size(), draft.items.size()) << doc;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            const TransItem& line = *draft.items[i];
            // Only a positive rate was taken out of the price. An inclusive 1,100 at 10 % is kept
            // as 1,000 and comes back as 1,000 x 1.1, while at -2 % it is kept as 1,100 and must
            // not be multiplied.
            const bool taxBack = draft.isUseTaxInclusive && line.tax && line.tax->ID != 0 && line.tax->rate > 0;
            const double shown = kept[i]["rate"].toDouble() * (taxBack ? 1 + line.tax->rate / 100 : 1);
            // The tolerance is far below a cent, so the books have to keep the net price
            // unrounded. A price of 1,000 with 11 % in it is 900.9009 net; kept as 900.90 it would
            // come back as 999.999 and fail.
            EXPECT_NEAR(shown, line.rate, 1e-6) << doc;
        }
    }
    EXPECT_TRUE(toTheCent("subtotal", draft.subTotal(), t.linesBeforeDiscounts)) << doc;
    EXPECT_TRUE(toTheCent("line discounts", draft.discountPerLineAmount(), t.lineDiscount)) << doc;
    EXPECT_TRUE(toTheCent("lines after their discounts", draft.subTotal() - draft.discountPerLineAmount(), t.subtotal))
        << doc;
    EXPECT_TRUE(toTheCent("discount", draft.discountAmount(), t.discount)) << doc;
    expectTaxes(draft.taxDetails, t, doc);
    EXPECT_TRUE(toTheCent("tax", draft.totalTax(), t.tax)) << doc;
    EXPECT_TRUE(toTheCent("shipping", draft.shippingPrice, t.shipping)) << doc;
    EXPECT_TRUE(toTheCent("deposit", draft.depositTrans ? draft.depositTrans->amount : 0, t.deposit)) << doc;
    // The answer's texts are the same figures.
    EXPECT_EQ(books.document["subtotal_currency_format"].toString(), books::rupiah(t.linesBeforeDiscounts)) << doc;
    // An exact comparison, unlike those above: both sides come from the books, and writeTotals()
    // must not alter the figure.
    EXPECT_EQ(books.document["discount_per_lines"].toDouble(), t.lineDiscount) << doc;

    // The form's total is its balance due before the deposit and the withholding come off.
    const double balance = draft.balanceDueAmount();
    // The draft has no separate figure for the total, so the deposit and the withholding are
    // lifted out and balanceDueAmount() is asked again. This is why the draft is passed as
    // non-const.
    const auto deposit = std::exchange(draft.depositTrans, std::nullopt);
    const auto withholding = std::exchange(draft.withholdingTrans, std::nullopt);
    // The form's total stops at 0, as with a 150 % discount on 1,000, so a total of the books
    // below 0 is compared as 0.
    EXPECT_TRUE(toTheCent("total", draft.balanceDueAmount(), std::max(0.0, t.total))) << doc;
    // Puts both sections back, so the caller gets its draft as it was.
    draft.depositTrans = deposit;
    draft.withholdingTrans = withholding;
    // The balance due is the exact total less the exact withholding and the deposit, rounded once
    // as the form rounds it.
    if (draft.type != TransactionTypeExpense || draft.isPayLater)
        EXPECT_TRUE(toTheCent("balance due", std::max(0.0, balance), books.remaining)) << doc;
}

// --- Random documents -------------------------------------------------------------------------

class Generator {
public:
    // A fixed seed repeats the same documents on each run with the same standard library, so the
    // number in a failure message leads back to its document.
    explicit Generator(unsigned seed)
        : random_(seed)
    {
    }

    // True with probability p. Each call uses up a random number, so adding, removing or
    // reordering calls changes the documents that follow.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    template <typename T>
    T pick(std::initializer_list<T> values)
    {
        // The list must not be empty, as size() - 1 would wrap around. A value listed twice is
        // twice as likely.
        const auto at = std::uniform_int_distribution<size_t>(0, values.size() - 1)(random_);
        return *(values.begin() + at);
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Whole rupiah, round prices, and prices with cents.
    double money()
    {
        // The three ranges are 500 to 200,000 in steps of 500, whole amounts from 1 to 999,999,
        // and 0.01 to 99,999.99. None of them gives 0.
        switch (between(0, 2)) {
        case 0:
            return between(1, 400) * 500.0;
        case 1:
            return between(1, 999999) + 0.0;
        default:
            return between(1, 9999999) / 100.0;
        }
    }
    // Seven in ten are whole, from 1 to 20; the rest run from 0.01 to 40.00 and produce line
    // amounts with fractions of a cent.
    double quantity() { return chance(0.7) ? between(1, 20) : between(1, 4000) / 100.0; }
    qint64 tax()
    {
        // No tax and PPN are listed twice and so have 2 chances in 14, the others 1. The list
        // mixes single, negative, compound and grouped taxes, so one document can combine them.
        return pick<qint64>({kNoTax, kNoTax, 0, kPpn, kPpn, kPph23, kPb1, kPpnAndPb1, kPph22, kPpnAndPph22, kThreeTaxes,
                             kTenAndFive, kMinusTwo, kEmptyGroup});
    }
    TransMoreAmountObject discount()
    {
        // 120 % is there on purpose: it takes more than the lines hold and leads to the balance
        // that stops at 0. A sum of money can do so too, as it is drawn without regard to the
        // lines.
        if (chance(0.5))
            return row(ValueDataType::percent, pick({2.5, 5.0, 10.0, 12.5, 33.33, 50.0, 120.0}), chance(0.5));
        return row(ValueDataType::value, money(), chance(0.5));
    }
    TransMoreAmountObject withholding()
    {
        if (chance(0.5))
            return row(ValueDataType::percent, pick({1.5, 2.0, 2.5, 4.0, 15.0}));
        return row(ValueDataType::value, between(0, 2000000) / 100.0);
    }

    DocSpec entryForm(qint64 type)
    {
        const bool expense = type == TransactionTypeExpense;
        const bool sales = type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder ||
                           type == TransactionTypeSalesQuote;
        DocSpec spec;
        spec.type = type;
        // Only sales documents get prices with the tax in them. For other kinds the && skips the
        // draw altogether.
        spec.inclusive = sales && chance(0.4);
        // Zero lines are allowed except on an expense, so discounts, deposits and shipping are
        // also tried on an empty document.
        for (int i = between(expense ? 1 : 0, 5); i > 0; --i) {
            LineSpec line;
            line.tax = tax();
            if (expense) {
                line.amount = money();
            } else {
                line.quantity = quantity();
                line.rate = money();
                // At 100 % the line is free: it still counts in the subtotal and in the line
                // discounts, but nothing is left of it after them.
                line.discount = chance(0.6) ? 0 : pick({2.5, 5.0, 10.0, 12.5, 33.33, 100.0});
            }
            spec.lines.append(line);
        }
        if (!expense && chance(0.6))
            spec.discount = discount();
        if (!expense && chance(0.35))
            spec.deposit = money();
        const bool invoice = type == TransactionTypeSalesInvoice || type == TransactionTypePurchaseInvoice;
        // Orders and quotes get no withholding; invoices of both sides and expenses may.
        if ((invoice || expense) && chance(0.4))
            spec.withholding = withholding();
        // 0.0 is a shipping section in use without a fee, not the same as leaving the optional
        // empty.
        if (!expense && chance(0.4))
            spec.shipping = pick({0.0, 15000.0, 2500.75, 99999.99});
        // True for whatever is not an expense. An expense that is paid at once skips the balance
        // check in expectAgreement().
        spec.payLater = !expense || chance(0.6);
        return spec;
    }

private:
    std::mt19937 random_;
};

// A template because deposits and withdrawals are separate types that share addTransactionItem().
// At least one line is added.
template <typename Draft>
void fillAccountLines(Draft& draft, Generator& random)
{
    for (int i = random.between(1, 4); i > 0; --i) {
        LineSpec line;
        line.amount = random.money();
        line.tax = random.tax();
        draft.addTransactionItem(item(line, true));
    }
}

}  // namespace

TEST(FormTotalsAgreement, EveryDocumentTheFormMakesHasTheSameFiguresInTheBooks)
{
    Generator random(20261227);
    const qint64 kinds[] = {TransactionTypeSalesInvoice, TransactionTypeSalesOrder,   TransactionTypeSalesQuote,
                            TransactionTypePurchaseInvoice, TransactionTypePurchaseOrder, TransactionTypeExpense};
    int documents = 0;
    for (int round = 0; round < 45; ++round) {
        for (const qint64 kind : kinds) {
            const DocSpec spec = random.entryForm(kind);
            const auto draft = formDraft(spec);
            expectAgreement(*draft, "document " + std::to_string(++documents) + " of kind " + std::to_string(kind));
        }
    }
    // A payment spec has no lines, only its amount and perhaps a withholding, which is all that
    // expectAgreement() compares for it.
    for (int i = 0; i < 20; ++i) {
        DocSpec spec;
        spec.type = random.chance(0.5) ? TransactionTypeReceivePayment : TransactionTypePurchasePayment;
        spec.payment = random.money();
        if (random.chance(0.6))
            spec.withholding = random.withholding();
        const auto draft = formDraft(spec);
        expectAgreement(*draft, "payment " + std::to_string(++documents));
    }
    // Bank documents: deposits, withdrawals (with a withholding) and transfers.
    for (int i = 0; i < 30; ++i) {
        const std::string doc = "bank document " + std::to_string(++documents);
        // Thirty rounds give ten documents of each kind.
        const int kind = i % 3;
        if (kind == 0) {
            TRXDeposit deposit;
            deposit.depositToAccount = account(1);
            fillAccountLines(deposit, random);
            const Booked b = booked(books::kBankDeposit, deposit.toDictionary());
            EXPECT_TRUE(toTheCent("subtotal", deposit.subtotal(), b.totals.subtotal)) << doc;
            expectTaxes(deposit.taxDetails, b.totals, doc);
            EXPECT_TRUE(toTheCent("tax", deposit.totalTax(), b.totals.tax)) << doc;
            EXPECT_TRUE(toTheCent("total", deposit.total(), b.totals.total)) << doc;
        } else if (kind == 1) {
            TRXWithdrawal withdrawal;
            withdrawal.payFromAccount = account(1);
            fillAccountLines(withdrawal, random);
            // In the checks below the withholding account tells whether there is a withholding.
            // Without one the expected withholding is 0 and the balance due is the plain total, so
            // type, amount and account are set together.
            if (random.chance(0.6)) {
                const TransMoreAmountObject w = random.withholding();
                withdrawal.withholdingType = w.type == ValueDataType::percent ? WithholdingTypePercent : WithholdingTypeValue;
                withdrawal.withholdingAmount = w.amount;
                withdrawal.withholdingAccount = account(23);
            }
            const Booked b = booked(books::kBankWithdrawal, withdrawal.toDictionary());
            EXPECT_TRUE(toTheCent("subtotal", withdrawal.subtotal(), b.totals.subtotal)) << doc;
            expectTaxes(withdrawal.taxDetails, b.totals, doc);
            EXPECT_TRUE(toTheCent("total", withdrawal.total(), b.totals.total)) << doc;
            EXPECT_TRUE(toTheCent("withholding", withdrawal.withholdingAccount ? withdrawal.withholding() : 0,
                                  b.totals.withholding))
                << doc;
            EXPECT_TRUE(toTheCent("balance due", withdrawal.withholdingAccount ? withdrawal.balanceDue() : withdrawal.total(),
                                  b.totals.balanceDue))
                << doc;
        } else {
            // A transfer has no lines, taxes or withholding, so the amount is the one figure to
            // compare.
            TRXTransfer transfer;
            transfer.transferFromAccount = account(1);
            transfer.depositToAccount = account(2);
            transfer.transferAmount = random.money();
            const Booked b = booked(books::kBankTransfer, transfer.toDictionary());
            EXPECT_TRUE(toTheCent("total", transfer.transferAmount, b.totals.total)) << doc;
        }
    }
    // 45 rounds of 6 kinds, 20 payments and 30 bank documents make 320. The check fails if a loop
    // is cut down until too few are left.
    EXPECT_GE(documents, 300);
}

// The form's own cases, each with the figures it must show; the books agree on each.
TEST(FormTotalsAgreement, TheFormsOwnCasesComeOutTheSameInTheBooks)
{
    // The figures are exact, not rounded to the cent, and are checked to 1e-6. The taxes stand in
    // the order in which the draft lists them.
    struct Case {
        const char* what;
        DocSpec spec;
        double subTotal, lineDiscounts, discount;
        QList<std::pair<qint64, double>> taxes;
        double balanceDue;
    };
    const auto invoice = [](QList<LineSpec> lines, bool inclusive = false) {
        DocSpec spec;
        spec.lines = lines;
        spec.inclusive = inclusive;
        return spec;
    };
    // Takes the spec by value and returns the changed copy, so a case can be written as one
    // expression.
    const auto with = [](DocSpec spec, auto change) {
        change(spec);
        return spec;
    };
    // Tax before the discount, traced: 100,000 less the line's 10 % is 90,000, a further 10 % is
    // 9,000, and the tax is 11 % of the full 100,000. The balance is 90,000 - 9,000 + 11,000 =
    // 92,000.
    const Case cases[] = {
        {"no lines: a percent discount is 0",
         with(invoice({}), [](DocSpec& s) { s.discount = row(ValueDataType::percent, 10); s.shipping = 20000; }),
         0, 0, 0, {}, 20000},
        {"no lines: a value discount keeps its amount, the balance is shipping less the rest",
         with(invoice({}),
              [](DocSpec& s) {
                  // With no lines the sum of money still counts in full: 20,000 - 5,000 - 3,000 -
                  // 2,000 = 10,000.
                  s.discount = row(ValueDataType::value, 5000);
                  s.shipping = 20000;
                  s.deposit = 3000;
                  s.withholding = row(ValueDataType::value, 2000);
              }),
         0, 0, 5000, {}, 10000},
        {"two lines of one tax make one entry, a third tax a second after it",
         invoice({{1, 1000, 0, kTen}, {2, 500, 0, kTen}, {1, 1000, 0, kMinusTwo}}), 3000, 0, 0,
         {{kTen, 200}, {kMinusTwo, -20}}, 3180},
        {"a group by its components, the compound one on what the first added",
         invoice({{1, 1000, 0, kTenAndFive}}), 1000, 0, 0, {{kTen, 100}, {kCompoundFive, 55}}, 1155},
        {"a tax whose children are empty is taxed at its own rate", invoice({{1, 1000, 0, kEmptyGroup}}), 1000, 0, 0,
         {{kEmptyGroup, 70}}, 1070},
        {"prices with their tax: 1 x 1,100 at 10 % is 1,000 and 100", invoice({{1, 1100, 0, kTen}}, true), 1000, 0, 0,
         {{kTen, 100}}, 1100},
        {"prices with their tax: a negative tax is never taken out", invoice({{1, 1100, 0, kMinusTwo}}, true), 1100, 0,
         0, {{kMinusTwo, -22}}, 1078},
        {"prices with their tax: 1 x 111,000 with PPN is 100,000 and 11,000", invoice({{1, 111000, 0, kPpn}}, true),
         100000, 0, 0, {{kPpn, 11000}}, 111000},
        {"prices with their tax and a line discount", invoice({{2, 550, 10, kTen}}, true), 1000, 100, 0, {{kTen, 90}},
         990},
        {"a line without a tax or with a tax of id 0 counts in every sum",
         invoice({{1, 1000, 0, kNoTax}, {1, 500, 0, 0}, {1, 100, 0, kTen}}), 1600, 0, 0, {{kTen, 10}}, 1610},
        {"tax after a 10 % discount on lines of 600 and 400",
         with(invoice({{1, 600, 0, kTen}, {1, 400, 0, kTen}}),
              [](DocSpec& s) { s.discount = row(ValueDataType::percent, 10, true); }),
         1000, 0, 100, {{kTen, 90}}, 990},
        {"tax after a value discount of 100 on lines of 600 and 400",
         with(invoice({{1, 600, 0, kTen}, {1, 400, 0, kTen}}),
              [](DocSpec& s) { s.discount = row(ValueDataType::value, 100, true); }),
         1000, 0, 100, {{kTen, 90}}, 990},
        {"tax before the discount: on quantity x rate, the line's own discount too",
         with(invoice({{1, 100000, 10, kPpn}}),
              [](DocSpec& s) { s.discount = row(ValueDataType::percent, 10, false); }),
         100000, 10000, 9000, {{kPpn, 11000}}, 92000},
        {"tax before the discount with the section open at 0: PPN on the line before its 10 %",
         with(invoice({{1, 100000, 10, kPpn}}),
              [](DocSpec& s) { s.discount = row(ValueDataType::percent, 0, false); }),
         100000, 10000, 0, {{kPpn, 11000}}, 101000},
        {"100.000 with PPN after a value discount of 10.000, shipping 5.000",
         with(invoice({{1, 100000, 0, kPpn}}),
              [](DocSpec& s) {
                  // The tax is 11 % of the remaining 90,000, 9,900, and shipping is not taxed:
                  // 90,000 + 9,900 + 5,000 = 104,900.
                  s.discount = row(ValueDataType::value, 10000, true);
                  s.shipping = 5000;
              }),
         100000, 0, 10000, {{kPpn, 9900}}, 104900},
        {"a discount of 0 with the tax after it leaves the bases at the line subtotals",
         with(invoice({{1, 1000, 10, kTen}}), [](DocSpec& s) { s.discount = row(ValueDataType::percent, 0, true); }),
         1000, 100, 0, {{kTen, 90}}, 990},
        {"a discount over 100 % leaves no tax and the balance 0",
         with(invoice({{1, 1000, 0, kTen}}), [](DocSpec& s) { s.discount = row(ValueDataType::percent, 150, true); }),
         1000, 0, 1500, {{kTen, 0}}, 0},
        {"a 2 % withholding on lines of 1,000 less a discount of 100 is 18, whatever the tax",
         with(invoice({{1, 1000, 0, kPpn}}),
              [](DocSpec& s) {
                  s.discount = row(ValueDataType::value, 100, true);
                  // 2 % of 900, the lines less the discount, is 18. The tax of 99 is no part of
                  // that base: 900 + 99 - 18 = 981.
                  s.withholding = row(ValueDataType::percent, 2);
              }),
         1000, 0, 100, {{kPpn, 99}}, 981},
        {"the seeded PPN + PB1 charges its name's 22,1 %", invoice({{1, 100000, 0, kPpnAndPb1}}), 100000, 0, 0,
         {{kPpn, 11000}, {kPb1, 11100}}, 122100},
        {"the seeded PPN + PB1 comes out of a price that includes it", invoice({{1, 122100, 0, kPpnAndPb1}}, true),
         100000, 0, 0, {{kPpn, 11000}, {kPb1, 11100}}, 122100},
        {"a 1 % withholding on 1 x 10,015 leaves 9,91: the exact figures rounded once",
         with(invoice({{1, 10.015, 0, kNoTax}}), [](DocSpec& s) { s.withholding = row(ValueDataType::percent, 1); }),
         10.015, 0, 0, {}, 9.91485},
        {"an expense's lines are their amounts, a percent withholding on them",
         with(DocSpec{},
              [](DocSpec& s) {
                  s.type = TransactionTypeExpense;
                  // Only the tax and the last number count on an account line. The withholding is
                  // 2 % of 1,000,000, before tax: 1,000,000 + 82,500 - 20,000 = 1,062,500.
                  s.lines = {{0, 0, 0, kPpn, 750000}, {0, 0, 0, kNoTax, 250000}};
                  s.withholding = row(ValueDataType::percent, 2);
              }),
         1000000, 0, 0, {{kPpn, 82500}}, 1062500},
    };
    for (const Case& c : cases) {
        const auto draft = formDraft(c.spec);
        EXPECT_NEAR(draft->subTotal(), c.subTotal, 1e-6) << c.what;
        EXPECT_NEAR(draft->discountPerLineAmount(), c.lineDiscounts, 1e-6) << c.what;
        EXPECT_NEAR(draft->discountAmount(), c.discount, 1e-6) << c.what;
        // A different count ends the whole test here, so the cases after it are not run; the loop
        // below relies on equal sizes.
        ASSERT_EQ(draft->taxDetails.size(), c.taxes.size()) << c.what;
        for (qsizetype i = 0; i < c.taxes.size(); ++i) {
            EXPECT_EQ(draft->taxDetails[i]->ID, c.taxes[i].first) << c.what;
            EXPECT_NEAR(draft->taxDetails[i]->amount, c.taxes[i].second, 1e-6) << c.what;
        }
        EXPECT_NEAR(draft->balanceDueAmount(), c.balanceDue, 1e-6) << c.what;
        // Runs after the fixed figures are checked, so a failure tells whether the form itself is
        // off or only the books differ from it.
        expectAgreement(*draft, c.what);
    }
}

TEST(FormTotalsAgreement, APaymentsPercentWithholdingIsOnItsAmount)
{
    DocSpec spec;
    spec.type = TransactionTypeReceivePayment;
    spec.payment = 500000;
    spec.withholding = row(ValueDataType::percent, 2);
    const auto draft = formDraft(spec);
    EXPECT_DOUBLE_EQ(draft->withholdingAmount(), 10000);
    expectAgreement(*draft, "a payment");
}

// A discount the form takes after the tax is taken from the lines with their tax: the books keep
// it as long as the form has something of them left (and the same balance due), and refuse only
// what would take more; one taken before the tax comes off the lines alone.
TEST(FormTotalsAgreement, TheBooksBoundADiscountAsTheFormTakesIt)
{
    // Lines of 100.000 with PPN, 10 % off the second one's own 50.000: 95.000, and a tax worked out
    // before the discount of 11.000, on the whole 100.000.
    const QList<LineSpec> lines{{1, 50000, 0, kPpn}, {1, 50000, 10, kPpn}};
    // Taken after the tax, a discount may reach 95,000 + 11,000 = 106,000, and one cent more is
    // refused. Taken before the tax, it may reach only the 95,000 of the lines.
    const struct {
        double discount;
        bool taxAfterDiscount;
        bool kept;
    } cases[] = {
        {95000, false, true}, {100000, false, true}, {106000, false, true}, {106000.01, false, false},
        {95000, true, true},  {95000.01, true, false},
    };
    for (const auto& c : cases) {
        // The flag and the wording run opposite ways: when the tax comes after the discount, the
        // discount comes before the tax.
        const std::string what = "a discount of " + std::to_string(c.discount) + (c.taxAfterDiscount ? " before" : " after") +
                                 " the tax";
        DocSpec spec;
        spec.lines = lines;
        spec.discount = row(ValueDataType::value, c.discount, c.taxAfterDiscount);
        const auto draft = formDraft(spec);
        const Booked books = booked(draft->type, draft->getParamForCreate());
        // The check gets the document with its totals already written. The refusals are printed on
        // a failure, so an unexpected one shows its reason.
        const QStringList refusals = book_rules::totalRefusals(book_rules::Stored(store(), books.document, std::nullopt));
        EXPECT_EQ(refusals.isEmpty(), c.kept) << what << ": " << refusals.join(" | ").toStdString();
        // What the form still shows to pay, the books too.
        if (c.kept)
            expectAgreement(*draft, what);
    }
}
