// The sales table form: its modes, header, other information, validation and save. Its lines,
// stock and extra amounts are in create_sale_quote_lines.cpp.
#include "screens/transaction/table/create_sale_quote_view_controller.h"

#include "components/lk_button.h"
#include "components/show_title_content_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/other_infor_class.h"
#include "models/term.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_more_amount.h"
#include "models/transaction_tag.h"
#include "models/trx_invoice_sales.h"
#include "models/warehouse.h"
#include "models/select_type.h"
#include "platform/date_formatter.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/navigation_controller.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/table/table_form_tour_parts.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "session/analytics_helper.h"
#include "session/company.h"
#include "session/helpers_session.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_date_format.h"
#include "utils/localized_text.h"
#include "utils/nsstring_ext.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

namespace {

// Gives the localized text for the key with its first letter raised. The Tags and Attachment rows
// take their titles from text() instead, because cellForRowAtIndexPath compares against text() to
// pick their cells.
QString capitalizedText(const char* key)
{
    return NSStringExt::capitalizedFirstLetterString(platform::localized(key));
}

constexpr qint64 kSalesOverviewType = 1;  // OverviewType: sales

// The result is null when there is no user or the user has no selected company, so each caller
// tests it before reading a default from it.
std::shared_ptr<Company> selectedCompany()
{
    const auto user = User::defaultUser();
    return user ? user->selectedCompany : nullptr;
}

// `date` plus the term's days (none: 0).
QDateTime plusTermDays(const QDateTime& date, const std::shared_ptr<Term>& term)
{
    return date.addDays(term && term->longetivity ? *term->longetivity : 0);
}

}  // namespace

CreateSaleQuoteViewController::CreateSaleQuoteViewController(QWidget* parent) : BaseCreateSaleController(parent)
{
    setObjectName(QStringLiteral("CreateSaleQuoteViewController"));
}

// The form is both data source and delegate of the table. Qt destroys child widgets in the base
// destructor, after this class's own part is gone, so the table is detached first to keep it from
// calling back into a half-destroyed form. The pointer is still null if viewDidLoad never ran,
// since build() is what sets it.
CreateSaleQuoteViewController::~CreateSaleQuoteViewController()
{
    if (tableview_) {
        tableview_->setDataSource(nullptr);
        tableview_->setDelegate(nullptr);
    }
}

platform::ui::TableView* CreateSaleQuoteViewController::tableview() const
{
    return tableview_;
}

// Null when no delegate is set and also when the object set does not implement the interface, so
// callers test the result before each use.
CreateSaleQuoteViewControllerDelegate* CreateSaleQuoteViewController::delegate() const
{
    return delegate_ ? qobject_cast<CreateSaleQuoteViewControllerDelegate*>(delegate_.data()) : nullptr;
}

// --- Load ---

void CreateSaleQuoteViewController::viewDidLoad()
{
    // The order matters. build() creates the table that setupTable() configures, and
    // setupInitialData() makes sure a draft exists before setupTable() installs this form as data
    // source, whose methods dereference transaction_ without a check.
    build();
    setupInitialData();
    setProtocol(this);
    BaseCreateSaleController::viewDidLoad();
    setupTable();
    getDefaultDepositAccount();
    openTourStep3();
}

void CreateSaleQuoteViewController::viewWillAppear(bool animated)
{
    BaseCreateSaleController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void CreateSaleQuoteViewController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto ground = OtherInfoTableView::overBand(this, kGreenBandHeight, /*pageGround=*/true);
    viewGreen_ = ground.band;
    tableview_ = ground.table;
    column->addWidget(ground.content, 1);
}

// Settles the mode and fills the draft. A draft handed in with a transactionNo is an edit, one
// that isConvertFrom() is a conversion, and everything else is a new document, including a draft
// handed in with neither. Only a new document takes the company's message and preferred term; the
// other two keep what they carry and have their rows and amounts prepared.
void CreateSaleQuoteViewController::setupInitialData()
{
    if (transaction_) {
        setIsEdit(!transaction_->transactionNo.isEmpty());
    } else {
        transaction_ = std::make_shared<TRXInvoiceSales>();
        transaction_->variantType = variantType_;
    }
    // From here on the form works on these two lists, and they go back into the draft in
    // dataOfTransaction() and addOtherInfo(). They must be filled before setupListOtherInfo(),
    // which reads them and not the draft's own lists.
    arrayTags_ = transaction_->tags;
    arrayAttachments_ = transaction_->attachments;
    transaction_->isShowMoreAmount = true;
    arrayTitleOfOtherInfo_.clear();
    setupDefaultData();
    const bool isCreate = !isEdit() && !transaction_->isConvertFrom();
    if (isCreate) {
        if (const auto company = selectedCompany())
            transaction_->message = company->defaultInvoiceMessage;
        applyDefaultTerm();
    } else {
        // The new-document branch does not build the rows, so a default message is already in the
        // draft but gets its row only when selectedContact() or changed() builds the list.
        setupListOtherInfo();
        updateSelectedProductsStockApi();
        setupExtraAmountsAtLoad();
        if (isEdit())
            rescaleDiscountFromOrigin();
    }
    arrayTerm_.clear();
}

// A draft without a named term gets the "Net 30" placeholder (no identifier, so saving still asks
// for a term), and a new discount value in percent, before or after tax as the draft's taxes are.
void CreateSaleQuoteViewController::setupDefaultData()
{
    if (!transaction_->term || transaction_->term->name.isEmpty()) {
        auto term = std::make_shared<Term>();
        term->name = QStringLiteral("Net 30");
        transaction_->term = term;
    }
    // This replaces discountTrans for loaded drafts as well, so code that fills in a discount has
    // to run after setupDefaultData().
    transaction_->discountTrans = TransMoreAmount::newDiscount(transaction_->isTaxAfterDiscount);
}

void CreateSaleQuoteViewController::applyDefaultTerm()
{
    const auto company = selectedCompany();
    if (company && company->preferredInvoiceTerm)
        transaction_->term = company->preferredInvoiceTerm->copy();
    // The due date counts from the transaction date: 10 March with a 30-day term gives 9 April.
    // Without a preferred term zero days are added and both dates are equal, while the draft's
    // term stays as it was.
    transaction_->dueDate = plusTermDays(transaction_->transactionDate,
                                         company ? company->preferredInvoiceTerm : nullptr);
}

void CreateSaleQuoteViewController::setupTable()
{
    tableview_->registerCell<InputTransactionTableViewCell>();
    tableview_->registerCell<ProductItemTableViewCell>();
    tableview_->registerCell<ProductTableViewCell>();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<ShowTitleAndContentTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    tableview_->setAllowsSelection(false);
    tableview_->setEstimatedRowHeight(44);
    // Cell classes are registered above before the data source is set, so a table that asks for
    // cells at once finds them all known.
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

// The tour helpers get the number of lines, with 0 while there is no draft. This and
// tourPartScrollRange() can therefore be called before setupInitialData(), unlike the data source
// methods.
QWidget* CreateSaleQuoteViewController::tourPart(TourPart part) const
{
    return TableFormTourParts::partOf(this, tableview_, part, SectionHeader, SectionLines,
                                      transaction_ ? int(transaction_->items.size()) : 0, SectionOtherInfo);
}

std::optional<std::pair<int, int>> CreateSaleQuoteViewController::tourPartScrollRange(TourPart part) const
{
    return TableFormTourParts::scrollRangeOf(tableview_, part, SectionLines,
                                             transaction_ ? int(transaction_->items.size()) : 0, SectionOtherInfo);
}

// Does nothing unless the form was opened from the tour and the tour is still enabled. It is the
// last step of viewDidLoad(), when the table already has its data source and delegate.
void CreateSaleQuoteViewController::openTourStep3()
{
    if (!isFromTour_ || Helpers::isDisableTour())
        return;
    auto* tour = TourRoutes::makeQuotationStep3View(this);
    if (!tour)
        return;
    tour->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    presentViewController(tour, false);
}

// --- Start-up look-ups: deposit account, withholding account, terms ---

void CreateSaleQuoteViewController::getTerms()
{
    // A failed look-up leaves the list empty: a due date typed by hand then leaves no term.
    viewModel().getTermResourceOnPage(
        0, QString(), platform::ui::guarded(this, [this](const QList<std::shared_ptr<Term>>& terms, const CreateFormViewModel::Error&) {
            // Terms are appended to what the list already holds, so a second look-up without
            // clearing arrayTerm_ would add them twice. Null entries are dropped.
            for (const auto& term : terms) {
                if (term)
                    arrayTerm_.append(term);
            }
        }));
}

// --- BaseCreateControllerProtocol ---

QString CreateSaleQuoteViewController::titleOfCreatePage()
{
    switch (transaction_ ? transaction_->variantType : -1) {
    case TransactionVariantTypeQuote:
        return text(isEdit() ? "Update Quote" : "New Quote");
    case TransactionVariantTypeOrder:
        return text(isEdit() ? "Update Order" : "New Order");
    case TransactionVariantTypeInvoice:
        return text(isEdit() ? "Update Invoice" : "New Invoice");
    default:
        return QString();
    }
}

// Hands out the form's own draft, not a copy, after writing the working tags and attachments into
// it. Reading transaction_ directly would miss changes made to those lists since the last write.
std::shared_ptr<Transaction> CreateSaleQuoteViewController::dataOfTransaction()
{
    transaction_->tags = arrayTags_;
    transaction_->attachments = arrayAttachments_;
    return transaction_;
}

std::optional<qint64> CreateSaleQuoteViewController::variantTypeOfTransaction()
{
    return transaction_ ? transaction_->variantType : 0;
}

// Needs an existing draft. The checks run in the order customer, lines, term, and stop at the
// first failure, so the user sees one message at a time. With no customer and no lines, only the
// customer message appears. A customer or term object with ID 0 counts as missing, just like a
// null one.
std::optional<bool> CreateSaleQuoteViewController::isDataValid()
{
    const TRXInvoiceSales& draft = *transaction_;
    QString message;
    if (!draft.person || draft.person->ID == 0)
        message = text("Customer can't be blank");
    else if (draft.items.isEmpty())
        message = text("Items list can't be empty");
    else if (!draft.term || draft.term->ID == 0)
        message = text("Term can't be blank");
    if (message.isEmpty())
        return true;
    showFailedNotificationWithMessage(message);
    return false;
}

void CreateSaleQuoteViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // Stored before anything else because closeCSATScreen() passes it to the delegate, and with a
    // survey that happens only after this method has returned.
    transactionDetail_ = document;
    const qint64 type = document ? document->type : 0;
    // The creation is logged as soon as it is saved, before the survey may hold the form.
    if (type == TransactionTypeSalesInvoice) {
        showSuccessNotificationWithMessage(text("SalesInvoice-Created"));
        AnalyticsHelper::logEventWithMessage(kAnalyticsCreatedSalesInvoice);
    } else if (type == TransactionTypeSalesOrder) {
        showSuccessNotificationWithMessage(text("SalesOrder-Created"));
        AnalyticsHelper::logEventWithMessage(kAnalyticsCreatedSalesOrder);
    } else {
        showSuccessNotificationWithMessage(text("SalesQuote-Created"));
        AnalyticsHelper::logEventWithMessage(kAnalyticsCreatedSalesQuote);
        // The count goes up before the conditions are read, so the quote just saved is included.
        // The && chain tries to open the survey only when both conditions hold, and if gotoCSAT()
        // returns false the form finishes at once through the call below.
        UserDefaultUtil::updateCountCSAT(CSATTypeSalesQuote);
        if (UserDefaultUtil::isCheckCSATSalesQuote() && UserDefaultUtil::checkCSATFirebase()
            && Router::gotoCSAT(this, CSATTypeSalesQuote))
            return;  // the survey goes on with closeCSATScreen
    }
    closeCSATScreen(false);
}

// Finishes a creation, either straight after saving or once the survey is closed; the argument is
// not used. The localized createType() decides the route. "create_new" keeps the form open with an
// empty draft, "create_send" asks the delegate to send the document, and any other value asks it
// to show the detail. The last two do nothing without a delegate.
void CreateSaleQuoteViewController::closeCSATScreen(bool)
{
    if (createType() == text("create_new")) {
        // Remembered for isCheckSaveBefore(), because on this route the delegate has not yet been
        // told that a document was saved.
        isSaveSuccessfully_ = true;
        resetForNewDocument();
        // Cleared after the reset, so the blank document does not count as having unsaved changes.
        setIsValueChanged(false);
    } else if (createType() == text("create_send")) {
        if (auto* opener = delegate())
            opener->saveAndSendEmail(transactionDetail_);
    } else if (auto* opener = delegate()) {
        opener->linkToDetail(transactionDetail_);
    }
}

void CreateSaleQuoteViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // An edit creates nothing: no creation event.
    const qint64 type = document ? document->type : 0;
    if (type == TransactionTypeSalesInvoice)
        showSuccessNotificationWithMessage(text("SalesInvoice-Updated"));
    else if (type == TransactionTypeSalesOrder)
        showSuccessNotificationWithMessage(text("SalesOrder-Updated"));
    else
        showSuccessNotificationWithMessage(text("SalesQuote-Updated"));
    // The delegate is told through the same call whichever kind of document was updated, and
    // before the form drops its data and leaves the navigation stack.
    if (auto* opener = delegate())
        opener->onSuccessfullyCreatedSalesQuote(document);
    releaseObjectAfterBack();
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// Reports earlier saves made with "create_new". The flag is set in closeCSATScreen() on that route
// only, since the other routes hand the document to the delegate directly.
void CreateSaleQuoteViewController::isCheckSaveBefore()
{
    if (isSaveSuccessfully_) {
        if (auto* opener = delegate())
            opener->saveSuccessfully();
    }
}

void CreateSaleQuoteViewController::releaseAllObject()
{
    releaseObjectAfterBack();
}

void CreateSaleQuoteViewController::releaseObjectAfterBack()
{
    arrayTitleOfOtherInfo_.clear();
    arrayTerm_.clear();
    accountDepositDefault_.reset();
    accountWithholdingDefault_.reset();
    // Deleting a null pointer does nothing, so a picker that was never opened needs no check here.
    delete transactionDatePicker_.data();
    delete expiryDatePicker_.data();
}

// Swaps in a new draft instead of emptying the old one, so whoever still holds the saved draft
// keeps its values. The kind of document comes from variantType_, not from the draft being
// replaced.
void CreateSaleQuoteViewController::resetForNewDocument()
{
    transaction_ = std::make_shared<TRXInvoiceSales>();
    transaction_->isShowMoreAmount = true;
    transaction_->variantType = variantType_;
    arrayTitleOfOtherInfo_.clear();
    if (const auto company = selectedCompany())
        transaction_->message = company->defaultInvoiceMessage;
    arrayTags_.clear();
    arrayAttachments_.clear();
    // The company's term goes in first, so setupDefaultData() adds its placeholder only when the
    // draft still has no named term.
    applyDefaultTerm();
    setupDefaultData();
    tableview_->reloadData();
}

// --- The header cell ---

void CreateSaleQuoteViewController::selectCustomer()
{
    // Moving the focus to the form takes it away from an input field in a cell before the next
    // screen opens. The other select methods and addOtherInfo() start the same way.
    setFocus();
    if (transaction_->isConvertFrom()) {
        Router::gotoSelectCustomerPopup(this, transaction_->person, SelectTypeCustomer, true,
                                        transaction_->variantType, this);
    } else {
        Router::gotoCustomerList(this, SelectTypeCustomer, true, this);
    }
}

// A null contact leaves the draft untouched. The contact's default term replaces the present one
// only if it has a positive ID, and the due date is then counted again from the transaction date;
// otherwise term and due date stay as they are.
void CreateSaleQuoteViewController::selectedContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    markChanged();
    transaction_->person = contact;
    // Must follow the assignment of person, because the billing address row is read from it.
    setupListOtherInfo();
    if (contact->defaultTerm && contact->defaultTerm->ID > 0) {
        transaction_->term = contact->defaultTerm;
        transaction_->dueDate = plusTermDays(transaction_->transactionDate, contact->defaultTerm);
    }
    reloadAll();
}

void CreateSaleQuoteViewController::selectTransactionDate()
{
    setFocus();
    // Both pickers report to the same delegate method, and this flag tells it which date was
    // chosen. It therefore has to be set before the picker is presented.
    isOpenTransactionDate_ = true;
    if (!transactionDatePicker_) {
        transactionDatePicker_ = BaseView::create<LKDatePickerView>(this);
        transactionDatePicker_->setObjectName(QStringLiteral("transactionDatePicker"));
    }
    transactionDatePicker_->setHasMultipleDatePicker(false);
    // The picker takes a range, but a single date is wanted here, so start and end are equal and
    // the submit handler reads only the start.
    transactionDatePicker_->setStartDateAndEndDate(transaction_->transactionDate, transaction_->transactionDate);
    transactionDatePicker_->setDelegate(this);
    transactionDatePicker_->presentPicker();
}

void CreateSaleQuoteViewController::selectExpiryDate()
{
    setFocus();
    // Without a saved customer the due date cannot be opened. Returning before the flag changes
    // leaves the state of the transaction date picker alone.
    if (!transaction_->person || transaction_->person->ID <= 0)
        return;
    isOpenTransactionDate_ = false;
    if (!expiryDatePicker_) {
        expiryDatePicker_ = BaseView::create<LKDatePickerView>(this);
        expiryDatePicker_->setObjectName(QStringLiteral("expiryDatePicker"));
    }
    expiryDatePicker_->setHasMultipleDatePicker(false);
    expiryDatePicker_->setStartDateAndEndDate(transaction_->dueDate, transaction_->dueDate);
    expiryDatePicker_->setDelegate(this);
    expiryDatePicker_->presentPicker();
}

void CreateSaleQuoteViewController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*,
                                                                                   const QDateTime& startDate,
                                                                                   const QDateTime&)
{
    if (!transaction_)
        return;
    markChanged();
    TRXInvoiceSales& draft = *transaction_;
    if (isOpenTransactionDate_) {
        draft.transactionDate = startDate;
        // A term with an ID moves the due date along: with 30 days, a transaction date changed to
        // 1 May gives 31 May. Without such a term the due date stays, unless it would fall before
        // the transaction date. If it was 15 March and the transaction date becomes 20 March, it
        // is raised to 20 March too.
        if (draft.term && draft.term->ID > 0)
            draft.dueDate = plusTermDays(startDate, draft.term);
        if (draft.transactionDate > draft.dueDate)
            draft.dueDate = draft.transactionDate;
    } else {
        // A due date typed by hand: the company's "Custom" term when it has one, else none.
        draft.dueDate = startDate;
        // Cleared before the search, so when no term matches the draft is left without one and
        // isDataValid() refuses to save until the user picks a term. The name is compared in lower
        // case and the first match wins.
        draft.term.reset();
        for (const auto& term : arrayTerm_) {
            if (term && term->name.toLower() == QStringLiteral("custom")) {
                draft.term = term;
                break;
            }
        }
    }
    reloadSection(SectionHeader);
}

void CreateSaleQuoteViewController::selectTerm()
{
    setFocus();
    Router::gotoSelectTermOlder(this, transaction_->term, this);
}

void CreateSaleQuoteViewController::selectTerm(const std::shared_ptr<Term>& term)
{
    if (!term)
        return;
    markChanged();
    transaction_->term = term;
    // A term without a positive ID is still stored, but it does not move the due date.
    if (term->ID > 0)
        transaction_->dueDate = plusTermDays(transaction_->transactionDate, term);
    reloadSection(SectionHeader);
}

void CreateSaleQuoteViewController::transactionNo(const QString& number)
{
    // A typed number is an edit the user would lose by leaving.
    if (transaction_->transactionNo != number)
        markChanged();
    transaction_->transactionNo = number;
}

// --- Other information ---

void CreateSaleQuoteViewController::setupListOtherInfo()
{
    // The list is rebuilt from nothing each time, in display order and without empty entries.
    // Address and shipping rows need a customer with a positive ID; the rows after them do not.
    // The table does not notice the change, so callers reload it afterwards.
    arrayTitleOfOtherInfo_.clear();
    const TRXInvoiceSales& draft = *transaction_;
    if (draft.person && draft.person->ID > 0) {
        if (!draft.person->billingAddress.isEmpty())
            arrayTitleOfOtherInfo_.append({capitalizedText("ContactDetail-BillingAddress"), draft.person->billingAddress});
        if (!draft.shippingAddress.isEmpty())
            arrayTitleOfOtherInfo_.append({capitalizedText("ContactDetail-ShippingAddress"), draft.shippingAddress});
        // Date, carrier and tracking number share one row with a line for each value present. A
        // draft with only a date and a tracking number gives two lines, and one with none of the
        // three gives no row.
        QStringList shipping;
        if (draft.shippingDate.isValid()) {
            shipping.append(QStringLiteral("%1: %2").arg(
                capitalizedText("TransactionDetail-ShippingDate"),
                platform::DateFormatter(kDateFormat2, QStringLiteral("en_US_POSIX")).stringFromDate(draft.shippingDate)));
        }
        if (!draft.shipVia.isEmpty())
            shipping.append(QStringLiteral("%1: %2").arg(capitalizedText("TransactionDetail-ShippingVia"), draft.shipVia));
        if (!draft.trackingNo.isEmpty())
            shipping.append(QStringLiteral("%1: %2").arg(capitalizedText("TransactionDetail-TrackingNumber"), draft.trackingNo));
        if (!shipping.isEmpty())
            arrayTitleOfOtherInfo_.append({text("shipping_details"), shipping.join(QLatin1Char('\n'))});
    }
    if (!draft.message.isEmpty())
        arrayTitleOfOtherInfo_.append({text("TransactionDetail-Message"), draft.message});
    if (!draft.memo.isEmpty())
        arrayTitleOfOtherInfo_.append({text("TransactionDetail-Memo"), draft.memo});
    if (!draft.customerRefNumber.isEmpty())
        arrayTitleOfOtherInfo_.append({text("sale-CustomerRefNo"), draft.customerRefNumber});
    // Tags and attachments carry no text content, because their cells load the working lists
    // themselves.
    if (!arrayTags_.isEmpty())
        arrayTitleOfOtherInfo_.append({text("TransactionDetail-Tags"), QString()});
    if (!arrayAttachments_.isEmpty())
        arrayTitleOfOtherInfo_.append({text("Attachment"), QString()});
}

void CreateSaleQuoteViewController::addOtherInfo()
{
    setFocus();
    if (!transaction_->person) {
        showFailedNotificationWithMessage(text("TransactionCreate-ShippingNoCustomer"));
        return;
    }
    // convertFromSales() is given the draft, so the working lists are written into it first;
    // otherwise the sub-form would start from outdated tags and attachments.
    transaction_->tags = arrayTags_;
    transaction_->attachments = arrayAttachments_;
    Router::gotoOtherInfoSubForm(this, OtherInforClass::convertFromSales(*transaction_), kSalesOverviewType, isEdit(), this);
}

// The way back from the other information form. The values go into the draft and the working lists
// are replaced together with it, both before setupListOtherInfo(), which reads from the two.
void CreateSaleQuoteViewController::changed(const std::shared_ptr<OtherInforClass>& info)
{
    if (!info)
        return;
    markChanged();
    info->applyTo(*transaction_);
    arrayTags_ = info->tags;
    arrayAttachments_ = info->attachments;
    setupListOtherInfo();
    reloadAll();
}

void CreateSaleQuoteViewController::reloadTags()
{
    markChanged();
    if (tableview_)
        tableview_->remeasureRows();
}

// --- The tour ---

double CreateSaleQuoteViewController::getContentSizeHeight()
{
    return tableview_ ? tableview_->contentSize().height() : 0.0;
}

void CreateSaleQuoteViewController::scrollTableTo(double offset)
{
    if (tableview_)
        tableview_->setContentOffset(QPoint(0, int(offset)));
}

// --- The table ---

void CreateSaleQuoteViewController::reloadSection(int section)
{
    if (tableview_)
        tableview_->reloadSection(section);
}

void CreateSaleQuoteViewController::reloadAll()
{
    // The reload is queued with no delay instead of run inside the caller, so code after
    // reloadAll() cannot count on the new rows being shown. The table pointer is tested when the
    // queued work runs.
    platform::MainQueue::after(0, this, [this] {
        if (tableview_)
            tableview_->reloadData();
    });
}

int CreateSaleQuoteViewController::numberOfSections(platform::ui::TableView*)
{
    return 3;
}

int CreateSaleQuoteViewController::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    switch (section) {
    case SectionHeader:
        return 1;
    case SectionLines:
        // One row more than there are lines. Three lines give four rows: 0 to 2 show the lines and
        // row 3 is the ProductTableViewCell, which is there even when the draft has no lines.
        return int(transaction_->items.size()) + 1;
    case SectionOtherInfo:
        return int(arrayTitleOfOtherInfo_.size());
    default:
        return 0;
    }
}

// The choice of cell must agree with numberOfRowsInSection(). In the other information section the
// row's title decides, so the Tags and Attachment titles have to come from the same keys here and
// in setupListOtherInfo().
platform::ui::TableViewCell* CreateSaleQuoteViewController::cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                                                 const platform::ui::IndexPath& indexPath)
{
    if (indexPath.section == SectionHeader) {
        auto* cell = tableView->dequeueCell<InputTransactionTableViewCell>(indexPath);
        cell->setDelegate(this);
        cell->loadSalesInfo(*transaction_);
        return cell;
    }
    if (indexPath.section == SectionLines) {
        const auto& lines = transaction_->items;
        if (indexPath.row < lines.size()) {
            auto* cell = tableView->dequeueCell<ProductItemTableViewCell>(indexPath);
            // The second argument is true for each line but the last: with three lines it is true,
            // true, false.
            cell->loadData(lines.at(indexPath.row), indexPath.row < lines.size() - 1, transaction_->variantType);
            return cell;
        }
        auto* cell = tableView->dequeueCell<ProductTableViewCell>(indexPath);
        cell->setDelegate(this);
        cell->reloadSalesData(transaction_);
        return cell;
    }
    // at() needs a valid index, so the table has to be reloaded after the list has become shorter.
    const OtherInfoRow& row = arrayTitleOfOtherInfo_.at(indexPath.row);
    if (row.title == text("TransactionDetail-Tags")) {
        auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath);
        cell->isShowAddTags = false;
        cell->setDelegate(this);
        cell->loadData(arrayTags_);
        return cell;
    }
    if (row.title == text("Attachment")) {
        auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath);
        cell->isShowAddAttachment = false;
        cell->isShowDeleteAttachment = false;
        cell->loadData(arrayAttachments_);
        return cell;
    }
    auto* cell = tableView->dequeueCell<ShowTitleAndContentTableViewCell>(indexPath);
    cell->lineFullView()->setVisible(false);
    cell->linePaddingLeftView()->setVisible(true);
    cell->loadData(row.title, row.content);
    return cell;
}

// The conditions here must match those in heightForHeaderInSection(): a view with height 0 would
// not show, and a height without a view would leave a gap. The header is built anew on each call.
QWidget* CreateSaleQuoteViewController::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    if (section == SectionLines) {
        auto* header = BaseView::create<ProductHeaderView>();
        header->setObjectName(QStringLiteral("productHeaderView"));
        header->setDelegate(this);
        // Editing is offered only when there are lines. This is decided when the header is built,
        // so a change between no lines and some lines needs a reload of the section.
        header->editButton()->setVisible(!transaction_->items.isEmpty());
        // A quote has no warehouse: its header is the title row alone.
        header->warehouseView()->setVisible(false);
        if (!transaction_->isQuote()) {
            const auto& warehouse = transaction_->warehouse;
            // A warehouse object whose ID is null or undefined counts as none chosen, and the
            // header then gets an empty name.
            const bool named = warehouse && !warehouse->ID.isNull() && !warehouse->ID.isUndefined();
            header->loadData(named ? warehouse->name : QString());
        }
        return header;
    }
    if (section == SectionOtherInfo && !arrayTitleOfOtherInfo_.isEmpty()) {
        auto* header = BaseView::create<HeaderTitleEditView>();
        header->setObjectName(QStringLiteral("otherInfoHeaderView"));
        header->setDelegate(this);
        header->loadData(text("other_info"), true);
        return header;
    }
    return nullptr;
}

int CreateSaleQuoteViewController::heightForHeaderInSection(platform::ui::TableView*, int section)
{
    if (section == SectionLines)
        return transaction_->isQuote() ? kLinesHeaderQuoteHeight : kLinesHeaderHeight;
    if (section == SectionOtherInfo && !arrayTitleOfOtherInfo_.isEmpty())
        return kOtherInfoHeaderHeight;
    return 0;
}

// The footer belongs to the last section and, unlike that section's header, does not depend on its
// rows, so it is there even when no other information has been entered.
QWidget* CreateSaleQuoteViewController::viewForFooterInSection(platform::ui::TableView*, int section)
{
    if (section != SectionOtherInfo)
        return nullptr;
    auto* footer = BaseView::create<FooterOtherInfoView>();
    footer->setObjectName(QStringLiteral("footerOtherInfoView"));
    footer->setDelegate(this);
    return footer;
}

int CreateSaleQuoteViewController::heightForFooterInSection(platform::ui::TableView*, int section)
{
    return section == SectionOtherInfo ? kOtherInfoFooterHeight : 0;
}

void CreateSaleQuoteViewController::scrollViewDidScroll(platform::ui::ScrollView* scrollView)
{
    // The band shrinks by the distance scrolled: an offset of 10 leaves kGreenBandHeight - 10.
    // From kGreenBandHeight onwards it is hidden, and std::max keeps the height from going
    // negative. A negative offset makes the band taller, so -20 gives kGreenBandHeight + 20.
    const int y = scrollView->contentOffset().y();
    viewGreen_->setVisible(y < kGreenBandHeight);
    viewGreen_->setFixedHeight(std::max(0, kGreenBandHeight - y));
}
