/*
 * Loads pages of unpaid expenses and shows either the full list or the search results. Each
 * request carries a ticket from the list that made it, and getExpenses() gives the answer back to
 * that same list, whichever one is on screen. isSearching_ alone decides which list shown()
 * returns, so it must change before the table is reloaded or asked for rows. showList() then
 * brings the table, the loading signs and the empty views in line with that list.
 */
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"

#include "components/error_presentation.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/ctdetail/expense/ct_expense_list_view_model.h"
#include "utils/constants_date_format.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

CTExpenseListViewController::CTExpenseListViewController(QWidget* parent)
    : BaseViewController(parent),
      viewModel_(std::make_unique<CTExpenseListViewModel>()),
      expenses_(TransactionRegister::documentDays(kDateFormat1), PagedListState::kDefaultPageSize,
                PagedListState::EndRule::PageCount),
      searching_(TransactionRegister::documentDays(kDateFormat1), PagedListState::kDefaultPageSize,
                 PagedListState::EndRule::PageCount)
{
    setObjectName(QStringLiteral("CTExpenseListViewController"));
    mView_ = BaseView::create<CTExpenseListView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mView_);
}

CTExpenseListViewController::~CTExpenseListViewController() = default;

// Only stores the values. The first request, in viewDidLoad(), reads them, and a later call would
// not reload what is already listed.
void CTExpenseListViewController::initWithPersonID(qint64 personID, qint64 relatedExpenseID,
                                                   const QList<qint64>& excludedExpenseList)
{
    personID_ = personID;
    expenseID_ = relatedExpenseID;
    excludedExpenseList_ = excludedExpenseList;
}

void CTExpenseListViewController::setViewModel(std::unique_ptr<CTExpenseListViewModel> viewModel)
{
    // A null model is ignored, so viewModel_ can be used without a check.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTExpenseListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(platform::localized("Select-Expense"));
    mView_->setActivityIndicatorVisible(true);
    getExpenses(false, expenses_.refresh());
}

void CTExpenseListViewController::getExpenses(bool searching, const Request& request)
{
    // The flag and the request are captured by value, so the answer is matched to its own list and
    // ticket even if the user has switched lists meanwhile.
    viewModel_->getUnpaidExpenses(
        personID_, expenseID_, request.page, request.keyword, excludedExpenseList_,
        platform::ui::guarded(this, [this, searching, request](const QList<std::shared_ptr<TransInvoice>>& expenses,
                                                               int totalPages) {
            // Each answer lands in the list that asked for it, whichever list shows now.
            Documents& list = searching ? searching_ : expenses_;
            // A dropped answer must change neither the rows nor the view.
            const PagedListState::Answer answer = list.answered(request.ticket, expenses, totalPages);
            if (answer == PagedListState::Answer::Dropped)
                return;
            // Every expense of the page was one the withdrawal pays already: the next page at once.
            if (expenses.isEmpty() && !list.isEndOfList()) {
                // If all rows of page 1 are excluded and more pages exist, page 2 is requested and
                // nothing is redrawn yet, so no empty view flashes up. This runs before the check
                // for the shown list, so a hidden list goes on filling too. When loadMore() gives
                // no request, the code falls through and shows the list as it stands.
                if (const auto next = list.loadMore()) {
                    getExpenses(searching, *next);
                    return;
                }
            }
            // A later page joins the date sections' ends, unless it grouped them again.
            if (searching == isSearching_)
                showList(answer == PagedListState::Answer::Append && !list.sections().regroupedLastPage());
        }),
        platform::ui::guarded(this, [this, searching, request](const platform::Error& error, int code) {
            Documents& list = searching ? searching_ : expenses_;
            // failed() stands first so that the list takes in its error even while hidden. Only
            // the shown list's error reaches the screen.
            if (!list.failed(request.ticket, error) || searching != isSearching_)
                return;
            mView_->setActivityIndicatorVisible(false);
            mView_->reloadData();
            // The user may switch lists while the error is showing. A retry for the list no longer
            // shown then does nothing, since it would put a loading sign over the other one.
            auto again = [this, searching] {
                Documents& failed = searching ? searching_ : expenses_;
                if (searching != isSearching_)
                    return;
                mView_->hideEmptyView();
                mView_->setTableLoadingVisible(true);
                getExpenses(searching, failed.retry());
            };
            showErrorMessage(error.withCode(code), again, ErrorPresentation::inView(mView_, list.emptyView()));
        }));
}

void CTExpenseListViewController::showList(bool nextPage)
{
    const Documents& list = shown();
    // Happens when a search is cleared before the full list's first page has come. Returning here
    // keeps the empty view from claiming there are no expenses.
    if (list.isLoading() && list.count() == 0) {
        // Its first page is still on its way.
        mView_->reloadData();
        mView_->setTableLoadingVisible(true);
        return;
    }
    mView_->setIsEndOfPage(list.isEndOfList());
    mView_->setActivityIndicatorVisible(false);
    // With nextPage false the whole table is reloaded, as needed after a switch of lists or a
    // regrouping of sections.
    mView_->reloadData(nextPage);
    switch (list.emptyView()) {
    case PagedListState::EmptyView::Empty:
        mView_->showEmptyTableView();
        break;
    case PagedListState::EmptyView::NoResult:
        mView_->showNoResultTableView();
        break;
    default:
        mView_->hideEmptyView();
        break;
    }
}

// --- The select list's questions ---

std::shared_ptr<TransInvoice> CTExpenseListViewController::expenseAt(const IndexPath& indexPath) const
{
    // Reads the shown list, so an index path is valid only for the list the table was last loaded
    // from. Callers treat a null result as no row.
    return shown().sections().at(indexPath.section, indexPath.row);
}

int CTExpenseListViewController::numberOfSections()
{
    return shown().sections().count();
}

int CTExpenseListViewController::numberOfRowsInSection(int section)
{
    return shown().sections().rowCount(section);
}

QString CTExpenseListViewController::titleForHeaderInSection(int section)
{
    return shown().sections().titleAt(section);
}

QString CTExpenseListViewController::transactionNumberAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> expense = expenseAt(indexPath);
    if (!expense)
        return {};
    // Number 1024 gives the type's name followed by " #1024". The two-argument arg() fills both
    // places in one pass, so a percent sign inside the number is not taken for a placeholder.
    return QStringLiteral("%1 #%2").arg(EnumUtil::englishDisplayStringForTransactionType(TransactionTypeExpense),
                                        expense->transactionNo);
}

QString CTExpenseListViewController::balanceDueAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> expense = expenseAt(indexPath);
    return expense ? expense->balanceDueStr : QString();
}

// --- The select list's messages ---

void CTExpenseListViewController::shouldLoadMoreData()
{
    const bool searching = isSearching_;
    // An empty result means there is no page to request now, so repeated scroll messages are
    // harmless.
    if (const auto next = shown().loadMore())
        getExpenses(searching, *next);
}

void CTExpenseListViewController::shouldRefresh()
{
    // Refreshes only the shown list; the other keeps its rows and paging.
    getExpenses(isSearching_, shown().refresh());
}

void CTExpenseListViewController::shouldClearSearching()
{
    if (!isSearching_)
        return;
    // The list shows again as it was loaded, without a request.
    isSearching_ = false;
    // Removes a no-result or error view left by the search before the full list returns. A search
    // answer still on its way goes to searching_ and does not disturb the rows.
    mView_->hideEmptyView();
    showList();
}

void CTExpenseListViewController::shouldSearchWithKeyword(const QString& keyword)
{
    // Set before the request, so that its answer finds the search list shown and is displayed.
    isSearching_ = true;
    mView_->hideEmptyView();
    mView_->setTableLoadingVisible(true);
    getExpenses(true, searching_.search(keyword));
}

void CTExpenseListViewController::rowDidSelectAtIndexPath(const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> expense = expenseAt(indexPath);
    if (!expense)
        return;
    // The picker only reports the choice; the delegate decides whether to leave the screen.
    if (CTExpenseListViewControllerDelegate* d = delegate_.get())
        d->expenseDidSelect(expense);
}
