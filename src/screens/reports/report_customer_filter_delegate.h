#pragma once

#include <QtPlugin>

#include <memory>

class Report;

// The sales-by-customer screen's side of its filter: handed the same report once the filter has
// been written into it and the filter screen has closed. Close tells nothing.
class ReportCustomerFilterControllerDelegate {
public:
    virtual ~ReportCustomerFilterControllerDelegate() = default;
    virtual void filterSaleByCustomerWithReport(const std::shared_ptr<Report>& report) = 0;
};
Q_DECLARE_INTERFACE(ReportCustomerFilterControllerDelegate, "ReportCustomerFilterControllerDelegate")

// The view-based sales-by-customer screen's side of its own filter, answered the same way.
class ReportCustomerFilterViewControllerDelegate {
public:
    virtual ~ReportCustomerFilterViewControllerDelegate() = default;
    virtual void filterCustomerReport(const std::shared_ptr<Report>& report) = 0;
};
Q_DECLARE_INTERFACE(ReportCustomerFilterViewControllerDelegate, "ReportCustomerFilterViewControllerDelegate")
