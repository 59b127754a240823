#pragma once

#include "components/lk_date_picker_view.h"
#include "components/tour_parts_source.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/pickers/older_picker_delegates.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/form/product_header_view.h"
#include "screens/transaction/lines/select_edit_product_view_controller.h"
#include "screens/transaction/lines/select_product_list_controller.h"
#include "screens/transaction/table/base_create_sale_controller.h"
#include "screens/transaction/table/cells/input_transaction_table_view_cell.h"
#include "screens/transaction/table/cells/product_table_view_cell.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/other_field_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"

#include <QList>
#include <QPointer>

#include <memory>

class Account;
class OtherInfoTableView;
class OtherInforClass;
class Term;
class TitleContentObject;
class TransInvoice;
class TransItem;
class TRXInvoiceSales;
class Warehouse;

// The table form of a sales quote, order or invoice (the draft's variant: 2, 1 or 0): new, edited
// (a draft with a number) or converted from a stored quote or order (a draft with an origin and no
// number). One table of three sections: the header cell (customer, number, dates, term), the lines
// with the totals cell, and the other information (addresses, shipping, message, memo,
// reference, tags, attachments). Its pickers, sheets and sub-form are presented over it and answer
// through their delegate interfaces; the warehouse picker is pushed.
//
// At load a new document takes the company's default message and term; an edited or converted one
// shows its other information, refreshes its lines' stock and shows its extra amounts. The form
// then looks up, one after another, the default deposit account, the default withholding account
// and the terms. Saving goes through the base: an edit is sent at once, a create after the save
// choice of its kind; afterwards the form resets itself (create new), tells its delegate to send
// the document by e-mail or to show it, or, after an edit, closes. Every change the user makes to
// the document marks the form changed, so that leaving asks first.
class CreateSaleQuoteViewController : public BaseCreateSaleController,
                                      public BaseCreateControllerProtocol,
                                      public platform::ui::TableViewDataSource,
                                      public platform::ui::TableViewDelegate,
                                      public InputTransactionTableViewCellDelegate,
                                      public LKDatePickerViewDelegate,
                                      public FooterOtherInfoViewDelegate,
                                      public HeaderTitleEditViewDelegate,
                                      public OtherInfoViewControllerDelegate,
                                      public TagsTableViewCellDelegate,
                                      public CSATSpecialViewControllerDelegate,
                                      public TourQuotation3ViewControllerDelegate,
                                      public ProductTableViewCellDelegate,
                                      public ProductHeaderViewDelegate,
                                      public SelectProductListControllerDelegate,
                                      public SelectEditProductViewControllerDelegate,
                                      public OtherFieldViewControllerDelegate,
                                      public DiscountViewControllerDelegate,
                                      public DepositViewControllerDelegate,
                                      public WithholdingViewControllerDelegate,
                                      public TourPartsSource,
                                      public CustomerListViewControllerDelegate,
                                      public SelectCustomerViewControllerDelegate,
                                      public SelectTermViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CSATSpecialViewControllerDelegate TourQuotation3ViewControllerDelegate
                     SelectProductListControllerDelegate SelectEditProductViewControllerDelegate TourPartsSource)

public:
    enum Section { SectionHeader = 0, SectionLines = 1, SectionOtherInfo = 2 };
    // Heights of the section views: the lines header of a quote (title only) and of an order or
    // invoice (with the warehouse row), the other-info header and footer.
    static constexpr int kLinesHeaderQuoteHeight = 56;
    static constexpr int kLinesHeaderHeight = 104;
    static constexpr int kOtherInfoHeaderHeight = 56;
    static constexpr int kOtherInfoFooterHeight = 48;
    // The band behind the top of the table: gone once the table has scrolled this far.
    static constexpr int kGreenBandHeight = 100;
    // The tag of the warehouse picker.
    static constexpr qint64 kWarehousePickerTag = 18;

    // A row of the other-info section.
    struct OtherInfoRow {
        QString title;
        QString content;
    };

    explicit CreateSaleQuoteViewController(QWidget* parent = nullptr);
    ~CreateSaleQuoteViewController() override;

    // --- Inputs, set before the form loads ---
    // The draft: none makes a new one of `variantType`.
    std::shared_ptr<TRXInvoiceSales> transaction() const { return transaction_; }
    void setTransaction(const std::shared_ptr<TRXInvoiceSales>& transaction) { transaction_ = transaction; }
    // The kind of the drafts the form makes itself (TransactionVariantType; 0 unless set).
    qint64 variantType() const { return variantType_; }
    void setVariantType(qint64 variantType) { variantType_ = variantType; }
    // The opener, told when it adopts CreateSaleQuoteViewControllerDelegate.
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }
    // Opened by the sales-quote tour: its next steps show over the form.
    bool isFromTour() const { return isFromTour_; }
    void setIsFromTour(bool fromTour) { isFromTour_ = fromTour; }

    // --- State ---
    platform::ui::TableView* tableview() const;
    QWidget* viewGreen() const { return viewGreen_; }
    // TourPartsSource: the header cell, the first line's box, the subtotal row, the other-info
    // footer and the navigation bar, as the quote tour's steps point at them.
    QWidget* tourPart(TourPart part) const override;
    std::optional<std::pair<int, int>> tourPartScrollRange(TourPart part) const override;
    const QList<OtherInfoRow>& arrayTitleOfOtherInfo() const { return arrayTitleOfOtherInfo_; }
    const QList<std::shared_ptr<Term>>& arrayTerm() const { return arrayTerm_; }
    const QList<std::shared_ptr<TransactionTag>>& arrayTags() const { return arrayTags_; }
    const QList<std::shared_ptr<TransAttachment>>& arrayAttachments() const { return arrayAttachments_; }
    bool isSaveSuccessfully() const { return isSaveSuccessfully_; }
    std::shared_ptr<Account> accountDepositDefault() const { return accountDepositDefault_; }
    std::shared_ptr<Account> accountWithholdingDefault() const { return accountWithholdingDefault_; }
    std::shared_ptr<TransInvoice> transactionDetail() const { return transactionDetail_; }
    bool isOpenTransactionDate() const { return isOpenTransactionDate_; }

    // --- BaseCreateControllerProtocol ---
    QString titleOfCreatePage() override;
    std::shared_ptr<Transaction> dataOfTransaction() override;
    std::optional<qint64> variantTypeOfTransaction() override;
    std::optional<bool> isDataValid() override;
    void onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document) override;
    void isCheckSaveBefore() override;
    void releaseAllObject() override;

    // --- The header cell ---
    void selectCustomer() override;
    void selectTransactionDate() override;
    void selectExpiryDate() override;
    void selectTerm() override;
    void transactionNo(const QString& number) override;
    // The customer picker's answer (either picker).
    void selectedContact(const std::shared_ptr<Contact>& contact) override;
    // The term picker's answer.
    void selectTerm(const std::shared_ptr<Term>& term) override;
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& startDate,
                                                        const QDateTime& endDate) override;

    // --- Other information ---
    void addOtherInfo() override;
    void editHeader() override { addOtherInfo(); }
    void changed(const std::shared_ptr<OtherInforClass>& info) override;
    void reloadTags() override;
    void setupListOtherInfo();

    // --- The survey and the tour ---
    void closeCSATScreen(bool isSent) override;
    double getContentSizeHeight() override;
    void scrollTableTo(double offset) override;

    // --- Lines, warehouse, stock ---
    void selectProduct() override;
    void reloadTableCell(bool isShowMoreAmount) override;
    void addMoreBalance() override;
    void selectDiscount() override;
    void selectDeposit() override;
    void selectWithholding() override;
    void editProductList() override;
    void selectWarehouse() override;
    void selectProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse) override;
    void selectedProducts(const QList<std::shared_ptr<TransItem>>& products,
                          const std::shared_ptr<Warehouse>& warehouse) override;
    // The warehouse picker's answers (a picker of another tag changes nothing).
    void didSelectWarehouse(qint64 tag, const std::shared_ptr<Warehouse>& warehouse);
    void didSelectNoWarehouse(qint64 tag);
    void updateSelectedProductsStockApi();

    // --- Extra amounts ---
    void selectedOtherField(const QString& title) override;
    void updated(const std::shared_ptr<TransMoreAmount>& discountTrans) override;
    void removeDiscount() override;
    void updatedDeposit(const std::shared_ptr<TransMoreAmount>& depositTrans) override;
    void removeDeposit() override;
    void updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans) override;
    void removeWithholding() override;
    // Hides the totals cell's add-more row once every extra amount the kind allows is shown.
    void applyAddMoreRule();

    // --- The table ---
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void scrollViewDidScroll(platform::ui::ScrollView* scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void build();
    void setupInitialData();
    void setupDefaultData();
    void applyDefaultTerm();
    void setupExtraAmountsAtLoad();
    void rescaleDiscountFromOrigin();
    void setupTable();
    void openTourStep3();
    void getDefaultDepositAccount();
    void getDefaultWithholdingAccount();
    void getTerms();
    void resetForNewDocument();
    void releaseObjectAfterBack();
    void markChanged() { setIsValueChanged(true); }
    void reloadSection(int section);
    void reloadAll();
    void openLineEditor(const QList<std::shared_ptr<TransItem>>& lines, const std::shared_ptr<Warehouse>& warehouse);
    CreateSaleQuoteViewControllerDelegate* delegate() const;

    std::shared_ptr<TRXInvoiceSales> transaction_;
    qint64 variantType_ = 0;
    QPointer<QObject> delegate_;
    bool isFromTour_ = false;
    QList<OtherInfoRow> arrayTitleOfOtherInfo_;
    QList<std::shared_ptr<Term>> arrayTerm_;
    QList<std::shared_ptr<TransactionTag>> arrayTags_;
    QList<std::shared_ptr<TransAttachment>> arrayAttachments_;
    bool isSaveSuccessfully_ = false;
    std::shared_ptr<Account> accountDepositDefault_;
    std::shared_ptr<Account> accountWithholdingDefault_;
    QPointer<LKDatePickerView> transactionDatePicker_;
    QPointer<LKDatePickerView> expiryDatePicker_;
    bool isOpenTransactionDate_ = false;
    std::shared_ptr<TransInvoice> transactionDetail_;

    QWidget* viewGreen_ = nullptr;
    OtherInfoTableView* tableview_ = nullptr;
};
