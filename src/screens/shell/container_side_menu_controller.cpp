/*
 * Configures the signed-in container in one pass when its view loads: the base class does its own
 * loading first, then the left menu is made through the screen factory and its presentation is
 * set.
 */
#include "screens/shell/container_side_menu_controller.h"

#include "platform/screen.h"
#include "platform/ui/screen_factory.h"

ContainerSideMenuController::ContainerSideMenuController(platform::ui::ViewController* rootViewController,
                                                         QWidget* parent)
    : platform::ui::SideMenuContainer(rootViewController, parent)
{
    setObjectName(QStringLiteral("ContainerSideMenuController"));
}

void ContainerSideMenuController::viewDidLoad()
{
    platform::ui::SideMenuContainer::viewDidLoad();
    setupUI();
}

void ContainerSideMenuController::setupUI()
{
    // When the factory gives no menu, the left view is not set, but the settings below still
    // apply.
    if (auto* menu = platform::ui::ScreenFactory::shared().instantiate(kMenuStoryboard, kMenuIdentifier))
        setLeftViewController(menu);
    setLeftViewPresentationStyle(LeftViewPresentationStyle::SlideAbove);
    setRootViewCoverColorForLeftView(Qt::transparent);
    // Worked out once, at load: a screen 390 wide gives 390 * 2.0 / 3.0 = 260.
    setLeftViewWidth(platform::Screen::main().bounds().width() * 2.0 / 3.0);
    setRightViewDisabled(true);
}
