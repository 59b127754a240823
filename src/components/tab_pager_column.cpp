#include "components/tab_pager_column.h"

#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

TabPagerColumn TabPagerColumn::make(QWidget* host, LKTabBarViewDataSource* tabSource,
                                    LKTabBarViewDelegate* tabDelegate, const QString& pagerName)
{
    TabPagerColumn made;
    made.tabBar = BaseView::create<LKTabBarView>(host);
    made.tabBar->setObjectName(QStringLiteral("tabBar"));
    made.tabBar->setDelegate(tabDelegate);
    made.tabBar->setDataSource(tabSource);
    made.tabBar->setFixedHeight(kButtonHeightBig);
    made.tabBar->setup();

    made.pager = new platform::ui::SwipePager(host);
    made.pager->setObjectName(pagerName);
    made.pager->setBounces(false);
    made.pager->setBackgroundColor(UIColorExt::solitudeBlueColor());

    made.column = new QVBoxLayout(host);
    made.column->setContentsMargins(0, 0, 0, 0);
    made.column->setSpacing(0);
    made.column->addWidget(made.tabBar);
    made.column->addWidget(made.pager, 1);
    return made;
}

void TabPagerColumn::connectPager(platform::ui::SwipePagerDataSource* source,
                                  platform::ui::SwipePagerDelegate* delegate) const
{
    pager->setDelegate(delegate);
    pager->setDataSource(source);
}
