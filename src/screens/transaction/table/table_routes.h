#pragma once

#include <memory>

class DepositViewController;
class DepositViewControllerDelegate;
class DiscountViewController;
class DiscountViewControllerDelegate;
class TransMoreAmount;
class WithholdingViewController;
class WithholdingViewControllerDelegate;

// The table entry forms' screens as their openers make them: each maker answers a new screen
// with its inputs set, or null when the screen factory makes none of its class.
namespace TableRoutes {

// The discount sheet on the document's own `discountTrans` (edited in place).
DiscountViewController* makeDiscountSheet(const std::shared_ptr<TransMoreAmount>& discountTrans,
                                          DiscountViewControllerDelegate* delegate);
// The deposit sheet on `depositTrans`.
DepositViewController* makeDepositSheet(const std::shared_ptr<TransMoreAmount>& depositTrans,
                                        DepositViewControllerDelegate* delegate);
// The withholding sheet on `withholdingTrans`, without its remove button when `isHiddenRecycle`.
WithholdingViewController* makeWithholdingSheet(const std::shared_ptr<TransMoreAmount>& withholdingTrans,
                                                bool isHiddenRecycle, WithholdingViewControllerDelegate* delegate);

}  // namespace TableRoutes
