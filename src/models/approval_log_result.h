#pragma once

#include <QJsonObject>
#include <QList>

#include <memory>

class ApprovalLogObject;

// The approval log of one document: its stages and the stage pending now.
class ApprovalLogResult {
public:
    QList<std::shared_ptr<ApprovalLogObject>> approvalLogs;  // "approval_logs"
    qint64 currentStep = -1;  // "current_step" when an integer number; -1: every stage is approved

    // The whole approval-log answer.
    static std::shared_ptr<ApprovalLogResult> initWithDictionary(const QJsonObject& dictionary);
};
