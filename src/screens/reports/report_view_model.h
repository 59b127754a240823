#pragma once

#include "platform/error.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Report;
class ReportCashFlow;
class ReportCashFlowLayout;
class ReportGroup;
class TransactionTag;
namespace RecordReading {
class JsonAnswer;
}

// The report screens' client of the report requests (ReportService through
// NetworkService::shared()). Each operation sends one request (the exports two) and calls its
// completion once, with a result or an error, on the main thread; a 403 answer calls nothing
// (the session ends). The records given are filled in place. A malformed answer is ErrorUtil's
// "Invalid Response Format" with code 200. Its operations are virtual so that a test can hand the
// screen a fake; screens guard their completions (platform::ui::guarded), so that an answer for a
// screen that is gone does nothing. The cash-flow export's answer is dropped as well once this
// view model itself is gone.
class ReportViewModel {
public:
    template <typename Result>
    using Completion = std::function<void(const Result& result, const std::optional<platform::Error>& error)>;
    using ReportGroups = std::optional<QList<std::shared_ptr<ReportGroup>>>;
    using CashFlowLayouts = std::optional<QList<std::shared_ptr<ReportCashFlowLayout>>>;
    using Tags = std::optional<QList<std::shared_ptr<TransactionTag>>>;

    ReportViewModel() = default;
    virtual ~ReportViewModel() = default;
    ReportViewModel(const ReportViewModel&) = delete;
    ReportViewModel& operator=(const ReportViewModel&) = delete;

    // The groups of "report_credentials" "report" (possibly none); a missing or malformed
    // menu is an error.
    virtual void getReportGroup(Completion<ReportGroups> completion) const;
    // The layouts of "list_layouts"; no list and no error when it is missing or not a list of objects.
    virtual void getReportCashFlowLayout(Completion<CashFlowLayouts> completion) const;
    // Fills the record from "cash_flow" and hands it back; no record and no error without it.
    virtual void getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report,
                                   Completion<std::shared_ptr<ReportCashFlow>> completion) const;
    // Asks for the export, then downloads the answer's "path" (every "/api/" removed) below the
    // signed-in base address with the service headers; the local file. A path that is not a
    // plain relative path (ReportService::exportFilePath) is never requested: the malformed-
    // answer error instead. The answer is held against this view model: once it is gone, the
    // answer (or failure) of the export request does nothing and the completion is not called.
    virtual void exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                                      Completion<QUrl> completion) const;
    // Fills the report from the object under its kind's key and hands it back; no report and
    // no error without it (and for a type outside 0 to 3).
    virtual void getReportDetail(const std::shared_ptr<Report>& report,
                                 Completion<std::shared_ptr<Report>> completion) const;
    // The answer's "url" text.
    virtual void getReportDetailExportURL(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                          Completion<std::optional<QString>> completion) const;
    // The file of an export address as the service answered it (a full address, downloaded
    // without service headers); an address that is no web link is the malformed-answer error.
    virtual void exportReportDetailWithURL(const QString& url, Completion<QUrl> completion) const;
    // The export address, then its file (a full address, downloaded without service headers).
    virtual void exportReportDetail(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                    Completion<QUrl> completion) const;

    // One page of the company's tags whose names match `keyword` (TagWebService: 20 a page);
    // the failure carries the request's code.
    virtual void getTagOnPage(qint64 page, const QString& keyword, Completion<Tags> completion) const;

    // The reading steps of the answers (what the requests' success blocks receive), free of the
    // network. The record readers fill `target` in place.
    static void readReportGroupAnswer(const QJsonValue& answer, const Completion<ReportGroups>& completion);
    static void readCashFlowLayoutAnswer(const QJsonValue& answer, const Completion<CashFlowLayouts>& completion);
    static void readCashFlowAnswer(const std::shared_ptr<ReportCashFlow>& target, const QJsonValue& answer,
                                   const Completion<std::shared_ptr<ReportCashFlow>>& completion);
    // The file path to download of an export answer; none when its "path" is missing or not a
    // plain relative path.
    static std::optional<QString> exportPathOf(const QJsonValue& answer);
    static void readReportDetailAnswer(const std::shared_ptr<Report>& target, const QJsonValue& answer,
                                       const Completion<std::shared_ptr<Report>>& completion);
    // The same from the answer's bytes: a sales-by-customer report is read in place and keeps the
    // answer for the lines it reads when they are first asked for; any other report reads the
    // answer's Qt JSON value.
    static void readReportDetailAnswer(const std::shared_ptr<Report>& target, const RecordReading::JsonAnswer& answer,
                                       const Completion<std::shared_ptr<Report>>& completion);
    static void readExportUrlAnswer(const QJsonValue& answer, const Completion<std::optional<QString>>& completion);

private:
    static void exportFile(const QString& path, Completion<QUrl> completion);
    static void exportFileFromRawString(const QUrl& url, Completion<QUrl> completion);
    static void exportFileOfURL(const QString& text, Completion<QUrl> completion);

    // Outlived by the cash-flow export's answer handler, which holds it weakly.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};
