#pragma once

#include "platform/ui/page_view_controller.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace platform::ui {

class PagingTabMenu;

// A tab of the menu: its position and its title.
struct PagingIndexItem {
    int index = 0;
    QString title;
};

// How a paging tab menu looks.
struct PagingTabMenuOptions {
    // Tabs fitted to their titles (with the title spacing on each side, at least `minimumWidth`;
    // when they all fit with room to spare they share the menu's width equally), all
    // `fixedWidth` wide, or sharing the menu's width equally but never narrower than
    // `minimumWidth` (the row then scrolls). A title wider than its tab is set smaller to fit.
    enum class ItemSize { SizeToFit, Fixed, Share };
    enum class Alignment { Left, Center };

    ItemSize itemSize = ItemSize::SizeToFit;
    int minimumWidth = 150;
    int fixedWidth = 150;
    int menuHeight = 40;
    int itemSpacing = 0;         // between two tabs
    int itemLabelSpacing = 20;   // between a title and its tab's edges
    Alignment alignment = Alignment::Left;

    QColor menuBackgroundColor = Qt::white;
    QColor backgroundColor = Qt::transparent;          // a tab's ground
    QColor selectedBackgroundColor = Qt::transparent;  // the selected tab's ground
    QColor textColor = Qt::black;
    QColor selectedTextColor{0x00, 0x7A, 0xFF};
    QFont font;
    QFont selectedFont;

    // The bar under the selected tab. Its view is made by `indicatorView` (a plain bar in
    // `indicatorColor` when not given), placed by the menu. `indicatorZIndex` and `borderZIndex`
    // order the two over the tabs (which lie at 0): higher is in front, negative behind.
    bool indicatorShown = true;
    int indicatorHeight = 4;
    int indicatorZIndex = 1000;
    QMargins indicatorSpacing;   // left and right: taken off the tab's width
    QMargins indicatorInsets;    // top and bottom move the bar; left on the first tab, right on the last
    QColor indicatorColor{0x00, 0x7A, 0xFF};
    std::function<QWidget*(QWidget* parent)> indicatorView;

    // A line along the bottom of the menu.
    bool borderShown = true;
    int borderHeight = 1;
    int borderZIndex = 999;
    QMargins borderInsets;
    QColor borderColor{0xF6, 0xF6, 0xF6};

    // The slide of the indicator and the menu's scroll when a tab is selected from code or by a tap.
    int selectionMs = 300;
};

// The tabs and pages of a paging tab menu. Unanswered: no pages.
class PagingTabMenuDataSource {
public:
    virtual ~PagingTabMenuDataSource() = default;
    virtual int numberOfViewControllers(PagingTabMenu* menu)
    {
        Q_UNUSED(menu);
        return 0;
    }
    virtual ViewController* viewControllerAtIndex(PagingTabMenu* menu, int index)
    {
        Q_UNUSED(menu);
        Q_UNUSED(index);
        return nullptr;
    }
    virtual PagingIndexItem pagingItemAtIndex(PagingTabMenu* menu, int index)
    {
        Q_UNUSED(menu);
        return PagingIndexItem{index, QString()};
    }
};

// Told when a page has been shown: after a selection (by a tap or from code), after a swipe
// that turned the page, and after one that went back (not successful, the destination being the
// page that was not reached).
class PagingTabMenuDelegate {
public:
    virtual ~PagingTabMenuDelegate() = default;
    virtual void pagingTabMenuDidScrollToItem(PagingTabMenu* menu, const PagingIndexItem& item,
                                              ViewController* startingViewController,
                                              ViewController* destinationViewController, bool transitionSuccessful)
    {
        Q_UNUSED(menu);
        Q_UNUSED(item);
        Q_UNUSED(startingViewController);
        Q_UNUSED(destinationViewController);
        Q_UNUSED(transitionSuccessful);
    }
};

// The row of tabs of a paging tab menu: titles, indicator and border over the menu's ground.
// When the tabs are wider than the row it scrolls sideways by dragging (or the wheel).
class PagingMenuView : public QWidget {
    Q_OBJECT
public:
    explicit PagingMenuView(PagingTabMenu* menu, QWidget* parent);

    // The tabs' frames in the scrolling content.
    const QList<QRect>& itemFrames() const { return frames_; }
    QRect itemFrame(int index) const { return index >= 0 && index < frames_.size() ? frames_.at(index) : QRect(); }
    // How far the content is scrolled, and its width.
    int contentOffset() const { return offset_; }
    void setContentOffset(int offset);
    int contentWidth() const;
    // The widget of the tab at `index`, null outside the tabs.
    QWidget* itemView(int index) const { return labels_.value(index); }
    // The font the title of the tab at `index` is drawn in (its selected face when selected),
    // made smaller when the title is wider than its tab; the options' font outside the tabs.
    QFont itemTitleFont(int index) const;
    QString itemTitle(int index) const;
    // The tab under a point of the view, -1 for none.
    int indexAt(const QPoint& point) const;
    QWidget* indicator() const { return indicator_; }
    QWidget* border() const { return border_; }
    QWidget* content() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class PagingTabMenu;
    void rebuild(const QList<PagingIndexItem>& items);
    void layoutItems();
    void restyle(int selected);
    // The indicator between tab `from` and tab `to`, `progress` of the way.
    QRect indicatorFrame(int from, int to, double progress) const;
    void placeIndicator(const QRect& frame);
    void stack();

    PagingTabMenu* menu_;
    QWidget* content_;
    QPointer<QWidget> indicator_;
    QWidget* border_;
    QList<QWidget*> labels_;
    QList<QRect> frames_;
    int offset_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    int pressOffset_ = 0;
};

// A page controller with a menu of tabs above its pages: the data source gives the pages and
// the tabs' titles, a tap on a tab or a swipe of the pages moves between them, and the
// indicator under the selected tab follows a swipe as it goes. Subclasses (the section and
// history containers) set their data source, delegate and options when their view loads.
class PagingTabMenu : public ViewController {
    Q_OBJECT
public:
    explicit PagingTabMenu(const PagingTabMenuOptions& options = PagingTabMenuOptions(), QWidget* parent = nullptr);

    const PagingTabMenuOptions& options() const { return options_; }
    // New options restyle and re-lay the tabs at once.
    void setOptions(const PagingTabMenuOptions& options);

    PagingTabMenuDataSource* dataSource() const { return dataSource_.get(); }
    // Setting a data source reads its tabs (once the view has loaded).
    void setDataSource(PagingTabMenuDataSource* dataSource);
    PagingTabMenuDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(PagingTabMenuDelegate* delegate) { delegate_ = delegate; }

    // Reads the tabs again; the selection is kept where it still exists.
    void reloadData();
    // Selects the tab at `index` and shows its page, sliding when animated; an index outside the
    // tabs does nothing. Asked before the view has loaded, it is done when the tabs are read.
    void selectIndex(int index, bool animated);
    int selectedIndex() const { return selected_; }
    int numberOfItems() const { return items_.size(); }
    PagingIndexItem itemAt(int index) const;

    PagingMenuView* menuView() const { return menuView_; }
    PageViewController* pageViewController() const { return pager_; }

protected:
    void viewDidLoad() override;
    ViewController* childForAppearance() const override { return pager_; }

private:
    friend class PagingMenuView;
    class Pages;

    ViewController* page(int index) const;
    int indexOf(ViewController* page) const;
    void swipeMoved(double offset);
    void swipeEnded(bool completed, ViewController* shownBefore);
    void scrollMenuTo(int index, bool animated);
    void moveIndicator(int index, bool animated);

    PagingTabMenuOptions options_;
    WeakDelegate<PagingTabMenuDataSource> dataSource_;
    WeakDelegate<PagingTabMenuDelegate> delegate_;
    QList<PagingIndexItem> items_;
    int selected_ = -1;
    int pending_ = -1;
    bool pendingAnimated_ = false;
    int swipeTarget_ = -1;
    PagingMenuView* menuView_ = nullptr;
    PageViewController* pager_ = nullptr;
    Pages* pages_ = nullptr;
};

}  // namespace platform::ui
