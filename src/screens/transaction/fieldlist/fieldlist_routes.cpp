#include "screens/transaction/fieldlist/fieldlist_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/fieldlist/create_purchase_view_controller.h"
#include "screens/transaction/fieldlist/fieldlist_storyboard.h"
#include "screens/transaction/transaction_detail_delegates.h"

namespace FieldListRoutes {

CreatePurchaseViewController* makeCreatePurchase(const std::shared_ptr<TRXPurchase>& draft, QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreatePurchaseViewController>(
        FieldListStoryboard::kCreatePurchaseViewController, FieldListStoryboard::kCreatePurchaseViewController);
    if (form) {
        form->initWithTransaction(draft);
        form->setDelegate(qobject_cast<CreatePurchaseViewControllerDelegate*>(delegate));
    }
    return form;
}

}  // namespace FieldListRoutes
