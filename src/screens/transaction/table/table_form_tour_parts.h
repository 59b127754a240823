#pragma once

#include "components/tour_parts_source.h"

namespace platform::ui {
class TableView;
class ViewController;
}

// The tour parts a table entry form (the view-based quote form) shows for its tour's steps:
// the header cell at row 0 of `headerSection`, the first line's box and the subtotal
// row of the totals cell (the row after the `lineCount` lines of `linesSection`), the other-info
// footer of `otherInfoSection` and the navigation bar over `form`. Null for any other part, or
// where the form does not show it.
namespace TableFormTourParts {

QWidget* partOf(const platform::ui::ViewController* form, const platform::ui::TableView* table, TourPart part,
                int headerSection, int linesSection, int lineCount, int otherInfoSection);
// The content offsets between which the subtotal row or the other-info footer stands whole in
// sight (TourPartsSource::tourPartScrollRange); nothing for the other parts.
std::optional<std::pair<int, int>> scrollRangeOf(const platform::ui::TableView* table, TourPart part, int linesSection,
                                                 int lineCount, int otherInfoSection);

}  // namespace TableFormTourParts
