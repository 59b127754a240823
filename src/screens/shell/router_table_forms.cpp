// The table forms' routes (storyboard "TableForms"), made by TableRoutes.
#include "screens/shell/router.h"

#include "platform/ui/navigation_controller.h"
#include "platform/ui/view_controller.h"
#include "screens/shell/router_support.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/table_routes.h"

OtherInfoViewController* Router::gotoOtherInfoSubForm(ViewController* caller, const std::shared_ptr<OtherInforClass>& info,
                                                      qint64 overviewType, bool isEdit,
                                                      OtherInfoViewControllerDelegate* delegate)
{
    // Comes before the maker, so a missing caller never leaves an unused form behind.
    if (!caller)
        return nullptr;
    OtherInfoViewController* form = TableRoutes::makeOtherInfo(info, overviewType, isEdit, delegate);
    if (form)
        caller->presentViewController(form, true);
    // Null stands for a missing caller as well as for a form that was not made; otherwise the form
    // has already been presented and the caller must not present it again.
    return form;
}

OtherInfoPaymentViewController* Router::gotoOtherInfoPayment(ViewController* caller,
                                                             const std::shared_ptr<Transaction>& currentTrans,
                                                             OtherInfoPaymentViewControllerDelegate* delegate)
{
    if (!caller)
        return nullptr;
    // The transaction is passed on unchecked, and the delegate is the one given, not one looked up
    // on the caller.
    OtherInfoPaymentViewController* form = TableRoutes::makeOtherInfoPayment(currentTrans, delegate);
    if (form)
        caller->presentViewController(form, true);
    return form;
}

void Router::gotoCreateSaleQuote(ViewController* caller, const std::shared_ptr<TRXInvoiceSales>& draft,
                                 qint64 variantType, bool isFromTour)
{
    auto* navigation = caller ? caller->navigationController() : nullptr;
    // The form is pushed, so a caller outside a navigation stack gets nothing, and this is settled
    // before a form is made.
    if (!navigation)
        return;
    // The caller is the form's delegate when it adopts the interface, else the form gets null and
    // is pushed all the same.
    if (auto* form = TableRoutes::makeCreateSaleQuote(draft, variantType, isFromTour,
                                                      adoptingDelegate<CreateSaleQuoteViewControllerDelegate>(caller)))
        navigation->pushViewController(form, true);
}

namespace {

// Takes over the sheet from the two routes below and either presents it or deletes it.
void presentSheet(platform::ui::ViewController* caller, platform::ui::ViewController* sheet)
{
    // The sheet is built as an argument, before the caller is tested, so it may exist with no
    // caller to present it. Deleting a null sheet does nothing.
    if (!caller || !sheet) {
        delete sheet;
        return;
    }
    // The style is set before the present call so that the presentation starts with it.
    sheet->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    caller->presentViewController(sheet, true);
}

}  // namespace

void Router::gotoDiscountSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& discountTrans,
                               DiscountViewControllerDelegate* delegate)
{
    // No checks are needed here, since presentSheet deals with a null caller and a null sheet.
    presentSheet(caller, TableRoutes::makeDiscountSheet(discountTrans, delegate));
}

void Router::gotoDepositSheet(ViewController* caller, const std::shared_ptr<TransMoreAmount>& depositTrans,
                              DepositViewControllerDelegate* delegate)
{
    presentSheet(caller, TableRoutes::makeDepositSheet(depositTrans, delegate));
}

void Router::gotoCreateNewPurchase(ViewController* caller, const std::shared_ptr<TRXPurchase>& draft)
{
    // A null draft ends the route before a form is made, whereas gotoCreateSaleQuote hands its
    // draft on unchecked.
    if (!draft)
        return;
    // Looks for the same interface as gotoCreateSaleQuote, so a caller that adopts it is the
    // delegate of both forms.
    RouterSupport::push(caller, TableRoutes::makeCreateNewPurchase(
                                    draft, RouterSupport::delegateOf<CreateSaleQuoteViewControllerDelegate>(caller)));
}

void Router::gotoCreateSalesReceive(ViewController* caller, const std::shared_ptr<TRXPayment>& draft)
{
    if (!draft)
        return;
    // This form has a delegate interface of its own: a caller that adopts only the sale quote's is
    // passed as null here.
    RouterSupport::push(caller, TableRoutes::makeCreateSalesReceive(
                                    draft, RouterSupport::delegateOf<CreatePaymentViewControllerDelegate>(caller)));
}
