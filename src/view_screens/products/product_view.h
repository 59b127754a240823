#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/swipe_pager.h"

#include <QList>

class ProductTableView;
class WarehouseTableView;

// The view of the view-based products section: a products tab and, while it is shown, a
// warehouses tab over a horizontal swipe pager (no bouncing, on the light grey ground) whose
// pages are the product list and the warehouse list, and the floating create button over the
// product page. A tapped tab turns the pager to its page (the warehouses tab also logs); a
// swipe only moves the tab highlight. The create button shows on the product page alone, and
// there only while the product list lets it.
class ProductView : public BaseScreenView,
                    public LKTabBarViewDataSource,
                    public LKTabBarViewDelegate,
                    public platform::ui::SwipePagerDataSource,
                    public platform::ui::SwipePagerDelegate,
                    public platform::ui::FloatingActionButtonDelegate {
    Q_OBJECT
public:
    static constexpr int kPagerScrollMs = 500;

    explicit ProductView(QWidget* parent = nullptr);

    ProductTableView* productView() const { return productView_; }
    WarehouseTableView* warehouseView() const { return warehouseView_; }
    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* pagerView() const { return pagerView_; }
    const QList<QWidget*>& tabViews() const { return tabViews_; }
    platform::ui::FloatingActionButton* btnAction() const { return btnAction_; }

    // Shown: the warehouse list joins the tabs when it is not there; hidden: it leaves them.
    // Either way the tabs are built again and the pager reloaded.
    void setWarehouseVisible(bool visible);
    // The tab strip always stays 50 points high.
    void setTabBarVisible(bool visible) { Q_UNUSED(visible); }
    // The create button's tap, handed to the product list.
    void btnActionDidClick();

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

    // FloatingActionButtonDelegate: the button holds no items, so a tap comes here.
    void emptyFloatingButtonSelected(platform::ui::FloatingActionButton* button) override;

protected:
    void initialization() override;

private:
    void updateActionButton();

    LKTabBarView* tabBar_ = nullptr;
    platform::ui::SwipePager* pagerView_ = nullptr;
    ProductTableView* productView_ = nullptr;
    WarehouseTableView* warehouseView_ = nullptr;
    QList<QWidget*> tabViews_;
    platform::ui::FloatingActionButton* btnAction_ = nullptr;
};
