/*
 * Makes the product screens through the shared ScreenFactory, naming a storyboard and an
 * identifier for each, and sets their inputs before handing them back to be shown. A maker that
 * calls setters checks for null first, because the factory may return none. The forms for new
 * products build on makeProductForm and then add a partly filled product. The form stack also
 * turns the form's delegate call into a plain callback, through a small object that lives as long
 * as the stack.
 */
#include "screens/product/product_routes.h"

#include "components/lk_navigation_view_controller.h"
#include "models/product.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/screen_factory.h"
#include "screens/product/product_bundle_info_controller.h"
#include "screens/product/product_create_controller.h"
#include "screens/product/product_detail_controller.h"
#include "screens/product/product_detail_info_controller.h"
#include "screens/product/product_price_controller.h"
#include "screens/product/product_stock_info_controller.h"
#include "screens/product/product_detail_transaction_controller.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_storyboard.h"
#include "screens/product/token_select_view_controller.h"
#include "screens/product/warehouse_detail_controller.h"
#include "screens/product/warehouse_list_controller.h"
#include "screens/shell/route_targets.h"

namespace {

// Hands the product a form created to the one who asked for it, once the form's stack is gone.
class CreatedProductAnswer : public QObject, public ProductCreateControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(ProductCreateControllerDelegate)
public:
    // The parent decides this object's lifetime. Given the navigation stack, it is deleted along
    // with it and nobody else has to free it.
    CreatedProductAnswer(std::function<void(const std::shared_ptr<Product>&)> created, QObject* parent)
        : QObject(parent), created_(std::move(created))
    {
    }
    // Left empty because the callback is promised a created product only; a report of an update is
    // dropped.
    void updatedProduct(const std::shared_ptr<Product>&) override {}
    // The block copies the callback and the product instead of capturing this, because this object
    // may already be deleted when the block runs. The zero delay moves the call to a later turn of
    // the main queue, so the receiver can present something else without colliding with the
    // dismissal.
    void createdProduct(const std::shared_ptr<Product>& product) override
    {
        // The form dismisses its stack (and this answer with it) right after telling.
        platform::MainQueue::after(0, [created = created_, product] {
            // Calling an empty std::function throws, so a caller that passed no callback is
            // skipped.
            if (created)
                created(product);
        });
    }

private:
    std::function<void(const std::shared_ptr<Product>&)> created_;
};

}  // namespace

namespace ProductRoutes {

platform::ui::ViewController* makeProductListPage()
{
    return platform::ui::ScreenFactory::shared().make<ProductListController>(ProductStoryboard::kNewProduct,
                                                                            ProductStoryboard::kProductListController);
}

platform::ui::ViewController* makeWarehouseListPage()
{
    return platform::ui::ScreenFactory::shared().make<WarehouseListController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kWarehouseListController);
}

WarehouseDetailController* makeWarehouseDetail(const std::shared_ptr<Warehouse>& warehouse)
{
    auto* detail = platform::ui::ScreenFactory::shared().make<WarehouseDetailController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kWarehouseDetailController);
    if (detail)
        detail->setWarehouse(warehouse);
    return detail;
}

TokenSelectViewController* makeTokenSelect(qint64 type, const QList<std::shared_ptr<TransactionTag>>& tokens,
                                           QObject* delegate)
{
    auto* picker = platform::ui::ScreenFactory::shared().make<TokenSelectViewController>(
        ProductStoryboard::kProductCreate, ProductStoryboard::kTokenSelectViewController);
    if (picker) {
        picker->initWithTokenType(type, tokens);
        // The cast gives null both for a null delegate and for an object that does not adopt the
        // interface, so any QObject may be passed in.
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
    // A product switches the form to editing; null leaves it without a product or edit mode.
    // Callers that want a prefilled new product must therefore not pass it here.
    if (product) {
        form->initWithProduct(product);
        form->setEditMode(true);
    }
    form->setDelegate(delegate);
    return form;
}

// Passes null to makeProductForm and seeds the form afterwards, since handing over the seed
// directly would turn on edit mode. With the name "Tea" and sells false, the seed gets isSell
// false and isBuy true.
ProductCreateController* makeNewProductForm(const QString& name, bool sells, QObject* delegate)
{
    auto* form = makeProductForm(nullptr, delegate);
    if (!form)
        return nullptr;
    auto seed = std::make_shared<Product>();
    seed->name = name;
    seed->isSell = sells;
    seed->isBuy = !sells;
    form->initWithProduct(seed);
    return form;
}

platform::ui::NavigationController* makeSoldProductFormStack(
    std::function<void(const std::shared_ptr<Product>& product)> created, std::unique_ptr<ProductViewModel> viewModel)
{
    auto* form = makeProductForm(nullptr, nullptr);
    if (!form)
        return nullptr;
    // The view model and the seed go in before the stack is made, because the stack loads the form
    // at once and later values would miss that load.
    form->setViewModel(std::move(viewModel));
    auto sold = std::make_shared<Product>();
    // Only the selling flag is set; isBuy keeps the model's default, whereas makeNewProductForm
    // sets both.
    sold->isSell = true;
    form->initWithProduct(sold);
    auto* stack = new LKNavigationViewController(form);
    // The delegate comes last because it needs the stack as its parent. That is why
    // makeProductForm was given a null delegate above.
    form->setDelegate(new CreatedProductAnswer(std::move(created), stack));
    return stack;
}

// --- A product's detail and the screens it opens ---

namespace {

// Saves repeating the storyboard for screens on kNewProduct. The class and the identifier are
// given separately at each call, so they have to be changed as a pair.
template <class Screen>
Screen* makeOnNewProduct(const QString& identifier)
{
    return platform::ui::ScreenFactory::shared().make<Screen>(ProductStoryboard::kNewProduct, identifier);
}

}  // namespace

ProductDetailController* makeProductDetail(const std::shared_ptr<Product>& product, QObject* delegate)
{
    auto* detail = makeOnNewProduct<ProductDetailController>(ProductStoryboard::kProductDetailController);
    if (detail) {
        detail->setProduct(product);
        detail->setDelegate(delegate);
    }
    return detail;
}

// Takes the typed interface, so the compiler checks the delegate here, while makeProductDetail
// accepts any QObject.
ProductDetailInfoController* makeProductDetailInfoPage(ProductDetailInfoControllerDelegate* delegate)
{
    auto* info = makeOnNewProduct<ProductDetailInfoController>(ProductStoryboard::kProductDetailInfoController);
    if (info)
        info->setDelegate(delegate);
    return info;
}

ProductPriceController* makeProductPrice(const std::shared_ptr<Product>& product, ProductPrice price)
{
    auto* popup = makeOnNewProduct<ProductPriceController>(ProductStoryboard::kProductPriceController);
    // Must happen before the pop-up is shown, as it reads both values once while loading. The
    // plain enum becomes a filled optional, so a pop-up made here has a mode.
    if (popup)
        popup->initWithProduct(product, price);
    return popup;
}

ProductStockInfoController* makeProductStockInfo(const std::shared_ptr<Product>& product)
{
    auto* stock = makeOnNewProduct<ProductStockInfoController>(ProductStoryboard::kProductStockInfoController);
    // Shares the caller's pointer and makes no copy, so the stock answer written into the record
    // is seen by the opener as well.
    if (stock)
        stock->setProduct(product);
    return stock;
}

ProductBundleInfoController* makeProductBundleInfo(const std::shared_ptr<Product>& product)
{
    auto* bundle = makeOnNewProduct<ProductBundleInfoController>(ProductStoryboard::kProductBundleInfoController);
    if (bundle)
        bundle->setProduct(product);
    return bundle;
}

ProductDetailTransactionController* makeProductTransactions(const std::shared_ptr<Product>& product,
                                                            bool productDetailLoaded)
{
    auto* page = platform::ui::ScreenFactory::shared().make<ProductDetailTransactionController>(
        ProductStoryboard::kNewProduct, ProductStoryboard::kProductDetailTransactionController);
    if (!page)
        return nullptr;
    // The product and the flag belong together: the flag says whether this very product's
    // documents are loaded, so a caller has to pass both for the same record.
    page->setProduct(product);
    page->setProductDetailLoaded(productDetailLoaded);
    return page;
}

}  // namespace ProductRoutes

#include "product_routes.moc"
