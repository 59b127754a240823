#include "screens/transaction/transaction_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "screens/transaction/history/order/history_order_container_controller.h"
#include "screens/transaction/history/other/history_other_controller.h"
#include "screens/transaction/transaction_detail_controller.h"

namespace TransactionStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    if (!factory.contains(kName, QStringLiteral("HistoryOrderContainerController")))
        factory.registerScreen(kName, QStringLiteral("HistoryOrderContainerController"),
                               [] { return new HistoryOrderContainerController; });
    if (!factory.contains(kName, QStringLiteral("HistoryOtherController")))
        factory.registerScreen(kName, QStringLiteral("HistoryOtherController"),
                               [] { return new HistoryOtherController; });
    if (!factory.contains(kName, QStringLiteral("TransactionDetailController")))
        factory.registerScreen(kName, QStringLiteral("TransactionDetailController"),
                               [] { return new TransactionDetailController; });
    if (!factory.contains(kCreateTransaction, QStringLiteral("CreateTransactionController")))
        factory.registerScreen(kCreateTransaction, QStringLiteral("CreateTransactionController"),
                               [] { return new CreateTransactionController; });
}

}  // namespace TransactionStoryboard
