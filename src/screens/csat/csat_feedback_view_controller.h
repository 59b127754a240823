#pragma once

#include "screens/csat/survey_sheet_controller.h"

#include <QList>
#include <QString>

class QLineEdit;

// The general satisfaction survey: a sheet that rises from the bottom and asks, step by step, for
// a rating of 1 to 5, what the rating is about (any of six topics and a free text), and the
// user's role in the company (one of six, or a typed one), then sends the answer and thanks the
// user once the service took it. Close sends nothing. A drag down by half the sheet leaves only
// its header in sight; a drag up brings it back.
class CSATFeedbackViewController : public SurveySheetController {
    Q_OBJECT
public:
    explicit CSATFeedbackViewController(QWidget* parent = nullptr);
    ~CSATFeedbackViewController() override;

    // The chosen topics in their fixed order, joined with ", "; "" for none.
    QString getAbout() const;
    // The chosen role's value, the typed one (trimmed) for Others, "" for none.
    QString getRealRole() const;

    void buttonLikeAction(QPushButton* sender);
    void buttonShareFeedbackAction();
    void buttonRoleAction(QPushButton* sender);
    void buttonDoneAction();
    void buttonCancelAction() override;

    // Sends the answer with the role chosen (`fromRoles`, Done's way) or with none, from the topic
    // step; the step's button gives way to its spinner meanwhile.
    void callAPI(bool fromRoles);
    // The thank-you step, in place of the step the answer was sent from.
    void showSuccessUI(bool fromRoles);

protected:
    void buildSteps(QWidget* card, QVBoxLayout* column) override;
    void localization() override;
    void ratingChosen() override;
    void openImproveLikeView() override;
    int restingTopFor(int height) const override;
    int cardHeight(int contentHeight) const override;
    // The card's height for the step it shows, without the room a keyboard hide leaves.
    int stepHeight(int contentHeight) const;
    int keyboardMs() const override;
    void keyboardDidChange(bool shown) override;
    void panelDragged(int translation, bool ended) override;
    // A drag of the sheet by `translation` (downwards positive), `ended` when the finger left.
    void panGestureScrollview(int translation, bool ended);
    void textViewDidChange();

private:
    struct Choice {
        QPushButton* button;
        QString value;
    };

    QWidget* buildTopics(QWidget* card);
    QWidget* buildRoles(QWidget* card);
    void loadRoleView();
    // A choice button (a topic or a role) not chosen, and chosen.
    static void setDefaultButton(QPushButton* button);
    static void setActiveButton(QPushButton* button);
    QWidget* shownStep() const;

    bool collapsed_ = false;
    // Set when the keyboard went without room for the sheet below the top inset.
    bool dragLocked_ = false;
    // The step shown when the keyboard went and found room: the sheet stands 10 points taller than
    // it while it shows, until the keyboard comes again.
    QWidget* tallerStep_ = nullptr;
    QWidget* viewImproveLikeLekora_ = nullptr;
    LKLabel* labelImproveLikeLekoraTitle_ = nullptr;
    QList<Choice> topics_;
    QPlainTextEdit* textviewLikeInput_ = nullptr;
    LKButton* buttonShareFeedback_ = nullptr;
    platform::ui::ActivityIndicator* loadingShareFeedback_ = nullptr;
    QWidget* viewRoles_ = nullptr;
    LKLabel* labelRoleTitle_ = nullptr;
    QList<Choice> roles_;
    QPushButton* buttonRoleOthers_ = nullptr;
    QLineEdit* textfieldRoleInput_ = nullptr;
    LKButton* buttonDone_ = nullptr;
    platform::ui::ActivityIndicator* loadingDone_ = nullptr;
};
