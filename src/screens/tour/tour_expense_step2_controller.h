#pragma once

#include "components/tour_overlay_controller.h"

#include <QPointer>

class LKButton;
class LKLabel;
class QLineEdit;

// Steps 2 to 6 of the expense tour, over a new expense's form: each step a container with mock
// parts of the form (the header fields, the first line, the totals, the other-info row, the bar
// with its Create button) and a callout (the phone's or the tablet's) with Back and Next, OK on
// the last step. Steps 4 and 5 lie low on the form: where the screen is too short for them the
// overlay asks the form (its delegate, a TourExpenseStep2ControllerDelegate) to scroll its table
// by the shortfall and puts the part at the bottom. Close and OK end the tour, Back on step 2
// returns to the expenses section; each dismisses first and tells the form once it has gone.
class TourExpenseStep2Controller : public TourOverlayController {
    Q_OBJECT
public:
    explicit TourExpenseStep2Controller(QWidget* parent = nullptr);

    // The form below; held until the overlay goes.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }

    // Step `step` (2 to 6): its container, its phone and tablet callouts and their buttons.
    QWidget* stepView(int step) const { return steps_[step - 2].view; }
    TourCalloutView* phoneCallout(int step) const { return steps_[step - 2].phone; }
    TourCalloutView* tabletCallout(int step) const { return steps_[step - 2].tablet; }
    LKButton* backButton(int step, bool tablet) const { return steps_[step - 2].back[tablet]; }
    LKButton* nextButton(int step, bool tablet) const { return steps_[step - 2].next[tablet]; }
    QAbstractButton* closeButton() const { return closeButton_; }
    // The step shown (2 to 6), or 0 when none is.
    int currentStep() const;

    QLineEdit* step2AutoGenerate() const { return step2AutoGenerate_; }
    LKLabel* step2TransactionDateValue() const { return step2TransactionDateValue_; }
    LKLabel* mockLabel(const QString& name) const;
    TourHighlightBox* step2ViewVendor() const { return step2ViewVendor_; }
    TourHighlightBox* step3ViewSelectExpenses() const { return step3ViewSelectExpenses_; }
    // The mock of the totals rows of step 4.
    QWidget* step4Rows() const { return step4Rows_; }
    // The mocks of the other-info row of step 5 and of the bar of step 6.
    QWidget* step5Row() const { return step5Row_; }
    QWidget* step6Header() const { return step6Header_; }

    // The places code sets: the mock bar's height, the step-2 callouts' top offsets and the
    // bottom offsets of steps 4 and 5.
    int constraintTopHeightHeader() const { return constraintTopHeightHeader_; }
    int step2ConstraintTopIphone() const { return step2ConstraintTopIphone_; }
    int step2ConstraintTopIpad() const { return step2ConstraintTopIpad_; }
    int step4ConstraintBottomStep4() const { return step4ConstraintBottomStep4_; }
    int step5ConstraintBottom() const { return step5ConstraintBottom_; }

    void closeAction();
    void nextAction();
    void backAction();

    // A screen whose longer side is at most 568 points.
    static bool isIphone5AndBelow();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

    // The older overlay: texts from the default table, a TourExpenseViewControllerDelegate told.
    TourExpenseStep2Controller(bool older, QWidget* parent);

private:
    struct Step {
        QWidget* view = nullptr;
        TourCalloutView* phone = nullptr;
        TourCalloutView* tablet = nullptr;
        LKButton* back[2] = {};
        LKButton* next[2] = {};
    };

    QString text(const char* key, const char* table) const;
    QString capitalised(const char* key, const char* table) const;
    void build();
    void localization();
    void initDefaultData();
    void initUI();
    void calculateConstraintStep4();
    void calculateConstraintStep5();
    void show(int step);
    void scrollForm(double offset);
    void endThen(bool backToSection);
    void placeParts() override;
    LKLabel* addMock(QWidget* step, const QString& name, int size, bool bold);

    const bool older_ = false;
    int topPading_ = 0;
    bool isIpad_ = false;
    QPointer<QObject> delegate_;
    Step steps_[5];
    QAbstractButton* closeButton_ = nullptr;

    int constraintTopHeightHeader_ = 0;
    int step2ConstraintTopIphone_ = 0;
    int step2ConstraintTopIpad_ = 0;
    int step4ConstraintBottomStep4_ = 0;
    int step5ConstraintBottom_ = 0;

    QLineEdit* step2AutoGenerate_ = nullptr;
    TourHighlightBox* step2ViewVendor_ = nullptr;
    LKLabel* step2TransactionDateValue_ = nullptr;
    TourHighlightBox* step3ViewSelectExpenses_ = nullptr;
    QWidget* step4Rows_ = nullptr;
    QWidget* step5Row_ = nullptr;
    QWidget* step6Header_ = nullptr;
    // The solid grounds of steps 2 to 5's mock parts, so the real form does not show through them.
    QWidget* grounds_[4] = {};
};

// The older overlay of the same steps, made from its own interface file and opened by the table
// expense form. Its texts come from the default table; it tells a TourExpenseViewControllerDelegate
// `scrollTable`, `backStep` or `closeStep` (each only when there is a delegate), places step 5 by
// the plain shortfall and scrolls the form back to its top on Back from step 4.
class TourExpenseStep2ViewController : public TourExpenseStep2Controller {
    Q_OBJECT
public:
    explicit TourExpenseStep2ViewController(QWidget* parent = nullptr);
};
