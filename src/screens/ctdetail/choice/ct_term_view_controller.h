#pragma once

#include "components/base_view_controller.h"
#include "screens/ctdetail/choice/ct_choice_view_model.h"
#include "screens/ctdetail/choice/ct_term_view.h"
#include "screens/ctdetail/sub_editor_answer_target.h"

#include <QList>
#include <QPointer>
#include <QToolButton>

#include <memory>

class Term;

// The term picker: the company's payment terms (the first page, asked for when the picker is
// made and reloaded by a pull), one of them ticked. Done answers the form that opened it with
// kNotificationSubmitCTTerm {"Term": the ticked term} and closes; Done stays disabled until a
// term is ticked. Back answers nothing. The tick follows the term's `ID`, so that the term the
// opener hands in (never one of the records the picker loads itself), or one ticked before a
// refresh, stays ticked in a newly loaded list.
class CTTermViewController : public BaseViewController, public CTTermViewDataSource, public CTTermViewDelegate {
    Q_OBJECT
public:
    // Sends the first request at once, to `viewModel` (a test's) or to the service.
    explicit CTTermViewController(QWidget* parent = nullptr, std::unique_ptr<CTChoiceViewModel> viewModel = nullptr);
    ~CTTermViewController() override;

    // The form that hears the answer.
    void setAnswerTarget(QObject* form) { answerTarget_.setForm(form); }

    CTTermView* mView() const { return mView_; }
    QToolButton* btnDone() const { return btnDone_; }
    // The page the next load asks for: 1 at first, one more after each load that listed terms.
    qint64 page() const { return page_; }
    const QList<std::shared_ptr<Term>>& terms() const { return terms_; }
    std::shared_ptr<Term> selectedTerm() const { return selectedTerm_; }
    void setSelectedTerm(const std::shared_ptr<Term>& term);

    // One page of terms: page 1 replaces the list, an empty page 1 shows the no-result view.
    void getTermOnPage(qint64 page, const QString& keyword);
    void btnDoneDidClick();

    int numberOfTerms() override;
    QString nameOfTermAtIndex(int index) override;
    bool isSelectedTermAtIndex(int index) override;
    void termShouldRefresh() override;
    void termDidSelectAtIndex(int index) override;

protected:
    void viewDidLoad() override;

private:
    void updateDoneButton();

    std::unique_ptr<CTChoiceViewModel> viewModel_;
    SubEditorAnswerTarget answerTarget_;
    CTTermView* mView_ = nullptr;
    QPointer<QToolButton> btnDone_;
    qint64 page_ = 1;
    QList<std::shared_ptr<Term>> terms_;
    std::shared_ptr<Term> selectedTerm_;
};
