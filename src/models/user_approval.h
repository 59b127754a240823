#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// One approver who has approved a stage of a document's approval, with the time of it.
class UserApproval {
public:
    QString approvalName;        // "approver_name"; "" unless a text
    QString approvalDateString;  // "approve_date" as sent; "" unless a text

    static std::shared_ptr<UserApproval> initWithDictionary(const QJsonObject& dictionary);
    // The "approved_by" list: objects only, and only those with both a name and a date.
    static QList<std::shared_ptr<UserApproval>> initWithArray(const QJsonValue& array);
};
