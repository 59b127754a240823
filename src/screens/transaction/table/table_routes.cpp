#include "screens/transaction/table/table_routes.h"

#include "platform/ui/screen_factory.h"
#include "screens/transaction/table/deposit_view_controller.h"
#include "screens/transaction/table/discount_view_controller.h"
#include "screens/transaction/table/table_storyboard.h"
#include "screens/transaction/table/withholding_view_controller.h"

namespace TableRoutes {

namespace {

template <class T>
T* make(const QString& identifier)
{
    return platform::ui::ScreenFactory::shared().make<T>(identifier, identifier);
}

}  // namespace

DiscountViewController* makeDiscountSheet(const std::shared_ptr<TransMoreAmount>& discountTrans,
                                          DiscountViewControllerDelegate* delegate)
{
    auto* sheet = make<DiscountViewController>(TableStoryboard::kDiscountViewController);
    if (!sheet)
        return nullptr;
    sheet->discountTrans = discountTrans;
    sheet->setDelegate(delegate);
    return sheet;
}

DepositViewController* makeDepositSheet(const std::shared_ptr<TransMoreAmount>& depositTrans,
                                        DepositViewControllerDelegate* delegate)
{
    auto* sheet = make<DepositViewController>(TableStoryboard::kDepositViewController);
    if (!sheet)
        return nullptr;
    sheet->depositTrans = depositTrans;
    sheet->setDelegate(delegate);
    return sheet;
}

WithholdingViewController* makeWithholdingSheet(const std::shared_ptr<TransMoreAmount>& withholdingTrans,
                                                bool isHiddenRecycle, WithholdingViewControllerDelegate* delegate)
{
    auto* sheet = make<WithholdingViewController>(TableStoryboard::kWithholdingViewController);
    if (!sheet)
        return nullptr;
    sheet->withholdingTrans = withholdingTrans;
    sheet->isHiddenRecycle = isHiddenRecycle;
    sheet->setDelegate(delegate);
    return sheet;
}

}  // namespace TableRoutes
