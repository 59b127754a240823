#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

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
inline constexpr qint64 kPurchaseOrder = 16;
inline constexpr qint64 kPurchaseOrderPayment = 17;

// Statuses by their code.
inline constexpr qint64 kOpen = 1;
inline constexpr qint64 kClosed = 2;
inline constexpr qint64 kPaid = 3;
inline constexpr qint64 kPartial = 4;
inline constexpr qint64 kOverdue = 5;
inline constexpr qint64 kDraft = 10;

bool isPayment(qint64 type);
// Whether a document waits for its approval: it posts nothing and counts in no figure until then.
bool isDraft(const QJsonObject& document);
bool isOrder(qint64 type);
// Invoices and orders: what payments pay and what a balance due is kept for.
bool isPayable(qint64 type);

// An amount as the service writes it, rounded to the cent, after `prefix` and with the sign
// before both: amountText(-35000, "Rp. ") is "-Rp. 35.000,00", amountText(1234567.5) "1.234.567,50".
QString amountText(double amount, const QString& prefix = QString());
// "Rp. 1.234.567,50", "-Rp. 35.000,00".
QString rupiah(double amount);

// The figures of a document worked out from its lines as the entry form works them out: each
// product line's amount (quantity x rate less its discount) or account line's amount (its debit,
// else its credit) makes the subtotal; the document discount (a percentage of the subtotal or a
// value) comes off it; each line's tax (a tax group by its components, a compound one on what the
// others added) is taken on the line's amount, less its share of the discount when the tax comes
// after the discount; shipping is added. The withholding (a percentage of the subtotal less the
// discount, of an expense's subtotal, or a value) and the deposit come off the balance due, not
// the total.
struct TaxAmount {
    qint64 id = 0;
    QString name;
    double rate = 0;
    double amount = 0;
};
struct Totals {
    double subtotal = 0;
    double discount = 0;
    QList<TaxAmount> taxes;
    double tax = 0;
    double shipping = 0;
    double withholding = 0;
    double deposit = 0;
    double total = 0;  // subtotal - discount + tax + shipping
};
// `document`: the stored form's "transaction_lines_attributes" (each line with "amount" and its
// "line_tax" object) and "transaction_account_lines_attributes" ("debit", "credit", "line_tax"),
// "discount_type" ({"id": 1} a percentage, 2 a value) and "discount_unit", "tax_after_discount",
// "shipping_price", "witholding_type" and "witholding_value", "deposit"; for a payment its
// "records" ("amount" each) and for a transfer "transfer_amount".
Totals totalsOf(const QJsonObject& document);

// Writes the totals into the document's answer fields (subtotal, discount_price, tax_details,
// original_amount, total, witholding_amount, deposit, and their currency texts).
void writeTotals(QJsonObject& document, const Totals& totals);

// Every document's balance due and status from what payments paid on it: an invoice or order is
// Open (or its "_due_status": Overdue, a quote's Closed) while nothing is paid, Partial, then Paid; an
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

}  // namespace books
