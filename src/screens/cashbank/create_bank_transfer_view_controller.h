#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/cashbank/create_bank_transfer_view.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/transaction/form/grouped_form_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QStringList>

#include <memory>

class TRXTransfer;

// The bank transfer form: money moved from one of the company's accounts to another, new (from
// the cash and bank section's create menu, which is told of the created transfer) or the edit of
// a stored transfer. It refuses the same account on both sides and an amount that is not above 0;
// a new transfer starts with the first two accounts the service lists. Save, the discard prompt
// and the attachments are the form base's.
class CreateBankTransferViewController : public GroupedFormController,
                                         public CreateBankTransferViewDataSource,
                                         public CreateBankTransferViewDelegate,
                                         public SelectPaymentControllerDelegate {
    Q_OBJECT
public:
    explicit CreateBankTransferViewController(QWidget* parent = nullptr);
    ~CreateBankTransferViewController() override;

    // initWithTransaction: the draft; a draft with an identifier edits its stored transfer.
    void setTransaction(const std::shared_ptr<TRXTransfer>& transaction);
    std::shared_ptr<TRXTransfer> transaction() const { return transaction_; }
    // The opener told of a created transfer; none for an edit.
    CreateBankTransferViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBankTransferViewControllerDelegate* delegate) { delegate_ = delegate; }
    CreateBankTransferView* mView() const { return mView_; }
    bool shouldShowErrorDepositTo() const { return shouldShowErrorDepositTo_; }

    // BaseCreateControllerProtocol
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    std::optional<bool> isDataValid() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    // A failed update only reloads the rows (a failed create checks the deposit-to account first).
    void onFailureUpdatedTransactionWithError(const platform::Error& error, int responseCode) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // CreateBankTransferViewDataSource
    QDateTime dateOfTransaction() override;
    bool shouldShowAttachmentInfo() override;
    qint64 numberOfAdditionalInfo() override;
    QString titleOfAdditionalInfoAtIndex(qint64 index) override;
    bool shouldShowErrorDepositToAccount() override { return shouldShowErrorDepositTo_; }

    // CreateBankTransferViewDelegate
    void createTransferDidChangeTransactionNumber(const QString& number) override;
    void createTransferDidSelectTransferFrom() override;
    void createTransferDidSelectDepositTo() override;
    void createTransferDidChangeTransferAmount(const QString& text) override;
    void createTransferDidStartEditingTransferAmount() override;
    void createTransferDidFinishEditingTransferAmount() override;
    void createTransferDidSelectTransactionDate(const QDateTime& date) override;
    void createTransferDidSelectAdditionalInfoAtIndex(qint64 index) override;
    void createTransferDidSelectMemo() override;
    void createTransferDidSelectTags() override;
    void createTransferDidSelectAttachment() override;

    // The deposit-to sheet's pick.
    void selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom) override;

    // Shows the draft in the rows.
    void refreshCreateTransferTable();

protected:
    void refreshForm() override { refreshCreateTransferTable(); }
    void viewDidLoad() override;

private:
    void getDefaultAccounts();
    void buildAdditionalInfoList();

    std::shared_ptr<TRXTransfer> transaction_;
    CreateBankTransferView* mView_ = nullptr;
    platform::ui::WeakDelegate<CreateBankTransferViewControllerDelegate> delegate_;
    bool shouldShowErrorDepositTo_ = false;
};
