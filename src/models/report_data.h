#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

class Account;

// One node of the cash-flow report's data tree: an activity (the top level: operating,
// investing, financing), or a line inside it with the accounts behind it.
class ReportData {
public:
    qint64 type = 0;
    QString balanceStr;  // element 0 of "balance" as display text; null when the list is empty
    QList<std::shared_ptr<ReportData>> dataList;  // child nodes in answer order
    QString group;
    QString label;
    QList<std::shared_ptr<Account>> accountList;

    // Never none; children are read to the depth the answer has.
    static std::shared_ptr<ReportData> initWithDictionary(const QJsonObject& dictionary);
    // One node per object of the list, in order; other elements and non-lists give none.
    static QList<std::shared_ptr<ReportData>> initWithArray(const QJsonValue& array);
};
