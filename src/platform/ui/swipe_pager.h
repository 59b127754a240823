#pragma once

#include "platform/ui/weak_delegate.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

class SwipePager;

// The items of a swipe pager: how many, and the view of each. The view handed back may be the
// one the pager showed for that item before (`reusingView`, null the first time); the pager
// puts it in place and keeps it while it lives.
class SwipePagerDataSource {
public:
    virtual ~SwipePagerDataSource() = default;
    virtual int numberOfItemsInSwipePager(SwipePager* pager)
    {
        Q_UNUSED(pager);
        return 0;
    }
    virtual QWidget* viewForItemAtIndex(SwipePager* pager, int index, QWidget* reusingView)
    {
        Q_UNUSED(pager);
        Q_UNUSED(index);
        return reusingView;
    }
};

// The size of the items (unanswered: the pager's own size) and the current item's changes.
class SwipePagerDelegate {
public:
    virtual ~SwipePagerDelegate() = default;
    virtual QSize swipePagerItemSize(SwipePager* pager);
    virtual void swipePagerCurrentItemIndexDidChange(SwipePager* pager) { Q_UNUSED(pager); }
};

// A horizontal pager of views side by side: a swipe (also one that starts on a view inside an
// item, such as a list) moves between them and settles on the nearest item; a program scrolls
// to an item over a duration. The current item is the one nearest the middle while it moves;
// each change is told to the delegate. With bouncing a swipe past either end gives a little and
// springs back; without, it stops there.
class SwipePager : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 300;
    static constexpr int kDragThreshold = 8;

    explicit SwipePager(QWidget* parent = nullptr);
    ~SwipePager() override;

    SwipePagerDataSource* dataSource() const { return dataSource_.get(); }
    // Setting a data source reads its items.
    void setDataSource(SwipePagerDataSource* dataSource);
    SwipePagerDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(SwipePagerDelegate* delegate);

    // Reads the items again; the current item stays where it still exists.
    void reloadData();
    int numberOfItems() const { return static_cast<int>(views_.size()); }
    QWidget* itemViewAtIndex(int index) const { return views_.value(index); }
    QSize itemSize() const { return itemSize_; }

    int currentItemIndex() const { return current_; }
    QWidget* currentItemView() const { return itemViewAtIndex(current_); }
    // Scrolls to the item over `ms` milliseconds (at once for 0); an index outside the items
    // goes to the nearest end.
    void scrollToItemAtIndex(int index, int ms);
    // How far the row is scrolled, in points.
    double scrollOffset() const { return offset_; }

    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutItems();
    void setOffset(double offset);
    void animateTo(double offset, int ms);
    double maxOffset() const;
    bool mouse(QEvent* event);

    WeakDelegate<SwipePagerDataSource> dataSource_;
    WeakDelegate<SwipePagerDelegate> delegate_;
    QWidget* content_;
    QList<QPointer<QWidget>> views_;
    QSize itemSize_;
    int current_ = 0;
    double offset_ = 0;
    bool bounces_ = true;
    QColor background_ = Qt::transparent;
    // A press inside the pager, and whether it has become a swipe.
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    double pressOffset_ = 0;
};

}  // namespace platform::ui
