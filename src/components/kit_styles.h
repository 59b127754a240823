#pragma once

#include "platform/ui/alert_controller.h"
#include "platform/ui/paging_tab_menu.h"
#include "platform/ui/toast.h"

// The app's looks of the toolkit pieces the screens share: alerts, action sheets, toasts and
// the tab menus of the section and history containers.
namespace KitStyles {

platform::ui::AlertStyle alert();
platform::ui::ToastStyle toast();

// The tab menu of the newer containers, over `base`: a 56-point #009BDE bar, tabs fitted to their
// titles (16 points a side) and at least `minimumTabWidth` wide from the leading edge, titles
// in white at 70 % (the selected one bold and white), a white CustomIndicatorView 8 points high
// of which the top 4 show, in front of everything, and a clear border just behind it.
platform::ui::PagingTabMenuOptions pagingTabMenu(int minimumTabWidth,
                                                 platform::ui::PagingTabMenuOptions base = platform::ui::PagingTabMenuOptions());

}  // namespace KitStyles
