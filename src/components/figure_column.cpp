/*
 * Makes a caption and a figure as children of the cell and stacks them in a new vertical layout,
 * which the caller must add to the cell's own layout.
 */
#include "components/figure_column.h"

#include "components/lk_label.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

FigureColumn makeFigureColumn(QWidget* cell, const LKLabelStyle& captionStyle, const QString& captionName,
                              const QString& figureName)
{
    FigureColumn column;
    column.layout = new QVBoxLayout;
    column.layout->setSpacing(2);
    column.caption = new LKLabel(cell, captionStyle);
    column.caption->setObjectName(captionName);
    column.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column.figure =
        new LKLabel(cell, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    column.figure->setObjectName(figureName);
    column.figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column.layout->addWidget(column.caption);
    column.layout->addWidget(column.figure);
    // The stretch takes the spare height of a tall row; without it the two labels would be spread
    // apart.
    column.layout->addStretch(1);
    return column;
}
