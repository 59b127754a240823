#include "screens/contact/contact_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/contact/create_contact_controller.h"

namespace ContactStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kCreateContact, kCreateContactController, [] { return new CreateContactController; });
}

}  // namespace ContactStoryboard
