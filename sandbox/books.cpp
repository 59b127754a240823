/*
 * Works out what documents kept as JSON objects add up to, what has been paid on them and which
 * status follows, and gathers the sales made to customers over a period. A request body becomes a
 * document through documentOfBody, totalsOf computes its figures and writeTotals stores them in
 * it. settle then reads those stored figures across the whole list of documents and writes the
 * paid, remaining and status fields, so totals have to be written before it runs. Much of the
 * reading is done by templates with "In" in their names, which serve both Qt's JSON objects and
 * packed values read in place; the plain overloads forward to them.
 */
#include "books.h"

#include "journal.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <type_traits>
#include <vector>

namespace books {

namespace {

// Amounts are kept to the cent, as the service keeps them.
double cents(double amount)
{
    // std::round takes halves away from zero, so 10.006 becomes 10.01 and -10.006 becomes -10.01.
    // The result is still a double, which is why later comparisons allow half a cent.
    return std::round(amount * 100) / 100;
}

qint64 typeOf(const QJsonObject& document)
{
    // An absent or non-numeric "_type" reads as 0.
    return document.value("_type").toInteger();
}

qint64 idOf(const QJsonObject& document)
{
    return document.value("id").toInteger();
}

// One line of a document as its figures see it.
struct FigureLine {
    // Decides which taxable base the line gets in totalsIn: the document's discount settings
    // change the base of product lines, while account lines are taxed on `net`.
    bool product = false;     // a product line; else an account line
    double gross = 0;         // quantity x rate; an account line's amount
    double ownDiscount = 0;   // the line's own discount
    double net = 0;           // gross less its own discount
    QJsonObject tax;
};

// A line's tax object as Qt's JSON (a small object; a line read in place gives its own).
QJsonObject taxObjectOf(const QJsonValue& tax)
{
    return tax.toObject();
}

QJsonObject taxObjectOf(const packed::Value& tax)
{
    // Converts just the tax object, so the rest of a packed line stays unbuilt; a value that is no
    // object becomes an empty one, which totalsIn skips because its id reads as 0.
    return tax.isObject() ? tax.toJsonObject() : QJsonObject();
}

template <class Json>
FigureLine productFigures(const Json& line)
{
    // A quantity of 3 at a rate of 100 with a discount of 10 gives gross 300, own discount 30 and
    // net 270. Nothing is rounded here, since totalsIn rounds after summing.
    FigureLine figures;
    figures.product = true;
    figures.tax = taxObjectOf(line.value("line_tax"));
    if (line.contains("quantity")) {
        figures.gross = line.value("quantity").toDouble() * line.value("rate").toDouble();
        figures.ownDiscount = figures.gross * line.value("discount").toDouble() / 100;
    } else {
        // Without a quantity the line's amount is taken as it stands and its "discount" is not
        // applied, so gross and net are equal.
        figures.gross = line.value("amount").toDouble();
    }
    figures.net = figures.gross - figures.ownDiscount;
    return figures;
}

template <class Json>
FigureLine accountFigures(const Json& line)
{
    FigureLine figures;
    // An account line has no discount of its own, so both figures are the same and ownDiscount
    // stays 0.
    figures.gross = figures.net = lineAmount(line);
    figures.tax = taxObjectOf(line.value("line_tax"));
    return figures;
}

// Adds a line's taxes on `base` to `taxes` (`entryOf`: tax id -> its place in `taxes`): a group by
// its components, a compound component on the base and what the earlier components of the line
// added. A tax without an id or a name adds nothing.
void addLineTax(const QJsonObject& tax, double base, QList<TaxAmount>& taxes, QHash<qint64, qsizetype>& entryOf)
{
    // With a base of 100, a first component of 10% adds 10; a compound one of 5% after it is taken
    // on 110 and adds 5.5. The order of "children" therefore affects the amounts.
    double computed = 0;
    const auto apply = [&](const QJsonObject& component) {
        const qint64 id = component.value("id").toInteger();
        if (id < 1 || component.value("name").toString().isEmpty())
            return;
        const double taxBase = component.value("compound").toBool() ? base + computed : base;
        const double amount = taxBase * component.value("rate").toDouble() / 100;
        // A tax met again, on another line or in another group, adds to its first entry, whose
        // name, rate and compound flag stay as first seen. The hash holds indexes and not
        // pointers, because appending to `taxes` may move its entries.
        if (const auto at = entryOf.constFind(id); at != entryOf.constEnd()) {
            taxes[*at].amount += amount;
        } else {
            entryOf.insert(id, taxes.size());
            taxes.append(TaxAmount{id, component.value("name").toString(), component.value("rate").toDouble(), amount,
                                   component.value("compound").toBool()});
        }
        computed += amount;
    };
    // Set for a child that is an object even if apply then skips it for want of an id or name, so
    // such a group adds nothing and does not fall back to its own rate.
    bool anyComponent = false;
    for (const QJsonValue& child : tax.value("children").toArray()) {
        if (child.isObject()) {
            anyComponent = true;
            apply(child.toObject());
        }
    }
    // With no component, the tax object itself is the single tax. For a group with components, its
    // own id and rate are left out, or the line would be taxed twice.
    if (!anyComponent)
        apply(tax);
}

// What the invoices among `documents` invoiced of each order, by the order's id ("_order_id").
QHash<qint64, double> invoicedOfOrders(const QList<QJsonObject>& documents)
{
    QHash<qint64, double> invoiced;
    for (const QJsonObject& document : documents) {
        const qint64 type = typeOf(document);
        const qint64 order = document.value("_order_id").toInteger();
        // Uses the "original_amount" that writeTotals stores, so an invoice's totals must be
        // written before its order can be seen as invoiced. Drafts do not count until approved.
        if ((type == kSalesInvoice || type == kPurchaseInvoice) && order > 0 && !isDraft(document))
            invoiced[order] += document.value("original_amount").toDouble();
    }
    return invoiced;
}

// What the invoices made from each order hold of each product: order id -> product id -> quantity.
QHash<qint64, QHash<qint64, double>> invoicedQuantities(const QList<QJsonObject>& documents)
{
    QHash<qint64, QHash<qint64, double>> invoiced;
    for (const QJsonObject& document : documents) {
        const qint64 type = typeOf(document);
        const qint64 order = document.value("_order_id").toInteger();
        if ((type != kSalesInvoice && type != kPurchaseInvoice) || order <= 0 || isDraft(document))
            continue;
        // Quantities of the same product on several lines or invoices add up. A line without a
        // product is counted under product id 0.
        for (const QJsonValue& line : document.value("transaction_lines_attributes").toArray())
            invoiced[order][line["product"]["id"].toInteger()] += line["quantity"].toDouble();
    }
    return invoiced;
}

// An order's lines with what is left of each to invoice, the product's quantity on its earlier
// lines taken first.
QJsonArray withRemainingQuantities(const QJsonArray& lines, QHash<qint64, double> invoiced)
{
    // `invoiced` is a copy taken by value and used up line by line. With 7 invoiced of a product
    // on two lines of 5, the first line takes 5 and keeps 0, and the second takes 2 and keeps 3.
    QJsonArray out;
    for (const QJsonValue& value : lines) {
        QJsonObject line = value.toObject();
        const qint64 product = line.value("product").toObject().value("id").toInteger();
        const double quantity = line["quantity"].toDouble();
        // The smaller of the two keeps a line from going below zero when more was invoiced than it
        // ordered.
        const double taken = std::min(quantity, invoiced.value(product));
        invoiced[product] -= taken;
        line.insert("remaining_quantity", quantity - taken);
        out.append(line);
    }
    return out;
}

}  // namespace

namespace {

// What documents are read as: a stored document built, or one read in place (packed_json.h).
template <class Json>
using ElementOf = std::conditional_t<std::is_same_v<Json, QJsonObject>, QJsonValue, packed::Value>;

template <class Json>
double lineAmountIn(const Json& line)
{
    // An "amount" that is present wins even when it is 0. Otherwise a positive debit is taken,
    // else the credit: a debit of 0 with a credit of 40 gives 40. The side is lost, as the result
    // does not tell debit from credit.
    if (line.contains("amount"))
        return line.value("amount").toDouble();
    const double debit = line.value("debit").toDouble();
    return debit > 0 ? debit : line.value("credit").toDouble();
}

template <class Json>
bool isDraftIn(const Json& document)
{
    // Both flags are needed: a document that never asked for approval is no draft, and one that
    // did stops being a draft once "_approved" is true.
    return document.value("_needs_approval").toBool() && !document.value("_approved").toBool();
}

template <class Json>
QList<std::pair<qint64, double>> paysIn(const Json& document)
{
    using Element = ElementOf<Json>;
    // Pairs of a document's id and the amount paid on it. The same id may occur more than once, so
    // callers have to add the amounts up, as paidOn does.
    QList<std::pair<qint64, double>> paid;
    const qint64 type = document.value("_type").toInteger();
    if (isPayment(type)) {
        for (const Element record : document.value("records").toArray())
            paid.append({record["transaction_id"].toInteger(), record["amount"].toDouble()});
    } else if (type == kBankWithdrawal) {
        // A withdrawal pays expenses through its account lines; a line that names no expense is
        // ordinary spending and is left out.
        for (const Element line : document.value("transaction_account_lines_attributes").toArray()) {
            if (const qint64 expense = line["expense"]["id"].toInteger(); expense > 0)
                paid.append({expense, lineAmountIn(line.toObject())});
        }
    }
    return paid;
}

}  // namespace

double lineAmount(const QJsonObject& line)
{
    return lineAmountIn(line);
}

double lineAmount(const packed::Value& line)
{
    return lineAmountIn(line);
}

bool isDraft(const QJsonObject& document)
{
    return isDraftIn(document);
}

bool isDraft(const packed::Value& document)
{
    return isDraftIn(document);
}

template <class Json>
QDate dueDayIn(const Json& document)
{
    // Falls back to the transaction date when "due_date" is absent or does not parse. If neither
    // parses the result is an invalid date, which isOverdueIn treats as never overdue.
    const QDate due = QDate::fromString(document.value("due_date").toString(), "dd/MM/yyyy");
    return due.isValid() ? due : QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
}

template <class Json>
bool isOverdueIn(const Json& document, const QDate& today)
{
    const qint64 type = document.value("_type").toInteger();
    // Needs the "remaining" that settle writes. Less than half a cent left counts as nothing, so
    // rounding residue in a double cannot make a paid invoice overdue.
    if ((type != kSalesInvoice && type != kPurchaseInvoice) || isDraftIn(document) ||
        document.value("remaining").toDouble() < 0.005)
        return false;
    const QDate due = dueDayIn(document);
    // The due day itself is still in time: due on the 10th, an invoice is overdue from the 11th.
    return due.isValid() && due < today;
}

template <class Json>
qint64 statusIn(const Json& document, const QDate& today)
{
    // Being overdue depends on the day asked about, which settle is not given, so it is laid over
    // the stored status at reading time and the document itself is not changed.
    return isOverdueIn(document, today) ? kOverdue : document.value("transaction_status").toObject().value("id").toInteger();
}

QDate dueDayOf(const QJsonObject& document)
{
    return dueDayIn(document);
}

QDate dueDayOf(const packed::Value& document)
{
    return dueDayIn(document);
}

bool isOverdueOn(const QJsonObject& document, const QDate& today)
{
    return isOverdueIn(document, today);
}

bool isOverdueOn(const packed::Value& document, const QDate& today)
{
    return isOverdueIn(document, today);
}

qint64 statusOn(const QJsonObject& document, const QDate& today)
{
    return statusIn(document, today);
}

qint64 statusOn(const packed::Value& document, const QDate& today)
{
    return statusIn(document, today);
}

// The status object in the form documents carry it. An unknown code keeps its id but gets empty
// names, so readers that go by the id still work.
QJsonObject statusJson(qint64 code)
{
    struct Name {
        qint64 code;
        const char* english;
        const char* indonesian;
    };
    static const Name names[] = {{kOpen, "Open", "Belum Dibayar"},   {kClosed, "Closed", "Selesai"},
                                 {kPaid, "Paid", "Lunas"},           {kPartial, "Partial", "Dibayar Sebagian"},
                                 {kOverdue, "Overdue", "Jatuh Tempo"}, {7, "Pending", "Menunggu"},
                                 {kDraft, "Draft", "Draf"}};
    for (const Name& name : names) {
        if (name.code == code)
            return QJsonObject{{"id", code}, {"name", name.english}, {"name_bahasa", name.indonesian}};
    }
    return QJsonObject{{"id", code}, {"name", ""}, {"name_bahasa", ""}};
}

QList<std::pair<qint64, double>> paysOf(const QJsonObject& document)
{
    return paysIn(document);
}

QList<std::pair<qint64, double>> paysOf(const packed::Value& document)
{
    return paysIn(document);
}

namespace {

// A document's balance due before payments, whether it is paid later or at once.
double balanceDueOf(const QJsonObject& document)
{
    // "_due" is written by writeTotals from unrounded figures and takes precedence. The
    // subtraction below serves documents that lack it and works from the stored, rounded fields.
    if (document.contains("_due"))
        return document.value("_due").toDouble();
    return document.value("original_amount").toDouble() - document.value("witholding_amount").toDouble() -
           document.value("deposit").toDouble();
}

}  // namespace

double dueOf(const QJsonObject& document)
{
    // An expense not marked payable is settled when recorded, so nobody owes anything on it.
    // settle needs the full figure even then and calls balanceDueOf directly.
    if (typeOf(document) == kExpense && !document.value("is_payable").toBool())
        return 0;
    return balanceDueOf(document);
}

Paid paidOn(const QList<QJsonObject>& documents)
{
    Paid paid;
    // Keyed by order id. Example: a deposit of 100 and a payment of 50 leave 150; invoices of that
    // order due 100 and 80 then take 100 and 50.
    QHash<qint64, double> advance;  // an order's deposit and payments, not yet taken by its invoices
    for (const QJsonObject& document : documents) {
        if (isDraft(document))
            continue;
        for (const auto& [id, amount] : paysOf(document))
            paid.byPayments[id] += amount;
        if (isOrder(typeOf(document)))
            advance[idOf(document)] += document.value("deposit").toDouble();
    }
    // A second pass is needed because a payment may stand after its order in the list: byPayments
    // is complete only once the first pass has ended. The pointers refer into `documents`, which
    // is not altered here.
    QList<const QJsonObject*> invoices;
    for (const QJsonObject& document : documents) {
        const qint64 type = typeOf(document);
        if (isOrder(type) && !isDraft(document))
            advance[idOf(document)] += paid.byPayments.value(idOf(document));
        if ((type == kSalesInvoice || type == kPurchaseInvoice) && !isDraft(document) &&
            document.value("_order_id").toInteger() > 0)
            invoices.append(&document);
    }
    // Lower ids draw on the advance first, so the split does not depend on the order of the list.
    std::sort(invoices.begin(), invoices.end(),
              [](const QJsonObject* a, const QJsonObject* b) { return idOf(*a) < idOf(*b); });
    for (const QJsonObject* invoice : invoices) {
        double& left = advance[invoice->value("_order_id").toInteger()];
        // Bounded by what is left and by what the invoice is due, with a negative due counted as
        // 0, so an invoice can never add to the advance.
        const double taken = std::min(left, std::max(0.0, dueOf(*invoice)));
        if (taken > 0) {
            paid.byOrders[idOf(*invoice)] = taken;
            // Rounded after each draw so that binary fractions do not build up into a stray sliver
            // for the next invoice.
            left = cents(left - taken);
        }
    }
    return paid;
}

// The types whose "records" name the documents they pay; paysIn and totalsIn rely on this to
// decide whether to read them. A bank withdrawal can pay expenses too but is not among these, as
// it does so by its lines.
bool isPayment(qint64 type)
{
    return type == kReceivePayment || type == kPurchasePayment || type == kSalesOrderPayment ||
           type == kPurchaseOrderPayment;
}

bool isOrder(qint64 type)
{
    return type == kSalesOrder || type == kPurchaseOrder;
}

// Orders are included because money can be paid on them ahead of their invoices. settle reads the
// paid amount just for these types and takes 0 for others.
bool isPayable(qint64 type)
{
    return type == kSalesInvoice || type == kPurchaseInvoice || type == kExpense || isOrder(type);
}

QString amountText(double amount, const QString& prefix)
{
    // The cents as the digits of a whole double, so that no amount overflows an integer; what is
    // no number at all is written as nothing.
    const double magnitude = std::isfinite(amount) ? std::fabs(amount) : 0;
    // This local `cents` hides the function of that name within the method. It is a whole count of
    // cents: 1234567.5 gives 123456750, written as "1.234.567,50" after the prefix.
    const double cents = std::round(magnitude * 100);
    // Tested on the rounded figure, so -0.004 is written as "0,00" without a minus sign.
    const bool negative = amount < 0 && cents > 0;
    // Padding to three digits guarantees one before the comma: 0.05 has the digits "5", becomes
    // "005" and is written "0,05". If multiplying by 100 overflows to infinity, the digits of the
    // amount itself are used with "00" appended.
    const QString digits = (std::isfinite(cents) ? QString::number(cents, 'f', 0)
                                                 : QString::number(magnitude, 'f', 0) + QLatin1String("00"))
                               .rightJustified(3, QLatin1Char('0'));
    QString whole = digits.chopped(2);
    // Goes from right to left, so a point already inserted does not shift the positions still to
    // come. Starting at size - 3 and stopping above 0 avoids a leading point.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + prefix + whole + QLatin1Char(',') + digits.right(2);
}

QString rupiah(double amount)
{
    return amountText(amount, QStringLiteral("Rp. "));
}

// Gives the rate without its tax when prices were entered tax inclusive: 111 with a tax of 11% is
// kept as 100. totalsIn adds tax on top of the rates it finds and does not look at
// "use_tax_inclusive", so leaving the tax in would charge it twice.
double keptRate(double rate, const QJsonObject& tax, bool taxInclusive)
{
    const double taxRate = tax.value("rate").toDouble();
    if (!taxInclusive || tax.value("id").toInteger() == 0 || taxRate < 0)
        return rate;
    return rate / (1 + taxRate / 100);
}

namespace {

template <class Json>
bool taxesBeforeDiscountIn(const Json& document)
{
    // A body that carries the discount's type has the discount section in use.
    return !document.value("tax_after_discount").toBool() && document.contains("discount_type");
}

template <class Json>
Totals totalsIn(const Json& document)
{
    Totals totals;
    const qint64 type = document.value("_type").toInteger();
    // Product and account lines go into one list, so the sums and taxes below cover both kinds.
    QList<FigureLine> lines;
    for (const auto value : document.value("transaction_lines_attributes").toArray())
        lines.append(productFigures(value.toObject()));
    for (const auto value : document.value("transaction_account_lines_attributes").toArray())
        lines.append(accountFigures(value.toObject()));

    // The sums over the lines, exact.
    double before = 0;        // before the lines' own discounts
    double ownDiscounts = 0;  // the lines' own discounts
    double afterOwn = 0;      // after them
    for (const FigureLine& line : lines) {
        before += line.gross;
        ownDiscounts += line.ownDiscount;
        afterOwn += line.net;
    }
    // Kept apart from the line sums. It replaces them in the totals just when the document has no
    // lines.
    double amount = 0;  // a payment's or a transfer's amount
    if (isPayment(type)) {
        for (const auto record : document.value("records").toArray())
            amount += record.toObject().value("amount").toDouble();
    }
    if (type == kBankTransfer)
        amount += document.value("transfer_amount").toDouble();

    const double p = document.value("discount_unit").toDouble();
    // The discount type's id: 1 a percentage, 2 a value.
    const bool percent = document.value("discount_type").toObject().value("id").toInteger() == 1;
    // A percentage is taken on the lines after their own discounts: 10 on 200 gives 20. As a
    // value, 10 is simply 10.
    const double discount = percent ? afterOwn * p / 100 : p;
    const bool taxAfterAnyDiscount = document.value("tax_after_discount").toBool() && p > 0;
    const bool taxBeforeDiscount = taxesBeforeDiscountIn(document);

    QList<TaxAmount> taxes;
    QHash<qint64, qsizetype> entryOf;
    for (const FigureLine& line : lines) {
        if (line.tax.value("id").toInteger() < 1)
            continue;
        // Account lines keep this base. A product line is taxed after its share of the document's
        // discount, on its gross before even its own discount, or on its net, according to the two
        // flags.
        double base = line.net;
        if (line.product && taxAfterAnyDiscount) {
            double share = 0;
            if (percent)
                share = line.net * (p / 100);
            else if (afterOwn != 0)
                share = discount * line.net / afterOwn;
            // A share larger than the line leaves it nothing to tax, as the entry form takes it.
            base = line.net - share < 0 && line.net >= 0 ? 0.0 : line.net - share;
        } else if (line.product && taxBeforeDiscount) {
            base = line.gross;
        }
        addLineTax(line.tax, base, taxes, entryOf);
    }
    // Summed before the entries are rounded below. Three taxes of 0.334 show as 0.33 each, but the
    // total tax is 1.002, rounded to 1.00, so the rows may differ from the total by a cent.
    double tax = 0;
    for (const TaxAmount& entry : taxes)
        tax += entry.amount;
    const double shipping = document.value("shipping_price").toDouble();

    // A payment keeps its withholding in its own object.
    const bool ownObject = !document.contains("witholding_type") && document.value("witholding").isObject();
    const auto own = document.value("witholding").toObject();
    const double w = ownObject ? own.value("value").toDouble() : document.value("witholding_value").toDouble();
    const QString withholdingType =
        ownObject ? own.value("type").toString() : document.value("witholding_type").toString();
    double withheld = w;
    if (withholdingType == QLatin1String("percent")) {
        const bool accountLines = type == kExpense || type == kBankDeposit || type == kBankWithdrawal;
        // The percentage is taken on a figure without tax or shipping: lines of 1000 with a
        // discount of 100 and a withholding of 2% give 18. Payments use the sum of their records,
        // and expenses, deposits and withdrawals their lines before discounts.
        const double base = isPayment(type) ? amount : accountLines ? before : afterOwn - discount;
        withheld = base * w / 100;
    }

    for (TaxAmount& entry : taxes)
        entry.amount = cents(entry.amount);
    totals.taxes = taxes;
    totals.linesBeforeDiscounts = cents(lines.isEmpty() ? amount : before);
    totals.lineDiscount = cents(ownDiscounts);
    totals.subtotal = cents(lines.isEmpty() ? amount : afterOwn);
    totals.discount = cents(discount);
    totals.tax = cents(tax);
    totals.shipping = cents(shipping);
    totals.deposit = cents(document.value("deposit").toDouble());
    totals.withholding = cents(withheld);
    // Built from the unrounded sums and rounded once at the end, so it can differ by a cent from
    // the sum of the rounded parts.
    const double exactTotal = (lines.isEmpty() ? amount : afterOwn) + tax + shipping - discount;
    totals.total = cents(exactTotal);
    // The withholding reduces the balance due only if the document names an account for it, though
    // `withholding` is filled in either case. `total` does not include it.
    const bool withholds = document.contains("witholding_account");
    totals.balanceDue = cents(exactTotal - (withholds ? withheld : 0) - totals.deposit);
    return totals;
}

}  // namespace

bool taxesBeforeDiscount(const QJsonObject& document)
{
    return taxesBeforeDiscountIn(document);
}

Totals totalsOf(const QJsonObject& document)
{
    return totalsIn(document);
}

Totals totalsOf(const packed::Value& document)
{
    return totalsIn(document);
}

void keepFigures(QJsonObject& document, const QJsonObject& body)
{
    // Fields absent from the body are written as 0 or false, so a value from an earlier state of
    // the document does not survive an edit.
    document.insert("shipping_price", body["shipping_price"].toDouble());
    document.insert("tax_after_discount", body["tax_after_discount"].toBool());
    document.insert("use_tax_inclusive", body["use_tax_inclusive"].toBool());
    // The discount's type as the detail reads it: 1 a percentage, 2 a value.
    if (body.contains("discount_type_name"))
        document.insert("discount_type",
                        QJsonObject{{"id", body["discount_type_name"].toString().compare("percent", Qt::CaseInsensitive) == 0 ? 1 : 2}});
    else
        document.remove("discount_type");
    document.insert("discount_unit", body["discount_unit"].toDouble());
    document.insert("deposit", body["deposit"].toDouble());
    // Reads the type from `document`, not from the body, so "_type" must be set in it before this
    // is called.
    if (typeOf(document) == kBankTransfer)
        document.insert("transfer_amount", body["transfer_amount"].toDouble());
}

// Builds just what totalsOf reads, with the body's ids and field names turned into the stored
// shape, so figures can be computed from a request. `taxOf` is asked for positive ids alone; other
// lines get an empty tax object and pay no tax.
QJsonObject documentOfBody(qint64 type, const QJsonObject& body, const TaxOf& taxOf)
{
    const auto taxOfLine = [&](const QJsonObject& line) {
        const qint64 id = line["line_tax_id"].toInteger();
        return id > 0 ? taxOf(id) : QJsonObject();
    };
    QJsonArray productLines;
    for (const QJsonValue& value : body["transaction_lines_attributes"].toArray()) {
        const QJsonObject line = value.toObject();
        const QJsonObject tax = taxOfLine(line);
        // The quantity is always written, 0 if absent, so productFigures computes such a line as
        // quantity times rate and never looks for an amount.
        productLines.append(QJsonObject{{"quantity", line["quantity"].toDouble()},
                                        {"rate", keptRate(line["rate"].toDouble(), tax, body["use_tax_inclusive"].toBool())},
                                        {"discount", line["discount"].toDouble()},
                                        {"line_tax", tax}});
    }
    QJsonArray accountLines;
    for (const QJsonValue& value : body["transaction_account_lines_attributes"].toArray()) {
        const QJsonObject line = value.toObject();
        // No "amount" key is written, so lineAmount falls to the debit or credit.
        accountLines.append(QJsonObject{
            {"debit", line["debit"].toDouble()}, {"credit", line["credit"].toDouble()}, {"line_tax", taxOfLine(line)}});
    }
    QJsonObject document{{"_type", type},
                         {"transaction_lines_attributes", productLines},
                         {"transaction_account_lines_attributes", accountLines},
                         {"records", body["records_attributes"]}};
    keepFigures(document, body);
    // The account's presence is what makes totalsIn take the withholding off the balance due, so
    // the three fields are added together or not at all.
    if (const qint64 account = body["witholding_account_id"].toInteger(); account > 0) {
        document.insert("witholding_account", QJsonObject{{"id", account}});
        document.insert("witholding_type", body["witholding_type"]);
        document.insert("witholding_value", body["witholding_value"]);
    }
    return document;
}

void writeTotals(QJsonObject& document, const Totals& totals)
{
    QJsonArray taxDetails;
    for (const TaxAmount& tax : totals.taxes)
        taxDetails.append(QJsonObject{{"id", tax.id},
                                      {"name", tax.name},
                                      {"rate", tax.rate},
                                      {"tax_amount", tax.amount},
                                      {"tax_amount_currency_format", rupiah(tax.amount)},
                                      // A group's components come one a row: a row is one tax.
                                      {"compound", tax.compound},
                                      {"children", QJsonArray()}});
    // Stores a number for calculating together with its text for display, so that the two cannot
    // drift apart.
    const auto money = [&document](const char* key, double amount) {
        document.insert(key, amount);
        document.insert(QString(key) + "_currency_format", rupiah(amount));
    };
    document.insert("tax_details", taxDetails);
    // "subtotal" holds the sum before the lines' own discounts, not Totals::subtotal; those
    // discounts stand beside it in "discount_per_lines". Lines of 300 with 30 off show 300 and 30.
    money("subtotal", totals.linesBeforeDiscounts);
    money("discount_per_lines", totals.lineDiscount);
    money("discount_price", totals.discount);
    money("shipping_price", totals.shipping);
    money("deposit", totals.deposit);
    money("original_amount", totals.total);
    money("total", totals.total);
    if (document.contains("witholding_account"))
        money("witholding_amount", totals.withholding);
    // balanceDueOf prefers this over recomputing, so it has to be rewritten whenever the totals
    // change, or settle works from an old balance.
    document.insert("_due", totals.balanceDue);
}

bool settle(QList<QJsonObject>& documents)
{
    // These three are gathered over the whole list before any document is changed, as payments,
    // orders and invoices may stand in any order.
    const Paid paid = paidOn(documents);
    const QHash<qint64, double> invoiced = invoicedOfOrders(documents);
    const QHash<qint64, QHash<qint64, double>> quantities = invoicedQuantities(documents);
    bool changed = false;
    for (QJsonObject& document : documents) {
        const qint64 type = typeOf(document);
        const bool moneyDocument = isPayment(type) || type == kBankDeposit || type == kBankTransfer ||
                                   type == kBankWithdrawal;
        // Kept to tell whether anything really changed. Qt shares the object's data until the
        // first insert, so the copy itself is cheap.
        const QJsonObject before = document;
        const double total = document.value("original_amount").toDouble();
        const bool paidAtOnce = type == kExpense && !document.value("is_payable").toBool();
        const double due = moneyDocument ? total : balanceDueOf(document);
        const double paidByOthers = paid.byPayments.value(idOf(document));
        double paidOnIt = isPayable(type) ? paid.on(idOf(document)) : 0;
        // An expense that is not paid later is paid in full from its account when it is recorded.
        if (paidAtOnce && !isDraft(document))
            paidOnIt = due;
        // Nothing pays a money document: its "remaining" is its own amount, which its detail shows
        // at the top and its form reads back.
        const double remaining = std::max(0.0, cents(due - paidOnIt));
        qint64 status = document.value("_due_status").toInteger(kOpen);
        // The order of these tests matters. A draft stays one whatever was paid on it, and an
        // order invoiced in full, to within half a cent, is closed before its payments are
        // considered. An order needs some payment to count as paid, so one of total 0 does not
        // become paid by itself.
        if (moneyDocument)
            status = kClosed;
        else if (isDraft(document))
            status = kDraft;
        else if (isOrder(type) && total > 0 && invoiced.value(idOf(document)) >= total - 0.005)
            status = kClosed;
        else if ((paidOnIt > 0 || (!isOrder(type) && isPayable(type))) && remaining <= 0)
            status = kPaid;  // an invoice of nothing to pay (a discount of all of it) is paid too
        else if (paidOnIt > 0)
            status = kPartial;
        if (isOrder(type))
            document.insert("transaction_lines_attributes",
                            withRemainingQuantities(document.value("transaction_lines_attributes").toArray(),
                                                    quantities.value(idOf(document))));
        document.insert("_paid", paidOnIt);
        document.insert("remaining", remaining);
        document.insert("remaining_currency_format", rupiah(remaining));
        if (!moneyDocument) {
            document.insert("payment_received_amount", paidOnIt);
            document.insert("payment_received_amount_currency_format", rupiah(paidOnIt));
            document.insert("amount_receive", paidOnIt);
            document.insert("amount_receive_currency_format", rupiah(paidOnIt));
            // True for payments recorded against this document alone; an advance taken from its
            // order, or an expense paid at once, does not set it.
            document.insert("has_payments", paidByOthers > 0);
        }
        // Replaced only when the id differs or no object is there, so an unchanged status does not
        // mark the document as changed. The second test matters for a status of 0, which a missing
        // object would also read as.
        if (document.value("transaction_status").toObject().value("id").toInteger() != status ||
            !document.value("transaction_status").isObject())
            document.insert("transaction_status", statusJson(status));
        changed = changed || document != before;
    }
    return changed;
}

bool countsIn(const QJsonObject& document, const Period& period)
{
    const QDate date = QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
    // Both ends of the period are included, and an invalid start or end leaves that side open. A
    // document whose date does not parse is never counted.
    return date.isValid() && !isDraft(document) && (!period.start.isValid() || date >= period.start) &&
           (!period.end.isValid() || date <= period.end);
}

namespace {

template <class Documents>
SalesByCustomer salesByCustomerOf(const Documents& documents, qint64 type, const QSet<qint64>& customers,
                                  const Period& period)
{
    using Json = std::decay_t<decltype(*std::begin(documents))>;
    // Each chosen document with its day, read once: the day the store keeps it under, else its date's.
    struct Chosen {
        // Sorting these small records avoids parsing dates again in each comparison. `document`
        // points into the caller's collection, which must stay in place until the report is built.
        QDate date;
        qint64 id = 0;
        const Json* document = nullptr;
    };
    std::vector<Chosen> chosen;
    for (const Json& document : documents) {
        if (document.value("_type").toInteger() != type || isDraftIn(document))
            continue;
        const qint64 customer = document.value("person").toObject().value("id").toInteger();
        // An empty set of customers means no filter.
        if (!customers.isEmpty() && !customers.contains(customer))
            continue;
        const QDate date = document.contains("_day")
                               ? QDate::fromJulianDay(document.value("_day").toInteger())
                               : QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
        if (date.isValid() && (!period.start.isValid() || date >= period.start) &&
            (!period.end.isValid() || date <= period.end))
            chosen.push_back(Chosen{date, document.value("id").toInteger(), &document});
    }
    // By day and then id, so the report does not depend on the stored order. Customers appear in
    // the order of their first chosen document.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Chosen& a, const Chosen& b) {
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    });

    SalesByCustomer report;
    QHash<qint64, qsizetype> indexOf;  // customer id -> its place in the report
    for (const Chosen& each : chosen) {
        const Json& document = *each.document;
        const auto person = document.value("person").toObject();
        const qint64 customer = person.value("id").toInteger();
        if (!indexOf.contains(customer)) {
            indexOf.insert(customer, report.customers.size());
            // The name is taken from the customer's earliest chosen document; a later one with
            // another display name does not change it. Documents without a person are grouped
            // under id 0.
            report.customers.append(CustomerSales{customer, person.value("display_name").toString(), {}, 0});
        }
        // The reference holds for this document's lines, as nothing is appended to `customers`
        // until the next one.
        CustomerSales& sales = report.customers[indexOf.value(customer)];
        // Each line at what it earned, as the journal posts it (journal.h).
        const QList<qint64> shares = lineShares(document, "transaction_lines_attributes");
        const auto lines = document.value("transaction_lines_attributes").toArray();
        const QString number = document.value("transaction_no").toString();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto line = lines.at(i).toObject();
            SaleLine sale;
            sale.document = each.id;
            sale.date = each.date;
            sale.number = number;
            sale.product = line.value("product").toObject().value("id").toInteger();
            sale.productName = line.value("product").toObject().value("name").toString();
            sale.description = line.value("description").toString();
            sale.quantity = line.value("quantity").toDouble();
            sale.unit = line.value("unit").toObject().value("name").toString();
            sale.rate = line.value("rate").toDouble();
            // The shares are whole cents, so 12345 becomes 123.45. They are matched to the lines
            // by position, and QList::value gives 0 where there is no share at that index.
            sale.amount = double(shares.value(i)) / 100;
            sales.lines.append(sale);
            // Rounding after each addition keeps long sums on whole cents, so a customer's
            // subtotal agrees with the lines listed.
            sales.subtotal = cents(sales.subtotal + sale.amount);
            report.total = cents(report.total + sale.amount);
        }
    }
    return report;
}

}  // namespace

SalesByCustomer salesByCustomer(const QList<QJsonObject>& documents, qint64 type, const QSet<qint64>& customers,
                                const Period& period)
{
    return salesByCustomerOf(documents, type, customers, period);
}

SalesByCustomer salesByCustomer(const packed::Objects& documents, qint64 type, const QSet<qint64>& customers,
                                const Period& period)
{
    return salesByCustomerOf(documents, type, customers, period);
}

}  // namespace books
