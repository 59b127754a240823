#pragma once

#include <memory>

class LKNavigationViewController;
class TransInvoice;

namespace platform::ui {
class ViewController;
class Window;
}

// Navigation between screens that no single screen owns.
class Router {
public:
    Router() = delete;

    // The detail screen of a document named by an opened push notification (only its ID and type
    // need be known), as the root of a new navigation controller that the caller presents and
    // owns: TransactionDetailController (storyboard "Transaction") for sales invoices, received
    // payments, sales orders, expenses, purchase invoices, purchase payments, purchase orders and
    // sales quotes; TransactionDetailViewController for every other kind.
    static LKNavigationViewController* gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice);

    // Makes the single-sign-on page ("LoginSSOController") the root of `window` (the key window
    // when none is given); the walkthroughs hand the app over this way.
    static void gotoLoginSSOFromWalkthroght(platform::ui::Window* window = nullptr);
    // Makes a new start-up screen ("StartUpController") the root of `window` (the key window when
    // none is given), told whether it follows a walkthrough (its "fromWalkthrough" property).
    static void gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window = nullptr);

    // Presents a new single-sign-on page over `from`, full screen, cross-dissolving, without
    // animation.
    static void gotoLoginSSO(platform::ui::ViewController* from);
    // Presents the signed-in shell over `from`, full screen, cross-dissolving, animated: the
    // dashboard ("DashboardController" of the storyboard "Dashboard", a plain screen while none
    // is registered) in an LKNavigationViewController inside a ContainerSideMenuController.
    static void gotoContainerDashboard(platform::ui::ViewController* from);
};
