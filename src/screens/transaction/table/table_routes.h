#pragma once

#include <QtGlobal>

#include <memory>

class DepositViewController;
class DepositViewControllerDelegate;
class DiscountViewController;
class DiscountViewControllerDelegate;
class OtherInfoPaymentViewController;
class OtherInfoPaymentViewControllerDelegate;
class OtherInfoViewController;
class OtherInfoViewControllerDelegate;
class OtherInforClass;
class Transaction;
class TransMoreAmount;

// The typed makers of the table forms' screens. Each answers the screen with its inputs set,
// ready to be presented over the full screen (null when nothing is registered under it).
namespace TableRoutes {

// The other-info sub-form on `info` (made by OtherInforClass::convertFromSales or
// convertFromPurchases) for the sales (`overviewType` 1) or purchase (0) side, in the opener's
// mode (`isEdit`: a stored document), answering `delegate` on Save.
OtherInfoViewController* makeOtherInfo(const std::shared_ptr<OtherInforClass>& info, qint64 overviewType, bool isEdit,
                                       OtherInfoViewControllerDelegate* delegate);
// The payment other-info sub-form on a copy of `currentTrans` (a TRXPayment or a TRXExpense whose
// tags and attachments the opener has written in), answering `delegate` on Save.
OtherInfoPaymentViewController* makeOtherInfoPayment(const std::shared_ptr<Transaction>& currentTrans,
                                                     OtherInfoPaymentViewControllerDelegate* delegate);

// The discount and deposit sheets (the withholding sheet is ExpensesRoutes::makeWithholdingSheet),
// each editing `record` in place and answering `delegate` once it has gone: the document's own
// discount record, and the deposit.
DiscountViewController* makeDiscount(const std::shared_ptr<TransMoreAmount>& record,
                                     DiscountViewControllerDelegate* delegate);
DepositViewController* makeDeposit(const std::shared_ptr<TransMoreAmount>& record, DepositViewControllerDelegate* delegate);

}  // namespace TableRoutes
