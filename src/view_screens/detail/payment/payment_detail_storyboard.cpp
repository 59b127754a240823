#include "view_screens/detail/payment/payment_detail_storyboard.h"

#include "platform/ui/screen_factory.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"

namespace PaymentDetailStoryboard {

void load()
{
    platform::ui::ScreenFactory::shared().registerScreen(kPaymentTransactionDetailViewController,
                                                         kPaymentTransactionDetailViewController,
                                                         [] { return new PaymentTransactionDetailViewController; });
}

}  // namespace PaymentDetailStoryboard
