// The stand-in service as its store grows: the answers a user waits for (the dashboard, an invoice
// page, the balance sheet and the profit and loss of this month, last year's balance sheet, profit
// and loss and cash flow) and the saves a second, against a
// lekora-sandbox as `./run` starts it (the seed, with a sale of today) and against one that 10,000
// more documents have been saved into through its API, over real HTTP on loopback.
//
// The documents saved lie in the three years before this month (sales and purchase invoices and
// expenses of the seed's customers, vendors, products and accounts), saved in date order as a
// company records them (a document dated before others re-costs the stock movements after it):
// this month's period holds the same documents at both sizes, so that an answer proportional to
// its period costs the same.
//
// Clients at once: eight clients of the grown store, each on a connection of its own, against one
// client sending the same requests alone (reads only, and eight reads in ten with two saves); and
// one writer saving beside eight readers of a slow report, against the same writer alone.
//
// A fourth stand-in holds 100,000 open sessions beside the demo owner's, the newest (a thousand
// signed-up accounts, each signed in as often as an account keeps sessions open): a request costs
// what it costs at the seed, whatever number of sessions are open.
#include "bench_check.h"
#include "bench_paths.h"

#include "services/helper.h"

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kGrownDocuments = 10000;
constexpr int kLargeDocuments = 100000;
constexpr int kLargeSessions = 100000;
// The sessions an account keeps open.
constexpr int kSessionsPerAccount = 100;
// Requests in flight while the store is filled (the connections a client keeps to one host).
constexpr int kFillConnections = 6;

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The `i`th of `count` documents saved into the grown store, the oldest first: its list path and
// create body.
std::pair<QString, QJsonObject> fillDocument(int i, int count)
{
    const QDate firstOfMonth = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    const QDate date = firstOfMonth.addDays(-3 * 365 + qint64(i) * 3 * 365 / count);
    const QJsonObject line{{"product_id", 1 + i % 6}, {"quantity", 1 + i % 5}, {"rate", 20000 + 500 * (i % 40)},
                           {"discount", 0}, {"unit_id", 0}, {"line_tax_id", i % 2 ? QJsonValue(1) : QJsonValue()}};
    QJsonObject common{{"transaction_date", dateText(date)}, {"due_date", dateText(date.addDays(30))}, {"term_id", 3}};
    switch (i % 10) {
    case 0:
        common.insert("person_id", 206);
        common.insert("refund_from_id", "1");
        common.insert("transaction_account_lines_attributes",
                      QJsonArray{QJsonObject{{"account_id", 10}, {"debit", 50000 + 1000 * (i % 50)}, {"description", "Listrik"}}});
        return {QStringLiteral("v1/expenses"), QJsonObject{{"expense", common}}};
    case 1:
    case 2:
        common.insert("person_id", 205 + i % 3);
        common.insert("warehouse_id", 1);
        common.insert("transaction_lines_attributes", QJsonArray{line});
        return {QStringLiteral("v1/purchase_invoices"), QJsonObject{{"purchase_invoice", common}}};
    default:
        common.insert("person_id", 201 + i % 4);
        common.insert("warehouse_id", 1);
        common.insert("transaction_lines_attributes", QJsonArray{line});
        return {QStringLiteral("v1/sales_invoices"), QJsonObject{{"sales_invoice", common}}};
    }
}

// A lekora-sandbox of its own, as ./run starts it, with the demo owner signed in (after
// `sessions` sessions of other accounts).
class GrowingStore {
public:
    explicit GrowingStore(int documents, int sessions = 0)
    {
        // Another build of the stand-in when LEKORA_BENCH_SANDBOX names one (to measure two commits
        // on one machine in turns).
        const QString other = qEnvironmentVariable("LEKORA_BENCH_SANDBOX");
        process_.setProgram(other.isEmpty() ? benchpaths::sandboxProgram() : other);
        process_.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--sale-today")});
        process_.start();
        QByteArray line;
        while (process_.waitForStarted(10000) && !line.contains('\n') && process_.waitForReadyRead(10000))
            line += process_.readAllStandardOutput();
        const auto match = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(line));
        if (!match.hasMatch())
            return;
        port_ = match.captured(1).toInt();
        base_ = QStringLiteral("http://127.0.0.1:%1/%2").arg(match.captured(1), Helper::getBaseCore());
        if (!openSessions(sessions))
            return;
        const QJsonObject signIn = call("POST", QStringLiteral("v1/login"),
                                        QJsonObject{{"email", "owner@lekora.test"}, {"password", "rahasia"}});
        token_ = signIn["user"]["token"].toString().toUtf8();
        ready_ = !token_.isEmpty() && fill(documents);
    }

    ~GrowingStore()
    {
        // The kept-alive connections first: the stand-in waits for them before it stops.
        network_.clearConnectionCache();
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

    bool ready() const { return ready_; }
    int port() const { return port_; }
    // The demo owner's session token.
    const QByteArray& token() const { return token_; }

    // The stand-in's resident memory, in bytes (0 when it cannot be read).
    qint64 residentBytes() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return 0;
    }

    // One request and its answer; `ok` tells whether it was answered with a 2xx status.
    QJsonObject call(const QByteArray& verb, const QString& path, const QJsonObject& body = {}, bool* ok = nullptr)
    {
        QEventLoop loop;
        QNetworkReply* reply = send(verb, path, body);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        if (ok)
            *ok = status >= 200 && status < 300;
        return answer;
    }

private:
    QNetworkReply* send(const QByteArray& verb, const QString& path, const QJsonObject& body)
    {
        QNetworkRequest request(QUrl(base_ + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!token_.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token_);
        const QByteArray bytes = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
        return network_.sendCustomRequest(request, verb, bytes);
    }

    // Saves `count` documents, a few at a time; false when one was refused.
    bool fill(int count)
    {
        return postAll(count, 201, [count](int i) { return fillDocument(i, count); });
    }

    // Signs up an account for each kSessionsPerAccount sessions and signs each in that many times;
    // false when one was refused.
    bool openSessions(int count)
    {
        const int accounts = (count + kSessionsPerAccount - 1) / kSessionsPerAccount;
        const auto email = [](int account) { return QStringLiteral("toko%1@lekora.test").arg(account); };
        const bool signedUp = postAll(accounts, 201, [&email](int account) {
            const QJsonObject user{{"full_name", QStringLiteral("Pemilik Toko %1").arg(account)},
                                   {"email", email(account)},
                                   {"password", "rahasia1"},
                                   {"company", QJsonObject{{"name", QStringLiteral("Toko %1").arg(account)}}}};
            return std::pair(QStringLiteral("internal/users"), QJsonObject{{"user", user}});
        });
        return signedUp && postAll(count, 200, [&email](int i) {
                   return std::pair(QStringLiteral("v1/login"),
                                    QJsonObject{{"email", email(i / kSessionsPerAccount)}, {"password", "rahasia1"}});
               });
    }

    // Posts the `count` requests that `request` makes, a few at a time; false when one was not
    // answered with `status`.
    bool postAll(int count, int status, const std::function<std::pair<QString, QJsonObject>(int)>& request)
    {
        int started = 0;
        int finished = 0;
        bool refused = false;
        QEventLoop loop;
        std::function<void()> next = [&] {
            const auto [path, body] = request(started++);
            QNetworkReply* reply = send("POST", path, body);
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
                refused = refused || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != status;
                reply->deleteLater();
                ++finished;
                if (started < count && !refused)
                    next();
                else if (finished == started)
                    loop.quit();
            });
        };
        for (int i = 0; i < kFillConnections && started < count; ++i)
            next();
        if (count > 0)
            loop.exec();
        return !refused;
    }

    QNetworkAccessManager network_;
    QProcess process_;
    QString base_;
    int port_ = 0;
    QByteArray token_;
    bool ready_ = false;
};

std::map<std::pair<int, int>, std::unique_ptr<GrowingStore>> stores;

// The store of `documents` more documents than the seed and `sessions` more sessions, started and
// filled when first asked for; all end with the application.
GrowingStore& storeOf(int documents, int sessions = 0)
{
    std::unique_ptr<GrowingStore>& store = stores[{documents, sessions}];
    if (!store) {
        if (stores.size() == 1)
            qAddPostRoutine([] { stores.clear(); });
        store = std::make_unique<GrowingStore>(documents, sessions);
    }
    return *store;
}

// This month's period, as the report screens ask for it.
QString monthQuery()
{
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("start_date"), dateText(first));
    query.addQueryItem(QStringLiteral("end_date"), dateText(first.addMonths(1).addDays(-1)));
    return query.toString();
}

// Last year's period (its documents are among those saved at every size but the seed), as a
// report screen asks for a year; the balance sheet is asked on its last day.
QString yearQuery()
{
    const int year = QDate::currentDate().year() - 1;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("start_date"), dateText(QDate(year, 1, 1)));
    query.addQueryItem(QStringLiteral("end_date"), dateText(QDate(year, 12, 31)));
    return query.toString();
}

// Times one answer of `path` (a GET) per iteration; `answerKey` must be in the answer.
void timeAnswer(benchmark::State& state, int documents, const QString& path, const char* answerKey, int sessions = 0)
{
    GrowingStore& store = storeOf(documents, sessions);
    if (!workDone(state, store.ready(), "the stand-in did not start, sign in or take the documents"))
        return;
    for (auto _ : state) {
        bool ok = false;
        const QJsonObject answer = store.call("GET", path, {}, &ok);
        if (!workDone(state, ok && answer.contains(QLatin1String(answerKey)), "the answer did not come"))
            return;
    }
}

void timeSaves(benchmark::State& state, int documents)
{
    GrowingStore& store = storeOf(documents);
    if (!workDone(state, store.ready(), "the stand-in did not start, sign in or take the documents"))
        return;
    const QJsonObject invoice{
        {"sales_invoice",
         QJsonObject{{"person_id", 203},
                     {"transaction_date", dateText(QDate::currentDate())},
                     {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 2},
                                                                             {"rate", 65000}, {"line_tax_id", 1}}}}}}};
    for (auto _ : state) {
        bool ok = false;
        store.call("POST", QStringLiteral("v1/sales_invoices"), invoice, &ok);
        if (!workDone(state, ok, "a save was refused"))
            return;
    }
    state.SetItemsProcessed(state.iterations());
}

const QString kInvoicePage = QStringLiteral("v1/sales_invoices/minified_data/?page=1&page_size=10");

// The requests of the clients at once: `clients` threads, each on a connection of its own, share
// kClientRequests requests between them (the `i`th to the client `i % clients`), each a read of the
// invoice page, a keyword search, this month's profit and loss or the dashboard, or, when `saving`,
// two in ten the save of a new invoice. A request answered otherwise than 2xx fails the benchmark.
constexpr int kClientRequests = 400;

// The body of the clients' saves: a new invoice of today.
std::string todaysInvoiceBody()
{
    return QJsonDocument(QJsonObject{{"sales_invoice",
                                      QJsonObject{{"person_id", 203},
                                                  {"transaction_date", dateText(QDate::currentDate())},
                                                  {"transaction_lines_attributes",
                                                   QJsonArray{QJsonObject{{"product_id", 7}, {"quantity", 1}, {"rate", 25000}}}}}}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

void timeClients(benchmark::State& state, int clients, bool saving)
{
    GrowingStore& store = storeOf(kGrownDocuments);
    if (!workDone(state, store.ready(), "the stand-in did not start, sign in or take the documents"))
        return;
    const std::string base = "/" + Helper::getBaseCore().toStdString();
    const std::string reads[] = {base + kInvoicePage.toStdString(), base + kInvoicePage.toStdString() + "&key=INV",
                                 base + "v1/profit_and_loss?" + monthQuery().toStdString(), base + "v1/dashboard"};
    const std::string invoice = todaysInvoiceBody();
    const httplib::Headers headers{{"Authorization", "Bearer " + store.token().toStdString()}};
    for (auto _ : state) {
        std::atomic<int> refused{0};
        std::vector<std::thread> threads;
        for (int client = 0; client < clients; ++client) {
            threads.emplace_back([&, client] {
                httplib::Client connection("127.0.0.1", store.port());
                connection.set_keep_alive(true);
                // A save's body goes out as soon as its headers: without it each save waited for
                // the acknowledgement of its headers (40 ms on loopback), not for the stand-in.
                connection.set_tcp_nodelay(true);
                for (int i = client; i < kClientRequests; i += clients) {
                    const httplib::Result answer =
                        saving && i % 10 < 2
                            ? connection.Post(base + "v1/sales_invoices", headers, invoice, "application/json")
                            : connection.Get(reads[i % 4], headers);
                    if (!answer || answer->status < 200 || answer->status >= 300)
                        ++refused;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        if (!workDone(state, refused == 0, "a request was not answered"))
            return;
    }
    state.SetItemsProcessed(state.iterations() * kClientRequests);
}

// One writer beside readers: the writer saves kWriterSaves new invoices one after another, each on
// its connection, while `readers` clients read a slow report (last year's sales by customer) over
// and over, each on a connection of its own, until the writer is done or kWriterBound has passed.
// Timed per save (manual time: what the writer waited for each); the counters give the writer's
// saves a second, its slowest save, the slowest read and the saves given up.
constexpr int kWriterSaves = 100;
constexpr std::chrono::seconds kWriterBound{20};

void timeWriterBeside(benchmark::State& state, int readers)
{
    GrowingStore& store = storeOf(kGrownDocuments);
    if (!workDone(state, store.ready(), "the stand-in did not start, sign in or take the documents"))
        return;
    using Clock = std::chrono::steady_clock;
    const std::string base = "/" + Helper::getBaseCore().toStdString();
    const std::string report = base + "v1/sales_by_customers?" + yearQuery().toStdString();
    const std::string invoice = todaysInvoiceBody();
    const httplib::Headers headers{{"Authorization", "Bearer " + store.token().toStdString()}};
    const auto millisecondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::atomic<int> refused{0};
        std::mutex slowestMutex;
        double slowestRead = 0;
        std::vector<std::thread> threads;
        for (int reader = 0; reader < readers; ++reader) {
            threads.emplace_back([&] {
                httplib::Client connection("127.0.0.1", store.port());
                connection.set_keep_alive(true);
                connection.set_tcp_nodelay(true);
                connection.set_read_timeout(kWriterBound);
                while (!done) {
                    const Clock::time_point start = Clock::now();
                    const httplib::Result answer = connection.Get(report, headers);
                    const double took = millisecondsSince(start);
                    if (!answer || answer->status != 200)
                        ++refused;
                    const std::lock_guard lock(slowestMutex);
                    slowestRead = std::max(slowestRead, took);
                }
            });
        }
        httplib::Client connection("127.0.0.1", store.port());
        connection.set_keep_alive(true);
        connection.set_tcp_nodelay(true);
        connection.set_read_timeout(kWriterBound);
        const Clock::time_point began = Clock::now();
        double slowestSave = 0;
        int saves = 0;
        int givenUp = 0;
        while (saves < kWriterSaves && Clock::now() - began < kWriterBound) {
            const Clock::time_point start = Clock::now();
            const httplib::Result answer = connection.Post(base + "v1/sales_invoices", headers, invoice, "application/json");
            slowestSave = std::max(slowestSave, millisecondsSince(start));
            // A save still unanswered when the writer stops waiting (kWriterBound) is counted as
            // given up, and the next save opens another connection.
            if (!answer && answer.error() == httplib::Error::Read)
                ++givenUp;
            else if (!answer || answer->status != 201)
                ++refused;
            ++saves;
        }
        const double elapsed = millisecondsSince(began);
        done = true;
        for (std::thread& thread : threads)
            thread.join();
        if (!workDone(state, refused == 0, "a request was not answered"))
            return;
        state.SetIterationTime(elapsed / 1000 / saves);
        state.counters["saves"] = saves;
        state.counters["saves_given_up"] = givenUp;
        state.counters["saves_per_second"] = saves * 1000 / elapsed;
        state.counters["slowest_save_ms"] = slowestSave;
        if (readers > 0)
            state.counters["slowest_read_ms"] = slowestRead;
    }
}

// The stand-in's memory for each document saved: its resident memory with `documents` more than
// the seed, less the seed's, over `documents` (a figure, not a time).
void measureMemory(benchmark::State& state, int documents)
{
    GrowingStore& seed = storeOf(0);
    GrowingStore& grown = storeOf(documents);
    if (!workDone(state, seed.ready() && grown.ready(), "the stand-in did not start, sign in or take the documents"))
        return;
    qint64 perDocument = 0;
    for (auto _ : state)
        perDocument = (grown.residentBytes() - seed.residentBytes()) / documents;
    state.counters["bytes_per_document"] = double(perDocument);
}

// Each answer at the seed, at 10,000 and at 100,000 more documents.
#define LEKORA_STORE_ANSWER(name, path, key)                                                              \
    void BM_Store##name##AtSeed(benchmark::State& state) { timeAnswer(state, 0, path, key); }            \
    void BM_Store##name##AtTenThousand(benchmark::State& state) { timeAnswer(state, kGrownDocuments, path, key); } \
    void BM_Store##name##AtHundredThousand(benchmark::State& state) { timeAnswer(state, kLargeDocuments, path, key); }

LEKORA_STORE_ANSWER(Dashboard, QStringLiteral("v1/dashboard"), "dashboard")
LEKORA_STORE_ANSWER(InvoicePage, kInvoicePage, "sales_invoices")
LEKORA_STORE_ANSWER(BalanceSheet, QStringLiteral("v1/balance_sheet?") + monthQuery(), "balance_sheet")
LEKORA_STORE_ANSWER(ProfitLoss, QStringLiteral("v1/profit_and_loss?") + monthQuery(), "profit_and_loss")
LEKORA_STORE_ANSWER(YearBalanceSheet, QStringLiteral("v1/balance_sheet?") + yearQuery(), "balance_sheet")
LEKORA_STORE_ANSWER(YearProfitLoss, QStringLiteral("v1/profit_and_loss?") + yearQuery(), "profit_and_loss")
LEKORA_STORE_ANSWER(YearCashFlow, QStringLiteral("v1/cash_flow?") + yearQuery(), "cash_flow")
// The sale of today's detail: with what may be deleted, which reads the documents naming it.
LEKORA_STORE_ANSWER(InvoiceDetail, QStringLiteral("v1/sales_invoices/3106"), "sales_invoice")
// A keyword search of the invoices: it reads the search texts kept beside the invoices' digests
// and builds its page.
LEKORA_STORE_ANSWER(InvoiceSearch, kInvoicePage + QStringLiteral("&key=INV"), "sales_invoices")
#undef LEKORA_STORE_ANSWER

// The invoice page on the newest of 100,000 open sessions: the session is found by its token.
void BM_StoreInvoicePageAtHundredThousandSessions(benchmark::State& state)
{
    timeAnswer(state, 0, kInvoicePage, "sales_invoices", kLargeSessions);
}

void BM_StoreOneReaderAtTenThousand(benchmark::State& state)
{
    timeClients(state, 1, false);
}
void BM_StoreEightReadersAtTenThousand(benchmark::State& state)
{
    timeClients(state, 8, false);
}

void BM_StoreMemoryAtHundredThousand(benchmark::State& state)
{
    measureMemory(state, kLargeDocuments);
}

// Last, so that the answers above are timed before these add to the stores.
void BM_StoreOneClientAtTenThousand(benchmark::State& state)
{
    timeClients(state, 1, true);
}
void BM_StoreEightClientsAtTenThousand(benchmark::State& state)
{
    timeClients(state, 8, true);
}

// A save beside eight readers of a slow report, against the same saves alone.
void BM_StoreOneWriterAloneAtTenThousand(benchmark::State& state)
{
    timeWriterBeside(state, 0);
}
void BM_StoreOneWriterBesideEightReadersAtTenThousand(benchmark::State& state)
{
    timeWriterBeside(state, 8);
}

void BM_StoreSavesAtSeed(benchmark::State& state)
{
    timeSaves(state, 0);
}
void BM_StoreSavesAtTenThousand(benchmark::State& state)
{
    timeSaves(state, kGrownDocuments);
}
void BM_StoreSavesAtHundredThousand(benchmark::State& state)
{
    timeSaves(state, kLargeDocuments);
}

// A purchase dated on the first day of the grown store: it re-costs every movement of its product
// after it, and posts again every sale whose cost moved.
void BM_StoreBackDatedPurchaseAtHundredThousand(benchmark::State& state)
{
    GrowingStore& store = storeOf(kLargeDocuments);
    if (!workDone(state, store.ready(), "the stand-in did not start, sign in or take the documents"))
        return;
    const QDate firstOfMonth = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    const QJsonObject purchase{
        {"purchase_invoice",
         QJsonObject{{"person_id", 205}, {"warehouse_id", 1}, {"transaction_date", dateText(firstOfMonth.addDays(-3 * 365))},
                     {"transaction_lines_attributes", QJsonArray{QJsonObject{{"product_id", 1}, {"quantity", 10},
                                                                             {"rate", 21000}}}}}}};
    for (auto _ : state) {
        bool ok = false;
        store.call("POST", QStringLiteral("v1/purchase_invoices"), purchase, &ok);
        if (!workDone(state, ok, "a save was refused"))
            return;
    }
}

}  // namespace

#define LEKORA_STORE_SIZES(name)                                                         \
    BENCHMARK(BM_Store##name##AtSeed)->Unit(benchmark::kMillisecond)->UseRealTime();        \
    BENCHMARK(BM_Store##name##AtTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(BM_Store##name##AtHundredThousand)->Unit(benchmark::kMillisecond)->UseRealTime();
LEKORA_STORE_SIZES(Dashboard)
LEKORA_STORE_SIZES(InvoicePage)
LEKORA_STORE_SIZES(BalanceSheet)
LEKORA_STORE_SIZES(ProfitLoss)
LEKORA_STORE_SIZES(YearBalanceSheet)
LEKORA_STORE_SIZES(YearProfitLoss)
LEKORA_STORE_SIZES(YearCashFlow)
LEKORA_STORE_SIZES(InvoiceDetail)
LEKORA_STORE_SIZES(InvoiceSearch)
BENCHMARK(BM_StoreInvoicePageAtHundredThousandSessions)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreOneReaderAtTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreEightReadersAtTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreMemoryAtHundredThousand)->Iterations(1);
BENCHMARK(BM_StoreOneClientAtTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreEightClientsAtTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StoreOneWriterAloneAtTenThousand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_StoreOneWriterBesideEightReadersAtTenThousand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
LEKORA_STORE_SIZES(Saves)
BENCHMARK(BM_StoreBackDatedPurchaseAtHundredThousand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
