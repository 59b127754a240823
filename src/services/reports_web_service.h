#pragma once

#include "services/base_web_service.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class Report;
class ReportCashFlow;
class ReportCashFlowLayout;
class ReportGroup;

// The report requests of the older layer: GET through jwtManager with the shared call shape of
// BaseWebService. The queries are this service's own (they differ from the newer layer's: the
// tag logic is "and"/"or", a custom balance sheet sends no start date, the export address has
// no sales-by-customer branch, the cash-flow period is sent as text).
class ReportsWebService : public BaseWebService, public SharedInstance<ReportsWebService> {
public:
    using GroupsBlock = std::function<void(const QList<std::shared_ptr<ReportGroup>>& groups)>;
    using ReportBlock = std::function<void(const std::shared_ptr<Report>& report)>;
    using TextBlock = std::function<void(const QString& text)>;
    using CashFlowBlock = std::function<void(const std::shared_ptr<ReportCashFlow>& report)>;
    using LayoutsBlock = std::function<void(const QList<std::shared_ptr<ReportCashFlowLayout>>& layouts)>;

    // "v1/reports/menu": the groups of "report_credentials" "report" (none when missing).
    void getReportOnSuccess(GroupsBlock onSuccess, FailureBlock onFailure) const;
    // Types 0 to 3, by type "v1/balance_sheet", "v1/profit_and_loss", "v1/cash_flow",
    // "v1/sales_by_customers": the same report after it has read the answer's object under
    // the type's key. Any other type sends nothing and calls neither block.
    void getReportDetail(const std::shared_ptr<Report>& report, ReportBlock onSuccess, FailureBlock onFailure) const;
    // Type 4 only, "v2/cash_flow": the same report, unchanged. Any other type sends nothing.
    void getNewReportDetail(const std::shared_ptr<Report>& report, ReportBlock onSuccess, FailureBlock onFailure) const;
    // The kind's export path ("" for types 3 and above) with "export_type": the answer's "url"
    // ("" when missing).
    void getReportDetailExportURL(const std::shared_ptr<Report>& report, qint64 reportExportType, TextBlock onSuccess,
                                  FailureBlock onFailure) const;
    // Downloads the full address (no headers) into the documents folder.
    void exportReportDetailWithURL(const QString& urlString, FileBlock onSuccess, FailureBlock onFailure) const;
    // "v2/cash_flow": the same record after it has read the answer's "cash_flow" object.
    void getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, CashFlowBlock onSuccess,
                           FailureBlock onFailure) const;
    // "v2/cash_flow/list_layout": the layouts of "list_layouts" (none when missing).
    void getReportCashFlowLayoutOnSuccess(LayoutsBlock onSuccess, FailureBlock onFailure) const;
    // "v2/cash_flow" with the export keys; then the answer's "path" without "/api/" is
    // downloaded below the signed-in base address. A path that is not a plain relative path
    // (see ReportService::exportFilePath) is not requested: onFailure gets ErrorUtil's
    // invalid-format error and 200.
    void exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                              FileBlock onSuccess, FailureBlock onFailure) const;

    // The report query of this layer. `salesByCustomerBranch`: the data request's own keys for
    // a sales-by-customer report; `reportExportType`: the export-address request.
    static QJsonObject reportQuery(const Report& report, bool salesByCustomerBranch,
                                   std::optional<qint64> reportExportType, const QDateTime& now);
    // The cash-flow query of this layer; with an export type the export keys.
    static QJsonObject cashFlowQuery(const ReportCashFlow& report, std::optional<qint64> reportExportType);

private:
    friend class SharedInstance<ReportsWebService>;
    ReportsWebService() = default;
};
