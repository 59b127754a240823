#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class AccountTotal;
class ChartOfAccount;
class ReportFilter;
class SaleCustomerReport;
namespace RecordReading {
class JsonAnswer;
class Node;
}

// One report of the report section: first an entry of the report menu (names and kind), then
// filled in place with the figures of one report answer (balance sheet, profit and loss, cash
// flow of the first resource, or sales by customer). Amounts stay the service's display texts.
class Report {
public:
    Report() = default;
    Report(const Report&) = default;
    Report& operator=(const Report&) = default;
    virtual ~Report() = default;

    qint64 key = 0;     // menu entry "key"
    QString nameID;     // menu entry "id": the Indonesian title
    QString nameEN;     // menu entry "en": the English title, which decides `type`
    qint64 type = 0;    // ReportType
    std::shared_ptr<ReportFilter> filter;  // present on every report made from a menu entry
    QString reportDateStr;   // header "report_date" ("start_date" for the cash flow)
    QString currencyFormat;  // header "currency_format" ("currency" for the cash flow)
    // The account groups and totals, keyed by chartOfAccountKeyWithEnum / chartOfAccountTotalKeyWithEnum.
    QMap<QString, std::shared_ptr<ChartOfAccount>> chartOfAccounts;
    QMap<QString, std::shared_ptr<AccountTotal>> chartOfAccountsTotal;
    std::shared_ptr<AccountTotal> grossProfit;       // profit and loss
    std::shared_ptr<AccountTotal> netCashMovement;   // cash flow
    std::shared_ptr<SaleCustomerReport> reportCustomer;  // sales by customer

    // The reports of the menu entries, in order; entries that give no report are left out.
    static QList<std::shared_ptr<Report>> initWithArray(const QJsonValue& array);
    // A menu entry ("key", "id", "en") with a new filter; none unless "en" is exactly one of
    // the four report titles the app shows.
    static std::shared_ptr<Report> initWithDictionary(const QJsonObject& dictionary);
    // A report of the type with a reset filter, not from the menu; none for 3 and any value
    // outside 0 to 4.
    static std::shared_ptr<Report> initSimpleReportWithType(qint64 type);

    // A new record of the same kind with the same values (the filter, groups and totals shared).
    virtual std::shared_ptr<Report> copy() const { return std::make_shared<Report>(*this); }

    // `nameID` when the app language is "id", else `nameEN`.
    QString name() const;

    // Fills the record from the report object of an answer, by `type` (0 to 3); any other
    // type leaves it unchanged.
    void setupDetailWithDictionary(const QJsonObject& dictionary);
    virtual void setupBalanceSheetWithDictionary(const QJsonObject& dictionary);
    void setupProfitLossWithDictionary(const QJsonObject& dictionary);
    void setupCashFlowWithDictionary(const QJsonObject& dictionary);
    void setupSalesByCustomerDictionary(const QJsonObject& dictionary);
    // The same from the report object of an answer read from its bytes, which `answer` keeps
    // for the lines the report reads when they are first asked for.
    void setupSalesByCustomerDictionary(const RecordReading::Node& dictionary,
                                        const std::shared_ptr<const RecordReading::JsonAnswer>& answer);

    // The group of a ChartOfAccountEnum value (0 to 16) and the total of a position (0 to 8);
    // none when not filled or out of range.
    std::shared_ptr<ChartOfAccount> chartOfAccountWithEnum(qint64 value) const;
    std::shared_ptr<AccountTotal> chartOfAccountTotalWithEnum(qint64 value) const;

    // The query of a report request from the filter: "compare", "period", "compare_type", the
    // period's "start_date" and "end_date" ("dd/MM/yyyy") and the keys of the report's kind;
    // with an export type also "export_type" (not for sales by customer). Dates are worked out
    // from `now` (the current moment by default). A report without filter reads a new one.
    QJsonObject toParam(std::optional<qint64> reportExportType) const;
    QJsonObject toParam(std::optional<qint64> reportExportType, const QDateTime& now) const;

    // The first and last date of a filter's period, from its compare type and `now`; custom
    // takes the filter's own dates. Invalid dates where the period has none.
    struct Period {
        QDateTime start;
        QDateTime end;
    };
    static Period periodOfFilter(const ReportFilter& filter, const QDateTime& now);
    // A date as the service reads it: "dd/MM/yyyy".
    static QString serviceDateText(const QDateTime& date);
};
