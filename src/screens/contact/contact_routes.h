#pragma once

#include <QtGlobal>

#include <memory>

class Contact;
class CreateContactController;
class QObject;

// The contact screens as the contacts section and the contact detail open them: each maker
// answers a new screen with its inputs set, or null when the screen factory makes none of its
// class. The opener pushes it.
namespace ContactRoutes {

// The contact create and edit form. Without `contact`: a new contact of `contactType` (1
// customer, 2 vendor). With `contact`: an edit of that record (its own type counts), which takes
// the edit only once the service has taken it. `delegate` hears of the saved contact when it
// adopts CreateContactControllerDelegate (held weakly).
CreateContactController* makeCreateContact(qint64 contactType, const std::shared_ptr<Contact>& contact,
                                           QObject* delegate);

}  // namespace ContactRoutes
