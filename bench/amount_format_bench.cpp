#include "bench_check.h"
#include "utils/amount_format.h"

#include <benchmark/benchmark.h>

#include <vector>

// A screen full of amounts: 1,000 values through the currency formatter, which sets up a new
// formatter for every call.
static void BM_FormatThousandCurrencyAmounts(benchmark::State& state)
{
    std::vector<double> amounts;
    amounts.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        amounts.push_back((i % 2 ? -1.0 : 1.0) * (i * 12345.678 + 0.005));
    if (!workDone(state, !NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amounts[1]).isEmpty(),
                  "the formatter gave no text"))
        return;
    for (auto _ : state) {
        for (double amount : amounts)
            benchmark::DoNotOptimize(NSStringExt::formattedWithCurrencyInLekoraFormatWithNumber(amount));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_FormatThousandCurrencyAmounts)->Unit(benchmark::kMillisecond);
