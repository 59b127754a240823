/*
 * Dresses layers with corner masks, borders, shadows, gradients and dashed outlines, and tells
 * whether a scroll view has a given distance left to scroll. Functions handed a layer or widget
 * change it in place and skip null; those that build a gradient or an outline return it by value
 * for the caller to attach. Masks and shadow paths are worked out from the layer's bounds at the
 * time of the call, so the view needs its final size first.
 */
#include "components/view_layer_ext.h"

#include "platform/ui/scroll_view.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"

#include <QPainterPath>
#include <QWidget>

namespace UIViewExt {

namespace {

// The rectangle with the chosen corners rounded.
QPainterPath roundedPath(const QRectF& r, RectCorners corners, qreal radius)
{
    // A corner that was not chosen gets radius 0: the two lines meet in the corner point and the
    // arc between them has an empty square, which adds no curve.
    const auto arc = [&](RectCorner corner) { return corners.testFlag(corner) ? radius : 0.0; };
    const qreal tl = arc(RectCorner::TopLeft), tr = arc(RectCorner::TopRight);
    const qreal bl = arc(RectCorner::BottomLeft), br = arc(RectCorner::BottomRight);
    QPainterPath path;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    // The outline runs clockwise from the top left. Qt counts angles counter-clockwise from three
    // o'clock, so 90 is the top and a sweep of -90 turns clockwise. With radius 8 on a 100 by 40
    // rectangle, this arc lies in the 16 wide square at (84, 0) and leads from (92, 0) to (100,
    // 8).
    path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

void roundCorners(QWidget* view, RectCorners corners, qreal radius, bool isBorderColor)
{
    platform::ui::Layer* layer = platform::ui::Layer::of(view);
    if (!layer)
        return;
    layer->setMask(roundedPath(layer->bounds(), corners, radius));
    // Without the flag the border is not touched, so one set by an earlier call remains.
    if (isBorderColor) {
        layer->setBorderWidth(kOutlineWidth);
        layer->setBorderColor(Constants::Color::borderColor());
    }
}

void addQAIdentifier(QWidget* view, const QString& id)
{
    // This replaces the object name, which findChild() and "#name" style sheet selectors also go
    // by.
    if (view)
        view->setObjectName(id);
}

}  // namespace UIViewExt

namespace UIScrollViewExt {

bool hasEnoughToScrollDistance(const platform::ui::ScrollView* scrollView, qreal distance)
{
    if (!scrollView)
        return false;
    // Content 1000 high in a view 600 high leaves 400, less the margin. A distance exactly equal
    // to what is left still counts as enough.
    return distance <= scrollView->contentSize().height() - scrollView->height() - kScrollDistanceMargin;
}

}  // namespace UIScrollViewExt

namespace CALayerExt {

void applySketchShadow(platform::ui::Layer* layer, const QColor& color, float alpha, qreal x, qreal y, qreal blur,
                       qreal spread)
{
    if (!layer)
        return;
    layer->setShadowColor(color);
    layer->setShadowOpacity(alpha);
    layer->setShadowOffset(QSizeF(x, y));
    // Design tools give a blur width, twice the radius the layer takes: a blur of 10 becomes 5.
    layer->setShadowRadius(blur / 2);
    // Without spread the path is reset, which also clears one left by an earlier call with spread.
    if (spread == 0)
        layer->setShadowPath(std::nullopt);
    else
        layer->setShadowPath(layer->bounds().adjusted(-spread, -spread, spread, spread));
}

void applySketchShadowWidthHeight(platform::ui::Layer* layer, const QColor& color, qreal alpha, qreal width,
                                  qreal height, qreal blur, qreal spread)
{
    if (!layer)
        return;
    layer->setShadowRadius(blur / 2);
    layer->setShadowColor(color);
    layer->setShadowOffset(QSizeF(width, height));
    layer->setShadowOpacity(static_cast<float>(alpha));
    // A layer that clips to its bounds would cut off the shadow, which falls outside them.
    layer->setMasksToBounds(false);
    const QRectF bounds = layer->bounds();
    // Set even when the spread is 0, when it equals the bounds; applySketchShadow leaves the path
    // unset in that case.
    layer->setShadowPath(QRectF(bounds.x() + spread, bounds.y() + spread, bounds.width() - spread,
                                bounds.height() - spread));
}

platform::ui::GradientLayer createGradientLayer(const QSizeF& size, const QColor& first, const QColor& second,
                                                const QPointF& startPoint, const QPointF& endPoint)
{
    platform::ui::GradientLayer gradient;
    gradient.frame = QRectF(QPointF(0, 0), size);
    gradient.colors = {first, second};
    gradient.startPoint = startPoint;
    gradient.endPoint = endPoint;
    return gradient;
}

platform::ui::GradientLayer applyFullViewEffect(const QSizeF& size, const QList<QColor>& colors)
{
    platform::ui::GradientLayer gradient;
    gradient.frame = QRectF(QPointF(0, 0), size);
    gradient.colors = colors;
    // The four stops are fixed, so the list is expected to hold four colours. The change from the
    // second to the third takes up the stretch from 5 to 65 percent.
    gradient.locations = {0.0, 0.05, 0.65, 1.0};
    return gradient;
}

void createShapLayer(platform::ui::Layer* layer, const QRectF& rect, qreal cornerRadius, const QColor& color)
{
    // Nothing looks for an outline added before, so calling this twice adds two.
    if (layer)
        layer->addSublayer(CAShapeLayerExtension::createShapLayer(rect, cornerRadius, color));
}

}  // namespace CALayerExt

namespace CAShapeLayerExtension {

platform::ui::ShapeLayer createShapLayer(const QRectF& rect, qreal cornerRadius, const QColor& color)
{
    platform::ui::ShapeLayer outline;
    outline.strokeColor = color;
    outline.lineDashPattern = {kDashLength, kDashGap};
    // The same width as the border roundCorners draws, so dashed and solid outlines match.
    outline.lineWidth = kOutlineWidth;
    outline.path.addRoundedRect(rect, cornerRadius, cornerRadius);
    return outline;
}

}  // namespace CAShapeLayerExtension
