#pragma once

#include "screens/csat/survey_sheet_controller.h"

#include <QPointer>

// The satisfaction popup of one feature (`type`, a CSATType): a card that rises from the bottom
// over its opener and asks for a rating of 1 to 5, then a follow-up question by the rating with a
// free text and a send button, and thanks the user once the service took the answer. The survey
// counts as answered from the first rating on. Close (or a drag down by half the card) sinks it;
// a rating that was never sent goes out then with an empty text. The opener hears
// `closeCSATScreen` once the popup has gone, with whether the thank-you showed.
class CSATSpecialViewController : public SurveySheetController {
    Q_OBJECT
public:
    explicit CSATSpecialViewController(QWidget* parent = nullptr);
    ~CSATSpecialViewController() override;

    // Inputs, set before the popup loads.
    qint64 type() const { return type_; }
    void setType(qint64 type) { type_ = type; }
    // The opener, told when it adopts CSATSpecialViewControllerDelegate.
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }

    void buttonShareFeedbackAction();
    void buttonCancelAction() override;
    // The thank-you stage, once the service took the answer.
    void showSuccessUI();

protected:
    void buildSteps(QWidget* card, QVBoxLayout* column) override;
    void localization() override;
    void ratingChosen() override;
    void openImproveLikeView() override;
    void panelDragged(int translation, bool ended) override;
    // A drag of the sheet by `translation` (downwards positive), `ended` when the finger left.
    void panGestureScrollview(int translation, bool ended);
    void textViewDidChange();

private:
    void callAPI(bool fromSend);

    qint64 type_ = 0;
    QPointer<QObject> delegate_;
    bool sent_ = false;

    QWidget* viewImproveLikeLekora_ = nullptr;
    LKLabel* labelImproveLikeLekoraTitle_ = nullptr;
    QPlainTextEdit* textviewLikeInput_ = nullptr;
    LKButton* buttonShareFeedback_ = nullptr;
    platform::ui::ActivityIndicator* loadingShareFeedback_ = nullptr;
};
