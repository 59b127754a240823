#pragma once

#include <QtPlugin>

class QWidget;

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
};
Q_DECLARE_INTERFACE(TourPartsSource, "TourPartsSource")
