#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>

class DraftTransactionTableCell;
class LKButton;
class LKLabel;
class RequireApprovalCell;
class TourHighlightBox;
namespace platform {
struct Notification;
}

// The approval tour: three steps, each over another real screen, each a new overlay of this class
// opened by the screen below it (step 0 by the dashboard, 1 by the inbox on its require-approval
// page, 2 by the sales approval list). Step 0 marks the inbox button, step 1 shows copies of the
// require-approval tab and of the sales row of its categories, step 2 a sample row of the
// approval list, filled with the list's first document when the list tells it
// ("kTourLoadDataApproval"). Loading any step marks the tour as seen.
//
// Every button dismisses the overlay first; then Next tells the delegate (`nextStep` on step 0,
// `gotoSales` on step 1), "Ok, got it" tells it `okStep` and posts "kTourApprovalGoToDashboard",
// Previous posts "kTourBackStep1Approval" (step 1) or "kTourBackStep2Approval" (step 2), and
// the close control does nothing more. A missing delegate is skipped; the posts go out anyway.
class TourApprovalController : public TourOverlayController {
    Q_OBJECT
public:
    enum TourStepType : qint64 { dashboard = 0, inbox = 1, approvalList = 2 };

    explicit TourApprovalController(QWidget* parent = nullptr);
    ~TourApprovalController() override;

    // Set by the opener before the overlay loads.
    qint64 step() const { return step_; }
    void setStep(qint64 step) { step_ = step; }
    // The opener when it adopts TourApprovalControllerDelegate; held weakly.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    QWidget* vStep1() const { return vStep1_; }
    QWidget* vStep2() const { return vStep2_; }
    QWidget* vStep3() const { return vStep3_; }
    TourHighlightBox* step1HeaderView() const { return step1HeaderView_; }
    // The phone and the tablet callout of step `index` (0 to 2).
    TourCalloutView* phoneCallout(int index) const { return phoneCallouts_[index]; }
    TourCalloutView* tabletCallout(int index) const { return tabletCallouts_[index]; }
    LKLabel* step2TabTitleLabel() const { return step2TabTitleLabel_; }
    // The copy of the require-approval tab.
    QWidget* step2TabCopy() const { return step2TabCopy_; }
    DraftTransactionTableCell* draftRow() const { return draftRow_; }
    RequireApprovalCell* sampleRow() const { return sampleRow_; }
    QAbstractButton* closeButton() const { return closeButton_; }
    // The marker's distance from the top and the right edge.
    int step1ConstraintTopHeader() const { return step1Top_; }
    int step1ConstraintRightHeader() const { return step1Right_; }

    void nextAction();
    void backAction();
    void closeAction();
    void loadDataApproval(const platform::Notification& notification);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void localization();
    void setupUI();
    void showUI();
    void addObserver();
    void placeParts() override;
    TourCalloutView* makeCallout(QWidget* step, int index, bool tablet);

    qint64 step_ = dashboard;
    QPointer<QObject> delegate_;
    int step1Top_ = 0;
    int step1Right_ = 0;

    QWidget* vStep1_ = nullptr;
    QWidget* vStep2_ = nullptr;
    QWidget* vStep3_ = nullptr;
    TourHighlightBox* step1HeaderView_ = nullptr;
    TourCalloutView* phoneCallouts_[3] = {};
    TourCalloutView* tabletCallouts_[3] = {};
    QWidget* step2TabCopy_ = nullptr;
    LKLabel* step2TabTitleLabel_ = nullptr;
    DraftTransactionTableCell* draftRow_ = nullptr;
    RequireApprovalCell* sampleRow_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
};
