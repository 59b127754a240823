/*
 * Draws the price pop-up: a dark overlay with a white card in the middle that shows a price, its
 * account and, when there is one, the tracking account. initialization builds the widgets once and
 * has to run before a price is set, as the setters write straight to the labels. The buying and
 * selling setters both end in setProductWithPrice, which differs only in icon and captions. The
 * view never closes itself: taps and the close button all lead to dismissView, which asks the
 * delegate to do it.
 */
#include "view_screens/products/product_price_view.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;
constexpr int kCardRadius = 8;

// The icon comes back without a picture; the caller sets one, either at once or when the kind of
// price is known.
platform::ui::ImageView* makeIcon(QWidget* parent, const char* name)
{
    auto* icon = new platform::ui::ImageView(parent, platform::ui::ImageView::ContentMode::ScaleAspectFit);
    icon->setObjectName(QLatin1String(name));
    icon->setFixedSize(kIconSize, kIconSize);
    return icon;
}

// A caption over its value in the card's grid, beside the column of the icons.
void addPair(QWidget* parent, QGridLayout* grid, int& row, LKLabel*& title, const char* titleName, LKLabel*& value,
             const char* valueName)
{
    // The new labels are handed back through the reference parameters, which is how the view's
    // public members get filled.
    title = new LKLabel(parent, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::mediumGreyColor()));
    title->setObjectName(QLatin1String(titleName));
    value = new LKLabel(parent, LKLabelStyle::forSizeCode(3, LabelWeight::Medium, UIColorExt::darkGreyColor()));
    value->setObjectName(QLatin1String(valueName));
    title->setWordWrap(true);
    value->setWordWrap(true);
    // Each call uses two rows and moves the caller's counter on. Starting from 0, the price pair
    // takes rows 0 and 1 and the account pair rows 2 and 3.
    grid->addWidget(title, row++, 1);
    grid->addWidget(value, row++, 1);
}

}  // namespace

ProductPriceView::ProductPriceView(QWidget* parent) : BaseScreenView(parent) {}

void ProductPriceView::initialization()
{
    BaseScreenView::initialization();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPaddingMedium, kPadding, kPaddingMedium, kPadding);
    // This stretch and the equal one after the card share the spare height, which keeps the card
    // vertically centred.
    outer->addStretch(1);
    card = new QWidget(this);
    card->setObjectName(QStringLiteral("card"));
    platform::ui::Layer* ground = platform::ui::Layer::of(card);
    ground->setBackgroundColor(Qt::white);
    ground->setCornerRadius(kCardRadius);
    outer->addWidget(card);
    outer->addStretch(1);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->setSpacing(kPaddingSmall);
    auto* head = new QHBoxLayout;
    head->setSpacing(kPaddingSmall);
    imgItemTitle = makeIcon(card, "imgItemTitle");
    head->addWidget(imgItemTitle);
    lblItemTitle = new LKLabel(card, LKLabelStyle::forSizeCode(4, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblItemTitle->setObjectName(QStringLiteral("lblItemTitle"));
    // The title takes the spare width, which pushes the close button to the right edge.
    head->addWidget(lblItemTitle, 1);
    btnClose = new QPushButton(card);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), UIColorExt::mediumGreyColor()));
    btnClose->setIconSize(QSize(kIconSize, kIconSize));
    KitStyles::iconButton(btnClose);
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseDidClick(); });
    head->addWidget(btnClose);
    column->addLayout(head);

    auto* prices = new QGridLayout;
    // This grid has no icons in column 0, so the left margin makes up for one icon and the gap
    // beside it. That lines the pairs up with the title in the head; a change to the icon size or
    // the head's spacing has to be matched here.
    prices->setContentsMargins(kIconSize + kPaddingSmall, 0, 0, 0);
    prices->setVerticalSpacing(kPaddingTiny);
    int row = 0;
    addPair(card, prices, row, lblPriceTitle, "lblPriceTitle", lblPrice, "lblPrice");
    addPair(card, prices, row, lblAccountTitle, "lblAccountTitle", lblAccount, "lblAccount");
    column->addLayout(prices);

    separator = new QWidget(card);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFixedHeight(1);
    platform::ui::setBackgroundColor(separator, UIColorExt::separatorGreyColor());
    column->addWidget(separator);

    containerTrack = new QWidget(card);
    containerTrack->setObjectName(QStringLiteral("containerTrack"));
    auto* track = new QGridLayout(containerTrack);
    track->setContentsMargins(0, 0, 0, 0);
    track->setHorizontalSpacing(kPaddingSmall);
    track->setVerticalSpacing(kPaddingTiny);
    imgTrackTitle = makeIcon(containerTrack, "imgTrackTitle");
    imgTrackTitle->setImage(UIImageExt::imageNamed(QStringLiteral("Products")));
    track->addWidget(imgTrackTitle, 0, 0);
    lblTrackTitle = new LKLabel(containerTrack, LKLabelStyle::forSizeCode(3, LabelWeight::Bold, UIColorExt::darkGreyColor()));
    lblTrackTitle->setObjectName(QStringLiteral("lblTrackTitle"));
    track->addWidget(lblTrackTitle, 0, 1);
    // Row 0 already holds the icon and the title of this block, so the counter starts again at 1
    // and the pair takes rows 1 and 2.
    row = 1;
    addPair(containerTrack, track, row, lblTrackAccountTitle, "lblTrackAccountTitle", lblTrackAccount, "lblTrackAccount");
    // The text column gets the spare width, so the icon stays at the left with its caption right
    // beside it.
    track->setColumnStretch(1, 1);
    column->addWidget(containerTrack);
    // Prepared here for setTrackVisible, which installs it when the block is hidden.
    heightContainerTrack_ = ZeroHeightConstraint(containerTrack);

    // A tap anywhere, the card included, closes the pop-up.
    platform::ui::addTapRecognizer(this, [this] { dismissView(); });
    platform::ui::addTapRecognizer(card, [this] { dismissView(); });
}

void ProductPriceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A widget paints before its children, so the overlay fills the whole area and the card still
    // appears on top of it.
    painter.fillRect(rect(), UIColorExt::darkBlackOverlayColor());
}

void ProductPriceView::setBuyingProductWithPrice(const QString& price, const QString& account,
                                                 const QString& trackAccount)
{
    setProductWithPrice(true, price, account, trackAccount);
}

void ProductPriceView::setSellingProductWithPrice(const QString& price, const QString& account,
                                                  const QString& trackAccount)
{
    setProductWithPrice(false, price, account, trackAccount);
}

void ProductPriceView::setProductWithPrice(bool buying, const QString& price, const QString& account,
                                           const QString& trackAccount)
{
    // The flag picks the icon, the title and the two captions. The captions of the tracking block
    // are the same for both kinds.
    imgItemTitle->setImage(UIImageExt::imageNamed(buying ? QStringLiteral("Buy") : QStringLiteral("Sell")));
    lblItemTitle->setText(platform::localized(buying ? "ProductPrice-BuyingTitle" : "ProductPrice-SellingTitle"));
    lblPriceTitle->setText(platform::localized(buying ? "ProductPrice-BuyingPrice" : "ProductPrice-SellingPrice"));
    lblAccountTitle->setText(platform::localized(buying ? "ProductPrice-BuyingAccount" : "ProductPrice-SellingAccount"));
    lblTrackTitle->setText(platform::localized("ProductPrice-TrackTitle"));
    lblTrackAccountTitle->setText(platform::localized("ProductPrice-TrackAccount"));
    lblPrice->setText(price);
    lblAccount->setText(account);
    lblTrackAccount->setText(trackAccount);
    // The tracking account alone decides whether its block shows: an empty text hides it. As this
    // is worked out on each call, the view can be filled again with another price and the block
    // comes back when needed.
    setTrackVisible(!trackAccount.isEmpty());
}

void ProductPriceView::setTrackVisible(bool visible)
{
    containerTrack->setHidden(!visible);
    // The line only divides the prices from the tracking block, so the two are shown and hidden
    // together.
    separator->setHidden(!visible);
    // The sense is reversed: the zero height is installed exactly when the block is not visible.
    heightContainerTrack_.setInstalled(!visible);
}

void ProductPriceView::dismissView()
{
    // Without a delegate the request goes nowhere and the pop-up stays open, so the owner has to
    // set one.
    if (ProductPriceViewDelegate* told = delegate_.get())
        told->productPriceShouldDismiss();
}

void ProductPriceView::btnCloseDidClick()
{
    dismissView();
}
