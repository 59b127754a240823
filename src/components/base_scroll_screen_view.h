#pragma once

#include "components/base_screen_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/weak_delegate.h"

#include <QPointer>

class BaseScrollScreenView;

// Told by a scrolling screen view to refresh its list or to load its next page; unanswered
// requests are dropped.
class BaseScrollScreenViewDelegate {
public:
    virtual ~BaseScrollScreenViewDelegate() = default;
    // The user pulled the content down and let go.
    virtual void scrollScreenShouldRefresh(BaseScrollScreenView* screenView) { Q_UNUSED(screenView); }
    // The load-more control fired: at the end of the content or 300 points before it.
    virtual void scrollScreenShouldLoadMore(BaseScrollScreenView* screenView) { Q_UNUSED(screenView); }
};

// A screen view whose content scrolls in one scroll view, with pull to refresh. A spinner request
// means the indicator of what is running: while a pull to refresh or a load-more is under way its
// own spinner stands for the request (hiding stops it); otherwise the screen's big spinner shows
// and scrolling stops until it is hidden. A controller thus uses the same two calls, spinner on
// before a request and off after it, for a first load, a refresh and a next page alike.
class BaseScrollScreenView : public BaseScreenView {
    Q_OBJECT
public:
    explicit BaseScrollScreenView(QWidget* parent = nullptr);

    // No further page exists: the early load-more trigger stays silent.
    bool isEndOfPage() const { return isEndOfPage_; }

    platform::ui::ScrollView* scrollView() const { return scrollView_; }
    // Keeps `scrollView` as the screen's scroll view without adding pull to refresh.
    void setScrollView(platform::ui::ScrollView* scrollView) { scrollView_ = scrollView; }
    // Keeps `scrollView`, hides its scroll indicator and adds pull to refresh, which asks the
    // scroll delegate to refresh. A view built in code calls it once its scroll view exists.
    virtual void setupScrollView(platform::ui::ScrollView* scrollView);

    BaseScrollScreenViewDelegate* scrollDelegate() const { return scrollDelegate_.get(); }
    void setScrollDelegate(BaseScrollScreenViewDelegate* delegate) { scrollDelegate_ = delegate; }

    // NO (the list has ended) stops a running load-more and silences the trigger; YES re-arms it.
    void setInfiniteScrollViewEnabled(bool enabled);

    using BaseScreenView::setActivityIndicatorVisible;
    void setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                     const platform::ui::Placement& placement) override;

protected:
    void initialization() override;

    // True when neither pull to refresh nor load-more is triggered or loading.
    bool controlsStopped() const;
    // Stops whichever control is loading, pull to refresh first; false when none was.
    bool stopLoadingControl();
    // Shows the screen's big spinner (and veil) for a request that no control stands for.
    virtual void showScreenSpinner(bool withOverlay, bool transparent, const platform::ui::Placement& placement);
    // An empty view without action from the top of `content` (the list) down to the bottom of
    // the screen view: a search field above the list stays in reach.
    void showEmptyViewBelowTopOf(QWidget* content, const QIcon& image, const QString& title, const QString& detail);
    // Asks the scroll delegate for the next page.
    void loadMore();
    // The first direct child of type T, or null.
    template <class T>
    T* firstDirectChild() const
    {
        return findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    }

private:
    bool isEndOfPage_ = false;
    QPointer<platform::ui::ScrollView> scrollView_;
    platform::ui::WeakDelegate<BaseScrollScreenViewDelegate> scrollDelegate_;
};
