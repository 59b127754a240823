#pragma once

#include <QStringList>

#include <memory>

namespace platform::ui {
class Window;
}

namespace ApplicationLaunch {

// Starts the app once the application exists and answers its window, shown: the launch's
// preparation, the web engine, the dashboard's screens, the window with its first screen, the
// sign-on page's browser route, and the watch over the session (PIN lock, push notifications
// handed over in `arguments`). Built apart from the core: it links the web engine and the charts.
std::unique_ptr<platform::ui::Window> startApplication(const QStringList& arguments);

}  // namespace ApplicationLaunch
