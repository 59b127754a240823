#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/product/ct_product_detail_view_controller.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"

namespace CTDetailStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    Q_UNUSED(factory);

    // --- text editors, tags, shipping, term and tax pickers ---

    // --- contact editor, contact and warehouse pickers ---

    // --- account picker; account line, discount, deposit and withholding editors ---

    // --- unpaid expense picker and expense line editor ---

    // --- product picker and product line editor ---
    factory.registerScreen(kCTDetail, kCTProductListViewController, [] { return new CTProductListViewController; });
    factory.registerScreen(kCTDetail, kCTProductDetailViewController, [] { return new CTProductDetailViewController; });
}

}  // namespace CTDetailStoryboard
