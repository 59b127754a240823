#include "screens/inbox/require_approval_controller.h"

#include "components/base_screen_view.h"
#include "components/uitableview_ext.h"
#include "components/loading_footer.h"
#include "components/error_presentation.h"
#include "screens/inbox/cells/inbox_list_parts.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/role_util.h"
#include "utils/helpers.h"
#include "utils/notification_names.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;
using platform::ui::TableViewCell;

namespace {

constexpr int kFooterHeight = 60;
constexpr int kBottomInsetWithoutSafeArea = 16;
constexpr int kNoHeight = 0;  // the table's stand-in for the design's 0.01-point header and footer

}  // namespace

RequireApprovalController::RequireApprovalController(QWidget* parent)
    : BaseViewController(parent), transactionVM_(std::make_unique<TransactionViewModel>())
{
}

RequireApprovalController::~RequireApprovalController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void RequireApprovalController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    if (viewModel)
        transactionVM_ = std::move(viewModel);
}

void RequireApprovalController::setRequireApprovalTypeValue(qint64 value)
{
    if (const auto type = fromRawValue<RequireApproveType>(value))
        requireApprovalType_ = *type;
}

void RequireApprovalController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vMain_ = BaseView::create<BaseScreenView>(this);
    vMain_->setObjectName(QStringLiteral("vMain"));
    layout->addWidget(vMain_);
    setupTable();
    addObserver();
    if (RoleUtil::isEligibleApprovalSaleList())
        getTransactionAtPage(false, false);
    if (isOpenTour_)
        Router::gotoTourApprovalScreen(this, 2);
}

QWidget* RequireApprovalController::tourPart(TourPart part) const
{
    if (part != TourPart::FirstApproval || !tableview_)
        return nullptr;
    return tableview_->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(0, 0));
}

void RequireApprovalController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setupNavi();
}

void RequireApprovalController::setupNavi()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    const char* key = "Sales";
    if (requireApprovalType_ == RequireApproveType::purchases)
        key = "Purchases";
    else if (requireApprovalType_ == RequireApproveType::expenses)
        key = "Expenses";
    setTitle(platform::Localization::shared().localized(QString::fromLatin1(key), QStringLiteral("Common")));
}

void RequireApprovalController::setupTable()
{
    auto* layout = new QVBoxLayout(vMain_);
    layout->setContentsMargins(0, 0, 0, 0);
    tableview_ = new TableView(vMain_);
    tableview_->setObjectName(QStringLiteral("tableview"));
    layout->addWidget(tableview_);
    // The list reaches the screen's bottom; its last row scrolls into the room kept below it.
    tableview_->setBottomContentInset(Helpers::bottomPaddingOr(kBottomInsetWithoutSafeArea));
    tableview_->registerCell<RequireApprovalCell>();
    tableview_->registerCell<RequireApprovalEmptyCell>();
    tableview_->setRowHeight(TableView::kAutomaticDimension);
    // Every kind asks the sales approval role: the service gives each approver the three lists.
    if (RoleUtil::isEligibleApprovalSaleList()) {
        tableview_->addPullToRefresh(platform::ui::guarded(this, [this] { getTransactionAtPage(true, false); }));
        tableview_->addLoadMore(platform::ui::guarded(this, [this] { getTransactionAtPage(false, true); }));
    }
    tableview_->setDataSource(this);
    tableview_->setDelegate(this);
}

void RequireApprovalController::addObserver()
{
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kReloadRequireApproval, [this](const platform::Notification&) { reloadAction(); });
    center.addObserver(this, kTourBackStep2Approval, [this](const platform::Notification&) { backToStep2(); });
    center.addObserver(this, kTourApprovalGoToDashboard, [this](const platform::Notification&) { gotoDashboard(); });
}

void RequireApprovalController::reloadAction()
{
    if (tableview_)
        tableview_->reloadData();
}

// --- Paging ----------------------------------------------------------------------------------

void RequireApprovalController::getTransactionAtPage(bool refresh, bool loadMore)
{
    // The first load and a retry show the overlay; a refresh and a next page have their spinners.
    if (const std::optional<PagedListState::Request> request = list_.requestFor(refresh, loadMore))
        send(*request, !refresh && !loadMore);
    else
        reloadData();
}

void RequireApprovalController::send(const PagedListState::Request& request, bool withOverlay)
{
    if (withOverlay)
        vMain_->setActivityIndicatorVisible(true, true);
    const quint64 ticket = request.ticket;
    auto completion = platform::ui::guarded(this, [this, ticket](const TransactionViewModel::Documents& documents,
                                                                 qint64, const TransactionViewModel::Error& error) {
        pageAnswered(ticket, documents, error);
    });
    switch (requireApprovalType_) {
    case RequireApproveType::sales:
        transactionVM_->getListApproval(request.page, completion);
        break;
    case RequireApproveType::purchases:
        transactionVM_->getPurchaseListApproval(request.page, completion);
        break;
    case RequireApproveType::expenses:
        transactionVM_->getExpenseListApproval(request.page, completion);
        break;
    }
}

void RequireApprovalController::pageAnswered(quint64 ticket,
                                             const std::optional<QList<std::shared_ptr<TransInvoice>>>& documents,
                                             const std::optional<platform::Error>& error)
{
    isFinishCallApi_ = true;
    vMain_->setActivityIndicatorVisible(false);
    if (error) {
        if (list_.failed(ticket, *error)) {
            // With nothing listed the error view (or the no-connection view) takes the list's place.
            showErrorMessage(*error, [this] { getTransactionAtPage(false, false); },
                             ErrorPresentation::toldBesideView(list_.isEmpty() ? vMain_ : nullptr, list_.emptyView()));
        }
    } else {
        // No documents come as no list: on page 1 that empties the list (the last waiting
        // document was approved); on a later page it ends the list.
        const QList<std::shared_ptr<TransInvoice>> rows = documents.value_or(QList<std::shared_ptr<TransInvoice>>());
        const bool rowsShown = !list_.isEmpty();
        const PagedListState::Answer answer = list_.answered(ticket, rows);
        if (answer != PagedListState::Answer::Dropped)
            isEndOfPage_ = rows.size() != kPageSize;
        if (answer == PagedListState::Answer::Replace && !rows.isEmpty()) {
            platform::NotificationCenter::defaultCenter().post(
                kTourLoadDataApproval, nullptr, {{NotificationKey::kObject, QVariant::fromValue(rows.first())}});
        }
        // A later page follows the documents shown (not the empty row).
        if (answer == PagedListState::Answer::Append && rowsShown) {
            reloadData(UITableViewExt::PageChange::AddedAtEnds);
            return;
        }
    }
    reloadData();
}

void RequireApprovalController::reloadData(UITableViewExt::PageChange change)
{
    UITableViewExt::endPageLoad(tableview_, !isEndOfPage_, change);
}

void RequireApprovalController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    getTransactionAtPage(true, false);
}

void RequireApprovalController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    getTransactionAtPage(true, false);
}

// --- Tour ------------------------------------------------------------------------------------

void RequireApprovalController::backToStep2()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    for (platform::ui::ViewController* screen : navigation->viewControllers()) {
        if (auto* inbox = qobject_cast<InboxController*>(screen))
            inbox->setIsOpenTour(true);
    }
    navigation->popViewController(false);
}

void RequireApprovalController::gotoDashboard()
{
    if (platform::ui::NavigationController* navigation = navigationController())
        Router::gotoDashboardVC(navigation);
}

// --- Table -----------------------------------------------------------------------------------

bool RequireApprovalController::hasFooter() const
{
    return !list_.isEmpty() && isEndOfPage_;
}

int RequireApprovalController::numberOfRowsInSection(TableView*, int)
{
    // The empty row says there is nothing to approve; a failed first page says so itself.
    if (list_.isEmpty())
        return !isOpenTour_ && isFinishCallApi_ && !list_.showsFailure() ? 1 : 0;
    return list_.count();
}

TableViewCell* RequireApprovalController::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    if (list_.isEmpty())
        return tableView->dequeueCell<RequireApprovalEmptyCell>(indexPath);
    const std::shared_ptr<TransInvoice> document = list_.at(indexPath.row);
    if (!document)
        return nullptr;
    auto* cell = tableView->dequeueCell<RequireApprovalCell>(indexPath);
    cell->loadData(*document);
    return cell;
}

QWidget* RequireApprovalController::viewForFooterInSection(TableView*, int)
{
    if (!hasFooter())
        return nullptr;
    // The table gives its footer view the whole footer's height, the end-of-list line centred in it.
    QWidget* footer = InboxListParts::endOfListFooter();
    footer->setFixedHeight(kFooterHeight);
    return footer;
}

int RequireApprovalController::heightForFooterInSection(TableView*, int)
{
    return hasFooter() ? kFooterHeight : kNoHeight;
}

int RequireApprovalController::heightForHeaderInSection(TableView*, int)
{
    return kNoHeight;
}

void RequireApprovalController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (const std::shared_ptr<TransInvoice> document = list_.at(indexPath.row))
        Router::gotoTransactionDetailFromDraft(this, document, false, true);
}
