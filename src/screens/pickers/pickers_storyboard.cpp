/*
 * Hands the shared screen factory one builder per selection picker, filed under the storyboard
 * name and the picker's class name. Running load() builds no picker: each lambda returns a new
 * controller, without parent or inputs, when it is run.
 */
#include "screens/pickers/pickers_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/pickers/customer_list_view_controller.h"
#include "screens/pickers/new_select_term_controller.h"
#include "screens/pickers/select_customer_view_controller.h"
#include "screens/pickers/selected_item_popup_controller.h"
#include "screens/pickers/selected_item_popup_view_controller.h"
#include "screens/pickers/table_select_view_controller.h"

namespace PickersStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // The first two arguments form the key a picker is asked for by, so the constant and the class
    // built in the lambda have to be changed together. Inputs are set after the lambda has run and
    // before the view loads: SelectCustomerViewController, for one, reads its contact in
    // viewDidLoad.
    factory.registerScreen(kName, kTableSelectViewController,
                           [] { return new TableSelectViewController; });
    factory.registerScreen(kName, kSelectedItemPopupController,
                           [] { return new SelectedItemPopupController; });
    factory.registerScreen(kName, kNewSelectTermController, [] { return new NewSelectTermController; });
    factory.registerScreen(kName, kSelectedItemPopupViewController,
                           [] { return new SelectedItemPopupViewController; });
    factory.registerScreen(kName, kSelectTaxViewController, [] { return new SelectTaxViewController; });
    factory.registerScreen(kName, kSelectTermViewController, [] { return new SelectTermViewController; });
    factory.registerScreen(kName, kCustomerListViewController,
                           [] { return new CustomerListViewController; });
    factory.registerScreen(kName, kSelectCustomerViewController,
                           [] { return new SelectCustomerViewController; });
}

}  // namespace PickersStoryboard
