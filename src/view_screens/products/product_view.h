#pragma once

#include "components/tab_pages_view.h"
#include "platform/ui/floating_action_button.h"

class ProductTableView;
class WarehouseTableView;

// The view of the view-based products section: a products tab and, while it is shown, a
// warehouses tab over a horizontal swipe pager (no bouncing, on the light grey ground) whose
// pages are the product list and the warehouse list, and the floating create button over the
// product page. A tapped tab turns the pager to its page (the warehouses tab also logs); a
// swipe only moves the tab highlight. The create button shows on the product page alone, and
// there only while the product list lets it.
class ProductView : public TabPagesView, public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
public:
    explicit ProductView(QWidget* parent = nullptr);

    ProductTableView* productView() const { return productView_; }
    WarehouseTableView* warehouseView() const { return warehouseView_; }
    platform::ui::SwipePager* pagerView() const { return swipeView(); }
    platform::ui::FloatingActionButton* btnAction() const { return btnAction_; }

    // Shown: the warehouse list joins the tabs when it is not there; hidden: it leaves them.
    // Either way the tabs are built again and the pager reloaded.
    void setWarehouseVisible(bool visible);
    // The tab strip at the top, 50 points high when shown and no height when not (nothing here
    // hides it: it stays 50 points high).
    void setTabBarVisible(bool visible);
    // The create button's tap, handed to the product list.
    void btnActionDidClick();

    // LKTabBarViewDataSource.
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    // SwipePagerDelegate: the tab highlight and the create button follow the page.
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

    // FloatingActionButtonDelegate: the button holds no items, so a tap comes here.
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

protected:
    void initialization() override;
    void tabWasTapped(qint64 index) override;

private:
    void updateActionButton();

    ProductTableView* productView_ = nullptr;
    WarehouseTableView* warehouseView_ = nullptr;
    platform::ui::FloatingActionButton* btnAction_ = nullptr;
};
