#include "screens/sales/sales_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/sales/sales_controller.h"

namespace SalesStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (!factory.contains(kName, kSalesController))
        factory.registerScreen(kName, kSalesController, [] { return new SalesController; });
}

}  // namespace SalesStoryboard
