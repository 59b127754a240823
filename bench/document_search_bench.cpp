// A keyword search of the stand-in's invoices at 100,000 documents, in the process: the page of ten
// and the count that `listorder::searchPage` reads off the digests and search texts the store keeps
// beside the documents, against SQLite's LIKE over the same texts in a table of their own (the
// plainest program that answers the same page and count) and against SQLite's count and page over
// two indexes; and eight readers searching at once against one doing the same searches. The
// documents are those that the store-growth benchmarks save: seven in ten sales invoices, two
// purchase invoices, one expense, of the seed's contacts, over three years; the search is "INV", as
// `BM_StoreInvoiceSearch*` sends it.
#include "bench_check.h"

#include "demo_store.h"
#include "list_order.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kDocuments = 100000;
constexpr qint64 kSalesInvoice = 1;
const QString kKeyword = QStringLiteral("INV");

template <class Step>
[[gnu::noinline]] void measured(const Step& step)
{
    step();
}

// The `i`th document: its kind, number, contact and date.
QJsonObject documentOf(int i)
{
    static const char* const customers[] = {"Budi Santoso", "Siti Rahma", "PT Maju Jaya", "Andi Wijaya"};
    static const char* const vendors[] = {"CV Sumber Kopi", "PT Kertas Nusantara", "UD Gula Manis"};
    const QDate date = QDate(2024, 1, 1).addDays(qint64(i) * 3 * 365 / kDocuments);
    qint64 type = kSalesInvoice;
    QString number = QStringLiteral("INV/%1");
    QString contact = QLatin1String(customers[i % 4]);
    if (i % 10 == 0) {
        type = 4;
        number = QStringLiteral("EXP/%1");
        contact = QLatin1String(vendors[1]);
    } else if (i % 10 <= 2) {
        type = 9;
        number = QStringLiteral("PI/%1");
        contact = QLatin1String(vendors[i % 3]);
    }
    return QJsonObject{{"id", 10000 + i},
                       {"_type", type},
                       {"transaction_no", number.arg(i + 1, 5, 10, QLatin1Char('0'))},
                       {"transaction_date", date.toString(QStringLiteral("dd/MM/yyyy"))},
                       {"person", QJsonObject{{"display_name", contact}}},
                       {"tags_string", i % 7 == 0 ? QStringLiteral("Grosir") : QString()},
                       {"transaction_status", QJsonObject{{"id", 1 + i % 3}}}};
}

// The store with its digests and search texts, as the stand-in keeps its documents.
DemoStore& searchedStore()
{
    static const std::unique_ptr<DemoStore> store = [] {
        auto made = std::make_unique<DemoStore>();
        made->keepDigests(
            "documents",
            [](const QJsonObject& d) {
                const listorder::Entry entry = listorder::entryOf(d);
                return DemoStore::Keys{d["_type"].toInteger(), d["transaction_status"].toObject()["id"].toInteger(),
                                       entry.date, entry.number, 0};
            },
            listorder::searchText);
        for (int i = 0; i < kDocuments; ++i)
            made->insert("documents", documentOf(i));
        return made;
    }();
    return *store;
}

// The same texts, kinds and list order in an SQLite table in memory.
QSqlDatabase& likeTable()
{
    static QSqlDatabase db = [] {
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("document_search"));
        made.setDatabaseName(QStringLiteral(":memory:"));
        if (!made.open())
            return made;
        QSqlQuery create(made);
        create.exec(QStringLiteral("CREATE TABLE documents (id INTEGER PRIMARY KEY, kind INTEGER, date INTEGER, "
                                   "number INTEGER, text TEXT)"));
        made.transaction();
        QSqlQuery insert(made);
        insert.prepare(QStringLiteral("INSERT INTO documents VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < kDocuments; ++i) {
            const QJsonObject d = documentOf(i);
            const listorder::Entry entry = listorder::entryOf(d);
            insert.addBindValue(entry.id);
            insert.addBindValue(d["_type"].toInteger());
            insert.addBindValue(entry.date);
            insert.addBindValue(entry.number);
            insert.addBindValue(listorder::searchText(d));
            insert.exec();
        }
        made.commit();
        return made;
    }();
    return db;
}

void BM_SearchHundredThousandDocuments(benchmark::State& state)
{
    const DemoStore& store = searchedStore();
    const QString needle = listorder::searchNeedle(kKeyword);
    const auto any = [](const DemoStore::Digest&) { return true; };
    qsizetype total = 0;
    for (auto _ : state) {
        measured([&] {
            const listorder::IdPage page = listorder::searchPage(store, "documents", kSalesInvoice, needle, any, 1, 10);
            total = page.total;
            benchmark::DoNotOptimize(page.ids.data());
        });
        if (!workDone(state, total == kDocuments * 7 / 10, "the search did not find every sales invoice"))
            return;
    }
    state.counters["found"] = double(total);
}

void BM_SqliteLikeHundredThousandDocuments(benchmark::State& state)
{
    QSqlDatabase& db = likeTable();
    if (!workDone(state, db.isOpen(), "SQLite did not open a database in memory"))
        return;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, COUNT(*) OVER () FROM documents WHERE kind = ? AND text LIKE ? "
                                 "ORDER BY date DESC, number DESC, id DESC LIMIT 10"));
    qint64 total = 0;
    for (auto _ : state) {
        measured([&] {
            query.addBindValue(kSalesInvoice);
            query.addBindValue(QStringLiteral("%") + kKeyword + QStringLiteral("%"));
            query.exec();
            while (query.next()) {
                benchmark::DoNotOptimize(query.value(0).toLongLong());
                total = query.value(1).toLongLong();
            }
        });
        if (!workDone(state, total == kDocuments * 7 / 10, "LIKE did not find every sales invoice"))
            return;
    }
    state.counters["found"] = double(total);
}

// Readers of the store at once: `readers` threads share 80 searches between them (the `i`th to the
// reader `i % readers`), against one reader doing them all.
void searchAtOnce(benchmark::State& state, int readers)
{
    constexpr int kSearches = 80;
    const DemoStore& store = searchedStore();
    const QString needle = listorder::searchNeedle(kKeyword);
    const auto any = [](const DemoStore::Digest&) { return true; };
    for (auto _ : state) {
        std::atomic<int> missed{0};
        std::vector<std::thread> threads;
        for (int reader = 0; reader < readers; ++reader) {
            threads.emplace_back([&, reader] {
                for (int i = reader; i < kSearches; i += readers) {
                    if (listorder::searchPage(store, "documents", kSalesInvoice, needle, any, 1, 10).total != kDocuments * 7 / 10)
                        ++missed;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        if (!workDone(state, missed == 0, "a search did not find every sales invoice"))
            return;
    }
    state.SetItemsProcessed(state.iterations() * kSearches);
}

void BM_SearchByOneReaderHundredThousandDocuments(benchmark::State& state)
{
    searchAtOnce(state, 1);
}

void BM_SearchByEightReadersHundredThousandDocuments(benchmark::State& state)
{
    searchAtOnce(state, 8);
}

// What the machine gives threads at once that share nothing: `threads` threads share a fixed sum of
// steps of arithmetic, against one thread doing them all (on a machine shared with other work the
// eight get fewer than eight cores; the readers' ratio is read against this one's).
void stepsAtOnce(benchmark::State& state, int threads)
{
    constexpr qint64 kSteps = 200000000;
    for (auto _ : state) {
        std::vector<std::thread> running;
        std::atomic<qint64> done{0};
        for (int thread = 0; thread < threads; ++thread) {
            running.emplace_back([&done, threads] {
                qint64 sum = 0;
                for (qint64 i = 0; i < kSteps / threads; ++i) {
                    sum += i % 7;
                    benchmark::DoNotOptimize(sum);
                }
                done += sum > 0 ? kSteps / threads : 0;
            });
        }
        for (std::thread& thread : running)
            thread.join();
        if (!workDone(state, done == kSteps / threads * threads, "a thread did not do its steps"))
            return;
    }
}

void BM_StepsByOneThread(benchmark::State& state)
{
    stepsAtOnce(state, 1);
}

void BM_StepsByEightThreads(benchmark::State& state)
{
    stepsAtOnce(state, 8);
}

// The same page and count from SQLite as a list would ask it with indexes: the count over an index
// of each kind's texts, and the page walking an index in the list's order until it has its ten.
void BM_SqliteIndexedSearchHundredThousandDocuments(benchmark::State& state)
{
    QSqlDatabase& db = likeTable();
    if (!workDone(state, db.isOpen(), "SQLite did not open a database in memory"))
        return;
    static const bool indexed = [&db] {
        QSqlQuery create(db);
        return create.exec(QStringLiteral("CREATE INDEX by_kind_text ON documents (kind, text)")) &&
               create.exec(QStringLiteral("CREATE INDEX by_order ON documents (kind, date, number, id)"));
    }();
    if (!workDone(state, indexed, "SQLite did not make the indexes"))
        return;
    QSqlQuery count(db);
    count.setForwardOnly(true);
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM documents INDEXED BY by_kind_text WHERE kind = ? AND text LIKE ?"));
    QSqlQuery page(db);
    page.setForwardOnly(true);
    page.prepare(QStringLiteral("SELECT id FROM documents INDEXED BY by_order WHERE kind = ? AND text LIKE ? "
                                "ORDER BY kind DESC, date DESC, number DESC, id DESC LIMIT 10"));
    const QString pattern = QStringLiteral("%") + kKeyword + QStringLiteral("%");
    qint64 total = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        measured([&] {
            count.addBindValue(kSalesInvoice);
            count.addBindValue(pattern);
            count.exec();
            total = count.next() ? count.value(0).toLongLong() : 0;
            page.addBindValue(kSalesInvoice);
            page.addBindValue(pattern);
            page.exec();
            rows = 0;
            while (page.next()) {
                benchmark::DoNotOptimize(page.value(0).toLongLong());
                ++rows;
            }
        });
        if (!workDone(state, total == kDocuments * 7 / 10 && rows == 10, "SQLite did not find every sales invoice"))
            return;
    }
    state.counters["found"] = double(total);
}

}  // namespace

BENCHMARK(BM_SearchHundredThousandDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteLikeHundredThousandDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteIndexedSearchHundredThousandDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByOneReaderHundredThousandDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchByEightReadersHundredThousandDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepsByOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepsByEightThreads)->Unit(benchmark::kMillisecond)->UseRealTime();
