#include "platform/ui/layer.h"

#include <QBackingStore>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <cmath>

// Qt's own blur, exported by QtWidgets: the one its drop-shadow filter draws with.
QT_BEGIN_NAMESPACE
Q_DECL_IMPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);
QT_END_NAMESPACE

namespace platform::ui {

namespace {

const char* const kLayerName = "_platform_layer";

// The drop shadow, drawn pixel for pixel as QGraphicsDropShadowEffect draws it, without drawing
// the whole widget and blurring it again at every repaint. That effect draws its widget with
// every child into a new picture whenever any of them changes, blurs it and draws both: a chart
// moving inside a shadowed card costs the card and a blur at every frame, in new memory each
// time. This one keeps the widget's picture and draws again only the region being repainted,
// and makes the shadow again only when the picture's alpha (the shadow's shape) changed.
class KeptDropShadowEffect : public QGraphicsDropShadowEffect {
public:
    explicit KeptDropShadowEffect(QWidget* widget) : QGraphicsDropShadowEffect(widget), widget_(widget)
    {
        connect(this, &QGraphicsDropShadowEffect::colorChanged, this, [this] { forget(); });
        connect(this, &QGraphicsDropShadowEffect::blurRadiusChanged, this, [this] { forget(); });
        connect(this, &QGraphicsDropShadowEffect::offsetChanged, this, [this] { forget(); });
    }

protected:
    void draw(QPainter* painter) override;
    void sourceChanged(ChangeFlags flags) override
    {
        forget();
        QGraphicsDropShadowEffect::sourceChanged(flags);
    }

private:
    void forget()
    {
        picture_ = QImage();
        shadow_ = QImage();
    }
    struct Alpha {
        bool changed = false;
        bool opaque = false;
    };
    Alpha takeAlpha(const QRegion& region);
    void makeShadow();

    QPointer<QWidget> widget_;
    QImage picture_;  // the widget over the effect's rect, as the plain effect draws it
    QImage alpha_;    // the picture's alpha, which the shadow is made of
    QImage shadow_;
    QPoint widgetAt_;  // the widget's origin in the picture
};

void KeptDropShadowEffect::draw(QPainter* painter)
{
    const QTransform transform = painter->worldTransform();
    const QPaintDevice* device = painter->device();
    const bool plainPlacement = transform.type() <= QTransform::TxTranslate && device &&
                                device->devicePixelRatio() == 1.0 && transform.dx() == std::round(transform.dx()) &&
                                transform.dy() == std::round(transform.dy());
    if (!widget_ || !plainPlacement || (blurRadius() <= 0 && offset().isNull())) {
        forget();
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    const QPoint origin(int(transform.dx()), int(transform.dy()));
    const QRect effectRect = boundingRectFor(QRectF(QRect(origin, widget_->size()))).toAlignedRect();
    const QPoint widgetAt = origin - effectRect.topLeft();
    // Only the window's own repaints draw part of the widget again; a picture taken of it
    // (QWidget::render, grab) draws all of it.
    QBackingStore* store = widget_->backingStore();
    const bool partial = store && store->paintDevice() == device;
    bool shapeChanged = false;
    bool opaqueInside = false;  // only opaque pixels of the widget are drawn: the shadow lies under them
    if (!partial || picture_.size() != effectRect.size() || widgetAt != widgetAt_) {
        picture_ = QImage(effectRect.size(), QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        widget_->render(&picture_, widgetAt, QRegion(), QWidget::DrawChildren);
        widgetAt_ = widgetAt;
        alpha_ = QImage(effectRect.size(), QImage::Format_Alpha8);
        alpha_.fill(0);
        takeAlpha(QRegion(picture_.rect()));
        shapeChanged = true;
    } else {
        // What this repaint draws, in the widget's coordinates (the whole widget when unknown).
        const QRegion clip = painter->paintEngine() ? painter->paintEngine()->systemClip().translated(-origin) : QRegion();
        const QRegion region = clip.isEmpty() ? QRegion(widget_->rect()) : clip & widget_->rect();
        if (!region.isEmpty()) {
            {
                QPainter clear(&picture_);
                clear.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QRect& rect : region.translated(widgetAt))
                    clear.fillRect(rect, Qt::transparent);
            }
            widget_->render(&picture_, widgetAt + region.boundingRect().topLeft(), region, QWidget::DrawChildren);
            const Alpha alpha = takeAlpha(region.translated(widgetAt));
            shapeChanged = alpha.changed;
            opaqueInside = alpha.opaque && !clip.isEmpty() && (clip - widget_->rect()).isEmpty();
        }
    }
    if (shapeChanged || shadow_.isNull())
        makeShadow();
    painter->setWorldTransform(QTransform());
    if (opaqueInside) {
        // Opaque pixels drawn over the shadow are the pixels themselves.
        const QPainter::CompositionMode mode = painter->compositionMode();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(QRectF(effectRect.left(), effectRect.top(), -1, -1), picture_, QRectF());
        painter->setCompositionMode(mode);
    } else {
        // Drawn with the calls the drop-shadow filter makes, so that they blend alike.
        painter->drawImage(QPointF(effectRect.topLeft()), shadow_);
        painter->drawImage(QRectF(effectRect.left(), effectRect.top(), -1, -1), picture_, QRectF());
    }
    painter->setWorldTransform(transform);
}

// Copies the picture's alpha inside `region` into alpha_: whether any of it changed, and
// whether all of it is opaque.
KeptDropShadowEffect::Alpha KeptDropShadowEffect::takeAlpha(const QRegion& region)
{
    uint changed = 0;
    uint all = 0xff;
    for (const QRect& rect : region & picture_.rect()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(picture_.constScanLine(y)) + rect.left();
            const uchar* kept = alpha_.constScanLine(y) + rect.left();
            // Read first, write only a changed row: the reading loop runs in vector steps, and
            // an alpha shared with a made shadow is copied only when it changes.
            uint rowChanged = 0;
            for (int x = 0; x < rect.width(); ++x) {
                const uint alpha = pixels[x] >> 24;
                rowChanged |= kept[x] ^ alpha;
                all &= alpha;
            }
            if (rowChanged) {
                uchar* alphas = alpha_.scanLine(y) + rect.left();
                for (int x = 0; x < rect.width(); ++x)
                    alphas[x] = uchar(pixels[x] >> 24);
            }
            changed |= rowChanged;
        }
    }
    return {changed != 0, all == 0xff};
}

// Shadows made lately, by the shape they were made of: widgets of one shape with the same shadow
// (the cards of a screen, of one size and radius) draw the one shadow, blurred once.
struct MadeShadow {
    QImage alpha;
    QPointF offset;
    qreal blurRadius = 0;
    QColor colour;
    QImage shadow;
};

QList<MadeShadow>& madeShadows()
{
    static QList<MadeShadow> made;
    return made;
}

constexpr qsizetype kMadeShadowsKept = 4;

// The shadow as the drop-shadow filter makes it: the picture moved by the offset, its alpha
// blurred, filled with the colour. It depends on the picture's alpha alone.
void KeptDropShadowEffect::makeShadow()
{
    const QColor colour = color();
    QList<MadeShadow>& made = madeShadows();
    for (qsizetype i = 0; i < made.size(); ++i) {
        const MadeShadow& one = made.at(i);
        if (one.offset == offset() && one.blurRadius == blurRadius() && one.colour == colour && one.alpha == alpha_) {
            shadow_ = one.shadow;
            made.move(i, 0);
            return;
        }
    }
    QImage moved(picture_.size(), QImage::Format_ARGB32_Premultiplied);
    moved.fill(0);
    QPainter painter(&moved);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(offset(), picture_);
    painter.end();
    shadow_ = QImage(moved.size(), QImage::Format_ARGB32_Premultiplied);
    shadow_.fill(0);
    painter.begin(&shadow_);
    qt_blurImage(&painter, moved, blurRadius(), false, true);
    painter.end();
    painter.begin(&shadow_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow_.rect(), color());
    painter.end();
    made.prepend(MadeShadow{alpha_, offset(), blurRadius(), colour, shadow_});
    if (made.size() > kMadeShadowsKept)
        made.removeLast();
}

// Asks `widget` and every shown widget inside it to draw `area` (in `widget`'s coordinates)
// again. Qt draws a widget's update without its opaque children, whose pixels it takes to be
// still right, so each of them is asked for its own part.
void redrawWithChildren(QWidget* widget, const QRect& area)
{
    widget->update(area);
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible())
            continue;
        const QRect inChild = area.intersected(child->geometry()).translated(-child->pos());
        if (!inChild.isEmpty())
            redrawWithChildren(child, inChild);
    }
}

// Qt draws again what a child leaves when it hides only where its own rectangle shows in its
// parent, widened by its effect's margins: a shadowed widget that lies wholly outside its parent
// (a drawer put away past the window's edge) casts its shadow inside, and hidden it would leave
// that shadow on the window. Whatever lies under the shadow draws its place again.
void redrawUnderHiddenShadow(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    const auto* shadow = qobject_cast<const QGraphicsDropShadowEffect*>(widget->graphicsEffect());
    if (widget->isWindow() || !parent || !shadow || !shadow->isEnabled())
        return;
    const QRect area = shadow->boundingRectFor(QRectF(widget->geometry())).toAlignedRect() & parent->rect();
    if (!area.isEmpty())
        redrawWithChildren(parent, area);
}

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
        effect = new KeptDropShadowEffect(widget_);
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
        else if (event->type() == QEvent::Hide)
            redrawUnderHiddenShadow(widget_);
        else if (event->type() == QEvent::Resize && !mask_ && masksToBounds_)
            applyMask();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
