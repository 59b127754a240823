#include "platform/ui/toast.h"

#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/animation.h"
#include "platform/ui/placement.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace platform::ui {

namespace {
const char* const kToastName = "toast";
}  // namespace

Toast::Toast(QWidget* view, const QString& message, Position position, const ToastStyle& style)
    : QWidget(view), message_(message), position_(position), style_(style)
{
    setObjectName(QString::fromLatin1(kToastName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(style.font);
}

Toast* Toast::current(const QWidget* view)
{
    return view ? view->findChild<Toast*>(QString::fromLatin1(kToastName), Qt::FindDirectChildrenOnly) : nullptr;
}

Toast* Toast::show(QWidget* view, const QString& message, Position position, int durationMs, const ToastStyle& style)
{
    if (!view || message.isEmpty())
        return nullptr;
    delete current(view);
    auto* toast = new Toast(view, message, position, style);
    QPointer<Toast> guard(toast);
    pin(toast, [guard](const QWidget* parent) { return guard ? guard->placeIn(parent) : QRect(); });
    Animation::setOpacity(toast, 0.0);
    toast->QWidget::show();
    Animation::fade(toast, 1.0, kFadeMs, [guard, durationMs] {
        MainQueue::after(durationMs, guard, [guard] {
            Animation::fade(guard, 0.0, kFadeMs, [guard] { delete guard.data(); });
        });
    });
    return toast;
}

QSize Toast::sizeHint() const
{
    const QWidget* view = parentWidget();
    const int widest = (view ? view->width() : Screen::main().width()) - 2 * (style_.margin + style_.padding);
    const QRect text = QFontMetrics(font()).boundingRect(QRect(0, 0, std::max(widest, 1), 10000),
                                                         Qt::TextWordWrap | Qt::AlignCenter, message_);
    return text.size() + QSize(2 * style_.padding, 2 * style_.padding);
}

QRect Toast::placeIn(const QWidget* view) const
{
    const QSize size = sizeHint();
    const QMargins safe = Screen::main().safeAreaInsets();
    const int x = (view->width() - size.width()) / 2;
    int y = (view->height() - size.height()) / 2;
    if (position_ == Position::Top)
        y = safe.top() + style_.margin;
    else if (position_ == Position::Bottom)
        y = view->height() - safe.bottom() - style_.margin - size.height();
    return QRect(QPoint(x, y), size);
}

void Toast::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), style_.cornerRadius, style_.cornerRadius);
    painter.fillPath(shape, style_.backgroundColor);
    painter.setPen(style_.textColor);
    painter.drawText(rect().adjusted(style_.padding, style_.padding, -style_.padding, -style_.padding),
                     Qt::TextWordWrap | Qt::AlignCenter, message_);
}

}  // namespace platform::ui
