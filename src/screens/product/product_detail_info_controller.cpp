/*
 * Builds the product information page and fills it with values that its container hands over. The
 * container stores the product with setProduct() and passes display strings to setupDetail(); the
 * two are independent, as the strings fill the labels while the product serves the taps. Blocks
 * collapse through zero-height constraints, and placePairs() then decides how the two boxes of a
 * row share its width. The widgets exist only once viewDidLoad() has run, so detail values passed
 * earlier are dropped. Pictures arrive asynchronously and are matched against the address asked
 * for last.
 */
#include "screens/product/product_detail_info_controller.h"

#include "components/base_screen_view.h"
#include "components/lk_label.h"
#include "components/web_address.h"
#include "models/product.h"
#include "models/unit.h"
#include "platform/localization.h"
#include "platform/ui/guarded.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "screens/product/product_bundle_info_controller.h"
#include "screens/product/product_price_controller.h"
#include "screens/product/product_routes.h"
#include "screens/product/product_stock_info_controller.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPictureBorder = 3;

LKLabel* titleLabel(QWidget* parent, const char* name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

LKLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor()));
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

// A white box holding a title over a value.
QWidget* figureBox(QWidget* parent, const char* name, LKLabel*& title, const char* titleName, LKLabel*& value,
                   const char* valueName)
{
    auto* box = new QWidget(parent);
    // The object name is the key that box() and isCollapsed() search by, so renaming a box here
    // changes what they find.
    box->setObjectName(QLatin1String(name));
    platform::ui::setBackgroundColor(box, Qt::white);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    column->setSpacing(kPaddingTiny);
    // title and value refer to the caller's pointers, so the new labels land directly in the
    // controller's fields, while the box owns them as its Qt children.
    title = titleLabel(box, titleName);
    value = valueLabel(box, valueName);
    column->addWidget(title);
    column->addWidget(value);
    return box;
}

// Replaces the whole style, not just the colour. Size code 3 and regular weight repeat those in
// valueLabel(); if the two drift apart, a figure changes its look as soon as setupDetail() runs.
void setLinkColor(LKLabel* label, const QColor& color)
{
    LKLabelStyle style = LKLabelStyle::forSizeCode(3, LabelWeight::Regular, color);
    label->applyStyle(style);
}

}  // namespace

ProductDetailInfoController::ProductDetailInfoController(QWidget* parent) : BaseViewController(parent) {}

ProductDetailInfoController::~ProductDetailInfoController() = default;

// The order matters: setupData() attaches taps to widgets that build() creates and calls
// setupDetail(), which needs the labels. The fixed titles come last and touch nothing that
// setupDetail() wrote.
void ProductDetailInfoController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    build();
    setupData();
    setupLocalization();
}

void ProductDetailInfoController::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scrollView_->viewport(), UIColorExt::pageGroundColor());
    layout->addWidget(scrollView_);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("vContent"));
    platform::ui::setBackgroundColor(content, UIColorExt::pageGroundColor());
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, kPadding, 0, kPadding);
    // The one-pixel gap lets the page ground show between the white boxes, which gives the thin
    // lines between them. The pairs use the same gap sideways.
    column->setSpacing(1);

    imgProduct_ = new platform::ui::ImageView(content, platform::ui::ImageView::ContentMode::ScaleAspectFill);
    imgProduct_->setObjectName(QStringLiteral("imgProduct"));
    imgProduct_->setFixedSize(kPictureSize, kPictureSize);
    column->addWidget(imgProduct_, 0, Qt::AlignHCenter);
    column->addSpacing(kPaddingSmall);

    lblName_ = new LKLabel(content, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor(), Qt::AlignHCenter));
    lblName_->setObjectName(QStringLiteral("lblName"));
    lblName_->setWordWrap(true);
    column->addWidget(lblName_);

    // Makes a box without a background around one centred line and adds it to the column at once,
    // so the order of the calls is the order on the page. The label comes back through the
    // reference.
    const auto centredBox = [&](const char* name, LKLabel*& label, const char* labelName) {
        auto* box = new QWidget(content);
        box->setObjectName(QLatin1String(name));
        auto* line = new QVBoxLayout(box);
        line->setContentsMargins(kPadding, kPaddingTiny, kPadding, kPaddingTiny);
        label = new LKLabel(box, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor(), Qt::AlignHCenter));
        label->setObjectName(QLatin1String(labelName));
        label->setWordWrap(true);
        line->addWidget(label);
        column->addWidget(box);
        return box;
    };
    containerCode_ = centredBox("containerCode", lblCode_, "lblCode");
    containerStatus_ = centredBox("containerStatus", lblStatus_, "lblStatus");
    column->addSpacing(kPaddingSmall);

    // Both boxes get stretch 1, so they split the row in halves as long as neither has its maximum
    // width cut. placePairs() relies on this: a box limited to width 0 leaves the whole row to its
    // neighbour.
    const auto pair = [&](QWidget*& left, QWidget*& right) {
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        row->addWidget(left, 1);
        row->addWidget(right, 1);
        column->addLayout(row);
    };
    containerTotalQty_ = figureBox(content, "containerTotalQty", lblTotalQTYTitle_, "lblTotalQTYTitle", lblTotalQTY_, "lblTotalQTY");
    containerAVGCost_ = figureBox(content, "containerAVGCost", lblAVGCostTitle_, "lblAVGCostTitle", lblAVGCost_, "lblAVGCost");
    pair(containerTotalQty_, containerAVGCost_);
    containerBuyingPrice_ = figureBox(content, "containerBuyingPrice", lblBuyingPriceTitle_, "lblBuyingPriceTitle",
                                      lblBuyingPrice_, "lblBuyingPrice");
    containerSellingPrice_ = figureBox(content, "containerSellingPrice", lblSellingPriceTitle_, "lblSellingPriceTitle",
                                       lblSellingPrice_, "lblSellingPrice");
    pair(containerBuyingPrice_, containerSellingPrice_);
    containerUnit_ = figureBox(content, "containerUnit", lblUnitTitle_, "lblUnitTitle", lblUnit_, "lblUnit");
    column->addWidget(containerUnit_);
    containerCategory_ = figureBox(content, "containerCategory", lblCategoryTitle_, "lblCategoryTitle", lblCategory_, "lblCategory");
    column->addWidget(containerCategory_);
    QWidget* description = figureBox(content, "containerDescription", lblDescriptionTitle_, "lblDescriptionTitle",
                                     lblDescription_, "lblDescription");
    column->addWidget(description);

    containerBundleInfo_ = new QWidget(content);
    containerBundleInfo_->setObjectName(QStringLiteral("containerBundleInfo"));
    platform::ui::setBackgroundColor(containerBundleInfo_, Qt::white);
    containerBundleInfo_->setCursor(Qt::PointingHandCursor);
    auto* bundleLine = new QHBoxLayout(containerBundleInfo_);
    bundleLine->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    lblBundleInfo_ = new LKLabel(containerBundleInfo_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::blueColor()));
    lblBundleInfo_->setObjectName(QStringLiteral("lblBundleInfo"));
    bundleLine->addWidget(lblBundleInfo_);
    column->addSpacing(kPaddingSmall);
    column->addWidget(containerBundleInfo_);
    column->addStretch(1);
    scrollView_->setContentWidget(content);

    // The constraints can only be made once their boxes exist. These assignments replace the
    // default members, so the visibility setters belong after the page has loaded.
    codeZero_ = ZeroHeightConstraint(containerCode_);
    statusZero_ = ZeroHeightConstraint(containerStatus_);
    totalQtyZero_ = ZeroHeightConstraint(containerTotalQty_);
    avgCostZero_ = ZeroHeightConstraint(containerAVGCost_);
    buyingZero_ = ZeroHeightConstraint(containerBuyingPrice_);
    sellingZero_ = ZeroHeightConstraint(containerSellingPrice_);
    heightBundleInfo_ = ZeroHeightConstraint(containerBundleInfo_);

    // The overlay is a child of the page itself and lies outside the layout, pinned to fill the
    // page. It therefore covers the scroll view without moving anything, and starts hidden until
    // showLoading().
    loadingView_ = BaseView::create<BaseScreenView>(this);
    loadingView_->setObjectName(QStringLiteral("loadingView"));
    platform::ui::setBackgroundColor(loadingView_, Qt::white);
    platform::ui::pin(loadingView_, platform::ui::fillParent());
    loadingView_->hide();
}

void ProductDetailInfoController::setupData()
{
    // Half the side as corner radius turns the square picture into a circle: 96 / 2 = 48. Masking
    // to the bounds is what cuts the image to that shape.
    platform::ui::Layer* circle = platform::ui::Layer::of(imgProduct_);
    circle->setMasksToBounds(true);
    circle->setCornerRadius(kPictureSize / 2.0);
    circle->setBorderColor(QColor(Qt::white));
    circle->setBorderWidth(kPictureBorder);

    // The recognizers are added once, and the conditions are tested at the moment of the tap.
    // setupDetail() can therefore run any number of times without adding or removing them.
    platform::ui::addTapRecognizer(lblBuyingPrice_, [this] { buyingPriceDidClick(); });
    platform::ui::addTapRecognizer(lblSellingPrice_, [this] { sellingPriceDidClick(); });
    platform::ui::addTapRecognizer(lblTotalQTY_, [this] {
        if (stockLinked_)
            stockInfoDidClick();
    });
    platform::ui::addTapRecognizer(containerBundleInfo_, [this] { bundleInfoDidClick(); });
    platform::ui::addTapRecognizer(imgProduct_, [this] { imageProductDidClick(); });

    // Puts the page into a blank state before the first product. The code is a single space, which
    // does not count as empty, so its line keeps its place; the empty status collapses, the bundle
    // link hides, and the placeholder picture shows.
    setupDetail(QString(), QStringLiteral(" "), QString(), QString(), QString(), QString(), QString(), QString(),
                QString(), QString(), QUrl(), false);

    // The page only reports the pull. The spinner is stopped by hideLoading(), so whoever handles
    // the delegate call has to end with it, after a failure as well.
    scrollView_->addPullToRefresh(platform::ui::guarded(this, [this] {
        if (ProductDetailInfoControllerDelegate* delegate = delegate_.get())
            delegate->pullToRefresh();
    }));
}

// These titles do not depend on the product, so they are set once. The word in front of the code
// is the exception: setupDetail() looks it up each time, because it shares a label with the value.
void ProductDetailInfoController::setupLocalization()
{
    const auto text = [](const char* key) { return platform::localized(key, "Product"); };
    lblTotalQTYTitle_->setText(text("ProductDetail-TotalQTY"));
    lblAVGCostTitle_->setText(text("ProductDetail-AverageCost"));
    lblBuyingPriceTitle_->setText(text("ProductDetail-BuyingPrice"));
    lblSellingPriceTitle_->setText(text("ProductDetail-SellingPrice"));
    lblUnitTitle_->setText(text("ProductDetail-Unit"));
    lblCategoryTitle_->setText(text("ProductDetail-Category"));
    lblDescriptionTitle_->setText(text("ProductDetail-Description"));
    lblBundleInfo_->setText(text("ProductDetail-BundleInfo"));
}

// Does nothing after the first load or before the page is built. raise() puts the overlay above
// its sibling widgets.
void ProductDetailInfoController::showLoading()
{
    if (!isFirstLoading_ || !loadingView_)
        return;
    loadingView_->show();
    loadingView_->raise();
    loadingView_->setActivityIndicatorVisible(true);
}

// isFirstLoading_ is read here but not changed; its owner clears it with setIsFirstLoading(). That
// has to happen after this call, since with the flag already false the overlay would stay on
// screen.
void ProductDetailInfoController::hideLoading()
{
    if (isFirstLoading_ && loadingView_) {
        loadingView_->setActivityIndicatorVisible(false);
        loadingView_->hide();
    }
    // This part runs for first and later loads alike. The checks cover a call before the page is
    // built and a scroll view without a refresh control.
    if (scrollView_)
        if (platform::ui::ScrollActionControl* refresh = scrollView_->pullToRefreshControl())
            refresh->stopAnimating();
}

// Empty and "-" mean different things here. An empty price disables its label, so its tap does
// nothing; "-" only turns the price grey and leaves it enabled. For the stock figure both remove
// the link. Empty category and description are shown as "-", while an empty code or status
// collapses its line.
void ProductDetailInfoController::setupDetail(const QString& name, const QString& code, const QString& status,
                                              const QString& totalQTY, const QString& unit, const QString& avgCost,
                                              const QString& buyingPrice, const QString& sellingPrice,
                                              const QString& category, const QString& description, const QUrl& imgURL,
                                              bool shouldShowBundleInfo)
{
    if (!lblName_)
        return;
    // A stock figure links to the stock per warehouse; "-" (no tracking) and nothing do not, also
    // after a refresh of a product that no longer tracks its stock.
    stockLinked_ = !totalQTY.isEmpty() && totalQTY != QStringLiteral("-");
    // Both branches are written each time, so a label that was a link for the previous values
    // loses its colour and cursor when the new ones have none.
    setLinkColor(lblTotalQTY_, stockLinked_ ? UIColorExt::blueColor() : UIColorExt::darkGreyColor());
    lblTotalQTY_->setCursor(stockLinked_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const auto priceColor = [](const QString& price) {
        return price == QStringLiteral("-") ? UIColorExt::darkGreyColor() : UIColorExt::blueColor();
    };
    setLinkColor(lblBuyingPrice_, priceColor(buyingPrice));
    setLinkColor(lblSellingPrice_, priceColor(sellingPrice));

    lblName_->setText(name);
    lblCode_->setText(platform::localized("ProductDetail-Code", "Product") + QStringLiteral(": ") + code);
    lblStatus_->setText(status);
    lblUnit_->setText(unit);
    // Figure and unit share one label: "12" and "pcs" read "12 pcs". The link test above looks at
    // the bare figure, because this joined text is never empty.
    lblTotalQTY_->setText(totalQTY + QLatin1Char(' ') + unit);
    lblAVGCost_->setText(avgCost);
    lblBuyingPrice_->setText(buyingPrice);
    lblSellingPrice_->setText(sellingPrice);
    lblCategory_->setText(category.isEmpty() ? QStringLiteral("-") : category);
    lblDescription_->setText(description.isEmpty() ? QStringLiteral("-") : description);

    setBundleInfoVisible(shouldShowBundleInfo);

    // For the prices the enabled state is more than looks: the tap methods test it before they
    // open the pop-up.
    lblTotalQTY_->setEnabled(!totalQTY.isEmpty());
    lblBuyingPrice_->setEnabled(!buyingPrice.isEmpty());
    lblSellingPrice_->setEnabled(!sellingPrice.isEmpty());
    // Reads the enabled state set just above, so it has to follow those calls.
    for (LKLabel* price : {lblBuyingPrice_, lblSellingPrice_})
        price->setCursor(price->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);

    setCodeVisible(!code.isEmpty());
    setStatusVisible(!status.isEmpty());
    showPicture(imgURL);
}

void ProductDetailInfoController::showPicture(const QUrl& url)
{
    // Remembered before anything else, also for an empty address, so that a download still running
    // for the previous picture no longer matches when it ends.
    shownPictureURL_ = url;
    if (url.isEmpty()) {
        imgProduct_->setImage(UIImageExt::imageNamed(QStringLiteral("Product-Placeholder")));
        return;
    }
    // Clears the old picture at once, so the previous product's image does not stand beside the
    // new texts while the download runs.
    imgProduct_->setImage(QImage());
    platform::ui::ImageLoader::shared().downloadImage(
        url, platform::ui::guarded(this, [this, url](const QImage& image, const std::optional<platform::Error>& error) {
            // Example: A is asked for, then B. When A's answer comes, shownPictureURL_ holds B, so
            // A is dropped whichever of the two finishes first.
            if (shownPictureURL_ != url)
                return;  // a later load asked for another picture
            imgProduct_->setImage(image);
            if (error)
                platform::ui::ImageLoader::shared().clearMemoryCache();
        }));
}

// Sets both boxes of the row together and so overrides earlier single calls: after
// setTotalQtyVisible(false), passing true here brings the quantity box back.
void ProductDetailInfoController::setQtyCostVisible(bool isVisible)
{
    totalQtyZero_.setInstalled(!isVisible);
    avgCostZero_.setInstalled(!isVisible);
    placePairs();
}

// Only changes how the width is shared when a box is collapsed; with both boxes showing, the row
// stays split in halves either way.
void ProductDetailInfoController::setQtyCostEqualWidth(bool isEqualWidth)
{
    qtyCostEqualWidth_ = isEqualWidth;
    placePairs();
}

void ProductDetailInfoController::setTotalQtyVisible(bool isVisible)
{
    totalQtyZero_.setInstalled(!isVisible);
    placePairs();
}

void ProductDetailInfoController::setAVGCostVisible(bool isVisible)
{
    avgCostZero_.setInstalled(!isVisible);
    placePairs();
}

// The price row works like the quantity row: the last call wins over earlier settings for either
// box.
void ProductDetailInfoController::setSellingBuyingPriceVisible(bool isVisible)
{
    buyingZero_.setInstalled(!isVisible);
    sellingZero_.setInstalled(!isVisible);
    placePairs();
}

// Kept apart from qtyCostEqualWidth_, so the two rows can follow different rules.
void ProductDetailInfoController::setSellingBuyingPriceEqualWidth(bool isEqualWidth)
{
    sellingBuyingEqualWidth_ = isEqualWidth;
    placePairs();
}

void ProductDetailInfoController::setBuyingPriceVisible(bool isVisible)
{
    buyingZero_.setInstalled(!isVisible);
    placePairs();
}

void ProductDetailInfoController::setSellingPriceVisible(bool isVisible)
{
    sellingZero_.setInstalled(!isVisible);
    placePairs();
}

// The category row uses a fixed height instead of a zero-height constraint: 57 while it shows, 0
// while hidden. It fills a row of its own, so placePairs() is not needed.
void ProductDetailInfoController::setCategoryVisible(bool isVisible)
{
    if (!containerCategory_)
        return;
    containerCategory_->setHidden(!isVisible);
    containerCategory_->setFixedHeight(isVisible ? kCategoryHeight : 0);
}

// The container is used without a null check, so this must run only after build(); setupDetail(),
// its one caller, returns early before that. Hiding the box as well as collapsing it also takes
// away its tap area.
void ProductDetailInfoController::setBundleInfoVisible(bool isVisible)
{
    heightBundleInfo_.setInstalled(!isVisible);
    containerBundleInfo_->setHidden(!isVisible);
}

void ProductDetailInfoController::setCodeVisible(bool isVisible)
{
    codeZero_.setInstalled(!isVisible);
}

void ProductDetailInfoController::setStatusVisible(bool isVisible)
{
    statusZero_.setInstalled(!isVisible);
}

// Without the equal-width rule a collapsed box of a pair gives its width to the other one.
void ProductDetailInfoController::placePairs()
{
    // Example with the selling price collapsed: without equal widths its maximum width becomes 0
    // and the buying price fills the row; with equal widths the limit stays open and the buying
    // price keeps its half. A box that shows gets the full limit back, which undoes an earlier 0.
    // Every setter that changes a constraint or flag of a pair must end here.
    const auto place = [](QWidget* box, const ZeroHeightConstraint& zero, bool equal) {
        if (box)
            box->setMaximumWidth(zero.isInstalled() && !equal ? 0 : QWIDGETSIZE_MAX);
    };
    place(containerTotalQty_, totalQtyZero_, qtyCostEqualWidth_);
    place(containerAVGCost_, avgCostZero_, qtyCostEqualWidth_);
    place(containerBuyingPrice_, buyingZero_, sellingBuyingEqualWidth_);
    place(containerSellingPrice_, sellingZero_, sellingBuyingEqualWidth_);
}

// Searches all descendants by object name, so labels are found as well as boxes; an unknown name
// gives null.
QWidget* ProductDetailInfoController::box(const QString& name) const
{
    return findChild<QWidget*>(name);
}

bool ProductDetailInfoController::isCollapsed(const QString& name) const
{
    const QWidget* shown = box(name);
    // isHidden() is true only for a widget that was itself hidden, so a page not yet on screen
    // does not count as collapsed. The two height tests catch boxes squeezed to nothing without
    // being hidden. An unknown name gives false, the same answer as for a box that shows.
    return shown && (shown->isHidden() || shown->maximumHeight() == 0 || shown->height() == 0);
}

// --- Taps ---

void ProductDetailInfoController::buyingPriceDidClick()
{
    // The price methods are public and can be called without a tap, so they test the label's state
    // themselves.
    if (!product_ || !lblBuyingPrice_->isEnabled())
        return;
    if (platform::ui::ViewController* popup = ProductRoutes::makeProductPrice(product_, ProductPrice::ProductPriceBuying))
        presentViewController(popup, true);
}

void ProductDetailInfoController::sellingPriceDidClick()
{
    if (!product_ || !lblSellingPrice_->isEnabled())
        return;
    if (platform::ui::ViewController* popup = ProductRoutes::makeProductPrice(product_, ProductPrice::ProductPriceSelling))
        presentViewController(popup, true);
}

void ProductDetailInfoController::stockInfoDidClick()
{
    // Stock and bundle screens are pushed, unlike the price pop-ups, so they need a navigation
    // controller around the page; without one the tap has no effect. The link test for the stock
    // figure sits in the tap handler, not here.
    platform::ui::NavigationController* navigation = navigationController();
    if (!product_ || !navigation)
        return;
    if (platform::ui::ViewController* stock = ProductRoutes::makeProductStockInfo(product_))
        navigation->pushViewController(stock, true);
}

void ProductDetailInfoController::bundleInfoDidClick()
{
    platform::ui::NavigationController* navigation = navigationController();
    if (!product_ || !navigation)
        return;
    if (platform::ui::ViewController* bundle = ProductRoutes::makeProductBundleInfo(product_))
        navigation->pushViewController(bundle, true);
}

// Only a web address (http or https) of the full-size picture opens, in the viewer, whose own
// rules decide where its page may go next.
void ProductDetailInfoController::imageProductDidClick()
{
    // The address comes from the stored product, not from the picture address given to
    // setupDetail(). A product set without a new setupDetail() call therefore already decides what
    // opens.
    if (!product_ || product_->imgBigURL.toString().isEmpty() || !WebAddress::isRemote(product_->imgBigURL))
        return;
    DownloadableWebViewController::initWithURL(product_->imgBigURL, product_->name)->presentFromViewController(this);
}
