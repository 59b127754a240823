/*
 * Finds, for a step of the guided tour, the widget to point at and the scroll range that brings it
 * into sight. Both functions rest on one row rule: the lines section holds its lines at rows 0 to
 * lineCount - 1 and the totals cell at row lineCount, so a wrong count finds the wrong cell. A
 * caller should pass both functions the same sections and count.
 */
#include "screens/transaction/table/table_form_tour_parts.h"

#include "components/lk_label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/transaction/table/cells/product_table_view_cell.h"

namespace TableFormTourParts {

QWidget* partOf(const platform::ui::ViewController* form, const platform::ui::TableView* table, TourPart part,
                int headerSection, int linesSection, int lineCount, int otherInfoSection)
{
    // The navigation bar depends on the form alone, so it is answered before the table is tested
    // and is found even when there is no table.
    if (part == TourPart::FormBar) {
        auto* navigation = form ? form->navigationController() : nullptr;
        return navigation ? navigation->navigationBar() : nullptr;
    }
    if (!table)
        return nullptr;
    // With 3 lines this is row 3, with none row 0. The cast gives null when the cell is not made
    // or is of another class, and both the first-line and the totals part then answer null.
    auto* totals = qobject_cast<ProductTableViewCell*>(
        table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(lineCount, linesSection)));
    switch (part) {
    case TourPart::FormHeader:
        return table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, headerSection));
    case TourPart::FormFirstLine:
        return totals ? totals->selectProductView : nullptr;
    case TourPart::FormTotals:
        return totals && totals->subTotalTitleLabel ? totals->subTotalTitleLabel->parentWidget() : nullptr;
    case TourPart::FormOtherInfo:
        return table->footerViewForSection(otherInfoSection);
    default:
        return nullptr;
    }
}

std::optional<std::pair<int, int>> scrollRangeOf(const platform::ui::TableView* table, TourPart part, int linesSection,
                                                 int lineCount, int otherInfoSection)
{
    if (!table)
        return std::nullopt;
    if (part == TourPart::FormOtherInfo)
        return tourScrollRangeShowing(table, table->rectForFooterInSection(otherInfoSection));
    if (part != TourPart::FormTotals)
        return std::nullopt;
    // The subtotal row within the totals cell, or the whole cell while it is not made.
    const platform::ui::IndexPath row = platform::ui::IndexPath::forRow(lineCount, linesSection);
    QRect place = table->rectForRowAtIndexPath(row);
    auto* totals = qobject_cast<ProductTableViewCell*>(table->cellForRowAtIndexPath(row));
    // The subtotal row's offset inside the cell is added to the cell's place in the table: a cell
    // at (0, 600) with the row at (16, 40) gives (16, 640), with the row's own size.
    if (QWidget* subtotal = totals && totals->subTotalTitleLabel ? totals->subTotalTitleLabel->parentWidget() : nullptr)
        place = QRect(place.topLeft() + subtotal->mapTo(totals, QPoint(0, 0)), subtotal->size());
    return tourScrollRangeShowing(table, place);
}

}  // namespace TableFormTourParts
