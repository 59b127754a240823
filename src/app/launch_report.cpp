#include "app/launch_report.h"

#include "platform/main_queue.h"
#include "platform/peak_memory.h"
#include "platform/ui/window.h"
#include "screens/dashboard/dashboard_controller.h"

#include <QPointer>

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

}  // namespace

void installFromEnvironment(platform::ui::Window* window)
{
    const QByteArray report = qgetenv("LEKORA_LAUNCH_REPORT");
    if (report == "first-paint")
        window->afterFirstPaint([] { printAndEnd("first-paint"); });
    else if (report == "dashboard-memory")
        watchForFilledDashboard(window);
}

}  // namespace LaunchReport
