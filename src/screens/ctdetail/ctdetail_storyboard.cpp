#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/contact/ct_contact_detail_view_controller.h"
#include "screens/ctdetail/contact/ct_contact_list_view_controller.h"
#include "screens/ctdetail/warehouse/ct_warehouse_list_view_controller.h"

namespace CTDetailStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    Q_UNUSED(factory);

    // --- text editors, tags, shipping, term and tax pickers ---

    // --- contact editor, contact and warehouse pickers ---
    factory.registerScreen(kCTDetail, kCTContactDetailViewController, [] { return new CTContactDetailViewController; });
    factory.registerScreen(kCTDetail, kCTContactListViewController, [] { return new CTContactListViewController; });
    factory.registerScreen(kCTDetail, kCTWarehouseListViewController, [] { return new CTWarehouseListViewController; });

    // --- account picker; account line, discount, deposit and withholding editors ---

    // --- unpaid expense picker and expense line editor ---

    // --- product picker and product line editor ---
}

}  // namespace CTDetailStoryboard
