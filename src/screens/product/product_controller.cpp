/*
 * Supplies the shared two-page section with its product and warehouse pages through createPage,
 * titles the two buttons once the base has loaded, and has the product list release its observers
 * on destruction.
 */
#include "screens/product/product_controller.h"

#include "platform/localization.h"
#include "screens/product/product_list_controller.h"
#include "screens/product/product_routes.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>

using platform::ui::ViewController;

ProductController::ProductController(QWidget* parent)
    : TwoPageSectionController({QStringLiteral("headerView"), QStringLiteral("productButton"),
                                QStringLiteral("warehouseButton")},
                               UIColorExt::pageGroundColor(), parent)
{
}

ProductController::~ProductController()
{
    // Done in this body because pages() belongs to the base, which is still whole here. The cast
    // passes over a page that is not a product list.
    for (ViewController* page : pages())
        if (auto* list = qobject_cast<ProductListController*>(page))
            list->releaseObservers();
}

void ProductController::viewDidLoad()
{
    TwoPageSectionController::viewDidLoad();
    localization();
}

ViewController* ProductController::createPage(int index) const
{
    return index == 0 ? ProductRoutes::makeProductListPage() : ProductRoutes::makeWarehouseListPage();
}

// A button reads "&" as the mark of its shortcut letter: the titles show theirs as written.
void ProductController::localization()
{
    const auto title = [](const char* key) {
        // A text "Product & Service" becomes "PRODUCT && SERVICE", which the button paints with a
        // single "&".
        return platform::localized(key, "Product").toUpper().replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    productButton()->setText(title("Product & Service"));
    warehouseButton()->setText(title("Warehouse"));
}
