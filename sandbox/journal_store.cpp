#include "journal_store.h"

#include "catalogue_seed.h"

#include <QJsonArray>

#include <algorithm>
#include <mutex>

namespace journal {

namespace {

const QString kDocuments = QStringLiteral("documents");
const QString kMonths = QStringLiteral("journal_months");
const QString kAccounts = QStringLiteral("journal_accounts");
const QString kLinks = QStringLiteral("journal_links");
const QString kSpan = QStringLiteral("journal_span");
const QString kPersons = QStringLiteral("journal_persons");
const QString kCosts = QStringLiteral("journal_costs");

// Saves change the indexes read-modify-write: one at a time.
std::mutex& saving()
{
    static std::mutex mutex;
    return mutex;
}

// A month's key: from 1 for January 1900 (every key a small id the store keeps as it is).
qint64 monthKey(const QDate& date)
{
    return qint64(date.year() - 1900) * 12 + date.month();
}

QDate dayOf(const QJsonObject& document)
{
    return document.contains("_day") ? QDate::fromJulianDay(document.value("_day").toInteger()) : QDate();
}

// Changes one index object (made when absent).
void editIndex(DemoStore& store, const QString& collection, qint64 key, const std::function<void(QJsonObject&)>& change)
{
    if (key <= 0)
        return;
    QJsonObject object = store.find(collection, key).value_or(QJsonObject{{"id", key}});
    change(object);
    store.insert(collection, object);
}

void addID(QJsonObject& index, qint64 id, int sign)
{
    QJsonArray ids = index.value("documents").toArray();
    qsizetype at = ids.size() - 1;
    while (at >= 0 && ids.at(at).toInteger() != id)
        --at;
    if (sign > 0 && at < 0)
        ids.append(id);
    else if (sign < 0 && at >= 0)
        ids.removeAt(at);
    index.insert("documents", ids);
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
    const QDate day = dayOf(document);
    const QList<books::Posting> postings = books::postingsFromJson(document.value("_postings").toArray());
    if (day.isValid()) {
        const qint64 month = monthKey(day);
        editIndex(store, kMonths, month, [&](QJsonObject& index) {
            addID(index, id, sign);
            QJsonObject totals = index.value("totals").toObject();
            for (const books::Posting& p : postings) {
                const QString key = QString::number(p.account);
                totals.insert(key, totals.value(key).toInteger() + sign * p.cents);
            }
            index.insert("totals", totals);
        });
        if (sign > 0) {
            editIndex(store, kSpan, 1, [month](QJsonObject& span) {
                const qint64 first = span.value("first").toInteger(month);
                span.insert("first", std::min(first, month));
                span.insert("last", std::max(span.value("last").toInteger(month), month));
            });
        }
    }
    QSet<qint64> accounts;
    for (const books::Posting& p : postings)
        accounts.insert(p.account);
    for (const qint64 account : accounts)
        editIndex(store, kAccounts, account, [&](QJsonObject& index) { addID(index, id, sign); });
    for (const qint64 target : targetsOf(document))
        editIndex(store, kLinks, target, [&](QJsonObject& index) { addID(index, id, sign); });
    editIndex(store, kPersons, document.value("_person_id").toInteger(), [&](QJsonObject& index) { addID(index, id, sign); });
    // What each product kept in stock was bought for: the quantities and what they cost (their
    // share of the purchase before tax and shipping), of which its average cost is worked out.
    if (document.value("_type").toInteger() == books::kPurchaseInvoice && !postings.isEmpty()) {
        const QJsonArray lines = document.value("transaction_lines_attributes").toArray();
        const QList<qint64> shares = books::lineShares(document, "transaction_lines_attributes");
        for (qsizetype i = 0; i < lines.size() && i < shares.size(); ++i) {
            editIndex(store, kCosts, lines.at(i)["product"]["id"].toInteger(), [&](QJsonObject& cost) {
                cost.insert("quantity", cost.value("quantity").toDouble() + sign * lines.at(i)["quantity"].toDouble());
                cost.insert("cents", cost.value("cents").toInteger() + sign * shares.at(i));
            });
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

QJsonArray linksOf(const DemoStore& store, qint64 id)
{
    return store.find(kLinks, id).value_or(QJsonObject()).value("documents").toArray();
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
        for (const QJsonValue& by : linksOf(store, order)) {
            if (const auto other = store.find(kDocuments, by.toInteger()); other && other->value("_order_id").toInteger() == order)
                ids.insert(by.toInteger());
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
        for (const QJsonValue& by : linksOf(store, id))
            list(by.toInteger());
    }
    const QList<QJsonObject> before = documents;
    books::settle(documents);
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (ids.contains(documents.at(i).value("id").toInteger()) && documents.at(i) != before.at(i))
            store.insert(kDocuments, documents.at(i));
    }
}

QList<QJsonObject> sortedByDay(QList<QJsonObject> documents)
{
    std::sort(documents.begin(), documents.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const qint64 da = a.value("_day").toInteger();
        const qint64 db = b.value("_day").toInteger();
        return da != db ? da < db : a.value("id").toInteger() < b.value("id").toInteger();
    });
    return documents;
}

std::pair<qint64, qint64> spanOf(const DemoStore& store)
{
    const auto span = store.find(kSpan, 1);
    if (!span)
        return {1, 0};
    return {span->value("first").toInteger(), span->value("last").toInteger()};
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
    for (const QString& collection : {kMonths, kAccounts, kLinks, kSpan, kPersons, kCosts}) {
        for (const QJsonValue& object : store.all(collection))
            store.remove(collection, object["id"].toInteger());
    }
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
    auto [first, last] = spanOf(store);
    if (start.isValid())
        first = std::max(first, monthKey(start));
    if (end.isValid())
        last = std::min(last, monthKey(end));
    QList<QJsonObject> documents;
    for (qint64 month = first; month <= last; ++month) {
        const auto index = store.find(kMonths, month);
        if (!index)
            continue;
        for (const QJsonValue& id : index->value("documents").toArray()) {
            const auto document = store.find(kDocuments, id.toInteger());
            const QDate day = document ? dayOf(*document) : QDate();
            if (day.isValid() && (!start.isValid() || day >= start) && (!end.isValid() || day <= end))
                documents.append(*document);
        }
    }
    return sortedByDay(documents);
}

books::AccountTotals totalsUntil(const DemoStore& store, const QDate& until)
{
    const auto [first, last] = spanOf(store);
    const qint64 whole = until.isValid() ? std::min(last, monthKey(until) - 1) : last;
    books::AccountTotals totals;
    for (qint64 month = first; month <= whole; ++month) {
        const QJsonObject monthTotals = store.find(kMonths, month).value_or(QJsonObject()).value("totals").toObject();
        for (auto it = monthTotals.begin(); it != monthTotals.end(); ++it)
            totals[it.key().toLongLong()] += it.value().toInteger();
    }
    if (until.isValid() && monthKey(until) >= first && monthKey(until) <= last) {
        for (const QJsonObject& document : documentsDated(store, QDate(until.year(), until.month(), 1), until))
            books::addTo(totals, books::postingsFromJson(document.value("_postings").toArray()));
    }
    return totals;
}

QList<QJsonObject> documentsOfAccount(const DemoStore& store, qint64 account, const books::Chart& chart)
{
    QSet<qint64> ids;
    for (auto it = chart.categories.begin(); it != chart.categories.end(); ++it) {
        if (!books::isUnder(it.key(), account, chart))
            continue;
        for (const QJsonValue& id : store.find(kAccounts, it.key()).value_or(QJsonObject()).value("documents").toArray())
            ids.insert(id.toInteger());
    }
    QList<QJsonObject> documents;
    for (const qint64 id : ids) {
        if (const auto document = store.find(kDocuments, id))
            documents.append(*document);
    }
    return sortedByDay(documents);
}

QList<QJsonObject> documentsOfPerson(const DemoStore& store, qint64 person)
{
    QList<QJsonObject> documents;
    for (const QJsonValue& id : store.find(kPersons, person).value_or(QJsonObject()).value("documents").toArray()) {
        if (const auto document = store.find(kDocuments, id.toInteger()))
            documents.append(*document);
    }
    return sortedByDay(documents);
}

double personBalance(const DemoStore& store, qint64 person, bool vendor)
{
    const books::Chart chart = chartOf(store);
    const qint64 account = vendor ? chart.payable : chart.receivable;
    books::AccountTotals totals;
    for (const QJsonObject& document : documentsOfPerson(store, person))
        books::addTo(totals, books::postingsFromJson(document.value("_postings").toArray()));
    return books::balancesOf(books::AccountTotals{{account, totals.value(account)}}, chart).value(account);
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
