#include "screens/contact/contact_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/contact/create_contact_controller.h"

namespace ContactRoutes {

CreateContactController* makeCreateContact(qint64 contactType, const std::shared_ptr<Contact>& contact,
                                           QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreateContactController>(
        ContactStoryboard::kCreateContact, ContactStoryboard::kCreateContactController);
    if (!form)
        return nullptr;
    if (contact)
        form->setupWithContact(contact);
    else
        form->setupWithType(contactType);
    form->setDelegate(delegate);
    return form;
}

}  // namespace ContactRoutes
