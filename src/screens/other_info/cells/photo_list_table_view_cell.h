#pragma once

#include "components/base_collection_view_cell.h"
#include "components/base_table_view_cell.h"
#include "models/trans_attachment.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QUrl>

#include <memory>

class LKLabel;
class QPushButton;

namespace platform::ui {
class ImageView;
}

// What the screen answers to the attachments row; every operation is optional.
class PhotoListTableViewCellDelegate {
public:
    virtual ~PhotoListTableViewCellDelegate() = default;
    virtual void reloadAttachments() {}
    virtual void addNewAttachment() {}
    virtual void deletePhoto(const std::shared_ptr<TransAttachment>& attachment) { Q_UNUSED(attachment); }
    virtual void selectedAttachment(const std::shared_ptr<TransAttachment>& attachment) { Q_UNUSED(attachment); }
};

class PhotoCollectionViewCell;

class PhotoCollectionViewCellDelegate {
public:
    virtual ~PhotoCollectionViewCellDelegate() = default;
    virtual void deletePhotoAtIndex(qsizetype index) = 0;
    virtual void openPhoto() = 0;
};

// One 48 x 48 thumbnail: the picture, or the file's extension for other files; or the add tile.
class PhotoCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    static constexpr int kSide = 48;

    explicit PhotoCollectionViewCell(QWidget* parent = nullptr);

    QWidget* photoView() const { return photoView_; }
    platform::ui::ImageView* photoImage() const { return photoImage_; }
    QWidget* otherFileView() const { return otherFileView_; }
    LKLabel* otherNameLabel() const { return otherNameLabel_; }
    QWidget* addView() const { return addView_; }
    QPushButton* removeButton() const { return removeButton_; }
    PhotoCollectionViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PhotoCollectionViewCellDelegate* delegate) { delegate_ = delegate; }
    qsizetype index = 0;

    void deleteAction();
    QSize sizeHint() const override { return QSize(kSide, kSide); }

    // A strip of these thumbnails (named "collectionview"): not scrolled, 8 points apart, one
    // thumbnail high, telling `dataSource` and `delegate`.
    static platform::ui::CollectionView* makeStrip(QWidget* parent, platform::ui::CollectionViewDataSource* dataSource,
                                                   platform::ui::CollectionViewDelegate* delegate);

protected:
    void initialization() override;

private:
    QWidget* photoView_ = nullptr;
    platform::ui::ImageView* photoImage_ = nullptr;
    QWidget* otherFileView_ = nullptr;
    LKLabel* otherNameLabel_ = nullptr;
    QWidget* addView_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    platform::ui::WeakDelegate<PhotoCollectionViewCellDelegate> delegate_;
};

// A document's attachments as thumbnails under a title, with an optional add tile at the end
// (never with 5 or more attachments) and optional remove badges. Taps go to the delegate; the
// cell changes nothing itself.
class PhotoListTableViewCell : public BaseTableViewCell,
                               public platform::ui::CollectionViewDataSource,
                               public platform::ui::CollectionViewDelegate,
                               public PhotoCollectionViewCellDelegate {
    Q_OBJECT
public:
    static constexpr int kMaxWithAdd = 5;

    explicit PhotoListTableViewCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    platform::ui::CollectionView* collectionview() const { return collectionview_; }
    const QList<std::shared_ptr<TransAttachment>>& attachments() const { return attachments_; }
    bool isShowAddAttachment = false;
    bool isShowDeleteAttachment = false;
    PhotoListTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PhotoListTableViewCellDelegate* delegate) { delegate_ = delegate; }

    void loadData(const QList<std::shared_ptr<TransAttachment>>& attachments);

    // Whether a link names a picture (".png", ".jpg", ".jpeg" or ".gif" anywhere in it).
    static bool isImageLink(const QString& link);
    // The extension shown for a file that is no picture: "." and what follows the link's last ".".
    static QString extensionLabel(const QString& link);
    // The address the thumbnail is loaded from: only an http or https link with a host; anything
    // else (a local file, another scheme) loads nothing.
    static QUrl thumbnailUrl(const QString& link);

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;
    void deletePhotoAtIndex(qsizetype index) override;
    void openPhoto() override {}

protected:
    void initialization() override;

private:
    LKLabel* titleLabel_ = nullptr;
    platform::ui::CollectionView* collectionview_ = nullptr;
    QList<std::shared_ptr<TransAttachment>> attachments_;
    platform::ui::WeakDelegate<PhotoListTableViewCellDelegate> delegate_;
};
