#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"

#include <QList>
#include <QPointer>

class ProductDetailInfoView;
class ProductDetailTransactionView;

// The whole view of the product detail: a tab bar over a horizontal swipe pager whose pages are
// the info page and, for users who may read a product's documents, the documents page. Both
// pages are made with the view; the tabs exist once the owner has said whether the documents
// page shows (setTransactionVisible). A tapped tab scrolls the pager; a swipe moves the tab
// highlight only.
class ProductDetailView : public BaseScreenView,
                          public LKTabBarViewDataSource,
                          public LKTabBarViewDelegate,
                          public platform::ui::SwipePagerDataSource,
                          public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kPagerScrollMs = 500;

    explicit ProductDetailView(QWidget* parent = nullptr);

    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* swipeView() const { return swipeView_; }
    ProductDetailInfoView* infoView() const { return infoView_; }
    ProductDetailTransactionView* transactionView() const { return transactionView_; }
    // The pages in tab order: the info page first, the documents page second or not at all.
    const QList<QWidget*>& tabViews() const { return tabViews_; }

    // Adds the documents page when it is missing (or takes it away), then builds the tabs and the
    // pages again.
    void setTransactionVisible(bool visible);

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

protected:
    void initialization() override;

private:
    QPointer<LKTabBarView> tabBar_;
    QPointer<platform::ui::SwipePager> swipeView_;
    QPointer<ProductDetailInfoView> infoView_;
    QPointer<ProductDetailTransactionView> transactionView_;
    QList<QWidget*> tabViews_;
};
