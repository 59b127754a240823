/*
 * Fits the shared customer filter controller to the view-based report by overriding its hooks for
 * texts, customer picking, taps and the result. A tap enters at controlTapped, passes through a
 * named action and ends in a step of the base class. The finished report leaves through the
 * function that filteredAnswer builds.
 */
#include "view_screens/reports/report_customer_filter_view_controller.h"

#include "models/contact.h"
#include "models/select_type.h"
#include "screens/shell/router.h"

namespace {

// Filled by position, so the order must match the fields of ReportCustomerFilterTexts. A period is
// tied to its number, not to its place in the list: Filter-Custom stands second but carries 8.
constexpr ReportCustomerFilterTexts kViewTexts{
    "",
    "ReportFilter-Filter",
    "ReportFilter-Period",
    "CashFlowFilter-StartDate",
    "CashFlowFilter-EndDate",
    "Transaction Type",
    "By Customer",
    "Select-Customer",
    "All",
    {{"Filter-Today", 0},
     {"Filter-Custom", 8},
     {"Filter-ThisWeek", 1},
     {"Filter-ThisMonth", 2},
     {"Filter-ThisYear", 3},
     {"Filter-Yesterday", 4},
     {"Filter-LastWeek", 5},
     {"Filter-LastMonth", 6},
     {"Filter-LastYear", 7}},
    7,
    "Sales-SalesInvoice",
    "Sales-SalesOrder",
    "Sales-SalesQuote",
};

}  // namespace

ReportCustomerFilterViewController::ReportCustomerFilterViewController(QWidget* parent)
    : ReportCustomerFilterController(parent)
{
    setObjectName(QStringLiteral("ReportCustomerFilterViewController"));
}

const ReportCustomerFilterTexts& ReportCustomerFilterViewController::viewTexts()
{
    return kViewTexts;
}

// Customers only, a tapped one handed back at once without the confirmation popup.
void ReportCustomerFilterViewController::openCustomerPicker()
{
    Router::gotoCustomerList(this, SelectTypeCustomer, false, this);
}

void ReportCustomerFilterViewController::controlTapped(Control control)
{
    switch (control) {
    case Control::AsPer:
        selectAsPerAction();
        break;
    case Control::TransactionType:
        selectTransactionTypeAction();
        break;
    case Control::StartDate:
        selectStartDateAction();
        break;
    case Control::EndDate:
        selectEndDateAction();
        break;
    case Control::Customer:
        selectCustomerAction();
        break;
    case Control::Filter:
        filterAction();
        break;
    case Control::Close:
        backButtonDidTap();
        break;
    }
}

void ReportCustomerFilterViewController::selectedContact(const std::shared_ptr<Contact>& contact)
{
    // The base class name is needed: an unqualified call would come back to this override and
    // recurse without end.
    ReportCustomerFilterController::selectedContact(contact);
}

ReportCustomerFilterController::FilteredAnswer ReportCustomerFilterViewController::filteredAnswer() const
{
    // Captures a copy of the weak delegate instead of this, so the function does not depend on the
    // controller still existing when it runs. The target is looked up at that moment; if it is
    // gone, the report is dropped. A later setDelegate does not change a function already handed
    // out.
    return [delegate = viewDelegate_](const std::shared_ptr<Report>& report) {
        if (ReportCustomerFilterViewControllerDelegate* target = delegate.get())
            target->filterCustomerReport(report);
    };
}
