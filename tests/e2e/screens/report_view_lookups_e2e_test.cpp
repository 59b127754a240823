// The view-based report list and the report tag picker against the sandbox's demo company over
// loopback: each asks the older report and tag services on opening, and each request is compared
// whole (method, path, query, body and the signed-in headers).
#include "screens_e2e_fixture.h"

#include "models/transaction_tag.h"
#include "screens/reports/menu/reports_view_controller.h"
#include "view_screens/reports/report_filter_select_tag_view_controller.h"

namespace {

class ReportViewLookupsE2E : public ScreensE2E {
protected:
    void SetUp() override
    {
        ScreensE2E::SetUp();
        useEnglish();
        sandbox.clearRequests();
    }

    // Waits for the one request to `path` and compares it whole.
    void expectOneGet(const QString& path, const QJsonObject& query)
    {
        ASSERT_TRUE(settle([&] { return !requestsTo(path).isEmpty(); })) << path.toStdString();
        QJsonArray found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString() == signedInPath(path))
                found.append(request);
        ASSERT_EQ(found.size(), 1) << path.toStdString();
        expectSignedInGet(found.first().toObject(), path, query);
    }
};

TEST_F(ReportViewLookupsE2E, TheViewBasedReportListAsksForTheMenuWithoutParameters)
{
    show(new ReportsViewController);
    expectOneGet(QStringLiteral("v1/reports/menu"), QJsonObject());
}

TEST_F(ReportViewLookupsE2E, TheTagPickerAsksForTheFirstTwentyTagsOfAnyName)
{
    show(new ReportFilterSelectTagViewController);
    expectOneGet(QStringLiteral("internal/select2_resources/get_taggings"),
                 QJsonObject{{"page", "1"}, {"q", ""}, {"type", "tag"}, {"size", "20"}, {"exclude", ""}});
}

}  // namespace
