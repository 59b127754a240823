/*
 * Draws a flat, rounded push button by hand from one style value, and builds ready-made buttons
 * around an action. Applying a style stores it, copies its font into the widget and asks for a new
 * layout and repaint. Each paint then works out the background, title colour and title lines
 * afresh from the pressed and enabled state and the current width, so there is no cached look to
 * keep in step. Colours left invalid in the style lead to fallbacks, which the two colour getters
 * choose.
 */
#include "components/lk_button.h"

#include "platform/ui/layer.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A pressed button shows its background at half its brightness.
constexpr double kPressedDarkening = 0.5;

}  // namespace

// Only the font and the radius need values here; the colours start out invalid, which the getters
// read as not given.
LKButtonStyle::LKButtonStyle()
    : font(UIFontExt::customMediumFont(kLabelSizeSemiSmall)), cornerRadius(kButtonCornerRadius)
{
}

LKButton::LKButton(QWidget* parent, const LKButtonStyle& st) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    applyStyle(st);
}

// The font must go into the widget too, because measuring and painting read font() and not the
// style. A new font changes the title's width, so layouts have to ask for the size hint again.
void LKButton::applyStyle(const LKButtonStyle& st)
{
    st_ = st;
    setFont(st.font);
    updateGeometry();
    update();
}

LKButton* LKButton::initWithTitle(const QString& title, const QColor& backgroundColor, std::function<void()> action)
{
    return initWithTitle(title, backgroundColor, QColor(), QColor(), QColor(), std::move(action));
}

LKButton* LKButton::initWithTitle(const QString& title, const QColor& backgroundColor, const QColor& titleColor,
                                  std::function<void()> action)
{
    return initWithTitle(title, backgroundColor, QColor(), titleColor, QColor(), std::move(action));
}

LKButton* LKButton::initWithTitle(const QString& title, const QColor& backgroundColor,
                                  const QColor& highlightedBackgroundColor, const QColor& titleColor,
                                  const QColor& highlightedTitleColor, std::function<void()> action)
{
    LKButtonStyle st;
    st.backgroundColor = backgroundColor;
    st.highlightedBackgroundColor = highlightedBackgroundColor;
    st.titleColor = titleColor;
    st.highlightedTitleColor = highlightedTitleColor;
    auto* button = new LKButton(nullptr, st);
    if (!title.isEmpty())
        button->setText(title);
    // The button is the context of the connection, so the stored action goes away with it. An
    // empty function is left unconnected, since calling one throws.
    if (action)
        QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

QColor LKButton::currentBackgroundColor() const
{
    if (!isDown())
        return st_.backgroundColor;
    if (st_.highlightedBackgroundColor.isValid())
        return st_.highlightedBackgroundColor;
    // With no background at all a pressed button has nothing to darken; the invalid colour
    // returned below makes paintEvent skip the fill.
    if (st_.backgroundColor.isValid())
        return UIColorExt::darkerColorWithValue(st_.backgroundColor, kPressedDarkening);
    return {};
}

QColor LKButton::currentTitleColor() const
{
    const QColor normal = st_.titleColor.isValid() ? st_.titleColor : QColor(Qt::white);
    // Disabled is tested before pressed, so the highlighted title colour cannot win on a disabled
    // button.
    if (!isEnabled()) {
        if (st_.disabledTitleColor.isValid())
            return st_.disabledTitleColor;
        QColor dimmed = normal;
        // Scales the colour's own alpha, so a title at 0.8 drops to 0.4 and not to a flat 0.5.
        dimmed.setAlphaF(normal.alphaF() * 0.5f);
        return dimmed;
    }
    if (isDown() && st_.highlightedTitleColor.isValid())
        return st_.highlightedTitleColor;
    return normal;
}

QStringList LKButton::shownTitleLines() const
{
    if (text().isEmpty())
        return {};
    const QFontMetrics metrics(font());
    // Clamped at zero, as a button narrower than its two paddings would otherwise give a negative
    // width.
    const int available = std::max(0, width() - 2 * kPaddingSmall);
    const int maxLines = std::max(1, st_.titleLines);
    // A title that fits comes back from elidedText unchanged, so this also serves the short title
    // of a multi-line button.
    if (maxLines == 1 || metrics.horizontalAdvance(text()) <= available)
        return {metrics.elidedText(text(), Qt::ElideRight, available)};

    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's length is read, because it decides where the
        // line breaks.
        line.setLineWidth(available);
        // With two title lines, the first pass finds 0 lines against 1 and adds a wrapped line;
        // the second finds 1 and takes all that is left.
        if (lines.size() == maxLines - 1) {
            // The last line takes the rest of the title, cut short where it does not fit.
            lines.append(metrics.elidedText(text().mid(line.textStart()).trimmed(), Qt::ElideRight, available));
            break;
        }
        lines.append(text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

double LKButton::estimatedWidth() const
{
    const double textWidth = text().isEmpty() ? 0.0 : QFontMetricsF(font()).horizontalAdvance(text());
    return textWidth + 2 * kPadding;
}

QSize LKButton::sizeHint() const
{
    // Rounded up, so that a width of 81.3 asks for 82 and the title keeps its last fraction of a
    // pixel.
    return QSize(static_cast<int>(std::ceil(estimatedWidth())), kButtonHeight);
}

QSize LKButton::minimumSizeHint() const
{
    // Lets a layout squeeze the button below its title's width; the title is then cut short when
    // drawn.
    return QSize(0, 0);
}

void LKButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), st_.cornerRadius, st_.cornerRadius);
    painter.setClipPath(shape);
    const QColor background = currentBackgroundColor();
    if (background.isValid())
        painter.fillPath(shape, background);
    // A border given to the button's layer lies over the fill, inside the bounds (the layer
    // itself draws before the button and would be covered).
    if (const platform::ui::Layer* layer = platform::ui::Layer::find(this);
        layer && layer->borderWidth() > 0 && layer->borderColor()) {
        // A stroke is centred on its path, so the path moves in by half the border. A border of 2
        // on a radius of 8 runs 1 inside the edge with radius 7 and covers exactly the outer 2
        // pixels.
        const qreal half = layer->borderWidth() / 2;
        const qreal radius = std::max<qreal>(0, st_.cornerRadius - half);
        QPainterPath rim;
        rim.addRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius, radius);
        painter.strokePath(rim, QPen(*layer->borderColor(), layer->borderWidth()));
    }
    const QStringList lines = shownTitleLines();
    if (!lines.isEmpty()) {
        painter.setFont(font());
        painter.setPen(currentTitleColor());
        // Only the horizontal part of the style's alignment counts; the title is centred
        // vertically whatever the style says.
        Qt::Alignment horizontal = st_.titleAlignment & Qt::AlignHorizontal_Mask;
        if (!horizontal)
            horizontal = Qt::AlignHCenter;
        // The lines are already broken to fit, so they are joined with line feeds and drawn
        // without a wrap flag.
        painter.drawText(rect(), int(horizontal | Qt::AlignVCenter), lines.join(QLatin1Char('\n')));
    }
}
