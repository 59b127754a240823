/*
 * Draws a tool button's image off its centre and enlarges the size hints to make room for that.
 * Painting takes its place from imageRect(); with no insets or no icon, QToolButton draws the
 * whole button itself.
 */
#include "platform/ui/bar_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace platform::ui {

BarButton::BarButton(QWidget* parent) : QToolButton(parent)
{
}

void BarButton::setImageInsets(const QMargins& insets)
{
    if (insets == imageInsets_)
        return;
    imageInsets_ = insets;
    updateGeometry();
    update();
}

QSize BarButton::reach() const
{
    // Only a negative inset counts: left -11 and right 0 ask for 11 more in width, left 11 for
    // nothing.
    const auto outward = [](int inset) { return inset < 0 ? -inset : 0; };
    return QSize(outward(imageInsets_.left()) + outward(imageInsets_.right()),
                 outward(imageInsets_.top()) + outward(imageInsets_.bottom()));
}

QSize BarButton::sizeHint() const
{
    return QToolButton::sizeHint() + reach();
}

QSize BarButton::minimumSizeHint() const
{
    return QToolButton::minimumSizeHint() + reach();
}

QRectF BarButton::imageRect() const
{
    // Removing a negative margin enlarges the rect: 40 wide with left -11 spans -11 to 40, so its
    // centre is 14.5, not 20.
    const QRectF room = QRectF(rect()).marginsRemoved(QMarginsF(imageInsets_));
    const QSizeF size = icon().isNull() ? QSizeF() : QSizeF(icon().actualSize(iconSize()));
    return QRectF(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void BarButton::paintEvent(QPaintEvent* event)
{
    if (imageInsets_.isNull() || icon().isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The style then draws the button without its content; an icon left here would show a second
    // time, centred.
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : (isDown() ? QIcon::Active : QIcon::Normal);
    const QRectF place = imageRect();
    painter.drawPixmap(place.topLeft(), icon().pixmap(place.size().toSize(), devicePixelRatioF(), mode));
}

}  // namespace platform::ui
