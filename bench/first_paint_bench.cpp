// The app's time from making the application to the first painted screen, against a bare Qt
// window that shows one label. Each start runs in a child process of its own (one application per
// process), which measures itself from the QApplication construction to the first paint event of
// its root window, offscreen, and prints the nanoseconds.
#include "app/application_launch.h"
#include "bench_child.h"
#include "platform/app_paths.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

const char* const kChildFlag = "--first-paint=";

// Quits with the elapsed time printed at the first paint of `window`.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, const QElapsedTimer& clock) : clock_(clock) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::printf("%lld\n", static_cast<long long>(clock_.nsecsElapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool done_ = false;
};

int runChild(int argc, char** argv, const char* kind)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    if (std::strcmp(kind, "app") == 0) {
        ApplicationLaunch::prepareApplication(QLocale::system().uiLanguages());
        // The start-up screen: the walkthrough has been seen.
        platform::UserDefaults::standard().setObject(true, kViewWalkthrough);
        platform::ui::Window window;
        window.setWindowTitle(QApplication::applicationName());
        window.setRootViewController(ApplicationLaunch::launchRootViewController(QApplication::applicationName()));
        ApplicationLaunch::finishAfterFirstPaint(&window);
        FirstPaintWatch watch(&window, clock);
        window.show();
        return app.exec();
    }
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Lekora"), &window));
    window.resize(375, 812);
    FirstPaintWatch watch(&window, clock);
    window.show();
    return app.exec();
}

// Starts the child of `kind` and answers its measured time in seconds (0 on failure).
double childStart(const char* kind, const QString& dataRoot)
{
    return benchChildNumber(kChildFlag, kind, dataRoot, 30000) / 1e9;
}

void firstPaint(benchmark::State& state, const char* kind)
{
    QTemporaryDir root;
    for (auto _ : state) {
        const double seconds = childStart(kind, root.path());
        if (seconds <= 0) {
            state.SkipWithError("the child start failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_AppLaunchToFirstPaint(benchmark::State& state)
{
    firstPaint(state, "app");
}
void BM_BareLabelWindowToFirstPaint(benchmark::State& state)
{
    firstPaint(state, "bare");
}
BENCHMARK(BM_AppLaunchToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLabelWindowToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

// The child's entry, asked for before the benchmark process makes its own application.
int runFirstPaintChild(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) == 0)
            return runChild(1, argv, argv[i] + std::strlen(kChildFlag));
    }
    return -1;
}
