/*
 * Makes each table form screen through the ScreenFactory and fills in its record, mode and
 * delegate, leaving the presenting to the caller. The storyboard and identifier given here have to
 * match a pair registered by TableStoryboard::load, which must have run first. A maker that gets
 * no screen answers null before touching any input, so callers test the result. Only the two
 * other-info makers also set a presentation style.
 */
#include "screens/transaction/table/table_routes.h"

#include "platform/ui/screen_factory.h"
#include "models/trx_invoice_sales.h"
#include "screens/transaction/table/create_new_purchase_view_controller.h"
#include "screens/transaction/table/create_sale_quote_view_controller.h"
#include "screens/transaction/table/create_sales_receive_view_controller.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/table_storyboard.h"
#include "screens/transaction/transaction_detail_delegates.h"

namespace TableRoutes {

OtherInfoViewController* makeOtherInfo(const std::shared_ptr<OtherInforClass>& info, qint64 overviewType, bool isEdit,
                                       OtherInfoViewControllerDelegate* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<OtherInfoViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kOtherInfoViewController);
    if (!form)
        return nullptr;
    // The record is handed over without a clone or a null test, so the caller answers for giving
    // one.
    form->infoObject = info;
    form->overviewType = overviewType;
    form->setIsEdit(isEdit);
    form->setDelegate(delegate);
    form->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    return form;
}

OtherInfoPaymentViewController* makeOtherInfoPayment(const std::shared_ptr<Transaction>& currentTrans,
                                                     OtherInfoPaymentViewControllerDelegate* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<OtherInfoPaymentViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kOtherInfoPaymentViewController);
    if (!form)
        return nullptr;
    form->currentTrans = currentTrans;
    form->setDelegate(delegate);
    // The style has to be in place before the caller presents the sub-form, as it takes part in
    // how the presentation is done.
    form->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    return form;
}

CreateSaleQuoteViewController* makeCreateSaleQuote(const std::shared_ptr<TRXInvoiceSales>& draft, qint64 variantType,
                                                   bool isFromTour, QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreateSaleQuoteViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kCreateSaleQuoteViewController);
    if (!form)
        return nullptr;
    form->setTransaction(draft);
    // The variant is set whether or not a draft was given, so a caller with a draft should pass
    // the variant that belongs to it.
    form->setVariantType(variantType);
    form->setIsFromTour(isFromTour);
    // The delegate goes in as a plain QObject, without the interface cast that the purchase and
    // receive makers do here.
    form->setDelegateObject(delegate);
    return form;
}

CreateNewPurchaseViewController* makeCreateNewPurchase(const std::shared_ptr<TRXPurchase>& draft, QObject* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<CreateNewPurchaseViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kCreateNewPurchaseViewController);
    if (!form)
        return nullptr;
    form->setTransaction(draft);
    // An object that does not adopt the interface, or a null one, casts to null. The form still
    // opens, but then no one hears of its saves, so a missing callback is worth tracing to this
    // cast.
    form->setDelegate(qobject_cast<CreateSaleQuoteViewControllerDelegate*>(delegate));
    return form;
}

CreateSalesReceiveViewController* makeCreateSalesReceive(const std::shared_ptr<TRXPayment>& draft, QObject* delegate)
{
    // The same constant serves as storyboard and identifier. Asking under kTableForms would find
    // nothing, since this form is not registered there.
    auto* form = platform::ui::ScreenFactory::shared().make<CreateSalesReceiveViewController>(
        TableStoryboard::kCreateSalesReceiveViewController, TableStoryboard::kCreateSalesReceiveViewController);
    if (!form)
        return nullptr;
    form->transaction = draft;
    // This is a different interface from the one the purchase form uses: an object that adopts
    // only CreateSaleQuoteViewControllerDelegate becomes null here.
    form->setDelegate(qobject_cast<CreatePaymentViewControllerDelegate*>(delegate));
    return form;
}

DiscountViewController* makeDiscountSheet(const std::shared_ptr<TransMoreAmount>& discountTrans,
                                          DiscountViewControllerDelegate* delegate)
{
    auto* sheet = platform::ui::ScreenFactory::shared().make<DiscountViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kDiscountViewController);
    if (!sheet)
        return nullptr;
    // No clone is made here, so the caller should not count on the sheet working apart from the
    // record it passed.
    sheet->discountTrans = discountTrans;
    sheet->setDelegate(delegate);
    return sheet;
}

DepositViewController* makeDepositSheet(const std::shared_ptr<TransMoreAmount>& depositTrans,
                                        DepositViewControllerDelegate* delegate)
{
    auto* sheet = platform::ui::ScreenFactory::shared().make<DepositViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kDepositViewController);
    if (!sheet)
        return nullptr;
    // The deposit record goes in under the same terms as the discount record: set before the sheet
    // is shown and neither cloned nor tested for null.
    sheet->depositTrans = depositTrans;
    sheet->setDelegate(delegate);
    return sheet;
}

}  // namespace TableRoutes
