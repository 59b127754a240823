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

CTProductListViewController::CTProductListViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<CTProductViewModel>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<CTProductListView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    mView_->setScrollDelegate(this);
    layout->addWidget(mView_);
}

CTProductListViewController::~CTProductListViewController() = default;

void CTProductListViewController::initWithWarehouseID(std::optional<qint64> warehouseID, qint64 type)
{
    warehouseID_ = warehouseID;
    type_ = type;
}

void CTProductListViewController::setViewModel(std::unique_ptr<CTProductViewModel> viewModel)
{
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void CTProductListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(platform::localized("Select-Product"));
    send(false, productList_.refresh());
}

// --- Grouping --------------------------------------------------------------------------------

void CTProductListViewController::groupByAlphabet(const Products& products, QStringList* alphabets,
                                                  QList<Products>* groups)
{
    Products named;
    for (const std::shared_ptr<Product>& product : products)
        if (product && !product->name.isEmpty())
            named.append(product);
    const auto nameOf = [](const std::shared_ptr<Product>& product) { return product->name; };
    *alphabets = AlphabetUtil::alphabetWithArray(named, nameOf);
    groups->clear();
    for (const QString& letter : *alphabets)
        groups->append(AlphabetUtil::filterWithArray(named, nameOf, letter));
}

void CTProductListViewController::regroup(bool search)
{
    if (search)
        groupByAlphabet(searchingList_.rows(), &searchingAlphabets_, &searchingPerAlphabet_);
    else
        groupByAlphabet(productList_.rows(), &productAlphabets_, &productsPerAlphabet_);
}

// --- Requests --------------------------------------------------------------------------------

void CTProductListViewController::send(bool search, const PagedListState::Request& request)
{
    mView_->setActivityIndicatorVisible(true);
    viewModel_->getProductsOnPage(
        request.page, type_, request.keyword, warehouseID_,
        platform::ui::guarded(this, [this, search, request](const Products& products,
                                                           const CTProductViewModel::Error& error) {
            applyAnswer(search, request, products, error);
        }));
}

void CTProductListViewController::applyAnswer(bool search, const PagedListState::Request& request,
                                              const Products& products, const CTProductViewModel::Error& error)
{
    List& list = listOf(search);
    const bool shown = search == isSearching_;
    if (error) {
        if (!list.failed(request.ticket, *error))
            return;
        mView_->setActivityIndicatorVisible(false);
        if (!shown)
            return;
        showErrorMessage(
            *error,
            [this, search] {
                send(search, listOf(search).retry());
            },
            ErrorPresentation::inView(mView_, list.emptyView()));
        return;
    }
    const PagedListState::Answer answer = list.answered(request.ticket, products);
    if (answer == PagedListState::Answer::Dropped)
        return;
    mView_->setActivityIndicatorVisible(false);
    regroup(search);
    if (!shown)
        return;
    const bool emptyFirstPage = answer == PagedListState::Answer::Replace && products.isEmpty();
    mView_->setHasReachedEndOfPage(list.isEndOfList());
    mView_->setInfiniteScrollViewEnabled(!list.isEndOfList());
    mView_->reloadData();
    if (emptyFirstPage && search) {
        mView_->showCreateProductWithName(true);
        mView_->showNoResultFoundView();
    } else if (emptyFirstPage) {
        mView_->showEmptyViewWithImage(UIImageExt::imageNamed(QStringLiteral("NoResultFound")),
                                       platform::localized("EmptyTitle-General"), QString());
    }
}

// --- Search and paging -----------------------------------------------------------------------

void CTProductListViewController::productShouldSearchWithKeyword(const QString& keyword)
{
    if (keyword.isEmpty())
        return;
    isSearching_ = true;
    mView_->showCreateProductWithName(false);
    send(true, searchingList_.search(keyword));
}

void CTProductListViewController::productDidFinishSearching()
{
    isSearching_ = false;
    mView_->setHasReachedEndOfPage(productList_.isEndOfList());
    mView_->setInfiniteScrollViewEnabled(!productList_.isEndOfList());
    mView_->showCreateProductWithName(false);
    mView_->hideEmptyView();
    mView_->reloadData();
}

void CTProductListViewController::scrollScreenShouldRefresh(BaseScrollScreenView*)
{
    send(isSearching_, listOf(isSearching_).refresh());
}

void CTProductListViewController::scrollScreenShouldLoadMore(BaseScrollScreenView*)
{
    if (const std::optional<PagedListState::Request> next = listOf(isSearching_).loadMore()) {
        send(isSearching_, *next);
        return;
    }
    mView_->setActivityIndicatorVisible(false);
    if (listOf(isSearching_).isEndOfList())
        mView_->setInfiniteScrollViewEnabled(false);
}

// --- Rows ------------------------------------------------------------------------------------

std::shared_ptr<Product> CTProductListViewController::productAt(int section, int row) const
{
    const QList<Products>& all = groups();
    if (section < 0 || section >= all.size())
        return nullptr;
    const Products& group = all.at(section);
    return row >= 0 && row < group.size() ? group.at(row) : nullptr;
}

int CTProductListViewController::numberOfAlphabets()
{
    return int(alphabets().size());
}

QString CTProductListViewController::letterOfAlphabetAtSection(int section)
{
    return alphabets().value(section);
}

int CTProductListViewController::numberOfProductsAtSection(int section)
{
    return section >= 0 && section < groups().size() ? int(groups().at(section).size()) : 0;
}

QString CTProductListViewController::nameOfProductAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
    return product ? product->name : QString();
}

QString CTProductListViewController::priceLine(const char* captionKey, const QString& price)
{
    return price.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(platform::localized(captionKey), price);
}

QString CTProductListViewController::buyingPriceOfProductAtIndexPath(int section, int row)
{
    const std::shared_ptr<Product> product = productAt(section, row);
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

void CTProductListViewController::openProductForm(const QString& name)
{
    // A sales picker creates a product that is sold; any other one a product that is bought.
    Router::gotoNewProductForm(this, name, type_ == 0, this);
}

void CTProductListViewController::updatedProduct(const std::shared_ptr<Product>&) {}

void CTProductListViewController::createdProduct(const std::shared_ptr<Product>& product)
{
    if (!product)
        return;
    if (auto* delegate = qobject_cast<CTProductListViewControllerDelegate*>(delegate_.data()))
        delegate->productDidSelect(product);
}
