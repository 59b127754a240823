#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>

class LKButton;
class QAbstractButton;

// Step 1 of the expense tour, over the expenses section: a dashed mark at the section's "+" create
// button and a callout above it (the phone's or the tablet's) with Next, and a close control.
// Loading it marks the expense tour as seen, whatever the user presses then. Both buttons dismiss
// the overlay first; then Next tells the delegate `nextStepTourExpense` (the section opens a new
// expense's form for the following steps) and close tells it `closeStepTourExpense`. A missing
// delegate is skipped.
class TourExpenseStep1Controller : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourExpenseStep1Controller(QWidget* parent = nullptr);

    // The opener when it adopts the tour's delegate interface; held until the overlay goes.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    TourCalloutView* iphoneView() const { return iphoneView_; }
    TourCalloutView* ipadView() const { return ipadView_; }
    LKButton* iphoneNextButton() const { return iphoneNextButton_; }
    LKButton* ipadNextButton() const { return ipadNextButton_; }
    TourHighlightBox* plusMark() const { return plusMark_; }
    // The section's real "+" button: while it shows, the mark is drawn around its place on the
    // screen, measured each time the overlay lays itself out (else where the section keeps it).
    void setCreateButton(QWidget* button) { createButton_ = button; }
    QAbstractButton* closeButton() const { return closeButton_; }

    void closeAction();
    void nextAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

    // The older overlay: texts from the default table, a TourExpenseViewControllerDelegate told.
    TourExpenseStep1Controller(bool older, QWidget* parent);

private:
    QString text(const char* key) const;
    void tell(bool next);
    void build();
    void localization();
    void placeParts() override;
    TourCalloutView* makeCallout(const QString& prefix, LKButton** next);

    const bool older_ = false;
    QPointer<QObject> delegate_;
    TourCalloutView* iphoneView_ = nullptr;
    TourCalloutView* ipadView_ = nullptr;
    LKButton* iphoneNextButton_ = nullptr;
    LKButton* ipadNextButton_ = nullptr;
    TourHighlightBox* plusMark_ = nullptr;
    QPointer<QWidget> createButton_;
    QAbstractButton* closeButton_ = nullptr;
};

// The older overlay of the same step, made from its own interface file and opened by the
// view-based expenses section, which hides its own "+" button meanwhile. Its texts come from the
// default table, and it tells a TourExpenseViewControllerDelegate `nextStep` or `closeStep`.
class TourExpenseStep1ViewController : public TourExpenseStep1Controller {
    Q_OBJECT
public:
    explicit TourExpenseStep1ViewController(QWidget* parent = nullptr);
};
