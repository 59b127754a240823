/*
 * Builds the tab bar, the pager and both pages in one delayed step, then announces them with
 * pagesBuilt(). Until that step has run the page getters return null, so a caller tests them or
 * waits for the signal.
 */
#include "view_screens/contacts/contact_detail_view.h"

#include "platform/localization.h"
#include "platform/main_queue.h"
#include "session/analytics_helper.h"
#include "utils/constants_analytics.h"
#include "view_screens/contacts/contact_detail_info_view.h"
#include "view_screens/contacts/contact_detail_transaction_view.h"

ContactDetailView::ContactDetailView(QWidget* parent) : TabPagesView(parent) {}

void ContactDetailView::initialization()
{
    BaseScreenView::initialization();
    QPointer<ContactDetailView> self(this);
    // The view may be deleted before the delay ends; the QPointer is null by then and the build is
    // skipped.
    platform::MainQueue::after(kBuildDelayMs, [self] {
        if (self)
            self->build();
    });
}

void ContactDetailView::build()
{
    // A second run would make a second set of tabs and pages.
    if (isBuilt())
        return;
    buildTabs(QStringLiteral("pagerView"));
    infoView_ = BaseView::create<ContactDetailInfoView>(this);
    infoView_->setObjectName(QStringLiteral("infoView"));
    transactionView_ = BaseView::create<ContactDetailTransactionView>(this);
    transactionView_->setObjectName(QStringLiteral("transactionView"));
    // The transactions page left out waits unseen.
    transactionView_->hide();
    if (shouldHideTransactionView_)
        setTabViews({infoView_.data()});
    else
        setTabViews({infoView_.data(), transactionView_.data()});
    // Emitted last, because the listener uses both pages at once without testing for null.
    Q_EMIT pagesBuilt();
}

QString ContactDetailView::titleOfItemAtIndex(LKTabBarView*, qint64 index)
{
    const QString key = index == 0 ? QStringLiteral("ProductDetail-Detail") : QStringLiteral("ProductDetail-Transaction");
    return platform::localized(key).toUpper();
}

// Only a tap on the transactions tab logs; a swipe logs nothing.
void ContactDetailView::tabWasTapped(qint64 index)
{
    if (index == 1)
        AnalyticsHelper::logEventWithMessage(Constants::Analytics::kAnalyticsTransactionTabContact);
}
