#pragma once

// The sales-by-customer screens (older and view-based) against the sandbox's demo company: the
// requests of the report compared as method, path and query, and the rows the screens show, on
// a clock pinned for the case. The service works the report out of its stored documents: the
// seed's invoices (INV/00020 to INV/00031, one every three days from forty days ago to a week ago)
// and the documents each case saves first (savedToday).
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

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <tuple>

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
    // Saves a document of the kind `word` ("sales_invoices") with the object key `key` through the
    // service, dated `daysAgo` before today: one line of each {product, quantity, rate}. Its id.
    qint64 save(const char* word, const char* key, qint64 person, int daysAgo,
                const QList<std::tuple<qint64, double, double>>& lines)
    {
        QJsonArray array;
        for (const auto& [product, quantity, rate] : lines)
            array.append(QJsonObject{{"product_id", product}, {"quantity", quantity}, {"rate", rate}});
        const QJsonObject body{{QLatin1String(key),
                                QJsonObject{{"person_id", person},
                                            {"transaction_date", day(-daysAgo).toString("dd/MM/yyyy")},
                                            {"transaction_lines_attributes", array}}}};
        httplib::Client client("127.0.0.1", sandbox.port());
        carrySession(client);
        const auto res = client.Post(("/" + Helper::getBaseCore() + "v1/" + word).toStdString(),
                                     QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : std::string("no answer"));
        return res ? QJsonDocument::fromJson(QByteArray::fromStdString(res->body))[key]["id"].toInteger() : 0;
    }
    // Today's two invoices (PT Maju Jaya's of two lines, 10 x 65.000 and 20 x 12.000, and Budi
    // Santoso's 2 x 150.000), an order of Budi Santoso's two days ago (5 x 65.000) and a quote to
    // Agus Prasetyo yesterday (10 x 18.500). The id of PT Maju Jaya's invoice.
    qint64 savedToday()
    {
        const qint64 maju = save("sales_invoices", "sales_invoice", 203, 0, {{1, 10, 65000}, {3, 20, 12000}});
        save("sales_invoices", "sales_invoice", 201, 0, {{8, 2, 150000}});
        save("sales_orders", "sales_order", 201, 2, {{1, 5, 65000}});
        save("sales_quotes", "sales_quote", 208, 1, {{2, 10, 18500}});
        return maju;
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
    // waits until the four customers of the seed's invoices since then are shown (Budi Santoso,
    // Siti Rahma, PT Maju Jaya, Andi Wijaya: in the order of their first invoice).
    bool showLastThirtyDays(SalesByCustomerController* screen, const std::shared_ptr<Report>& report)
    {
        report->filter->compareType = ReportFilterCompareTypeCustom;
        report->filter->startDate = day(-30);
        report->filter->endDate = day(0);
        screen->filterSaleByCustomerWithReport(report);
        return settle([&] { return rowTexts(screen).size() == 4 && loaded(screen); });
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
