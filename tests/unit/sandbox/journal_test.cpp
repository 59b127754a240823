// The stand-in service's journal: what each document posts, the figures read from the postings, and
// the identities that hold after any sequence of jobs.
#include "book_rules.h"
#include "books.h"
#include "demo_store.h"
#include "document_index.h"
#include "journal.h"
#include "stock.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

// The accounts of the test's chart, by role.
constexpr qint64 kCash = 1, kBank = 2, kBca = 103, kReceivable = 3, kInventory = 4, kPayable = 5, kSales = 6,
                 kServices = 7, kCostOfGoods = 8, kElectricity = 10, kRent = 233, kInterest = 241, kInputTax = 122,
                 kOutputTax = 181, kSalesShipping = 204, kPurchaseShipping = 222, kTaxPrepaid = 121,
                 kTaxWithheld = 182, kEquity = 191;

// Builds the accounts and products that the tests post against. kServices is no role of its own:
// it comes in as the income account of product 2. kTaxPrepaid and kTaxWithheld are not roles
// either; a document names them itself as its withholding account. An account used by a new test
// also needs a category below, because the balance sheet check sorts accounts by category and the
// register check walks this map.
books::Chart chart()
{
    books::Chart chart;
    chart.receivable = kReceivable;
    chart.payable = kPayable;
    chart.sales = kSales;
    chart.costOfGoods = kCostOfGoods;
    chart.inventory = kInventory;
    chart.outputTax = kOutputTax;
    chart.inputTax = kInputTax;
    chart.salesShipping = kSalesShipping;
    chart.purchaseShipping = kPurchaseShipping;
    chart.categories = {{kCash, books::kCashAndBankCategory},
                        {kBank, books::kCashAndBankCategory},
                        {kBca, books::kCashAndBankCategory},
                        {kReceivable, books::kReceivableCategory},
                        {kInventory, books::kInventoryCategory},
                        {kTaxPrepaid, books::kOtherCurrentAssetCategory},
                        {kInputTax, books::kOtherCurrentAssetCategory},
                        {kPayable, books::kPayableCategory},
                        {kOutputTax, books::kOtherCurrentLiabilityCategory},
                        {kTaxWithheld, books::kOtherCurrentLiabilityCategory},
                        {kEquity, books::kEquityCategory},
                        {kSales, books::kIncomeCategory},
                        {kServices, books::kIncomeCategory},
                        {kSalesShipping, books::kIncomeCategory},
                        {kCostOfGoods, books::kCostOfGoodsCategory},
                        {kPurchaseShipping, books::kCostOfGoodsCategory},
                        {kElectricity, books::kExpenseCategory},
                        {kRent, books::kExpenseCategory},
                        {kInterest, books::kOtherExpenseCategory}};
    // kBca is a child of kBank, and no document here posts to kBank itself. Whatever balance or
    // register kBank shows therefore comes through its child, which is what makes the parent
    // checks meaningful.
    chart.parents = {{kBca, kBank}};
    // A product whose stock is kept, a service, another kept product, and a bundle of one of the
    // first and two of the third.
    // The two kept in stock start with some of it, in two warehouses.
    chart.products = {{1, {kSales, kCostOfGoods, kInventory, 45000, {}, {{1, 6}, {2, 2}}, 45000}},
                      {2, {kServices, 0, 0, 0, {}, {}, 0}},
                      {3, {kSales, kCostOfGoods, kInventory, 8000, {}, {{1, 20}}, 8000}},
                      {4, {kSales, 0, 0, 0, {{1, 1}, {3, 2}}, {}, 0}}};
    chart.defaultWarehouse = 1;
    return chart;
}

// This constant has to stay above kPpnAndPb1, which copies it while the file's constants are
// initialised in order.
const QJsonObject kPpn{{"id", 1}, {"name", "PPN"}, {"rate", 11}, {"compound", false}};
// The rate of 22.1 follows from the children: the second is compound, so its 10 % is taken on the
// amount plus the first tax. On 100.000 that is 11.000 and then 10 % of 111.000, or 11.100,
// together 22.100. A change to a child's rate has to be carried into this rate by hand.
const QJsonObject kPpnAndPb1{{"id", 4},
                             {"name", "PPN + PB1"},
                             {"rate", 22.1},
                             {"children", QJsonArray{kPpn, QJsonObject{{"id", 3}, {"name", "PB1"}, {"rate", 10}, {"compound", true}}}}};

QJsonObject ref(qint64 id)
{
    return QJsonObject{{"id", id}};
}

// The amount is before tax and already less the line's own discount: 2 x 65.000 at 10 % gives
// 117.000. It is left unrounded, so a half quantity or a price with cents can carry fractions of a
// cent into the totals. An empty tax object stands for a line without tax.
QJsonObject productLine(qint64 product, double quantity, double rate, double discount = 0, const QJsonObject& tax = {})
{
    return QJsonObject{{"product", QJsonObject{{"id", product}, {"name", QString("Produk %1").arg(product)}}},
                       {"quantity", quantity},
                       {"rate", rate},
                       {"discount", discount},
                       {"amount", quantity * rate * (1 - discount / 100)},
                       {"unit", QJsonObject{{"id", 1}, {"name", "Pcs"}}},
                       {"description", ""},
                       {"line_tax", tax}};
}

// The amount goes under debit whichever side the account ends on; the document's type decides
// that. The Receive Money case below gives kSales a debit of 1.500.000 here and expects it
// credited by that much.
QJsonObject accountLine(qint64 account, double amount, const QJsonObject& tax = {})
{
    return QJsonObject{{"account", ref(account)}, {"debit", amount}, {"credit", 0}, {"line_tax", tax}};
}

// A stored document with its totals written, as a save stores it.
QJsonObject stored(qint64 id, qint64 type, const QString& date, QJsonObject fields)
{
    // These four inserts replace members of the same name, so the arguments win over what `fields`
    // holds. `fields` is taken by value, which lets invoice() call this again with the same object
    // after changing it.
    fields.insert("id", id);
    fields.insert("_type", type);
    fields.insert("transaction_no", QString("D/%1").arg(id));
    fields.insert("transaction_date", date);
    books::writeTotals(fields, books::totalsOf(fields));
    // settle() works on a list, so the document is settled as a list of one: no payment and no
    // order is in sight. Inside Books this is only a first state, since randomJob() settles the
    // whole list again after the job.
    QList<QJsonObject> alone{fields};
    books::settle(alone);
    return alone.first();
}

QJsonObject person(qint64 id)
{
    return QJsonObject{{"id", id}, {"display_name", QString("Kontak %1").arg(id)}};
}

// Adds up the postings because one document can post to an account several times, as two lines
// with the same income account do. An account without postings gives 0, the same as one whose
// postings cancel out, so a caller that cares about extra accounts has to count them separately.
qint64 sumOf(const QList<books::Posting>& postings, qint64 account)
{
    qint64 sum = 0;
    for (const books::Posting& p : postings)
        sum += p.account == account ? p.cents : 0;
    return sum;
}

// Gives the entry as it would be read from a stored document: the postings are worked out, written
// into `_postings` in their stored form and read back from there. The figures tested through this
// helper therefore depend on the stored form as well. The caller's document is copied and stays
// without `_postings`.
books::Entry entry(const QJsonObject& document, const books::Chart& chart)
{
    QJsonObject posted = document;
    posted.insert("_postings", books::postingsJson(books::postingsOf(document, chart)));
    return books::entryOf(posted);
}

}  // namespace

// Posts one document of each kind on its own and compares the sum per account with figures worked
// out by hand. The documents carry no `_costs`, so goods sold cost what the chart says: 45.000 for
// product 1 and 8.000 for product 3.
TEST(SandboxJournal, EachKindPostsBalancedLinesToTheAccountsOfItsRoles)
{
    const books::Chart c = chart();
    // `cents` must name exactly the accounts whose postings do not cancel out, each once, because
    // its size is compared with the number of such accounts. An empty list states that the
    // document posts nothing.
    struct Case {
        const char* what;
        QJsonObject document;
        QList<std::pair<qint64, qint64>> cents;  // account and what it is debited (negative: credited)
    };
    // The expected figures below are in cents. In the first case the receivable starts from
    // 207.000 + 12.870 of tax + 5.000 of shipping = 224.870, and the withholding (2 % of 207.000)
    // and the deposit come off it. For the bundle, one unit costs 45.000 + 2 x 8.000 = 61.000, so
    // two cost 122.000.
    const QString date = "10/02/2024";
    const Case cases[] = {
        // 2 x 65.000 and a service of 100.000 less a 10 % discount: 207.000 earned, shared by the
        // lines' amounts; PPN 11 % on the first line after the discount; shipping 5.000; a deposit
        // of 30.000 into Kas and a 2 % withholding of 4.140.
        {"sales invoice",
         stored(1, books::kSalesInvoice, date,
                {{"transaction_lines_attributes", QJsonArray{productLine(1, 2, 65000, 0, kPpn), productLine(2, 1, 100000)}},
                 {"discount_type", QJsonObject{{"id", 1}}},
                 {"discount_unit", 10},
                 {"tax_after_discount", true},
                 {"shipping_price", 5000},
                 {"deposit", 30000},
                 {"deposit_to", ref(kCash)},
                 {"witholding_account", ref(kTaxPrepaid)},
                 {"witholding_type", "percent"},
                 {"witholding_value", 2}}),
         {{kReceivable, 22487000 - 414000 - 3000000},
          {kSales, -11700000},
          {kServices, -9000000},
          {kOutputTax, -1287000},
          {kSalesShipping, -500000},
          {kCostOfGoods, 9000000},
          {kInventory, -9000000},
          {kTaxPrepaid, 414000},
          {kCash, 3000000}}},
        {"purchase invoice: kept stock to inventory, a service to its cost, input tax, shipping",
         stored(2, books::kPurchaseInvoice, date,
                {{"transaction_lines_attributes", QJsonArray{productLine(1, 10, 45000, 0, kPpn), productLine(2, 1, 20000)}},
                 {"shipping_price", 10000},
                 {"deposit", 100000},
                 {"refund_from", ref(kBca)}}),
         {{kInventory, 45000000}, {kCostOfGoods, 2000000}, {kInputTax, 4950000}, {kPurchaseShipping, 1000000},
          {kPayable, -52950000 + 10000000}, {kBca, -10000000}}},
        {"expense paid at once with its withholding",
         stored(3, books::kExpense, date,
                {{"transaction_account_lines_attributes", QJsonArray{accountLine(kElectricity, 850000, kPpn)}},
                 {"pay_from", ref(kCash)},
                 {"is_payable", false},
                 {"witholding_account", ref(kTaxWithheld)},
                 {"witholding_type", "value"},
                 {"witholding_value", 17000}}),
         {{kElectricity, 85000000}, {kInputTax, 9350000}, {kCash, -94350000 + 1700000}, {kTaxWithheld, -1700000}}},
        {"expense paid later",
         stored(4, books::kExpense, date,
                {{"transaction_account_lines_attributes", QJsonArray{accountLine(kRent, 450000)}}, {"is_payable", true}}),
         {{kRent, 45000000}, {kPayable, -45000000}}},
        {"received payment with its withholding",
         stored(5, books::kReceivePayment, date,
                {{"records", QJsonArray{QJsonObject{{"transaction_id", 1}, {"amount", 100000}}}},
                 {"deposit_to", ref(kBca)},
                 {"witholding", QJsonObject{{"account_id", kTaxPrepaid}, {"amount", 2000}}}}),
         {{kReceivable, -10000000}, {kBca, 9800000}, {kTaxPrepaid, 200000}}},
        {"sent payment",
         stored(6, books::kPurchasePayment, date,
                {{"records", QJsonArray{QJsonObject{{"transaction_id", 2}, {"amount", 60000}}}}, {"refund_from", ref(kCash)}}),
         {{kPayable, 6000000}, {kCash, -6000000}}},
        {"Receive Money to the sales income with its tax",
         stored(7, books::kBankDeposit, date,
                {{"transaction_account_lines_attributes", QJsonArray{accountLine(kSales, 1500000, kPpn)}},
                 {"deposit_to", ref(kCash)}}),
         {{kCash, 166500000}, {kSales, -150000000}, {kOutputTax, -16500000}}},
        {"Pay Money to the rent",
         stored(8, books::kBankWithdrawal, date,
                {{"transaction_account_lines_attributes", QJsonArray{accountLine(kRent, 450000)}},
                 {"refund_from", ref(kCash)}}),
         {{kRent, 45000000}, {kCash, -45000000}}},
        {"Pay Money with a 2 % withholding: the account pays the rest",
         stored(13, books::kBankWithdrawal, date,
                {{"transaction_account_lines_attributes", QJsonArray{accountLine(kRent, 100000)}},
                 {"refund_from", ref(kCash)},
                 {"witholding_account", ref(kTaxWithheld)},
                 {"witholding_type", "percent"},
                 {"witholding_value", 2}}),
         {{kRent, 10000000}, {kCash, -9800000}, {kTaxWithheld, -200000}}},
        {"Pay Money that pays a bill takes it off payables",
         stored(14, books::kBankWithdrawal, date,
                {{"transaction_account_lines_attributes",
                  QJsonArray{QJsonObject{{"expense", ref(4)}, {"debit", 250000}, {"credit", 0}}}},
                 {"refund_from", ref(kCash)}}),
         {{kPayable, 25000000}, {kCash, -25000000}}},
        {"a sales order's deposit goes into its account out of receivables",
         stored(15, books::kSalesOrder, date,
                {{"transaction_lines_attributes", QJsonArray{productLine(1, 1, 111000)}},
                 {"deposit", 30000},
                 {"deposit_to", ref(kCash)}}),
         {{kCash, 3000000}, {kReceivable, -3000000}}},
        {"a purchase order's deposit comes out of its account into payables",
         stored(16, books::kPurchaseOrder, date,
                {{"transaction_lines_attributes", QJsonArray{productLine(1, 10, 45000)}},
                 {"deposit", 100000},
                 {"refund_from", ref(kBca)}}),
         {{kPayable, 10000000}, {kBca, -10000000}}},
        {"a bundle sold costs its components",
         stored(17, books::kSalesInvoice, date, {{"transaction_lines_attributes", QJsonArray{productLine(4, 2, 95000)}}}),
         {{kReceivable, 19000000}, {kSales, -19000000}, {kCostOfGoods, 2 * (4500000 + 2 * 800000)},
          {kInventory, -2 * (4500000 + 2 * 800000)}}},
        {"transfer",
         stored(9, books::kBankTransfer, date,
                {{"transfer_amount", 250000}, {"refund_from", ref(kCash)}, {"deposit_to", ref(kBca)}}),
         {{kBca, 25000000}, {kCash, -25000000}}},
        {"journal entry",
         stored(10, books::kJournalEntry, date,
                {{"transaction_account_lines_attributes",
                  QJsonArray{QJsonObject{{"account", ref(kCash)}, {"debit", 700}, {"credit", 0}},
                             QJsonObject{{"account", ref(kEquity)}, {"debit", 0}, {"credit", 700}}}}}),
         {{kCash, 70000}, {kEquity, -70000}}},
        {"a draft posts nothing",
         stored(11, books::kSalesInvoice, date,
                {{"transaction_lines_attributes", QJsonArray{productLine(1, 1, 65000)}}, {"_needs_approval", true}}),
         {}},
        {"an order posts nothing",
         stored(12, books::kSalesOrder, date, {{"transaction_lines_attributes", QJsonArray{productLine(1, 1, 65000)}}}),
         {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const QList<books::Posting> postings = books::postingsOf(k.document, c);
        books::AccountTotals totals;
        books::addTo(totals, postings);
        EXPECT_TRUE(books::isBalanced(totals));
        // Counting the accounts that moved catches a posting to an account the case does not list.
        // The sums below look only at the listed accounts and would miss it.
        qsizetype accounts = 0;
        for (auto it = totals.begin(); it != totals.end(); ++it)
            accounts += it.value() != 0 ? 1 : 0;
        EXPECT_EQ(accounts, k.cents.size());
        for (const auto& [account, cents] : k.cents)
            EXPECT_EQ(sumOf(postings, account), cents) << "account " << account;
        // The stored form reads back the same.
        const QList<books::Posting> back = books::postingsFromJson(books::postingsJson(postings));
        // This has to be an ASSERT: the loop indexes both lists by the same position and would run
        // past the end of a shorter one.
        ASSERT_EQ(back.size(), postings.size());
        for (qsizetype i = 0; i < back.size(); ++i)
            EXPECT_EQ(back[i].cents, postings[i].cents);
    }
}

// The postings a document is stored with are one text, read back to the same postings, every member
// exact; a stored form that is not such a text reads as no postings rather than as some of them.
TEST(SandboxJournal, StoredPostingsReadBackExactly)
{
    // The large amounts are far above 2^53, the limit up to which a double holds every whole
    // number, so a form that passed them through JSON numbers would bring back another value. The
    // remaining rows add the smallest amounts of either sign, a group other than 0 and different
    // parts, so that a swapped or dropped member shows.
    const QList<books::Posting> postings{{kReceivable, 922337203685477580LL, 0, books::Part::Main},
                                         {kSales, -922337203685477580LL, 0, books::Part::Line},
                                         {kCostOfGoods, 1, 3, books::Part::Cost},
                                         {kInventory, -1, 3, books::Part::Deposit}};
    const QJsonValue stored = books::postingsJson(postings);
    ASSERT_TRUE(stored.isString());
    const QList<books::Posting> back = books::postingsFromJson(stored);
    ASSERT_EQ(back.size(), postings.size());
    for (qsizetype i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].account, postings[i].account) << i;
        EXPECT_EQ(back[i].cents, postings[i].cents) << i;
        EXPECT_EQ(back[i].group, postings[i].group) << i;
        EXPECT_EQ(back[i].part, postings[i].part) << i;
    }
    // An empty list has to survive the round trip too, since drafts and plain orders are stored
    // with no postings.
    EXPECT_TRUE(books::postingsFromJson(books::postingsJson({})).isEmpty());
    // The stored text holds four whole numbers for a posting. "1 2 0" lacks the last one, and "1 2
    // 0 0 3" is a complete posting with a number left over, which must not read as one posting.
    // The last value is greater than the largest qint64, 9223372036854775807, and must be rejected
    // rather than cut to fit.
    for (const QJsonValue& bad : {QJsonValue(), QJsonValue(QJsonArray{QJsonArray{1, 2, 0, 0}}), QJsonValue(7),
                                  QJsonValue("1 2 0"), QJsonValue("1 2 0 0 3"), QJsonValue("1 x 0 0"),
                                  QJsonValue("1 2.5 0 0"), QJsonValue("1 99999999999999999999 0 0")})
        EXPECT_TRUE(books::postingsFromJson(bad).isEmpty()) << bad.toVariant().toString().toStdString();
}

// Reads the reports from four documents that affect one another: a sale, an expense paid from
// kCash, a withdrawal from kBca and a part payment of the sale into kBca. All the expected figures
// below come from these four, so a change to one of them moves several checks at once.
TEST(SandboxJournal, FiguresReadThePostings)
{
    const books::Chart c = chart();
    const QList<books::Entry> entries{
        entry(stored(1, books::kSalesInvoice, "15/03/2024",
                     {{"transaction_lines_attributes", QJsonArray{productLine(1, 2, 65000, 0, kPpn), productLine(2, 1, 150000)}},
                      {"discount_type", QJsonObject{{"id", 2}}},
                      {"discount_unit", 28000},
                      {"shipping_price", 10000},
                      {"person", person(201)}}),
              c),
        entry(stored(2, books::kExpense, "20/03/2024",
                     {{"transaction_account_lines_attributes",
                       QJsonArray{accountLine(kElectricity, 850000, kPpn), accountLine(kInterest, 20000)}},
                      {"pay_from", ref(kCash)}}),
              c),
        entry(stored(3, books::kBankWithdrawal, "21/03/2024",
                     {{"transaction_account_lines_attributes", QJsonArray{accountLine(kRent, 450000)}}, {"refund_from", ref(kBca)}}),
              c),
        entry(stored(4, books::kReceivePayment, "22/03/2024",
                     {{"records", QJsonArray{QJsonObject{{"transaction_id", 1}, {"amount", 100000}}}}, {"deposit_to", ref(kBca)}}),
              c),
    };
    // 280.000 of lines less a 28.000 discount, shared 117.000 and 135.000; the tax is no income,
    // the shipping its own; the kept product costs 2 x 45.000.
    const books::ProfitAndLoss report = books::profitAndLossOf(entries, c);
    // The figures are positive for income and for costs alike; netIncome() is where the costs are
    // taken off. The discount of 28.000 is a tenth of the lines, so each line keeps nine tenths:
    // 130.000 becomes 117.000 and 150.000 becomes 135.000.
    const std::pair<qint64, double> accounts[] = {{kSales, 117000},      {kServices, 135000}, {kSalesShipping, 10000},
                                                  {kCostOfGoods, 90000}, {kElectricity, 850000}, {kInterest, 20000},
                                                  {kRent, 450000}};
    for (const auto& [account, figure] : accounts)
        EXPECT_DOUBLE_EQ(report.accounts.value(account), figure) << "account " << account;
    // Income counts the shipping: 117.000 + 135.000 + 10.000. salesIncome() below leaves it out
    // and gives 252.000.
    EXPECT_DOUBLE_EQ(report.income, 262000);
    EXPECT_DOUBLE_EQ(report.netIncome(), 262000 - 90000 - 850000 - 450000 - 20000);
    EXPECT_DOUBLE_EQ(books::salesIncome(entries), 252000);

    // Balances in each account's own sign, a parent holding its children's; its register lists
    // them too.
    books::AccountTotals totals;
    for (const books::Entry& e : entries)
        books::addTo(totals, e.postings);
    const QHash<qint64, double> balances = books::balancesOf(totals, c);
    // kBca took in 100.000 and paid out 450.000, so it stands at -350.000. kBank shows the same
    // figure only because it holds its child's balance.
    EXPECT_DOUBLE_EQ(balances.value(kBca), 100000 - 450000);
    EXPECT_DOUBLE_EQ(balances.value(kBank), 100000 - 450000);
    // The tax is 11 % of 130.000, the line before its discount, as this sale does not set
    // `tax_after_discount`. The first test sets it and taxes 117.000.
    EXPECT_DOUBLE_EQ(balances.value(kOutputTax), 14300);
    // The sale comes to 252.000 + 14.300 of tax + 10.000 of shipping = 276.300, of which the
    // payment settled 100.000.
    EXPECT_DOUBLE_EQ(balances.value(kReceivable), 276300 - 100000);
    // The parent's register has to give the child's rows under the child's own account, in the
    // order of the entries: the withdrawal of the 21st and then the payment of the 22nd.
    const QList<books::RegisterRow> bank = books::registerOf(entries, kBank, c);
    ASSERT_EQ(bank.size(), 2);
    EXPECT_EQ(bank[0].document, 3);
    EXPECT_EQ(bank[0].account, kBca);
    EXPECT_DOUBLE_EQ(bank[0].credit, 450000);
    EXPECT_DOUBLE_EQ(bank[1].debit, 100000);

    // The cash flow: each movement under the account on its other side.
    const books::CashFlow flow = books::cashFlowOf(entries, 1000000, c);
    // Only documents that move cash count. The sale itself moves none, so kSales must be absent
    // and not merely 0; its payment shows under kReceivable instead.
    EXPECT_DOUBLE_EQ(flow.byAccount.value(kReceivable), 100000);
    EXPECT_DOUBLE_EQ(flow.byAccount.value(kRent), -450000);
    EXPECT_DOUBLE_EQ(flow.byAccount.value(kElectricity), -850000);
    EXPECT_DOUBLE_EQ(flow.byAccount.value(kInputTax), -93500);
    EXPECT_FALSE(flow.byAccount.contains(kSales));
    // The expense took 850.000 + 93.500 of tax + 20.000 = 963.500 out of kCash, which leaves the
    // closing cash at -313.500.
    EXPECT_DOUBLE_EQ(flow.closing(), 1000000 + 100000 - 450000 - 963500);
}

namespace {

// Turns an amount into whole cents so that sums can be compared exactly. Rounding is needed
// because a double often lies just beside the amount: 0.29 * 100 is 28.999999999999996, which a
// plain cast would cut to 28.
qint64 cents(double amount)
{
    return qint64(std::llround(amount * 100));
}

// What payments paid on each document, what each invoice made from an order took of the order's
// advance (its deposit and payments, the order's invoices oldest first, each up to its balance
// due), and what is left of each order's advance for no invoice: worked out here on their own,
// as the identities read them.
struct Advances {
    QHash<qint64, qint64> paid;   // document -> cents paid on it by payments and withdrawals
    QHash<qint64, qint64> taken;  // invoice -> cents it took of its order's advance
    QHash<qint64, qint64> left;   // order -> cents of its advance no invoice took
    // What the orders of one side hold for no invoice.
    qint64 leftOf(const QList<QJsonObject>& documents, bool sales) const
    {
        // `left` has no member for a draft order, and value() then gives 0, so drafts add nothing.
        // The second comparison in the condition keeps sales orders when `sales` is true and
        // purchase orders when it is false.
        qint64 sum = 0;
        for (const QJsonObject& d : documents) {
            if (books::isOrder(d["_type"].toInteger()) && (d["_type"].toInteger() == books::kSalesOrder) == sales)
                sum += left.value(d["id"].toInteger());
        }
        return sum;
    }
};

// Works in passes because the order of the list says nothing about who pays whom: the payments of
// all documents are summed first, then added to the orders, and only then do the invoices draw on
// them. Take an order with a deposit of 30.000 and a payment of 20.000, invoiced at 40.000 and
// 25.000: the first invoice takes 40.000, the second the last 10.000, and nothing is left.
Advances advancesOf(const QList<QJsonObject>& documents)
{
    Advances a;
    for (const QJsonObject& d : documents) {
        // A draft neither pays nor holds an advance until it is approved.
        if (books::isDraft(d))
            continue;
        for (const auto& [id, amount] : books::paysOf(d))
            a.paid[id] += cents(amount);
        if (books::isOrder(d["_type"].toInteger()))
            a.left[d["id"].toInteger()] += cents(d["deposit"].toDouble());
    }
    // This needs its own loop: added in the loop above, a payment that stands after its order in
    // the list would be missed.
    for (const QJsonObject& d : documents) {
        if (books::isOrder(d["_type"].toInteger()) && !books::isDraft(d))
            a.left[d["id"].toInteger()] += a.paid.value(d["id"].toInteger());
    }
    QList<QJsonObject> invoices;
    for (const QJsonObject& d : documents) {
        const qint64 type = d["_type"].toInteger();
        if ((type == books::kSalesInvoice || type == books::kPurchaseInvoice) && d["_order_id"].toInteger() > 0 &&
            !books::isDraft(d))
            invoices << d;
    }
    // Ids are handed out in rising order, so the lowest id is the invoice made first, whatever its
    // date. An edited invoice keeps its id and with it its turn.
    std::sort(invoices.begin(), invoices.end(), [](const QJsonObject& x, const QJsonObject& y) { return x["id"].toInteger() < y["id"].toInteger(); });
    for (const QJsonObject& d : invoices) {
        const qint64 order = d["_order_id"].toInteger();
        // An invoice takes no more than the order still has and no more than its own balance due,
        // counted before its own payments. A balance due below 0 takes nothing, where it would
        // otherwise add to the advance.
        const qint64 taken = std::min(a.left.value(order), std::max<qint64>(0, cents(d["_due"].toDouble())));
        a.taken[d["id"].toInteger()] = taken;
        a.left[order] -= taken;
    }
    return a;
}

// The service's store holding `documents` as they stand, for its rules.
std::unique_ptr<DemoStore> storeOf(const QList<QJsonObject>& documents)
{
    // A new store is built at each call, so the rules are asked about the list as it stands at
    // that moment and nothing they do reaches `documents`. The index is set up while the store is
    // still empty, and the documents go in after that, as in payDraft().
    auto store = std::make_unique<DemoStore>();
    documentindex::keep(*store);
    for (const QJsonObject& d : documents)
        store->insert("documents", d);
    return store;
}

// A run of random jobs on a list of stored documents, as the service's routes make them: a job
// the service refuses changes nothing.
class Books {
public:
    // The seed fixes the whole run, so a failing sequence can be run again by its number. That
    // holds for one build of the test: the standard leaves the distribution's algorithm to the
    // library, and the order in which a call's arguments draw their numbers to the compiler.
    explicit Books(unsigned seed) : random_(seed) {}

    QList<QJsonObject> documents;
    // The leading `::` is needed because inside the class `chart` means this member, which hides
    // the function of that name.
    books::Chart chart = ::chart();

    // Draws one of 17 numbers, so a job with two cases comes up twice as often as one with a
    // single case. 13 and 16 have no case and fall to the plain delete. A job that finds no
    // document to work on returns without a change, and the identities are checked all the same.
    void randomJob()
    {
        const int job = pick(0, 16);
        switch (job) {
        case 0:
        case 1: save(invoice(books::kSalesInvoice)); break;
        case 2: buy(); break;
        case 3: editInvoice(); break;
        case 4:
        case 5: pay(); break;
        case 6: deleteOne(true); break;
        case 7: convertOrder(); break;
        case 8: approve(); break;
        case 9: save(bankDocument(books::kBankDeposit)); break;
        case 10: save(bankDocument(books::kBankWithdrawal)); break;
        case 11: save(transfer()); break;
        case 12: save(expense()); break;
        case 14: payBills(); break;
        case 15: payDraft(); break;
        default: deleteOne(false); break;
        }
        // The jobs read `remaining`, `remaining_quantity` and the status of stored documents, and
        // a payment or invoice changes those of other documents. Settling the whole list here lets
        // the next job and the identities see them up to date.
        books::settle(documents);
    }

private:
    // Both ends are included, and `low` must not be above `high`. Callers that pick from a list
    // therefore return early when it is empty, as pick(0, -1) would break the distribution's
    // precondition.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    // Gives the 90 days from 1 January to 30 March 2024. expectIdentities() looks at February, so
    // documents fall before, within and after its period.
    QString date() { return QDate(2024, 1, 1).addDays(pick(0, 89)).toString("dd/MM/yyyy"); }
    qint64 cash() { return chance(50) ? kCash : kBca; }
    // Gives steps of 500, and in three cases out of ten some odd cents on top, so that discounts,
    // taxes and shares have something to round. amount(10, 400) runs from 5.000 to 200.000,99.
    double amount(int low, int high) { return pick(low, high) * 500.0 + (chance(30) ? pick(1, 99) / 100.0 : 0); }

    QJsonObject tax()
    {
        const int which = pick(0, 3);
        return which == 0 ? kPpn : which == 1 ? kPpnAndPb1 : QJsonObject();
    }

    // Replaces the document with the same id where it stands, or appends a new one, which keeps
    // ids unique in the list. It asks no rule and settles nothing: the caller has to check for
    // refusals first, and randomJob() settles afterwards.
    void save(const QJsonObject& document)
    {
        for (QJsonObject& d : documents) {
            if (d["id"] == document["id"]) {
                d = document;
                return;
            }
        }
        documents.append(document);
    }

    QJsonArray randomLines()
    {
        QJsonArray lines;
        // The number of lines is drawn once, when the loop starts. Products 1 to 4 include the
        // service and the bundle, and one quantity in five is halved, so stock also moves by parts
        // of a unit.
        for (int i = pick(1, 3); i > 0; --i)
            lines.append(productLine(pick(1, 4), pick(1, 5) * (chance(20) ? 0.5 : 1), amount(10, 400),
                                     chance(30) ? pick(1, 50) : 0, tax()));
        return lines;
    }

    // Makes an invoice or an order of the given type. Lines passed in `fields` are kept, but the
    // contact is always drawn anew, so an edit may move an invoice to another customer. An `id` of
    // 0 asks for the next free id; a greater one rebuilds that document.
    QJsonObject invoice(qint64 type, QJsonObject fields = {}, qint64 id = 0)
    {
        const bool sales = type == books::kSalesInvoice || type == books::kSalesOrder;
        if (!fields.contains("transaction_lines_attributes"))
            fields.insert("transaction_lines_attributes", randomLines());
        fields.insert("person", person(sales ? pick(201, 203) : 205));
        if (chance(40)) {
            const bool percent = chance(50);
            fields.insert("discount_type", QJsonObject{{"id", percent ? 1 : 2}});
            fields.insert("discount_unit", percent ? pick(1, 30) : pick(1, 20) * 100);
            fields.insert("tax_after_discount", chance(50));
        }
        if (chance(30))
            fields.insert("shipping_price", amount(1, 20));
        if (chance(30)) {
            fields.insert("witholding_account", ref(sales ? kTaxPrepaid : kTaxWithheld));
            fields.insert("witholding_type", "percent");
            fields.insert("witholding_value", 2);
        }
        // An order's deposit too: its invoices count it as paid.
        if (chance(25)) {
            fields.insert("deposit", amount(1, 10));
            fields.insert(sales ? "deposit_to" : "refund_from", ref(cash()));
        }
        if (chance(15))
            fields.insert("_needs_approval", true);
        QJsonObject document = stored(id > 0 ? id : ++next_, type, date(), fields);
        // A deposit is never more than what is left to pay.
        if (document["remaining"].toDouble() <= 0 && document["deposit"].toDouble() > 0) {
            // The deposit has already gone into the totals, so the document is built again without
            // it. It keeps its id and date; drawing them again would use up another id and move
            // the document to another day.
            fields.remove("deposit");
            document = stored(document["id"].toInteger(), type, document["transaction_date"].toString(), fields);
        }
        return document;
    }

    // Gives positions rather than documents, so that deleteOne() can remove by them. They hold
    // only until the list changes.
    QList<qsizetype> indexesOf(const std::function<bool(const QJsonObject&)>& keep) const
    {
        QList<qsizetype> found;
        for (qsizetype i = 0; i < documents.size(); ++i) {
            if (keep(documents[i]))
                found.append(i);
        }
        return found;
    }

    // Picks one of the matching documents at random, or nothing when none matches. The result is a
    // copy: a change to it reaches the books only through save().
    template <typename Keep>
    std::optional<QJsonObject> any(Keep keep)
    {
        const QList<qsizetype> found = indexesOf(keep);
        if (found.isEmpty())
            return std::nullopt;
        return documents[found[pick(0, int(found.size()) - 1)]];
    }

    static qint64 typeOf(const QJsonObject& d) { return d["_type"].toInteger(); }

    void editInvoice()
    {
        const auto document = any([](const QJsonObject& d) {
            return typeOf(d) == books::kSalesInvoice || typeOf(d) == books::kPurchaseInvoice;
        });
        if (!document)
            return;
        // The edit keeps the approval state. `document` is const, so reading a member it lacks
        // gives an undefined value without adding it, and a QJsonObject leaves out a member set to
        // undefined: an invoice that never needed approval gets neither member here.
        QJsonObject fields{{"_needs_approval", (*document)["_needs_approval"]}, {"_approved", (*document)["_approved"]}};
        // An invoice made from an order keeps its order and its lines, since fresh random lines
        // would no longer match what the order had left to invoice.
        if ((*document).contains("_order_id")) {
            fields.insert("_order_id", (*document)["_order_id"]);
            fields.insert("transaction_lines_attributes", (*document)["transaction_lines_attributes"]);
        }
        // An edit below what payments paid, to another contact or after them is refused.
        const QJsonObject edited = invoice(typeOf(*document), fields, (*document)["id"].toInteger());
        // The rules see the books before the edit, the edited invoice and the stored one it
        // replaces. An empty list of refusals means the edit is accepted; otherwise it is dropped.
        if (book_rules::documentRefusals(*storeOf(documents), edited, document).isEmpty())
            save(edited);
    }

    void pay()
    {
        const auto document = any([](const QJsonObject& d) {
            return books::isPayable(typeOf(d)) && !books::isDraft(d) && d["remaining"].toDouble() > 0;
        });
        if (!document)
            return;
        const qint64 type = typeOf(*document);
        const bool sales = type == books::kSalesInvoice || type == books::kSalesOrder;
        const double left = (*document)["remaining"].toDouble();
        // Half of the payments settle the rest in full. The others pay 10 to 90 % of it, cut down
        // to whole cents: 33 % of 1.234,56 is 407,4048 and becomes 407,40.
        const double paid = chance(50) ? left : std::floor(left * pick(10, 90)) / 100;
        // A part of a very small rest is cut to nothing: half of 0,01 gives 0, and such a payment
        // is not made.
        if (paid <= 0)
            return;
        QJsonObject fields{{"records", QJsonArray{QJsonObject{{"transaction_id", (*document)["id"]}, {"amount", paid}}}},
                           {sales ? "deposit_to" : "refund_from", ref(cash())},
                           {"person", (*document)["person"]}};
        // A withholding of 2 %, cut down to whole cents: 407,40 gives 8,14. The whole amount still
        // counts as paid on the document; only the account receives or pays that much less.
        if (chance(20))
            fields.insert("witholding", QJsonObject{{"account_id", sales ? kTaxPrepaid : kTaxWithheld},
                                                    {"amount", std::floor(paid * 2) / 100}});
        const qint64 payment = books::isOrder(type)
                                   ? (sales ? books::kSalesOrderPayment : books::kPurchaseOrderPayment)
                                   : (sales ? books::kReceivePayment : books::kPurchasePayment);
        save(stored(++next_, payment, date(), fields));
    }

    // A purchase, dated like any document before or after the others (and now and then at a price
    // of 0), into one of two warehouses: what a unit is worth moves from its day on, and each sale
    // after it costs what its goods are worth then.
    void buy()
    {
        QJsonArray lines;
        // Four lines in five buy product 1 or 3, the two kept in stock (1 + 2 x 0 or 1). The rest
        // buy the bundle, which has no stock of its own, so its purchase must leave the stock as
        // it is.
        for (int i = pick(1, 2); i > 0; --i)
            lines.append(productLine(chance(80) ? 1 + 2 * pick(0, 1) : 4, pick(1, 8), chance(15) ? 0 : amount(10, 400),
                                     chance(20) ? pick(1, 30) : 0, tax()));
        // One the service would refuse (a discount above a subtotal of nothing) is not stored.
        const QJsonObject bought =
            invoice(books::kPurchaseInvoice, {{"transaction_lines_attributes", lines}, {"warehouse", ref(pick(1, 2))}});
        // Nothing is replaced, hence the empty third argument. A refused purchase has already used
        // its id, which leaves a gap in the numbers and matters to nothing.
        if (book_rules::documentRefusals(*storeOf(documents), bought, std::nullopt).isEmpty())
            save(bought);
    }

    // A withdrawal that pays expenses waiting for their payment, each at most what is left of it.
    void payBills()
    {
        // Dated no earlier than any expense it pays.
        const QString paying = date();
        // The dates are compared as dates: as text in this format, "02/03/2024" would come before
        // "15/01/2024".
        const QDate day = QDate::fromString(paying, "dd/MM/yyyy");
        QJsonArray lines;
        for (const QJsonObject& d : documents) {
            if (typeOf(d) == books::kExpense && d["is_payable"].toBool() && !books::isDraft(d) &&
                d["remaining"].toDouble() > 0 && QDate::fromString(d["transaction_date"].toString(), "dd/MM/yyyy") <= day &&
                chance(60)) {
                const double left = d["remaining"].toDouble();
                lines.append(QJsonObject{{"expense", ref(d["id"].toInteger())},
                                         {"debit", chance(50) ? left : std::floor(left * pick(10, 90)) / 100},
                                         {"credit", 0}});
            }
        }
        if (lines.isEmpty())
            return;
        QJsonObject fields{{"transaction_account_lines_attributes", lines}, {"refund_from", ref(cash())}};
        if (chance(30)) {
            fields.insert("witholding_account", ref(kTaxWithheld));
            fields.insert("witholding_type", "percent");
            fields.insert("witholding_value", 2);
        }
        // The day drawn at the start is used again. A new date() here could fall before an expense
        // chosen because it was not later than `paying`.
        save(stored(++next_, books::kBankWithdrawal, paying, fields));
    }

    // A payment of a document waiting for its approval is refused, and nothing changes.
    void payDraft()
    {
        const auto draft = any([](const QJsonObject& d) { return books::isPayable(typeOf(d)) && books::isDraft(d); });
        if (!draft)
            return;
        // The refusal is only tried out: the store is a local copy, and no payment is saved
        // whatever the answer is.
        DemoStore store;
        documentindex::keep(store);
        for (const QJsonObject& d : documents)
            store.insert("documents", d);
        const bool sales = typeOf(*draft) == books::kSalesInvoice || typeOf(*draft) == books::kSalesOrder;
        // The body has the shape of a request, with `records_attributes` where a stored payment
        // has `records`. Its date is later than any that date() gives, so the payment does not
        // come before the draft it names.
        const QJsonObject body{
            {"records_attributes", QJsonArray{QJsonObject{{"transaction_id", (*draft)["id"]}, {"amount", 1000}}}},
            {"transaction_date", "31/12/2024"}};
        const std::optional<QJsonObject> none;
        const QStringList refusals = book_rules::recordRefusals(
            {store, sales ? books::kReceivePayment : books::kPurchasePayment, body, none});
        // The refusals are joined and searched, so the expected one may stand among others.
        EXPECT_TRUE(refusals.join("|").contains("is waiting for approval and cannot be paid yet"))
            << refusals.join("|").toStdString();
    }

    // Deletes a payment (`payment`) or a document nothing points at and the service deletes: what
    // orders were paid in advance is never left for no invoice by a delete.
    void deleteOne(bool payment)
    {
        // Built once, outside the condition, because the condition runs for each document and
        // would otherwise fill a new store each time.
        const auto store = storeOf(documents);
        const auto document = any([&](const QJsonObject& d) {
            if (book_rules::documentDeleteRefusal(*store, d))
                return false;
            // A withdrawal that pays bills counts as a payment here too, although isPayment() is
            // about other types: the second half of the test finds it by what it pays.
            if ((books::isPayment(typeOf(d)) || !books::paysOf(d).isEmpty()) != payment)
                return false;
            // A document that another one pays, or an order that an invoice was made from, stays.
            // Removing it would leave the other pointing at an id that no longer exists.
            for (const QJsonObject& other : documents) {
                for (const auto& [paid, amount] : books::paysOf(other)) {
                    if (paid == d["id"].toInteger())
                        return false;
                }
                if (other["_order_id"] == d["id"])
                    return false;
            }
            return true;
        });
        if (!document)
            return;
        const Advances before = advancesOf(documents);
        documents.removeAt(indexesOf([&](const QJsonObject& d) { return d["id"] == (*document)["id"]; }).first());
        // randomJob() settles only after the whole job, so the list is settled here before the
        // advances are read a second time.
        books::settle(documents);
        const Advances after = advancesOf(documents);
        // Both sums run over the documents that remain, so the advance of an order that was itself
        // deleted counts on neither side. What the check catches is a deleted invoice handing its
        // share back: if it had taken 30.000 of its order's deposit, `after` would be 30.000
        // higher.
        for (const bool sales : {true, false})
            EXPECT_LE(after.leftOf(documents, sales), before.leftOf(documents, sales))
                << "deleting " << (*document)["id"].toInteger() << " left an order's advance for no invoice";
    }

    // Makes an order, or an invoice of what is left of one.
    void convertOrder()
    {
        const auto order = any([](const QJsonObject& d) {
            return books::isOrder(typeOf(d)) && d["transaction_status"]["id"].toInteger() != books::kClosed;
        });
        // Without an open order, and in three cases out of ten even with one, a new order is made,
        // so that there are orders to convert later on.
        if (!order || chance(30)) {
            save(invoice(chance(70) ? books::kSalesOrder : books::kPurchaseOrder));
            return;
        }
        QJsonArray lines;
        for (const QJsonValue& value : (*order)["transaction_lines_attributes"].toArray()) {
            const QJsonObject line = value.toObject();
            const double left = line["remaining_quantity"].toDouble();
            // Lines already invoiced in full are passed over. The others are invoiced whole or by
            // half, rounded up (3 of 5), so that one order can end up with several invoices
            // sharing its advance. Price, discount and tax are the order's.
            if (left > 0)
                lines.append(productLine(line["product"]["id"].toInteger(), chance(50) ? left : std::ceil(left / 2),
                                         line["rate"].toDouble(), line["discount"].toDouble(), line["line_tax"].toObject()));
        }
        if (lines.isEmpty())
            return;
        const qint64 type = typeOf(*order) == books::kSalesOrder ? books::kSalesInvoice : books::kPurchaseInvoice;
        save(invoice(type, {{"_order_id", (*order)["id"]}, {"transaction_lines_attributes", lines}}));
    }

    void approve()
    {
        auto document = any([](const QJsonObject& d) { return books::isDraft(d); });
        if (!document)
            return;
        // `_needs_approval` stays as it is; the document stops being a draft through `_approved`.
        // That is why editInvoice() has to carry both over.
        document->insert("_approved", true);
        save(*document);
    }

    QJsonObject bankDocument(qint64 type)
    {
        const bool in = type == books::kBankDeposit;
        QJsonArray lines;
        for (int i = pick(1, 2); i > 0; --i) {
            // Money coming in goes to income accounts and money going out to expense accounts, so
            // both kinds change the net income as well as the cash.
            const qint64 account = in ? (chance(60) ? kSales : kServices) : (chance(50) ? kRent : kElectricity);
            lines.append(accountLine(account, amount(10, 3000), chance(30) ? kPpn : QJsonObject()));
        }
        QJsonObject fields{{"transaction_account_lines_attributes", lines}, {in ? "deposit_to" : "refund_from", ref(cash())}};
        if (!in && chance(30)) {
            fields.insert("witholding_account", ref(kTaxWithheld));
            fields.insert("witholding_type", chance(50) ? "percent" : "value");
            fields.insert("witholding_value", chance(50) ? 2 : 1000);
        }
        return stored(++next_, type, date(), fields);
    }

    QJsonObject transfer()
    {
        // One draw decides both ends, so the money always moves between two different accounts.
        const bool fromCash = chance(50);
        return stored(++next_, books::kBankTransfer, date(),
                      {{"transfer_amount", amount(10, 2000)},
                       {"refund_from", ref(fromCash ? kCash : kBca)},
                       {"deposit_to", ref(fromCash ? kBca : kCash)}});
    }

    QJsonObject expense()
    {
        // Three expenses in ten wait for their payment. They are the bills that payBills() looks
        // for and count as payables; the others leave the cash account at once.
        QJsonObject fields{{"transaction_account_lines_attributes",
                            QJsonArray{accountLine(chance(50) ? kElectricity : kInterest, amount(10, 2000), tax())}},
                           {"is_payable", chance(30)},
                           {"pay_from", ref(cash())},
                           {"person", person(206)}};
        if (chance(25)) {
            // Drawn once and used for both members, so that 2 goes with a percentage and 1000 with
            // a fixed value.
            const bool percent = chance(50);
            fields.insert("witholding_account", ref(kTaxWithheld));
            fields.insert("witholding_type", percent ? "percent" : "value");
            fields.insert("witholding_value", percent ? 2 : 1000);
        }
        if (chance(15))
            fields.insert("_needs_approval", true);
        return stored(++next_, books::kExpense, date(), fields);
    }

    std::mt19937 random_;
    // The last id given out. It is raised before use, so ids start at 1 and 0 stays free to mean a
    // new document in invoice() and no order in advancesOf().
    qint64 next_ = 0;
};

// Checks every identity of the books on the documents as they stand; `where` names the job.
void expectIdentities(const Books& b, const std::string& where)
{
    SCOPED_TRACE(where);
    const books::Chart& c = b.chart;
    const QDate start(2024, 2, 1), end(2024, 2, 29);
    // What the goods sold cost, at the running average of their day, as the store keeps it.
    const books::Stock stock = books::stockOfDocuments(b.documents, c);
    QList<books::Entry> all, before, period, untilEnd;
    QList<QJsonObject> periodDocuments;
    // `d` is a copy on purpose: `_costs` is added for the postings only and must not get into the
    // documents under test.
    for (QJsonObject d : b.documents) {
        if (d["_type"].toInteger() == books::kSalesInvoice || d["_type"].toInteger() == books::kPurchaseInvoice)
            d.insert("_costs", books::costsJson(stock.costs.value(d["id"].toInteger())));
        const books::Entry e = entry(d, c);
        all << e;
        // The lists overlap: `untilEnd` is `before` and `period` together. The checks on opening,
        // movement and closing figures rest on that.
        if (e.date < start)
            before << e;
        if (e.date <= end)
            untilEnd << e;
        if (e.date >= start && e.date <= end) {
            period << e;
            periodDocuments << d;
        }
        books::AccountTotals own;
        books::addTo(own, e.postings);
        // ASSERT leaves this function only, not the test. The test sees the failure through
        // HasFailure() and stops there.
        ASSERT_TRUE(books::isBalanced(own)) << "document " << e.document;
    }
    const auto totalsOf = [](const QList<books::Entry>& entries) {
        books::AccountTotals totals;
        for (const books::Entry& e : entries)
            books::addTo(totals, e.postings);
        return totals;
    };
    const books::AccountTotals atEnd = totalsOf(untilEnd), atStart = totalsOf(before);
    EXPECT_TRUE(books::isBalanced(totalsOf(all)));

    // The balance sheet on the period's end balances with the period's net income as its current
    // earnings.
    const QHash<qint64, double> balances = books::balancesOf(atEnd, c);
    // Assets on one side, liabilities and equity on the other. Each balance is in its account's
    // own sign, so both sums are normally positive and can be compared directly.
    qint64 assets = 0, claims = 0;
    for (auto it = balances.begin(); it != balances.end(); ++it) {
        // A child is passed over because its parent's balance already holds it; kBca would count
        // twice otherwise. Income and cost accounts are passed over because the earnings in the
        // check below stand for them.
        if (c.parents.contains(it.key()) || c.isProfitAndLoss(it.key()))
            continue;
        (c.categories.value(it.key()) <= books::kDepreciationCategory ? assets : claims) += cents(it.value());
    }
    const double current = books::profitAndLossOf(period, c).netIncome();
    // What the books earned before the period is still in no equity account, so it is added next
    // to the period's own net income.
    EXPECT_EQ(assets, claims + cents(books::earningsOf(atStart, c)) + cents(current));
    EXPECT_EQ(cents(current), cents(books::earningsOf(atEnd, c)) - cents(books::earningsOf(atStart, c)));

    // Each account's balance is its register.
    for (auto it = c.categories.begin(); it != c.categories.end(); ++it) {
        // Walks the chart rather than the balances, so accounts without any posting are checked
        // too and must come to 0. The register gives debits less credits, and the sign is turned
        // for accounts that grow by credits. For kBank the rows are those of kBca.
        qint64 sum = 0;
        for (const books::RegisterRow& row : books::registerOf(untilEnd, it.key(), c))
            sum += cents(row.debit) - cents(row.credit);
        EXPECT_EQ(c.isDebitNatured(it.key()) ? sum : -sum, cents(balances.value(it.key()))) << "account " << it.key();
    }

    // Each invoice's balance due and status: its balance due less what its payments paid and,
    // for an invoice made from an order, what it takes of the order's advance (the order's deposit
    // and payments), the order's invoices oldest first.
    const Advances advances = advancesOf(b.documents);
    const QHash<qint64, qint64>& paid = advances.paid;
    QList<QJsonObject> invoices;
    for (const QJsonObject& d : b.documents) {
        const qint64 type = d["_type"].toInteger();
        if (type == books::kSalesInvoice || type == books::kPurchaseInvoice || (type == books::kExpense && d["is_payable"].toBool()))
            invoices << d;
    }
    std::sort(invoices.begin(), invoices.end(), [](const QJsonObject& x, const QJsonObject& y) { return x["id"].toInteger() < y["id"].toInteger(); });
    for (const QJsonObject& d : invoices) {
        const qint64 id = d["id"].toInteger();
        const qint64 due = cents(d["_due"].toDouble());
        const qint64 taken = advances.taken.value(id);
        const qint64 left = due - paid.value(id) - taken;
        // Payments and the share of the advance can together exceed the balance due; the document
        // then shows 0 left, not a negative rest.
        EXPECT_EQ(cents(d["remaining"].toDouble()), std::max<qint64>(0, left)) << "invoice " << id;
        const qint64 status = d["transaction_status"]["id"].toInteger();
        // The order of the cases matters. A purchase at a price of 0 has nothing due and nothing
        // paid: it must read as paid, so that case comes before the one for open. With 100.000 due
        // and 40.000 paid, 60.000 is left and the status is partial.
        const qint64 expected = books::isDraft(d)                    ? books::kDraft
                                : left <= 0                          ? books::kPaid
                                : paid.value(id) + taken == 0        ? books::kOpen
                                                                     : books::kPartial;
        EXPECT_EQ(status, expected) << "invoice " << id;
    }

    // What customers owe and what is owed to vendors: the invoices' balances due less the payments
    // and the orders' deposits (what was paid for an order is owed back until it is invoiced).
    qint64 owed[2] = {0, 0};  // receivables, payables
    for (const QJsonObject& d : b.documents) {
        const qint64 type = d["_type"].toInteger();
        if (books::isDraft(d))
            continue;
        // Whatever is not named here falls on the payables' side, the expenses among them.
        const bool salesSide = type == books::kSalesInvoice || type == books::kReceivePayment ||
                               type == books::kSalesOrderPayment || type == books::kSalesOrder;
        const int side = salesSide ? 0 : 1;
        if (type == books::kSalesInvoice || type == books::kPurchaseInvoice ||
            (type == books::kExpense && d["is_payable"].toBool()))
            owed[side] += cents(d["_due"].toDouble());
        else if (books::isOrder(type))
            owed[side] -= cents(d["deposit"].toDouble());
        else if (books::isPayment(type))
            owed[side] -= cents(d["original_amount"].toDouble());
        // Withdrawals are read line by line because isPayment() does not cover them. For the other
        // types the list is empty; their payments were taken off above and would count twice.
        for (const auto& [id, amount] : type == books::kBankWithdrawal ? books::paysOf(d) : QList<std::pair<qint64, double>>())
            owed[1] -= cents(amount);
    }
    // These balances cover all dates, unlike `balances`, because the sums above take the documents
    // of any day.
    const QHash<qint64, double> allBalances = books::balancesOf(totalsOf(all), c);
    EXPECT_EQ(cents(allBalances.value(kReceivable)), owed[0]);
    EXPECT_EQ(cents(allBalances.value(kPayable)), owed[1]);

    // And what the open invoices (and the bills still to pay) leave to pay, less what orders were
    // paid in advance for no invoice yet: receivables and payables are what the overviews show
    // open once every advance is invoiced.
    qint64 open[2] = {0, 0};
    for (const QJsonObject& d : invoices) {
        if (!books::isDraft(d))
            open[d["_type"].toInteger() == books::kSalesInvoice ? 0 : 1] += cents(d["remaining"].toDouble());
    }
    // With a sales order that holds a deposit of 30.000 and has no invoice, nothing is open and
    // the receivable stands at -30.000: the customer is owed that much until an invoice takes it.
    EXPECT_EQ(cents(allBalances.value(kReceivable)), open[0] - advances.leftOf(b.documents, true));
    EXPECT_EQ(cents(allBalances.value(kPayable)), open[1] - advances.leftOf(b.documents, false));

    // The cash flow runs from the cash at the start to the cash at the end.
    const books::CashFlow flow = books::cashFlowOf(period, books::cashOf(books::balancesOf(atStart, c), c), c);
    // The opening cash comes from the balances before the period and the closing cash from those
    // at its end, so a movement that the flow missed or counted twice shows here.
    EXPECT_EQ(cents(flow.closing()), cents(books::cashOf(balances, c)));
    // Each account's part is turned into cents before it is added, so the parts must add up to the
    // movement exactly.
    qint64 byAccount = 0;
    for (const double amount : flow.byAccount)
        byAccount += cents(amount);
    EXPECT_EQ(byAccount, cents(flow.movement));

    // The products' stock: its worth is what the stock account holds (besides their opening stock),
    // each product's quantity times its average price, and its quantity what its opening stock and
    // the documents' lines moved (a bundle's components for a bundle; drafts nothing).
    qint64 worth = 0, opening = 0;
    double valued = 0;
    QHash<qint64, double> moved;
    for (auto it = stock.held.begin(); it != stock.held.end(); ++it) {
        worth += it->cents;
        valued += it->quantity * it->price;
        opening += books::openingOf(c.products.value(it.key())).cents;
        for (const double quantity : c.products.value(it.key()).opening)
            moved[it.key()] += quantity;
    }
    // No document posts the opening stock, so the stock account knows nothing of it and its worth
    // is taken off before the two are compared.
    EXPECT_EQ(worth - opening, cents(books::balancesOf(totalsOf(all), c).value(kInventory)));
    // The average price is a fraction, so quantity times price is compared with a tolerance of one
    // cent, while the worth itself is kept in whole cents and checked exactly above.
    EXPECT_NEAR(valued * 100, double(worth), 1.0);
    for (const QJsonObject& d : b.documents) {
        const qint64 type = d["_type"].toInteger();
        if ((type != books::kSalesInvoice && type != books::kPurchaseInvoice) || books::isDraft(d))
            continue;
        for (const QJsonValue& line : d["transaction_lines_attributes"].toArray()) {
            const qint64 product = line["product"]["id"].toInteger();
            const double quantity = line["quantity"].toDouble() * (type == books::kSalesInvoice ? -1 : 1);
            // Only a sale breaks a bundle into its components: selling 2 of product 4 takes 2 of
            // product 1 and 4 of product 3. A bought bundle moves nothing.
            if (type == books::kSalesInvoice) {
                for (const auto& [component, each] : c.products.value(product).components)
                    moved[component] += quantity * each;
            }
            // Of the chart's products only 1 and 3 have a stock account, so services and the
            // bundle itself are not counted.
            if (c.products.value(product).inventoryAccount > 0)
                moved[product] += quantity;
        }
    }
    for (auto it = stock.held.begin(); it != stock.held.end(); ++it)
        EXPECT_NEAR(it->quantity, moved.value(it.key()), 1e-6) << "product " << it.key();

    // Sales by customer on the profit and loss's basis.
    const books::SalesByCustomer sales =
        books::salesByCustomer(b.documents, books::kSalesInvoice, {}, books::Period{start, end});
    // One figure comes from the documents' own amounts and the other from their postings, so the
    // two reports are held to the same rule on drafts, discounts, tax and shipping.
    EXPECT_EQ(cents(sales.total), cents(books::salesIncome(period)));

    // The dashboard's cards: the sums of the period's documents.
    for (const bool salesSide : {true, false}) {
        const qint64 invoiceType = salesSide ? books::kSalesInvoice : books::kPurchaseInvoice;
        // The day in the middle of the month decides which unpaid documents are overdue. The check
        // below compares only the sum of the open and the overdue part, not where the line between
        // them falls.
        const books::DocumentCard card = books::documentCard(periodDocuments, invoiceType, QDate(2024, 2, 15));
        qint64 total = 0, left = 0, received = 0;
        for (const QJsonObject& d : periodDocuments) {
            if (books::isDraft(d))
                continue;
            const qint64 type = d["_type"].toInteger();
            if (type == invoiceType) {
                total += cents(d["original_amount"].toDouble());
                left += cents(d["remaining"].toDouble());
            } else if (books::isPayment(type) &&
                       (type == books::kReceivePayment || type == books::kSalesOrderPayment) == salesSide) {
                // What was received is what reached the account: a payment of 100.000 with 2.000
                // withheld counts as 98.000. Withdrawals that pay bills are not part of this card.
                for (const QJsonValue& record : d["records"].toArray())
                    received += cents(record["amount"].toDouble());
                received -= cents(d["witholding"]["amount"].toDouble());
            }
        }
        EXPECT_EQ(cents(card.all.total), total);
        EXPECT_EQ(cents(card.open.total) + cents(card.overdue.total), left);
        EXPECT_EQ(cents(card.paid.total), received);
    }
}

}  // namespace

// Runs 60 sequences of 30 jobs, each on empty books with its own seed, and checks the identities
// after every job, so a failure names the job that caused it and not just the sequence.
TEST(SandboxJournal, EveryIdentityHoldsAfterEveryJobOfRandomSequences)
{
    constexpr int kSequences = 60;
    constexpr int kJobs = 30;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        Books b(unsigned(20241 + sequence));
        for (int job = 0; job < kJobs; ++job) {
            b.randomJob();
            expectIdentities(b, "sequence " + std::to_string(sequence) + ", job " + std::to_string(job));
            // Stops at the first failure, since later jobs would build on books that are already
            // wrong. This also catches the checks made inside the jobs, in payDraft() and
            // deleteOne().
            if (::testing::Test::HasFailure())
                return;
        }
    }
}
