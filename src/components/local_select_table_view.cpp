/*
 * Adapts a table view to a simpler data source and delegate that deal in titles and check marks
 * instead of cells. The view is the table's own data source and delegate: it passes each question
 * on to its source, turns the answers into cells, and reports taps. Both are looked up anew on
 * each call, and a missing source gives an empty list.
 */
#include "components/local_select_table_view.h"

#include "components/lk_list_item_cell.h"
#include "utils/uicolor_ext.h"

#include <QPalette>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
// Used both to register and to dequeue, which is what makes the cast to LKListItemCell valid.
const QString kCellIdentifier = QStringLiteral("cellIdentifier");
// The grey behind the cards of a grouped list.
const QColor kGroupedBackground = UIColorExt::solitudeBlueColor();

// Fits a 64-bit count into the table's int: -1 becomes 0, and 3000000000 becomes 2147483647.
int toInt(qint64 count)
{
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}
}  // namespace

LocalSelectTableView::LocalSelectTableView(QWidget* parent) : BaseScreenView(parent) {}

void LocalSelectTableView::initialization()
{
    BaseScreenView::initialization();
    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    QPalette grouped = tableView_->viewport()->palette();
    grouped.setColor(QPalette::Base, kGroupedBackground);
    grouped.setColor(QPalette::Window, kGroupedBackground);
    tableView_->viewport()->setPalette(grouped);
    tableView_->registerCell<LKListItemCell>(kCellIdentifier);
    tableView_->setRowHeight(LKListItemCell::kRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tableView_);
}

void LocalSelectTableView::reloadData()
{
    tableView_->reloadData();
}

int LocalSelectTableView::numberOfSections(TableView*)
{
    LocalSelectTableViewDataSource* source = dataSource_.get();
    return source ? toInt(source->numberOfResourcesSectionInTableView(this)) : 0;
}

int LocalSelectTableView::numberOfRowsInSection(TableView*, int section)
{
    LocalSelectTableViewDataSource* source = dataSource_.get();
    return source ? toInt(source->tableViewNumberOfRowsInSection(this, section)) : 0;
}

platform::ui::TableViewCell* LocalSelectTableView::cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    auto* cell = static_cast<LKListItemCell*>(tableView->dequeueReusableCell(kCellIdentifier, indexPath));
    // A dequeued cell may have served another row, so style, title and check mark are all set each
    // time, even without a source.
    cell->setStyle(LKListItemCellStyle::grouped());
    LocalSelectTableViewDataSource* source = dataSource_.get();
    cell->setTitle(source ? source->tableViewTitleOfResourceAtIndexPath(this, indexPath) : QString());
    cell->setChecked(source && source->tableViewIsResourceSelectedAtIndexPath(this, indexPath));
    return cell;
}

int LocalSelectTableView::heightForHeaderInSection(TableView*, int)
{
    return kSectionGap;
}

void LocalSelectTableView::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // The highlight is cleared before the delegate is told, while the index path still matches the
    // rows on show; the delegate may reload them.
    tableView->deselectRowAtIndexPath(indexPath);
    if (LocalSelectTableViewDelegate* target = delegate_.get())
        target->tableViewDidSelectResourceAtIndexPath(this, indexPath);
}
