#pragma once

#include "screens/reports/customer_filter/report_customer_filter_controller.h"

// The view-based sales-by-customer filter, opened from the view-based report: the older filter's
// period, document kind and customer chips on a working copy written back on submit, with the
// chosen customers told apart by their identifier: two customers of one name can both be chosen,
// and a chip tap takes off the customer it shows.
class ReportCustomerFilterViewController : public ReportCustomerFilterController {
    Q_OBJECT
public:
    explicit ReportCustomerFilterViewController(QWidget* parent = nullptr);

protected:
    bool isSameCustomer(const Contact& listed, const Contact& other) const override;
};
