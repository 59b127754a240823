#include "screens/product/product_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/product/product_create_controller.h"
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

ProductCreateController* makeProductForm(const std::shared_ptr<Product>& product, QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<ProductCreateController>(
        ProductStoryboard::kProductCreate, ProductStoryboard::kProductCreateController);
    if (!form)
        return nullptr;
    if (product) {
        form->initWithProduct(product);
        form->setEditMode(true);
    }
    form->setDelegate(delegate);
    return form;
}

}  // namespace ProductRoutes
