#pragma once

#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"
#include "screens/shell/route_targets.h"

#include <initializer_list>

namespace reportstest {

// Registers a plain screen named after its identifier under each of `screens` (built by other
// areas), so that a test sees which one a route opened.
inline void registerStandIns(std::initializer_list<ScreenIdentifier> screens)
{
    for (const ScreenIdentifier& screen : screens) {
        platform::ui::ScreenFactory::shared().registerScreen(screen.storyboard, screen.identifier, [screen] {
            auto* standIn = new platform::ui::ViewController;
            standIn->setObjectName(screen.identifier);
            return standIn;
        });
    }
}

}  // namespace reportstest
