#pragma once

#include <QtPlugin>

// The screen under the approval tour's overlay (the dashboard at step 0, the inbox at step 1,
// the sales approval list at step 2). The router hands a screen that adopts it (Q_INTERFACES) to
// the overlay as its delegate.
class TourApprovalControllerDelegate {
public:
    virtual ~TourApprovalControllerDelegate() = default;
    virtual void backStep() = 0;
    virtual void nextStep() = 0;
    virtual void okStep() = 0;
    virtual void gotoSales() = 0;
};

Q_DECLARE_INTERFACE(TourApprovalControllerDelegate, "TourApprovalControllerDelegate")

// The screen under the older approval tour's overlays, each of its own interface file. Every
// operation is optional: a screen overrides those it answers.
class TourApprovalViewControllerDelegate {
public:
    virtual ~TourApprovalViewControllerDelegate() = default;
    virtual void nextStep() {}
    virtual void backStep() {}
    virtual void okAction() {}
};

Q_DECLARE_INTERFACE(TourApprovalViewControllerDelegate, "TourApprovalViewControllerDelegate")
