// The shipped app's start to its filled dashboard, against a bare Qt program that sends the same
// four start-up requests one after another and draws the same dashboard (bench/bare/
// bare_dashboard.cpp). Both run as processes of their own, offscreen, against the bench's sandbox,
// with the demo owner's session stored as the app's sign-in stores it: the app through
// LEKORA_LAUNCH_REPORT=dashboard-filled (it reports once a dashboard with its figures has painted),
// the bare program once its figures and charts have painted. Real time runs from the start of the
// process to its report; instructions (callgrind) from the first instruction to the report. Goals:
// the app within 1.5 times the bare program by time, within 2 times by instructions.
#include "bench_child.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kStarts = 10;

void BM_StartToFilledDashboard(benchmark::State& state)
{
    measureLaunchesInTurns(state, "dashboard-filled", kStarts, "start to the filled dashboard", "bare program");
}
BENCHMARK(BM_StartToFilledDashboard)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartToFilledDashboardInstructions(benchmark::State& state)
{
    measureLaunchInstructions(state, "dashboard-filled", "start to the filled dashboard", "bare program", 2.0);
}
BENCHMARK(BM_StartToFilledDashboardInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
