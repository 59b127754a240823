#include "view_screens/reports/report_customer_filter_view_controller.h"

#include "models/contact.h"

ReportCustomerFilterViewController::ReportCustomerFilterViewController(QWidget* parent)
    : ReportCustomerFilterController(parent)
{
    setObjectName(QStringLiteral("ReportCustomerFilterViewController"));
}

bool ReportCustomerFilterViewController::isSameCustomer(const Contact& listed, const Contact& other) const
{
    return listed.ID == other.ID;
}
