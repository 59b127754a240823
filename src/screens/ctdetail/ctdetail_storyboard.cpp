#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/ctdetail/expense/ct_expense_detail_view_controller.h"
#include "screens/ctdetail/expense/ct_expense_list_view_controller.h"

namespace CTDetailStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();

    // --- text editors, tags, shipping, term and tax pickers ---

    // --- contact editor, contact and warehouse pickers ---

    // --- account picker; account line, discount, deposit and withholding editors ---

    // --- unpaid expense picker and expense line editor ---
    factory.registerScreen(kCTDetail, kCTExpenseListViewController, [] { return new CTExpenseListViewController; });
    factory.registerScreen(kCTDetail, kCTExpenseDetailViewController, [] { return new CTExpenseDetailViewController; });

    // --- product picker and product line editor ---
}

}  // namespace CTDetailStoryboard
