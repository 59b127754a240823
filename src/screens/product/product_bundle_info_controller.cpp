/*
 * Fills a read-only screen with the components of a bundle product. Loading builds the widgets,
 * wires up the table, copies the product into the header and then loads the rows. The controller
 * is the table's data source and delegate, so drawing and tapping a row lead back to the getters
 * by index, which look the component up in product_ through componentAt. The table takes the
 * height of its content, which leaves the scrolling to the outer scroll view. The product has to
 * be set before loading, because the header is filled once, in viewDidLoad.
 */
#include "screens/product/product_bundle_info_controller.h"

#include "components/lk_label.h"
#include "models/product.h"
#include "models/product_bundle.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/cells/new_product_bundle_info_cell.h"
#include "screens/product/product_screen_parts.h"
#include "screens/shell/router.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::IndexPath;
using platform::ui::TableView;

ProductBundleInfoController::ProductBundleInfoController(QWidget* parent) : ViewController(parent) {}

ProductBundleInfoController::~ProductBundleInfoController() = default;

void ProductBundleInfoController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Has to come first: the three steps after it use the labels and the table it creates, without
    // testing them for null.
    build();
    configTableView();
    setupData();
    reloadData();
}

void ProductBundleInfoController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::pageGroundColor());
    layout->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("vContent"));
    platform::ui::setBackgroundColor(content, UIColorExt::pageGroundColor());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, kPadding);
    column->setSpacing(0);

    const ProductScreenParts::Header header = ProductScreenParts::makeHeader(content);
    lblName_ = header.lblName;
    containerCode_ = ProductScreenParts::addHeaderLine(header, "containerCode", lblCode_, "lblCode");
    // Bound here because the member is default-built before the container exists.
    // setupDetailWithName later switches it by whether the code is empty.
    codeZero_ = ZeroHeightConstraint(containerCode_);
    ProductScreenParts::addHeaderFigure(header, lblBundleCostTitle_, "lblBundleCostTitle", lblBundleCost_, "lblBundleCost");
    lblBundleCostTitle_->setText(platform::localized("ProductBundle-Cost", "Product"));
    column->addWidget(header.header);
    column->addSpacing(kPaddingSmall);

    tableView_ = new TableView(content);
    tableView_->setObjectName(QStringLiteral("tableView"));
    // The list starts closed; the size handler connected in configTableView gives it its height
    // once there are rows.
    tableView_->setFixedHeight(0);
    column->addWidget(tableView_);

    lblFooter_ = new LKLabel(content, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblFooter_->setObjectName(QStringLiteral("lblFooter"));
    lblFooter_->setWordWrap(true);
    lblFooter_->setContentsMargins(kPadding, kPaddingSmall, kPadding, 0);
    lblFooter_->setText(platform::localized("ProductBundle-Footer", "Product"));
    column->addWidget(lblFooter_);
    // Takes up the spare height, so header, list and footer stay together at the top when they are
    // shorter than the screen.
    column->addStretch(1);
    scroll->setContentWidget(content);
    setTitle(platform::localized("ProductDetail-BundleInfo", "Product"));
}

void ProductBundleInfoController::configTableView()
{
    tableView_->registerCell<NewProductBundleInfoCell>();
    platform::ui::setBackgroundColor(tableView_->viewport(), UIColorExt::pageGroundColor());
    tableView_->setRowHeight(TableView::kAutomaticDimension);
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    tableView_->setScrollEnabled(false);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // The whole list shows without scrolling inside it.
    connect(tableView_, &platform::ui::ScrollView::contentSizeChanged, this,
            [this](const QSize& size) { tableView_->setFixedHeight(numberOfProducts() > 0 ? size.height() : 0); });
}

void ProductBundleInfoController::setupData()
{
    // Without a product the labels and codeZero_ stay as build() left them, and the row count
    // reads 0.
    if (!product_)
        return;
    setupDetailWithName(product_->name, product_->code, product_->bundleCost);
}

void ProductBundleInfoController::reloadData()
{
    tableView_->reloadData();
    // An empty list is closed here directly, so this does not depend on a content size signal
    // arriving.
    if (numberOfProducts() == 0)
        tableView_->setFixedHeight(0);
}

void ProductBundleInfoController::setupDetailWithName(const QString& name, const QString& code,
                                                      const QString& bundleCost)
{
    lblName_->setText(name);
    lblCode_->setText(code);
    lblBundleCost_->setText(bundleCost);
    // An empty code folds its header line to nothing; a code that has text unfolds it, so the same
    // call serves both ways.
    codeZero_.setInstalled(code.isEmpty());
}

int ProductBundleInfoController::heightTableView() const
{
    // There is no table until build() has run, so a caller that asks earlier gets 0.
    return tableView_ ? tableView_->height() : 0;
}

namespace {

// The one place that checks a row index. With three components, 0 to 2 give an entry, while -1 and
// 3 give null, as does a missing product. A null entry inside the list looks the same to the
// callers, which test the pointer before they read it.
std::shared_ptr<ProductBundle> componentAt(const std::shared_ptr<Product>& product, int index)
{
    if (!product || index < 0 || index >= product->combinedBundles.size())
        return nullptr;
    return product->combinedBundles.at(index);
}

}  // namespace

int ProductBundleInfoController::numberOfProducts() const
{
    return product_ ? int(product_->combinedBundles.size()) : 0;
}

QString ProductBundleInfoController::nameOfProductAtIndex(int index) const
{
    const auto item = componentAt(product_, index);
    return item ? item->productName : QString();
}

QString ProductBundleInfoController::quantityOfProductAtIndex(int index) const
{
    const auto item = componentAt(product_, index);
    return item ? item->formattedQuantity() : QString();
}

QString ProductBundleInfoController::amountOfProductAtIndex(int index) const
{
    const auto item = componentAt(product_, index);
    return item ? item->amount : QString();
}

bool ProductBundleInfoController::shouldShowQtyOfProductAtIndex(int index) const
{
    const auto item = componentAt(product_, index);
    return item && item->isTypeProduct();
}

bool ProductBundleInfoController::shouldEnableSeeDetailOfProductAtIndex(int index) const
{
    // The link follows the component's type alone; the identifier is looked at when the row is
    // tapped.
    return shouldShowQtyOfProductAtIndex(index);
}

// A product component opens its own detail; an account, or a product without an identifier, nothing.
void ProductBundleInfoController::shouldOpenProductDetailOfItemAtIndex(int index)
{
    const auto item = componentAt(product_, index);
    if (!item || !item->isTypeProduct())
        return;
    const qint64 productID = item->productIdentifier();
    if (productID == 0)
        return;
    Router::gotoProductDetail(this, productID);
}

int ProductBundleInfoController::numberOfRowsInSection(TableView*, int)
{
    return numberOfProducts();
}

platform::ui::TableViewCell* ProductBundleInfoController::cellForRowAtIndexPath(TableView* tableView,
                                                                                const IndexPath& indexPath)
{
    auto* cell = tableView->dequeueCell<NewProductBundleInfoCell>(indexPath);
    const int row = indexPath.row;
    cell->configureCellWithName(nameOfProductAtIndex(row), quantityOfProductAtIndex(row), amountOfProductAtIndex(row),
                                shouldEnableSeeDetailOfProductAtIndex(row));
    // Set for every row, shown or hidden, so a cell that comes round again from an account row
    // gets its quantity back.
    cell->setQtyVisible(shouldShowQtyOfProductAtIndex(row));
    return cell;
}

void ProductBundleInfoController::didSelectRowAtIndexPath(TableView* tableView, const IndexPath& indexPath)
{
    // Deselected before anything opens, so the row is not left highlighted, also when it is an
    // account that leads nowhere.
    tableView->deselectRowAtIndexPath(indexPath);
    shouldOpenProductDetailOfItemAtIndex(indexPath.row);
}
