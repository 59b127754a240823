#include "screens/product/cells/horizontal_subtitle_new_cell.h"

HorizontalSubtitleNewCell::HorizontalSubtitleNewCell(QWidget* parent) : SubtitleRowCell(Qt::Horizontal, 0.8, parent) {}

void HorizontalSubtitleNewCell::configureCellWithTitlePlaceholder(const QString& title, const QString& placeholder)
{
    configureCellWithTitleAndLoadingPlaceholder(title, placeholder);
}
