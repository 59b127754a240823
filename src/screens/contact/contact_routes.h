#pragma once

#include <QtGlobal>

#include <memory>

class Contact;
class ContactDetailController;
class ContactDetailInfoViewController;
class ContactDetailInfoViewControllerDelegate;
class ContactDetailTransactionViewController;
class ContactListController;
class CreateContactController;
class QObject;

namespace platform::ui {
class ViewController;
}  // namespace platform::ui

// The contact screens as the router, the contacts section and the detail screen open them: each
// maker answers a new screen with its inputs set through its typed setters, or null when the
// screen factory makes none of its class.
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

// Pushes `screen` onto `caller`'s navigation stack, animated; without a stack the screen goes.
void push(platform::ui::ViewController* caller, platform::ui::ViewController* screen);

}  // namespace ContactRoutes
