/*
 * Loads one product's warehouse rows and serves them to its view as the data source. The answer
 * lands in the shared product record, so the callback only triggers a reload and the row methods
 * read straight from that record. The product must be set before the view loads, because
 * viewDidLoad() starts the request and fills the header.
 */
#include "view_screens/products/product_stock_info_view_controller.h"

#include "models/product.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "screens/product/product_view_model.h"

#include <QVBoxLayout>

ProductStockInfoViewController::ProductStockInfoViewController(QWidget* parent)
    : BaseViewController(parent), viewModel_(std::make_unique<ProductViewModel>())
{
}

ProductStockInfoViewController::~ProductStockInfoViewController() = default;

void ProductStockInfoViewController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // Null is ignored, so viewModel_ keeps a value and the load can use it unchecked.
    if (viewModel)
        viewModel_ = std::move(viewModel);
}

void ProductStockInfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView_ = BaseView::create<ProductStockInfoView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    mView_->setDataSource(this);
    layout->addWidget(mView_);
    setTitle(platform::localized("ProductDetail-StockInfo"));
    // The request shows its activity indicator in mView_, which must exist by now.
    getProductStockInfo();
    if (product_)
        mView_->setupDetailWithName(product_->name, product_->code, product_->status(), product_->formattedQuantity());
}

void ProductStockInfoViewController::getProductStockInfo()
{
    if (!product_)
        return;
    mView_->setActivityIndicatorVisible(true);
    // The callback uses mView_ through this screen, so it is passed through guarded(); a bare
    // lambda could run after the screen is gone.
    viewModel_->getProductStockInfoWithProduct(
        product_, platform::ui::guarded(this, [this](const std::shared_ptr<Product>&, const ProductViewModel::Error& error) {
            // Switched off before the error check, so a failed load does not leave the indicator
            // running.
            mView_->setActivityIndicatorVisible(false);
            if (error) {
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getProductStockInfo(); }),
                                 ErrorPresentation::inView(mView_, false));
                return;
            }
            // The answer refilled `product_` itself (or left its rows when it carried none).
            mView_->reloadData();
        }));
}

int ProductStockInfoViewController::numberOfWarehouses()
{
    return product_ ? int(product_->warehouseInventories.size()) : 0;
}

QString ProductStockInfoViewController::nameOfWarehouseAtIndex(int index)
{
    // value() gives a null row for an index outside the list, which ends as an empty name.
    const auto row = product_ ? product_->warehouseInventories.value(index) : nullptr;
    return row ? row->name : QString();
}

// "<quantity> <unit>", the unit always the product's.
QString ProductStockInfoViewController::stockOfWarehouseAtIndex(int index)
{
    const auto row = product_ ? product_->warehouseInventories.value(index) : nullptr;
    const QString unit = product_ && product_->unit ? product_->unit->name : QString();
    // Quantity "5" with unit "pcs" gives "5 pcs"; without a unit the space remains, as "5 ". One
    // arg() call fills both places, so a "%2" inside the quantity would not be replaced.
    return QStringLiteral("%1 %2").arg(row ? row->quantity : QString(), unit);
}
