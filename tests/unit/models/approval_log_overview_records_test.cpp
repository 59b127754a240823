// The approval log and the documents overview records.
#include "models/approval_log_object.h"
#include "models/approval_log_result.h"
#include "models/trans_overview.h"
#include "models/trans_overview_total.h"
#include "models/user_approval.h"
#include "platform/localization.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Malformed text gives a null document, and object() then returns an empty object, so a typo in a
// literal behaves like empty input instead of raising a parse error.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

}  // namespace

TEST(ApprovalLogResult, ReadsStagesAndTheCurrentStepByKind)
{
    // Of the seven elements only steps 1 and -1 are kept. Step 0, a missing, null or fractional
    // step and the bare number 7 all fall out of the list.
    const auto log = ApprovalLogResult::initWithDictionary(json(R"({
        "current_step": 2,
        "approval_logs": [
            {"step": 1, "operator": "ANY of", "approved_by": [
                {"approver_name": "Rina", "approve_date": "2024-01-02T10:00:00.000Z"},
                {"approver_name": "", "approve_date": "2024-01-02"},
                {"approver_name": "Joko"},
                "not an object"],
             "current_approver_ids": [11, 12], "current_approvers": ["Rina", "Joko"]},
            {"step": 0, "operator": "all"},
            {"operator": "all"},
            {"step": null},
            {"step": -1, "operator": 5, "current_approver_ids": [1, "2"], "current_approvers": ["a", 3]},
            {"step": 2.5},
            7
        ]})"));
    // ASSERT stops the test here, because the indexing below needs both stages to exist.
    ASSERT_EQ(log->approvalLogs.size(), 2);
    EXPECT_EQ(log->currentStep, 2);
    const auto& first = log->approvalLogs[0];
    EXPECT_EQ(first->step, 1);
    // The operator "ANY of" counts as an OR stage, while the mistyped operator 5 of the last stage
    // does not.
    EXPECT_TRUE(first->isOperatorOr());
    // Only Rina's entry, with a name and a full timestamp, remains. The entry with an empty name
    // and a bare date, the one without a date and the string are left out.
    ASSERT_EQ(first->approvedBy.size(), 1);
    EXPECT_EQ(first->approvedBy[0]->approvalName, "Rina");
    EXPECT_EQ(first->currentApproverIds, (QList<qint64>{11, 12}));
    EXPECT_EQ(first->currentApprovers, (QStringList{"Rina", "Joko"}));
    // A negative step stays; mistyped values keep their defaults; one mistyped element empties a list.
    const auto& last = log->approvalLogs[1];
    EXPECT_EQ(last->step, -1);
    EXPECT_EQ(last->ruleOperator, "");
    EXPECT_FALSE(last->isOperatorOr());
    EXPECT_TRUE(last->currentApproverIds.isEmpty());
    EXPECT_TRUE(last->currentApprovers.isEmpty());
}

TEST(ApprovalLogResult, CurrentStepDefaultsToMinusOne)
{
    // The first four texts cover a missing, null, textual and fractional step. The last gives the
    // stages as an object instead of an array, which reads as no stages.
    for (const char* text : {"{}", R"({"current_step": null})", R"({"current_step": "2"})", R"({"current_step": 1.5})",
                             R"({"approval_logs": {"step": 1}})"}) {
        const auto log = ApprovalLogResult::initWithDictionary(json(text));
        EXPECT_EQ(log->currentStep, -1) << text;
        EXPECT_TRUE(log->approvalLogs.isEmpty()) << text;
    }
    // Identifiers beyond 2^53 stay exact.
    const auto big = ApprovalLogObject::initWithDictionary(json(R"({"step": 1, "current_approver_ids": [9007199254740993]})"));
    EXPECT_EQ(big->currentApproverIds, (QList<qint64>{9007199254740993LL}));
}

TEST(TransOverview, FiguresOfEachKind)
{
    // The same object feeds several kinds, and each kind picks its own members from it. The count
    // arrives once as text and otherwise as a number.
    const QJsonObject overview = json(R"({
        "open_invoice": {"name": "sent", "count": "5", "total": "Rp. 1.000,00", "total_value": 1000},
        "payment_received_last_30_days": {"count": 2, "total": "Rp. 50,00", "total_value": 50},
        "expense_this_month": {"count": 3},
        "open_expense": {"count": 4},
        "": {"name": "empty key", "count": 9}})");
    // Kind 1 takes its open figure from "open_invoice" and its payment figure from
    // "payment_received_last_30_days". The overdue figure has no member here and so stays at zero
    // with an empty total.
    const auto sales = TransOverview::initWithDictionary(overview, 1);
    EXPECT_EQ(sales->type, 1);
    EXPECT_EQ(sales->openTransaction->count, 5);
    EXPECT_EQ(sales->openTransaction->totalStr, "Rp. 1.000,00");
    EXPECT_EQ(sales->openTransaction->total.toDouble(), 1000);
    // The sent name "sent" is replaced by the localized title. Comparing with the same lookup
    // keeps the check independent of the current language.
    EXPECT_EQ(sales->openTransaction->name, platform::Localization::shared().localized("Sales-OverviewOpen"));
    EXPECT_EQ(sales->overdueTransaction->count, 0);
    EXPECT_EQ(sales->overdueTransaction->totalStr, "");
    EXPECT_EQ(sales->paymentTransaction->count, 2);

    const auto expenses = TransOverview::initWithDictionary(overview, 2);
    // For kind 2 the slots carry other meanings: "expense_this_month" (3) fills the open slot and
    // "open_expense" (4) fills the payment slot.
    EXPECT_EQ(expenses->openTransaction->count, 3);
    EXPECT_EQ(expenses->paymentTransaction->count, 4);
    EXPECT_FALSE(expenses->overdueTransaction->name.isEmpty());

    // Another kind reads the member with the empty key and keeps the names as sent.
    const auto other = TransOverview::initWithDictionary(overview, 3);
    EXPECT_EQ(other->openTransaction->count, 9);
    EXPECT_EQ(other->openTransaction->name, "empty key");

    // No overview at all: three empty figures without a total, still named for kinds 0 to 2.
    const auto none = TransOverview::initWithDictionary(std::nullopt, 0);
    ASSERT_TRUE(none->openTransaction && none->overdueTransaction && none->paymentTransaction);
    EXPECT_EQ(none->openTransaction->count, 0);
    // An undefined total marks a figure that was never sent, as distinct from one sent as 0.
    EXPECT_TRUE(none->openTransaction->total.isUndefined());
    EXPECT_EQ(none->openTransaction->name, platform::Localization::shared().localized("Purchase-OverviewOpen"));
}
