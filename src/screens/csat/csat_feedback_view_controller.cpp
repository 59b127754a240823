/*
 * Runs a survey sheet that moves through a rating, topics with free text, a role and a thank-you,
 * showing one step at a time. The answers stay in the widgets: the checked buttons and the two
 * text inputs are read when Done is tapped, and callAPI gathers them into one record and posts it.
 * Which step is current is likewise read from widget visibility, so a step must be hidden and the
 * next one shown before the sheet is refitted. Sheet height, keyboard handling and dragging share
 * the collapsed, locked and taller-step state, which the height and position methods consult.
 */
#include "screens/csat/csat_feedback_view_controller.h"

#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "screens/csat/csat_view_model.h"
#include "screens/csat/survey_parts.h"
#include "utils/constants_color.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Also the strip that stays in sight when the sheet is collapsed, so it enters both the height and
// the drag calculations.
constexpr int kHeaderHeight = 56;
constexpr int kSpringMs = 500;
constexpr int kCloseMs = 700;
constexpr int kCloseSinkDepth = 300;
// The room the sheet must leave below the top inset, once the keyboard has gone, to be dragged.
constexpr int kKeyboardHideRoom = 10;
constexpr int kSnapMs = 300;
constexpr int kKeyboardMs = 500;
constexpr int kChoiceHeight = 36;
// The height of each step below the header: the rating, the topics and the roles (each lower on a
// tablet), the thank-you. The topics and the roles grow to their content.
constexpr int kRatingStepHeight = 138;
constexpr int kTopicsStepHeight = 316;
constexpr int kRolesStepHeight = 368;
constexpr int kTabletChoiceStepHeight = 288;
constexpr int kThankYouStepHeight = 315;

// One row of a choice grid. The name becomes the button's object name, while the value goes into
// the posted answer and so does not change with the language on screen.
struct ChoiceText {
    const char* name;
    const char* titleKey;  // null: the value is the title
    const char* value;
};

// Row order matters twice: it sets the place in the grid, and localization() pairs these rows with
// the built buttons by index. A title key is needed in each row here, as it is looked up without a
// null check.
constexpr ChoiceText kTopics[] = {
    {"buttonPerformance", "csat_Performance", "Performance"},
    {"buttonInterface", "csat_Interface", "Interface"},
    {"buttonUserExperiences", "csat_UserExperiences", "User Experiences"},
    {"buttonFeatureComplete", "csat_FeatureCompleteness", "Feature Completeness"},
    {"buttonFeatureDevelop", "csat_FeatureDevelopment", "Feature Development"},
    {"buttonLikeOthers", "csat_Others", "Others"},
};

// The row for a typed role has to stay last, because buildRoles() finds its button by position.
constexpr ChoiceText kRoles[] = {
    {"buttonFinanceManager", nullptr, "Finance Manager"},
    {"buttonOwner", nullptr, "Business Owner"},
    {"buttonAccountingConsultance", nullptr, "Accounting Consultant"},
    {"buttonAdmin", nullptr, "Admin"},
    {"buttonAccountant", nullptr, "Accountant"},
    {"buttonSalesPerson", nullptr, "Sales Person"},
    {"buttonRoleOthers", "csat_Others", ""},
};

// A step of the sheet: its question over its content, hidden until shown.
QVBoxLayout* stepColumn(QWidget* step)
{
    auto* column = new QVBoxLayout(step);
    column->setContentsMargins(kPadding, 0, kPadding, 0);
    column->setSpacing(kPadding);
    // An explicitly hidden child stays hidden when its parent is shown, so the step waits until it
    // is opened by name.
    step->hide();
    return column;
}

}  // namespace

CSATFeedbackViewController::CSATFeedbackViewController(QWidget* parent)
    : SurveySheetController(QStringLiteral("CSATFeedbackViewController"), parent)
{
}

CSATFeedbackViewController::~CSATFeedbackViewController()
{
    platform::logRelease(__FILE__);
}

namespace {

// A choice button's look: framed in E2E2E2 with a dark title, or chosen, framed and titled in 009BDE.
void applyChoiceLook(QPushButton* button, bool active)
{
    // Setting the checked state here is what clears the other roles when one is picked. It does
    // not emit clicked, so the tap handlers are not entered again.
    button->setChecked(active);
    const QColor tint = active ? UIColorExt::dodgerBlueColor() : UIColorExt::darkTextColor();
    KitStyles::boxButton(button,
                         {.fillColor = QColor(Qt::white), .cornerRadius = 4,
                          .borderColor = active ? UIColorExt::dodgerBlueColor() : Constants::Color::borderColor()},
                         {.titleColor = tint, .extra = QStringLiteral("padding: 0 8px;")});
}

}  // namespace

void CSATFeedbackViewController::setDefaultButton(QPushButton* button)
{
    applyChoiceLook(button, false);
}

void CSATFeedbackViewController::setActiveButton(QPushButton* button)
{
    applyChoiceLook(button, true);
}

// Both steps share the card's column. A hidden widget takes no room in a Qt layout, so the one
// being shown gets the space.
void CSATFeedbackViewController::buildSteps(QWidget* card, QVBoxLayout* column)
{
    column->addWidget(buildTopics(card));
    column->addWidget(buildRoles(card));
}

QWidget* CSATFeedbackViewController::buildTopics(QWidget* card)
{
    viewImproveLikeLekora_ = new QWidget(card);
    viewImproveLikeLekora_->setObjectName(QStringLiteral("viewImproveLikeLekora"));
    QVBoxLayout* column = stepColumn(viewImproveLikeLekora_);
    labelImproveLikeLekoraTitle_ = SurveyParts::makeQuestion(viewImproveLikeLekora_, QStringLiteral("labelImproveLikeLekoraTitle"));
    column->addWidget(labelImproveLikeLekoraTitle_);
    auto* grid = new QGridLayout;
    grid->setSpacing(kPaddingSmall);
    for (const ChoiceText& topic : kTopics) {
        auto* button = new QPushButton(viewImproveLikeLekora_);
        button->setObjectName(QString::fromLatin1(topic.name));
        // A checkable button flips its state before clicked is emitted, so the handler reads the
        // state after the tap.
        button->setCheckable(true);
        button->setFixedHeight(kChoiceHeight);
        button->setCursor(Qt::PointingHandCursor);
        setDefaultButton(button);
        connect(button, &QPushButton::clicked, this, [this, button] { buttonLikeAction(button); });
        // The list size before the append is the button's index, which fills two columns row by
        // row: index 0 goes to row 0, column 0, and index 5 to row 2, column 1. Appending first
        // would shift every button by one cell.
        grid->addWidget(button, int(topics_.size()) / 2, int(topics_.size()) % 2);
        topics_.append({button, QString::fromLatin1(topic.value)});
    }
    column->addLayout(grid);
    column->addWidget(SurveyParts::makeTextInput(viewImproveLikeLekora_, textviewLikeInput_));
    connect(textviewLikeInput_, &QPlainTextEdit::textChanged, this, [this] { textViewDidChange(); });
    buttonShareFeedback_ = SurveyParts::makeSendButton(viewImproveLikeLekora_, QStringLiteral("buttonShareFeedback"), QString(),
                                                       QStringLiteral("loadingShareFeedback"), loadingShareFeedback_);
    connect(buttonShareFeedback_, &QPushButton::clicked, this, [this] { buttonShareFeedbackAction(); });
    column->addWidget(buttonShareFeedback_);
    return viewImproveLikeLekora_;
}

QWidget* CSATFeedbackViewController::buildRoles(QWidget* card)
{
    viewRoles_ = new QWidget(card);
    viewRoles_->setObjectName(QStringLiteral("viewRoles"));
    QVBoxLayout* column = stepColumn(viewRoles_);
    labelRoleTitle_ = SurveyParts::makeQuestion(viewRoles_, QStringLiteral("labelRoleTitle"));
    column->addWidget(labelRoleTitle_);
    auto* grid = new QGridLayout;
    grid->setSpacing(kPaddingSmall);
    for (const ChoiceText& role : kRoles) {
        auto* button = new QPushButton(viewRoles_);
        button->setObjectName(QString::fromLatin1(role.name));
        button->setCheckable(true);
        button->setFixedHeight(kChoiceHeight);
        button->setCursor(Qt::PointingHandCursor);
        // The role titles are set here from their values; localization() later replaces the title
        // of the last one alone.
        button->setText(QString::fromLatin1(role.value));
        setDefaultButton(button);
        connect(button, &QPushButton::clicked, this, [this, button] { buttonRoleAction(button); });
        // Same two-column filling as the topics. With seven roles the last has index 6 and stands
        // alone in row 3, column 0.
        grid->addWidget(button, int(roles_.size()) / 2, int(roles_.size()) % 2);
        roles_.append({button, QString::fromLatin1(role.value)});
    }
    // Must follow the loop and relies on the typed-role row ending the table. This pointer decides
    // when the text field opens and when getRealRole() reads it instead of a fixed value.
    buttonRoleOthers_ = roles_.last().button;
    column->addLayout(grid);
    auto* box = new QWidget(viewRoles_);
    box->setObjectName(QStringLiteral("viewContainTextviewRowInput"));
    KitStyles::box(box, {.fillColor = QColor(Qt::white), .cornerRadius = 4,
                         .borderColor = Constants::Color::borderColor()});
    auto* boxLine = new QVBoxLayout(box);
    boxLine->setContentsMargins(kPaddingSmall, 2, kPaddingSmall, 2);
    textfieldRoleInput_ = new QLineEdit(box);
    textfieldRoleInput_->setObjectName(QStringLiteral("textfieldRoleInput"));
    // 32 points, which with the box's margins of 2 above and 2 below makes the box as tall as a
    // choice button, 36.
    textfieldRoleInput_->setFixedHeight(kChoiceHeight - 4);
    textfieldRoleInput_->setEnabled(false);
    KitStyles::plainField(textfieldRoleInput_, UIColorExt::darkTextColor());
    boxLine->addWidget(textfieldRoleInput_);
    column->addWidget(box);
    buttonDone_ = SurveyParts::makeSendButton(viewRoles_, QStringLiteral("buttonDone"), QString(), QStringLiteral("loadingDone"),
                                              loadingDone_);
    // Nothing is chosen yet; buttonRoleAction() enables Done with a chosen role and disables it
    // again when that role is turned off.
    buttonDone_->setEnabled(false);
    connect(buttonDone_, &QPushButton::clicked, this, [this] { buttonDoneAction(); });
    column->addWidget(buttonDone_);
    return viewRoles_;
}

void CSATFeedbackViewController::localization()
{
    satisfiedQuestion()->setText(platform::localized("csat_question_icon"));
    // Needs the topics already built, in table order, since the index is used for both lists.
    for (qsizetype i = 0; i < topics_.size(); ++i)
        topics_.at(i).button->setText(platform::localized(kTopics[i].titleKey));
    buttonShareFeedback_->setText(platform::localized("csat_ShareFeedback"));
    labelRoleTitle_->setText(platform::localized("csat_question_role"));
    buttonRoleOthers_->setText(platform::localized("csat_Others"));
    textfieldRoleInput_->setPlaceholderText(platform::localized("csat_YourRoleDot"));
    buttonDone_->setText(platform::localized("Common-Done"));
    thankText()->setText(platform::localized("csat_ThankyouFeedback"));
}

void CSATFeedbackViewController::ratingChosen()
{
    // The question depends on the rating, so expressionNumber_ has to hold the new choice before
    // this runs.
    labelImproveLikeLekoraTitle_->setText(platform::localized(
        SurveyParts::asksToEnhance(expressionNumber_) ? "csat_question_improve" : "csat_question_like"));
}

void CSATFeedbackViewController::openImproveLikeView()
{
    satisfiedStep()->hide();
    viewImproveLikeLekora_->show();
    // Refitting comes after the swap because stepHeight() looks for the visible step; done earlier
    // it would measure the rating step.
    refit(kSpringMs);
}

void CSATFeedbackViewController::buttonLikeAction(QPushButton* sender)
{
    // Any number of topics; the tap has turned this one on or off.
    sender->isChecked() ? setActiveButton(sender) : setDefaultButton(sender);
}

// Nothing is posted at this point. The topics and the text remain in their hidden widgets and are
// read when Done is tapped.
void CSATFeedbackViewController::buttonShareFeedbackAction()
{
    textviewLikeInput_->clearFocus();
    loadRoleView();
}

void CSATFeedbackViewController::loadRoleView()
{
    viewImproveLikeLekora_->hide();
    viewRoles_->show();
    refit(kSpringMs);
}

void CSATFeedbackViewController::buttonRoleAction(QPushButton* sender)
{
    // Drops the focus for whichever role was tapped; the typed role takes it back below once its
    // field is enabled.
    textfieldRoleInput_->clearFocus();
    // One role at most: the tap has turned this one on or off.
    if (!sender->isChecked()) {
        setDefaultButton(sender);
        textfieldRoleInput_->setEnabled(false);
        buttonDone_->setEnabled(false);
        return;
    }
    // Restyling the whole list unchecks the earlier role, which keeps the choice exclusive without
    // a button group.
    for (const Choice& role : roles_)
        role.button == sender ? setActiveButton(role.button) : setDefaultButton(role.button);
    const bool typed = sender == buttonRoleOthers_;
    // Picking a fixed role closes the field but leaves its text, so the words are still there if
    // the typed role is chosen again.
    textfieldRoleInput_->setEnabled(typed);
    if (typed)
        textfieldRoleInput_->setFocus();
    buttonDone_->setEnabled(true);
}

void CSATFeedbackViewController::buttonDoneAction()
{
    textfieldRoleInput_->clearFocus();
    callAPI(true);
}

QString CSATFeedbackViewController::getAbout() const
{
    QStringList chosen;
    // Walks the buttons in table order, not in the order they were tapped: Others tapped first and
    // Performance second still gives "Performance, Others".
    for (const Choice& topic : topics_) {
        if (topic.button->isChecked())
            chosen << topic.value;
    }
    return chosen.isEmpty() ? QStringLiteral("") : chosen.join(QStringLiteral(", "));
}

QString CSATFeedbackViewController::getRealRole() const
{
    // The first checked role is the answer, as at most one can be checked. Text left in the field
    // is ignored unless the typed role is the checked one.
    for (const Choice& role : roles_) {
        if (!role.button->isChecked())
            continue;
        if (role.button == buttonRoleOthers_)
            return textfieldRoleInput_->text().trimmed();
        return role.value;
    }
    return QStringLiteral("");
}

void CSATFeedbackViewController::callAPI(bool fromRoles)
{
    // A second call while the flag is set posts nothing, so a double tap cannot send the answer
    // twice.
    if (isCallingApi_)
        return;
    isCallingApi_ = true;
    // The view model supplies the starting record; the four fields assigned below come from the
    // sheet.
    UserFeedback feedback = CSATViewModel::answerFromUser(false);
    feedback.real_role = fromRoles ? getRealRole() : QStringLiteral("");
    feedback.expression = expressionNumber_;
    feedback.feedback = SurveyParts::writtenText(textviewLikeInput_);
    feedback.about = getAbout();
    // fromRoles picks the button and spinner of the step that sends. The answer's handler captures
    // them, so a failure is shown on the same pair that showed the sending.
    LKButton* button = fromRoles ? buttonDone_ : buttonShareFeedback_;
    platform::ui::ActivityIndicator* spinner = fromRoles ? loadingDone_ : loadingShareFeedback_;
    // The busy look is set before the request is made, so the look that the answer brings comes
    // after it, however soon the answer arrives.
    SurveyParts::showSending(button, spinner, true, QString());
    // Only an answer the service took is thanked for: one it refused (or that never reached it)
    // brings the button back, says so and may be sent again, so that a failure never reads as a
    // success.
    viewModel().postGeneral(feedback, platform::ui::guarded(this, [this, fromRoles, button, spinner](bool accepted) {
                                if (accepted)
                                    showSuccessUI(fromRoles);
                                else
                                    showSendFailed(button, spinner,
                                                   platform::localized(fromRoles ? "Common-Done" : "csat_ShareFeedback"));
                            }));
}

void CSATFeedbackViewController::showSuccessUI(bool fromRoles)
{
    (fromRoles ? loadingDone_ : loadingShareFeedback_)->stopAnimating();
    showThankYou(fromRoles ? viewRoles_ : viewImproveLikeLekora_);
}

void CSATFeedbackViewController::buttonCancelAction()
{
    textviewLikeInput_->clearFocus();
    textfieldRoleInput_->clearFocus();
    // The sheet sinks until its bottom is 300 points below the bottom edge while the backdrop
    // fades, then the form is dismissed with animation.
    closeViewTo(-kCloseSinkDepth, kCloseMs, true);
}

QWidget* CSATFeedbackViewController::shownStep() const
{
    // Visibility is asked relative to the main view, so a step counts as shown even while the
    // sheet itself is not yet on screen. When none of these three is shown, the rating step is the
    // current one.
    for (QWidget* step : {viewImproveLikeLekora_, viewRoles_, thankYouStep()}) {
        if (step->isVisibleTo(mainView()))
            return step;
    }
    return satisfiedStep();
}

int CSATFeedbackViewController::cardHeight(int contentHeight) const
{
    // The extra room is tied to the step that was shown when the keyboard went, so it ends by
    // itself once another step appears. A step 400 points high gives a card of 410.
    if (tallerStep_ && tallerStep_ == shownStep())
        return kKeyboardHideRoom + stepHeight(contentHeight);
    return stepHeight(contentHeight);
}

// Topics and roles use the fixed height as a minimum; the thank-you and the rating ignore the
// content height. With no bottom padding, topics on a phone get at least 56 + 316 = 372 points,
// and content of 420 makes it 420; on a tablet the minimum is 344.
int CSATFeedbackViewController::stepHeight(int contentHeight) const
{
    const bool tablet = platform::Screen::main().isTablet();
    const int below = kHeaderHeight + int(Helpers::getBottomPadding());
    if (viewImproveLikeLekora_->isVisibleTo(mainView()))
        return std::max(contentHeight, below + (tablet ? kTabletChoiceStepHeight : kTopicsStepHeight));
    if (viewRoles_->isVisibleTo(mainView()))
        return std::max(contentHeight, below + (tablet ? kTabletChoiceStepHeight : kRolesStepHeight));
    if (thankYouStep()->isVisibleTo(mainView()))
        return below + kThankYouStepHeight;
    return below + kRatingStepHeight;
}

// The sheet follows the keyboard at the pace of its appearance.
int CSATFeedbackViewController::keyboardMs() const
{
    return kKeyboardMs;
}

void CSATFeedbackViewController::keyboardDidChange(bool shown)
{
    // Once the keyboard has gone, a sheet without room below the top inset (with 10 points to
    // spare) stays at the inset and cannot be dragged until a later hide finds room; one with room
    // stands those 10 points taller than its step.
    tallerStep_ = nullptr;
    if (shown)
        return;
    // On a screen of 800 points with a top inset of 44, a step of 700 leaves 90 and can be
    // dragged, while one of 750 leaves 40 and locks the sheet.
    const int room = screenHeight() - stepHeight(SurveyParts::fittedHeight(mainView())) - kKeyboardHideRoom;
    dragLocked_ = room <= int(Helpers::getTopPadding());
    if (!dragLocked_)
        tallerStep_ = shownStep();
}

int CSATFeedbackViewController::restingTopFor(int height) const
{
    // Collapsed, only the header stays in sight.
    return collapsed_ ? screenHeight() - kHeaderHeight : SurveySheetController::restingTopFor(height);
}

// The text input grows with what is typed.
void CSATFeedbackViewController::textViewDidChange()
{
    fitInput(textviewLikeInput_, std::numeric_limits<int>::max());
}

void CSATFeedbackViewController::panelDragged(int translation, bool ended)
{
    panGestureScrollview(translation, ended);
}

void CSATFeedbackViewController::panGestureScrollview(int translation, bool ended)
{
    // While the keyboard is up, or after its hiding found no room, a drag moves nothing and leaves
    // the collapsed state as it was.
    if (keyboardShown() || dragLocked_)
        return;
    const int height = panelHeight();
    const int fullTop = screenHeight() - height;
    const int collapsedTop = screenHeight() - kHeaderHeight;
    // The translation is added to the resting top of the present state, open or collapsed, so
    // collapsed_ must be right before a drag begins.
    const int top = (collapsed_ ? collapsedTop : fullTop) + translation;
    // Reaching the top inset opens the sheet, and passing below the collapsed position collapses
    // it, in both cases without waiting for the finger to lift.
    if (top <= int(Helpers::getTopPadding())) {
        collapsed_ = false;
        refit(kSnapMs);
    } else if (top > collapsedTop) {
        collapsed_ = true;
        refit(kSnapMs);
    } else if (ended) {
        // On release the sheet collapses if it stands more than half its height below the open
        // position. With a screen of 800 and a sheet of 500, the open top is 300: letting go at
        // 560 collapses it, while 550, exactly half, opens it again.
        collapsed_ = top - fullTop > height / 2;
        refit(kSnapMs);
    } else {
        // Between the two limits the sheet just follows the finger; collapsed_ is left alone until
        // release.
        placePanelTop(top);
    }
}
