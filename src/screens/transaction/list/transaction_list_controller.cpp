#include "screens/transaction/list/transaction_list_controller.h"

#include "components/base_screen_view.h"
#include "components/default_header.h"
#include "components/empty_view_ui.h"
#include "components/loading_footer.h"
#include "components/error_presentation.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/guarded.h"
#include "screens/shell/router.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "screens/transaction/list/transaction_page_ground.h"
#include "screens/transaction/transaction_view_model.h"
#include "services/document_changes.h"
#include "utils/constants_page_size.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"

#include <QApplication>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

namespace {

// Room the search row, the bars and the tab menu take above an empty list.
constexpr int kEmptyFooterOffset = 166;
constexpr int kEmptyFooterFloor = 0;
constexpr int kHeaderlessHeight = 0;

// The names the sales lists carry for automated checks: the root, the search field and the
// prefix of each row's title.
struct ListNames {
    const char* root;
    const char* searchField;
    const char* rowTitle;
};

const ListNames* listNames(qint64 type)
{
    static const ListNames invoice{"sales_invoice_lists", "txt_search_field_sales_invoice", "sales_invoice_item_name_"};
    static const ListNames order{"sales_order_lists", "txt_search_field_sales_order", "sales_order_item_name_"};
    static const ListNames quote{"sales_quote_lists", "txt_search_field_sales_quote", "sales_quote_item_name_"};
    switch (type) {
    case TransactionTypeSalesInvoice:
        return &invoice;
    case TransactionTypeSalesOrder:
        return &order;
    case TransactionTypeSalesQuote:
        return &quote;
    default:
        return nullptr;
    }
}

}  // namespace

TransactionListController::TransactionListController(QWidget* parent)
    : BaseViewController(parent),
      transactionVM_(std::make_unique<TransactionViewModel>()),
      sets_(PagedListState::EndRule::LastPage)
{
}

TransactionListController::~TransactionListController() = default;

void TransactionListController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    transactionVM_ = std::move(viewModel);
}

void TransactionListController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    const TransactionPageGround ground = TransactionPageGround::build(this);
    vMain_ = ground.vMain;
    tableview_ = ground.tableview;
    setupUI();
    setupTable();
    getListTransaction(Mode::Normal, sets_.normal.list.refresh());
    // A document saved, approved or deleted anywhere may be one of this list's rows or change one
    // (a payment changes its invoice's status): the list fetches its first page again.
    DocumentChanges::observe(this, [this](const QVariant&) { scheduleReload(); });
}

void TransactionListController::viewDidDisappear(bool animated)
{
    BaseViewController::viewDidDisappear(animated);
    QWidget* focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
}

void TransactionListController::setupUI()
{
    isLoadedPage_ = true;
    if (const ListNames* names = listNames(transactionType_))
        vMain_->setAccessibleName(QLatin1String(names->root));
}

void TransactionListController::setupTable()
{
    tableview_->registerCell<TransactionSearchCell>();
    tableview_->registerCell<TransactionListCell>();
    tableview_->registerHeaderView<HeaderDefaultViewUI>();
    tableview_->addPullToRefresh(platform::ui::guarded(this, [this] {
        if (!isCallingAPI())
            getListTransaction(sets_.currentMode(), sets_.of(sets_.currentMode()).list.refresh());
    }));
    // The next page is asked for while the user is still 200 points above the end.
    tableview_->setLoadMoreDistance(kLoadMoreDistance);
    tableview_->addLoadMore(platform::ui::guarded(this, [this] {
        if (isCallingAPI())
            return;
        if (auto request = sets_.of(sets_.currentMode()).list.loadMore())
            getListTransaction(sets_.currentMode(), *request);
        else if (auto* control = tableview_->loadMoreControl())
            control->stopAnimating();
    }));
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void TransactionListController::getListTransaction(Mode mode, const Request& request)
{
    vMain_->setActivityIndicatorVisible(true, false, true);
    transactionVM_->getListTransaction(
        transactionType_, request.page, request.keyword, QString(),
        platform::ui::guarded(this, [this, mode, request](const TransactionViewModel::Documents& documents,
                                                          const TransactionViewModel::Error& error, qint64 totalPages) {
            answered(mode, request, documents.value_or(QList<std::shared_ptr<TransInvoice>>()), error, totalPages);
        }));
}

void TransactionListController::answered(Mode mode, const Request& request,
                                         const QList<std::shared_ptr<TransInvoice>>& documents,
                                         const std::optional<platform::Error>& error, qint64 totalPages)
{
    TransactionListDataSet& set = sets_.of(mode);
    if (error) {
        // A superseded request's failure (an older keyword, a page asked again) is not shown.
        if (!set.list.failed(request.ticket, *error))
            return;
        stopLoading();
        showCurrent();
        // Rows on show stay, with the failure's message over them.
        showErrorMessage(*error, [this, mode] { getListTransaction(mode, sets_.of(mode).list.next()); },
                         ErrorPresentation::toldBesideView(set.list.isEmpty() ? vMain_ : nullptr, set.list.emptyView()));
        return;
    }
    const bool wasEnded = set.list.isEndOfList();
    const PagedListState::Answer answer = set.list.answered(request.ticket, documents, int(qMax<qint64>(totalPages, 0)));
    if (answer == PagedListState::Answer::Dropped)
        return;
    stopLoading();
    // Fewer than a page of documents in all: the next page is asked for at once, unless the list
    // had already ended before this answer. The search never fills up this way.
    if (mode == Mode::Normal && !documents.isEmpty() && set.list.count() < Constants::PageSize::kItem10
        && !wasEnded)
        getListTransaction(mode, set.list.next());
    // A later page of the list shown joins its date sections' ends, unless it grouped them again.
    showCurrent(answer == PagedListState::Answer::Append && mode == sets_.currentMode() &&
                !set.list.sections().regroupedLastPage());
}

void TransactionListController::stopLoading()
{
    vMain_->setActivityIndicatorVisible(false);
    if (auto* control = tableview_->pullToRefreshControl())
        control->stopAnimating();
    if (auto* control = tableview_->loadMoreControl())
        control->stopAnimating();
}

void TransactionListController::showCurrent(bool nextPage)
{
    tableview_->setLoadMoreEnabled(!sets_.current().isShowEndOfPage());
    if (nextPage)
        tableview_->insertRowsAtSectionEnds();
    else
        tableview_->reloadData();
}

// --- Search ---

void TransactionListController::transactionDidBeginSearching() {}

void TransactionListController::transactionShouldSearchWithKeyword(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    sets_.isSearching = true;
    sets_.keyword = keyword;
    // The table keeps what it shows until the answer comes.
    getListTransaction(Mode::Search, sets_.search.list.search(keyword));
}

void TransactionListController::transactionDidFinishSearching()
{
    sets_.isSearching = false;
    sets_.keyword.clear();
    if (auto* control = tableview_->loadMoreControl())
        control->stopAnimating();
    showCurrent();
}

void TransactionListController::clearTextSearchCell()
{
    const IndexPath searchRow{0, 0};
    if (auto* cell = qobject_cast<TransactionSearchCell*>(tableview_->cellForRowAtIndexPath(searchRow)))
        cell->txtSearch->setText(QString());
}

void TransactionListController::clearSearch()
{
    if (!isLoadedPage_)
        return;
    if (sets_.isSearching)
        clearTextSearchCell();
    sets_.isSearching = false;
    sets_.keyword.clear();
    getListTransaction(Mode::Normal, sets_.normal.list.refresh());
}

// --- Reloads after changes elsewhere ---

void TransactionListController::reloadAfterSuccess(qint64 type)
{
    if (type == transactionType_) {
        scheduleReload();
        return;
    }
    platform::MainQueue::after(kReloadDelayMs, this, [this, type] { navigateToTab(type); });
}

// A change heard on the road and the opener's own word on it come together: one reload serves both.
void TransactionListController::scheduleReload()
{
    if (reloadScheduled_)
        return;
    reloadScheduled_ = true;
    platform::MainQueue::after(kReloadDelayMs, this, [this] {
        reloadScheduled_ = false;
        clearSearch();
    });
}

void TransactionListController::navigateToTab(qint64 type)
{
    if (type == transactionType_) {
        clearSearch();
        return;
    }
    platform::NotificationCenter::defaultCenter().post(kNavigateToOtherSalesTab, nullptr,
                                                       {{NotificationKey::kObject, type}});
}

void TransactionListController::reloadByTab()
{
    reloadAfterSuccess(transactionType_);
}

void TransactionListController::shouldReloadPage(const std::shared_ptr<TransInvoice>& document, bool)
{
    if (document)
        reloadAfterSuccess(document->type);
}

void TransactionListController::onSuccess(const std::shared_ptr<TransInvoice>& document, bool, bool isOpenEmail,
                                          bool isOpenDetail)
{
    if (!document)
        return;
    if (isOpenEmail) {
        Router::gotoSendEmail(this, document);
    } else if (isOpenDetail) {
        platform::MainQueue::after(kOpenDetailDelayMs, this,
                                   [this, document] { Router::gotoTransactionDetail(this, document, true); });
    } else {
        reloadAfterSuccess(document->type);
    }
}

void TransactionListController::onEmailSuccessfullySent()
{
    reloadByTab();
    showSuccessNotificationWithMessage(QStringLiteral("Email Sent"));
}

void TransactionListController::backView()
{
    reloadByTab();
}

// --- Table ---

int TransactionListController::numberOfSections(TableView*)
{
    return sets_.current().sectionCount() + 1;
}

int TransactionListController::numberOfRowsInSection(TableView*, int section)
{
    if (section == 0)
        return 1;
    return sets_.current().rowCount(section - 1);
}

platform::ui::TableViewCell* TransactionListController::cellForRowAtIndexPath(TableView* tableView,
                                                                              const IndexPath& indexPath)
{
    const ListNames* names = listNames(transactionType_);
    if (indexPath.section == 0) {
        auto* cell = tableView->dequeueCell<TransactionSearchCell>(indexPath);
        cell->setDelegate(this);
        if (names)
            cell->txtSearch->setAccessibleName(QLatin1String(names->searchField));
        return cell;
    }
    const std::shared_ptr<TransInvoice> document = sets_.current().documentAt(indexPath.section - 1, indexPath.row);
    if (!document)
        return nullptr;
    auto* cell = tableView->dequeueCell<TransactionListCell>(indexPath);
    cell->loadData(*document);
    cell->lblTitle->setAccessibleName(
        names ? QStringLiteral("%1[%2, %3]").arg(QLatin1String(names->rowTitle)).arg(indexPath.section).arg(indexPath.row)
              : QString());
    return cell;
}

int TransactionListController::heightForHeaderInSection(TableView*, int section)
{
    return section == 0 ? kHeaderlessHeight : kHeaderHeight;
}

QWidget* TransactionListController::viewForHeaderInSection(TableView* tableView, int section)
{
    if (section == 0 || section - 1 >= sets_.current().sectionCount())
        return nullptr;
    auto* header = tableView->dequeueHeaderView<HeaderDefaultViewUI>();
    header->lblTitle()->setText(sets_.current().titleAt(section - 1));
    return header;
}

int TransactionListController::heightForFooterInSection(TableView*, int section)
{
    const TransactionListDataSet& set = sets_.current();
    if (set.sectionCount() == 0 && set.list.showsFailure())
        return 0;
    if (set.sectionCount() == 0)
        return qMax(kEmptyFooterFloor, platform::Screen::main().height() - kEmptyFooterOffset - int(Helpers::getTopPadding()));
    if (set.isShowEndOfPage() && section == set.sectionCount())
        return kEndFooterHeight;
    return 0;
}

QWidget* TransactionListController::viewForFooterInSection(TableView*, int section)
{
    const TransactionListDataSet& set = sets_.current();
    if (set.sectionCount() == 0 && set.list.showsFailure())
        return nullptr;
    if (set.sectionCount() == 0) {
        auto* empty = new EmptyViewUI;
        empty->setObjectName(QStringLiteral("emptyView"));
        return empty;
    }
    if (set.isShowEndOfPage() && section == set.sectionCount()) {
        auto* footer = BaseView::create<LoadingFooter>();
        footer->setObjectName(QStringLiteral("endOfPageFooter"));
        footer->showEndOfPageFooter();
        return footer;
    }
    return nullptr;
}

void TransactionListController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.section == 0)
        return;
    if (auto document = sets_.current().documentAt(indexPath.section - 1, indexPath.row))
        linkDetail(document);
}

void TransactionListController::linkDetail(const std::shared_ptr<TransInvoice>& document)
{
    Router::gotoTransactionDetail(this, document, false);
}
