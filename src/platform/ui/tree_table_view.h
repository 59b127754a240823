#pragma once

#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QSet>
#include <QWidget>

namespace platform::ui {

class TreeTableView;

// An item of a tree: the child indices that lead to it from the top (an empty path is the
// invisible root, whose children are the top-level items).
using TreePath = QList<int>;

// What a tree shows. Unanswered counts are 0.
class TreeTableViewDataSource {
public:
    virtual ~TreeTableViewDataSource() = default;
    // The children of `item` (of the root for an empty path).
    virtual int numberOfChildrenOfItem(TreeTableView* treeView, const TreePath& item);
    // The row of `item`, usually from treeView->dequeueReusableCell(...); an empty row for null.
    virtual TableViewCell* cellForItem(TreeTableView* treeView, const TreePath& item);
    // The height of the item's row; TableView::kAutomaticDimension lets the cell size itself.
    virtual int heightForItem(TreeTableView* treeView, const TreePath& item);
};

// Told what the user does with a tree; every method is optional.
class TreeTableViewDelegate {
public:
    virtual ~TreeTableViewDelegate() = default;
    virtual void didSelectItem(TreeTableView* treeView, const TreePath& item);
    // After a tap has opened or closed an item with children.
    virtual void didExpandItem(TreeTableView* treeView, const TreePath& item);
    virtual void didCollapseItem(TreeTableView* treeView, const TreePath& item);
};

// Items with children shown as table rows, the children of an open item below it: a tap on an
// item with children opens or closes it, and every tap selects. Its rows live in an inner table
// view, which is also its scroll view.
class TreeTableView : public QWidget, private TableViewDataSource, private TableViewDelegate {
    Q_OBJECT
public:
    explicit TreeTableView(QWidget* parent = nullptr);
    ~TreeTableView() override;

    TableView* scrollView() const { return table_; }

    TreeTableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(TreeTableViewDataSource* dataSource);
    TreeTableViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TreeTableViewDelegate* delegate) { delegate_ = delegate; }

    template <class T>
    void registerCell(const QString& identifier = typeIdentifier<T>())
    {
        table_->registerCell<T>(identifier);
    }
    TableViewCell* dequeueReusableCell(const QString& identifier, const TreePath& item);

    // Asks the data source again; open items whose paths still exist stay open.
    void reloadData();

    // Opening and closing from code tells the delegate nothing.
    bool isExpanded(const TreePath& item) const { return expanded_.contains(item); }
    void expandItem(const TreePath& item);
    void collapseItem(const TreePath& item);

    // The items on show, top to bottom, and how deep each lies (0 for the top level).
    const QList<TreePath>& visibleItems() const { return rows_; }
    static int levelOfItem(const TreePath& item) { return int(item.size()) - 1; }
    // The row of `item` while it is on screen, or null.
    TableViewCell* cellForItem(const TreePath& item) const;

private:
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath) override;

    int childCount(const TreePath& item);
    bool itemExists(const TreePath& item);
    void rebuildRows();
    void appendVisible(const TreePath& parent);

    TableView* table_;
    WeakDelegate<TreeTableViewDataSource> dataSource_;
    WeakDelegate<TreeTableViewDelegate> delegate_;
    QSet<TreePath> expanded_;
    QList<TreePath> rows_;
};

}  // namespace platform::ui
