// The app's peak memory with the filled dashboard on screen, against a bare Qt Widgets window
// that shows one line chart. Each runs in a child process of its own (one application per
// process), which shows its window offscreen, lets the charts' entry animations finish, and
// prints its own peak resident size (getrusage) in kilobytes. Goal: the app within 1.5 times the
// bare window plus 20 MB.
#include "app/application_launch.h"
#include "bench_child.h"
#include "components/lk_navigation_view_controller.h"
#include "dashboard_fixture.h"
#include "models/dashboard.h"
#include "platform/ui/window.h"
#include "screens/dashboard/dashboard_controller.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

const char* const kChildFlag = "--dashboard-memory=";
// Long enough for the ring's and the line chart's entry animations (2 s and 3 s).
constexpr int kSettleMs = 3500;

int printPeakAndQuit()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
    return 0;
}

int runChild(int argc, char** argv, const char* kind)
{
    QApplication app(argc, argv);
    QTimer::singleShot(kSettleMs, &app, [] { printPeakAndQuit(); });
    if (std::strcmp(kind, "app") == 0) {
        ApplicationLaunch::prepareApplication(QLocale::system().uiLanguages());
        platform::ui::Window window;
        auto* dashboard = new DashboardController;
        dashboard->setViewModel(std::make_unique<FixtureDashboardViewModel>());
        window.setRootViewController(new LKNavigationViewController(dashboard));
        window.show();
        return app.exec();
    }
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* series = new QLineSeries;
    for (int x = 0; x < 4; ++x)
        series->append(x, 1000.0 * (x + 1));
    auto* view = new QChartView(&window);
    view->chart()->addSeries(series);
    view->chart()->createDefaultAxes();
    layout->addWidget(view);
    window.resize(375, 812);
    window.show();
    return app.exec();
}

// Starts the child of `kind` and answers its peak resident size in megabytes (0 on failure).
double childPeakMb(const char* kind, const QString& dataRoot)
{
    return benchChildNumber(kChildFlag, kind, dataRoot, 60000) / 1024.0;
}

void BM_DashboardPeakMemory(benchmark::State& state)
{
    QTemporaryDir root;
    double app = 0, bare = 0;
    for (auto _ : state) {
        app = childPeakMb("app", root.path());
        bare = childPeakMb("bare", root.path());
        if (app <= 0 || bare <= 0) {
            state.SkipWithError("a child failed");
            return;
        }
    }
    const double goal = bare * 1.5 + 20.0;
    state.counters["app_MB"] = app;
    state.counters["bare_chart_MB"] = bare;
    state.counters["goal_MB"] = goal;
    state.counters["within_goal"] = app <= goal ? 1 : 0;
    std::printf("dashboard peak memory: app %.1f MB, bare chart window %.1f MB, goal <= %.1f MB (%s)\n", app, bare,
                goal, app <= goal ? "met" : "missed");
}
BENCHMARK(BM_DashboardPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The child's entry, asked for before the benchmark process makes its own application.
int runDashboardMemoryChild(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) == 0)
            return runChild(1, argv, argv[i] + std::strlen(kChildFlag));
    }
    return -1;
}
