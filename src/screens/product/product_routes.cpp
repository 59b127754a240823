#include "screens/product/product_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/product/product_storyboard.h"
#include "screens/product/token_select_view_controller.h"

namespace ProductRoutes {

TokenSelectViewController* makeTokenSelect(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens,
                                           QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<TokenSelectViewController>(
        ProductStoryboard::kProductCreate, ProductStoryboard::kTokenSelectViewController);
    if (picker) {
        picker->initWithTokenType(type, tokens);
        picker->setDelegate(qobject_cast<TokenSelectViewControllerDelegate*>(delegate));
    }
    return picker;
}

}  // namespace ProductRoutes
