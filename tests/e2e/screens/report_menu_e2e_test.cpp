// The report menu and the person picker against the sandbox's demo company over loopback: the
// menu's one request and the groups it shows, and the picker's pages and search. The requests are
// compared whole (method, path, query and body).
#include "screens_e2e_fixture.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "models/contact.h"
#include "models/report.h"
#include "models/report_group.h"
#include "session/user.h"
#include "utils/preference_keys.h"
#include "platform/ui/table_view.h"
#include "screens/contact/select_person_list_controller.h"
#include "screens/reports/menu/reports_controller.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Shows the report menu and the person picker, waits until their calls are over, and compares what
// they asked for with what they show. requestsTo() picks one path's requests out of the sandbox's
// log and checks the session headers of each on the way. The failure cases plant a canned answer
// before the menu opens, because the menu asks as soon as it is shown. The log is emptied before
// Retry and before the searches, so that only their own requests are counted.
class ReportMenuE2E : public ScreensE2E {
protected:
    // The requests to `path` (under the signed-in base), each as method, path, query and body.
    QJsonArray requestsTo(const QString& path) const
    {
        QJsonArray found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString() != signedInPath(path))
                continue;
            // The short path is stored instead of the full one, so expected values need not repeat
            // the signed-in base.
            found.append(QJsonObject{{"method", request["method"]},
                                     {"path", path},
                                     {"query", request["query"]},
                                     {"body", request["body"]}});
            // The signed-in session's headers (staging: the stored checksum as the key).
            const QJsonObject headers = request["headers"].toObject();
            EXPECT_EQ(headers["authorization"].toString(), testsupport::redactedHeader("Bearer " + User::defaultUser()->token));
            EXPECT_EQ(headers["apikey"].toString(), testsupport::redactedHeader(PreferenceKeys::storedCheckSum().value_or(QString())));
            // A missing checksum becomes an empty string above, and two empty values would match,
            // so the key must also have content.
            EXPECT_FALSE(headers["apikey"].toString().isEmpty());
        }
        return found;
    }
};

TEST_F(ReportMenuE2E, TheMenuAsksOnceAndShowsTheGroupsOfTheReportsTheAppShows)
{
    auto* menu = show(new ReportsController);
    ASSERT_TRUE(settle([&] { return !menu->reportGroups().isEmpty() && !menu->isCallingApi(); }));
    // Comparing with an array of one request also proves that the menu did not ask twice.
    EXPECT_EQ(requestsTo("v1/reports/menu"),
              (QJsonArray{QJsonObject{{"method", "GET"}, {"path", "v1/reports/menu"}, {"query", QJsonObject()}, {"body", ""}}}));
    // Group names go in brackets among the report names, so one flat list checks the grouping and
    // the order together.
    QStringList shown;
    for (const auto& group : menu->reportGroups()) {
        shown << QStringLiteral("[") + group->name() + QStringLiteral("]");
        for (const auto& report : group->reportList)
            shown << report->name();
    }
    EXPECT_EQ(shown, (QStringList{"[Business Overview]", "Balance Sheet", "Profit & Loss", "Cash Flow", "[Sales]",
                                  "Sales By Customer"}));
    EXPECT_EQ(menu->tableView()->numberOfSections(), 2);
}

// A menu whose groups none of them give a report the app shows is the failure with Retry, not a
// menu with nothing in it, and Retry asks again; a menu with some such groups shows the others.
TEST_F(ReportMenuE2E, AMenuOfGroupsThatCannotBeReadIsAFailureWithRetry)
{
    // In the first body one group holds only an unknown key, one is empty and one has no fields,
    // so no report is left. In the second, the group whose only entry lacks a key is dropped and
    // Business Overview stays.
    const struct {
        const char* name;
        const char* body;
        QStringList shown;  // none: the failure
    } cases[] = {
        {"no group can be read",
         R"({"report_credentials": {"report": [{"tab_name": "Lain", "tab_content": [{"key": 9, "en": "Unknown"}]},
                                               {"tab_name": "Kosong", "tab_content": []}, {}]}})",
         {}},
        {"one group can be read",
         R"({"report_credentials": {"report": [{"tab_key": 1, "tab_name": "Business Overview", "tab_name_bahasa": "Ringkasan",
                                                "tab_content": [{"key": 1, "id": "Neraca", "en": "Balance Sheet"}]},
                                               {"tab_name": "Lain", "tab_content": [{"en": 5}]}]}})",
         {"[Business Overview]", "Balance Sheet"}},
    };
    for (const auto& c : cases) {
        // The status is 200, so the failure shown must come from the content of the answer and not
        // from an HTTP error.
        sandbox.fault(QJsonObject{{"status", 200}, {"body", c.body}});
        auto* menu = show(new ReportsController);
        // Waits only for the call to end, since the failing case never gets any groups to wait
        // for.
        ASSERT_TRUE(settle([&] { return !menu->isCallingApi(); })) << c.name;
        if (!c.shown.isEmpty()) {
            QStringList shown;
            for (const auto& group : menu->reportGroups()) {
                shown << QStringLiteral("[") + group->name() + QStringLiteral("]");
                for (const auto& report : group->reportList)
                    shown << report->name();
            }
            EXPECT_EQ(shown, c.shown) << c.name;
            EXPECT_EQ(menu->tableView()->numberOfSections(), 1) << c.name;
            continue;
        }
        // The pointer turns null if the view is deleted. Retry may remove the view or just hide
        // it, and the last check of the loop accepts both.
        QPointer<LKEmptyView> failure = menu->vMain()->emptyView();
        ASSERT_TRUE(failure) << c.name;
        ASSERT_TRUE(settle([&] { return failure->isVisible(); })) << c.name;
        EXPECT_EQ(failure->objectName(), QStringLiteral("errorView")) << c.name;
        ASSERT_TRUE(failure->hasAction()) << c.name;
        EXPECT_EQ(menu->tableView()->numberOfSections(), 0) << c.name;
        sandbox.clearRequests();
        QTest::mouseClick(failure->btnAction(), Qt::LeftButton);
        ASSERT_TRUE(settle([&] { return !menu->reportGroups().isEmpty() && !menu->isCallingApi(); })) << c.name;
        EXPECT_EQ(requestsTo("v1/reports/menu").size(), 1) << c.name;
        // Two sections are the demo company's real menu, so the canned answer was used up by the
        // first request.
        EXPECT_EQ(menu->tableView()->numberOfSections(), 2) << c.name;
        EXPECT_TRUE(!failure || !failure->isVisible()) << c.name;
    }
}

TEST_F(ReportMenuE2E, ThePickerSearchesWithTheTextAsTyped)
{
    auto* picker = show(new SelectPersonListController);
    // The first page has to arrive before the log is emptied, or its request could be counted
    // among the searches.
    ASSERT_TRUE(settle([&] { return !picker->isCallingApi() && !picker->contacts().isEmpty(); }));
    const auto query = [](const char* page, const char* q) {
        return QJsonObject{{"type", "customer"}, {"page", page}, {"q", q}};
    };
    sandbox.clearRequests();
    // The ampersand and the equals sign have a meaning in a query string. Sent unescaped, the text
    // would break into q = "maju " and a second parameter, so the recorded q must hold it whole.
    picker->txtSearch()->setText(QStringLiteral("maju & co=1"));
    picker->searchAction();
    ASSERT_TRUE(settle([&] { return !picker->isCallingApi(); }));
    EXPECT_TRUE(picker->contacts().isEmpty());
    picker->txtSearch()->setText(QStringLiteral("Maju"));
    picker->searchAction();
    // The search before left the list empty, so contacts here can only come from this one.
    ASSERT_TRUE(settle([&] { return !picker->isCallingApi() && !picker->contacts().isEmpty(); }));
    EXPECT_EQ(picker->contacts().first().first()->displayName, QStringLiteral("PT Maju Jaya"));
    const auto get = [](const QJsonObject& q) {
        return QJsonObject{{"method", "GET"}, {"path", "internal/select2_resources/get_person"}, {"query", q}, {"body", ""}};
    };
    // The order counts, and both searches ask for page 1: a new text starts again from the first
    // page.
    EXPECT_EQ(requestsTo("internal/select2_resources/get_person"),
              (QJsonArray{get(query("1", "maju & co=1")), get(query("1", "Maju"))}));
}

}  // namespace
