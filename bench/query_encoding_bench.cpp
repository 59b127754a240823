/*
 * Times the encoding of one fixed parameter object into a query, once a check before the timed
 * loop has found the keyword in it.
 */
#include "bench_check.h"
#include "platform/http_client.h"

#include <QJsonArray>

#include <benchmark/benchmark.h>

// The query of a typical filtered list request.
static void BM_EncodeListQuery(benchmark::State& state)
{
    const QJsonObject parameters{
        {"page", 3},
        {"page_size", 10},
        {"keyword", "Kopi Susu Gula Aren"},
        {"filter", QJsonObject{{"start_date", "01/01/2024"}, {"end_date", "31/12/2024"}, {"status", QJsonArray{1, 2, 3}}}},
    };
    if (!workDone(state, platform::HttpClient::encodeQuery(parameters).contains("keyword="), "the query holds no keyword"))
        return;
    // The parameters are built beforehand, so their construction stays untimed; DoNotOptimize
    // keeps the unused result from being optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::HttpClient::encodeQuery(parameters));
}
BENCHMARK(BM_EncodeListQuery);
