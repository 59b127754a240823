#pragma once

#include <QStringList>

#include <memory>

namespace platform::ui {
class Window;
}

namespace ApplicationLaunch {

// Starts the app once the application exists and answers its window, shown: the launch's
// preparation, the web views (their engine loads with the first page), the dashboard's screens,
// the window with its first screen (and the launch report a benchmark may ask for), the sign-on
// page's browser route, and the watch over the session (PIN lock, push notifications handed over
// in `arguments`). Built apart from the core: it links the charts.
std::unique_ptr<platform::ui::Window> startApplication(const QStringList& arguments);

}  // namespace ApplicationLaunch
