#include "view_screens/contacts/contact_view.h"

#include "platform/localization.h"
#include "view_screens/contacts/contact_table_view.h"

ContactView::ContactView(QWidget* parent) : TabPagesView(parent) {}

void ContactView::initialization()
{
    BaseScreenView::initialization();
    buildTabs();
    swipeView()->setBounces(false);
    customerView_ = BaseView::create<ContactTableView>(this);
    customerView_->setObjectName(QStringLiteral("customerView"));
    vendorView_ = BaseView::create<ContactTableView>(this);
    vendorView_->setObjectName(QStringLiteral("vendorView"));
    setTabViews({customerView_, vendorView_});
}

// A list taken out stays, hidden by the pager, until it is shown again.
void ContactView::setCustomerVisible(bool visible)
{
    setPageShown(customerView_, visible);
}

void ContactView::setVendorVisible(bool visible)
{
    setPageShown(vendorView_, visible);
}

// A tab is named after its list, wherever it stands.
QString ContactView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = tabViews().value(index) == customerView_ ? QStringLiteral("Contact-Customer")
                                                                  : QStringLiteral("Contact-Vendor");
    return platform::localized(key).toUpper();
}
