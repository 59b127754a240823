#pragma once

#include <QtGlobal>

#include <memory>

class CreateNewPurchaseViewController;
class CreateSaleQuoteViewController;
class CreateSalesReceiveViewController;
class DepositViewController;
class DepositViewControllerDelegate;
class DiscountViewController;
class DiscountViewControllerDelegate;
class OtherInfoPaymentViewController;
class OtherInfoPaymentViewControllerDelegate;
class OtherInfoViewController;
class OtherInfoViewControllerDelegate;
class OtherInforClass;
class QObject;
class TRXPayment;
class TRXPurchase;
class Transaction;
class TransMoreAmount;
class TRXInvoiceSales;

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

// The sales quote, order or invoice table form on `draft` (none: a new one of `variantType`),
// opened by the sales-quote tour or not, telling `delegate` (a
// CreateSaleQuoteViewControllerDelegate, or null) of its saves.
CreateSaleQuoteViewController* makeCreateSaleQuote(const std::shared_ptr<TRXInvoiceSales>& draft, qint64 variantType,
                                                   bool isFromTour, QObject* delegate);
// The purchase order and invoice form on `draft` (one with a number edits its stored document);
// `delegate` hears of saves when it adopts CreateSaleQuoteViewControllerDelegate.
CreateNewPurchaseViewController* makeCreateNewPurchase(const std::shared_ptr<TRXPurchase>& draft, QObject* delegate);
// The receive-payment form on `draft` (a payment for a sales or purchase document; one with a
// number edits the stored payment); `delegate` hears of the stored payment when it adopts
// CreatePaymentViewControllerDelegate.
CreateSalesReceiveViewController* makeCreateSalesReceive(const std::shared_ptr<TRXPayment>& draft, QObject* delegate);
// The discount sheet on the document's own record, and the deposit sheet on a new one, answering
// `delegate` on Add or remove.
DiscountViewController* makeDiscountSheet(const std::shared_ptr<TransMoreAmount>& discountTrans,
                                          DiscountViewControllerDelegate* delegate);
DepositViewController* makeDepositSheet(const std::shared_ptr<TransMoreAmount>& depositTrans,
                                        DepositViewControllerDelegate* delegate);

}  // namespace TableRoutes
