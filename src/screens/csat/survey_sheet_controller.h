#pragma once

#include "screens/other_info/bottom_sheet_controller.h"

#include <QList>
#include <QString>

#include <memory>

class CSATViewModel;
class LKButton;
class LKLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace platform::ui {
class ActivityIndicator;
}

// The ground both satisfaction surveys stand on: a card that rises from the bottom edge over its
// opener on the surveys' spring, with a header holding Close, a first step that asks for a rating
// on five faces and a thank-you step. The card fits its shown step, rests above the keyboard while
// one shows (and is not dragged then), and posts through its view model.
class SurveySheetController : public BottomSheetController {
    Q_OBJECT
public:
    ~SurveySheetController() override;

    void setViewModel(std::unique_ptr<CSATViewModel> viewModel);

    bool isCallingApi() const { return isCallingApi_; }
    // The chosen rating, "1" to "5"; empty until one is chosen.
    const QString& expressionNumber() const { return expressionNumber_; }

    // A rating face's tap; the first rating stands.
    void buttonLevelAction(QPushButton* sender, int tag);
    virtual void buttonCancelAction() = 0;

protected:
    SurveySheetController(const QString& identifier, QWidget* parent);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Builds the card: its header with Close, the rating step, the steps of the survey
    // (buildSteps) and the thank-you step.
    void setupUI();
    // Fills the card below its header and rating step; the thank-you step follows.
    virtual void buildSteps(QWidget* card, QVBoxLayout* column) = 0;
    virtual void localization() = 0;
    // A rating was chosen; its next step shows half a second later.
    virtual void ratingChosen() = 0;
    virtual void openImproveLikeView() = 0;
    // The top of the card at rest for `height` (by default above the keyboard, if any).
    virtual int restingTopFor(int height) const;
    // The card's height for the step it shows, given the height its content needs (by default
    // that height).
    virtual int cardHeight(int contentHeight) const { return contentHeight; }
    // How long the card takes to move when the keyboard shows or hides.
    virtual int keyboardMs() const { return 250; }
    // The keyboard, `keyboardHeight` high, comes: the card rests above it; it goes: the card comes down.
    void keyboardWillShow(int keyboardHeight);
    void keyboardWillHide();
    // The keyboard came or went; the card is placed for it next.
    virtual void keyboardDidChange(bool shown) { Q_UNUSED(shown); }

    // Fits the card to what it shows now, over `ms`.
    void refit(int ms);
    // Moves on to the thank-you step from `step`; a send may start again once it is up.
    void showThankYou(QWidget* step);
    // A send the service did not take: `button` titled `title` again, and a toast says so.
    void showSendFailed(LKButton* button, platform::ui::ActivityIndicator* spinner, const QString& title);
    // Grows the text input with its text, up to `cap`.
    void fitInput(QPlainTextEdit* input, int cap);

    CSATViewModel& viewModel() const { return *viewModel_; }
    QWidget* satisfiedStep() const { return viewSatisfied_; }
    QWidget* thankYouStep() const { return viewSuccess_; }
    LKLabel* satisfiedQuestion() const { return labelSatisfied_; }
    LKLabel* thankTitle() const { return labelThankTitle_; }
    LKLabel* thankText() const { return labelYourFeedbackTitle_; }
    bool keyboardShown() const { return keyboardShown_; }

    QString expressionNumber_;
    bool isCallingApi_ = false;

private:
    std::unique_ptr<CSATViewModel> viewModel_;
    bool keyboardShown_ = false;
    int lift_ = 0;
    QPushButton* buttonCancel_ = nullptr;
    QWidget* viewSatisfied_ = nullptr;
    LKLabel* labelSatisfied_ = nullptr;
    QList<QPushButton*> ratingButtons_;
    QWidget* viewSuccess_ = nullptr;
    LKLabel* labelThankTitle_ = nullptr;
    LKLabel* labelYourFeedbackTitle_ = nullptr;
};
