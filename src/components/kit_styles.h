#pragma once

#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"

// The app's looks of the toolkit pieces the screens share: alerts, action sheets and toasts.
namespace KitStyles {

platform::ui::AlertStyle alert();
platform::ui::ToastStyle toast();

}  // namespace KitStyles
