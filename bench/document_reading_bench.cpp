/*
 * Times reading a list page and a single long detail, each in three ways: a bare QJsonDocument
 * decode, RecordReading::JsonAnswer into TransInvoice, and QJsonDocument into TransInvoice. Both
 * inputs come from one fixture and are built before the timed loop, so file access and test-data
 * assembly stay out of the figures. The two read templates take the reading function as a
 * parameter, which gives both ways the same loop and the same check on the count.
 */
#include "bench_check.h"
#include "bench_paths.h"
#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/trans_invoice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

// One page of 100 sales invoices as the list answer sends them (lines, taxes, tags, terms):
// Qt's JSON decoding alone (the floor), and the answer's bytes read into documents as the app
// reads them (decoded for reading, every row read in place); the same reading through Qt's JSON
// for comparison.
namespace {

QByteArray listAnswer()
{
    QFile file(benchpaths::fixture(QStringLiteral("bench/sales_invoices_100.json")));
    // A file that can't be opened gives empty bytes rather than an error here; the callers notice
    // it through their workDone checks.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The detail answer of one sales invoice with 500 lines: the first document of the list page,
// its lines repeated with their own identifiers.
QByteArray fiveHundredLineDetail()
{
    // A missing key or a failed parse falls through this chain as an empty object, so the one
    // check on the lines below covers those cases too.
    QJsonObject document = QJsonDocument::fromJson(listAnswer()).object().value(QStringLiteral("sales_invoices"))[0].toObject();
    const QJsonArray given = document.value(QStringLiteral("transaction_lines_attributes")).toArray();
    // Also keeps the modulo in the loop from dividing by zero.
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
    // One decode ahead of the timing, so that a broken fixture isn't measured as a very fast
    // parse.
    if (!workDone(state, QJsonDocument::fromJson(bytes).isObject(), "the fixture is missing or not a JSON object"))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeHundredDocumentListJson)->Unit(benchmark::kMillisecond);

namespace {

// The bytes to documents, either way.
QList<std::shared_ptr<TransInvoice>> readList(const QByteArray& bytes)
{
    const std::optional<RecordReading::JsonAnswer> answer = RecordReading::JsonAnswer::decode(bytes);
    // Bytes that don't decode become an empty list, which the caller's count of 100 then turns
    // down.
    if (!answer)
        return {};
    return TransInvoice::initWithArray(answer->root().member(QStringLiteral("sales_invoices")),
                                       TransactionTypeSalesInvoice);
}

QList<std::shared_ptr<TransInvoice>> readListWithQtJson(const QByteArray& bytes)
{
    const QJsonObject answer = QJsonDocument::fromJson(bytes).object();
    return TransInvoice::initWithArray(answer.value(QStringLiteral("sales_invoices")), TransactionTypeSalesInvoice);
}

template <class Read>
void readHundredDocuments(benchmark::State& state, Read read)
{
    const QByteArray bytes = listAnswer();
    qsizetype count = 0;
    for (auto _ : state) {
        // The documents live for one pass, so the time includes destroying them as well as
        // building them.
        const auto documents = read(bytes);
        count = documents.size();
        benchmark::DoNotOptimize(documents);
    }
    // Checked once after the loop, on the count of the last pass, to keep the check out of the
    // timing.
    workDone(state, count == 100, "the fixture did not give 100 documents");
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

static void BM_ReadHundredDocumentList(benchmark::State& state)
{
    readHundredDocuments(state, &readList);
}
BENCHMARK(BM_ReadHundredDocumentList)->Unit(benchmark::kMillisecond);

static void BM_ReadHundredDocumentListThroughQtJson(benchmark::State& state)
{
    readHundredDocuments(state, &readListWithQtJson);
}
BENCHMARK(BM_ReadHundredDocumentListThroughQtJson)->Unit(benchmark::kMillisecond);

static void BM_DecodeFiveHundredLineDetailJson(benchmark::State& state)
{
    const QByteArray bytes = fiveHundredLineDetail();
    if (!workDone(state, !bytes.isEmpty(), "the fixture gave no detail"))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeFiveHundredLineDetailJson)->Unit(benchmark::kMillisecond);

namespace {

void readDetail(const QByteArray& bytes, TransInvoice& document)
{
    // When decoding fails the document stays as it was, without the 500 lines the caller counts.
    if (const std::optional<RecordReading::JsonAnswer> answer = RecordReading::JsonAnswer::decode(bytes))
        document.setupDetailWithDictionary(answer->root().member(QStringLiteral("sales_invoice")));
}

void readDetailWithQtJson(const QByteArray& bytes, TransInvoice& document)
{
    const QJsonObject answer = QJsonDocument::fromJson(bytes).object();
    document.setupDetailWithDictionary(answer.value(QStringLiteral("sales_invoice")).toObject());
}

template <class Read>
void readFiveHundredLines(benchmark::State& state, Read read)
{
    const QByteArray bytes = fiveHundredLineDetail();
    qsizetype count = 0;
    for (auto _ : state) {
        // A new document for each pass keeps lines of an earlier pass out of the count; its
        // construction and destruction are timed too.
        TransInvoice document;
        // The detail readers aren't handed a type, unlike initWithArray, so it is set before the
        // read.
        document.type = TransactionTypeSalesInvoice;
        read(bytes, document);
        count = document.items.size();
        benchmark::DoNotOptimize(document.items);
    }
    workDone(state, count == 500, "the detail did not give 500 lines");
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

static void BM_ReadFiveHundredLineDetail(benchmark::State& state)
{
    readFiveHundredLines(state, &readDetail);
}
BENCHMARK(BM_ReadFiveHundredLineDetail)->Unit(benchmark::kMillisecond);

static void BM_ReadFiveHundredLineDetailThroughQtJson(benchmark::State& state)
{
    readFiveHundredLines(state, &readDetailWithQtJson);
}
BENCHMARK(BM_ReadFiveHundredLineDetailThroughQtJson)->Unit(benchmark::kMillisecond);
