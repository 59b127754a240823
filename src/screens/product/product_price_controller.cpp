/*
 * Fills a card with one of a product's two prices and paints a dark fill behind it. The product
 * and the mode are only stored at first; once the screen loads, viewDidLoad builds the widgets and
 * then fills them. The mode picks one price and account pair, which goes into the labels along
 * with the tracking account. Visibility of the tracking section runs through setTrackVisible,
 * where the last call wins. Taps and the close button all end in productPriceShouldDismiss.
 */
#include "screens/product/product_price_controller.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "models/account.h"
#include "models/product.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;
constexpr int kCardRadius = 8;

// A product may have no account set for a price, so null gives an empty text and leaves the line
// blank. For the tracking account that empty text also counts as "no section" in
// setProductWithPrice.
QString longNameOf(const std::shared_ptr<Account>& account)
{
    return account ? account->longName() : QString();
}

}  // namespace

ProductPriceController::ProductPriceController(QWidget* parent) : ViewController(parent)
{
    // The presenting screen has to stay visible behind this one, since the card covers only part
    // of it and paintEvent draws over the rest.
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

ProductPriceController::~ProductPriceController() = default;

void ProductPriceController::initWithProduct(const std::shared_ptr<Product>& product,
                                             std::optional<ProductPrice> productPrice)
{
    // Only stores the inputs, as no label exists before viewDidLoad. A call after loading would
    // change what the getters return but not what the card shows, because setupData runs once.
    product_ = product;
    productPrice_ = productPrice;
}

void ProductPriceController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The order matters: setupData puts a tap recognizer on card_ and writes to labels that are
    // null until build has run.
    build();
    setupData();
}

void ProductPriceController::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPaddingMedium, kPadding, kPaddingMedium, kPadding);
    // This stretch and the equal one below the card share the spare height, which keeps the card
    // vertically centred. Its width follows the page, less the side margins.
    outer->addStretch(1);
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("vCard"));
    platform::ui::Layer* ground = platform::ui::Layer::of(card_);
    ground->setBackgroundColor(Qt::white);
    ground->setCornerRadius(kCardRadius);
    outer->addWidget(card_);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall);

    auto* head = new QHBoxLayout;
    head->setSpacing(kPaddingSmall);
    // Starts without a picture, since buying and selling have different ones; setProductWithPrice
    // supplies it.
    imgItemTitle_ = new platform::ui::ImageView(card_, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    imgItemTitle_->setObjectName(QStringLiteral("imgItemTitle"));
    imgItemTitle_->setFixedSize(kIconSize, kIconSize);
    head->addWidget(imgItemTitle_);
    lblItemTitle_ = new LKLabel(card_, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblItemTitle_->setObjectName(QStringLiteral("lblItemTitle"));
    head->addWidget(lblItemTitle_, 1);
    btnClose_ = new QPushButton(card_);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::mediumGreyColor()));
    btnClose_->setIconSize(QSize(kIconSize, kIconSize));
    KitStyles::iconButton(btnClose_);
    connect(btnClose_, &QPushButton::clicked, this, [this] { btnCloseAction(); });
    head->addWidget(btnClose_);
    column->addLayout(head);

    const auto caption = [this](const char* name) {
        auto* label = new LKLabel(card_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        return label;
    };
    // Takes the parent as an argument, unlike caption, because the tracking account's value must
    // sit inside containerTrack_ to disappear with it, while the other values sit on the card.
    const auto value = [](const char* name, QWidget* parent) {
        auto* label = new LKLabel(parent, LKLabelStyle::forSizeCode(3, LabelWeight::Regular, UIColorExt::darkGreyColor()));
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        return label;
    };
    lblPriceTitle_ = caption("lblPriceTitle");
    column->addWidget(lblPriceTitle_);
    lblPrice_ = value("lblPrice", card_);
    column->addWidget(lblPrice_);
    lblAccountTitle_ = caption("lblAccountTitle");
    column->addWidget(lblAccountTitle_);
    lblAccount_ = value("lblAccount", card_);
    column->addWidget(lblAccount_);

    // Belongs to the card and not to containerTrack_, so hiding the container does not hide this
    // line; setTrackVisible has to switch both.
    separator_ = new QWidget(card_);
    separator_->setObjectName(QStringLiteral("separator"));
    separator_->setFixedHeight(1);
    platform::ui::setBackgroundColor(separator_, UIColorExt::separatorGreyColor());
    column->addWidget(separator_);

    containerTrack_ = new QWidget(card_);
    containerTrack_->setObjectName(QStringLiteral("containerTrack"));
    auto* track = new QVBoxLayout(containerTrack_);
    track->setContentsMargins(0, 0, 0, 0);
    track->setSpacing(kPaddingSmall);
    // The section's head: its icon beside its title, as the card's own head.
    auto* trackHead = new QHBoxLayout;
    trackHead->setSpacing(kPaddingSmall);
    imgTrackTitle_ = new platform::ui::ImageView(UIImageExt::imageNamed(QStringLiteral("Products")),
                                                 platform::ui::ImageView::ContentMode::ScaleAspectFit, containerTrack_);
    imgTrackTitle_->setObjectName(QStringLiteral("imgTrackTitle"));
    imgTrackTitle_->setFixedSize(kIconSize, kIconSize);
    trackHead->addWidget(imgTrackTitle_);
    lblTrackTitle_ = new LKLabel(containerTrack_, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblTrackTitle_->setObjectName(QStringLiteral("lblTrackTitle"));
    trackHead->addWidget(lblTrackTitle_, 1);
    track->addLayout(trackHead);
    lblTrackAccountTitle_ = new LKLabel(containerTrack_, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    lblTrackAccountTitle_->setObjectName(QStringLiteral("lblTrackAccountTitle"));
    track->addWidget(lblTrackAccountTitle_);
    lblTrackAccount_ = value("lblTrackAccount", containerTrack_);
    track->addWidget(lblTrackAccount_);
    column->addWidget(containerTrack_);
    // Bound here because the container must exist first, and before setupData can reach
    // setTrackVisible. isTrackVisible answers from this object, not from the widget's own hidden
    // flag.
    trackZero_ = ZeroHeightConstraint(containerTrack_);
}

void ProductPriceController::paintEvent(QPaintEvent*)
{
    // Qt paints a parent before its children, so this fill covers the whole page and the white
    // card still appears on top of it.
    QPainter painter(this);
    painter.fillRect(rect(), UIColorExt::darkBlackOverlayColor());
}

// A tap anywhere, the card included, closes the pop-up.
void ProductPriceController::setupData()
{
    // Registered ahead of the early return below, so a pop-up opened without a product or a mode
    // can still be closed by a tap.
    platform::ui::addTapRecognizer(this, [this] { productPriceShouldDismiss(); });
    platform::ui::addTapRecognizer(card_, [this] { productPriceShouldDismiss(); });
    // The mode is optional because its zero value already means buying; an unset mode must not be
    // read as that. Past this check both can be dereferenced.
    if (!productPrice_ || !product_)
        return;
    const QString track = longNameOf(product_->trackAccount);
    // Each case hands over a matching price and account. Selling, for example, passes false with
    // the selling price and sellAccount, and false then selects the selling icon and texts. The
    // tracking account is the same in both cases.
    switch (*productPrice_) {
    case ProductPrice::ProductPriceBuying:
        setProductWithPrice(true, product_->formattedBuyingPrice(), longNameOf(product_->buyAccount), track);
        break;
    case ProductPrice::ProductPriceSelling:
        setProductWithPrice(false, product_->formattedSellingPrice(), longNameOf(product_->sellAccount), track);
        break;
    default:
        // A mode of neither price fills nothing; the tracking still decides the section.
        break;
    }
    // The product's own tracking decides last, whatever the tracking account's text.
    setTrackVisible(product_->isTrackInventory);
}

// The one flag chooses the icon, the title and both captions together, so they cannot disagree
// about the mode. A new text that differs by mode needs a localization key for each side.
void ProductPriceController::setProductWithPrice(bool buying, const QString& price, const QString& account,
                                                 const QString& trackAccount)
{
    const auto text = [](const char* key) { return platform::localized(key, "Product"); };
    imgItemTitle_->setImage(UIImageExt::imageNamed(buying ? QStringLiteral("Buy") : QStringLiteral("Sell")));
    lblItemTitle_->setText(text(buying ? "ProductPrice-BuyingTitle" : "ProductPrice-SellingTitle"));
    lblPriceTitle_->setText(text(buying ? "ProductPrice-BuyingPrice" : "ProductPrice-SellingPrice"));
    lblAccountTitle_->setText(text(buying ? "ProductPrice-BuyingAccount" : "ProductPrice-SellingAccount"));
    lblTrackTitle_->setText(text("ProductPrice-TrackTitle"));
    lblTrackAccountTitle_->setText(text("ProductPrice-TrackAccount"));
    lblPrice_->setText(price);
    lblAccount_->setText(account);
    lblTrackAccount_->setText(trackAccount);
    // A first answer based on the text alone, which setupData overrides. With a tracking account
    // named "Stock" and isTrackInventory false, this call shows the section and the later one
    // hides it again.
    setTrackVisible(!trackAccount.isEmpty());
}

void ProductPriceController::setTrackVisible(bool isVisible)
{
    // The three switches must move together: container and line are hidden exactly when the zero
    // height is installed. Changing one alone would make isTrackVisible disagree with the screen.
    containerTrack_->setHidden(!isVisible);
    separator_->setHidden(!isVisible);
    trackZero_.setInstalled(!isVisible);
}

void ProductPriceController::productPriceShouldDismiss()
{
    // The shared way out for the backdrop, the card and the close button, so anything that must
    // happen on closing belongs here.
    dismissViewController(true);
}

void ProductPriceController::btnCloseAction()
{
    productPriceShouldDismiss();
}
