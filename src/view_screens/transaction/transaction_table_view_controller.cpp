#include "view_screens/transaction/transaction_table_view_controller.h"

#include "components/error_presentation.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/transaction/list/cells/transaction_list_cell.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/transaction_pages_service.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

TransactionTableViewController::TransactionTableViewController(qint64 type, QWidget* parent)
    : BaseViewController(parent),
      type_(type),
      service_(std::make_unique<TransactionPagesService>()),
      sets_(PagedListState::EndRule::ShortPage)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<TransactionTableView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    layout->addWidget(mView_);
}

TransactionTableViewController::~TransactionTableViewController() = default;

void TransactionTableViewController::setService(std::unique_ptr<TransactionPagesService> service)
{
    service_ = std::move(service);
}

void TransactionTableViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    getTransactionAtPage(Mode::Normal, sets_.normal.list.refresh());
    // A document saved, approved or deleted anywhere may be one of the rows or change one.
    DocumentChanges::observe(this, [this](const QVariant&) {
        getTransactionAtPage(sets_.currentMode(), sets_.of(sets_.currentMode()).list.refresh());
    });
}

void TransactionTableViewController::getTransactionAtPage(Mode mode, const Request& request)
{
    mView_->setActivityIndicatorVisible(true);
    service_->getTransactionWithType(
        type_, request.page, request.keyword,
        platform::ui::guarded(this, [this, mode, request](const TransactionWebService::Documents& documents) {
            pageArrived(mode, request, documents);
        }),
        platform::ui::guarded(this, [this, mode, request](const platform::Error& error, int code) {
            pageFailed(mode, request, error, code);
        }));
}

void TransactionTableViewController::pageArrived(Mode mode, const Request& request,
                                                 const QList<std::shared_ptr<TransInvoice>>& documents)
{
    TransactionListDataSet& set = sets_.of(mode);
    const auto answer = set.list.answered(request.ticket, documents);
    if (answer == PagedListState::Answer::Dropped)
        return;
    mView_->setActivityIndicatorVisible(false);
    // Nothing at all: the documents listed before (a refresh after they went) are gone too.
    if (answer == PagedListState::Answer::Replace && documents.isEmpty() && mode == sets_.currentMode()) {
        if (mode == Mode::Search)
            mView_->showNoResultFoundView();
        else
            mView_->showEmptyDataInView(mView_->tableView());
    }
    // A later page joins the date sections' ends, unless it grouped them again.
    if (mode == sets_.currentMode())
        showEndOfPage(answer == PagedListState::Answer::Append && !set.list.sections().regroupedLastPage());
}

void TransactionTableViewController::pageFailed(Mode mode, const Request& request, const platform::Error& error, int code)
{
    if (!sets_.of(mode).list.failed(request.ticket, error))
        return;
    mView_->setActivityIndicatorVisible(false);
    // The retry asks again for the page that failed, with its keyword.
    showErrorMessage(error.withCode(code), [this, mode] { getTransactionAtPage(mode, sets_.of(mode).list.next()); },
                     ErrorPresentation::inView(mView_, sets_.of(mode).list.emptyView()));
}

void TransactionTableViewController::showEndOfPage(bool nextPage)
{
    const bool ended = sets_.current().isShowEndOfPage();
    mView_->setHasReachedEndOfPage(ended);
    mView_->setInfiniteScrollViewEnabled(!ended);
    mView_->reloadData(nextPage);
}

void TransactionTableViewController::clearAllFilter()
{
    sets_.isSearching = false;
    sets_.keyword.clear();
    mView_->clearSearchText();
    getTransactionAtPage(Mode::Normal, sets_.normal.list.refresh());
}

// --- Values of the rows ---

std::shared_ptr<TransInvoice> TransactionTableViewController::documentAt(const IndexPath& indexPath) const
{
    return sets_.current().documentAt(indexPath.section, indexPath.row);
}

int TransactionTableViewController::numberOfTransactionDates()
{
    return sets_.current().sectionCount();
}

QString TransactionTableViewController::transactionDateAtIndex(int section)
{
    return sets_.current().titleAt(section);
}

int TransactionTableViewController::numberOfTransactionsAtDateIndex(int section)
{
    return sets_.current().rowCount(section);
}

QColor TransactionTableViewController::titleColorOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document && document->isSupportedTransaction() ? UIColorExt::dodgerBlueColor()
                                                          : TransactionDataSource::titleColorOfTransactionAtIndexPath(indexPath);
}

QString TransactionTableViewController::titleOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document ? document->displayTypeTransactionNumber() : QString();
}

QString TransactionTableViewController::customerOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document ? document->personName : QString();
}

QString TransactionTableViewController::balanceOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document ? TransactionListCell::settledAmount(*document).value_or(document->balanceDueStr) : QString();
}

std::optional<QString> TransactionTableViewController::balanceTitleOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    if (!document)
        return QString();
    const char* key = TransactionListCell::settledAmount(*document) ? "TransactionDetail-Total" : "TransactionDetail-BalanceDue";
    return platform::Localization::shared().localized(QString::fromLatin1(key));
}

QString TransactionTableViewController::statusOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document ? EnumUtil::stringDisplayForTransactionStatus(document->status) : QString();
}

QColor TransactionTableViewController::statusColorOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document ? EnumUtil::colorForTransactionStatus(document->status) : UIColorExt::mediumGreyColor();
}

bool TransactionTableViewController::shouldShowAttachmentOfTransactionAtIndexPath(const IndexPath& indexPath)
{
    const auto document = documentAt(indexPath);
    return document && !document->attachments.isEmpty();
}

// --- What the user does ---

void TransactionTableViewController::transactionDidSelectAtIndexPath(const IndexPath& indexPath)
{
    auto* target = delegate_.get();
    const auto document = documentAt(indexPath);
    if (target && document && document->isSupportedTransaction())
        target->transactionTableViewDidSelectTransaction(document);
}

void TransactionTableViewController::transactionDidBeginSearching() {}

void TransactionTableViewController::transactionShouldSearchWithKeyword(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    sets_.isSearching = true;
    sets_.keyword = keyword;
    sets_.search.list.clear();
    getTransactionAtPage(Mode::Search, sets_.search.list.search(keyword));
}

void TransactionTableViewController::transactionDidFinishSearching()
{
    sets_.isSearching = false;
    sets_.keyword.clear();
    mView_->hideEmptyView();
    showEndOfPage();
}

void TransactionTableViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    getTransactionAtPage(sets_.currentMode(), sets_.of(sets_.currentMode()).list.refresh());
}

void TransactionTableViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    if (auto request = sets_.of(sets_.currentMode()).list.loadMore()) {
        getTransactionAtPage(sets_.currentMode(), *request);
        return;
    }
    mView_->setActivityIndicatorVisible(false);
    mView_->setInfiniteScrollViewEnabled(!sets_.current().isShowEndOfPage());
}
