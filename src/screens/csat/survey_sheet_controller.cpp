/*
 * Carries the course shared by the satisfaction surveys: it builds the card, takes one rating,
 * hands over to the subclass for the next step and ends at the thank-you step. After the sheet has
 * appeared, changes of content or keyboard go through refit(), which measures the card, lets
 * cardHeight() and restingTopFor() adjust the result, and moves the panel. The keyboard handlers
 * feed it through lift_. Subclasses share expressionNumber_ and isCallingApi_ with this code and
 * supply the middle steps through the virtual methods.
 */
#include "screens/csat/survey_sheet_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "screens/csat/csat_view_model.h"
#include "screens/csat/survey_parts.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kStageChangeDelayMs = 500;
constexpr int kSpringMs = 500;
constexpr int kInputMs = 200;

}  // namespace

SurveySheetController::SurveySheetController(const QString& identifier, QWidget* parent)
    : BottomSheetController(platform::ui::SheetStyle::survey(), parent)
    , viewModel_(std::make_unique<CSATViewModel>())
{
    setStoryboardIdentifier(identifier);
}

SurveySheetController::~SurveySheetController() = default;

void SurveySheetController::setViewModel(std::unique_ptr<CSATViewModel> viewModel)
{
    // A null argument keeps the view model made in the constructor, so viewModel() can dereference
    // its pointer without a check.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void SurveySheetController::viewDidLoad()
{
    BottomSheetController::viewDidLoad();
    // The widgets must exist before localization() runs and before the card is measured. Both
    // setupUI() and localization() reach overrides of the subclass, which a call from the base
    // constructor could not do.
    setupUI();
    localization();
    // Out of sight below the bottom edge until it rises.
    placePanel(screenHeight(), cardHeight(SurveyParts::fittedHeight(mainView())));
}

void SurveySheetController::setupUI()
{
    QWidget* card = mainView();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, kPadding + int(Helpers::getBottomPadding()));
    column->setSpacing(kPaddingSmall);
    column->addWidget(SurveyParts::makeHeader(card, buttonCancel_));
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { buttonCancelAction(); });

    viewSatisfied_ = new QWidget(card);
    viewSatisfied_->setObjectName(QStringLiteral("viewSatisfied"));
    auto* satisfied = new QVBoxLayout(viewSatisfied_);
    satisfied->setContentsMargins(0, 0, 0, 0);
    labelSatisfied_ = SurveyParts::makeQuestion(viewSatisfied_, QStringLiteral("labelSatisfied"));
    satisfied->addWidget(labelSatisfied_);
    satisfied->addWidget(SurveyParts::makeRatingRow(viewSatisfied_, ratingButtons_));
    // Faces are in rating order, so index 4 is rating 5 with tag 5000, which ratingForTag() later
    // turns back into "5".
    for (int i = 0; i < ratingButtons_.size(); ++i) {
        QPushButton* face = ratingButtons_.at(i);
        const int tag = SurveyParts::tagForRating(i + 1);
        connect(face, &QPushButton::clicked, this, [this, face, tag] { buttonLevelAction(face, tag); });
    }
    column->addWidget(viewSatisfied_);

    buildSteps(card, column);
    viewSuccess_ = SurveyParts::makeThankYou(card, labelThankTitle_, labelYourFeedbackTitle_);
    column->addWidget(viewSuccess_);
    column->addStretch(1);  // a card taller than its step keeps the step at its top
    labelThankTitle_->setText(platform::localized("csat_Thankyou"));
}

void SurveySheetController::viewWillAppear(bool animated)
{
    BottomSheetController::viewWillAppear(animated);
    // One callback serves both directions: a height of 0 means the keyboard has gone.
    SurveyParts::observeKeyboard(this, [this](int height) {
        if (height > 0)
            keyboardWillShow(height);
        else
            keyboardWillHide();
    });
}

void SurveySheetController::keyboardWillShow(int keyboardHeight)
{
    // The state is set before keyboardDidChange(), so an override sees the new values, and refit()
    // comes last so that it measures whatever the override changed.
    keyboardShown_ = true;
    lift_ = keyboardHeight;
    keyboardDidChange(true);
    refit(keyboardMs());
}

void SurveySheetController::keyboardWillHide()
{
    keyboardShown_ = false;
    lift_ = 0;
    keyboardDidChange(false);
    refit(keyboardMs());
}

void SurveySheetController::viewDidAppear(bool animated)
{
    BottomSheetController::viewDidAppear(animated);
    // Measured again now that the sheet has the window's width.
    placePanel(screenHeight(), cardHeight(SurveyParts::fittedHeight(mainView())));
    slideInFromBottom();
}

void SurveySheetController::viewWillDisappear(bool animated)
{
    BottomSheetController::viewWillDisappear(animated);
    SurveyParts::stopObservingKeyboard(this);
}

void SurveySheetController::buttonLevelAction(QPushButton* sender, int tag)
{
    // The stored rating doubles as the lock. ratingForTag() gives "1" even for an unknown tag, so
    // the string is filled after the first tap and openImproveLikeView() is scheduled only once.
    if (!expressionNumber_.isEmpty())
        return;
    expressionNumber_ = SurveyParts::ratingForTag(tag);
    SurveyParts::showChosen(sender, expressionNumber_);
    ratingChosen();
    QPointer<SurveySheetController> self(this);
    // The sheet may be closed or destroyed during the wait, so both are checked before the next
    // step opens.
    platform::MainQueue::after(kStageChangeDelayMs, this, [self] {
        if (self && !self->isClosing())
            self->openImproveLikeView();
    });
}

int SurveySheetController::restingTopFor(int height) const
{
    // On a screen 800 high, a card of 300 rests at 500, or at 250 while a keyboard of 250 is up.
    return screenHeight() - height - lift_;
}

void SurveySheetController::refit(int ms)
{
    const int height = cardHeight(SurveyParts::fittedHeight(mainView()));
    // A tall card stops at the top padding: 700 high on a screen of 800 over a keyboard of 250
    // would give -150. The same limited value becomes the resting top, so the two agree.
    const int top = std::max(int(Helpers::getTopPadding()), restingTopFor(height));
    placePanel(top, height, ms);
    setRestingTop(top);
}

void SurveySheetController::fitInput(QPlainTextEdit* input, int cap)
{
    const int height = SurveyParts::inputHeight(input, cap);
    // Typing that leaves the height alone, such as more letters on the same line, starts no new
    // movement of the card. Otherwise the input is resized first, because refit() measures the
    // card with it.
    if (height == input->height())
        return;
    input->setFixedHeight(height);
    refit(kInputMs);
}

void SurveySheetController::showThankYou(QWidget* step)
{
    // The steps are swapped before refit(), so the card is measured with the thank-you step in it.
    // isCallingApi_ is cleared only after the 500 ms movement.
    step->hide();
    viewSuccess_->show();
    refit(kSpringMs);
    QPointer<SurveySheetController> self(this);
    platform::MainQueue::after(kSpringMs, this, [self] {
        if (self)
            self->isCallingApi_ = false;
    });
}

void SurveySheetController::showSendFailed(LKButton* button, platform::ui::ActivityIndicator* spinner, const QString& title)
{
    // The flag is cleared at once here, unlike in showThankYou(), as the step stays on screen and
    // its button can be used again.
    isCallingApi_ = false;
    SurveyParts::showSending(button, spinner, false, title);
    showToastWithMessage(platform::localized("csat_SendFailed"));
}
