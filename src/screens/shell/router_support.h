#pragma once

// What the Router's route files share; no screen includes this.

#include "platform/ui/view_controller.h"
#include "screens/shell/route_targets.h"
#include "screens/shell/router.h"

class LKNavigationViewController;

namespace RouterSupport {

using platform::ui::ViewController;

// The caller when it adopts the delegate interface `Interface` (declared with
// Q_DECLARE_INTERFACE and listed in the caller's Q_INTERFACES), else null.
template <class Interface>
QObject* delegateOf(ViewController* caller)
{
    return Router::adoptingDelegate<Interface>(caller);
}

// Pushes `target` onto the caller's stack, animated; without a stack the target is dropped.
void push(ViewController* caller, ViewController* target);
// `target` as the root of a navigation stack of its own; null for a null target.
LKNavigationViewController* wrapped(ViewController* target);
// The screen registered under `screen`, or null.
ViewController* make(const ScreenIdentifier& screen);

}  // namespace RouterSupport
