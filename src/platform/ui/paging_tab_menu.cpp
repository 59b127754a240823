/*
 * Shows a scrolling row of tabs above a pager of screens and keeps both on the same index. Tabs
 * and pages come from a data source, read by reloadData() once the view is loaded. A tap goes
 * through selectIndex(), which updates the row first and then the pager; a swipe comes back from
 * the pager through swipeMoved() and then swipeEnded(). The menu holds the selected index and the
 * options, and the row reads them from there. Tab frames have to be laid out before the indicator
 * or the scroll offset is worked out from them.
 */
#include "platform/ui/paging_tab_menu.h"

#include "platform/fonts.h"
#include "platform/ui/animation.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// Pixels the pointer must move sideways before a press scrolls the row; below that, the release
// still counts as a tap.
constexpr int kDragThreshold = 8;

// One tab: its title in the menu's font and colours, selected or not. Taps go to the menu.
class TabLabel : public QWidget {
public:
    TabLabel(const PagingIndexItem& item, const PagingTabMenuOptions* options, QWidget* parent)
        : QWidget(parent), title(item.title), options_(options)
    {
        setObjectName(QStringLiteral("pagingMenuItem"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QString title;
    bool selected = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), selected ? options_->selectedBackgroundColor : options_->backgroundColor);
        painter.setFont(drawnFont());
        painter.setPen(selected ? options_->selectedTextColor : options_->textColor);
        const QRect text = titleRect();
        painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                         QFontMetrics(painter.font()).elidedText(title, Qt::ElideRight, text.width()));
    }

public:
    QRect titleRect() const
    {
        return rect().adjusted(options_->itemLabelSpacing, 0, -options_->itemLabelSpacing, 0);
    }
    // Painting and PagingMenuView::itemTitleFont() both come here, so the font reported for a tab
    // is the one drawn, shrunk or not.
    QFont drawnFont() const
    {
        return fittedFont(selected ? options_->selectedFont : options_->font, titleRect().width());
    }
    // The title's font, made smaller (down to half its size) until the title fits `width`.
    QFont fittedFont(const QFont& font, int width) const
    {
        // pixelSize() is -1 for a font set in points, so the size is then taken from the font Qt
        // resolves it to.
        const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        return fontFittingWidth(font, title, width, pixels / 2);
    }

private:
    // Points at the menu's own options, not a copy: after setOptions() assigns new ones, a repaint
    // is enough for the label to use them.
    const PagingTabMenuOptions* options_;
};

// The indicator when the options name no view of their own: a bar in the indicator colour.
class PlainIndicator : public QWidget {
public:
    PlainIndicator(const QColor& color, QWidget* parent) : QWidget(parent), color_(color) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

// A strip filled with one colour, used for the row's border. layoutItems() sets the colour and
// then calls update(), since assigning the field does not repaint.
class Line : public QWidget {
public:
    explicit Line(QWidget* parent) : QWidget(parent) {}
    QColor color;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color); }
};

}  // namespace

// The pager's data source and delegate: the pages around a page come from the menu's data source.
class PagingTabMenu::Pages : public QObject, public PageViewControllerDataSource, public PageViewControllerDelegate {
public:
    explicit Pages(PagingTabMenu* menu) : QObject(menu), menu_(menu) {}

    ViewController* pageViewControllerViewControllerBefore(PageViewController*, ViewController* page) override
    {
        const int index = menu_->indexOf(page);
        return index > 0 ? menu_->page(index - 1) : nullptr;
    }
    ViewController* pageViewControllerViewControllerAfter(PageViewController*, ViewController* page) override
    {
        const int index = menu_->indexOf(page);
        // A page that is not found gives -1, and without this check -1 + 1 would turn to the first
        // tab. Past the last tab, page() itself answers null.
        return index >= 0 ? menu_->page(index + 1) : nullptr;
    }
    void pageViewControllerDidFinishAnimating(PageViewController*, bool, const QList<ViewController*>& previous,
                                              bool completed) override
    {
        // value(0) gives null when the list is empty, so a swipe that names no previous page is
        // passed on as null.
        menu_->swipeEnded(completed, previous.value(0));
    }

private:
    PagingTabMenu* menu_;
};

// ---------------------------------------------------------------------------------------------
// The menu row

PagingMenuView::PagingMenuView(PagingTabMenu* menu, QWidget* parent)
    : QWidget(parent), menu_(menu), content_(new QWidget(this)), border_(new Line(content_))
{
    setObjectName(QStringLiteral("pagingMenu"));
    content_->setObjectName(QStringLiteral("pagingMenuContent"));
    // The content covers the row, so it must let the mouse through for presses, drags and releases
    // to reach the handlers of this view.
    content_->setAttribute(Qt::WA_TransparentForMouseEvents);
    border_->setObjectName(QStringLiteral("pagingMenuBorder"));
    border_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Replaces all labels and lays them out again. The new labels start unselected, so the caller has
// to follow with restyle(), as reloadData() does directly or through selectIndex().
void PagingMenuView::rebuild(const QList<PagingIndexItem>& items)
{
    qDeleteAll(labels_);
    labels_.clear();
    for (const PagingIndexItem& item : items) {
        auto* label = new TabLabel(item, &menu_->options_, content_);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
        labels_.append(label);
    }
    layoutItems();
}

// Works in two passes: first the width each tab wants and their total, then the frames, either
// equal shares of the row or those widths side by side. The label, border and content geometry,
// the scroll offset and the stacking all follow from the frames. It does not move the indicator;
// callers do that afterwards.
void PagingMenuView::layoutItems()
{
    const PagingTabMenuOptions& options = menu_->options_;
    const int count = static_cast<int>(labels_.size());
    const int available = width();
    QList<int> widths;
    int total = 0;
    for (QWidget* widget : std::as_const(labels_)) {
        int itemWidth = options.fixedWidth;
        if (options.itemSize == PagingTabMenuOptions::ItemSize::Share) {
            // Four tabs in a row of 320 with no spacing get 80 each; with a minimum width of 100
            // they get 100, the total of 400 no longer fits, and the row scrolls.
            itemWidth = std::max(options.minimumWidth,
                                 (available - options.itemSpacing * std::max(0, count - 1)) / std::max(1, count));
        } else if (options.itemSize == PagingTabMenuOptions::ItemSize::SizeToFit) {
            const QString& title = static_cast<TabLabel*>(widget)->title;
            // Measures the title in both fonts and keeps the wider, so a tab does not change width
            // when it is selected.
            const double advance = std::max(QFontMetricsF(options.font).horizontalAdvance(title),
                                            QFontMetricsF(options.selectedFont).horizontalAdvance(title));
            const int text = static_cast<int>(std::ceil(advance));
            itemWidth = std::max(options.minimumWidth, text + 2 * options.itemLabelSpacing);
        }
        widths.append(itemWidth);
        total += itemWidth;
    }
    total += options.itemSpacing * std::max(0, count - 1);
    frames_.clear();
    const bool shares = options.itemSize == PagingTabMenuOptions::ItemSize::SizeToFit
                            ? total < available
                            : options.itemSize == PagingTabMenuOptions::ItemSize::Share && total <= available;
    if (count > 0 && shares) {
        // Fitted tabs that leave room, and sharing tabs that fit, share the whole row equally.
        const double share = double(available - options.itemSpacing * (count - 1)) / count;
        for (int i = 0; i < count; ++i) {
            // Both edges are rounded from the exact share rather than adding up rounded widths, so
            // no pixels are lost at the end: three tabs in 100 without spacing get 33, 34 and 33.
            const int left = static_cast<int>(std::lround(i * share)) + i * options.itemSpacing;
            const int right = static_cast<int>(std::lround((i + 1) * share)) + i * options.itemSpacing;
            frames_.append(QRect(left, 0, right - left, options.menuHeight));
        }
    } else {
        // Centring only has an effect with fixed widths, because fitted or sharing tabs that leave
        // room have already taken the branch above. A row that is too wide starts at 0 and
        // scrolls.
        int x = options.alignment == PagingTabMenuOptions::Alignment::Center && total < available
                    ? (available - total) / 2
                    : 0;
        for (int i = 0; i < count; ++i) {
            frames_.append(QRect(x, 0, widths.at(i), options.menuHeight));
            x += widths.at(i) + options.itemSpacing;
        }
    }
    for (int i = 0; i < count; ++i)
        labels_.at(i)->setGeometry(frames_.at(i));
    const int contentWidthNow = contentWidth();
    content_->setGeometry(-offset_, 0, contentWidthNow, options.menuHeight);
    border_->setVisible(options.borderShown);
    // The cast relies on border_ being the Line made in the constructor.
    static_cast<Line*>(border_)->color = options.borderColor;
    border_->setGeometry(options.borderInsets.left(),
                         options.menuHeight - options.borderHeight - options.borderInsets.bottom() +
                             options.borderInsets.top(),
                         std::max(0, contentWidthNow - options.borderInsets.left() - options.borderInsets.right()),
                         options.borderHeight);
    border_->update();
    // Clamps the old offset again, since the content may now be narrower than when it was
    // scrolled.
    setContentOffset(offset_);
    stack();
}

QFont PagingMenuView::itemTitleFont(int index) const
{
    if (index < 0 || index >= labels_.size())
        return menu_->options_.font;
    return static_cast<TabLabel*>(labels_.at(index))->drawnFont();
}

QString PagingMenuView::itemTitle(int index) const
{
    return index >= 0 && index < labels_.size() ? static_cast<TabLabel*>(labels_.at(index))->title : QString();
}

// The width that can be scrolled through, never less than the view itself, so a short row still
// fills it.
int PagingMenuView::contentWidth() const
{
    int right = width();
    for (const QRect& frame : frames_)
        right = std::max(right, frame.right() + 1);
    return right;
}

void PagingMenuView::setContentOffset(int offset)
{
    // Content 500 wide in a view of 320 can scroll from 0 to 180; when everything fits, the only
    // offset is 0.
    offset_ = std::clamp(offset, 0, std::max(0, contentWidth() - width()));
    content_->move(-offset_, 0);
}

// Takes a point in view coordinates and adds the scroll offset to compare it with the frames.
// Answers -1 in the spacing between tabs or beside them.
int PagingMenuView::indexAt(const QPoint& point) const
{
    const QPoint inContent = point + QPoint(offset_, 0);
    for (int i = 0; i < frames_.size(); ++i) {
        if (frames_.at(i).contains(inContent))
            return i;
    }
    return -1;
}

// Marks the one selected label and repaints all of them; an index outside the row, such as -1,
// leaves none selected.
void PagingMenuView::restyle(int selected)
{
    for (int i = 0; i < labels_.size(); ++i) {
        auto* label = static_cast<TabLabel*>(labels_.at(i));
        label->selected = i == selected;
        label->update();
    }
}

// The indicator's place on the way from one tab to another, in content coordinates; equal indices
// give its resting place. Left and right edges move separately, so the width changes along the
// way: from a tab at 0 to 80 towards one at 80 to 200, without insets, half way gives 40 to 140.
QRect PagingMenuView::indicatorFrame(int from, int to, double progress) const
{
    const PagingTabMenuOptions& options = menu_->options_;
    const int last = static_cast<int>(frames_.size()) - 1;
    auto edges = [&](int index) {
        const QRect frame = itemFrame(index);
        // The side insets count only at the outer ends of the row, on the first and the last tab,
        // while the spacing applies to every tab.
        double left = frame.x() + options.indicatorSpacing.left() + (index == 0 ? options.indicatorInsets.left() : 0);
        double right =
            frame.x() + frame.width() - options.indicatorSpacing.right() - (index == last ? options.indicatorInsets.right() : 0);
        return std::make_pair(left, right);
    };
    const auto [fromLeft, fromRight] = edges(from);
    const auto [toLeft, toRight] = edges(to);
    const double left = fromLeft + (toLeft - fromLeft) * progress;
    const double right = fromRight + (toRight - fromRight) * progress;
    const int top = options.menuHeight - options.indicatorHeight - options.indicatorInsets.bottom() +
                    options.indicatorInsets.top();
    const int x = static_cast<int>(std::lround(left));
    // The width comes from the two rounded edges and stops at 0 when the spacing is wider than the
    // tab.
    return QRect(x, top, std::max(0, static_cast<int>(std::lround(right)) - x), options.indicatorHeight);
}

void PagingMenuView::placeIndicator(const QRect& frame)
{
    if (indicator_)
        indicator_->setGeometry(frame);
}

void PagingMenuView::stack()
{
    const PagingTabMenuOptions& options = menu_->options_;
    QList<std::pair<int, QWidget*>> layers;
    for (QWidget* label : std::as_const(labels_))
        layers.append({0, label});
    if (indicator_)
        layers.append({options.indicatorZIndex, indicator_});
    layers.append({options.borderZIndex, border_});
    // The sort is stable, so at equal z-indices the order of appending holds: labels lowest, then
    // the indicator, then the border. Raising them one by one in ascending order leaves the
    // highest on top.
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& layer : std::as_const(layers))
        layer.second->raise();
}

void PagingMenuView::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), menu_->options_.menuBackgroundColor);
}

void PagingMenuView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // New frames come first, because the indicator and the scroll position are both computed from
    // them. Neither is animated, so they keep up with the resize.
    layoutItems();
    menu_->moveIndicator(menu_->selected_, false);
    menu_->scrollMenuTo(menu_->selected_, false);
}

void PagingMenuView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    dragging_ = false;
    pressAt_ = event->position().toPoint();
    pressOffset_ = offset_;
}

void PagingMenuView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    const int dx = event->position().toPoint().x() - pressAt_.x();
    // Once set, this stays on until the release, so dragging out and back to the start does not
    // select a tab.
    if (!dragging_ && std::abs(dx) >= kDragThreshold)
        dragging_ = true;
    // Measured from the offset at the press, not from the last move, so rounding and clamping do
    // not build up. Moving 50 to the left raises the offset by 50.
    if (dragging_)
        setContentOffset(pressOffset_ - dx);
}

void PagingMenuView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        return;
    }
    const int index = indexAt(event->position().toPoint());
    if (index >= 0)
        menu_->selectIndex(index, true);
}

void PagingMenuView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Sideways wheel movement wins over vertical. An ordinary notch of 120 scrolls 60 pixels, and
    // turning the wheel up goes towards the first tab.
    setContentOffset(offset_ - (delta.x() != 0 ? delta.x() : delta.y()) / 2);
}

// ---------------------------------------------------------------------------------------------
// The page controller

PagingTabMenu::PagingTabMenu(const PagingTabMenuOptions& options, QWidget* parent)
    : ViewController(parent), options_(options)
{
    setObjectName(QStringLiteral("pagingTabMenu"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    menuView_ = new PagingMenuView(this, this);
    column->addWidget(menuView_);
    pager_ = new PageViewController(this);
    column->addWidget(pager_, 1);
    pages_ = new Pages(this);
    pager_->setDataSource(pages_);
    pager_->setDelegate(pages_);
    connect(pager_, &PageViewController::swipeOffsetChanged, this, [this](double offset) { swipeMoved(offset); });
    // Runs last because it needs the menu row; it sets the row's height and creates the first
    // indicator.
    setOptions(options_);
}

// Applies new options to the existing tabs without asking the data source again. The indicator is
// built anew, since its view or colour may have changed.
void PagingTabMenu::setOptions(const PagingTabMenuOptions& options)
{
    options_ = options;
    menuView_->setFixedHeight(options_.menuHeight);
    delete menuView_->indicator_.data();
    QWidget* indicator = options_.indicatorView ? options_.indicatorView(menuView_->content_)
                                                : new PlainIndicator(options_.indicatorColor, menuView_->content_);
    if (indicator) {
        // Changing the parent hides a widget, so visibility is set only after this.
        indicator->setParent(menuView_->content_);
        indicator->setObjectName(QStringLiteral("pagingMenuIndicator"));
        indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        indicator->setVisible(options_.indicatorShown && selected_ >= 0);
    }
    menuView_->indicator_ = indicator;
    menuView_->layoutItems();
    menuView_->restyle(selected_);
    // Places the new indicator at once; a slide would start from a geometry that has nothing to do
    // with the tabs.
    moveIndicator(selected_, false);
    menuView_->update();
}

void PagingTabMenu::setDataSource(PagingTabMenuDataSource* dataSource)
{
    dataSource_ = dataSource;
    // Does nothing before the view is loaded; viewDidLoad() then reloads, so the source may be set
    // at either time.
    reloadData();
}

void PagingTabMenu::viewDidLoad()
{
    reloadData();
}

PagingIndexItem PagingTabMenu::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : PagingIndexItem{index, QString()};
}

// Asks the data source on every call and keeps nothing. The range is that of the last reload, so a
// source that has grown since must be reloaded before its new pages can be reached.
ViewController* PagingTabMenu::page(int index) const
{
    auto* source = dataSource_.get();
    if (!source || index < 0 || index >= items_.size())
        return nullptr;
    return source->viewControllerAtIndex(const_cast<PagingTabMenu*>(this), index);
}

// Asks for the pages one after another until one is the same object. The source therefore has to
// give the same controller for the same index each time; if it made a new one per call, no page
// would be found and swipes would have no neighbours.
int PagingTabMenu::indexOf(ViewController* wanted) const
{
    if (!wanted)
        return -1;
    for (int i = 0; i < items_.size(); ++i) {
        if (page(i) == wanted)
            return i;
    }
    return -1;
}

void PagingTabMenu::reloadData()
{
    if (!isViewLoaded())
        return;
    items_.clear();
    if (auto* source = dataSource_.get()) {
        const int count = std::max(0, source->numberOfViewControllers(this));
        for (int i = 0; i < count; ++i) {
            PagingIndexItem item = source->pagingItemAtIndex(this, i);
            // The position in the row overrides whatever index the source filled in.
            item.index = i;
            items_.append(item);
        }
    }
    menuView_->rebuild(items_);
    const int count = static_cast<int>(items_.size());
    // A selection made before there were tabs is carried out now. It is cleared first so that it
    // counts once and a later reload does not repeat it.
    if (pending_ >= 0 && pending_ < count) {
        const int wanted = pending_;
        pending_ = -1;
        selected_ = selected_ < count ? selected_ : -1;
        selectIndex(wanted, pendingAnimated_);
        return;
    }
    // Without a selection the first tab is shown; the delegate hears of selections only.
    const int keep = selected_ >= 0 && selected_ < count ? selected_ : (count > 0 ? 0 : -1);
    selected_ = keep;
    menuView_->restyle(keep);
    moveIndicator(keep, false);
    scrollMenuTo(keep, false);
    if (ViewController* shown = page(keep))
        pager_->setViewControllers(shown, PageViewController::NavigationDirection::Forward, false);
}

// Selects a tab by tap or from the program. Before the view is loaded, or while there are no tabs,
// the request is only remembered, the latest one winning, and reloadData() carries it out.
// Otherwise an index outside the tabs is ignored.
void PagingTabMenu::selectIndex(int index, bool animated)
{
    if (!isViewLoaded() || items_.isEmpty()) {
        pending_ = index;
        pendingAnimated_ = animated;
        return;
    }
    if (index < 0 || index >= items_.size())
        return;
    ViewController* destination = page(index);
    ViewController* starting = pager_->viewControllers().value(0);
    // The page is compared as well as the index, so selecting the current tab still goes on when
    // the source now gives another page for it.
    if (index == selected_ && destination == starting)
        return;
    const int from = selected_;
    selected_ = index;
    menuView_->restyle(index);
    moveIndicator(index, animated);
    scrollMenuTo(index, animated);
    // Without a page the tab stays selected, but the pager keeps what it shows and the delegate is
    // not told.
    if (!destination)
        return;
    // Going from tab 3 to 1 slides in reverse; a first selection, with no tab before it, goes
    // forward.
    const auto direction = from < 0 || index >= from ? PageViewController::NavigationDirection::Forward
                                                      : PageViewController::NavigationDirection::Reverse;
    // The completion may run only after the slide, when the menu or a page may be gone. The
    // guarded pointers stop the call for a deleted menu and hand a deleted page on as null.
    QPointer<PagingTabMenu> self(this);
    QPointer<ViewController> startingPage(starting);
    QPointer<ViewController> destinationPage(destination);
    pager_->setViewControllers(destination, direction, animated, [self, index, startingPage, destinationPage](bool) {
        if (!self)
            return;
        if (auto* delegate = self->delegate_.get())
            delegate->pagingTabMenuDidScrollToItem(self, self->itemAt(index), startingPage, destinationPage, true);
    });
}

void PagingTabMenu::moveIndicator(int index, bool animated)
{
    QWidget* indicator = menuView_->indicator_;
    if (!indicator)
        return;
    indicator->setVisible(options_.indicatorShown && index >= 0 && index < items_.size());
    if (index < 0 || index >= items_.size())
        return;
    const QRect to = menuView_->indicatorFrame(index, index, 0.0);
    // The slide starts from where the indicator is now, so a tab chosen during a running slide
    // continues from the middle of it. An empty rectangle offers no starting point and is placed
    // directly.
    const QRect from = indicator->geometry();
    if (!animated || from.isEmpty()) {
        // A newer placement ends a running slide.
        Animation::animate(menuView_, "pagingIndicator", 0, [](double) {});
        menuView_->placeIndicator(to);
        return;
    }
    QPointer<PagingMenuView> view(menuView_);
    Animation::animate(menuView_, "pagingIndicator", options_.selectionMs, [view, from, to](double t) {
        if (!view)
            return;
        const auto mix = [t](int a, int b) { return a + static_cast<int>(std::lround((b - a) * t)); };
        // Only x and width are blended; y and height take their final values on the first step.
        view->placeIndicator(QRect(mix(from.x(), to.x()), to.y(), mix(from.width(), to.width()), to.height()));
    });
}

void PagingTabMenu::scrollMenuTo(int index, bool animated)
{
    const QRect frame = menuView_->itemFrame(index);
    if (frame.isNull())
        return;
    // Brings the tab to the middle as far as the ends allow: a centre at 400 in a view of 320 asks
    // for 240, but content 500 wide stops at 180.
    const int target = std::clamp(frame.center().x() - menuView_->width() / 2, 0,
                                  std::max(0, menuView_->contentWidth() - menuView_->width()));
    const int start = menuView_->contentOffset();
    if (!animated || start == target) {
        // Also needed when the row is already in place, since a scroll still running would carry
        // it away again.
        Animation::animate(menuView_, "pagingMenuScroll", 0, [](double) {});
        menuView_->setContentOffset(target);
        return;
    }
    QPointer<PagingMenuView> view(menuView_);
    Animation::animate(menuView_, "pagingMenuScroll", options_.selectionMs, [view, start, target](double t) {
        if (view)
            view->setContentOffset(start + static_cast<int>(std::lround((target - start) * t)));
    });
}

void PagingTabMenu::swipeMoved(double offset)
{
    if (selected_ < 0)
        return;
    // A negative offset moves towards the page after: with tab 2 selected, -0.4 puts the indicator
    // 40 percent of the way to tab 3.
    const int target = offset < 0 ? selected_ + 1 : selected_ - 1;
    if (offset == 0.0 || target < 0 || target >= items_.size()) {
        menuView_->placeIndicator(menuView_->indicatorFrame(selected_, selected_, 0.0));
        return;
    }
    // Remembered for swipeEnded(). An offset of 0 while the page settles does not clear it, so a
    // swipe that went back can still name the tab it was heading for.
    swipeTarget_ = target;
    menuView_->placeIndicator(menuView_->indicatorFrame(selected_, target, std::min(1.0, std::abs(offset))));
}

// Ends a swipe in one of two ways. A turned page becomes the selection, and the delegate hears of
// it with true. Otherwise the indicator returns to the selected tab, and the delegate hears of the
// tab that was not reached with false, provided the swipe had one.
void PagingTabMenu::swipeEnded(bool completed, ViewController* shownBefore)
{
    ViewController* shown = pager_->viewControllers().value(0);
    const int index = indexOf(shown);
    const int target = swipeTarget_;
    // Reset before the delegate is called, so a later swipe with no neighbour does not report this
    // target.
    swipeTarget_ = -1;
    auto* delegate = delegate_.get();
    if (completed && index >= 0) {
        selected_ = index;
        menuView_->restyle(index);
        // The swipe has already carried the indicator along, so it is only set to its exact place,
        // while the row, which did not move during the swipe, scrolls smoothly.
        moveIndicator(index, false);
        scrollMenuTo(index, true);
        if (delegate)
            delegate->pagingTabMenuDidScrollToItem(this, itemAt(index), shownBefore, shown, true);
        return;
    }
    moveIndicator(selected_, false);
    if (delegate && target >= 0)
        delegate->pagingTabMenuDidScrollToItem(this, itemAt(target), shown, page(target), false);
}

}  // namespace platform::ui
