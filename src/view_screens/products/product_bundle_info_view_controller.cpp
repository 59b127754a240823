/*
 * Feeds the bundle view from the product stored by setProduct(), answering each of the view's
 * questions by looking the component up again by index. Header and rows are filled once, when the
 * view loads, and setProduct() only stores the pointer, so the product must be set before that.
 * Without a product the screen has no rows and an unfilled header.
 */
#include "view_screens/products/product_bundle_info_view_controller.h"

#include "models/product.h"
#include "models/product_bundle.h"
#include "screens/shell/router.h"

#include <QVBoxLayout>

ProductBundleInfoViewController::ProductBundleInfoViewController(QWidget* parent) : BaseViewController(parent) {}

ProductBundleInfoViewController::~ProductBundleInfoViewController() = default;

void ProductBundleInfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ProductBundleInfoView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    mView_->setDelegate(this);
    layout->addWidget(mView_);
    // The reload comes after setDataSource(), because the view counts zero rows while it has no
    // source.
    mView_->reloadData();
    if (product_)
        mView_->setupDetailWithName(product_->name, product_->code, product_->bundleCost);
}

// Gives null when there is no product or the index is outside the list, since value() returns a
// default element there. With two components, index 2 gives null, and the callers turn that into
// an empty text or false.
std::shared_ptr<ProductBundle> ProductBundleInfoViewController::componentAt(int index) const
{
    return product_ ? product_->combinedBundles.value(index) : nullptr;
}

int ProductBundleInfoViewController::numberOfProducts()
{
    return product_ ? int(product_->combinedBundles.size()) : 0;
}

QString ProductBundleInfoViewController::nameOfProductAtIndex(int index)
{
    const auto item = componentAt(index);
    return item ? item->productName : QString();
}

QString ProductBundleInfoViewController::quantityOfProductAtIndex(int index)
{
    const auto item = componentAt(index);
    return item ? item->formattedQuantity() : QString();
}

QString ProductBundleInfoViewController::amountOfProductAtIndex(int index)
{
    const auto item = componentAt(index);
    return item ? item->amount : QString();
}

std::optional<bool> ProductBundleInfoViewController::shouldShowQtyOfProductAtIndex(int index)
{
    const auto item = componentAt(index);
    // Always carries a value, unlike the interface's default, so the view sets the quantity line
    // for every row, and a row reused from a cost account shows it again for a product.
    return item && item->isTypeProduct();
}

bool ProductBundleInfoViewController::shouldEnableSeeDetailOfProductAtIndex(int index)
{
    const auto item = componentAt(index);
    return item && item->isTypeProduct();
}

// A cost account, or a product without a usable identifier, opens nothing.
void ProductBundleInfoViewController::shouldOpenProductDetailOfItemAtIndex(int index)
{
    const auto item = componentAt(index);
    if (!item || !item->isTypeProduct())
        return;
    const qint64 productID = item->productIdentifier();
    if (productID == 0)
        return;
    // The detail receives a product made from the identifier alone, not the component's name or
    // amount.
    Router::gotoProductDetailView(this, Product::initWithID(productID));
}
