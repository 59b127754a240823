#include "screens/transaction/table/table_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/withholding_view_controller.h"

namespace TableStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kDiscountViewController, kDiscountViewController, [] { return new DiscountViewController; });
    factory.registerScreen(kDepositViewController, kDepositViewController, [] { return new DepositViewController; });
    factory.registerScreen(kWithholdingViewController, kWithholdingViewController,
                           [] { return new WithholdingViewController; });
}

}  // namespace TableStoryboard
