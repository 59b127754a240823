#pragma once

#include "components/base_table_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

class WarehouseTableView;

// Gives the warehouse list its rows. A question left unanswered counts as no rows, an empty text
// and a row that opens nothing.
class WarehouseTableViewDataSource {
public:
    virtual ~WarehouseTableViewDataSource() = default;
    virtual qint64 numberOfWarehousesAtWarehouseTableView(WarehouseTableView* view) { Q_UNUSED(view); return 0; }
    virtual QString nameOfWarehouseAtIndex(WarehouseTableView* view, qint64 index)
    {
        Q_UNUSED(view); Q_UNUSED(index); return {};
    }
    virtual QString addressOfWarehouseAtIndex(WarehouseTableView* view, qint64 index)
    {
        Q_UNUSED(view); Q_UNUSED(index); return {};
    }
    virtual bool isWarehouseClickableAtIndex(WarehouseTableView* view, qint64 index)
    {
        Q_UNUSED(view); Q_UNUSED(index); return false;
    }
};

// Told of a chosen row and of a pull to refresh; an event nobody answers is dropped.
class WarehouseTableViewDelegate {
public:
    virtual ~WarehouseTableViewDelegate() = default;
    virtual void warehouseTableViewDidSelectAtIndex(WarehouseTableView* view, qint64 index)
    {
        Q_UNUSED(view); Q_UNUSED(index);
    }
    virtual void warehouseTableViewShouldRefresh(WarehouseTableView* view) { Q_UNUSED(view); }
};

// The warehouse page of the view-based products section: one section of `WarehouseCell`s (name
// and address, the name in the link colour where the data source says the row opens a detail)
// in a table that fills the view, with pull to refresh and no further pages. It holds no data:
// every value is asked of its data source as the rows are drawn, and a chosen row goes to the
// delegate, which decides whether it opens anything. The spinner of a pull to refresh runs until
// the owner stops it with setScrollViewAnimating(false).
class WarehouseTableView : public BaseTableScreenView,
                           public platform::ui::TableViewDataSource,
                           public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedRowHeight = 44;

    explicit WarehouseTableView(QWidget* parent = nullptr);

    WarehouseTableViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(WarehouseTableViewDataSource* dataSource) { dataSource_ = dataSource; }
    WarehouseTableViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(WarehouseTableViewDelegate* delegate) { delegate_ = delegate; }

    void reloadData();
    // True starts the pull-to-refresh spinner, false stops it.
    void setScrollViewAnimating(bool animating);

    // TableViewDataSource / TableViewDelegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    void shouldRefresh();

    platform::ui::WeakDelegate<WarehouseTableViewDataSource> dataSource_;
    platform::ui::WeakDelegate<WarehouseTableViewDelegate> delegate_;
};
