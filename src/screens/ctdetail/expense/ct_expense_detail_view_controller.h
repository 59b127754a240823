#pragma once

#include "screens/ctdetail/base_create_transaction_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_detail_view.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/ctdetail/sub_editor_answer_target.h"

#include <QList>

#include <memory>

class TransItem;

// The editor of a bank withdrawal's line that pays one unpaid expense: which expense (Change
// opens the unpaid expense picker), a description, the expense's total and balance due, and the
// amount to pay, which never goes above the balance due. Done answers the form that opened it
// with the expense's vendor and then the line; Remove asks it to drop the line; both return to
// the form past a picker between them. Back answers nothing.
class CTExpenseDetailViewController : public BaseCreateTransactionDetailViewController,
                                      public BaseCreateTransactionDetailViewControllerProtocol,
                                      public CTExpenseDetailViewDelegate,
                                      public CTExpenseListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTExpenseListViewControllerDelegate)
public:
    explicit CTExpenseDetailViewController(QWidget* parent = nullptr);
    ~CTExpenseDetailViewController() override;

    // The form the answers go to.
    void setAnswerTarget(QObject* form) { answerTarget_.setForm(form); }
    QObject* answerTarget() const { return answerTarget_.form(); }

    // Before the editor is shown, in this order: the vendor whose expenses Change lists, the
    // related expense of the withdrawal's other lines, the expenses Change must not offer, and
    // the line.
    void setPersonID(qint64 personID) { personID_ = personID; }
    void setRelatedExpenseID(qint64 expenseID) { expenseID_ = expenseID; }
    void setExcludedExpenseList(const QList<qint64>& excluded) { excludedExpenseList_ = excluded; }
    // Shows a copy of `line`; its own expense is offered again by Change.
    void setExpenseDetailWithItem(const std::shared_ptr<TransItem>& line);

    CTExpenseDetailView* mView() const { return mView_; }
    const std::shared_ptr<TransItem>& item() const { return item_; }
    qint64 personID() const { return personID_; }
    qint64 expenseID() const { return expenseID_; }
    const QList<qint64>& excludedExpenseList() const { return excludedExpenseList_; }

    QString createTransactionDetailTitle() override;
    void createTransactionDetailDidPressDoneButton() override;

    void expenseAmountToPayDidChange(const QString& text) override;
    void expenseAmountShouldStartEditing() override;
    void expenseAmountShouldEndEditing() override;
    void expenseDescriptionDidChange(const QString& text) override;
    void expenseDidClickChange() override;
    void expenseDidClickRemove() override;

    void expenseDidSelect(const std::shared_ptr<TransInvoice>& expense) override;

private:
    void showItem();
    void closeToForm();

    SubEditorAnswerTarget answerTarget_;
    CTExpenseDetailView* mView_ = nullptr;
    std::shared_ptr<TransItem> item_;
    qint64 personID_ = 0;
    qint64 expenseID_ = 0;
    QList<qint64> excludedExpenseList_;
};
