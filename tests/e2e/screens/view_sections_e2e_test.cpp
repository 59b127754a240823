// The view-based expenses section against the sandbox's demo company over loopback: its own
// overview request, compared whole, comes first and decides the tabs; a failed one leaves the
// list alone without a message.
#include "../services/signed_in_e2e_fixture.h"

#include "components/lk_button.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/ui/window.h"
#include "session/user_default_util.h"
#include "view_screens/expenses/expense_view_controller.h"

#include <QPointer>

namespace {

class ViewSectionsE2E : public SignedInE2E {
protected:
    void TearDown() override
    {
        delete window;
        SignedInE2E::TearDown();
    }

    // Opens the section in a fresh window, replacing one opened earlier in the same test. The tour
    // is saved before the screen exists, so the screen finds it saved when it opens.
    ExpenseViewController* open()
    {
        UserDefaultUtil::saveTours(ExpenseViewController::kExpenseTour);
        auto* screen = new ExpenseViewController;
        delete window;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        // The tab bar is null until the overview request has ended, whether it succeeded or
        // failed. A function that returns a value can't use ASSERT_TRUE, so the tests check the
        // pointer again before using it.
        EXPECT_TRUE(settle([screen] { return screen->tabBar() != nullptr; }));
        return screen;
    }

    QPointer<platform::ui::Window> window;
};

TEST_P(ViewSectionsE2E, ExpensesAskForTheirOverviewFlagFirst)
{
    ExpenseViewController* screen = open();
    ASSERT_NE(screen->tabBar(), nullptr);
    EXPECT_TRUE(screen->canShowOverview());
    EXPECT_EQ(screen->tabBar()->buttons().size(), 2);

    // The log is in order of arrival, so its first entry shows that the overview was asked for
    // before anything else; later requests aren't looked at.
    const QJsonArray requests = sandbox.requests();
    ASSERT_FALSE(requests.isEmpty());
    const QJsonObject request = requests.first().toObject();
    EXPECT_EQ(request["method"].toString(), "GET");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/overview/expenses"));
    EXPECT_EQ(request["target"].toString(), signedInPath("v1/overview/expenses"));
    EXPECT_EQ(request["query"].toObject(), QJsonObject());
    EXPECT_EQ(request["body"].toString(), "");
    expectSignedInHeaders(request["headers"].toObject());
}

TEST_P(ViewSectionsE2E, AFailedOverviewRequestLeavesTheListAlone)
{
    // Set before open(), because the request it has to hit goes out while the screen opens.
    sandbox.fault({{"status", 500}, {"body", R"({"errors": "down"})"}, {"content_type", "application/json"}});
    ExpenseViewController* screen = open();
    ASSERT_NE(screen->tabBar(), nullptr);
    EXPECT_FALSE(screen->canShowOverview());
    // One tab remains instead of the two shown when the overview is allowed.
    EXPECT_EQ(screen->tabBar()->buttons().size(), 1);
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Flavours, ViewSectionsE2E, ::testing::Values("staging", "production"));
