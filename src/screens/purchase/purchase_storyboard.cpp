/*
 * Ties the section's storyboard and screen names to a maker that builds a new PurchaseController
 * on each call.
 */
#include "screens/purchase/purchase_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/purchase/purchase_controller.h"

namespace PurchaseStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kPurchaseController, [] { return new PurchaseController; });
}

}  // namespace PurchaseStoryboard
