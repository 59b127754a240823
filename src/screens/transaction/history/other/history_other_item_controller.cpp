#include "screens/transaction/history/other/history_other_item_controller.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/uitableview_ext.h"
#include "models/trans_invoice.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "screens/cashbank/cells/account_table_cell.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_view_model.h"
#include "utils/constants_date_format.h"
#include "utils/uicolor_ext.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kNoHeight = 0;         // the table's stand-in for the design's 0.01-point header and footer
constexpr int kEmptyViewReserve = 240;  // the room above the page that its empty state leaves

}  // namespace

HistoryOtherItemController::HistoryOtherItemController(QWidget* parent)
    : BaseViewController(parent),
      transactionVM_(std::make_unique<TransactionViewModel>()),
      list_(TransactionRegister::documentDays(Constants::FormatType::kDateFormat1), 1)
{
}

HistoryOtherItemController::~HistoryOtherItemController() = default;

void HistoryOtherItemController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        transactionVM_ = std::move(viewModel);
}

void HistoryOtherItemController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    layout->addWidget(vMain_);
    platform::ui::setBackgroundColor(vMain_, UIColorExt::paleGroundColor());
    setupTable();
    getListTransaction(false, false);
    // A document of the history saved, paid or deleted anywhere: the first page is asked for again.
    DocumentChanges::observe(this, [this](const QVariant&) { getListTransaction(true, false); });
}

void HistoryOtherItemController::setupTable()
{
    auto* layout = new QVBoxLayout(vMain_);
    layout->setContentsMargins(0, 0, 0, 0);
    tableview_ = new TableView(vMain_);
    tableview_->setObjectName(QStringLiteral("tableview"));
    layout->addWidget(tableview_);
    tableview_->setBottomContentInset(HistorySections::tableBottomInset());
    tableview_->registerCell<AccountTableCell>();
    tableview_->registerHeaderView<HeaderDefaultViewUI>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { getListTransaction(true, false); }));
    tableview_->addLoadMore(platform::ui::guarded(this, [this] { getListTransaction(false, true); }));
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

// --- Paging ----------------------------------------------------------------------------------

void HistoryOtherItemController::getListTransaction(bool isPullToRefresh, bool isInfiniteScroll)
{
    // The first load and a retry show the overlay; a refresh and a next page have their spinners.
    // Here the next page also waits for the service's own end of the history.
    const std::optional<PagedListState::Request> request =
        isInfiniteScroll && !isPullToRefresh && isEndPage_ ? std::nullopt
                                                           : list_.requestFor(isPullToRefresh, isInfiniteScroll);
    if (request)
        send(*request, !isPullToRefresh && !isInfiniteScroll);
    else
        reloadData();
}

void HistoryOtherItemController::send(const PagedListState::Request& request, bool withOverlay)
{
    if (!detail_ || !historyType_) {
        // Nothing to ask for: the page shows an empty list.
        pageAnswered(request.ticket, HistorySections::Documents(), 0, std::nullopt);
        return;
    }
    if (withOverlay)
        vMain_->setActivityIndicatorVisible(true, true);
    const quint64 ticket = request.ticket;
    transactionVM_->getListHistoryByTransaction(
        detail_->ID, detail_->type, *historyType_, request.page,
        platform::ui::guarded(this, [this, ticket](const TransactionViewModel::Documents& documents,
                                                   qint64 totalPages, const TransactionViewModel::Error& error) {
            pageAnswered(ticket, documents, totalPages, error);
        }));
}

void HistoryOtherItemController::pageAnswered(quint64 ticket, const std::optional<HistorySections::Documents>& documents,
                                              qint64 totalPages, const std::optional<platform::Error>& error)
{
    if (error) {
        // A failure of a request that a newer one replaced is not shown.
        if (!list_.failed(ticket, *error))
            return;
        vMain_->setActivityIndicatorVisible(false);
        // Told by its code (the retry alert, the no-connection banner or a toast); with nothing
        // listed the error view (or the no-connection view) takes the list's place beside it,
        // never the empty state.
        const bool nothingShown = list_.sections().isEmpty();
        isCalledApi_ = !nothingShown;
        isEndPage_ = true;
        showErrorMessage(*error, platform::ui::guarded(this, [this] { getListTransaction(false, false); }),
                         nothingShown ? ErrorPresentation::toldBesideView(vMain_, list_.emptyView() == PagedListState::EmptyView::Error)
                                      : ErrorPresentation::toast());
        reloadData();
        return;
    }
    const HistorySections::Documents rows = documents.value_or(HistorySections::Documents());
    const int pages = int(std::clamp<qint64>(totalPages, 0, std::numeric_limits<int>::max()));
    const bool sectionsShown = !list_.sections().isEmpty();
    const PagedListState::Answer answer = list_.answered(ticket, rows, pages);
    if (answer == PagedListState::Answer::Dropped)
        return;
    vMain_->setActivityIndicatorVisible(false);
    isCalledApi_ = true;
    // No page count (or a page past it) ends the list.
    isEndPage_ = list_.isEndOfList() || list_.page() >= pages;
    // A later page joins the date sections shown, unless it grouped them again.
    const bool joined = answer == PagedListState::Answer::Append && sectionsShown &&
                        !list_.sections().regroupedLastPage();
    reloadData(joined ? UITableViewExt::PageChange::AddedAtEnds : UITableViewExt::PageChange::Reload);
}

void HistoryOtherItemController::reloadData(UITableViewExt::PageChange change)
{
    UITableViewExt::endPageLoad(tableview_, !isEndPage_, change);
}

// --- Table -----------------------------------------------------------------------------------

bool HistoryOtherItemController::showsEndFooter(int section) const
{
    return !list_.sections().isEmpty() && isEndPage_ && section == list_.sections().count() - 1;
}

int HistoryOtherItemController::numberOfSections(TableView*)
{
    if (list_.sections().isEmpty())
        return isCalledApi_ ? 1 : 0;
    return list_.sections().count();
}

int HistoryOtherItemController::numberOfRowsInSection(TableView*, int section)
{
    return list_.sections().rowCount(section);
}

TableViewCell* HistoryOtherItemController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = list_.sections().at(indexPath.section, indexPath.row);
    if (!document)
        return nullptr;
    auto* cell = tableView->dequeueCell<AccountTableCell>(indexPath);
    cell->loadData(*document);
    return cell;
}

QWidget* HistoryOtherItemController::viewForHeaderInSection(TableView* tableView, int section)
{
    if (list_.sections().isEmpty())
        return isCalledApi_ ? HistorySections::emptyView(HistorySections::roomBelowTop(kEmptyViewReserve)) : nullptr;
    if (section < 0 || section >= list_.sections().count())
        return nullptr;
    return HistorySections::headerView(tableView, list_.sections().titleAt(section));
}

int HistoryOtherItemController::heightForHeaderInSection(TableView*, int)
{
    if (list_.sections().isEmpty())
        return isCalledApi_ ? std::max(HistorySections::roomBelowTop(kEmptyViewReserve), 0) : kNoHeight;
    return HistorySections::kHeaderHeight;
}

QWidget* HistoryOtherItemController::viewForFooterInSection(TableView*, int section)
{
    return showsEndFooter(section) ? HistorySections::endFooter() : nullptr;
}

int HistoryOtherItemController::heightForFooterInSection(TableView*, int section)
{
    return showsEndFooter(section) ? HistorySections::kEndFooterHeight : kNoHeight;
}

void HistoryOtherItemController::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The row shows no highlight, so it stays as it is.
    if (const std::shared_ptr<TransInvoice> document = list_.sections().at(indexPath.section, indexPath.row))
        Router::gotoTransactionDetail(this, document, false);
}
