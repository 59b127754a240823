#include "view_screens/transaction/transaction_table_view.h"

#include "utils/uicolor_ext.h"
#include "view_screens/transaction/cells/transaction_cell.h"

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

// The toolkit's dark grey: the title of a document that has no detail screen.
QColor toolkitDarkGray()
{
    return UIColorExt::captionGreyColor();
}

}  // namespace

QColor TransactionDataSource::titleColorOfTransactionAtIndexPath(const IndexPath&)
{
    return toolkitDarkGray();
}

QString TransactionDataSource::titleOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

QString TransactionDataSource::customerOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

QString TransactionDataSource::balanceOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

std::optional<QString> TransactionDataSource::balanceTitleOfTransactionAtIndexPath(const IndexPath&)
{
    return std::nullopt;
}

QString TransactionDataSource::statusOfTransactionAtIndexPath(const IndexPath&)
{
    return QString();
}

QColor TransactionDataSource::statusColorOfTransactionAtIndexPath(const IndexPath&)
{
    return QColor();
}

bool TransactionDataSource::shouldShowAttachmentOfTransactionAtIndexPath(const IndexPath&)
{
    return false;
}

TransactionTableView::TransactionTableView(QWidget* parent) : SectionedSearchTableView(parent) {}

void TransactionTableView::initialization()
{
    SectionedSearchTableView::initialization();
    tableView()->registerCell<TransactionCell>();
}

void TransactionTableView::clearSearchText()
{
    searchRow()->txtSearch->setText(QString());
}

void TransactionTableView::searchDidBegin()
{
    if (auto* target = delegate_.get())
        target->transactionDidBeginSearching();
}

void TransactionTableView::searchDidFinish()
{
    if (auto* target = delegate_.get())
        target->transactionDidFinishSearching();
}

void TransactionTableView::searchWithKeyword(const QString& keyword)
{
    if (auto* target = delegate_.get())
        target->transactionShouldSearchWithKeyword(keyword);
}

int TransactionTableView::sectionCount()
{
    auto* source = dataSource_.get();
    return source ? source->numberOfTransactionDates() : 0;
}

int TransactionTableView::rowCount(int section)
{
    auto* source = dataSource_.get();
    return source ? source->numberOfTransactionsAtDateIndex(section) : 0;
}

QString TransactionTableView::sectionTitle(int section)
{
    auto* source = dataSource_.get();
    return source ? source->transactionDateAtIndex(section) : QString();
}

TransactionRow transactionRowAt(TransactionDataSource& source, const IndexPath& indexPath)
{
    TransactionRow row;
    row.title = source.titleOfTransactionAtIndexPath(indexPath);
    row.titleColor = source.titleColorOfTransactionAtIndexPath(indexPath);
    row.customer = source.customerOfTransactionAtIndexPath(indexPath);
    row.status = source.statusOfTransactionAtIndexPath(indexPath);
    row.statusColor = source.statusColorOfTransactionAtIndexPath(indexPath);
    row.balance = source.balanceOfTransactionAtIndexPath(indexPath);
    row.balanceTitle = source.balanceTitleOfTransactionAtIndexPath(indexPath);
    row.hasAttachment = source.shouldShowAttachmentOfTransactionAtIndexPath(indexPath);
    return row;
}

platform::ui::TableViewCell* TransactionTableView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<TransactionCell>(indexPath);
    TransactionDataSource fallback;
    TransactionDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    cell->configure(transactionRowAt(*source, indexPath));
    return cell;
}

void TransactionTableView::rowDidSelect(const IndexPath& indexPath)
{
    if (auto* target = delegate_.get())
        target->transactionDidSelectAtIndexPath(indexPath);
}
