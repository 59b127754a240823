#include "journal_store.h"

#include "catalogue_seed.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>
#include <mutex>

namespace journal {

namespace {

const QString kDocuments = QStringLiteral("documents");
// The store's indexes of the journal (DemoStore's id sets and sums, kept with each company's books):
// - months: the ids dated in each month (by its key), and each account's postings in it;
// - accounts: the ids posting to each account;
// - links: the ids of the payments and invoices pointing at each document;
// - persons: the ids of each contact's documents, and each account's postings of them.
const QString kMonths = QStringLiteral("journal_months");
const QString kAccounts = QStringLiteral("journal_accounts");
const QString kLinks = QStringLiteral("journal_links");
const QString kPersons = QStringLiteral("journal_persons");
// What each product kept in stock was bought for: {"id": a product, "quantity": bought, "cents": paid}.
const QString kCosts = QStringLiteral("journal_costs");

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

// Adds (`sign` 1) or takes out (-1) a stored document of the indexes.
void index(DemoStore& store, const QJsonObject& document, int sign)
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
    for (const books::Posting& p : books::postingsFromJson(document.value("_postings").toArray()))
        amounts[p.account] += p.cents;
    if (const QDate day = dayOf(document); day.isValid()) {
        keep(kMonths, monthKey(day));
        store.addToSums(kMonths, monthKey(day), amounts, sign);
    }
    for (const auto& [account, cents] : amounts)
        keep(kAccounts, account);
    for (const qint64 target : targetsOf(document))
        keep(kLinks, target);
    if (const qint64 person = document.value("_person_id").toInteger(); person > 0) {
        keep(kPersons, person);
        store.addToSums(kPersons, person, amounts, sign);
    }
    // What each product kept in stock was bought for: the quantities and what they cost (their
    // share of the purchase before tax and shipping), of which its average cost is worked out.
    if (document.value("_type").toInteger() == books::kPurchaseInvoice && !amounts.empty()) {
        const QJsonArray lines = document.value("transaction_lines_attributes").toArray();
        const QList<qint64> shares = books::lineShares(document, "transaction_lines_attributes");
        for (qsizetype i = 0; i < lines.size() && i < shares.size(); ++i) {
            const qint64 product = lines.at(i)["product"]["id"].toInteger();
            if (product <= 0)
                continue;
            QJsonObject cost = store.find(kCosts, product).value_or(QJsonObject{{"id", product}});
            cost.insert("quantity", cost.value("quantity").toDouble() + sign * lines.at(i)["quantity"].toDouble());
            cost.insert("cents", cost.value("cents").toInteger() + sign * shares.at(i));
            store.insert(kCosts, cost);
        }
    }
}

// The document with its day and postings.
QJsonObject posted(QJsonObject document, const books::Chart& chart)
{
    const QDate date = QDate::fromString(document.value("transaction_date").toString(), "dd/MM/yyyy");
    if (date.isValid())
        document.insert("_day", date.toJulianDay());
    else
        document.remove("_day");
    document.insert("_postings", books::postingsJson(books::postingsOf(document, chart)));
    return document;
}

// Settles the stored documents of `touched` from the payments and invoices that point at them. An
// order's advance is taken by its invoices, so an order and the invoices made from it settle together.
void settle(DemoStore& store, const QSet<qint64>& touched)
{
    QSet<qint64> ids = touched;
    for (const qint64 id : touched) {
        const auto document = store.find(kDocuments, id);
        if (!document)
            continue;
        const qint64 order = books::isOrder(document->value("_type").toInteger()) ? id : document->value("_order_id").toInteger();
        if (order <= 0)
            continue;
        ids.insert(order);
        for (const qint64 by : store.setOf(kLinks, order)) {
            if (const auto other = store.find(kDocuments, by); other && other->value("_order_id").toInteger() == order)
                ids.insert(by);
        }
    }
    QList<QJsonObject> documents;
    QSet<qint64> listed;
    const auto list = [&](qint64 id) {
        if (listed.contains(id))
            return;
        if (const auto document = store.find(kDocuments, id)) {
            listed.insert(id);
            documents.append(*document);
        }
    };
    for (const qint64 id : ids) {
        list(id);
        for (const qint64 by : store.setOf(kLinks, id))
            list(by);
    }
    const QList<QJsonObject> before = documents;
    books::settle(documents);
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (ids.contains(documents.at(i).value("id").toInteger()) && documents.at(i) != before.at(i))
            store.insert(kDocuments, documents.at(i));
    }
}

// The stored documents of `ids` (those still there), by day and then by id; `keep` may leave some out.
QList<QJsonObject> documentsByDay(const DemoStore& store, const std::vector<qint64>& ids,
                                  const std::function<bool(const QDate&)>& keep = {})
{
    struct Dated {
        qint64 day;
        qint64 id;
        QJsonObject document;
    };
    std::vector<Dated> dated;
    dated.reserve(ids.size());
    for (const qint64 id : ids) {
        auto document = store.find(kDocuments, id);
        if (!document)
            continue;
        const QDate day = dayOf(*document);
        if (!keep || keep(day))
            dated.push_back(Dated{day.isValid() ? day.toJulianDay() : 0, id, std::move(*document)});
    }
    std::sort(dated.begin(), dated.end(),
              [](const Dated& a, const Dated& b) { return a.day != b.day ? a.day < b.day : a.id < b.id; });
    QList<QJsonObject> documents;
    documents.reserve(qsizetype(dated.size()));
    for (Dated& d : dated)
        documents.append(std::move(d.document));
    return documents;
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
    for (const QJsonValue& value : store.all("products")) {
        const QJsonObject product = value.toObject();
        books::Chart::Product entry;
        entry.sellAccount = product["sell_account_id"].toInteger();
        entry.buyAccount = product["buy_account_id"].toInteger();
        entry.inventoryAccount = product["track_inventory"].toBool() ? product["inventory_asset_account_id"].toInteger() : 0;
        // The stock the company started with at its buy price, and what it bought since.
        double opening = 0;
        for (const QJsonValue& quantity : product["stock"].toObject())
            opening += std::max(0.0, quantity.toDouble());
        const QJsonObject bought = store.find(kCosts, product["id"].toInteger()).value_or(QJsonObject());
        const double quantity = opening + bought["quantity"].toDouble();
        entry.buyPrice = product["buy_price"].toDouble();
        if (bought["quantity"].toDouble() > 0 && quantity > 0)
            entry.buyPrice = (opening * entry.buyPrice + double(bought["cents"].toInteger()) / 100) / quantity;
        for (const QJsonValue& item : product["bundle_items"].toArray())
            entry.components.append({item["product_id"].toInteger(), item["quantity"].toDouble()});
        chart.products.insert(product["id"].toInteger(), entry);
    }
    return chart;
}

QJsonObject save(DemoStore& store, QJsonObject document, const std::optional<QJsonObject>& before)
{
    std::lock_guard lock(saving());
    document = posted(document, chartOf(store));
    QSet<qint64> touched = targetsOf(document);
    touched.insert(document.value("id").toInteger());
    if (before) {
        touched.unite(targetsOf(*before));
        if (const auto stored = store.find(kDocuments, before->value("id").toInteger()))
            index(store, *stored, -1);
    }
    store.insert(kDocuments, document);
    index(store, document, 1);
    settle(store, touched);
    return store.find(kDocuments, document.value("id").toInteger()).value_or(document);
}

void remove(DemoStore& store, const QJsonObject& document)
{
    std::lock_guard lock(saving());
    const qint64 id = document.value("id").toInteger();
    if (const auto stored = store.find(kDocuments, id)) {
        index(store, *stored, -1);
        store.remove(kDocuments, id);
        settle(store, targetsOf(*stored));
    }
}

void rebuild(DemoStore& store)
{
    std::lock_guard lock(saving());
    for (const QString& family : {kMonths, kAccounts, kLinks, kPersons})
        store.clearFamily(family);
    for (const QJsonValue& cost : store.all(kCosts))
        store.remove(kCosts, cost["id"].toInteger());
    // The purchases first: what was bought is what a sale costs.
    const QJsonArray stored = store.all(kDocuments);
    QList<QJsonObject> documents;
    for (const bool purchases : {true, false}) {
        const books::Chart chart = chartOf(store);
        for (const QJsonValue& value : stored) {
            if ((value["_type"].toInteger() == books::kPurchaseInvoice) != purchases)
                continue;
            documents.append(posted(value.toObject(), chart));
            store.insert(kDocuments, documents.last());
            index(store, documents.last(), 1);
        }
    }
    books::settle(documents);
    for (const QJsonObject& document : documents)
        store.insert(kDocuments, document);
}

QList<QJsonObject> documentsDated(const DemoStore& store, const QDate& start, const QDate& end)
{
    const qint64 first = start.isValid() ? monthKey(start) : std::numeric_limits<qint64>::min();
    const qint64 last = end.isValid() ? monthKey(end) : std::numeric_limits<qint64>::max();
    return documentsByDay(store, store.setsBetween(kMonths, first, last), [&start, &end](const QDate& day) {
        return day.isValid() && (!start.isValid() || day >= start) && (!end.isValid() || day <= end);
    });
}

books::AccountTotals totalsUntil(const DemoStore& store, const QDate& until)
{
    if (!until.isValid())
        return totalsOf(store.sumsUntil(kMonths, std::numeric_limits<qint64>::max()));
    // The months before the day's are whole; so is the day's own when the day ends it.
    const bool endsMonth = until.day() == until.daysInMonth();
    books::AccountTotals totals = totalsOf(store.sumsUntil(kMonths, monthKey(until) - (endsMonth ? 0 : 1)));
    if (!endsMonth) {
        for (const QJsonObject& document : documentsDated(store, QDate(until.year(), until.month(), 1), until))
            books::addTo(totals, books::postingsFromJson(document.value("_postings").toArray()));
    }
    return totals;
}

books::AccountTotals monthTotals(const DemoStore& store, const QDate& month)
{
    return totalsOf(store.sumsOf(kMonths, monthKey(month)));
}

QList<QJsonObject> documentsOfAccount(const DemoStore& store, qint64 account, const books::Chart& chart)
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
    return documentsByDay(store, ids);
}

QList<QJsonObject> documentsOfPerson(const DemoStore& store, qint64 person)
{
    return documentsByDay(store, store.setOf(kPersons, person));
}

double personBalance(const DemoStore& store, qint64 person, bool vendor)
{
    const books::Chart chart = chartOf(store);
    const qint64 account = vendor ? chart.payable : chart.receivable;
    const DemoStore::Sums sums = store.sumsOf(kPersons, person);
    const auto it = sums.find(account);
    return books::balancesOf(books::AccountTotals{{account, it == sums.end() ? 0 : it->second}}, chart).value(account);
}

QList<books::Entry> entriesOf(const QList<QJsonObject>& documents)
{
    QList<books::Entry> entries;
    entries.reserve(documents.size());
    for (const QJsonObject& document : documents)
        entries.append(books::entryOf(document));
    return entries;
}

}  // namespace journal
