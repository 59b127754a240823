// The dashboard's numbers as it lies on the phone, at both phone shapes: the two chart holders as
// high as the screen is wide less 32, the charts filling them, and the scrolled content's height.
// Each row measures the shown widgets after layout.
#include "support/laid_out.h"
#include "support/laid_out_lists.h"
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/dashboard/fake_dashboard.h"

#include "models/dashboard_filter.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"
#include "platform/user_defaults.h"
#include "screens/dashboard/charts/pie_chart_view.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/dashboard/line_chart_view_ui.h"
#include "utils/preference_keys.h"

using testsupport::frameIn;
using testsupport::phoneName;

namespace {

class DashboardLaidOut : public testsupport::ScreenTest {};

// The expense ring's holder and the profit-and-loss holder each 343 high on a 375-wide phone, the
// ring and the line chart as high as their holders and the line chart as wide as its holder;
// the scrolled content reaches 50 points past the last card (and at least the screen's height).
TEST_F(DashboardLaidOut, NumbersOnTheDashboard)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(phoneName(phone));
        usePhoneSize(phone);
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(true, key);
        auto requests = std::make_shared<dashboardtest::Requests>();
        auto* screen = new DashboardController;
        screen->setViewModel(std::make_unique<dashboardtest::FakeDashboardViewModel>(
            requests, dashboardtest::fixtures()["summary"].toObject()));
        show(screen, Container::Navigation);
        processEvents();
        advance(3000);
        QWidget* ringHolder = find<QWidget>(QStringLiteral("vPieChartExpenses"), screen);
        QWidget* lineHolder = find<QWidget>(QStringLiteral("vContainLineChartProfitLoss"), screen);
        QWidget* ring = screen->vPieChart();
        QWidget* line = screen->vlineChartUI();
        ASSERT_TRUE(ring && line);
        auto* scroll = find<platform::ui::ScrollView>(QStringLiteral("scrollview"), screen);
        QWidget* content = find<QWidget>(QStringLiteral("vContent"), screen);
        const int chart = phone.width() - 32;
        testsupport::expectLaidOut({
            {"ring holder height", chart, [&] { return ringHolder->height(); }},
            {"ring height", chart, [&] { return ring->height(); }},
            {"line holder height", chart, [&] { return lineHolder->height(); }},
            {"line chart height", chart, [&] { return line->height(); }},
            {"line chart as wide as its holder", 0, [&] { return lineHolder->width() - line->width(); }},
            {"line chart at its holder's corner", 0, [&] { return frameIn(line, lineHolder).topLeft().manhattanLength(); }},
            {"scrolled content at least the screen's height", 1, [&] { return scroll->contentSize().height() >= phone.height(); }},
            {"room below the last card", 50, [&] {
                 QWidget* last = find<QWidget>(QStringLiteral("vProfitLoss"), screen);
                 return scroll->contentSize().height() - (frameIn(last, content).bottom() + 1);
             }},
        });
        close();
    }
}

}  // namespace
