// Each report filter screen writes one console line naming its source file when it goes.
#include "platform/log.h"
#include "screens/reports/cash_flow_filter/report_cash_flow_filter_controller.h"
#include "screens/reports/customer_filter/report_customer_filter_controller.h"
#include "screens/reports/filter/report_filter_controller.h"
#include "support/console_lines.h"
#include "support/screen_test.h"

#include <functional>

namespace {

// Deletes filter screens while the console is being recorded and compares the release line each
// one writes, then checks on plain strings how platform::releaseLine shortens a path.
class FilterReleaseLineTest : public testsupport::ScreenTest {};

TEST_F(FilterReleaseLineTest, EachFilterScreenNamesItsSourceFileWhenReleased)
{
    const struct {
        // A factory rather than a ready screen, so that a screen is made only when its turn comes;
        // the common return type lets three different classes share one array.
        std::function<platform::ui::ViewController*()> make;
        QString line;
    } cases[] = {
        {[] { return new ReportFilterController; },
         QStringLiteral("release file=========src/screens/reports/filter/report_filter_controller.cpp")},
        {[] { return new ReportCustomerFilterController; },
         QStringLiteral("release file=========src/screens/reports/customer_filter/report_customer_filter_controller.cpp")},
        {[] { return new ReportCashFlowFilterController; },
         QStringLiteral("release file=========src/screens/reports/cash_flow_filter/report_cash_flow_filter_controller.cpp")},
    };
    for (const auto& c : cases) {
        platform::ui::ViewController* screen = c.make();
        screen->loadViewIfNeeded();
        // Only the delete runs inside the recorded call, so output from building or loading stays
        // out. The whole list is compared: a missing line or a second one fails.
        EXPECT_EQ(testsupport::consoleLinesWhile(QtInfoMsg, [screen] { delete screen; }), QStringList{c.line});
    }
}

TEST(ReleaseLine, KeepsThePathFromItsSourceFolderOn)
{
    // What stands before `src/` is dropped, backslashes become slashes, and a path without that
    // folder, such as c.cpp, stays whole.
    EXPECT_EQ(platform::releaseLine("/home/build/app/src/screens/a.cpp"), "release file=========src/screens/a.cpp");
    EXPECT_EQ(platform::releaseLine("C:\\app\\src\\b.cpp"), "release file=========src/b.cpp");
    EXPECT_EQ(platform::releaseLine("c.cpp"), "release file=========c.cpp");
}

}  // namespace
