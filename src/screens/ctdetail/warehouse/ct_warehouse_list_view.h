#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/weak_delegate.h"

// What the warehouse list shows: letter sections of warehouses (0-based, below the Unassigned
// row's section).
class CTWarehouseListViewDataSource {
public:
    virtual ~CTWarehouseListViewDataSource() = default;
    virtual int numberOfWarehouseAlphabets() = 0;
    virtual QString letterOfAlphabetAtSection(int section) = 0;
    virtual int numberOfWarehousesAtIndex(int section) = 0;
    // (row, letter section)
    virtual QString nameOfWarehouseAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
    virtual QString addressOfWarehouseAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
};

// Told of a choice and of a pull to refresh.
class CTWarehouseListViewDelegate {
public:
    virtual ~CTWarehouseListViewDelegate() = default;
    virtual void warehouseDidSelectUnassigned() = 0;
    // (row, letter section)
    virtual void warehouseDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) = 0;
    virtual void warehouseTableViewShouldRefresh() = 0;
};

// The ground of the warehouse picker: one table whose first section is the "Unassigned" row and
// whose further sections are the warehouses under their letters (each a WarehouseCell whose name
// opens nothing, in dark grey), with pull to refresh. Its spinner, empty view and failure views lie below the Unassigned row, which stays
// in reach whatever the list shows.
class CTWarehouseListView : public BaseScreenView,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kEstimatedHeight = 44;
    static constexpr int kHeaderHeight = 44;
    static inline const QString kUnassignedWarehouseCell = QStringLiteral("UnassignedWarehouseCell");
    static inline const QString kWarehouseCell = QStringLiteral("WarehouseCell");
    // The fixed title of the first row.
    static inline const QString kUnassigned = QStringLiteral("Unassigned");

    explicit CTWarehouseListView(QWidget* parent = nullptr);

    platform::ui::TableView* tableView() const { return tableView_; }
    CTWarehouseListViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CTWarehouseListViewDataSource* dataSource) { dataSource_ = dataSource; }
    CTWarehouseListViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(CTWarehouseListViewDelegate* delegate) { delegate_ = delegate; }

    void reloadData();
    // Stops the pull-to-refresh spinner.
    void endRefreshing();
    // The area below the Unassigned row, where the spinner and the empty and failure views lie.
    platform::ui::Placement belowUnassigned() const;
    void showEmptyWarehouseView();

    // TableViewDataSource / TableViewDelegate.
    int numberOfSections(platform::ui::TableView* tableView) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    int heightForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    platform::ui::TableView* tableView_ = nullptr;
    platform::ui::WeakDelegate<CTWarehouseListViewDataSource> dataSource_;
    platform::ui::WeakDelegate<CTWarehouseListViewDelegate> delegate_;
};
