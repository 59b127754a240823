/*
 * Lays out a header over a table and stores no stock data itself. The header texts are pushed in
 * through setupDetailWithName(), while the table pulls its rows from the data source, so changed
 * warehouses need a call to reloadData(). The constructor builds nothing: initialization() makes
 * the labels and the table, and must have run before either call.
 */
#include "view_screens/products/product_stock_info_view.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/product_screen_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_stock_info_cell.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
// Registration and dequeuing must use this same name, since the dequeued cell is cast to its class
// without a check.
const QString kStockCell = QStringLiteral("ProductStockInfoCell");
}

ProductStockInfoView::ProductStockInfoView(QWidget* parent) : BaseScreenView(parent) {}

void ProductStockInfoView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const ProductScreenParts::Header header = ProductScreenParts::makeHeader(this);
    lblName = header.lblName;
    containerCode = ProductScreenParts::addHeaderLine(header, "containerCode", lblCode, "lblCode");
    containerStatus = ProductScreenParts::addHeaderLine(header, "containerStatus", lblStatus, "lblStatus");
    // The constraints take the containers that the two calls above return, so this order must
    // stay.
    heightCode_ = ZeroHeightConstraint(containerCode);
    heightStatus_ = ZeroHeightConstraint(containerStatus);
    ProductScreenParts::addHeaderFigure(header, lblStockInfoTitle, "lblStockInfoTitle", lblStockInfo, "lblStockInfo");
    column->addWidget(header.header);
    column->addSpacing(kPaddingSmall);

    tableView = new TableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    platform::ui::setBackgroundColor(tableView->viewport(), UIColorExt::solitudeBlueColor());
    tableView->registerCell<ProductStockInfoCell>(kStockCell);
    tableView->setRowHeight(TableView::kAutomaticDimension);
    tableView->setEstimatedRowHeight(TableView::kDefaultEstimatedRowHeight);
    // The view answers its own table here; the owner that supplies the figures is set separately
    // through this class's setDataSource().
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    tableView->setAllowsSelection(false);
    column->addWidget(tableView, 1);
    setupLocalization();
}

void ProductStockInfoView::setupLocalization()
{
    // The check lets this run before the label exists; the call at the end of initialization()
    // then sets the text.
    if (lblStockInfoTitle)
        lblStockInfoTitle->setText(platform::localized("ProductStockInfo-TotalStock"));
}

void ProductStockInfoView::setupDetailWithName(const QString& name, const QString& code, const QString& status,
                                               const QString& stock)
{
    lblName->setText(name);
    lblCode->setText(code);
    lblStatus->setText(status);
    lblStockInfo->setText(stock);
    containerStatus->setHidden(status.isEmpty());
    // isCodeVisible() and isStatusVisible() read these constraints, so both are set anew on each
    // call. With code "A1" and an empty status, the first answers true and the second false.
    heightCode_.setInstalled(code.isEmpty());
    heightStatus_.setInstalled(status.isEmpty());
}

void ProductStockInfoView::reloadData()
{
    tableView->reloadData();
}

int ProductStockInfoView::numberOfRowsInSection(TableView*, int)
{
    ProductStockInfoViewDataSource* source = dataSource_.get();
    // A negative count is taken as zero, and a missing data source gives an empty table.
    return source ? std::max(0, source->numberOfWarehouses()) : 0;
}

platform::ui::TableViewCell* ProductStockInfoView::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = static_cast<ProductStockInfoCell*>(table->dequeueReusableCell(kStockCell, indexPath));
    // The owner is held weakly and may be gone. The plain base object then answers empty texts, so
    // a reused cell is still configured and does not keep its earlier ones.
    ProductStockInfoViewDataSource fallback;
    ProductStockInfoViewDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    cell->configureCellWithWarehouse(source->nameOfWarehouseAtIndex(indexPath.row),
                                     source->stockOfWarehouseAtIndex(indexPath.row));
    return cell;
}
