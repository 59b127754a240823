#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/cashbank/create_bank_withdrawal_view.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/transaction/form/grouped_form_controller.h"

#include <QStringList>

#include <memory>

class Account;
class Contact;
class CreateBankWithdrawalViewControllerDelegate;
class TRXWithdrawal;
class TransItem;
class TransInvoice;

// The pay-money form: creates a bank withdrawal or edits a stored one. The money leaves one cash
// or bank account (pay from) and goes either to account lines (pay-for type 0) or to unpaid
// expense bills of one vendor (type 1, saved as "pay_bill"); around the lines it carries the
// payee, the date, the number, a withholding, memo, tags and attachments. Three modes, fixed
// when the draft is handed in: new; paying one expense (payee and pay-for fixed, the payee row
// hidden for an expense without a contact); and edit (a stored withdrawal, known by its
// identifier; pay-for fixed; saving updates). The draft computes the totals and builds the body; the base saves it.
class CreateBankWithdrawalViewController : public GroupedFormController,
                                           public CreateBankWithdrawalViewDataSource,
                                           public CreateBankWithdrawalViewDelegate,
                                           public SelectPaymentControllerDelegate,
                                           public CTExpenseListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTExpenseListViewControllerDelegate)
public:
    // The tags of the payee picker and the account picker among the form's pickers.
    static constexpr qint64 kPayeePickerTag = 15;
    static constexpr qint64 kAccountPickerTag = 0;

    explicit CreateBankWithdrawalViewController(QWidget* parent = nullptr);
    ~CreateBankWithdrawalViewController() override;

    // The draft to edit; a stored number makes the form an edit form. A new or pay-an-expense
    // form asks for its default pay-from account.
    void initWithTransaction(const std::shared_ptr<TRXWithdrawal>& transaction);
    CreateBankWithdrawalViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBankWithdrawalViewControllerDelegate* delegate) { delegate_ = delegate; }

    CreateBankWithdrawalView* mView() const { return mView_; }
    const std::shared_ptr<TRXWithdrawal>& transaction() const { return transaction_; }
    const QStringList& paymentForList() const { return paymentForList_; }

    // The view's questions and messages.
    qint64 numberOfItems() override;
    QString titleOfItemAtIndex(qint64 index) override;
    QString subtotalOfItemAtIndex(qint64 index) override;
    QString detailOfItemAtIndex(qint64 index) override;
    QString taxOfItemAtIndex(qint64 index) override;
    bool shouldShowErrorAddItem() override { return isItemError_; }
    bool shouldShowTax() override;
    bool shouldDisablePaymentFor() override;
    bool shouldShowPayee() override;
    bool shouldDisablePayee() override;
    bool shouldShowAttachmentInfo() override;
    bool shouldSelectPaymentForAtIndex(qint64 index) override;
    qint64 numberOfPaymentFor() override { return paymentForList_.size(); }
    QString titleOfPaymentForAtIndex(qint64 index) override { return paymentForList_.value(index); }
    qint64 numberOfAdditionalInfo() override { return additionalInfoList_.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return additionalInfoList_.value(index); }
    QString titleOfAddItem() override;

    void createWithdrawalDidChangeTransactionNumber(const QString& number) override;
    void createWithdrawalDidSelectPayee() override;
    void createWithdrawalDidSelectPayFrom() override;
    void createWithdrawalDidSelectTransactionDate(const QDateTime& date) override;
    void createWithdrawalDidSelectPaymentForAtIndex(qint64 index) override;
    void createWithdrawalDidSelectAddItem() override;
    void createWithdrawalDidSelectItemAtIndex(qint64 index) override;
    void createWithdrawalDidDeleteItemAtIndex(qint64 index) override;
    void createWithdrawalDidSelectWithholding() override;
    void createWithdrawalDidSelectAdditionalInfoAtIndex(qint64 index) override;
    void createWithdrawalDidSelectMemo() override;
    void createWithdrawalDidSelectTags() override;
    void createWithdrawalDidSelectAttachment() override;

    // The base's hooks.
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // The pickers' answers: the payee or an account of the resource picker (by its tag), the
    // pay-from sheet, and an expense of the expense list.
    void tableSelectDidSelectResource(qint64 pickerTag, const std::shared_ptr<Contact>& contact,
                                      const std::shared_ptr<Account>& account);
    void selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom) override;
    void expenseDidSelect(const std::shared_ptr<TransInvoice>& expense) override;

    // Hands the draft's values to the view and reloads it.
    void refreshCreateWithdrawalTable();

protected:
    void refreshForm() override { refreshCreateWithdrawalTable(); }

private:
    void loadDefaultPayFromAccount();
    void rebuildChoiceLists();
    void openExpenseLineEditor(const std::shared_ptr<TransItem>& line);
    QList<qint64> lineItemIDs() const;
    qint64 payeeID() const;

    platform::ui::WeakDelegate<CreateBankWithdrawalViewControllerDelegate> delegate_;
    CreateBankWithdrawalView* mView_ = nullptr;
    std::shared_ptr<TRXWithdrawal> transaction_;
    QStringList paymentForList_;
};
