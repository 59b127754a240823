#pragma once

#include "services/endpoint.h"

#include <QString>
#include <QUrl>

#include <optional>

class Report;
class ReportCashFlow;

// The report requests of the newer layer. Every one is a GET (NetworkService::get), but for
// the two file transfers: exportFile (NetworkService::download, below the signed-in base,
// with the service headers) and exportReportDetail (NetworkService::downloadFromRawString of a
// full address).
//
// | case                     | path                                            | query                       |
// | exportReportCashFlow     | "v2/cash_flow"                                  | cash-flow query + export     |
// | getReportCashFlow        | "v2/cash_flow"                                  | cash-flow query             |
// | exportFile               | the given path                                  | none                        |
// | getReportDetail          | "v1/balance_sheet", "v1/profit_and_loss", "v1/cash_flow", "v1/sales_by_customers" by type; "" otherwise | Report::toParam |
// | getReportDetailExportURL | the same + "/export" for types 0 to 2; "" otherwise | Report::toParam with the export type |
// | exportReportDetail       | the full address (baseCore "")                  | none                        |
// | getReportGroup           | "v1/reports/menu"                               | none                        |
// | getReportCashFlowLayout  | "v2/cash_flow/list_layout"                      | none                        |
//
// baseCore: "jwt/" + BASE_CORE in production, BASE_CORE in staging ("" for exportReportDetail);
// headers: the signed-in headers. The queries are built from the records when the case is made.
class ReportService : public Endpoint {
public:
    enum class Case {
        exportReportCashFlow,
        getReportCashFlow,
        exportFile,
        getReportDetail,
        getReportDetailExportURL,
        exportReportDetail,
        getReportGroup,
        getReportCashFlowLayout,
    };

    static ReportService exportReportCashFlow(const ReportCashFlow& report, qint64 reportExportType);
    static ReportService getReportCashFlow(const ReportCashFlow& report);
    // `path`: a path below the signed-in base (see exportFilePath).
    static ReportService exportFile(const QString& path);
    static ReportService getReportDetail(const Report& report);
    static ReportService getReportDetailExportURL(const Report& report, qint64 reportExportType);
    static ReportService exportReportDetail(const QUrl& url);
    static ReportService getReportGroup();
    static ReportService getReportCashFlowLayout();

    Case kind() const { return case_; }

    QString baseCore() const override;
    QString path() const override;
    std::optional<QJsonObject> body() const override;
    std::optional<EndpointHeaders> headers() const override;

    // The query of the second cash-flow report from the record's filter: "templateId" (the
    // chosen layout's ID, only when not empty), "tag_logic" (the method's code), "tag_ids",
    // the filter's own "start_date" and "end_date" ("dd/MM/yyyy", each only when set) and
    // "compare_type" (the code); with an export type also "show_account" "true" and
    // "export_type" (Helper::getExportType). A record without filter reads a new one.
    static QJsonObject cashFlowQuery(const ReportCashFlow& report, std::optional<qint64> reportExportType);

    // The answer key of a report kind's data object: 0 "balance_sheet", 1 "profit_and_loss",
    // 2 "cash_flow", 3 "sales_by_customers"; null for any other type.
    static QString answerKeyOfReportType(qint64 reportType);

    // The answer "path" of a cash-flow export as the path of the download that follows: every
    // "/api/" removed. The download carries the session token, so the result may only be a
    // relative path below the signed-in base address: none when what is left names a scheme
    // or host, holds "//", "..", a backslash or control characters, or starts with "/". The
    // empty result stands for the base address itself.
    static std::optional<QString> exportFilePath(const QString& answerPath);

private:
    explicit ReportService(Case kind) : case_(kind) {}

    Case case_;
    qint64 reportType_ = 0;
    QString filePath_;  // exportFile
    QString address_;   // exportReportDetail
    std::optional<QJsonObject> query_;
};
