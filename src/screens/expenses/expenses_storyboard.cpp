#include "screens/expenses/expenses_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/expenses/expenses_controller.h"

namespace ExpensesStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kExpensesController, [] { return new ExpensesController; });
}

}  // namespace ExpensesStoryboard
