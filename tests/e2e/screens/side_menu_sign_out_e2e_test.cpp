// The sign-out from the side menu against the sandbox, in the real shell: the drawer's "Log Out"
// confirmed with "Yes" ends the session at the service (DELETE v1/logout), forgets the user and
// puts the walkthrough at the root; offline, it signs out here all the same and says why over
// the walkthrough.
#include "app/storyboards.h"
#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/shell/base_center_view_controller.h"
#include "screens/shell/container_side_menu_controller.h"
#include "screens/shell/new_walkthrough_controller.h"
#include "screens/shell/shell_storyboard.h"
#include "screens/shell/side_menu_controller.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// A section screen of the shell: it carries out the sign-out the menu asks for.
class SectionScreen : public BaseCenterViewController {
    Q_OBJECT
};

class SideMenuSignOutE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QStringLiteral("staging"));
        platform::Localization::shared().loadBundledTables();
        AppStoryboards::registerAll();
        ASSERT_TRUE(signInDemoUser());
    }
    void TearDown() override
    {
        delete window;
        ServicesE2E::TearDown();
    }

    // The shell with a section in its centre, its drawer open, "Log Out" chosen and confirmed.
    void signOutFromTheMenu()
    {
        window = new platform::ui::Window;
        auto* shell = new ContainerSideMenuController(new LKNavigationViewController(new SectionScreen));
        window->setRootViewController(shell);
        window->show();
        shell->showLeftViewAnimated(true);
        ASSERT_TRUE(settle([shell] { return shell->isLeftViewVisible() && shell->leftPanel()->x() == 0; }));
        auto* menu = qobject_cast<SideMenuController*>(shell->leftViewController());
        ASSERT_TRUE(menu);
        menu->toggleCompanyType();
        menu->didSelectRowAtIndexPath(menu->tbMenu(), platform::ui::IndexPath::forRow(1, 2));
        QPointer<platform::ui::AlertController> alert;
        ASSERT_TRUE(settle([&] {
            alert = qobject_cast<platform::ui::AlertController*>(menu->presentedViewController());
            return alert && alert->isVisible();
        }));
        QPushButton* yes = alert->buttonWithTitle(
            platform::Localization::shared().localized(QStringLiteral("Common-Yes"), QStringLiteral("Common")));
        ASSERT_TRUE(yes);
        QTest::mouseClick(yes, Qt::LeftButton);
        ASSERT_TRUE(settle([this] { return qobject_cast<NewWalkthroughController*>(window->rootViewController()); }));
    }

    bool receivedSignOut() const
    {
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["method"].toString() == "DELETE" && request["path"].toString().endsWith("v1/logout"))
                return true;
        }
        return false;
    }

    QPointer<platform::ui::Window> window;
};

}  // namespace

TEST_F(SideMenuSignOutE2E, LogOutEndsTheSessionAtTheServiceAndShowsTheWalkthrough)
{
    signOutFromTheMenu();
    EXPECT_TRUE(receivedSignOut());
    EXPECT_FALSE(User::defaultUser());
    EXPECT_FALSE(platform::ui::Toast::current(window->rootViewController()));
}

TEST_F(SideMenuSignOutE2E, OfflineLogOutSignsOutHereAndSaysWhyOverTheWalkthrough)
{
    sandbox.fault(QJsonObject{{"drop", true}});
    signOutFromTheMenu();
    EXPECT_FALSE(User::defaultUser());
    platform::ui::Toast* toast = platform::ui::Toast::current(window->rootViewController());
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_FALSE(toast->message().isEmpty());
}

#include "side_menu_sign_out_e2e_test.moc"
