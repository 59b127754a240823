// 200 sequential GETs of a 10-document page of the stand-in service, compared like with like:
// - the bare QNetworkAccessManager loop that reads nothing (the network alone);
// - the bare loop that decodes each answer's JSON, against NetworkService, which decodes it too;
// - NetworkService with each answer read into documents (the reading's own cost is measured
//   in document_reading_bench.cpp).
// Each signs the demo user in first (the list is a signed-in request: the same session token in
// every loop) and fails when a page did not come with its 10 documents. bench_main.cpp prints the
// ratios at the end of the run.
#include "bench_check.h"
#include "bench_child.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/bundle.h"
#include "platform/http_client.h"
#include "services/helper.h"
#include "services/network_service.h"
#include "services/transaction_service.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kRequests = 200;

TransactionService pageOfInvoices()
{
    return TransactionService::getListTransaction(TransactionTypeSalesInvoice, 1, QString(""), QString());
}

void waitFor(const bool& done)
{
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The stand-in service with the demo user signed in, or the benchmark failed (false).
bool signedIn(benchmark::State& state, const DemoUserSession& session)
{
    return workDone(state, BenchSandbox::instance().ready(), "the stand-in service did not start") &&
           workDone(state, session.ok(), "the demo user could not sign in");
}

// The bare loop: the same request (address, query, headers) straight through a manager;
// `decode` says whether each answer's JSON is decoded.
void runBarePages(benchmark::State& state, bool decode)
{
    const DemoUserSession session;
    if (!signedIn(state, session))
        return;
    const TransactionService endpoint = pageOfInvoices();
    QUrl url(Helper::getBaseUrl() + endpoint.fullUrl());
    url.setQuery(QString::fromLatin1(platform::HttpClient::encodeQuery(endpoint.body().value_or(QJsonObject()))));
    QNetworkRequest request(url);
    const auto headers = endpoint.headers().value_or(EndpointHeaders());
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    const QString answerKey = EnumUtil::pathForTransactionType(TransactionTypeSalesInvoice);
    QNetworkAccessManager manager;
    bool allAnswered = true;
    qsizetype rows = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            bool done = false;
            QNetworkReply* reply = manager.get(request);
            QObject::connect(reply, &QNetworkReply::finished, reply, [&] {
                const QByteArray body = reply->readAll();
                allAnswered = allAnswered && reply->error() == QNetworkReply::NoError && !body.isEmpty();
                if (decode) {
                    const QJsonValue answer = QJsonDocument::fromJson(body).object();
                    rows = answer.toObject().value(answerKey).toArray().size();
                }
                reply->deleteLater();
                done = true;
            });
            waitFor(done);
        }
    }
    workDone(state, allAnswered && (!decode || rows == 10), "a page did not arrive (or not with 10 documents)");
    state.counters["requests_per_second"] = benchmark::Counter(double(kRequests), benchmark::Counter::kIsIterationInvariantRate);
}

// NetworkService's GET; `readDocuments` says whether each answer is read into documents.
void runNetworkServicePages(benchmark::State& state, bool readDocuments)
{
    const DemoUserSession session;
    if (!signedIn(state, session))
        return;
    const QString answerKey = EnumUtil::pathForTransactionType(TransactionTypeSalesInvoice);
    qsizetype rows = 0;
    std::optional<platform::Error> failure;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            bool done = false;
            NetworkService::shared().get(
                pageOfInvoices(),
                [&](const QJsonValue& answer) {
                    const QJsonValue list = answer.toObject().value(answerKey);
                    rows = readDocuments ? TransInvoice::initWithArray(list, TransactionTypeSalesInvoice).size()
                                         : list.toArray().size();
                    done = true;
                },
                [&](const platform::Error& error) {
                    failure = error;
                    done = true;
                });
            waitFor(done);
        }
    }
    const std::string failed = failure ? "a page failed: " + failure->message.toStdString() : std::string();
    workDone(state, !failure, failed.c_str());
    workDone(state, rows == 10, "the page did not arrive with 10 documents");
    state.counters["requests_per_second"] = benchmark::Counter(double(kRequests), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

static void BM_BareNetworkAccessManagerPages(benchmark::State& state)
{
    runBarePages(state, false);
}
BENCHMARK(BM_BareNetworkAccessManagerPages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

static void BM_BareNetworkAccessManagerJsonPages(benchmark::State& state)
{
    runBarePages(state, true);
}
BENCHMARK(BM_BareNetworkAccessManagerJsonPages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

static void BM_NetworkServiceJsonPages(benchmark::State& state)
{
    runNetworkServicePages(state, false);
}
BENCHMARK(BM_NetworkServiceJsonPages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

static void BM_NetworkServiceDocumentPages(benchmark::State& state)
{
    runNetworkServicePages(state, true);
}
BENCHMARK(BM_NetworkServiceDocumentPages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
