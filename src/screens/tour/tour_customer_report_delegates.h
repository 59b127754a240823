#pragma once

#include <QtPlugin>

// The report menus' side of the customer-report tour's first step: told once the step's next
// button has closed it. Its close button tells nothing.
class TourCustomerReport1ControllerDelegate {
public:
    virtual ~TourCustomerReport1ControllerDelegate() = default;
    virtual void nextStepTourCustomerReport1() = 0;
};
Q_DECLARE_INTERFACE(TourCustomerReport1ControllerDelegate, "TourCustomerReport1ControllerDelegate")

// The same for the older overlays, each of its own interface file: the first step's Next tells
// `nextStep`, the second's Back and OK tell `backStep` and `okAction`. Each is optional.
class TourCustomerReportVCDelegate {
public:
    virtual ~TourCustomerReportVCDelegate() = default;
    virtual void nextStep() {}
    virtual void backStep() {}
    virtual void okAction() {}
};
Q_DECLARE_INTERFACE(TourCustomerReportVCDelegate, "TourCustomerReportVCDelegate")
