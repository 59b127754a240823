/*
 * Runs the table form that creates or edits a payment kept in one shared draft, transaction.
 * Loading prepares the draft, builds the table and then looks up defaults for whatever the draft
 * lacks, where one answer can start the next request. Cells and pickers report back through
 * delegate methods, which write into the draft, mark the form changed and reload just the section
 * concerned. Tags and attachments are the exception: they live in two lists beside the draft and
 * are written into it before saving or opening the other-info editor.
 */
#include "screens/transaction/table/create_sales_receive_view_controller.h"

#include "components/show_title_content_cell.h"
#include "models/account.h"
#include "models/payment_method.h"
#include "models/select_type.h"
#include "models/title_content_object.h"
#include "models/trans_attachment.h"
#include "models/trans_more_amount.h"
#include "models/transaction_tag.h"
#include "models/trx_payment.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget_colors.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "screens/transaction/lines/lines_storyboard.h"
#include "screens/transaction/lines/payment_amount_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "utils/constants_analytics.h"
#include "utils/localized_text.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

namespace {

// The account lists of the start-up look-ups (AccountType, AccountPriority).
constexpr qint64 kAccountTypeCash = 0;
constexpr qint64 kAccountTypeAccount = 1;
constexpr qint64 kPriorityCashBank = 0;
constexpr qint64 kPriorityAll = 2;

// Section 0 is the header row, section 1 the amounts row, and this one holds the optional rows.
// The handlers below pass 0 and 1 to reloadSection as plain numbers, so a change of the section
// order has to reach them too.
constexpr int kOtherInfoSection = 2;
constexpr int kHeaderHeight = 56;
constexpr int kFooterHeight = 48;

// A null account and an account with an ID of 0 or less both count as not chosen.
bool hasID(const std::shared_ptr<Account>& account)
{
    return account && account->ID > 0;
}

// Gives the draft its own record, so that changing a field there leaves the looked-up list's
// record as it was. The copy is shallow: a member that is itself a shared pointer still points at
// the same object. Null stays null.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& record)
{
    return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace

CreateSalesReceiveViewController::CreateSalesReceiveViewController(QWidget* parent)
    : BaseCreateController(parent)
{
    setStoryboardIdentifier(QStringLiteral("CreateSalesReceiveViewController"));
}

CreateSalesReceiveViewController::~CreateSalesReceiveViewController()
{
    // The picker is created without a parent, so no widget deletes it along with the form.
    // deleteLater puts the deletion off until the event loop runs again, which lets a picker call
    // still in progress finish first.
    if (datePickerTransactionDate_)
        datePickerTransactionDate_->deleteLater();
}

QStringList CreateSalesReceiveViewController::otherInfoTitles() const
{
    QStringList titles;
    for (const auto& row : arrayTitleOfOtherInfo_)
        titles << row->title;
    return titles;
}

// --- Loading ---

void CreateSalesReceiveViewController::viewDidLoad()
{
    // The order matters. The title depends on the draft and the edit flag, so both must exist
    // before the base can ask for it, and the look-ups end in a reload of the table, so the table
    // is built before they start.
    initData();
    setProtocol(this);
    BaseCreateController::viewDidLoad();
    initTableView();
    performAdditionalSetup();
    updateOtherInfoItem();
}

void CreateSalesReceiveViewController::viewWillAppear(bool animated)
{
    BaseCreateController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void CreateSalesReceiveViewController::initData()
{
    if (!transaction)
        transaction = std::make_shared<TRXPayment>();
    // A draft that arrives with a number is an edit. This is decided once, at load, so a number
    // typed later into a new payment does not turn it into an edit.
    setIsEdit(!transaction->transactionNo.isEmpty());
    // From here on the two lists are the current state of tags and attachments. The draft's own
    // lists may lag behind until writeOtherInfoIntoDraft copies them back.
    arrayTags_ = transaction->tags;
    arrayAttachments_ = transaction->attachments;
    arrayTitleOfOtherInfo_.clear();
}

void CreateSalesReceiveViewController::initTableView()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const auto ground = OtherInfoTableView::overBand(this, kBandHeight, /*pageGround=*/true);
    viewGreen_ = ground.band;
    tableview_ = ground.table;
    column->addWidget(ground.content, 1);
    // cellForRowAtIndexPath dequeues cells by these five classes, so each is registered before the
    // data source is set. A new kind of row needs its class added here as well.
    tableview_->registerCell<InputPaymentCell>();
    tableview_->registerCell<CreateBalancePaymentCell>();
    tableview_->registerCell<TagsTableViewCell>();
    tableview_->registerCell<PhotoListTableViewCell>();
    tableview_->registerCell<ShowTitleAndContentTableViewCell>();
    tableview_->setRowHeight(platform::ui::TableView::kAutomaticDimension);
    tableview_->setEstimatedRowHeight(44);
    tableview_->setAllowsSelection(false);
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);

    datePickerTransactionDate_ = BaseView::create<LKDatePickerView>(nullptr);
    datePickerTransactionDate_->setObjectName(QStringLiteral("datePickerTransactionDate"));
}

// --- Start-up look-ups ---

void CreateSalesReceiveViewController::performAdditionalSetup()
{
    // The first gap in the draft decides where the look-ups begin. A draft with a payment method
    // but no deposit account starts at the deposit account, whose answer then leads to the
    // withholding account. A draft that has all three sends no request.
    if (!transaction->paymentMethod || transaction->paymentMethod->ID <= 0)
        getDefaultPaymentMethod();
    else if (!hasID(transaction->depositAccount))
        getDefaultDepositAccount();
    else if (!hasID(transaction->withholdingAccount))
        getWithholdingAccount();
}

void CreateSalesReceiveViewController::getDefaultPaymentMethod()
{
    viewModel().getPaymentMethods(
        QString(), platform::ui::guarded(this, [this](const QList<std::shared_ptr<PaymentMethod>>& methods,
                                                      const CreateFormViewModel::Error& error) {
            if (error) {
                // A stored payment keeps what it has; a new one still looks for its account.
                if (!isEdit())
                    getDefaultDepositAccount();
                return;
            }
            // The first method in the list serves as the default. An empty list or a null first
            // entry leaves the draft's method as it was, and the deposit account is still looked
            // up if it is missing.
            if (!methods.isEmpty() && methods.first())
                transaction->paymentMethod = copyOf(methods.first());
            if (!hasID(transaction->depositAccount))
                getDefaultDepositAccount();
            reloadTable();
        }));
}

void CreateSalesReceiveViewController::getDefaultDepositAccount()
{
    viewModel().getAccountWithType(
        kAccountTypeCash, kPriorityCashBank, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            if (error) {
                // A failed look-up does not stop the chain: the withholding account is requested
                // after an error just as after an answer. Only the reload is left out, since the
                // draft has not changed.
                getWithholdingAccount();
                return;
            }
            if (!accounts.isEmpty() && accounts.first())
                transaction->depositAccount = copyOf(accounts.first());
            getWithholdingAccount();
            reloadTable();
        }));
}

void CreateSalesReceiveViewController::getWithholdingAccount()
{
    // The withholding sheet starts with this account; the draft itself gets none.
    viewModel().getAccountWithType(
        kAccountTypeAccount, kPriorityAll, 1, QString(),
        platform::ui::guarded(this, [this](const QList<std::shared_ptr<Account>>& accounts,
                                           const CreateFormViewModel::Error& error) {
            // On an error or an empty list the default stays as it was. No reload follows, because
            // the cells are loaded from the draft, which this answer does not touch.
            if (!error && !accounts.isEmpty() && accounts.first())
                accountWithholdingDefault_ = copyOf(accounts.first());
        }));
}

// --- What the base asks ---

QString CreateSalesReceiveViewController::titleOfCreatePage()
{
    // Both fields must agree before the form calls itself a payment. With paymentType 1 and type 0
    // a new draft is titled "New Payment"; with paymentType 1 and type 2 it is "New Receive", as
    // it is for paymentType 0 whatever the type.
    const bool purchase = transaction->paymentType != 0 && transaction->type != 2;
    if (purchase)
        return text(isEdit() ? "Update Payment" : "New Payment");
    return text(isEdit() ? "Update Receive" : "New Receive");
}

void CreateSalesReceiveViewController::writeOtherInfoIntoDraft()
{
    transaction->tags = arrayTags_;
    transaction->attachments = arrayAttachments_;
}

// Hands out the draft itself, not a copy, after bringing its tags and attachments up to date.
// Without that step a save would carry the lists as they were at the last write.
std::shared_ptr<Transaction> CreateSalesReceiveViewController::dataOfTransaction()
{
    writeOtherInfoIntoDraft();
    return transaction;
}

void CreateSalesReceiveViewController::onSuccessfullyCreatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    showSuccessNotificationWithMessage(text("ReceivePayment-Created"));
    setCustomEventWithName(kAnalyticsCreatedReceivePayment);
    // The form stays open after a create and leaves the next step to the opener. After an update
    // it tells the opener first and then pops itself.
    if (auto* opener = delegate_.get())
        opener->onSuccessfullyCreatedPayment(document);
}

void CreateSalesReceiveViewController::onSuccessfullyUpdatedTransaction(const std::shared_ptr<TransInvoice>& document)
{
    showSuccessNotificationWithMessage(text("ReceivePayment-Updated"));
    if (auto* opener = delegate_.get())
        opener->editSuccessfully(document);
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

// --- The table ---

int CreateSalesReceiveViewController::numberOfSections(platform::ui::TableView*)
{
    return 3;
}

int CreateSalesReceiveViewController::numberOfRowsInSection(platform::ui::TableView*, int section)
{
    return section == kOtherInfoSection ? int(arrayTitleOfOtherInfo_.size()) : 1;
}

platform::ui::TableViewCell* CreateSalesReceiveViewController::cellForRowAtIndexPath(
    platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        auto* cell = tableView->dequeueCell<InputPaymentCell>(indexPath);
        cell->loadTransactionInfo(transaction);
        cell->setDelegate(this);
        return cell;
    }
    if (indexPath.section == 1) {
        auto* cell = tableView->dequeueCell<CreateBalancePaymentCell>(indexPath);
        cell->loadTransactionInfo(transaction);
        cell->setDelegate(this);
        return cell;
    }
    // Guards the list access below against a row index that no longer fits, for example after the
    // list has become shorter.
    if (indexPath.row < 0 || indexPath.row >= arrayTitleOfOtherInfo_.size())
        return nullptr;
    const TitleContentObject& row = *arrayTitleOfOtherInfo_[indexPath.row];
    // The kind of a row is recognised by its localized title, so the text keys here must match
    // those in updateOtherInfoItem. If they differed, a tags row would fall through to the plain
    // title-and-content cell and show no content, since its content is an empty string.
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
        cell->loadData(arrayAttachments_);
        return cell;
    }
    auto* cell = tableView->dequeueCell<ShowTitleAndContentTableViewCell>(indexPath);
    cell->lineFullView()->hide();
    cell->linePaddingLeftView()->show();
    cell->loadData(row.title, row.content);
    return cell;
}

QWidget* CreateSalesReceiveViewController::viewForHeaderInSection(platform::ui::TableView*, int section)
{
    // The header appears only when there are rows beneath it, and heightForHeaderInSection tests
    // the same condition; change both together. The footer has no such test and stays visible
    // while the list is empty.
    if (section != kOtherInfoSection || arrayTitleOfOtherInfo_.isEmpty())
        return nullptr;
    auto* header = BaseView::create<HeaderTitleEditView>();
    header->setObjectName(QStringLiteral("otherInfoHeader"));
    header->loadData(text("other_info"), true);
    header->setDelegate(this);
    return header;
}

int CreateSalesReceiveViewController::heightForHeaderInSection(platform::ui::TableView*, int section)
{
    return section == kOtherInfoSection && !arrayTitleOfOtherInfo_.isEmpty() ? kHeaderHeight : 0;
}

QWidget* CreateSalesReceiveViewController::viewForFooterInSection(platform::ui::TableView*, int section)
{
    if (section != kOtherInfoSection)
        return nullptr;
    auto* footer = BaseView::create<FooterOtherInfoView>();
    footer->setObjectName(QStringLiteral("otherInfoFooter"));
    footer->setDelegate(this);
    return footer;
}

int CreateSalesReceiveViewController::heightForFooterInSection(platform::ui::TableView*, int section)
{
    return section == kOtherInfoSection ? kFooterHeight : 0;
}

void CreateSalesReceiveViewController::scrollViewDidScroll(platform::ui::ScrollView* scrollView)
{
    const int y = scrollView->contentOffset().y();
    // The band shrinks as the table scrolls: at offset 30 it is kBandHeight - 30 high, and from
    // kBandHeight on it is hidden. A negative offset, as when the table is pulled down by 20,
    // makes it 20 taller than normal. The max keeps the height from going below zero.
    viewGreen_->setVisible(y < kBandHeight);
    viewGreen_->setFixedHeight(std::max(0, kBandHeight - y));
}

void CreateSalesReceiveViewController::reloadSection(int section)
{
    tableview_->reloadSection(section);
}

void CreateSalesReceiveViewController::reloadTable()
{
    // The reload is posted to the main queue instead of running inside the look-up's answer.
    platform::MainQueue::after(0, this, platform::ui::guarded(this, [this] { tableview_->reloadData(); }));
}

// --- The header row ---

void CreateSalesReceiveViewController::transactionNo(const QString& number)
{
    // Reporting the number already stored must not mark the form changed. No reload follows a real
    // change, as the new text came from the header row itself.
    if (number == transaction->transactionNo)
        return;
    transaction->transactionNo = number;
    markChanged();
}

void CreateSalesReceiveViewController::selectPaymentDate()
{
    // Takes the focus away from a field still being edited before the picker covers the form.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // One picker object serves every opening, so its date, single-date mode and delegate are set
    // again each time. The end date is left invalid because a payment has only one date.
    datePickerTransactionDate_->setStartDateAndEndDate(transaction->paymentDate, QDateTime());
    datePickerTransactionDate_->setHasMultipleDatePicker(false);
    datePickerTransactionDate_->setDelegate(this);
    datePickerTransactionDate_->presentPicker();
}

void CreateSalesReceiveViewController::datePickerViewDidSubmitWithStartDateAndEndDate(LKDatePickerView*,
                                                                                      const QDateTime& startDate,
                                                                                      const QDateTime&)
{
    markChanged();
    transaction->paymentDate = startDate;
    reloadSection(0);
}

void CreateSalesReceiveViewController::selectDepositTo()
{
    Router::gotoSelectedItemPopupView(
        this, SelectTypeAccountCashBank, QVariant::fromValue(transaction->depositAccount), QString(), this);
}

void CreateSalesReceiveViewController::selectPaymentMethod()
{
    Router::gotoSelectedItemPopupView(
        this, SelectTypePaymentMethod, QVariant::fromValue(transaction->paymentMethod), QString(), this);
}

// Both popups answer here, and type tells them apart. A variant that does not hold the expected
// pointer yields null, and the method then returns before the form is marked changed. An unknown
// type is ignored in the same way.
void CreateSalesReceiveViewController::selectedItem(const QVariant& item, qint64 type)
{
    if (type == SelectTypeAccountCashBank) {
        const auto account = item.value<std::shared_ptr<Account>>();
        if (!account)
            return;
        transaction->depositAccount = account;
    } else if (type == SelectTypePaymentMethod) {
        const auto method = item.value<std::shared_ptr<PaymentMethod>>();
        if (!method)
            return;
        transaction->paymentMethod = method;
    } else {
        return;
    }
    markChanged();
    reloadSection(0);
}

// --- The amounts row ---

void CreateSalesReceiveViewController::selectPaymentAmount()
{
    auto* sheet = LinesStoryboard::make<PaymentAmountViewController>(LinesStoryboard::kPaymentAmountViewController,
                                                                    LinesStoryboard::kPaymentAmountViewController);
    sheet->setPaymentAmount(transaction->paymentAmount);
    sheet->setCompletion(platform::ui::guarded(this, [this](double amount) { updatedPaymentAmount(amount); }));
    sheet->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    presentViewController(sheet, true);
}

void CreateSalesReceiveViewController::updatedPaymentAmount(double amount)
{
    transaction->paymentAmount = amount;
    markChanged();
    reloadSection(1);
}

void CreateSalesReceiveViewController::selectWithholding()
{
    // The sheet opens with the draft's own withholding if it has an account, for example that
    // account with type 1 and amount 50. Otherwise it starts from the looked-up default with type
    // 0 and amount 0; that default is null until its look-up has succeeded.
    const auto withholding = hasID(transaction->withholdingAccount)
                                 ? TransMoreAmount::withholding(transaction->withholdingAccount,
                                                                transaction->withholdingType,
                                                                transaction->withholdingAmount)
                                 : TransMoreAmount::withholding(accountWithholdingDefault_, 0, 0);
    Router::gotoWithholdingSheet(this, withholding, false, this);
}

void CreateSalesReceiveViewController::updatedWithholding(const std::shared_ptr<TransMoreAmount>& withholdingTrans)
{
    if (!withholdingTrans)
        return;
    // The sheet's discountType is converted before it is stored, so the two type values should not
    // be compared directly.
    transaction->withholdingType = TransMoreAmount::withholdingTypeOf(withholdingTrans->discountType);
    transaction->withholdingAccount = withholdingTrans->account;
    transaction->withholdingAmount = withholdingTrans->amount;
    markChanged();
    reloadSection(1);
}

void CreateSalesReceiveViewController::removeWithholding()
{
    // Only type and amount are cleared. The account stays in the draft, so the next opening of the
    // sheet proposes it again with zero values.
    transaction->withholdingType = 0;
    transaction->withholdingAmount = 0;
    markChanged();
    reloadSection(1);
}

// --- The other-info block ---

void CreateSalesReceiveViewController::updateOtherInfoItem()
{
    // Rebuilds the rows in a fixed order and skips whatever is empty. With no memo, two tags and
    // one attachment it makes two rows, one for all tags and one for all attachments. It does not
    // touch the table, so a caller changing a visible list must reload the section afterwards.
    arrayTitleOfOtherInfo_.clear();
    if (!transaction->memo.isEmpty())
        arrayTitleOfOtherInfo_.append(TitleContentObject::initWith(text("TransactionDetail-Memo"), transaction->memo));
    if (!arrayTags_.isEmpty())
        arrayTitleOfOtherInfo_.append(TitleContentObject::initWith(text("TransactionDetail-Tags"), QString()));
    if (!arrayAttachments_.isEmpty())
        arrayTitleOfOtherInfo_.append(TitleContentObject::initWith(text("Attachment"), QString()));
}

void CreateSalesReceiveViewController::addOtherInfo()
{
    // The editor is given the draft, so the current lists have to be in it first; otherwise it
    // would open with outdated tags and attachments.
    writeOtherInfoIntoDraft();
    Router::gotoOtherInfoPayment(this, transaction, this);
}

void CreateSalesReceiveViewController::changed(const std::shared_ptr<Transaction>& copy)
{
    if (!copy)
        return;
    markChanged();
    // Only memo, tags and attachments are taken over from the answer, so differences in its other
    // fields do not reach the draft. The lists go into the form's own arrays and reach the draft
    // with the next writeOtherInfoIntoDraft.
    transaction->memo = copy->memo;
    arrayTags_ = copy->tags;
    arrayAttachments_ = copy->attachments;
    updateOtherInfoItem();
    reloadSection(kOtherInfoSection);
}

void CreateSalesReceiveViewController::reloadTags()
{
    markChanged();
    // Only the row heights are measured again; the tag list is neither changed nor loaded into the
    // cell anew.
    tableview_->remeasureRows();
}
