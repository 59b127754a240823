#pragma once

#include "platform/ui/navigation_controller.h"

// The app's navigation controller: every screen shown in it gets a back button without text, so
// the screens pushed over it show the back arrow alone.
class LKNavigationViewController : public platform::ui::NavigationController,
                                   public platform::ui::NavigationControllerDelegate {
    Q_OBJECT
public:
    explicit LKNavigationViewController(platform::ui::ViewController* rootViewController, QWidget* parent = nullptr);

    void navigationControllerWillShowViewController(platform::ui::NavigationController* navigationController,
                                                    platform::ui::ViewController* viewController,
                                                    bool animated) override;
};
