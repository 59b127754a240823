#pragma once

#include "components/lk_date_picker_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/transaction/form/base_create_controller.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/product_header_view.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_production_list_view_controller.h"
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"
#include "screens/transaction/table/cells/product_table_view_cell.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/other_field_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>
#include <QtPlugin>

#include <memory>

class Account;
class OtherInfoTableView;
class OtherInforClass;
class Contact;
class Term;
class TitleContentObject;
class TransAttachment;
class TransInvoice;
class TransactionTag;
class TRXPurchase;
class Warehouse;

// The table entry form of one purchase order (variant 1) or purchase invoice (variant 0): the
// document header, the lines with their totals row, and the other information, in one table.
// A draft with a number edits its stored document; a draft converted from an order or a quote
// (and no number) creates the converted document; any other draft creates a new one, and after
// "create new" the form starts again on a fresh draft of the same kind.
//
// The form base owns the bar, the discard question, the save choices and the requests; the form
// fills the draft and reacts to the results. Every edit of the draft marks the form changed, so
// that leaving asks first. Its opener (CreateSaleQuoteViewControllerDelegate) hears of an edit
// (`onSuccessfullyCreatedSalesQuote`), of a plain create (`linkToDetail`) and, on leaving after
// "create new" saves, of the kind saved (`saveSuccessfullyWith`).
//
// Inputs, set before it loads: `setTransaction`, `setDelegate`.
class CreateNewPurchaseViewController : public BaseCreateController,
                                        public BaseCreateControllerProtocol,
                                        public platform::ui::TableViewDataSource,
                                        public platform::ui::TableViewDelegate,
                                        public InputTransactionTableViewCellDelegate,
                                        public LKDatePickerViewDelegate,
                                        public SelectProductionListViewControllerDelegate,
                                        public SelectEditProductViewControllerDelegate,
                                        public ProductHeaderViewDelegate,
                                        public ProductTableViewCellDelegate,
                                        public DiscountViewControllerDelegate,
                                        public DepositViewControllerDelegate,
                                        public WithholdingViewControllerDelegate,
                                        public OtherFieldViewControllerDelegate,
                                        public FooterOtherInfoViewDelegate,
                                        public HeaderTitleEditViewDelegate,
                                        public OtherInfoViewControllerDelegate,
                                        public TagsTableViewCellDelegate,
                                        public TourQuotation3ViewControllerDelegate,
                                        public CustomerListViewControllerDelegate,
                                        public SelectCustomerViewControllerDelegate,
                                        public SelectTermViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SelectProductionListViewControllerDelegate SelectEditProductViewControllerDelegate
                     TourQuotation3ViewControllerDelegate)
public:
    explicit CreateNewPurchaseViewController(QWidget* parent = nullptr);
    ~CreateNewPurchaseViewController() override;

    void setTransaction(const std::shared_ptr<TRXPurchase>& transaction);
    std::shared_ptr<TRXPurchase> transaction() const { return transaction_; }
    CreateSaleQuoteViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CreateSaleQuoteViewControllerDelegate* delegate) { delegate_ = delegate; }

    OtherInfoTableView* tableview() const { return tableview_; }
    QWidget* viewGreen() const { return viewGreen_; }
    std::shared_ptr<Account> accountDepositDefault() const { return accountDepositDefault_; }
    std::shared_ptr<Account> accountWithholdingDefault() const { return accountWithholdingDefault_; }
    const QList<std::shared_ptr<TitleContentObject>>& arrayTitleOfOtherInfo() const { return arrayTitleOfOtherInfo_; }
    const QList<std::shared_ptr<Term>>& arrayTerm() const { return arrayTerm_; }
    const QList<std::shared_ptr<TransactionTag>>& arrayTags() const { return arrayTags_; }
    const QList<std::shared_ptr<TransAttachment>>& arrayAttachments() const { return arrayAttachments_; }
    bool isSaveSuccessfully() const { return isSaveSuccessfully_; }
    LKDatePickerView* datePickerTransactionDate() const { return datePickerTransactionDate_; }
    LKDatePickerView* datePickerExpiryDate() const { return datePickerExpiryDate_; }

    // BaseCreateControllerProtocol
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    std::optional<qint64> variantTypeOfTransaction() override;
    std::optional<bool> isDataValid() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void isCheckSaveBefore() override;
    void releaseAllObject() override;

    // The table.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void scrollViewDidScroll(platform::ui::ScrollView* scrollView) override;
    // The band under the table's top at content offset `y`: shown below 100, as high as 100 - y.
    void updateBandForOffset(int y);

    // The header cell: vendor, dates, term and number.
    void selectCustomer() override;
    void selectTransactionDate() override;
    void selectExpiryDate() override;
    void selectTerm() override;
    void transactionNo(const QString& text) override;
    // The vendor list's or the confirmation pop-up's answer.
    void selectedContact(const std::shared_ptr<Contact>& contact) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;
    // The term picker's answer.
    void selectTerm(const std::shared_ptr<Term>& term) override;

    // Lines and warehouse.
    void selectProduct() override;
    void selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                     const std::shared_ptr<Warehouse>& warehouse) override;
    void editProductList() override;
    void editProduct(const QList<std::shared_ptr<TransItem>>& products, const std::shared_ptr<Warehouse>& warehouse);
    void selectedProducts(const QList<std::shared_ptr<TransItem>>& products,
                          const std::shared_ptr<Warehouse>& warehouse) override;
    void selectWarehouse() override;
    // The warehouse picker's answers (its tag is 18).
    void didSelectWarehouse(qint64 pickerTag, const std::shared_ptr<Warehouse>& warehouse);
    void didSelectNoWarehouse(qint64 pickerTag);

    // The totals row: the more-amount toggle (the add-line row is `selectProduct`).
    void reloadTableCell(bool isShowMoreAmount) override;
    // The extra amounts: each row of the totals row opens its sheet; the sheets' answers.
    void selectDiscount() override;
    void selectDeposit() override;
    void selectWithholding() override;
    void updated(const std::shared_ptr<TransMoreAmount>& discountTrans) override;
    void removeDiscount() override;
    void updatedDeposit(const std::shared_ptr<TransMoreAmount>& depositTrans) override;
    void removeDeposit() override;
    void updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans) override;
    void removeWithholding() override;
    // Whether the add-more entry hides: after a choice in the add-more chooser and after a removal.
    void isCheckAddMoreField();
    // The value discount of an edited invoice made from an order, scaled to its lines by the order
    // read in full. Kept when the order's net is 0.
    void getTransactionOriginDetail();
    // That discount for the order `origin` read in full; none when the order's net is 0.
    std::optional<double> getRecalculateDiscountFromTransaction(const TransInvoice& origin) const;

    // The add-more chooser and its answer (the title of the amount chosen).
    void addMoreBalance() override;
    void selectedOtherField(const QString& title) override;

    // The other information: the sub-form (from the section's footer or its header's edit button)
    // and its answer.
    void addOtherInfo() override;
    void editHeader() override;
    void changed(const std::shared_ptr<OtherInforClass>& info) override;
    void reloadTags() override;

    // The rows of the other information, rebuilt from the draft.
    void updateOtherInfoItem();

    // The tour overlay that scrolls the form.
    double getContentSizeHeight() override;
    void scrollTableTo(double offset) override;

    static constexpr qint64 kTagWarehouse = 18;
    static constexpr int kGreenBandHeight = 100;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void initData();
    void performAdditionalSetup();
    void createDefaultData();
    void getDefaultTermValue();
    void createDefaultNewTransaction();
    void initTableView();
    void getDefaultData();
    void reloadTableView();
    void reloadTableBySection(int section);
    bool isCreateMode() const;
    void setDueDateFromTerm();
    void applyAddMoreRuleOnLoad();

    std::shared_ptr<TRXPurchase> transaction_;
    platform::ui::WeakDelegate<CreateSaleQuoteViewControllerDelegate> delegate_;
    OtherInfoTableView* tableview_ = nullptr;
    QWidget* viewGreen_ = nullptr;
    std::shared_ptr<Account> accountDepositDefault_;
    std::shared_ptr<Account> accountWithholdingDefault_;
    QList<std::shared_ptr<TitleContentObject>> arrayTitleOfOtherInfo_;
    QList<std::shared_ptr<Term>> arrayTerm_;
    QList<std::shared_ptr<TransactionTag>> arrayTags_;
    QList<std::shared_ptr<TransAttachment>> arrayAttachments_;
    bool isSaveSuccessfully_ = false;
    QPointer<LKDatePickerView> datePickerTransactionDate_;
    QPointer<LKDatePickerView> datePickerExpiryDate_;
    bool isOpenTransactionDate_ = false;
    std::shared_ptr<TransInvoice> transactionDetail_;
    bool isDefaultDataRequested_ = false;
};
