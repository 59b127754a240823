#include "screens/shell/shell_hooks.h"

#include "platform/ui/window.h"
#include "screens/shell/router.h"
#include "services/company_web_service.h"
#include "session/user.h"

namespace ShellHooks {

std::function<void(qint64, SwitchCompletion)>& switchCompany()
{
    static std::function<void(qint64, SwitchCompletion)> hook = [](qint64 companyID, SwitchCompletion completion) {
        auto done = std::make_shared<SwitchCompletion>(std::move(completion));
        CompanyWebService::sharedInstance().switchCompanyWithID(
            companyID, [done](const std::shared_ptr<User>& user) { (*done)(user, std::nullopt); },
            [done](const platform::Error& error, int) { (*done)(nullptr, error); });
    };
    return hook;
}

std::function<void(const std::shared_ptr<User>&)>& postUserInfo()
{
    static std::function<void(const std::shared_ptr<User>&)> hook = [](const std::shared_ptr<User>&) {};
    return hook;
}

std::function<qint64()>& unreadNotificationCount()
{
    static std::function<qint64()> hook = [] { return qint64(0); };
    return hook;
}

std::function<void()>& gotoWalkthroughScreen()
{
    static std::function<void()> hook = [] {
        platform::ui::Window* window = platform::ui::Window::keyWindow();
        if (!window)
            return;
        if (auto* walkthrough = Router::instantiateFromInterfaceFile(QStringLiteral("NewWalkthroughController")))
            window->setRootViewController(walkthrough);
    };
    return hook;
}

std::function<void()>& resetClosedTours()
{
    static std::function<void()> hook = [] {};
    return hook;
}

}  // namespace ShellHooks
