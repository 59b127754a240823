/*
 * Fills the price card once, as the view loads, from the product and price number stored
 * beforehand; the card's close request comes back as a delegate call and dismisses the screen.
 */
#include "view_screens/products/product_price_view_controller.h"

#include "models/account.h"
#include "models/product.h"

#include <QVBoxLayout>

namespace {

// A missing account gives an empty text, so a product without one still fills the card.
QString longNameOf(const std::shared_ptr<Account>& account)
{
    return account ? account->longName() : QString();
}

}  // namespace

ProductPriceViewController::ProductPriceViewController(QWidget* parent) : BaseViewController(parent)
{
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

ProductPriceViewController::~ProductPriceViewController() = default;

void ProductPriceViewController::initWithProduct(const std::shared_ptr<Product>& product, qint64 productPrice)
{
    product_ = product;
    productPrice_ = productPrice;
}

void ProductPriceViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ProductPriceView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDelegate(this);
    layout->addWidget(mView_);
    // Without a product the card stays unfilled, but its delegate is already set, so it can still
    // ask to be closed.
    if (!product_)
        return;
    const QString track = longNameOf(product_->trackAccount);
    // A number other than 0 or 1, such as the initial -1, matches neither branch, and no price or
    // account text is set.
    if (productPrice_ == kBuyingPrice)
        mView_->setBuyingProductWithPrice(product_->formattedBuyingPrice(), longNameOf(product_->buyAccount), track);
    else if (productPrice_ == kSellingPrice)
        mView_->setSellingProductWithPrice(product_->formattedSellingPrice(), longNameOf(product_->sellAccount), track);
    // The product's own tracking decides last, whatever the tracking account's text.
    mView_->setTrackVisible(product_->isTrackInventory);
}

void ProductPriceViewController::productPriceShouldDismiss()
{
    dismissViewController(true);
}
