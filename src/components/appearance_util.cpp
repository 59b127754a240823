/*
 * Sets the shared navigation-bar look, and builds and measures styled text. The look lives in the
 * one object that NavigationBar::appearance() refers to; the text functions keep no state. The
 * attribute overloads feed each other, from a label size code to a font and then to a paragraph
 * style.
 */
#include "components/appearance_util.h"

#include "components/lk_label.h"
#include "platform/ui/navigation_controller.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <QTextLayout>

#include <algorithm>

using platform::ui::NavigationBar;
using platform::ui::NavigationBarAppearance;

void AppearanceUtil::setupAppearance()
{
    // Must stay a reference: a copy would take the colours and leave the shared look unchanged.
    NavigationBarAppearance& look = NavigationBar::appearance();
    look.barStyle = NavigationBarAppearance::BarStyle::BlackTranslucent;
    look.translucent = false;
    look.barTintColor = UIColorExt::navyBlueColor();
    look.titleTextColor = QColor(Qt::white);
    look.tintColor = QColor(Qt::white);
}

void AppearanceUtil::resetAppearance()
{
    NavigationBar::appearance() = NavigationBarAppearance();
}

TextAttributes AppearanceUtil::attributesForTextWithLabelSize(qint64 size, const QColor& color, Qt::Alignment alignment)
{
    // The label sizes of LKLabel: every code gives a usable size (18 points outside 0 to 6).
    return attributesForTextWithFont(UIFontExt::customRegularFont(LKLabelStyle::pointSize(size)), color, alignment);
}

TextAttributes AppearanceUtil::attributesForTextWithFont(const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    return attributesForTextWithFont(font, color, ParagraphStyle{alignment});
}

TextAttributes AppearanceUtil::attributesForTextWithFont(const QFont& font, const QColor& color,
                                                         const ParagraphStyle& paragraphStyle)
{
    return {font, color, paragraphStyle};
}

std::optional<AttributedString> AppearanceUtil::attributedStringWithString(const QString& string,
                                                                           const TextAttributes& attributes)
{
    if (string.isEmpty())
        return std::nullopt;
    return AttributedString{string, attributes};
}

QSizeF AppearanceUtil::estimatedSizeWithWithString(const QString& string, const QFont& font, const QSizeF& containerSize)
{
    if (string.isEmpty())
        return {0, 0};
    QString text = string;
    // QTextLayout handles one paragraph and does not break at a newline character; a line
    // separator makes it start a new line there.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first because it decides how much text the line takes, and so its height
        // and natural width.
        line.setLineWidth(containerSize.width());
        // Lines below the container's height are cut off (the last one that fits ends the text).
        if (height > 0 && height + line.height() > containerSize.height())
            break;
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return {width, height};
}
