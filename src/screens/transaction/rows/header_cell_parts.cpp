/*
 * Makes the widgets and styles that header cells put together, and holds no state of its own. The
 * factories return widgets owned by the parent they are given, so callers keep plain pointers and
 * delete nothing. Colours are mostly white at varying alpha, meant for a dark ground. The two
 * outline functions draw on the layer of an existing box, and trimmedNumber works on text alone.
 */
#include "screens/transaction/rows/header_cell_parts.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/view_layer_ext.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/layer.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace HeaderCellParts {

namespace {
constexpr double kTitleAlpha = 0.7;
constexpr double kLineAlpha = 0.15;
constexpr double kPlaceholderAlpha = 128.0 / 255.0;
}  // namespace

QColor white(double alpha)
{
    QColor color(Qt::white);
    color.setAlphaF(alpha);
    return color;
}

// Changes the WindowText role of the label's own palette and leaves its font and other colours as
// they are, so it can be called again to dim or restore a label.
void setTextAlpha(QLabel* label, double alpha)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, white(alpha));
    label->setPalette(pal);
}

QString recased(const char* key)
{
    return StringExt::capitalizingFirstLetter(platform::localized(key));
}

LKLabel* makeLabel(QWidget* parent, const char* name, const LKLabelStyle& style)
{
    auto* label = new LKLabel(parent, style);
    label->setObjectName(QLatin1String(name));
    return label;
}

LKLabelStyle titleStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, white(kTitleAlpha));
}

LKLabelStyle valueStyle()
{
    return LKLabelStyle::forSizeCode(2, LabelWeight::Medium, Qt::white);
}

// `title` must not be null, as it is written without a check. The value label is made only when
// both `value` and `valueName` are given; otherwise `*value` is not touched, so a caller should
// have set it to null beforehand.
QWidget* makeRow(QWidget* parent, const char* name, LKLabel** title, const char* titleName, LKLabel** value,
                 const char* valueName, QWidget* trailing)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    row->setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(row);
    // The outer column has no margins, and the vertical padding sits on the inner line instead.
    // That way the separator runs the full width and lies on the row's bottom edge.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, kPaddingSmall + kPaddingTiny, 0, kPaddingSmall + kPaddingTiny);
    line->setSpacing(kPaddingSmall);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPaddingTiny);
    *title = makeLabel(row, titleName, titleStyle());
    texts->addWidget(*title);
    if (value && valueName) {
        *value = makeLabel(row, valueName, valueStyle());
        texts->addWidget(*value);
    }
    line->addLayout(texts, 1);
    if (trailing) {
        // The row takes over ownership of `trailing`, which may have been created without a
        // parent.
        trailing->setParent(row);
        line->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    column->addLayout(line);
    auto* separator = new QWidget(row);
    separator->setFixedHeight(1);
    platform::ui::setBackgroundColor(separator, white(kLineAlpha));
    column->addWidget(separator);
    return row;
}

QLineEdit* makeNumberField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFrame(false);
    field->setFont(LKLabelStyle::forSizeCode(4, LabelWeight::Bold).font);
    field->setTextMargins(0, 0, 0, 0);
    field->setFixedHeight(kTextFieldHeight);
    // A line edit takes no label style, so the font alone comes from one and the colours go
    // through the palette. The transparent Base lets the ground show through the field.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::PlaceholderText, white(kPlaceholderAlpha));
    field->setPalette(pal);
    // The same in every language.
    field->setPlaceholderText(QStringLiteral("#Auto generate"));
    return field;
}

QPushButton* makeCoverButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    // A new child lies above the siblings that already exist, so the cover belongs last in
    // `parent`; widgets created after it would lie on top and take the clicks.
    platform::ui::pin(button, platform::ui::fillParent());
    return button;
}

void outlineEmptyBox(QWidget* box)
{
    platform::ui::Layer* layer = platform::ui::Layer::of(box);
    layer->setMasksToBounds(true);
    // The width comes from the screen, not from the box, so the outline does not depend on the box
    // having been laid out. The half-point inset keeps the path inside the edges: on a screen 375
    // wide with padding 16 it spans 0.5 to 342.5 of 343, and 0.5 to 63.5 of the height of 64.
    const QRectF outline(0.5, 0.5, platform::Screen::main().width() - 2 * kPadding - 1, kContactBoxHeight - 1);
    CALayerExt::createShapLayer(layer, outline, kContactCornerRadius, UIColorExt::outlineTealColor());
}

void outlineChosenBox(QWidget* box)
{
    platform::ui::Layer* layer = platform::ui::Layer::of(box);
    layer->setCornerRadius(kContactCornerRadius);
    layer->setBorderWidth(1);
    layer->setBorderColor(UIColorExt::outlineTealColor());
}

QString trimmedNumber(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Only these two characters count as blank, unlike QString::trimmed, which also strips line
    // breaks. " A 1\t" becomes "A 1", while in "A \n" the line break stops the scan and the space
    // before it stays.
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    // The check against `start` matters for text made of blanks alone: the first loop has already
    // reached the end, this one stops at once and the result is empty.
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

}  // namespace HeaderCellParts
