/*
 * Registers four screens with the screen factory and builds each one ready to show. load() has to
 * run before a maker is called, because the makers look their screen up under the same storyboard
 * and identifier pair. A maker creates the screen, returns null if that fails, then fills in the
 * fields the screen reads later and hands it to the caller.
 */
#include "screens/other_info/other_info_storyboard.h"

#include "models/enum_util.h"
#include "models/other_infor_object.h"
#include "platform/ui/screen_factory.h"
#include "screens/other_info/new_other_field_controller.h"
#include "screens/other_info/other_info_controller.h"
#include "screens/other_info/withholding_controller.h"
#include "screens/pickers/account/select_payment_controller.h"

namespace OtherInfoStoryboard {

void load()
{
    auto& factory = platform::ui::ScreenFactory::shared();
    // Creators pass no parent, so a new screen belongs to nobody until the caller pushes or
    // presents it.
    factory.registerScreen(kTransaction, kOtherInfoController, [] { return new OtherInfoController; });
    factory.registerScreen(kTransaction, kSelectPaymentController, [] { return new SelectPaymentController; });
    factory.registerScreen(kCommon, kWithholdingController, [] { return new WithholdingController; });
    factory.registerScreen(kNewOtherField, kNewOtherFieldController, [] { return new NewOtherFieldController; });
}

namespace {
// The cast gives null when the factory returns null or a screen of another class, so each maker
// tests the result before setting a field.
template <class T>
T* make(const QString& storyboard, const QString& identifier)
{
    return qobject_cast<T*>(platform::ui::ScreenFactory::shared().instantiate(storyboard, identifier));
}
}  // namespace

OtherInfoController* makeOtherInfo(const TRXCreateNormal& draft,
                                   std::function<void(const OtherInforObject& info, bool isBack, bool isChanged)> done)
{
    auto* page = make<OtherInfoController>(kTransaction, kOtherInfoController);
    if (!page)
        return nullptr;
    page->infoObject = OtherInforObject(draft);
    // An empty `done` leaves the page's default handler in place, which does nothing, so the page
    // can call saveOtherInfo without testing it.
    if (done)
        page->saveOtherInfo = std::move(done);
    return page;
}

SelectPaymentController* makeAccountPicker(qint64 selectType, qint64 selectedID, bool isPayForm,
                                           SelectPaymentControllerDelegate* delegate)
{
    auto* sheet = make<SelectPaymentController>(kTransaction, kSelectPaymentController);
    if (!sheet)
        return nullptr;
    sheet->type = selectType;
    sheet->selectedID = selectedID;
    sheet->isPayForm = isPayForm;
    sheet->setDelegate(delegate);
    return sheet;
}

WithholdingController* makeWithholding(const TransMoreAmountObject& item, WithholdingControllerDelegate* delegate)
{
    auto* sheet = make<WithholdingController>(kCommon, kWithholdingController);
    if (!sheet)
        return nullptr;
    // The sheet edits this copy; the caller's record stays as it was until the delegate is told of
    // the result.
    sheet->item = item;
    sheet->setDelegate(delegate);
    return sheet;
}

// The two numbers vary separately: overviewType is 1 for sales and 0 for purchases, variantType is
// 1 for orders and 0 for invoices. A sales order thus gives 1 and 1, a purchase order 0 and 1.
NewOtherFieldController* makeNewOtherField(qint64 transactionType, bool isConvertFromOrder,
                                           NewOtherFieldControllerDelegate* delegate)
{
    auto* sheet = make<NewOtherFieldController>(kNewOtherField, kNewOtherFieldController);
    if (!sheet)
        return nullptr;
    // Sales invoice, sales order, purchase order; everything else counts as a purchase invoice.
    switch (transactionType) {
    case TransactionTypeSalesInvoice:
        sheet->overviewType = 1;
        sheet->variantType = 0;
        break;
    case TransactionTypeSalesOrder:
        sheet->overviewType = 1;
        sheet->variantType = 1;
        break;
    case TransactionTypePurchaseOrder:
        sheet->overviewType = 0;
        sheet->variantType = 1;
        break;
    default:
        sheet->overviewType = 0;
        sheet->variantType = 0;
        break;
    }
    sheet->isConvertFromOrder = isConvertFromOrder;
    sheet->setDelegate(delegate);
    return sheet;
}

}  // namespace OtherInfoStoryboard
