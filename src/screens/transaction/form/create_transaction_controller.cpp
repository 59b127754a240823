// The entry form: its set-up, its table and its pickers and editors.
#include "screens/transaction/form/create_transaction_controller.h"

#include "components/base_screen_view.h"
#include "components/kit_styles.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "models/select_type.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_tax.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/company/company_view_model.h"
#include "screens/contact/contact_view_model.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "screens/transaction/form/create_transaction_header_cell.h"
#include "screens/transaction/form/create_transaction_hooks.h"
#include "screens/transaction/form/create_transaction_views.h"
#include "screens/transaction/lines/cells/create_payment_cell.h"
#include "screens/transaction/rows/transaction_detail_product_cell.h"
#include "screens/transaction/form/create_transaction_view_model.h"
#include "services/helper.h"
#include "session/helpers_session.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

// TransactionOverviewType
constexpr qint64 kOverviewPurchases = 0;
constexpr qint64 kOverviewSales = 1;

// Answers for the three sales documents alone. A received payment is not among them, so callers
// that turn the answer into a side, such as setupData and gotoSelectPerson, would count it as a
// purchase. headerAction therefore keeps payments away from the person picker.
bool isSales(qint64 type)
{
    return type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder ||
           type == TransactionTypeSalesQuote;
}

// Payments take a different path through the form: one payment row in place of lines and totals,
// no header over that section, a fixed person, and a save that skips confirmCreateTransaction.
bool isPayment(qint64 type)
{
    return type == TransactionTypeReceivePayment || type == TransactionTypePurchasePayment;
}

// The term whose due date is picked by hand, whatever its case.
bool isCustomTerm(const Term& term)
{
    return term.name.toLower() == QLatin1String("custom");
}

}  // namespace

CreateTransactionController::CreateTransactionController(QWidget* parent)
    : BaseEditController(parent)
{
    // The form keeps a plain pointer to the concrete view model and hands the ownership on through
    // setTransactionVM. The pointer has to be read before the move, because the moved-from
    // unique_ptr is null.
    auto viewModel = std::make_unique<CreateTransactionViewModel>();
    viewModel_ = viewModel.get();
    setTransactionVM(std::move(viewModel));
    companyVM_ = std::make_unique<CompanyViewModel>();
    contactVM_ = std::make_unique<ContactViewModel>();
    // One picker serves both the document date and the due date. It is made once, stays hidden
    // until selectDate presents it, and isOpenTransactionDate_ records which date the answer
    // belongs to.
    selectedDate_ = BaseView::create<LKDatePickerView>(this);
    selectedDate_->setObjectName(QStringLiteral("selectedDate"));
    selectedDate_->hide();
}

CreateTransactionController::~CreateTransactionController() = default;

// Swaps the view model in both places that refer to it, the plain pointer here and the owner
// behind setTransactionVM. Changing only one would leave the form calling a different object from
// its base. A null argument keeps the current model.
void CreateTransactionController::setViewModel(std::unique_ptr<CreateTransactionViewModel> viewModel)
{
    if (!viewModel)
        return;
    viewModel_ = viewModel.get();
    setTransactionVM(std::move(viewModel));
}

void CreateTransactionController::setCompanyViewModel(std::unique_ptr<CompanyViewModel> companyVM)
{
    if (companyVM)
        companyVM_ = std::move(companyVM);
}

void CreateTransactionController::setContactViewModel(std::unique_ptr<ContactViewModel> contactViewModel)
{
    if (contactViewModel)
        contactVM_ = std::move(contactViewModel);
}

TableView* CreateTransactionController::tableView() const
{
    return tableview_;
}

// The cast gives null when no opener is set or when it does not implement this interface, so a
// caller has to test the result, as backAction does.
CreateTransactionControllerDelegate* CreateTransactionController::delegate() const
{
    return qobject_cast<CreateTransactionControllerDelegate*>(delegate_.data());
}

// --- Loading ---

void CreateTransactionController::viewDidLoad()
{
    BaseEditController::viewDidLoad();
    // Everything below dereferences transaction_ without a test, so a form opened without a draft
    // gets an empty one first.
    if (!transaction_)
        transaction_ = std::make_shared<TRXCreateNormal>();
    // The order matters. build creates the widgets that the next steps write to, setupUI sets the
    // edit mode that localization and setupData read, and setupData settles the tax-inclusive flag
    // that calculatePriceOfItem depends on.
    build();
    setupUI();
    localization();
    setupTable();
    setupData();
    getTermDefault();
    callDefaultApi();
    setupListOtherInfo();
    openTour();
    const qint64 type = transaction_->type;
    // Only a sales invoice or sales order converted from another document starts with lines whose
    // stock is asked for here. For other drafts the stock call comes later, when the lines or the
    // warehouse change.
    if (transaction_->isConvertFrom() &&
        (type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder) && !transaction_->items.isEmpty())
        updateSelectedProductsStockApi();
    // Runs before the reload so that the rows are first drawn with the adjusted prices.
    calculatePriceOfItem();
    reloadAll();
}

// Raises the stored rates in place, so it must run once for a given set of lines. A rate of 100
// with a tax of 10 becomes 100 * 1.1 = 110, and a second pass would make it 121. New drafts that
// are not converted are left alone.
void CreateTransactionController::calculatePriceOfItem()
{
    // Stored tax-inclusive prices are shown as the user entered them: with their tax.
    if ((transaction_->isConvertFrom() || isEdit()) && transaction_->isUseTaxInclusive) {
        // Lines without a tax, with a tax whose ID is 0 or with a rate of zero or less keep their
        // price.
        for (const auto& item : transaction_->items) {
            if (item && item->tax && item->tax->ID != 0 && item->tax->rate > 0)
                item->rate = item->rate * (1 + item->tax->rate / 100);
        }
    }
}

void CreateTransactionController::viewWillAppear(bool animated)
{
    BaseEditController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    // The keyboard manager is shared by the whole app, so the form switches it on when it appears
    // and viewWillDisappear switches it off again. The two calls must stay paired.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    keyboard.setEnable(true);
    keyboard.setShouldResignOnTouchOutside(true);
}

void CreateTransactionController::viewWillDisappear(bool animated)
{
    BaseEditController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

void CreateTransactionController::build()
{
    // The root column has two parts, the fixed navigation bar and the main view. Only the main
    // view has a stretch factor, so it takes all the height that is left.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    vNavigation_ = new QWidget(this);
    vNavigation_->setObjectName(QStringLiteral("vNavigation"));
    platform::ui::setBackgroundColor(vNavigation_, UIColorExt::navyBlueColor());
    auto* barLayout = new QHBoxLayout(vNavigation_);
    // The top margin pushes the bar's content below the system inset, while the bar's background
    // still fills the space behind it.
    barLayout->setContentsMargins(kPaddingSmall, int(Helpers::getTopPadding()), kPadding, 0);
    barLayout->setSpacing(kPaddingSmall);
    btnBack_ = new QPushButton(vNavigation_);
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    btnBack_->setCursor(Qt::PointingHandCursor);
    btnBack_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("ArrowLeft"), Qt::white));
    btnBack_->setIconSize(QSize(24, 24));
    btnBack_->setFixedSize(kButtonHeight, kButtonHeight);
    KitStyles::iconButton(btnBack_);
    connect(btnBack_, &QPushButton::clicked, this, [this] { backAction(); });
    barLayout->addWidget(btnBack_);
    lblTitle_ = CreateTransactionViews::makeTitleLabel(vNavigation_);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    barLayout->addWidget(lblTitle_, 1);
    // The button starts without a text because its label depends on the edit mode, which setupUI
    // sets only after build has returned. localization fills it in.
    btnAction_ = LKButton::initWithTitle(QString(), UIColorExt::greenColor(), Qt::white, [this] { createAction(); });
    btnAction_->setObjectName(QStringLiteral("btnAction"));
    btnAction_->setMinimumWidth(kButtonHeight * 2);
    barLayout->addWidget(btnAction_);
    // The height is the top inset plus 44 for the content: with an inset of 20 the bar is 64 high.
    // It must use the same inset as the top margin above, or the buttons would be squeezed.
    vNavigation_->setFixedHeight(int(Helpers::getTopPadding()) + 44);
    column->addWidget(vNavigation_);

    // The main view under the bar: the band and the table, and the spinner over its white veil
    // while a default list loads (the bar and its back button stay usable).
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    auto* main = new QVBoxLayout(vMain_);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    column->addWidget(vMain_, 1);

    // The helper returns the green band, the table and the widget that holds them. Only that
    // widget goes into the layout; the band and the table are kept because scrollViewDidScroll
    // resizes one as the other moves.
    const auto ground = OtherInfoTableView::overBand(vMain_, kGreenBandHeight, /*pageGround=*/false);
    viewGreen_ = ground.band;
    tableview_ = ground.table;
    main->addWidget(ground.content, 1);
}

void CreateTransactionController::setupUI()
{
    platform::ui::setBackgroundColor(vMain_, UIColorExt::pageGroundColor());
    // An id below 1 marks a draft that has not been stored yet. Any other id puts the form in edit
    // mode, which later decides the texts, the source of the tax setting and whether createAction
    // creates or updates.
    if (transaction_->id < 1) {
        btnAction_->setAccessibleName(QStringLiteral("btn_create_transaction"));
    } else {
        setEdit(true);
        btnAction_->setAccessibleName(QStringLiteral("btn_update_transaction"));
    }
    setBaseDelegate(this);
}

void CreateTransactionController::localization()
{
    btnAction_->setText(isEdit() ? platform::localized("Common-UpdateEdit", "Common") : platform::localized("Common-Create", "Common"));
    // Each entry holds the kind, the text key for a new document, the key for an edited one and
    // the string table. Purchase invoices and purchase orders use one key for both cases.
    const QString title = CreateTransactionViews::kindText(
        {
            {TransactionTypeSalesInvoice, "New Invoice", "Update Invoice", "Transaction"},
            {TransactionTypeReceivePayment, "New Receive", "Update Receive", "Transaction"},
            {TransactionTypeSalesOrder, "New Order", "Update Order", "Transaction"},
            {TransactionTypeExpense, "New Expenses", "Update Expenses", "Expenses"},
            {TransactionTypePurchaseInvoice, "Purchase-PurchaseInvoice", "Purchase-PurchaseInvoice", "Payment"},
            {TransactionTypePurchasePayment, "New Payment", "Update Payment", "Transaction"},
            {TransactionTypePurchaseOrder, "Purchase-PurchaseOrder", "Purchase-PurchaseOrder", "Payment"},
            {TransactionTypeSalesQuote, "New Quote", "Update Quote", "Transaction"},
        },
        transaction_->type, isEdit());
    // A null title leaves the label as it is instead of clearing it.
    if (!title.isNull())
        lblTitle_->setText(title);
}

void CreateTransactionController::setupTable()
{
    tableview_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    tableview_->setBottomContentInset(int(Helpers::getBottomPadding()));
    // Every cell type that lineCell, headerCell and otherInfoCell dequeue has to be registered
    // here before the table asks for rows. A new row type needs an entry here as well as its
    // branch in those methods.
    CreateTransactionViews::registerRows(tableview_);
    tableview_->registerCell<CreateTransactionHeaderCell>();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    tableview_->registerCell<CreatePaymentCell>();
    tableview_->registerCell<TransactionDetailProductCell>();
    tableview_->registerCell<ProductOtherFieldCell>();
    // The controller is both data source and delegate, so row counts, cells, headers and heights
    // are all answered by the methods below from the current draft. The table keeps no copy that
    // would need updating, only a reload.
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

// Settles which extra amounts the draft may carry and whether its prices include tax. It reads
// isEdit(), so setupUI must have run before it.
void CreateTransactionController::setupData()
{
    TRXCreateNormal& draft = *transaction_;
    const qint64 type = draft.type;
    const qint64 overview = isSales(type) ? kOverviewSales : kOverviewPurchases;
    // Each kind gets its own set: invoices discount, deposit and withholding, orders discount and
    // deposit, quotes discount alone, expenses withholding alone. Payments match no branch and
    // keep the values the draft came with.
    if (type == TransactionTypeSalesInvoice || type == TransactionTypePurchaseInvoice) {
        draft.isActiveDiscount =
            Helpers::isShowDiscount(overview, TransactionVariantTypeInvoice, draft.isConvertFrom());
        draft.isActiveDeposite = Helpers::isShowDeposit(overview, TransactionVariantTypeInvoice);
        draft.isActiveWithholding = Helpers::isShowWithholding(TransactionVariantTypeInvoice);
        draft.isDisableDiscount = Helper::isDisableDiscount(draft, overview);
    } else if (type == TransactionTypeSalesOrder || type == TransactionTypePurchaseOrder) {
        draft.isActiveDiscount = Helpers::isShowDiscount(overview, TransactionVariantTypeOrder, draft.isConvertFrom());
        draft.isActiveDeposite = Helpers::isShowDeposit(overview, TransactionVariantTypeOrder);
    } else if (type == TransactionTypeSalesQuote) {
        // Quotes and expenses set their flags outright, while invoices and orders ask Helpers with
        // their side and variant.
        draft.isActiveDiscount = true;
    } else if (type == TransactionTypeExpense) {
        draft.isShowWithholding = true;
        draft.isActiveWithholding = true;
    }

    // A new draft follows the current setting, and only on the sales side, so a new purchase
    // starts with prices before tax. An edited document keeps the mode it was created with,
    // whatever the setting says now.
    if (!isEdit()) {
        isUseTaxInclusive_ = Helper::useTaxInclusive() && isSales(type);
        draft.isUseTaxInclusive = isUseTaxInclusive_;
    } else {
        isUseTaxInclusive_ = draft.createdWithTaxInclusive;
        draft.isUseTaxInclusive = isUseTaxInclusive_;
        draft.isEdit = true;
    }
    // A converted draft takes the mode of its source document. Only the draft's flag is replaced
    // here; isUseTaxInclusive_ keeps its value, which is why isOnTaxInclusive reads
    // createdWithTaxInclusive for converted drafts.
    if (draft.isConvertFrom())
        draft.isUseTaxInclusive = draft.createdWithTaxInclusive;
}

void CreateTransactionController::openTour()
{
    // The tour appears only when the form was opened from it and it has not been turned off. An
    // expense gets its own step; all other kinds share the sales one.
    if (!isFromTour_ || Helper::isDisableTour())
        return;
    if (transaction_->type == TransactionTypeExpense) {
        openTourExpenseStep2();
        return;
    }
    openTourSalesStep3();
}

void CreateTransactionController::openTourExpenseStep2()
{
    if (!isFromTour_ || Helper::isDisableTour())
        return;
    // Presenting is put off until the current call has returned, since openTour runs inside
    // viewDidLoad. The setting is tested again in the block because it can change before the block
    // runs.
    platform::MainQueue::after(0, this, [this] {
        if (Helper::isDisableTour())
            return;
        if (auto* tour = TourRoutes::makeExpenseStep2(Router::adoptingDelegate<TourExpenseStep2ControllerDelegate>(this))) {
            tour->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
            presentViewController(tour, false);
        }
    });
}

void CreateTransactionController::openTourSalesStep3()
{
    if (!isFromTour_ || Helper::isDisableTour())
        return;
    // Shown once the form's load has returned.
    platform::MainQueue::after(0, this, [this] {
        // The form passes itself as the delegate of the tour screen. A null screen means there is
        // nothing to present.
        auto* tour = TourRoutes::makeQuotationStep3(Router::adoptingDelegate<TourQuotation3ControllerDelegate>(this));
        if (!tour)
            return;
        tour->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
        presentViewController(tour, false);
    });
}

void CreateTransactionController::reloadTable(int section)
{
    // Only the section an answer touched; a new person and the other-info page reload it all.
    tableview_->reloadSection(section);
}

void CreateTransactionController::reloadAll()
{
    tableview_->reloadData();
}

// --- Back and save buttons ---

void CreateTransactionController::backAction()
{
    // Shared by the direct exit and the confirmed one, so both tell the opener about a saved
    // document before the form is popped.
    const auto leave = [this] {
        // The opener hears of the save only here, on leaving, and only when a save succeeded and
        // its document was kept. Otherwise the form closes without a word to it.
        if (isSaveSuccessfully_ && tempDataCreated_) {
            if (auto* opener = delegate())
                opener->onSuccess(tempDataCreated_, false, false, false);
        }
        if (auto* navigation = navigationController())
            navigation->popViewController(true);
    };
    // markChanged, called by the edit handlers below, is what brings up the question. An untouched
    // form closes at once, and answering No leaves everything as it was.
    if (!isValueChanged()) {
        leave();
        return;
    }
    Router::showAlert(this, platform::localized("Common-Confirmation", "Common"), platform::localized("Common-DiscardConfirmation", "Common"),
                      platform::localized("Common-Yes", "Common"), platform::localized("Common-No", "Common"),
                      platform::ui::guarded(this, [leave](bool yes) {
                          if (yes)
                              leave();
                      }));
}

void CreateTransactionController::createAction()
{
    // Validation comes first for every kind and for both creating and updating, so nothing is sent
    // when it fails.
    if (!isValidBeforeSave())
        return;
    setFocus();  // the keyboard closes
    if (isEdit()) {
        callEditApi();
        return;
    }
    // A new payment is sent straight away with the normal create type. The other new documents go
    // through confirmCreateTransaction instead. The create type has to be set before the call.
    if (isPayment(transaction_->type)) {
        setCreateType(CreateTransactionType::normal);
        callCreateApi();
        return;
    }
    confirmCreateTransaction();
}

// --- The table ---

bool CreateTransactionController::isSaleTransaction() const
{
    return isSales(transaction_->type);
}

bool CreateTransactionController::shouldDisableTaxView() const
{
    // A converted draft keeps the tax mode of its source, so the totals row is told to lock its
    // switch.
    return transaction_->isConvertFrom();
}

bool CreateTransactionController::isOnTaxInclusive() const
{
    // There are two sources for the mode: the source document for a converted draft, and the
    // form's own switch for everything else. Rows should ask this method and not read
    // isUseTaxInclusive_ directly.
    return transaction_->isConvertFrom() ? transaction_->createdWithTaxInclusive : isUseTaxInclusive_;
}

void CreateTransactionController::onSelect(ProductOtherFieldType type)
{
    selectFeature(type);
}

void CreateTransactionController::toggleAction()
{
    // The form's switch and the draft's flag are set together because the totals row shows the
    // first through isOnTaxInclusive while the draft carries the second. Setting just one would
    // let display and amounts drift apart.
    isUseTaxInclusive_ = !isUseTaxInclusive_;
    transaction_->isUseTaxInclusive = isUseTaxInclusive_;
    markChanged();
    // The taxes are worked out again before the reload, so that the totals row is drawn from the
    // new figures.
    transaction_->calculateTaxDetails();
    reloadTable(SectionLines);
}

TableViewCell* CreateTransactionController::lineCell(TableView* tableView, const IndexPath& indexPath)
{
    const TRXCreateNormal& draft = *transaction_;
    const qint64 type = draft.type;
    // A payment has a single row here, so its kind is tested before the row number is compared
    // with the lines.
    if (isPayment(type)) {
        auto* cell = tableView->dequeueCell<CreatePaymentCell>(indexPath);
        cell->setObjectName(QStringLiteral("vPayment"));
        cell->loadData(draft);
        cell->setDelegate(this);
        return cell;
    }
    // The lines come first and the totals row follows them. With three items, rows 0 to 2 show
    // lines and row 3 shows the totals; with no items, row 0 is already the totals.
    // numberOfRowsInSection must count in the same way.
    const int lines = int(draft.items.size());
    if (indexPath.row < lines && draft.items.at(indexPath.row)) {
        auto* cell = tableView->dequeueCell<TransactionDetailProductCell>(indexPath);
        cell->setObjectName(QStringLiteral("vLine%1").arg(indexPath.row));
        const TransItem& item = *draft.items.at(indexPath.row);
        // Each line but the last gets a separator: with three lines, rows 0 and 1 have one and row
        // 2 does not.
        const bool separator = indexPath.row + 1 < lines;
        // The row writes each amount itself: the line's subtotal, or an account line's amount.
        if (type == TransactionTypeExpense) {
            cell->loadExpense(item, separator);
        } else {
            const bool order = type == TransactionTypeSalesOrder || type == TransactionTypePurchaseOrder;
            const bool invoice = type == TransactionTypeSalesInvoice || type == TransactionTypePurchaseInvoice;
            // Payments and expenses have been handled above, so what is neither an invoice nor an
            // order is treated as a quote.
            const qint64 variant = invoice ? TransactionVariantTypeInvoice
                                           : (order ? TransactionVariantTypeOrder : TransactionVariantTypeQuote);
            const bool purchase = type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
            // The unit price in the app's currency style, not after the prefix handed in.
            cell->loadSales(item, separator, variant, false, QStringLiteral("Rp."), purchase, false);
        }
        return cell;
    }
    auto* cell = tableView->dequeueCell<ProductOtherFieldCell>(indexPath);
    cell->setObjectName(QStringLiteral("vTotals"));
    // The totals cell receives the shared draft itself, while the line cells are given only a
    // reference to one item.
    cell->setTransaction(transaction_);
    // The three flags say that the document is not a sale, that the switch is locked and that
    // prices include tax. They are passed on each time the cell is dequeued, because a reused cell
    // may still show an earlier state.
    cell->configureTaxView(!isSaleTransaction(), shouldDisableTaxView(), isOnTaxInclusive());
    cell->vAddOtherField->setAccessibleName(QStringLiteral("view_add_other_field"));
    cell->lblDiscountValue->setAccessibleName(QStringLiteral("lbl_discout_value"));
    cell->lblDepositValue->setAccessibleName(QStringLiteral("lbl_deposit_value"));
    cell->lblWithholdingValue->setAccessibleName(QStringLiteral("lbl_withholding_value"));
    cell->btnInclusiveTax->setAccessibleName(QStringLiteral("btn_tax_inclusive_toggle"));
    cell->setDelegate(this);
    return cell;
}

int CreateTransactionController::numberOfSections(TableView*)
{
    // The sections are the header fields, the lines with their totals, and the other info. All
    // three exist even when one has no rows.
    return 3;
}

int CreateTransactionController::numberOfRowsInSection(TableView*, int section)
{
    if (section == SectionHeader)
        return 1;
    if (section == SectionLines)
        return isPayment(transaction_->type) ? 1 : int(transaction_->items.size()) + 1;
    return int(listOtherInfo_.size());
}

TableViewCell* CreateTransactionController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == SectionOtherInfo)
        return otherInfoCell(tableView, indexPath);
    if (indexPath.section == SectionLines)
        return lineCell(tableView, indexPath);
    return headerCell(tableView, indexPath);
}

TableViewCell* CreateTransactionController::headerCell(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<CreateTransactionHeaderCell>(indexPath);
    cell->setObjectName(QStringLiteral("vHeader"));
    cell->loadData(*transaction_);
    // The cell only reports which field was tapped; headerAction decides whether the tap has an
    // effect for this draft.
    cell->selectAction = platform::ui::guarded(this, [this](CreateHeaderTypeType type) { headerAction(type); });
    // The typed number goes straight into the draft without a reload, so the row that is being
    // typed in is not rebuilt at each change.
    cell->updateTransactionNo = platform::ui::guarded(this, [this](const QString& number) {
        transaction_->transactionNo = number;
    });
    return cell;
}

TableViewCell* CreateTransactionController::otherInfoCell(TableView* tableView, const IndexPath& indexPath)
{
    // QList::value returns a default row when the index is out of range, where at() would fail.
    const OtherInfoRow row = listOtherInfo_.value(indexPath.row);
    const QString name = QStringLiteral("vOtherInfo%1").arg(indexPath.row);
    // Tags and attachments have cells of their own; the other rows are plain pairs of title and
    // content. Adding is switched off in both special cells, so here they only show what the draft
    // holds.
    if (row.type == HeaderInfoType::tags) {
        auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath);
        cell->setObjectName(name);
        cell->isShowAddTags = false;
        cell->setDelegate(this);
        cell->loadData(transaction_->tags);
        return cell;
    }
    if (row.type == HeaderInfoType::attachment) {
        auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath);
        cell->setObjectName(name);
        cell->isShowAddAttachment = false;
        cell->loadData(transaction_->attachments);
        cell->setDelegate(this);
        return cell;
    }
    return CreateTransactionViews::dequeueRow(tableView, indexPath, name, row.title, row.content, false, true);
}

QWidget* CreateTransactionController::viewForHeaderInSection(TableView* tableView, int section)
{
    const TRXCreateNormal& draft = *transaction_;
    // Payments have no header here, which has to match the height of 0 in
    // heightForHeaderInSection.
    if (section == SectionLines && !isPayment(draft.type)) {
        auto* header = BaseView::create<ProductHeaderView>(tableView);
        header->setObjectName(QStringLiteral("vProductHeader"));
        header->setDelegate(this);
        // With no lines there is nothing to edit, so the button that leads to editProductList is
        // hidden.
        header->editButton()->setVisible(!draft.items.isEmpty());
        // A named warehouse is shown first, whatever the kind. Without one, an expense gets its
        // own header text, and the other kinds get an empty warehouse name, with the warehouse
        // part hidden altogether for a quote.
        if (draft.warehouse && !draft.warehouse->name.isEmpty()) {
            header->loadData(draft.warehouse->name);
        } else if (draft.type == TransactionTypeExpense) {
            header->loadExpensesData();
        } else {
            header->loadData(QString());
            if (draft.type == TransactionTypeSalesQuote)
                header->warehouseView()->setVisible(false);
        }
        return header;
    }
    // The header appears only when there are rows under it. The height method tests the same list,
    // so the two conditions must change together.
    if (section == SectionOtherInfo && !listOtherInfo_.isEmpty()) {
        auto* header = BaseView::create<HeaderTitleEditView>(tableView);
        header->setObjectName(QStringLiteral("vOtherInfoHeader"));
        header->setDelegate(this);
        header->loadData(platform::localized("other_info", "Transaction"), true);
        return header;
    }
    return nullptr;
}

int CreateTransactionController::heightForHeaderInSection(TableView*, int section)
{
    const qint64 type = transaction_->type;
    if (section == SectionLines) {
        if (isPayment(type))
            return 0;
        // These four kinds show a warehouse in the header and need the taller one. Quotes and
        // expenses use the height of the title alone.
        const bool warehouseRow = type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder ||
                                  type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
        return warehouseRow ? kLinesHeaderHeight : kLinesHeaderTitleHeight;
    }
    if (section == SectionOtherInfo)
        return listOtherInfo_.isEmpty() ? 0 : kOtherInfoHeaderHeight;
    return 0;
}

QWidget* CreateTransactionController::viewForFooterInSection(TableView* tableView, int section)
{
    // The footer does not depend on listOtherInfo_. It stays under the section even when the list
    // is empty and the section's header is gone.
    if (section != SectionOtherInfo)
        return nullptr;
    auto* footer = BaseView::create<FooterOtherInfoView>(tableView);
    footer->setObjectName(QStringLiteral("vOtherInfoFooter"));
    footer->setDelegate(this);
    return footer;
}

int CreateTransactionController::heightForFooterInSection(TableView*, int section)
{
    return section == SectionOtherInfo ? kOtherInfoFooterHeight : 0;
}

void CreateTransactionController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Every action starts from a control inside a row.
    tableView->deselectRowAtIndexPath(indexPath);
}

void CreateTransactionController::scrollViewDidScroll(platform::ui::ScrollView* scrollView)
{
    // The band shrinks by the distance scrolled. For a band of 100, an offset of 30 leaves 70, and
    // an offset of 100 or more hides it. Pulling down to -20 stretches it to 120, so no gap opens
    // above the content.
    const int y = scrollView->contentOffset().y();
    viewGreen_->setVisible(y < kGreenBandHeight);
    // The lower limit of 0 keeps a long scroll from asking for a negative height, which a Qt
    // widget does not accept.
    viewGreen_->setFixedHeight(std::max(0, kGreenBandHeight - y));
}

void CreateTransactionController::reloadTags()
{
    // Only the row heights are measured again; the cells are not reloaded.
    tableview_->remeasureRows();
}

void CreateTransactionController::selectedAttachment(const std::shared_ptr<TransAttachment>& attachment)
{
    shouldSelectAttachment(attachment);
}

// --- The header row's taps ---

void CreateTransactionController::headerAction(CreateHeaderTypeType type)
{
    setFocus();  // the keyboard closes
    TRXCreateNormal& draft = *transaction_;
    switch (type) {
    case CreateHeaderTypeType::selectPerson:
        // A payment keeps the person of the document it pays.
        if (!isPayment(draft.type))
            gotoSelectPerson();
        break;
    case CreateHeaderTypeType::transactionDate:
        selectDate(true);
        break;
    case CreateHeaderTypeType::payLater:
        // A tap flips the current state, and setPayLater takes care of the deposit account and the
        // redraw.
        setPayLater(!draft.isPayLater);
        break;
    case CreateHeaderTypeType::dueDate:
        // The due date can be picked only once a stored person is chosen, meaning an ID above 0,
        // or when the term is custom. Otherwise the tap does nothing.
        if ((draft.person && draft.person->ID > 0) || draft.isTermCustom)
            selectDate(false);
        break;
    case CreateHeaderTypeType::term:
        selectTermView();
        break;
    case CreateHeaderTypeType::depositTo:
        selectDepositTo();
        break;
    case CreateHeaderTypeType::paymentMethod:
        selectPaymentMethod();
        break;
    case CreateHeaderTypeType::payFrom:
        selectPayFrom();
        break;
    }
}

// --- Contact ---

void CreateTransactionController::gotoSelectPerson()
{
    const qint64 type = transaction_->type;
    const qint64 contactType = isSales(type) ? ContactTypeCustomer : ContactTypeVendor;
    const qint64 status = transaction_->status;
    // A purchase invoice that is paid, partly paid or overdue keeps its vendor's name fixed. The
    // flag is passed to the contact editor, which opens in place of the list.
    const bool isDisableName = type == TransactionTypePurchaseInvoice &&
                               (status == TransactionStatusPaid || status == TransactionStatusPartial ||
                                status == TransactionStatusOverdue);
    // For these drafts the current person is opened for editing and no other can be chosen from
    // the list. Both ways end in updatePerson.
    if (transaction_->isConvertFrom() || isDisableName) {
        // Hooks are std::function fields and may be empty. Each use in this form tests them first,
        // since calling an empty one throws; without a hook the tap has no effect.
        if (const auto& open = CreateTransactionHooks::shared().contactEdit) {
            open(this, transaction_->person, contactType, isDisableName,
                 platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& contact) { updatePerson(contact); }));
        }
        return;
    }
    gotoSelectPersonListPopup(contactType);
}

void CreateTransactionController::gotoSelectPersonListPopup(qint64 contactType)
{
    // The list is opened after the current tap handler has returned.
    platform::MainQueue::after(0, this, [this, contactType] {
        if (const auto& open = CreateTransactionHooks::shared().contactList) {
            open(this, contactType,
                 platform::ui::guarded(this, [this](const std::shared_ptr<Contact>& contact) { updatePerson(contact); }));
        }
    });
}

void CreateTransactionController::updatePerson(const std::shared_ptr<Contact>& contact)
{
    // Closing the picker without a contact leaves the draft untouched and does not mark it as
    // changed.
    if (!contact)
        return;
    markChanged();
    TRXCreateNormal& draft = *transaction_;
    draft.person = contact;
    // While shipping follows billing, a new person also replaces the shipping address. A null
    // address is stored as an empty, non-null string.
    if (draft.isShippingAddressSameAsBilling)
        draft.shippingAddress = contact->billingAddress.isNull() ? QStringLiteral("") : contact->billingAddress;
    const std::shared_ptr<Term>& term = contact->defaultTerm;
    // The contact's default term is taken over only if it has a number of days; otherwise the
    // draft keeps its term and due date. With 30 days, a document dated 1 March falls due on 31
    // March. A custom term is taken too, but the due date is left as picked.
    if (term && term->longetivity) {
        draft.term = term;
        draft.isTermCustom = term->isCustom();
        if (!draft.isTermCustom)
            draft.dueDate = draft.transactionDate.addDays(*term->longetivity);
    }
    // The list of other info is rebuilt before the reload is queued, so the table counts its rows
    // from the new list.
    setupListOtherInfo();
    platform::MainQueue::after(0, this, [this] { reloadAll(); });
}

// --- Dates, term, accounts and payment method ---

void CreateTransactionController::selectDate(bool isTransactionDate)
{
    setFocus();
    // Must be set before the picker is shown: the picker's answer carries no mark of its own, and
    // this flag alone decides which date it changes.
    isOpenTransactionDate_ = isTransactionDate;
    selectedDate_->setHasMultipleDatePicker(false);
    // The picker opens on the current value of the date being edited. The invalid second date
    // means there is no end date, since a single day is picked.
    selectedDate_->setStartDateAndEndDate(isTransactionDate ? transaction_->transactionDate : transaction_->dueDate,
                                          QDateTime());
    selectedDate_->setDelegate(this);
    selectedDate_->presentPicker();
}

void CreateTransactionController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& start,
                                                                                  const QDateTime&)
{
    // An invalid start means no date was chosen. The end date is ignored throughout.
    if (!start.isValid())
        return;
    TRXCreateNormal& draft = *transaction_;
    if (isOpenTransactionDate_) {
        markChanged();
        draft.transactionDate = start;
        // A due date that follows from the term moves with the document date.
        if (draft.term && draft.term->ID > 0 && draft.term->longetivity && !draft.isTermCustom)
            draft.dueDate = start.addDays(*draft.term->longetivity);
        // Covers drafts whose due date does not follow from a term. If the document date moves to
        // 20 May while the due date is 10 May, the due date becomes 20 May too.
        if (draft.transactionDate > draft.dueDate)
            draft.dueDate = draft.transactionDate;
    } else {
        // A document is never due before its own date.
        if (start.date() < draft.transactionDate.date()) {
            showToastWithMessage(platform::localized("TransactionCreate-DueDateBeforeTransactionDate", "Transaction"));
            return;
        }
        // Marked only after the check above, so a refused date does not make the form ask about
        // discarding changes.
        markChanged();
        draft.dueDate = start;
        // A hand-picked due date goes with the company's custom term; without one the term stays.
        for (const auto& term : std::as_const(termList_)) {
            if (term && isCustomTerm(*term))
                draft.term = term;
        }
    }
    reloadTable(SectionHeader);
}

void CreateTransactionController::selectTermView()
{
    setFocus();
    if (const auto& open = CreateTransactionHooks::shared().term) {
        open(this, transaction_->term,
             platform::ui::guarded(this, [this](const std::shared_ptr<Term>& term) { selectTerm(term); }));
    }
}

void CreateTransactionController::selectTerm(const std::shared_ptr<Term>& term)
{
    markChanged();
    // The answer is stored even when it is null, which clears the term; the due date then stays as
    // it was.
    transaction_->term = term;
    // The days are counted from the document date, not from today: 14 days on a document of 10
    // June gives 24 June.
    if (term && term->ID > 0 && term->longetivity)
        transaction_->dueDate = transaction_->transactionDate.addDays(*term->longetivity);
    // With a null term the flag becomes false. It matters later: headerAction uses it to allow
    // picking a due date, and a change of the document date uses it to leave the due date alone.
    transaction_->isTermCustom = term && isCustomTerm(*term);
    reloadTable(SectionHeader);
}

void CreateTransactionController::selectPayFrom()
{
    setFocus();
    // A bill that is to be paid later has no account to pay from yet, so the tap is ignored while
    // that option is on.
    if (transaction_->isPayLater)
        return;
    if (const auto& open = CreateTransactionHooks::shared().account) {
        const qint64 selectedID = transaction_->payFromAccount ? transaction_->payFromAccount->ID : 0;
        open(this, SelectTypeAccountCashBank, selectedID, platform::ui::guarded(this, [this](const std::shared_ptr<Account>& a) {
                 selectAccount(a, SelectTypeAccountCashBank, true);
             }));
    }
}

void CreateTransactionController::selectDepositTo()
{
    setFocus();
    if (const auto& open = CreateTransactionHooks::shared().account) {
        // The default account stands in when the draft has none, so the picker marks an account
        // even before a choice was made. An ID of 0 means that nothing is selected.
        const auto& shown = transaction_->depositAccount ? transaction_->depositAccount : depositAccountDefault_;
        open(this, SelectTypeAccountCashBank, shown ? shown->ID : 0,
             platform::ui::guarded(this, [this](const std::shared_ptr<Account>& a) {
                 selectAccount(a, SelectTypeAccountCashBank, false);
             }));
    }
}

void CreateTransactionController::selectAccount(const std::shared_ptr<Account>& account, qint64 type, bool isPayFrom)
{
    markChanged();
    // The type and the flag together choose the field. Type 0, used by tableSelectViewController,
    // and a cash or bank account with isPayFrom set both go to the pay-from account; a cash or
    // bank account without the flag goes to the deposit account. Any other type changes no field
    // and redraws nothing.
    if (type == 0 || (type == SelectTypeAccountCashBank && isPayFrom))
        transaction_->payFromAccount = account;
    else if (type == SelectTypeAccountCashBank)
        transaction_->depositAccount = account;
    else
        return;
    reloadTable(SectionHeader);
}

void CreateTransactionController::selectPaymentMethod()
{
    setFocus();
    // The method is copied into the block because the picker opens later. The shared pointer keeps
    // it alive even if the draft's method is replaced in the meantime.
    const auto shown = transaction_->paymentMethod ? transaction_->paymentMethod : paymentMethodDefault_;
    platform::MainQueue::after(0, this, [this, shown] {
        if (const auto& open = CreateTransactionHooks::shared().paymentMethod) {
            open(this, shown, platform::ui::guarded(this, [this](const std::shared_ptr<PaymentMethod>& method) {
                     newSelectedItem(method);
                 }));
        }
    });
}

void CreateTransactionController::newSelectedItem(const std::shared_ptr<PaymentMethod>& method)
{
    markChanged();  // a changed payment method is not dropped without asking
    transaction_->paymentMethod = method;
    reloadTable(SectionHeader);
}

void CreateTransactionController::setPayLater(bool payLater)
{
    markChanged();
    transaction_->isPayLater = payLater;
    // Switching the option on fills in the default account when the draft has none or one with an
    // ID of 0. An account already chosen is kept, and switching the option off does not take it
    // away.
    if (payLater && (!transaction_->depositAccount || transaction_->depositAccount->ID == 0))
        transaction_->depositAccount = depositAccountDefault_;
    reloadTable(SectionHeader);
}

// --- Extra amounts ---

void CreateTransactionController::openAmountEditor(AmountEditor editor, const TransMoreAmountObject& row,
                                                   AmountAnswer answer)
{
    // Opens one of several editors with the same signature. The editor is a pointer to a field of
    // the hooks and the answer a pointer to a method of this class, so discount, deposit and
    // withholding share this code. The row is captured by value, so the editor starts from the
    // state at the time of the tap.
    platform::MainQueue::after(0, this, [this, editor, row, answer] {
        if (const auto& open = CreateTransactionHooks::shared().*editor) {
            open(this, row, platform::ui::guarded(this, [this, answer](const std::optional<TransMoreAmountObject>& r,
                                                                      bool removed) { (this->*answer)(r, removed); }));
        }
    });
}

void CreateTransactionController::gotoDiscount()
{
    // The discount row is a plain value that always exists in the draft, so it needs no starting
    // row, unlike the deposit and the withholding.
    openAmountEditor(&CreateTransactionHooks::discount, transaction_->discountTrans,
                     &CreateTransactionController::updatedDiscount);
}

void CreateTransactionController::gotoDeposit()
{
    // A first deposit starts as a percentage with the default account; a stored one is reopened
    // exactly as it is. The draft itself changes only when the editor answers.
    TransMoreAmountObject row(ValueDataType::percent);
    if (transaction_->depositTrans)
        row = *transaction_->depositTrans;
    else
        row.account = depositAccountDefault_;
    openAmountEditor(&CreateTransactionHooks::deposit, row, &CreateTransactionController::updatedDeposit);
}

void CreateTransactionController::gotoWithholding()
{
    // Works as for the deposit, except that a first withholding starts as a fixed value and with
    // its own default account.
    TransMoreAmountObject row(ValueDataType::value);
    if (transaction_->withholdingTrans)
        row = *transaction_->withholdingTrans;
    else
        row.account = withholdingAccountDefault_;
    openAmountEditor(&CreateTransactionHooks::withholding, row, &CreateTransactionController::updatedWithholding);
}

void CreateTransactionController::gotoPaymentAmount()
{
    const double amount = transaction_->paymentAmount;
    platform::MainQueue::after(0, this, [this, amount] {
        if (const auto& open = CreateTransactionHooks::shared().paymentAmount)
            open(this, amount, platform::ui::guarded(this, [this](const double& value) { updatedPaymentAmount(value); }));
    });
}

void CreateTransactionController::gotoAddOtherField()
{
    const qint64 type = transaction_->type;
    // A quote has the discount as its only extra amount, so the choice of fields is skipped and
    // the editor opens at once.
    if (type == TransactionTypeSalesQuote) {
        gotoDiscount();
        return;
    }
    const qint64 overview = isSales(type) ? kOverviewSales : kOverviewPurchases;
    // Only invoices and orders pass on their side and variant. The other kinds pass 0 for both,
    // and 0 is also the value of the purchase side.
    const bool known = type == TransactionTypeSalesInvoice || type == TransactionTypeSalesOrder ||
                       type == TransactionTypePurchaseInvoice || type == TransactionTypePurchaseOrder;
    const qint64 variant = type == TransactionTypeSalesOrder || type == TransactionTypePurchaseOrder
                               ? TransactionVariantTypeOrder
                               : TransactionVariantTypeInvoice;
    const bool fromOrder = transaction_->isConvertFromOrder();
    // The values are worked out before the block is queued, so the picker gets the state of the
    // draft at the time of the tap.
    platform::MainQueue::after(0, this, [this, known, overview, variant, fromOrder] {
        if (const auto& open = CreateTransactionHooks::shared().otherField) {
            open(this, known ? overview : 0, known ? variant : 0, fromOrder,
                 platform::ui::guarded(this, [this](const QString& name) { selectOtherField(name); }));
        }
    });
}

void CreateTransactionController::updatedDiscount(const std::optional<TransMoreAmountObject>& row, bool isRemoved)
{
    markChanged();
    // A missing row counts as a removal. The discount is not optional in the draft, so removing it
    // puts back an empty percentage row and hides it.
    if (isRemoved || !row) {
        transaction_->discountTrans = TransMoreAmountObject(ValueDataType::percent);
        transaction_->isShowDiscount = false;
    } else {
        transaction_->discountTrans = *row;
        transaction_->isShowDiscount = true;
    }
    // Unlike a deposit or a withholding, a change of discount works out the taxes again, and this
    // has to happen before the totals are redrawn.
    transaction_->calculateTaxDetails();
    reloadTable(SectionLines);
}

void CreateTransactionController::storeAmountRow(std::optional<TransMoreAmountObject> TRXCreateNormal::*field,
                                                 bool TRXCreateNormal::*isShown,
                                                 const std::optional<TransMoreAmountObject>& row, bool isRemoved)
{
    // The two member pointers name the amount and its visibility flag, so the deposit and the
    // withholding are stored by the same code. A removal empties the amount and hides its row in
    // one step.
    markChanged();
    (*transaction_).*field = isRemoved ? std::nullopt : row;
    (*transaction_).*isShown = !isRemoved;
    reloadTable(SectionLines);
}

void CreateTransactionController::updatedDeposit(const std::optional<TransMoreAmountObject>& row, bool isRemoved)
{
    storeAmountRow(&TRXCreateNormal::depositTrans, &TRXCreateNormal::isShowDeposit, row, isRemoved);
}

void CreateTransactionController::updatedWithholding(const std::optional<TransMoreAmountObject>& row, bool isRemoved)
{
    storeAmountRow(&TRXCreateNormal::withholdingTrans, &TRXCreateNormal::isShowWithholding, row, isRemoved);
}

void CreateTransactionController::updatedPaymentAmount(double amount)
{
    markChanged();
    transaction_->paymentAmount = amount;
    reloadTable(SectionLines);
}

void CreateTransactionController::selectOtherField(const QString& name)
{
    // The picker answers with a label, which is matched against the localized texts. The keys here
    // must therefore give the same wording as the picker shows. A name that matches nothing opens
    // no editor.
    if (name == platform::localized("TransactionDetail-Deposit", "Transaction")) {
        transaction_->isShowDeposit = true;
        gotoDeposit();
    } else if (name == platform::localized("TransactionDetail-Discount", "Transaction")) {
        transaction_->isShowDiscount = true;
        gotoDiscount();
    } else if (name == platform::localized("TransactionDetail-Withholding", "Transaction")) {
        transaction_->isShowWithholding = true;
        gotoWithholding();
    }
    // The editors open only after this call has returned, so the chosen row is already visible
    // behind them, before any amount has been entered.
    reloadTable(SectionLines);
}

void CreateTransactionController::selectFeature(ProductOtherFieldType type)
{
    setFocus();
    switch (type) {
    case ProductOtherFieldType::selectProduct: {
        // A warehouse without a name is treated as none and is cleared before the product picker
        // receives the draft.
        if (!transaction_->warehouse || transaction_->warehouse->name.isEmpty())
            transaction_->warehouse.reset();
        if (const auto& open = CreateTransactionHooks::shared().products)
            open(this, transaction_,
                 platform::ui::guarded(this, [this](const std::shared_ptr<TransItem>& line,
                                                    const std::shared_ptr<Warehouse>& warehouse) {
                     selectProduct(line, warehouse);
                 }));
        break;
    }
    case ProductOtherFieldType::expandMoreAmount:
        // Only folds or unfolds the amounts in the totals row. No amount changes, so the form is
        // not marked as changed.
        transaction_->isShowMoreAmount = !transaction_->isShowMoreAmount;
        reloadTable(SectionLines);
        break;
    case ProductOtherFieldType::discount:
        gotoDiscount();
        break;
    case ProductOtherFieldType::deposit:
        gotoDeposit();
        break;
    case ProductOtherFieldType::withholding:
        gotoWithholding();
        break;
    case ProductOtherFieldType::addOtherField:
        gotoAddOtherField();
        break;
    case ProductOtherFieldType::payment:
        gotoPaymentAmount();
        break;
    }
}

// A copy of every line of the draft, in order: what a line editor works on.
QList<std::shared_ptr<TransItem>> CreateTransactionController::copiesOfLines() const
{
    QList<std::shared_ptr<TransItem>> copies;
    // Null entries are skipped, so the result may be shorter than the draft's list, and a position
    // in it is not always the same position in the draft.
    for (const auto& item : transaction_->items) {
        if (item)
            copies.append(item->copy());
    }
    return copies;
}

void CreateTransactionController::openLineEditor(const QList<std::shared_ptr<TransItem>>& lines)
{
    const auto& open = CreateTransactionHooks::shared().editLines;
    if (!open)
        return;
    // The editor works on the list it is given, and the draft takes the lines over only in this
    // answer. An expense ignores the warehouse, since its lines have no stock to look up.
    open(this, lines, platform::ui::guarded(this, [this](const QList<std::shared_ptr<TransItem>>& saved,
                                                         const std::shared_ptr<Warehouse>& warehouse) {
             if (transaction_->type == TransactionTypeExpense)
                 selectedItems(saved);
             else
                 selectedProducts(saved, warehouse);
         }));
}

void CreateTransactionController::selectProduct(const std::shared_ptr<TransItem>& item,
                                                const std::shared_ptr<Warehouse>& warehouse)
{
    if (!item)
        return;
    markChanged();
    // The new product is added to copies, not to the draft. Leaving the editor without saving
    // therefore leaves the draft's own lines as they were.
    QList<std::shared_ptr<TransItem>> lines = copiesOfLines();
    // The number and its text are separate fields and have to be set together; a picked product
    // starts with one piece.
    item->QTY = 1;
    item->QTYString = QStringLiteral("1");
    lines.append(item);
    // The warehouse, unlike the line, is taken over at once, before the editor opens. Picking a
    // product without a named warehouse clears the one in the draft.
    if (warehouse && !warehouse->name.isEmpty())
        transaction_->warehouse = warehouse;
    else
        transaction_->warehouse.reset();
    // Redraws the section header, which shows the warehouse that was just set or cleared.
    reloadTable(SectionLines);
    openLineEditor(lines);
}

void CreateTransactionController::editProductList()
{
    // Editing starts from the same copies as adding does, only without a new line at the end.
    openLineEditor(copiesOfLines());
}

void CreateTransactionController::selectedProducts(const QList<std::shared_ptr<TransItem>>& lines,
                                                   const std::shared_ptr<Warehouse>& warehouse)
{
    markChanged();
    // The saved lines are applied to the draft first, then the warehouse, and the stock is asked
    // for last, because that request depends on both.
    transaction_->updateTransactionItem(lines);
    // No warehouse from the editor keeps the draft's; an empty list keeps it too.
    if (!lines.isEmpty() && warehouse)
        transaction_->warehouse = warehouse;
    updateSelectedProductsStockApi();
    reloadTable(SectionLines);
}

// The answer for expenses: the lines are replaced as in selectedProducts, but there is neither a
// warehouse to keep nor a stock to ask for.
void CreateTransactionController::selectedItems(const QList<std::shared_ptr<TransItem>>& lines)
{
    markChanged();
    transaction_->updateTransactionItem(lines);
    reloadTable(SectionLines);
}

void CreateTransactionController::selectWarehouse()
{
    setFocus();  // editing ends
    // A quote has no warehouse, and its lines header hides that part as well.
    if (transaction_->type == TransactionTypeSalesQuote)
        return;
    if (const auto& open = CreateTransactionHooks::shared().warehouse) {
        // A null answer means that no warehouse was wanted. It goes to the separate handler, which
        // clears the draft's warehouse.
        open(this, transaction_->warehouse, platform::ui::guarded(this, [this](const std::shared_ptr<Warehouse>& w) {
                 if (w)
                     tableSelectViewController(SelectTypeWarehouse, w);
                 else
                     tableSelectViewControllerDidSelectNoneResource(SelectTypeWarehouse);
             }));
    }
}

void CreateTransactionController::tableSelectViewController(qint64 tag, const std::shared_ptr<Warehouse>& resource)
{
    markChanged();
    if (tag == SelectTypeWarehouse)
        updateWarehouse(SelectTypeWarehouse, resource);
}

void CreateTransactionController::tableSelectViewController(qint64 tag, const std::shared_ptr<Account>& resource)
{
    markChanged();
    // Tag 0 stands for the pay-from account here, and selectAccount reads type 0 in the same way.
    // A null account does not replace the one already chosen.
    if (tag == 0 && resource)
        selectAccount(resource, 0, true);
}

void CreateTransactionController::tableSelectViewControllerDidSelectNoneResource(qint64 tag)
{
    markChanged();
    if (tag == SelectTypeWarehouse)
        updateWarehouse(SelectTypeWarehouse, nullptr);
}

// Serves both choosing and clearing, since a null warehouse is stored as none. The stock of the
// lines depends on the warehouse, so it is asked for again after either change.
void CreateTransactionController::updateWarehouse(qint64 selectType, const std::shared_ptr<Warehouse>& warehouse)
{
    if (selectType != SelectTypeWarehouse)
        return;
    transaction_->warehouse = warehouse;
    updateSelectedProductsStockApi();
    reloadTable(SectionLines);
}
