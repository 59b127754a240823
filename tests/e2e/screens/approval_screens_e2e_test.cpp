// The approval request list and the approval log against the sandbox's demo company over
// loopback: the purchases inbox's two pages of 15 and 2, the sales inbox emptied by an approval,
// and the log of a waiting document.
#include "screens_e2e_fixture.h"

#include "models/approval_log_result.h"
#include "models/trans_invoice.h"
#include "platform/ui/table_view.h"
#include "screens/inbox/approval_log_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/transaction/transaction_view_model.h"

#include <QPointer>
#include <QSet>
#include <QUrlQuery>

namespace {

constexpr qint64 kSalesInvoice = 1;  // the sales invoice kind

// The log screen's path, "v1/transactions/3105/approval_log", has no "v1/approval/" in it, so
// listRequests leaves it out and counts list pages alone.
class ApprovalScreensE2E : public ScreensE2E {
protected:
    // The approval-list requests the sandbox received, as (path, query) pairs.
    QList<QPair<QString, QJsonObject>> listRequests() const
    {
        // The pairs keep the order in which the sandbox gives its requests, and the tests below
        // rely on it: index 0 is the first page asked for and index 1 the second.
        QList<QPair<QString, QJsonObject>> found;
        for (const QJsonValue& request : sandbox.requests()) {
            const QString path = request["path"].toString();
            if (path.contains(QStringLiteral("v1/approval/")))
                found.append({path, request["query"].toObject()});
        }
        return found;
    }
};

TEST_F(ApprovalScreensE2E, ThePurchasesInboxPagesByFifteen)
{
    auto* list = new RequireApprovalController;
    list->setRequireApprovalType(RequireApproveType::purchases);
    show(list);
    ASSERT_TRUE(settle([&] { return list->isFinishCallApi(); }));
    ASSERT_EQ(list->drafTransactions().size(), 15);
    EXPECT_FALSE(list->isEndOfPage());

    list->tableview()->triggerLoadMore();
    // The wait ends on any growth past 15 and not on 17, so a second page of the wrong length
    // fails at the next line with its real count instead of as a wait that ran out.
    ASSERT_TRUE(settle([&] { return list->drafTransactions().size() > 15; }));
    EXPECT_EQ(list->drafTransactions().size(), 17);
    EXPECT_TRUE(list->isEndOfPage());
    EXPECT_FALSE(list->tableview()->isLoadMoreEnabled());

    const auto requests = listRequests();
    ASSERT_EQ(requests.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(requests[i].first, signedInPath(QStringLiteral("v1/approval/purchase_list")));
        // Pages count from 1 and query values are text, so the two requests carry "1" and "2" with
        // "15". The whole query object is compared, so an added parameter fails too. The outer
        // parentheses keep the macro from splitting the braces at their commas.
        EXPECT_EQ(requests[i].second, (QJsonObject{{"page", QString::number(i + 1)}, {"per_page", "15"}}));
    }
    // Every row is a distinct document waiting for approval.
    QSet<qint64> ids;
    // A set drops duplicates: had page 2 repeated two rows of page 1, the list would still hold 17
    // rows but the set only 15.
    for (const auto& document : list->drafTransactions())
        ids.insert(document->ID);
    EXPECT_EQ(ids.size(), 17);
}

TEST_F(ApprovalScreensE2E, AFailedNextPageIsAskedForAgain)
{
    auto* list = new RequireApprovalController;
    list->setRequireApprovalType(RequireApproveType::purchases);
    show(list);
    ASSERT_TRUE(settle([&] { return list->isFinishCallApi(); }));
    // The fault is set once the first page is in, so it falls on the request for page 2. It is not
    // cleared before the second attempt, which is expected to succeed.
    sandbox.fault(QJsonObject{{"status", 500}, {"body", R"({"errors": "Try again later"})"}});
    list->tableview()->triggerLoadMore();
    // Both conditions are needed. The page is already 1 before the request goes out, and the
    // request is logged before its failed answer has been handled; together they show that the
    // controller has gone back to page 1.
    ASSERT_TRUE(settle([&] { return listRequests().size() == 2 && list->transactionPage() == 1; }));
    list->tableview()->triggerLoadMore();
    ASSERT_TRUE(settle([&] { return list->drafTransactions().size() == 17; }));
    const auto requests = listRequests();
    ASSERT_EQ(requests.size(), 3);
    // Both attempts must ask for page 2. A page counter left advanced by the failure would ask for
    // page 3 and skip rows 16 and 17.
    EXPECT_EQ(requests[1].second["page"], "2");
    EXPECT_EQ(requests[2].second["page"], "2");
}

TEST_F(ApprovalScreensE2E, ApprovingTheLastExpenseEmptiesItsInbox)
{
    auto* list = new RequireApprovalController;
    list->setRequireApprovalType(RequireApproveType::expenses);
    show(list);
    ASSERT_TRUE(settle([&] { return list->isFinishCallApi(); }));
    ASSERT_EQ(list->drafTransactions().size(), 1);
    const std::shared_ptr<TransInvoice> waiting = list->drafTransactions().first();

    // Zero means no answer yet, 1 a success and -1 a failure, so the wait ends on either outcome
    // and the assertion after it tells them apart. The view model is a temporary, gone at the end
    // of its statement, so the callback has to work without it.
    int approved = 0;
    TransactionViewModel().approve(*waiting, [&](bool ok, const TransactionViewModel::Error&) { approved += ok ? 1 : -1; });
    ASSERT_TRUE(settle([&] { return approved != 0; }));
    ASSERT_EQ(approved, 1);
    // Back from the detail after the approval.
    list->shouldReloadPage(waiting, false);
    ASSERT_TRUE(settle([&] { return list->drafTransactions().isEmpty(); }));
    EXPECT_EQ(list->tableview()->numberOfRowsInSection(0), 1) << "the empty row";
}

TEST_F(ApprovalScreensE2E, TheLogOfAWaitingDocument)
{
    auto* log = new ApprovalLogController;
    auto document = std::make_shared<TransInvoice>();
    // The document is filled by hand and not read from the service. Its identifier, 3105, is the
    // one that must turn up in the path checked below.
    document->ID = 3105;
    document->type = kSalesInvoice;
    document->transactionNo = QStringLiteral("INV/00016");
    log->setupDetail(document);
    show(log);
    ASSERT_TRUE(settle([&] { return !log->approvalLog().approvalLogs.isEmpty(); }));
    EXPECT_EQ(sandbox.lastRequest()["path"].toString(), signedInPath(QStringLiteral("v1/transactions/3105/approval_log")));
    EXPECT_EQ(sandbox.lastRequest()["method"].toString(), "GET");
    // Steps count from 1: with step 2 of 3 current, step 1 has succeeded and step 2 has not. The
    // sections read below use the same numbers.
    EXPECT_EQ(log->approvalLog().currentStep, 2);
    ASSERT_EQ(log->numberOfStep(), 3);
    EXPECT_TRUE(log->isSuccess(1));
    EXPECT_FALSE(log->isSuccess(2));
    // The first stage's approval time, as the service writes it, is shown in display form.
    const auto firstStage = log->getDataDetailInSection(1);
    ASSERT_EQ(firstStage.size(), 1);
    EXPECT_EQ(firstStage.first().names, QStringList{"Rina Keuangan"});
    EXPECT_TRUE(firstStage.first().time.contains(QStringLiteral(" at "))) << firstStage.first().time.toStdString();
    const auto secondStage = log->getDataDetailInSection(2);
    ASSERT_EQ(secondStage.size(), 1);
    EXPECT_TRUE(secondStage.first().isWaiting);
    EXPECT_EQ(secondStage.first().names, QStringList{"Demo Owner"});
}

}  // namespace
