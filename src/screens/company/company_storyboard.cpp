/*
 * Gives the shared screen factory one maker for each company screen, keyed by storyboard name and
 * identifier, the same pairs CompanyRoutes asks for. Each call of a maker creates a new screen
 * without a parent, so its receiver must place it.
 */
#include "screens/company/company_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "screens/company/company_controller.h"
#include "screens/company/company_name_controller.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/company/list_of_company_controller.h"

namespace CompanyStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    factory.registerScreen(kName, kListOfCompanyController, [] { return new ListOfCompanyController; });
    factory.registerScreen(kName, kCompanyController, [] { return new CompanyController; });
    factory.registerScreen(kName, kCompanyNameController, [] { return new CompanyNameController; });
    factory.registerScreen(kName, kCompanyTransactionController, [] { return new CompanyTransactionController; });
}

}  // namespace CompanyStoryboard
