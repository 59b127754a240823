/*
 * Drives a strip of photo tiles from a data source and turns taps into delegate calls. The tile
 * count, the tile contents, selection and deletion all go through shownCount(), so they agree on
 * where attachments end and the add tile begins. Source and delegate are fetched at each use and
 * may be null.
 */
#include "screens/cashbank/cells/ct_attachment_table_cell.h"

#include "components/lk_label.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"

#include <QPushButton>

CTAttachmentTableCell::CTAttachmentTableCell(QWidget* parent) : PhotoListTableViewCell(parent) {}

void CTAttachmentTableCell::reloadData()
{
    collectionview()->reloadData();
}

qint64 CTAttachmentTableCell::shownCount() const
{
    // Clamps to 0..5: a source reporting 8 gives 5, a negative count gives 0, and so does a
    // missing source.
    auto* source = dataSource_.get();
    return source ? std::clamp<qint64>(source->numberOfAttachments(), 0, kMaxShown) : 0;
}

int CTAttachmentTableCell::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    const qint64 count = shownCount();
    // The add tile takes one extra place until the strip is full: 3 attachments give 4 tiles, 5
    // give 5, and none gives the add tile alone.
    return int(count + (count < kMaxShown ? 1 : 0));
}

platform::ui::CollectionViewCell* CTAttachmentTableCell::cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                                               const platform::ui::IndexPath& indexPath)
{
    auto* cell = collectionView->dequeueCell<PhotoCollectionViewCell>(indexPath);
    const qint64 row = indexPath.row;
    cell->index = row;
    cell->setDelegate(this);
    auto* source = dataSource_.get();
    const bool attachment = source && row < shownCount();
    // Tiles are dequeued for reuse, so these visibilities are set on each pass, before the early
    // return for the add tile.
    cell->photoView()->setHidden(!attachment);
    cell->addView()->setHidden(attachment);
    cell->otherFileView()->setHidden(true);
    if (!attachment)
        return cell;
    const bool image = source->isAttachmentTypeImageAtIndex(row);
    cell->otherFileView()->setHidden(image);
    cell->otherNameLabel()->setText(image ? QString() : source->extensionOfAttachmentAtIndex(row));
    cell->photoImage()->setToolTip(source->titleOfAttachmentAtIndex(row));
    platform::ui::ImageLoader::shared().setImage(
        cell->photoImage(), image ? thumbnailUrl(source->imageURLOfAttachmentAtIndex(row).toString()) : QUrl(), QIcon());
    cell->removeButton()->setHidden(false);
    return cell;
}

void CTAttachmentTableCell::didSelectItemAtIndexPath(platform::ui::CollectionView*, const platform::ui::IndexPath& indexPath)
{
    auto* delegate = ctDelegate_.get();
    if (!delegate)
        return;
    const qint64 row = indexPath.row;
    // With 3 attachments, rows 0 to 2 select and row 3 is the add tile.
    if (row < shownCount())
        delegate->attachmentDidSelectAtIndex(row);
    else
        delegate->attachmentDidClickAdd();
}

void CTAttachmentTableCell::deletePhotoAtIndex(qsizetype index)
{
    // The count is asked afresh, so an index that a tile kept from a longer list is dropped
    // instead of reaching the delegate.
    if (index < 0 || index >= shownCount())
        return;
    if (auto* delegate = ctDelegate_.get())
        delegate->attachmentDidClickDeleteAtIndex(index);
}
