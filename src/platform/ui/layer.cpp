#include "platform/ui/layer.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace platform::ui {

namespace {
const char* const kLayerName = "_platform_layer";
}  // namespace

void ShapeLayer::paint(QPainter* painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (fillColor)
        painter->fillPath(path, *fillColor);
    if (strokeColor && lineWidth > 0) {
        QPen pen(*strokeColor, lineWidth);
        if (!lineDashPattern.isEmpty()) {
            // The pen's dashes are in line widths.
            QList<qreal> dashes;
            for (qreal length : lineDashPattern)
                dashes.append(length / lineWidth);
            pen.setDashPattern(dashes);
        }
        painter->strokePath(path, pen);
    }
    painter->restore();
}

QLinearGradient GradientLayer::gradient() const
{
    const QPointF start(frame.x() + startPoint.x() * frame.width(), frame.y() + startPoint.y() * frame.height());
    const QPointF end(frame.x() + endPoint.x() * frame.width(), frame.y() + endPoint.y() * frame.height());
    QLinearGradient gradient(start, end);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const qreal stop = i < locations.size() ? locations.at(i)
                                                : (colors.size() == 1 ? 0.0 : qreal(i) / (colors.size() - 1));
        gradient.setColorAt(std::clamp<qreal>(stop, 0.0, 1.0), colors.at(i));
    }
    return gradient;
}

void GradientLayer::paint(QPainter* painter) const
{
    painter->fillRect(frame, gradient());
}

Layer::Layer(QWidget* widget) : QObject(widget), widget_(widget)
{
    setObjectName(QString::fromLatin1(kLayerName));
    widget->installEventFilter(this);
}

Layer* Layer::of(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (Layer* existing = find(widget))
        return existing;
    return new Layer(widget);
}

Layer* Layer::find(const QWidget* widget)
{
    return widget ? widget->findChild<Layer*>(QString::fromLatin1(kLayerName), Qt::FindDirectChildrenOnly) : nullptr;
}

QRectF Layer::bounds() const
{
    return widget_ ? QRectF(widget_->rect()) : QRectF();
}

void Layer::setBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    changed();
}

void Layer::setCornerRadius(qreal radius)
{
    cornerRadius_ = radius;
    applyMask();
    changed();
}

void Layer::setMasksToBounds(bool masks)
{
    masksToBounds_ = masks;
    applyMask();
    changed();
}

void Layer::setBorderWidth(qreal width)
{
    borderWidth_ = width;
    changed();
}

void Layer::setBorderColor(const std::optional<QColor>& color)
{
    borderColor_ = color;
    changed();
}

void Layer::setShadowColor(const std::optional<QColor>& color)
{
    shadowColor_ = color;
    applyShadow();
}

void Layer::setShadowOpacity(float opacity)
{
    shadowOpacity_ = opacity;
    applyShadow();
}

void Layer::setShadowOffset(const QSizeF& offset)
{
    shadowOffset_ = offset;
    applyShadow();
}

void Layer::setShadowRadius(qreal radius)
{
    shadowRadius_ = radius;
    applyShadow();
}

void Layer::setShadowPath(const std::optional<QRectF>& path)
{
    shadowPath_ = path;
    applyShadow();
}

void Layer::setMask(const std::optional<QPainterPath>& mask)
{
    mask_ = mask;
    applyMask();
    changed();
}

void Layer::addSublayer(const ShapeLayer& layer)
{
    sublayers_.append(layer);
    changed();
}

QPainterPath Layer::outline() const
{
    if (mask_)
        return *mask_;
    QPainterPath path;
    path.addRoundedRect(bounds(), cornerRadius_, cornerRadius_);
    return path;
}

void Layer::paint()
{
    QPainter painter(widget_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline();
    if (backgroundColor_.isValid())
        painter.fillPath(shape, backgroundColor_);
    if (borderWidth_ > 0 && borderColor_) {
        // The border lies inside the bounds, as the toolkit draws it.
        const qreal half = borderWidth_ / 2;
        QPainterPath inner;
        if (mask_)
            inner = *mask_;
        else
            inner.addRoundedRect(bounds().adjusted(half, half, -half, -half), std::max<qreal>(0, cornerRadius_ - half),
                                 std::max<qreal>(0, cornerRadius_ - half));
        painter.strokePath(inner, QPen(*borderColor_, borderWidth_));
    }
    for (const ShapeLayer& sublayer : sublayers_)
        sublayer.paint(&painter);
}

void Layer::applyShadow()
{
    if (!widget_)
        return;
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(widget_->graphicsEffect());
    const bool wanted = shadowColor_ && shadowOpacity_ > 0;
    if (!wanted) {
        if (effect)
            widget_->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsDropShadowEffect(widget_);
        widget_->setGraphicsEffect(effect);
    }
    QColor colour = *shadowColor_;
    colour.setAlphaF(std::clamp(colour.alphaF() * shadowOpacity_, 0.0f, 1.0f));
    effect->setColor(colour);
    // The toolkit's radius is about half of the blur's extent.
    effect->setBlurRadius(shadowRadius_ * 2);
    effect->setOffset(shadowOffset_.width(), shadowOffset_.height());
}

void Layer::applyMask()
{
    if (!widget_)
        return;
    if (mask_) {
        widget_->setMask(QRegion(mask_->toFillPolygon().toPolygon()));
    } else if (masksToBounds_ && cornerRadius_ > 0) {
        QPainterPath path;
        path.addRoundedRect(bounds(), cornerRadius_, cornerRadius_);
        widget_->setMask(QRegion(path.toFillPolygon().toPolygon()));
    } else {
        widget_->clearMask();
    }
}

void Layer::changed()
{
    if (widget_)
        widget_->update();
}

bool Layer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_) {
        if (event->type() == QEvent::Paint)
            paint();
        else if (event->type() == QEvent::Resize && !mask_ && masksToBounds_)
            applyMask();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
