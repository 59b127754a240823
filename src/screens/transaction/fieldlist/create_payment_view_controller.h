#pragma once

#include "platform/ui/weak_delegate.h"
#include "screens/transaction/fieldlist/create_payment_view.h"
#include "screens/transaction/form/grouped_form_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QStringList>

#include <memory>

class TRXPayment;
class TransInvoice;
struct PickerItem;

// The payment form as a list of fields: records one payment against one document, a received
// payment of a sales document or a purchase payment of a purchase document, new or edited. The
// amount is typed into the list (the total and a percentage withholding follow at once); the
// account, payment method, withholding, memo and tags are changed on screens of their own,
// whose answers come back to this form only. The draft computes the amounts and builds the body;
// the base saves it.
class CreatePaymentViewController : public GroupedFormController,
                                    public CreatePaymentViewDataSource,
                                    public CreatePaymentViewDelegate {
    Q_OBJECT
public:
    explicit CreatePaymentViewController(QWidget* parent = nullptr);
    ~CreatePaymentViewController() override;

    // The draft to save; a number makes the form an edit form. A missing payment method is asked
    // for, and a new payment also asks for its default account.
    void initWithTransaction(const std::shared_ptr<TRXPayment>& transaction);
    CreatePaymentViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreatePaymentViewControllerDelegate* delegate) { delegate_ = delegate; }

    CreatePaymentView* mView() const { return mView_; }
    const std::shared_ptr<TRXPayment>& transaction() const { return transaction_; }

    // The view's questions.
    qint64 numberOfAdditionalInfo() override { return additionalInfoList_.size(); }
    QString titleOfAdditionalInfoAtIndex(qint64 index) override { return additionalInfoList_.value(index); }
    QString titleOfDepositTo() override;
    std::optional<QDateTime> dateOfPayment() override;
    bool shouldShowAttachmentInfo() override;

    // The view's messages.
    void createPaymentDidChangeInvoiceNumber(const QString& number) override;
    void createPaymentDidSelectPaymentDate(const QDateTime& date) override;
    void createPaymentDidSelectDepositAccount() override;
    void createPaymentDidSelectPaymentMethod() override;
    void createPaymentDidSelectWithholding() override;
    void createPaymentDidChangePaidAmount(const QString& amount) override;
    void createPaymentDidSelectAdditionalInfoAtIndex(qint64 index) override;
    void createPaymentDidFinishEditingPaymentAmount() override;
    void createPaymentDidStartEditingPaymentAmount() override;
    void createPaymentDidSelectMemo() override;
    void createPaymentDidSelectTags() override;
    void createPaymentDidSelectAttachment() override;

    // A choice of one of the form's pickers (by its tag, its select type), re-sent to the form
    // itself as the answer of that field.
    void tableSelectDidSelectResource(qint64 pickerTag, const PickerItem& item);

    // The base's hooks.
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureCreatedTransactionWithError(const platform::Error& error, int responseCode) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onFailureUpdatedTransactionWithError(const platform::Error& error, int responseCode) override;
    QStringList subEditorNotifications() override;
    void didSubmitSubEditorAnswer(const SubEditorAnswer& answer) override;

    // Hands the draft's values to the view and reloads it.
    void refreshCreatePaymentTable();

protected:
    void refreshForm() override { refreshCreatePaymentTable(); }
    void viewWillAppear(bool animated) override;

private:
    bool isPurchasePayment() const;
    void loadDefaults();
    void openPicker(qint64 selectType, qint64 selectedID);
    void showAmounts();

    platform::ui::WeakDelegate<CreatePaymentViewControllerDelegate> delegate_;
    CreatePaymentView* mView_ = nullptr;
    std::shared_ptr<TRXPayment> transaction_;
};
