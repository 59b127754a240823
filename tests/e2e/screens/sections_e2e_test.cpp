// The sales and purchases sections against the sandbox's demo company over loopback: each asks
// for its overview flag, the sales section also refreshes the selected company, and the flag
// (present, false, or a failed request) decides whether the overview tab may be shown.
#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "platform/ui/window.h"
#include "screens/purchase/purchase_controller.h"
#include "screens/sales/sales_controller.h"
#include "screens/sales/section_container_controller.h"
#include "session/company.h"
#include "session/user.h"

#include <QPointer>

namespace {

class SectionsE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QStringLiteral("staging"));
        ASSERT_TRUE(signInDemoUser());
    }
    void TearDown() override
    {
        delete window;
        ServicesE2E::TearDown();
    }

    SectionContainerController* open(SectionHostController* screen)
    {
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        settle([screen] { return screen->container() != nullptr; });
        return screen->container();
    }

    // The requests the sandbox received, as "METHOD path?query".
    QStringList received() const
    {
        QStringList lines;
        for (const QJsonValue& request : sandbox.requests()) {
            const QJsonObject query = request["query"].toObject();
            lines << request["method"].toString() + " " + request["path"].toString() +
                         (query.isEmpty() ? QString() : QStringLiteral("?") + QJsonDocument(query).toJson(QJsonDocument::Compact));
        }
        return lines;
    }

    QPointer<platform::ui::Window> window;
};

TEST_F(SectionsE2E, SalesAsksForItsOverviewFlagAndRefreshesTheCompany)
{
    const qint64 company = User::defaultUser()->selectedCompany->ID;
    SectionContainerController* container = open(new SalesController);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->canShowOverview());
    // The section's own two requests; the pages in its tabs then ask for their documents.
    const QStringList own{"GET " + signedInPath(QStringLiteral("v1/companies/%1").arg(company)),
                          "GET " + signedInPath(QStringLiteral("v1/overview/sales/"))};
    EXPECT_TRUE(settle([&] {
        const QStringList requests = received();
        return requests.contains(own[0]) && requests.contains(own[1]);
    })) << received().join('\n').toStdString();
    // The overview tab then asks for its figures on the same path; it lands before the next case.
    EXPECT_TRUE(settle([&] { return received().count(own[1]) >= 2; }));
}

TEST_F(SectionsE2E, OverviewFlagFalseOrAFailureHidesTheOverview)
{
    struct Case {
        const char* name;
        QJsonObject fault;
    };
    const QList<Case> cases = {
        {"false", {{"status", 200}, {"body", R"({"show_overview_purchase": false})"}, {"content_type", "application/json"}}},
        {"server error", {{"status", 500}, {"body", R"({"errors": "down"})"}, {"content_type", "application/json"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.clearRequests();
        sandbox.fault(c.fault);
        SectionContainerController* container = open(new PurchaseController);
        ASSERT_NE(container, nullptr);
        EXPECT_FALSE(container->canShowOverview());
        // The flag is asked first; the pages in the tabs ask for their documents after it.
        ASSERT_FALSE(received().isEmpty());
        EXPECT_EQ(received().first(), "GET " + signedInPath(QStringLiteral("v1/overview/purchases/")));
        // The list page asks for its first page (a full one, so no second); it lands before the
        // next case clears the log, so it is not taken for that case's first request.
        const QString list = "GET " + signedInPath(QStringLiteral("v1/purchase_invoices/minified_data/"));
        EXPECT_TRUE(settle([&] { return received().filter(list).size() >= 1; }));
        delete window;
    }
}

}  // namespace
