/*
 * Shows a product head above a table of its transactions, both inside one scrolling page. The view
 * is the table's data source and delegate and keeps no transactions itself: row counts and cell
 * contents are asked of its own data source by index, and a selected row goes to its delegate as
 * an index. Head and rows are refreshed separately, through setupDetailWithName() and
 * reloadData(), so an owner whose product changes calls both.
 */
#include "view_screens/products/product_detail_transaction_view.h"

#include "components/detail_screen_parts.h"
#include "components/lk_label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_transaction_cell.h"
#include "view_screens/products/product_view_parts.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
const QString kTransactionCell = QStringLiteral("transactionCell");
}

ProductDetailTransactionView::ProductDetailTransactionView(QWidget* parent) : BaseScrollScreenView(parent) {}

void ProductDetailTransactionView::initialization()
{
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::solitudeBlueColor());
    auto* page = new QWidget;
    platform::ui::setBackgroundColor(page, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPaddingSmall);

    const ProductHeaderParts header =
        makeProductHeader(page, kPictureSize, [this] { imageDidClick(); });
    imgProduct = header.imgProduct;
    lblName = header.lblName;
    containerCode = header.containerCode;
    lblCode = header.lblCode;
    containerStatus = header.containerStatus;
    lblStatus = header.lblStatus;
    heightCode_ = ZeroHeightConstraint(containerCode);
    heightStatus_ = ZeroHeightConstraint(containerStatus);
    column->addWidget(header.containerHeader);

    tableView = DetailScreenParts::makeFittedTable(page, this, this);
    // The cell type must be registered before the table first asks for a row, as
    // cellForRowAtIndexPath() dequeues by this identifier.
    tableView->registerCell<ProductTransactionCell>(kTransactionCell);
    column->addWidget(tableView);
    column->addStretch(1);
    scroll->setContentWidget(page);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    BaseScrollScreenView::initialization();
    // Comes last because it writes to the header labels and constraints made above; the empty
    // texts collapse the code and archive lines until real data arrives.
    setupDetailWithName({}, {}, {}, QUrl());
}

void ProductDetailTransactionView::setupDetailWithName(const QString& name, const QString& code,
                                                       const QString& status, const QUrl& image)
{
    lblName->setText(name);
    lblCode->setText(code);
    lblStatus->setText(status);
    // An empty text installs the zero-height constraint and so closes the gap; the next non-empty
    // text removes it. The code is shown as handed in, without a caption in front.
    heightCode_.setInstalled(code.isEmpty());
    heightStatus_.setInstalled(status.isEmpty());
    imgProduct->showImageWithURL(image);
}

void ProductDetailTransactionView::reloadData()
{
    tableView->reloadData();
}

void ProductDetailTransactionView::imageDidClick()
{
    if (ProductDetailTransactionViewDelegate* told = delegate_.get())
        told->productDetailTransactionViewDidSelectImage();
}

int ProductDetailTransactionView::numberOfRowsInSection(TableView*, int)
{
    ProductDetailTransactionViewDataSource* source = dataSource_.get();
    // With no data source the table is empty, and a negative count is raised to 0, so -1 gives no
    // rows.
    return source ? std::max(0, source->numberOfTransactions()) : 0;
}

platform::ui::TableViewCell* ProductDetailTransactionView::cellForRowAtIndexPath(TableView* table,
                                                                                 const IndexPath& indexPath)
{
    // The cast relies on kTransactionCell being registered with ProductTransactionCell and no
    // other type.
    auto* cell = static_cast<ProductTransactionCell*>(table->dequeueReusableCell(kTransactionCell, indexPath));
    // Stands in if the data source has gone by the time a cell is requested, so the row is filled
    // with the interface's default answers instead of dereferencing null. It lives only for this
    // call.
    ProductDetailTransactionViewDataSource fallback;
    ProductDetailTransactionViewDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    const int row = indexPath.row;
    cell->configureCellWithTransaction(source->titleOfTransactionAtIndex(row),
                                       source->isTransactionAvailableAtIndex(row),
                                       source->stockOfTransactionAtIndex(row));
    return cell;
}

int ProductDetailTransactionView::heightForHeaderInSection(TableView*, int)
{
    return 0;
}

int ProductDetailTransactionView::heightForFooterInSection(TableView*, int)
{
    return 0;
}

void ProductDetailTransactionView::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // Clears the highlight before the delegate is told, so the row does not stay selected if the
    // delegate opens another screen or there is no delegate.
    table->deselectRowAtIndexPath(indexPath);
    if (ProductDetailTransactionViewDelegate* told = delegate_.get())
        told->transactionDidSelectAtIndex(indexPath.row);
}
