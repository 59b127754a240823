#pragma once

#include "components/base_view_controller.h"
#include "platform/ui/paged_list.h"
#include "screens/ctdetail/sub_editor_answer_target.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view.h"

#include <QStringList>

#include <memory>
#include <optional>

class CTWarehouseListViewModel;
class Warehouse;

// The warehouse picker: "Unassigned" over the company's warehouses (the first hundred, in the
// service's order) in letter sections, with pull to refresh. A choice answers the form that opened the picker with
// kNotificationSubmitCTWarehouse ({"Warehouse": the warehouse}, or no user info for Unassigned)
// and closes the picker; Back answers nothing.
class CTWarehouseListViewController : public BaseViewController,
                                      public CTWarehouseListViewDataSource,
                                      public CTWarehouseListViewDelegate {
    Q_OBJECT
public:
    using Warehouses = QList<std::shared_ptr<Warehouse>>;

    // The first page is asked for as the picker is made, before it is shown, through the
    // picker's own view model or `viewModel` (a test's fake).
    explicit CTWarehouseListViewController(QWidget* parent = nullptr);
    explicit CTWarehouseListViewController(std::unique_ptr<CTWarehouseListViewModel> viewModel,
                                           QWidget* parent = nullptr);
    ~CTWarehouseListViewController() override;

    // The form that gets the answer.
    void setAnswerTarget(QObject* form) { answerTarget_.setForm(form); }

    CTWarehouseListView* mView() const { return mView_; }
    const QStringList& warehouseAlphabets() const { return warehouseAlphabets_; }
    const QList<Warehouses>& warehousesPerAlphabet() const { return warehousesPerAlphabet_; }

    // CTWarehouseListViewDataSource.
    int numberOfWarehouseAlphabets() override;
    QString letterOfAlphabetAtSection(int section) override;
    int numberOfWarehousesAtIndex(int section) override;
    QString nameOfWarehouseAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    QString addressOfWarehouseAtIndexPath(const platform::ui::IndexPath& indexPath) override;

    // CTWarehouseListViewDelegate.
    void warehouseDidSelectUnassigned() override;
    void warehouseDidSelectAtIndexPath(const platform::ui::IndexPath& indexPath) override;
    void warehouseTableViewShouldRefresh() override;

private:
    using List = platform::ui::PagedList<std::shared_ptr<Warehouse>>;
    using Request = platform::ui::PagedListState::Request;

    void getWarehouse(const Request& request);
    void regroup();
    std::shared_ptr<Warehouse> warehouseAt(const platform::ui::IndexPath& indexPath) const;
    void answer(const QVariantMap& userInfo);

    std::unique_ptr<CTWarehouseListViewModel> viewModel_;
    SubEditorAnswerTarget answerTarget_;
    CTWarehouseListView* mView_ = nullptr;
    List warehouses_;
    QStringList warehouseAlphabets_;
    QList<Warehouses> warehousesPerAlphabet_;
};
