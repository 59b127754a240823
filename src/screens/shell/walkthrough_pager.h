#pragma once

#include "platform/ui/page_view_controller.h"

#include <QList>
#include <QPointer>

class QVBoxLayout;

namespace platform::ui {
class Window;
}

// What the two walkthroughs share: the pages made once, a pager of them in the page area that
// swipes between neighbours (no wrapping round), and the dots. The subclass makes each page and
// hears which page a swipe ended on.
class WalkthroughPager : public platform::ui::ViewController,
                         public platform::ui::PageViewControllerDataSource,
                         public platform::ui::PageViewControllerDelegate {
    Q_OBJECT
public:
    explicit WalkthroughPager(QWidget* parent = nullptr);

    QWidget* pageControlContainerView() const { return pageControlContainerView_; }
    platform::ui::PageControl* pageControl() const { return pageControl_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }

    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;

    // Detaches the screen from where it is shown, just before it hands the window over.
    void remove();

protected:
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }
    // Makes `count` pages with `viewControllerAt` and shows page 0 at once.
    void setupPages(int count);
    virtual platform::ui::ViewController* viewControllerAt(int index) = 0;
    // Shows page `index` (forward, animated) and moves the dots there.
    void showPage(int index);
    // The index of the first (or last) page the pager shows; -1 when it is none of the pages.
    int shownPageIndex(bool last) const;
    // A new page of type `Page` for `index` (set before its view loads).
    template <class Page>
    static platform::ui::ViewController* makePage(int index)
    {
        auto* page = new Page;
        page->setObjectName(QStringLiteral("page%1").arg(index));
        page->index = index;
        return page;
    }
    // Records that the walkthrough has been seen (stored at once), detaches the screen and
    // answers the window it was shown in, for the next screen.
    platform::ui::Window* leaveWalkthrough();

    QVBoxLayout* rootLayout() const { return rootLayout_; }

private:
    QVBoxLayout* rootLayout_ = nullptr;
    QWidget* pageControlContainerView_ = nullptr;
    platform::ui::PageControl* pageControl_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
    QList<platform::ui::ViewController*> pages_;
};
