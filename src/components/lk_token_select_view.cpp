/*
 * Shows a tappable box above a wrapping collection of removable chips, with a filter-method row
 * below. The view is the data source and delegate of its own collection: it passes on counts and
 * titles from the owner's data source and works out each chip's size from its text. A tap on a
 * chip travels from the cell through tagCellDidClickDelete() to the owner as an index; nothing
 * here removes the chip, so the owner changes its data and calls reloadData(). Two cell types
 * share one chip body, one of them for display only.
 */
#include "components/lk_token_select_view.h"

#include "components/appearance_util.h"
#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/screen.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layer.h"
#include "platform/ui/tap_recognizer.h"
#include "platform/ui/widget_colors.h"
#include "utils/constants_layout.h"
#include "utils/uifont_ext.h"
#include "utils/uiimage_ext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using platform::ui::CollectionView;
using platform::ui::CollectionViewCell;
using platform::ui::ImageView;
using platform::ui::IndexPath;

namespace {

// A one-line chip text is at most this high; a higher one wraps.
constexpr double kOneLineHeight = 17;
constexpr int kChipHeight = 33;
constexpr int kChipExtraWidth = 50;   // text padding, the delete icon and its gaps
// Added to the measured text height once a chip wraps, in place of the fixed one-line height.
constexpr int kWrappedExtraHeight = 16;
// A height limit for measuring, large enough to let wrapped text report its real height.
constexpr double kMeasureHeight = 1000;

// With a padding of 16, a 390-point screen allows chips of up to 358 points.
int chipMaxWidth()
{
    return platform::Screen::main().width() - 2 * kPadding;
}

}  // namespace

// Builds the chip shared by both cells. The label is handed back through `title`, and `icon` is
// moved into the container, which then owns both. No layout places the container in the cell: each
// cell does so in its resizeEvent().
QWidget* makeTagChipBody(QWidget* cell, const TagChipStyle& style, LKLabel*& title, QWidget* icon)
{
    auto* container = new QWidget(cell);
    container->setObjectName(QStringLiteral("container"));
    platform::ui::Layer::of(container)->setBackgroundColor(style.chipColor);
    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(style.horizontalPadding, style.verticalPadding, style.rightPadding, style.verticalPadding);
    row->setSpacing(style.iconGap);
    LKLabelStyle text = LKLabelStyle::forSizeCode(1, LabelWeight::Regular, style.textColor);
    text.font = style.font;
    title = new LKLabel(container, text);
    title->setObjectName(QStringLiteral("lblTitle"));
    // The title takes the spare width, while the icon keeps its fixed size.
    row->addWidget(title, 1);
    icon->setParent(container);
    icon->setFixedSize(style.iconSide, style.iconSide);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    return container;
}

// The button has no parent yet; makeTagChipBody() adopts it.
QPushButton* makeTagChipDeleteButton(const TagChipStyle& style)
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("btnDelete"));
    button->setFlat(true);
    // Clicking the icon does not take keyboard focus from the widget that has it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), style.iconColor));
    // The picture is 4 points smaller than the button, which leaves 2 points on each side.
    button->setIconSize(QSize(style.iconSide - 4, style.iconSide - 4));
    KitStyles::flatButton(button, {.extra = QStringLiteral("padding: 0;")});
    return button;
}

TagChipStyle::TagChipStyle() : font(UIFontExt::customRegularFont(kLabelSizeSmall)) {}

TagCell::TagCell(QWidget* parent, const TagChipStyle& style) : CollectionViewCell(parent), style_(style)
{
    // The button has to exist before the body, which takes it in and also sets lblTitle_.
    btnDelete_ = makeTagChipDeleteButton(style_);
    container_ = makeTagChipBody(this, style_, lblTitle_, btnDelete_);
    // Read once here; a cell that already exists does not follow a later change of screen width.
    maxWidth_ = chipMaxWidth();
    // A tap on the chip body (the cell's tap) and one on the icon both ask to remove it.
    connect(this, &ReusableCell::tapped, this, &TagCell::cellDidTap);
    connect(btnDelete_, &QPushButton::clicked, this, &TagCell::cellDidTap);
}

void TagCell::configureCellWithTitle(const QString& title)
{
    lblTitle_->setText(title);
    // The size hint depends on the title, so the surrounding layout is told to ask again.
    updateGeometry();
}

void TagCell::cellDidTap()
{
    // Hands over the cell itself, not an index. The receiver looks up the position at the time of
    // the tap, so a reused cell carries no outdated number.
    if (TagCellDelegate* delegate = delegate_.get())
        delegate->tagCellDidClickDelete(this);
}

QSize TagCell::sizeHint() const
{
    return {std::min(maxWidth_, container_->sizeHint().width()), container_->sizeHint().height()};
}

void TagCell::resizeEvent(QResizeEvent* event)
{
    CollectionViewCell::resizeEvent(event);
    container_->setGeometry(0, 0, std::min(width(), maxWidth_), height());
    // Needs the geometry set above: the radius is half the new height, 16.5 for a chip 33 high.
    platform::ui::Layer::of(container_)->setCornerRadius(container_->height() / 2.0);  // a pill
}

// The display variant: the icon is a plain picture and no tap is connected here, so this cell
// never asks to be removed.
TagCollectionViewCell::TagCollectionViewCell(QWidget* parent, const TagChipStyle& style)
    : CollectionViewCell(parent), style_(style)
{
    closeIcon_ = new ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Close"), style_.iconColor),
                               ImageView::ContentMode::ScaleAspectFit);
    closeIcon_->setObjectName(QStringLiteral("closeIcon"));
    container_ = makeTagChipBody(this, style_, lblTitle_, closeIcon_);
    maxWidth_ = platform::Screen::main().width() - 32;
}

void TagCollectionViewCell::configureCellWithTitle(const QString& title)
{
    lblTitle_->setText(title);
    updateGeometry();
}

QSize TagCollectionViewCell::sizeHint() const
{
    return {std::min(maxWidth_, container_->sizeHint().width()), container_->sizeHint().height()};
}

void TagCollectionViewCell::resizeEvent(QResizeEvent* event)
{
    CollectionViewCell::resizeEvent(event);
    container_->setGeometry(0, 0, std::min(width(), maxWidth_), height());
    // A fixed radius from the style, unlike the pill of TagCell, whose radius follows the height.
    platform::ui::Layer::of(container_)->setCornerRadius(style_.displayCornerRadius);
}

LKTokenSelectView::LKTokenSelectView(QWidget* parent, const LKTokenSelectViewStyle& style)
    : BaseScreenView(parent), style_(style)
{
}

void LKTokenSelectView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, style_.backgroundColor);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    column->setSpacing(0);

    containerTokenSelect_ = new QWidget(this);
    containerTokenSelect_->setObjectName(QStringLiteral("containerTokenSelect"));
    platform::ui::Layer* box = platform::ui::Layer::of(containerTokenSelect_);
    box->setBackgroundColor(style_.boxColor);
    box->setCornerRadius(style_.boxCornerRadius);
    auto* boxRow = new QHBoxLayout(containerTokenSelect_);
    boxRow->setContentsMargins(kPadding, kPaddingSmall + kPaddingTiny, kPadding, kPaddingSmall + kPaddingTiny);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPaddingTiny);
    lblTitle_ = LKLabel::initWithMediumBoldLabelSize(2, style_.titleColor);
    lblTitle_->setObjectName(QStringLiteral("lblTitleTokenSelect"));
    lblSubtitle_ = LKLabel::initWithLabelSize(0, style_.subtitleColor);
    lblSubtitle_->setObjectName(QStringLiteral("lblSubtitleTokenSelect"));
    texts->addWidget(lblTitle_);
    texts->addWidget(lblSubtitle_);
    boxRow->addLayout(texts, 1);
    auto* chevron = new ImageView(UIImageExt::imageNamed(QStringLiteral("ArrowDown-Grey")),
                                  ImageView::ContentMode::ScaleAspectFit, containerTokenSelect_);
    chevron->setFixedSize(kIconSideMenuSize, kIconSideMenuSize);
    boxRow->addWidget(chevron, 0, Qt::AlignVCenter);
    column->addWidget(containerTokenSelect_);

    collectionViewToken_ = new CollectionView(this);
    collectionViewToken_->setObjectName(QStringLiteral("collectionViewToken"));
    platform::ui::setBackgroundColor(collectionViewToken_->viewport(), Qt::transparent);
    collectionViewToken_->viewport()->setAutoFillBackground(false);
    // cellForItemAtIndexPath() asks for cells by this same name and casts them to TagCell, so name
    // and type must change together in both places.
    collectionViewToken_->registerCell<TagCell>(QStringLiteral("TagCell"));
    platform::ui::CollectionViewFlowLayout flow;
    flow.sectionInset = QMargins(kPaddingSmall, kPaddingSmall, kPaddingSmall, kPaddingSmall);
    flow.minimumInteritemSpacing = kPaddingSmall;
    flow.minimumLineSpacing = kPaddingSmall;
    // An invalid size sets no common chip size; sizeForItemAtIndexPath() gives one for each text.
    flow.itemSize = QSize();
    collectionViewToken_->setCollectionViewLayout(flow);
    collectionViewToken_->setDataSource(this);
    collectionViewToken_->setDelegate(this);
    column->addWidget(collectionViewToken_, 1);

    containerFilterMethod_ = new QWidget(this);
    containerFilterMethod_->setObjectName(QStringLiteral("containerFilterMethod"));
    platform::ui::Layer::of(containerFilterMethod_)->setBackgroundColor(style_.boxColor);
    column->addWidget(containerFilterMethod_);

    // The box opens the list of choices.
    containerTokenSelect_->setCursor(Qt::PointingHandCursor);
    platform::ui::addTapRecognizer(containerTokenSelect_, [this] { tokenSelectDidTap(); });
    filterMethodHideActive_ = false;
    // Comes last because it sets heights on both the collection and the filter row, which must
    // exist by now.
    applyHeights();
}

void LKTokenSelectView::configureViewWithTitle(const QString& title, const QString& subtitle)
{
    setTokenSelectTitle(title);
    setTokenSelectSubtitle(subtitle);
}

void LKTokenSelectView::setTokenSelectTitle(const QString& title)
{
    lblTitle_->setText(title);
}

void LKTokenSelectView::setTokenSelectSubtitle(const QString& subtitle)
{
    lblSubtitle_->setText(subtitle);
}

// Keeps the two flags opposite: a visible row goes with a fixed chip area, a hidden row with a
// flexible one. applyHeights() then turns both into widget heights.
void LKTokenSelectView::setFilterMethodVisible(bool visible)
{
    containerFilterMethod_->setHidden(!visible);
    filterMethodHideActive_ = !visible;
    collectionViewHeightActive_ = visible;
    applyHeights();
}

// The chip area has a fixed height while the filter-method row shows; without the row it takes
// the room that is left. The collapsed row takes none.
void LKTokenSelectView::applyHeights()
{
    if (collectionViewHeightActive_)
        collectionViewToken_->setFixedHeight(style_.collectionViewHeight);
    else {
        // setFixedHeight() sets both the minimum and the maximum, so both must be reset.
        // QWIDGETSIZE_MAX is Qt's default maximum; without this the chip area would keep its old
        // height.
        collectionViewToken_->setMinimumHeight(0);
        collectionViewToken_->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    containerFilterMethod_->setFixedHeight(filterMethodHideActive_ ? 0 : style_.filterMethodHeight);
}

void LKTokenSelectView::reloadData()
{
    collectionViewToken_->reloadData();
}

void LKTokenSelectView::tokenSelectDidTap()
{
    if (LKTokenSelectViewDelegate* delegate = delegate_.get())
        delegate->shouldOpenTokenList();
}

// Used for both the chip's label and its size, so the two agree on the text. Without a data source
// it is empty.
QString LKTokenSelectView::titleAt(qint64 index)
{
    LKTokenSelectViewDataSource* source = dataSource_.get();
    return source ? source->titleOfTokenAtIndex(index) : QString();
}

int LKTokenSelectView::numberOfItemsInSection(CollectionView*, int)
{
    LKTokenSelectViewDataSource* source = dataSource_.get();
    const qint64 count = source ? source->numberOfSelectedToken() : 0;
    // The owner counts in 64 bits and the collection in int: a negative count becomes 0 and a too
    // large one is capped instead of wrapping round.
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

CollectionViewCell* LKTokenSelectView::cellForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    auto* cell = static_cast<TagCell*>(collectionView->dequeueReusableCell(QStringLiteral("TagCell"), indexPath));
    cell->configureCellWithTitle(titleAt(indexPath.row));
    // Set at every dequeue, so new and reused cells alike report to this view.
    cell->setDelegate(this);
    return cell;
}

QSize LKTokenSelectView::chipSizeForText(const QString& text, int collectionWidth)
{
    const double fullWidth = collectionWidth - 2 * kPadding;
    // The text's share of the row. With a padding of 16, a collection 375 wide gives a full width
    // of 343 and a text limit of 291.
    const double textLimit = fullWidth - 32 - 20;
    // Measured in the same font that TagChipStyle sets by default; another font there would make
    // sizes and text disagree. The limit is held at 0 for collections narrower than the fixed
    // parts.
    const QSizeF measured = AppearanceUtil::estimatedSizeWithWithString(
        text, UIFontExt::customRegularFont(kLabelSizeSmall), QSizeF(std::max(0.0, textLimit), kMeasureHeight));
    return chipSizeForMeasuredText(measured, collectionWidth);
}

QSize LKTokenSelectView::chipSizeForMeasuredText(const QSizeF& measured, int collectionWidth)
{
    const double fullWidth = collectionWidth - 2 * kPadding;
    // Exactly 17 still counts as one line. Text measuring 70.2 by 17 gives a chip of 71 + 50 = 121
    // by 33. Text 33.4 high has wrapped, so in a collection 375 wide its chip takes the full 343
    // and is 34 + 16 = 50 high.
    if (measured.height() > kOneLineHeight)
        return {int(fullWidth), int(std::ceil(measured.height())) + kWrappedExtraHeight};
    return {int(std::ceil(measured.width())) + kChipExtraWidth, kChipHeight};
}

QSize LKTokenSelectView::sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath)
{
    return chipSizeForText(titleAt(indexPath.row), collectionView->width());
}

void LKTokenSelectView::tagCellDidClickDelete(TagCell* cell)
{
    const IndexPath indexPath = collectionViewToken_->indexPathForCell(cell);
    // A negative row means the cell has no place in the collection, so there is no token to
    // report.
    if (indexPath.row < 0)
        return;
    if (LKTokenSelectViewDelegate* delegate = delegate_.get())
        delegate->tokenDidClickDeleteAtIndex(indexPath.row);
}
