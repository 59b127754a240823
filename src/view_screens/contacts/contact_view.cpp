#include "view_screens/contacts/contact_view.h"

#include "components/tab_pager_column.h"
#include "platform/localization.h"
#include "view_screens/contacts/contact_table_view.h"

using platform::ui::SwipePager;

ContactView::ContactView(QWidget* parent) : BaseScreenView(parent) {}

void ContactView::initialization()
{
    BaseScreenView::initialization();
    customerView_ = BaseView::create<ContactTableView>(this);
    customerView_->setObjectName(QStringLiteral("customerView"));
    vendorView_ = BaseView::create<ContactTableView>(this);
    vendorView_->setObjectName(QStringLiteral("vendorView"));
    tabViews_ = {customerView_, vendorView_};

    const TabPagerColumn frame = TabPagerColumn::make(this, this, this, QStringLiteral("swipeView"));
    tabBar_ = frame.tabBar;
    swipeView_ = frame.pager;
    frame.connectPager(this, this);
}

void ContactView::setCustomerVisible(bool visible)
{
    setListVisible(customerView_, visible);
}

void ContactView::setVendorVisible(bool visible)
{
    setListVisible(vendorView_, visible);
}

void ContactView::setListVisible(ContactTableView* list, bool visible)
{
    // A list taken out stays, hidden by the pager, until it is shown again.
    if (visible && !tabViews_.contains(list))
        tabViews_.append(list);
    else if (!visible)
        tabViews_.removeAll(list);
    tabBar_->setup();
    swipeView_->reloadData();
}

qint64 ContactView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return tabViews_.size();
}

// A tab is named after its list, wherever it stands.
QString ContactView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = tabViews_.value(index) == customerView_ ? QStringLiteral("Contact-Customer")
                                                                 : QStringLiteral("Contact-Vendor");
    return platform::localized(key).toUpper();
}

void ContactView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    swipeView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int ContactView::numberOfItemsInSwipePager(SwipePager*)
{
    return int(tabViews_.size());
}

QWidget* ContactView::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    return tabViews_.value(index);
}

void ContactView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    tabBar_->selectItemAtIndex(pager->currentItemIndex());
}
