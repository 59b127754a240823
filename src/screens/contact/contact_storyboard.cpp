/*
 * Tells the shared ScreenFactory how to make each contact screen. A registration ties a storyboard
 * and identifier pair to a small function that creates the screen, and the makers in ContactRoutes
 * later ask for screens by the same pairs. Registering creates no screen.
 */
#include "screens/contact/contact_storyboard.h"

#include "platform/ui/view_controller.h"
#include "platform/ui/screen_factory.h"
#include "screens/contact/contact_controller.h"
#include "screens/contact/contact_detail_controller.h"
#include "screens/contact/contact_detail_info_view_controller.h"
#include "screens/contact/contact_detail_transaction_view_controller.h"
#include "screens/contact/contact_list_controller.h"
#include "screens/contact/create_contact_controller.h"
#include "screens/contact/contact_create_view_controller.h"
#include "screens/contact/select_edit_person_controller.h"
#include "screens/contact/select_person_list_controller.h"
#include "view_screens/contacts/contact_detail_view_controller.h"
#include "view_screens/contacts/contact_table_view_controller.h"
#include "view_screens/contacts/contact_view_controller.h"

namespace ContactStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // The functions capture nothing and return a new object on each call, so two requests for one
    // identifier give two independent screens. The class created must be the one a maker names in
    // make<...>, because the makers treat null as "no such screen".
    factory.registerScreen(kContact, kContactController, [] { return new ContactController; });
    factory.registerScreen(kContact, kContactListController, [] { return new ContactListController; });
    factory.registerScreen(kContactDetail, kContactDetailController, [] { return new ContactDetailController; });
    factory.registerScreen(kContactDetail, kContactDetailInfoViewController,
                           [] { return new ContactDetailInfoViewController; });
    factory.registerScreen(kContactDetail, kContactDetailTransactionViewController,
                           [] { return new ContactDetailTransactionViewController; });
    factory.registerScreen(kCreateContact, kCreateContactController, [] { return new CreateContactController; });
    factory.registerScreen(kContact, kSelectEditPersonController, [] { return new SelectEditPersonController; });
    // This form is the sole one registered with its identifier as its storyboard too; registering
    // it under kContact would put it out of reach of the makers in ContactRoutes.
    factory.registerScreen(kContactCreateViewController, kContactCreateViewController,
                           [] { return new ContactCreateViewController; });
    factory.registerScreen(kContact, kSelectPersonListController, [] { return new SelectPersonListController; });
    factory.registerScreen(kContact, kContactViewController, [] { return new ContactViewController; });
    factory.registerScreen(kContact, kContactTableViewController, [] { return new ContactTableViewController; });
    factory.registerScreen(kContactDetail, kContactDetailViewController,
                           [] { return new ContactDetailViewController; });
}

}  // namespace ContactStoryboard
