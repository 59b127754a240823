#include "screens/setting/setting_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/setting/security_controller.h"
#include "screens/setting/setting_storyboard.h"

namespace SettingRoutes {

SecurityController* makeSecurity()
{
    return platform::ui::ScreenFactory::shared().make<SecurityController>(SettingStoryboard::kName,
                                                                         SettingStoryboard::kSecurityController);
}

CompanyTransactionController* makeCompanyTransaction(CompanyControllerDelegate* delegate)
{
    auto* screen = platform::ui::ScreenFactory::shared().make<CompanyTransactionController>(
        SettingStoryboard::kName, SettingStoryboard::kCompanyTransactionController);
    if (screen)
        screen->setDelegate(delegate);
    return screen;
}

}  // namespace SettingRoutes
