/*
 * Builds the bundle page in initialization(), then fills it in two ways: setupDetailWithName()
 * pushes the header texts in, while reloadData() makes the table pull its rows from the data
 * source. The view is the table's own data source and delegate and passes questions on by row
 * index, so it keeps no component data. A tap leaves the same way, as an index given to the
 * delegate. Either partner may be absent: the table is then empty, or the tap goes nowhere.
 */
#include "view_screens/products/product_bundle_info_view.h"

#include "components/detail_screen_parts.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/product_screen_parts.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/cells/product_bundle_info_cell.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {
const QString kBundleCell = QStringLiteral("ProductBundleInfoCell");
}

ProductBundleInfoView::ProductBundleInfoView(QWidget* parent) : BaseScreenView(parent) {}

void ProductBundleInfoView::initialization()
{
    BaseScreenView::initialization();
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::solitudeBlueColor());
    auto* page = new QWidget;
    platform::ui::setBackgroundColor(page, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, kPaddingMedium);
    column->setSpacing(kPaddingSmall);

    // The header helpers fill the label members handed to them; setupDetailWithName() uses those
    // labels unchecked, so it may run only after this.
    const ProductScreenParts::Header header = ProductScreenParts::makeHeader(page);
    lblName = header.lblName;
    containerCode = ProductScreenParts::addHeaderLine(header, "containerCode", lblCode, "lblCode");
    heightCode_ = ZeroHeightConstraint(containerCode);
    ProductScreenParts::addHeaderFigure(header, lblBundleCostTitle, "lblBundleCostTitle", lblBundleCost,
                                        "lblBundleCost");
    column->addWidget(header.header);

    tableView = DetailScreenParts::makeFittedTable(page, this, this);
    tableView->registerCell<ProductBundleInfoCell>(kBundleCell);
    column->addWidget(tableView);

    auto* footer = new LKLabel(page, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    footer->setObjectName(QStringLiteral("lblFooter"));
    footer->setWordWrap(true);
    footer->setContentsMargins(kPadding, 0, kPadding, 0);
    footer->setText(platform::localized("ProductBundle-Footer"));
    column->addWidget(footer);
    // The stretch takes the height left over on a short page, which keeps header, table and footer
    // together at the top.
    column->addStretch(1);
    scroll->setContentWidget(page);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    setupLocalization();
}

void ProductBundleInfoView::setupLocalization()
{
    // The label is null until initialization() has built the header, so an earlier call does
    // nothing.
    if (lblBundleCostTitle)
        lblBundleCostTitle->setText(platform::localized("ProductBundle-Cost"));
}

void ProductBundleInfoView::setupDetailWithName(const QString& name, const QString& code, const QString& bundleCost)
{
    lblName->setText(name);
    lblCode->setText(code);
    lblBundleCost->setText(bundleCost);
    // The constraint is set both ways on every call, so a later product with a code brings the
    // line back: an empty code installs it and isCodeVisible() turns false, a code such as "A1"
    // removes it.
    heightCode_.setInstalled(code.isEmpty());
}

void ProductBundleInfoView::reloadData()
{
    tableView->reloadData();
    // Read after the reload, so that the height follows the new rows and not the previous ones.
    tableView->setFixedHeight(tableView->contentSize().height());
}

int ProductBundleInfoView::numberOfRowsInSection(TableView*, int)
{
    ProductBundleInfoViewDataSource* source = dataSource_.get();
    // A negative count from the owner becomes zero rows: -1 gives 0, 3 stays 3.
    return source ? std::max(0, source->numberOfProducts()) : 0;
}

platform::ui::TableViewCell* ProductBundleInfoView::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // The cast holds because initialization() registers ProductBundleInfoCell under this same
    // identifier; change the two together.
    auto* cell = static_cast<ProductBundleInfoCell*>(table->dequeueReusableCell(kBundleCell, indexPath));
    // A plain base object answers with the interface's defaults when the owner is gone, so the
    // calls below need no null checks.
    ProductBundleInfoViewDataSource fallback;
    ProductBundleInfoViewDataSource* source = dataSource_.get() ? dataSource_.get() : &fallback;
    const int row = indexPath.row;
    cell->configureCellWithName(source->nameOfProductAtIndex(row), source->quantityOfProductAtIndex(row),
                                source->amountOfProductAtIndex(row), source->shouldEnableSeeDetailOfProductAtIndex(row));
    // No value means the owner has no opinion, and the row's quantity line is then left untouched.
    if (const std::optional<bool> shows = source->shouldShowQtyOfProductAtIndex(row))
        cell->setQtyVisible(*shows);
    return cell;
}

void ProductBundleInfoView::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    if (ProductBundleInfoViewDelegate* told = delegate_.get())
        told->shouldOpenProductDetailOfItemAtIndex(indexPath.row);
}
