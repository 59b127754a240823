/*
 * Adapts the inherited contact list page: it supplies the section's own view, refuses archiving,
 * passes a chosen contact to the delegate and logs selections and deletions.
 */
#include "view_screens/contacts/contact_table_view_controller.h"

#include "components/base_view.h"
#include "models/contact.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "view_screens/contacts/contact_table_view.h"

using platform::ui::IndexPath;

ContactTableViewController::ContactTableViewController(QWidget* parent) : CTContactListViewController(parent) {}

CTContactListView* ContactTableViewController::makeListView()
{
    // mView() casts to this type without a check, so an override must return a ContactTableView or
    // a subclass.
    return BaseView::create<ContactTableView>(this);
}

ContactTableView* ContactTableViewController::mView() const
{
    return static_cast<ContactTableView*>(CTContactListViewController::mView());
}

void ContactTableViewController::clearAllFilter()
{
    // Without a view there is no field to empty, and no load starts.
    if (!mView())
        return;
    // The field is emptied silently, so the reload below is the only one this method starts.
    mView()->clearSearchText();
    reloadFullList();
}

bool ContactTableViewController::isArchivableCustomerAtIndexPath(CTContactListView*, const IndexPath&)
{
    return false;
}

void ContactTableViewController::contactTableViewDidSelectAtIndexPath(CTContactListView*, const IndexPath& indexPath)
{
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailContact);
    // Null when the path matches no contact; the tap is logged, but the delegate is not called.
    const std::shared_ptr<Contact> contact = contactAt(indexPath);
    if (contact && delegate_)
        delegate_->contactTableViewDidSelectContact(contact);
}

void ContactTableViewController::contactWasDeleted(const std::shared_ptr<Contact>& contact)
{
    // The contact is used without a test, so callers must pass one.
    setCustomEventWithName(QStringLiteral("Contact Deleted"),
                           {{QStringLiteral("Contact"), contact->toCustomEventDictionary()}});
}
