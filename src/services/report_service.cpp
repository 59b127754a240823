/*
 * Describes report requests as small value objects and sends nothing itself. A static factory
 * picks the case and stores what that case needs (a query, a report type, a file path or a full
 * address), and the overrides baseCore, path, body and headers answer from those stored fields and
 * the signed-in settings in Helper. The query is worked out inside the factory, so a later change
 * to the report's filter does not reach an endpoint already made. answerKeyOfReportType and
 * exportFilePath belong to the other end of the exchange: they help the caller read an answer.
 */
#include "services/report_service.h"

#include "models/enum_util.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "services/helper.h"

ReportService ReportService::exportReportCashFlow(const ReportCashFlow& report, qint64 reportExportType)
{
    ReportService endpoint(Case::exportReportCashFlow);
    endpoint.query_ = cashFlowQuery(report, reportExportType);
    return endpoint;
}

ReportService ReportService::getReportCashFlow(const ReportCashFlow& report)
{
    ReportService endpoint(Case::getReportCashFlow);
    endpoint.query_ = cashFlowQuery(report, std::nullopt);
    return endpoint;
}

// Stores the path as given. The checks on a path taken from an answer are made in exportFilePath,
// not here.
ReportService ReportService::exportFile(const QString& path)
{
    ReportService endpoint(Case::exportFile);
    endpoint.filePath_ = path;
    return endpoint;
}

ReportService ReportService::getReportDetail(const Report& report)
{
    ReportService endpoint(Case::getReportDetail);
    // The endpoint keeps no reference to the report, so the type is copied for path() to choose by
    // later.
    endpoint.reportType_ = report.type;
    endpoint.query_ = report.toParam(std::nullopt);
    return endpoint;
}

ReportService ReportService::getReportDetailExportURL(const Report& report, qint64 reportExportType)
{
    ReportService endpoint(Case::getReportDetailExportURL);
    endpoint.reportType_ = report.type;
    endpoint.query_ = report.toParam(reportExportType);
    return endpoint;
}

ReportService ReportService::exportReportDetail(const QUrl& url)
{
    ReportService endpoint(Case::exportReportDetail);
    // Fully encoded text keeps the percent escapes, so a "%20" in the address is still "%20" when
    // path() returns it.
    endpoint.address_ = url.toString(QUrl::FullyEncoded);
    return endpoint;
}

ReportService ReportService::getReportGroup()
{
    return ReportService(Case::getReportGroup);
}

ReportService ReportService::getReportCashFlowLayout()
{
    return ReportService(Case::getReportCashFlowLayout);
}

QString ReportService::baseCore() const
{
    // path() already returns a whole address for this case, so nothing may be put in front of it.
    if (case_ == Case::exportReportDetail)
        return QStringLiteral("");
    return Helper::getSignedInBaseCore();
}

QString ReportService::path() const
{
    switch (case_) {
    case Case::exportReportCashFlow:
    case Case::getReportCashFlow:
        return QStringLiteral("v2/cash_flow");
    case Case::exportFile:
        return filePath_;
    case Case::exportReportDetail:
        return address_;
    case Case::getReportDetail:
        switch (reportType_) {
        case ReportTypeBalanceSheet:
            return QStringLiteral("v1/balance_sheet");
        case ReportTypeProfitLoss:
            return QStringLiteral("v1/profit_and_loss");
        case ReportTypeCashFlow:
            return QStringLiteral("v1/cash_flow");
        case ReportTypeSalesCustomer:
            return QStringLiteral("v1/sales_by_customers");
        default:
            return QStringLiteral("");
        }
    case Case::getReportDetailExportURL:
        // Sales by customer has no entry here: type 3 gives "v1/sales_by_customers" for the data
        // request but "" for the export address.
        switch (reportType_) {
        case ReportTypeBalanceSheet:
            return QStringLiteral("v1/balance_sheet/export");
        case ReportTypeProfitLoss:
            return QStringLiteral("v1/profit_and_loss/export");
        case ReportTypeCashFlow:
            return QStringLiteral("v1/cash_flow/export");
        default:
            return QStringLiteral("");
        }
    case Case::getReportGroup:
        return QStringLiteral("v1/reports/menu");
    case Case::getReportCashFlowLayout:
        return QStringLiteral("v2/cash_flow/list_layout");
    }
    return QStringLiteral("");
}

std::optional<QJsonObject> ReportService::body() const
{
    // Stays without a value for the cases whose factory sets no query: the two file transfers, the
    // menu and the layout list.
    return query_;
}

std::optional<EndpointHeaders> ReportService::headers() const
{
    return Helper::getHeaderEnpoint();
}

QJsonObject ReportService::cashFlowQuery(const ReportCashFlow& report, std::optional<qint64> reportExportType)
{
    const std::shared_ptr<ReportCashFlowFilter> filter =
        report.filter ? report.filter : std::make_shared<ReportCashFlowFilter>();
    QJsonObject query;
    if (filter->cashFlowLayout && !filter->cashFlowLayout->ID.isEmpty())
        query.insert(QStringLiteral("templateId"), filter->cashFlowLayout->ID);
    query.insert(QStringLiteral("tag_logic"), filter->method);
    query.insert(QStringLiteral("tag_ids"), filter->tagIDs());
    if (filter->startDate.isValid())
        query.insert(QStringLiteral("start_date"), Report::serviceDateText(filter->startDate));
    if (filter->endDate.isValid())
        query.insert(QStringLiteral("end_date"), Report::serviceDateText(filter->endDate));
    query.insert(QStringLiteral("compare_type"), filter->compareType);
    // The optional is both switch and value: when set, it adds the two export keys. "show_account"
    // goes out as the text "true", not as a JSON boolean.
    if (reportExportType) {
        query.insert(QStringLiteral("show_account"), QStringLiteral("true"));
        query.insert(QStringLiteral("export_type"), Helper::getExportType(*reportExportType));
    }
    return query;
}

QString ReportService::answerKeyOfReportType(qint64 reportType)
{
    switch (reportType) {
    case ReportTypeBalanceSheet:
        return QStringLiteral("balance_sheet");
    case ReportTypeProfitLoss:
        return QStringLiteral("profit_and_loss");
    case ReportTypeCashFlow:
        return QStringLiteral("cash_flow");
    case ReportTypeSalesCustomer:
        return QStringLiteral("sales_by_customers");
    default:
        return QString();
    }
}

std::optional<QString> ReportService::exportFilePath(const QString& answerPath)
{
    QString path = answerPath;
    // Removal comes before the checks, so they see the text that would really be requested:
    // "/api/v1/a.pdf" becomes "v1/a.pdf", while "/api//x" becomes "/x" and is refused below for
    // its leading slash.
    path.remove(QStringLiteral("/api/"));
    // Nothing left: the signed-in base address itself.
    if (path.isEmpty())
        return path;

    // The text and its percent-decoded form must both read as a plain relative path.
    const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
    // Testing both forms catches escaped text: "%2e%2e/x" holds no ".." as written but decodes to
    // "../x". The ".." test looks anywhere in the text, so a file name such as "a..b.pdf" is
    // refused too.
    for (const QString& form : {path, decoded}) {
        if (form.startsWith(QLatin1Char('/')) || form.contains(QLatin1String("//")) ||
            form.contains(QLatin1String("..")) || form.contains(QLatin1Char('\\')))
            return std::nullopt;
        for (const QChar c : form) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
        }
    }
    // This catches what the text tests let through, such as "https:x", which has no "//" but does
    // name a scheme. Strict mode makes malformed text invalid instead of repairing it.
    const QUrl url(path, QUrl::StrictMode);
    if (!url.isValid() || !url.isRelative() || !url.scheme().isEmpty() || !url.authority().isEmpty())
        return std::nullopt;
    // The path is returned still encoded; the decoded form served only for testing.
    return path;
}
