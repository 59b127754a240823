/*
 * Fills the whole screen with one AppInfoView, made in the constructor so that mView() is valid
 * before the view loads; the close button waits for viewDidLoad.
 */
#include "screens/setting/app_info_view_controller.h"

#include "components/base_view.h"
#include "screens/setting/app_info_view.h"

#include <QVBoxLayout>

AppInfoViewController::AppInfoViewController(QWidget* parent) : BaseViewController(parent)
{
    mView_ = BaseView::create<AppInfoView>(this);
    mView_->setObjectName(QStringLiteral("mView"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(mView_);
}

void AppInfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    AppInfoTexts::installCloseButton(this);
}
