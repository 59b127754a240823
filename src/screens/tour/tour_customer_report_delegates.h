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

// The same for the older first step, an overlay of its own interface file.
class TourCustomerReportVCDelegate {
public:
    virtual ~TourCustomerReportVCDelegate() = default;
    virtual void nextStep() = 0;
};
Q_DECLARE_INTERFACE(TourCustomerReportVCDelegate, "TourCustomerReportVCDelegate")
