#pragma once

#include "platform/ui/page_view_controller.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/side_menu_section.h"

#include <QColor>
#include <QList>
#include <QPointer>

class QPushButton;

// A section of two pages that the side menu opens (the products, the contacts): a blue header with
// a tab button for each page and an indicator under the selected one, over a pager that holds both
// pages for the section's life. The section sends no request of its own; each page loads itself.
//
// The page a button or the side menu chose (`currentIndex`) is kept apart from the tab the header
// shows (`selectedIndex`, which also follows a finished swipe, whether it turned the page or sprang
// back): actions that address the current page use `currentIndex`.
class TwoPageSectionController : public BaseCenterViewController,
                                 public platform::ui::PageViewControllerDataSource,
                                 public platform::ui::PageViewControllerDelegate,
                                 public SideMenuSection {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 50;
    static constexpr int kIndicatorHeight = 3;

    ~TwoPageSectionController() override;

    QWidget* selectView() const { return selectView_; }
    QWidget* containerView() const { return containerView_; }
    // The indicator's leading offset, in points.
    int selectViewLeadingConstraint() const { return selectViewLeadingConstraint_; }
    platform::ui::PageViewController* pageViewController() const { return pageViewController_; }
    const QList<platform::ui::ViewController*>& pages() const { return pages_; }
    int currentIndex() const { return currentIndex_; }

    // The side menu chose the section again: the first page, without asking either page to reload.
    void reloadDataFromLeftMenu() override;

    // PageViewControllerDataSource / PageViewControllerDelegate.
    platform::ui::ViewController* pageViewControllerViewControllerBefore(platform::ui::PageViewController* pager,
                                                                         platform::ui::ViewController* page) override;
    platform::ui::ViewController* pageViewControllerViewControllerAfter(platform::ui::PageViewController* pager,
                                                                        platform::ui::ViewController* page) override;
    void pageViewControllerDidFinishAnimating(platform::ui::PageViewController* pager, bool finished,
                                              const QList<platform::ui::ViewController*>& previousViewControllers,
                                              bool completed) override;

protected:
    // The names of the header's views, as its tests and the walk find them.
    struct HeaderNames {
        QString header;
        QString leftButton;
        QString rightButton;
    };

    TwoPageSectionController(const HeaderNames& names, const QColor& pageGround, QWidget* parent);

    // Builds the header and the pager with the pages of `createPage(0)` and `createPage(1)`, shows
    // the first; the subclass then titles the buttons.
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    platform::ui::ViewController* childForAppearance() const override { return pageViewController_; }

    // The page at `index` (0 the left tab's, 1 the right tab's), or null when none can be made.
    virtual platform::ui::ViewController* createPage(int index) const = 0;
    // A tab button was tapped: its page, unless its tab is the selected one already.
    void chooseTab(int index);
    int selectedIndex() const { return selectedIndex_; }
    QPushButton* leftButton() const { return leftButton_; }
    QPushButton* rightButton() const { return rightButton_; }

private:
    void setPageIndex(int index);
    void setSelectedIndex(int index);
    void placeSelectView();

    HeaderNames names_;
    QColor pageGround_;
    int currentIndex_ = 0;
    int selectedIndex_ = 0;
    int selectViewLeadingConstraint_ = 0;
    QList<platform::ui::ViewController*> pages_;

    QWidget* headerView_ = nullptr;
    QPushButton* leftButton_ = nullptr;
    QPushButton* rightButton_ = nullptr;
    QWidget* selectView_ = nullptr;
    QWidget* containerView_ = nullptr;
    QPointer<platform::ui::PageViewController> pageViewController_;
};
