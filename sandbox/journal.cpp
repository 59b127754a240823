/*
 * Turns stored documents into balanced debit and credit postings, and works out the books' figures
 * from them. postingsOf() builds a document's postings group by group; postingsJson() writes them
 * as text, which entryOf() reads back from the document's "_postings" without posting again.
 * addTo() sums the postings by account, and balances, profit and loss, and earnings are read from
 * those sums, while registers and cash flow need the postings themselves. The dashboard card, the
 * dues and the expense list read the documents' own amounts instead. Postings and their sums are
 * whole cents, so that a balance check can compare with exactly zero.
 */
#include "journal.h"

#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace books {

namespace {

// Rounds to the nearest cent, since binary fractions fall just short of many amounts: 19.99 * 100
// comes out slightly under 1999, and a plain cast would make it 1998.
qint64 toCents(double amount)
{
    return qint64(std::llround(amount * 100));
}

double fromCents(qint64 cents)
{
    return double(cents) / 100;
}

// A missing key, a value that is no object and an object without an id all read as 0, which the
// callers take as "no account".
qint64 idIn(const QJsonObject& object, const char* key)
{
    return object.value(key).toObject().value("id").toInteger();
}

// Builds the postings of one document, group by group.
class Poster {
public:
    // Zero amounts are left out here, before close() looks at the accounts: a document without tax
    // may so have no tax account, and its group still stands.
    void post(qint64 account, qint64 cents, Part part = Part::Main)
    {
        if (cents != 0)
            postings_.append(Posting{account, cents, group_, part});
    }
    // Closes a group; a group that does not balance, or that names no account, is dropped whole.
    void close()
    {
        // Looks only at the postings from start_ on, those of the open group, so a bad group is
        // cut off the end and the closed ones before it stay. An empty group passes, as its sum is
        // 0.
        qint64 sum = 0;
        bool named = true;
        for (qsizetype i = start_; i < postings_.size(); ++i) {
            sum += postings_.at(i).cents;
            named = named && postings_.at(i).account > 0;
        }
        if (sum != 0 || !named)
            postings_.remove(start_, postings_.size() - start_);
        start_ = postings_.size();
        // The number moves on even when the group was empty or dropped, so group numbers may have
        // gaps; readers may only compare them for equality.
        ++group_;
    }
    // Postings made after the last close() would be handed out unchecked, so each group must be
    // closed before this is called.
    QList<Posting> take() { return postings_; }

private:
    QList<Posting> postings_;
    // Index of the open group's first posting; everything before it has been checked.
    qsizetype start_ = 0;
    int group_ = 0;
};

// The taxes of a document in cents, each rounded as the document shows it.
qint64 taxCents(const Totals& totals)
{
    // Rounding each tax before adding matters: two taxes of 10.004 give 1000 + 1000 = 2000 cents,
    // while their sum rounded once would give 2001.
    qint64 sum = 0;
    for (const TaxAmount& tax : totals.taxes)
        sum += toCents(tax.amount);
    return sum;
}

// `side` 1 posts the lines, taxes and shipping as debits (purchases, expenses, withdrawals) and
// the `counter` account the total as a credit; -1 the other way round (sales, deposits).
void postDocumentLines(Poster& poster, const QJsonObject& document, const Totals& totals, const char* linesKey,
                       int side, qint64 counter, qint64 taxAccount, qint64 shippingAccount,
                       const std::function<qint64(const QJsonObject&)>& accountOfLine, qint64 fallbackAccount)
{
    // For a purchase (`side` 1) of 111.00 with 10.00 tax and 1.00 shipping, the lines share 10000
    // cents as debits, tax adds 1000 and shipping 100, and `counter` is credited 11100, so the
    // group sums to 0. The shares come from the same totals as the counter posting, which is what
    // makes them meet to the cent.
    const QJsonArray lines = document.value(linesKey).toArray();
    const QList<qint64> shares = lineShares(document, linesKey);
    for (qsizetype i = 0; i < shares.size(); ++i) {
        const qint64 account = accountOfLine(lines.at(i).toObject());
        // A line whose account is unknown goes to the fallback account; posted to account 0 it
        // would make close() drop the whole document's group.
        poster.post(account > 0 ? account : fallbackAccount, side * shares.at(i), Part::Line);
    }
    const qint64 total = toCents(totals.total);
    const qint64 tax = taxCents(totals);
    const qint64 shipping = toCents(totals.shipping);
    if (shares.isEmpty())
        poster.post(fallbackAccount, side * (total - tax - shipping), Part::Line);
    poster.post(taxAccount, side * tax, Part::Tax);
    poster.post(shippingAccount, side * shipping, Part::Shipping);
    // The balancing side, posted once for the whole document. When it has no account and the total
    // is not zero, the group is dropped.
    poster.post(counter, -side * total);
    poster.close();
}

}  // namespace

// Relies on the asset categories having the lowest ids, up to depreciation. An account missing
// from `categories` reads as category 0 and so counts as debit natured too.
bool Chart::isDebitNatured(qint64 account) const
{
    const qint64 category = categories.value(account);
    return category <= kDepreciationCategory || category == kCostOfGoodsCategory || category == kExpenseCategory ||
           category == kOtherExpenseCategory;
}

// A range test: it holds only while the income, cost and expense categories have neighbouring ids
// with income first and other expense last. An account of unknown category is not among them.
bool Chart::isProfitAndLoss(qint64 account) const
{
    const qint64 category = categories.value(account);
    return category >= kIncomeCategory && category <= kOtherExpenseCategory;
}

namespace {

// Splits the total less taxes and shipping by each line's part of the lines' sum, so that a
// discount on the whole document is spread over its lines. The shares add up to that base exactly:
// 10000 cents over three equal lines gives 3333, 3333 and 3334.
template <class Json>
QList<qint64> lineSharesIn(const Json& document, const char* linesKey)
{
    const auto lines = document.value(linesKey).toArray();
    if (lines.isEmpty())
        return {};
    const Totals totals = totalsOf(document);
    // Taken back from the rounded total rather than from the lines' amounts, so that shares, taxes
    // and shipping together give the total that is posted.
    const qint64 base = toCents(totals.total) - taxCents(totals) - toCents(totals.shipping);
    double sum = 0;
    for (const auto line : lines)
        sum += books::lineAmount(line.toObject());
    QList<qint64> shares;
    qint64 given = 0;
    // Stops before the last line, which gets the rest below instead of a rounded share of its own.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const double amount = books::lineAmount(lines.at(i).toObject());
        // When the lines' amounts sum to 0 there is nothing to divide by: these lines get 0 and
        // the last one takes the whole base.
        const qint64 share = sum != 0 ? qint64(std::llround(double(base) * amount / sum)) : 0;
        shares.append(share);
        given += share;
    }
    shares.append(base - given);
    return shares;
}

}  // namespace

QList<qint64> lineShares(const QJsonObject& document, const char* linesKey)
{
    return lineSharesIn(document, linesKey);
}

QList<qint64> lineShares(const packed::Value& document, const char* linesKey)
{
    return lineSharesIn(document, linesKey);
}

// Each case posts one or more groups, and each group stands or falls by itself: a deposit that
// names no account is dropped while the invoice it belongs to stays posted. A type without a case
// gives an empty list.
QList<Posting> postingsOf(const QJsonObject& document, const Chart& chart)
{
    if (isDraft(document))
        return {};
    const qint64 type = document.value("_type").toInteger();
    Poster poster;
    const Totals totals = totalsOf(document);
    const auto productOf = [&chart](const QJsonObject& line) {
        // A line without a product, or with one the chart does not know, gives a Product with all
        // accounts 0; the callers then use a fallback account or skip its cost.
        return chart.products.value(line.value("product").toObject().value("id").toInteger());
    };
    const auto lineAccount = [](const QJsonObject& line) { return idIn(line, "account"); };
    // What the total is more than the balance due besides the deposit.
    const qint64 withheld = document.contains("witholding_account")
                                ? toCents(totals.total) - toCents(totals.deposit) - toCents(totals.balanceDue)
                                : 0;
    // A document's withholding, out of `counter` into its account (the other way round for -1).
    const auto withholding = [&](qint64 counter, int side) {
        if (withheld == 0)
            return;
        // With a total of 100.00, a deposit of 20.00 and 70.00 still due, 10.00 was withheld. A
        // sales invoice debits 1000 to the withholding account and credits it to receivables; with
        // the deposit's 2000 also credited, receivables keep the 7000 due.
        poster.post(idIn(document, "witholding_account"), side * withheld, Part::Withholding);
        poster.post(counter, -side * withheld, Part::Withholding);
        poster.close();
    };
    // `side` 1 debits the deposit's account and credits `counter` (money received), -1 does the
    // reverse (money paid). A deposit of 0 leaves no postings.
    const auto deposit = [&](qint64 counter, int side, const char* depositAccountKey) {
        poster.post(idIn(document, depositAccountKey), side * toCents(totals.deposit), Part::Deposit);
        poster.post(counter, -side * toCents(totals.deposit), Part::Deposit);
        poster.close();
    };
    // What a product sold costs without its "_costs": its quantity at its buy price from its
    // inventory, a bundle's components for a bundle.
    const auto cost = [&](const Chart::Product& product, double quantity) {
        // Both accounts are needed, as the pair below must balance. The group is left open on
        // purpose: the caller closes it once after the last line, so a document's costs form one
        // group.
        if (product.inventoryAccount <= 0 || product.buyAccount <= 0)
            return;
        // Quantity times price is rounded, not the unit price: 4 at 0.333 cost 133 cents, where a
        // price rounded first would give 132.
        const qint64 cents = toCents(quantity * product.buyPrice);
        poster.post(product.buyAccount, cents, Part::Cost);
        poster.post(product.inventoryAccount, -cents, Part::Cost);
    };
    // What the goods a document moved cost by its "_costs" (stock.h): each product's to its cost
    // of goods out of its stock account.
    const QJsonObject costs = document.value("_costs").toObject();
    const auto postCosts = [&] {
        for (auto it = costs.begin(); it != costs.end(); ++it) {
            // The keys of "_costs" are product ids written as text.
            const Chart::Product product = chart.products.value(it.key().toLongLong());
            if (product.inventoryAccount <= 0)
                continue;
            // Already in cents, unlike the document's other amounts, so it must not go through
            // toCents().
            const qint64 cents = it.value().toInteger();
            poster.post(product.buyAccount > 0 ? product.buyAccount : chart.costOfGoods, cents, Part::Cost);
            poster.post(product.inventoryAccount, -cents, Part::Cost);
        }
        poster.close();
    };

    switch (type) {
    case kSalesInvoice: {
        postDocumentLines(poster, document, totals, "transaction_lines_attributes", -1, chart.receivable,
                          chart.outputTax, chart.salesShipping,
                          [&](const QJsonObject& line) { return productOf(line).sellAccount; }, chart.sales);
        // The presence of "_costs" decides, not its content: an empty one means that no cost is
        // posted, and the buy prices are not used in its place.
        if (document.contains("_costs")) {
            postCosts();
        } else {
            for (const QJsonValue& value : document.value("transaction_lines_attributes").toArray()) {
                const Chart::Product product = productOf(value.toObject());
                const double quantity = value.toObject().value("quantity").toDouble();
                // Components scale with the bundles sold: 2 bundles holding 3 of a product cost 6
                // of it. The bundle itself is tried after them and adds a cost only if it has an
                // inventory and a buy account of its own.
                for (const auto& [component, each] : product.components)
                    cost(chart.products.value(component), quantity * each);
                cost(product, quantity);
            }
            poster.close();
        }
        withholding(chart.receivable, 1);
        deposit(chart.receivable, 1, "deposit_to");
        break;
    }
    case kSalesOrder:
        deposit(chart.receivable, 1, "deposit_to");
        break;
    case kPurchaseOrder:
        deposit(chart.payable, -1, "refund_from");
        break;
    case kPurchaseInvoice:
        postDocumentLines(poster, document, totals, "transaction_lines_attributes", 1, chart.payable, chart.inputTax,
                          chart.purchaseShipping,
                          [&](const QJsonObject& line) {
                              const Chart::Product product = productOf(line);
                              // Goods whose stock is kept wait in inventory until their cost is
                              // posted; other purchases go straight to their buy account.
                              return product.inventoryAccount > 0 ? product.inventoryAccount : product.buyAccount;
                          },
                          chart.costOfGoods);
        // Without "_costs" nothing is estimated here, unlike for a sales invoice.
        if (!costs.isEmpty())
            postCosts();
        withholding(chart.payable, -1);
        deposit(chart.payable, -1, "refund_from");
        break;
    case kExpense: {
        // An expense that names no account to pay from is treated as paid later, so that its group
        // has an account on the credit side and is not dropped.
        const bool later = document.value("is_payable").toBool() || idIn(document, "pay_from") <= 0;
        const qint64 from = later ? chart.payable : idIn(document, "pay_from");
        postDocumentLines(poster, document, totals, "transaction_account_lines_attributes", 1, from, chart.inputTax,
                          chart.purchaseShipping, lineAccount, chart.costOfGoods);
        withholding(from, -1);
        break;
    }
    case kReceivePayment:
    case kSalesOrderPayment:
    case kPurchasePayment:
    case kPurchaseOrderPayment: {
        // Receipts of 60.00 and 40.00 with 2.00 withheld credit receivables 6000 and 4000, debit
        // the bank account 9800 and the withholding account 200. A sent payment has all signs
        // turned and uses payables.
        const bool received = type == kReceivePayment || type == kSalesOrderPayment;
        const int side = received ? 1 : -1;
        const QJsonObject withholding = document.value("witholding").toObject();
        const qint64 withheld = toCents(withholding.value("amount").toDouble());
        qint64 paid = 0;
        for (const QJsonValue& record : document.value("records").toArray()) {
            const qint64 amount = toCents(record.toObject().value("amount").toDouble());
            poster.post(received ? chart.receivable : chart.payable, -side * amount);
            // Adds up the rounded amounts, not the raw ones, so that the bank posting matches the
            // records' postings to the cent.
            paid += amount;
        }
        poster.post(idIn(document, received ? "deposit_to" : "refund_from"), side * (paid - withheld));
        poster.post(withholding.value("account_id").toInteger(), side * withheld, Part::Withholding);
        poster.close();
        break;
    }
    case kBankDeposit:
        postDocumentLines(poster, document, totals, "transaction_account_lines_attributes", -1,
                          idIn(document, "deposit_to"), chart.outputTax, chart.salesShipping, lineAccount, chart.sales);
        break;
    case kBankWithdrawal: {
        // A line that pays an expense takes it off payables.
        const auto paidAccount = [&chart](const QJsonObject& line) {
            // The expense was already posted as a cost when it was stored; booking this line to a
            // cost account as well would count it twice.
            return idIn(line, "expense") > 0 ? chart.payable : idIn(line, "account");
        };
        postDocumentLines(poster, document, totals, "transaction_account_lines_attributes", 1,
                          idIn(document, "refund_from"), chart.inputTax, chart.purchaseShipping, paidAccount,
                          chart.costOfGoods);
        withholding(idIn(document, "refund_from"), -1);
        break;
    }
    case kBankTransfer: {
        const qint64 amount = toCents(totals.total);
        poster.post(idIn(document, "deposit_to"), amount);
        poster.post(idIn(document, "refund_from"), -amount);
        poster.close();
        break;
    }
    case kJournalEntry:
        for (const QJsonValue& value : document.value("transaction_account_lines_attributes").toArray()) {
            const QJsonObject line = value.toObject();
            // One signed figure a line: a line with both a debit and a credit posts their
            // difference. An entry whose lines do not balance is dropped whole by close().
            poster.post(idIn(line, "account"),
                        toCents(line.value("debit").toDouble()) - toCents(line.value("credit").toDouble()));
        }
        poster.close();
        break;
    default:
        break;
    }
    return poster.take();
}

// 111.00 debited to account 12 in group 0 as Part::Main reads "12 11100 0 0". The part is written
// as its enum number, so changing the order of Part would change the meaning of texts already
// stored.
QString postingsJson(const QList<Posting>& postings)
{
    QString text;
    text.reserve(postings.size() * 24);
    for (const Posting& p : postings) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(p.account) + QLatin1Char(' ') + QString::number(p.cents) + QLatin1Char(' ') +
                QString::number(p.group) + QLatin1Char(' ') + QString::number(int(p.part));
    }
    return text;
}

// Reads all or nothing: a word that is no number, or a count that is not a multiple of four, gives
// an empty list, since part of a document's postings would not balance.
QList<Posting> postingsFromJson(const QJsonValue& stored)
{
    // Must stay a named variable: the words below are views into it.
    const QString text = stored.toString();
    QList<Posting> postings;
    std::array<qint64, 4> numbers{};
    qsizetype filled = 0;
    for (const QStringView word : QStringView(text).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers[filled++] = word.toLongLong(&ok);
        if (!ok)
            return {};
        if (filled == 4) {
            postings.append(Posting{numbers[0], numbers[1], int(numbers[2]), Part(numbers[3])});
            filled = 0;
        }
    }
    // Words left over mean a cut text: seven words make one posting and three spare numbers, and
    // the whole is refused.
    return filled == 0 ? postings : QList<Posting>();
}

template <class Json>
Entry entryIn(const Json& document)
{
    Entry entry;
    entry.document = document.value("id").toInteger();
    entry.type = document.value("_type").toInteger();
    // Prefers the day number, which needs no parsing; without it the date text is read, and a text
    // in another form gives an invalid date.
    entry.date = document.contains("_day") ? QDate::fromJulianDay(document.value("_day").toInteger())
                                            : QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
    entry.postings = postingsFromJson(QJsonValue(document.value("_postings").toString()));
    return entry;
}

Entry entryOf(const QJsonObject& document)
{
    return entryIn(document);
}

Entry entryOf(const packed::Value& document)
{
    return entryIn(document);
}

// `sign` -1 takes a document's postings out again. An account brought back to 0 keeps its entry in
// the totals.
void addTo(AccountTotals& totals, const QList<Posting>& postings, int sign)
{
    for (const Posting& p : postings)
        totals[p.account] += sign * p.cents;
}

QHash<qint64, double> balancesOf(const AccountTotals& totals, const Chart& chart)
{
    // Starts each account of the chart at 0, so that accounts without postings also get a balance.
    QHash<qint64, qint64> rolled;
    for (auto it = chart.categories.begin(); it != chart.categories.end(); ++it)
        rolled.insert(it.key(), 0);
    for (auto it = totals.begin(); it != totals.end(); ++it) {
        qint64 account = it.key();
        // Adds the amount to the account itself and then to each parent above it. The limit of
        // eight levels ends the walk should the parents form a loop.
        for (int depth = 0; account > 0 && depth < 8; ++depth) {
            rolled[account] += it.value();
            account = chart.parents.value(account);
        }
    }
    QHash<qint64, double> result;
    // The sums are debits less credits, so a sales account at -5000 shows as 50.00. The sign
    // follows each account's own category, a parent's included.
    for (auto it = rolled.begin(); it != rolled.end(); ++it)
        result.insert(it.key(), fromCents(chart.isDebitNatured(it.key()) ? it.value() : -it.value()));
    return result;
}

bool isBalanced(const AccountTotals& totals)
{
    qint64 sum = 0;
    for (const qint64 cents : totals)
        sum += cents;
    return sum == 0;
}

// An account counts as under itself. The walk up has the same limit of eight levels as in
// balancesOf(), so that both see the same tree.
bool isUnder(qint64 account, qint64 ancestor, const Chart& chart)
{
    for (int depth = 0; account > 0 && depth < 8; ++depth) {
        if (account == ancestor)
            return true;
        account = chart.parents.value(account);
    }
    return false;
}

QList<RegisterRow> registerOf(const QList<Entry>& entries, qint64 account, const Chart& chart)
{
    QList<RegisterRow> rows;
    for (const Entry& entry : entries) {
        // One row an account of the document: what it posted there, net.
        QList<std::pair<qint64, qint64>> net;
        for (const Posting& p : entry.postings) {
            if (!isUnder(p.account, account, chart))
                continue;
            // The list keeps the accounts in the order of their first posting, which gives the
            // rows a fixed order that a hash would not.
            auto it = std::find_if(net.begin(), net.end(), [&p](const auto& n) { return n.first == p.account; });
            if (it == net.end())
                net.append({p.account, p.cents});
            else
                it->second += p.cents;
        }
        for (const auto& [posted, cents] : net) {
            // An invoice that debits receivables 11100 and credits them 2000 for its deposit gives
            // one row with a debit of 91.00; an account whose postings cancel out gives none.
            if (cents != 0)
                rows.append(RegisterRow{entry.document, posted, entry.date, cents > 0 ? fromCents(cents) : 0,
                                        cents < 0 ? fromCents(-cents) : 0});
        }
    }
    return rows;
}

ProfitAndLoss profitAndLossOf(const AccountTotals& totals, const Chart& chart)
{
    ProfitAndLoss report;
    qint64 groups[5] = {0, 0, 0, 0, 0};  // income, other income, cost of goods, expense, other expense
    for (auto it = totals.begin(); it != totals.end(); ++it) {
        if (!chart.isProfitAndLoss(it.key()))
            continue;
        const qint64 category = chart.categories.value(it.key());
        const bool income = category == kIncomeCategory || category == kOtherIncomeCategory;
        // Income is held as credits, thus negative, and is turned to read as positive; costs and
        // expenses are positive as they stand.
        const qint64 figure = income ? -it.value() : it.value();
        // Each account's own figure, without its children's: parents are not rolled up here as
        // they are in balancesOf().
        report.accounts.insert(it.key(), fromCents(figure));
        // The offset is an index into the five groups, so the category ids must follow one another
        // in the order named at `groups`. The test at the top of the loop keeps other categories
        // out.
        groups[category - kIncomeCategory] += figure;
    }
    report.income = fromCents(groups[0]);
    report.otherIncome = fromCents(groups[1]);
    report.costOfGoods = fromCents(groups[2]);
    report.expense = fromCents(groups[3]);
    report.otherExpense = fromCents(groups[4]);
    return report;
}

ProfitAndLoss profitAndLossOf(const QList<Entry>& entries, const Chart& chart)
{
    AccountTotals totals;
    for (const Entry& entry : entries)
        addTo(totals, entry.postings);
    return profitAndLossOf(totals, chart);
}

double earningsOf(const AccountTotals& totals, const Chart& chart)
{
    qint64 sum = 0;
    // Subtracting turns credits into gains: sales at -10000 and costs at 6000 earn 40.00. A loss
    // comes out negative.
    for (auto it = totals.begin(); it != totals.end(); ++it)
        sum -= chart.isProfitAndLoss(it.key()) ? it.value() : 0;
    return fromCents(sum);
}

// Whatever is not named here is operating, an unknown category included.
Activity activityOf(qint64 category)
{
    if (category == kFixedAssetCategory || category == kOtherAssetCategory || category == kDepreciationCategory)
        return Activity::Investing;
    if (category == kLongTermLiabilityCategory || category == kEquityCategory)
        return Activity::Financing;
    return Activity::Operating;
}

double salesIncome(const QList<Entry>& entries)
{
    qint64 sum = 0;
    for (const Entry& entry : entries) {
        if (entry.type != kSalesInvoice)
            continue;
        // Line postings of a sales invoice are credits, so subtracting them gives positive income.
        // Tax, shipping, cost, withholding and deposit carry other parts and stay out.
        for (const Posting& p : entry.postings)
            sum -= p.part == Part::Line ? p.cents : 0;
    }
    return fromCents(sum);
}

// An expense of 100.00 plus 10.00 tax paid from the bank moves the cash by -11000, explained by
// -10000 on the expense account and -1000 on the tax account. As each group balances, the other
// accounts' moves add up to the cash's. A transfer between two cash accounts moves 0 and names no
// other account.
void addCashMoves(const QList<Posting>& postings, const Chart& chart, CashMoves& moves)
{
    for (qsizetype start = 0; start < postings.size();) {
        const int group = postings.at(start).group;
        qsizetype end = start;
        bool cash = false;
        // Postings of a group must stand next to each other, as postingsOf() leaves them. The call
        // has to come before `|| cash`: the other way round it would be skipped once `cash` is
        // true, `end` would stop moving and the loop would not end.
        while (end < postings.size() && postings.at(end).group == group)
            cash = chart.isCash(postings.at(end++).account) || cash;
        for (qsizetype i = start; cash && i < end; ++i) {
            const Posting& p = postings.at(i);
            if (chart.isCash(p.account))
                moves.movement += p.cents;
            else
                moves.byAccount[p.account] -= p.cents;
        }
        start = end;
    }
}

CashFlow cashFlowOf(const CashMoves& moves, double openingCash)
{
    CashFlow flow;
    flow.opening = openingCash;
    flow.movement = fromCents(moves.movement);
    for (const auto& [account, cents] : moves.byAccount) {
        // An account whose moves cancelled out over the period is left out of the flow.
        if (cents != 0)
            flow.byAccount.insert(account, fromCents(cents));
    }
    return flow;
}

CashFlow cashFlowOf(const QList<Entry>& entries, double openingCash, const Chart& chart)
{
    CashMoves moves;
    for (const Entry& entry : entries)
        addCashMoves(entry.postings, chart, moves);
    return cashFlowOf(moves, openingCash);
}

double cashOf(const QHash<qint64, double>& balances, const Chart& chart)
{
    qint64 sum = 0;
    for (auto it = balances.begin(); it != balances.end(); ++it) {
        // Only root accounts count, as balancesOf() has already added the children to them: a root
        // at 100.00 that includes a child's 30.00 gives 100.00, not 130.00.
        if (chart.isCash(it.key()) && chart.parents.value(it.key()) <= 0)
            sum += toCents(it.value());
    }
    return fromCents(sum);
}

// Sums in cents and converts once at the end. Invoices of the asked type feed `all`, and `open` or
// `overdue` while something is left to pay; payments of the same side feed `paid`. Drafts count
// nowhere.
template <class Json>
DocumentCard documentCardIn(const QList<Json>& documents, qint64 invoiceType, const QDate& today)
{
    const bool sales = invoiceType == kSalesInvoice;
    DocumentCard card;
    qint64 open = 0, overdue = 0, all = 0, paid = 0;
    for (const Json& document : documents) {
        if (isDraft(document))
            continue;
        const qint64 type = document.value("_type").toInteger();
        if (type == invoiceType) {
            ++card.all.count;
            all += toCents(document.value("original_amount").toDouble());
            const qint64 remaining = toCents(document.value("remaining").toDouble());
            // A settled invoice has been counted in `all` by now but is neither open nor overdue.
            if (remaining <= 0)
                continue;
            // A late invoice goes to `overdue` alone, so what is still owed in total is `open`
            // plus `overdue`.
            const bool late = isOverdueOn(document, today);
            Figure& figure = late ? card.overdue : card.open;
            (late ? overdue : open) += remaining;
            ++figure.count;
        } else if (sales ? (type == kReceivePayment || type == kSalesOrderPayment)
                         : (type == kPurchasePayment || type == kPurchaseOrderPayment)) {
            ++card.paid.count;
            // What reached or left the bank: a payment of 100.00 with 2.00 withheld counts as
            // 98.00.
            paid += toCents(document.value("original_amount").toDouble()) -
                    toCents(document.value("witholding").toObject().value("amount").toDouble());
        }
    }
    card.open.total = fromCents(open);
    card.overdue.total = fromCents(overdue);
    card.all.total = fromCents(all);
    card.paid.total = fromCents(paid);
    return card;
}

DocumentCard documentCard(const QList<QJsonObject>& documents, qint64 invoiceType, const QDate& today)
{
    return documentCardIn(documents, invoiceType, today);
}

DocumentCard documentCard(const QList<packed::Value>& documents, qint64 invoiceType, const QDate& today)
{
    return documentCardIn(documents, invoiceType, today);
}

template <class Json>
Figure dueByIn(const QList<Json>& documents, bool receivable, const QDate& last)
{
    Figure figure;
    qint64 sum = 0;
    for (const Json& document : documents) {
        const qint64 type = document.value("_type").toInteger();
        // An expense is owed only when it is marked as paid later; others were settled as they
        // were made.
        const bool owed = receivable ? type == kSalesInvoice
                                     : type == kPurchaseInvoice || (type == kExpense && document.value("is_payable").toBool());
        const qint64 remaining = toCents(document.value("remaining").toDouble());
        if (!owed || isDraft(document) || remaining <= 0)
            continue;
        const QDate due = dueDayOf(document);
        // There is no lower limit, so dues long past are included, and one that falls on `last`
        // itself counts. A document without a valid due day is left out.
        if (!due.isValid() || due > last)
            continue;
        ++figure.count;
        sum += remaining;
    }
    figure.total = fromCents(sum);
    return figure;
}

Figure dueBy(const QList<QJsonObject>& documents, bool receivable, const QDate& last)
{
    return dueByIn(documents, receivable, last);
}

Figure dueBy(const QList<packed::Value>& documents, bool receivable, const QDate& last)
{
    return dueByIn(documents, receivable, last);
}

template <class Json>
QList<Json> expensesIn(const QList<Json>& documents)
{
    QList<Json> expenses;
    for (const Json& document : documents) {
        if (document.value("_type").toInteger() == kExpense && !isDraft(document))
            expenses.append(document);
    }
    // A stable sort, so that expenses of equal amount keep the order in which the documents came.
    std::stable_sort(expenses.begin(), expenses.end(), [](const Json& a, const Json& b) {
        return a.value("original_amount").toDouble() > b.value("original_amount").toDouble();
    });
    return expenses;
}

QList<QJsonObject> expensesOf(const QList<QJsonObject>& documents)
{
    return expensesIn(documents);
}

QList<packed::Value> expensesOf(const QList<packed::Value>& documents)
{
    return expensesIn(documents);
}

}  // namespace books
