/*
 * Lets one pair of show and hide calls drive either the screen's spinner or a scroll control.
 * Set-up adopts a scroll view that is a direct child, or takes one handed over later, and passes
 * the refresh gesture on to the scroll delegate. A show gives way to a busy control, and a hide
 * stops a loading control before it looks at the big spinner. Without a scroll view the base
 * class's behaviour applies.
 */
#include "components/base_scroll_screen_view.h"

#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

#include <QScrollBar>

using platform::ui::ScrollActionControl;

BaseScrollScreenView::BaseScrollScreenView(QWidget* parent) : BaseScreenView(parent) {}

void BaseScrollScreenView::initialization()
{
    BaseScreenView::initialization();
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    if (auto* found = firstDirectChild<platform::ui::ScrollView>())
        setupScrollView(found);
}

void BaseScrollScreenView::setupScrollView(platform::ui::ScrollView* scrollView)
{
    scrollView_ = scrollView;
    if (!scrollView)
        return;
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The callback may run after this view is gone; the guarded pointer is then null and the
    // gesture is dropped.
    QPointer<BaseScrollScreenView> self(this);
    scrollView->addPullToRefresh([self] {
        if (self && self->scrollDelegate())
            self->scrollDelegate()->scrollScreenShouldRefresh(self);
    });
}

void BaseScrollScreenView::setInfiniteScrollViewEnabled(bool enabled)
{
    isEndOfPage_ = !enabled;
    if (scrollView_)
        scrollView_->setLoadMoreEnabled(enabled);  // disabling stops a running load-more
}

void BaseScrollScreenView::loadMore()
{
    if (scrollDelegate())
        scrollDelegate()->scrollScreenShouldLoadMore(this);
}

// Needs scrollView_ to be set; callers check first. A control that was never added counts as
// stopped.
bool BaseScrollScreenView::controlsStopped() const
{
    const auto stopped = [](const ScrollActionControl* control) {
        return !control || control->state() == ScrollActionControl::State::Stopped;
    };
    return stopped(scrollView_->pullToRefreshControl()) && stopped(scrollView_->loadMoreControl());
}

bool BaseScrollScreenView::stopLoadingControl()
{
    for (ScrollActionControl* control : {scrollView_->pullToRefreshControl(), scrollView_->loadMoreControl()}) {
        if (control && control->isLoading()) {
            control->stopAnimating();
            return true;
        }
    }
    return false;
}

void BaseScrollScreenView::setActivityIndicatorVisible(bool visible, bool withOverlay, bool transparent,
                                                       const platform::ui::Placement& placement)
{
    if (!scrollView_) {
        BaseScreenView::setActivityIndicatorVisible(visible, withOverlay, transparent, placement);
        return;
    }
    // Runs for show and hide alike, ahead of the early returns, so an old empty state goes even
    // when a control stands for the request.
    hideEmptyView();
    if (visible) {
        if (!controlsStopped())
            return;  // the running control's own spinner stands for the request
        scrollView_->setScrollEnabled(false);
        showScreenSpinner(withOverlay, transparent, placement);
        return;
    }
    // A show that met a busy control neither locked scrolling nor made a spinner, so stopping the
    // control is enough.
    if (stopLoadingControl())
        return;
    scrollView_->setScrollEnabled(true);
    // The veil goes whatever withOverlay says.
    hideSpinner(true);
}

void BaseScrollScreenView::showScreenSpinner(bool withOverlay, bool transparent, const platform::ui::Placement& placement)
{
    showSpinner(withOverlay, transparent, placement, placement);
}

void BaseScrollScreenView::showEmptyViewBelowTopOf(QWidget* content, const QIcon& image, const QString& title,
                                                   const QString& detail)
{
    platform::ui::Placement placement = platform::ui::fillParent();
    if (content) {
        const platform::ui::Placement area = platform::ui::fillWidget(content);
        // The area is measured again at each layout. In a view 800 high, content starting at 120
        // leaves 680; content starting at 850 gives 0, not a negative height.
        placement = [area](const QWidget* parent) {
            const QRect rect = area(parent);
            return QRect(rect.left(), rect.top(), rect.width(), std::max(parent->height() - rect.top(), 0));
        };
    }
    // The view follows the list down when something above it opens (the product picker's entry
    // that creates the searched product), so that it never covers what lies above the list.
    showEmptyViewFollowing(content, image, title, detail, placement);
}
