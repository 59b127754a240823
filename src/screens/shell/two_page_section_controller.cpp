/*
 * Keeps a two-tab header and a two-page pager in step. A tapped tab or a new choice in the side
 * menu ends in setPageIndex, which moves the highlight first and then the pager. A swipe runs the
 * other way: the pager turns the page, and its end-of-animation call moves the highlight alone.
 * Before viewDidLoad has built the pager and at least one page, setPageIndex does nothing.
 */
#include "screens/shell/two_page_section_controller.h"

#include "components/kit_styles.h"
#include "components/tab_header.h"
#include "platform/screen.h"
#include "platform/ui/widget_colors.h"

#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::ViewController;

TwoPageSectionController::TwoPageSectionController(const HeaderNames& names, const QColor& pageGround,
                                                   QWidget* parent)
    : BaseCenterViewController(parent), names_(names), pageGround_(pageGround)
{
}

// Pages with a parent widget are left to Qt, which deletes them with that parent; deleting just
// the rest leaves no page without an owner.
TwoPageSectionController::~TwoPageSectionController()
{
    // A page the pager never showed has no parent.
    for (ViewController* page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page;
}

void TwoPageSectionController::viewDidLoad()
{
    BaseCenterViewController::viewDidLoad();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const TabHeader header =
        TabHeader::make(this, kHeaderHeight, names_.header, names_.leftButton, [this] { chooseTab(0); },
                        names_.rightButton, [this] { chooseTab(1); }, QStringLiteral("selectView"));
    headerView_ = header.view;
    leftButton_ = header.leftButton;
    rightButton_ = header.rightButton;
    selectView_ = header.indicator;
    column->addWidget(headerView_);

    containerView_ = new QWidget(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    platform::ui::setBackgroundColor(containerView_, pageGround_);
    auto* container = new QVBoxLayout(containerView_);
    container->setContentsMargins(0, 0, 0, 0);
    column->addWidget(containerView_, 1);

    pageViewController_ = new PageViewController(containerView_);
    pageViewController_->setObjectName(QStringLiteral("pageViewController"));
    pageViewController_->setDataSource(this);
    pageViewController_->setDelegate(this);
    container->addWidget(pageViewController_);
    // createPage is pure virtual, so it is called here and not in the constructor, where the
    // subclass's override is not yet in place. A null page is left out; with one page left, first
    // and last are the same and both tabs show it.
    for (ViewController* page : {createPage(0), createPage(1)})
        if (page)
            pages_.append(page);
    setPageIndex(currentIndex_);
}

void TwoPageSectionController::setPageIndex(int index)
{
    if (!pageViewController_ || pages_.isEmpty())
        return;
    setSelectedIndex(index);
    pageViewController_->setViewControllers(index == 0 ? pages_.first() : pages_.last(),
                                            PageViewController::NavigationDirection::Forward, false);
}

// Changes the header alone, so a finished swipe can call it without driving the pager again. On a
// main screen 400 wide, index 1 stores an offset of 200 and index 0 stores 0.
void TwoPageSectionController::setSelectedIndex(int index)
{
    selectedIndex_ = index;
    // Half of the main screen's width, whatever the header's own width.
    selectViewLeadingConstraint_ = index == 0 ? 0 : platform::Screen::main().width() / 2;
    KitStyles::sectionTab(leftButton_, index == 0);
    KitStyles::sectionTab(rightButton_, index == 1);
    placeSelectView();
}

void TwoPageSectionController::placeSelectView()
{
    TabHeader::placeIndicator(selectView_, selectViewLeadingConstraint_, platform::Screen::main().width() / 2,
                              kHeaderHeight, kIndicatorHeight);
}

void TwoPageSectionController::resizeEvent(QResizeEvent* event)
{
    BaseCenterViewController::resizeEvent(event);
    placeSelectView();
}

void TwoPageSectionController::reloadDataFromLeftMenu()
{
    // Bypasses chooseTab: after a tap on the right tab and a swipe back, selectedIndex_ is 0 while
    // currentIndex_ is still 1, and chooseTab(0) would return before resetting it.
    currentIndex_ = 0;
    setPageIndex(0);
}

void TwoPageSectionController::chooseTab(int index)
{
    if (selectedIndex_ == index)
        return;
    currentIndex_ = index;
    setPageIndex(index);
}

ViewController* TwoPageSectionController::pageViewControllerViewControllerBefore(PageViewController*,
                                                                                 ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, -1);
}

ViewController* TwoPageSectionController::pageViewControllerViewControllerAfter(PageViewController*,
                                                                                ViewController* page)
{
    return platform::ui::neighbourPage(pages_, page, 1);
}

void TwoPageSectionController::pageViewControllerDidFinishAnimating(PageViewController* pager, bool,
                                                                    const QList<ViewController*>&, bool)
{
    // The pager's own list tells which page is showing, whether the swipe completed or not, so the
    // flags go unread. A page not in pages_ gives -1 and leaves the highlight alone.
    const QList<ViewController*> shown = pager->viewControllers();
    if (shown.isEmpty())
        return;
    const int index = pages_.indexOf(shown.last());
    if (index == 0 || index == 1)
        setSelectedIndex(index);
}
