#pragma once

#include <QString>
#include <QtGlobal>

// What a report view (balance sheet, profit and loss, cash flow) asks the report detail screen
// about the accounts of one group. A group is a ChartOfAccountEnum value (utils/service_codes.h),
// a row an index in that group's account list; the answers read the report as it is now.
class ReportDetailDataSource {
public:
    virtual ~ReportDetailDataSource() = default;
    virtual qint64 numberOfAccountsAtCOA(qint64 coa) = 0;
    // The account's number and name joined by one blank.
    virtual QString titleOfAccountsAtCOA(qint64 coa, qint64 index) = 0;
    // The account's amount as the service wrote it.
    virtual QString valueOfAccountsAtCOA(qint64 coa, qint64 index) = 0;
    // The account's depth in the account tree.
    virtual qint64 indentOfAccountsAtCOA(qint64 coa, qint64 index) = 0;
};

// What a report view tells the report detail screen.
class ReportDetailDelegate {
public:
    virtual ~ReportDetailDelegate() = default;
    // An export was chosen: a ReportExportType (0 CSV, 1 spreadsheet, 2 PDF).
    virtual void reportShouldExportWithType(qint64 reportExportType) = 0;
    virtual void reportDidClickAccountAtCOA(qint64 coa, qint64 index) = 0;
};
