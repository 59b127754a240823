#include "view_screens/transaction/transaction_view.h"

#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/transaction/transaction_overview_view.h"
#include "view_screens/transaction/transaction_table_view.h"

#include <QVBoxLayout>

namespace {

constexpr int kPageCount = 2;

}  // namespace

TransactionView::TransactionView(QWidget* parent) : BaseScreenView(parent) {}

void TransactionView::initialization()
{
    BaseScreenView::initialization();
    tabBar = BaseView::create<LKTabBarView>(this);
    tabBar->setObjectName(QStringLiteral("tabBar"));
    tabBar->setDelegate(this);
    tabBar->setDataSource(this);
    tabBar->setFixedHeight(kButtonHeightBig);
    tabBar->setup();

    // The pages exist before the pager asks for them.
    overviewView = BaseView::create<TransactionOverviewView>();
    overviewView->setObjectName(QStringLiteral("overviewView"));
    invoiceView = BaseView::create<TransactionTableView>();
    invoiceView->setObjectName(QStringLiteral("invoiceView"));
    pagerView = new platform::ui::SwipePager(this);
    pagerView->setObjectName(QStringLiteral("pagerView"));
    pagerView->setBackgroundColor(UIColorExt::solitudeBlueColor());
    pagerView->setDelegate(this);
    pagerView->setDataSource(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabBar);
    column->addWidget(pagerView, 1);
}

qint64 TransactionView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return kPageCount;
}

QString TransactionView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    return index == 0 ? QStringLiteral("Overview").toUpper() : QStringLiteral("Purchase Invoice").toUpper();
}

void TransactionView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    pagerView->scrollToItemAtIndex(int(index), kPageScrollMs);
}

int TransactionView::numberOfItemsInSwipePager(platform::ui::SwipePager*)
{
    return kPageCount;
}

QWidget* TransactionView::viewForItemAtIndex(platform::ui::SwipePager*, int index, QWidget*)
{
    return index == 0 ? static_cast<QWidget*>(overviewView) : static_cast<QWidget*>(invoiceView);
}

void TransactionView::swipePagerCurrentItemIndexDidChange(platform::ui::SwipePager* pager)
{
    tabBar->selectItemAtIndex(pager->currentItemIndex());
}
