#pragma once

#include "platform/push_notifications.h"
#include "screens/setting/pin_code_view_controller.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

// The application delegate's watch over the session while the app runs: the PIN lock at launch
// and after the chosen time in the background, the usage record after an hour away, and the
// push notifications that arrive or that the user opens.
//
// The lock stays on top of the window until the right PIN (or biometrics) opens it: whatever is
// presented meanwhile (the signed-in shell the start-up screen opens) goes under it. A document
// opened from a notification waits until the lock is open and the start-up screen has handed
// over to the shell, then comes over everything.
class AppLock : public QObject, public PinCodeViewControllerDelegate {
    Q_OBJECT

public:
    static constexpr qint64 kUsageRecordAfterSeconds = 3600;

    static AppLock& shared();

    // Follows the app's trips to the background and back (once).
    void install();

    // Seconds on the app clock when the app last went to the background; none since launch,
    // when the lock is always due.
    std::optional<qint64> timeDidEnterBackground() const { return timeDidEnterBackground_; }
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // At launch, before anything shows: a count of wrong PINs at the limit, left by a run that
    // ended before its sign-out was done, ends the session.
    void endSessionAfterTooManyWrongPins();
    void shouldShowPin();
    void shouldPostUserInfo();
    // Starts the push client with the two handlers and the permission, and delivers what the
    // local entry point was handed among `arguments`.
    void configurePushNotificationSettings(const QStringList& arguments);
    platform::PushNotifications::Handler handleNotificationReceived();
    platform::PushNotifications::Handler handleNotificationOpened();

    // PinCodeViewControllerDelegate
    void pinDidSetSuccessfully() override {}
    void didLogout() override;
    void pinEnterCorrectly() override;

    // Forgets the run (tests).
    void reset();

private:
    AppLock() = default;
    // Shows `detail` over everything once nothing holds it back (a newer one takes its place).
    void showWhenUnlocked(platform::ui::ViewController* detail);
    void showPendingDetail();
    void dropPendingDetail();

    std::optional<qint64> timeDidEnterBackground_;
    QPointer<platform::ui::ViewController> pendingDetail_;
    QString pendingSession_;  // the session the pending document was opened in
    bool installed_ = false;
};
