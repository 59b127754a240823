#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/cashbank/create_bank_withdrawal_view.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/transaction/form/base_create_controller.h"
#include "screens/transaction/form/cells/ct_attachment_table_cell.h"

#include <QStringList>

#include <limits>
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
class CreateBankWithdrawalViewController : public BaseCreateController,
                                           public BaseCreateControllerProtocol,
                                           public CreateBankWithdrawalViewDataSource,
                                           public CreateBankWithdrawalViewDelegate,
                                           public SelectPaymentControllerDelegate,
                                           public CTAttachmentTableCellDataSource,
                                           public CTAttachmentTableCellDelegate,
                                           public CTExpenseListViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CTExpenseListViewControllerDelegate)
public:
    // `selectedItemIndex` while no line's editor is open: a line that arrives then is new.
    static constexpr qint64 kNoSelectedItem = std::numeric_limits<qint64>::max();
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
    qint64 selectedItemIndex() const { return selectedItemIndex_; }
    bool isItemError() const { return isItemError_; }
    const QStringList& paymentForList() const { return paymentForList_; }
    const QStringList& additionalInfoList() const { return additionalInfoList_; }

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
    void onSuccessfullyUploadedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;
    void onSuccessfullyDeletedAttachment(qint64 attachmentID) override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureUpdatedTransactionWithError(const platform::Error& error, int responseCode) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // The pickers' answers: the payee or an account of the resource picker (by its tag), the
    // pay-from sheet, and an expense of the expense list.
    void tableSelectDidSelectResource(qint64 pickerTag, const std::shared_ptr<Contact>& contact,
                                      const std::shared_ptr<Account>& account);
    void selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom) override;
    void expenseDidSelect(const std::shared_ptr<TransInvoice>& expense) override;

    // The attachment strip.
    int numberOfAttachments() override;
    QString titleOfAttachmentAtIndex(int index) override;
    QUrl imageURLOfAttachmentAtIndex(int index) override;
    bool isAttachmentTypeImageAtIndex(int index) override;
    QString extensionOfAttachmentAtIndex(int index) override;
    void attachmentDidClickAdd() override;
    void attachmentDidSelectAtIndex(int index) override;
    void attachmentDidClickDeleteAtIndex(int index) override;

    // Hands the draft's values to the view and reloads it.
    void refreshCreateWithdrawalTable();

protected:
    void viewWillAppear(bool animated) override;

private:
    void loadDefaultPayFromAccount();
    void rebuildChoiceLists();
    void applyItemAnswer(const SubEditorAnswer& answer);
    void openAccountLineEditor(const std::shared_ptr<TransItem>& line);
    void openExpenseLineEditor(const std::shared_ptr<TransItem>& line);
    QList<qint64> lineItemIDs() const;
    qint64 payeeID() const;

    platform::ui::WeakDelegate<CreateBankWithdrawalViewControllerDelegate> delegate_;
    CreateBankWithdrawalView* mView_ = nullptr;
    std::shared_ptr<TRXWithdrawal> transaction_;
    qint64 selectedItemIndex_ = kNoSelectedItem;
    // The line whose editor is open, to know it again when the answer comes.
    std::shared_ptr<TransItem> selectedItem_;
    QStringList paymentForList_;
    QStringList additionalInfoList_;
    bool isItemError_ = false;
};
