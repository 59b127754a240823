#pragma once

#include <QtGlobal>

#include <memory>

class Contact;
class ContactDetailController;
class ContactDetailInfoViewController;
class ContactDetailInfoViewControllerDelegate;
class ContactDetailTransactionViewController;
class ContactListController;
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

// Pushes the contact form over `caller`: an edit of `contact`, or a new contact of `type` (1
// customer, 2 vendor) without one. `caller` hears of the saved contact.
void pushContactForm(platform::ui::ViewController* caller, const std::shared_ptr<Contact>& contact, qint64 type);

}  // namespace ContactRoutes
