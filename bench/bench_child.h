#pragma once

#include <QProcess>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The bench process's own app data folder, a temporary one made for the run (its preferences,
// secure store and local store): nothing the benchmarks store reaches the folder of whoever runs
// them. main() puts it in place before the first benchmark.
void useBenchDataFolder();

// The stand-in service for the whole run, with this process's app settings pointed at it.
class BenchSandbox {
public:
    static BenchSandbox& instance();
    bool ready() const { return port_ > 0; }
    int port() const { return port_; }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }

private:
    BenchSandbox();
    ~BenchSandbox();

    QProcess process_;
    int port_ = 0;
};

// The sandbox's demo owner (owner@lekora.test) signed in in this process while the object lives,
// as the app's sign-in stores it: the sign-in request through NetworkService, the answer's user
// and tokens and then its selected company's detail in the local store of the bench's data folder. The stored user is cleared when it goes, so that the
// benchmarks after it run signed out as before. `ok()` is false when the sign-in failed.
class DemoUserSession {
public:
    DemoUserSession();
    ~DemoUserSession();
    DemoUserSession(const DemoUserSession&) = delete;
    DemoUserSession& operator=(const DemoUserSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// The programs the launch benchmarks start: the shipped app (`lekora`, reporting through
// LEKORA_LAUNCH_REPORT) and the bare references beside the benchmarks (bench/bare/: a window with
// a label for the first paint, two charts for the memory, the four start-up requests and the
// dashboard they fill for the filled dashboard).
enum class LaunchProgram { App, Bare };

// What a launch reports: its last printed line, the real time from the start of the process to
// that line, and (when counted) the instructions the process ran until it ended.
struct LaunchRun {
    bool ok = false;
    QByteArray line;
    double seconds = 0;
    qint64 instructions = 0;
};

// Starts `program` offscreen for `report` ("first-paint", "dashboard-filled" or "dashboard-memory") and waits for its
// line: the app against the bench's sandbox, signed in as the demo user with its walkthrough
// seen, in a data folder of its own (under `dataRoot`). With `countInstructions` the program runs
// under callgrind and its instruction count is read from callgrind's summary.
LaunchRun launchAndReport(LaunchProgram program, const char* report, const QString& dataRoot, int timeoutMs,
                          bool countInstructions = false);

namespace benchmark {
class State;
}

// The median of `values`; 0 for none.
double medianOf(std::vector<double> values);

// The app and its bare reference started `starts` times each, in turns (so that the machine's
// moods fall on both alike), in a data folder of their own, for `report` ("first-paint",
// "dashboard-filled"); the medians of their real times and the ratio go in the benchmark's
// counters and are printed with the goal (<= 1.5x): "<what>, real time (medians of n): app .. ms,
// <bare> .. ms, ..x". The benchmark fails when a start did not end with the line `report` names.
void measureLaunchesInTurns(benchmark::State& state, const char* report, int starts, const char* what,
                            const char* bare);

// The app and its bare reference started once each under callgrind for `report`; their whole
// processes' instructions, from the first instruction to the report, go in the benchmark's
// counters and are printed with the goal (`goal` times the bare program): "<what>, instructions
// (callgrind): app ..M, <bare> ..M, ..x". The benchmark fails when either start did not report.
void measureLaunchInstructions(benchmark::State& state, const char* report, const char* what, const char* bare,
                               double goal);
