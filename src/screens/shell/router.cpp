#include "screens/shell/router.h"

#include "components/lk_navigation_view_controller.h"
#include "components/uistoryboard_ext.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/shell_placeholder_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_storyboard.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

LKNavigationViewController* Router::gotoDetailFromNoti(const std::shared_ptr<TransInvoice>& invoice)
{
    const qint64 type = invoice ? invoice->type : 0;
    platform::ui::ViewController* screen = nullptr;
    switch (type) {
    case TransactionTypeSalesInvoice:
    case TransactionTypeReceivePayment:
    case TransactionTypeSalesOrder:
    case TransactionTypeExpense:
    case TransactionTypePurchaseInvoice:
    case TransactionTypePurchasePayment:
    case TransactionTypePurchaseOrder:
    case TransactionTypeSalesQuote: {
        TransactionStoryboard::load();
        auto* detail = UIStoryboardExt::instantiateViewController<TransactionDetailController>(
            TransactionStoryboard::kName, QStringLiteral("TransactionDetailController"));
        if (detail)
            detail->setDetail(invoice);
        screen = detail;
        break;
    }
    default: {
        auto* detail = new TransactionDetailViewController;
        detail->setInvoice(invoice);
        screen = detail;
        break;
    }
    }
    return new LKNavigationViewController(screen);
}

namespace {

void makeRoot(const QString& identifier, platform::ui::Window* window, const char* property = nullptr, bool value = false)
{
    ShellStoryboard::load();
    platform::ui::Window* target = window ? window : platform::ui::Window::keyWindow();
    if (!target)
        return;
    platform::ui::ViewController* screen =
        platform::ui::ScreenFactory::shared().instantiate(ShellStoryboard::kName, identifier);
    if (!screen)
        return;
    if (property)
        screen->setProperty(property, value);
    target->setRootViewController(screen);
}

}  // namespace

void Router::gotoLoginSSOFromWalkthroght(platform::ui::Window* window)
{
    makeRoot(ShellStoryboard::kLoginSSOController, window);
}

void Router::gotoStartUpScreen(bool fromWalkthrough, platform::ui::Window* window)
{
    makeRoot(ShellStoryboard::kStartUpController, window, "fromWalkthrough", fromWalkthrough);
}

namespace {

void presentFullScreen(platform::ui::ViewController* from, platform::ui::ViewController* screen, bool animated)
{
    screen->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::FullScreen);
    screen->setModalTransitionStyle(platform::ui::ViewController::ModalTransitionStyle::CrossDissolve);
    from->presentViewController(screen, animated);
}

// The screen registered under `identifier` in the first storyboard that has one.
platform::ui::ViewController* registeredScreen(const QStringList& storyboards, const QString& identifier)
{
    auto& factory = platform::ui::ScreenFactory::shared();
    for (const QString& storyboard : storyboards) {
        if (factory.contains(storyboard, identifier))
            return factory.instantiate(storyboard, identifier);
    }
    return nullptr;
}

}  // namespace

void Router::gotoLoginSSO(platform::ui::ViewController* from)
{
    if (!from)
        return;
    ShellStoryboard::load();
    if (auto* page = registeredScreen({ShellStoryboard::kMainName, ShellStoryboard::kName},
                                      ShellStoryboard::kLoginSSOController))
        presentFullScreen(from, page, false);
}

void Router::gotoContainerDashboard(platform::ui::ViewController* from)
{
    if (!from)
        return;
    const QString identifier = QStringLiteral("DashboardController");
    platform::ui::ViewController* dashboard = registeredScreen({QStringLiteral("Dashboard")}, identifier);
    if (!dashboard)
        dashboard = new ShellPlaceholderController(identifier);
    dashboard->setModalTransitionStyle(platform::ui::ViewController::ModalTransitionStyle::CrossDissolve);
    auto* container = new ContainerSideMenuController(new LKNavigationViewController(dashboard));
    presentFullScreen(from, container, true);
}
