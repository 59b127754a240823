/*
 * Runs the form that creates or edits an expense, shown as a table of a header row, the expense
 * lines and the other information. One record, transaction_, holds the working state; tags and
 * attachments are edited in lists beside it and written back when the record is handed on. Other
 * screens and pickers are opened through Router and answer through delegate methods here, which
 * change the record, mark the form changed and reload the part of the table that shows it. At
 * start-up the default account, the terms and the payment method are looked up one after the
 * other, filling gaps in the record without replacing what it already has. After a save the form
 * either starts again on a fresh record or tells its opener.
 */
#include "screens/transaction/table/create_expenses_vc.h"

#include "components/lk_button.h"
#include "components/show_title_content_cell.h"
#include "models/account.h"
#include "models/contact.h"
#include "models/enum_util.h"
#include "models/payment_method.h"
#include "models/term.h"
#include "models/title_content_object.h"
#include "models/trans_attachment.h"
#include "models/trans_invoice.h"
#include "models/trans_item.h"
#include "models/trans_more_amount.h"
#include "models/transaction_tag.h"
#include "models/trx_create_normal.h"
#include "models/trx_expense.h"
#include "models/select_type.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/pickers/table_select_view_controller.h"
#include "screens/shell/router.h"
#include "screens/tour/tour_routes.h"
#include "screens/transaction/table/cells/create_expenses_header_cell.h"
#include "screens/transaction/table/cells/product_item_table_view_cell.h"
#include "screens/transaction/table/create_expenses_view_model.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "services/helper.h"
#include "session/company.h"
#include "session/user.h"
#include "session/user_default_util.h"
#include "utils/string_ext.h"
#include "utils/uicolor_ext.h"

#include <QStackedLayout>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// These numbers are the table's section order and must agree with the count returned by
// numberOfSections.
constexpr int kSectionHeader = 0;
constexpr int kSectionLines = 1;
constexpr int kSectionOtherInfo = 2;
constexpr int kNoHeight = 0;  // stands for the toolkit's 0.1: no header or footer
constexpr int kTitledHeaderHeight = 56;
constexpr int kOtherInfoFooterHeight = 48;
constexpr int kKeyboardDistance = 40;

// Gives the form a record of its own, so that replacing fields in it later does not reach the list
// or default it was taken from. Null stays null.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& record)
{
    return record ? std::make_shared<T>(*record) : nullptr;
}

// A choice counts as made when the record exists and its ID is above zero; a null pointer and an
// ID of 0 are both "nothing chosen".
template <class T>
bool hasID(const std::shared_ptr<T>& record)
{
    return record && record->ID > 0;
}

// A missing term, or one without a length, adds no days, so the result is the date itself. With a
// length of 30, 1 March gives 31 March.
QDateTime plusDays(const QDateTime& date, const std::shared_ptr<Term>& term)
{
    return date.addDays(term && term->longetivity ? *term->longetivity : 0);
}

}  // namespace

// The view model is set here because lookups() expects to find this type behind viewModel().
CreateExpensesVC::CreateExpensesVC(QWidget* parent) : BaseCreateController(parent)
{
    BaseCreateController::setViewModel(std::make_unique<CreateExpensesViewModel>());
}

CreateExpensesVC::~CreateExpensesVC()
{
    // The picker is created without a parent widget, so no parent would delete it along with the
    // form.
    if (datePickerTransactionDate_)
        datePickerTransactionDate_->deleteLater();
}

platform::ui::TableView* CreateExpensesVC::tableview() const
{
    return tableview_;
}

// The lookups are reached through the base's view model. Should that be of another type, one
// shared instance, built on first use, answers instead, so callers get a valid reference either
// way.
const CreateExpensesViewModel& CreateExpensesVC::lookups() const
{
    if (const auto* own = dynamic_cast<const CreateExpensesViewModel*>(&viewModel()))
        return *own;
    static const CreateExpensesViewModel fallback;
    return fallback;
}

// --- Set-up ------------------------------------------------------------------------------------

void CreateExpensesVC::viewDidLoad()
{
    // The order matters: the record must exist before the table gets its data source, whose
    // methods read transaction_ without a null check, and build() must create the table before
    // initTableView() sets it up. The lookups come after that, since their answers reload the
    // table.
    initData();
    setProtocol(this);
    BaseCreateController::viewDidLoad();
    build();
    initTableView();
    getWithholdingAccount();
    openTourStep2();
}

void CreateExpensesVC::initData()
{
    isShowMoreAmount_ = true;
    // A record handed in beforehand is edited if it carries a number; one without a number is
    // treated as a new expense with some fields filled in.
    if (transaction_)
        setIsEdit(!transaction_->transactionNo.isEmpty());
    else
        transaction_ = std::make_shared<TRXExpense>();
    transaction_->isShowMoreAmount = true;
    // From here on the form reads and changes these two lists, not the record's. dataOfTransaction
    // and addOtherInfo copy them back.
    arrayTags_ = transaction_->tags;
    arrayAttachments_ = transaction_->attachments;
    arrayTitleOfOtherInfo_.clear();
    performAdditionalSetup();
    // getTermApi appends to this list, so it has to start empty or older terms would remain in
    // front of the new ones.
    arrayTerm_.clear();
}

// Runs before the terms have been fetched, so a record without a term usually gets its default
// later, when getTermApi calls createDefaultData again. The other-information rows are built here
// for an existing expense, which may already have an address, memo, tags or attachments.
void CreateExpensesVC::performAdditionalSetup()
{
    createDefaultData();
    if (isEdit())
        updateOtherInfoItem();
}

void CreateExpensesVC::build()
{
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());
    // The band lies under the table's top (the table's own ground is clear), so that a pull-down
    // shows the header's colour above the first row.
    auto* stack = new QStackedLayout(this);
    // With StackAll both layers are visible together; the default mode would show the current one
    // alone and hide the band.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* ground = new QWidget(this);
    auto* groundColumn = new QVBoxLayout(ground);
    groundColumn->setContentsMargins(0, 0, 0, 0);
    groundColumn->setSpacing(0);
    viewGreen_ = new QWidget(ground);
    viewGreen_->setObjectName(QStringLiteral("viewGreen"));
    platform::ui::setBackgroundColor(viewGreen_, UIColorExt::navyBlueColor());
    viewGreen_->setFixedHeight(constraintHeightOfGreenView_);
    groundColumn->addWidget(viewGreen_);
    // The stretch takes the remaining height and keeps the band at the top as it grows and
    // shrinks.
    groundColumn->addStretch(1);
    stack->addWidget(ground);
    tableview_ = new OtherInfoTableView(this);
    tableview_->setObjectName(QStringLiteral("tableview"));
    stack->addWidget(tableview_);
    // In this stacking mode the current widget is the one raised to the top. Without this call the
    // ground, added first, would lie over the table.
    stack->setCurrentWidget(tableview_);
    // One picker serves both the transaction date and the due date; isOpenTransactionDate_ tells
    // its answer which of them was asked for.
    datePickerTransactionDate_ = BaseView::create<LKDatePickerView>(nullptr);
}

void CreateExpensesVC::initTableView()
{
    // The types registered here are those cellForRowAtIndexPath dequeues. A new kind of row has to
    // be added in both places.
    tableview_->registerCell<CreateExpensesHeaderCell>();
    tableview_->registerCell<ProductItemTableViewCell>();
    tableview_->registerCell<ProductTableViewCell>();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<ShowTitleAndContentTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    tableview_->registerCell<BaseTableViewCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    tableview_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    // The rows are not selectable as a whole; taps are handled by controls inside the cells, which
    // report through their delegates.
    tableview_->setAllowsSelection(false);
    // The clear viewport is what lets the coloured band behind the table show through.
    platform::ui::setBackgroundColor(tableview_->viewport(), Qt::transparent);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void CreateExpensesVC::viewWillAppear(bool animated)
{
    BaseCreateController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // The keyboard manager is shared with other screens, so what is enabled here is switched off
    // again in viewWillDisappear.
    auto& keyboard = platform::ui::KeyboardManager::shared();
    keyboard.setEnable(true);
    keyboard.setEnableAutoToolbar(false);
    keyboard.setKeyboardDistanceFromTextField(kKeyboardDistance);
}

void CreateExpensesVC::viewWillDisappear(bool animated)
{
    BaseCreateController::viewWillDisappear(animated);
    platform::ui::KeyboardManager::shared().setEnable(false);
}

// --- Start-up lookups --------------------------------------------------------------------------

void CreateExpensesVC::retryLookup(int attempt, const std::optional<platform::Error>& error,
                                   std::function<void(int)> retry)
{
    // A failed step is asked again after a pause, a few times; then the failure shows and the
    // form stays usable without the defaults that step and those after it give. Retry (where the
    // failure offers it) starts the step afresh.
    if (attempt < kLookupRetries) {
        // The form may be closed during the pause, and the retry closures hold a bare pointer to
        // it, so the guarded pointer is checked before they run. Were kLookupRetries 3, attempts
        // 0, 1 and 2 would each schedule another and attempt 3 would show the failure, making four
        // requests in all.
        QPointer<CreateExpensesVC> self(this);
        platform::MainQueue::after(kLookupRetryMs, [self, attempt, retry] {
            if (self)
                retry(attempt + 1);
        });
        return;
    }
    showErrorMessage(error ? *error : platform::Error{}, [retry] { retry(0); }, ErrorPresentation::banner());
}

// First of three chained lookups: account, terms, payment method. Each starts the next from its
// success branch, so a step that fails for good also holds back those after it.
void CreateExpensesVC::getWithholdingAccount(int attempt)
{
    lookups().getAccountWithType(
        AccountTypeAccount, AccountPriorityAll, 1, QString(),
        platform::ui::guarded(this, [this, attempt](const QList<std::shared_ptr<Account>>& accounts,
                                                    const CreateFormViewModel::Error& error) {
            if (error) {
                retryLookup(attempt, error, [this](int next) { getWithholdingAccount(next); });
                return;
            }
            if (!accounts.isEmpty()) {
                // Each use gets its own copy: the default kept for the next expense, the
                // withholding account and the paying account are three separate records.
                accountWithholdingDefault_ = copyOf(accounts.first());
                // An account already on the record, as on an expense being edited, is kept; the
                // default fills a gap.
                if (!hasID(transaction_->withholdingAccount))
                    transaction_->withholdingAccount = copyOf(accounts.first());
                if (!hasID(transaction_->payFromAccount)) {
                    transaction_->payFromAccount = copyOf(accounts.first());
                    reloadWholeTable();
                }
            }
            // An empty account list is not a failure, so the terms are still fetched.
            getTermApi();
        }));
}

void CreateExpensesVC::getTermApi(int attempt)
{
    lookups().getTermResourceOnPage(
        0, QString(),
        platform::ui::guarded(this, [this, attempt](const QList<std::shared_ptr<Term>>& terms,
                                                    const CreateFormViewModel::Error& error) {
            if (error) {
                retryLookup(attempt, error, [this](int next) { getTermApi(next); });
                return;
            }
            arrayTerm_.append(terms);
            // Now that there are terms to search, a record still lacking one gets its default term
            // and the due date that goes with it.
            createDefaultData();
            // A payment method already on the record ends the chain here.
            if (!hasID(transaction_->paymentMethod))
                getDefaultPaymentMethod();
        }));
}

void CreateExpensesVC::getDefaultPaymentMethod(int attempt)
{
    lookups().getPaymentMethodResourceOnPage(
        0, QString(),
        platform::ui::guarded(this, [this, attempt](const QList<std::shared_ptr<PaymentMethod>>& methods,
                                                    const CreateFormViewModel::Error& error) {
            if (error) {
                retryLookup(attempt, error, [this](int next) { getDefaultPaymentMethod(next); });
                return;
            }
            // With no payment methods to offer, the record and the kept default stay as they are.
            if (methods.isEmpty())
                return;
            transaction_->paymentMethod = copyOf(methods.first());
            // Kept apart from the record's own copy, for createDefaultNewTransaction to use when
            // the form starts over.
            paymentMethodDefault_ = copyOf(methods.first());
            reloadWholeTable();
        }));
}

// Leaves a record that has a term alone, along with its due date. Otherwise it looks for a "net
// 30" term and moves the due date if one was found: with a length of 30 days, an expense of 1
// March falls due on 31 March.
void CreateExpensesVC::createDefaultData()
{
    if (hasID(transaction_->term))
        return;
    updateTermDefault(QStringLiteral("net 30"));
    if (hasID(transaction_->term))
        transaction_->dueDate = plusDays(transaction_->transactionDate, transaction_->term);
}

// Takes the first term whose name contains the text. Just the term's name is lowered, so the text
// passed in must be lower case: "net 30" finds "Net 30 days". The record then shares the list's
// own term object, and when nothing matches its present term stays.
void CreateExpensesVC::updateTermDefault(const QString& name)
{
    for (const auto& term : arrayTerm_) {
        if (term && term->name.toLower().contains(name)) {
            transaction_->term = term;
            return;
        }
    }
}

// Starts from the company's preferred term. If the user, the company or that term is missing, the
// term becomes null and the due date equals the transaction date, which leaves room for
// createDefaultData to choose another.
void CreateExpensesVC::getDefaultTermValue()
{
    const auto user = User::defaultUser();
    const auto company = user ? user->selectedCompany : nullptr;
    const auto preferred = company ? company->preferredInvoiceTerm : nullptr;
    transaction_->term = copyOf(preferred);
    transaction_->dueDate = plusDays(transaction_->transactionDate, transaction_->term);
}

// --- Table ---------------------------------------------------------------------------------------

void CreateExpensesVC::reloadWholeTable()
{
    // The reload is put on the main queue, so it runs after the calling handler has returned, not
    // in the middle of it. The form may be gone by then, hence the guarded pointer.
    QPointer<CreateExpensesVC> self(this);
    platform::MainQueue::after(0, [self] {
        if (self && self->tableview_)
            self->tableview_->reloadData();
    });
}

// Unlike reloadWholeTable, this reloads at once, inside the caller, so the record must be up to
// date before the call.
void CreateExpensesVC::reloadSection(int section)
{
    if (tableview_)
        tableview_->reloadSection(section);
}

int CreateExpensesVC::numberOfSections(TableView*)
{
    return 3;
}

int CreateExpensesVC::numberOfRowsInSection(TableView*, int section)
{
    switch (section) {
    case kSectionHeader:
        return 1;
    case kSectionLines:
        // One row more than there are lines, for the closing cell under them. With two lines, rows
        // 0 and 1 are the lines and row 2 the closing cell; with none, the closing cell is row 0.
        return int(transaction_->items.size()) + 1;
    case kSectionOtherInfo:
        return int(arrayTitleOfOtherInfo_.size());
    default:
        return 0;
    }
}

platform::ui::TableViewCell* CreateExpensesVC::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == kSectionHeader) {
        auto* cell = tableView->dequeueCell<CreateExpensesHeaderCell>(indexPath);
        cell->loadTransactionInfo(transaction_);
        cell->setDelegate(this);
        return cell;
    }
    if (indexPath.section == kSectionLines) {
        const int lines = int(transaction_->items.size());
        if (indexPath.row < lines) {
            auto* cell = tableView->dequeueCell<ProductItemTableViewCell>(indexPath);
            // The last argument is true while another line follows: for three lines it is true,
            // true, false.
            cell->loadExpenseData(transaction_->items.at(indexPath.row), indexPath.row + 1 < lines);
            return cell;
        }
        if (indexPath.row == lines) {
            auto* cell = tableView->dequeueCell<ProductTableViewCell>(indexPath);
            cell->reloadExpensesData(transaction_);
            cell->setDelegate(this);
            return cell;
        }
    }
    if (indexPath.section == kSectionOtherInfo && indexPath.row < arrayTitleOfOtherInfo_.size()) {
        const auto& entry = arrayTitleOfOtherInfo_.at(indexPath.row);
        // Rows are told apart by their localized title, so the keys compared here must be the same
        // ones updateOtherInfoItem uses. A title that matches neither is drawn as plain title and
        // content.
        if (entry->title == platform::localized("TransactionDetail-Tags")) {
            auto* cell = tableView->dequeueCell<TagsTableViewCell>(indexPath);
            cell->isShowAddTags = false;
            cell->setDelegate(this);
            cell->loadData(arrayTags_);
            return cell;
        }
        if (entry->title == platform::localized("Attachment")) {
            auto* cell = tableView->dequeueCell<PhotoListTableViewCell>(indexPath);
            cell->isShowAddAttachment = false;
            // The photo row is for display here and reports nothing back; attachments are changed
            // on the other-information screen.
            cell->setDelegate(nullptr);
            cell->loadData(arrayAttachments_);
            return cell;
        }
        auto* cell = tableView->dequeueCell<ShowTitleAndContentTableViewCell>(indexPath);
        // Both separators are set each time because a dequeued cell may have been used for another
        // row before.
        cell->lineFullView()->hide();
        cell->linePaddingLeftView()->show();
        cell->loadData(entry->title, entry->content);
        return cell;
    }
    // A path that matches no row still gets a cell, so the table is not handed a null pointer.
    return tableView->dequeueCell<BaseTableViewCell>(indexPath);
}

QWidget* CreateExpensesVC::viewForHeaderInSection(TableView*, int section)
{
    if (section == kSectionLines) {
        auto* header = BaseView::create<ProductHeaderView>(nullptr);
        header->setObjectName(QStringLiteral("productHeaderView"));
        header->loadExpensesData();
        // With no lines there is nothing to edit, so the button is hidden.
        header->editButton()->setHidden(transaction_->items.isEmpty());
        header->setDelegate(this);
        return header;
    }
    if (section == kSectionOtherInfo && !arrayTitleOfOtherInfo_.isEmpty()) {
        auto* header = BaseView::create<HeaderTitleEditView>(nullptr);
        header->setObjectName(QStringLiteral("headerTitleEditView"));
        header->loadData(platform::localized("other_info"), true);
        header->setDelegate(this);
        return header;
    }
    return nullptr;
}

int CreateExpensesVC::heightForHeaderInSection(TableView*, int section)
{
    // This condition has to match the one in viewForHeaderInSection; otherwise a header would get
    // no height, or an empty gap would appear where there is no header.
    if (section == kSectionLines || (section == kSectionOtherInfo && !arrayTitleOfOtherInfo_.isEmpty()))
        return kTitledHeaderHeight;
    return kNoHeight;
}

QWidget* CreateExpensesVC::viewForFooterInSection(TableView*, int section)
{
    // The footer does not depend on the rows: it stays when the section is empty, unlike the
    // header above it.
    if (section != kSectionOtherInfo)
        return nullptr;
    auto* footer = BaseView::create<FooterOtherInfoView>(nullptr);
    footer->setObjectName(QStringLiteral("footerOtherInfoView"));
    footer->setDelegate(this);
    return footer;
}

int CreateExpensesVC::heightForFooterInSection(TableView*, int section)
{
    return section == kSectionOtherInfo ? kOtherInfoFooterHeight : kNoHeight;
}

void CreateExpensesVC::scrollViewDidScroll(platform::ui::ScrollView* scrollView)
{
    layoutGreenView(scrollView->contentOffset().y());
}

void CreateExpensesVC::layoutGreenView(int y)
{
    // Alpha 1 below 100 points of scroll, 0 from there on; the height follows the offset.
    viewGreen_->setVisible(y < kGreenViewHeight);
    // Pulling down gives a negative offset and so a taller band. With a full height of 100, an
    // offset of -50 gives 150, 30 gives 70, and 160 gives -60, which is raised to 0 for the
    // widget.
    constraintHeightOfGreenView_ = kGreenViewHeight - y;
    viewGreen_->setFixedHeight(qMax(0, constraintHeightOfGreenView_));
}

// Rebuilds the rows from the record's address and memo and from the form's own tag and attachment
// lists. The order of the appends is the order on screen, and an empty value gets no row. It must
// run after those values change and before the section is reloaded, since the row count comes from
// this list. Tags and attachments carry no content because their cells load the lists directly.
void CreateExpensesVC::updateOtherInfoItem()
{
    arrayTitleOfOtherInfo_.clear();
    if (!transaction_->billingAddress.isEmpty())
        arrayTitleOfOtherInfo_.append(TitleContentObject::initWith(
            StringExt::capitalizingFirstLetter(platform::localized("ContactDetail-BillingAddress")),
            transaction_->billingAddress));
    if (!transaction_->memo.isEmpty())
        arrayTitleOfOtherInfo_.append(
            TitleContentObject::initWith(platform::localized("TransactionDetail-Memo"), transaction_->memo));
    if (!arrayTags_.isEmpty())
        arrayTitleOfOtherInfo_.append(TitleContentObject::initWith(platform::localized("TransactionDetail-Tags"), QString()));
    if (!arrayAttachments_.isEmpty())
        arrayTitleOfOtherInfo_.append(TitleContentObject::initWith(platform::localized("Attachment"), QString()));
}

// --- The base's questions ------------------------------------------------------------------------

QString CreateExpensesVC::titleOfCreatePage()
{
    return platform::localized(isEdit() ? "Update Expenses" : "New Expenses");
}

std::shared_ptr<Transaction> CreateExpensesVC::dataOfTransaction()
{
    // The form's lists go back into the record first, so the caller receives the tags and
    // attachments as they now stand.
    transaction_->tags = arrayTags_;
    transaction_->attachments = arrayAttachments_;
    return transaction_;
}

std::optional<bool> CreateExpensesVC::isDataValid()
{
    // The checks stop at the first failure, so one message is shown at a time.
    if (transaction_->items.isEmpty()) {
        showFailedNotificationWithMessage(platform::localized("Items list can't be empty"));
        return false;
    }
    // The term matters just for an expense paid later; a term with an ID of 0 counts as missing.
    if (transaction_->isPayLater && !hasID(transaction_->term)) {
        showFailedNotificationWithMessage(platform::localized("Term can't be blank"));
        return false;
    }
    return true;
}

void CreateExpensesVC::isCheckSaveBefore()
{
    // The flag is set in closeCSATScreen when a save left the form open for another expense. The
    // opener was not told at that moment, so it is told here.
    if (!isSaveSuccessfully_)
        return;
    if (auto* opener = qobject_cast<CreateSaleQuoteViewControllerDelegate*>(delegate_.data()))
        opener->saveSuccessfully();
}

// --- Results -------------------------------------------------------------------------------------

void CreateExpensesVC::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    // Kept in a member because the prompt may come between the save and closeCSATScreen, which
    // passes it to the opener.
    transactionDetail_ = document;
    showSuccessNotificationWithMessage(platform::localized("Expense-Created"));
    UserDefaultUtil::updateCountCSAT(CSATTypeExpenses);
    // openCSAT stands last so that the prompt is opened after both checks have passed. If it
    // opens, the prompt continues the flow itself; if it does not, the form goes straight on.
    if (UserDefaultUtil::isCheckCSATExpenses() && UserDefaultUtil::checkCSATFirebase() && openCSAT(CSATTypeExpenses))
        return;
    closeCSATScreen(false);
}

bool CreateExpensesVC::openCSAT(qint64 type)
{
    // The prompt calls closeCSATScreen once it has closed itself.
    return Router::gotoCSAT(this, type);
}

void CreateExpensesVC::closeCSATScreen(bool)
{
    // "Create new" keeps the form open with a fresh record; with another choice the opener is
    // asked to show the saved document.
    if (createType() == platform::localized("create_new")) {
        isSaveSuccessfully_ = true;
        createDefaultNewTransaction();
        // Comes after the reset, so that the fresh form does not count as having unsaved input.
        setIsValueChanged(false);
        return;
    }
    if (auto* opener = qobject_cast<CreateSaleQuoteViewControllerDelegate*>(delegate_.data()))
        opener->linkToDetail(transactionDetail_);
}

void CreateExpensesVC::createDefaultNewTransaction()
{
    isShowMoreAmount_ = true;
    // A new record is made instead of clearing the old one, so whoever still holds the saved
    // expense keeps its values.
    transaction_ = std::make_shared<TRXExpense>();
    transaction_->isShowMoreAmount = true;
    arrayTitleOfOtherInfo_.clear();
    arrayTags_.clear();
    arrayAttachments_.clear();
    // The order gives the company's preferred term priority: createDefaultData returns early if
    // that set a term, and otherwise tries "net 30".
    getDefaultTermValue();
    createDefaultData();
    transaction_->person = nullptr;
    // The method is shared with the kept default, not copied. That holds as long as the form
    // replaces paymentMethod as a whole, as selectedItem does, and does not change its fields.
    transaction_->paymentMethod = paymentMethodDefault_;
    transaction_->withholdingAccount = copyOf(accountWithholdingDefault_);
    transaction_->payFromAccount = copyOf(accountWithholdingDefault_);
    reloadWholeTable();
}

void CreateExpensesVC::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>&)
{
    showSuccessNotificationWithMessage(platform::localized("Expenses-Updated"));
    if (auto* opener = qobject_cast<CreateSaleQuoteViewControllerDelegate*>(delegate_.data()))
        opener->saveSuccessfully();
    // The lists are dropped after the opener has been told and before the screen leaves the
    // navigation stack.
    releaseObjectAfterBack();
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void CreateExpensesVC::releaseObjectAfterBack()
{
    accountWithholdingDefault_.reset();
    arrayTitleOfOtherInfo_.clear();
    arrayTerm_.clear();
    // deleteLater defers the deletion to the event loop, so a picker still handling an event is
    // not destroyed under it.
    if (datePickerTransactionDate_)
        datePickerTransactionDate_->deleteLater();
}

// --- Header row ----------------------------------------------------------------------------------

void CreateExpensesVC::markChanged()
{
    setIsValueChanged(true);
}

void CreateExpensesVC::endEditing()
{
    // Takes the focus from the field being typed in before another screen or picker comes up.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void CreateExpensesVC::selectCustomer()
{
    endEditing();
    Router::gotoCustomerList(this, SelectTypeVendor, true, this);
}

void CreateExpensesVC::selectedContact(const std::shared_ptr<Contact>& contact)
{
    if (!contact)
        return;
    markChanged();
    transaction_->person = contact;
    // A contact without a billing address leaves the one on the record in place.
    if (!contact->billingAddress.isEmpty())
        transaction_->billingAddress = contact->billingAddress;
    // Follows the address change, because the address row is built from the record.
    updateOtherInfoItem();
    // The contact's own term replaces the present one and moves the due date: for an expense of 10
    // May, 14 days give 24 May.
    if (hasID(contact->defaultTerm)) {
        transaction_->term = contact->defaultTerm;
        transaction_->dueDate = plusDays(transaction_->transactionDate, contact->defaultTerm);
    }
    reloadWholeTable();
}

void CreateExpensesVC::selectTransactionDate()
{
    endEditing();
    // Set before the picker opens, since its answer uses this flag to decide which date to write.
    isOpenTransactionDate_ = true;
    if (!datePickerTransactionDate_)
        return;
    datePickerTransactionDate_->setHasMultipleDatePicker(false);
    // The end date is left empty because a single day is being picked.
    datePickerTransactionDate_->setStartDateAndEndDate(transaction_->transactionDate, QDateTime());
    datePickerTransactionDate_->setDelegate(this);
    datePickerTransactionDate_->presentPicker();
}

void CreateExpensesVC::selectExpiryDate()
{
    endEditing();
    isOpenTransactionDate_ = false;
    if (!datePickerTransactionDate_)
        return;
    datePickerTransactionDate_->setHasMultipleDatePicker(false);
    datePickerTransactionDate_->setStartDateAndEndDate(transaction_->dueDate, QDateTime());
    datePickerTransactionDate_->setDelegate(this);
    datePickerTransactionDate_->presentPicker();
}

void CreateExpensesVC::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*, const QDateTime& startDate,
                                                                      const QDateTime&)
{
    markChanged();
    if (isOpenTransactionDate_) {
        transaction_->transactionDate = startDate;
        // With a term chosen, the due date keeps its distance from the new transaction date.
        if (hasID(transaction_->term))
            transaction_->dueDate = plusDays(startDate, transaction_->term);
        // The due date may not fall before the expense. Without a term, a due date of 5 June moves
        // to 8 June when the expense is dated 8 June.
        if (transaction_->transactionDate > transaction_->dueDate)
            transaction_->dueDate = transaction_->transactionDate;
    } else {
        transaction_->dueDate = startDate;
        // A due date picked by hand need no longer fit the old term, so that goes first.
        // updateTermDefault changes nothing when it finds no "custom" term, and without this line
        // the old one would then remain.
        transaction_->term = nullptr;
        updateTermDefault(QStringLiteral("custom"));
    }
    reloadSection(kSectionHeader);
}

void CreateExpensesVC::selectTerm()
{
    endEditing();
    Router::gotoSelectTermOlder(this, transaction_->term, this);
}

void CreateExpensesVC::selectTerm(const std::shared_ptr<Term>& term)
{
    markChanged();
    transaction_->term = term;
    // When the term has no ID, the due date stays as it was.
    if (hasID(term))
        transaction_->dueDate = plusDays(transaction_->transactionDate, term);
    reloadSection(kSectionHeader);
}

void CreateExpensesVC::transactionNo(const QString& number)
{
    // A field that reports the number it already shows must not mark the form as changed.
    if (number == transaction_->transactionNo)
        return;
    transaction_->transactionNo = number;
    markChanged();
}

void CreateExpensesVC::updatePayLater(bool isPayLater)
{
    // Paying later makes a term compulsory in isDataValid and turns off the choice of account in
    // selectPayFrom.
    transaction_->isPayLater = isPayLater;
    markChanged();
    reloadSection(kSectionHeader);
}

void CreateExpensesVC::selectPaymentMethod()
{
    // The variant holds a shared pointer to PaymentMethod, the same type selectedItem asks for; a
    // different type there would come back as null.
    Router::gotoSelectedItemPopupView(this, SelectTypePaymentMethod, QVariant::fromValue(transaction_->paymentMethod),
                                      QString(), this);
}

void CreateExpensesVC::selectedItem(const QVariant& item, qint64 type)
{
    if (type == SelectTypePaymentMethod) {
        const auto method = item.value<std::shared_ptr<PaymentMethod>>();
        if (!method)
            return;
        transaction_->paymentMethod = method;
    } else if (type == SelectTypeAccountAll) {
        const auto account = item.value<std::shared_ptr<Account>>();
        if (!account)
            return;
        transaction_->payFromAccount = account;
    } else {
        // An answer of another type leaves the record alone and does not mark the form as changed.
        return;
    }
    markChanged();
    reloadSection(kSectionHeader);
}

void CreateExpensesVC::selectPayFrom()
{
    // An expense to be paid later has no paying account to choose yet.
    if (transaction_->isPayLater)
        return;
    SelectResourceOptions options;
    options.searchable = true;
    options.header = false;
    options.multipleSelect = false;
    options.popup = true;
    // With no account on the record the selected ID is 0, the value hasID treats as nothing
    // chosen.
    options.selectedID = transaction_->payFromAccount ? transaction_->payFromAccount->ID : 0;
    TableSelectViewControllerDelegate answers;
    // The picker keeps this answer and may outlive the form, so it holds a guarded pointer.
    answers.didSelectResource = [form = QPointer<CreateExpensesVC>(this)](TableSelectViewController* picker,
                                                                           const PickerItem& resource) {
        if (form)
            form->tableSelectViewControllerDidSelectResource(picker, resource);
    };
    QPointer<CreateExpensesVC> self(this);
    // The picker is opened from the main queue, after the tap's handler has returned.
    platform::MainQueue::after(0, [self, options, answers] {
        if (self)
            Router::gotoSelectResource(self, SelectTypeAccountAll, options, answers);
    });
}

void CreateExpensesVC::tableSelectViewControllerDidSelectResource(TableSelectViewController*, const PickerItem& resource)
{
    didSelectPayFromAccount(resource.as<Account>());
}

void CreateExpensesVC::didSelectPayFromAccount(const std::shared_ptr<Account>& account)
{
    if (!account)
        return;
    transaction_->payFromAccount = account;
    markChanged();
    reloadSection(kSectionHeader);
}

// --- Lines ---------------------------------------------------------------------------------------

namespace {
// The line screens take the entry form's draft; an expense one tells them to work on accounts.
std::shared_ptr<TRXCreateNormal> expenseLinesDraft()
{
    auto draft = std::make_shared<TRXCreateNormal>();
    draft->type = TransactionTypeExpense;
    return draft;
}
}  // namespace

void CreateExpensesVC::selectProduct()
{
    createExpenseDidSelectAddExpense();
}

void CreateExpensesVC::createExpenseDidSelectAddExpense()
{
    Router::gotoSelectProduct(this, expenseLinesDraft());
}

void CreateExpensesVC::selectProduct(const std::shared_ptr<TransItem>& item, const std::shared_ptr<Warehouse>&)
{
    QList<std::shared_ptr<TransItem>> lines;
    // The lines are copied, so edits on the next screen do not touch the record until
    // selectedItems brings them back; leaving that screen without an answer changes nothing. The
    // new item goes last: two lines and an item make a list of three.
    for (const auto& line : transaction_->items)
        lines.append(copyOf(line));
    if (item)
        lines.append(item);
    editProduct(lines);
}

void CreateExpensesVC::editProductList()
{
    QList<std::shared_ptr<TransItem>> lines;
    for (const auto& line : transaction_->items)
        lines.append(copyOf(line));
    editProduct(lines);
}

void CreateExpensesVC::editProduct(const QList<std::shared_ptr<TransItem>>& items)
{
    Router::gotoSelectEditProduct(this, expenseLinesDraft(), items);
}

void CreateExpensesVC::selectedItems(const QList<std::shared_ptr<TransItem>>& items)
{
    markChanged();
    // The answer is the whole list, including lines that were not edited, and goes to the record
    // in one call.
    transaction_->updateAll(items);
    reloadSection(kSectionLines);
}

void CreateExpensesVC::reloadTableCell(bool isShowMoreAmount)
{
    // Showing or hiding the extra amounts is a matter of display, so the form is not marked as
    // changed.
    transaction_->isShowMoreAmount = isShowMoreAmount;
    reloadSection(kSectionLines);
}

void CreateExpensesVC::selectWithholding()
{
    // The stored value or percentage, not the computed withholding; a new one starts on the
    // default account in rupiah.
    std::shared_ptr<TransMoreAmount> withholding;
    if (hasID(transaction_->withholdingAccount))
        withholding = TransMoreAmount::withholding(transaction_->withholdingAccount, transaction_->withholdingType,
                                                   transaction_->withholdingAmount);
    else
        withholding = TransMoreAmount::withholding(accountWithholdingDefault_, 0, 0);
    Router::gotoWithholdingSheet(this, withholding, true, this);
}

void CreateExpensesVC::updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholding)
{
    if (!withholding)
        return;
    // Turns the sheet's discount type back into the record's withholding type. Type, account and
    // amount belong together and are set as one, since selectWithholding rebuilds the sheet's
    // input from all three.
    transaction_->withholdingType = TransMoreAmount::withholdingTypeOf(withholding->discountType);
    transaction_->withholdingAccount = withholding->account;
    transaction_->withholdingAmount = withholding->amount;
    markChanged();
    reloadSection(kSectionLines);
}

// --- Other information ---------------------------------------------------------------------------

void CreateExpensesVC::editHeader()
{
    addOtherInfo();
}

void CreateExpensesVC::addOtherInfo()
{
    // The next screen works from the record, so the form's lists are written into it first.
    transaction_->tags = arrayTags_;
    transaction_->attachments = arrayAttachments_;
    Router::gotoOtherInfoPayment(this, transaction_, this);
}

void CreateExpensesVC::changed(const std::shared_ptr<Transaction>& copy)
{
    if (!copy)
        return;
    markChanged();
    transaction_->memo = copy->memo;
    // The lists take the edited values, because dataOfTransaction would otherwise overwrite the
    // record with the old ones.
    arrayTags_ = copy->tags;
    arrayAttachments_ = copy->attachments;
    // The address is read through the expense type; a copy of another kind leaves the present
    // address as it is.
    if (const auto expense = std::dynamic_pointer_cast<TRXExpense>(copy))
        transaction_->billingAddress = expense->billingAddress;
    updateOtherInfoItem();
    reloadSection(kSectionOtherInfo);
}

void CreateExpensesVC::reloadTags()
{
    markChanged();
    // The rows are measured again where they are: nothing is reloaded.
    if (tableview_)
        tableview_->remeasureRows();
}

// --- Tour ----------------------------------------------------------------------------------------

void CreateExpensesVC::openTourStep2()
{
    // The overlay belongs to the tour and appears when the form was opened as part of it and the
    // tour is not disabled.
    if (!isOpenTour_ || Helper::isDisableTour())
        return;
    ViewController* overlay = TourRoutes::makeExpenseStep2View(this);
    if (!overlay)
        return;
    // This style keeps the form visible beneath the overlay.
    overlay->setModalPresentationStyle(ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(overlay, false);
}

double CreateExpensesVC::getContentSizeHeight()
{
    return tableview_ ? tableview_->contentSize().height() : 0;
}

void CreateExpensesVC::scrollTableTo(double offset)
{
    // The offset is cut to whole points: 120.7 becomes 120.
    if (tableview_)
        tableview_->setContentOffset(QPoint(0, int(offset)));
}

void CreateExpensesVC::backStep()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The screens below are told before the pop, so that the flag is already set when one of them
    // shows again.
    for (ViewController* screen : navigation->viewControllers()) {
        if (auto* hub = qobject_cast<ExpensesController*>(screen))
            hub->setIsBackTourFromStep2(true);
    }
    navigation->popViewController(true);
}
