#include "screens/ctdetail/ctdetail_storyboard.h"

#include "platform/ui/screen_factory.h"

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
}

}  // namespace CTDetailStoryboard
