#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>

#include <array>
#include <optional>

class LKButton;
class LKLabel;

// Steps 3 to 7 of the sales-quote tour, over a new quote's entry form: the transaction detail,
// the product field, the added amounts, the other information and the Create button. Each step
// is one group of a mock of the form's part and a callout; one group shows at a time, and which
// one is the step (there is no counter). Next moves one step on; on steps 5 and 6 a form too
// long for the screen is scrolled to bring its part up (the form, the delegate, does the
// scrolling). Skip, a tap on the mock product field and "Ok, got it" dismiss the overlay and
// leave the form as the tour left it.
//
// Steps 4 to 6 stand with their bottom edges 482, 578 and 655 points under the top inset (the
// places of those parts on the form), unless the form was scrolled: then the group rests on the
// bottom edge. On a short screen with a short form that place can lie below the screen's bottom.
class TourQuotation3Controller : public TourOverlayController {
    Q_OBJECT
public:
    static constexpr int kStep4Bottom = 482;
    static constexpr int kStep5Bottom = 578;
    static constexpr int kStep6Bottom = 655;

    explicit TourQuotation3Controller(QWidget* parent = nullptr);

    // The form when it adopts TourQuotation3ControllerDelegate; held weakly.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    // The groups of steps 3 to 7 (index 0 is step 3).
    QWidget* stepView(int step) const { return steps_[step - 3]; }
    TourCalloutView* popup(int step) const { return popups_[step - 3]; }
    // The shown step (3 to 7).
    int currentStep() const;
    // What step `step` lays on the form's part: the mock of the transaction detail, the dashed
    // product field, the mocks of the amounts and the other information, the title bar.
    QWidget* highlight(int step) const;

    LKLabel* transactionDateValueLabel() const { return transactionDateValueLabel_; }
    LKLabel* expiryDateValueLabel() const { return expiryDateValueLabel_; }
    QWidget* emptyCustomerView() const { return emptyCustomerView_; }
    QWidget* step4SelectProductView() const { return step4SelectProductView_; }
    TourHighlightBox* customerOutline() const { return customerOutline_; }
    TourHighlightBox* productOutline() const { return productOutline_; }
    LKLabel* step4ProductTitleLabel() const { return step4ProductTitleLabel_; }
    LKLabel* step4FromProductTitleLabel() const { return step4FromProductTitleLabel_; }
    QWidget* step7TitleBar() const { return step7TitleBar_; }

    int constraintTopSaleQuotePopup() const { return topSaleQuotePopup_; }
    int step4ConstraintBottomSaleQuotePopup() const { return bottoms_[0]; }
    int step5ConstraintBottomSaleQuotePopup() const { return bottoms_[1]; }
    int step6ConstraintBottomSaleQuotePopup() const { return bottoms_[2]; }
    int step7ConstraintHeightTitlePopup() const { return titleBarHeight_; }
    int popupWidthConstant() const { return popupWidth_; }

    void nextAction();
    void skipAction();
    void selectProductAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    struct StepTexts {
        const char* title;
        const char* content;
    };
    // The text of `key` from the overlay's table; the callouts' title and text keys of steps 3 to
    // 7 and the key of the last step's button.
    virtual QString tourText(const char* key) const;
    virtual std::array<StepTexts, 5> stepTexts() const;
    virtual const char* okKey() const { return "Ok, got it"; }
    // How far under the top inset the bottom edge of step 4, 5 or 6's group stands.
    virtual int placeBelowInset(int step) const;
    // The form's content height (nothing when no form answers) and its scroll to `offset`.
    virtual std::optional<double> formContentHeight() const;
    virtual void scrollForm(double offset) const;

private:
    void build();
    QWidget* makeStep(int step);
    TourCalloutView* makeCallout(QWidget* step, int number, bool last);
    QWidget* makeMock(QWidget* step);
    QWidget* makeDashedField(QWidget* mock, const char* name, TourHighlightBox** outline);
    void localization();
    void initDefaultData();
    // Steps 4 to 5 and 5 to 6: the group's bottom constant, scrolling the form when its content
    // does not fit under the title bar.
    int fitOrScroll(int place, TourPart part, const char* logPrefix);
    void show(int step);
    void placeParts() override;
    void lookAgainSoon();

    // Looking again for a part the form did not show yet: how often, and how soon.
    static constexpr int kLookAgainTurns = 10;
    static constexpr int kLookAgainMs = 50;
    int lookAgainTurns_ = 0;
    bool lookingAgain_ = false;
    QPointer<QObject> delegate_;
    int topSaleQuotePopup_ = 0;
    int bottoms_[3] = {};
    int titleBarHeight_ = 0;
    int popupWidth_ = 0;

    QWidget* steps_[5] = {};
    TourCalloutView* popups_[5] = {};
    LKLabel* transactionNoTitleLabel_ = nullptr;
    QWidget* emptyCustomerView_ = nullptr;
    TourHighlightBox* customerOutline_ = nullptr;
    LKLabel* selectCustomerTitleLabel_ = nullptr;
    LKLabel* fromContactTitleLabel_ = nullptr;
    LKLabel* transactionDateTitleLabel_ = nullptr;
    LKLabel* transactionDateValueLabel_ = nullptr;
    LKLabel* expiryDateTitleLabel_ = nullptr;
    LKLabel* expiryDateValueLabel_ = nullptr;
    LKLabel* termTitleLabel_ = nullptr;
    LKLabel* termValueLabel_ = nullptr;
    QWidget* step4SelectProductView_ = nullptr;
    TourHighlightBox* productOutline_ = nullptr;
    LKLabel* step4ProductTitleLabel_ = nullptr;
    LKLabel* step4FromProductTitleLabel_ = nullptr;
    LKLabel* step5SubtotalLabel_ = nullptr;
    LKLabel* step5MoreAmountLabel_ = nullptr;
    LKLabel* step6AddMoreTitle_ = nullptr;
    QWidget* step7TitleBar_ = nullptr;
    LKLabel* step7CreateQuoteTitle_ = nullptr;
    LKLabel* step7CreateButtonTitle_ = nullptr;
};
