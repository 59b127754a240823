#pragma once

#include "components/base_view_controller.h"
#include "screens/ctdetail/choice/ct_choice_view_model.h"
#include "screens/ctdetail/choice/ct_tax_view.h"
#include "screens/ctdetail/sub_editor_answer_target.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QToolButton>

#include <memory>

class TransTax;

// Told of the tax chosen in a single-selection tax picker.
class CTTaxViewControllerDelegate {
public:
    virtual ~CTTaxViewControllerDelegate() = default;
    virtual void taxDidSelect(const std::shared_ptr<TransTax>& tax) = 0;
};
#define CTTaxViewControllerDelegate_iid "lekora.CTTaxViewControllerDelegate"
Q_DECLARE_INTERFACE(CTTaxViewControllerDelegate, CTTaxViewControllerDelegate_iid)

// The tax picker: "None" (TransTax::initEmptyTax) over the first page of the company's taxes,
// asked for when the picker is made and reloaded by a pull, the chosen entry ticked. By default
// Done answers the form that opened it with kNotificationSubmitCTTax {"Tax": the chosen entry,
// "None" included} and closes; Done stays disabled until an entry is chosen. In single-selection
// mode there is no Done: a tap tells the delegate and closes. Back answers nothing.
class CTTaxViewController : public BaseViewController, public CTTaxViewDataSource, public CTTaxViewDelegate {
    Q_OBJECT
public:
    // Sends the first request at once, to `viewModel` (a test's) or to the service.
    explicit CTTaxViewController(QWidget* parent = nullptr, std::unique_ptr<CTChoiceViewModel> viewModel = nullptr);
    ~CTTaxViewController() override;

    // The form that hears the answer of the default mode.
    void setAnswerTarget(QObject* form) { answerTarget_.setForm(form); }
    // Before the screen loads: a tap answers the delegate at once (no Done button).
    void setSingleSelection(bool singleSelection) { isSingleSelection_ = singleSelection; }
    bool isSingleSelection() const { return isSingleSelection_; }
    CTTaxViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTTaxViewControllerDelegate* delegate) { delegate_ = delegate; }

    CTTaxView* mView() const { return mView_; }
    QToolButton* btnDone() const { return btnDone_; }
    // The page of the next request: 0 for the first load, 1 for a refresh, one more after each answer.
    qint64 page() const { return page_; }
    const QList<std::shared_ptr<TransTax>>& taxes() const { return taxes_; }
    std::shared_ptr<TransTax> selectedTax() const { return selectedTax_; }

    // One page of taxes: the first load and a refresh replace the list ("None" first); an empty
    // first load shows the no-result view.
    void getTaxOnPage(qint64 page, const QString& keyword);
    void btnDoneDidClick();

    int numberOfTaxes() override;
    QString nameOfTaxAtIndex(int index) override;
    bool isSelectedTaxAtIndex(int index) override;
    void taxShouldRefresh() override;
    void taxDidSelectAtIndex(int index) override;

protected:
    void viewDidLoad() override;

private:
    void close();

    std::unique_ptr<CTChoiceViewModel> viewModel_;
    SubEditorAnswerTarget answerTarget_;
    platform::ui::WeakDelegate<CTTaxViewControllerDelegate> delegate_;
    bool isSingleSelection_ = false;
    CTTaxView* mView_ = nullptr;
    QPointer<QToolButton> btnDone_;
    qint64 page_ = 0;
    QList<std::shared_ptr<TransTax>> taxes_;
    std::shared_ptr<TransTax> selectedTax_;
};
