#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>

class QObject;
class TokenSelectViewController;
class TransactionTag;
namespace platform::ui {
class ViewController;
}
class TransactionTag;

// The product screens as the router and the products section open them: each maker answers a
// new screen with its inputs set through its typed setters, or null when the screen factory
// makes none of its class.
namespace ProductRoutes {

// The pages of the products section. Until the product list and the warehouse list are part
// of the app (they are NotBuiltScreens), each is a placeholder page with its name.
platform::ui::ViewController* makeProductListPage();
platform::ui::ViewController* makeWarehouseListPage();

// The token picker of `type` (TokenSelectType) holding `tokens`; `delegate` hears of every change
// when it adopts TokenSelectViewControllerDelegate.
TokenSelectViewController* makeTokenSelect(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens,
                                           QObject* delegate);

}  // namespace ProductRoutes
