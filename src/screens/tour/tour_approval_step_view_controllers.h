#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>
#include <QRect>

class LKButton;
class LKLabel;
class QAbstractButton;
namespace platform {
struct Notification;
}

// The older approval tour, each overlay made from its own interface file, with its texts from the
// default table. Loading either marks the approval tour as seen. A delegate is the screen below
// when it adopts TourApprovalViewControllerDelegate, held weakly; every button dismisses first and
// tells it afterwards.

// One step: a marker over the dashboard's inbox button and a callout whose Next tells `nextStep`.
class TourApprovalStep1ViewController : public TourOverlayController {
    Q_OBJECT
public:
    // The marker's right distance where the window does not set it.
    static constexpr int kMarkerRight = 8;

    explicit TourApprovalStep1ViewController(QWidget* parent = nullptr);

    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    TourHighlightBox* marker() const { return marker_; }
    TourCalloutView* iphoneView() const { return iphoneView_; }
    TourCalloutView* ipadView() const { return ipadView_; }
    int constrantTopIcon() const { return topIcon_; }
    int constraintRightIcon() const { return rightIcon_; }

    void nextAction();
    void closeAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void localization();
    void updateConstraints();
    void placeParts() override;

    QPointer<QObject> delegate_;
    int topIcon_ = 0;
    int rightIcon_ = kMarkerRight;
    TourHighlightBox* marker_ = nullptr;
    TourCalloutView* iphoneView_ = nullptr;
    TourCalloutView* ipadView_ = nullptr;
    QAbstractButton* closeButton_ = nullptr;
};

// Two panels switched in place: the require-approval tab highlighted at `headerTabFrame` (its x,
// width and height; it hangs under the title bar), then a sample approval row filled from the
// document "kNotificationTourDataApproval" carries. Back on the first panel leaves the tour and
// posts "kNotificationTourStep1SaleApproval"; OK tells `okAction`.
class TourApprovalStep2ViewController : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourApprovalStep2ViewController(QWidget* parent = nullptr);
    ~TourApprovalStep2ViewController() override;

    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    QRect headerTabFrame() const { return headerTabFrame_; }
    void setHeaderTabFrame(const QRect& frame) { headerTabFrame_ = frame; }

    QWidget* step2View() const { return step2View_; }
    QWidget* step3View() const { return step3View_; }
    QWidget* header() const { return header_; }
    LKLabel* titleHeaderLabel() const { return titleHeaderLabel_; }
    TourCalloutView* callout(int panel, bool tablet) const { return callouts_[panel - 2][tablet ? 1 : 0]; }
    LKLabel* step3NameCellLabel() const { return rowLabels_[0]; }
    LKLabel* step3CustomerNameCellLabel() const { return rowLabels_[1]; }
    LKLabel* step3DateCellLabel() const { return rowLabels_[2]; }
    LKLabel* step3TotalCellLabel() const { return rowLabels_[3]; }
    LKLabel* step3PriceCellLabel() const { return rowLabels_[4]; }
    QAbstractButton* closeButton() const { return closeButton_; }

    void nextAction();
    void backAction();
    void okAction();
    void closeAction();
    void loadDataApproval(const platform::Notification& notification);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void localization();
    void updateConstraints();
    void placeParts() override;

    QPointer<QObject> delegate_;
    QRect headerTabFrame_;
    QRect headerPlace_;

    QWidget* step2View_ = nullptr;
    QWidget* step3View_ = nullptr;
    QWidget* header_ = nullptr;
    TourHighlightBox* headerOutline_ = nullptr;
    LKLabel* titleHeaderLabel_ = nullptr;
    TourCalloutView* callouts_[2][2] = {};
    QWidget* sampleRow_ = nullptr;
    LKLabel* rowLabels_[5] = {};
    QAbstractButton* closeButton_ = nullptr;
};
