#pragma once

#include "packed_json.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// The bookkeeping rules of the stand-in service, in one place: what a document's lines make of
// its totals, what payments leave of a document's balance due and its status, and (journal.h)
// what each document posts to the journal. Every figure the routes answer is worked out here from
// the stored documents (the shape of a document's detail answer, with the internal "_type"
// member), so that whatever a user records moves every figure it moves.
namespace books {

// Document kinds by their type code.
inline constexpr qint64 kSalesInvoice = 1;
inline constexpr qint64 kReceivePayment = 2;
inline constexpr qint64 kSalesOrder = 3;
inline constexpr qint64 kExpense = 4;
inline constexpr qint64 kBankDeposit = 5;
inline constexpr qint64 kBankTransfer = 6;
inline constexpr qint64 kBankWithdrawal = 7;
inline constexpr qint64 kPurchaseInvoice = 9;
inline constexpr qint64 kPurchasePayment = 10;
inline constexpr qint64 kSalesOrderPayment = 11;
inline constexpr qint64 kSalesReturn = 12;
inline constexpr qint64 kPurchaseOrder = 16;
inline constexpr qint64 kPurchaseOrderPayment = 17;
inline constexpr qint64 kPurchaseReturn = 18;
inline constexpr qint64 kPurchaseQuote = 19;
inline constexpr qint64 kSalesQuote = 20;
inline constexpr qint64 kSalesDelivery = 21;
inline constexpr qint64 kPurchaseDelivery = 22;

// Statuses by their code.
inline constexpr qint64 kOpen = 1;
inline constexpr qint64 kClosed = 2;
inline constexpr qint64 kPaid = 3;
inline constexpr qint64 kPartial = 4;
inline constexpr qint64 kOverdue = 5;
inline constexpr qint64 kDraft = 10;

bool isPayment(qint64 type);
// What a document pays of others, (document id, amount) in its order: a payment its records, a
// withdrawal that pays bills each line of an expense it pays. Nothing for any other document.
// (Each of these reads a stored document built or read in place alike.)
QList<std::pair<qint64, double>> paysOf(const QJsonObject& document);
QList<std::pair<qint64, double>> paysOf(const packed::Value& document);
// A line's own amount: a product line's "amount" (after its own discount), an account line's debit,
// else its credit.
double lineAmount(const QJsonObject& line);
double lineAmount(const packed::Value& line);
// Whether a document waits for its approval: it posts nothing and counts in no figure until then.
bool isDraft(const QJsonObject& document);
bool isDraft(const packed::Value& document);
bool isOrder(qint64 type);
// Invoices and orders: what payments pay and what a balance due is kept for.
bool isPayable(qint64 type);

// An amount as the service writes it, rounded to the cent, after `prefix` and with the sign
// before both: amountText(-35000, "Rp. ") is "-Rp. 35.000,00", amountText(1234567.5) "1.234.567,50".
QString amountText(double amount, const QString& prefix = QString());
// "Rp. 1.234.567,50", "-Rp. 35.000,00".
QString rupiah(double amount);

// The figures of a document worked out from its lines as the entry form works them out, each
// figure exact and rounded to the cent once, where the form shows it:
// - a product line is its quantity x rate less its own discount (a percentage of that); an account
//   line is its debit, else its credit. A document whose prices include their tax
//   ("use_tax_inclusive") keeps each line's price without its tax (keptRate), so that its figures
//   are those the form works out from the prices with their tax;
// - the document discount is a value, or a percentage of the lines after their own discounts;
// - each line's tax (a tax group by its components, a compound one on what the earlier ones of the
//   line added) is taken on the line after its own discount and, when the tax comes after the
//   discount, less the line's share of it; when the tax comes before the discount (the discount
//   section in use with "tax_after_discount" false) on the line before its own discount too;
// - total = subtotal - discount + tax + shipping, each taken exactly before the one rounding, so
//   it can differ by a cent from the sum of the rounded figures. The withholding (a percentage of
//   the lines after both discounts, of an expense's or a bank document's subtotal, of a payment's
//   amount; or a value) and the deposit come off the balance due, not the total.
struct TaxAmount {
    qint64 id = 0;
    QString name;
    double rate = 0;
    double amount = 0;
    bool compound = false;  // worked out on the base and the line's earlier taxes
};
struct Totals {
    double subtotal = 0;      // the lines after their own discounts
    double lineDiscount = 0;  // the lines' own discounts
    double linesBeforeDiscounts = 0;  // the lines before their own discounts: what the form shows as subtotal
    double discount = 0;
    QList<TaxAmount> taxes;  // one a tax, in the order each first occurs on the lines
    double tax = 0;
    double shipping = 0;
    double withholding = 0;
    double deposit = 0;
    double total = 0;  // subtotal - discount + tax + shipping
    // total - withholding - deposit, the total and the withholding taken exactly and the
    // difference rounded once, as the form shows it (it can be a cent off the rounded parts').
    double balanceDue = 0;
};
// `document`: the stored form's "transaction_lines_attributes" (each line with "quantity", "rate",
// "discount" and its "line_tax" object; a line with only an "amount" is that amount) and
// "transaction_account_lines_attributes" ("debit", "credit", "line_tax"), "discount_type" ({"id":
// 1} a percentage, 2 a value) and "discount_unit", "tax_after_discount", "shipping_price", "witholding_type" and "witholding_value" (a payment's in its "witholding"),
// "deposit"; for a payment its "records" ("amount" each) and for a transfer "transfer_amount".
Totals totalsOf(const QJsonObject& document);
Totals totalsOf(const packed::Value& document);
// Whether a stored document (as totalsOf reads it) works its tax out before its discount, so that
// the discount is taken from the lines with their tax: the discount section in use (the body named
// the discount's type) and "tax_after_discount" false.
bool taxesBeforeDiscount(const QJsonObject& document);
// The unit price a line keeps of the `rate` a body sends with the line's `tax` (its stored form):
// with prices that include their tax, the price less that tax (1 + its own rate / 100; a tax of a
// negative rate or without an id is never taken out), as the detail and an edit add it back on.
double keptRate(double rate, const QJsonObject& tax, bool taxInclusive);

// Keeps on a stored document the members of a create or edit body that its figures are worked
// out from, besides its lines: the discount (its type by "discount_type_name"), its tax order,
// the tax-inclusive prices, shipping, deposit and a transfer's amount.
void keepFigures(QJsonObject& document, const QJsonObject& body);
// The stored form of what a create or edit body of kind `type` (its ids read, book_rules::idsRead)
// makes of a document's figures:
// its lines with their taxes by "line_tax_id" (`taxOf` gives a tax in the stored form a line keeps
// it in), a payment's records, the withholding when it names an account, and what keepFigures
// keeps; totalsOf works its totals out as those of the document the body stores.
using TaxOf = std::function<QJsonObject(qint64 taxID)>;
QJsonObject documentOfBody(qint64 type, const QJsonObject& body, const TaxOf& taxOf);

// Writes the totals into the document's answer fields (subtotal (the lines before their own
// discounts), discount_per_lines, discount_price, tax_details, original_amount, total,
// witholding_amount, deposit, and their currency texts) and its balance due before payments
// (the internal "_due").
void writeTotals(QJsonObject& document, const Totals& totals);

// What a document is due in all: its balance due before payments (what writeTotals kept); nothing
// for an expense paid at once, which its account paid when it was recorded.
double dueOf(const QJsonObject& document);

// What is paid on each document among `documents`, by its id: what the payments and the
// withdrawals that pay bills paid on it (a draft pays nothing), and for an invoice made from an
// order ("_order_id") what was paid for the order in advance (its deposit and its payments),
// which its invoices take oldest first, each up to its balance due.
struct Paid {
    QHash<qint64, double> byPayments;
    QHash<qint64, double> byOrders;
    double on(qint64 id) const { return byPayments.value(id) + byOrders.value(id); }
};
Paid paidOn(const QList<QJsonObject>& documents);

// The status of a code as the service writes it: {"id", "name", "name_bahasa"} ("Open", "Belum
// Dibayar"); empty names for a code it has none for.
QJsonObject statusJson(qint64 code);

// The day a stored document falls due: its due date, else its date (due at once).
QDate dueDayOf(const QJsonObject& document);
QDate dueDayOf(const packed::Value& document);
// Whether a stored document is overdue on `today`: an invoice that counts in the books (no draft)
// with something left to pay, whose due day has passed.
bool isOverdueOn(const QJsonObject& document, const QDate& today);
bool isOverdueOn(const packed::Value& document, const QDate& today);
// The status code of a stored document on `today`: what settle gave it, Overdue while
// isOverdueOn. Every answer, list and figure reads a document's status so, against today.
qint64 statusOn(const QJsonObject& document, const QDate& today);
qint64 statusOn(const packed::Value& document, const QDate& today);

// Every document's balance due and status from what payments paid on it: an invoice or order is
// Open (or its "_due_status": a quote's Closed) while nothing is paid, Partial, then Paid; an
// order invoiced in full is Closed, and each of its lines keeps what is left of it to invoice
// ("remaining_quantity"); a draft stays a draft until a payment reaches it; a payment or a bank
// document is Closed, its "remaining" its own amount. Answers true when it changed anything.
bool settle(QList<QJsonObject>& documents);

// A report's period: the documents dated from `start` to `end` (each end open when not valid).
// A draft waiting for its approval counts in no report.
struct Period {
    QDate start;
    QDate end;
};
bool countsIn(const QJsonObject& document, const Period& period);

// The chart's categories that the profit and loss reads.
inline constexpr qint64 kIncomeCategory = 13;
inline constexpr qint64 kOtherIncomeCategory = 14;
inline constexpr qint64 kCostOfGoodsCategory = 15;
inline constexpr qint64 kExpenseCategory = 16;
inline constexpr qint64 kOtherExpenseCategory = 17;

// The profit and loss of a period, by account of the chart (journal.h works it out from the
// postings): an amount counts on an income account as earned and on a cost or expense account as
// spent.
struct ProfitAndLoss {
    QHash<qint64, double> accounts;  // account id -> its figure in the report
    double income = 0;
    double costOfGoods = 0;
    double expense = 0;
    double otherIncome = 0;
    double otherExpense = 0;
    double grossProfit() const { return income - costOfGoods; }
    double netOperatingIncome() const { return grossProfit() - expense; }
    double netIncome() const { return netOperatingIncome() + otherIncome - otherExpense; }
};

// The sales of each customer in a period: the product lines of their documents of one kind (sales
// invoices, orders or quotes), the documents oldest first and the customers in the order of their
// first document; each line at what it earned (its share of the document's total before tax and
// shipping, the document discount taken off: the basis of the profit and loss's sales income).
struct SaleLine {
    qint64 document = 0;
    QDate date;
    QString number;
    qint64 product = 0;
    QString productName;
    QString description;
    double quantity = 0;
    QString unit;
    double rate = 0;
    double amount = 0;
};
struct CustomerSales {
    qint64 customer = 0;
    QString name;
    QList<SaleLine> lines;
    double subtotal = 0;
};
struct SalesByCustomer {
    QList<CustomerSales> customers;
    double total = 0;
};
// `customers`: the customers asked for, every one when empty.
SalesByCustomer salesByCustomer(const QList<QJsonObject>& documents, qint64 type, const QSet<qint64>& customers,
                                const Period& period);
// The same of stored documents read in place.
SalesByCustomer salesByCustomer(const packed::Objects& documents, qint64 type, const QSet<qint64>& customers,
                                const Period& period);

}  // namespace books
