#pragma once

#include <memory>

class CreatePurchaseViewController;
class QObject;
class TRXPurchase;

// The typed makers of the field-list entry forms; the router pushes what they answer.
namespace FieldListRoutes {

// The purchase form on `draft` (a number: edit; none: create, a conversion from an order
// included); `delegate` hears of a created document when it adopts
// CreatePurchaseViewControllerDelegate.
CreatePurchaseViewController* makeCreatePurchase(const std::shared_ptr<TRXPurchase>& draft, QObject* delegate);

}  // namespace FieldListRoutes
