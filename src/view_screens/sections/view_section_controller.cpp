/*
 * Lays out a section screen as a tab bar over a swipe pager and makes the pages it shows. This
 * object is delegate and data source of both, so whatever its answers depend on must be ready
 * before setupTabsAndPager runs. Pages are recorded in pages_ when made, which lets the destructor
 * find those that never got a parent.
 */
#include "view_screens/sections/view_section_controller.h"

#include "components/no_access_view.h"

#include "platform/localization.h"
#include "platform/ui/floating_action_button.h"
#include "screens/sales/section_pages.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/transaction_overview_vc.h"
#include "view_screens/transaction/transaction_pages_service.h"
#include "view_screens/transaction/transaction_table_view_controller.h"

#include <QVBoxLayout>

using platform::ui::SwipePager;
using platform::ui::ViewController;

ViewSectionController::ViewSectionController(QWidget* parent)
    : BaseCenterViewController(parent), serviceMaker_([] { return std::make_unique<TransactionPagesService>(); })
{
}

// A page with a parent widget is deleted by that parent, so only parentless pages are deleted
// here. QPointer turns null once a page is gone, which prevents a second delete.
ViewSectionController::~ViewSectionController()
{
    for (const QPointer<ViewController>& page : std::as_const(pages_))
        if (page && !page->parentWidget())
            delete page.data();
}

std::unique_ptr<TransactionPagesService> ViewSectionController::makeService() const
{
    return serviceMaker_();
}

// Sets type and service before the page's view is loaded, which pageView does later. Each page
// gets a service of its own.
TransactionOverviewVC* ViewSectionController::makeOverviewPage(qint64 overviewType)
{
    auto* page = new TransactionOverviewVC;
    page->setType(overviewType);
    page->setService(makeService());
    pages_.append(page);
    return page;
}

TransactionTableViewController* ViewSectionController::makeListPage(qint64 transactionType,
                                                                    TransactionTableViewControllerDelegate* delegate)
{
    TransactionTableViewController* page = TransactionTableViewController::initWithType(transactionType);
    page->setService(makeService());
    page->setDelegate(delegate);
    pages_.append(page);
    return page;
}

// Loads a page's view only when it is asked for. The controller is itself the widget, so it is
// returned as its own view; a null page gives null.
QWidget* ViewSectionController::pageView(ViewController* page)
{
    if (page)
        page->loadViewIfNeeded();
    return page;
}

void ViewSectionController::setupTabsAndPager()
{
    tabBar_ = BaseView::create<LKTabBarView>(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDelegate(this);
    tabBar_->setDataSource(this);
    tabBar_->setFixedHeight(kButtonHeightBig);
    tabBar_->setup();

    pagerView_ = new SwipePager(this);
    pagerView_->setObjectName(QStringLiteral("pagerView"));
    pagerView_->setDelegate(this);
    pagerView_->setDataSource(this);
    pagerView_->setBounces(false);
    pagerView_->setBackgroundColor(UIColorExt::solitudeBlueColor());

    // A widget holds one layout only, so an existing column is reused with its own margins, and
    // tabs and pager go below what it already contains.
    auto* column = qobject_cast<QVBoxLayout*>(layout());
    if (!column) {
        column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
    }
    column->addWidget(tabBar_);
    column->addWidget(pagerView_, 1);
    // A user whose roles open none of the pages keeps the empty tab bar and pager, and is told
    // why over the pager.
    if (pagerView_->numberOfItems() == 0)
        NoAccessView::showOver(pagerView_);
    // The pager is newer than an existing button and would cover it. setupCreationButton raises
    // the button too, so the two set-ups can run in either order.
    if (btnAction_)
        btnAction_->raise();
}

void ViewSectionController::setupCreationButton(bool sticky)
{
    btnAction_ = SectionPages::makeCreationButton(this, sticky);
    btnAction_->show();
    btnAction_->raise();
}

void ViewSectionController::scrollPagerTo(qint64 index)
{
    // Before setupTabsAndPager there is no pager, and the call does nothing.
    if (pagerView_)
        pagerView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

QString ViewSectionController::tabTitle(const QString& key)
{
    // Upper-cases the translation, not the key, because the lookup needs the key as given.
    return platform::Localization::shared().localized(key).toUpper();
}
