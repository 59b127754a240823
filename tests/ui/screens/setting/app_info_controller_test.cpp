// The two about screens: name, both version forms, the notice line from the build settings with
// the second year from the clock, and the close button.
#include "setting_test_support.h"

#include "app/storyboards.h"
#include "components/base_view_controller.h"
#include "components/lk_label.h"
#include "platform/clock.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/setting/app_info_controller.h"
#include "screens/setting/app_info_view.h"
#include "screens/setting/app_info_view_controller.h"
#include "screens/shell/router.h"
#include "support/screen_test.h"

#include <QTest>
#include <QTimeZone>
#include <QToolButton>

namespace {

class AppInfoScreens : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppStoryboards::registerAll();
        platform::Bundle::setInfoDictionaryOverride(settingtest::bundleWith(
            {{"NoticeLeadIn", "Copyright ©"}, {"MakerLegalName", "PT Contoh Pembuat"}, {"NoticeFirstYear", "2024"}}));
    }
    void TearDown() override
    {
        close();
        platform::Clock::pin(QDateTime());
        platform::Bundle::setInfoDictionaryOverride(std::nullopt);
        ScreenTest::TearDown();
    }
    void pinYear(int year) { platform::Clock::pin(QDateTime(QDate(year, 6, 1), QTime(9, 0))); }

    // The about screen as the router presents it over a plain screen.
    AppInfoController* openByRoute()
    {
        opener = show(new BaseViewController, Container::Navigation);
        Router::gotoAppInfo(opener);
        advance(platform::ui::Window::kTransitionMs + 50);
        auto* stack = qobject_cast<platform::ui::NavigationController*>(opener->presentedViewController());
        return stack ? qobject_cast<AppInfoController*>(stack->rootViewController()) : nullptr;
    }
    QString text(const char* name) const { return find<LKLabel>(name)->text(); }

    BaseViewController* opener = nullptr;
};

}  // namespace

TEST_F(AppInfoScreens, TheAboutScreenShowsNameVersionAndNoticeAndCloses)
{
    pinYear(2031);
    AppInfoController* about = openByRoute();
    ASSERT_TRUE(about);
    EXPECT_EQ(text("lblAppName"), "Lekora");
    EXPECT_EQ(text("lblVersion"), "2.3.1 (120)");
    EXPECT_EQ(text("lblNotice"), "Copyright © 2024 - 2031\nPT Contoh Pembuat");
    screenshot("setting/app_info");
    // The close cross stands at the left of the bar.
    auto* close = find<QToolButton>("btnClose");
    EXPECT_EQ(about->leftBarWidget(), close);
    EXPECT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
}

TEST_F(AppInfoScreens, TheViewBasedTwinJoinsTheVersionWithADot)
{
    pinYear(2024);
    auto* twin = show(new AppInfoViewController, Container::Navigation);
    processEvents();
    EXPECT_EQ(twin->mView()->lblVersion()->text(), "2.3.1.120");
    EXPECT_EQ(twin->mView()->lblAppName()->text(), "Lekora");
    // In the first year itself, the year shows twice.
    EXPECT_EQ(twin->mView()->lblNotice()->text(), "Copyright © 2024 - 2024\nPT Contoh Pembuat");
    // The view is set up as its interface file loads, without the screen view's white fill.
    EXPECT_FALSE(twin->mView()->autoFillBackground());
    screenshot("setting/app_info_view");
}

TEST_F(AppInfoScreens, AVersionWithoutABuildNumberIsEmpty)
{
    QJsonObject info = settingtest::bundleWith();
    info.remove("CFBundleVersion");
    platform::Bundle::setInfoDictionaryOverride(info);
    ASSERT_TRUE(openByRoute());
    EXPECT_EQ(text("lblVersion"), "");
}
