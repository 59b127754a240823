#pragma once

#include "screens/other_info/cells/photo_list_table_view_cell.h"

#include <QUrl>

// What the attachment strip of a bank form shows, asked afresh on every reload.
class CTAttachmentTableCellDataSource {
public:
    virtual ~CTAttachmentTableCellDataSource() = default;
    virtual qint64 numberOfAttachments() = 0;
    virtual QString titleOfAttachmentAtIndex(qint64 index) = 0;
    virtual QUrl imageURLOfAttachmentAtIndex(qint64 index) = 0;
    virtual bool isAttachmentTypeImageAtIndex(qint64 index) = 0;
    virtual QString extensionOfAttachmentAtIndex(qint64 index) = 0;
};

// Told of the strip's taps.
class CTAttachmentTableCellDelegate {
public:
    virtual ~CTAttachmentTableCellDelegate() = default;
    virtual void attachmentDidClickAdd() = 0;
    virtual void attachmentDidSelectAtIndex(qint64 index) = 0;
    virtual void attachmentDidClickDeleteAtIndex(qint64 index) = 0;
};

// The attachment strip of the bank forms, titled "Attachment": at most five thumbnails (the
// picture from its address, or the file's extension for other files), each with its delete
// badge, and while there are fewer than five an add tile after them. It holds no attachments of
// its own: it asks its data source and tells its delegate.
class CTAttachmentTableCell : public PhotoListTableViewCell {
    Q_OBJECT
public:
    static constexpr qint64 kMaxShown = 5;

    explicit CTAttachmentTableCell(QWidget* parent = nullptr);

    CTAttachmentTableCellDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(CTAttachmentTableCellDataSource* dataSource) { dataSource_ = dataSource; }
    CTAttachmentTableCellDelegate* ctDelegate() const { return ctDelegate_.get(); }
    void setDelegate(CTAttachmentTableCellDelegate* delegate) { ctDelegate_ = delegate; }

    void reloadData();

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;
    void deletePhotoAtIndex(qsizetype index) override;

private:
    qint64 shownCount() const;

    platform::ui::WeakDelegate<CTAttachmentTableCellDataSource> dataSource_;
    platform::ui::WeakDelegate<CTAttachmentTableCellDelegate> ctDelegate_;
};
