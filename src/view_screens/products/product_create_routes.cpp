/*
 * Builds the product screens by storyboard and identifier and returns them configured but not
 * shown, leaving that to the caller. The create and edit forms share makeScreen(), while the other
 * screens ask the factory directly. Callers must check the result: it is null when the factory
 * yields no screen, and also when a function that takes a product is given none.
 */
#include "view_screens/products/product_create_routes.h"

#include "components/lk_navigation_view_controller.h"
#include "models/product.h"
#include "platform/ui/screen_factory.h"
#include "screens/product/product_storyboard.h"
#include "view_screens/products/product_bundle_info_view_controller.h"
#include "view_screens/products/product_create_view_controller.h"
#include "view_screens/products/product_detail_view_controller.h"
#include "view_screens/products/product_price_view_controller.h"
#include "view_screens/products/product_stock_info_view_controller.h"

namespace {

// Hands the product the screen created to the one who asked for it. It lives with the screen's
// stack; the screen tells it once the stack has been dismissed.
class CreatedProductAnswer : public QObject, public ProductCreateViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateViewControllerDelegate)
public:
    // The parent owns this object, so the callback lives exactly as long as that parent unless the
    // object is deleted earlier.
    CreatedProductAnswer(std::function<void(const std::shared_ptr<Product>&)> created, QObject* parent)
        : QObject(parent), created_(std::move(created))
    {
    }
    void onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product) override
    {
        // An empty std::function would throw when called, so without a callback the answer is
        // dropped.
        if (created_)
            created_(product);
    }

private:
    std::function<void(const std::shared_ptr<Product>&)> created_;
};

// The delegate may be null here; makeSoldProductCreateStack() relies on that and sets its own
// later.
ProductCreateViewController* makeScreen(QObject* delegate)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<ProductCreateViewController>(
        ProductStoryboard::kProductCreate, ProductStoryboard::kProductCreateViewController);
    if (screen)
        screen->setDelegate(delegate);
    return screen;
}

}  // namespace

namespace ProductViewRoutes {

ProductCreateViewController* makeProductCreate(QObject* delegate)
{
    return makeScreen(delegate);
}

ProductCreateViewController* makeProductEdit(const std::shared_ptr<Product>& product, QObject* delegate)
{
    if (!product)
        return nullptr;
    auto* screen = makeScreen(delegate);
    if (screen) {
        // The form works on a copy, so the Product object held by the caller is not the one handed
        // over for editing.
        screen->initWithProduct(product->copy());
        screen->setIsEditMode(true);
    }
    return screen;
}

platform::ui::NavigationController* makeSoldProductCreateStack(
    std::function<void(const std::shared_ptr<Product>& product)> created, std::unique_ptr<ProductViewModel> viewModel)
{
    auto* screen = makeScreen(nullptr);
    // On this early return both arguments are destroyed unused, and the callback is never called.
    if (!screen)
        return nullptr;
    screen->setViewModel(std::move(viewModel));
    screen->setSellSwitchState(true);
    screen->setFromPopupVC(true);
    auto* stack = new LKNavigationViewController(screen);
    // The answer object needs the stack as its parent and the stack needs the screen, so the
    // delegate can only be set at this point. Parented to the stack, the answer is freed along
    // with it and needs no other owner.
    screen->setDelegate(new CreatedProductAnswer(std::move(created), stack));
    return stack;
}

ProductDetailViewController* makeProductDetail(const std::shared_ptr<Product>& product, QObject* delegate)
{
    if (!product)
        return nullptr;
    auto* screen = platform::ui::ScreenFactory::shared().make<ProductDetailViewController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kProductDetailViewController);
    if (screen) {
        // Shares the caller's product instead of copying it as the edit form does, so a change
        // made through either pointer is seen by both.
        screen->setProduct(product);
        screen->setDelegate(delegate);
    }
    return screen;
}

ProductPriceViewController* makeProductPrice(const std::shared_ptr<Product>& product, qint64 productPrice)
{
    if (!product)
        return nullptr;
    auto* popup = platform::ui::ScreenFactory::shared().make<ProductPriceViewController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kProductPriceViewController);
    // The price is passed on unchanged and unchecked, zero and negative values included.
    if (popup)
        popup->initWithProduct(product, productPrice);
    return popup;
}

ProductStockInfoViewController* makeProductStockInfo(const std::shared_ptr<Product>& product)
{
    if (!product)
        return nullptr;
    auto* screen = platform::ui::ScreenFactory::shared().make<ProductStockInfoViewController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kProductStockInfoViewController);
    // The product is set before the screen is returned, so the caller never holds one without it.
    if (screen)
        screen->setProduct(product);
    return screen;
}

ProductBundleInfoViewController* makeProductBundleInfo(const std::shared_ptr<Product>& product)
{
    if (!product)
        return nullptr;
    auto* screen = platform::ui::ScreenFactory::shared().make<ProductBundleInfoViewController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kProductBundleInfoViewController);
    // This must happen before the screen loads its view, because the bundle screen reads the
    // product for its header only then.
    if (screen)
        screen->setProduct(product);
    return screen;
}

}  // namespace ProductViewRoutes

#include "product_create_routes.moc"
