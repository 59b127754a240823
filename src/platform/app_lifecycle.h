#pragma once

#include <QObject>

namespace platform {

// The app's life between foreground and background, as the phone toolkit reports it: the
// process's application state (QGuiApplication::applicationStateChanged) becomes the two
// notifications below, posted on the default centre, and the moment of entering the background
// is kept. Moments are seconds on the app clock (`nowSeconds`): the deferred-work clock while it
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
    // Moves to `state`; a change posts its notification, a repeat does nothing.
    void setState(State state);
    State state() const { return state_; }

    static qint64 nowSeconds();

private:
    AppLifecycle() = default;

    State state_ = State::Active;
    bool attached_ = false;
};

}  // namespace platform
