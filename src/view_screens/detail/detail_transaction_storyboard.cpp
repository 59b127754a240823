/*
 * Registers a closure under one name, used as both storyboard and identifier; whenever the factory
 * runs it, a new DetailTransactionViewController without a parent is made.
 */
#include "view_screens/detail/detail_transaction_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "view_screens/detail/detail_transaction_view_controller.h"

namespace DetailTransactionStoryboard {

void load()
{
    platform::ui::ScreenFactory::shared().registerScreen(kDetailTransactionViewController,
                                                         kDetailTransactionViewController,
                                                         [] { return new DetailTransactionViewController; });
}

}  // namespace DetailTransactionStoryboard
