/*
 * Builds the attachment row of an entry form and fills its strip of tiles from a data source. Each
 * question about size or position goes through shownAttachments(), so the tile count, the cell
 * contents, taps and deletions agree on where the attachments end and the add tile begins. Taps
 * and delete requests are turned into delegate calls and the row keeps no copy of the attachments,
 * so its owner must call reloadData() after changing them.
 */
#include "screens/transaction/form/ct_attachment_table_cell.h"

#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QPushButton>
#include <QVBoxLayout>

CTAttachmentTableCell::CTAttachmentTableCell(QWidget* parent) : BaseTableViewCell(parent) {}

void CTAttachmentTableCell::initialization()
{
    // The base class sets itself up before this row adds its own layout and children.
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding, kPaddingSmall);
    column->setSpacing(kPaddingSmall);
    titleLabel_ = OtherInfoCellStyle::makeTitleLabel(this, QStringLiteral("titleLabel"));
    titleLabel_->setText(platform::Localization::shared().localized(QStringLiteral("Attachment")));
    column->addWidget(titleLabel_);
    detailLabel_ = new LKLabel(this, LKLabelStyle::forSizeCode(1, LabelWeight::Regular, UIColorExt::defaultDetailTextColor()));
    detailLabel_->setObjectName(QStringLiteral("detailTextLabel"));
    // The label is hidden and never added to the column, so text set on it takes no room in this
    // layout.
    detailLabel_->hide();
    // Five tiles fit on one line of the narrowest window.
    collectionview_ = PhotoCollectionViewCell::makeStrip(this, this, this);
    column->addWidget(collectionview_);
}

void CTAttachmentTableCell::reloadData()
{
    collectionview_->reloadData();
}

int CTAttachmentTableCell::shownAttachments() const
{
    CTAttachmentTableCellDataSource* source = dataSource_.get();
    // A count of 7 is shown as 5 and a negative one as 0; without a data source the strip has no
    // attachments.
    return source ? std::clamp(source->numberOfAttachments(), 0, int(kMaxAttachments)) : 0;
}

int CTAttachmentTableCell::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    const int shown = shownAttachments();
    // Three attachments give four tiles, the last being the add tile, while five give five and no
    // add tile.
    return shown + (shown < kMaxAttachments ? 1 : 0);
}

platform::ui::CollectionViewCell* CTAttachmentTableCell::cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                                               const platform::ui::IndexPath& indexPath)
{
    auto* cell = collectionView->dequeueCell<PhotoCollectionViewCell>(indexPath);
    const int row = indexPath.row;
    cell->index = row;
    cell->setDelegate(this);
    // A dequeued cell may still show an earlier row's file badge, so it is hidden until this row
    // proves to need it.
    cell->otherFileView()->setHidden(true);
    CTAttachmentTableCellDataSource* source = dataSource_.get();
    if (source && row < shownAttachments()) {
        // A file that is no image shows its extension instead, and the image call below then gets
        // an empty address.
        const bool image = source->isAttachmentTypeImageAtIndex(row);
        if (!image) {
            cell->otherFileView()->setHidden(false);
            const QString extension = source->extensionOfAttachmentAtIndex(row);
            // "pdf" becomes ".pdf"; an empty extension stays empty rather than leaving a lone dot.
            cell->otherNameLabel()->setText(extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
        }
        cell->setToolTip(source->titleOfAttachmentAtIndex(row));
        // Thumbnails load from web addresses only.
        platform::ui::ImageLoader::shared().setImage(
            cell->photoImage(), image ? PhotoListTableViewCell::thumbnailUrl(source->imageURLOfAttachmentAtIndex(row).toString()) : QUrl(),
            QIcon());
        cell->photoView()->setHidden(false);
        cell->addView()->setHidden(true);
        cell->removeButton()->setHidden(false);
    } else {
        cell->setToolTip(QString());
        cell->photoView()->setHidden(true);
        cell->addView()->setHidden(false);
    }
    return cell;
}

void CTAttachmentTableCell::didSelectItemAtIndexPath(platform::ui::CollectionView*, const platform::ui::IndexPath& indexPath)
{
    CTAttachmentTableCellDelegate* delegate = delegate_.get();
    if (!delegate)
        return;
    // With three attachments, row 3 adds and rows 0 to 2 open; with five, row 5 matches neither
    // branch.
    const int shown = shownAttachments();
    if (indexPath.row == shown && shown < kMaxAttachments)
        delegate->attachmentDidClickAdd();
    else if (indexPath.row >= 0 && indexPath.row < shown)
        delegate->attachmentDidSelectAtIndex(indexPath.row);
}

void CTAttachmentTableCell::deletePhotoAtIndex(qsizetype index)
{
    // The count is asked again here, so an index past the present attachments, or the add tile's,
    // is dropped.
    if (index < 0 || index >= shownAttachments())
        return;
    if (CTAttachmentTableCellDelegate* delegate = delegate_.get())
        delegate->attachmentDidClickDeleteAtIndex(int(index));
}
