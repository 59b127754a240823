/*
 * Lays a pull-to-reload scroll view over the page in two steps: buildScrollPage() returns an empty
 * column to fill, and finishScrollPage() then puts its widget into the scroll view.
 */
#include "screens/contact/contact_detail_page.h"

#include "platform/ui/guarded.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_colors.h"
#include "utils/uicolor_ext.h"

#include <QVBoxLayout>

void ContactDetailPage::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // There is no scroll view before buildScrollPage(), hence the test.
    if (auto* control = scrollView_ ? scrollView_->pullToRefreshControl() : nullptr)
        control->stopAnimating();
}

QVBoxLayout* ContactDetailPage::buildScrollPage(std::function<void()> reload)
{
    platform::ui::setBackgroundColor(this, UIColorExt::solitudeBlueColor());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    scrollView_ = new platform::ui::ScrollView(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    platform::ui::setBackgroundColor(scrollView_->viewport(), UIColorExt::solitudeBlueColor());
    root->addWidget(scrollView_);
    scrollView_->addPullToRefresh(platform::ui::guarded(this, std::move(reload)));

    // Without a parent until finishScrollPage() passes it on, so both calls belong together.
    content_ = new QWidget;
    platform::ui::setBackgroundColor(content_, UIColorExt::solitudeBlueColor());
    return new QVBoxLayout(content_);
}

void ContactDetailPage::finishScrollPage()
{
    scrollView_->setContentWidget(content_);
}
