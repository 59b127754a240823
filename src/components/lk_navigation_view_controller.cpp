#include "components/lk_navigation_view_controller.h"

LKNavigationViewController::LKNavigationViewController(platform::ui::ViewController* rootViewController,
                                                       QWidget* parent)
    : platform::ui::NavigationController(rootViewController, parent)
{
}
