#pragma once

#include "platform/ui/layer.h"

#include <QColor>
#include <QFlags>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QWidget;

namespace platform::ui {
class ScrollView;
}

// Shadows, borders, corner shapes, gradients and dashed outlines that every screen draws alike.
// A widget's corner radius, border and shadow values are those of its layer
// (platform::ui::Layer::of(widget)).
namespace UIViewExt {

enum class RectCorner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };
Q_DECLARE_FLAGS(RectCorners, RectCorner)

// Cuts the view to its current bounds with `corners` rounded by `radius`; with `isBorderColor`
// the outline gets a 1-point border in the light border grey. The cut does not follow later size
// changes.
void roundCorners(QWidget* view, RectCorners corners, qreal radius, bool isBorderColor = false);

// Names the view for the UI tests (its objectName).
void addQAIdentifier(QWidget* view, const QString& id);

}  // namespace UIViewExt

Q_DECLARE_OPERATORS_FOR_FLAGS(UIViewExt::RectCorners)

namespace UIScrollViewExt {

// Whether `distance` is within the content height less the view's height less 40 points.
bool hasEnoughToScrollDistance(const platform::ui::ScrollView* scrollView, qreal distance);

}  // namespace UIScrollViewExt

namespace CALayerExt {

// A design-tool shadow: colour, opacity, offset, radius blur / 2; a spread other than 0 gives a
// shadow path of the bounds grown by the spread on every side. Clipping is left as it is.
void applySketchShadow(platform::ui::Layer* layer, const QColor& color = QColor(Qt::black), float alpha = 0.5f,
                       qreal x = 0, qreal y = 2, qreal blur = 4, qreal spread = 0);
// The older screens' shadow: the same values, clipping turned off, and always a shadow path: the
// bounds with their top and left edges moved in by the spread.
void applySketchShadowWidthHeight(platform::ui::Layer* layer, const QColor& color, qreal alpha, qreal width,
                                  qreal height, qreal blur, qreal spread);

// A gradient of `size` at the origin from the first to the second colour.
platform::ui::GradientLayer createGradientLayer(const QSizeF& size, const QColor& first, const QColor& second,
                                                const QPointF& startPoint, const QPointF& endPoint);
// A top-to-bottom gradient of `size` with its stops at 0, 0.05, 0.65 and 1.
platform::ui::GradientLayer applyFullViewEffect(const QSizeF& size, const QList<QColor>& colors);

// Adds a dashed outline of `rect` (8 points drawn, 4 apart, 1 point wide, corners rounded by
// `cornerRadius`) over the layer's background.
void createShapLayer(platform::ui::Layer* layer, const QRectF& rect, qreal cornerRadius, const QColor& color);

}  // namespace CALayerExt

namespace CAShapeLayerExtension {

// The dashed outline of CALayerExt::createShapLayer, added nowhere.
platform::ui::ShapeLayer createShapLayer(const QRectF& rect, qreal cornerRadius, const QColor& color);

}  // namespace CAShapeLayerExtension
