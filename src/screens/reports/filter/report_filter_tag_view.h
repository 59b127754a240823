#pragma once

#include "components/base_screen_view.h"
#include "components/lk_popover_view.h"
#include "components/lk_token_select_view.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/weak_delegate.h"

#include <QList>
#include <QString>
#include <QStringList>

class LKLabel;

// The tags of the filter being edited. Unanswered: no chips, empty titles.
class ReportFilterTagViewDataSource {
public:
    virtual ~ReportFilterTagViewDataSource() = default;
    virtual qint64 numberOfFilterTags() { return 0; }
    virtual QString titleOfFilterTagAtIndex(qint64 index)
    {
        Q_UNUSED(index);
        return QString();
    }
};

// Told of the user's choices on the tag filter.
class ReportFilterTagViewDelegate {
public:
    virtual ~ReportFilterTagViewDelegate() = default;
    virtual void reportFilterDidClickSelectTags() {}
    virtual void reportFilterDidClickDeleteTagAtIndex(qint64 index) { Q_UNUSED(index); }
    virtual void reportFilterDidClickFilterMethod(qint64 method) { Q_UNUSED(method); }
};

// The tag part of a report filter: a row that opens the tag picker with how many tags are
// chosen, the chosen tags as chips (a tap on one removes it), and the method list (include all
// or either). The list grows with its chips and takes no room without them.
class ReportFilterTagView : public BaseScreenView,
                            public platform::ui::CollectionViewDataSource,
                            public platform::ui::CollectionViewDelegate,
                            public TagCellDelegate,
                            public LKPopoverViewDataSource,
                            public LKPopoverViewDelegate {
    Q_OBJECT
public:
    // A content height up to this is no chip at all: the list collapses.
    static constexpr int kCollapsedContentHeight = 20;

    explicit ReportFilterTagView(QWidget* parent = nullptr);

    ReportFilterTagViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ReportFilterTagViewDelegate* delegate) { delegate_ = delegate; }
    ReportFilterTagViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(ReportFilterTagViewDataSource* dataSource) { dataSource_ = dataSource; }

    QWidget* containerSelectTag() const { return containerSelectTag_; }
    LKLabel* lblSelectTagTitle() const { return lblSelectTagTitle_; }
    LKLabel* lblSelectTagValue() const { return lblSelectTagValue_; }
    platform::ui::CollectionView* collectionViewTag() const { return collectionViewTag_; }
    int heightCollectionViewTag() const { return heightCollectionViewTag_; }
    LKLabel* lblFilterMethodTitle() const { return lblFilterMethodTitle_; }
    LKPopoverView* popoverFilterMethod() const { return popoverFilterMethod_; }
    const QList<qint64>& filterMethod() const { return filterMethod_; }
    qint64 selectedFilterMethodIndex() const { return selectedFilterMethodIndex_; }

    void reloadData();
    // "Common-Choose" for none, else the "ReportFilter-TagsSelected" count.
    void setSelectedTagCount(qint64 count);
    // Marks `method` as chosen and shows its text; a value that is no method shows no text and
    // marks no row.
    void setFilterMethodValue(qint64 method);

    // The tap on the row that opens the picker.
    void selectTagDidSelect();

    // Chips.
    int numberOfItemsInSection(platform::ui::CollectionView* collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                                             const platform::ui::IndexPath& indexPath) override;
    QSize sizeForItemAtIndexPath(platform::ui::CollectionView* collectionView,
                                 const platform::ui::IndexPath& indexPath) override;
    void tagCellDidClickDelete(TagCell* cell) override;

    // The method list.
    qint64 numberOfItemsAtPopOverView(LKPopoverView* view) override;
    QString popoverViewTitleOfItemAtIndex(LKPopoverView* view, qint64 index) override;
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView* view, qint64 index) override;
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override;

protected:
    void initialization() override;

private:
    QString titleAt(qint64 index);
    void collectionContentSizeDidChange();

    platform::ui::WeakDelegate<ReportFilterTagViewDelegate> delegate_;
    platform::ui::WeakDelegate<ReportFilterTagViewDataSource> dataSource_;
    QWidget* containerSelectTag_ = nullptr;
    LKLabel* lblSelectTagTitle_ = nullptr;
    LKLabel* lblSelectTagValue_ = nullptr;
    platform::ui::CollectionView* collectionViewTag_ = nullptr;
    int heightCollectionViewTag_ = 0;
    LKLabel* lblFilterMethodTitle_ = nullptr;
    LKPopoverView* popoverFilterMethod_ = nullptr;
    QList<qint64> filterMethod_;
    QStringList filterMethodDisplay_;
    qint64 selectedFilterMethodIndex_ = -1;
};
