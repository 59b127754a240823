#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/account/ct_account_detail_view_controller.h"
#include "screens/ctdetail/account/ct_account_list_view_controller.h"
#include "screens/ctdetail/account/ct_deposit_view_controller.h"
#include "screens/ctdetail/account/ct_discount_view_controller.h"
#include "screens/ctdetail/account/ct_withholding_view_controller.h"

namespace CTDetailStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();

    // --- text editors, tags, shipping, term and tax pickers ---

    // --- contact editor, contact and warehouse pickers ---

    // --- account picker; account line, discount, deposit and withholding editors ---
    factory.registerScreen(kCTDetail, kCTAccountListViewController, [] { return new CTAccountListViewController; });
    factory.registerScreen(kCTDetail, kCTAccountDetailViewController, [] { return new CTAccountDetailViewController; });
    factory.registerScreen(kCTDetail, kCTDiscountViewController, [] { return new CTDiscountViewController; });
    factory.registerScreen(kCTDetail, kCTDepositViewController, [] { return new CTDepositViewController; });
    factory.registerScreen(kCTDetail, kCTWithholdingViewController, [] { return new CTWithholdingViewController; });

    // --- unpaid expense picker and expense line editor ---

    // --- product picker and product line editor ---
}

}  // namespace CTDetailStoryboard
