// The shipped app's launch to its first painted screen, against a bare Qt program that shows a
// window with one label (bench/bare/). Both are started as processes of their own, as a user
// starts them, and report at their first paint: the app through LEKORA_LAUNCH_REPORT, signed in
// with its walkthrough seen (the start-up screen of a usual launch). Real time runs from the start
// of the process to its report (the dynamic loader included); instructions are counted by
// callgrind from the first instruction to the first paint. Goal: the app within 1.5 times the bare
// program by both.
#include "bench_check.h"
#include "bench_child.h"

#include <QTemporaryDir>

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
    QTemporaryDir root;
    LaunchRun app, bare;
    for (auto _ : state) {
        app = launchAndReport(LaunchProgram::App, "first-paint", root.path(), 300000, true);
        bare = launchAndReport(LaunchProgram::Bare, "first-paint", root.path(), 300000, true);
        if (!workDone(state, app.ok && bare.ok, "a start under callgrind failed (is valgrind installed?)"))
            return;
    }
    const double ratio = double(app.instructions) / double(bare.instructions);
    state.counters["app_Minstr"] = app.instructions / 1e6;
    state.counters["bare_Minstr"] = bare.instructions / 1e6;
    state.counters["ratio"] = ratio;
    std::printf("launch to first paint, instructions (callgrind): app %.1fM, bare window %.1fM, %.2fx "
                "(goal <= 1.5x: %s)\n",
                app.instructions / 1e6, bare.instructions / 1e6, ratio, ratio <= 1.5 ? "met" : "missed");
}
BENCHMARK(BM_LaunchToFirstPaintInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
