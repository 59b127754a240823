#pragma once

#include <QtPlugin>

#include <optional>
#include <utility>

class QRect;
class QWidget;

namespace platform::ui {
class TableView;
}

// The real controls the guided tours' steps point at. A step lays its highlight (a copy, a
// dashed box, a marker) on the control as the screen beneath shows it when the step is shown.
enum class TourPart {
    InboxButton,            // the dashboard bar's envelope, which opens the inbox
    RequireApprovalTab,     // the inbox's "REQUIRE APPROVAL" tab
    SalesApprovalCategory,  // the "Sales" row of the inbox's approval categories
    FirstApproval,          // the first row of the sales approval list
    SalesReportsHeader,     // the header of the report menu's sales group
    SalesByCustomerReport,  // the "Sales by Customer" row of the report menu
    FirstCustomer,          // the first row of the sales-by-customer report
    FormHeader,             // an entry form's transaction detail, from the number to the term
    FormPerson,             // an entry form's customer or vendor box
    FormFirstLine,          // an entry form's box that adds the first line (product or account)
    FormTotals,             // an entry form's subtotal row
    FormOtherInfo,          // an entry form's row that adds other information
    FormBar,                // an entry form's title bar with its Create button
};

// A screen a tour's step lies over, telling the step where it shows a part.
class TourPartsSource {
public:
    virtual ~TourPartsSource() = default;
    // The screen's own widget for `part`; null where it shows none.
    virtual QWidget* tourPart(TourPart part) const = 0;
    // For a part of content the screen scrolls: the least and the greatest content offset at which
    // the part stands whole in sight (the first puts its bottom on the bottom of what the screen
    // shows); nothing where the part does not scroll or the screen cannot tell.
    virtual std::optional<std::pair<int, int>> tourPartScrollRange(TourPart part) const
    {
        Q_UNUSED(part);
        return std::nullopt;
    }
};
Q_DECLARE_INTERFACE(TourPartsSource, "TourPartsSource")

// The content offsets of `table` between which `place` (in its content) stands whole in sight:
// from the one that puts its bottom on the table's bottom edge to the one that puts its top on the
// top edge, within how far the table scrolls; nothing for an empty place.
std::optional<std::pair<int, int>> tourScrollRangeShowing(const platform::ui::TableView* table, const QRect& place);
