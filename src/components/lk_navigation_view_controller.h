#pragma once

#include "platform/ui/navigation_controller.h"

// The app's navigation controller: a navigation stack made with its root screen.
class LKNavigationViewController : public platform::ui::NavigationController {
    Q_OBJECT
public:
    explicit LKNavigationViewController(platform::ui::ViewController* rootViewController, QWidget* parent = nullptr);
};
