#pragma once

#include <memory>

class CreateExpenseViewController;
class CreatePaymentViewController;
class QObject;
class TRXExpense;
class TRXPayment;

// The typed makers of the field-list entry forms; the router pushes what they answer.
namespace FieldListRoutes {

// The expense form on `draft` (a number: edit; none: a new expense); `delegate` hears of a
// created expense when it adopts CreateExpenseViewControllerDelegate.
CreateExpenseViewController* makeCreateExpense(const std::shared_ptr<TRXExpense>& draft, QObject* delegate);
// The payment form on `draft` (a new payment of a document, or a stored payment); `delegate`
// hears of a created payment when it adopts CreatePaymentViewControllerDelegate.
CreatePaymentViewController* makeCreatePayment(const std::shared_ptr<TRXPayment>& draft, QObject* delegate);

}  // namespace FieldListRoutes
