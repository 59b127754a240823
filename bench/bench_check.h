#pragma once

#include <benchmark/benchmark.h>

// How a benchmark says that it could not do its work: unless `done`, the benchmark fails with
// `failure` (state.SkipWithError, once), and lekora_bench names it at the end of the run, prints
// "not measured" for every ratio it takes part in and ends with a non-zero status (bench_main.cpp).
// Answers `done`; a benchmark that gets false leaves its loop and returns.
inline bool workDone(benchmark::State& state, bool done, const char* failure)
{
    if (!done && !state.error_occurred())
        state.SkipWithError(failure);
    return done;
}
