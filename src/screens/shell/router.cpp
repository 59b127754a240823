#include "screens/shell/router.h"

#include "components/lk_navigation_view_controller.h"
#include "components/uistoryboard_ext.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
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
