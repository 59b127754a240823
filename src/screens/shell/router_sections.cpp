// The section switches of the side menu: each brings its section's screen to the top of the
// signed-in shell's stack.
#include "screens/shell/router.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "screens/cashbank/cashbank_storyboard.h"
#include "screens/contact/contact_storyboard.h"
#include "screens/expenses/expenses_controller.h"
#include "screens/expenses/expenses_storyboard.h"
#include "screens/product/product_storyboard.h"
#include "screens/purchase/purchase_storyboard.h"
#include "screens/reports/menu/report_menu_storyboard.h"
#include "screens/reports/menu/reports_controller.h"
#include "screens/sales/sales_storyboard.h"
#include "screens/setting/setting_controller.h"
#include "screens/setting/setting_routes.h"
#include "screens/shell/router_support.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/side_menu_section.h"

using platform::ui::NavigationController;
using platform::ui::ViewController;

namespace {

// The section's screen in the stack: the first of the class its identifier names.
ViewController* findInStack(NavigationController* navigation, const QString& identifier)
{
    // QObject::inherits compares class names, so an identifier must equal the class name exactly.
    // "DashboardController" finds that class and its subclasses. The bytes stay in a local because
    // constData points into them throughout the loop.
    const QByteArray className = identifier.toLatin1();
    for (ViewController* screen : navigation->viewControllers())
        if (screen && screen->inherits(className.constData()))
            return screen;
    // Null tells the callers that the section is not in the stack and has to be made.
    return nullptr;
}

void reloadFromLeftMenu(ViewController* screen)
{
    // A screen that does not implement SideMenuSection is left as it is, and so is a null one,
    // since the cast gives null for both.
    if (auto* section = dynamic_cast<SideMenuSection*>(screen))
        section->reloadDataFromLeftMenu();
}

// The section switch shared by every section but the dashboard and the reports: refresh a
// screen already in the stack and pop back to it, or push a new one without animation.
void switchSection(NavigationController* navigation, const ScreenIdentifier& section,
                   const std::function<void(ViewController*)>& setInputs = {})
{
    // Without a stack there is neither a place to search nor one to push onto.
    if (!navigation)
        return;
    if (ViewController* found = findInStack(navigation, section.identifier)) {
        // The reload comes before setInputs, so it still runs with the inputs of the last visit;
        // the new ones are set after it and before the pop.
        reloadFromLeftMenu(found);
        // An empty std::function is the default for sections without inputs, and calling one would
        // throw, hence the test here and again below.
        if (setInputs)
            setInputs(found);
        // Popping back removes the screens above the section, so a section is not stacked twice by
        // this path.
        navigation->popToViewController(found, false);
        return;
    }
    ViewController* screen = RouterSupport::make(section);
    if (!screen)
        return;
    // A new screen gets its inputs before the push, so it has them when it is shown. It needs no
    // reload from the menu.
    if (setInputs)
        setInputs(screen);
    navigation->pushViewController(screen, false);
}

}  // namespace

void Router::gotoDashboardVC(NavigationController* navController)
{
    if (!navController)
        return;
    // With only the dashboard in the stack, there is nothing to pop and it is refreshed in place.
    // With a stack of dashboard and sales, size is 2, so sales is popped and no reload is asked
    // for here.
    if (ViewController* found = findInStack(navController, ShellStoryboard::kDashboardController)) {
        if (navController->viewControllers().size() == 1)
            reloadFromLeftMenu(found);
        else
            navController->popToViewController(found, false);
        return;
    }
    // The new dashboard goes on top of whatever the stack holds; nothing below it is removed.
    if (ViewController* dashboard = instantiate(ShellStoryboard::kDashboard, ShellStoryboard::kDashboardController))
        navController->pushViewController(dashboard, false);
}

void Router::gotoSalesVC(NavigationController* navController)
{
    switchSection(navController, {SalesStoryboard::kName, SalesStoryboard::kSalesController});
}

void Router::gotoPurchaseVC(NavigationController* navController)
{
    switchSection(navController, {PurchaseStoryboard::kName, PurchaseStoryboard::kPurchaseController});
}

void Router::gotoExpensesVC(NavigationController* navController, bool canShowOverview)
{
    // The flag is captured by value and applied on both paths of switchSection, so a screen found
    // in the stack also takes the new value.
    switchSection(navController, {ExpensesStoryboard::kName, ExpensesStoryboard::kExpensesController},
                  [canShowOverview](ViewController* screen) {
                      if (auto* expenses = qobject_cast<ExpensesController*>(screen))
                          expenses->setCanShowOverview(canShowOverview);
                  });
}

void Router::gotoCashBankVC(NavigationController* navController)
{
    switchSection(navController, {CashBankStoryboard::kName, CashBankStoryboard::kCashBankController});
}

void Router::gotoContactVC(NavigationController* navController)
{
    switchSection(navController, {ContactStoryboard::kContact, ContactStoryboard::kContactController});
}

void Router::gotoProductVC(NavigationController* navController)
{
    switchSection(navController, {ProductStoryboard::kNewProduct, ProductStoryboard::kProductController});
}

void Router::gotoReportVC(bool isOpenTour, NavigationController* navController)
{
    if (!navController)
        return;
    // A menu already on the stack is popped back to as it is (its tour flag unchanged).
    if (ViewController* found = findInStack(navController, ReportMenuStoryboard::kReportsController)) {
        navController->popToViewController(found, false);
        return;
    }
    // The typed make gives a ReportsController, which setIsOpenTour needs; switchSection only
    // handles plain ViewControllers.
    auto* reports = platform::ui::ScreenFactory::shared().make<ReportsController>(ReportMenuStoryboard::kReports,
                                                                                  ReportMenuStoryboard::kReportsController);
    if (!reports)
        return;
    // Set only on a new menu, and before the push, so the menu knows about the tour when it is
    // shown.
    reports->setIsOpenTour(isOpenTour);
    navController->pushViewController(reports, false);
}

void Router::gotoSetting(NavigationController* navigation)
{
    if (!navigation)
        return;
    // Settings is made anew on each call, with no search of the stack, and is pushed with
    // animation, unlike the sections above.
    if (ViewController* settings = SettingRoutes::makeSetting())
        navigation->pushViewController(settings, true);
}
