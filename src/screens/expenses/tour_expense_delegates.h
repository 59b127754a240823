#pragma once

#include <QtPlugin>

// What step 1 of the expense tour tells the screen it was shown over, once it has gone.
class TourExpenseStep1ControllerDelegate {
public:
    virtual ~TourExpenseStep1ControllerDelegate() = default;
    virtual void closeStepTourExpense() = 0;
    virtual void nextStepTourExpense() = 0;
};
Q_DECLARE_INTERFACE(TourExpenseStep1ControllerDelegate, "TourExpenseStep1ControllerDelegate")

// What step 2 of the expense tour, shown over the entry form, asks of the form (its table's
// height and a scroll) and tells it once it has gone (closed, or back to the expenses section).
class TourExpenseStep2ControllerDelegate {
public:
    virtual ~TourExpenseStep2ControllerDelegate() = default;
    virtual double getContentSizeHeightTourExpense() = 0;
    virtual void scrollTableView(double offset) = 0;
    virtual void closeStepTourExpense() = 0;
    virtual void backStepTourExpenes() = 0;
};
Q_DECLARE_INTERFACE(TourExpenseStep2ControllerDelegate, "TourExpenseStep2ControllerDelegate")

// What the older expense tour overlays ask of the screen below them, and tell it once they have
// gone (next, close, or back to the expenses section). A screen answers what it has a use for;
// `okAction` is offered to adopters, though no overlay of the expense tour sends it.
class TourExpenseViewControllerDelegate {
public:
    virtual ~TourExpenseViewControllerDelegate() = default;
    virtual void nextStep() {}
    virtual void closeStep() {}
    virtual void backStep() {}
    virtual void okAction() {}
    virtual double getContentSizeHeight() { return 0; }
    virtual void scrollTableTo(double offset) { Q_UNUSED(offset); }
};
Q_DECLARE_INTERFACE(TourExpenseViewControllerDelegate, "TourExpenseViewControllerDelegate")
