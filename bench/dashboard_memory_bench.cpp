// The shipped app's peak memory with the filled dashboard on screen, against a bare Qt program
// that shows two line charts (bench/bare/). Both run as processes of their own, offscreen: the
// app signed in as the demo user against the bench's sandbox (as ./run starts it), reporting
// through LEKORA_LAUNCH_REPORT once the dashboard shows its figures and its charts' entry
// animations have run; each prints the peak resident size of its own memory (VmHWM, through
// platform::peakResidentKilobytes: getrusage's figure would be the bench process's own, which a
// started program inherits). Goal: the app within 1.5 times the bare program plus 20 MB.
#include "bench_check.h"
#include "bench_child.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_DashboardPeakMemory(benchmark::State& state)
{
    QTemporaryDir root;
    double app = 0, bare = 0;
    for (auto _ : state) {
        const LaunchRun a = launchAndReport(LaunchProgram::App, "dashboard-memory", root.path(), 60000);
        const LaunchRun b = launchAndReport(LaunchProgram::Bare, "dashboard-memory", root.path(), 60000);
        app = a.line.toLongLong() / 1024.0;
        bare = b.line.toLongLong() / 1024.0;
        if (!workDone(state, a.ok && app > 0, "the app did not report its peak memory") ||
            !workDone(state, b.ok && bare > 0, "the bare chart window did not report its peak memory"))
            return;
    }
    const double goal = bare * 1.5 + 20.0;
    state.counters["app_MB"] = app;
    state.counters["bare_chart_MB"] = bare;
    state.counters["goal_MB"] = goal;
    state.counters["within_goal"] = app <= goal ? 1 : 0;
    std::printf("dashboard peak memory: app %.1f MB, bare chart window %.1f MB, %.2fx, goal <= %.1f MB (%s)\n", app,
                bare, app / bare, goal, app <= goal ? "met" : "missed");
}
BENCHMARK(BM_DashboardPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
