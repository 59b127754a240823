#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class Contact;
class ContactCreateViewController;
class ContactCreateViewControllerDelegate;
class ContactDetailController;
class ContactDetailDelegate;
class ContactDetailViewController;
class ContactTableViewController;
class ContactTableViewControllerDelegate;
class ContactViewController;
class ContactDetailInfoViewController;
class ContactDetailInfoViewControllerDelegate;
class ContactDetailTransactionViewController;
class ContactListController;
class CreateContactController;
class QObject;
class SelectEditPersonController;
class SelectEditPersonControllerDelegate;
class SelectPersonListController;
class SelectPersonListControllerDelegate;
class TRXCreateNormal;

namespace platform::ui {
class ViewController;
}  // namespace platform::ui

// The contact screens as the router, the contacts section, the detail screen, the entry form's
// wiring and the pickers open them: each maker answers a new screen with its inputs set through its
// typed setters, or null when the screen factory makes none of its class.
namespace ContactRoutes {

// The customer (1) or vendor (2) list page of the contacts section; it loads its rows itself.
ContactListController* makeListPage(qint64 type);

// The detail screen of `contact` (the record whose detail was just loaded, shared with the
// opener); `hideVendorTransaction` leaves the transactions page out; `delegate` hears of a
// deletion and of an edit when it adopts ContactDetailDelegate.
ContactDetailController* makeDetail(const std::shared_ptr<Contact>& contact, bool hideVendorTransaction,
                                    QObject* delegate);

// The detail screen's two pages, each reporting to `detail`.
ContactDetailInfoViewController* makeDetailInfoPage(ContactDetailController* detail);
ContactDetailTransactionViewController* makeDetailTransactionPage(ContactDetailController* detail);

// The contact create and edit form. Without `contact`: a new contact of `contactType` (1
// customer, 2 vendor). With `contact`: an edit of that record (its own type counts), which takes
// the edit only once the service has taken it. `delegate` hears of the saved contact when it
// adopts CreateContactControllerDelegate (held weakly).
CreateContactController* makeCreateContact(qint64 contactType, const std::shared_ptr<Contact>& contact,
                                           QObject* delegate);

// The document contact sheet on `contact` (edited in place) for the entry form's `draft`: the
// customer title unless `contactType` is 2 (vendor), the name locked by `isDisableName`; `delegate`
// (none for nobody) hears of the saved contact. Shown over the full screen.
SelectEditPersonController* makeSelectEditPerson(const std::shared_ptr<TRXCreateNormal>& draft,
                                                 const std::shared_ptr<Contact>& contact, qint64 contactType,
                                                 bool isDisableName, SelectEditPersonControllerDelegate* delegate);

// The view-based form for a new contact of `contactType` (1 customer, 2 vendor); `fromPopupVC`
// when it will be the root of a stack of its own that is presented (leaving then dismisses that
// stack); `delegate` (none for nobody) hears of the saved contact.
ContactCreateViewController* makeContactCreateForm(qint64 contactType, bool fromPopupVC,
                                                   ContactCreateViewControllerDelegate* delegate);

// The person picker ("Contact", "SelectPersonListController") for the sales-by-customer filter:
// customers (1) or vendors (2); a tapped or created contact closes the picker and, once it has
// closed, goes to `delegate` (held weakly). Shown over the full screen.
platform::ui::ViewController* makeSelectPersonListForReportFilter(qint64 contactType,
                                                                  SelectPersonListControllerDelegate* delegate);

// The person picker for the entry form's `draft`: customers (1) or vendors (2); a tapped contact
// first passes the document contact sheet (name locked for orders, invoices and quotes), and the
// saved contact, or a created one, goes to `onSelectContact` once the picker has closed.
SelectPersonListController* makeSelectPersonListForDraft(const std::shared_ptr<TRXCreateNormal>& draft,
                                                         qint64 contactType,
                                                         std::function<void(const std::shared_ptr<Contact>&)> onSelectContact);

// The contact form editing `contact` (on a copy of its own); `delegate` hears of the saved edit.
ContactCreateViewController* makeContactEditForm(const std::shared_ptr<Contact>& contact,
                                                 ContactCreateViewControllerDelegate* delegate);

// The view-based contacts section. Nothing in the app opens it yet: the side menu opens the
// older section.
ContactViewController* makeViewSection();

// A customer (1) or vendor (2) page of the view-based section; `delegate` hears of a chosen contact.
ContactTableViewController* makeViewListPage(qint64 type, ContactTableViewControllerDelegate* delegate);

// The view-based detail of `contact` (its detail just loaded, shared with the opener);
// `hideVendorTransaction` leaves the transactions tab out; `delegate` hears of a deletion or an edit.
ContactDetailViewController* makeViewContactDetail(const std::shared_ptr<Contact>& contact, bool hideVendorTransaction,
                                                   ContactDetailDelegate* delegate);

// Pushes `screen` onto `caller`'s navigation stack, animated; without a stack the screen goes.
void push(platform::ui::ViewController* caller, platform::ui::ViewController* screen);

}  // namespace ContactRoutes
