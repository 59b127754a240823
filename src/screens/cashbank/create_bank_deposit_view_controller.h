#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/cashbank/create_bank_deposit_view.h"
#include "screens/pickers/account/select_payment_controller.h"
#include "screens/transaction/form/grouped_form_controller.h"

#include <QStringList>

#include <memory>

class CreateBankDepositViewControllerDelegate;
class TRXDeposit;
class TransItem;

// The bank deposit form: money received into one cash or bank account (the deposit-to account)
// from an optional payer, against credit lines on other accounts, with memo, tags, attachments
// and an optional number. It creates a new deposit or edits a stored one on a TRXDeposit draft,
// which computes the taxes and totals. Single fields are edited on the sub-editors and pickers,
// whose answers come back as the sub-editor notifications; the base saves, leaves and handles
// attachments.
class CreateBankDepositViewController : public GroupedFormController,
                                        public CreateBankDepositViewDataSource,
                                        public CreateBankDepositViewDelegate,
                                        public SelectPaymentControllerDelegate {
    Q_OBJECT
public:
    // `selectedItemIndex` while no line is open in the line editor.
    static constexpr qint64 kNoLine = kNoSelectedItem;

    explicit CreateBankDepositViewController(QWidget* parent = nullptr);
    ~CreateBankDepositViewController() override;

    // Takes the draft (a new one for none) and, for a new deposit, asks for the default
    // deposit-to account. A draft with an identifier edits its stored deposit.
    void initWithTransaction(const std::shared_ptr<TRXDeposit>& transaction);

    CreateBankDepositView* mView() const { return mView_; }
    const std::shared_ptr<TRXDeposit>& transaction() const { return transaction_; }
    // Told of a created deposit; none for an edit.
    CreateBankDepositViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateBankDepositViewControllerDelegate* delegate) { delegate_ = delegate; }

    // Writes every row from the draft and reloads the table.
    void refreshCreateDepositTable();

    // BaseCreateControllerProtocol
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // CreateBankDepositViewDataSource
    qint64 numberOfItems() override;
    QString titleOfItemAtIndex(qint64 index) override;
    QString subtotalOfItemAtIndex(qint64 index) override;
    QString detailOfItemAtIndex(qint64 index) override;
    QString taxOfItemAtIndex(qint64 index) override;
    qint64 numberOfAdditionalInfo() override;
    QString titleOfAdditionalInfoAtIndex(qint64 index) override;
    QDateTime dateOfTransaction() override;
    bool shouldShowErrorAddItem() override;
    bool shouldShowTax() override;
    bool shouldShowAttachmentInfo() override;

    // CreateBankDepositViewDelegate
    void createDepositDidChangeTransactionNumber(const QString& number) override;
    void createDepositDidSelectPayer() override;
    void createDepositDidSelectTransactionDate(const QDateTime& date) override;
    void createDepositDidSelectDepositTo() override;
    void createDepositDidSelectAddItem() override;
    void createDepositDidSelectItemAtIndex(qint64 index) override;
    void createDepositDidDeleteItemAtIndex(qint64 index) override;
    void createDepositDidSelectAdditionalInfoAtIndex(qint64 index) override;
    void createDepositDidSelectMemo() override;
    void createDepositDidSelectTags() override;
    void createDepositDidSelectAttachment() override;

    // The deposit-to account sheet
    void selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom) override;

protected:
    void refreshForm() override { refreshCreateDepositTable(); }

private:
    void configureAdditionalInfoList();
    void getDefaultDepositToAccount();
    std::shared_ptr<TransItem> lineAt(qint64 index) const;

    CreateBankDepositView* mView_ = nullptr;
    std::shared_ptr<TRXDeposit> transaction_;
    platform::ui::WeakDelegate<CreateBankDepositViewControllerDelegate> delegate_;
};
