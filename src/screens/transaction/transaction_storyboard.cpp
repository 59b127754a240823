#include "screens/transaction/transaction_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/transaction_detail_controller.h"

namespace TransactionStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (factory.contains(kName, QStringLiteral("TransactionDetailController")))
        return;
    factory.registerScreen(kName, QStringLiteral("TransactionDetailController"),
                           [] { return new TransactionDetailController; });
}

}  // namespace TransactionStoryboard
