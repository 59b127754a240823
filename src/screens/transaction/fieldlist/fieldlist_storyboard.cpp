#include "screens/transaction/fieldlist/fieldlist_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"

namespace FieldListStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kCreatePurchaseViewController, kCreatePurchaseViewController,
                           [] { return new CreatePurchaseViewController; });
}

}  // namespace FieldListStoryboard
