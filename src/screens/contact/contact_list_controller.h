#pragma once

#include "components/paged_letter_list_screen.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/create_contact_controller.h"

#include <QStringList>

#include <memory>
#include <optional>

class Contact;
class ContactViewModel;

// One page of the contacts section: the company's customers or vendors, ten a page, in letter
// sections by the first character of the upper-cased name in the service's order, with a search
// run one second after the last keystroke (a list of its own, so that ending it shows the full
// list again as it was), pull-to-refresh and the next page at the end. The search field and the
// table scroll together in one scroll view, which carries the pull and the load-more; the table
// is as tall as its content. A row loads the contact's detail and then opens the detail screen.
// The page keeps its rows in step when a contact is created, changed or deleted.
//
// The page is a paged letter-section list screen (PagedLetterListScreen): each list keeps its
// paging state, a page counts only with its answer, only the answer to the newest request of a
// list is shown, and here a search is sent as soon as it runs (the answer of an older one is
// dropped). Unlike the product list it has no add button of its own (the section's adds) and no
// cancel button beside the field.
class ContactListController : public PagedLetterListScreen<Contact>,
                              public ContactDetailDelegate,
                              public CreateContactControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ContactDetailDelegate CreateContactControllerDelegate)
public:
    using Contacts = Rows;

    explicit ContactListController(QWidget* parent = nullptr);
    ~ContactListController() override;

    // Set before the page loads: a test's view model, customers (1) or vendors (2).
    void setViewModel(std::unique_ptr<ContactViewModel> viewModel);
    void setType(qint64 type) { type_ = type; }
    qint64 type() const { return type_; }

    bool showTotal() const { return showTotal_; }
    // The letters of the list shown and the contacts under each.
    const QStringList& alphabets() const { return initials(); }
    const QList<Contacts>& perAlphabet() const { return groups(); }

    // The section's add button asks for the create form of either kind.
    void shouldOpenCustomerCreate();
    void shouldOpenVendorCreate();
    // Back to page 1 of the full list, the search emptied.
    void clearAllFilter();
    // Loads the contact's detail, then opens the detail screen with it.
    void contactTableViewDidSelectContact(const std::shared_ptr<Contact>& contact);

    // CreateContactControllerDelegate: a created contact reloads the list and opens; an update
    // made from here needs nothing.
    void onSuccessfullyCreatedContact(const std::shared_ptr<Contact>& contact) override;
    void onSuccessfullyUpdatedContact(const std::shared_ptr<Contact>& contact) override { Q_UNUSED(contact); }

    // ContactDetailDelegate.
    void contactDidDelete(const std::shared_ptr<Contact>& contact) override;
    void contactDetailDidChange(const std::shared_ptr<Contact>& contact) override;

    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& indexPath) override;

Q_SIGNALS:
    // A contact of the other kind was created from this page (a customer from the vendor page):
    // the page of `type` lists it, and the section has that page reload.
    void createdContactOfOtherType(qint64 type);

protected:
    void viewDidLoad() override;
    void sendPage(bool search, const Request& request) override;
    void rowSelected(const std::shared_ptr<Contact>& contact) override;

private:
    void openContactForm(qint64 type);

    std::unique_ptr<ContactViewModel> viewModel_;
    qint64 type_ = 1;
    bool showTotal_ = true;
};
