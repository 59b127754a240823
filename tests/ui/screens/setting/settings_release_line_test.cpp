// The settings screens and the two satisfaction surveys write one console line naming their
// source file when they go.
#include "platform/log.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/setting/open_web_controller.h"
#include "screens/setting/push_notification_controller.h"
#include "screens/setting/setting_controller.h"
#include "support/console_lines.h"
#include "support/screen_test.h"

#include <functional>

namespace {

// Creates each screen in a table, loads its view where the row asks for it, then deletes it and
// captures the info-level console lines written during the deletion. The rows differ in the
// factory, the load flag and the expected line, which holds the path of the screen's source file.
// Moving or renaming one of those source files means changing its row here too.
class SettingsReleaseLine : public testsupport::ScreenTest {};

TEST_F(SettingsReleaseLine, EachScreenNamesItsSourceFileWhenReleased)
{
    // Rows hold factories, not finished screens, so one screen at a time is built and its release
    // cannot mix with another's.
    const struct {
        std::function<platform::ui::ViewController*()> make;
        bool load;  // the web page is released without its engine
        QString line;
    } cases[] = {
        {[] { return new SettingController; }, true,
         QStringLiteral("release file=========src/screens/setting/setting_controller.cpp")},
        {[] { return new PushNotificationController; }, true,
         QStringLiteral("release file=========src/screens/setting/push_notification_controller.cpp")},
        {[] { return new OpenWebController; }, false,
         QStringLiteral("release file=========src/screens/setting/open_web_controller.cpp")},
        {[] { return new FeedbackViewController; }, true,
         QStringLiteral("release file=========src/screens/setting/feedback_view_controller.cpp")},
        {[] { return new CSATFeedbackViewController; }, true,
         QStringLiteral("release file=========src/screens/csat/csat_feedback_view_controller.cpp")},
        {[] { return new CSATSpecialViewController; }, true,
         QStringLiteral("release file=========src/screens/csat/csat_special_view_controller.cpp")},
    };
    for (const auto& c : cases) {
        // The rows share one expectation, so the trace tells which screen failed.
        SCOPED_TRACE(c.line.toStdString());
        platform::ui::ViewController* screen = c.make();
        if (c.load)
            screen->loadViewIfNeeded();
        // The whole list is compared, so a second info line during the delete fails just as a
        // missing one does.
        EXPECT_EQ(testsupport::consoleLinesWhile(QtInfoMsg, [screen] { delete screen; }), QStringList{c.line});
    }
}

}  // namespace
