#include "bench_paths.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

// One page of 100 sales invoices as the list answer sends them (lines, taxes, tags, terms):
// the JSON decoding alone, and the decoding followed by reading every row into a document.
namespace {

QByteArray listAnswer()
{
    QFile file(benchpaths::fixture(QStringLiteral("bench/sales_invoices_100.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The detail answer of one sales invoice with 500 lines: the first document of the list page,
// its lines repeated with their own identifiers.
QByteArray fiveHundredLineDetail()
{
    QJsonObject document = QJsonDocument::fromJson(listAnswer()).object().value(QStringLiteral("sales_invoices"))[0].toObject();
    const QJsonArray given = document.value(QStringLiteral("transaction_lines_attributes")).toArray();
    if (given.isEmpty())
        return {};
    QJsonArray lines;
    for (int i = 0; i < 500; ++i) {
        QJsonObject line = given[i % given.size()].toObject();
        line.insert(QStringLiteral("id"), 70000 + i);
        lines.append(line);
    }
    document.insert(QStringLiteral("transaction_lines_attributes"), lines);
    return QJsonDocument(QJsonObject{{QStringLiteral("sales_invoice"), document}}).toJson(QJsonDocument::Compact);
}

}  // namespace

static void BM_DecodeHundredDocumentListJson(benchmark::State& state)
{
    const QByteArray bytes = listAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeHundredDocumentListJson)->Unit(benchmark::kMillisecond);

static void BM_ReadHundredDocumentList(benchmark::State& state)
{
    const QByteArray bytes = listAnswer();
    qsizetype count = 0;
    for (auto _ : state) {
        const QJsonObject answer = QJsonDocument::fromJson(bytes).object();
        const auto documents =
            TransInvoice::initWithArray(answer.value(QStringLiteral("sales_invoices")), TransactionTypeSalesInvoice);
        count = documents.size();
        benchmark::DoNotOptimize(documents);
    }
    if (count != 100)
        state.SkipWithError("the fixture did not give 100 documents");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadHundredDocumentList)->Unit(benchmark::kMillisecond);

static void BM_DecodeFiveHundredLineDetailJson(benchmark::State& state)
{
    const QByteArray bytes = fiveHundredLineDetail();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeFiveHundredLineDetailJson)->Unit(benchmark::kMillisecond);

static void BM_ReadFiveHundredLineDetail(benchmark::State& state)
{
    const QByteArray bytes = fiveHundredLineDetail();
    qsizetype count = 0;
    for (auto _ : state) {
        const QJsonObject answer = QJsonDocument::fromJson(bytes).object();
        TransInvoice document;
        document.type = TransactionTypeSalesInvoice;
        document.setupDetailWithDictionary(answer.value(QStringLiteral("sales_invoice")).toObject());
        count = document.items.size();
        benchmark::DoNotOptimize(document.items);
    }
    if (count != 500)
        state.SkipWithError("the detail did not give 500 lines");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadFiveHundredLineDetail)->Unit(benchmark::kMillisecond);
