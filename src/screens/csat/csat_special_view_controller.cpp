/*
 * Runs the feature popup's own steps on top of the shared survey sheet: the follow-up question,
 * the send, the thank-you and the close. `type_` decides the wording, the feature recorded as
 * answered and the value sent, while the rating in `expressionNumber_` decides which follow-up is
 * asked. callAPI posts both a sent answer and the rating a close leaves behind; `isCallingApi_`
 * and `sent_` keep one from following the other. A drag far enough down ends in
 * buttonCancelAction, so it closes under the same rules.
 */
#include "screens/csat/csat_special_view_controller.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "screens/csat/csat_view_model.h"
#include "screens/csat/survey_parts.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "session/user_default_util.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kStageChangeDelayMs = 500;
constexpr int kSpringMs = 500;
constexpr int kCloseMs = 700;
constexpr int kReturnMs = 400;
// While it follows a drag, the card stays this far above the finger's way.
constexpr int kFollowLag = 10;

// The questions of one feature: the first one, then the follow-up by the rating.
struct Questions {
    // These are keys for platform::localized, not text ready to show.
    const char* satisfied;
    const char* enhance;
    const char* like;
};

// The records are function statics, so the pointer stays valid for the whole run and nobody frees
// it. A type outside the four gives null, which callers test before they set a question.
const Questions* questionsOf(qint64 type)
{
    static const Questions salesQuote{"How satisfied are you with Sales Quote feature?",
                                      "What can we enhance on Sales Quote feature?",
                                      "What do you like from Sales Quote feature?"};
    static const Questions salesApproval{"How satisfied are you with Sales Approval feature?",
                                         "What can we enhance on Sales Approval feature?",
                                         "What do you like from Sales Approval feature?"};
    static const Questions customerReport{"How satisfied are you with Sales by Customer report?",
                                          "What can we enhance on Sales by Customer report?",
                                          "What do you like from Sales by Customer report?"};
    static const Questions expenses{"How satisfied are you with Expenses feature?",
                                    "What can we enhance on Expenses feature?",
                                    "What do you like from Expenses feature?"};
    switch (type) {
    case CSATTypeSalesQuote:
        return &salesQuote;
    case CSATTypeSalesApproval:
        return &salesApproval;
    case CSATTypeCustomerReport:
        return &customerReport;
    case CSATTypeExpenses:
        return &expenses;
    default:
        return nullptr;
    }
}

}  // namespace

CSATSpecialViewController::CSATSpecialViewController(QWidget* parent)
    : SurveySheetController(QStringLiteral("CSATSpecialViewController"), parent)
{
}

CSATSpecialViewController::~CSATSpecialViewController()
{
    platform::logRelease(__FILE__);
}

// Adds the follow-up step to the sheet's column. Its widgets hang below the card, so Qt deletes
// them with it. The send button gets no title here: localization() sets it and uses the button
// unchecked, so it has to run after this.
void CSATSpecialViewController::buildSteps(QWidget* card, QVBoxLayout* column)
{
    card->setAccessibleName(QStringLiteral("popup_survey"));
    viewImproveLikeLekora_ = new QWidget(card);
    viewImproveLikeLekora_->setObjectName(QStringLiteral("viewImproveLikeLekora"));
    auto* improve = new QVBoxLayout(viewImproveLikeLekora_);
    improve->setContentsMargins(kPadding, 0, kPadding, 0);
    improve->setSpacing(kPadding);
    labelImproveLikeLekoraTitle_ = SurveyParts::makeQuestion(viewImproveLikeLekora_, QStringLiteral("labelImproveLikeLekoraTitle"));
    improve->addWidget(labelImproveLikeLekoraTitle_);
    improve->addWidget(SurveyParts::makeTextInput(viewImproveLikeLekora_, textviewLikeInput_));
    buttonShareFeedback_ = SurveyParts::makeSendButton(viewImproveLikeLekora_, QStringLiteral("buttonShareFeedback"), QString(),
                                                       QStringLiteral("loadingShareFeedback"), loadingShareFeedback_);
    improve->addWidget(buttonShareFeedback_);
    connect(buttonShareFeedback_, &QPushButton::clicked, this, [this] { buttonShareFeedbackAction(); });
    connect(textviewLikeInput_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });
    // Hidden until openImproveLikeView; a hidden widget takes no room in a layout, so the card is
    // not sized for this step while the rating is asked.
    viewImproveLikeLekora_->hide();
    column->addWidget(viewImproveLikeLekora_);
}

void CSATSpecialViewController::localization()
{
    if (const Questions* questions = questionsOf(type_))
        satisfiedQuestion()->setText(platform::localized(questions->satisfied));
    buttonShareFeedback_->setText(platform::localized("csat_ShareFeedback"));
    thankText()->setText(platform::localized("Your feedback matters to help us improve your experience on Lekora Dodive."));
}

void CSATSpecialViewController::ratingChosen()
{
    // A rating of 3 asks what to enhance, a rating of 4 asks what the user likes. A type without
    // questions leaves the title as it was.
    if (const Questions* questions = questionsOf(type_))
        labelImproveLikeLekoraTitle_->setText(
            platform::localized(SurveyParts::asksToEnhance(expressionNumber_) ? questions->enhance : questions->like));
    // The answer is recorded when the next stage is due, also when the popup has gone by then.
    const qint64 type = type_;
    // The lambda holds a copy of the type and not `this`, so it can run after the popup is
    // deleted.
    platform::MainQueue::after(kStageChangeDelayMs, [type] { UserDefaultUtil::saveCSAT(type); });
}

void CSATSpecialViewController::openImproveLikeView()
{
    satisfiedStep()->hide();
    viewImproveLikeLekora_->show();
    // Comes after the swap, so that the card is measured with the follow-up in it and the rating
    // step out.
    refit(kSpringMs);
}

void CSATSpecialViewController::buttonShareFeedbackAction()
{
    textviewLikeInput_->clearFocus();
    callAPI(true);
}

// With `fromSend` it takes the written text, locks out a second send and shows the spinner.
// Without it, on a close, it posts the rating with an empty text and leaves the button and the
// flags alone.
void CSATSpecialViewController::callAPI(bool fromSend)
{
    QString text = QStringLiteral("");
    if (fromSend) {
        // Covers a second tap while the first post runs, and a tap after the service took the
        // answer.
        if (isCallingApi_ || sent_)
            return;
        isCallingApi_ = true;
        SurveyParts::showSending(buttonShareFeedback_, loadingShareFeedback_, true, QString());
        text = SurveyParts::writtenText(textviewLikeInput_);
    }
    // Without a signed-in user the record starts out empty, yet it is still posted with the
    // rating, the text and the feature.
    UserFeedback feedback = CSATViewModel::answerFromUser(true);
    feedback.expression = expressionNumber_;
    feedback.feedback = text;
    feedback.csat_type = CSATViewModel::csatTypeValue(type_);
    viewModel().postFeature(feedback, platform::ui::guarded(this, [this, fromSend](bool accepted) {
                                if (!fromSend)
                                    return;  // a close's post shows nothing
                                // Thanked for only when the service took it, so that a failure
                                // never reads as a success.
                                if (accepted) {
                                    showSuccessUI();
                                } else {
                                    showSendFailed(buttonShareFeedback_, loadingShareFeedback_,
                                                   platform::localized("csat_ShareFeedback"));
                                }
                            }));
}

void CSATSpecialViewController::showSuccessUI()
{
    // From here on callAPI(true) returns at once and a close posts nothing more.
    sent_ = true;
    loadingShareFeedback_->stopAnimating();
    showThankYou(viewImproveLikeLekora_);
}

void CSATSpecialViewController::buttonCancelAction()
{
    // A drag past half the card can call this again with each further move, so a close already
    // under way must not post or start a second time.
    if (isClosing())
        return;
    textviewLikeInput_->clearFocus();
    // isVisibleTo tells whether the step itself is hidden within the main view, whatever the state
    // of the window around it. It is read now because the result is reported only after the popup
    // has gone.
    const bool thanked = thankYouStep()->isVisibleTo(mainView());
    // A rating never sent goes out with an empty text; none while a send runs or once one went.
    if (viewImproveLikeLekora_->isVisibleTo(mainView()) && !thanked && !isCallingApi_ && !sent_)
        callAPI(false);
    // Copied so that the callback does not need the popup. Should the opener be deleted during the
    // close, the pointer turns null, the cast gives null and nobody is told.
    QPointer<QObject> delegate = delegate_;
    // The card sinks by its own height while the dim fades, then the popup is dismissed with
    // animation, and only then is the opener told.
    closeViewTo(-panelHeight(), kCloseMs, true, [delegate, thanked] {
        if (auto* receiver = qobject_cast<CSATSpecialViewControllerDelegate*>(delegate.data()))
            receiver->closeCSATScreen(thanked);
    });
}

// The text input grows with what is typed.
void CSATSpecialViewController::textViewDidChange()
{
    fitInput(textviewLikeInput_, SurveyParts::inputHeightCap());
}

void CSATSpecialViewController::panelDragged(int translation, bool ended)
{
    panGestureScrollview(translation, ended);
}

// With a screen height of 800, a top padding of 40 and a card of 400, a translation of -360 or
// less sends the card back to rest and one above 200 closes it, even before the finger leaves. In
// between the card follows: at 100 its top is placed at the resting top plus 90, and letting go
// there animates it back.
void CSATSpecialViewController::panGestureScrollview(int translation, bool ended)
{
    // While the keyboard is up drags are ignored, so the card keeps its place over it.
    if (keyboardShown())
        return;
    const int height = panelHeight();
    const int restTop = restingTopFor(height);
    const double upperLimit = -(screenHeight() - Helpers::getTopPadding() - height);
    if (translation <= upperLimit)
        placePanelTop(restTop, kReturnMs);
    else if (translation > height / 2.0)
        buttonCancelAction();
    else if (ended)
        placePanelTop(restTop, kReturnMs);
    else
        placePanelTop(restTop + translation - kFollowLag);
}
