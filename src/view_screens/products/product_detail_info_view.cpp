/*
 * Lays out the info page once and then refills it in place. initialization() builds the widget
 * tree first, because the captions, the tap recognizers and the blank fill that follow all use
 * pointers set by build(). setupDetailWithName() takes ready-made strings and derives from them
 * the texts, the link colours and the tappable flags; the click handlers for the quantity and the
 * prices read those flags before passing a tap to the delegate. The visibility setters act on
 * containers, so a caption disappears together with its value.
 */
#include "view_screens/products/product_detail_info_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/products/product_view_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Serves both as the placeholder written for missing texts and as the mark recognised in incoming
// values: an owner must pass exactly this text for a missing price, since any other non-empty text
// counts as a link.
const QString kDash = QStringLiteral("-");

QString dashIfEmpty(const QString& text)
{
    return text.isEmpty() ? kDash : text;
}

// A plain text test with no number parsing: "0" and "12.50" are links, "-" and an empty string are
// not.
bool isLink(const QString& text)
{
    return !text.isEmpty() && text != kDash;
}

LKLabelStyle captionStyle()
{
    return LKLabelStyle::forSizeCode(0, LabelWeight::Regular, UIColorExt::mediumGreyColor());
}

// Used both to build a value label and to recolour it later. Applying a style sets size and weight
// along with the colour, so sharing this function keeps a recoloured link the same size as its
// neighbours.
LKLabelStyle valueStyle(const QColor& color = UIColorExt::darkGreyColor())
{
    return LKLabelStyle::forSizeCode(2, LabelWeight::Medium, color);
}

LKLabel* makeLabel(QWidget* parent, const char* name, const LKLabelStyle& style)
{
    auto* label = new LKLabel(parent, style);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

// A white box of a band: a caption over its value.
QWidget* addBandCell(QWidget* band, QHBoxLayout* cells, const char* boxName, LKLabel*& title, const char* titleName,
                     LKLabel*& value, const char* valueName)
{
    auto* box = new QWidget(band);
    box->setObjectName(QLatin1String(boxName));
    KitStyles::box(box, {.fillColor = Qt::white, .cornerRadius = kButtonCornerRadius});
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    lines->setSpacing(kPaddingTiny);
    // Both label arguments are references to the view's own pointers, so these two assignments are
    // what fill members such as lblTotalQTY.
    title = makeLabel(box, titleName, captionStyle());
    value = makeLabel(box, valueName, valueStyle());
    lines->addWidget(title);
    lines->addWidget(value);
    // Equal stretch shares the row evenly, so 300 pixels of free width give two visible boxes
    // about 150 each. The layout skips a hidden box.
    cells->addWidget(box, 1);
    return box;
}

// Makes an empty row and hands its layout back through `cells` for addBandCell() to fill. The
// caller still has to add the band to the page's column.
QWidget* makeBand(QWidget* page, const char* name, QHBoxLayout*& cells)
{
    auto* band = new QWidget(page);
    band->setObjectName(QLatin1String(name));
    cells = new QHBoxLayout(band);
    cells->setContentsMargins(kPaddingSmall, 0, kPaddingSmall, 0);
    cells->setSpacing(kPaddingSmall);
    return band;
}

}  // namespace

ProductDetailInfoView::ProductDetailInfoView(QWidget* parent) : BaseScrollScreenView(parent) {}

void ProductDetailInfoView::initialization()
{
    build();
    BaseScrollScreenView::initialization();
    setupLocalization();
    // The recognizers sit on the whole boxes rather than on the value labels. The average cost box
    // gets none, as it leads nowhere.
    platform::ui::addTapRecognizer(containerTotalQty, [this] { stockInfoDidClick(); });
    platform::ui::addTapRecognizer(containerBuyingPrice, [this] { buyingPriceDidClick(); });
    platform::ui::addTapRecognizer(containerSellingPrice, [this] { sellingPriceDidClick(); });
    platform::ui::addTapRecognizer(containerBundleInfo, [this] { bundleInfoDidClick(); });
    // Starts from a blank state: no quantity, code and archive lines collapsed, category and
    // description showing "-", nothing but the bundle link and the picture able to report a tap.
    setupDetailWithName({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QUrl(), true);
}

// Creates every widget the other methods dereference, from the top of the page down, and wraps the
// page in a scroll view that fills this view. It must run once only, since a second run would
// replace the member pointers and leave the first tree in place.
void ProductDetailInfoView::build()
{
    auto* scroll = new platform::ui::ScrollView(this);
    scroll->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scroll->viewport(), UIColorExt::solitudeBlueColor());
    auto* page = new QWidget;
    platform::ui::setBackgroundColor(page, UIColorExt::solitudeBlueColor());
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, kPaddingMedium);
    column->setSpacing(kPaddingSmall);

    const ProductHeaderParts header = makeProductHeader(page, kPictureSize, [this] { imageProductDidClick(); });
    imgProduct = header.imgProduct;
    lblName = header.lblName;
    containerCode = header.containerCode;
    lblCode = header.lblCode;
    containerStatus = header.containerStatus;
    lblStatus = header.lblStatus;
    // Bound to the containers the header maker has just returned. Installing one of these
    // collapses its line, so their state doubles as the record of whether the line is visible.
    heightCode_ = ZeroHeightConstraint(containerCode);
    heightStatus_ = ZeroHeightConstraint(containerStatus);
    column->addWidget(header.containerHeader);

    // Reused for both bands: each makeBand() call points it at the new band's layout, so a band's
    // cells must be added before the next band is made.
    QHBoxLayout* cells = nullptr;
    containerQtyCost = makeBand(page, "containerQtyCost", cells);
    containerTotalQty = addBandCell(containerQtyCost, cells, "containerTotalQty", lblTotalQTYTitle, "lblTotalQTYTitle",
                                    lblTotalQTY, "lblTotalQTY");
    containerAVGCost = addBandCell(containerQtyCost, cells, "containerAVGCost", lblAVGCostTitle, "lblAVGCostTitle",
                                   lblAVGCost, "lblAVGCost");
    column->addWidget(containerQtyCost);
    containerPrices = makeBand(page, "containerPrices", cells);
    containerBuyingPrice = addBandCell(containerPrices, cells, "containerBuyingPrice", lblBuyingPriceTitle,
                                       "lblBuyingPriceTitle", lblBuyingPrice, "lblBuyingPrice");
    containerSellingPrice = addBandCell(containerPrices, cells, "containerSellingPrice", lblSellingPriceTitle,
                                        "lblSellingPriceTitle", lblSellingPrice, "lblSellingPrice");
    column->addWidget(containerPrices);

    auto* card = new QWidget(page);
    card->setObjectName(QStringLiteral("containerInfo"));
    platform::ui::setBackgroundColor(card, Qt::white);
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    rows->setSpacing(kPaddingTiny);
    // Parent and target layout are passed separately so that the same helper can fill the card
    // itself and the category's nested container. Values here use the regular weight, lighter than
    // the medium weight in the bands.
    const auto pair = [&](QWidget* parent, QVBoxLayout* into, const char* titleName, LKLabel*& title,
                          const char* valueName, LKLabel*& value) {
        title = makeLabel(parent, titleName, captionStyle());
        value = makeLabel(parent, valueName, LKLabelStyle::forSizeCode(2, LabelWeight::Regular, UIColorExt::darkGreyColor()));
        into->addWidget(title);
        into->addWidget(value);
    };
    pair(card, rows, "lblUnitTitle", lblUnitTitle, "lblUnit", lblUnit);
    rows->addSpacing(kPaddingTiny);
    // The category pair gets a container of its own so that setCategoryVisible() can remove
    // caption, value and padding in one go.
    containerCategory = new QWidget(card);
    containerCategory->setObjectName(QStringLiteral("containerCategory"));
    auto* category = new QVBoxLayout(containerCategory);
    category->setContentsMargins(0, kPaddingTiny, 0, kPaddingTiny);
    category->setSpacing(kPaddingTiny);
    pair(containerCategory, category, "lblCategoryTitle", lblCategoryTitle, "lblCategory", lblCategory);
    rows->addWidget(containerCategory);
    pair(card, rows, "lblDescriptionTitle", lblDescriptionTitle, "lblDescription", lblDescription);
    column->addWidget(card);

    containerBundleInfo = new QWidget(page);
    containerBundleInfo->setObjectName(QStringLiteral("containerBundleInfo"));
    containerBundleInfo->setCursor(Qt::PointingHandCursor);
    platform::ui::setBackgroundColor(containerBundleInfo, Qt::white);
    auto* link = new QHBoxLayout(containerBundleInfo);
    link->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    lblBundleInfo = makeLabel(containerBundleInfo, "lblBundleInfo", valueStyle(UIColorExt::dodgerBlueColor()));
    link->addWidget(lblBundleInfo);
    column->addWidget(containerBundleInfo);
    // Takes up the spare height on a tall window, keeping the rows packed at the top instead of
    // spread apart.
    column->addStretch(1);
    scroll->setContentWidget(page);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
}

void ProductDetailInfoView::setupLocalization()
{
    // One label stands for all of them, since build() creates them together: a call that arrives
    // before the build does nothing, and initialization() sets the captions afterwards.
    if (!lblUnitTitle)
        return;
    const auto caption = [](const char* key) { return platform::localized(QLatin1String(key)); };
    lblUnitTitle->setText(caption("ProductDetail-Unit"));
    lblTotalQTYTitle->setText(caption("ProductDetail-TotalQTY"));
    lblAVGCostTitle->setText(caption("ProductDetail-AverageCost"));
    lblBuyingPriceTitle->setText(caption("ProductDetail-BuyingPrice"));
    lblSellingPriceTitle->setText(caption("ProductDetail-SellingPrice"));
    lblCategoryTitle->setText(caption("ProductDetail-Category"));
    lblDescriptionTitle->setText(caption("ProductDetail-Description"));
    lblBundleInfo->setText(caption("ProductDetail-BundleInfo"));
}

// Replaces all the content, so an empty argument clears or dashes the old value rather than
// keeping it. It also resets the visibility of the code line, the archive line and the bundle
// link; an owner overriding those must do so again after each call. Hidden bands, cells and
// category stay as they were.
void ProductDetailInfoView::setupDetailWithName(const QString& name, const QString& code, const QString& status,
                                                const QString& totalQty, const QString& unit,
                                                const QString& averageCost, const QString& buyingPrice,
                                                const QString& sellingPrice, const QString& category,
                                                const QString& description, const QUrl& image,
                                                bool shouldShowBundleInfo)
{
    // One tap action each, read when tapped: setting the view up again never adds another.
    totalQtyTappable_ = isLink(totalQty);
    lblTotalQTY->applyStyle(valueStyle(totalQtyTappable_ ? UIColorExt::blueColor() : UIColorExt::darkGreyColor()));
    containerTotalQty->setCursor(totalQtyTappable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    lblBuyingPrice->applyStyle(valueStyle(buyingPrice == kDash ? UIColorExt::darkGreyColor() : UIColorExt::blueColor()));
    lblSellingPrice->applyStyle(valueStyle(sellingPrice == kDash ? UIColorExt::darkGreyColor() : UIColorExt::blueColor()));

    lblName->setText(name);
    // Both values go into one arg() call, which substitutes in a single pass, so a code that
    // itself contains "%1" is shown literally.
    lblCode->setText(QStringLiteral("%1: %2").arg(platform::localized("ProductDetail-Code"), code));
    lblStatus->setText(status);
    lblUnit->setText(unit);
    // The unit is joined to the quantity, "12" and "pcs" giving "12 pcs". Without a quantity the
    // label stays empty instead of showing a lone unit.
    lblTotalQTY->setText(totalQty.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(totalQty, unit));
    lblAVGCost->setText(averageCost);
    lblBuyingPrice->setText(buyingPrice);
    lblSellingPrice->setText(sellingPrice);
    lblCategory->setText(dashIfEmpty(category));
    lblDescription->setText(dashIfEmpty(description));
    setBundleInfoVisible(shouldShowBundleInfo);

    // The click handlers test these flags, not the labels, so they must be refreshed whenever the
    // price texts change.
    buyingPriceTappable_ = isLink(buyingPrice);
    sellingPriceTappable_ = isLink(sellingPrice);
    containerBuyingPrice->setCursor(buyingPriceTappable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    containerSellingPrice->setCursor(sellingPriceTappable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Decided from the raw code, because the label holds the caption and colon even when the code
    // is empty.
    setCodeVisible(!code.isEmpty());
    setStatusVisible(!status.isEmpty());
    imgProduct->showImageWithURL(image);
}

// The sense is inverted: the constraint forces zero height, so it is installed to hide the line
// and removed to show it. isCodeVisible() reads the same constraint back.
void ProductDetailInfoView::setCodeVisible(bool visible)
{
    heightCode_.setInstalled(!visible);
}

void ProductDetailInfoView::setStatusVisible(bool visible)
{
    heightStatus_.setInstalled(!visible);
}

void ProductDetailInfoView::setBundleInfoVisible(bool visible)
{
    containerBundleInfo->setVisible(visible);
}

// A cell left out of its band takes no width: the other spans the band.
void ProductDetailInfoView::setTotalQtyVisible(bool visible)
{
    containerTotalQty->setVisible(visible);
}

void ProductDetailInfoView::setAVGCostVisible(bool visible)
{
    containerAVGCost->setVisible(visible);
}

void ProductDetailInfoView::setBuyingPriceVisible(bool visible)
{
    containerBuyingPrice->setVisible(visible);
}

void ProductDetailInfoView::setSellingPriceVisible(bool visible)
{
    containerSellingPrice->setVisible(visible);
}

// Removes the whole row. Hiding its two cells one by one would leave an empty band in the column,
// still taking the spacing around it.
void ProductDetailInfoView::setQtyCostVisible(bool visible)
{
    containerQtyCost->setVisible(visible);
}

void ProductDetailInfoView::setSellingBuyingPriceVisible(bool visible)
{
    containerPrices->setVisible(visible);
}

// Until the first call the row has its natural height; from then on it is pinned to
// kCategoryHeight while shown, however many lines the text wraps to, and to zero while hidden.
void ProductDetailInfoView::setCategoryVisible(bool visible)
{
    containerCategory->setVisible(visible);
    containerCategory->setFixedHeight(visible ? kCategoryHeight : 0);
}

// The recognizer stays attached even when the quantity is no link, so the flag is what stops such
// a tap. The delegate is fetched at the moment of the tap, and without one the tap is dropped.
void ProductDetailInfoView::stockInfoDidClick()
{
    if (!totalQtyTappable_)
        return;
    if (ProductDetailInfoViewDelegate* told = delegate_.get())
        told->productDetailInfoViewDidSelectStockInfo();
}

// Needs no flag, unlike the quantity and the prices: the link is either shown and active or hidden
// altogether.
void ProductDetailInfoView::bundleInfoDidClick()
{
    if (ProductDetailInfoViewDelegate* told = delegate_.get())
        told->productDetailInfoViewDidSelectBundleInfo();
}

void ProductDetailInfoView::sellingPriceDidClick()
{
    if (!sellingPriceTappable_)
        return;
    if (ProductDetailInfoViewDelegate* told = delegate_.get())
        told->productDetailInfoViewDidSelectSellingPrice();
}

void ProductDetailInfoView::buyingPriceDidClick()
{
    if (!buyingPriceTappable_)
        return;
    if (ProductDetailInfoViewDelegate* told = delegate_.get())
        told->productDetailInfoViewDidSelectBuyingPrice();
}

// Reached through the callback given to makeProductHeader() in build(). It reports the tap whether
// or not a picture has been set, leaving the owner to decide what to open.
void ProductDetailInfoView::imageProductDidClick()
{
    if (ProductDetailInfoViewDelegate* told = delegate_.get())
        told->productDetailInfoViewDidSelectImage();
}
