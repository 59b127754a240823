/*
 * Shows history rows under date headers, standing between a generic TableView and an outside data
 * source and delegate. The view is itself the table's source and delegate: it passes questions
 * about counts, texts and colours on to dataSource_, with a default where none is set, and taps
 * and pulls on to delegate_. It keeps the last section count but no rows, so a change in the
 * source shows only after reloadData. That method and stopRefreshing use the table unchecked, so
 * initialization has to run first.
 */
#include "view_screens/detail/history/transaction_history_table_view.h"

#include "components/default_header.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/cells/transaction_cell.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// The reuse identifier of the history rows.
const QString kTransactionCellIdentifier = QStringLiteral("transactionCell");

}  // namespace

qint64 TransactionHistoryTableViewDataSource::numberOfDatesAtTransactionHistoryTableView(TransactionHistoryTableView*)
{
    return 0;
}

QString TransactionHistoryTableViewDataSource::dateOfTransactionAtIndex(TransactionHistoryTableView*, qint64)
{
    return QString();
}

qint64 TransactionHistoryTableViewDataSource::numberOfTransactionAtDateIndex(TransactionHistoryTableView*, qint64)
{
    return 0;
}

QString TransactionHistoryTableViewDataSource::titleOfTransactionAtIndexPath(TransactionHistoryTableView*,
                                                                             const IndexPath&)
{
    return QString();
}

QString TransactionHistoryTableViewDataSource::totalOfTransactionAtIndexPath(TransactionHistoryTableView*,
                                                                             const IndexPath&)
{
    return QString();
}

// Serves two cases: a list without a source, through the fallback in cellForRowAtIndexPath, and
// overrides that call this version for records without a colour of their own.
QColor TransactionHistoryTableViewDataSource::titleColorOfTransactionAtIndexPath(TransactionHistoryTableView*,
                                                                                 const IndexPath&)
{
    return UIColorExt::captionGreyColor();
}

// An override that starts a load takes over the duty of ending the spinner, through reloadData or
// stopRefreshing, whether the load succeeds or fails.
void TransactionHistoryTableViewDataDelegate::transactionHistoryTableViewShouldRefresh(TransactionHistoryTableView* view)
{
    if (view)
        view->stopRefreshing();
}

TransactionHistoryTableView::TransactionHistoryTableView(QWidget* parent) : BaseScreenView(parent) {}

void TransactionHistoryTableView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::solitudeBlueColor());
    // cellForRowAtIndexPath dequeues with this same identifier, so the cell type has to be
    // registered before the table asks for a row.
    tableView_->registerCell<TransactionCell>(kTransactionCellIdentifier);
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    // These are the table's own links and point to this view; dataSource_ and delegate_ are the
    // outer pair it forwards to.
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // The pull asks the delegate; without one it only stops the spinner.
    tableView_->addPullToRefresh(platform::ui::guarded(this, [this] {
        if (auto* target = delegate_.get())
            target->transactionHistoryTableViewShouldRefresh(this);
        else
            stopRefreshing();
    }));
    column->addWidget(tableView_, 1);
}

void TransactionHistoryTableView::reloadData()
{
    tableView_->reloadData();
    stopRefreshing();
}

void TransactionHistoryTableView::stopRefreshing()
{
    if (auto* control = tableView_->pullToRefreshControl())
        control->stopAnimating();
}

int TransactionHistoryTableView::numberOfSections(TableView*)
{
    // A missing source or a negative count gives no sections: an answer of -1 becomes max(-1, 0) =
    // 0. The clamped value is kept, so tempSectionCount tells what the table was last told, not
    // what the source holds now.
    auto* source = dataSource_.get();
    tempSectionCount_ = source ? std::max<qint64>(source->numberOfDatesAtTransactionHistoryTableView(this), 0) : 0;
    return int(tempSectionCount_);
}

int TransactionHistoryTableView::numberOfRowsInSection(TableView*, int section)
{
    auto* source = dataSource_.get();
    return source ? int(std::max<qint64>(source->numberOfTransactionAtDateIndex(this, section), 0)) : 0;
}

platform::ui::TableViewCell* TransactionHistoryTableView::cellForRowAtIndexPath(TableView* tableView,
                                                                                const IndexPath& indexPath)
{
    auto* cell = qobject_cast<TransactionCell*>(tableView->dequeueReusableCell(kTransactionCellIdentifier, indexPath));
    // Without a source the base class defaults fill the row, so the reads below need no null
    // checks. The object can live on the stack because it is used only within this call.
    TransactionHistoryTableViewDataSource fallback;
    TransactionHistoryTableViewDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    // A history row names the document and its amount only: no contact, status, clip or caption.
    TransactionRow row;
    row.title = source->titleOfTransactionAtIndexPath(this, indexPath);
    row.titleColor = source->titleColorOfTransactionAtIndexPath(this, indexPath);
    row.statusColor = QColor(Qt::transparent);
    row.balance = source->totalOfTransactionAtIndexPath(this, indexPath);
    row.balanceTitle = QString();
    // A dequeued cell may have shown another row before, so it gets a complete TransactionRow
    // rather than single changes.
    cell->configure(row);
    return cell;
}

QWidget* TransactionHistoryTableView::viewForHeaderInSection(TableView*, int section)
{
    auto* header = BaseView::create<DefaultHeader>();
    header->setObjectName(QStringLiteral("dateHeader"));
    auto* source = dataSource_.get();
    header->configureHeaderTitle(source ? source->dateOfTransactionAtIndex(this, section) : QString());
    return header;
}

int TransactionHistoryTableView::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

QWidget* TransactionHistoryTableView::viewForFooterInSection(TableView*, int)
{
    return nullptr;
}

int TransactionHistoryTableView::heightForFooterInSection(TableView*, int)
{
    return 0;
}

void TransactionHistoryTableView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselected first, so the highlight goes even when no delegate is set or the delegate opens
    // another screen.
    tableView->deselectRowAtIndexPath(indexPath);
    if (auto* target = delegate_.get())
        target->didSelectAtIndex(this, indexPath);
}
