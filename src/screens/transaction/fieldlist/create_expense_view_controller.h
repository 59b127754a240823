#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/fieldlist/create_expense_view.h"
#include "screens/transaction/form/grouped_form_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QStringList>

#include <memory>

class TRXExpense;
class TransItem;
class TransInvoice;
struct PickerItem;

// The expense form as a list of fields: creates an expense or edits a stored one. Each row opens
// a picker (vendor, pay-from account, payment method, term, expense account) or a field
// sub-editor (the beneficiary's details, a line, withholding, billing address, memo, tags); their
// answers come back to this form only and change the draft, and the list is refreshed from the
// draft whenever the form shows again. Paid at once the money leaves the pay-from account; paid
// later the expense carries a due date, from a term or typed. The draft computes the totals and
// builds the body; the base saves it.
class CreateExpenseViewController : public GroupedFormController,
                                    public CreateExpenseViewDataSource,
                                    public CreateExpenseViewDelegate {
    Q_OBJECT
public:
    // The create type the contact editor is told for an expense.
    static constexpr qint64 kCreateTypeExpense = 2;

    explicit CreateExpenseViewController(QWidget* parent = nullptr);
    ~CreateExpenseViewController() override;

    // The draft to edit; a stored number makes the form an edit form. A new expense gets the
    // default pay-from account, payment method and the company's purchase term.
    void initWithTransaction(const std::shared_ptr<TRXExpense>& transaction);
    CreateExpenseViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateExpenseViewControllerDelegate* delegate) { delegate_ = delegate; }

    CreateExpenseView* mView() const { return mView_; }
    const std::shared_ptr<TRXExpense>& transaction() const { return transaction_; }

    // The view's questions.
    qint64 numberOfAdditionalInfo() override { return additionalInfoList_.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return additionalInfoList_.value(index); }
    qint64 numberOfExpenses() override;
    bool shouldDisableBeneficiary() override { return shouldDisablePayLaterSwitch(); }
    bool shouldShowBeneficiary() override;
    bool shouldDisablePayLaterSwitch() override;
    std::optional<bool> shouldShowBillingAddress() override;
    bool shouldShowAttachmentInfo() override;
    bool shouldShowTax() override;
    bool shouldShowDueDate() override;
    bool shouldShowPaymentPaid() override;
    bool shouldShowErrorAddItem() override { return isItemError_; }
    bool shouldDisablePayFromAccount() override;
    std::optional<QDateTime> dateOfTransaction() override;
    std::optional<QDateTime> dateOfDue() override;
    QString titleOfExpenseAtIndex(qint64 index) override;
    QString subtotalOfExpenseAtIndex(qint64 index) override;
    QString detailOfExpenseAtIndex(qint64 index) override;
    QString taxOfExpenseAtIndex(qint64 index) override;

    // The view's messages.
    void createExpenseDidChangeTransactionNumber(const QString& number) override;
    void createExpenseDidSelectBeneficiary() override;
    void createExpenseDidSelectPayFromAccount() override;
    void createExpenseDidSelectPaymentMethod() override;
    void createExpenseDidSelectTerms() override;
    void createExpenseDidSelectAddExpense() override;
    void createExpenseDidSelectItemAtIndex(qint64 index) override;
    void createExpenseDidSelectWithholding() override;
    void createExpenseDidSelectAdditionalInfoAtIndex(qint64 index) override;
    void createExpenseDidSelectBillingAddress() override;
    void createExpenseDidSelectMemo() override;
    void createExpenseDidSelectTags() override;
    void createExpenseDidSelectAttachment() override;
    void createExpenseDidSelectTransactionDate(const QDateTime& date) override;
    void createExpenseDidSelectDueDate(const QDateTime& date) override;
    void createExpenseDidChangePayLaterState(bool payLater) override;
    void createExpenseDidDeleteItemAtIndex(qint64 index) override;

    // A choice of one of the form's pickers (by its tag, its select type): re-sent to the form
    // itself as the answer of that field, or, from the expense-account picker, a new line opened
    // in its editor.
    void tableSelectDidSelectResource(qint64 pickerTag, const PickerItem& item);

    // The base's hooks.
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // Hands the draft's values to the view and reloads it.
    void refreshCreateExpenseTable();

protected:
    void refreshForm() override { refreshCreateExpenseTable(); }

private:
    void loadDefaults();
    void rebuildAdditionalInfoList();
    void openPicker(qint64 selectType, qint64 selectedID, bool popAfterSelect = true);
    std::shared_ptr<TransItem> lineAt(qint64 index) const;
    qint64 beneficiaryID() const;

    platform::ui::WeakDelegate<CreateExpenseViewControllerDelegate> delegate_;
    CreateExpenseView* mView_ = nullptr;
    std::shared_ptr<TRXExpense> transaction_;
};
