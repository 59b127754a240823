// The readers of the approval log: a value is taken only when it has the expected JSON kind.
#include "models/approval_log_object.h"
#include "models/approval_log_result.h"
#include "models/user_approval.h"

#include "models/record_reading.h"
#include "utils/nsdictionary_ext.h"

#include <QJsonArray>

#include <optional>

namespace {

// A missing key, a null, a number or a nested object gives "", so callers need only isEmpty() to
// find out that nothing usable was sent.
QString textOrEmpty(const QJsonObject& dictionary, const QString& key)
{
    const QJsonValue value = dictionary.value(key);
    return value.isString() ? NSDictionaryExt::textReading(value) : QStringLiteral("");
}

// toArray() turns anything that is not a list into an empty one, so callers loop over the result
// without testing it first.
QJsonArray listOf(const QJsonObject& dictionary, const QString& key)
{
    return NSDictionaryExt::arrayValueForKey(dictionary, key).toArray();
}

}  // namespace

std::shared_ptr<UserApproval> UserApproval::initWithDictionary(const QJsonObject& dictionary)
{
    auto approval = std::make_shared<UserApproval>();
    approval->approvalName = textOrEmpty(dictionary, QStringLiteral("approver_name"));
    approval->approvalDateString = textOrEmpty(dictionary, QStringLiteral("approve_date"));
    return approval;
}

// An approval counts only when it has both a name and a date. An element with "approver_name" but
// a null "approve_date" is dropped, so the result can be shorter than the list sent.
QList<std::shared_ptr<UserApproval>> UserApproval::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<UserApproval>> approvals;
    for (const QJsonValue& element : array.toArray()) {
        if (!element.isObject())
            continue;
        auto approval = initWithDictionary(element.toObject());
        if (!approval->approvalName.isEmpty() && !approval->approvalDateString.isEmpty())
            approvals.append(approval);
    }
    return approvals;
}

std::shared_ptr<ApprovalLogObject> ApprovalLogObject::initWithDictionary(const QJsonObject& dictionary)
{
    auto stage = std::make_shared<ApprovalLogObject>();
    // A step that cannot be read as a whole number becomes 0, the value by which initWithArray
    // leaves a stage out.
    stage->step = RecordReading::wholeNumber(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("step"))).value_or(0);
    stage->ruleOperator = textOrEmpty(dictionary, QStringLiteral("operator"));
    stage->approvedBy = UserApproval::initWithArray(listOf(dictionary, QStringLiteral("approved_by")));

    QList<qint64> ids;
    // The identifiers are gathered aside and taken over only when every element could be read: [4,
    // "x", 9] leaves currentApproverIds empty instead of holding just 4.
    bool allIntegers = true;
    for (const QJsonValue& element : listOf(dictionary, QStringLiteral("current_approver_ids"))) {
        const std::optional<qint64> id = RecordReading::wholeNumber(element);
        if (!id) {
            allIntegers = false;
            break;
        }
        ids.append(*id);
    }
    if (allIntegers)
        stage->currentApproverIds = ids;

    QStringList names;
    // The names follow the same all-or-nothing rule but are judged apart from the identifiers, so
    // one list can be filled while the other is empty. Check both sizes before pairing them by
    // index.
    bool allTexts = true;
    for (const QJsonValue& element : listOf(dictionary, QStringLiteral("current_approvers"))) {
        if (!element.isString()) {
            allTexts = false;
            break;
        }
        names.append(NSDictionaryExt::textReading(element));
    }
    if (allTexts)
        stage->currentApprovers = names;
    return stage;
}

QList<std::shared_ptr<ApprovalLogObject>> ApprovalLogObject::initWithArray(const QJsonValue& array)
{
    QList<std::shared_ptr<ApprovalLogObject>> stages;
    for (const QJsonValue& element : array.toArray()) {
        if (!element.isObject())
            continue;
        auto stage = initWithDictionary(element.toObject());
        if (stage->step != 0)
            stages.append(stage);
    }
    return stages;
}

// Lowercasing first lets "ANY" and "Any" match as well. An empty operator, which is also what a
// missing one reads as, gives false.
bool ApprovalLogObject::isOperatorOr() const
{
    return ruleOperator.toLower().contains(QStringLiteral("any"));
}

std::shared_ptr<ApprovalLogResult> ApprovalLogResult::initWithDictionary(const QJsonObject& dictionary)
{
    auto log = std::make_shared<ApprovalLogResult>();
    log->approvalLogs = ApprovalLogObject::initWithArray(listOf(dictionary, QStringLiteral("approval_logs")));
    // The fallback is -1 and not 0, so a missing or null "current_step" stays distinct from a 0
    // that was really sent.
    log->currentStep = RecordReading::wholeNumber(NSDictionaryExt::valueForKey(dictionary, QStringLiteral("current_step"))).value_or(-1);
    return log;
}
