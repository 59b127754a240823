/*
 * Shows the company's products in letter sections and leads from there to the product form and the
 * detail. The inherited list decides which page or search to request; sendPage() fetches it
 * through the view model and hands the answer back to the list. Rows are then built from the
 * grouped products, with prices and stock filled in according to the user's roles. A created
 * product or a change reported by the detail makes the list load again in full.
 */
#include "screens/product/product_list_controller.h"

#include "components/default_header.h"
#include "components/kit_styles.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "models/product.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/guarded.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/new_product_cell.h"
#include "screens/product/product_routes.h"
#include "screens/shell/router.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/letter_sections.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QLineEdit>

using platform::ui::IndexPath;
using platform::ui::PagedListState;
using platform::ui::TableView;

ProductListController::ProductListController(QWidget* parent)
    : PagedLetterListScreen<Product>(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

ProductListController::~ProductListController() = default;

// A null argument keeps the current view model, so productVM_ stays set for sendPage(). A new one
// destroys the one it replaces.
void ProductListController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    if (viewModel)
        productVM_ = std::move(viewModel);
}

// --- Grouping --------------------------------------------------------------------------------

// A product that could not be read has no row.
void ProductListController::groupByInitial(const Products& products, QStringList* initials, QList<Products>* groups)
{
    // Empty entries are dropped first because nameOf reads product->name without a check. Of three
    // entries with one null, two are grouped.
    Products named;
    for (const std::shared_ptr<Product>& product : products)
        if (product)
            named.append(product);
    const std::function<QString(const std::shared_ptr<Product>&)> nameOf = [](const std::shared_ptr<Product>& product) {
        return product->name;
    };
    LetterSections::group(named, nameOf, initials, groups);
}

// --- Building --------------------------------------------------------------------------------

void ProductListController::viewDidLoad()
{
    // The base class loads first, then buildList() sets up the list, and the table and add button
    // are used after that. start() comes last, once the cell type, the button's delegate and the
    // search mode are in place.
    BaseViewController::viewDidLoad();
    PagedLetterListView::Settings settings;
    settings.searchName = QStringLiteral("txt_search_field_product_list");
    settings.tableName = QStringLiteral("product_list");
    settings.addButton = true;
    settings.addButtonName = QStringLiteral("btnAddProduct");
    // A list without rows shows the no-result view too, whether or not it was searched.
    settings.emptyList = PagedLetterListView::EmptyTexts::noResultFound();
    buildList(settings, [](const std::shared_ptr<Product>& product) { return product->name; });
    tableView()->registerCell<NewProductCell>();
    addButton()->setDelegate(this);
    // The role is read once, when the screen loads, so a later change of role does not show or
    // hide the button by itself.
    addButton()->setVisible(RoleUtil::isEligibleProductCreate());
    list()->setSearchWaitsForRequest(true);
    list()->start();
}

// --- Requests --------------------------------------------------------------------------------

void ProductListController::sendPage(bool search, const Request& request)
{
    // The closure keeps its own copy of search and request and returns them with the answer, so
    // the list can tell which request was answered and whether it is still the newest. The guard
    // drops answers that arrive after the screen is gone.
    productVM_->getProductsOnPage(
        request.page, request.keyword,
        platform::ui::guarded(this, [this, search, request](const std::optional<Products>& products,
                                                            const ProductViewModel::Error& error) {
            list()->answered(search, request, products, error);
        }));
}

void ProductListController::productDetailChanged()
{
    list()->reloadFullList();
}

// --- The form and the detail -----------------------------------------------------------------

void ProductListController::emptyFloatingButtonSelected(platform::ui::FloatingActionButton*)
{
    // The event is logged at the tap, before it is known whether a form can be made.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateProduct);
    ProductCreateController* form = ProductRoutes::makeProductForm(nullptr, this);
    if (!form)
        return;
    // Without a navigation controller nobody takes the form over, so it is deleted here.
    if (platform::ui::NavigationController* navigation = navigationController())
        navigation->pushViewController(form, true);
    else
        delete form;
}

void ProductListController::updatedProduct(const std::shared_ptr<Product>&) {}

void ProductListController::createdProduct(const std::shared_ptr<Product>& product)
{
    // The detail opens from the product handed in, so it does not wait for the reload that
    // follows.
    showSuccessNotificationWithMessage(platform::localized("Product-Created", "Product"));
    openProductDetailWithProduct(product);
    list()->reloadFullList();
}

void ProductListController::openProductDetailWithProduct(const std::shared_ptr<Product>& product)
{
    Router::gotoProductDetail(this, product);
}

// --- Table -----------------------------------------------------------------------------------

platform::ui::TableViewCell* ProductListController::cellForRowAtIndexPath(TableView* tableView,
                                                                          const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewProductCell>(indexPath);
    const std::shared_ptr<Product> product = rowAt(indexPath);
    if (!product) {
        // Cells are reused, so a place without a product is filled with an empty row to clear what
        // the cell showed before.
        cell->configure(ProductRow());
        return cell;
    }
    // An empty price gives an empty text, so no label stands without a value. With the label
    // "Buying Price" and the price "12,50" the result is "Buying Price: 12,50".
    const auto priced = [](const char* key, const QString& price) {
        return price.isEmpty() ? QString() : platform::localized(key, "Product") + QStringLiteral(": ") + price;
    };
    const QString buying =
        RoleUtil::isEligibleProductBuyInfoRead() ? priced("Buying Price", product->buyingPriceStr) : QString();
    // Prices are shown to those who may read them, as in the product's detail.
    const QString selling =
        RoleUtil::isEligibleProductSellInfoRead() ? priced("Selling Price", product->sellingPriceStr) : QString();
    // As with the prices, a user without the role gets an empty text instead of the quantity.
    const QString stock = RoleUtil::isEligibleProductInventoryInfoRead() ? product->formattedQuantity() : QString();
    cell->configure({product->name, buying, selling, stock, product->hasStock(), product->isBundle, product->isArchive});
    // The name is made from the row's place, not from the product: section 1, row 0 gives
    // "product_item_name_[1, 0]". It therefore has to be set each time the cell is filled.
    const QString id = QStringLiteral("product_item_name_[%1, %2]").arg(indexPath.section).arg(indexPath.row);
    cell->lblProductName()->setAccessibleName(id);
    return cell;
}

void ProductListController::rowSelected(const std::shared_ptr<Product>& product)
{
    // Only a tap on a row logs this event; the detail opened after creating a product goes through
    // the shared method below the logging.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailbProduct);
    openProductDetailWithProduct(product);
}
