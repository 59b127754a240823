#pragma once

#include "components/lk_date_picker_view.h"
#include "components/tour_parts_source.h"
#include "models/menu_enums.h"
#include "models/trans_more_amount_object.h"
#include "platform/ui/table_view.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/cells/tags_table_view_cell.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/transaction/form/base_edit_controller.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/product_header_view.h"
#include "screens/transaction/rows/product_other_field_cell.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class Account;
class BaseScreenView;
class CompanyViewModel;
class OtherInfoTableView;
class Contact;
class ContactViewModel;
class CreateTransactionViewModel;
class LKButton;
class QPushButton;
class QLabel;
class PaymentMethod;
class Term;
class TRXCreateNormal;
class TransInvoice;
class TransItem;
class Warehouse;
struct OtherInforObject;

// The opener of the entry form, told about each stored document: whether it was an edit, and
// whether to open its e-mail screen or its detail screen now.
class CreateTransactionControllerDelegate {
public:
    virtual ~CreateTransactionControllerDelegate() = default;
    virtual void onSuccess(const std::shared_ptr<TransInvoice>& document, bool isEdit, bool isOpenEmail,
                           bool isOpenDetail) = 0;
};
Q_DECLARE_INTERFACE(CreateTransactionControllerDelegate, "CreateTransactionControllerDelegate")

// What the sales-quote tour's step over the entry form asks of it: its table's height and a scroll.
class TourQuotation3ControllerDelegate {
public:
    virtual ~TourQuotation3ControllerDelegate() = default;
    virtual double getTableContentSizeHeight() = 0;
    virtual void scrollTableViewTo(double offset) = 0;
};
Q_DECLARE_INTERFACE(TourQuotation3ControllerDelegate, "TourQuotation3ControllerDelegate")

// The same, as the older sales-quote and expense tour overlays ask it.
class TourQuotation3ViewControllerDelegate {
public:
    virtual ~TourQuotation3ViewControllerDelegate() = default;
    virtual double getContentSizeHeight() = 0;
    virtual void scrollTableTo(double offset) = 0;
};
Q_DECLARE_INTERFACE(TourQuotation3ViewControllerDelegate, "TourQuotation3ViewControllerDelegate")

// The entry form of sales invoices (1), orders (3) and quotes (20), purchase invoices (9) and
// orders (16), expenses (4) and received (2) and purchase (10) payments, new or edited. It owns
// its draft for its whole life and shows it as one table: the header (contact, dates, term,
// accounts), the lines or the payment with the totals, and the other information. Its pickers
// and editors come through CreateTransactionHooks; every change made through them marks the form
// changed, and going back with changes asks first.
//
// When it loads it fills a new document with the company's term and message, then asks the
// service, one request after another, for the default accounts, the terms and the payment
// methods its kind needs; each answer fills what the draft still lacks.
class CreateTransactionController : public BaseEditController,
                                    public BaseEditControllerDelegate,
                                    public platform::ui::TableViewDataSource,
                                    public platform::ui::TableViewDelegate,
                                    public LKDatePickerViewDelegate,
                                    public ProductHeaderViewDelegate,
                                    public HeaderTitleEditViewDelegate,
                                    public FooterOtherInfoViewDelegate,
                                    public ProductOtherFieldCellDelegate,
                                    public TagsTableViewCellDelegate,
                                    public PhotoListTableViewCellDelegate,
                                    public CSATSpecialViewControllerDelegate,
                                    public TourQuotation3ControllerDelegate,
                                    public TourQuotation3ViewControllerDelegate,
                                    public TourExpenseStep2ControllerDelegate,
                                    public TourExpenseViewControllerDelegate,
                                    public TourPartsSource {
    Q_OBJECT
    Q_INTERFACES(CSATSpecialViewControllerDelegate TourQuotation3ControllerDelegate TourQuotation3ViewControllerDelegate
                     TourExpenseStep2ControllerDelegate TourExpenseViewControllerDelegate TourPartsSource)
    Q_PROPERTY(std::shared_ptr<TRXCreateNormal> transaction READ transaction WRITE setTransaction)
    Q_PROPERTY(bool isFromTour READ isFromTour WRITE setFromTour)
    Q_PROPERTY(QObject* delegate READ delegateObject WRITE setDelegateObject)

public:
    // The table's sections.
    enum Section { SectionHeader = 0, SectionLines = 1, SectionOtherInfo = 2 };
    // Heights of the section views: the lines header with and without its warehouse row, the
    // other-info header and footer. A section without a view has none.
    static constexpr int kLinesHeaderHeight = 104;
    static constexpr int kLinesHeaderTitleHeight = 56;
    static constexpr int kOtherInfoHeaderHeight = 56;
    static constexpr int kOtherInfoFooterHeight = 48;
    // The height of the band behind the top of the table before it scrolls.
    static constexpr int kGreenBandHeight = 100;

    // A row of the other-info section; its type picks how it is drawn.
    struct OtherInfoRow {
        QString title;
        QString content;
        HeaderInfoType type = HeaderInfoType::none;
    };

    explicit CreateTransactionController(QWidget* parent = nullptr);
    ~CreateTransactionController() override;

    // A test hands a fake before the screen loads.
    void setViewModel(std::unique_ptr<CreateTransactionViewModel> viewModel);
    // The term and payment-method lists of the defaults come from the company's view model.
    void setCompanyViewModel(std::unique_ptr<CompanyViewModel> companyVM);
    // The client of its deposit-to and withholding account look-ups; a test hands a fake.
    void setContactViewModel(std::unique_ptr<ContactViewModel> contactViewModel);

    std::shared_ptr<TRXCreateNormal> transaction() const { return transaction_; }
    void setTransaction(const std::shared_ptr<TRXCreateNormal>& transaction) { transaction_ = transaction; }
    bool isFromTour() const { return isFromTour_; }
    void setFromTour(bool fromTour) { isFromTour_ = fromTour; }
    QObject* delegateObject() const { return delegate_; }
    void setDelegateObject(QObject* delegate) { delegate_ = delegate; }

    const QList<std::shared_ptr<Term>>& termList() const { return termList_; }
    const QList<OtherInfoRow>& listOtherInfo() const { return listOtherInfo_; }
    bool isSaveSuccessfully() const { return isSaveSuccessfully_; }
    std::shared_ptr<TransInvoice> tempDataCreated() const { return tempDataCreated_; }
    std::shared_ptr<Account> depositAccountDefault() const { return depositAccountDefault_; }
    std::shared_ptr<Account> withholdingAccountDefault() const { return withholdingAccountDefault_; }
    std::shared_ptr<PaymentMethod> paymentMethodDefault() const { return paymentMethodDefault_; }
    bool isUseTaxInclusive() const { return isUseTaxInclusive_; }
    bool isOpenTransactionDate() const { return isOpenTransactionDate_; }
    platform::ui::TableView* tableView() const;
    QWidget* greenBand() const { return viewGreen_; }
    // The main view under the bar; its spinner shows while a default list loads.
    BaseScreenView* vMain() const { return vMain_; }

    // --- Buttons ---
    void backAction();
    void createAction();

    // The satisfaction prompt closed: the form goes on with the stored document.
    void closeCSATScreen(bool isSent) override;

    // The guided tours over the form: they measure the table's content, scroll it (animated) and
    // may step back to the expenses section.
    double getTableContentSizeHeight() override;
    void scrollTableViewTo(double offset) override;
    double getContentSizeHeight() override;
    void scrollTableTo(double offset) override;
    double getContentSizeHeightTourExpense() override;
    void scrollTableView(double offset) override;
    void closeStepTourExpense() override {}
    void backStepTourExpenes() override;
    void backStep() override;
    // TourPartsSource: the form's header, person box, first line's box, subtotal row, other-info
    // row and bar, for the quote and expense tours.
    QWidget* tourPart(TourPart part) const override;
    std::optional<std::pair<int, int>> tourPartScrollRange(TourPart part) const override;

    // --- Defaults ---
    void getTermDefault();
    void getTermNotDefault();

    // --- Pickers, editors and their answers ---
    // What a tap in the header row opens or changes; editing ends first.
    void headerAction(CreateHeaderTypeType type);
    void gotoSelectPerson();
    void updatePerson(const std::shared_ptr<Contact>& contact);
    void selectDate(bool isTransactionDate);
    void datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view, const QDateTime& start,
                                                        const QDateTime& end) override;
    void selectTermView();
    void selectTerm(const std::shared_ptr<Term>& term);
    void selectPayFrom();
    void selectDepositTo();
    void selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom);
    void selectPaymentMethod();
    void newSelectedItem(const std::shared_ptr<PaymentMethod>& method);
    void setPayLater(bool payLater);
    void gotoDiscount();
    void gotoDeposit();
    void gotoWithholding();
    void gotoPaymentAmount();
    void gotoAddOtherField();
    void updatedDiscount(const std::optional<TransMoreAmountObject>& row, bool isRemoved);
    void updatedDeposit(const std::optional<TransMoreAmountObject>& row, bool isRemoved);
    void updatedWithholding(const std::optional<TransMoreAmountObject>& row, bool isRemoved);
    void updatedPaymentAmount(double amount);
    void selectOtherField(const QString& name);
    // The totals section's actions: add products, show or hide the extra amounts, the discount,
    // deposit, withholding, add an extra amount, the payment amount.
    void selectFeature(ProductOtherFieldType type);
    // The line picker's answer: the picked line (quantity 1) joins copies of the draft's lines in
    // the line editor; the picker's named warehouse becomes the draft's, else it has none.
    void selectProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>& warehouse);
    // The line editors' answers: the saved lines replace the draft's (none: no lines); a product
    // editor's warehouse replaces the draft's when lines came with it.
    void selectedProducts(const QList<std::shared_ptr<TransItem>>& lines, const std::shared_ptr<Warehouse>& warehouse);
    void selectedItems(const QList<std::shared_ptr<TransItem>>& lines);
    void editProductList() override;
    void selectWarehouse() override;
    // The resource picker's answers, by the picker's tag (a SelectType); each marks the form
    // changed. The warehouse picker's (18) choice becomes the draft's warehouse (none when the
    // record is no warehouse), its None row leaves the draft without one; an account picker's (0)
    // account becomes the draft's pay-from account. Other tags change nothing more.
    void tableSelectViewController(qint64 tag, const std::shared_ptr<Warehouse>& resource);
    void tableSelectViewController(qint64 tag, const std::shared_ptr<Account>& resource);
    void tableSelectViewControllerDidSelectNoneResource(qint64 tag);
    // A warehouse picker's answer (SelectType 18; others change nothing): the draft's warehouse, or none.
    void updateWarehouse(qint64 selectType, const std::shared_ptr<Warehouse>& warehouse);
    void gotoOtherInfo();
    void editHeader() override { gotoOtherInfo(); }
    void addOtherInfo() override { gotoOtherInfo(); }
    void saveOtherInfo(const OtherInforObject& info, bool isBack);

    // --- The totals row ---
    // Sales invoices, orders and quotes.
    bool isSaleTransaction() const;
    // The tax-inclusive switch is read-only on a converted draft.
    bool shouldDisableTaxView() const;
    // What the switch shows: a converted draft's origin setting, else the form's own.
    bool isOnTaxInclusive() const;
    void onSelect(ProductOtherFieldType type) override;
    // Turns tax-inclusive prices on or off and recomputes the taxes.
    void toggleAction() override;

    // --- Other-info rows and stock ---
    void setupListOtherInfo();
    void getListOtherInfoNormal();
    void updateSelectedProductsStockApi();

    // Raises each taxed line's price by its tax on a tax-inclusive draft that is edited or converted;
    // runs once, as the form opens.
    void calculatePriceOfItem();

    // --- Validation and save ---
    bool isValidBeforeSave();
    void confirmCreateTransaction();
    void createdSuccess(const std::shared_ptr<TransInvoice>& document);

    // BaseEditControllerDelegate
    std::shared_ptr<TRXCreateNormal> getTransactionData() override { return transaction_; }
    void onSuccessUpdateTransaction(const std::shared_ptr<TransInvoice>& document, bool isEdit) override;

    // The table
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(platform::ui::TableView* tableView, int section) override;
    int heightForFooterInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;
    // The band behind the top shrinks as the table scrolls up and goes at 100 points.
    void scrollViewDidScroll(platform::ui::ScrollView* scrollView) override;
    // The tags row changed its height.
    void reloadTags() override;
    void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void build();
    void setupUI();
    void localization();
    void setupTable();
    void setupData();
    void openTour();
    void openTourExpenseStep2();
    void openTourSalesStep3();
    void reloadTable(int section);
    void reloadAll();

    void callDefaultApi();
    void getDepositAccountApi();
    void getWithholdingAccountApi();
    void getTermApi();
    void getPaymentMethodApi();
    void setRequestVisible(bool visible);

    // Opens an extra-amount editor of the hooks on a copy of `row`; its answer goes to `answer`.
    using AmountEditor = CreateTransactionHooks::AmountEditor CreateTransactionHooks::*;
    using AmountAnswer = void (CreateTransactionController::*)(const std::optional<TransMoreAmountObject>&, bool);
    void openAmountEditor(AmountEditor editor, const TransMoreAmountObject& row, AmountAnswer answer);
    // Stores an edited deposit or withholding row (none when removed) and whether it shows.
    void storeAmountRow(std::optional<TransMoreAmountObject> TRXCreateNormal::*field, bool TRXCreateNormal::*isShown,
                        const std::optional<TransMoreAmountObject>& row, bool isRemoved);
    void gotoSelectPersonListPopup(qint64 contactType);
    void markChanged() { setValueChanged(true); }
    void applyTermDays(const std::shared_ptr<Term>& term);
    void showMessageSuccess(bool isEdit);
    void checkCSAT(const std::shared_ptr<TransInvoice>& document);
    bool openCSAT(qint64 csatType);
    CreateTransactionControllerDelegate* delegate() const;

    platform::ui::TableViewCell* headerCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath);
    platform::ui::TableViewCell* otherInfoCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath);
    QList<std::shared_ptr<TransItem>> copiesOfLines() const;
    // The line editor on `lines`; its answer goes to selectedItems or selectedProducts.
    void openLineEditor(const QList<std::shared_ptr<TransItem>>& lines);

    // A line, the totals, or a payment's summary.
    platform::ui::TableViewCell* lineCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath);

    std::shared_ptr<TRXCreateNormal> transaction_;
    QPointer<QObject> delegate_;
    bool isFromTour_ = false;
    std::shared_ptr<TransInvoice> tempDataCreated_;
    LKDatePickerView* selectedDate_ = nullptr;
    bool isOpenTransactionDate_ = false;
    QList<std::shared_ptr<Term>> termList_;
    QList<OtherInfoRow> listOtherInfo_;
    bool isSaveSuccessfully_ = false;
    std::shared_ptr<Account> depositAccountDefault_;
    std::shared_ptr<Account> withholdingAccountDefault_;
    std::shared_ptr<PaymentMethod> paymentMethodDefault_;
    bool isUseTaxInclusive_ = false;
    CreateTransactionViewModel* viewModel_ = nullptr;  // owned by the base as its transactionVM
    std::unique_ptr<CompanyViewModel> companyVM_;
    std::unique_ptr<ContactViewModel> contactVM_;

    BaseScreenView* vMain_ = nullptr;
    QWidget* vNavigation_ = nullptr;
    QWidget* viewGreen_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QPushButton* btnBack_ = nullptr;
    LKButton* btnAction_ = nullptr;
    OtherInfoTableView* tableview_ = nullptr;
};
