/*
 * Loads the invoices, payments and deliveries of one order in a single request and feeds them to
 * the three lists of its view. Loading the screen creates the view, wires the lists and sends the
 * first request; pulls, retries and reported changes all come back to getHistoryOrder. Each answer
 * is split by kind into kinds_, grouped by day, and read back by the lists through the data source
 * methods. A list is matched to its kind by its position in the view's lists().
 */
#include "view_screens/detail/history/transaction_history_order_view_controller.h"

#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "models/transaction_register.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_view_model.h"
#include "utils/constants_date_format.h"
#include "utils/uicolor_ext.h"
#include "view_screens/detail/history/transaction_history_order_view.h"
#include "services/document_changes.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;

namespace {

// Position of the deliveries in both kinds_ and the view's lists(); the two must keep the same
// order.
constexpr int kDeliveries = 2;

}  // namespace

TransactionHistoryOrderViewController::TransactionHistoryOrderViewController(
    const std::shared_ptr<TransInvoice>& transaction, QWidget* parent)
    : BaseViewController(parent), transaction_(transaction), viewModel_(std::make_unique<TransactionViewModel>())
{
    setObjectName(QStringLiteral("TransactionHistoryOrderViewController"));
    performAdditionalSetup();
}

void TransactionHistoryOrderViewController::performAdditionalSetup()
{
    // A null order is looked up as type 0. The title is chosen once, at construction, so a later
    // change of the order's type does not alter it.
    const QString key = titleKeyOf(transaction_ ? transaction_->type : 0);
    if (!key.isEmpty())
        setTitle(platform::localized(key));
}

TransactionHistoryOrderViewController::~TransactionHistoryOrderViewController() = default;

void TransactionHistoryOrderViewController::setViewModel(std::unique_ptr<TransactionViewModel> viewModel)
{
    // A null model is ignored, so viewModel_ is never empty when getHistoryOrder calls through it.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

QString TransactionHistoryOrderViewController::titleKeyOf(qint64 type)
{
    switch (type) {
    case TransactionTypePurchaseOrder:
        return QStringLiteral("TransactionHistory-PurchaseOrder");
    case TransactionTypeSalesOrder:
        return QStringLiteral("TransactionHistory-SalesOrder");
    default:
        return QString();
    }
}

void TransactionHistoryOrderViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<TransactionHistoryOrderView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    // The view starts with sales titles, so only a purchase order makes this call set the tab bar
    // up again; a null order keeps the sales titles.
    mView_->setForPurchase(transaction_ && transaction_->type == TransactionTypePurchaseOrder);
    layout->addWidget(mView_);
    // The lists exist as soon as the view is made, so they are wired at once (not a quarter of a
    // second later): an answer that comes back first finds them ready.
    for (TransactionHistoryTableView* list : mView_->lists()) {
        list->setDelegate(this);
        list->setDataSource(this);
    }
    // Comes after the wiring because the request also switches on the lists' spinners.
    getHistoryOrder();
    // A document of the history saved, paid or deleted anywhere: the lists are asked for again.
    DocumentChanges::observe(this, [this](const QVariant&) { getHistoryOrder(); });
}

void TransactionHistoryOrderViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
}

void TransactionHistoryOrderViewController::getHistoryOrder()
{
    // The method is public and may be called before the screen has loaded; without a view there is
    // nothing to fill, and no request is sent.
    if (!mView_)
        return;
    // A panel left by the last failure goes as soon as the history is asked for again.
    mView_->hideEmptyView();
    for (TransactionHistoryTableView* list : mView_->lists())
        list->setActivityIndicatorVisible(true);
    // Each request takes the next number and its answer carries it along. If a pull sends request
    // 2 while request 1 is still open, requestSerial_ is 2, so answer 1 is dropped and answer 2 is
    // shown, whichever arrives first.
    const quint64 serial = ++requestSerial_;
    viewModel_->getOrderListHistrory(
        transaction_ ? transaction_->ID : 0, transaction_ ? transaction_->type : 0,
        platform::ui::guarded(this, [this, serial](const TransactionViewModel::Documents& invoices,
                                                   const TransactionViewModel::Documents& payments,
                                                   const TransactionViewModel::Documents& deliveries,
                                                   const TransactionViewModel::Error& error) {
            // An outdated answer leaves before touching the spinners, since they now stand for the
            // newer request.
            if (serial != requestSerial_)
                return;
            // Done ahead of the error check, so success and failure both end the spinners and the
            // pull on all three lists, whichever one was pulled.
            for (TransactionHistoryTableView* list : mView_->lists()) {
                list->setActivityIndicatorVisible(false);
                list->stopRefreshing();
            }
            if (error) {
                // Before any history came the error view with Retry takes the tabs' place; no
                // connection covers the whole screen.
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getHistoryOrder(); }),
                                 ErrorPresentation::inView(mView_, !hasHistory_));
                // kinds_ is left untouched by a failure, so the rows of an earlier answer remain.
                return;
            }
            // Set by any successful answer, even one with three empty lists; from then on a
            // failure no longer asks for the error view in place of the tabs.
            hasHistory_ = true;
            // A missing list is treated like an empty one, so that tab shows its empty view.
            answered(0, invoices.value_or(QList<std::shared_ptr<TransInvoice>>()));
            answered(1, payments.value_or(QList<std::shared_ptr<TransInvoice>>()));
            answered(kDeliveries, deliveries.value_or(QList<std::shared_ptr<TransInvoice>>()));
        }));
}

// Stores one kind's documents and refreshes its list. The kind must be 0, 1 or 2, as it indexes
// both lists() and kinds_ without a check.
void TransactionHistoryOrderViewController::answered(int kind, const QList<std::shared_ptr<TransInvoice>>& documents)
{
    TransactionHistoryTableView* list = mView_->lists().at(kind);
    if (documents.isEmpty()) {
        // The rows held before stay in memory under the empty view.
        list->showEmptyDataView();
        return;
    }
    Kind& stored = kinds_[kind];
    stored.documents = documents;
    // Fills dates and perDate side by side: section n has its title in dates[n] and its rows in
    // perDate[n]. It must run before reloadData, because the list reads its rows from these two
    // through the data source.
    TransactionRegister::groupByDay(documents, Constants::FormatType::kDateFormat1, stored.dates, stored.perDate);
    list->reloadData();
}

int TransactionHistoryOrderViewController::kindOf(TransactionHistoryTableView* view) const
{
    // indexOf gives -1 for a list that is not among the tabs, the same answer as for a null list
    // or a view not yet made. Callers must test for it before indexing kinds_.
    return mView_ && view ? int(mView_->lists().indexOf(view)) : -1;
}

std::shared_ptr<TransInvoice> TransactionHistoryOrderViewController::documentAt(TransactionHistoryTableView* view,
                                                                                const IndexPath& indexPath) const
{
    const int kind = kindOf(view);
    if (kind < 0)
        return nullptr;
    // value() returns a default instead of failing out of range: with two dates, section 5 gives
    // an empty list and its row a null document. Callers therefore check for null.
    return kinds_[kind].perDate.value(indexPath.section).value(indexPath.row);
}

qint64 TransactionHistoryOrderViewController::numberOfDatesAtTransactionHistoryTableView(
    TransactionHistoryTableView* view)
{
    const int kind = kindOf(view);
    return kind < 0 ? 0 : kinds_[kind].dates.size();
}

QString TransactionHistoryOrderViewController::dateOfTransactionAtIndex(TransactionHistoryTableView* view,
                                                                        qint64 section)
{
    const int kind = kindOf(view);
    return kind < 0 ? QString() : kinds_[kind].dates.value(section);
}

qint64 TransactionHistoryOrderViewController::numberOfTransactionAtDateIndex(TransactionHistoryTableView* view,
                                                                             qint64 section)
{
    const int kind = kindOf(view);
    // A section out of range counts zero rows.
    return kind < 0 ? 0 : kinds_[kind].perDate.value(section).size();
}

QString TransactionHistoryOrderViewController::titleOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                                             const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(view, indexPath);
    return document ? document->displayTypeTransactionNumber() : QString();
}

QString TransactionHistoryOrderViewController::totalOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                                             const IndexPath& indexPath)
{
    const int kind = kindOf(view);
    if (kind < 0)
        return QString();
    // A delivery shows this fixed text in place of an amount, so its document is not even looked
    // up.
    if (kind == kDeliveries)
        return platform::localized("Common-Sent");
    const std::shared_ptr<TransInvoice> document = documentAt(view, indexPath);
    return document ? document->totalStr : QString();
}

QColor TransactionHistoryOrderViewController::titleColorOfTransactionAtIndexPath(TransactionHistoryTableView* view,
                                                                                 const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(view, indexPath);
    if (document && document->isSupportedTransaction())
        return UIColorExt::blueColor();
    // Documents that are not supported, and rows without one, keep the data source's default
    // colour.
    return TransactionHistoryTableViewDataSource::titleColorOfTransactionAtIndexPath(view, indexPath);
}

void TransactionHistoryOrderViewController::transactionHistoryTableViewShouldRefresh(TransactionHistoryTableView*)
{
    getHistoryOrder();
}

void TransactionHistoryOrderViewController::didSelectAtIndex(TransactionHistoryTableView* view,
                                                             const IndexPath& indexPath)
{
    const std::shared_ptr<TransInvoice> document = documentAt(view, indexPath);
    // A tap does nothing unless the row has a document of a supported kind whose link is not
    // disabled.
    if (!document || !document->isSupportedTransaction() || document->disableLink)
        return;
    Router::gotoTransactionDetail(this, document, false);
}

void TransactionHistoryOrderViewController::shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool)
{
    // The document and the deleted flag are ignored, since the whole history is read again. If the
    // change observer reports the same change, two requests go out and only the later answer is
    // shown.
    getHistoryOrder();
}

void TransactionHistoryOrderViewController::transactionDetailDidChange(const std::shared_ptr<TransInvoice>&)
{
    getHistoryOrder();
}
