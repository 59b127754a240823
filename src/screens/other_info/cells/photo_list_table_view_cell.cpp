/*
 * Shows attachments as a strip of square tiles inside a table row. The row is the strip's data
 * source and delegate and also the delegate of its tiles: loadData stores the list and reloads the
 * strip, which then asks the row for the count and the tiles. A tap on a tile or on its remove
 * badge comes back to the row as an index, is checked against the list and goes on to the screen
 * as an attachment. The row does not edit its list, so a change shows only after the next
 * loadData, and the two isShow flags must be set before that call.
 */
#include "screens/other_info/cells/photo_list_table_view_cell.h"

#include "components/kit_styles.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/main_queue.h"
#include "platform/ui/image_loader.h"
#include "platform/ui/image_view.h"
#include "platform/ui/placement.h"
#include "screens/other_info/cells/other_info_cell_style.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "utils/uiimage_ext.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

PhotoCollectionViewCell::PhotoCollectionViewCell(QWidget* parent) : BaseCollectionViewCell(parent) {}

void PhotoCollectionViewCell::initialization()
{
    BaseCollectionViewCell::initialization();
    setFixedSize(kSide, kSide);
    photoView_ = new QWidget(this);
    photoView_->setObjectName(QStringLiteral("photoView"));
    KitStyles::box(photoView_, {.fillColor = UIColorExt::lightSmokeColor(), .cornerRadius = 4});
    platform::ui::pin(photoView_, platform::ui::fillParent());
    photoImage_ = new platform::ui::ImageView(QIcon(), platform::ui::ImageView::ContentMode::ScaleAspectFill, photoView_);
    photoImage_->setObjectName(QStringLiteral("photoImage"));
    platform::ui::pin(photoImage_, platform::ui::fillParent());
    // Created after the picture, so it lies on top of it and covers it whenever it is shown; the
    // remove badge is created later still and stays above both.
    otherFileView_ = new QWidget(photoView_);
    otherFileView_->setObjectName(QStringLiteral("otherFileView"));
    KitStyles::box(otherFileView_, {.fillColor = UIColorExt::defaultTableHeaderBackgroundColor(), .cornerRadius = 4});
    platform::ui::pin(otherFileView_, platform::ui::fillParent());
    otherNameLabel_ = new LKLabel(otherFileView_, LKLabelStyle::forSizeCode(1, LabelWeight::Medium, UIColorExt::navyBlueColor(), Qt::AlignCenter));
    otherNameLabel_->setObjectName(QStringLiteral("otherNameLabel"));
    platform::ui::pin(otherNameLabel_, platform::ui::fillParent());
    // The badge lies inside the picture, so hiding the picture (the add tile) hides it too.
    removeButton_ = new QPushButton(photoView_);
    removeButton_->setObjectName(QStringLiteral("removeButton"));
    removeButton_->setIcon(UIImageExt::imageNamed(QStringLiteral("ic-close-white")));
    removeButton_->setIconSize(QSize(10, 10));
    KitStyles::boxButton(removeButton_, {.fillColor = UIColorExt::inkOverlayColor(), .cornerRadius = 9});
    // In a 48-point tile the badge starts at x = 28 and ends at 46, 2 points from the right and
    // top edges; the corner radius of 9 is half its side and makes it round.
    platform::ui::pin(removeButton_, [](const QWidget* parent) { return QRect(parent->width() - 20, 2, 18, 18); });
    // A sibling of photoView that fills the same square, so cellForItemAtIndexPath has to show one
    // of the two and hide the other.
    addView_ = new QWidget(this);
    addView_->setObjectName(QStringLiteral("addView"));
    KitStyles::box(addView_, {.fillColor = Qt::white, .cornerRadius = 4, .borderColor = UIColorExt::dodgerBlueColor(), .dashed = true});
    platform::ui::pin(addView_, platform::ui::fillParent());
    auto* plus = new platform::ui::ImageView(UIImageExt::imageNamedWithColor(QStringLiteral("Add"), UIColorExt::blueColor()),
                                             platform::ui::ImageView::ContentMode::ScaleAspectFit, addView_);
    platform::ui::pin(plus, platform::ui::centred(platform::ui::fillParent(), QSize(20, 20)));
    connect(removeButton_, &QPushButton::clicked, this, [this] { deleteAction(); });
}

platform::ui::CollectionView* PhotoCollectionViewCell::makeStrip(QWidget* parent,
                                                                 platform::ui::CollectionViewDataSource* dataSource,
                                                                 platform::ui::CollectionViewDelegate* delegate)
{
    auto* strip = new platform::ui::CollectionView(parent);
    strip->setObjectName(QStringLiteral("collectionview"));
    strip->setScrollEnabled(false);
    platform::ui::CollectionViewFlowLayout layout;
    layout.itemSize = QSize(kSide, kSide);
    layout.minimumInteritemSpacing = 8;
    layout.minimumLineSpacing = 0;
    layout.sectionInset = QMargins(0, 0, 8, 0);
    strip->setCollectionViewLayout(layout);
    // The cell type is registered before the data source is set, so that a request for cells can
    // already be answered by dequeueCell.
    strip->registerCell<PhotoCollectionViewCell>();
    strip->setDataSource(dataSource);
    strip->setDelegate(delegate);
    // One line of tiles to begin with; an owner whose tiles wrap has to raise the height itself,
    // as PhotoListTableViewCell does.
    strip->setFixedHeight(kSide);
    return strip;
}

void PhotoCollectionViewCell::deleteAction()
{
    // Sends the index last written by cellForItemAtIndexPath, which sets it anew whenever the tile
    // is given a row.
    if (auto* delegate = delegate_.get())
        delegate->deletePhotoAtIndex(index);
}

PhotoListTableViewCell::PhotoListTableViewCell(QWidget* parent) : BaseTableViewCell(parent) {}

void PhotoListTableViewCell::initialization()
{
    BaseTableViewCell::initialization();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPaddingSmall, kPadding,
                               kPaddingSmall);
    column->setSpacing(kPaddingSmall);
    titleLabel_ = OtherInfoCellStyle::makeTitleLabel(this, QStringLiteral("titleLabel"));
    titleLabel_->setText(platform::Localization::shared().localized(QStringLiteral("Attachment")));
    column->addWidget(titleLabel_);
    collectionview_ = PhotoCollectionViewCell::makeStrip(this, this, this);
    connect(collectionview_, &platform::ui::ScrollView::contentSizeChanged, this, [this] {
        if (!collectionview_->isVisible())
            return;  // not yet placed at its real width
        const int count = collectionview_->numberOfItemsInSection(0);
        // QRect::bottom() is the last row of points inside the rectangle, hence the + 1: a tile at
        // the top ends at 47 and needs 48, one on a second line ends at 95 and needs 96.
        const int bottom = count > 0 ? collectionview_->rectForItemAtIndexPath({0, count - 1}).bottom() + 1 : 0;
        // An empty strip still keeps the height of one tile.
        const int height = std::max(bottom, int(PhotoCollectionViewCell::kSide));
        // Stops the cycle in which a new height changes the content size and brings the signal
        // back here.
        if (height == collectionview_->height())
            return;
        collectionview_->setFixedHeight(height);
        QPointer<PhotoListTableViewCell> self(this);
        // The screen is told from the main queue, after this layout signal has returned. The row
        // may be deleted or lose its delegate in the meantime, so both are tested when the call
        // runs.
        platform::MainQueue::after(0, [self] {
            if (self && self->delegate_)
                self->delegate_->reloadAttachments();
        });
    });
    column->addWidget(collectionview_);
}

void PhotoListTableViewCell::loadData(const QList<std::shared_ptr<TransAttachment>>& attachments)
{
    attachments_.clear();
    for (const auto& attachment : attachments) {
        // Null entries are dropped here because the other methods dereference the stored pointers
        // without a test.
        if (attachment)
            attachments_.append(attachment);
    }
    // The flag is only switched off here, so the caller sets it again for a later, shorter list.
    // Four attachments and the add tile make 5 tiles; five attachments make 5 without it.
    if (attachments_.size() >= kMaxWithAdd)
        isShowAddAttachment = false;
    collectionview_->reloadData();
}

bool PhotoListTableViewCell::isImageLink(const QString& link)
{
    // The extension may stand anywhere, so a link with a query after the name, such as
    // "a.jpg?w=48", still counts as a picture.
    for (const char* extension : {".png", ".jpg", ".jpeg", ".gif"}) {
        if (link.contains(QLatin1String(extension)))
            return true;
    }
    return false;
}

QString PhotoListTableViewCell::extensionLabel(const QString& link)
{
    // "a.tar.gz" gives ".gz". Without a dot, split returns the whole link as its one part, so
    // last() is valid and "readme" gives ".readme".
    return QLatin1Char('.') + link.split(QLatin1Char('.')).last();
}

QUrl PhotoListTableViewCell::thumbnailUrl(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

int PhotoListTableViewCell::numberOfItemsInSection(platform::ui::CollectionView*, int)
{
    // The add tile is the one item past the attachments, so its index equals attachments_.size().
    return int(attachments_.size()) + (isShowAddAttachment ? 1 : 0);
}

platform::ui::CollectionViewCell* PhotoListTableViewCell::cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                                                const platform::ui::IndexPath& indexPath)
{
    auto* cell = collectionView->dequeueCell<PhotoCollectionViewCell>(indexPath);
    const int row = indexPath.row;
    cell->index = row;
    cell->setDelegate(this);
    // Tiles are reused, so the label left from an earlier file is hidden first and shown again
    // only for a link that is no picture.
    cell->otherFileView()->setHidden(true);
    if (row >= 0 && row < attachments_.size()) {
        const QString link = attachments_[row]->linkURLStr;
        if (!link.isEmpty() && !isImageLink(link)) {
            cell->otherFileView()->setHidden(false);
            cell->otherNameLabel()->setText(extensionLabel(link));
        }
        // Called for other files as well; their extension view covers the picture.
        platform::ui::ImageLoader::shared().setImage(cell->photoImage(), thumbnailUrl(link), QIcon());
        cell->photoView()->setHidden(false);
        cell->addView()->setHidden(true);
        cell->removeButton()->setHidden(!isShowDeleteAttachment);
    } else {
        cell->photoView()->setHidden(true);
        cell->addView()->setHidden(false);
    }
    return cell;
}

void PhotoListTableViewCell::didSelectItemAtIndexPath(platform::ui::CollectionView*, const platform::ui::IndexPath& indexPath)
{
    const int row = indexPath.row;
    auto* delegate = delegate_.get();
    if (!delegate)
        return;
    // This index exists in the strip only while the add tile is counted, so the flag needs no
    // second test.
    if (row == attachments_.size())
        delegate->addNewAttachment();
    else if (row >= 0 && row < attachments_.size())
        delegate->selectedAttachment(attachments_[row]);
}

void PhotoListTableViewCell::deletePhotoAtIndex(qsizetype index)
{
    // The index was stored when the tile was filled and the list may have become shorter since.
    if (index < 0 || index >= attachments_.size())
        return;
    if (auto* delegate = delegate_.get())
        delegate->deletePhoto(attachments_[index]);
}
