/*
 * Turns the press, moves and release that an event filter catches on a panel into handler calls
 * with the vertical travel since the press.
 */
#include "platform/ui/panel_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform::ui {

PanelDrag::PanelDrag(QWidget* panel, Handler handler) : QObject(panel), handler_(std::move(handler))
{
    panel->installEventFilter(this);
}

void PanelDrag::follow(QWidget* panel, Handler handler)
{
    new PanelDrag(panel, std::move(handler));
}

bool PanelDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Global coordinates keep the distance right when the handler moves the panel under the
        // finger: a press at 300 and a move to 340 give 40.
        startY_ = static_cast<QMouseEvent*>(event)->globalPosition().y();
        dragging_ = true;
        return true;
    case QEvent::MouseMove:
        if (dragging_ && handler_)
            handler_(static_cast<QMouseEvent*>(event)->globalPosition().y() - startY_, false);
        return dragging_;
    case QEvent::MouseButtonRelease:
        // A release with no press before it goes on to the panel.
        if (!dragging_)
            break;
        dragging_ = false;
        if (handler_)
            handler_(static_cast<QMouseEvent*>(event)->globalPosition().y() - startY_, true);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
