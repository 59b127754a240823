#include "screens/contact/contact_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/select_edit_person_controller.h"

namespace ContactStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kCreateContact, kCreateContactController, [] { return new CreateContactController; });
    factory.registerScreen(kName, kSelectEditPersonController, [] { return new SelectEditPersonController; });
    factory.registerScreen(kContactCreateViewController, kContactCreateViewController,
                           [] { return new ContactCreateViewController; });
}

}  // namespace ContactStoryboard
