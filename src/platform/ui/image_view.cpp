/*
 * Paints one icon inside a widget's rectangle, scaled by the content mode. Both setters end up
 * storing a QIcon, and a repaint goes from paintEvent to imageRect, which places the size that
 * imageSize reports. A new picture also notifies the layout, since sizeHint follows that same
 * size.
 */
#include "platform/ui/image_view.h"

#include <QPainter>
#include <QPixmap>

namespace platform::ui {

ImageView::ImageView(QWidget* parent, ContentMode mode) : QWidget(parent), mode_(mode)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ImageView::ImageView(const QIcon& image, ContentMode mode, QWidget* parent) : ImageView(parent, mode)
{
    icon_ = image;
}

void ImageView::setImage(const QIcon& image)
{
    icon_ = image;
    updateGeometry();
    update();
}

void ImageView::setImage(const QImage& image)
{
    // A null image gives a null icon, which clears the view: hasImage turns false and paintEvent
    // draws nothing.
    setImage(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void ImageView::setContentMode(ContentMode mode)
{
    mode_ = mode;
    update();
}

QSize ImageView::imageSize() const
{
    if (icon_.isNull())
        return {};
    // An SVG icon answers its drawing size for any request; a bitmap its own size.
    const QList<QSize> sizes = icon_.availableSizes();
    if (!sizes.isEmpty())
        return sizes.first();
    return icon_.actualSize(QSize(4096, 4096));
}

QRectF ImageView::imageRect() const
{
    const QSizeF own = imageSize();
    const QRectF box = rect();
    if (own.isEmpty() || box.isEmpty())
        return box;
    QSizeF drawn = own;
    switch (mode_) {
    case ContentMode::ScaleToFill:
        return box;
    case ContentMode::ScaleAspectFit:
        drawn = own.scaled(box.size(), Qt::KeepAspectRatio);
        break;
    case ContentMode::ScaleAspectFill:
        // A 100x50 picture in a 40x40 box becomes 80x40 here and, once centred, starts at x = -20;
        // paintEvent clips the overflow.
        drawn = own.scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        break;
    case ContentMode::Center:
        break;
    }
    QRectF area(QPointF(0, 0), drawn);
    area.moveCenter(box.center());
    return area;
}

QSize ImageView::sizeHint() const
{
    const QSize own = imageSize();
    return own.isEmpty() ? QSize(0, 0) : own;
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (icon_.isNull())
        return;
    const QRectF area = imageRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    // Drawn at the box's size so that an SVG stays sharp; a smaller bitmap is stretched once.
    const QPixmap pixmap = icon_.pixmap(area.size().toSize().expandedTo(QSize(1, 1)), devicePixelRatioF());
    // The source rectangle is in the pixmap's device pixels and the target in widget coordinates,
    // so the whole pixmap lands in the area at any screen scale.
    painter.drawPixmap(area, pixmap, QRectF(QPointF(0, 0), pixmap.size()));
}

}  // namespace platform::ui
