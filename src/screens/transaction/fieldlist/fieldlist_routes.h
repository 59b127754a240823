#pragma once

#include <memory>

class CreateExpenseViewController;
class CreatePaymentViewController;
class CreatePurchaseViewController;
class QObject;
class TRXExpense;
class TRXPayment;
class TRXPurchase;

// The typed makers of the field-list entry forms; the router pushes what they answer.
namespace FieldListRoutes {

// The purchase form on `draft` (a number: edit; none: create, a conversion from an order
// included); `delegate` hears of a created document when it adopts
// CreatePurchaseViewControllerDelegate.
CreatePurchaseViewController* makeCreatePurchase(const std::shared_ptr<TRXPurchase>& draft, QObject* delegate);
// The expense form on `draft` (a number: edit; none: a new expense); `delegate` hears of a
// created expense when it adopts CreateExpenseViewControllerDelegate.
CreateExpenseViewController* makeCreateExpense(const std::shared_ptr<TRXExpense>& draft, QObject* delegate);
// The payment form on `draft` (a new payment of a document, or a stored payment); `delegate`
// hears of a created payment when it adopts CreatePaymentViewControllerDelegate.
CreatePaymentViewController* makeCreatePayment(const std::shared_ptr<TRXPayment>& draft, QObject* delegate);

}  // namespace FieldListRoutes
