#pragma once

// What the walk of the whole app does with the screen: finds the widgets a user sees, clicks and
// types on them, waits for what the app shows next, and pictures each step of the road.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace walk {

// Whether the user sees `widget`: shown, in its window, and on top at its centre (no other
// screen, sheet or veil covers it there).
bool reachable(const QWidget* widget);
// What lies over the centre of `widget`, for a failure message.
QString describeCover(const QWidget* widget);

// The shown widgets of type T named `name` in every window of the app; the ones on top first.
QList<QWidget*> shownNamed(const QString& name, const QMetaObject& type);

// The one widget of type T named `name` that the user sees (on top), else the one shown widget of
// that name (perhaps scrolled away or under a veil that is going); null when there is none or more.
template <class T = QWidget>
T* shown(const QString& name)
{
    const QList<QWidget*> all = shownNamed(name, T::staticMetaObject);
    QList<QWidget*> onTop;
    for (QWidget* widget : all) {
        if (reachable(widget))
            onTop.append(widget);
    }
    if (onTop.size() == 1)
        return static_cast<T*>(onTop.first());
    if (onTop.isEmpty() && all.size() == 1)
        return static_cast<T*>(all.first());
    return nullptr;
}

// The first shown widget of type T (any name) that the user sees.
template <class T>
T* shownOfType()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (T* widget : top->findChildren<T*>()) {
            if (widget->isVisible() && reachable(widget))
                return widget;
        }
    }
    return nullptr;
}

// The one widget of type T (a label, a button) showing exactly `text` that the user sees; null
// when there is none or more.
template <class T>
T* shownWithText(const QString& text)
{
    QList<T*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (T* widget : top->findChildren<T*>()) {
            if (widget->text() == text && reachable(widget))
                found.append(widget);
        }
    }
    return found.size() == 1 ? found.first() : nullptr;
}

inline QLabel* shownLabel(const QString& text)
{
    return shownWithText<QLabel>(text);
}

inline QAbstractButton* shownButton(const QString& text)
{
    return shownWithText<QAbstractButton>(text);
}

// Whether no widget of type T shows any more (a screen that has gone all the way out).
template <class T>
bool noneShown()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (T* widget : top->findChildren<T*>()) {
            if (widget->isVisible())
                return false;
        }
    }
    return true;
}

// Runs the app until `condition` holds; false after `timeoutMs`.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000);

// The widgets with names that the windows show now, those on top marked with "*": what a failed
// step prints so that the next try knows where it stands.
QString describeScreen();

// A left click in the middle of `widget` (or at `at`), as the user's tap.
void click(QWidget* widget);
void clickAt(QWidget* widget, const QPoint& at);

// Saves a picture of the app's window as it is on the display, as <gallery>/walk/NN-name.png,
// numbered in the order of the walk.
void picture(QWidget* window, const QString& name);

// Pictures go to <gallery>/walk/<folder>/ (each journey has its own, so that journeys run at once
// never empty each other's).
void setPictureFolder(const QString& folder);

// Empties the walk's picture folder, so that it shows this walk alone.
void clearPictures();

}  // namespace walk
