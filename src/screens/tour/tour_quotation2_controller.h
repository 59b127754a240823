#pragma once

#include "components/tour_overlay_controller.h"

#include <utility>

class LKButton;
namespace platform::ui {
class FloatingActionButton;
}

// Step 2 of the sales-quote tour, over the sales section: a create button of its own at the place
// of the section's, which a tap does nothing with, and a callout above it with Skip and Next. Next
// dismisses the overlay, then posts "kNotificationTourStep3SaleQuote", on which the section opens
// a new quote form for the following steps; Skip only dismisses it, ending the tour.
class TourQuotation2Controller : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourQuotation2Controller(QWidget* parent = nullptr);

    QWidget* mainView() const { return mainView_; }
    platform::ui::FloatingActionButton* plusBtn() const { return plusBtn_; }
    TourCalloutView* popup() const { return popup_; }
    LKButton* nextBtn() const { return nextBtn_; }
    LKButton* skipBtn() const { return skipBtn_; }
    // The bottom safe-area inset the button's place keeps, and the callout's width.
    int bottomPlusBtn() const { return bottomPlusBtn_; }
    int widthPopup() const { return widthPopup_; }

    void nextBtnAction();
    void skipBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // The text of `key` from the overlay's table, and the callout's title and text keys.
    virtual QString tourText(const char* key) const;
    virtual std::pair<const char*, const char*> popupKeys() const;

private:
    void build();
    void localization();
    void updateConstraints();
    void createFloatingButton();
    void placeParts() override;

    int bottomPadding_ = 0;
    int bottomPlusBtn_ = 0;
    int widthPopup_ = 0;

    QWidget* mainView_ = nullptr;
    TourCalloutView* popup_ = nullptr;
    LKButton* skipBtn_ = nullptr;
    LKButton* nextBtn_ = nullptr;
    platform::ui::FloatingActionButton* plusBtn_ = nullptr;
};
