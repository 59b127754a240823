#include "screens/transaction/table/table_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/other_info_payment_view_controller.h"
#include "screens/transaction/table/other_info_view_controller.h"
#include "screens/transaction/table/table_storyboard.h"

namespace TableRoutes {

OtherInfoViewController* makeOtherInfo(const std::shared_ptr<OtherInforClass>& info, qint64 overviewType, bool isEdit,
                                       OtherInfoViewControllerDelegate* delegate)
{
    auto* form = platform::ui::ScreenFactory::shared().make<OtherInfoViewController>(
        TableStoryboard::kTableForms, TableStoryboard::kOtherInfoViewController);
    if (!form)
        return nullptr;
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
    form->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    return form;
}

namespace {

template <class Sheet>
Sheet* makeSheet(const QString& identifier)
{
    auto* sheet = platform::ui::ScreenFactory::shared().make<Sheet>(TableStoryboard::kTableForms, identifier);
    if (sheet)
        sheet->setModalPresentationStyle(platform::ui::ViewController::ModalPresentationStyle::OverFullScreen);
    return sheet;
}

}  // namespace

DiscountViewController* makeDiscount(const std::shared_ptr<TransMoreAmount>& record,
                                     DiscountViewControllerDelegate* delegate)
{
    auto* sheet = makeSheet<DiscountViewController>(TableStoryboard::kDiscountViewController);
    if (!sheet)
        return nullptr;
    sheet->discountTrans = record;
    sheet->setDelegate(delegate);
    return sheet;
}

DepositViewController* makeDeposit(const std::shared_ptr<TransMoreAmount>& record, DepositViewControllerDelegate* delegate)
{
    auto* sheet = makeSheet<DepositViewController>(TableStoryboard::kDepositViewController);
    if (!sheet)
        return nullptr;
    sheet->depositTrans = record;
    sheet->setDelegate(delegate);
    return sheet;
}

}  // namespace TableRoutes
