#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class UserApproval;

// One stage of a document's approval: its rule, the approvers who approved it and the
// approvers it waits for. Values of another JSON kind than expected keep the defaults.
class ApprovalLogObject {
public:
    qint64 step = 0;                                 // "step", an integer number
    QString ruleOperator;                            // "operator"
    QList<std::shared_ptr<UserApproval>> approvedBy;  // "approved_by"
    QList<qint64> currentApproverIds;                // "current_approver_ids": all integers, else empty
    QStringList currentApprovers;                    // "current_approvers": all texts, else empty

    static std::shared_ptr<ApprovalLogObject> initWithDictionary(const QJsonObject& dictionary);
    // The "approval_logs" list: objects only, without the stages whose step is 0.
    static QList<std::shared_ptr<ApprovalLogObject>> initWithArray(const QJsonValue& array);

    // An either-of stage: the operator contains "any" in any letter case.
    bool isOperatorOr() const;
};
