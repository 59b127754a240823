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
    QFile file(QStringLiteral(LEKORA_FIXTURES_DIR "/bench/sales_invoices_100.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
