#include "platform/app_lifecycle.h"

#include "platform/clock.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"

#include <QGuiApplication>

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
    if (attached_ || !app)
        return;
    attached_ = true;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState appState) {
        // Hidden and suspended are the background; inactive (a dialog of the system on top) is not.
        if (appState == Qt::ApplicationActive)
            setState(State::Active);
        else if (appState == Qt::ApplicationHidden || appState == Qt::ApplicationSuspended)
            setState(State::Background);
    });
}

void AppLifecycle::setState(State state)
{
    if (state == state_)
        return;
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
