/*
 * Loads accounts page by page and serves them to the list view in category sections, with one set
 * of rows for the whole list and one for the search. A request carries its mode and ticket from
 * getAccountAtPage to pageArrived or pageFailed, which update the set that asked and redraw the
 * table only if that set is showing. The table callbacks read through current(), so isSearching_
 * decides which rows the user sees and taps. Sections are a separate copy of the paged rows, so
 * regroup() has to follow a change to them.
 */
#include "screens/ctdetail/account/ct_account_list_view_controller.h"

#include "components/error_presentation.h"
#include "components/uitableview_ext.h"
#include "models/account.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/transaction/form/create_form_view_model.h"
#include "utils/array_util.h"
#include "utils/constants_page_size.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

namespace {

// The section an account goes under: its category's name ("" without one).
QString categoryNameOf(const std::shared_ptr<Account>& account)
{
    return account && account->category ? account->category->name : QString();
}

}  // namespace

// Pages ask for 30 accounts, but only a page of fewer than 10 ends a list.
CTAccountListViewController::Set::Set() : list(int(kItemPerPage), PagedListState::EndRule::ShortPage) {}

void CTAccountListViewController::Set::regroup()
{
    // Sections are rebuilt from all the rows loaded so far, so a later page can extend a section
    // already shown. The account at position i of the titles matches position i of the groups:
    // rows of categories A, B, A give two titles and groups of two and one.
    titles = ArrayUtil::distinctArray(list.rows(), categoryNameOf);
    groups.clear();
    for (const QString& title : std::as_const(titles))
        groups.append(ArrayUtil::filterArray(list.rows(), categoryNameOf, title));
}

CTAccountListViewController::CTAccountListViewController(qint64 type, qint64 priority, QWidget* parent)
    : BaseViewController(parent),
      type_(type),
      priority_(priority),
      viewModel_(std::make_unique<CreateFormViewModel>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<CTAccountListView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    layout->addWidget(mView_);
}

CTAccountListViewController::~CTAccountListViewController() = default;

void CTAccountListViewController::setViewModel(std::unique_ptr<CreateFormViewModel> viewModel)
{
    // A null argument keeps the present model, which lets getAccountAtPage use viewModel_
    // unchecked.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTAccountListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    getAccountAtPage(Mode::Normal, normal_.list.refresh());
}

void CTAccountListViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setupNavigationBarLogo();
}

// --- Requests ----------------------------------------------------------------------------------

void CTAccountListViewController::getAccountAtPage(Mode mode, const Request& request)
{
    mView_->setActivityIndicatorVisible(true);
    // The callback holds its own copies of mode and request, because the user may start or end a
    // search before the answer comes.
    viewModel_->getAccountWithType(
        type_, priority_, request.page, request.keyword,
        platform::ui::guarded(this, [this, mode, request](const Accounts& accounts, const CreateFormViewModel::Error& error) {
            if (error)
                pageFailed(mode, request, *error);
            else
                pageArrived(mode, request, accounts);
        }));
}

void CTAccountListViewController::pageArrived(Mode mode, const Request& request, const Accounts& accounts)
{
    Set& set = of(mode);
    // A Dropped answer leaves everything as it is, the activity indicator included, since that may
    // be showing for a newer request.
    const auto answer = set.list.answered(request.ticket, accounts);
    if (answer == PagedListState::Answer::Dropped)
        return;
    mView_->setActivityIndicatorVisible(false);
    // Both copies must be taken before regroup() overwrites the sections: insertionsBetween
    // compares the old ones with the new.
    const QStringList titlesBefore = set.titles;
    const QList<Accounts> groupsBefore = set.groups;
    set.regroup();
    // Only an empty answer that replaces the rows means there is nothing to show; an empty later
    // page merely adds nothing to the rows above it.
    if (answer == PagedListState::Answer::Replace && accounts.isEmpty() && mode == currentMode()) {
        if (mode == Mode::Search)
            mView_->showNoResultFoundView();
        else
            mView_->showEmptyDataInView(mView_->tableView());
    }
    // A later page joins the rows shown as an insertion where it only adds rows and sections.
    if (mode == currentMode())
        showEndOfPage(answer == PagedListState::Answer::Append
                          ? platform::ui::insertionsBetween(titlesBefore, groupsBefore, set.titles, set.groups)
                          : std::nullopt);
}

void CTAccountListViewController::pageFailed(Mode mode, const Request& request, const platform::Error& error)
{
    if (!of(mode).list.failed(request.ticket, error))
        return;
    mView_->setActivityIndicatorVisible(false);
    // The failure has been recorded by now even for the list that is not showing; only the message
    // is withheld.
    if (mode != currentMode())
        return;
    // Retry asks again for the page that failed, with its keyword.
    showErrorMessage(
        error, [this, mode] { getAccountAtPage(mode, of(mode).list.next()); },
        ErrorPresentation::inView(mView_, of(mode).list.emptyView()));
    showEndOfPage();
}

void CTAccountListViewController::showEndOfPage(const std::optional<platform::ui::SectionInsertions>& added)
{
    // The end state comes from the list now showing, so callers switch isSearching_ or change the
    // rows before calling this.
    const bool ended = current().list.isEndOfList();
    mView_->setHasReachedEndOfPage(ended);
    mView_->setInfiniteScrollViewEnabled(!ended);
    UITableViewExt::showPage(mView_->tableView(), added);
}

// --- The lists -----------------------------------------------------------------------------------

std::shared_ptr<Account> CTAccountListViewController::accountAt(const IndexPath& indexPath) const
{
    const Set& set = current();
    // The section is checked by hand because at() requires a valid index, while value() answers a
    // row out of range with a null pointer. Callers therefore test the result for null.
    if (indexPath.section < 0 || indexPath.section >= set.groups.size())
        return nullptr;
    return set.groups.at(indexPath.section).value(indexPath.row);
}

int CTAccountListViewController::numberOfCategories()
{
    return int(current().titles.size());
}

QString CTAccountListViewController::nameOfCategoryAtIndex(int section)
{
    return current().titles.value(section);
}

int CTAccountListViewController::numberOfAccountsAtIndex(int section)
{
    const Set& set = current();
    return section >= 0 && section < set.groups.size() ? int(set.groups.at(section).size()) : 0;
}

QString CTAccountListViewController::nameOfAccountAtIndexPath(const IndexPath& indexPath)
{
    const auto account = accountAt(indexPath);
    return account ? account->name : QString();
}

bool CTAccountListViewController::isSelectedAccountAtIndexPath(const IndexPath& indexPath)
{
    // By identifier: the opener's account is never one of the objects this picker loaded.
    const auto account = accountAt(indexPath);
    return account && selectedAccount_ && account->ID == selectedAccount_->ID;
}

// --- What the user does --------------------------------------------------------------------------

void CTAccountListViewController::accountDidSelectAtIndexPath(const IndexPath& indexPath)
{
    const auto account = accountAt(indexPath);
    auto* target = delegate_.get();
    // Without a delegate a tap does nothing and the picker stays open.
    if (!account || !target)
        return;
    // The delegate may close or delete this picker while handling the choice, so the pointer is
    // checked again before the pop.
    QPointer<CTAccountListViewController> self(this);
    target->accountDidSelect(account);
    if (self && self->navigationController())
        self->navigationController()->popViewController(true);
}

void CTAccountListViewController::accountDidBeginSearching() {}

void CTAccountListViewController::accountShouldSearchWithKeyword(const QString& keyword)
{
    // An empty keyword starts no search and leaves the mode alone; accountDidFinishSearching is
    // what returns to the whole list.
    if (keyword.isEmpty())
        return;
    isSearching_ = true;
    keyword_ = keyword;
    search_.list.clear();
    // Clearing the paged rows does not touch the sections, and accountAt reads those, so without
    // this a tap could still pick an account of the previous search.
    search_.regroup();
    const Request request = search_.list.search(keyword);
    // The rows of the whole list leave at once: a tap reads the search's rows from now on.
    showEndOfPage();
    getAccountAtPage(Mode::Search, request);
}

void CTAccountListViewController::accountDidFinishSearching()
{
    // The search never wrote to the whole list's set, so resetting the flag brings its rows back
    // without a new request. An answer to the search that arrives later still goes into the
    // search's set and does not redraw the table.
    isSearching_ = false;
    keyword_.clear();
    mView_->hideEmptyView();
    showEndOfPage();
}

void CTAccountListViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    // of() is used instead of current() because starting a refresh changes the list's paging, and
    // current() is read-only.
    getAccountAtPage(currentMode(), of(currentMode()).list.refresh());
}

void CTAccountListViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    // With no request to make, the indicator is stopped and infinite scrolling is set again from
    // the list's end state.
    if (auto request = of(currentMode()).list.loadMore()) {
        getAccountAtPage(currentMode(), *request);
        return;
    }
    mView_->setActivityIndicatorVisible(false);
    mView_->setInfiniteScrollViewEnabled(!current().list.isEndOfList());
}
