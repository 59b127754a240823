/*
 * Loads one list of related records and feeds it to a TransactionHistoryTableView, as both its
 * data source and its delegate. The first load, pulls and refreshHistory all end in load, which
 * takes a ticket from list_ and sends the request. The answer goes back to list_ with that ticket
 * and reaches the view only if list_ accepts it. The table's rows are then read from list_ through
 * recordAt.
 */
#include "view_screens/detail/history/transaction_history_table_view_controller.h"

#include "models/trans_invoice.h"
#include "platform/ui/guarded.h"
#include "utils/constants_date_format.h"
#include "utils/constants_page_size.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/detail_documents_view_model.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

TransactionHistoryTableViewController::TransactionHistoryTableViewController(
    const std::shared_ptr<TransInvoice>& transaction, qint64 type, QWidget* parent)
    : BaseViewController(parent),
      transaction_(transaction),
      type_(type),
      viewModel_(std::make_unique<DetailDocumentsViewModel>()),
      list_(TransactionRegister::documentDays(Constants::FormatType::kDateFormat1))
{
    setObjectName(QStringLiteral("TransactionHistoryTableViewController"));
}

// Defined here because the header only forward-declares DetailDocumentsViewModel, and unique_ptr
// needs the complete type to delete it.
TransactionHistoryTableViewController::~TransactionHistoryTableViewController() = default;

void TransactionHistoryTableViewController::setViewModel(std::unique_ptr<DetailDocumentsViewModel> viewModel)
{
    // Null is ignored, which keeps viewModel_ non-null from the constructor on; load calls it
    // without a check.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void TransactionHistoryTableViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    historyView_ = BaseView::create<TransactionHistoryTableView>(this);
    historyView_->setObjectName(QStringLiteral("historyView"));
    // Set before load, because without a transaction load answers at once and reloads the view
    // within this call.
    historyView_->setDataSource(this);
    historyView_->setDelegate(this);
    layout->addWidget(historyView_);
    load(true);
}

void TransactionHistoryTableViewController::refreshHistory()
{
    getHistoryTransaction();
}

void TransactionHistoryTableViewController::getHistoryTransaction()
{
    // historyView_ is null until viewDidLoad and so tells whether the tab has loaded; load and
    // answered use it unchecked.
    if (historyView_)
        load(false);
}

void TransactionHistoryTableViewController::transactionHistoryTableViewShouldRefresh(TransactionHistoryTableView*)
{
    getHistoryTransaction();
}

void TransactionHistoryTableViewController::load(bool withSpinner)
{
    // Each load takes a new ticket. If request 1 is still running when request 2 starts, answer 1
    // comes back with the older ticket and is turned away in answered.
    const PagedListState::Request request = list_.refresh();
    if (!transaction_) {
        // Without a document there is nothing to ask for. An empty list, not a missing one, is
        // passed on, so the tab ends in its empty state rather than in an error.
        answered(request.ticket, QList<std::shared_ptr<TransInvoice>>(), std::nullopt);
        return;
    }
    // A panel left by the last answer (empty list, no connection, error) goes as soon as the
    // list is asked for again; the new answer puts up whatever fits it.
    historyView_->hideEmptyView();
    if (withSpinner)
        historyView_->setActivityIndicatorVisible(true);
    const quint64 ticket = request.ticket;
    viewModel_->getHistoryTransaction(
        transaction_->ID, transaction_->type, type_,
        platform::ui::guarded(this, [this, ticket](const DetailDocumentsViewModel::Documents& records, qint64,
                                                   const DetailDocumentsViewModel::Error& error) {
            answered(ticket, records, error);
        }));
}

void TransactionHistoryTableViewController::answered(quint64 ticket,
                                                     const std::optional<QList<std::shared_ptr<TransInvoice>>>& records,
                                                     const std::optional<platform::Error>& error)
{
    // An answer without records counts as a failure even when it brings no error; a default
    // platform::Error is used then.
    if (error || !records) {
        const platform::Error failure = error.value_or(platform::Error());
        // An answer to a request that a newer one replaced is not shown.
        if (!list_.failed(ticket, failure))
            return;
        // Touched only after the ticket check: a replaced request must not stop the spinner while
        // the newer one is still running.
        historyView_->setActivityIndicatorVisible(false);
        historyView_->stopRefreshing();
        // With nothing listed the failure takes the list's place, never the empty state.
        showErrorMessage(failure, platform::ui::guarded(this, [this] { load(true); }),
                         ErrorPresentation::inView(historyView_, list_.emptyView()));
        return;
    }
    if (list_.answered(ticket, *records) == PagedListState::Answer::Dropped)
        return;
    historyView_->setActivityIndicatorVisible(false);
    // Kept on the list view as the older list screens do; the whole list is already here.
    historyView_->setHasReachedEndOfPage(records->size() < kItemPerPage);
    // Comes after list_ has taken in the records, because the table reads its sections back
    // through this controller.
    historyView_->reloadData();
    if (list_.sections().isEmpty())
        historyView_->showEmptyDataView();
}

// Callers test the result for null and fall back to an empty text, the default colour or no
// action.
std::shared_ptr<TransInvoice> TransactionHistoryTableViewController::recordAt(const IndexPath& indexPath) const
{
    return list_.sections().at(indexPath.section, indexPath.row);
}

QString TransactionHistoryTableViewController::titleOf(const TransInvoice& record) const
{
    return record.displayTypeTransactionNumber();
}

// A record can hold entries for several documents. If one with the total "300" has an entry of
// "100" for document A and one of "200" for document B, the tab of B shows "200". The first entry
// with the same transactionNo wins, null entries are skipped, and a record without a match shows
// its own "300".
QString TransactionHistoryTableViewController::totalOf(const TransInvoice& record) const
{
    if (transaction_) {
        for (const std::shared_ptr<TransInvoice>& paid : record.records)
            if (paid && paid->transactionNo == transaction_->transactionNo)
                return paid->totalStr;
    }
    return record.totalStr;
}

qint64 TransactionHistoryTableViewController::numberOfDatesAtTransactionHistoryTableView(TransactionHistoryTableView*)
{
    return list_.sections().count();
}

QString TransactionHistoryTableViewController::dateOfTransactionAtIndex(TransactionHistoryTableView*, qint64 section)
{
    return list_.sections().titleAt(int(section));
}

qint64 TransactionHistoryTableViewController::numberOfTransactionAtDateIndex(TransactionHistoryTableView*,
                                                                             qint64 section)
{
    return list_.sections().rowCount(int(section));
}

QString TransactionHistoryTableViewController::titleOfTransactionAtIndexPath(TransactionHistoryTableView*,
                                                                             const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> record = recordAt(indexPath);
    return record ? titleOf(*record) : QString();
}

QString TransactionHistoryTableViewController::totalOfTransactionAtIndexPath(TransactionHistoryTableView*,
                                                                             const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> record = recordAt(indexPath);
    return record ? totalOf(*record) : QString();
}

QColor TransactionHistoryTableViewController::titleColorOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                                                 const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> record = recordAt(indexPath);
    if (record && record->isSupportedTransaction())
        return UIColorExt::dodgerBlueColor();
    // The base version is named explicitly, as an unqualified call would come back to this
    // override without end.
    return TransactionHistoryTableViewDataSource::titleColorOfTransactionAtIndexPath(view, indexPath);
}

void TransactionHistoryTableViewController::didSelectAtIndex(TransactionHistoryTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> record = recordAt(indexPath);
    // Being supported is not enough to open a record: disableLink also keeps it closed.
    if (!record || !record->isSupportedTransaction() || record->disableLink)
        return;
    if (auto* target = delegate_.get())
        target->transactionHistoryTableViewDidSelectTransaction(record);
}
