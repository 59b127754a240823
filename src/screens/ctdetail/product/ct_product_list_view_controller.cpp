/*
 * Joins the picker's page to the product requests. Search, refresh and load-more events go to
 * list_, which asks for a page through send(); the answer returns to list_ together with the
 * request it belongs to. The view then reads its rows back from list_ by section and row, with
 * prices and stock text left empty where the user's role does not allow them. A picked product and
 * a newly created one leave through the same delegate call. Warehouse and type are read at each
 * request, so they must be set before viewDidLoad() sends the first one.
 */
#include "screens/ctdetail/product/ct_product_list_view_controller.h"

#include "models/product.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/shell/router.h"
#include "session/role_util.h"
#include "utils/alphabet_util.h"
#include "utils/uiimage_ext.h"

#include <QVBoxLayout>

using platform::ui::PagedListState;

namespace {

// Gives list_ the name of a product; a null product counts as nameless.
QString nameOf(const std::shared_ptr<Product>& product)
{
    return product ? product->name : QString();
}

}  // namespace

// Members are initialised in the order the class declares them, and list_ takes mView_ as an
// argument, so list_ must stay declared after mView_.
CTProductListViewController::CTProductListViewController(QWidget* parent)
    : BaseViewController(parent),
      viewModel_(std::make_unique<CTProductViewModel>()),
      mView_(BaseView::create<CTProductListView>(this)),
      list_(this, mView_, mView_, nameOf,
            [this](bool search, const PagedListState::Request& request) { send(search, request); })
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    layout->addWidget(mView_);
    // After a search without results, the entry that creates the product opens along with the
    // message. The callback holds its own copy of the view pointer and does not need the
    // controller.
    list_.setShowNoResult([view = mView_] {
        view->showCreateProductWithName(true);
        view->showNoResultFoundView();
    });
}

CTProductListViewController::~CTProductListViewController() = default;

void CTProductListViewController::initWithWarehouseID(std::optional<qint64> warehouseID, qint64 type)
{
    // Only stores the values; a list already loaded is not requested again.
    warehouseID_ = warehouseID;
    type_ = type;
}

void CTProductListViewController::setViewModel(std::unique_ptr<CTProductViewModel> viewModel)
{
    // A null model is ignored, which keeps viewModel_ non-null; send() uses it without a check.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTProductListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(platform::localized("Select-Product"));
    list_.reloadFullList();
}

// --- Grouping --------------------------------------------------------------------------------

void CTProductListViewController::groupByAlphabet(const Products& products, QStringList* alphabets,
                                                  QList<Products>* groups)
{
    // Null and nameless products are dropped first, so the lambda below can read the name without
    // the null check that the file's own nameOf() makes.
    Products named;
    for (const std::shared_ptr<Product>& product : products)
        if (product && !product->name.isEmpty())
            named.append(product);
    const auto nameOf = [](const std::shared_ptr<Product>& product) { return product->name; };
    *alphabets = AlphabetUtil::alphabetWithArray(named, nameOf);
    // The two results run in parallel: groups[i] holds the products of alphabets[i]. For "banana",
    // "Apple" and "avocado" the letters are A and B, and the groups are {Apple, avocado} and
    // {banana}.
    groups->clear();
    for (const QString& letter : *alphabets)
        groups->append(AlphabetUtil::filterWithArray(named, nameOf, letter));
}

// --- Requests --------------------------------------------------------------------------------

void CTProductListViewController::send(bool search, const PagedListState::Request& request)
{
    // Goes on before the request is made, so that even an immediate answer comes after it.
    mView_->setActivityIndicatorVisible(true);
    viewModel_->getProductsOnPage(
        request.page, type_, request.keyword, warehouseID_,
        platform::ui::guarded(this, [this, search, request](const Products& products,
                                                           const CTProductViewModel::Error& error) {
            // The flag and the request were captured by value, so the answer is matched to what
            // was asked then, even if the user has since typed another keyword or ended the
            // search.
            list_.answered(search, request, products, error);
        }));
}

// --- Search and paging -----------------------------------------------------------------------

void CTProductListViewController::productShouldSearchWithKeyword(const QString& keyword)
{
    // An empty keyword is no search; an emptied field arrives through productDidFinishSearching()
    // instead.
    if (keyword.isEmpty())
        return;
    // The entry of an earlier search without results closes: it would read that earlier keyword
    // while a tap creates the product of the text now in the field (a plainly wrong offer). A new
    // search without results opens it again with its own keyword.
    mView_->showCreateProductWithName(false);
    list_.search(keyword);
}

void CTProductListViewController::productDidFinishSearching()
{
    // The entry belongs to the search that is ending, so it closes before the full list returns.
    mView_->showCreateProductWithName(false);
    list_.endSearch();
}

void CTProductListViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    list_.refresh();
}

void CTProductListViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    list_.loadMore();
}

// --- Rows ------------------------------------------------------------------------------------

int CTProductListViewController::numberOfAlphabets()
{
    return list_.sectionCount();
}

QString CTProductListViewController::letterOfAlphabetAtSection(int section)
{
    return list_.letterAt(section);
}

int CTProductListViewController::numberOfProductsAtSection(int section)
{
    return list_.rowCount(section);
}

QString CTProductListViewController::nameOfProductAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    return product ? product->name : QString();
}

QString CTProductListViewController::priceLine(const char* captionKey, const QString& price)
{
    // "Buying price" and "12.50" give "Buying price: 12.50". Without a price the caption is left
    // out too, so the row shows no dangling label.
    return price.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(platform::localized(captionKey), price);
}

QString CTProductListViewController::buyingPriceOfProductAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    // A missing product, a role without the right to read and an empty price all end as an empty
    // text; the view cannot tell them apart.
    if (!product || !RoleUtil::isEligibleProductBuyInfoRead())
        return {};
    return priceLine("Product-BuyingPrice", product->buyingPriceStr);
}

QString CTProductListViewController::sellingPriceOfProductAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    if (!product || !RoleUtil::isEligibleProductSellInfoRead())
        return {};
    return priceLine("Product-SellingPrice", product->sellingPriceStr);
}

QString CTProductListViewController::stockOfProductAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    if (!product || !RoleUtil::isEligibleProductInventoryInfoRead())
        return {};
    // A product with tracked inventory shows its formatted quantity. An untracked one shows only
    // its unit, such as "box", or nothing if it has no unit.
    if (product->isTrackInventory)
        return product->formattedQuantity();
    return product->unit ? product->unit->name : QString();
}

bool CTProductListViewController::shouldShowBundleStockAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    return product && product->isBundle;
}

bool CTProductListViewController::hasStockAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    return product && product->hasStock();
}

bool CTProductListViewController::isArchiveAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    return product && product->isArchive;
}

// --- Picking and creating --------------------------------------------------------------------

void CTProductListViewController::productDidSelectAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    if (!product)
        return;
    // delegate_ turns null by itself when the receiver is destroyed, and the cast also gives null
    // for an object that does not declare the interface. In both cases the pick is dropped
    // silently.
    if (auto* delegate = qobject_cast<CTProductListViewControllerDelegate*>(delegate_.data()))
        delegate->productDidSelect(product);
}

void CTProductListViewController::productShouldCreateNew()
{
    openProductForm(QString());
}

void CTProductListViewController::productShouldCreateNewWithName(const QString& name)
{
    openProductForm(name);
}

// Type 0 passes true and any other type, such as 1, passes false. Since type_ starts at 0, a
// picker that was never given a type counts as a sales one. The last argument makes this
// controller the form's delegate, so the new product comes back to createdProduct().
void CTProductListViewController::openProductForm(const QString& name)
{
    // A sales picker creates a product that is sold; any other one a product that is bought.
    Router::gotoNewProductForm(this, name, type_ == 0, this);
}

// The picker opens the form only for new products, so an update needs no answer here.
void CTProductListViewController::updatedProduct(const std::shared_ptr<Product>&) {}

void CTProductListViewController::createdProduct(const std::shared_ptr<Product>& product)
{
    if (!product)
        return;
    // Takes the same way out as a tapped row. list_ is not touched, so the new product does not
    // join the rows on screen through this call.
    if (auto* delegate = qobject_cast<CTProductListViewControllerDelegate*>(delegate_.data()))
        delegate->productDidSelect(product);
}
