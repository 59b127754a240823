#pragma once

#include "platform/ui/side_menu_container.h"

// The root of the signed-in shell: the side-menu container around the navigation stack of the
// current section, with the side menu as its left view. When its view loads it takes the menu
// from the storyboard "Dashboard" (when that storyboard offers one), slides it above the root
// without dimming it, makes it two thirds of the screen wide and has no right view.
class ContainerSideMenuController : public platform::ui::SideMenuContainer {
    Q_OBJECT
public:
    static inline const QString kMenuStoryboard = QStringLiteral("Dashboard");
    static inline const QString kMenuIdentifier = QStringLiteral("SideMenuController");

    explicit ContainerSideMenuController(platform::ui::ViewController* rootViewController, QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;

private:
    void setupUI();
};
