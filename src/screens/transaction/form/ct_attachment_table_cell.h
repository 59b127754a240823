#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/other_info/cells/photo_list_table_view_cell.h"

#include <QString>
#include <QUrl>

class LKLabel;

// What the attachment strip of an entry form shows, asked of the form.
class CTAttachmentTableCellDataSource {
public:
    virtual ~CTAttachmentTableCellDataSource() = default;
    virtual int numberOfAttachments() = 0;
    virtual QString titleOfAttachmentAtIndex(int index) = 0;
    virtual QUrl imageURLOfAttachmentAtIndex(int index) = 0;
    virtual bool isAttachmentTypeImageAtIndex(int index) = 0;
    virtual QString extensionOfAttachmentAtIndex(int index) = 0;
};

// What the user does with the strip, told to the form.
class CTAttachmentTableCellDelegate {
public:
    virtual ~CTAttachmentTableCellDelegate() = default;
    virtual void attachmentDidClickAdd() {}
    virtual void attachmentDidSelectAtIndex(int index) { Q_UNUSED(index); }
    virtual void attachmentDidClickDeleteAtIndex(int index) { Q_UNUSED(index); }
};

// The attachments of an entry form under the title "Attachment": at most five thumbnails (the
// picture from its address, or the file's extension), each with its delete badge, and an add
// tile after them while there are fewer than five. The cell changes nothing itself.
class CTAttachmentTableCell : public BaseTableViewCell,
                              public platform::ui::CollectionViewDataSource,
                              public platform::ui::CollectionViewDelegate,
                              public PhotoCollectionViewCellDelegate {
    Q_OBJECT
public:
    static constexpr int kMaxAttachments = 5;

    explicit CTAttachmentTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    // The text under the title (the forms set "." so the row keeps its height).
    LKLabel* detailTextLabel() const { return detailLabel_; }
    platform::ui::CollectionView* collectionview() const { return collectionview_; }
    void setDataSource(CTAttachmentTableCellDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(CTAttachmentTableCellDelegate* delegate) { delegate_ = delegate; }

    // Asks the data source again.
    void reloadData();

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
    int shownAttachments() const;

    LKLabel* titleLabel_ = nullptr;
    LKLabel* detailLabel_ = nullptr;
    platform::ui::CollectionView* collectionview_ = nullptr;
    platform::ui::WeakDelegate<CTAttachmentTableCellDataSource> dataSource_;
    platform::ui::WeakDelegate<CTAttachmentTableCellDelegate> delegate_;
};
