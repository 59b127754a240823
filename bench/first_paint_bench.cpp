// The shipped app's launch to its first painted screen, against a bare Qt program that shows a
// window with one label (bench/bare/). Both are started as processes of their own, as a user
// starts them, and report at their first paint: the app through LEKORA_LAUNCH_REPORT, signed in
// with its walkthrough seen (the start-up screen of a usual launch). Real time runs from the start
// of the process to its report (the dynamic loader included); instructions are counted by
// callgrind from the first instruction to the first paint. Goal: the app within 1.5 times the bare
// program by both.
#include "bench_child.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kStarts = 10;

void BM_LaunchToFirstPaint(benchmark::State& state)
{
    measureLaunchesInTurns(state, "first-paint", kStarts, "launch to first paint", "bare window");
}
BENCHMARK(BM_LaunchToFirstPaint)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaunchToFirstPaintInstructions(benchmark::State& state)
{
    measureLaunchInstructions(state, "first-paint", "launch to first paint", "bare window", 1.5);
}
BENCHMARK(BM_LaunchToFirstPaintInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
