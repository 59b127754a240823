#pragma once

#include "components/base_collection_view_cell.h"
#include "components/base_table_view_cell.h"
#include "components/lk_token_select_view.h"
#include "models/transaction_tag.h"
#include "platform/ui/weak_delegate.h"

#include <QList>

#include <memory>

class LKLabel;

// What the screen answers to the tags row.
class TagsTableViewCellDelegate {
public:
    virtual ~TagsTableViewCellDelegate() = default;
    // The chips changed the row's height: the screen re-measures its rows.
    virtual void reloadTags() = 0;
    // The add chip was tapped; `tags` is the row's own list.
    virtual void addNewTag(const QList<std::shared_ptr<TransactionTag>>& tags) { Q_UNUSED(tags); }
    // A chip was tapped away in edit mode; `tag` is the row's copy of the tag removed and `index`
    // its position before the removal. The screen drops it from its record too.
    virtual void didRemoveTag(const std::shared_ptr<TransactionTag>& tag, qsizetype index)
    {
        Q_UNUSED(tag);
        Q_UNUSED(index);
    }
};

// The add chip of the tags row.
class AddTagCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit AddTagCollectionViewCell(QWidget* parent = nullptr);
    LKLabel* lblTitle() const { return lblTitle_; }

protected:
    void initialization() override;

private:
    LKLabel* lblTitle_ = nullptr;
};

// A read-only chip.
class TagNameCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    explicit TagNameCollectionViewCell(QWidget* parent = nullptr);
    LKLabel* lblTitle() const { return lblTitle_; }

protected:
    void initialization() override;

private:
    LKLabel* lblTitle_ = nullptr;
};

// A document's tags as chips under a title, in a row whose height follows the chips. In edit
// mode (`isShowAddTags`) a tap on a chip removes it and an add chip at the end asks for more; in
// read mode the chips are plain labels.
class TagsTableViewCell : public BaseTableViewCell,
                          public platform::ui::CollectionViewDataSource,
                          public platform::ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int kChipHeight = 36;
    static constexpr int kAddChipWidth = 100;
    static constexpr int kReloadDelayMs = 200;
    // Room beside a chip's name: its paddings and, in edit mode, the remove icon.
    static constexpr int kEditChipRoom = 36;
    static constexpr int kReadChipRoom = 16;
    // The face the chips' names are measured and shown in ("SFProText-Regular" at 16 points).
    static QFont chipFont();
    // The removable chip of edit mode: the name in the chip face, laid out in kEditChipRoom.
    static TagChipStyle editChipStyle();

    explicit TagsTableViewCell(QWidget* parent = nullptr);

    LKLabel* titleLabel() const { return titleLabel_; }
    platform::ui::CollectionView* collectionview() const { return collectionview_; }
    const QList<std::shared_ptr<TransactionTag>>& tags() const { return tags_; }
    double heightOfCollection() const { return heightOfCollection_; }
    bool isShowAddTags = false;
    TagsTableViewCellDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(TagsTableViewCellDelegate* delegate) { delegate_ = delegate; }

    // Copies of the tags, in order; the caller's list is never touched.
    void loadData(const QList<std::shared_ptr<TransactionTag>>& tags);
    // Removes the first tag of that name.
    void tagCellDidClickDelete(const QString& name);
    // The chip's size: the add chip 100 wide, a tag its name's width in the chip face plus 36
    // (edit) or 16 (read), at most the screen width less 32; 36 high.
    QSize chipSize(int row) const;

    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                  const platform::ui::IndexPath& indexPath) override;

protected:
    void initialization() override;

private:
    void contentHeightChanged(int height);

    LKLabel* titleLabel_ = nullptr;
    platform::ui::CollectionView* collectionview_ = nullptr;
    QList<std::shared_ptr<TransactionTag>> tags_;
    double heightOfCollection_ = kChipHeight;
    platform::ui::WeakDelegate<TagsTableViewCellDelegate> delegate_;
};
