#pragma once

#include "platform/ui/side_menu_container.h"

#include <QString>

#include <functional>

// What the screens of the signed-in shell need of the container that holds the side menu as its
// left panel and the current section's navigation stack as its centre. The container is a
// ViewController with both inside it, so a screen finds it among its parents (`of`).
class SideMenuContainer {
public:
    // Posted by the container when the left panel is about to show (the drawer's own notice).
    static inline const QString kNotificationLeftViewWillShow =
        platform::ui::SideMenuContainer::kWillShowLeftViewNotification;

    virtual ~SideMenuContainer() = default;

    // The container's centre (the navigation stack of the current section).
    virtual platform::ui::ViewController* centerViewController() const = 0;
    virtual void showLeftViewAnimated() = 0;
    // Hides the left panel, animated; `completion` runs once it is hidden.
    virtual void hideLeftViewAnimated(std::function<void()> completion = {}) = 0;
    // Whether the left panel may be opened (by the menu button or a swipe).
    virtual void setLeftViewEnabled(bool enabled) = 0;

    // The container that holds `screen`, or null when it is not inside one.
    static SideMenuContainer* of(const platform::ui::ViewController* screen);
};
