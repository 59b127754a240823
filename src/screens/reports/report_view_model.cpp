/*
 * Sends the report requests and turns their answers into filled records, lists, addresses or
 * downloaded files. A request method pairs a success handler, which mostly hands the answer to a
 * static read function, with a failure handler that passes on an empty result and the error.
 * Because the read functions need no network, they can be called directly with an answer. The two
 * exports are chains: the first answer yields a path or an address, and a second request downloads
 * the file. Completions may be empty, so they are tested before they are called.
 */
#include "screens/reports/report_view_model.h"

#include "models/enum_util.h"
#include "models/json_node.h"
#include "models/record_reading.h"
#include "models/report.h"
#include "models/report_cash_flow.h"
#include "models/report_cash_flow_layout.h"
#include "models/report_group.h"
#include "services/answer_reading.h"
#include "services/network_service.h"
#include "services/report_service.h"
#include "services/tag_web_service.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

namespace {

// Turns a completion into a failure handler that reports a default-constructed result beside the
// error: an empty optional, a null pointer or an empty QUrl, depending on Result. The completion
// is captured by copy because the handler runs after the calling method has returned.
template <typename Result>
NetworkService::Failure failureTo(const ReportViewModel::Completion<Result>& completion)
{
    return [completion](const platform::Error& error) {
        if (completion)
            completion(Result(), error);
    };
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading the answers
// ---------------------------------------------------------------------------

void ReportViewModel::readReportGroupAnswer(const QJsonValue& answer, const Completion<ReportGroups>& completion)
{
    // Calling toObject() on a value that is not an object gives an empty object, so both lookups
    // can run before the shape of the answer is checked. The combined test below then rejects a
    // wrong shape at any level with one error.
    const QJsonValue credentials = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("report_credentials"));
    const QJsonValue groups = NSDictionaryExt::valueForKey(credentials.toObject(), QStringLiteral("report"));
    // The array is parsed only after its elements are known to be objects; otherwise `read` stays
    // empty, which the next test treats as a malformed answer.
    const auto read = AnswerReading::isArrayOfObjects(groups) ? ReportGroup::initReadableWithArray(groups) : std::nullopt;
    if (!answer.isObject() || !credentials.isObject() || !read) {
        if (completion)
            completion(ReportGroups(), AnswerReading::invalidResponseFormat());
        return;
    }
    if (completion)
        completion(*read, std::nullopt);
}

void ReportViewModel::readCashFlowLayoutAnswer(const QJsonValue& answer, const Completion<CashFlowLayouts>& completion)
{
    if (!answer.isObject()) {
        if (completion)
            completion(CashFlowLayouts(), AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue layouts = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("list_layouts"));
    if (!completion)
        return;
    // Unlike the report menu, a missing or odd list is no error here: the completion gets an empty
    // optional and no error. A caller therefore has to test the result as well as the error before
    // using the layouts.
    if (AnswerReading::isArrayOfObjects(layouts))
        completion(ReportCashFlowLayout::initWithArray(layouts), std::nullopt);
    else
        completion(CashFlowLayouts(), std::nullopt);
}

void ReportViewModel::readCashFlowAnswer(const std::shared_ptr<ReportCashFlow>& target, const QJsonValue& answer,
                                         const Completion<std::shared_ptr<ReportCashFlow>>& completion)
{
    if (!answer.isObject()) {
        if (completion)
            completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const QJsonValue cashFlow = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("cash_flow"));
    // An object without a cash flow ends in a null record and no error, while an answer that is no
    // object at all is an error. In both cases `target` keeps the values it had.
    if (!cashFlow.isObject()) {
        if (completion)
            completion(nullptr, std::nullopt);
        return;
    }
    // The record is filled before the completion is tested, so the caller's object is updated even
    // when nobody asked to be told.
    target->setupDetailWithDictionary(cashFlow.toObject());
    if (completion)
        completion(target, std::nullopt);
}

std::optional<QString> ReportViewModel::exportPathOf(const QJsonValue& answer)
{
    const QJsonValue path = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("path"));
    if (!answer.isObject() || !path.isString())
        return std::nullopt;
    return ReportService::exportFilePath(path.toString());
}

void ReportViewModel::readReportDetailAnswer(const std::shared_ptr<Report>& target, const QJsonValue& answer,
                                             const Completion<std::shared_ptr<Report>>& completion)
{
    if (!answer.isObject()) {
        if (completion)
            completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    // The report's type selects the key its data is read from. A type without a key gives a null
    // string, which leaves `data` undefined and so ends as no report and no error, just like an
    // answer that lacks the key.
    const QString key = ReportService::answerKeyOfReportType(target->type);
    const QJsonValue data = key.isNull() ? QJsonValue() : answer.toObject().value(key);
    if (!data.isObject()) {
        if (completion)
            completion(nullptr, std::nullopt);
        return;
    }
    target->setupDetailWithDictionary(data.toObject());
    if (completion)
        completion(target, std::nullopt);
}

void ReportViewModel::readReportDetailAnswer(const std::shared_ptr<Report>& target,
                                             const RecordReading::JsonAnswer& answer,
                                             const Completion<std::shared_ptr<Report>>& completion)
{
    // Only the sales-by-customer type is read through nodes; for the others the answer is
    // converted to a Qt JSON value and goes through the other overload, so both routes give the
    // same outcomes.
    if (target->type != ReportTypeSalesCustomer) {
        readReportDetailAnswer(target, answer.value(), completion);
        return;
    }
    const RecordReading::Node root = answer.root();
    if (!root.isObject()) {
        if (completion)
            completion(nullptr, AnswerReading::invalidResponseFormat());
        return;
    }
    const RecordReading::Node data = root.member(ReportService::answerKeyOfReportType(target->type));
    if (!data.isObject()) {
        if (completion)
            completion(nullptr, std::nullopt);
        return;
    }
    // `answer` is only borrowed for this call, so the report is given a shared copy that it can
    // hold for as long as it needs to read further lines.
    target->setupSalesByCustomerDictionary(data, std::make_shared<const RecordReading::JsonAnswer>(answer));
    if (completion)
        completion(target, std::nullopt);
}

void ReportViewModel::readExportUrlAnswer(const QJsonValue& answer, const Completion<std::optional<QString>>& completion)
{
    const QJsonValue url = NSDictionaryExt::valueForKey(answer.toObject(), QStringLiteral("url"));
    // This reader fills no record, so without a completion there is nothing left to do.
    if (!completion)
        return;
    if (url.isString())
        completion(url.toString(), std::nullopt);
    else
        completion(std::nullopt, AnswerReading::invalidResponseFormat());
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

void ReportViewModel::getReportGroup(Completion<ReportGroups> completion) const
{
    // The handlers capture the completion but not `this`, and the reader is static, so the answer
    // can still be delivered after this view model is gone.
    NetworkService::shared().get(
        ReportService::getReportGroup(),
        [completion](const QJsonValue& answer) { readReportGroupAnswer(answer, completion); },
        failureTo(completion));
}

void ReportViewModel::getReportCashFlowLayout(Completion<CashFlowLayouts> completion) const
{
    NetworkService::shared().get(
        ReportService::getReportCashFlowLayout(),
        [completion](const QJsonValue& answer) { readCashFlowLayoutAnswer(answer, completion); },
        failureTo(completion));
}

void ReportViewModel::getReportCashFlow(const std::shared_ptr<ReportCashFlow>& report,
                                        Completion<std::shared_ptr<ReportCashFlow>> completion) const
{
    // One object serves both ends: the request is built from `target` and the answer is written
    // into it. The handler's captured pointer keeps it alive in between, also when a null report
    // was replaced by a default one.
    const auto target = report ? report : std::make_shared<ReportCashFlow>();
    NetworkService::shared().get(
        ReportService::getReportCashFlow(*target),
        [target, completion](const QJsonValue& answer) { readCashFlowAnswer(target, answer, completion); },
        failureTo(completion));
}

void ReportViewModel::exportReportCashFlow(const std::shared_ptr<ReportCashFlow>& report, qint64 reportExportType,
                                           Completion<QUrl> completion) const
{
    const ReportCashFlow fallback;
    // A weak pointer notices the end of this view model without prolonging its life: alive_ is the
    // owner, so the pointer expires when the view model is destroyed.
    const std::weak_ptr<const int> self = alive_;
    NetworkService::shared().get(
        ReportService::exportReportCashFlow(report ? *report : fallback, reportExportType),
        [self, completion](const QJsonValue& answer) {
            // Tested before the path is read, so no download starts for a view model that is gone.
            // Once the download has started this is not tested again, and its completion is called
            // regardless.
            if (self.expired())
                return;
            const std::optional<QString> filePath = exportPathOf(answer);
            if (!filePath) {
                // Also a path that would take the session token to an address of the answer's choosing.
                if (completion)
                    completion(QUrl(), AnswerReading::invalidResponseFormat());
                return;
            }
            exportFile(*filePath, completion);
        },
        [self, failed = failureTo(completion)](const platform::Error& error) {
            // `failed` already copes with an empty completion, so only the lifetime test is added
            // here.
            if (!self.expired())
                failed(error);
        });
}

void ReportViewModel::exportFile(const QString& path, Completion<QUrl> completion)
{
    NetworkService::shared().download(
        ReportService::exportFile(path),
        [completion](const QUrl& file) {
            if (completion)
                completion(file, std::nullopt);
        },
        failureTo(completion));
}

void ReportViewModel::getReportDetail(const std::shared_ptr<Report>& report,
                                      Completion<std::shared_ptr<Report>> completion) const
{
    const auto target = report ? report : std::make_shared<Report>();
    // The type is read here to choose the form of the request and again when the answer arrives.
    // If the opener changes the type of the shared report in between, the answer is looked up
    // under the new type's key.
    if (target->type == ReportTypeSalesCustomer) {
        // Its many customers are read from the answer's bytes.
        NetworkService::shared().getForReading(
            ReportService::getReportDetail(*target),
            [target, completion](const RecordReading::JsonAnswer& answer) {
                readReportDetailAnswer(target, answer, completion);
            },
            failureTo(completion));
        return;
    }
    NetworkService::shared().get(
        ReportService::getReportDetail(*target),
        [target, completion](const QJsonValue& answer) { readReportDetailAnswer(target, answer, completion); },
        failureTo(completion));
}

void ReportViewModel::getReportDetailExportURL(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                               Completion<std::optional<QString>> completion) const
{
    const Report fallback;
    NetworkService::shared().get(
        ReportService::getReportDetailExportURL(report ? *report : fallback, reportExportType),
        [completion](const QJsonValue& answer) { readExportUrlAnswer(answer, completion); },
        failureTo(completion));
}

void ReportViewModel::exportReportDetail(const std::shared_ptr<Report>& report, qint64 reportExportType,
                                         Completion<QUrl> completion) const
{
    // This goes through the virtual method, so an override of it also supplies the address here.
    // The handler needs no `this`, because the download step is static; unlike the cash-flow
    // export, the chain continues after the view model is gone.
    getReportDetailExportURL(report, reportExportType,
                             [completion](const std::optional<QString>& text,
                                                const std::optional<platform::Error>& error) {
                                 // A failed first request ends the chain: its error is passed on
                                 // with an empty file address and no download is sent.
                                 if (error) {
                                     if (completion)
                                         completion(QUrl(), error);
                                     return;
                                 }
                                 exportFileOfURL(text.value_or(QString()), completion);
                             });
}

void ReportViewModel::exportReportDetailWithURL(const QString& url, Completion<QUrl> completion) const
{
    exportFileOfURL(url, std::move(completion));
}

void ReportViewModel::exportFileOfURL(const QString& text, Completion<QUrl> completion)
{
    const QUrl url = RecordReading::linkFromText(text);
    // Text that gives no link is turned away before a request is made. Both the direct export and
    // the two-step one pass through here, so they share this check.
    if (url.isEmpty()) {
        if (completion)
            completion(QUrl(), AnswerReading::invalidResponseFormat());
        return;
    }
    exportFileFromRawString(url, std::move(completion));
}

void ReportViewModel::exportFileFromRawString(const QUrl& url, Completion<QUrl> completion)
{
    NetworkService::shared().downloadFromRawString(
        ReportService::exportReportDetail(url),
        [completion](const QUrl& file) {
            if (completion)
                completion(file, std::nullopt);
        },
        failureTo(completion));
}

void ReportViewModel::getTagOnPage(qint64 page, const QString& keyword, Completion<Tags> completion) const
{
    // The tag service reports its failure code as a separate argument, so failureTo does not fit
    // and the handler is written out, folding the code into the error. On success a page without
    // tags is a present but empty list, whereas a failure gives an empty optional.
    TagWebService::sharedInstance().getTagOnPage(
        page, keyword,
        [completion](const QList<std::shared_ptr<TransactionTag>>& tags) {
            if (completion)
                completion(tags, std::nullopt);
        },
        [completion](const platform::Error& error, int code) {
            if (completion)
                completion(Tags(), error.withCode(code));
        });
}
