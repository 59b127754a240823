/*
 * Shows one account's register in a table: section 0 is the header row, and the day at index n of
 * list_ sits in section n + 1. The first load, pull to refresh, load more and retry go through
 * getListTransaction(), which asks list_ for a request; send() hands it to the view model, and
 * pageAnswered() takes the answer back under the request's ticket. list_ holds the rows, paging
 * and failure state that the table callbacks read. A change reported by a document's detail also
 * raises a flag, which backAction() turns into one call to the opener.
 */
#include "screens/cashbank/cash_bank_transaction_list_controller.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/empty_view_ui.h"
#include "components/error_presentation.h"
#include "components/form_bar_buttons.h"
#include "components/lk_label.h"
#include "components/loading_footer.h"
#include "components/uitableview_ext.h"
#include "models/account.h"
#include "models/trans_invoice.h"
#include "models/transaction_register.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/cashbank/account_view_model.h"
#include "screens/cashbank/cells/account_table_cell.h"
#include "screens/cashbank/cells/cash_bank_detail_header_cell.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "utils/constants_date_format.h"
#include "utils/helpers.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kNoHeight = 0;  // the table's stand-in for the design's 0.01-point header and footer
// Taken off the screen height, with the top padding, to size the empty view.
constexpr int kEmptyViewInset = 240;
constexpr int kEndFooterHeight = 50;

// A name or number as the account list wrote it (depth spaces and the "↳" arrow) without them.
QString headerText(const QString& text)
{
    // The arrow goes first, because it would stop the trim at the depth spaces before it. "  ↳
    // Petty cash" becomes three spaces and the name, start stops at 3, and mid(3, 10) gives "Petty
    // cash". Blank text ends with start equal to end and gives an empty string.
    QString plain = text;
    plain.remove(QChar(0x21B3));
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = plain.size();
    while (start < end && isBlank(plain.at(start)))
        ++start;
    while (end > start && isBlank(plain.at(end - 1)))
        --end;
    return plain.mid(start, end - start);
}

}  // namespace

// EndRule::PageCount goes with the totalPage that setupData() passes to list_.answered().
CashBankTransactionListController::CashBankTransactionListController(QWidget* parent)
    : BaseViewController(parent),
      accountVM_(std::make_unique<AccountViewModel>()),
      list_(TransactionRegister::documentDays(Constants::FormatType::kDateFormat1), kPageSize,
            PagedListState::EndRule::PageCount)
{
}

// Defined here because unique_ptr needs the complete AccountViewModel to delete it, and the header
// only forward-declares that class.
CashBankTransactionListController::~CashBankTransactionListController() = default;

void CashBankTransactionListController::setViewModel(std::unique_ptr<AccountViewModel> viewModel)
{
    // A null view model is ignored, so send() can use accountVM_ without a check.
    if (viewModel)
        accountVM_ = std::move(viewModel);
}

CashBankTransactionListControllerDelegate* CashBankTransactionListController::delegate() const
{
    // Cast at each call: the answer is null when the opener is gone or does not adopt the
    // interface.
    return qobject_cast<CashBankTransactionListControllerDelegate*>(delegate_.data());
}

void CashBankTransactionListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    layout->addWidget(vMain_);
    // The order matters: the table is built inside vMain_, and the first load needs vMain_ for its
    // overlay and tableview_ for its reload.
    setupTable();
    FormBarButtons::installBackArrow(this, [this] { backAction(); });
    setupDefaultData();
    getListTransaction(false, false);
    // A document saved or deleted anywhere may be one of the account's entries.
    DocumentChanges::observe(this, [this](const QVariant&) { getListTransaction(true, false); });
}

void CashBankTransactionListController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    // Without an account or a category the title is cleared.
    setTitle(account_ && account_->category ? account_->category->name : QString());
}

void CashBankTransactionListController::setupTable()
{
    auto* layout = new QVBoxLayout(vMain_);
    layout->setContentsMargins(0, 0, 0, 0);
    tableview_ = new TableView(vMain_);
    tableview_->setObjectName(QStringLiteral("tableview"));
    layout->addWidget(tableview_);
    tableview_->registerCell<CashBankDetailHeaderCell>();
    tableview_->registerCell<AccountTableCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    // Both gestures share getListTransaction(): (true, false) asks for page 1 again, (false, true)
    // for the next page.
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { getListTransaction(true, false); }));
    tableview_->addLoadMore(platform::ui::guarded(this, [this] { getListTransaction(false, true); }));
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void CashBankTransactionListController::setupDefaultData()
{
    // Fills the header row from the account handed in, so it has text before the first answer.
    // setupData() later overwrites the number and balance with those of a page.
    nameStr_ = account_ ? headerText(account_->name) : QString();
    numberStr_ = account_ ? headerText(account_->number) : QString();
    balanceStr_ = account_ && account_->total ? account_->total->balance : QString();
}

// --- Paging ----------------------------------------------------------------------------------

void CashBankTransactionListController::getListTransaction(bool refresh, bool loadMore)
{
    // The first load and a retry show the overlay; a refresh and a next page have their spinners.
    if (const std::optional<PagedListState::Request> request = list_.requestFor(refresh, loadMore))
        send(*request, !refresh && !loadMore);
    else
        reloadData();
}

void CashBankTransactionListController::send(const PagedListState::Request& request, bool withOverlay)
{
    // No request leaves the screen here, so the ticket is closed at once as failed. The result of
    // failed() is not used: no error message is shown and no retry is offered.
    if (!account_) {
        // Nothing to ask for: the register is empty.
        list_.failed(request.ticket, AnswerReading::invalidResponseFormat());
        isCalledApi_ = true;
        reloadData();
        return;
    }
    if (withOverlay)
        vMain_->setActivityIndicatorVisible(true, true);
    // Copied because request is only a reference, while the callback needs the ticket when the
    // answer arrives.
    const quint64 ticket = request.ticket;
    accountVM_->getDetail(account_->ID, request.page,
                          platform::ui::guarded(this, [this, ticket](const std::optional<AccountObject>& page,
                                                                     const AccountViewModel::Error& error) {
                              pageAnswered(ticket, page, error);
                          }));
}

void CashBankTransactionListController::pageAnswered(quint64 ticket, const std::optional<AccountObject>& page,
                                                     const std::optional<platform::Error>& error)
{
    // Done before the ticket is looked at, so an answer that list_ drops still takes the overlay
    // down.
    vMain_->setActivityIndicatorVisible(false);
    // Set on failure too: it means that an answer came, not that it was good. showsEmptyView()
    // therefore also asks list_ whether it shows a failure.
    isCalledApi_ = true;
    UITableViewExt::PageChange change = UITableViewExt::PageChange::Reload;
    if (error) {
        // Only a failure that list_ accepts for this ticket is told to the user. The retry passes
        // neither flag, so it runs with the overlay.
        if (list_.failed(ticket, *error))
            showErrorMessage(*error, [this] { getListTransaction(false, false); },
                             ErrorPresentation::toldBesideView(list_.isEmpty() ? vMain_ : nullptr, list_.emptyView()));
    } else if (page) {
        change = setupData(ticket, *page);
    }
    reloadData(change);
}

// Page 1 replaces the rows (an empty page 1 empties the register: its documents were deleted);
// a later page follows them: its rows join the day sections' ends and open older days after
// them, unless it brings a newer day and the sections are grouped again.
UITableViewExt::PageChange CashBankTransactionListController::setupData(quint64 ticket, const AccountObject& page)
{
    // These three are read before answered() and the assignments below change them; they are what
    // the table shows now.
    const bool daysShown = !list_.sections().isEmpty();
    const QString number = numberStr_;
    const QString balance = balanceStr_;
    const PagedListState::Answer answer = list_.answered(ticket, page.transactions, int(page.totalPage));
    // A dropped answer must not touch the header texts either.
    if (answer == PagedListState::Answer::Dropped)
        return UITableViewExt::PageChange::Reload;
    // An empty number or balance in the page keeps the text already shown.
    if (!page.number.isEmpty())
        numberStr_ = page.number;
    if (!page.balance.isEmpty())
        balanceStr_ = page.balance;
    // The header row shows the number and the balance: a page that changes them reloads it too.
    const bool joined = answer == PagedListState::Answer::Append && daysShown &&
                        !list_.sections().regroupedLastPage() && number == numberStr_ && balance == balanceStr_;
    // Adding at the ends needs all the conditions. If page 2 follows the shown days but turns the
    // balance from "1,000" into "1,200", the whole table reloads, or the header row would keep
    // "1,000".
    return joined ? UITableViewExt::PageChange::AddedAtEnds : UITableViewExt::PageChange::Reload;
}

void CashBankTransactionListController::reloadData(UITableViewExt::PageChange change)
{
    UITableViewExt::endPageLoad(tableview_, !list_.isEndOfList(), change);
}

// --- Detail answers and leaving --------------------------------------------------------------

void CashBankTransactionListController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    getListTransaction(true, false);
    // Reloading this register is not enough: the flag makes backAction() tell the opener. A
    // deletion and an edit are treated alike.
    isParentHaveReload_ = true;
}

void CashBankTransactionListController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    getListTransaction(true, false);
    isParentHaveReload_ = true;
}

void CashBankTransactionListController::tellDelegateOfChange()
{
    // Tells the opener at most once, and only after a detail reported a change; reloads set off by
    // DocumentChanges do not raise the flag.
    if (!isParentHaveReload_ || delegateTold_)
        return;
    if (CashBankTransactionListControllerDelegate* opener = delegate()) {
        // Set before the call, so that an opener that leads back here is not told twice.
        delegateTold_ = true;
        opener->cashBankDetailDidChange();
    }
}

void CashBankTransactionListController::backAction()
{
    tellDelegateOfChange();
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

// --- Table -----------------------------------------------------------------------------------

bool CashBankTransactionListController::showsEmptyView() const
{
    return list_.sections().isEmpty() && isCalledApi_ && !list_.showsFailure();
}

int CashBankTransactionListController::numberOfSections(TableView*)
{
    // Three days give four sections, the header row's included. With no days there is only the
    // header section until an answer comes; after it a second section is added, whose header can
    // carry the empty view.
    if (!list_.sections().isEmpty())
        return list_.sections().count() + 1;
    return isCalledApi_ ? 2 : 1;
}

int CashBankTransactionListController::numberOfRowsInSection(TableView*, int section)
{
    if (section == 0)
        return 1;
    const int index = section - 1;
    return list_.sections().rowCount(index);
}

TableViewCell* CashBankTransactionListController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (indexPath.section == 0) {
        auto* header = tableView->dequeueCell<CashBankDetailHeaderCell>(indexPath);
        header->lblName()->setText(nameStr_);
        header->lblNumber()->setText(numberStr_);
        // Both texts are emptied when the balance may not be shown, since a dequeued cell can
        // still hold earlier ones.
        header->lblBalance()->setText(canShowMainBalance_ ? platform::localized("CashBank-Balance", "Cash&Bank")
                                                          : QString());
        header->lblTotal()->setText(canShowMainBalance_ ? balanceStr_ : QString());
        return header;
    }
    const std::shared_ptr<TransInvoice> document = list_.sections().at(indexPath.section - 1, indexPath.row);
    if (!document)
        return nullptr;
    auto* cell = tableView->dequeueCell<AccountTableCell>(indexPath);
    cell->loadData(*document);
    return cell;
}

QWidget* CashBankTransactionListController::viewForHeaderInSection(TableView*, int section)
{
    if (section == 0)
        return nullptr;
    // With three days, sections 1 to 3 pass and read titles 0 to 2. heightForHeaderInSection()
    // tests the same conditions in the same order; change both together, or a view gets no height.
    if (section - 1 < list_.sections().count()) {
        auto* header = new HeaderDefaultViewUI;
        header->setObjectName(QStringLiteral("dateHeader"));
        header->lblTitle()->setText(list_.sections().titles().at(section - 1));
        return header;
    }
    if (section == 1 && showsEmptyView()) {
        auto* empty = new EmptyViewUI;
        empty->setObjectName(QStringLiteral("emptyView"));
        return empty;
    }
    return nullptr;
}

int CashBankTransactionListController::heightForHeaderInSection(TableView*, int section)
{
    if (section == 0)
        return kNoHeight;
    if (section - 1 < list_.sections().count())
        return kSectionHeaderHeight;
    // On a screen 800 high with a top padding of 24 the empty view gets 800 - 240 - 24 = 536. qMax
    // keeps the height from going negative on a very low screen.
    if (section == 1 && showsEmptyView())
        return qMax(0, platform::Screen::main().height() - kEmptyViewInset - int(Helpers::getTopPadding()));
    return kNoHeight;
}

QWidget* CashBankTransactionListController::viewForFooterInSection(TableView*, int section)
{
    // Because the header row takes section 0, the last day's section number equals the day count:
    // 3 for three days. The end footer shows there once list_ has reached its end, and
    // heightForFooterInSection() must keep the same test.
    if (list_.sections().isEmpty() || section != list_.sections().count() || !list_.isEndOfList())
        return nullptr;
    auto* footer = BaseView::create<LoadingFooter>();
    footer->setObjectName(QStringLiteral("loadingFooter"));
    footer->setFixedHeight(kEndFooterHeight);
    footer->showEndOfPageFooter();
    return footer;
}

int CashBankTransactionListController::heightForFooterInSection(TableView*, int section)
{
    return !list_.sections().isEmpty() && section == list_.sections().count() && list_.isEndOfList() ? kFooterHeight
                                                                                                      : kNoHeight;
}

void CashBankTransactionListController::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // A null document opens nothing. The controller passes itself along, and it implements the
    // detail's delegate interfaces.
    if (const std::shared_ptr<TransInvoice> document = list_.sections().at(indexPath.section - 1, indexPath.row))
        Router::gotoTransactionDetail(this, document, false);
}
