#include "screens/product/product_form_table.h"

#include "components/elided_label.h"
#include "components/kit_cell_base.h"
#include "screens/product/product_form_model.h"
#include "utils/constants_layout.h"

#include <QLabel>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

int ProductFormTable::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section == ProductFormModel::kImageSection)
        return kImageRowHeight;
    // Every other row is one height; a caption over its value (accounts, taxes, prices) lays its
    // two lines into it (fitCaptionRow).
    return oneLineRowHeight();
}

void ProductFormTable::fitCaptionRow(KitRowCell* cell)
{
    if (!cell)
        return;
    // Each line stays one line: a long name ends in "…" at the row's edge rather than below it.
    for (QLabel* line : cell->findChildren<QLabel*>()) {
        line->setWordWrap(false);
        ElidesItsLine::install(line);
    }
    cell->fitIntoHeight(kOneLineRowHeight);
}

int ProductFormTable::heightForHeaderInSection(TableView*, int section)
{
    if (section == ProductFormModel::kImageSection)
        return Constants::Padding::kPadding;
    if (section == ProductFormModel::kGeneralSection)
        return Constants::Padding::kPaddingSmall;
    // The design's 0.1 point for a section without rows: no gap at all.
    return numberOfFormAtSection(section) > 0 ? kHeaderHeight : 0;
}

int ProductFormTable::heightForFooterInSection(TableView*, int section)
{
    return section != ProductFormModel::kImageSection && numberOfFormAtSection(section) > 0 ? kFooterHeight : 0;
}

TableViewCell* ProductFormTable::formCellAt(TableView* tableView, const IndexPath& indexPath)
{
    return tableView->cellForRowAtIndexPath(indexPath);
}

void ProductFormTable::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // The picture, text, switch and price rows never select; a locked account row neither.
    const auto* row = qobject_cast<KitRowCell*>(formCellAt(tableView, indexPath));
    if (row && row->selectionStyle() == KitRowCell::SelectionStyle::None)
        return;
    if (indexPath.section == ProductFormModel::kGeneralSection) {
        if (indexPath.row == ProductFormModel::kUnitRow)
            shouldOpenUnitSelect();
        else if (indexPath.row == ProductFormModel::kCategoriesRow)
            shouldOpenCategoriesSelect();
        return;
    }
    const int tag = ProductFormModel::tagAt(indexPath.section, indexPath.row);
    if (ProductFormModel::accountSelectType(tag) >= 0)
        shouldOpenAccountSelectWithCellTag(tag);
    else if (ProductFormModel::isTaxTag(tag))
        shouldOpenTaxSelectWithCellTag(tag);
}
