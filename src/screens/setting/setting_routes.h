#pragma once

class CompanyControllerDelegate;
class CompanyTransactionController;
class SecurityController;

// The settings area's screens as the router opens them: each maker answers a new screen, or null
// when the screen factory makes none of its class.
namespace SettingRoutes {

SecurityController* makeSecurity();
// The company's transaction settings; `delegate` (may be null) hears of a save.
CompanyTransactionController* makeCompanyTransaction(CompanyControllerDelegate* delegate);

}  // namespace SettingRoutes
