/*
 * Keeps one cell per item of the data source, places the cells in wrapped lines and moves them
 * with the content offset. layoutContent() drives it all: rebuild() fetches cells when a reload is
 * due, flow() computes frames when flowSize_ differs from the viewport, and then each cell is
 * positioned. Setting flowSize_ to -1 by -1 is how the other methods demand new frames. A tap
 * travels back through onCellTapped(), which finds the cell's path in sections_ and tells the
 * delegate.
 */
#include "platform/ui/collection_view.h"

#include <algorithm>

namespace platform::ui {

namespace {
// A data source may ask for another reload while it is being read; this bound keeps one that does
// so every time from looping forever.
constexpr int kMaxRebuilds = 3;
const QString kPlaceholderIdentifier = QStringLiteral("platform.ui.CollectionView.placeholder");
}  // namespace

CollectionViewCell::CollectionViewCell(QWidget* parent) : ReusableCell(parent) {}

int CollectionViewDataSource::numberOfSections(CollectionView*)
{
    return 1;
}

QSize CollectionViewDataSource::sizeForItemAtIndexPath(CollectionView*, const IndexPath&)
{
    return QSize();
}

void CollectionViewDelegate::didSelectItemAtIndexPath(CollectionView*, const IndexPath&) {}

CollectionView::CollectionView(QWidget* parent, const ScrollViewStyle& style)
    : ScrollView(parent, style), CellRegistry<CollectionViewCell>(viewport())
{
    // Registered up front because rebuild() falls back to it when the data source returns no cell.
    registerCell<CollectionViewCell>(kPlaceholderIdentifier);
}

CollectionView::~CollectionView() = default;

void CollectionView::setDataSource(CollectionViewDataSource* dataSource)
{
    dataSource_ = dataSource;
    setNeedsReload();
}

void CollectionView::setDelegate(CollectionViewDelegate* delegate)
{
    collectionDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void CollectionView::setCollectionViewLayout(const CollectionViewFlowLayout& layout)
{
    layout_ = layout;
    // No viewport has this size, so the next layoutContent() flows again, with the same cells.
    flowSize_ = QSize(-1, -1);
    setScrollsHorizontally(layout.scrollDirection == CollectionViewFlowLayout::ScrollDirection::Horizontal);
    layoutContent();
}

// Lays out before returning, except when called from within a layout pass: the nested
// layoutContent() returns at once, and a mark set during rebuild() is handled by the loop there.
void CollectionView::reloadData()
{
    setNeedsReload();
    layoutContent();
}

int CollectionView::numberOfItemsInSection(int section) const
{
    return section >= 0 && section < int(sections_.size()) ? int(sections_[size_t(section)].size()) : 0;
}

// Null for a path outside the sections, and also for an item whose cell has been destroyed, since
// its QPointer clears itself.
CollectionViewCell* CollectionView::cellForItemAtIndexPath(const IndexPath& indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= int(sections_.size()))
        return nullptr;
    const auto& items = sections_[size_t(indexPath.section)];
    return indexPath.row >= 0 && indexPath.row < int(items.size()) ? items[size_t(indexPath.row)].cell.data() : nullptr;
}

IndexPath CollectionView::indexPathForCell(const CollectionViewCell* cell) const
{
    for (size_t section = 0; section < sections_.size(); ++section) {
        for (size_t item = 0; item < sections_[section].size(); ++item) {
            // The test for null keeps a null argument from matching an item whose cell is gone.
            if (cell && sections_[section][item].cell == cell)
                return IndexPath::forRow(int(item), int(section));
        }
    }
    return IndexPath();
}

// Returns every live cell in section order, including those scrolled out of the viewport.
QList<CollectionViewCell*> CollectionView::visibleCells() const
{
    QList<CollectionViewCell*> cells;
    for (const auto& items : sections_) {
        for (const Item& item : items) {
            if (item.cell)
                cells.append(item.cell.data());
        }
    }
    return cells;
}

QRect CollectionView::rectForItemAtIndexPath(const IndexPath& indexPath) const
{
    if (!cellForItemAtIndexPath(indexPath))
        return QRect();
    return sections_[size_t(indexPath.section)][size_t(indexPath.row)].frame;
}

void CollectionView::layoutContent()
{
    if (inLayout_)
        return;  // the pass under way places everything
    inLayout_ = true;
    for (int pass = 0; pass < kMaxRebuilds && needsReload(); ++pass)
        rebuild();
    // When only the offset has changed, neither step runs and the loop below just moves the cells.
    if (flowSize_ != viewport()->size())
        flow();
    const QPoint offset = contentOffset();
    for (const auto& items : sections_) {
        for (const Item& item : items) {
            if (!item.cell)
                continue;
            // Frames are in content coordinates and cells are children of the viewport: a frame at
            // y 120 with the content scrolled by 100 lands at y 20.
            item.cell->setGeometry(item.frame.translated(-offset));
            if (item.cell->isHidden())
                item.cell->show();
        }
    }
    pool_.hideIdle();
    inLayout_ = false;
}

void CollectionView::rebuild()
{
    // Must come first: a reload requested while the data source answers then sets the mark anew,
    // which ends the loops below and lets layoutContent() start another pass.
    reloaded();
    // The old cells go back to the pool before the data source is asked, so that it can dequeue
    // them again for the new items.
    for (const auto& items : sections_) {
        for (const Item& item : items)
            pool_.recycle(item.cell);
    }
    sections_.clear();
    CollectionViewDataSource* source = dataSource();
    const int sections = source ? std::max(source->numberOfSections(this), 0) : 0;
    sections_.resize(size_t(sections));
    for (int section = 0; section < sections && !needsReload(); ++section) {
        const int count = std::max(source->numberOfItemsInSection(this, section), 0);
        auto& items = sections_[size_t(section)];
        items.resize(size_t(count));
        for (int index = 0; index < count && !needsReload(); ++index) {
            const IndexPath path = IndexPath::forRow(index, section);
            CollectionViewCell* cell = source->cellForItemAtIndexPath(this, path);
            if (!cell)
                cell = dequeueReusableCell(kPlaceholderIdentifier, path);
            // The data source may hand over a cell made under another parent. setParent() hides
            // the widget; layoutContent() shows it again.
            if (cell->parentWidget() != viewport())
                cell->setParent(viewport());
            // A reused cell passes here on each reload; without the unique connection one tap
            // would be reported several times.
            connect(cell, &ReusableCell::tapped, this, &CollectionView::onCellTapped, Qt::UniqueConnection);
            items[size_t(index)].cell = cell;
        }
    }
    // The new items have empty frames, so they must be flowed even if the viewport kept its size.
    flowSize_ = QSize(-1, -1);
}

void CollectionView::flow()
{
    flowSize_ = viewport()->size();
    // A line fills along one direction (rows: x; a sideways collection's columns: y) and lines
    // follow one another across it.
    const bool sideways = layout_.scrollDirection == CollectionViewFlowLayout::ScrollDirection::Horizontal;
    const auto along = [sideways](const QSize& size) { return sideways ? size.height() : size.width(); };
    const auto across = [sideways](const QSize& size) { return sideways ? size.width() : size.height(); };
    const auto at = [sideways](int alongPos, int acrossPos) {
        return sideways ? QPoint(acrossPos, alongPos) : QPoint(alongPos, acrossPos);
    };
    const QMargins& inset = layout_.sectionInset;
    const int lineInset = sideways ? inset.top() : inset.left();
    const int lineEnd = along(flowSize_) - (sideways ? inset.bottom() : inset.right());
    int position = 0;
    for (size_t section = 0; section < sections_.size(); ++section) {
        auto& items = sections_[section];
        // An empty section takes no room at all, not even its insets.
        if (items.empty())
            continue;
        position += sideways ? inset.left() : inset.top();
        size_t lineStart = 0;
        int offset = lineInset;
        int depth = 0;
        // Items of a finished line are centred on its depth.
        auto closeLine = [&](size_t end) {
            for (size_t i = lineStart; i < end; ++i) {
                QRect& frame = items[i].frame;
                const int centred = position + (depth - across(frame.size())) / 2;
                frame.moveTopLeft(at(sideways ? frame.top() : frame.left(), centred));
            }
        };
        for (size_t index = 0; index < items.size(); ++index) {
            QSize size = sizeOfItem(section, index);
            // Never longer than the line.
            const int longest = std::max(lineEnd - lineInset, 0);
            // Insets larger than the viewport make the longest 0, so the item shrinks to nothing
            // instead of going negative.
            if (sideways)
                size.setHeight(std::min(size.height(), longest));
            else
                size.setWidth(std::min(size.width(), longest));
            // A line's first item never wraps, so no line stays empty. In a 200 wide viewport
            // without insets, with spacing 10, items 90 wide sit at 0 and 100; the third would end
            // at 290 and opens a new row.
            if (index > lineStart && offset + along(size) > lineEnd) {
                closeLine(index);
                position += depth + layout_.minimumLineSpacing;
                lineStart = index;
                offset = lineInset;
                depth = 0;
            }
            items[index].frame = QRect(at(offset, position), size);
            offset += along(size) + layout_.minimumInteritemSpacing;
            depth = std::max(depth, across(size));
        }
        // The last line has no successor to close it, and it adds no line spacing below.
        closeLine(items.size());
        position += depth + (sideways ? inset.right() : inset.bottom());
    }
    setContentSize(sideways ? QSize(position, flowSize_.height()) : QSize(flowSize_.width(), position));
}

QSize CollectionView::sizeOfItem(size_t section, size_t index) const
{
    CollectionViewDataSource* source = dataSource();
    QSize size = source ? source->sizeForItemAtIndexPath(const_cast<CollectionView*>(this),
                                                         IndexPath::forRow(int(index), int(section)))
                        : QSize();
    const Item& item = sections_[section][index];
    // An item without a cell has no hint to give, so it takes the layout's size even if that is
    // empty.
    if (!size.isValid())
        size = !layout_.itemSize.isEmpty() || !item.cell ? layout_.itemSize : item.cell->sizeHint();
    // A hint can still be -1 in either direction; raised to 0, it cannot pull later items
    // backwards.
    return size.expandedTo(QSize(0, 0));
}

void CollectionView::onCellTapped()
{
    // A cell that is no longer in sections_ yields an invalid path, and its tap is dropped.
    const IndexPath path = indexPathForCell(qobject_cast<CollectionViewCell*>(sender()));
    if (!path.isValid())
        return;
    if (CollectionViewDelegate* d = delegate())
        d->didSelectItemAtIndexPath(this, path);
}

}  // namespace platform::ui
