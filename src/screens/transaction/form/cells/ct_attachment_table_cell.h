#pragma once

#include "components/base_table_view_cell.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"
#include "screens/transaction/form/cells/ct_attachment_collection_cell.h"
#include "utils/constants_page_size.h"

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

// The attachments of an entry form under the title "Attachment": a strip, scrolled sideways, of
// one tile per attachment (the picture from its address, or the file's extension, over the file
// name), each with its delete badge, and an add tile after them while there are fewer than five.
// The cell changes nothing itself.
class CTAttachmentTableCell : public BaseTableViewCell,
                              public platform::ui::CollectionViewDataSource,
                              public platform::ui::CollectionViewDelegate,
                              public CTAttachmentCollectionCellDelegate {
    Q_OBJECT
public:
    // Attachments a document can carry from the forms.
    static constexpr int kMaxAttachments = kMaxUploadedAttachment;
    static inline const QString kAddAttachmentCell = QStringLiteral("AddAttachmentCell");
    static inline const QString kAttachmentCell = QStringLiteral("AttachmentCell");

    explicit CTAttachmentTableCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    // The text under the title (the forms set "." so the row keeps its height).
    LKLabel* detailTextLabel() const { return detailLabel_; }
    platform::ui::CollectionView* collectionview() const { return collectionview_; }
    void setDataSource(CTAttachmentTableCellDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(CTAttachmentTableCellDelegate* delegate) { delegate_ = delegate; }

    // Asks the data source again.
    void reloadData();
    // The attachment count the data source gave when the strip last counted its tiles: the add
    // tile and the taps follow it, so that a tap always means the tile it lands on.
    int tempAttachmentCount() const { return tempAttachmentCount_; }

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;
    void attachmentCollectionCellDidClickDelete(CTAttachmentCollectionCell* cell) override;

protected:
    void initialization() override;

private:
    // Whether the tile at `index` is the add tile.
    bool isAddTile(int index) const;
    // The strip as wide as its tiles, so that the area around it scrolls it sideways.
    void fitStrip();

    int tempAttachmentCount_ = 0;
    LKLabel* titleLabel_ = nullptr;
    LKLabel* detailLabel_ = nullptr;
    platform::ui::CollectionView* collectionview_ = nullptr;
    platform::ui::WeakDelegate<CTAttachmentTableCellDataSource> dataSource_;
    platform::ui::WeakDelegate<CTAttachmentTableCellDelegate> delegate_;
};
