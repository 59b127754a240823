#pragma once

#include <QtPlugin>

// Told by the customer-report tour's second step, once its overlay has closed itself: the user
// went back to the first step, or finished the tour.
class TourCustomerReport2ControllerDelegate {
public:
    virtual ~TourCustomerReport2ControllerDelegate() = default;
    virtual void backStepTourCustomerReport2() = 0;
    virtual void okActionTourCustomerReport2() = 0;
};
Q_DECLARE_INTERFACE(TourCustomerReport2ControllerDelegate, "TourCustomerReport2ControllerDelegate")

// A screen the customer-report tour goes back to: the report menu runs the tour's first step
// again when it shows next.
class CustomerReportTourStep1Return {
public:
    virtual ~CustomerReportTourStep1Return() = default;
    virtual void setIsOpenTour(bool value) = 0;
};
