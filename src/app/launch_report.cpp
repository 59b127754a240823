#include "app/launch_report.h"

#include "platform/main_queue.h"
#include "platform/peak_memory.h"
#include "platform/ui/window.h"
#include "screens/dashboard/dashboard_controller.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace LaunchReport {

namespace {

// Long enough for the ring's and the line chart's entry animations (2 s and 3 s).
constexpr int kChartsSettleMs = 3500;
constexpr int kDashboardPollMs = 100;

[[noreturn]] void printAndEnd(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
    // What is measured ends here: no teardown.
    std::_Exit(0);
}

void printPeakMemory()
{
    char line[32];
    std::snprintf(line, sizeof line, "%ld", platform::peakResidentKilobytes());
    printAndEnd(line);
}

// Looks for the dashboard with its figures on screen, every tenth of a second.
void watchForFilledDashboard(QPointer<platform::ui::Window> window)
{
    platform::MainQueue::after(kDashboardPollMs, [window] {
        if (!window)
            return;
        for (DashboardController* dashboard : window->findChildren<DashboardController*>()) {
            if (dashboard->isVisible() && dashboard->dashboarData()) {
                platform::MainQueue::after(kChartsSettleMs, [] { printPeakMemory(); });
                return;
            }
        }
        watchForFilledDashboard(window);
    });
}

// Watches every paint of the application for one inside a dashboard that has its figures; once
// there is one, reports at the next turn of the event loop (when the paint has reached the screen).
class FilledDashboardPaint : public QObject {
public:
    FilledDashboardPaint() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        for (QObject* at = watched; at; at = at->parent()) {
            const auto* dashboard = qobject_cast<DashboardController*>(at);
            if (dashboard && dashboard->dashboarData()) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, [] { printAndEnd("dashboard-filled"); });
                break;
            }
        }
        return false;
    }
};

}  // namespace

void installFromEnvironment(platform::ui::Window* window)
{
    const QByteArray report = qgetenv("LEKORA_LAUNCH_REPORT");
    if (report == "first-paint")
        window->afterFirstPaint([] { printAndEnd("first-paint"); });
    else if (report == "dashboard-memory")
        watchForFilledDashboard(window);
    else if (report == "dashboard-filled")
        new FilledDashboardPaint;  // lives until the process ends
}

}  // namespace LaunchReport
