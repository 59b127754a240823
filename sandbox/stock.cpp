/*
 * Replays invoices as stock movements to work out what is held of each inventory product, at what
 * average price, and what each document cost. movementsOf turns a document into signed quantities,
 * stockOf sorts them and starts from the opening stock, and afterMovement applies them one at a
 * time. The order matters, because a sale is costed at the average left by the movements before
 * it. Values are whole cents and quantities are rounded to six decimals, so that long runs do not
 * drift.
 */
#include "stock.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace books {

namespace {

qint64 dayKey(const QDate& date)
{
    // An invalid date sorts ahead of real ones, whose Julian days run in the millions.
    return date.isValid() ? date.toJulianDay() : 0;
}

qint64 rounded(double cents)
{
    return qint64(std::llround(cents));
}

QDate dateOf(const QJsonObject& document)
{
    // A day number kept in the document wins over the text date and saves parsing it.
    if (document.contains("_day"))
        return QDate::fromJulianDay(document.value("_day").toInteger());
    return QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
}

}  // namespace

double quantityOf(double quantity)
{
    // Makes quantities that should cancel do so: 0.3 - 0.1 - 0.2 leaves a tiny negative remainder
    // in binary, which would otherwise pass for stock sold short.
    return std::round(quantity * 1e6) / 1e6;
}

bool isBefore(const Movement& a, const Movement& b)
{
    // On the same day the lower document id goes first, then the order of movements within the
    // document.
    return std::make_tuple(dayKey(a.date), a.document, a.order) < std::make_tuple(dayKey(b.date), b.document, b.order);
}

bool operator==(const Held& a, const Held& b)
{
    return a.quantity == b.quantity && a.cents == b.cents && a.price == b.price;
}

Held openingOf(const Chart::Product& product)
{
    double quantity = 0;
    for (const double each : product.opening)
        quantity += each;
    Held held;
    held.quantity = quantityOf(quantity);
    held.cents = rounded(held.quantity * product.openingPrice * 100);
    // The price is taken back from the rounded cents, so that it agrees with them: 3 at 33.333 are
    // worth 10000 cents, hence 33.3333 each. With nothing held, the buying price stands in and
    // values goods sold short.
    held.price = held.quantity > 0 ? double(held.cents) / 100 / held.quantity : product.buyPrice;
    return held;
}

// For sales and purchases alike, the cents held plus those coming in equal the cents left plus the
// cost, so no rounding loses a cent. This relies on outgoing movements carrying 0 cents.
Held afterMovement(const Held& held, const Movement& movement, qint64& cost)
{
    cost = 0;
    Held after = held;
    const double quantity = movement.quantity;
    if (quantity < 0) {
        after.quantity = quantityOf(held.quantity + quantity);
        if (held.quantity > 0 && after.quantity > 0) {
            // Selling 4 of 10 worth 100000 cents costs 40000 and leaves 60000. The remainder is
            // found by subtraction, not by a second rounding.
            cost = rounded(double(held.cents) * -quantity / held.quantity);
            after.cents = held.cents - cost;
            after.price = double(after.cents) / 100 / after.quantity;
        } else {
            // All that is held leaves with all it is worth; what is sold short is valued at the
            // last average price.
            after.cents = rounded(after.quantity * held.price * 100);
            // Holding 2 worth 2000 cents and selling 5 leaves -3 worth -3000, at a cost of 5000.
            cost = held.cents - after.cents;
        }
    } else if (quantity > 0) {
        after.quantity = quantityOf(held.quantity + quantity);
        if (held.quantity >= 0) {
            after.cents = held.cents + movement.cents;
            // 10 worth 100000 cents and 10 more for 120000 average 110.00.
            after.price = double(after.cents) / 100 / after.quantity;
        } else {
            // Stock sold short is made good at what these goods cost.
            const double price = double(movement.cents) / 100 / quantity;
            after.cents = rounded(after.quantity * price * 100);
            // The purchase bears the difference: 3 short at -3000 cents, then 5 bought for 6000,
            // leave 2 worth 2400 and a cost of 600, as the 3 were costed at 10.00 but came at
            // 12.00.
            cost = held.cents + movement.cents - after.cents;
            after.price = after.quantity > 0 ? double(after.cents) / 100 / after.quantity : price;
        }
    }
    return after;
}

QList<Movement> movementsOf(const QJsonObject& document, const Chart& chart)
{
    const qint64 type = document.value("_type").toInteger();
    const bool sale = type == kSalesInvoice;
    if ((!sale && type != kPurchaseInvoice) || isDraft(document))
        return {};
    Movement base;
    base.date = dateOf(document);
    base.document = document.value("id").toInteger();
    base.warehouse = document.value("warehouse").toObject().value("id").toInteger();
    if (base.warehouse <= 0)
        base.warehouse = chart.defaultWarehouse;
    const QJsonArray lines = document.value("transaction_lines_attributes").toArray();
    // Only purchases bring a value with them; a sale's cost comes from the average during the
    // replay.
    const QList<qint64> shares = sale ? QList<qint64>() : lineShares(document, "transaction_lines_attributes");
    QList<Movement> movements;
    const auto move = [&](qint64 product, double quantity, qint64 cents) {
        if (quantity == 0 || chart.products.value(product).inventoryAccount <= 0)
            return;
        Movement movement = base;
        movement.product = product;
        movement.order = int(movements.size());
        movement.quantity = quantityOf(quantity);
        movement.cents = cents;
        movements.append(movement);
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QJsonObject line = lines.at(i).toObject();
        const qint64 id = line.value("product").toObject().value("id").toInteger();
        const double quantity = line.value("quantity").toDouble();
        // Written as a negation so that NaN is skipped too.
        if (!(quantity > 0))
            continue;
        if (sale) {
            // Two bundles with 3 of a component take 6 of it. The bundle's own product is moved as
            // well, and counts only if it has an inventory account.
            for (const auto& [component, each] : chart.products.value(id).components)
                move(component, -quantity * each, 0);
            move(id, -quantity, 0);
        } else {
            // Shares are matched by line position, so skipped lines must still advance i.
            move(id, quantity, i < shares.size() ? shares.at(i) : 0);
        }
    }
    return movements;
}

Stock stockOf(QList<Movement> movements, const Chart& chart)
{
    std::stable_sort(movements.begin(), movements.end(), isBefore);
    Stock stock;
    for (auto it = chart.products.begin(); it != chart.products.end(); ++it) {
        if (it->inventoryAccount <= 0)
            continue;
        stock.held.insert(it.key(), openingOf(*it));
        QHash<qint64, double>& warehouses = stock.inWarehouses[it.key()];
        for (auto at = it->opening.begin(); at != it->opening.end(); ++at)
            warehouses[at.key()] = quantityOf(warehouses.value(at.key()) + at.value());
    }
    for (const Movement& movement : movements) {
        // Only products with an inventory account were given an opening above; movements of others
        // are dropped.
        if (!stock.held.contains(movement.product))
            continue;
        Held& held = stock.held[movement.product];
        qint64 cost = 0;
        held = afterMovement(held, movement, cost);
        // Added rather than assigned, since one document can move the same product on several
        // lines.
        stock.costs[movement.document][movement.product] += cost;
        double& quantity = stock.inWarehouses[movement.product][movement.warehouse];
        // Warehouses track quantities only; the average price is shared by them all.
        quantity = quantityOf(quantity + movement.quantity);
    }
    return stock;
}

Stock stockOfDocuments(const QList<QJsonObject>& documents, const Chart& chart)
{
    QList<Movement> movements;
    for (const QJsonObject& document : documents)
        movements.append(movementsOf(document, chart));
    return stockOf(movements, chart);
}

QJsonObject costsJson(const QHash<qint64, qint64>& costs)
{
    QJsonObject json;
    for (auto it = costs.begin(); it != costs.end(); ++it) {
        // Zero costs are left out, while negative ones stay.
        if (it.value() != 0)
            json.insert(QString::number(it.key()), it.value());
    }
    return json;
}

}  // namespace books
