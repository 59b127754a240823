#pragma once

// The sales-by-customer screens (older and view-based) against the sandbox's demo company: the
// requests of the report compared as method, path and query, and the rows the screens show, on
// a clock pinned for the case.
#include "screens_e2e_fixture.h"

#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_filter.h"
#include "platform/clock.h"
#include "platform/ui/activity_indicator.h"
#include "platform/ui/table_view.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/sales_by_customer_controller.h"

#include <QJsonArray>
#include <QStringList>

class SalesByCustomerE2E : public ScreensE2E {
protected:
    // The day every request and every expected query is built on stays the same for the case,
    // across midnight too.
    void SetUp() override
    {
        ScreensE2E::SetUp();
        platform::Clock::pin(QDateTime::currentDateTime());
    }
    void TearDown() override
    {
        ScreensE2E::TearDown();
        platform::Clock::pin(QDateTime());
    }
    // Shows the list screen `made` by a route (as `Screen`) and waits for its first answer.
    template <class Screen>
    Screen* openList(platform::ui::ViewController* made)
    {
        auto* screen = qobject_cast<Screen*>(made);
        EXPECT_TRUE(screen);
        show(screen);
        EXPECT_TRUE(settle([&] { return loaded(screen); }));
        return screen;
    }
    // Hands `screen` the last thirty days (every customer, invoices) as its filter would, and
    // waits until the demo company's three customers are shown.
    bool showLastThirtyDays(SalesByCustomerController* screen, const std::shared_ptr<Report>& report)
    {
        report->filter->compareType = ReportFilterCompareTypeCustom;
        report->filter->startDate = day(-30);
        report->filter->endDate = day(0);
        screen->filterSaleByCustomerWithReport(report);
        return settle([&] { return rowTexts(screen).size() == 3 && loaded(screen); });
    }
    static bool loaded(const SalesByCustomerController* screen)
    {
        return !screen->loadingActivity()->isAnimating() && screen->report() && screen->report()->reportCustomer;
    }
    // Every request to `path`, as method, path and query.
    QJsonArray requestsTo(const QString& path) const
    {
        QJsonArray found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString() == signedInPath(path))
                found.append(QJsonObject{{"method", request["method"]}, {"path", path}, {"query", request["query"]}});
        }
        return found;
    }
    static QDateTime day(int offset)
    {
        return QDateTime(platform::Clock::now().date().addDays(offset), QTime(0, 0));
    }
    static QJsonObject reportRequest(const QString& compareType, const QDateTime& start, const QDateTime& end,
                                     const QString& kind, const QString& people = QString())
    {
        QJsonObject query{{"compare", "none"},
                          {"period", "none"},
                          {"compare_type", compareType},
                          {"transaction_type_id", kind},
                          {"start_date", Report::serviceDateText(start)},
                          {"end_date", Report::serviceDateText(end)}};
        if (!people.isEmpty())
            query.insert("person_id", people);
        return QJsonObject{{"method", "GET"}, {"path", "v1/sales_by_customers"}, {"query", query}};
    }
    static QStringList rowTexts(SalesByCustomerController* screen)
    {
        QStringList texts;
        platform::ui::TableView* table = screen->tableView();
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            auto* cell = qobject_cast<ReportListTableCell*>(
                table->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)));
            if (cell)
                texts << cell->customerNameLabel()->text() + " | " + cell->numberTransactionLabel()->text() + " | " +
                             cell->subtotalLabel()->text();
        }
        return texts;
    }
};
