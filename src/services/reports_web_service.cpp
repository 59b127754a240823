/*
 * Sends the report requests as GETs through jwtManager and turns each answer into model objects, a
 * text or a downloaded file for the caller's block. Paths come mostly from ReportService
 * endpoints, while the queries are built here by reportQuery and cashFlowQuery. Where a report
 * record is handed back, the callback shares its ownership, so it stays alive until the answer
 * arrives, and any reading into it is finished before onSuccess runs. The cash-flow export takes
 * two requests in a row: the first answer names a path, which is checked and then downloaded.
 */
#include "services/reports_web_service.h"

#include "models/enum_util.h"
#include "models/record_reading.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_filter.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_filter.h"
#include "models/report_group.h"
#include "platform/clock.h"
#include "services/error_util.h"
#include "services/report_service.h"

void ReportsWebService::getReportOnSuccess(GroupsBlock onSuccess, FailureBlock onFailure) const
{
    // onSuccess is moved because only the callback uses it; onFailure is copied because both the
    // callback and request() need it.
    request(jwtManager(), Method::Get, ReportService::getReportGroup().path(), std::nullopt,
            [onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                // toObject() gives an empty object when the value is missing or of another kind,
                // so the lookup of "report" can still run.
                const QJsonObject credentials =
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("report_credentials")).toObject();
                const auto groups = ReportGroup::initReadableWithArray(
                    NSDictionaryExt::arrayValueForKey(credentials, QStringLiteral("report")));
                // The request itself succeeded but its rows could not be read, so the failure is
                // reported with the status 200.
                if (!groups) {
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                if (onSuccess)
                    onSuccess(*groups);
            },
            onFailure);
}

void ReportsWebService::getReportDetail(const std::shared_ptr<Report>& report, ReportBlock onSuccess,
                                        FailureBlock onFailure) const
{
    // The range test relies on the four detail types being numbered 0 to 3 without a gap. It also
    // ensures that path() and answerKeyOfReportType, used below, both have an entry for the type.
    if (!report || report->type < ReportTypeBalanceSheet || report->type > ReportTypeSalesCustomer)
        return;
    // Only the path is taken from the endpoint. The query it builds through toParam is dropped,
    // because this layer sends reportQuery instead.
    const QString path = ReportService::getReportDetail(*report).path();
    request(jwtManager(), Method::Get, path, reportQuery(*report, true, std::nullopt, platform::Clock::now()),
            [report, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                // The type is read again when the answer arrives, so it must not be changed while
                // the request is running; otherwise the data would be looked up under another
                // type's key.
                report->setupDetailWithDictionary(
                    NSDictionaryExt::dictionaryValueForKey(answer, ReportService::answerKeyOfReportType(report->type)).toObject());
                if (onSuccess)
                    onSuccess(report);
            },
            std::move(onFailure));
}

void ReportsWebService::getNewReportDetail(const std::shared_ptr<Report>& report, ReportBlock onSuccess,
                                           FailureBlock onFailure) const
{
    // Takes exactly the type that getReportDetail turns away, so a caller has to choose between
    // the two methods by type.
    if (!report || report->type != ReportTypeNewCashFlow)
        return;
    // The answer's content is not read: onSuccess tells only that the request succeeded.
    request(jwtManager(), Method::Get, QStringLiteral("v2/cash_flow"),
            reportQuery(*report, false, std::nullopt, platform::Clock::now()),
            [report, onSuccess = std::move(onSuccess)](const QJsonObject&) {
                if (onSuccess)
                    onSuccess(report);
            },
            std::move(onFailure));
}

void ReportsWebService::getReportDetailExportURL(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                                 TextBlock onSuccess, FailureBlock onFailure) const
{
    // A null report is replaced by a default one. A reference to a local is enough, since the path
    // and query are finished before this method returns and the callback does not capture it.
    const Report fallback;
    const Report& target = report ? *report : fallback;
    const QString path = ReportService::getReportDetailExportURL(target, reportExportType).path();
    // Passing false gives a sales-by-customer report the account depth and tag keys here, not the
    // transaction type and customer keys of the data request.
    request(jwtManager(), Method::Get, path, reportQuery(target, false, reportExportType, platform::Clock::now()),
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                if (onSuccess)
                    onSuccess(RecordReading::textForKey(answer, QStringLiteral("url")));
            },
            std::move(onFailure));
}

void ReportsWebService::exportReportDetailWithURL(const QString& urlString, FileBlock onSuccess,
                                                  FailureBlock onFailure) const
{
    downloadFileFromRawURLString(urlString, std::move(onSuccess), std::move(onFailure));
}

void ReportsWebService::getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, CashFlowBlock onSuccess,
                                          FailureBlock onFailure) const
{
    const auto target = report ? report : std::make_shared<ReportCashFlow>();
    request(jwtManager(), Method::Get, ReportService::getReportCashFlow(*target).path(),
            cashFlowQuery(*target, std::nullopt),
            [target, onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                target->setupDetailWithDictionary(
                    NSDictionaryExt::dictionaryValueForKey(answer, QStringLiteral("cash_flow")).toObject());
                if (onSuccess)
                    onSuccess(target);
            },
            std::move(onFailure));
}

void ReportsWebService::getReportCashFlowLayoutOnSuccess(LayoutsBlock onSuccess, FailureBlock onFailure) const
{
    request(jwtManager(), Method::Get, ReportService::getReportCashFlowLayout().path(), std::nullopt,
            [onSuccess = std::move(onSuccess)](const QJsonObject& answer) {
                const auto layouts = ReportCashFlowLayout::initWithArray(
                    NSDictionaryExt::arrayValueForKey(answer, QStringLiteral("list_layouts")));
                if (onSuccess)
                    onSuccess(layouts);
            },
            std::move(onFailure));
}

void ReportsWebService::exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                                             FileBlock onSuccess, FailureBlock onFailure) const
{
    const ReportCashFlow fallback;
    const ReportCashFlow& target = report ? *report : fallback;
    // The callback captures this to start the download, so the service must still exist when the
    // first answer arrives. A failure of either request reaches the same onFailure.
    request(jwtManager(), Method::Get, QStringLiteral("v2/cash_flow"), cashFlowQuery(target, reportExportType),
            [this, onSuccess = std::move(onSuccess), onFailure](const QJsonObject& answer) {
                const std::optional<QString> path =
                    ReportService::exportFilePath(RecordReading::textForKey(answer, QStringLiteral("path")));
                // Only a missing value means refusal. An empty path is a value and goes on to the
                // download.
                if (!path) {
                    // The download would carry the session token: never to an address the answer chose.
                    if (onFailure)
                        onFailure(ErrorUtil::invalidFormatError(), 200);
                    return;
                }
                downloadFileFromRelativeURLString(*path, std::nullopt, onSuccess, onFailure);
            },
            onFailure);
}

// Builds the query in layers: fixed keys, the export type, the keys that depend on the report
// type, then the dates. The current time is a parameter, so the result depends only on the
// arguments.
QJsonObject ReportsWebService::reportQuery(const Report& report, bool salesByCustomerBranch,
                                           std::optional<qint64> reportExportType, const QDateTime& now)
{
    const ReportFilter fallback;
    const ReportFilter& filter = report.filter ? *report.filter : fallback;

    // "compare" and "period" are "none" whatever the filter holds; the chosen period is sent as
    // the dates added at the end.
    QJsonObject query{
        {QStringLiteral("compare"), QStringLiteral("none")},
        {QStringLiteral("period"), QStringLiteral("none")},
        {QStringLiteral("compare_type"), EnumUtil::stringForReportFilterCompareType(filter.compareType)},
    };
    if (reportExportType)
        query.insert(QStringLiteral("export_type"), EnumUtil::stringForReportExportType(*reportExportType));
    // Both conditions must hold, so a sales-by-customer report with the flag off takes the other
    // branch.
    if (salesByCustomerBranch && report.type == ReportTypeSalesCustomer) {
        const qint64 kind = filter.transactionType;
        // For a transaction type other than these three the key is left out. The type is sent as
        // text, not as a number.
        if (kind == TransactionTypeSalesInvoice || kind == TransactionTypeSalesOrder || kind == TransactionTypeSalesQuote)
            query.insert(QStringLiteral("transaction_type_id"), QString::number(kind));
        if (!filter.customers.isEmpty())
            query.insert(QStringLiteral("person_id"), filter.customerIDs());
    } else {
        // An unset depth counts as 0, and anything below 1 is sent as the text "none"; a depth of
        // 3 is sent as the number 3.
        const qint64 depth = filter.accountDepth.value_or(0);
        query.insert(QStringLiteral("account_depth"), depth < 1 ? QJsonValue(QStringLiteral("none")) : QJsonValue(depth));
        if (report.type != ReportTypeBalanceSheet) {
            query.insert(QStringLiteral("tag_logic"), EnumUtil::stringForReportFilterMethod(filter.method));
            query.insert(QStringLiteral("tag_ids"), filter.tagIDs());
        }
    }
    // This is a copy, so clearing its start below leaves the report's filter as it was.
    Report::Period period = Report::periodOfFilter(filter, now);
    // A custom balance sheet sends its end date alone.
    if (filter.compareType == ReportFilterCompareTypeCustom && report.type == ReportTypeBalanceSheet)
        period.start = QDateTime();
    // An invalid date means no key. A custom balance sheet with a period from 01/01/2024 to
    // 31/01/2024 therefore sends only "end_date" as "31/01/2024".
    if (period.start.isValid())
        query.insert(QStringLiteral("start_date"), Report::serviceDateText(period.start));
    if (period.end.isValid())
        query.insert(QStringLiteral("end_date"), Report::serviceDateText(period.end));
    return query;
}

// Uses the same keys as ReportService::cashFlowQuery, but takes the texts for the comparison, tag
// method and export type from EnumUtil. A key added to one of the two does not appear in the
// other.
QJsonObject ReportsWebService::cashFlowQuery(const ReportCashFlow& report, std::optional<qint64> reportExportType)
{
    const std::shared_ptr<ReportCashFlowFilter> filter =
        report.filter ? report.filter : std::make_shared<ReportCashFlowFilter>();
    QJsonObject query{
        {QStringLiteral("compare_type"), EnumUtil::stringForReportFilterCompareType(filter->compareType)},
        {QStringLiteral("tag_logic"), EnumUtil::stringForReportFilterMethod(filter->method)},
        {QStringLiteral("tag_ids"), filter->tagIDs()},
    };
    if (filter->cashFlowLayout && !filter->cashFlowLayout->ID.isEmpty())
        query.insert(QStringLiteral("templateId"), filter->cashFlowLayout->ID);
    // The dates are the filter's own. Unlike reportQuery, no period is worked out from the current
    // time.
    if (filter->startDate.isValid())
        query.insert(QStringLiteral("start_date"), Report::serviceDateText(filter->startDate));
    if (filter->endDate.isValid())
        query.insert(QStringLiteral("end_date"), Report::serviceDateText(filter->endDate));
    if (reportExportType) {
        query.insert(QStringLiteral("show_account"), QStringLiteral("true"));
        query.insert(QStringLiteral("export_type"), EnumUtil::stringForReportExportType(*reportExportType));
    }
    return query;
}
