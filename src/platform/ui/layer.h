#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;
class QWidget;

namespace platform::ui {

// An outline drawn over a view's background: a path stroked with a colour and an optional dash
// pattern, filled or not.
struct ShapeLayer {
    QPainterPath path;
    std::optional<QColor> strokeColor;
    std::optional<QColor> fillColor;  // none: not filled
    QList<qreal> lineDashPattern;     // drawn, gap, ... in points; empty: a solid line
    qreal lineWidth = 1.0;

    void paint(QPainter* painter) const;
};

// A linear gradient over a rectangle: colours at their stops from a start point to an end point,
// both in the rectangle's unit coordinates ((0, 0) top left, (1, 1) bottom right).
struct GradientLayer {
    QRectF frame;
    QList<QColor> colors;
    QList<qreal> locations;  // empty: spread evenly
    QPointF startPoint{0.5, 0.0};
    QPointF endPoint{0.5, 1.0};

    QLinearGradient gradient() const;
    void paint(QPainter* painter) const;
};

// The drawing behind a widget's content, as the touch toolkit's view layers have it: background,
// rounded corners, border, shadow, outlines and a mask. Every widget has at most one, made on
// first use; the widget is drawn with it from then on.
//
// The shadow is drawn by a drop-shadow effect that follows the widget's content; the shadow
// path is kept for the screens that read it. A widget that fades (platform::ui::Animation) gives
// up its shadow while it fades, as a widget has one effect at a time.
class Layer : public QObject {
    Q_OBJECT
public:
    static Layer* of(QWidget* widget);
    // The widget's layer if it has one.
    static Layer* find(const QWidget* widget);

    QWidget* widget() const { return widget_; }
    QRectF bounds() const;

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);

    qreal borderWidth() const { return borderWidth_; }
    void setBorderWidth(qreal width);
    std::optional<QColor> borderColor() const { return borderColor_; }
    void setBorderColor(const std::optional<QColor>& color);

    // As the toolkit's layers start: black, transparent, 3 points up, radius 3, no path.
    std::optional<QColor> shadowColor() const { return shadowColor_; }
    void setShadowColor(const std::optional<QColor>& color);
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float opacity);
    QSizeF shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(const QSizeF& offset);
    qreal shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(qreal radius);
    std::optional<QRectF> shadowPath() const { return shadowPath_; }
    void setShadowPath(const std::optional<QRectF>& path);

    // A fixed outline the widget is cut to (it does not follow later size changes).
    std::optional<QPainterPath> mask() const { return mask_; }
    void setMask(const std::optional<QPainterPath>& mask);

    QList<ShapeLayer> sublayers() const { return sublayers_; }
    void addSublayer(const ShapeLayer& layer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Layer(QWidget* widget);
    QPainterPath outline() const;
    void paint();
    void applyShadow();
    void applyMask();
    void changed();

    QPointer<QWidget> widget_;
    QColor backgroundColor_;
    qreal cornerRadius_ = 0;
    bool masksToBounds_ = false;
    qreal borderWidth_ = 0;
    std::optional<QColor> borderColor_ = QColor(0, 0, 0);
    std::optional<QColor> shadowColor_ = QColor(0, 0, 0);
    float shadowOpacity_ = 0.0f;
    QSizeF shadowOffset_{0, -3};
    qreal shadowRadius_ = 3;
    std::optional<QRectF> shadowPath_;
    std::optional<QPainterPath> mask_;
    QList<ShapeLayer> sublayers_;
};

}  // namespace platform::ui
