#include "components/lk_label.h"

#include "models/enum_util.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_font.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"

#include <QFontMetricsF>

namespace {

const QString& faceFor(LabelWeight weight)
{
    switch (weight) {
    case LabelWeight::Bold:
        return Constants::FontName::sFProTextBold;
    case LabelWeight::Medium:
        return Constants::FontName::sFProTextMedium;
    case LabelWeight::Regular:
        break;
    }
    return Constants::FontName::sFProTextRegular;
}

LKLabel* make(qint64 size, LabelWeight weight, const QColor& textColor, std::optional<Qt::Alignment> alignment)
{
    return new LKLabel(nullptr, LKLabelStyle::forSizeCode(size, weight, textColor, alignment));
}

}  // namespace

int LKLabelStyle::pointSize(qint64 code)
{
    const double points = EnumUtil::labelSizeWithEnum(code);
    return points > 0 ? int(points) : kLabelSize;
}

LKLabelStyle LKLabelStyle::forSizeCode(qint64 code, LabelWeight weight, const QColor& textColor,
                                       std::optional<Qt::Alignment> alignment)
{
    return {UIFontExt::fontWithName(faceFor(weight), pointSize(code)), textColor, alignment};
}

LKLabel::LKLabel(QWidget* parent, const LKLabelStyle& st) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    applyStyle(st);
}

void LKLabel::applyStyle(const LKLabelStyle& st)
{
    setFont(st.font);
    platform::ui::setTextColor(this, st.textColor);
    if (st.alignment)
        setAlignment(*st.alignment);
}

LKLabel* LKLabel::initWithLabelSize(qint64 size, const QColor& textColor)
{
    return make(size, LabelWeight::Regular, textColor, std::nullopt);
}

LKLabel* LKLabel::initWithLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment)
{
    return make(size, LabelWeight::Regular, textColor, alignment);
}

LKLabel* LKLabel::initWithBoldLabelSize(qint64 size, const QColor& textColor)
{
    return make(size, LabelWeight::Bold, textColor, std::nullopt);
}

LKLabel* LKLabel::initWithBoldLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment)
{
    return make(size, LabelWeight::Bold, textColor, alignment);
}

LKLabel* LKLabel::initWithMediumBoldLabelSize(qint64 size, const QColor& textColor)
{
    return make(size, LabelWeight::Medium, textColor, std::nullopt);
}

LKLabel* LKLabel::initWithMediumBoldLabelSize(qint64 size, const QColor& textColor, Qt::Alignment alignment)
{
    return make(size, LabelWeight::Medium, textColor, alignment);
}

double LKLabel::estimatedWidth() const
{
    if (text().isEmpty())
        return 0.0;
    return QFontMetricsF(font()).horizontalAdvance(text());
}
