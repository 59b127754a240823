#include "platform/ui/tree_table_view.h"

#include <QVBoxLayout>

#include <algorithm>

namespace platform::ui {

int TreeTableViewDataSource::numberOfChildrenOfItem(TreeTableView*, const TreePath&) { return 0; }

TableViewCell* TreeTableViewDataSource::cellForItem(TreeTableView*, const TreePath&) { return nullptr; }

int TreeTableViewDataSource::heightForItem(TreeTableView*, const TreePath&) { return TableView::kAutomaticDimension; }

void TreeTableViewDelegate::didSelectItem(TreeTableView*, const TreePath&) {}

void TreeTableViewDelegate::didExpandItem(TreeTableView*, const TreePath&) {}

void TreeTableViewDelegate::didCollapseItem(TreeTableView*, const TreePath&) {}

TreeTableView::TreeTableView(QWidget* parent) : QWidget(parent), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("treeScrollView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    table_->setDataSource(this);
    table_->setDelegate(this);
}

TreeTableView::~TreeTableView()
{
    delete table_;  // before this, its data source and delegate, is gone
}

void TreeTableView::setDataSource(TreeTableViewDataSource* dataSource)
{
    dataSource_ = dataSource;
    reloadData();
}

TableViewCell* TreeTableView::dequeueReusableCell(const QString& identifier, const TreePath& item)
{
    return table_->dequeueReusableCell(identifier, IndexPath::forRow(int(rows_.indexOf(item)), 0));
}

void TreeTableView::reloadData()
{
    // Open items that no longer exist are forgotten.
    for (auto it = expanded_.begin(); it != expanded_.end();) {
        if (itemExists(*it))
            ++it;
        else
            it = expanded_.erase(it);
    }
    rebuildRows();
    table_->reloadData();
}

void TreeTableView::expandItem(const TreePath& item)
{
    if (expanded_.contains(item) || childCount(item) <= 0)
        return;
    expanded_.insert(item);
    rebuildRows();
    table_->reloadData();
}

void TreeTableView::collapseItem(const TreePath& item)
{
    if (!expanded_.remove(item))
        return;
    rebuildRows();
    table_->reloadData();
}

TableViewCell* TreeTableView::cellForItem(const TreePath& item) const
{
    const qsizetype row = rows_.indexOf(item);
    return row < 0 ? nullptr : table_->cellForRowAtIndexPath(IndexPath::forRow(int(row), 0));
}

int TreeTableView::childCount(const TreePath& item)
{
    TreeTableViewDataSource* source = dataSource();
    return source ? std::max(source->numberOfChildrenOfItem(this, item), 0) : 0;
}

bool TreeTableView::itemExists(const TreePath& item)
{
    TreePath parent;
    for (const int index : item) {
        if (index < 0 || index >= childCount(parent))
            return false;
        parent << index;
    }
    return true;
}

void TreeTableView::rebuildRows()
{
    rows_.clear();
    appendVisible({});
}

void TreeTableView::appendVisible(const TreePath& parent)
{
    const int count = childCount(parent);
    for (int i = 0; i < count; ++i) {
        TreePath child = parent;
        child << i;
        rows_ << child;
        if (expanded_.contains(child))
            appendVisible(child);
    }
}

int TreeTableView::numberOfRowsInSection(TableView*, int)
{
    return int(rows_.size());
}

TableViewCell* TreeTableView::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    TreeTableViewDataSource* source = dataSource();
    return source && indexPath.row < rows_.size() ? source->cellForItem(this, rows_.at(indexPath.row)) : nullptr;
}

int TreeTableView::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    TreeTableViewDataSource* source = dataSource();
    return source && indexPath.row < rows_.size() ? source->heightForItem(this, rows_.at(indexPath.row))
                                                  : TableView::kAutomaticDimension;
}

void TreeTableView::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= rows_.size())
        return;
    const TreePath item = rows_.at(indexPath.row);
    if (childCount(item) > 0) {
        const bool open = !expanded_.contains(item);
        if (open)
            expandItem(item);
        else
            collapseItem(item);
        if (TreeTableViewDelegate* d = delegate())
            open ? d->didExpandItem(this, item) : d->didCollapseItem(this, item);
    }
    if (TreeTableViewDelegate* d = delegate())
        d->didSelectItem(this, item);
}

}  // namespace platform::ui
