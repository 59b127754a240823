// The bare references of the launch benchmarks: plain Qt programs, as small as a window can be,
// that report like the shipped app does under LEKORA_LAUNCH_REPORT. Built twice, so that each
// loads only the libraries it needs:
//   lekora_bench_bare_window  a window with one label; prints "first-paint" once it has painted
//                             and ends at once (Qt Widgets alone)
//   lekora_bench_bare_charts  a window with two line charts; once their entry animations have
//                             run, prints its own peak resident size in kilobytes
//                             (platform::peakResidentKilobytes, as the app) and ends
#include "platform/peak_memory.h"

#include <QApplication>
#if LEKORA_BARE_CHARTS
#include <QChartView>
#endif
#include <QEvent>
#include <QLabel>
#if LEKORA_BARE_CHARTS
#include <QLineSeries>
#endif
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace {

#if LEKORA_BARE_CHARTS
// As long as the app waits for its charts' entry animations.
constexpr int kChartsSettleMs = 3500;
#endif

[[noreturn]] void printAndEnd(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
    std::_Exit(0);
}

// As the app's launch report: the first paint of anything in the window, then the next turn of
// the event loop.
class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] { printAndEnd("first-paint"); });
        }
        return false;
    }

private:
    QWidget* window_;
};

#if LEKORA_BARE_CHARTS
QChartView* lineChart(QWidget* parent)
{
    auto* series = new QLineSeries;
    for (int x = 0; x < 4; ++x)
        series->append(x, 1000.0 * (x + 1));
    auto* view = new QChartView(parent);
    view->chart()->setAnimationOptions(QChart::SeriesAnimations);
    view->chart()->addSeries(series);
    view->chart()->createDefaultAxes();
    return view;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
#if LEKORA_BARE_CHARTS
    layout->addWidget(lineChart(&window));
    layout->addWidget(lineChart(&window));
    QTimer::singleShot(kChartsSettleMs, [] {
        char line[32];
        std::snprintf(line, sizeof line, "%ld", platform::peakResidentKilobytes());
        printAndEnd(line);
    });
#else
    layout->addWidget(new QLabel(QStringLiteral("Lekora"), &window));
    new FirstPaintReport(&window);
#endif
    window.resize(375, 812);
    window.show();
    return app.exec();
}
