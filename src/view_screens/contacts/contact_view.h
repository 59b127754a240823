#pragma once

#include "components/tab_pages_view.h"

class ContactTableView;

// A customers tab and a vendors tab over a horizontal swipe pager whose pages are two contact
// lists. A tapped tab turns the pager to its page; a swipe moves the tab selection. Either list
// can be taken out and put back (it then comes last). The view only arranges the lists: its
// owner gives them their data source and delegate through customerView() and vendorView().
class ContactView : public TabPagesView {
    Q_OBJECT
public:
    explicit ContactView(QWidget* parent = nullptr);

    ContactTableView* customerView() const { return customerView_; }
    ContactTableView* vendorView() const { return vendorView_; }

    // Shown: the list joins the end of the tabs when it is not there; hidden: it leaves them.
    // Either way the tabs are built again and the pager reloaded.
    void setCustomerVisible(bool visible);
    void setVendorVisible(bool visible);
    // The tab strip always stays.
    void setTabBarVisible(bool visible) { Q_UNUSED(visible); }

    QString titleOfItemAtIndex(LKTabBarView* tabBar, qint64 index) override;

protected:
    void initialization() override;

private:
    ContactTableView* customerView_ = nullptr;
    ContactTableView* vendorView_ = nullptr;
};
