/*
 * Registers the maker from which the screen factory builds a new sales section screen when asked.
 */
#include "screens/sales/sales_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/sales/sales_controller.h"

namespace SalesStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kSalesController, [] { return new SalesController; });
}

}  // namespace SalesStoryboard
