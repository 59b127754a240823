#include "view_screens/contacts/contact_detail_view.h"

#include "platform/localization.h"
#include "platform/main_queue.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "utils/constants_layout.h"
#include "utils/uicolor_ext.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"

#include <QVBoxLayout>

using platform::ui::SwipePager;

ContactDetailView::ContactDetailView(QWidget* parent) : BaseScreenView(parent) {}

void ContactDetailView::initialization()
{
    BaseScreenView::initialization();
    QPointer<ContactDetailView> self(this);
    platform::MainQueue::after(kBuildDelayMs, [self] {
        if (self)
            self->build();
    });
}

void ContactDetailView::build()
{
    if (isBuilt())
        return;
    tabBar_ = BaseView::create<LKTabBarView>(this);
    tabBar_->setObjectName(QStringLiteral("tabBar"));
    tabBar_->setDelegate(this);
    tabBar_->setDataSource(this);
    tabBar_->setFixedHeight(kButtonHeightBig);
    tabBar_->setup();

    pagerView_ = new SwipePager(this);
    pagerView_->setObjectName(QStringLiteral("pagerView"));
    pagerView_->setBackgroundColor(UIColorExt::solitudeBlueColor());

    infoView_ = BaseView::create<ContactDetailInfoView>(this);
    infoView_->setObjectName(QStringLiteral("infoView"));
    transactionView_ = BaseView::create<ContactDetailTransactionView>(this);
    transactionView_->setObjectName(QStringLiteral("transactionView"));
    // The transactions page left out waits unseen.
    transactionView_->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabBar_);
    column->addWidget(pagerView_, 1);
    pagerView_->setDelegate(this);
    pagerView_->setDataSource(this);
    Q_EMIT pagesBuilt();
}

qint64 ContactDetailView::numberOfItemsAtLKTabBarView(LKTabBarView*)
{
    return shouldHideTransactionView_ ? 1 : 2;
}

QString ContactDetailView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = index == 0 ? QStringLiteral("ProductDetail-Detail") : QStringLiteral("ProductDetail-Transaction");
    return platform::localized(key).toUpper();
}

void ContactDetailView::didSelectAtIndex(LKTabBarView*, qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionTabContact);
    if (pagerView_)
        pagerView_->scrollToItemAtIndex(int(index), kPagerScrollMs);
}

int ContactDetailView::numberOfItemsInSwipePager(SwipePager*)
{
    return shouldHideTransactionView_ ? 1 : 2;
}

QWidget* ContactDetailView::viewForItemAtIndex(SwipePager*, int index, QWidget*)
{
    if (index == 0)
        return infoView_;
    return transactionView_;
}

// Only the highlight moves: a swipe logs nothing.
void ContactDetailView::swipePagerCurrentItemIndexDidChange(SwipePager* pager)
{
    if (tabBar_)
        tabBar_->selectItemAtIndex(pager->currentItemIndex());
}
