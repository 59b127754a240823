#pragma once

#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"

class ContactTableView;

// Told which contact the user chose in a contact list page.
class ContactTableViewControllerDelegate {
public:
    virtual ~ContactTableViewControllerDelegate() = default;
    virtual void contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact) = 0;
};

// One page of the view-based contacts section: the company's customers (type 1) or vendors
// (type 2), ten a page in the service's order, in sections by the upper-cased first character of
// the display name, with the search, paging, refresh and swipe-to-delete of the contact list it
// is built on. Its rows are the section's (balances only while the last answer allows them,
// no archiving); a tapped row goes to its delegate, which opens the contact.
class ContactTableViewController : public CTContactListViewController {
    Q_OBJECT
public:
    explicit ContactTableViewController(QWidget* parent = nullptr);

    ContactTableViewControllerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ContactTableViewControllerDelegate* delegate) { delegate_ = delegate; }

    ContactTableView* mView() const;

    // Leaves the search, empties the field and loads page 1 of the full list again (a contact was
    // created or changed).
    void clearAllFilter();

    bool isArchivableCustomerAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;
    bool shouldHideBalance() override { return !showTotal(); }
    void contactTableViewDidSelectAtIndexPath(CTContactListView* view, const platform::ui::IndexPath& indexPath) override;

protected:
    CTContactListView* makeListView() override;
    void contactWasDeleted(const std::shared_ptr<Contact>& contact) override;

private:
    platform::ui::WeakDelegate<ContactTableViewControllerDelegate> delegate_;
};
