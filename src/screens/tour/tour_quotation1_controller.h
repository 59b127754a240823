#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>
#include <QRect>

#include <functional>
#include <utility>

class LKButton;
class LKLabel;

// Step 1 of the sales-quote tour, over the sales section: a copy of the sales-quote tab at the
// real tab's place and a callout under it whose only button is Next. Loading it marks the tour as
// seen, before the user does anything. Next dismisses the overlay, then asks the section for
// step 2 (`nextStepTourQuotation`).
class TourQuotation1Controller : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourQuotation1Controller(QWidget* parent = nullptr);

    // The real tab's place, set by the opener before the overlay loads: its x, width and height
    // are used; its y is not (the copy hangs under the title bar).
    QRect saleQuoteTabFrame() const { return saleQuoteTabFrame_; }
    void setSaleQuoteTabFrame(const QRect& frame) { saleQuoteTabFrame_ = frame; }
    // Where the real tab itself is found: while it shows, the copy is laid on its place on the screen, measured
    // each time the overlay lays itself out (the frame's figures stand for it otherwise).
    void setSaleQuoteTab(std::function<QWidget*()> tab) { saleQuoteTab_ = std::move(tab); }
    // The opener when it adopts TourQuotation1ControllerDelegate; held weakly.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    QWidget* viewSaleQuoteTabItem() const { return viewSaleQuoteTabItem_; }
    LKLabel* saleQuoteTitleLabel() const { return saleQuoteTitleLabel_; }
    TourCalloutView* popup() const { return popup_; }
    LKButton* nextButton() const { return nextButton_; }
    // The tab copy's place and size, and the callout's width.
    int contraintLeftSaleHeader() const { return left_; }
    int contraintTopSaleHeader() const { return top_; }
    int constraintWidthSaleHeader() const { return width_; }
    int constraintHeightSaleHeader() const { return height_; }
    int constraintWidthOfPopup() const { return popupWidth_; }

    void nextAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // The text of `key` from the overlay's table, and the callout's title and text keys.
    virtual QString tourText(const char* key) const;
    virtual std::pair<const char*, const char*> popupKeys() const;
    // What Next tells the opener, run after the overlay has gone.
    virtual std::function<void()> answerOfNext() const;

private:
    void build();
    void localization();
    void updateConstraints();
    void placeParts() override;

    QRect saleQuoteTabFrame_;
    std::function<QWidget*()> saleQuoteTab_;
    QPointer<QObject> delegate_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int popupWidth_ = 0;

    QWidget* viewSaleQuoteTabItem_ = nullptr;
    TourHighlightBox* tabOutline_ = nullptr;
    LKLabel* saleQuoteTitleLabel_ = nullptr;
    TourCalloutView* popup_ = nullptr;
    LKButton* nextButton_ = nullptr;
};
