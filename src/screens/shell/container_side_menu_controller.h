#pragma once

#include "platform/ui/side_menu_container.h"
#include "screens/shell/side_menu_container.h"

// The root of the signed-in shell: the side-menu container around the navigation stack of the
// current section, with the side menu as its left view. When its view loads it takes the menu
// from the storyboard "Dashboard" (when that storyboard offers one), slides it above the root
// without dimming it, makes it two thirds of the screen wide and has no right view.
// It is the container the shell's screens find among their parents (`::SideMenuContainer`).
class ContainerSideMenuController : public platform::ui::SideMenuContainer, public ::SideMenuContainer {
    Q_OBJECT
public:
    static inline const QString kMenuStoryboard = QStringLiteral("Dashboard");
    static inline const QString kMenuIdentifier = QStringLiteral("SideMenuController");

    explicit ContainerSideMenuController(platform::ui::ViewController* rootViewController, QWidget* parent = nullptr);

    // What the shell's screens ask of their container, all animated.
    platform::ui::ViewController* centerViewController() const override { return rootViewController(); }
    void showLeftViewAnimated() override { platform::ui::SideMenuContainer::showLeftViewAnimated(true); }
    void hideLeftViewAnimated(std::function<void()> completion = {}) override
    {
        platform::ui::SideMenuContainer::hideLeftViewAnimated(true, std::move(completion));
    }
    void setLeftViewEnabled(bool enabled) override { platform::ui::SideMenuContainer::setLeftViewEnabled(enabled); }
    using platform::ui::SideMenuContainer::hideLeftViewAnimated;
    using platform::ui::SideMenuContainer::showLeftViewAnimated;

protected:
    void viewDidLoad() override;

private:
    void setupUI();
};
