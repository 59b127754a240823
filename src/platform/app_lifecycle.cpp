/*
 * Two independent sources decide one state: the application's state signal and an event filter on
 * the window each set their own away flag. follow() combines the flags, and setState() turns a
 * change into one notification. The state starts as Active, so the first possible post is the one
 * for the background.
 */
#include "platform/app_lifecycle.h"

#include "platform/clock.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace platform {

AppLifecycle& AppLifecycle::shared()
{
    // Lives to the end of the process, past the application it follows.
    static AppLifecycle* lifecycle = new AppLifecycle;
    return *lifecycle;
}

void AppLifecycle::attachToApplication()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // A call made before the application object exists leaves attached_ false, so a later call can
    // still connect.
    if (attached_ || !app)
        return;
    attached_ = true;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState appState) {
        // Hidden and suspended are the background; inactive (a dialog of the system on top) is not.
        if (appState == Qt::ApplicationActive)
            applicationAway_ = false;
        else if (appState == Qt::ApplicationHidden || appState == Qt::ApplicationSuspended)
            applicationAway_ = true;
        else
            return;
        follow();
    });
}

void AppLifecycle::attachToWindow(QWidget* window)
{
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    // Clears what the previous window reported; state_ itself is recomputed only at the next
    // followed event.
    windowAway_ = false;
    if (window)
        window->installEventFilter(this);
}

bool AppLifecycle::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == window_ && (type == QEvent::WindowStateChange || type == QEvent::Show || type == QEvent::Hide)) {
        windowAway_ = !window_->isVisible() || window_->isMinimized();
        follow();
    }
    // The event is only observed; returning true would keep it from the window.
    return false;
}

void AppLifecycle::follow()
{
    setState(applicationAway_ || windowAway_ ? State::Background : State::Active);
}

void AppLifecycle::setState(State state)
{
    if (state == state_)
        return;
    // Stored before posting, so an observer that reads state() already sees the new value.
    state_ = state;
    NotificationCenter::defaultCenter().post(
        QString::fromLatin1(state == State::Background ? kDidEnterBackground : kWillEnterForeground));
}

qint64 AppLifecycle::nowSeconds()
{
    if (MainQueue::isManual())
        return MainQueue::now() / 1000;
    return Clock::now().toSecsSinceEpoch();
}

}  // namespace platform
