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
    if (factory.contains(kName, QStringLiteral("TableSelectViewController")))
        return;
    factory.registerScreen(kName, QStringLiteral("TableSelectViewController"),
                           [] { return new TableSelectViewController; });
    factory.registerScreen(kName, QStringLiteral("SelectedItemPopupController"),
                           [] { return new SelectedItemPopupController; });
    factory.registerScreen(kName, QStringLiteral("NewSelectTermController"), [] { return new NewSelectTermController; });
    factory.registerScreen(kName, QStringLiteral("SelectedItemPopupViewController"),
                           [] { return new SelectedItemPopupViewController; });
    factory.registerScreen(kName, QStringLiteral("SelectTaxViewController"), [] { return new SelectTaxViewController; });
    factory.registerScreen(kName, QStringLiteral("SelectTermViewController"), [] { return new SelectTermViewController; });
    factory.registerScreen(kName, QStringLiteral("CustomerListViewController"),
                           [] { return new CustomerListViewController; });
    factory.registerScreen(kName, QStringLiteral("SelectCustomerViewController"),
                           [] { return new SelectCustomerViewController; });
}

}  // namespace PickersStoryboard
