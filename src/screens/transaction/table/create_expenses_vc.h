#pragma once

#include "components/lk_date_picker_view.h"
#include "platform/ui/table_view.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/transaction/form/base_create_controller.h"
#include "screens/transaction/form/product_header_view.h"
#include "screens/transaction/lines/edit_expenses_item_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"
#include "screens/transaction/table/cells/product_table_view_cell.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"

#include <QPointer>

#include <memory>

class Account;
class Contact;
class CreateExpensesViewModel;
class OtherInfoTableView;
class PaymentMethod;
struct PickerItem;
class TableSelectViewController;
class Term;
class TitleContentObject;
class TransactionTag;
class TransAttachment;
class TRXExpense;

// The table form on which an expense is created or edited: one table with the header row (number,
// vendor, dates, pay later with term and due date, payment method, pay-from account), the expense
// lines with the lines-and-totals row, and the other information with a footer that adds to it.
// The base runs the bar, the save (validation, the create choice, the request) and leaving; this
// form gives it the draft and reacts to its cells, the pickers and the results.
//
// At start it fetches, one after the other, the accounts (the first is the default withholding and
// pay-from account), the payment terms (a "net 30" one is the default term) and the payment methods
// (the first is the default); a failed step is asked again after a pause a few times, then the
// failure shows and the form stays usable without the defaults.
class CreateExpensesVC : public BaseCreateController,
                         public BaseCreateControllerProtocol,
                         public platform::ui::TableViewDataSource,
                         public platform::ui::TableViewDelegate,
                         public InputTransactionTableViewCellDelegate,
                         public ProductHeaderViewDelegate,
                         public HeaderTitleEditViewDelegate,
                         public FooterOtherInfoViewDelegate,
                         public TagsTableViewCellDelegate,
                         public ProductTableViewCellDelegate,
                         public LKDatePickerViewDelegate,
                         public SelectProductListControllerDelegate,
                         public EditExpensesItemViewControllerDelegate,
                         public CSATSpecialViewControllerDelegate,
                         public WithholdingViewControllerDelegate,
                         public OtherInfoPaymentViewControllerDelegate,
                         public TourExpenseViewControllerDelegate,
                         public CustomerListViewControllerDelegate,
                         public SelectTermViewControllerDelegate,
                         public SelectedItemPopupViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectProductListControllerDelegate EditExpensesItemViewControllerDelegate
                     CSATSpecialViewControllerDelegate TourExpenseViewControllerDelegate)
public:
    // How often a failed start-up lookup is sent again, and after what pause.
    static constexpr int kLookupRetries = 3;
    static constexpr int kLookupRetryMs = 2000;
    // The height of the coloured band behind the top of the table, at rest.
    static constexpr int kGreenViewHeight = 100;

    explicit CreateExpensesVC(QWidget* parent = nullptr);
    ~CreateExpensesVC() override;

    // Set by the opener before the view loads. A draft with a number is an edit; none is a new
    // expense.
    const std::shared_ptr<TRXExpense>& transaction() const { return transaction_; }
    void setTransaction(const std::shared_ptr<TRXExpense>& transaction) { transaction_ = transaction; }
    // The opener, told `saveSuccessfully` and `linkToDetail` when it adopts
    // CreateSaleQuoteViewControllerDelegate.
    QObject* delegate() const { return delegate_; }
    void setDelegate(QObject* delegate) { delegate_ = delegate; }
    // The opener asks for the form-steps tour over this screen.
    bool isOpenTour() const { return isOpenTour_; }
    void setIsOpenTour(bool open) { isOpenTour_ = open; }

    platform::ui::TableView* tableview() const;
    QWidget* viewGreen() const { return viewGreen_; }
    int constraintHeightOfGreenView() const { return constraintHeightOfGreenView_; }
    bool isShowMoreAmount() const { return isShowMoreAmount_; }
    bool isSaveSuccessfully() const { return isSaveSuccessfully_; }
    bool isOpenTransactionDate() const { return isOpenTransactionDate_; }
    const QList<std::shared_ptr<TitleContentObject>>& arrayTitleOfOtherInfo() const { return arrayTitleOfOtherInfo_; }
    const QList<std::shared_ptr<Term>>& arrayTerm() const { return arrayTerm_; }
    const QList<std::shared_ptr<TransactionTag>>& arrayTags() const { return arrayTags_; }
    const QList<std::shared_ptr<TransAttachment>>& arrayAttachments() const { return arrayAttachments_; }
    const std::shared_ptr<Account>& accountWithholdingDefault() const { return accountWithholdingDefault_; }
    const std::shared_ptr<PaymentMethod>& paymentMethodDefault() const { return paymentMethodDefault_; }
    const std::shared_ptr<TransInvoice>& transactionDetail() const { return transactionDetail_; }
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }

    // BaseCreateControllerProtocol
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    std::optional<bool> isDataValid() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void isCheckSaveBefore() override;

    // The header row
    void selectCustomer() override;
    void selectTransactionDate() override;
    void selectExpiryDate() override;
    void selectTerm() override;
    void transactionNo(const QString& number) override;
    void updatePayLater(bool isPayLater) override;
    void selectPayFrom() override;
    void selectPaymentMethod() override;

    // The lines header, the other-info header and footer, the tags row
    void editProductList() override;
    void selectWarehouse() override {}
    void editHeader() override;
    void addOtherInfo() override;
    void reloadTags() override;
    // The other-info sub-form's edited copy of the expense: memo, tags, attachments, address.
    void changed(const std::shared_ptr<Transaction>& copy) override;

    // The totals row
    void selectProduct() override;
    // Opens the account-line picker.
    void createExpenseDidSelectAddExpense();
    void reloadTableCell(bool isShowMoreAmount) override;
    void selectWithholding() override;
    void updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholding) override;

    // The choosers' answers
    void selectedContact(const std::shared_ptr<Contact>& contact) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    void selectTerm(const std::shared_ptr<Term>& term) override;
    void selectedItem(const QVariant& item, qint64 type) override;
    // The pay-from chooser's answer: the chosen account.
    void tableSelectViewControllerDidSelectResource(TableSelectViewController* picker, const PickerItem& resource);
    void didSelectPayFromAccount(const std::shared_ptr<Account>& account);
    void selectProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse) override;
    void selectedItems(const QList<std::shared_ptr<TransItem>>& items) override;
    void closeCSATScreen(bool isSent) override;

    // The form-steps tour
    double getContentSizeHeight() override;
    void scrollTableTo(double offset) override;
    void backStep() override;
    void closeStep() override {}

    // Back to a new, empty expense after a "create new" save.
    void createDefaultNewTransaction();
    void updateOtherInfoItem();
    // The first fetched term whose lower-cased name holds `name` becomes the draft's term; none
    // found leaves it as it was.
    void updateTermDefault(const QString& name);

    // TableViewDataSource
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    // TableViewDelegate
    void scrollViewDidScroll(platform::ui::ScrollView* scrollView) override;
    // The band for the table's vertical offset `y`: shown below 100 points of scroll, 100 - y high.
    void layoutGreenView(int y);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void initData();
    // The default-term rule, then (editing) the other-info rows.
    void performAdditionalSetup();
    void initTableView();
    void createDefaultData();
    void getWithholdingAccount(int attempt = 0);
    void getTermApi(int attempt = 0);
    void getDefaultPaymentMethod(int attempt = 0);
    // Runs `retry` after a pause while attempts are left; otherwise shows the failure.
    void retryLookup(int attempt, const std::optional<platform::Error>& error, std::function<void(int)> retry);
    void getDefaultTermValue();
    void openTourStep2();
    // Opens the satisfaction prompt of `type` over the form; false when none could open.
    bool openCSAT(qint64 type);
    void releaseObjectAfterBack();
    void editProduct(const QList<std::shared_ptr<TransItem>>& items);
    void reloadWholeTable();
    void reloadSection(int section);
    void markChanged();
    void endEditing();
    // The form's view model when it is one of the expense form's (a test's fake), else the real one.
    const CreateExpensesViewModel& lookups() const;

    std::shared_ptr<TRXExpense> transaction_;
    QPointer<QObject> delegate_;
    bool isOpenTour_ = false;
    bool isShowMoreAmount_ = true;
    bool isSaveSuccessfully_ = false;
    bool isOpenTransactionDate_ = true;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo_;
    QList<std::shared_ptr<Term>> arrayTerm_;
    QList<std::shared_ptr<TransactionTag>> arrayTags_;
    QList<std::shared_ptr<TransAttachment>> arrayAttachments_;
    std::shared_ptr<Account> accountWithholdingDefault_;
    std::shared_ptr<PaymentMethod> paymentMethodDefault_;
    std::shared_ptr<TransInvoice> transactionDetail_;
    QPointer<LKDatePickerView> datePickerTransactionDate_;
    OtherInfoTableView* tableview_ = nullptr;
    QWidget* viewGreen_ = nullptr;
    int constraintHeightOfGreenView_ = kGreenViewHeight;
};
