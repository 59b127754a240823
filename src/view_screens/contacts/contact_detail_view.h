#pragma once

#include "components/tab_pages_view.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"

#include <QPointer>

// The whole view of the contact detail: a tab bar over a horizontal swipe pager whose pages are
// the info page and, unless left out, the transactions page. Tab bar and pager follow each other:
// a tapped tab scrolls the pager, a swipe selects the tab. The parts are built a tenth of a second
// after the view is made (pagesBuilt() then tells the owner, who fills and answers the pages);
// whether the transactions page shows is read from shouldHideTransactionView at that moment.
class ContactDetailView : public TabPagesView {
    Q_OBJECT
public:
    static constexpr int kBuildDelayMs = 100;

    explicit ContactDetailView(QWidget* parent = nullptr);

    bool shouldHideTransactionView() const { return shouldHideTransactionView_; }
    void setShouldHideTransactionView(bool hide) { shouldHideTransactionView_ = hide; }

    // Empty until the build has run.
    bool isBuilt() const { return tabBar() != nullptr; }
    platform::ui::SwipePager* pagerView() const { return swipeView(); }
    ContactDetailInfoView* infoView() const { return infoView_; }
    ContactDetailTransactionView* transactionView() const { return transactionView_; }

    // LKTabBarViewDataSource.
    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;

Q_SIGNALS:
    // The tab bar, the pager and both pages exist now.
    void pagesBuilt();

protected:
    void initialization() override;
    void tabWasTapped(qint64 index) override;

private:
    void build();

    bool shouldHideTransactionView_ = false;
    QPointer<ContactDetailInfoView> infoView_;
    QPointer<ContactDetailTransactionView> transactionView_;
};
