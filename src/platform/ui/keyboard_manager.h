#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform::ui {

// The keyboard's comings and goings as app-wide notifications, and the manager that keeps the
// focused field in sight while it is switched on.
//
// Notifications (platform::NotificationCenter): kKeyboardWillShowNotification, whose user info may
// carry the keyboard's end frame (a QRect in global coordinates) under kKeyboardFrameEndUserInfoKey,
// and kKeyboardWillHideNotification. The input method's keyboard posts them when it shows and
// hides; `keyboardWillShow` and `keyboardWillHide` post them for a keyboard of another source.
//
// While the manager is on: a field that takes the focus inside a scroll area is scrolled into
// sight with `keyboardDistanceFromTextField` points kept clear below it (above the keyboard while
// one shows); with `shouldResignOnTouchOutside`, a press outside the focused text field ends its
// editing. Screens switch it on when they appear and off when they go.
class KeyboardManager : public QObject {
    Q_OBJECT
public:
    static inline const QString kKeyboardWillShowNotification = QStringLiteral("UIKeyboardWillShowNotification");
    static inline const QString kKeyboardWillHideNotification = QStringLiteral("UIKeyboardWillHideNotification");
    static inline const QString kKeyboardFrameEndUserInfoKey = QStringLiteral("UIKeyboardFrameEndUserInfoKey");
    static constexpr int kDefaultKeyboardDistance = 10;

    static KeyboardManager& shared();

    bool isEnabled() const { return enabled_; }
    // Switching it off also puts the settings below back to their defaults.
    void setEnable(bool enabled);
    // Switches the manager on for a screen that keeps `distance` points between the keyboard and
    // the focused field, without the input toolbar.
    void enableWithoutToolbar(int distance, bool resignOnTouchOutside);
    // The input toolbar above the keyboard; nothing here draws one, the setting is kept for screens
    // that ask.
    bool enableAutoToolbar() const { return autoToolbar_; }
    void setEnableAutoToolbar(bool enabled) { autoToolbar_ = enabled; }
    int keyboardDistanceFromTextField() const { return distance_; }
    void setKeyboardDistanceFromTextField(int distance) { distance_ = distance < 0 ? 0 : distance; }
    bool shouldResignOnTouchOutside() const { return resignOnTouchOutside_; }
    void setShouldResignOnTouchOutside(bool resign) { resignOnTouchOutside_ = resign; }

    // The keyboard's frame while it shows (global coordinates); nothing while it is hidden.
    std::optional<QRect> keyboardFrame() const { return keyboardFrame_; }

    // Posts the will-show notification (with the end frame when there is one) and, while the
    // manager is on, brings the focused field into sight above it.
    void keyboardWillShow(const std::optional<QRect>& endFrame);
    void keyboardWillHide();

    // Observes the two notifications for `owner` (removed with it, or by removing its observers):
    // `willShow` gets the end frame's height (0 without one), `willHide` runs as the keyboard goes.
    static void observe(QObject* owner, std::function<void(int height)> willShow, std::function<void()> willHide);

    // Scrolls the nearest scroll area around `field` so that the field and the distance below it
    // are in sight (above the keyboard while one shows). True when a scroll area holds the field.
    bool bringIntoSight(QWidget* field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardManager();
    void focusChanged(QWidget* old, QWidget* now);
    void inputMethodVisibilityChanged();

    bool enabled_ = false;
    bool autoToolbar_ = true;
    int distance_ = kDefaultKeyboardDistance;
    bool resignOnTouchOutside_ = false;
    bool filterInstalled_ = false;
    std::optional<QRect> keyboardFrame_;
};

}  // namespace platform::ui
