/*
 * Follows the application's focus and input method and scrolls the focused field clear of the
 * keyboard. Focus changes and keyboard arrivals both lead to bringIntoSight, which reads the frame
 * and distance stored here. Show and hide are posted whether or not the manager is on; scrolling
 * in answer to them, and ending the editing on a press outside, need it on. The settings are
 * shared by all screens and fall back to defaults on switching off, so a screen sets them each
 * time it switches on.
 */
#include "platform/ui/keyboard_manager.h"

#include "platform/notification_center.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QVariantMap>

namespace platform::ui {

namespace {

// The fields whose editing the keyboard serves.
bool isTextInput(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

// The nearest scroll area whose content holds `field` (not the field's own text area).
QAbstractScrollArea* scrollAreaAround(QWidget* field)
{
    // The walk starts at the parent because a QTextEdit is a scroll area itself and must not be
    // found as its own surroundings.
    for (QWidget* up = field->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (area && area->viewport()->isAncestorOf(field))
            return area;
    }
    return nullptr;
}

}  // namespace

KeyboardManager& KeyboardManager::shared()
{
    // Never deleted, so no destructor runs at exit, when the application object may already be
    // gone.
    static KeyboardManager* manager = new KeyboardManager;
    return *manager;
}

KeyboardManager::KeyboardManager()
{
    // These connections are made only here, so the first call to shared() has to come after the
    // QApplication exists.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, this, &KeyboardManager::focusChanged);
        connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
                &KeyboardManager::inputMethodVisibilityChanged);
    }
}

void KeyboardManager::observe(QObject* owner, std::function<void(int height)> willShow, std::function<void()> willHide)
{
    auto& center = NotificationCenter::defaultCenter();
    center.addObserver(owner, kKeyboardWillShowNotification, [willShow = std::move(willShow)](const Notification& n) {
        const QVariant frame = n.userInfo.value(kKeyboardFrameEndUserInfoKey);
        if (willShow)
            willShow(frame.canConvert<QRect>() && frame.isValid() ? frame.toRect().height() : 0);
    });
    center.addObserver(owner, kKeyboardWillHideNotification, [willHide = std::move(willHide)](const Notification&) {
        if (willHide)
            willHide();
    });
}

void KeyboardManager::enableWithoutToolbar(int distance, bool resignOnTouchOutside)
{
    setEnable(true);
    setEnableAutoToolbar(false);
    setKeyboardDistanceFromTextField(distance);
    setShouldResignOnTouchOutside(resignOnTouchOutside);
}

void KeyboardManager::setEnable(bool enabled)
{
    enabled_ = enabled;
    // The flag keeps repeated calls from installing the filter again. Without an application the
    // manager still counts as enabled, and a later call can install the filter.
    if (enabled_ && !filterInstalled_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        filterInstalled_ = true;
    } else if (!enabled_ && filterInstalled_) {
        QCoreApplication::instance()->removeEventFilter(this);
        filterInstalled_ = false;
    }
    // A screen's settings go with it: the next screen that switches the manager on starts from the
    // defaults and sets only what it asks for.
    if (!enabled_) {
        autoToolbar_ = true;
        distance_ = kDefaultKeyboardDistance;
        resignOnTouchOutside_ = false;
    }
}

void KeyboardManager::keyboardWillShow(const std::optional<QRect>& endFrame)
{
    // Stored before anything else, since bringIntoSight below measures against it; an empty
    // endFrame also drops the frame of an earlier show.
    keyboardFrame_ = endFrame;
    QVariantMap info;
    if (endFrame)
        info.insert(kKeyboardFrameEndUserInfoKey, *endFrame);
    NotificationCenter::defaultCenter().post(kKeyboardWillShowNotification, nullptr, info);
    if (enabled_ && QApplication::focusWidget())
        bringIntoSight(QApplication::focusWidget());
}

void KeyboardManager::keyboardWillHide()
{
    keyboardFrame_.reset();
    NotificationCenter::defaultCenter().post(kKeyboardWillHideNotification);
}

bool KeyboardManager::bringIntoSight(QWidget* field) const
{
    if (!field)
        return false;
    QAbstractScrollArea* area = scrollAreaAround(field);
    if (!area)
        return false;
    QWidget* viewport = area->viewport();
    int visibleHeight = viewport->height();
    if (keyboardFrame_) {
        const QRect viewportOnScreen(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        const QRect covered = viewportOnScreen.intersected(*keyboardFrame_);
        // Both rectangles are in global coordinates. A viewport from y = 100 to 700 with a
        // keyboard starting at 500 keeps 400 visible; a keyboard reaching above the viewport's top
        // leaves 0.
        if (!covered.isEmpty())
            visibleHeight = qMax(0, covered.top() - viewportOnScreen.top());
    }
    const QRect fieldRect(field->mapTo(viewport, QPoint(0, 0)), field->size());
    int scrollBy = 0;
    if (fieldRect.top() < 0)
        scrollBy = fieldRect.top();
    else if (fieldRect.bottom() + 1 + distance_ > visibleHeight)
        scrollBy = qMin(fieldRect.bottom() + 1 + distance_ - visibleHeight, fieldRect.top());
    if (scrollBy != 0) {
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(bar->value() + scrollBy);
    }
    return true;
}

void KeyboardManager::focusChanged(QWidget*, QWidget* now)
{
    if (enabled_ && now && isTextInput(now))
        bringIntoSight(now);
}

void KeyboardManager::inputMethodVisibilityChanged()
{
    QInputMethod* method = QGuiApplication::inputMethod();
    if (method->isVisible()) {
        const QRect frame = method->keyboardRectangle().toAlignedRect();
        keyboardWillShow(frame.isEmpty() ? std::nullopt : std::optional<QRect>(frame));
    } else {
        keyboardWillHide();
    }
}

bool KeyboardManager::eventFilter(QObject* watched, QEvent* event)
{
    // The press is never consumed: the base class returns false, so the widget under it still gets
    // its click.
    if (event->type() != QEvent::MouseButtonPress || !enabled_ || !resignOnTouchOutside_)
        return QObject::eventFilter(watched, event);
    QWidget* focused = QApplication::focusWidget();
    auto* pressed = qobject_cast<QWidget*>(watched);
    // A text edit receives presses through its viewport, a child of it, so presses on the field's
    // descendants count as inside.
    if (focused && pressed && isTextInput(focused) && pressed != focused && !focused->isAncestorOf(pressed)) {
        // One press reaches every widget from the one under it up to the window; judge it once,
        // where it lands.
        auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        if (pressed->rect().contains(at) && pressed->childAt(at) == nullptr)
            focused->clearFocus();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
