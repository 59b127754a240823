/*
 * Runs the products section by standing between its page view, the two lists on it and the view
 * model that makes the requests. The product side keeps no rows here: the table's questions,
 * scrolling and search events go to list_, which calls back into getProducts() when it needs a
 * page and takes the answer through answered(). The warehouse side is simpler, with one request
 * whose rows are kept in warehouses_ and read by index. Both sides share viewModel_ and the
 * failure panel over mView_, so each request hides that panel first. Everything is built in
 * viewDidLoad(), and several methods therefore test list_ or mView_ before using them.
 */
#include "view_screens/products/product_view_controller.h"

#include "models/product.h"
#include "models/warehouse.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/ctdetail/product/ct_product_list_view_controller.h"
#include "screens/shell/router.h"
#include "services/answer_reading.h"
#include "session/analytics_helper.h"
#include "session/role_util.h"
#include "utils/constants_analytics.h"
#include "utils/uiimage_ext.h"
#include "view_screens/products/product_view.h"
#include "view_screens/products/product_web_view_model.h"

#include <QPointer>
#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::PagedListState;

// Only stores the default maker. It is run in viewDidLoad() and again for each warehouse detail
// opened, so a replacement must be set before the section loads to reach both.
ProductViewController::ProductViewController(QWidget* parent)
    : BaseCenterViewController(parent), viewModelMaker_([] { return std::make_unique<ProductWebViewModel>(); })
{
}

ProductViewController::~ProductViewController() = default;

const QStringList& ProductViewController::alphabets() const
{
    // The result is a reference, so the empty list given before viewDidLoad() has to be static to
    // outlive the call. perAlphabet() and rowsOf() do the same.
    static const QStringList none;
    return list_ ? list_->letters() : none;
}

const QList<ProductViewController::Products>& ProductViewController::perAlphabet() const
{
    static const QList<Products> none;
    return list_ ? list_->groups() : none;
}

// Reads the full list or the search list by the flag alone, whichever of the two is on screen.
const ProductViewController::Products& ProductViewController::rowsOf(bool search) const
{
    static const Products none;
    return list_ ? list_->list(search).rows() : none;
}

void ProductViewController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    // Has to exist before list_->reloadFullList() below, which leads to getProducts() and so to
    // viewModel_.
    viewModel_ = viewModelMaker_();
    // A widget holds one layout at a time, so a column that is already there is reused and a new
    // one is made only without it.
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    if (!column) {
        column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }
    mView_ = BaseView::create<ProductView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    column->addWidget(mView_);
    ProductTableView* productView = mView_->productView();
    // The table gets its data source while list_ is still null. The section and row getters answer
    // zero, empty or null until then, so an early question from the table does no harm.
    productView->setDataSource(this);
    productView->setDelegate(this);
    productView->setScrollDelegate(this);
    setContentView(QStringLiteral("Product Tab"));
    setContentView(QStringLiteral("Product List"));
    list_ = std::make_unique<PickerLetterList<Product, ProductTableView>>(
        this, productView, mView_, [](const std::shared_ptr<Product>& product) { return product ? product->name : QString(); },
        [this](bool search, const Request& request) { getProducts(search, request); });
    // Kept apart from the construction above because an answer is handed to list_, which must
    // already be assigned when it arrives, even if a view model answers at once.
    list_->reloadFullList();

    // The right is read once, at load. Without it the warehouse list gets no data source or
    // delegate and no warehouse request is sent.
    const bool showsWarehouses = RoleUtil::isEligibleWarehouseRead();
    mView_->setWarehouseVisible(showsWarehouses);
    if (showsWarehouses) {
        mView_->warehouseView()->setDataSource(this);
        mView_->warehouseView()->setDelegate(this);
        mView_->warehouseView()->setActivityIndicatorVisible(true);
        getWarehouses();
        setContentView(QStringLiteral("Warehouse List"));
    }
    // A create the service refuses would sign the user out: the button shows only with the right.
    productView->setCreateButtonVisible(RoleUtil::isEligibleProductCreate());
}

// --- Product pages ---------------------------------------------------------------------------

void ProductViewController::getProducts(bool search, const Request& request)
{
    // A panel of an earlier failure goes as soon as the list asks again.
    mView_->hideEmptyView();
    mView_->productView()->setActivityIndicatorVisible(true);
    // The search flag and the request are captured by value, so each answer goes back with the
    // page and keyword it was asked for. With a request for page 2 of one keyword still under way,
    // a later keyword cannot change what that answer is labelled with.
    viewModel_->getProductsOnPage(
        request.page, request.keyword,
        platform::ui::guarded(this, [this, search, request](const std::optional<Products>& products,
                                                            const ProductViewModel::Error& error) {
            list_->answered(search, request, products, error);
        }));
}

void ProductViewController::reloadFullList()
{
    // Before viewDidLoad() there is nothing to reload, and the first load asks for the list
    // anyway.
    if (!list_)
        return;
    mView_->productView()->clearSearchText();
    list_->reloadFullList();
}

void ProductViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    list_->refresh();
}

void ProductViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    list_->loadMore();
}

// --- Search ----------------------------------------------------------------------------------

void ProductViewController::productTableViewDidBeginSearching(ProductTableView*) {}

void ProductViewController::productTableViewShouldSearchWithKeyword(ProductTableView*, const QString& keyword)
{
    list_->search(keyword);
}

// The full list shows again as it was loaded; one that had failed is asked for again.
void ProductViewController::productTableViewDidFinishSearching(ProductTableView*)
{
    list_->endSearch();
}

// --- Product rows ----------------------------------------------------------------------------

std::shared_ptr<Product> ProductViewController::productAt(const IndexPath& indexPath) const
{
    // Row getters and the row tap find their product here and treat null as an empty text, false
    // or no action, so an index without a product needs no check of its own in the table.
    return list_ ? list_->rowAt(indexPath) : nullptr;
}

int ProductViewController::numberOfAlphabetsAtProductTableView(ProductTableView*)
{
    return list_ ? list_->sectionCount() : 0;
}

QString ProductViewController::letterOfAlphabetAtSection(ProductTableView*, int section)
{
    return list_ ? list_->letterAt(section) : QString();
}

int ProductViewController::numberOfProductsAtSection(ProductTableView*, int section)
{
    return list_ ? list_->rowCount(section) : 0;
}

QString ProductViewController::nameOfProductAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product ? product->name : QString();
}

QString ProductViewController::buyingPriceOfProductAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product ? CTProductListViewController::priceLine("Product-BuyingPrice", product->buyingPriceStr)
                   : QString();
}

QString ProductViewController::sellingPriceOfProductAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product ? CTProductListViewController::priceLine("Product-SellingPrice", product->sellingPriceStr)
                   : QString();
}

QString ProductViewController::stockOfProductAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    // The condition groups as (product && right) ? quantity : empty, so a user without the
    // inventory right gets an empty text even for a product that has stock.
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product && RoleUtil::isEligibleProductInventoryInfoRead() ? product->formattedQuantity() : QString();
}

bool ProductViewController::shouldShowBundleStockAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product && product->isBundle;
}

bool ProductViewController::hasStockAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product && product->hasStock();
}

bool ProductViewController::isArchiveAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    const std::shared_ptr<Product> product = productAt(indexPath);
    return product && product->isArchive;
}

void ProductViewController::productTableViewDidSelectAtIndexPath(ProductTableView*, const IndexPath& indexPath)
{
    // Logged before the lookup, so the tap counts even when the index yields no product.
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsDetailbProduct);
    if (const std::shared_ptr<Product> product = productAt(indexPath))
        openProductDetailWithProduct(product);
}

void ProductViewController::openProductDetailWithProduct(const std::shared_ptr<Product>& product)
{
    Router::gotoProductDetailView(this, product);
}

// --- Creating and changing products ----------------------------------------------------------

void ProductViewController::productTableViewActionButtonDidClick(ProductTableView*)
{
    // Button visibility was set once in viewDidLoad(); the right is asked for again at the tap,
    // before anything is logged or opened.
    if (!RoleUtil::isEligibleProductCreate())
        return;
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsCreateProduct);
    Router::gotoProductCreateView(this, nullptr);
}

void ProductViewController::onSuccessfullyCreatedProduct(const std::shared_ptr<Product>& product)
{
    // The delegate call can only be served once the section has loaded, as both the notice and the
    // reload rely on its view.
    if (!mView_)
        return;
    showSuccessNotificationWithMessage(platform::localized("Product-Created"));
    if (product)
        openProductDetailWithProduct(product);
    // Runs with or without a product: a null one skips the detail, but the list still has to pick
    // up the new row.
    reloadFullList();
}

void ProductViewController::onProductDetailChanged()
{
    if (mView_)
        reloadFullList();
}

// --- Warehouses ------------------------------------------------------------------------------

void ProductViewController::getWarehouses()
{
    mView_->hideEmptyView();
    // The page is fixed at 1 for the first load, a pull to refresh and a retry alike, so each
    // successful, non-empty answer replaces the rows instead of adding to them.
    viewModel_->getWarehousesOnPage(
        1, platform::ui::guarded(this, [this](const std::optional<Warehouses>& warehouses,
                                              const ProductViewModel::Error& error) {
            applyWarehouses(warehouses, error);
        }));
}

void ProductViewController::applyWarehouses(const std::optional<Warehouses>& warehouses,
                                            const ProductViewModel::Error& error)
{
    WarehouseTableView* view = mView_->warehouseView();
    // Both indicators stop before the outcome is looked at, so the failure, empty and filled paths
    // all leave none running.
    view->setScrollViewAnimating(false);
    view->setActivityIndicatorVisible(false);
    // An error wins over any list that came with it. With neither an error nor a list, the answer
    // counts as a wrongly shaped one, so past the check below warehouses surely holds a value.
    const std::optional<platform::Error> failure =
        error ? error : (warehouses ? std::nullopt : std::optional(AnswerReading::invalidResponseFormat()));
    if (failure) {
        // The retry may be tapped long after this call, so it holds a QPointer, which turns null
        // when the controller is destroyed. Rows loaded earlier stay in warehouses_ on this path.
        QPointer<ProductViewController> self(this);
        showErrorMessage(
            *failure,
            [self] {
                if (self)
                    self->getWarehouses();
            },
            ErrorPresentation::inView(mView_, false));
        return;
    }
    if (warehouses->isEmpty()) {
        view->showEmptyDataView();
        return;
    }
    // One page of at most a hundred: the section never asks for more.
    warehouses_ = warehouses->mid(0, kWarehousePageSize);
    // This is the list's own empty panel, shown by the branch above after an earlier empty answer;
    // the failure panel belongs to mView_ and was hidden when the request began.
    view->hideEmptyView();
    view->reloadData();
}

void ProductViewController::warehouseTableViewShouldRefresh(WarehouseTableView*)
{
    getWarehouses();
}

std::shared_ptr<Warehouse> ProductViewController::warehouseAt(qint64 index) const
{
    // Valid indexes run from 0 to size - 1: with 3 warehouses, 2 gives the last one, while 3 and
    // -1 give null. The getters and the tap rely on that null.
    return index >= 0 && index < warehouses_.size() ? warehouses_.at(index) : nullptr;
}

qint64 ProductViewController::numberOfWarehousesAtWarehouseTableView(WarehouseTableView*)
{
    return warehouses_.size();
}

QString ProductViewController::nameOfWarehouseAtIndex(WarehouseTableView*, qint64 index)
{
    const std::shared_ptr<Warehouse> warehouse = warehouseAt(index);
    return warehouse ? warehouse->name : QString();
}

QString ProductViewController::addressOfWarehouseAtIndex(WarehouseTableView*, qint64 index)
{
    const std::shared_ptr<Warehouse> warehouse = warehouseAt(index);
    return warehouse ? warehouse->address : QString();
}

bool ProductViewController::isWarehouseClickableAtIndex(WarehouseTableView*, qint64)
{
    // The answer depends on the user's right alone, so the rows are either all clickable or all
    // not.
    return RoleUtil::isEligibleWarehouseDetailRead();
}

void ProductViewController::warehouseTableViewDidSelectAtIndex(WarehouseTableView*, qint64 index)
{
    if (!RoleUtil::isEligibleWarehouseDetailRead())
        return;
    const std::shared_ptr<Warehouse> warehouse = warehouseAt(index);
    if (!warehouse)
        return;
    AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsWarehouseDetail);
    // The detail is handed a view model of its own from the maker, while viewModel_ stays with
    // this section.
    Router::gotoWarehouseDetailView(this, warehouse, viewModelMaker_());
}
