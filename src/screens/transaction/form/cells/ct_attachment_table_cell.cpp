#include "screens/transaction/form/cells/ct_attachment_table_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "screens/transaction/form/cells/ct_attachment_add_collection_cell.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The strip's insets and spacing around its tiles.
const QMargins kStripInset(0, kPadding, kPadding, kPadding);
constexpr int kTileSpacing = kPaddingSmall;

}  // namespace

CTAttachmentTableCell::CTAttachmentTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CTAttachmentTableCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, 0, 0);
    column->setSpacing(0);
    titleLabel_ = OtherInfoCellStyle::makeTitleLabel(this, QStringLiteral("titleLabel"));
    titleLabel_->setText(platform::Localization::shared().localized(QStringLiteral("Attachment")));
    column->addWidget(titleLabel_);
    detailLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    detailLabel_->setObjectName(QStringLiteral("detailTextLabel"));
    detailLabel_->hide();

    collectionview_ = new platform::ui::CollectionView;
    collectionview_->setObjectName(QStringLiteral("collectionview"));
    collectionview_->setScrollEnabled(false);
    platform::ui::CollectionViewFlowLayout layout;
    layout.itemSize = QSize(CTAttachmentCollectionCell::kWidth, CTAttachmentCollectionCell::kHeight);
    layout.minimumInteritemSpacing = kTileSpacing;
    layout.minimumLineSpacing = kTileSpacing;
    layout.sectionInset = kStripInset;
    collectionview_->setCollectionViewLayout(layout);
    collectionview_->registerCell<CTAttachmentAddCollectionCell>(kAddAttachmentCell);
    collectionview_->registerCell<CTAttachmentCollectionCell>(kAttachmentCell);
    collectionview_->setDataSource(this);
    collectionview_->setDelegate(this);
    collectionview_->setFixedHeight(kStripInset.top() + CTAttachmentCollectionCell::kHeight + kStripInset.bottom());

    auto* strip = new QScrollArea(this);
    strip->setObjectName(QStringLiteral("attachmentStrip"));
    strip->setFrameShape(QFrame::NoFrame);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    strip->setWidgetResizable(false);
    strip->setWidget(collectionview_);
    strip->setFixedHeight(collectionview_->height());
    column->addWidget(strip);
    fitStrip();
}

void CTAttachmentTableCell::reloadData()
{
    collectionview_->reloadData();
    fitStrip();
}

void CTAttachmentTableCell::fitStrip()
{
    const int tiles = numberOfItemsInSection(collectionview_, 0);
    const int width = kStripInset.left() + tiles * CTAttachmentCollectionCell::kWidth +
                      std::max(tiles - 1, 0) * kTileSpacing + kStripInset.right();
    collectionview_->setFixedWidth(width);
}

bool CTAttachmentTableCell::isAddTile(int index) const
{
    return tempAttachmentCount_ < kMaxAttachments && index == tempAttachmentCount_;
}

int CTAttachmentTableCell::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    CTAttachmentTableCellDataSource* source = dataSource_.get();
    if (!source)
        return 0;
    // Every attachment the document has gets its tile, also beyond the five the forms add.
    tempAttachmentCount_ = std::max(source->numberOfAttachments(), 0);
    return tempAttachmentCount_ + (tempAttachmentCount_ < kMaxAttachments ? 1 : 0);
}

platform::ui::CollectionViewCell* CTAttachmentTableCell::cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                                               const platform::ui::IndexPath& indexPath)
{
    const int row = indexPath.row;
    CTAttachmentTableCellDataSource* source = dataSource_.get();
    if (!source || isAddTile(row))
        return collectionView->dequeueReusableCell(kAddAttachmentCell, indexPath);
    auto* tile = qobject_cast<CTAttachmentCollectionCell*>(collectionView->dequeueReusableCell(kAttachmentCell, indexPath));
    tile->setDelegate(this);
    const QString title = source->titleOfAttachmentAtIndex(row);
    if (source->isAttachmentTypeImageAtIndex(row))
        tile->configureCellWithTitleAndImageURL(title, source->imageURLOfAttachmentAtIndex(row));
    else
        tile->configureCellWithTitleAndUnsupportedFileExtensionString(title, source->extensionOfAttachmentAtIndex(row));
    tile->setToolTip(title);
    return tile;
}

void CTAttachmentTableCell::didSelectItemAtIndexPath(platform::ui::CollectionView*, const platform::ui::IndexPath& indexPath)
{
    CTAttachmentTableCellDelegate* delegate = delegate_.get();
    if (!delegate)
        return;
    if (isAddTile(indexPath.row))
        delegate->attachmentDidClickAdd();
    else if (indexPath.row >= 0 && indexPath.row < tempAttachmentCount_)
        delegate->attachmentDidSelectAtIndex(indexPath.row);
}

void CTAttachmentTableCell::attachmentCollectionCellDidClickDelete(CTAttachmentCollectionCell* cell)
{
    const int index = collectionview_->indexPathForCell(cell).row;
    if (index < 0 || index >= tempAttachmentCount_)
        return;
    if (CTAttachmentTableCellDelegate* delegate = delegate_.get())
        delegate->attachmentDidClickDeleteAtIndex(index);
}
