#pragma once

#include "components/base_screen_view.h"
#include "components/lk_tab_bar_view.h"
#include "platform/ui/swipe_pager.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"

#include <QPointer>

// The whole view of the contact detail: a tab bar over a horizontal swipe pager whose pages are
// the info page and, unless left out, the transactions page. Tab bar and pager follow each other:
// a tapped tab scrolls the pager, a swipe selects the tab. The parts are built a tenth of a second
// after the view is made (pagesBuilt() then tells the owner, who fills and answers the pages);
// whether the transactions page shows is read from shouldHideTransactionView at that moment.
class ContactDetailView : public BaseScreenView,
                          public LKTabBarViewDataSource,
                          public LKTabBarViewDelegate,
                          public platform::ui::SwipePagerDataSource,
                          public platform::ui::SwipePagerDelegate {
    Q_OBJECT
public:
    static constexpr int kBuildDelayMs = 100;
    static constexpr int kPagerScrollMs = 500;

    explicit ContactDetailView(QWidget* parent = nullptr);

    bool shouldHideTransactionView() const { return shouldHideTransactionView_; }
    void setShouldHideTransactionView(bool hide) { shouldHideTransactionView_ = hide; }

    // Empty until the build has run.
    bool isBuilt() const { return !tabBar_.isNull(); }
    LKTabBarView* tabBar() const { return tabBar_; }
    platform::ui::SwipePager* pagerView() const { return pagerView_; }
    ContactDetailInfoView* infoView() const { return infoView_; }
    ContactDetailTransactionView* transactionView() const { return transactionView_; }

    // LKTabBarViewDataSource / LKTabBarViewDelegate.
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView* tabBar) override;
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;
    void didSelectAtIndex(LKTabBarView* tabBar, qint64 index) override;

    // SwipePagerDataSource / SwipePagerDelegate.
    int numberOfItemsInSwipePager(platform::ui::SwipePager* pager) override;
    QWidget* viewForItemAtIndex(platform::ui::SwipePager* pager, int index, QWidget* reusingView) override;
    void swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager) override;

Q_SIGNALS:
    // The tab bar, the pager and both pages exist now.
    void pagesBuilt();

protected:
    void initialization() override;

private:
    void build();

    bool shouldHideTransactionView_ = false;
    QPointer<LKTabBarView> tabBar_;
    QPointer<platform::ui::SwipePager> pagerView_;
    QPointer<ContactDetailInfoView> infoView_;
    QPointer<ContactDetailTransactionView> transactionView_;
};
