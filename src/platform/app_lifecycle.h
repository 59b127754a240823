#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// The app's life between foreground and background, as the phone toolkit reports it: the
// process's application state (QGuiApplication::applicationStateChanged) becomes the two
// notifications below, posted on the default centre, and the moment of entering the background
// is kept. On a desktop the process stays "inactive" while its window is minimised or hidden, so
// the app's window is followed too: minimised or hidden, the app is in the background. Moments are seconds on the app clock (`nowSeconds`): the deferred-work clock while it
// runs by hand (tests), the system clock otherwise.
class AppLifecycle : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kDidEnterBackground = "UIApplicationDidEnterBackgroundNotification";
    static constexpr const char* kWillEnterForeground = "UIApplicationWillEnterForegroundNotification";

    enum class State { Active, Background };

    static AppLifecycle& shared();

    // Follows the process's application state from now on (once; the app calls it at launch).
    void attachToApplication();
    // Follows `window` from now on (the app's one window; null stops following).
    void attachToWindow(QWidget* window);
    // Moves to `state`; a change posts its notification, a repeat does nothing.
    void setState(State state);
    State state() const { return state_; }

    static qint64 nowSeconds();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppLifecycle() = default;
    // The background while the application or the window is away, else the foreground.
    void follow();

    State state_ = State::Active;
    bool attached_ = false;
    bool applicationAway_ = false;
    bool windowAway_ = false;
    QPointer<QWidget> window_;
};

}  // namespace platform
