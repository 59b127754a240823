// The dashboard's entry-animation frames against two bare QChartViews, and twenty reloads of the
// dashboard one after the other.
//
// A frame is one step of the app's animation clock (platform::MainQueue in its manual mode,
// Animation::kFrameMs) and the repaint of what that step changed, offscreen, as the event loop
// would do it. The bare reference draws the dashboard's two charts (a ring of five slices with
// its hole, two lines over five months with their axes) on plain QChartViews in a window of the
// same size, moved by the same clock over the same durations. Goal: a dashboard frame within
// twice a bare one.
//
// A reload is the dashboard's re-entry step (what every appearance runs: the summary asked for
// and every card filled again) followed by its whole entry animation. The twenty reloads print,
// one line each, the CPU time of the reload to its first frame and of its animation frames, the
// minor page faults and the memory the heap holds after it. Goal: no growth from one reload to
// the next.
#include "bench_check.h"
#include "bench_looks.h"
#include "components/lk_navigation_view_controller.h"
#include "dashboard_fixture.h"
#include "platform/main_queue.h"
#include "platform/ui/animation.h"
#include "platform/ui/window.h"
#include "screens/dashboard/dashboard_controller.h"

#include <QApplication>
#include <QByteArray>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(label)
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// The longest entry animation (the line chart's rise) in frames, its first frame counted.
constexpr int kEntryFrames = 3000 / platform::ui::Animation::kFrameMs + 1;
constexpr int kReloads = 20;
constexpr int kChartSide = 375 - 32;

// What is shown and reloaded: the dashboard, or the two bare charts. The clock runs by hand
// while a stage exists.
class Stage {
public:
    Stage() { platform::MainQueue::setManual(true); }
    virtual ~Stage() { platform::MainQueue::setManual(false); }
    virtual void reload() = 0;
    // Whether what a reload shows is there (the dashboard's figures).
    virtual bool filled() const { return true; }
};

class DashboardStage : public Stage {
public:
    DashboardStage()
    {
        benchlooks::prepare();
        dashboard_ = new DashboardController;
        dashboard_->setViewModel(std::make_unique<FixtureDashboardViewModel>());
        window_.setRootViewController(new LKNavigationViewController(dashboard_));
        window_.show();
    }
    void reload() override { dashboard_->reloadDataFromLeftMenu(); }
    bool filled() const override { return dashboard_->dashboarData() != nullptr; }

private:
    platform::ui::Window window_;
    DashboardController* dashboard_ = nullptr;
};

class BareChartsStage : public Stage {
public:
    BareChartsStage()
    {
        benchlooks::prepare();
        auto* column = new QVBoxLayout(&window_);
        for (QChartView* view : {&ringView_, &lineView_}) {
            view->setRenderHint(QPainter::Antialiasing);
            view->setFixedHeight(kChartSide);
            column->addWidget(view);
        }
        column->addStretch(1);
        ring_ = new QPieSeries;
        ring_->setPieSize(0.92);
        ring_->setHoleSize(0.92 * 0.8);
        ringView_.chart()->addSeries(ring_);
        ringView_.chart()->legend()->hide();
        for (QLineSeries*& line : lines_) {
            line = new QLineSeries;
            lineView_.chart()->addSeries(line);
        }
        lineView_.chart()->createDefaultAxes();
        for (QAbstractAxis* axis : lineView_.chart()->axes(Qt::Horizontal))
            axis->setRange(-0.4, 4.4);
        for (QAbstractAxis* axis : lineView_.chart()->axes(Qt::Vertical))
            axis->setRange(0, 8000000);
        window_.resize(375, 812);
        window_.show();
    }

    void reload() override
    {
        ring_->clear();
        const double shares[] = {40, 25, 15, 12, 8};
        const QColor colors[] = {Qt::blue, Qt::green, Qt::darkBlue, Qt::cyan, Qt::darkGray};
        for (int i = 0; i < 5; ++i)
            ring_->append(QString(), shares[i])->setColor(colors[i]);
        ring_->setPieEndAngle(0);
        platform::ui::Animation::animate(&window_, "ring", 2000, [this](double p) { ring_->setPieEndAngle(360 * p); });
        phaseX_ = phaseY_ = 0;
        placePoints();
        platform::ui::Animation::animate(&window_, "lineX", 1500, [this](double p) {
            phaseX_ = p;
            placePoints();
        });
        platform::ui::Animation::animate(&window_, "lineY", 3000, [this](double p) {
            phaseY_ = p;
            placePoints();
        });
    }

private:
    void placePoints()
    {
        static const double months[2][5] = {{3.9e6, 4.2e6, 1.86e6, 5.1e6, 6.4e6}, {2.1e6, 3.6e6, 2.75e6, 2.9e6, 7.15e6}};
        for (int i = 0; i < 2; ++i) {
            QList<QPointF> points;
            for (int j = 0; j < 5 && j <= phaseX_ * 4 + 1e-9; ++j)
                points.append(QPointF(j, months[i][j] * phaseY_));
            lines_[i]->replace(points);
        }
    }

    QWidget window_;
    QChartView ringView_;
    QChartView lineView_;
    QPieSeries* ring_ = nullptr;
    QLineSeries* lines_[2] = {};
    double phaseX_ = 1;
    double phaseY_ = 1;
};

// One frame: the clock a frame on, and the repaint of what changed.
[[gnu::noinline]] void entryFrame()
{
    platform::MainQueue::advance(platform::ui::Animation::kFrameMs);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A reload and its first frame.
[[gnu::noinline]] void reloadToFirstFrame(Stage& stage)
{
    stage.reload();
    entryFrame();
}

// The rest of a reload's entry animation, frame by frame.
[[gnu::noinline]] void restOfEntry()
{
    for (int i = 1; i < kEntryFrames; ++i)
        entryFrame();
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Every frame of the entry animations, again and again (the reloads between them untimed).
template <class S>
void entryFrames(benchmark::State& state)
{
    S stage;
    int frame = 0;
    for (auto _ : state) {
        if (frame == 0) {
            state.PauseTiming();
            stage.reload();
            state.ResumeTiming();
        }
        entryFrame();
        frame = (frame + 1) % kEntryFrames;
    }
    workDone(state, stage.filled(), "the dashboard did not show its figures");
}

void BM_DashboardEntryFrame(benchmark::State& state)
{
    entryFrames<DashboardStage>(state);
}
void BM_BareChartViewsEntryFrame(benchmark::State& state)
{
    entryFrames<BareChartsStage>(state);
}
// Two whole entry animations each, so that both average the same mix of frames.
BENCHMARK(BM_DashboardEntryFrame)->Unit(benchmark::kMicrosecond)->Iterations(2 * kEntryFrames);
BENCHMARK(BM_BareChartViewsEntryFrame)->Unit(benchmark::kMicrosecond)->Iterations(2 * kEntryFrames);

struct Reload {
    double firstFrameMs = 0;  // CPU time of the reload to its first frame
    double entryMs = 0;       // CPU time of the rest of its entry animation
    long faults = 0;          // minor page faults over both
    double heapMb = 0;        // what the heap holds after it (in use and free)
    double inUseMb = 0;       // of that, in use
};

[[maybe_unused]] QByteArray dumpName(const char* name, int reload, const char* part)
{
    return QByteArray(name) + ' ' + QByteArray::number(reload + 1) + ' ' + part;
}

// Under callgrind, each reload's first frame and the rest of its entry are dumped apart, named
// "<name> <reload> first" and "<name> <reload> entry" (nothing happens otherwise). `filled` (when
// given) tells whether the stage showed what it reloads at the end.
template <class S>
std::vector<Reload> twentyReloads(const char* name, bool* filled = nullptr)
{
    S stage;
    std::vector<Reload> reloads;
    for (int r = 0; r < kReloads; ++r) {
        Reload one;
        const long faults = minorFaults();
        double start = threadCpuMs();
        reloadToFirstFrame(stage);
        one.firstFrameMs = threadCpuMs() - start;
        CALLGRIND_DUMP_STATS_AT(dumpName(name, r, "first").constData());
        start = threadCpuMs();
        restOfEntry();
        one.entryMs = threadCpuMs() - start;
        CALLGRIND_DUMP_STATS_AT(dumpName(name, r, "entry").constData());
        one.faults = minorFaults() - faults;
        const struct mallinfo2 heap = mallinfo2();
        one.heapMb = double(heap.arena + heap.hblkhd) / (1 << 20);
        one.inUseMb = double(heap.uordblks + heap.hblkhd) / (1 << 20);
        reloads.push_back(one);
    }
    if (filled)
        *filled = stage.filled();
    return reloads;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Twenty reloads of the dashboard, then of the bare charts; a line per reload and the first
// frame's ratio. Growth shows as later lines above the first ones.
void BM_DashboardTwentyReloads(benchmark::State& state)
{
    std::vector<Reload> app, bare;
    bool filled = false;
    for (auto _ : state) {
        app = twentyReloads<DashboardStage>("dashboard", &filled);
        bare = twentyReloads<BareChartsStage>("bare");
    }
    if (!workDone(state, filled, "the dashboard did not show its figures"))
        return;
    std::printf("\nTwenty reloads (CPU ms of the reload to its first frame; of the other %d entry frames; minor page "
                "faults; heap held MB; in use MB):\n",
                kEntryFrames - 1);
    std::vector<double> appFirst, bareFirst;
    for (int r = 0; r < kReloads; ++r) {
        std::printf("  %2d  dashboard %7.2f %8.1f %7ld %6.1f %6.1f   bare charts %6.2f %7.1f %7ld\n", r + 1,
                    app[r].firstFrameMs, app[r].entryMs, app[r].faults, app[r].heapMb, app[r].inUseMb,
                    bare[r].firstFrameMs, bare[r].entryMs, bare[r].faults);
        appFirst.push_back(app[r].firstFrameMs);
        bareFirst.push_back(bare[r].firstFrameMs);
    }
    // The first two reloads fill caches; growth shows as reloads 16-20 above reloads 3-5.
    const auto span = [&](int from, int to, auto field) {
        std::vector<double> values;
        for (int r = from; r < to; ++r)
            values.push_back(field(app[r]));
        return median(values);
    };
    const auto faults = [](const Reload& one) { return double(one.faults); };
    const auto entry = [](const Reload& one) { return one.entryMs; };
    std::printf("  reloads 3-5 against 16-20 (medians): faults %.0f -> %.0f, entry frames %.1f -> %.1f ms, heap "
                "held %.1f -> %.1f MB\n",
                span(2, 5, faults), span(15, 20, faults), span(2, 5, entry), span(15, 20, entry), app[4].heapMb,
                app[kReloads - 1].heapMb);
    std::printf("  reload to first frame, dashboard / bare charts (medians): %.2fx\n",
                median(appFirst) / std::max(1e-9, median(bareFirst)));
    std::fflush(stdout);
    state.counters["faults_last5"] = span(15, 20, faults);
    state.counters["heap_held_MB"] = app[kReloads - 1].heapMb;
}
BENCHMARK(BM_DashboardTwentyReloads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
