#include "bench_check.h"
#include "bench_paths.h"
#include "packed_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

// One sales invoice as the stand-in keeps it (a line with its product, unit and tax, the customer,
// the status, the taxes, the tags), about 2 KB as compact JSON: packed, unpacked, and three of its
// members read in place, against the plainest ways to the same: Qt's JSON reading its compact text,
// and the same members read from the built QJsonObject. Each case reports the document's sizes:
// its compact text and its packed bytes.
//
// By instructions: `lekora_bench --instructions --benchmark_filter=PackedDocument` (each step is a
// `measured` call).
namespace {

QJsonObject oneLineInvoice()
{
    QFile file(benchpaths::fixture(QStringLiteral("bench/sales_invoices_100.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject document = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("sales_invoices"))[0].toObject();
    const QJsonArray lines = document.value(QStringLiteral("transaction_lines_attributes")).toArray();
    if (lines.isEmpty())
        return {};
    document.insert(QStringLiteral("transaction_lines_attributes"), QJsonArray{lines.first()});
    return document;
}

QByteArray compactText(const QJsonObject& document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

// The fixture, or a failed case; the sizes go with every case.
bool prepared(benchmark::State& state, const QJsonObject& document)
{
    if (!workDone(state, document.contains(QStringLiteral("transaction_lines_attributes")),
                  "the fixture is missing or holds no sales invoice with lines"))
        return false;
    state.counters["text_bytes"] = double(compactText(document).size());
    state.counters["packed_bytes"] = double(packed::pack(document).size());
    return true;
}

template <class Step>
[[gnu::noinline]] void measured(const Step& step)
{
    step();
}

// The three members a scan of the store's list reads.
struct Read {
    qint64 id = 0;
    QString number;
    QString date;
};

Read readThree(const packed::Value& document)
{
    return {document["id"].toInteger(), document["transaction_no"].toString(), document["transaction_date"].toString()};
}

Read readThree(const QJsonObject& document)
{
    return {document[QStringLiteral("id")].toInteger(), document[QStringLiteral("transaction_no")].toString(),
            document[QStringLiteral("transaction_date")].toString()};
}

}  // namespace

static void BM_PackedDocumentPack(benchmark::State& state)
{
    const QJsonObject document = oneLineInvoice();
    if (!prepared(state, document))
        return;
    for (auto _ : state)
        measured([&] { benchmark::DoNotOptimize(packed::pack(document)); });
}
BENCHMARK(BM_PackedDocumentPack);

static void BM_PackedDocumentUnpack(benchmark::State& state)
{
    const QJsonObject document = oneLineInvoice();
    if (!prepared(state, document))
        return;
    const QByteArray bytes = packed::pack(document);
    if (!workDone(state, packed::unpack(bytes) == document, "the packed document did not unpack to itself"))
        return;
    for (auto _ : state)
        measured([&] { benchmark::DoNotOptimize(packed::unpack(bytes)); });
}
BENCHMARK(BM_PackedDocumentUnpack);

static void BM_PackedDocumentFromCompactTextThroughQtJson(benchmark::State& state)
{
    const QJsonObject document = oneLineInvoice();
    if (!prepared(state, document))
        return;
    const QByteArray text = compactText(document);
    for (auto _ : state)
        measured([&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(text).object()); });
}
BENCHMARK(BM_PackedDocumentFromCompactTextThroughQtJson);

static void BM_PackedDocumentReadThreeMembersInPlace(benchmark::State& state)
{
    const QJsonObject document = oneLineInvoice();
    if (!prepared(state, document))
        return;
    const QByteArray bytes = packed::pack(document);
    const Read expected = readThree(document);
    Read read;
    for (auto _ : state)
        measured([&] {
            read = readThree(packed::Value::of(bytes));
            benchmark::DoNotOptimize(read);
        });
    workDone(state, read.id == expected.id && read.number == expected.number && read.date == expected.date,
             "the packed document read other members than the object");
}
BENCHMARK(BM_PackedDocumentReadThreeMembersInPlace);

static void BM_PackedDocumentReadThreeMembersFromQJsonObject(benchmark::State& state)
{
    const QJsonObject document = oneLineInvoice();
    if (!prepared(state, document))
        return;
    Read read;
    for (auto _ : state)
        measured([&] {
            read = readThree(document);
            benchmark::DoNotOptimize(read);
        });
    workDone(state, read.id != 0 && !read.number.isEmpty() && !read.date.isEmpty(), "the object lacks the members");
}
BENCHMARK(BM_PackedDocumentReadThreeMembersFromQJsonObject);
