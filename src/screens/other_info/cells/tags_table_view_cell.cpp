/*
 * Shows tags as chips in a table row, either as plain names or, with isShowAddTags on, as
 * removable chips followed by an add chip. loadData fills the row's own list and reloads the
 * collection, which then asks for the count, sizes and cells; all three depend on that list and
 * that flag, so a change to either needs a reload. Taps change the list or ask the screen for a
 * new tag. The height travels the other way: the laid-out chips set the collection's height, and
 * the screen is asked to reload the row.
 */
#include "screens/other_info/cells/tags_table_view_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "components/lk_token_select_view.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/screen.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "utils/constants_layout.h"
#include "utils/helpers.h"
#include "utils/uicolor_ext.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A chip's pill: the label in the chip face, centred in the kit's chip with the read chip's room
// split on its two sides.
LKLabel* makeChip(QWidget* cell, bool outlined, const QColor& textColor)
{
    KitStyles::box(cell, KitStyles::chip(outlined));
    LKLabelStyle style = LKLabelStyle::forSizeCode(2, LabelWeight::Regular, textColor, Qt::AlignCenter);
    // Replaces the font of the size code, because chipSize measures names in chipFont and the
    // label has to match.
    style.font = TagsTableViewCell::chipFont();
    auto* label = new LKLabel(cell, style);
    label->setObjectName(QStringLiteral("lblTitle"));
    auto* layout = new QHBoxLayout(cell);
    // The right side takes what the division leaves over, so the two always add up to the full
    // room: 17 would split into 8 and 9.
    const int side = TagsTableViewCell::kReadChipRoom / 2;
    layout->setContentsMargins(side, 0, TagsTableViewCell::kReadChipRoom - side, 0);
    layout->addWidget(label);
    return label;
}

// The removable chip of the tags row, in the row's chip style.
class TagsRowChip : public TagCollectionViewCell {
public:
    explicit TagsRowChip(QWidget* parent = nullptr) : TagCollectionViewCell(parent, TagsTableViewCell::editChipStyle()) {}
};

}  // namespace

AddTagCollectionViewCell::AddTagCollectionViewCell(QWidget* parent) : BaseCollectionViewCell(parent) {}

void AddTagCollectionViewCell::initialization()
{
    BaseCollectionViewCell::initialization();
    lblTitle_ = makeChip(this, true, UIColorExt::blueColor());
    // The text is the same for each add chip, so cellForItemAtIndexPath returns the cell without
    // filling it.
    lblTitle_->setText(platform::Localization::shared().localized(QStringLiteral("add_tags")));
}

TagNameCollectionViewCell::TagNameCollectionViewCell(QWidget* parent) : BaseCollectionViewCell(parent) {}

void TagNameCollectionViewCell::initialization()
{
    BaseCollectionViewCell::initialization();
    lblTitle_ = makeChip(this, false, UIColorExt::navyBlueColor());
}

TagsTableViewCell::TagsTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

QFont TagsTableViewCell::chipFont()
{
    return OtherInfoCellStyle::valueFont();
}

TagChipStyle TagsTableViewCell::editChipStyle()
{
    TagChipStyle style;
    style.font = chipFont();
    // 8 + the name + 6 + a 14-point icon + 8: kEditChipRoom beside the name.
    style.horizontalPadding = 8;
    style.iconGap = 6;
    style.iconSide = 14;
    // Takes the remainder, so the parts always add up to the room that chipSize adds in edit mode;
    // a larger kEditChipRoom widens the right padding only.
    style.rightPadding = kEditChipRoom - style.horizontalPadding - style.iconGap - style.iconSide;
    return style;
}

void TagsTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                               kPaddingSmall);
    column->setSpacing(kPaddingSmall);
    titleLabel_ = OtherInfoCellStyle::makeTitleLabel(this, QStringLiteral("titleLabel"));
    titleLabel_->setText(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-Tags"),
                                                                    QStringLiteral("Transaction")));
    column->addWidget(titleLabel_);
    collectionview_ = new platform::ui::CollectionView(this);
    collectionview_->setObjectName(QStringLiteral("collectionview"));
    collectionview_->setScrollEnabled(false);
    platform::ui::CollectionViewFlowLayout layout;
    // No common size is set, since the chips differ in width; sizeForItemAtIndexPath gives the
    // size of each one.
    layout.itemSize = QSize();
    layout.minimumInteritemSpacing = 8;
    layout.minimumLineSpacing = 0;
    collectionview_->setCollectionViewLayout(layout);
    // Registered under the base type's identifier, so that dequeueCell<TagCollectionViewCell>
    // returns the chip in this row's style.
    collectionview_->registerCell<TagsRowChip>(platform::ui::typeIdentifier<TagCollectionViewCell>());
    collectionview_->registerCell<AddTagCollectionViewCell>();
    collectionview_->registerCell<TagNameCollectionViewCell>();
    collectionview_->setDataSource(this);
    collectionview_->setDelegate(this);
    collectionview_->setFixedHeight(kChipHeight);
    connect(collectionview_, &platform::ui::ScrollView::contentSizeChanged, this, [this] {
        // The bottom of the last chip (the content size also counts the empty viewport), once the
        // row is on screen at its real width: a cell laid out before it is placed wraps too early.
        if (!collectionview_->isVisible())
            return;
        const int count = collectionview_->numberOfItemsInSection(0);
        // Without chips this passes 0, which contentHeightChanged ignores, so the collection keeps
        // the height it has. The + 1 is needed because QRect::bottom() is the last row of points
        // inside the rectangle.
        contentHeightChanged(count > 0 ? collectionview_->rectForItemAtIndexPath({0, count - 1}).bottom() + 1 : 0);
    });
    column->addWidget(collectionview_);
}

void TagsTableViewCell::loadData(const QList<std::shared_ptr<TransactionTag>>& tags)
{
    tags_.clear();
    for (const auto& tag : tags) {
        // Null tags are left out, since the chip methods dereference the entries without a test.
        // The row keeps copies in its own list, so removing a chip leaves the caller's list as it
        // was.
        if (tag)
            tags_.append(tag->copy());
    }
    collectionview_->reloadData();
}

void TagsTableViewCell::tagCellDidClickDelete(const QString& name)
{
    for (qsizetype i = 0; i < tags_.size(); ++i) {
        // Only the name is known here, so the first tag that bears it goes, and the loop ends at
        // once because the later indexes have moved. An unknown name removes nothing.
        if (tags_[i]->name == name) {
            tags_.removeAt(i);
            break;
        }
    }
    collectionview_->reloadData();
}

QSize TagsTableViewCell::chipSize(int row) const
{
    // The row after the last tag is the add chip, which has a fixed width and no name to measure.
    if (row >= tags_.size())
        return QSize(kAddChipWidth, kChipHeight);
    // The name in the chip face, with room for the paddings and, in edit mode, the remove icon.
    const double measured = Helpers::findWidthForText(tags_[row]->name, 20, chipFont());
    // The room must be that of the chip cellForItemAtIndexPath picks under the same flag, or the
    // name would not fit its chip.
    double width = measured + (isShowAddTags ? kEditChipRoom : kReadChipRoom);
    // A long name is held to the screen's width less 32, so on a screen 375 wide a chip is at most
    // 343 wide.
    const double widest = platform::Screen::main().width() - 32;
    if (width > widest)
        width = widest;
    // Rounded up so that a fraction of a point does not cut the name: 61.2 becomes 62.
    return QSize(int(std::ceil(width)), kChipHeight);
}

int TagsTableViewCell::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    return int(tags_.size()) + (isShowAddTags ? 1 : 0);
}

platform::ui::CollectionViewCell* TagsTableViewCell::cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                                           const platform::ui::IndexPath& indexPath)
{
    const int row = indexPath.row;
    // A row outside the list gets an empty cell rather than an invalid access; the row just past
    // the tags counts as valid only while the add chip is shown.
    if (row < 0 || row > tags_.size() || (row == tags_.size() && !isShowAddTags))
        return new platform::ui::CollectionViewCell;
    if (row == tags_.size())
        return collectionView->dequeueCell<AddTagCollectionViewCell>(indexPath);
    if (isShowAddTags) {
        auto* chip = collectionView->dequeueCell<TagCollectionViewCell>(indexPath);
        chip->configureCellWithTitle(tags_[row]->name);
        return chip;
    }
    auto* chip = collectionView->dequeueCell<TagNameCollectionViewCell>(indexPath);
    chip->lblTitle()->setText(tags_[row]->name);
    return chip;
}

QSize TagsTableViewCell::sizeForItemAtIndexPath(platform::ui::CollectionView*, const platform::ui::IndexPath& indexPath)
{
    return chipSize(indexPath.row);
}

void TagsTableViewCell::didSelectItemAtIndexPath(platform::ui::CollectionView*, const platform::ui::IndexPath& indexPath)
{
    // In read mode the chips are plain labels and a tap does nothing.
    if (!isShowAddTags)
        return;
    const int row = indexPath.row;
    if (row == tags_.size()) {
        if (auto* delegate = delegate_.get())
            delegate->addNewTag(tags_);
    } else if (row >= 0 && row < tags_.size()) {
        // The tapped chip goes, also when another tag has the same name.
        const auto removed = tags_.takeAt(row);
        // The list is already shorter at this point, so count and chips agree on the reload. The
        // delegate is told afterwards and receives the removed tag with the index it had before.
        collectionview_->reloadData();
        if (auto* delegate = delegate_.get())
            delegate->didRemoveTag(removed, row);
    }
}

void TagsTableViewCell::contentHeightChanged(int height)
{
    // Heights below 40 are ignored, and so is a height already applied, which would otherwise ask
    // the screen for another reload each time the content size is reported.
    if (height < 40 || height == heightOfCollection_)
        return;
    // Stored before the resize, so that a size signal caused by it with the same height returns at
    // the test above.
    heightOfCollection_ = height;
    collectionview_->setFixedHeight(height);
    if (!delegate_)
        return;
    QPointer<TagsTableViewCell> self(this);
    // By the time the delay has passed the row may be deleted or its delegate gone, so both are
    // tested again inside the call.
    platform::MainQueue::after(kReloadDelayMs, [self] {
        if (self && self->delegate_)
            self->delegate_->reloadTags();
    });
}
