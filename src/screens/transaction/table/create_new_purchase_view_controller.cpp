/*
 * Runs the form on which a purchase order or purchase invoice is created or edited. The table is
 * drawn from one draft and three working lists (tags, attachments and the other-info rows), so a
 * change is stored there first and a reload follows. initData prepares them before the table gets
 * its data source; default accounts and the terms are requested after that. Pickers and cells
 * answer through the delegate methods. Product lines go to their editor as copies and come back
 * through selectedProducts, and dataOfTransaction puts tags and attachments back on the draft for
 * the save.
 */
#include "screens/transaction/table/create_new_purchase_view_controller.h"

#include "components/show_title_content_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/form_model_values.h"
#include "models/select_type.h"
#include "models/term.h"
#include "models/title_content_object.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_more_amount.h"
#include "models/transaction_tag.h"
#include "models/trx_purchase.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "components/lk_button.h"
#include "platform/ui/navigation_controller.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/pickers/picker_view_model.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "session/company.h"
#include "session/user.h"
#include "utils/localized_text.h"
#include "utils/nsdictionary_ext.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

QString capitalised(const char* key)
{
    return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
}

std::shared_ptr<Company> selectedCompany()
{
    // With no user there is no company either, so callers must be ready for null; they then use an
    // empty message and no preferred term.
    const std::shared_ptr<User> user = User::defaultUser();
    return user ? user->selectedCompany : nullptr;
}

// A warehouse's identifier as the pickers and the draft compare it (none counts as 0).
qint64 warehouseID(const std::shared_ptr<Warehouse>& warehouse)
{
    return warehouse ? NSDictionaryExt::integerReading(warehouse->ID) : 0;
}

// These are the table positions of the sections. A further section also needs a higher count in
// numberOfSections and its own cases in the row, header and footer methods.
constexpr int kSectionHeader = 0;
constexpr int kSectionLines = 1;
constexpr int kSectionOtherInfo = 2;

}  // namespace

// The form starts with an empty draft, so the methods below can use transaction_ without testing
// it even when the opener sets none.
CreateNewPurchaseViewController::CreateNewPurchaseViewController(QWidget* parent)
    : BaseCreateController(parent)
    , transaction_(std::make_shared<TRXPurchase>())
{
    build();
}

CreateNewPurchaseViewController::~CreateNewPurchaseViewController() = default;

// Null is replaced by an empty draft to keep transaction_ usable. Call this before the view loads:
// initData copies the tags and attachments and sets the edit mode just once, so a draft set later
// would be mixed with the old lists.
void CreateNewPurchaseViewController::setTransaction(const std::shared_ptr<TRXPurchase>& transaction)
{
    transaction_ = transaction ? transaction : std::make_shared<TRXPurchase>();
}

// The table lies over a band of the bar's colour that shrinks as the table scrolls up.
void CreateNewPurchaseViewController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The band and the table are kept for later resizing and reloads, while the layout gets the
    // content widget that holds them.
    const auto ground = OtherInfoTableView::overBand(this, kGreenBandHeight, /*pageGround=*/true);
    viewGreen_ = ground.band;
    tableview_ = ground.table;
    layout->addWidget(ground.content, 1);
}

// --- Loading ---

void CreateNewPurchaseViewController::viewDidLoad()
{
    // The draft must be complete before the base receives this form as its protocol, because the
    // title and the data it can then ask for are read from the draft.
    initData();
    setProtocol(this);
    BaseCreateController::viewDidLoad();
    initTableView();
    getDefaultData();
}

void CreateNewPurchaseViewController::viewWillAppear(bool animated)
{
    BaseCreateController::viewWillAppear(animated);
    // The keyboard manager is shared, so its handling is switched on while this form shows and off
    // again in viewWillDisappear.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    keyboard.setKeyboardDistanceFromTextField(40);
}

void CreateNewPurchaseViewController::viewWillDisappear(bool animated)
{
    BaseCreateController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

// A draft made from another document has no number yet but does carry data, so it counts as
// loaded, not as new. A number typed by the user would also turn this false, which is why the test
// belongs to loading.
bool CreateNewPurchaseViewController::isCreateMode() const
{
    return transaction_->transactionNo.isEmpty() && !transaction_->isConvertFrom();
}

void CreateNewPurchaseViewController::initData()
{
    // The mode is taken from the number before the user can type one. Typing a number into a new
    // draft later goes through transactionNo, which leaves the mode alone.
    setIsEdit(!transaction_->transactionNo.isEmpty());
    // Both lists must be filled before performAdditionalSetup, since updateOtherInfoItem decides
    // from them whether the tags and attachment rows exist. From here on the form works on these
    // lists and not on the draft's own.
    arrayTags_ = transaction_->tags;
    arrayAttachments_ = transaction_->attachments;
    transaction_->isShowMoreAmount = true;
    arrayTitleOfOtherInfo_.clear();
    performAdditionalSetup();
    datePickerTransactionDate_ = BaseView::create<LKDatePickerView>(this);
    datePickerTransactionDate_->setObjectName(QStringLiteral("datePickerTransactionDate"));
    datePickerExpiryDate_ = BaseView::create<LKDatePickerView>(this);
    datePickerExpiryDate_->setObjectName(QStringLiteral("datePickerExpiryDate"));
    arrayTerm_.clear();
}

// A draft without a term shows the "Net 30" placeholder, which has no identifier, so that a
// save asks for a real term. Its new discount value is in percent, before or after tax as the
// draft's taxes are.
void CreateNewPurchaseViewController::createDefaultData()
{
    if (!transaction_->term || transaction_->term->name.isEmpty()) {
        auto placeholder = std::make_shared<Term>();
        placeholder->name = QStringLiteral("Net 30");
        transaction_->term = placeholder;
    }
    // Each call replaces the whole discount object, so a stored discount has to be copied into it
    // afterwards, as performAdditionalSetup does.
    transaction_->discountTrans = TransMoreAmount::newDiscount(transaction_->isTaxAfterDiscount);
}

// Derives the due date from the draft's current term and transaction date, so both must be set
// before the call. Without a term the document is due on the transaction date.
void CreateNewPurchaseViewController::setDueDateFromTerm()
{
    const std::shared_ptr<Term>& term = transaction_->term;
    transaction_->dueDate = term ? FormModelValues::termDueDate(transaction_->transactionDate, *term)
                                 : transaction_->transactionDate;
}

// Copies the company's preferred term so that the draft holds its own object. Without a company or
// a preferred term it clears the draft's term, a placeholder included, so createDefaultData has to
// run after it where a placeholder is to show.
void CreateNewPurchaseViewController::getDefaultTermValue()
{
    const std::shared_ptr<Company> company = selectedCompany();
    const std::shared_ptr<Term> preferred = company ? company->preferredPurchaseTerm : nullptr;
    transaction_->term = preferred ? preferred->copy() : nullptr;
    setDueDateFromTerm();
}

// Splits loading in two. A new draft gets the company's message and term and is done; an edited or
// converted one keeps its own values, and its totals, other-info rows and visible extra amounts
// are worked out from them.
void CreateNewPurchaseViewController::performAdditionalSetup()
{
    TRXPurchase& draft = *transaction_;
    // This comes first because it creates discountTrans, which the steps for a loaded draft write
    // to without a null test.
    createDefaultData();
    if (isCreateMode()) {
        const std::shared_ptr<Company> company = selectedCompany();
        draft.message = company ? company->defaultPurchaseOrderMessage : QString();
        getDefaultTermValue();
        return;
    }
    draft.calculateTaxDetails();
    updateOtherInfoItem();
    // Just an edited document made from an order, with its discount stored as an amount, needs the
    // order's figures. The steps below do not wait for the answer and show the stored discount
    // meanwhile.
    if (isEdit() && draft.isConvertFromOrder() && draft.discountType == DiscountTypeValue)
        getTransactionOriginDetail();
    // The fresh discount object takes over the stored type and amount: a discount of 50 stored as
    // a value gives the value type, amount 50 and a visible discount row. At 0 the object keeps
    // its defaults and isShowDiscount is not touched.
    if (draft.discount > 0) {
        draft.discountTrans->discountType = draft.discountType;
        draft.discountTrans->amount = draft.discount;
        draft.isShowDiscount = true;
    }
    draft.discountTrans->isTaxAfterDiscount = draft.isTaxAfterDiscount;
    if (draft.depositAccount && draft.depositAccount->ID > 0)
        draft.isShowDeposit = true;
    if (draft.withholdingAccount && draft.withholdingAccount->ID > 0)
        draft.isShowWithholding = true;
    // The three show flags must be settled before this call, since the rule is computed from them.
    applyAddMoreRuleOnLoad();
}

// After a "create new" save: a fresh document of the same kind, the company's message and term,
// then the placeholder term where the company has none.
void CreateNewPurchaseViewController::createDefaultNewTransaction()
{
    // A new object is made instead of clearing the old one. An order answer still on its way then
    // no longer matches transaction_ and is dropped in getTransactionOriginDetail.
    auto draft = std::make_shared<TRXPurchase>();
    draft->variantType = transaction_->variantType;
    draft->isShowMoreAmount = true;
    transaction_ = draft;
    arrayTitleOfOtherInfo_.clear();
    const std::shared_ptr<Company> company = selectedCompany();
    draft->message = company ? company->defaultPurchaseOrderMessage : QString();
    // Left filled, these lists would be written onto the new draft by dataOfTransaction, and the
    // next document would carry the tags and attachments of the saved one.
    arrayTags_.clear();
    arrayAttachments_.clear();
    getDefaultTermValue();
    // Here the placeholder step follows the company's term, so it fills in when that came back
    // empty and leaves a named term alone.
    createDefaultData();
    reloadTableView();
}

void CreateNewPurchaseViewController::initTableView()
{
    tableview_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    // Each cell type that cellForRowAtIndexPath dequeues is registered here, before the data
    // source is set. A new kind of row needs its type added to this list.
    tableview_->registerCell<InputTransactionTableViewCell>();
    tableview_->registerCell<ProductItemTableViewCell>();
    tableview_->registerCell<ProductTableViewCell>();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<ShowTitleAndContentTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    // Rows are not selectable; user actions arrive through the delegates set on the cells, headers
    // and footer.
    tableview_->setAllowsSelection(false);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

// The default deposit account, then the default withholding account, then the terms, one after
// the other, once per screen. A failed deposit look-up still asks for the withholding account; a
// failed withholding look-up ends the chain.
void CreateNewPurchaseViewController::getDefaultData()
{
    if (isDefaultDataRequested_)
        return;
    isDefaultDataRequested_ = true;
    // The steps are written last to first because each one captures its successor. They are
    // captured by value, since the answers can arrive after this function has returned and its
    // local variables are gone.
    const auto terms = [this] {
        viewModel().getTermResourceOnPage(
            0, QString(), platform::ui::guarded(this, [this](const QList<std::shared_ptr<Term>>& terms,
                                                              const CreateFormViewModel::Error& error) {
                // On an error the list stays as it is. The terms are used to find the "custom" one
                // when a due date is picked by hand, so the form works without them until then.
                if (!error)
                    arrayTerm_ += terms;
            }));
    };
    const auto withholding = [this, terms] {
        viewModel().getAccountWithType(
            AccountTypeAccount, AccountPriorityAll, 1, QString(),
            platform::ui::guarded(this, [this, terms](const QList<std::shared_ptr<Account>>& accounts,
                                                      const CreateFormViewModel::Error& error) {
                if (error)
                    return;
                if (!accounts.isEmpty())
                    accountWithholdingDefault_ = accounts.first();
                terms();
            }));
    };
    viewModel().getAccountWithType(
        AccountTypeCash, AccountPriorityCashBank, 1, QString(),
        platform::ui::guarded(this, [this, withholding](const QList<std::shared_ptr<Account>>& accounts,
                                                        const CreateFormViewModel::Error& error) {
            // An error and an empty answer both leave the deposit default unset, and the next
            // request goes out either way.
            if (!error && !accounts.isEmpty())
                accountDepositDefault_ = accounts.first();
            withholding();
        }));
}

// --- Answers to the form base ---

QString CreateNewPurchaseViewController::titleOfCreatePage()
{
    return transaction_->isOrder() ? text("Purchase-PurchaseOrder") : text("Purchase-PurchaseInvoice");
}

std::shared_ptr<Transaction> CreateNewPurchaseViewController::dataOfTransaction()
{
    // Edits to tags and attachments reach the draft here and not earlier, so code that needs the
    // full document must take it from this method instead of reading transaction_.
    transaction_->tags = arrayTags_;
    transaction_->attachments = arrayAttachments_;
    return transaction_;
}

std::optional<qint64> CreateNewPurchaseViewController::variantTypeOfTransaction()
{
    return transaction_->variantType;
}

// Checks vendor, lines and term in that order and reports the first failure alone. A draft with a
// vendor, one line and the placeholder term passes two checks and stops with "Term can't be
// blank". The result always holds a value, so the base never gets an undecided answer.
std::optional<bool> CreateNewPurchaseViewController::isDataValid()
{
    const TRXPurchase& draft = *transaction_;
    const char* failure = nullptr;
    if (!draft.person || draft.person->ID == 0)
        failure = "Vendor can't be blank";
    else if (draft.items.isEmpty())
        failure = "Items list can't be empty";
    else if (!draft.term || draft.term->ID == 0)
        failure = "Term can't be blank";
    if (failure) {
        showFailedNotificationWithMessage(text(failure));
        return false;
    }
    return true;
}

void CreateNewPurchaseViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    transactionDetail_ = document;
    // The message depends on the kind of the saved draft, so it is chosen before
    // createDefaultNewTransaction replaces that draft.
    showSuccessNotificationWithMessage(transaction_->isOrder() ? text("PurchaseOrder-Created")
                                                               : text("PurchaseInvoice-Created"));
    if (createType() == text("create_new")) {
        // The form stays open for the next document and the opener is not told yet. This flag
        // remembers the save until isCheckSaveBefore passes it on.
        isSaveSuccessfully_ = true;
        createDefaultNewTransaction();
        // Cleared after the new draft is in place, so that the user starts the next document
        // without unsaved changes.
        setIsValueChanged(false);
        return;
    }
    if (CreateSaleQuoteViewControllerDelegate* opener = delegate_.get())
        opener->linkToDetail(document);
}

void CreateNewPurchaseViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    showSuccessNotificationWithMessage(transaction_->isOrder() ? text("PurchaseOrder-Updated")
                                                               : text("PurchaseInvoice-Updated"));
    if (CreateSaleQuoteViewControllerDelegate* opener = delegate_.get())
        opener->onSuccessfullyCreatedSalesQuote(document);
    // The opener is told before the working data is let go. The draft itself is kept, as this call
    // does not touch transaction_.
    releaseAllObject();
    // The opener may have taken the form off its stack already.
    platform::ui::NavigationController* navigation = navigationController();
    if (navigation && navigation->viewControllers().contains(this))
        navigation->popViewController(true);
}

// Reports a save made earlier with "create new"; without one the opener hears nothing. The new
// draft keeps the variant type of the saved document, so the type passed here is still the right
// one.
void CreateNewPurchaseViewController::isCheckSaveBefore()
{
    if (!isSaveSuccessfully_)
        return;
    if (CreateSaleQuoteViewControllerDelegate* opener = delegate_.get())
        opener->saveSuccessfullyWith(transaction_->variantType);
}

// Drops the fetched defaults, the rows and the date pickers. The date methods test their picker
// before using it, and that test must stay for calls that come after this one.
void CreateNewPurchaseViewController::releaseAllObject()
{
    arrayTitleOfOtherInfo_.clear();
    arrayTerm_.clear();
    accountDepositDefault_.reset();
    accountWithholdingDefault_.reset();
    delete datePickerTransactionDate_.data();
    delete datePickerExpiryDate_.data();
}

// --- The table ---

int CreateNewPurchaseViewController::numberOfSections(TableView* tableView)
{
    Q_UNUSED(tableView);
    return 3;
}

int CreateNewPurchaseViewController::numberOfRowsInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    switch (section) {
    case kSectionHeader:
        return 1;
    case kSectionLines:
        // The extra row holds the totals and the adding of products, so the section is never
        // empty: two lines give three rows, and row 2 is the totals row.
        return int(transaction_->items.size()) + 1;
    case kSectionOtherInfo:
        return int(arrayTitleOfOtherInfo_.size());
    default:
        return 0;
    }
}

// Picks the cell from the section and, among the lines, from the position. Cells are reused, so
// each branch has to set everything that can differ between rows, such as the flags and the
// delegate.
TableViewCell* CreateNewPurchaseViewController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    TRXPurchase& draft = *transaction_;
    if (indexPath.section == kSectionHeader) {
        auto* cell = tableView->dequeueCell<InputTransactionTableViewCell>(indexPath);
        cell->loadPurchaseInfo(*transaction_);
        cell->setDelegate(this);
        return cell;
    }
    if (indexPath.section == kSectionLines) {
        const int lines = int(draft.items.size());
        if (indexPath.row < lines) {
            auto* cell = tableView->dequeueCell<ProductItemTableViewCell>(indexPath);
            cell->isFromPurchase = true;
            // The second argument is true for each line but the last: with three lines, rows 0 and
            // 1 pass true and row 2 passes false.
            cell->loadData(draft.items[indexPath.row], indexPath.row < lines - 1, draft.variantType);
            return cell;
        }
        auto* cell = tableView->dequeueCell<ProductTableViewCell>(indexPath);
        cell->reloadPurchaseData(transaction_);
        cell->setDelegate(this);
        return cell;
    }
    // A row index beyond the list gives an empty title and ends in the plain title cell with empty
    // texts instead of reading outside the list.
    const std::shared_ptr<TitleContentObject> row =
        indexPath.row < arrayTitleOfOtherInfo_.size() ? arrayTitleOfOtherInfo_[indexPath.row] : nullptr;
    const QString title = row ? row->title : QString();
    // Tags and attachment rows are recognised by their localized title, so the key here must be
    // the one updateOtherInfoItem adds. With different keys the row would show as a title without
    // content.
    if (title == text("TransactionDetail-Tags")) {
        auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath);
        cell->isShowAddTags = false;
        cell->setDelegate(this);
        cell->loadData(arrayTags_);
        return cell;
    }
    if (title == text("Attachment")) {
        auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath);
        cell->isShowAddAttachment = false;
        cell->loadData(arrayAttachments_);
        return cell;
    }
    auto* cell = tableView->dequeueCell<ShowTitleAndContentTableViewCell>(indexPath);
    cell->lineFullView()->setVisible(false);
    cell->linePaddingLeftView()->setVisible(true);
    cell->loadData(title, row ? row->content : QString());
    return cell;
}

QWidget* CreateNewPurchaseViewController::viewForHeaderInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    if (section == kSectionLines) {
        auto* header = BaseView::create<ProductHeaderView>(nullptr);
        // Editing the list makes sense once it has a line; an empty list offers no edit button.
        header->editButton()->setVisible(!transaction_->items.isEmpty());
        header->setDelegate(this);
        const std::shared_ptr<Warehouse>& warehouse = transaction_->warehouse;
        // A warehouse counts as chosen only when it has an identifier. One with a name but a null
        // or undefined identifier shows as an empty name.
        const bool hasID = warehouse && !warehouse->ID.isNull() && !warehouse->ID.isUndefined();
        header->loadData(hasID ? warehouse->name : QString());
        return header;
    }
    // heightForHeaderInSection repeats this condition. Change both together, or the table reserves
    // room for a header that is not there, or gives a header no height.
    if (section == kSectionOtherInfo && !arrayTitleOfOtherInfo_.isEmpty()) {
        auto* header = BaseView::create<HeaderTitleEditView>(nullptr);
        header->loadData(text("other_info"), true);
        header->setDelegate(this);
        return header;
    }
    return nullptr;
}

int CreateNewPurchaseViewController::heightForHeaderInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    if (section == kSectionLines)
        return 104;
    if (section == kSectionOtherInfo && !arrayTitleOfOtherInfo_.isEmpty())
        return 56;
    return 0;
}

QWidget* CreateNewPurchaseViewController::viewForFooterInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    // The other-info footer does not depend on the rows, so information can be added while that
    // section is still empty.
    if (section != kSectionOtherInfo)
        return nullptr;
    auto* footer = BaseView::create<FooterOtherInfoView>(nullptr);
    footer->setDelegate(this);
    return footer;
}

int CreateNewPurchaseViewController::heightForFooterInSection(TableView* tableView, int section)
{
    Q_UNUSED(tableView);
    return section == kSectionOtherInfo ? 48 : 0;
}

void CreateNewPurchaseViewController::reloadTableView()
{
    // The reload is queued instead of run inside the call, so the table still shows the old rows
    // when this returns. It reads the draft when it runs and so includes changes made after the
    // call.
    platform::MainQueue::after(0, this, [this] { tableview_->reloadData(); });
}

void CreateNewPurchaseViewController::reloadTableBySection(int section)
{
    tableview_->reloadSection(section);
}

void CreateNewPurchaseViewController::scrollViewDidScroll(platform::ui::ScrollView* scrollView)
{
    updateBandForOffset(scrollView->contentOffset().y());
}

// The band loses one point of height for each point scrolled: at offset 30 it is 30 lower than at
// rest, and pulled down to -20 it is 20 higher. From kGreenBandHeight on it is hidden, and the
// lower bound of 0 prevents a negative height.
void CreateNewPurchaseViewController::updateBandForOffset(int y)
{
    viewGreen_->setVisible(y < kGreenBandHeight);
    viewGreen_->setFixedHeight(std::max(0, kGreenBandHeight - y));
}

double CreateNewPurchaseViewController::getContentSizeHeight()
{
    return tableview_->contentSize().height();
}

void CreateNewPurchaseViewController::scrollTableTo(double offset)
{
    tableview_->setContentOffset(QPoint(0, int(offset)));
}

// --- The other information ---

void CreateNewPurchaseViewController::updateOtherInfoItem()
{
    // Rebuilds the rows from the draft and the two working lists, in the order the table shows
    // them. It does not redraw: a caller whose table is already showing has to reload it
    // afterwards.
    const TRXPurchase& draft = *transaction_;
    QList<std::shared_ptr<TitleContentObject>> rows;
    const auto add = [&rows](const QString& title, const QString& content) {
        rows.append(TitleContentObject::initWith(title, content));
    };
    // Addresses and shipping details belong to a chosen vendor. Without one they get no row even
    // if the draft holds values for them.
    if (draft.person && draft.person->ID > 0) {
        if (!draft.person->billingAddress.isEmpty())
            add(capitalised("ContactDetail-BillingAddress"), draft.person->billingAddress);
        if (!draft.shippingAddress.isEmpty())
            add(capitalised("ContactDetail-ShippingAddress"), draft.shippingAddress);
        QString shipping;
        // Shipping date, carrier and tracking number share one row, one line for each value
        // present; with a date and a tracking number alone the row has two lines. Label and value
        // go into a single arg call, so a value that itself contains "%1" stays as it was typed.
        const auto addLine = [&shipping](const QString& label, const QString& value) {
            const QString line = QStringLiteral("%1: %2").arg(label, value);
            shipping = shipping.isEmpty() ? line : QStringLiteral("%1\n%2").arg(shipping, line);
        };
        if (draft.shippingDate.isValid())
            addLine(capitalised("TransactionDetail-ShippingDate"), FormModelValues::serviceDateText(draft.shippingDate));
        if (!draft.shipVia.isEmpty())
            addLine(capitalised("TransactionDetail-ShippingVia"), draft.shipVia);
        if (!draft.trackingNo.isEmpty())
            addLine(capitalised("TransactionDetail-TrackingNumber"), draft.trackingNo);
        if (!shipping.isEmpty())
            add(text("shipping_details"), shipping);
    }
    if (!draft.message.isEmpty())
        add(text("TransactionDetail-Message"), draft.message);
    if (!draft.memo.isEmpty())
        add(text("TransactionDetail-Memo"), draft.memo);
    if (!draft.customerRefNumber.isEmpty())
        add(capitalised("Vendor Ref No."), draft.customerRefNumber);
    // The content is empty because the tags cell draws from arrayTags_ itself; the row just marks
    // its place. The attachment row works the same way.
    if (!arrayTags_.isEmpty())
        add(text("TransactionDetail-Tags"), QString());
    if (!arrayAttachments_.isEmpty())
        add(text("Attachment"), QString());
    arrayTitleOfOtherInfo_ = rows;
}

void CreateNewPurchaseViewController::reloadTags()
{
    setIsValueChanged(true);
    // Tags can change the height of their row, so the rows are measured again without reloading
    // the table.
    tableview_->remeasureRows();
}

// --- Header: vendor, dates, term, number ---

void CreateNewPurchaseViewController::selectCustomer()
{
    // Taking the focus to the form ends typing in a field before the chooser opens.
    setFocus();
    const TRXPurchase& draft = *transaction_;
    // A converted document, or one with status paid, partial or overdue, gets the popup for its
    // present vendor; the others get the full vendor list. Both answer through selectedContact.
    const bool confirmOnly = draft.isConvertFrom() || draft.status == TransactionStatusPaid ||
                             draft.status == TransactionStatusPartial || draft.status == TransactionStatusOverdue;
    if (confirmOnly)
        Router::gotoSelectCustomerPopup(this, draft.person, SelectTypeVendor, true, draft.variantType, this);
    else
        Router::gotoCustomerList(this, SelectTypeVendor, true, this);
}

void CreateNewPurchaseViewController::selectedContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    setIsValueChanged(true);
    // The vendor must be stored first, because updateOtherInfoItem takes the billing address from
    // it.
    transaction_->person = contact;
    updateOtherInfoItem();
    // A vendor without a default term leaves the draft's term and due date as they are.
    if (contact->defaultTerm && contact->defaultTerm->ID > 0) {
        transaction_->term = contact->defaultTerm;
        setDueDateFromTerm();
    }
    // The vendor affects the header as well as the other-info rows, so reloading a single section
    // is not enough.
    reloadTableView();
}

void CreateNewPurchaseViewController::selectTransactionDate()
{
    setFocus();
    if (!datePickerTransactionDate_)
        return;
    // Both date pickers submit to the same method, which goes by this flag and not by the view. It
    // must be set before the picker opens; otherwise the chosen day could land in the wrong date.
    isOpenTransactionDate_ = true;
    datePickerTransactionDate_->setHasMultipleDatePicker(false);
    datePickerTransactionDate_->setStartDateAndEndDate(transaction_->transactionDate, QDateTime());
    datePickerTransactionDate_->setDelegate(this);
    datePickerTransactionDate_->presentPicker();
}

void CreateNewPurchaseViewController::selectExpiryDate()
{
    setFocus();
    // The due date cannot be picked before a vendor with an identifier is chosen; the tap is then
    // ignored.
    if (!transaction_->person || transaction_->person->ID <= 0 || !datePickerExpiryDate_)
        return;
    isOpenTransactionDate_ = false;
    datePickerExpiryDate_->setHasMultipleDatePicker(false);
    datePickerExpiryDate_->setStartDateAndEndDate(transaction_->dueDate, QDateTime());
    datePickerExpiryDate_->setDelegate(this);
    datePickerExpiryDate_->presentPicker();
}

void CreateNewPurchaseViewController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView* view,
                                                                                     const QDateTime& startDate,
                                                                                     const QDateTime& endDate)
{
    Q_UNUSED(view);
    Q_UNUSED(endDate);
    if (!transaction_ || !startDate.isValid())
        return;
    setIsValueChanged(true);
    TRXPurchase& draft = *transaction_;
    if (isOpenTransactionDate_) {
        draft.transactionDate = startDate;
        if (draft.term && draft.term->ID > 0)
            draft.dueDate = FormModelValues::termDueDate(draft.transactionDate, *draft.term);
        // This matters mostly for a term without identifier, whose due date is not recomputed.
        // With the due date on 10 May, a transaction date of 15 May moves it to 15 May, while 5
        // May leaves it alone.
        if (!draft.dueDate.isValid() || draft.transactionDate > draft.dueDate)
            draft.dueDate = draft.transactionDate;
    } else {
        draft.dueDate = startDate;
        // A due date picked by hand no longer follows the old term, so the fetched "custom" term,
        // in any letter case, takes its place. When none is found the draft has no term, and
        // isDataValid refuses the save until one is chosen.
        draft.term.reset();
        for (const std::shared_ptr<Term>& term : std::as_const(arrayTerm_)) {
            if (term && term->name.toLower() == QStringLiteral("custom")) {
                draft.term = term;
                break;
            }
        }
    }
    reloadTableBySection(kSectionHeader);
}

void CreateNewPurchaseViewController::selectTerm()
{
    setFocus();
    Router::gotoSelectTermOlder(this, transaction_->term, this);
}

void CreateNewPurchaseViewController::selectTerm(const std::shared_ptr<Term>& term)
{
    if (!term)
        return;
    setIsValueChanged(true);
    transaction_->term = term;
    // A term without identifier is accepted but leaves the due date as it was.
    if (term->ID > 0)
        setDueDateFromTerm();
    reloadTableBySection(kSectionHeader);
}

void CreateNewPurchaseViewController::transactionNo(const QString& text)
{
    // A field that reports the text it already had must not mark the form as changed.
    if (transaction_->transactionNo == text)
        return;
    transaction_->transactionNo = text;
    setIsValueChanged(true);
}

// --- Lines and warehouse ---

void CreateNewPurchaseViewController::selectProduct()
{
    Router::gotoProductionListPicker(this, transaction_->variantType, transaction_->warehouse,
                                     TransactionCreateTypePurchase);
}

// Adds the picked product to copies of the lines and opens the editor on them. The draft stays as
// it is until selectedProducts brings the result, so leaving the editor loses nothing and adds
// nothing. Empty entries are skipped.
void CreateNewPurchaseViewController::selectedProductAndWarehouse(const std::shared_ptr<TransItem>& item,
                                                                  const std::shared_ptr<Warehouse>& warehouse)
{
    QList<std::shared_ptr<TransItem>> products;
    for (const std::shared_ptr<TransItem>& line : std::as_const(transaction_->items))
        if (line)
            products.append(line->copy());
    if (item)
        products.append(item);
    editProduct(products, warehouse);
}

void CreateNewPurchaseViewController::editProductList()
{
    QList<std::shared_ptr<TransItem>> products;
    for (const std::shared_ptr<TransItem>& line : std::as_const(transaction_->items))
        if (line)
            products.append(line->copy());
    editProduct(products, transaction_->warehouse);
}

// The warehouse is passed in because the one picked together with a product can differ from the
// draft's, which is not updated yet at this point. The last argument is true just for an invoice
// made from an order.
void CreateNewPurchaseViewController::editProduct(const QList<std::shared_ptr<TransItem>>& products,
                                                  const std::shared_ptr<Warehouse>& warehouse)
{
    const TRXPurchase& draft = *transaction_;
    Router::gotoEditProductLines(this, draft.variantType, TransactionCreateTypePurchase, warehouse, products,
                                   draft.isInvoice() && draft.isConvertFromOrder());
}

void CreateNewPurchaseViewController::selectedProducts(const QList<std::shared_ptr<TransItem>>& products,
                                                       const std::shared_ptr<Warehouse>& warehouse)
{
    setIsValueChanged(true);
    // Compared by identifier, so an equal warehouse in another object does not replace the
    // draft's. A missing warehouse and one with identifier 0 count as the same.
    if (warehouseID(warehouse) != warehouseID(transaction_->warehouse))
        transaction_->warehouse = warehouse;
    transaction_->updateAll(products);
    reloadTableBySection(kSectionLines);
}

void CreateNewPurchaseViewController::selectWarehouse()
{
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    options.showNone = true;
    options.noneText = text("TransactionCreate-Unassigned");
    // The tag goes out with the picker and comes back with its answer; both answer methods ignore
    // any other tag.
    options.tag = kTagWarehouse;
    options.selectedID = warehouseID(transaction_->warehouse);
    TableSelectViewControllerDelegate answers;
    answers.didSelectResource = platform::ui::guarded(this, [this](TableSelectViewController* picker,
                                                                   const PickerItem& resource) {
        didSelectWarehouse(picker ? picker->tag : 0, resource.as<Warehouse>());
    });
    answers.didSelectNoneResource = platform::ui::guarded(this, [this](TableSelectViewController* picker) {
        didSelectNoWarehouse(picker ? picker->tag : 0);
    });
    Router::gotoSelectResource(this, SelectTypeWarehouse, options, answers);
}

void CreateNewPurchaseViewController::didSelectWarehouse(qint64 pickerTag, const std::shared_ptr<Warehouse>& warehouse)
{
    if (pickerTag != kTagWarehouse || !warehouse)
        return;
    // Choosing the same warehouse again is not a change, though the object is still replaced and
    // the section redrawn.
    if (warehouseID(warehouse) != warehouseID(transaction_->warehouse))
        setIsValueChanged(true);
    transaction_->warehouse = warehouse;
    reloadTableBySection(kSectionLines);
}

void CreateNewPurchaseViewController::didSelectNoWarehouse(qint64 pickerTag)
{
    if (pickerTag != kTagWarehouse)
        return;
    // Choosing "none" counts as a change only if a warehouse was set before.
    if (transaction_->warehouse)
        setIsValueChanged(true);
    transaction_->warehouse.reset();
    reloadTableBySection(kSectionLines);
}

// --- Extra amounts ---

void CreateNewPurchaseViewController::reloadTableCell(bool isShowMoreAmount)
{
    // Opening or folding the extra amounts affects the display alone, so the form is not marked as
    // changed.
    transaction_->isShowMoreAmount = isShowMoreAmount;
    reloadTableBySection(kSectionLines);
}

// Loaded with every amount the kind takes already shown, there is nothing more to add.
void CreateNewPurchaseViewController::applyAddMoreRuleOnLoad()
{
    // An order is full with discount and deposit; an invoice needs withholding as well, so one
    // showing just discount and deposit still offers more. A draft of neither kind keeps the flag
    // it came with.
    TRXPurchase& draft = *transaction_;
    if (draft.isOrder())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDiscount && draft.isShowDeposit;
    else if (draft.isInvoice())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDiscount && draft.isShowDeposit && draft.isShowWithholding;
}

// An invoice made from an order takes no discount, so deposit and withholding fill it.
void CreateNewPurchaseViewController::isCheckAddMoreField()
{
    TRXPurchase& draft = *transaction_;
    // The flag starts from false, so hiding an amount again brings the choice back.
    draft.isHiddenAddMoreOtherInfo = false;
    if (draft.isOrder())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDeposit && draft.isShowDiscount;
    else if (draft.isInvoice() && draft.isConvertFromOrder())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDeposit && draft.isShowWithholding;
    else if (draft.isInvoice())
        draft.isHiddenAddMoreOtherInfo = draft.isShowDeposit && draft.isShowDiscount && draft.isShowWithholding;
}

// The loaded discount shows until the order's answer; the discount sheet then opens on the
// rescaled amount the draft carries. A failure keeps the loaded discount.
void CreateNewPurchaseViewController::getTransactionOriginDetail()
{
    const std::shared_ptr<TransInvoice> origin = transaction_->orderOrigin;
    if (!origin)
        return;
    // The draft is remembered at the time of the request. If transaction_ is another object when
    // the answer comes, the figures belong to a document no longer on the form and are ignored.
    const std::shared_ptr<TRXPurchase> draft = transaction_;
    viewModel().getInvoiceDetailWithTransaction(
        origin, platform::ui::guarded(this, [this, draft](const std::shared_ptr<TransInvoice>& detail,
                                                          const CreateFormViewModel::Error& error) {
            if (error || !detail || draft != transaction_)
                return;
            const std::optional<double> discount = getRecalculateDiscountFromTransaction(*detail);
            // No value means there is nothing to apply. A result of 0 is a value and does replace
            // the loaded discount.
            if (!discount)
                return;
            draft->discount = *discount;
            // The tax details depend on the discount, so the new amount is set first.
            draft->calculateTaxDetails();
            if (draft->discountTrans)
                draft->discountTrans->amount = draft->discount;
        }));
}

std::optional<double> CreateNewPurchaseViewController::getRecalculateDiscountFromTransaction(
    const TransInvoice& origin) const
{
    return transaction_ ? transaction_->recalculatedDiscountFrom(origin) : std::nullopt;
}
