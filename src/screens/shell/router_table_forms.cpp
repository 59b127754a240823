// The table forms' routes (storyboard "TableForms"), made by TableRoutes.
#include "screens/shell/router.h"

#include "platform/ui/view_controller.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/table_routes.h"

OtherInfoViewController* Router::gotoOtherInfoSubForm(ViewController* caller, const std::shared_ptr<OtherInforClass>& info,
                                                      qint64 overviewType, bool isEdit,
                                                      OtherInfoViewControllerDelegate* delegate)
{
    if (!caller)
        return nullptr;
    OtherInfoViewController* form = TableRoutes::makeOtherInfo(info, overviewType, isEdit, delegate);
    if (form)
        caller->presentViewController(form, true);
    return form;
}

OtherInfoPaymentViewController* Router::gotoOtherInfoPayment(ViewController* caller,
                                                             const std::shared_ptr<Transaction>& currentTrans,
                                                             OtherInfoPaymentViewControllerDelegate* delegate)
{
    if (!caller)
        return nullptr;
    OtherInfoPaymentViewController* form = TableRoutes::makeOtherInfoPayment(currentTrans, delegate);
    if (form)
        caller->presentViewController(form, true);
    return form;
}

namespace {

// Presents a sheet made for a caller that exists.
template <class Sheet>
Sheet* presentSheet(platform::ui::ViewController* caller, Sheet* sheet)
{
    if (sheet)
        caller->presentViewController(sheet, true);
    return sheet;
}

}  // namespace

DiscountViewController* Router::gotoDiscountSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& record,
                                                  DiscountViewControllerDelegate* delegate)
{
    if (!caller)
        return nullptr;
    return presentSheet(caller, TableRoutes::makeDiscount(record, delegate));
}

DepositViewController* Router::gotoDepositSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& record,
                                                DepositViewControllerDelegate* delegate)
{
    if (!caller)
        return nullptr;
    return presentSheet(caller, TableRoutes::makeDeposit(record, delegate));
}
