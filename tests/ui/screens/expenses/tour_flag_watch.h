#pragma once

// Watches a navigation stack for the expenses section coming back into view and keeps whether
// its back-from-the-tour flag was set at that moment (the section clears it as it appears).
#include "platform/ui/navigation_controller.h"
#include "screens/expenses/expenses_controller.h"

namespace expensestest {

struct TourFlagWatch : platform::ui::NavigationControllerDelegate {
    ExpensesController* section = nullptr;
    bool flagged = false;
    void navigationControllerWillShowViewController(platform::ui::NavigationController*,
                                                    platform::ui::ViewController* shown, bool) override
    {
        flagged = shown == section && section->isBackTourFromStep2();
    }
};

}  // namespace expensestest
