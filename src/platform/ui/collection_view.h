#pragma once

#include "platform/ui/index_path.h"
#include "platform/ui/reusable_cell.h"
#include "platform/ui/scroll_view.h"

#include <QMargins>
#include <QPointer>
#include <QSize>

#include <vector>

namespace platform::ui {

class CollectionView;

// An item of a collection view (a chip, a thumbnail).
class CollectionViewCell : public ReusableCell {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView* collectionView);
    virtual int numberOfItemsInSection(CollectionView* collectionView, int section) = 0;
    virtual CollectionViewCell* cellForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath) = 0;
    // An invalid size (the default) takes the layout's item size, or the cell's size hint when
    // the layout's item size is empty.
    virtual QSize sizeForItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath);
};

class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual void didSelectItemAtIndexPath(CollectionView* collectionView, const IndexPath& indexPath);
};

// How a collection view places its items: in rows from the left edge, wrapping to a new row
// when the next item does not fit; the items of a row are centred on the row's height (or, for
// a sideways collection, in columns from the top, the items of a column centred on its width).
struct CollectionViewFlowLayout {
    enum class ScrollDirection { Vertical, Horizontal };

    QSize itemSize = QSize(50, 50);
    int minimumInteritemSpacing = 10;  // between the items of a line
    int minimumLineSpacing = 10;       // between lines
    QMargins sectionInset;
    // Vertical: lines are rows, filled from the left and wrapping downwards; the view scrolls up
    // and down. Horizontal: lines are columns, filled from the top and wrapping to the right; the
    // view scrolls sideways.
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
};

// A collection of items in a flow layout, scrolling up and down or sideways. Collections are
// small (chips, thumbnails): every item's cell is alive; cells are reused by identifier across
// reloads.
class CollectionView : public ScrollView, public CellRegistry<CollectionViewCell> {
    Q_OBJECT
public:
    explicit CollectionView(QWidget* parent = nullptr, const ScrollViewStyle& style = ScrollViewStyle());
    ~CollectionView() override;

    CollectionViewDataSource* dataSource() const { return dataSource_.get(); }
    // The collection asks the data source on the next turn of the event loop, or at reloadData().
    void setDataSource(CollectionViewDataSource* dataSource);
    CollectionViewDelegate* delegate() const { return collectionDelegate_.get(); }
    void setDelegate(CollectionViewDelegate* delegate);

    const CollectionViewFlowLayout& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(const CollectionViewFlowLayout& layout);

    void reloadData();

    int numberOfSections() const { return int(sections_.size()); }
    int numberOfItemsInSection(int section) const;
    CollectionViewCell* cellForItemAtIndexPath(const IndexPath& indexPath) const;
    IndexPath indexPathForCell(const CollectionViewCell* cell) const;
    QList<CollectionViewCell*> visibleCells() const;
    // In content coordinates; empty for an item that does not exist.
    QRect rectForItemAtIndexPath(const IndexPath& indexPath) const;

protected:
    void layoutContent() override;

private:
    struct Item {
        QPointer<CollectionViewCell> cell;
        QRect frame;
    };

    void rebuild();
    void flow();
    // An item's size as the data source, the layout or the cell gives it.
    QSize sizeOfItem(size_t section, size_t index) const;
    void onCellTapped();

    WeakDelegate<CollectionViewDataSource> dataSource_;
    WeakDelegate<CollectionViewDelegate> collectionDelegate_;
    CollectionViewFlowLayout layout_;
    std::vector<std::vector<Item>> sections_;
    QSize flowSize_{-1, -1};  // the viewport size the items were last placed for
    bool inLayout_ = false;
};

}  // namespace platform::ui
