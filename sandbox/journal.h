#pragma once

#include "books.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <map>

// The journal of the stand-in service: every stored document posts balanced lines (debits equal
// credits, to the cent) to the chart of accounts, and every figure the service answers is read
// from those lines. Pure functions: the chart and the documents (in their stored form, see
// books.h) in, postings and figures out; sandbox/journal_store.cpp keeps them in the store.
namespace books {

// The chart's categories by their id.
inline constexpr qint64 kReceivableCategory = 1;
inline constexpr qint64 kOtherCurrentAssetCategory = 2;
inline constexpr qint64 kCashAndBankCategory = 3;
inline constexpr qint64 kInventoryCategory = 4;
inline constexpr qint64 kFixedAssetCategory = 5;
inline constexpr qint64 kOtherAssetCategory = 6;
inline constexpr qint64 kDepreciationCategory = 7;
inline constexpr qint64 kPayableCategory = 8;
inline constexpr qint64 kCreditCardCategory = 9;
inline constexpr qint64 kOtherCurrentLiabilityCategory = 10;
inline constexpr qint64 kLongTermLiabilityCategory = 11;
inline constexpr qint64 kEquityCategory = 12;

inline constexpr qint64 kJournalEntry = 8;

// The accounts the journal posts to by their role, the chart's categories and parents, and what
// the journal needs of each product.
struct Chart {
    struct Product {
        qint64 sellAccount = 0;
        qint64 buyAccount = 0;
        qint64 inventoryAccount = 0;  // a product whose stock is kept, 0 otherwise
        // Its buy price: what a unit sold costs until any was held (stock.h).
        double buyPrice = 0;
        // A bundle's components: (product, quantity in one bundle); a bundle sold sells them.
        QList<std::pair<qint64, double>> components;
        QHash<qint64, double> opening;  // its opening stock: warehouse -> quantity
        double openingPrice = 0;        // what a unit of its opening stock is worth
    };
    qint64 receivable = 0;
    qint64 payable = 0;
    qint64 sales = 0;
    qint64 costOfGoods = 0;
    qint64 inventory = 0;
    qint64 outputTax = 0;
    qint64 inputTax = 0;
    qint64 salesShipping = 0;
    qint64 purchaseShipping = 0;
    qint64 defaultWarehouse = 0;  // where the goods of a document without a warehouse move
    QHash<qint64, qint64> categories;  // account -> category
    QHash<qint64, qint64> parents;     // account -> its parent, none for a root
    QHash<qint64, Product> products;

    bool isCash(qint64 account) const { return categories.value(account) == kCashAndBankCategory; }
    // An account whose balance is its debits less its credits (assets, costs, expenses); the
    // others' balance is their credits less their debits.
    bool isDebitNatured(qint64 account) const;
    bool isProfitAndLoss(qint64 account) const;
};

// What a posting stands for within its document: its cash flow and the sales figures read it.
enum class Part { Main, Line, Tax, Shipping, Cost, Withholding, Deposit };

// One line of the journal: `cents` debited to `account` (credited when negative). A document's
// postings of one `group` balance by themselves (the invoice, its cost, its deposit...).
struct Posting {
    qint64 account = 0;
    qint64 cents = 0;
    int group = 0;
    Part part = Part::Main;
};

// What a document posts, as its kind posts it:
// - sales invoice: receivables its total; each line's income (its share of the total before tax
//   and shipping) to its product's sales account, the taxes to output tax, shipping to sales
//   shipping; each product whose stock is kept (a bundle's components for a bundle) costs what
//   its "_costs" say (stock.h: the running average of its day; without them its quantity at its
//   buy price), cost of goods from inventory; the withholding to its account and the deposit to
//   its account, each out of receivables;
// - purchase invoice: the lines to inventory (a product whose stock is kept) or their cost
//   account, the taxes to input tax, shipping to purchase shipping, all from payables; the
//   withholding and the deposit out of payables; what its "_costs" say of stock sold short that
//   it made good, to the cost of goods from inventory;
// - sales order: its deposit into its account out of receivables (a purchase order's out of its
//   account into payables), which the invoices made from the order count as paid;
// - expense: its lines to their accounts with taxes and shipping, from its pay-from account (or
//   payables when it is paid later), its withholding to its account;
// The withholding posted is what the total is more than the balance due (books.h), so that
// receivables and payables hold each document's balance due to the cent.
// - received payment (of an invoice or an order): the amount less its withholding into its
//   account, the withholding to its account, out of receivables; a sent payment the other way
//   round with payables;
// - bank deposit: its account from each line's account (and output tax); withdrawal the other
//   way round (with input tax), a line that pays an expense to payables, its withholding out of
//   its account as an expense's; transfer from one account to the other; journal entry: its lines.
// Quotes, deliveries and returns post nothing, an order nothing but its deposit; neither does a
// draft.
QList<Posting> postingsOf(const QJsonObject& document, const Chart& chart);

// The income (or cost) of each product line of an invoice, or of each account line of another
// document, in cents: the document's total less its taxes and shipping, shared out by the lines'
// amounts (the last line takes what the rounding left).
QList<qint64> lineShares(const QJsonObject& document, const char* linesKey);
QList<qint64> lineShares(const packed::Value& document, const char* linesKey);

// The stored form of postings and back: one text of four numbers a posting, "account cents group
// part", separated by spaces (a text costs a stored document about its length, where an array of
// arrays would cost a few hundred bytes a posting). What is not such a text reads as no postings.
QString postingsJson(const QList<Posting>& postings);
QList<Posting> postingsFromJson(const QJsonValue& stored);

// A document as the journal reads it: its postings, made once when it is stored.
struct Entry {
    qint64 document = 0;
    qint64 type = 0;
    QDate date;
    QList<Posting> postings;
};
Entry entryOf(const QJsonObject& document);
Entry entryOf(const packed::Value& document);

// Each account's own postings summed, in cents (debits less credits).
using AccountTotals = QHash<qint64, qint64>;
void addTo(AccountTotals& totals, const QList<Posting>& postings, int sign = 1);
// Each account's balance in its own sign (see Chart::isDebitNatured), a parent holding its
// children's.
QHash<qint64, double> balancesOf(const AccountTotals& totals, const Chart& chart);
// Whether debits equal credits.
bool isBalanced(const AccountTotals& totals);

// An account's register: one row a posting of the account or of an account below it, in the
// order of `entries`.
struct RegisterRow {
    qint64 document = 0;
    qint64 account = 0;
    QDate date;
    double debit = 0;
    double credit = 0;
};
QList<RegisterRow> registerOf(const QList<Entry>& entries, qint64 account, const Chart& chart);
bool isUnder(qint64 account, qint64 ancestor, const Chart& chart);

// The profit and loss of the entries of a period, from their postings to the income, cost and
// expense accounts; `sales` is what the sales invoices' lines earned (before tax and shipping),
// the basis of the sales by customer.
ProfitAndLoss profitAndLossOf(const QList<Entry>& entries, const Chart& chart);
// The same from each account's postings summed.
ProfitAndLoss profitAndLossOf(const AccountTotals& totals, const Chart& chart);
double salesIncome(const QList<Entry>& entries);

// What the income, cost and expense accounts earned in `totals` (credits less debits).
double earningsOf(const AccountTotals& totals, const Chart& chart);

// The cash flow's activity of a movement by the category of the account on its other side.
enum class Activity { Operating = 0, Investing = 1, Financing = 2 };
Activity activityOf(qint64 category);

// The cash flow of a period: what moved in and out of the cash and bank accounts, by the account
// on the other side of each movement (the postings of the same group).
struct CashFlow {
    double opening = 0;
    QHash<qint64, double> byAccount;  // the other side's account -> what came in (negative: went out)
    double movement = 0;
    double closing() const { return opening + movement; }
};
// `openingCash`: the cash and bank accounts' balance at the start of the period.
CashFlow cashFlowOf(const QList<Entry>& entries, double openingCash, const Chart& chart);
// What postings moved of the cash, in cents: each group of postings that holds a cash or bank
// account's moves the cash by its cash postings, and each other account of it by the other way round.
struct CashMoves {
    std::map<qint64, qint64> byAccount;  // the other side's account -> what came in (negative: went out)
    qint64 movement = 0;
};
void addCashMoves(const QList<Posting>& postings, const Chart& chart, CashMoves& moves);
CashFlow cashFlowOf(const CashMoves& moves, double openingCash);
// The sum of the root cash and bank accounts' balances.
double cashOf(const QHash<qint64, double>& balances, const Chart& chart);

// The dashboard's card of a document kind (sales or purchase invoices) over the period's stored
// documents: the open and overdue balances due on `today`, the period's total, and what the
// period's payments of that side paid.
struct Figure {
    qint64 count = 0;
    double total = 0;
};
struct DocumentCard {
    Figure open;
    Figure overdue;
    Figure all;
    Figure paid;
};
// (These read stored documents built or read in place alike.)
DocumentCard documentCard(const QList<QJsonObject>& documents, qint64 invoiceType, const QDate& today);
DocumentCard documentCard(const QList<packed::Value>& documents, qint64 invoiceType, const QDate& today);
// What falls due by `last` (overdue included) of what customers owe (`receivable`: the sales
// invoices' balances due) or of what the company owes (the purchase invoices' and the expenses
// paid later): the documents with something left to pay and its sum. A document without a due
// date falls due on its date; a draft counts in no figure.
Figure dueBy(const QList<QJsonObject>& documents, bool receivable, const QDate& last);
Figure dueBy(const QList<packed::Value>& documents, bool receivable, const QDate& last);
// The expenses of the period's stored documents (drafts left out), largest first.
QList<QJsonObject> expensesOf(const QList<QJsonObject>& documents);
QList<packed::Value> expensesOf(const QList<packed::Value>& documents);

}  // namespace books
