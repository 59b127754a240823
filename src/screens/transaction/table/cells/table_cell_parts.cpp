#include "screens/transaction/table/cells/table_cell_parts.h"

#include "components/kit_styles.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace TableCellParts {

LKLabel* label(QWidget* parent, const char* name, const LKLabelStyle& style)
{
    auto* l = new LKLabel(parent, style);
    l->setObjectName(QLatin1String(name));
    return l;
}

LKLabelStyle titleStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkTextColor());
}

LKLabelStyle valueStyle()
{
    return LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::darkTextColor(),
                                     Qt::AlignRight | Qt::AlignTop);
}

QWidget* amountRow(QWidget* parent, QBoxLayout* column, const char* name, const char* titleName, LKLabel** title,
                   const char* valueName, LKLabel** value)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, kPaddingTiny + 2, 0, kPaddingTiny + 2);
    line->setSpacing(kPaddingSmall);
    *title = label(row, titleName, titleStyle());
    line->addWidget(*title, 1);
    if (value) {
        *value = label(row, valueName, valueStyle());
        (*value)->setWordWrap(false);
        line->addWidget(*value, 0, Qt::AlignTop);
    }
    column->addWidget(row);
    return row;
}

QPushButton* tapTarget(QWidget* row, const char* name, std::function<void()> action)
{
    auto* button = new QPushButton(row);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    KitStyles::iconButton(button);
    platform::ui::pin(button, platform::ui::fillParent());
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

void setAmountGrey(LKLabel* label, bool dimmed)
{
    QColor color = UIColorExt::greyTextColor();
    color.setAlphaF(dimmed ? 0.5 : 1.0);
    platform::ui::setTextColor(label, color);
}

}  // namespace TableCellParts
