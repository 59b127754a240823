#pragma once

#include <QEasingCurve>
#include <QPoint>

#include <functional>

class QObject;
class QWidget;

namespace platform::ui {

// The one way views animate: fades (opacity through a QGraphicsOpacityEffect) and slides
// (position). Frames run on platform::MainQueue, so in its manual mode a test advances the
// virtual clock past a duration and finds the end state and the completion run; in the normal
// mode the frames follow the event loop at about 60 per second.
//
// An animation ends silently when its target is destroyed, or when a newer animation of the
// same kind (fade, slide) starts on the same widget: its completion runs only when it reaches
// its end. A view whose callers' completions must run whatever replaces the animation keeps them
// itself and hands them on to the newer one (see SideMenuContainer). Durations are in
// milliseconds; 0 ends on the next turn of the queue.
class Animation {
public:
    static constexpr int kFrameMs = 16;

    // Fades `widget` from its current opacity to `opacity` (0 to 1).
    static void fade(QWidget* widget, double opacity, int ms, std::function<void()> completion = {});
    // Moves `widget` from its current position to `to` (in its parent's coordinates).
    static void slide(QWidget* widget, const QPoint& to, int ms, std::function<void()> completion = {});
    // Moves and resizes `widget` from its current frame to `to` (in its parent's coordinates).
    static void reframe(QWidget* widget, const QRect& to, int ms, std::function<void()> completion = {});

    // Runs `step` with the eased progress (0 to 1) at every frame, the last with 1, then
    // `completion`. `kind` names what the animation changes, so that a newer one replaces it.
    // The curve eases in and out unless given (OutQuad is a constant deceleration).
    static void animate(QObject* target, const char* kind, int ms, std::function<void(double)> step,
                        std::function<void()> completion = {},
                        QEasingCurve::Type curve = QEasingCurve::InOutQuad);

    // The clock frames are timed by, in milliseconds: the queue's virtual clock in its manual
    // mode, else real time. Views that measure a gesture's speed read it too.
    static qint64 now();
    // How many animations are under way (an ended or replaced one counts until its last frame
    // would have run): a picture of a still screen waits for none.
    static int running();

    // The widget's own opacity (1 without an opacity effect), and setting it at once.
    static double opacity(const QWidget* widget);
    static void setOpacity(QWidget* widget, double opacity);
    // Moves `widget` to `to` at once; a running slide of it ends there (its next frame would put
    // the widget back on its way to the old end).
    static void setPosition(QWidget* widget, const QPoint& to);
};

}  // namespace platform::ui
