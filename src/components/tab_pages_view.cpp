#include "components/tab_pages_view.h"

#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

using platform::ui::SwipePager;

TabPagesView::TabPagesView(QWidget* parent) : BaseScreenView(parent) {}

void TabPagesView::buildTabs(const QString& pagerName)
{
    tabBar_ = BaseView::create<LKTabBarView>(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDelegate(this);
    tabBar_->setDataSource(this);
    tabBar_->setFixedHeight(kButtonHeightBig);

    swipeView_ = new SwipePager(this);
    swipeView_->setObjectName(pagerName);
    swipeView_->setBackgroundColor(UIColorExt::solitudeBlueColor());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabBar_);
    column->addWidget(swipeView_, 1);
}

void TabPagesView::setTabViews(const QList<QWidget*>& pages)
{
    tabViews_ = pages;
    tabBar_->setup();
    swipeView_->setDelegate(this);
    swipeView_->setDataSource(this);
}

void TabPagesView::setPageShown(QWidget* page, bool shown)
{
    if (shown && !tabViews_.contains(page))
        tabViews_.append(page);
    else if (!shown)
        tabViews_.removeAll(page);
    reloadTabs();
}

void TabPagesView::reloadTabs()
{
    tabBar_->setup();
    swipeView_->reloadData();
}

qint64 TabPagesView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return tabViews_.size();
}

void TabPagesView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    tabWasTapped(index);
    swipeView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int TabPagesView::numberOfItemsInSwipePager(SwipePager*)
{
    return int(tabViews_.size());
}

QWidget* TabPagesView::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    return tabViews_.value(index);
}

// Only the selection moves.
void TabPagesView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    tabBar_->selectItemAtIndex(pager->currentItemIndex());
}
