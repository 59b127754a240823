#include "platform/ui/collection_view.h"

#include <algorithm>

namespace platform::ui {

namespace {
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
    flowWidth_ = -1;
    layoutContent();
}

void CollectionView::reloadData()
{
    setNeedsReload();
    layoutContent();
}

int CollectionView::numberOfItemsInSection(int section) const
{
    return section >= 0 && section < int(sections_.size()) ? int(sections_[size_t(section)].size()) : 0;
}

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
            if (cell && sections_[section][item].cell == cell)
                return IndexPath::forRow(int(item), int(section));
        }
    }
    return IndexPath();
}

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
    if (flowWidth_ != viewport()->width())
        flow();
    const int y = contentOffset().y();
    for (const auto& items : sections_) {
        for (const Item& item : items) {
            if (!item.cell)
                continue;
            item.cell->setGeometry(item.frame.translated(0, -y));
            if (item.cell->isHidden())
                item.cell->show();
        }
    }
    pool_.hideIdle();
    inLayout_ = false;
}

void CollectionView::rebuild()
{
    reloaded();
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
            if (cell->parentWidget() != viewport())
                cell->setParent(viewport());
            connect(cell, &ReusableCell::tapped, this, &CollectionView::onCellTapped, Qt::UniqueConnection);
            items[size_t(index)].cell = cell;
        }
    }
    flowWidth_ = -1;
}

void CollectionView::flow()
{
    const int width = viewport()->width();
    flowWidth_ = width;
    CollectionViewDataSource* source = dataSource();
    const QMargins& inset = layout_.sectionInset;
    const int right = width - inset.right();
    int y = 0;
    for (size_t section = 0; section < sections_.size(); ++section) {
        auto& items = sections_[section];
        if (items.empty())
            continue;
        y += inset.top();
        size_t lineStart = 0;
        int x = inset.left();
        int lineHeight = 0;
        // Items of a finished row are centred on its height.
        auto closeLine = [&](size_t end) {
            for (size_t i = lineStart; i < end; ++i)
                items[i].frame.moveTop(y + (lineHeight - items[i].frame.height()) / 2);
        };
        for (size_t index = 0; index < items.size(); ++index) {
            QSize size = source ? source->sizeForItemAtIndexPath(this, IndexPath::forRow(int(index), int(section))) : QSize();
            if (!size.isValid())
                size = !layout_.itemSize.isEmpty() || !items[index].cell ? layout_.itemSize : items[index].cell->sizeHint();
            size = size.expandedTo(QSize(0, 0));
            size.setWidth(std::min(size.width(), std::max(right - inset.left(), 0)));
            if (index > lineStart && x + size.width() > right) {
                closeLine(index);
                y += lineHeight + layout_.minimumLineSpacing;
                lineStart = index;
                x = inset.left();
                lineHeight = 0;
            }
            items[index].frame = QRect(QPoint(x, y), size);
            x += size.width() + layout_.minimumInteritemSpacing;
            lineHeight = std::max(lineHeight, size.height());
        }
        closeLine(items.size());
        y += lineHeight + inset.bottom();
    }
    setContentSize(QSize(width, y));
}

void CollectionView::onCellTapped()
{
    const IndexPath path = indexPathForCell(qobject_cast<CollectionViewCell*>(sender()));
    if (!path.isValid())
        return;
    if (CollectionViewDelegate* d = delegate())
        d->didSelectItemAtIndexPath(this, path);
}

}  // namespace platform::ui
