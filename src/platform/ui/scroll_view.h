#pragma once

#include "platform/ui/activity_indicator_style.h"
#include "platform/ui/weak_delegate.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScroller>

#include <functional>

namespace platform::ui {

class ScrollView;
class ActivityIndicator;

// Told about scrolling; every method is optional.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* scrollView) { Q_UNUSED(scrollView); }
    virtual void scrollViewWillBeginDragging(ScrollView* scrollView) { Q_UNUSED(scrollView); }
    virtual void scrollViewDidEndDecelerating(ScrollView* scrollView) { Q_UNUSED(scrollView); }
};

// The look of the scroll views' pull-to-refresh and load-more controls.
struct ScrollViewStyle {
    ActivityIndicatorStyle spinner;
    int refreshControlHeight = 60;
    int loadMoreControlHeight = 60;
};

// A pull-to-refresh or load-more control: a spinner with a state and an action handler.
// Stopped -> (triggered ->) loading, which starts the spinner and runs the handler; the owner
// of the list stops it when the answer has arrived.
class ScrollActionControl : public QWidget {
    Q_OBJECT
public:
    enum class State { Stopped, Triggered, Loading };

    State state() const { return state_; }
    bool isLoading() const { return state_ == State::Loading; }
    // Back to stopped: the spinner stops and the room the control took is given back.
    void stopAnimating() { setState(State::Stopped); }
    ActivityIndicator* activityIndicator() const { return spinner_; }

Q_SIGNALS:
    void stateChanged(platform::ui::ScrollActionControl::State state);

private:
    friend class ScrollView;
    ScrollActionControl(QWidget* parent, const ActivityIndicatorStyle& style, std::function<void()> handler);
    void setState(State state);
    void resizeEvent(QResizeEvent* event) override;

    State state_ = State::Stopped;
    ActivityIndicator* spinner_;
    std::function<void()> handler_;
};

// A vertically scrolling area whose content moves by its content offset: by the wheel, by
// dragging (QScroller, for touch and mouse) or from code. It can carry a pull-to-refresh control
// above its content and a load-more control that fires when the offset comes within
// `loadMoreDistance` of the end of the content. Subclasses place their content for the current
// offset in layoutContent(); a plain scroll view shows one content widget.
class ScrollView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kDefaultLoadMoreDistance = 300;

    explicit ScrollView(QWidget* parent = nullptr, const ScrollViewStyle& style = ScrollViewStyle());
    ~ScrollView() override;

    ScrollViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    // The content shown at the top of the viewport (negative while pulled down or refreshing).
    QPoint contentOffset() const;
    void setContentOffset(const QPoint& offset);
    QSize contentSize() const { return contentSize_; }
    // Room above and below the content: given by the refresh and load-more controls while they
    // load, below by a floating button that lies over the bottom of the viewport, and below by the
    // view's own bottom inset.
    QMargins contentInset() const;
    // Fixed room kept below the content at its end, into which the last row scrolls (a menu's
    // bottom inset, a screen's bottom safe area; 0 by default, never below 0).
    int bottomContentInset() const { return bottomContentInset_; }
    void setBottomContentInset(int points);
    // The room kept below the content for the floating buttons stacked over the viewport's bottom,
    // so that at the end of the content its last row rests above them (0 when none covers it).
    int floatingButtonInset() const { return floatingButtonInset_; }
    // Measures that room again; a floating button calls it when it moves, shows or hides.
    void updateFloatingButtonInset();

    // A strip that scrolls sideways instead (its content as high as the viewport): the offset and
    // the content size run along x, the wheel's sideways turns and horizontal drags move it, and
    // an upright turn goes on to the view around. It takes no refresh or load-more control.
    bool scrollsHorizontally() const { return horizontal_; }
    void setScrollsHorizontally(bool horizontal);

    bool isScrollEnabled() const { return scrollEnabled_; }
    // A scroll view that does not scroll hands the wheel to its parent and ignores drags.
    void setScrollEnabled(bool enabled);
    bool isDragging() const;

    // A content widget as wide as the viewport and as tall as it asks to be (its height for that
    // width, its size hint, at least its minimum height). The scroll view owns it.
    QWidget* contentWidget() const { return contentWidget_; }
    void setContentWidget(QWidget* widget);

    ScrollActionControl* addPullToRefresh(std::function<void()> handler);
    ScrollActionControl* pullToRefreshControl() const { return refreshControl_; }
    // Starts the pull-to-refresh control from code: shows its spinner at the top and runs the handler.
    void triggerPullToRefresh();

    ScrollActionControl* addLoadMore(std::function<void()> handler);
    ScrollActionControl* loadMoreControl() const { return loadMoreControl_; }
    // Starts the load-more control from code, also while it is disabled.
    void triggerLoadMore();
    // While disabled (the list has ended) scrolling never fires the load-more control.
    bool isLoadMoreEnabled() const { return loadMoreEnabled_; }
    void setLoadMoreEnabled(bool enabled);
    int loadMoreDistance() const { return loadMoreDistance_; }
    void setLoadMoreDistance(int distance);

    const ScrollViewStyle& style() const { return style_; }

Q_SIGNALS:
    void contentOffsetChanged(const QPoint& offset);
    void contentSizeChanged(const QSize& size);

protected:
    void setContentSize(const QSize& size);
    // The content is asked for again: at the next layoutContent(), which runs on the next turn of
    // the event loop at the latest (not at once: a data source may still be under construction).
    void setNeedsReload();
    bool needsReload() const { return needsReload_; }
    // Called by subclasses once they have asked for their content again.
    void reloaded() { needsReload_ = false; }
    // Places the content for the current offset and viewport size.
    virtual void layoutContent();
    // The viewport's width changed (called before layoutContent).
    virtual void viewportWidthChanged() {}

    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void contentOffsetDidChange();
    void updateScrollRange();
    void layoutControls();
    void updateContentWidgetSize();
    void scrollerStateChanged(QScroller::State state);
    void controlStateChanged();
    ScrollActionControl* makeControl(std::function<void()> handler);

    ScrollViewStyle style_;
    WeakDelegate<ScrollViewDelegate> delegate_;
    QSize contentSize_;
    // The bar that holds the offset: the vertical one, or the horizontal one of a sideways strip.
    QScrollBar* offsetBar() const;

    int overshoot_ = 0;  // how far a drag pulls the content beyond its ends
    bool horizontal_ = false;
    int viewportWidth_ = -1;
    bool scrollEnabled_ = true;
    QScroller::State scrollerState_ = QScroller::Inactive;
    QPointer<QWidget> contentWidget_;
    ScrollActionControl* refreshControl_ = nullptr;
    ScrollActionControl* loadMoreControl_ = nullptr;
    bool loadMoreEnabled_ = true;
    bool adjustingRange_ = false;
    bool needsReload_ = true;
    int loadMoreDistance_ = kDefaultLoadMoreDistance;
    int floatingButtonInset_ = 0;
    int bottomContentInset_ = 0;
};

}  // namespace platform::ui
