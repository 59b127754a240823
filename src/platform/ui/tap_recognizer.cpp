#include "platform/ui/tap_recognizer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace platform::ui {
namespace {

class TapRecognizer : public QObject {
public:
    TapRecognizer(QWidget* view, std::function<void()> action) : QObject(view), view_(view), action_(std::move(action))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != view_)
            return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (view_->rect().contains(mouse->position().toPoint()) && action_)
                action_();
            return true;
        }
        return false;
    }

private:
    QWidget* view_;
    std::function<void()> action_;
};

}  // namespace

void addTapRecognizer(QWidget* view, std::function<void()> action)
{
    if (view)
        new TapRecognizer(view, std::move(action));
}

}  // namespace platform::ui
