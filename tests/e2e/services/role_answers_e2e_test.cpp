// The stand-in service answers each demo user by his roles: his side-menu sections, the dashboard
// cards and report groups he may see, and a plain refusal (never a 403, which would sign him out)
// for the documents of an area his roles do not open.
#include "services_e2e_fixture.h"

#include "services/dashboard_service.h"
#include "services/report_service.h"
#include "services/transaction_service.h"
#include "session/menu.h"

#include <QJsonObject>
#include <QStringList>

namespace {

class RoleAnswersE2E : public ServicesE2E {
protected:
    static QStringList menuTitles(const User& user)
    {
        QStringList titles;
        for (const auto& group : user.arrayOfMenu())
            for (const auto& menu : group->menus)
                titles << menu->nameEN;
        return titles;
    }

    static QStringList dashboardCards(const QJsonValue& answer)
    {
        QStringList keys = answer.toObject().value(QStringLiteral("dashboard")).toObject().keys();
        keys.removeIf([](const QString& key) { return !key.endsWith(QLatin1String("_info")); });
        keys.sort();
        return keys;
    }
};

TEST_F(RoleAnswersE2E, EachDemoUserGetsTheSectionsCardsAndReportsOfHisRoles)
{
    struct Case {
        QString email;
        QStringList menus;
        QStringList cards;
        bool reports;
    };
    const QList<Case> cases{
        {"owner@lekora.test",
         {"Dashboard", "Sales", "Purchases", "Expenses", "Cash & Bank", "Products", "Contacts", "Reports",
          "Give us Feedback"},
         {"expenses_info", "profit_loss_info", "purchases_info", "sales_info"},
         true},
        {"sales@lekora.test", {"Dashboard", "Sales", "Products", "Contacts", "Give us Feedback"}, {"sales_info"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email.toStdString());
        const auto user = signInDemoUser(c.email);
        ASSERT_TRUE(user);
        EXPECT_EQ(menuTitles(*user), c.menus);

        const NetworkOutcome dashboard = run([](NetworkOutcome& o) {
            NetworkService::shared().get(DashboardService::getDashboard(), o.success(), o.failure());
        });
        ASSERT_EQ(dashboard.successes, 1);
        EXPECT_EQ(dashboardCards(dashboard.answer), c.cards);

        const NetworkOutcome menu = run([](NetworkOutcome& o) {
            NetworkService::shared().get(ReportService::getReportGroup(), o.success(), o.failure());
        });
        ASSERT_EQ(menu.successes, 1);
        const QJsonArray groups =
            menu.answer.toObject().value("report_credentials").toObject().value("report").toArray();
        EXPECT_EQ(!groups.isEmpty(), c.reports);
    }
}

TEST_F(RoleAnswersE2E, TheSalesClerkIsRefusedAnotherAreasDocumentsWithAMessageAndStaysSignedIn)
{
    ASSERT_TRUE(signInDemoUser(QStringLiteral("sales@lekora.test")));
    struct Case {
        qint64 type;
        bool open;
    };
    // Sales invoices, purchase invoices, expenses, bank deposits.
    for (const Case& c : QList<Case>{{1, true}, {9, false}, {4, false}, {5, false}}) {
        SCOPED_TRACE(c.type);
        const NetworkOutcome list = run([&c](NetworkOutcome& o) {
            NetworkService::shared().get(TransactionService::getListTransaction(c.type, 1, QString(), QString()),
                                         o.success(), o.failure());
        });
        EXPECT_EQ(list.successes, c.open ? 1 : 0);
        if (!c.open) {
            EXPECT_EQ(list.error.code, 422);
            EXPECT_TRUE(list.error.message.startsWith("You have no access to this data"))
                << list.error.message.toStdString();
        }
    }
    EXPECT_EQ(forcedSignOuts, 0);
}

TEST_F(RoleAnswersE2E, TheSalesClerkIsRefusedTheLookUpsAndApprovalLogsOfAnotherArea)
{
    ASSERT_TRUE(signInDemoUser(QStringLiteral("sales@lekora.test")));
    httplib::Client client("127.0.0.1", sandbox.port());
    carrySession(client);
    struct Case {
        const char* path;
        bool open;
    };
    const Case cases[] = {
        {"internal/select2_resources/get_person?type=customer&page=1&q=", true},
        {"internal/select2_resources/get_person?type=vendor&page=1&q=", false},
        {"internal/select2_resources/get_unpaid_expense?page=1&q=", false},
        {"v1/transactions/3101/approval_log", true},   // a sales invoice
        {"v1/transactions/3803/approval_log", false},  // a purchase invoice
        {"v1/transactions/3601/approval_log", false},  // an expense
        {"v1/transactions/3803/check_approver", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto res = client.Get(signedInPath(QLatin1String(c.path)).toStdString());
        ASSERT_TRUE(res);
        if (c.open) {
            EXPECT_EQ(res->status, 200);
        } else {
            EXPECT_EQ(res->status, 422);
            EXPECT_NE(res->body.find("You have no access to this data"), std::string::npos) << res->body;
        }
    }
}

}  // namespace
