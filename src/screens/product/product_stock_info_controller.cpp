/*
 * Lists the stock of one product by warehouse under a header. Loading builds the widgets, fills
 * the header from the product, connects the table and then sends the request. No rows are copied:
 * the table asks this class, which reads the product's warehouseInventories each time, so rows
 * already in the product can show before the answer and a reload is enough after it. isCallingApi_
 * spans a request from start to answer.
 */
#include "screens/product/product_stock_info_controller.h"

#include "components/lk_label.h"
#include "models/product.h"
#include "models/unit.h"
#include "models/warehouse_inventory.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/new_product_stock_info_cell.h"
#include "screens/product/product_screen_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

// Starts with a real view model, so an opener need not supply one.
ProductStockInfoController::ProductStockInfoController(QWidget* parent)
    : BaseViewController(parent), productVM_(std::make_unique<ProductViewModel>())
{
}

ProductStockInfoController::~ProductStockInfoController() = default;

void ProductStockInfoController::setViewModel(std::unique_ptr<ProductViewModel> viewModel)
{
    // Null is ignored and the present view model kept, so productVM_ can be used without a check
    // when the request is sent.
    if (viewModel)
        productVM_ = std::move(viewModel);
}

void ProductStockInfoController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    setupData();
    configTableView();
    // Comes last because the answer reloads tableView_, which must be built and connected by then.
    getProductStockInfoWithProduct();
}

void ProductStockInfoController::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    platform::ui::setBackgroundColor(this, UIColorExt::pageGroundColor());

    const ProductScreenParts::Header header = ProductScreenParts::makeHeader(this);
    lblName_ = header.lblName;
    containerCode_ = ProductScreenParts::addHeaderLine(header, "containerCode", lblCode_, "lblCode");
    containerStatus_ = ProductScreenParts::addHeaderLine(header, "containerStatus", lblStatus_, "lblStatus");
    // The constraints can only be bound once their boxes exist, and must be bound before setupData
    // switches them.
    codeZero_ = ZeroHeightConstraint(containerCode_);
    statusZero_ = ZeroHeightConstraint(containerStatus_);
    ProductScreenParts::addHeaderFigure(header, lblStockInfoTitle_, "lblStockInfoTitle", lblStockInfo_, "lblStockInfo");
    column->addWidget(header.header);
    column->addSpacing(kPaddingSmall);

    tableView_ = new TableView(this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    column->addWidget(tableView_, 1);
}

void ProductStockInfoController::setupData()
{
    lblStockInfoTitle_->setText(platform::localized("ProductStockInfo-TotalStock", "Product"));
    setTitle(platform::localized("ProductDetail-StockInfo", "Product"));
    // The title and the caption do not depend on the product, so they are set before this return
    // and appear even without one.
    if (!product_)
        return;
    setupDetailWithName(product_->name, product_->code, product_->status(), product_->formattedQuantity());
}

void ProductStockInfoController::setupDetailWithName(const QString& name, const QString& code, const QString& status,
                                                     const QString& stock)
{
    lblName_->setText(name);
    lblCode_->setText(code);
    lblStatus_->setText(status);
    lblStockInfo_->setText(stock);
    containerStatus_->setHidden(status.isEmpty());
    // An empty text collapses its box so that no blank line stays in the header. With the code
    // "A1" and an empty status, codeZero_ is off and statusZero_ is on, which isCodeCollapsed and
    // isStatusCollapsed report.
    codeZero_.setInstalled(code.isEmpty());
    statusZero_.setInstalled(status.isEmpty());
}

void ProductStockInfoController::configTableView()
{
    // The cell class has to be registered before the table asks for rows, since
    // cellForRowAtIndexPath dequeues by that class.
    tableView_->registerCell<NewProductStockInfoCell>();
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::pageGroundColor());
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
}

void ProductStockInfoController::getProductStockInfoWithProduct()
{
    // A second call during a request returns at once, and so does a call without a product, which
    // leaves the flag untouched.
    if (isCallingApi_ || !product_)
        return;
    isCallingApi_ = true;
    productVM_->getProductStockInfoWithProduct(
        product_, platform::ui::guarded(this, [this](const std::shared_ptr<Product>&, const ProductViewModel::Error& error) {
            // Cleared before the error is looked at, since the retry calls this same method and
            // would stop at its first check if the flag were still set.
            isCallingApi_ = false;
            if (error) {
                // The retry captures this, as the answer does, so it is wrapped in guarded too.
                // Returning here skips the reload and leaves the table as it was.
                showErrorMessage(*error, platform::ui::guarded(this, [this] { getProductStockInfoWithProduct(); }));
                return;
            }
            // The answer refilled `product_` itself (or left its rows when it carried none).
            tableView_->reloadData();
        }));
}

int ProductStockInfoController::numberOfWarehouses() const
{
    // Without a product there are no rows, so a positive count also proves that product_ is set.
    // The index checks below rely on that.
    return product_ ? int(product_->warehouseInventories.size()) : 0;
}

QString ProductStockInfoController::nameOfWarehouseAtIndex(int index) const
{
    // With three warehouses the valid indexes are 0 to 2, and 3 or -1 gives an empty name. The
    // entry itself may also be null, which is checked after the lookup.
    if (index < 0 || index >= numberOfWarehouses())
        return QString();
    const auto& row = product_->warehouseInventories.at(index);
    return row ? row->name : QString();
}

// "<quantity> <unit>", the unit always the product's; empty when both are.
QString ProductStockInfoController::stockOfWarehouseAtIndex(int index) const
{
    QString quantity;
    // An index out of range or a null entry leaves the quantity empty instead of failing.
    if (index >= 0 && index < numberOfWarehouses())
        if (const auto& row = product_->warehouseInventories.at(index))
            quantity = row->quantity;
    // Both the product and its unit may be null. A quantity of "12" with the unit "kg" becomes "12
    // kg".
    const QString unit = product_ && product_->unit ? product_->unit->name : QString();
    if (quantity.isEmpty() && unit.isEmpty())
        return QString();
    return quantity + QLatin1Char(' ') + unit;
}

int ProductStockInfoController::numberOfRowsInSection(TableView*, int)
{
    // The section is ignored, as all warehouses form a single list.
    return numberOfWarehouses();
}

platform::ui::TableViewCell* ProductStockInfoController::cellForRowAtIndexPath(TableView* tableView,
                                                                               const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewProductStockInfoCell>(indexPath);
    // Both texts are set each time, even when empty, because a dequeued cell may still hold those
    // of another row.
    cell->configureCellWithWarehouse(nameOfWarehouseAtIndex(indexPath.row), stockOfWarehouseAtIndex(indexPath.row));
    return cell;
}
