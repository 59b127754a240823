#pragma once

#include "components/lk_date_picker_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/transaction/form/base_create_controller.h"
#include "screens/transaction/form/product_header_view.h"
#include "screens/transaction/table/cells/create_balance_payment_cell.h"
#include "screens/transaction/table/cells/input_payment_cell.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"

#include <QList>
#include <QPointer>

#include <memory>

class Account;
class OtherInfoTableView;
class CreatePaymentViewControllerDelegate;
class TRXPayment;
class TransAttachment;
class TransactionTag;
class TitleContentObject;

// The table form of one payment against one document: received for a sales invoice (payment
// type 0, into a deposit-to account) or made for a purchase invoice (type 1, from a pay-from
// account). A header row (number, paid document, contact, date, account, method), an amounts row
// (balance due, amount paid, withholding, total) and the other-info block (memo, tags,
// attachments, edited in the payment other-info sub-form). A draft with a number edits the stored
// payment. New payments start with the first payment method, cash or bank account and
// withholding account the service lists. Every edit of the draft marks the form changed, so
// leaving asks first.
class CreateSalesReceiveViewController : public BaseCreateController,
                                         public BaseCreateControllerProtocol,
                                         public platform::ui::TableViewDataSource,
                                         public platform::ui::TableViewDelegate,
                                         public HeaderTitleEditViewDelegate,
                                         public FooterOtherInfoViewDelegate,
                                         public InputPaymentCellDelegate,
                                         public CreateBalancePaymentCellDelegate,
                                         public WithholdingViewControllerDelegate,
                                         public TagsTableViewCellDelegate,
                                         public LKDatePickerViewDelegate,
                                         public OtherInfoPaymentViewControllerDelegate,
                                         public SelectedItemPopupViewControllerDelegate {
    Q_OBJECT
public:
    static constexpr int kBandHeight = 100;

    explicit CreateSalesReceiveViewController(QWidget* parent = nullptr);
    ~CreateSalesReceiveViewController() override;

    // Set by the opener before the form loads.
    std::shared_ptr<TRXPayment> transaction;
    CreatePaymentViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreatePaymentViewControllerDelegate* delegate) { delegate_ = delegate; }

    const QList<std::shared_ptr<TransactionTag>>& arrayTags() const { return arrayTags_; }
    const QList<std::shared_ptr<TransAttachment>>& arrayAttachments() const { return arrayAttachments_; }
    // The titles of the other-info rows, in order.
    QStringList otherInfoTitles() const;
    const std::shared_ptr<Account>& accountWithholdingDefault() const { return accountWithholdingDefault_; }
    OtherInfoTableView* tableview() const { return tableview_; }
    QWidget* viewGreen() const { return viewGreen_; }
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }

    // BaseCreateControllerProtocol
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;

    // The table
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void scrollViewDidScroll(platform::ui::ScrollView* scrollView) override;

    // The header row
    void transactionNo(const QString& number) override;
    void selectPaymentDate() override;
    void selectDepositTo() override;
    void selectPaymentMethod() override;
    // A choice of the pull-up picker: 1 a cash or bank account, 12 a payment method.
    void selectedItem(const QVariant& item, qint64 type) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

    // The amounts row and its sheets
    void selectPaymentAmount() override;
    void updatedPaymentAmount(double amount);
    void selectWithholding() override;
    void updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans) override;
    void removeWithholding() override;

    // The other-info block
    void addOtherInfo() override;
    void editHeader() override { addOtherInfo(); }
    void changed(const std::shared_ptr<Transaction>& copy) override;
    void reloadTags() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void initData();
    void initTableView();
    void performAdditionalSetup();
    void getDefaultPaymentMethod();
    void getDefaultDepositAccount();
    void getWithholdingAccount();
    void updateOtherInfoItem();
    void writeOtherInfoIntoDraft();
    void reloadSection(int section);
    void reloadTable();
    // An edit of the draft: leaving now asks first.
    void markChanged() { setIsValueChanged(true); }

    QList<std::shared_ptr<TransactionTag>> arrayTags_;
    QList<std::shared_ptr<TransAttachment>> arrayAttachments_;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo_;
    std::shared_ptr<Account> accountWithholdingDefault_;
    OtherInfoTableView* tableview_ = nullptr;
    QWidget* viewGreen_ = nullptr;
    QPointer<LKDatePickerView> datePickerTransactionDate_;
    platform::ui::WeakDelegate<CreatePaymentViewControllerDelegate> delegate_;
};
