/*
 * Makes the navigation controller its own delegate, so that just before a screen is shown that
 * screen's back title is replaced by a single space.
 */
#include "components/lk_navigation_view_controller.h"

LKNavigationViewController::LKNavigationViewController(platform::ui::ViewController* rootViewController,
                                                       QWidget* parent)
    : platform::ui::NavigationController(rootViewController, parent)
{
    // The base class reports coming screens to its delegate; without this line the override below
    // gets no calls.
    setDelegate(this);
}

void LKNavigationViewController::navigationControllerWillShowViewController(platform::ui::NavigationController*,
                                                                            platform::ui::ViewController* viewController,
                                                                            bool)
{
    if (viewController)
        viewController->setBackButtonTitle(QStringLiteral(" "));
}
