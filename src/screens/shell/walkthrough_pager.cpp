/*
 * Holds a fixed list of pages and lets a page view controller swipe through them. The constructor
 * makes the frame and the dots, and the subclass later calls `setupPages`, which fills the list
 * and connects the pager to this object as data source and delegate. The list's order defines
 * neighbours and dot positions alike. On leaving, the seen flag is stored and the window is handed
 * to the caller.
 */
#include "screens/shell/walkthrough_pager.h"

#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

WalkthroughPager::WalkthroughPager(QWidget* parent)
    : ViewController(parent)
{
    // A plain widget does not paint its palette's window colour unless this is on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    rootLayout_ = new QVBoxLayout(this);
    rootLayout_->setContentsMargins(0, 0, 0, 0);
    rootLayout_->setSpacing(0);
    // Despite its name this holds the pages, not the dots.
    pageControlContainerView_ = new QWidget(this);
    pageControlContainerView_->setObjectName(QStringLiteral("pageControlContainerView"));
    rootLayout_->addWidget(pageControlContainerView_, 1);
    platform::ui::PageControlStyle dots;
    dots.pageIndicatorTintColor = UIColorExt::lightGreyColor();
    dots.currentPageIndicatorTintColor = UIColorExt::blueColor();
    // Created but not put in a layout here; the subclass decides where the dots go.
    pageControl_ = new platform::ui::PageControl(this, dots);
}

// Calls the virtual `viewControllerAt`, so it belongs in the subclass's loading step and not in
// this class's constructor. `count` must be at least 1, because the first page is shown at the
// end.
void WalkthroughPager::setupPages(int count)
{
    for (int index = 0; index < count; ++index) {
        platform::ui::ViewController* page = viewControllerAt(index);
        page->hide();
        page->setParent(this);
        pages_.append(page);
    }
    pageControl_->setNumberOfPages(count);
    pageViewController_ = new platform::ui::PageViewController(pageControlContainerView_);
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    auto* fill = new QVBoxLayout(pageControlContainerView_);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(pageViewController_);
    pageViewController_->setViewControllers(pages_.first(), platform::ui::PageViewController::NavigationDirection::Forward,
                                            false);
}

void WalkthroughPager::showPage(int index)
{
    // `index` must be a valid position in `pages_`, and `setupPages` must have run. The direction
    // is forward even when the target lies before the current page.
    pageViewController_->setViewControllers(pages_.at(index), platform::ui::PageViewController::NavigationDirection::Forward,
                                            true);
    pageControl_->setCurrentPage(index);
}

platform::ui::ViewController* WalkthroughPager::pageViewControllerViewControllerBefore(platform::ui::PageViewController*,
                                                                                       platform::ui::ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, -1);
}

platform::ui::ViewController* WalkthroughPager::pageViewControllerViewControllerAfter(platform::ui::PageViewController*,
                                                                                      platform::ui::ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

void WalkthroughPager::remove()
{
    // Just hides the widget: nothing is deleted and the parent stays, so a button handler that led
    // here can still finish on a live object.
    hide();
}

int WalkthroughPager::shownPageIndex(bool last) const
{
    const QList<platform::ui::ViewController*> shown = pageViewController_->viewControllers();
    if (shown.isEmpty())
        return -1;
    // `indexOf` also gives -1 for a page that is not in the list, so callers have one value to
    // test for both cases.
    return static_cast<int>(pages_.indexOf(last ? shown.last() : shown.first()));
}

platform::ui::Window* WalkthroughPager::leaveWalkthrough()
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(true, kViewWalkthrough);
    defaults.synchronize();
    // The window is looked up while the screen is still shown, and kept for the return after
    // hiding.
    platform::ui::Window* window = platform::ui::Window::windowFor(this);
    remove();
    return window;
}
