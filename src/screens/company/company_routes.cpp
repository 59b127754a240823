/*
 * Makes the company screens through the shared screen factory and gives each one its opener before
 * returning it. All makers go through make<T>, which asks for an identifier under the storyboard
 * name, so CompanyStoryboard::load must have registered the screens first.
 */
#include "screens/company/company_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/company/company_controller.h"
#include "screens/company/company_name_controller.h"
#include "screens/company/company_storyboard.h"
#include "screens/company/company_transaction_controller.h"
#include "screens/company/list_of_company_controller.h"

namespace CompanyRoutes {

namespace {

// T has to fit the class registered under `identifier`; otherwise the maker answers null.
template <class T>
T* make(const QString& identifier)
{
    return platform::ui::ScreenFactory::shared().make<T>(CompanyStoryboard::kName, identifier);
}

}  // namespace

ListOfCompanyController* makeListOfCompany(QObject* delegate)
{
    auto* screen = make<ListOfCompanyController>(CompanyStoryboard::kListOfCompanyController);
    if (screen)
        screen->setDelegateObject(delegate);
    return screen;
}

CompanyController* makeCompanyEdit(QObject* delegate)
{
    auto* screen = make<CompanyController>(CompanyStoryboard::kCompanyController);
    if (screen)
        screen->setDelegateObject(delegate);
    return screen;
}

CompanyNameController* makeCompanyName(const QString& companyName, QObject* delegate)
{
    auto* screen = make<CompanyNameController>(CompanyStoryboard::kCompanyNameController);
    // One test covers both setters. A null screen is passed on as it is, so the caller must check
    // the result.
    if (screen) {
        screen->setCompanyName(companyName);
        screen->setDelegateObject(delegate);
    }
    return screen;
}

CompanyTransactionController* makeCompanyTransaction(QObject* delegate)
{
    auto* screen = make<CompanyTransactionController>(CompanyStoryboard::kCompanyTransactionController);
    if (screen)
        screen->setDelegateObject(delegate);
    return screen;
}

}  // namespace CompanyRoutes
