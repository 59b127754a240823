#include "screens/contact/contact_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/contact/select_edit_person_controller.h"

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

SelectEditPersonController* makeSelectEditPerson(const std::shared_ptr<TRXCreateNormal>& draft,
                                                 const std::shared_ptr<Contact>& contact, qint64 contactType,
                                                 bool isDisableName, SelectEditPersonControllerDelegate* delegate)
{
    auto* sheet = platform::ui::ScreenFactory::shared().make<SelectEditPersonController>(
        ContactStoryboard::kName, ContactStoryboard::kSelectEditPersonController);
    if (sheet) {
        sheet->setDelegate(delegate);
        sheet->setContact(contact);
        sheet->setContactType(contactType);
        sheet->setCreateTransaction(draft);
        sheet->setIsDisableName(isDisableName);
    }
    return sheet;
}

ContactCreateViewController* makeContactCreateForm(qint64 contactType, bool fromPopupVC,
                                                   ContactCreateViewControllerDelegate* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<ContactCreateViewController>(
        ContactStoryboard::kContactCreateViewController, ContactStoryboard::kContactCreateViewController);
    if (form) {
        form->initWithContactType(contactType);
        form->setFromPopupVC(fromPopupVC);
        form->setDelegate(delegate);
    }
    return form;
}

}  // namespace ContactRoutes
