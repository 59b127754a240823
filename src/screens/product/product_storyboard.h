#pragma once

#include <QString>

// The product screens made by the screen factory: the products section (storyboard
// "NewProduct") and the screens of the product form (storyboard "ProductCreate"), the category
// token picker among them.
namespace ProductStoryboard {

inline const QString kNewProduct = QStringLiteral("NewProduct");
inline const QString kProductController = QStringLiteral("ProductController");            // in kNewProduct
inline const QString kProductListController = QStringLiteral("ProductListController");    // in kNewProduct
inline const QString kWarehouseListController = QStringLiteral("WarehouseListController");    // in kNewProduct
inline const QString kWarehouseDetailController = QStringLiteral("WarehouseDetailController");  // in kNewProduct
inline const QString kProductDetailController = QStringLiteral("ProductDetailController");          // in kNewProduct
inline const QString kProductDetailInfoController = QStringLiteral("ProductDetailInfoController");  // in kNewProduct
inline const QString kProductPriceController = QStringLiteral("ProductPriceController");            // in kNewProduct
inline const QString kProductStockInfoController = QStringLiteral("ProductStockInfoController");    // in kNewProduct
inline const QString kProductBundleInfoController = QStringLiteral("ProductBundleInfoController");  // in kNewProduct
inline const QString kProductDetailTransactionController =
    QStringLiteral("ProductDetailTransactionController");  // in kNewProduct
// The view-based products section and its warehouse detail.
inline const QString kProductViewController = QStringLiteral("ProductViewController");                  // in kNewProduct
inline const QString kWarehouseDetailViewController = QStringLiteral("WarehouseDetailViewController");  // in kNewProduct

// The view-based product detail and the screens it opens.
inline const QString kProductDetailViewController = QStringLiteral("ProductDetailViewController");  // in kNewProduct
inline const QString kProductPriceViewController = QStringLiteral("ProductPriceViewController");    // in kNewProduct
inline const QString kProductStockInfoViewController =
    QStringLiteral("ProductStockInfoViewController");  // in kNewProduct
inline const QString kProductBundleInfoViewController =
    QStringLiteral("ProductBundleInfoViewController");  // in kNewProduct

inline const QString kProductCreate = QStringLiteral("ProductCreate");
inline const QString kTokenSelectViewController = QStringLiteral("TokenSelectViewController");  // in kProductCreate
inline const QString kProductCreateController = QStringLiteral("ProductCreateController");      // in kProductCreate
inline const QString kProductCreateViewController = QStringLiteral("ProductCreateViewController");  // in kProductCreate

// Registers the product screens with platform::ui::ScreenFactory;
// called once at start by AppStoryboards::registerAll (src/app/storyboards.h).
void load();

}  // namespace ProductStoryboard
