/*
 * Climbs a screen's parent widgets to the nearest one that is a SideMenuContainer; the search
 * starts above the screen itself.
 */
#include "screens/shell/side_menu_container.h"

#include "platform/ui/view_controller.h"

SideMenuContainer* SideMenuContainer::of(const platform::ui::ViewController* screen)
{
    for (QWidget* widget = screen ? screen->parentWidget() : nullptr; widget; widget = widget->parentWidget()) {
        if (auto* container = dynamic_cast<SideMenuContainer*>(widget))
            return container;
    }
    return nullptr;
}
