// The stand-in service answers each demo user by his roles: his side-menu sections, the dashboard
// cards and report groups he may see, and a plain refusal (never a 403, which would sign him out)
// for the documents of an area his roles do not open.
#include "services_e2e_fixture.h"

#include "services/dashboard_service.h"
#include "services/report_service.h"
#include "services/transaction_service.h"
#include "session/menu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

namespace {

// The two helpers reduce a user's menu and a dashboard answer to plain string lists, so that a
// test can compare what a role gets with one expected list and see any extra entry as well as a
// missing one.
class RoleAnswersE2E : public ServicesE2E {
protected:
    // Flattens the menu groups into one list, in the order in which they are held and with repeats
    // kept. A comparison with the result therefore checks the order of the sections too.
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
        // An answer without a "dashboard" object gives an empty list here and no error, so the
        // caller checks first that the request succeeded.
        QStringList keys = answer.toObject().value(QStringLiteral("dashboard")).toObject().keys();
        keys.removeIf([](const QString& key) { return !key.endsWith(QLatin1String("_info")); });
        // The expected lists are written in this sorted order, which makes the comparison
        // independent of the order of the cards in the answer.
        keys.sort();
        return keys;
    }
};

TEST_F(RoleAnswersE2E, EachDemoUserGetsTheSectionsCardsAndReportsOfHisRoles)
{
    // `menus` and `cards` are compared whole, while `reports` says just whether the list of report
    // groups holds anything.
    struct Case {
        QString email;
        QStringList menus;
        QStringList cards;
        bool reports;
    };
    // The clerk gets five of the owner's nine sections: Purchases, Expenses, Cash & Bank and
    // Reports are missing. Of the owner's four cards he keeps "sales_info".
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
        // The second pass signs in over the first user's session, so the menu, the dashboard and
        // the reports are read afresh for the user of this pass.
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
        // Has to come before the groups are read: a failed request would leave the list empty as
        // well, and for the clerk that would pass as the expected result.
        ASSERT_EQ(menu.successes, 1);
        const QJsonArray groups =
            menu.answer.toObject().value("report_credentials").toObject().value("report").toArray();
        EXPECT_EQ(!groups.isEmpty(), c.reports);
    }
}

// Asks for a page of four kinds of document through the app's own request layer. That way the test
// sees both the error a screen would get and whether the layer signs the user out.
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
            // Compares the start of the message alone, so the service may add to it without
            // breaking the test.
            EXPECT_TRUE(list.error.message.startsWith("You have no access to this data"))
                << list.error.message.toStdString();
        }
    }
    // Checked after the three refusals: none of them may have been taken for an ended session.
    EXPECT_EQ(forcedSignOuts, 0);
}

TEST_F(RoleAnswersE2E, TheSalesClerkIsRefusedTheLookUpsAndApprovalLogsOfAnotherArea)
{
    ASSERT_TRUE(signInDemoUser(QStringLiteral("sales@lekora.test")));
    // A bare HTTP client, so the paths go out as they are written here and the raw status and body
    // can be read. It needs the session handed over by carrySession(), which therefore follows the
    // sign-in.
    httplib::Client client("127.0.0.1", sandbox.port());
    carrySession(client);
    struct Case {
        const char* path;
        bool open;
    };
    // The same route appears with both outcomes: get_person opens for customers and not for
    // vendors, approval_log for document 3101 and not for 3803. The right depends on what is asked
    // for, not on the route alone.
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
        // The result is empty when no answer came at all, and the checks below read through it.
        ASSERT_TRUE(res);
        if (c.open) {
            EXPECT_EQ(res->status, 200);
        } else {
            EXPECT_EQ(res->status, 422);
            // The status alone would not do, since a 422 for some other reason would look like a
            // refusal.
            EXPECT_NE(res->body.find("You have no access to this data"), std::string::npos) << res->body;
        }
    }
}

// Every route that answers an area's figures (its balances, registers, overviews and totals) takes
// that area's right: the sales clerk gets those of sales and of his customers, and a refusal for
// the cash and bank's, the purchases', the expenses' and the reports'. A list of the documents
// related to one takes the area of the documents it lists.
TEST_F(RoleAnswersE2E, TheSalesClerkIsRefusedTheFiguresOfTheAreasHisRolesDoNotOpen)
{
    // `open` is the clerk's expected result; the owner is expected to get all of the paths.
    struct Case {
        const char* path;
        bool open;
    };
    // The first two paths differ only in the slash before the query, so both spellings have to be
    // refused. Invoice 3101 shows the rule for related documents: its received payments are open
    // to the clerk, its bank deposits are not.
    const Case cases[] = {
        {"v1/accounts?category_id=3", false},  // the cash and bank accounts with their balances
        {"v1/accounts/?category_id=3", false},
        {"v1/accounts/?category_id=9", false},  // the credit cards
        {"v1/overview/registers", false},
        {"internal/accounts/1/transactions?order_desc=true&page=1&page_size=10", false},
        {"v1/overview/sales", true},
        {"v1/overview/purchases", false},
        {"v1/overview/expenses", false},
        {"v1/dashboard/sales?compare_type=month", true},
        {"v1/dashboard/purchases?compare_type=month", false},
        {"v1/dashboard/profit_loss?compare_type=month", false},
        {"v1/balance_sheet", false},
        {"v1/profit_and_loss", false},
        {"v1/sales_by_customers", false},
        {"v2/cash_flow", false},
        {"v1/customers?page=1", true},
        {"v1/vendors?page=1", false},
        {"internal/persons/201/customer_transactions", true},
        {"internal/persons/225/vendor_transactions", false},
        {"v1/sales_invoices/3101/receive_payments", true},
        {"v1/sales_invoices/3101/bank_deposits", false},
        {"v1/sales_invoices/3101/purchase_payments", false},
    };
    // The owner's pass shows that each path exists and answers 200, so a 422 in the clerk's pass
    // comes from his roles and not from a wrong path.
    for (const char* email : {"owner@lekora.test", "sales@lekora.test"}) {
        SCOPED_TRACE(email);
        ASSERT_TRUE(signInDemoUser(QLatin1String(email)));
        const bool owner = QLatin1String(email) == QLatin1String("owner@lekora.test");
        // Made anew for each user, so nothing of the previous user's session stays on the client.
        httplib::Client client("127.0.0.1", sandbox.port());
        carrySession(client);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            const auto res = client.Get(signedInPath(QLatin1String(c.path)).toStdString());
            ASSERT_TRUE(res);
            if (owner || c.open) {
                EXPECT_EQ(res->status, 200) << res->body;
            } else {
                EXPECT_EQ(res->status, 422);
                EXPECT_NE(res->body.find("You have no access to this data"), std::string::npos) << res->body;
            }
        }
    }
    EXPECT_EQ(forcedSignOuts, 0);
}

// A look-up or register that lists the records of several areas lists only those of the areas the
// user's roles open: every contact ("all") the clerk looks up is a customer, a product's documents
// are its sales, where the owner's hold its purchases too, and a customer's register leaves out the
// bank deposit received from him.
TEST_F(RoleAnswersE2E, ListsOfSeveralAreasHoldOnlyTheRecordsOfTheUsersAreas)
{
    // Gives the set of distinct types found in a list. `list` and `key` may each name one step or
    // two, parted by a dot: "customer.transactions" is read as "customer" and then "transactions"
    // within it.
    const auto typesIn = [this](const QString& path, const QString& list, const QString& key) {
        // The client is made on each call, so the list is read as the user who is signed in at
        // that moment. The same lambda thus serves the owner and then the clerk.
        httplib::Client client("127.0.0.1", sandbox.port());
        carrySession(client);
        const auto res = client.Get(signedInPath(path).toStdString());
        EXPECT_TRUE(res && res->status == 200);
        QJsonValue rows = res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body)).object().value(list.section('.', 0, 0))
                              : QJsonValue();
        if (list.contains('.'))
            rows = rows.toObject().value(list.section('.', 1));
        QSet<QString> types;
        for (const QJsonValue& row : rows.toArray()) {
            QJsonValue type = row.toObject().value(key.section('.', 0, 0));
            if (key.contains('.'))
                type = type.toObject().value(key.section('.', 1));
            // Numbers and texts both become text, so a type id of 5 is stored as "5". A row
            // without the key adds an empty text, which the clerk's checks would reject.
            types.insert(type.toVariant().toString());
        }
        return types;
    };
    const QString contacts = QStringLiteral("internal/select2_resources/get_person?type=all&page=1&q=");
    const QString productDocuments = QStringLiteral("v1/products/4/transaction_info");

    const QString customerDocuments = QStringLiteral("internal/persons/201/customer_transactions");

    ASSERT_TRUE(signInDemoUser(QStringLiteral("owner@lekora.test")));
    {
        httplib::Client client("127.0.0.1", sandbox.port());
        carrySession(client);
        // Puts a bank deposit from customer 201 into his register. Without a deposit known to be
        // there, its absence from the clerk's list would show nothing.
        const QJsonObject deposit{{"person_id", 201}, {"deposit_to_id", 1},
                                  {"transaction_account_lines_attributes", QJsonArray{QJsonObject{{"account_id", 6}, {"credit", 40000}}}}};
        const auto saved = client.Post(signedInPath(QStringLiteral("v1/bank_deposits")).toStdString(),
                                       QJsonDocument(QJsonObject{{"bank_deposit", deposit}}).toJson().toStdString(),
                                       "application/json");
        ASSERT_TRUE(saved && saved->status == 201) << (saved ? saved->body : std::string());
    }
    // The owner sees the deposit, type 5, so the register does list it and its later absence comes
    // from the clerk's roles.
    EXPECT_TRUE(typesIn(customerDocuments, "customer.transactions", "transaction.transaction_type_id").contains("5"));
    EXPECT_EQ(typesIn(contacts, "data", "people_type"), (QSet<QString>{"customer", "vendor"}));
    const QSet<QString> ownersDocuments = typesIn(productDocuments, "product.transactions", "transaction_type_id");
    EXPECT_TRUE(ownersDocuments.contains("1") && ownersDocuments.contains("9"))
        << QStringList(ownersDocuments.values()).join(", ").toStdString();

    ASSERT_TRUE(signInDemoUser(QStringLiteral("sales@lekora.test")));
    EXPECT_EQ(typesIn(contacts, "data", "people_type"), QSet<QString>{"customer"});
    // The types the clerk may meet. His lists need not hold all of them, but must hold no other,
    // so "5" and "9" would both fail.
    const QSet<QString> sales{"1", "2", "3", "11", "12", "20", "21"};
    for (const QString& list : {productDocuments, customerDocuments}) {
        SCOPED_TRACE(list.toStdString());
        // The two lists differ in shape: a product's rows carry the type directly, a customer's
        // rows carry it inside a "transaction" object.
        const bool product = list == productDocuments;
        const QSet<QString> clerksDocuments = typesIn(list, product ? "product.transactions" : "customer.transactions",
                                                      product ? "transaction_type_id" : "transaction.transaction_type_id");
        // An empty list would pass the loop below without a single comparison, so at least the
        // sales invoices have to be there.
        EXPECT_TRUE(clerksDocuments.contains("1"));
        for (const QString& type : clerksDocuments)
            EXPECT_TRUE(sales.contains(type)) << type.toStdString();
    }
}

}  // namespace
