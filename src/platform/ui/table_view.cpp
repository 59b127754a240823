#include "platform/ui/table_view.h"

#include "platform/ui/animation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScroller>
#include <QScrollerProperties>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace platform::ui {

namespace {

constexpr int kMaxLayoutPasses = 8;
// How far a finger moves before a press becomes a swipe (sideways) or is left to scrolling.
constexpr int kSwipeStartDistance = 10;
const QString kPlaceholderIdentifier = QStringLiteral("platform.ui.TableView.placeholder");

// Forgets the heights that the layouts nested in a layout worked out. A nested layout keeps its
// height for a width until its widget's layout is activated again, which a reused row given new
// texts has not been yet: measured at once, it would answer the height of its last texts.
void forgetNestedHeights(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout()) {
            forgetNestedHeights(inner);
            inner->invalidate();
        }
    }
}

// The height a view asks for at the given width.
int heightOf(QWidget* view, int width)
{
    if (QLayout* layout = view->layout())
        forgetNestedHeights(layout);
    const int height = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
    return std::max(height, 0);
}

void discardView(QWidget* view)
{
    view->hide();
    view->deleteLater();
}

bool isInside(const QObject* object, const QWidget* ancestor)
{
    for (; object && ancestor; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

// Runs a function for the events of whatever it watches.
class EventWatcher : public QObject {
public:
    EventWatcher(QObject* parent, std::function<void(QObject*, QEvent*)> fn) : QObject(parent), fn_(std::move(fn)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        fn_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> fn_;
};

// One button of a swiped row: its colour filled edge to edge, its title centred, and a picture
// (when it has one) centred above the title, the two together in the middle of the button.
class RowActionButton : public QAbstractButton {
public:
    RowActionButton(const TableViewRowAction& action, const QColor& fill, const TableViewRowActionStyle& style,
                    QWidget* parent)
        : QAbstractButton(parent), fill_(fill), style_(style)
    {
        setText(action.title);
        setIcon(action.icon);
        setFont(style.font);
        setFocusPolicy(Qt::NoFocus);
        const int content = std::max(fontMetrics().horizontalAdvance(action.title), hasPicture() ? style.iconSize : 0);
        setFixedWidth(std::max(content + 2 * style.padding, style.minimumWidth));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), isDown() ? fill_.darker(115) : fill_);
        painter.setPen(style_.titleColor);
        painter.setFont(font());
        const QRect inner = rect().adjusted(style_.padding / 2, 0, -style_.padding / 2, 0);
        if (!hasPicture()) {
            painter.drawText(inner, Qt::AlignCenter, text());
            return;
        }
        const int titleHeight = text().isEmpty() ? 0 : fontMetrics().height();
        const int spacing = text().isEmpty() ? 0 : style_.iconSpacing;
        const int top = (height() - style_.iconSize - spacing - titleHeight) / 2;
        const QRect picture((width() - style_.iconSize) / 2, top, style_.iconSize, style_.iconSize);
        icon().paint(&painter, picture);
        const QRect title(inner.left(), picture.bottom() + 1 + spacing, inner.width(), titleHeight);
        painter.drawText(title, Qt::AlignHCenter | Qt::AlignTop, text());
    }

private:
    bool hasPicture() const { return !icon().isNull() && style_.iconSize > 0; }

    QColor fill_;
    TableViewRowActionStyle style_;
};

}  // namespace

TableViewCell::TableViewCell(QWidget* parent) : ReusableCell(parent) {}

int TableViewDataSource::numberOfSections(TableView*)
{
    return 1;
}

int TableViewDataSource::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return TableView::kAutomaticDimension;
}

QWidget* TableViewDataSource::viewForHeaderInSection(TableView*, int)
{
    return nullptr;
}

int TableViewDataSource::heightForHeaderInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

QWidget* TableViewDataSource::viewForFooterInSection(TableView*, int)
{
    return nullptr;
}

int TableViewDataSource::heightForFooterInSection(TableView*, int)
{
    return TableView::kAutomaticDimension;
}

void TableViewDelegate::didSelectRowAtIndexPath(TableView*, const IndexPath&) {}

void TableViewDelegate::willDisplayCell(TableView*, TableViewCell*, const IndexPath&) {}

QList<TableViewRowAction> TableViewDelegate::trailingSwipeActionsForRowAtIndexPath(TableView*, const IndexPath&)
{
    return {};
}

TableView::TableView(QWidget* parent, const ScrollViewStyle& style)
    : ScrollView(parent, style), CellRegistry<TableViewCell>(viewport())
{
    registerCell<TableViewCell>(kPlaceholderIdentifier);
    connect(this, &ScrollView::contentOffsetChanged, this, [this] { closeSwipedRow(); });
    // Rows hear a press at once rather than when the drag is decided, so that a sideways drag
    // reaches them to swipe; the scroller still takes a vertical drag (and then no tap comes).
    QScroller* scroller = QScroller::scroller(viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    scroller->setScrollerProperties(properties);
}

TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource* dataSource)
{
    dataSource_ = dataSource;
    setNeedsReload();
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setRowHeight(int height)
{
    rowHeight_ = std::max(height, kAutomaticDimension);
    setNeedsReload();
}

void TableView::setEstimatedRowHeight(int height)
{
    estimatedRowHeight_ = std::max(height, 1);
    setNeedsReload();
}

void TableView::setFitsRowsInPage(bool fits)
{
    if (fits == fitsPage_)
        return;
    fitsPage_ = fits;
    if (fits) {
        setScrollEnabled(false);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The rows hang from the top: a table that grows by the rows added below paints only the
        // part that is new, not every row on screen again.
        setAttribute(Qt::WA_StaticContents);
        viewport()->setAttribute(Qt::WA_StaticContents);
        setFixedHeight(std::max(contentSize().height(), 0));
        connect(this, &ScrollView::contentSizeChanged, this, [this](const QSize& size) {
            if (fitsPage_)
                setFixedHeight(size.height());
        });
    }
    watchPage();
    layoutContent();
}

void TableView::watchPage()
{
    QWidget* page = nullptr;
    QList<QPointer<QWidget>> path;
    if (fitsPage_) {
        for (QWidget* widget = this; widget && !widget->isWindow(); widget = widget->parentWidget()) {
            QWidget* above = widget->parentWidget();
            auto* area = above ? qobject_cast<QAbstractScrollArea*>(above->parentWidget()) : nullptr;
            path.append(widget);
            if (area && area->viewport() == above) {
                page = above;
                break;
            }
        }
        if (!page)
            path.clear();
    }
    if (page == pageViewport_.data() && path == pagePath_)
        return;
    for (const QPointer<QWidget>& widget : std::as_const(pagePath_)) {
        if (widget && widget != this)
            widget->removeEventFilter(this);
    }
    if (pageViewport_)
        pageViewport_->removeEventFilter(this);
    pageViewport_ = page;
    pagePath_ = path;
    for (const QPointer<QWidget>& widget : std::as_const(pagePath_)) {
        if (widget != this)
            widget->installEventFilter(this);
    }
    if (page)
        page->installEventFilter(this);
}

namespace {
constexpr int kAllRowsAliveScreens = 3;
}  // namespace

std::pair<int, int> TableView::liveRange() const
{
    const int top = contentOffset().y();
    int from = top;
    int to = top + viewport()->height();
    // A fitted table of a few screens keeps all its rows alive (a list that pages in ten at a time,
    // a short report group); a longer one only those its page shows.
    if (fitsPage_ && pageViewport_ && viewport()->height() > kAllRowsAliveScreens * pageViewport_->height()) {
        // Where the page's viewport lies over this table's.
        const int pageTop = top + viewport()->mapFrom(pageViewport_.data(), QPoint(0, 0)).y();
        from = std::max(from, pageTop);
        to = std::min(to, pageTop + pageViewport_->height());
    }
    return {from, std::max(from, to)};
}

void TableView::reloadData()
{
    selected_ = IndexPath();
    setNeedsReload();
    layoutContent();
}

void TableView::reloadSection(int section)
{
    finishRowHeights();
    TableViewDataSource* source = dataSource();
    const bool sameSections = source && int(sections_.size()) == std::max(source->numberOfSections(this), 0);
    if (inLayout_ || needsReload() || section < 0 || section >= int(sections_.size()) || !sameSections) {
        reloadData();
        return;
    }
    // A reload the data source asks for while it answers waits for this one, then replaces it.
    inLayout_ = true;
    Section next = buildSection(section);
    inLayout_ = false;
    const Section& current = sections_[size_t(section)];
    if (needsReload()) {
        for (QWidget* view : {next.header.data(), next.footer.data()}) {
            if (view && view != current.header && view != current.footer)
                discardView(view);
        }
        layoutContent();
        return;
    }
    if (swipe_.path.section == section)
        closeSwipedRow();
    recycleCells(section);
    Section& old = sections_[size_t(section)];
    if (old.headerOnScreenOnly) {
        recycleHeader(old.header);
        old.header = nullptr;
    }
    for (QWidget* view : {old.header.data(), old.footer.data()}) {
        if (view && view != next.header && view != next.footer)
            discardView(view);
    }
    old = std::move(next);
    if (selected_.section == section && !rowExists(selected_))
        selected_ = IndexPath();
    recomputeTops(section);
    layoutContent();
}

void TableView::reloadRowHeightsWithAnimation()
{
    if (reloadsInstead())
        return;
    TableViewDataSource* source = dataSource();
    struct Change {
        size_t section;
        size_t row;
        int from;
        int to;
        Sizing sizing;  // the row's own once it has arrived
    };
    auto changes = std::make_shared<std::vector<Change>>();
    const int width = viewport()->width();
    // A reload the data source asks for while it answers waits for this one, then replaces it.
    inLayout_ = true;
    bool sameShape = int(sections_.size()) == std::max(source->numberOfSections(this), 0);
    for (size_t i = 0; sameShape && i < sections_.size(); ++i)
        sameShape = int(sections_[i].heights.size()) == std::max(source->numberOfRowsInSection(this, int(i)), 0);
    for (size_t i = 0; sameShape && i < sections_.size(); ++i) {
        Section& s = sections_[i];
        for (size_t row = 0; row < s.heights.size(); ++row) {
            const IndexPath path = IndexPath::forRow(int(row), int(i));
            int height = source->heightForRowAtIndexPath(this, path);
            Sizing sizing = Sizing::Given;
            if (height < 0)
                height = rowHeight_;
            if (height < 0) {
                // A row on screen is measured now; one off screen keeps what it had, or the
                // estimate when its height was given (a collapsed row), measured as it comes.
                TableViewCell* cell = visible_.value(path).data();
                if (cell && width > 0) {
                    height = heightOf(cell, width);
                    sizing = Sizing::Measured;
                } else if (s.sizing[row] != Sizing::Given) {
                    height = s.heights[row];
                    sizing = s.sizing[row];
                } else {
                    height = estimatedRowHeight_;
                    sizing = Sizing::Estimated;
                }
            }
            if (height == s.heights[row]) {
                s.sizing[row] = sizing;
            } else {
                changes->push_back({i, row, s.heights[row], height, sizing});
                s.sizing[row] = Sizing::Given;  // only the animation moves it until it arrives
            }
        }
    }
    inLayout_ = false;
    if (!sameShape) {
        reloadData();
        return;
    }
    if (needsReload() || changes->empty()) {
        layoutContent();
        return;
    }
    closeSwipedRow();
    auto ended = std::make_shared<bool>(false);
    auto apply = [this, changes](double progress) {
        for (const Change& c : *changes)
            sections_[c.section].heights[c.row] = c.from + int(std::lround((c.to - c.from) * progress));
        recomputeTops(0);
    };
    endRowHeights_ = [this, changes, ended, apply] {
        *ended = true;
        apply(1.0);
        for (const Change& c : *changes)
            sections_[c.section].sizing[c.row] = c.sizing;
    };
    Animation::animate(
        this, "rowHeights", kRowAnimationMs,
        [this, ended, apply](double progress) {
            if (*ended)
                return;
            apply(progress);
            layoutContent();
        },
        [this, ended] {
            if (*ended)
                return;
            finishRowHeights();
            layoutContent();
        });
}

void TableView::insertRows(const QList<IndexPath>& rows, const QList<int>& sections)
{
    if (reloadsInstead())
        return;
    TableViewDataSource* source = dataSource();
    // The data source is asked for its counts first: they must be the table's with the insertions.
    // A reload it asks for while it answers waits for this one, then replaces it.
    inLayout_ = true;
    QList<int> added = sections;
    std::sort(added.begin(), added.end());
    added.erase(std::unique(added.begin(), added.end()), added.end());
    const int before = int(sections_.size());
    const int count = std::max(source->numberOfSections(this), 0);
    bool fits = count == before + int(added.size()) && (added.isEmpty() || (added.front() >= 0 && added.back() < count));
    // The section each section was before (-1 for a new one), and the new rows of the others.
    std::vector<int> from(size_t(fits ? count : 0), -1);
    for (int i = 0, old = 0, next = 0; fits && i < count; ++i) {
        if (next < added.size() && added.at(next) == i)
            ++next;
        else
            from[size_t(i)] = old++;
    }
    std::vector<std::vector<int>> newRows(from.size());
    for (const IndexPath& path : rows) {
        fits = fits && path.section >= 0 && path.section < count && path.row >= 0;
        if (fits && from[size_t(path.section)] >= 0)
            newRows[size_t(path.section)].push_back(path.row);
    }
    for (int i = 0; fits && i < count; ++i) {
        std::vector<int>& at = newRows[size_t(i)];
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        if (from[size_t(i)] < 0)
            continue;
        const int total = int(sections_[size_t(from[size_t(i)])].heights.size() + at.size());
        fits = std::max(source->numberOfRowsInSection(this, i), 0) == total && (at.empty() || at.back() < total);
    }
    if (!fits) {
        inLayout_ = false;
        reloadData();
        return;
    }
    // The sections as they are now: a new one is asked for whole; one that was there keeps its
    // views and heights and takes the new rows' heights in their places. `moves` holds, for each
    // section that was there, the row each of its rows is now (empty: the same).
    const bool selectionExists = rowExists(selected_);
    std::vector<int> sectionNow(static_cast<size_t>(before), -1);
    std::vector<std::vector<int>> moves(static_cast<size_t>(before));
    int firstChanged = count;
    const auto takeNewRows = [&](Section& s, int section, int old) {
        const std::vector<int>& at = newRows[size_t(section)];
        if (at.empty())
            return;
        firstChanged = std::min(firstChanged, section);
        const size_t total = s.heights.size() + at.size();
        std::vector<int> heights(total);
        std::vector<Sizing> sizing(total);
        std::vector<int>& moved = moves[size_t(old)];
        moved.resize(s.heights.size());
        for (size_t row = 0, kept = 0, inserted = 0; row < total; ++row) {
            if (inserted < at.size() && at[inserted] == int(row)) {
                heights[row] = rowHeightFor(IndexPath::forRow(int(row), section), sizing[row]);
                ++inserted;
            } else {
                heights[row] = s.heights[kept];
                sizing[row] = s.sizing[kept];
                moved[kept++] = int(row);
            }
        }
        s.heights = std::move(heights);
        s.sizing = std::move(sizing);
    };
    if (added.isEmpty() || added.front() >= before) {
        // No section comes before one that was there: they stay where they are.
        for (int i = 0; i < before; ++i) {
            sectionNow[size_t(i)] = i;
            takeNewRows(sections_[size_t(i)], i, i);
        }
        for (int i = before; i < count; ++i) {
            sections_.push_back(buildSection(i));
            firstChanged = std::min(firstChanged, i);
        }
    } else {
        std::vector<Section> next;
        next.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            const int old = from[size_t(i)];
            if (old < 0) {
                next.push_back(buildSection(i));
                firstChanged = std::min(firstChanged, i);
                continue;
            }
            sectionNow[size_t(old)] = i;
            if (old != i)
                firstChanged = std::min(firstChanged, i);
            next.push_back(std::move(sections_[size_t(old)]));
            takeNewRows(next.back(), i, old);
        }
        sections_ = std::move(next);
    }
    inLayout_ = false;
    auto now = [&](const IndexPath& path) {
        if (path.section < 0 || path.section >= before || path.row < 0)
            return IndexPath();
        const std::vector<int>& moved = moves[size_t(path.section)];
        const int row = moved.empty() ? path.row : (path.row < int(moved.size()) ? moved[size_t(path.row)] : -1);
        return row < 0 ? IndexPath() : IndexPath::forRow(row, sectionNow[size_t(path.section)]);
    };
    QMap<IndexPath, QPointer<TableViewCell>> visible;
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it)
        visible.insert(now(it.key()), it.value());
    visible_ = std::move(visible);
    selected_ = selectionExists ? now(selected_) : IndexPath();
    if (swipe_.path.isValid())
        swipe_.path = now(swipe_.path);
    // The rows that were first or last in a section that gained rows before or after them.
    QList<IndexPath> moved;
    for (int old = 0; old < before; ++old) {
        const std::vector<int>& rowsNow = moves[size_t(old)];
        if (rowsNow.empty())
            continue;
        const int section = sectionNow[size_t(old)];
        const int last = int(sections_[size_t(section)].heights.size()) - 1;
        if (rowsNow.front() != 0)
            moved.append(IndexPath::forRow(rowsNow.front(), section));
        if (rowsNow.back() != last && (rowsNow.size() > 1 || rowsNow.front() == 0))
            moved.append(IndexPath::forRow(rowsNow.back(), section));
    }
    configureAgain(moved);
    recomputeTops(firstChanged);
    layoutContent();
}

void TableView::insertRowsAtSectionEnds()
{
    if (reloadsInstead())
        return;
    TableViewDataSource* source = dataSource();
    // The rows there keep their places: the new ones only lengthen their sections, and the new
    // sections follow. A reload the data source asks for while it answers waits for this one.
    inLayout_ = true;
    const int before = int(sections_.size());
    const int count = std::max(source->numberOfSections(this), 0);
    bool grown = count >= before;
    std::vector<int> rows(size_t(grown ? before : 0));
    for (int i = 0; grown && i < before; ++i) {
        rows[size_t(i)] = std::max(source->numberOfRowsInSection(this, i), 0);
        grown = rows[size_t(i)] >= int(sections_[size_t(i)].heights.size());
    }
    if (!grown) {
        inLayout_ = false;
        reloadData();
        return;
    }
    int firstChanged = count;
    // The rows that were last in a section that gained rows after them.
    QList<IndexPath> moved;
    for (int i = 0; i < before; ++i) {
        Section& s = sections_[size_t(i)];
        const int had = int(s.heights.size());
        if (rows[size_t(i)] == had)
            continue;
        firstChanged = std::min(firstChanged, i);
        s.heights.resize(size_t(rows[size_t(i)]));
        s.sizing.resize(size_t(rows[size_t(i)]));
        for (int row = had; row < rows[size_t(i)]; ++row)
            s.heights[size_t(row)] = rowHeightFor(IndexPath::forRow(row, i), s.sizing[size_t(row)]);
        if (had > 0)
            moved.append(IndexPath::forRow(had - 1, i));
    }
    for (int i = before; i < count; ++i) {
        sections_.push_back(buildSection(i));
        firstChanged = std::min(firstChanged, i);
    }
    inLayout_ = false;
    configureAgain(moved);
    recomputeTops(firstChanged);
    // A list's end line lies under its last section: a new last section came with its footer, else
    // the last one's may have changed with the page.
    if (count > before && before > 0)
        reloadFooterInSection(before - 1);
    else if (count == before && count > 0)
        reloadFooterInSection(count - 1);
    else
        layoutContent();
}

void TableView::configureAgain(const QList<IndexPath>& rows)
{
    for (const IndexPath& path : rows) {
        if (!rowExists(path))
            continue;
        Section& s = sections_[size_t(path.section)];
        const size_t row = size_t(path.row);
        // A height the data source gives is asked again; one the row works out itself is measured
        // again once its cell is on screen, and stands until then.
        Sizing sizing = Sizing::Given;
        inLayout_ = true;
        const int height = rowHeightFor(path, sizing);
        inLayout_ = false;
        if (sizing == Sizing::Given)
            s.heights[row] = height;
        s.sizing[row] = sizing;
        // The row on screen is asked for at once, its cell handed back first: a data source that
        // dequeues the same kind of cell gets that one again, which keeps its place.
        const auto cell = visible_.find(path);
        if (cell == visible_.end())
            continue;
        if (cell.value() && cell.value() == swipe_.cell)
            closeSwipedRow();
        pool_.recycle(cell.value());
        inLayout_ = true;
        TableViewCell* again = obtainCell(path);
        inLayout_ = false;
        cell.value() = again;
        // The delegate hears of it with the rows the next layout shows.
        configuredAgain_.append(path);
    }
}

void TableView::reloadFooterInSection(int section)
{
    if (section < 0 || section >= int(sections_.size())) {
        reloadData();
        return;
    }
    if (reloadsInstead())
        return;
    TableViewDataSource* source = dataSource();
    inLayout_ = true;
    QWidget* footer = adoptView(source->viewForFooterInSection(this, section));
    const int given = source->heightForFooterInSection(this, section);
    inLayout_ = false;
    Section& s = sections_[size_t(section)];
    if (s.footer && s.footer != footer)
        discardView(s.footer);
    s.footer = footer;
    sizeSectionView(footer, given, s.footerHeight, s.footerSizing);
    recomputeTops(section);
    layoutContent();
}

bool TableView::reloadsInstead()
{
    finishRowHeights();
    if (dataSource() && !inLayout_ && !needsReload())
        return false;
    reloadData();
    return true;
}

void TableView::finishRowHeights()
{
    if (auto end = std::exchange(endRowHeights_, {}))
        end();
}

int TableView::numberOfSections() const
{
    return int(sections_.size());
}

int TableView::numberOfRowsInSection(int section) const
{
    return section >= 0 && section < int(sections_.size()) ? int(sections_[size_t(section)].heights.size()) : 0;
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& indexPath) const
{
    return visible_.value(indexPath).data();
}

IndexPath TableView::indexPathForCell(const TableViewCell* cell) const
{
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return IndexPath();
}

QList<TableViewCell*> TableView::visibleCells() const
{
    QList<TableViewCell*> cells;
    for (const auto& cell : visible_) {
        if (cell)
            cells.append(cell.data());
    }
    return cells;
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    return visible_.keys();
}

QRect TableView::rectForRowAtIndexPath(const IndexPath& indexPath) const
{
    if (!rowExists(indexPath))
        return QRect();
    const Section& s = sections_[size_t(indexPath.section)];
    return QRect(0, s.tops[size_t(indexPath.row)], viewport()->width(), s.heights[size_t(indexPath.row)]);
}

QWidget* TableView::headerViewForSection(int section) const
{
    return section >= 0 && section < int(sections_.size()) ? sections_[size_t(section)].header.data() : nullptr;
}

QWidget* TableView::footerViewForSection(int section) const
{
    return section >= 0 && section < int(sections_.size()) ? sections_[size_t(section)].footer.data() : nullptr;
}

QRect TableView::rectForFooterInSection(int section) const
{
    if (section < 0 || section >= int(sections_.size()) || sections_[size_t(section)].footerHeight <= 0)
        return QRect();
    const Section& s = sections_[size_t(section)];
    return QRect(0, s.rowsBottom(), viewport()->width(), s.footerHeight);
}

void TableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position)
{
    if (needsReload())
        layoutContent();
    // Twice: the row is measured once it is on screen, which may change where it ends.
    for (int pass = 0; pass < 2 && rowExists(indexPath); ++pass) {
        const QRect row = rectForRowAtIndexPath(indexPath);
        const int height = viewport()->height();
        const int current = contentOffset().y();
        int y = current;
        switch (position) {
        case ScrollPosition::Top:
            y = row.top();
            break;
        case ScrollPosition::Middle:
            y = row.top() + (row.height() - height) / 2;
            break;
        case ScrollPosition::Bottom:
            y = row.top() + row.height() - height;
            break;
        case ScrollPosition::None:
            if (row.top() < current)
                y = row.top();
            else if (row.top() + row.height() > current + height)
                y = row.top() + row.height() - height;
            break;
        }
        setContentOffset(QPoint(0, y));
    }
}

void TableView::selectRowAtIndexPath(const IndexPath& indexPath)
{
    selected_ = rowExists(indexPath) ? indexPath : IndexPath();
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it.value() && it.value()->isSelected() != (it.key() == selected_))
            it.value()->setSelected(it.key() == selected_);
    }
}

void TableView::deselectRowAtIndexPath(const IndexPath& indexPath)
{
    if (indexPath == selected_)
        selectRowAtIndexPath(IndexPath());
}

void TableView::moveEvent(QMoveEvent* event)
{
    ScrollView::moveEvent(event);
    if (fitsPage_)
        layoutContent();
}

void TableView::viewportWidthChanged()
{
    // Text wraps differently at another width: what the views measured is only an estimate now,
    // and a height the data source gives is asked for again, as the data source may measure its
    // row's wrapped text at the table's width (a row first asked for before the table had its
    // width would keep a height made for another).
    const bool asksAgain = dataSource() && !needsReload();
    for (size_t i = 0; i < sections_.size(); ++i) {
        Section& s = sections_[i];
        for (size_t row = 0; row < s.sizing.size(); ++row) {
            Sizing& sizing = s.sizing[row];
            if (sizing == Sizing::Measured)
                sizing = Sizing::Estimated;
            else if (sizing == Sizing::Given && asksAgain)
                s.heights[row] = rowHeightFor(IndexPath::forRow(int(row), int(i)), sizing);
        }
        if (s.headerSizing == Sizing::Measured)
            s.headerSizing = Sizing::Estimated;
        if (s.footerSizing == Sizing::Measured)
            s.footerSizing = Sizing::Estimated;
    }
    if (asksAgain)
        recomputeTops(0);
}

void TableView::layoutContent()
{
    if (inLayout_) {
        layoutAgain_ = true;
        return;
    }
    inLayout_ = true;
    watchPage();
    // A reload to come makes every row's cell anew (and tells of it).
    QList<IndexPath> shown = std::exchange(configuredAgain_, {});
    if (needsReload())
        shown.clear();
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        layoutAgain_ = false;
        ensureModel();
        const bool measuredViews = measureSectionViews();
        const bool measuredRows = syncVisibleRows(shown);
        if (measuredViews || measuredRows)
            recomputeTops(0);
        setContentSize(QSize(viewport()->width(), totalHeight()));
        if (!measuredViews && !measuredRows && !layoutAgain_ && !needsReload())
            break;
    }
    syncVisibleHeaders();
    placeViews();
    pool_.hideIdle();
    inLayout_ = false;

    if (TableViewDelegate* d = delegate()) {
        for (const IndexPath& path : std::as_const(shown)) {
            if (TableViewCell* cell = visible_.value(path).data())
                d->willDisplayCell(this, cell, path);
        }
    }
}

void TableView::ensureModel()
{
    if (!needsReload())
        return;
    reloaded();
    finishRowHeights();
    closeSwipedRow();
    recycleCells(-1);
    TableViewDataSource* source = dataSource();
    const int count = source ? std::max(source->numberOfSections(this), 0) : 0;
    std::vector<Section> next;
    next.reserve(size_t(count));
    QSet<QWidget*> kept;
    for (int i = 0; i < count; ++i) {
        next.push_back(buildSection(i));
        kept << next.back().header.data() << next.back().footer.data();
        // A row still to be measured starts from what its place measured before the reload, so
        // that rows already shown (and the rows of pages added below them) are not all laid out
        // and measured again at the estimate.
        if (size_t(i) < sections_.size()) {
            const Section& old = sections_[size_t(i)];
            Section& s = next.back();
            const size_t common = std::min(s.heights.size(), old.heights.size());
            for (size_t row = 0; row < common; ++row) {
                if (s.sizing[row] == Sizing::Estimated && old.sizing[row] == Sizing::Measured)
                    s.heights[row] = old.heights[row];
            }
        }
    }
    for (Section& old : sections_) {
        if (old.headerOnScreenOnly) {
            recycleHeader(old.header);
            old.header = nullptr;
        }
        for (QWidget* view : {old.header.data(), old.footer.data()}) {
            if (view && !kept.contains(view))
                discardView(view);
        }
    }
    sections_ = std::move(next);
    if (!rowExists(selected_))
        selected_ = IndexPath();
    recomputeTops(0);
}

TableView::Section TableView::buildSection(int index)
{
    Section s;
    TableViewDataSource* source = dataSource();
    if (!source)
        return s;
    if (!headerFactories_.isEmpty()) {
        const int given = source->heightForHeaderInSection(this, index);
        s.headerOnScreenOnly = given >= 0;
        if (s.headerOnScreenOnly)
            s.headerHeight = given;
        else
            s.header = adoptView(source->viewForHeaderInSection(this, index));
        sizeSectionView(s.header, given, s.headerHeight, s.headerSizing);
    } else {
        s.header = adoptView(source->viewForHeaderInSection(this, index));
        sizeSectionView(s.header, source->heightForHeaderInSection(this, index), s.headerHeight, s.headerSizing);
    }
    s.footer = adoptView(source->viewForFooterInSection(this, index));
    sizeSectionView(s.footer, source->heightForFooterInSection(this, index), s.footerHeight, s.footerSizing);

    const int rows = std::max(source->numberOfRowsInSection(this, index), 0);
    s.heights.resize(size_t(rows));
    s.sizing.resize(size_t(rows));
    for (int row = 0; row < rows; ++row)
        s.heights[size_t(row)] = rowHeightFor(IndexPath::forRow(row, index), s.sizing[size_t(row)]);
    return s;
}

int TableView::rowHeightFor(const IndexPath& indexPath, Sizing& sizing)
{
    TableViewDataSource* source = dataSource();
    int height = source ? source->heightForRowAtIndexPath(this, indexPath) : kAutomaticDimension;
    sizing = Sizing::Given;
    if (height < 0)
        height = rowHeight_;
    if (height < 0) {
        height = estimatedRowHeight_;
        sizing = Sizing::Estimated;
    }
    return height;
}

void TableView::sizeSectionView(QWidget* view, int given, int& height, Sizing& sizing) const
{
    if (given >= 0) {
        height = given;
        sizing = Sizing::Given;
    } else if (view) {
        height = heightOf(view, viewport()->width());
        sizing = Sizing::Estimated;
    } else {
        height = 0;
        sizing = Sizing::Given;
    }
}

QWidget* TableView::adoptView(QWidget* view)
{
    if (view && view->parentWidget() != viewport()) {
        view->setParent(viewport());
        view->hide();
        restoreUpdatesAfterReparent(view);
    }
    return view;
}

QWidget* TableView::dequeueReusableHeaderView(const QString& identifier)
{
    auto idle = idleHeaders_.find(identifier);
    while (idle != idleHeaders_.end() && !idle->isEmpty()) {
        if (QWidget* view = idle->takeLast().data())
            return view;
    }
    const auto factory = headerFactories_.constFind(identifier);
    if (factory == headerFactories_.constEnd())
        failDequeue(identifier);
    QWidget* view = (*factory)();
    reusableHeaders_.erase(std::remove_if(reusableHeaders_.begin(), reusableHeaders_.end(),
                                          [](const auto& made) { return made.first.isNull(); }),
                           reusableHeaders_.end());
    reusableHeaders_.append({view, identifier});
    return view;
}

void TableView::recycleHeader(QWidget* view)
{
    if (!view)
        return;
    for (const auto& made : std::as_const(reusableHeaders_)) {
        if (made.first == view) {
            view->hide();
            idleHeaders_[made.second].append(view);
            return;
        }
    }
    discardView(view);
}

// Headers shown only on screen come as their sections do and go back for reuse as they leave.
void TableView::syncVisibleHeaders()
{
    if (headerFactories_.isEmpty())
        return;
    TableViewDataSource* source = dataSource();
    const int top = contentOffset().y();
    const int bottom = top + viewport()->height();
    for (size_t i = 0; i < sections_.size(); ++i) {
        Section& s = sections_[i];
        if (!s.headerOnScreenOnly)
            continue;
        const bool onScreen = s.headerHeight > 0 && s.top < bottom && s.top + s.headerHeight > top;
        if (onScreen && !s.headerAsked && source) {
            s.headerAsked = true;
            s.header = adoptView(source->viewForHeaderInSection(this, int(i)));
        } else if (!onScreen && s.headerAsked) {
            s.headerAsked = false;
            recycleHeader(s.header);
            s.header = nullptr;
        }
    }
}

void TableView::recomputeTops(int fromSection)
{
    int y = fromSection > 0 && fromSection <= int(sections_.size()) ? sections_[size_t(fromSection - 1)].bottom() : 0;
    for (size_t i = size_t(std::max(fromSection, 0)); i < sections_.size(); ++i) {
        Section& s = sections_[i];
        s.top = y;
        y += s.headerHeight;
        s.tops.resize(s.heights.size());
        for (size_t row = 0; row < s.heights.size(); ++row) {
            s.tops[row] = y;
            y += s.heights[row];
        }
        y += s.footerHeight;
    }
}

bool TableView::measureSectionViews()
{
    const int width = viewport()->width();
    if (width <= 0)
        return false;
    bool changed = false;
    auto measure = [&](QWidget* view, int& height, Sizing& sizing) {
        if (!view || sizing != Sizing::Estimated)
            return;
        sizing = Sizing::Measured;
        const int measured = heightOf(view, width);
        changed |= measured != height;
        height = measured;
    };
    for (Section& s : sections_) {
        measure(s.header, s.headerHeight, s.headerSizing);
        measure(s.footer, s.footerHeight, s.footerSizing);
    }
    return changed;
}

bool TableView::syncVisibleRows(QList<IndexPath>& shown)
{
    const auto [top, bottom] = liveRange();
    const QList<IndexPath> wanted = rowsInRange(top, bottom);
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (!std::binary_search(wanted.cbegin(), wanted.cend(), it.key())) {
            if (it.value() && it.value() == swipe_.cell)
                closeSwipedRow();
            pool_.recycle(it.value());
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    const int width = viewport()->width();
    bool changed = false;
    for (const IndexPath& path : wanted) {
        if (needsReload())
            break;  // the data source asked for a reload while handing out a cell
        auto it = visible_.find(path);
        if (it == visible_.end()) {
            it = visible_.insert(path, obtainCell(path));
            shown.append(path);
        }
        Section& s = sections_[size_t(path.section)];
        if (s.sizing[size_t(path.row)] != Sizing::Estimated || width <= 0 || !it.value())
            continue;
        s.sizing[size_t(path.row)] = Sizing::Measured;
        const int measured = heightOf(it.value(), width);
        changed |= measured != s.heights[size_t(path.row)];
        s.heights[size_t(path.row)] = measured;
    }
    return changed;
}

QList<IndexPath> TableView::rowsInRange(int top, int bottom) const
{
    QList<IndexPath> rows;
    for (size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (s.bottom() <= top)
            continue;
        if (s.top >= bottom)
            break;
        auto first = std::upper_bound(s.tops.cbegin(), s.tops.cend(), top);
        if (first != s.tops.cbegin())
            --first;
        for (auto it = first; it != s.tops.cend() && *it < bottom; ++it) {
            const size_t row = size_t(it - s.tops.cbegin());
            if (*it + s.heights[row] > top)
                rows.append(IndexPath::forRow(int(row), int(i)));
        }
    }
    return rows;
}

TableViewCell* TableView::obtainCell(const IndexPath& indexPath)
{
    TableViewDataSource* source = dataSource();
    TableViewCell* cell = source ? source->cellForRowAtIndexPath(this, indexPath) : nullptr;
    if (!cell)
        cell = dequeueReusableCell(kPlaceholderIdentifier, indexPath);
    if (cell->parentWidget() != viewport())
        cell->setParent(viewport());
    connect(cell, &ReusableCell::tapped, this, &TableView::onCellTapped, Qt::UniqueConnection);
    cell->installEventFilter(this);
    return cell;
}

void TableView::recycleCells(int section)
{
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (section < 0 || it.key().section == section) {
            pool_.recycle(it.value());
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
}

void TableView::placeViews()
{
    const int y = contentOffset().y();
    const int width = viewport()->width();
    const int height = viewport()->height();
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        TableViewCell* cell = it.value();
        if (!cell)
            continue;
        const Section& s = sections_[size_t(it.key().section)];
        const size_t row = size_t(it.key().row);
        cell->setGeometry(0, s.tops[row] - y, width, s.heights[row]);
        if (cell->isSelected() != (it.key() == selected_))
            cell->setSelected(it.key() == selected_);
        // A row of no height (collapsed by its data source) shows nothing, as a header of none.
        const bool shown = s.heights[row] > 0;
        if (cell->isHidden() == shown)
            cell->setVisible(shown);
    }
    auto place = [&](QWidget* view, int top, int viewHeight) {
        if (!view)
            return;
        const bool onScreen = viewHeight > 0 && top < y + height && top + viewHeight > y;
        if (onScreen)
            view->setGeometry(0, top - y, width, viewHeight);
        if (view->isHidden() == onScreen)
            view->setVisible(onScreen);
    };
    for (const Section& s : sections_) {
        place(s.header, s.top, s.headerHeight);
        place(s.footer, s.rowsBottom(), s.footerHeight);
    }
    placeSwipeButtons();
}

void TableView::onCellTapped()
{
    const IndexPath path = indexPathForCell(qobject_cast<TableViewCell*>(sender()));
    if (!path.isValid() || !allowsSelection_)
        return;
    selectRowAtIndexPath(path);
    if (TableViewDelegate* d = delegate())
        d->didSelectRowAtIndexPath(this, path);
}

void TableView::closeSwipedRow()
{
    if (swipe_.buttons) {
        swipe_.buttons->hide();
        swipe_.buttons->deleteLater();
    }
    if (swipe_.cell)
        swipe_.cell->move(0, swipe_.cell->y());
    if (outsideWatcher_)
        qApp->removeEventFilter(outsideWatcher_);
    swipeOpen_ = false;
    const auto phase = swipe_.phase == Swipe::Phase::Swallowing ? Swipe::Phase::Swallowing : Swipe::Phase::Idle;
    swipe_ = Swipe();
    swipe_.phase = phase;
}

bool TableView::viewportEvent(QEvent* event)
{
    // A viewport resized while hidden hears no resize when it shows: lay out for the size it has.
    if (event->type() == QEvent::Show) {
        const bool handled = ScrollView::viewportEvent(event);
        if (!inLayout_)
            layoutContent();
        return handled;
    }
    // A press beside the rows (a header, the space below them) only closes an open row.
    if (event->type() == QEvent::MouseButtonPress && swipeOpen_) {
        closeSwipedRow();
        swipe_.phase = Swipe::Phase::Swallowing;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && swipe_.phase == Swipe::Phase::Swallowing) {
        swipe_.phase = Swipe::Phase::Idle;
        return true;
    }
    return ScrollView::viewportEvent(event);
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    // A fitted table brings its rows up to date as the page scrolls, resizes or moves it.
    if (fitsPage_ && watched->isWidgetType()) {
        const bool moved = event->type() == QEvent::Move &&
                           pagePath_.contains(QPointer<QWidget>(static_cast<QWidget*>(watched)));
        if (moved || (watched == pageViewport_.data() && event->type() == QEvent::Resize))
            layoutContent();
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return ScrollView::eventFilter(watched, event);
    }
    auto* cell = qobject_cast<TableViewCell*>(watched);
    if (!cell || cell->parentWidget() != viewport())
        return ScrollView::eventFilter(watched, event);
    return handleSwipeEvent(cell, event);
}

bool TableView::handleSwipeEvent(TableViewCell* cell, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    using Phase = Swipe::Phase;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (swipeOpen_ && cell != swipe_.cell) {
            closeSwipedRow();
            swipe_.phase = Phase::Swallowing;
            return true;
        }
        if (swipeOpen_) {
            // The open row: a drag moves it on, a tap closes it; neither selects it.
            swipe_.phase = Phase::Pressed;
            swipe_.pressAt = mouse->globalPosition();
            swipe_.startOffset = swipe_.offset;
            return true;
        }
        swipe_ = Swipe();
        swipe_.phase = Phase::Pressed;
        swipe_.path = indexPathForCell(cell);
        swipe_.cell = cell;
        swipe_.pressAt = mouse->globalPosition();
        return false;
    }
    case QEvent::MouseMove: {
        if (swipe_.phase == Phase::Swallowing || swipe_.phase == Phase::Dragged)
            return true;
        if (!(mouse->buttons() & Qt::LeftButton) || cell != swipe_.cell)
            return false;
        const QPointF delta = mouse->globalPosition() - swipe_.pressAt;
        if (swipe_.phase == Phase::Pressed) {
            const bool sideways = std::abs(delta.x()) >= kSwipeStartDistance && std::abs(delta.x()) > std::abs(delta.y());
            if (sideways && (delta.x() < 0 || swipeOpen_) && (swipeOpen_ || beginSwipe())) {
                swipe_.phase = Phase::Sliding;
            } else if (sideways) {
                swipe_.phase = Phase::Dragged;  // a row without buttons: no swipe, and no tap either
                return swipeOpen_;
            } else if (std::abs(delta.y()) >= kSwipeStartDistance) {
                swipe_.phase = Phase::Idle;  // left to scrolling
                return swipeOpen_;
            } else {
                return swipeOpen_;
            }
        }
        if (swipe_.phase != Phase::Sliding)
            return false;
        swipe_.offset = std::clamp(swipe_.startOffset + int(std::lround(delta.x())), -swipe_.buttonsWidth, 0);
        placeSwipeButtons();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (mouse->button() != Qt::LeftButton)
            return false;
        const Phase phase = swipe_.phase;
        if (phase == Phase::Swallowing || phase == Phase::Dragged) {
            swipe_.phase = Phase::Idle;
            return true;
        }
        if (phase == Phase::Sliding) {
            if (-swipe_.offset * 2 > swipe_.buttonsWidth) {
                swipe_.offset = -swipe_.buttonsWidth;
                swipe_.phase = Phase::Idle;
                watchOutsidePresses();
                swipeOpen_ = true;
                placeSwipeButtons();
            } else {
                closeSwipedRow();
            }
            return true;
        }
        if (swipeOpen_ && cell == swipe_.cell) {
            closeSwipedRow();
            return true;
        }
        swipe_.phase = Phase::Idle;
        return false;
    }
    default:
        return false;
    }
}

// While a row is open the whole application is watched: a press outside the table closes the row
// and goes on; presses inside are met by the rows and the viewport.
void TableView::watchOutsidePresses()
{
    if (!outsideWatcher_) {
        outsideWatcher_ = new EventWatcher(this, [this](QObject* watched, QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress && swipeOpen_ && watched->isWidgetType() &&
                !isInside(watched, viewport()))
                closeSwipedRow();
        });
    }
    qApp->removeEventFilter(outsideWatcher_);
    qApp->installEventFilter(outsideWatcher_);
}

bool TableView::beginSwipe()
{
    TableViewDelegate* d = delegate();
    if (!d || !rowExists(swipe_.path))
        return false;
    const QList<TableViewRowAction> actions = d->trailingSwipeActionsForRowAtIndexPath(this, swipe_.path);
    if (actions.isEmpty())
        return false;
    auto* buttons = new QWidget(viewport());
    buttons->setObjectName(QStringLiteral("rowActions"));
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    int width = 0;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const TableViewRowAction& action = actions.at(i);
        const QColor fill = action.style == TableViewRowAction::Style::Destructive ? rowActionStyle_.destructiveColor
                                                                                   : rowActionStyle_.normalColor;
        TableViewRowActionStyle look = rowActionStyle_;
        if (action.titleColor.isValid())
            look.titleColor = action.titleColor;
        auto* button = new RowActionButton(action, fill, look, buttons);
        button->setObjectName(action.identifier.isEmpty() ? QStringLiteral("rowAction%1").arg(i) : action.identifier);
        connect(button, &QAbstractButton::clicked, this, [this, handler = action.handler] {
            const IndexPath path = swipe_.path;
            closeSwipedRow();
            if (handler)
                handler(path);
        });
        layout->addWidget(button);
        width += button->width();
    }
    restoreUpdatesAfterReparent(buttons);
    swipe_.buttons = buttons;
    swipe_.buttonsWidth = width;
    swipe_.startOffset = 0;
    return true;
}

void TableView::placeSwipeButtons()
{
    TableViewCell* cell = swipe_.cell;
    if (!cell || !swipe_.buttons)
        return;
    const QRect row = cell->geometry();
    cell->move(swipe_.offset, row.y());
    swipe_.buttons->setGeometry(viewport()->width() + swipe_.offset, row.y(), swipe_.buttonsWidth, row.height());
    swipe_.buttons->layout()->activate();
    if (swipe_.buttons->isHidden())
        swipe_.buttons->show();
    swipe_.buttons->raise();
}

bool TableView::rowExists(const IndexPath& indexPath) const
{
    return indexPath.section >= 0 && indexPath.section < int(sections_.size()) && indexPath.row >= 0 &&
           indexPath.row < int(sections_[size_t(indexPath.section)].heights.size());
}

int TableView::totalHeight() const
{
    return sections_.empty() ? 0 : sections_.back().bottom();
}

}  // namespace platform::ui
