// A year's reports of the stand-in's books at 100,000 documents, in the process: the figures of
// the profit and loss, of the balance sheet on the year's last day and of the cash flow, as the
// report routes read them from the journal the store keeps (journal_store.h), against SQLite doing
// the same sums over a table of the same postings (the plainest program that answers the same
// figures: one row a posting, indexed by its day and by its document's group).
//
// The documents are those that the store-growth benchmarks save, saved through the journal in
// date order: seven in ten sales invoices, two purchase invoices and one expense paid from the
// cash, of the seed's contacts, products and accounts, over the three years before this one; the
// year asked is the middle one.
#include "bench_check.h"
#include "store_growth_mix.h"

#include "catalogue_seed.h"
#include "demo_store.h"
#include "journal_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kDocuments = 100000;
constexpr qint64 kCash = 1, kBank = 2;

template <class Step>
[[gnu::noinline]] void measured(const Step& step)
{
    step();
}

using benchmix::ref;

// The first day of the three years the documents lie in.
QDate firstDay()
{
    return QDate(QDate::currentDate().year() - 3, 1, 1);
}

// The year the reports ask for: the middle one of the three.
QDate yearStart()
{
    return firstDay().addYears(1);
}

QDate yearEnd()
{
    return yearStart().addYears(1).addDays(-1);
}

// The `i`th document, the oldest first, in the form the store keeps.
QJsonObject documentOf(int i)
{
    return benchmix::storeGrowthDocument(i, firstDay().addDays(qint64(i) * 3 * 365 / kDocuments), kCash);
}

// The seed's catalogue and the documents saved through the journal, as the stand-in keeps them.
DemoStore& booksStore()
{
    static const std::unique_ptr<DemoStore> store = [] {
        auto made = std::make_unique<DemoStore>();
        made->keepPacked(QStringLiteral("documents"));
        catalogue::seedCatalogue(*made);
        journal::rebuild(*made);
        for (int i = 0; i < kDocuments; ++i)
            journal::save(*made, documentOf(i), std::nullopt);
        return made;
    }();
    return *store;
}

// The same postings in an SQLite table in memory, one row each.
QSqlDatabase& postingsTable()
{
    static QSqlDatabase db = [] {
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("book_reports"));
        made.setDatabaseName(QStringLiteral(":memory:"));
        if (!made.open())
            return made;
        QSqlQuery create(made);
        create.exec(QStringLiteral("CREATE TABLE postings (document INTEGER, day INTEGER, account INTEGER, "
                                   "cents INTEGER, grp INTEGER)"));
        made.transaction();
        QSqlQuery insert(made);
        insert.prepare(QStringLiteral("INSERT INTO postings VALUES (?, ?, ?, ?, ?)"));
        for (const books::Entry& entry : journal::entriesDated(booksStore(), QDate(), QDate())) {
            for (const books::Posting& p : entry.postings) {
                insert.addBindValue(entry.document);
                insert.addBindValue(entry.date.toJulianDay());
                insert.addBindValue(p.account);
                insert.addBindValue(p.cents);
                insert.addBindValue(p.group);
                insert.exec();
            }
        }
        made.commit();
        create.exec(QStringLiteral("CREATE INDEX by_day ON postings (day, account, cents)"));
        create.exec(QStringLiteral("CREATE INDEX by_group ON postings (document, grp, account)"));
        return made;
    }();
    return db;
}

// Each account's sum that `query` answers (account, cents), as the journal's totals.
books::AccountTotals totalsOf(QSqlQuery& query)
{
    books::AccountTotals totals;
    while (query.next())
        totals.insert(query.value(0).toLongLong(), query.value(1).toLongLong());
    return totals;
}

bool storeReady(benchmark::State& state)
{
    return workDone(state, !journal::entriesDated(booksStore(), yearStart(), yearEnd()).isEmpty(),
                    "the store did not take the documents");
}

bool tableReady(benchmark::State& state)
{
    return workDone(state, postingsTable().isOpen(), "SQLite did not open a database in memory");
}

void BM_BooksYearProfitLossAtHundredThousand(benchmark::State& state)
{
    const DemoStore& store = booksStore();
    if (!storeReady(state))
        return;
    const books::Chart chart = journal::chartOf(store);
    double net = 0;
    for (auto _ : state) {
        measured([&] { net = books::profitAndLossOf(journal::totalsBetween(store, yearStart(), yearEnd()), chart).netIncome(); });
        benchmark::DoNotOptimize(net);
    }
    state.counters["net_income"] = net;
}

// The same read from each document of the year in place, as a report asked with tags reads them.
void BM_BooksYearProfitLossReadInPlaceAtHundredThousand(benchmark::State& state)
{
    const DemoStore& store = booksStore();
    if (!storeReady(state))
        return;
    const books::Chart chart = journal::chartOf(store);
    const auto every = [](const packed::Value&) { return true; };
    double net = 0;
    for (auto _ : state) {
        measured([&] { net = books::profitAndLossOf(journal::entriesDated(store, yearStart(), yearEnd(), every), chart).netIncome(); });
        benchmark::DoNotOptimize(net);
    }
    state.counters["net_income"] = net;
}

void BM_SqliteYearProfitLossAtHundredThousand(benchmark::State& state)
{
    if (!tableReady(state))
        return;
    QSqlQuery query(postingsTable());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT account, SUM(cents) FROM postings WHERE day BETWEEN ? AND ? GROUP BY account"));
    const books::Chart chart = journal::chartOf(booksStore());
    double net = 0;
    for (auto _ : state) {
        measured([&] {
            query.addBindValue(yearStart().toJulianDay());
            query.addBindValue(yearEnd().toJulianDay());
            query.exec();
            net = books::profitAndLossOf(totalsOf(query), chart).netIncome();
        });
        benchmark::DoNotOptimize(net);
    }
    state.counters["net_income"] = net;
}

// The balance sheet on the year's last day: each account's balance then, the earnings before the
// year and the year's own.
void BM_BooksBalanceSheetAtHundredThousand(benchmark::State& state)
{
    const DemoStore& store = booksStore();
    if (!storeReady(state))
        return;
    const books::Chart chart = journal::chartOf(store);
    double current = 0;
    for (auto _ : state) {
        measured([&] {
            const QHash<qint64, double> balances = books::balancesOf(journal::totalsUntil(store, yearEnd()), chart);
            const double earlier = books::earningsOf(journal::totalsUntil(store, yearStart().addDays(-1)), chart);
            current = books::profitAndLossOf(journal::totalsBetween(store, yearStart(), yearEnd()), chart).netIncome();
            benchmark::DoNotOptimize(balances.size());
            benchmark::DoNotOptimize(earlier);
        });
    }
    state.counters["current_earnings"] = current;
}

// The same from the sums until the day and before the year (the year's earnings are the
// difference).
void BM_SqliteBalanceSheetAtHundredThousand(benchmark::State& state)
{
    if (!tableReady(state))
        return;
    QSqlQuery query(postingsTable());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT account, SUM(cents) FROM postings WHERE day <= ? GROUP BY account"));
    const books::Chart chart = journal::chartOf(booksStore());
    double current = 0;
    for (auto _ : state) {
        measured([&] {
            query.addBindValue(yearEnd().toJulianDay());
            query.exec();
            const books::AccountTotals atEnd = totalsOf(query);
            query.addBindValue(yearStart().toJulianDay() - 1);
            query.exec();
            const books::AccountTotals before = totalsOf(query);
            const QHash<qint64, double> balances = books::balancesOf(atEnd, chart);
            current = books::earningsOf(atEnd, chart) - books::earningsOf(before, chart);
            benchmark::DoNotOptimize(balances.size());
        });
    }
    state.counters["current_earnings"] = current;
}

// The year's cash flow: the cash at its start and what each account on the other side of a cash
// movement moved.
void BM_BooksYearCashFlowAtHundredThousand(benchmark::State& state)
{
    const DemoStore& store = booksStore();
    if (!storeReady(state))
        return;
    const books::Chart chart = journal::chartOf(store);
    double movement = 0;
    for (auto _ : state) {
        measured([&] {
            const double opening =
                books::cashOf(books::balancesOf(journal::totalsUntil(store, yearStart().addDays(-1)), chart), chart);
            movement = books::cashFlowOf(journal::entriesDated(store, yearStart(), yearEnd()), opening, chart).movement;
        });
        benchmark::DoNotOptimize(movement);
    }
    state.counters["movement"] = movement;
}

void BM_SqliteYearCashFlowAtHundredThousand(benchmark::State& state)
{
    if (!tableReady(state))
        return;
    QSqlQuery opening(postingsTable());
    opening.setForwardOnly(true);
    opening.prepare(QStringLiteral("SELECT SUM(cents) FROM postings WHERE day < ? AND account IN (%1, %2)").arg(kCash).arg(kBank));
    QSqlQuery flow(postingsTable());
    flow.setForwardOnly(true);
    flow.prepare(QStringLiteral("SELECT p.account, SUM(p.cents) FROM postings p WHERE p.day BETWEEN ? AND ? AND "
                                "EXISTS (SELECT 1 FROM postings c WHERE c.document = p.document AND c.grp = p.grp "
                                "AND c.account IN (%1, %2)) GROUP BY p.account")
                     .arg(kCash)
                     .arg(kBank));
    double movement = 0;
    for (auto _ : state) {
        measured([&] {
            opening.addBindValue(yearStart().toJulianDay());
            opening.exec();
            const qint64 cash = opening.next() ? opening.value(0).toLongLong() : 0;
            flow.addBindValue(yearStart().toJulianDay());
            flow.addBindValue(yearEnd().toJulianDay());
            flow.exec();
            qint64 moved = 0;
            for (const auto& [account, cents] : totalsOf(flow).asKeyValueRange())
                moved += account == kCash || account == kBank ? cents : 0;
            movement = double(moved) / 100;
            benchmark::DoNotOptimize(cash);
        });
        benchmark::DoNotOptimize(movement);
    }
    state.counters["movement"] = movement;
}

}  // namespace

BENCHMARK(BM_BooksYearProfitLossAtHundredThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksYearProfitLossReadInPlaceAtHundredThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteYearProfitLossAtHundredThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksBalanceSheetAtHundredThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteBalanceSheetAtHundredThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooksYearCashFlowAtHundredThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteYearCashFlowAtHundredThousand)->Unit(benchmark::kMillisecond);
