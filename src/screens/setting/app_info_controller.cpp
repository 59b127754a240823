/*
 * Fills the labels that AppInfoTexts lays out with the name and version from Helper, then adds the
 * shared notice line.
 */
#include "screens/setting/app_info_controller.h"

#include "components/lk_label.h"
#include "platform/ui/widget_colors.h"
#include "screens/setting/app_info_view.h"
#include "services/helper.h"

AppInfoController::AppInfoController(QWidget* parent) : BaseViewController(parent) {}

void AppInfoController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    platform::ui::setBackgroundColor(this, Qt::white);
    AppInfoTexts::installCloseButton(this);
    // The labels come back without text, and build also installs the layout, so it runs once per
    // screen.
    const AppInfoTexts::Labels labels = AppInfoTexts::build(this);
    labels.lblAppName->setText(Helper::getAppName());
    labels.lblVersion->setText(Helper::getBuildNumber());
    labels.lblNotice->setText(AppInfoTexts::noticeText());
}

void AppInfoController::dismissView()
{
    AppInfoTexts::closeScreen(this);
}
