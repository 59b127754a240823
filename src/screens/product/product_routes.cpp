#include "screens/product/product_routes.h"

#include "platform/localization.h"
#include "platform/ui/screen_factory.h"
#include "screens/product/product_page_placeholder.h"
#include "screens/product/product_storyboard.h"
#include "screens/shell/route_targets.h"
#include "screens/product/token_select_view_controller.h"

namespace ProductRoutes {

platform::ui::ViewController* makeProductListPage()
{
    if (platform::ui::ViewController* page = RouteTargets::makeNotBuilt(NotBuiltScreens::kProductListController))
        return page;
    return new ProductPagePlaceholder(QStringLiteral("Products"), platform::localized("Product & Service", "Product"));
}

platform::ui::ViewController* makeWarehouseListPage()
{
    if (platform::ui::ViewController* page = RouteTargets::makeNotBuilt(NotBuiltScreens::kWarehouseListController))
        return page;
    return new ProductPagePlaceholder(QStringLiteral("Company"), platform::localized("Warehouse", "Product"));
}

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
