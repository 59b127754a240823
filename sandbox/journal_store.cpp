#include "journal_store.h"

#include "catalogue_seed.h"
#include "stock.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>
#include <mutex>

namespace journal {

namespace {

const QString kDocuments = QStringLiteral("documents");
// The store's indexes of the journal (DemoStore's id sets, sums and numbers, kept with each
// company's books):
// - months: each account's postings in each month (by its key);
// - postings: the documents dated in each month by their day, each with its kind and its postings
//   as numbers (kind, then account, cents, group and part of each posting), so that a reader of a
//   period reads neither a document nor a text;
// - accounts: the ids posting to each account;
// - links: the ids of the payments and invoices pointing at each document;
// - persons: the ids of each contact's documents, and each account's postings of them.
const QString kMonths = QStringLiteral("journal_months");
const QString kPostings = QStringLiteral("journal_postings");
const QString kAccounts = QStringLiteral("journal_accounts");
const QString kLinks = QStringLiteral("journal_links");
const QString kPersons = QStringLiteral("journal_persons");
// - cash months: what each month's documents moved of the cash (books::CashMoves), each other
//   side's account by its id and the movement under kCashMovement.
const QString kCashMonths = QStringLiteral("journal_cash_months");
constexpr qint64 kCashMovement = 0;
// The stock books (stock.h), kept as ordered rows by product:
// - moves: each movement by its place {day, document, order}: kWarehouse, kQuantity (goods in above
//   0), kCentsIn (what goods in cost), kCost (what it took to the cost of goods) and the holding
//   after it (kHeldQuantity, kHeldCents, kHeldPrice);
// - warehouses: what the product's movements moved in each warehouse, by {warehouse, 0, 0}.
const QString kMoves = QStringLiteral("stock_moves");
const QString kWarehouses = QStringLiteral("stock_warehouses");
enum MoveColumn { kWarehouse, kQuantity, kCentsIn, kCost, kHeldQuantity, kHeldCents, kHeldPrice };
constexpr qint64 kLast = std::numeric_limits<qint64>::max();

// Saves change the indexes of a document in several steps: one at a time.
std::mutex& saving()
{
    static std::mutex mutex;
    return mutex;
}

// A month's key: from 1 for January 1900.
qint64 monthKey(const QDate& date)
{
    return qint64(date.year() - 1900) * 12 + date.month();
}

QDate dayOf(const QJsonObject& document)
{
    return document.contains("_day") ? QDate::fromJulianDay(document.value("_day").toInteger()) : QDate();
}

// What a document points at: the documents it pays and the order it was made from.
QSet<qint64> targetsOf(const QJsonObject& document)
{
    QSet<qint64> targets;
    for (const auto& [paid, amount] : books::paysOf(document))
        targets.insert(paid);
    if (const qint64 order = document.value("_order_id").toInteger(); order > 0)
        targets.insert(order);
    targets.remove(0);
    return targets;
}

// A document's kind and postings as the store keeps them by its day.
DemoStore::Numbers numbersOf(qint64 type, const QList<books::Posting>& postings)
{
    DemoStore::Numbers numbers;
    numbers.reserve(size_t(1 + 4 * postings.size()));
    numbers.push_back(type);
    for (const books::Posting& p : postings)
        numbers.insert(numbers.end(), {p.account, p.cents, qint64(p.group), qint64(p.part)});
    return numbers;
}

// Calls `visit` with what the store keeps of each document dated from `start` to `end` (each end
// open when invalid), by day and then by id.
void visitDated(const DemoStore& store, const QDate& start, const QDate& end,
                const std::function<void(const QDate&, qint64, const DemoStore::Numbers&)>& visit)
{
    const qint64 first = start.isValid() ? monthKey(start) : std::numeric_limits<qint64>::min();
    const qint64 last = end.isValid() ? monthKey(end) : std::numeric_limits<qint64>::max();
    const qint64 from = start.isValid() ? start.toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 until = end.isValid() ? end.toJulianDay() : std::numeric_limits<qint64>::max();
    store.visitNumbers(kPostings, first, last, [&](const DemoStore::Place& place, const DemoStore::Numbers& numbers) {
        if (place[0] >= from && place[0] <= until)
            visit(QDate::fromJulianDay(place[0]), place[1], numbers);
    });
}

// The postings that `numbers` keep (after the kind) added to `totals`.
void addNumbers(books::AccountTotals& totals, const DemoStore::Numbers& numbers)
{
    for (size_t i = 1; i + 3 < numbers.size(); i += 4)
        totals[numbers[i]] += numbers[i + 1];
}

// The postings that `numbers` keep (after the kind).
QList<books::Posting> postingsOfNumbers(const DemoStore::Numbers& numbers)
{
    QList<books::Posting> postings;
    postings.reserve(qsizetype(numbers.size() / 4));
    for (size_t i = 1; i + 3 < numbers.size(); i += 4)
        postings.append(books::Posting{numbers[i], numbers[i + 1], int(numbers[i + 2]), books::Part(numbers[i + 3])});
    return postings;
}

// Adds (`sign` 1) or takes out (-1) a stored document of the indexes.
void index(DemoStore& store, const QJsonObject& document, int sign, const books::Chart& chart)
{
    const qint64 id = document.value("id").toInteger();
    const auto keep = [&store, id, sign](const QString& family, qint64 key) {
        if (key <= 0)
            return;
        if (sign > 0)
            store.addToSet(family, key, id);
        else
            store.removeFromSet(family, key, id);
    };
    DemoStore::Sums amounts;
    const QList<books::Posting> postings = books::postingsFromJson(document.value("_postings"));
    for (const books::Posting& p : postings)
        amounts[p.account] += p.cents;
    if (const QDate day = dayOf(document); day.isValid()) {
        store.addToSums(kMonths, monthKey(day), amounts, sign);
        books::CashMoves moves;
        books::addCashMoves(postings, chart, moves);
        if (moves.movement != 0 || !moves.byAccount.empty()) {
            moves.byAccount[kCashMovement] += moves.movement;
            store.addToSums(kCashMonths, monthKey(day), moves.byAccount, sign);
        }
        const DemoStore::Place place{day.toJulianDay(), id, 0};
        if (sign > 0)
            store.putNumbers(kPostings, monthKey(day), place, numbersOf(document.value("_type").toInteger(), postings));
        else
            store.removeNumbers(kPostings, monthKey(day), place);
    }
    for (const auto& [account, cents] : amounts)
        keep(kAccounts, account);
    for (const qint64 target : targetsOf(document))
        keep(kLinks, target);
    if (const qint64 person = document.value("_person_id").toInteger(); person > 0) {
        keep(kPersons, person);
        store.addToSums(kPersons, person, amounts, sign);
    }
}

// The document with its day.
QJsonObject dated(QJsonObject document)
{
    const QDate date = QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
    if (date.isValid())
        document.insert("_day", date.toJulianDay());
    else
        document.remove("_day");
    return document;
}

// The document with its day and postings.
QJsonObject posted(QJsonObject document, const books::Chart& chart)
{
    document = dated(document);
    document.insert("_postings", books::postingsJson(books::postingsOf(document, chart)));
    return document;
}

// --- The stock books ---------------------------------------------------------------------------

qint64 dayKeyOf(const QJsonObject& document)
{
    const QDate day = dayOf(document);
    return day.isValid() ? day.toJulianDay() : 0;
}

books::Held heldOf(const DemoStore::Row& row)
{
    return books::Held{row[kHeldQuantity], qint64(row[kHeldCents]), row[kHeldPrice]};
}

void addToWarehouse(DemoStore& store, qint64 product, qint64 warehouse, double quantity)
{
    const DemoStore::Place place{warehouse, 0, 0};
    DemoStore::Row row{};
    store.visitRows(kWarehouses, product, place, [&](const DemoStore::Place& at, const DemoStore::Row& found) {
        if (at == place)
            row = found;
        return false;
    });
    row[0] = books::quantityOf(row[0] + quantity);
    store.putRow(kWarehouses, product, place, row);
}

// What a change moved of each document's cost of each product: document -> product -> cents.
using Recosted = QHash<qint64, QHash<qint64, qint64>>;

// Runs a product's movements from `from` on again at the running average, from what it held
// before them, and keeps every row whose figures moved. Past `until` (the last place that
// changed), a movement that leaves what it left before leaves the rest as they were: the walk
// ends there (unless `all`: rows never costed yet). Adds to `recosted` what each document's cost
// of the product moved, where it moved (and `own`'s, or every document's when `all`, always).
void recost(DemoStore& store, const books::Chart& chart, qint64 product, const DemoStore::Place& from,
            const DemoStore::Place& until, Recosted& recosted, qint64 own, bool all = false)
{
    const auto before = store.rowBefore(kMoves, product, from);
    books::Held held = before ? heldOf(before->second) : books::openingOf(chart.products.value(product));
    std::vector<std::pair<DemoStore::Place, DemoStore::Row>> moved;
    QHash<qint64, qint64> costs;  // document -> what its cost moved
    store.visitRows(kMoves, product, from, [&](const DemoStore::Place& place, const DemoStore::Row& row) {
        books::Movement movement;
        movement.quantity = row[kQuantity];
        movement.cents = qint64(row[kCentsIn]);
        qint64 cost = 0;
        held = books::afterMovement(held, movement, cost);
        costs[place[1]] += cost - qint64(row[kCost]);
        const DemoStore::Row now{row[kWarehouse], row[kQuantity], row[kCentsIn], double(cost),
                                 held.quantity,  double(held.cents), held.price, 0};
        if (now == row)
            return all || !(until < place);
        moved.emplace_back(place, now);
        return true;
    });
    for (const auto& [place, row] : moved)
        store.putRow(kMoves, product, place, row);
    for (auto it = costs.begin(); it != costs.end(); ++it) {
        if (all || it.key() == own || it.value() != 0)
            recosted[it.key()][product] += it.value();
    }
}

// Puts the movements of a document into the stock books, each not yet costed, and keeps on it the
// products it moves ("_stocked"); `moved` hears of each product and the place of its movement.
void putMovements(DemoStore& store, const books::Chart& chart, QJsonObject& document,
                  const std::function<void(qint64, const DemoStore::Place&)>& moved)
{
    QJsonArray stocked;
    for (const books::Movement& movement : books::movementsOf(document, chart)) {
        const DemoStore::Place place{dayKeyOf(document), movement.document, movement.order};
        store.putRow(kMoves, movement.product, place,
                     DemoStore::Row{double(movement.warehouse), movement.quantity, double(movement.cents), 0, 0, 0, 0, 0});
        addToWarehouse(store, movement.product, movement.warehouse, movement.quantity);
        if (!stocked.contains(QJsonValue(movement.product)))
            stocked.append(movement.product);
        moved(movement.product, place);
    }
    if (stocked.isEmpty())
        document.remove("_stocked");
    else
        document.insert("_stocked", stocked);
}

// Takes the movements of `old` (the stored form of a document, none for a new one) out of the
// stock books and puts those of `now` (none for a deletion) in; re-costs each product they move
// from the first place that changed. Answers the costs that moved: `now`'s own of every product
// it moves, and the other documents' that the change re-costed.
Recosted restock(DemoStore& store, const books::Chart& chart, const QJsonObject* old, QJsonObject* now)
{
    QHash<qint64, std::pair<DemoStore::Place, DemoStore::Place>> spans;  // product -> the first and last place that changed
    const auto changed = [&spans](qint64 product, const DemoStore::Place& place) {
        const auto it = spans.find(product);
        if (it == spans.end())
            spans.insert(product, {place, place});
        else
            *it = {std::min(it->first, place), std::max(it->second, place)};
    };
    if (old) {
        const qint64 id = old->value("id").toInteger();
        const qint64 day = dayKeyOf(*old);
        for (const QJsonValue& value : old->value("_stocked").toArray()) {
            const qint64 product = value.toInteger();
            std::vector<std::pair<DemoStore::Place, DemoStore::Row>> rows;
            store.visitRows(kMoves, product, {day, id, 0}, [&](const DemoStore::Place& place, const DemoStore::Row& row) {
                if (place[0] != day || place[1] != id)
                    return false;
                rows.emplace_back(place, row);
                return true;
            });
            for (const auto& [place, row] : rows) {
                store.removeRow(kMoves, product, place);
                addToWarehouse(store, product, qint64(row[kWarehouse]), -row[kQuantity]);
            }
            changed(product, {day, id, 0});
            if (!rows.empty())
                changed(product, rows.back().first);
        }
    }
    const qint64 own = now ? now->value("id").toInteger() : 0;
    if (now)
        putMovements(store, chart, *now, changed);
    Recosted recosted;
    for (auto it = spans.begin(); it != spans.end(); ++it)
        recost(store, chart, it.key(), it->first, it->second, recosted, own);
    return recosted;
}

// A document's costs moved by what a change moved of them.
QJsonObject withCosts(QJsonObject document, const QHash<qint64, qint64>& moved)
{
    QJsonObject costs = document.value("_costs").toObject();
    for (auto it = moved.begin(); it != moved.end(); ++it) {
        const QString product = QString::number(it.key());
        if (const qint64 cost = costs.value(product).toInteger() + it.value(); cost != 0)
            costs.insert(product, cost);
        else
            costs.remove(product);
    }
    const qint64 type = document.value("_type").toInteger();
    if (type == books::kSalesInvoice || type == books::kPurchaseInvoice)
        document.insert("_costs", costs);
    else
        document.remove("_costs");
    return document;
}

// Posts again the stored documents (other than `except`) whose costs a change moved.
void repost(DemoStore& store, const books::Chart& chart, const Recosted& recosted, qint64 except)
{
    for (auto it = recosted.begin(); it != recosted.end(); ++it) {
        if (it.key() == except)
            continue;
        const auto stored = store.find(kDocuments, it.key());
        if (!stored)
            continue;
        const QJsonObject document = posted(withCosts(*stored, *it), chart);
        if (document == *stored)
            continue;
        index(store, *stored, -1, chart);
        store.insert(kDocuments, document);
        index(store, document, 1, chart);
    }
}

// Settles the stored documents of `touched` from the payments and invoices that point at them. An
// order's advance is taken by its invoices, so an order and the invoices made from it settle together.
// `saved`, when given, is the stored form of one of them, as it was just stored. Answers the stored
// form of each document it stored again.
QHash<qint64, QJsonObject> settle(DemoStore& store, const QSet<qint64>& touched, const QJsonObject* saved = nullptr)
{
    const qint64 savedID = saved ? saved->value("id").toInteger() : 0;
    QSet<qint64> ids = touched;
    for (const packed::Value& document : store.inPlace(kDocuments, std::vector<qint64>(touched.cbegin(), touched.cend()))) {
        const qint64 id = document["id"].toInteger();
        const qint64 order = books::isOrder(document["_type"].toInteger()) ? id : document["_order_id"].toInteger();
        if (order <= 0)
            continue;
        ids.insert(order);
        for (const packed::Value& other : store.inPlace(kDocuments, store.setOf(kLinks, order))) {
            if (other["_order_id"].toInteger() == order)
                ids.insert(other["id"].toInteger());
        }
    }
    QList<QJsonObject> documents;
    QSet<qint64> listed;
    const auto list = [&](qint64 id) {
        if (listed.contains(id))
            return;
        std::optional<QJsonObject> document = id == savedID ? std::optional<QJsonObject>(*saved) : store.find(kDocuments, id);
        if (document) {
            listed.insert(id);
            documents.append(std::move(*document));
        }
    };
    for (const qint64 id : ids) {
        list(id);
        for (const qint64 by : store.setOf(kLinks, id))
            list(by);
    }
    const QList<QJsonObject> before = documents;
    books::settle(documents);
    QHash<qint64, QJsonObject> stored;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const qint64 id = documents.at(i).value("id").toInteger();
        if (ids.contains(id) && documents.at(i) != before.at(i)) {
            store.insert(kDocuments, documents.at(i));
            stored.insert(id, documents.at(i));
        }
    }
    return stored;
}

// The ids of the stored documents of `ids` (those still there), by day and then by id. Each
// document's day is read in place.
std::vector<qint64> idsByDay(const DemoStore& store, const std::vector<qint64>& ids)
{
    std::vector<std::pair<qint64, qint64>> dated;  // {day, id}
    dated.reserve(ids.size());
    for (const packed::Value& document : store.inPlace(kDocuments, ids)) {
        const packed::Value day = document.value("_day");
        const QDate date = day.isUndefined() ? QDate() : QDate::fromJulianDay(day.toInteger());
        dated.emplace_back(date.isValid() ? date.toJulianDay() : 0, document.value("id").toInteger());
    }
    std::sort(dated.begin(), dated.end());
    std::vector<qint64> ordered;
    ordered.reserve(dated.size());
    for (const auto& [day, id] : dated)
        ordered.push_back(id);
    return ordered;
}

std::vector<qint64> idsDated(const DemoStore& store, const QDate& start, const QDate& end)
{
    std::vector<qint64> ids;
    visitDated(store, start, end, [&ids](const QDate&, qint64 id, const DemoStore::Numbers&) { ids.push_back(id); });
    return ids;
}

books::AccountTotals totalsOf(const DemoStore::Sums& sums)
{
    books::AccountTotals totals;
    for (const auto& [account, cents] : sums)
        totals.insert(account, cents);
    return totals;
}

}  // namespace

books::Chart chartOf(const DemoStore& store)
{
    books::Chart chart;
    chart.receivable = catalogue::kAccountReceivable;
    chart.payable = catalogue::kAccountPayable;
    chart.sales = catalogue::kAccountSales;
    chart.costOfGoods = catalogue::kAccountCostOfGoods;
    chart.inventory = catalogue::kAccountInventory;
    chart.outputTax = catalogue::kAccountOutputTax;
    chart.inputTax = catalogue::kAccountInputTax;
    chart.salesShipping = catalogue::kAccountSalesShipping;
    chart.purchaseShipping = catalogue::kAccountPurchaseShipping;
    for (const QJsonValue& account : store.all("accounts"))
        chart.categories.insert(account["id"].toInteger(), account["category"]["id"].toInteger());
    for (const QJsonValue& extra : store.all("account_balances")) {
        if (extra["parent_id"].toInteger() > 0)
            chart.parents.insert(extra["id"].toInteger(), extra["parent_id"].toInteger());
    }
    for (const QJsonValue& value : store.all("products"))
        chart.products.insert(value["id"].toInteger(), productOf(value.toObject()));
    const QJsonArray warehouses = store.all("warehouses");
    chart.defaultWarehouse = warehouses.isEmpty() ? 0 : warehouses.first()["id"].toInteger();
    return chart;
}

books::Chart::Product productOf(const QJsonObject& product)
{
    books::Chart::Product entry;
    entry.sellAccount = product["sell_account_id"].toInteger();
    entry.buyAccount = product["buy_account_id"].toInteger();
    entry.inventoryAccount = product["track_inventory"].toBool() ? product["inventory_asset_account_id"].toInteger() : 0;
    entry.buyPrice = product["buy_price"].toDouble();
    // The stock the company started with, at what it was worth then.
    const QJsonObject opening = product["opening_stock"].toObject();
    for (auto it = opening.begin(); it != opening.end(); ++it)
        entry.opening.insert(it.key().toLongLong(), it.value().toDouble());
    entry.openingPrice = product.contains("opening_price") ? product["opening_price"].toDouble() : entry.buyPrice;
    for (const QJsonValue& item : product["bundle_items"].toArray())
        entry.components.append({item["product_id"].toInteger(), item["quantity"].toDouble()});
    return entry;
}

ProductStock productStock(const DemoStore& store, const QJsonObject& product)
{
    const qint64 id = product["id"].toInteger();
    const books::Chart::Product entry = productOf(product);
    ProductStock stock;
    const auto last = store.rowBefore(kMoves, id, {kLast, kLast, kLast});
    stock.held = last ? heldOf(last->second) : books::openingOf(entry);
    stock.inWarehouses = entry.opening;
    store.visitRows(kWarehouses, id, {0, 0, 0}, [&stock](const DemoStore::Place& place, const DemoStore::Row& row) {
        stock.inWarehouses[place[0]] = books::quantityOf(stock.inWarehouses.value(place[0]) + row[0]);
        return true;
    });
    return stock;
}

QHash<qint64, double> stockMovedBy(const DemoStore& store, qint64 product)
{
    QHash<qint64, double> moved;
    store.visitRows(kMoves, product, {std::numeric_limits<qint64>::min(), 0, 0},
                    [&moved](const DemoStore::Place& place, const DemoStore::Row& row) {
                        double& quantity = moved[place[1]];
                        quantity = books::quantityOf(quantity + row[kQuantity]);
                        return true;
                    });
    return moved;
}

QJsonObject save(DemoStore& store, QJsonObject document, const std::optional<QJsonObject>& before)
{
    std::lock_guard lock(saving());
    const books::Chart chart = chartOf(store);
    const qint64 id = document.value("id").toInteger();
    const auto stored = before ? store.find(kDocuments, before->value("id").toInteger()) : std::nullopt;
    document = dated(document);
    document.remove("_costs");
    const Recosted recosted = restock(store, chart, stored ? &*stored : nullptr, &document);
    document = posted(withCosts(document, recosted.value(id)), chart);
    QSet<qint64> touched = targetsOf(document);
    touched.insert(id);
    if (before) {
        touched.unite(targetsOf(*before));
        if (stored)
            index(store, *stored, -1, chart);
    }
    store.insert(kDocuments, document);
    index(store, document, 1, chart);
    repost(store, chart, recosted, id);
    return settle(store, touched, &document).value(id, document);
}

void remove(DemoStore& store, const QJsonObject& document)
{
    std::lock_guard lock(saving());
    const qint64 id = document.value("id").toInteger();
    if (const auto stored = store.find(kDocuments, id)) {
        const books::Chart chart = chartOf(store);
        const Recosted recosted = restock(store, chart, &*stored, nullptr);
        index(store, *stored, -1, chart);
        store.remove(kDocuments, id);
        repost(store, chart, recosted, id);
        settle(store, targetsOf(*stored));
    }
}

void rebuild(DemoStore& store)
{
    std::lock_guard lock(saving());
    for (const QString& family : {kMonths, kCashMonths, kPostings, kAccounts, kLinks, kPersons, kMoves, kWarehouses})
        store.clearFamily(family);
    const books::Chart chart = chartOf(store);
    // Every movement first, then each product costed from its first.
    const QJsonArray stored = store.all(kDocuments);
    QList<QJsonObject> documents;
    for (const QJsonValue& value : stored) {
        documents.append(dated(value.toObject()));
        putMovements(store, chart, documents.last(), [](qint64, const DemoStore::Place&) {});
    }
    Recosted costs;
    for (auto it = chart.products.begin(); it != chart.products.end(); ++it) {
        if (it->inventoryAccount > 0)
            recost(store, chart, it.key(), {std::numeric_limits<qint64>::min(), 0, 0}, {kLast, kLast, kLast}, costs, 0, true);
    }
    for (QJsonObject& document : documents) {
        document.remove("_costs");
        document = posted(withCosts(document, costs.value(document.value("id").toInteger())), chart);
        store.insert(kDocuments, document);
        index(store, document, 1, chart);
    }
    books::settle(documents);
    for (const QJsonObject& document : documents)
        store.insert(kDocuments, document);
}

QList<QJsonObject> documentsDated(const DemoStore& store, const QDate& start, const QDate& end,
                                  const std::function<bool(const packed::Value&)>& keep)
{
    QList<QJsonObject> documents;
    for (const packed::Value& document : datedInPlace(store, start, end)) {
        if (!keep || keep(document))
            documents.append(document.toJsonObject());
    }
    return documents;
}

packed::Objects datedInPlace(const DemoStore& store, const QDate& start, const QDate& end)
{
    return store.inPlace(kDocuments, idsDated(store, start, end));
}

books::AccountTotals totalsUntil(const DemoStore& store, const QDate& until)
{
    return totalsBetween(store, QDate(), until);
}

namespace {

// Reads the period from `start` to `end` (each end open when invalid) as the store keeps it: the
// whole months between by `addMonths` (first and last month keys), and the days of a month it takes
// in part by `addDays` (first and last day).
void readBetween(const QDate& start, const QDate& end, const std::function<void(qint64, qint64)>& addMonths,
                 const std::function<void(const QDate&, const QDate&)>& addDays)
{
    constexpr qint64 kNone = std::numeric_limits<qint64>::min(), kAll = std::numeric_limits<qint64>::max();
    const qint64 first = start.isValid() ? monthKey(start) : kNone;
    const qint64 last = end.isValid() ? monthKey(end) : kAll;
    if (first > last)
        return;
    // The months between are whole, and so are the first and the last when the period starts the
    // one and ends the other; those it takes a part of are read day by day.
    const bool startsMonth = !start.isValid() || start.day() == 1;
    const bool endsMonth = !end.isValid() || end.day() == end.daysInMonth();
    const qint64 wholeFirst = startsMonth ? first : first + 1;
    const qint64 wholeLast = endsMonth ? last : last - 1;
    if (wholeFirst <= wholeLast)
        addMonths(wholeFirst, wholeLast);
    if (first == last && wholeFirst > wholeLast) {
        addDays(start, end);
    } else {
        if (!startsMonth)
            addDays(start, QDate(start.year(), start.month(), start.daysInMonth()));
        if (!endsMonth)
            addDays(QDate(end.year(), end.month(), 1), end);
    }
}

}  // namespace

books::AccountTotals totalsBetween(const DemoStore& store, const QDate& start, const QDate& end)
{
    books::AccountTotals totals;
    readBetween(
        start, end, [&](qint64 first, qint64 last) { totals = totalsOf(store.sumsBetween(kMonths, first, last)); },
        [&](const QDate& from, const QDate& until) {
            visitDated(store, from, until, [&totals](const QDate&, qint64, const DemoStore::Numbers& numbers) {
                addNumbers(totals, numbers);
            });
        });
    return totals;
}

books::CashFlow cashFlowBetween(const DemoStore& store, const QDate& start, const QDate& end, double openingCash,
                                const books::Chart& chart)
{
    books::CashMoves moves;
    readBetween(
        start, end,
        [&](qint64 first, qint64 last) {
            moves.byAccount = store.sumsBetween(kCashMonths, first, last);
            moves.movement = moves.byAccount[kCashMovement];
            moves.byAccount.erase(kCashMovement);
        },
        [&](const QDate& from, const QDate& until) {
            visitDated(store, from, until, [&](const QDate&, qint64, const DemoStore::Numbers& numbers) {
                books::addCashMoves(postingsOfNumbers(numbers), chart, moves);
            });
        });
    return books::cashFlowOf(moves, openingCash);
}

QList<books::Entry> entriesDated(const DemoStore& store, const QDate& start, const QDate& end,
                                 const std::function<bool(const packed::Value&)>& keep)
{
    QList<books::Entry> entries;
    if (keep) {
        for (const packed::Value& document : datedInPlace(store, start, end)) {
            if (keep(document))
                entries.append(books::entryOf(document));
        }
        return entries;
    }
    visitDated(store, start, end, [&entries](const QDate& day, qint64 id, const DemoStore::Numbers& numbers) {
        books::Entry entry;
        entry.document = id;
        entry.type = numbers.empty() ? 0 : numbers.front();
        entry.date = day;
        entry.postings = postingsOfNumbers(numbers);
        entries.append(std::move(entry));
    });
    return entries;
}

books::AccountTotals monthTotals(const DemoStore& store, const QDate& month)
{
    return totalsOf(store.sumsOf(kMonths, monthKey(month)));
}

packed::Objects documentsOfAccount(const DemoStore& store, qint64 account, const books::Chart& chart)
{
    std::vector<qint64> ids;
    for (auto it = chart.categories.begin(); it != chart.categories.end(); ++it) {
        if (books::isUnder(it.key(), account, chart)) {
            const std::vector<qint64> own = store.setOf(kAccounts, it.key());
            ids.insert(ids.end(), own.begin(), own.end());
        }
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return store.inPlace(kDocuments, idsByDay(store, ids));
}

packed::Objects documentsOfPerson(const DemoStore& store, qint64 person)
{
    return store.inPlace(kDocuments, idsByDay(store, store.setOf(kPersons, person)));
}

double personBalance(const DemoStore& store, qint64 person, bool vendor)
{
    const books::Chart chart = chartOf(store);
    const qint64 account = vendor ? chart.payable : chart.receivable;
    const DemoStore::Sums sums = store.sumsOf(kPersons, person);
    const auto it = sums.find(account);
    return books::balancesOf(books::AccountTotals{{account, it == sums.end() ? 0 : it->second}}, chart).value(account);
}

QList<books::Entry> entriesOf(const packed::Objects& documents)
{
    QList<books::Entry> entries;
    entries.reserve(documents.size());
    for (const packed::Value& document : documents)
        entries.append(books::entryOf(document));
    return entries;
}

}  // namespace journal
