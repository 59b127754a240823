// The document detail screen against the sandbox's demo company over loopback: the detail
// requests it sends when it opens (compared whole), the sections it shows from the answers, and
// the approver check of a waiting and of an ordinary document (compared whole).
#include "../services/signed_in_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "platform/ui/navigation_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/records.h"

#include <QPointer>

namespace {

// Each test fills `window` through open() or by itself, and the helpers below read the sandbox's
// log of what the screens sent.
class TransactionDetailE2E : public SignedInE2E {
protected:
    // The window goes first, so its screens are destroyed while the signed-in session is still set
    // up. A test that never opened one leaves the pointer null, and deleting null does nothing.
    void TearDown() override
    {
        delete window;
        SignedInE2E::TearDown();
    }

    // The document is set before the window shows, because the screen asks for it as it loads and
    // appears. This returns without waiting for an answer, so the caller has to settle before
    // reading what is shown.
    TransactionDetailController* open(qint64 type, qint64 id)
    {
        auto* screen = new TransactionDetailController;
        screen->setDetail(testsupport::document(type, id));
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(screen));
        window->show();
        return screen;
    }

    // The requests the sandbox received whose path is `path` (signed in).
    QList<QJsonObject> requestsTo(const QString& path) const
    {
        // `path` is given without the signed-in base and is compared exactly:
        // "v1/sales_invoices/3101" doesn't match a longer path below it. The log's order is kept.
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests()) {
            if (request["path"].toString() == signedInPath(path))
                found.append(request.toObject());
        }
        return found;
    }

    // A signed-in GET without query and body.
    void expectPlainGet(const QJsonObject& request, const QString& path) const
    {
        EXPECT_EQ(request["method"].toString(), "GET");
        EXPECT_EQ(request["path"].toString(), signedInPath(path));
        // The target is the path with its query as sent, so its equality with the bare path rules
        // out even an empty "?".
        EXPECT_EQ(request["target"].toString(), signedInPath(path));
        EXPECT_EQ(request["query"].toObject(), QJsonObject());
        EXPECT_EQ(request["body"].toString(), "");
        expectSignedInHeaders(request["headers"].toObject());
    }

    // Null until a test opens a window, and null again if the window is destroyed before
    // TearDown().
    QPointer<platform::ui::Window> window;
};

}  // namespace

TEST_P(TransactionDetailE2E, AnInvoiceIsAskedForOnLoadAndOnAppearanceAndShownFromTheAnswer)
{
    auto* screen = open(TransactionTypeSalesInvoice, 3101);
    QPointer<TransactionDetailController> alive(screen);
    // The predicate runs again and again while events are handled, so `alive` is tested before
    // each use of the screen. It waits for both GETs, one on load and one on appearance, and also
    // for the sections and header built from the answers.
    ASSERT_TRUE(settle([&] {
        return alive && alive->isCalledDetail && requestsTo(QStringLiteral("v1/sales_invoices/3101")).size() == 2 &&
               alive->tableview->numberOfSections() == 3 && !alive->arrayHeader.isEmpty();
    }));
    const QList<QJsonObject> requests = requestsTo(QStringLiteral("v1/sales_invoices/3101"));
    ASSERT_EQ(requests.size(), 2);
    for (const QJsonObject& request : requests)
        expectPlainGet(request, QStringLiteral("v1/sales_invoices/3101"));

    // open() passed a type and an id but no number, so INV/00012 has to come from the answer.
    const std::shared_ptr<TransInvoice> shown = screen->detail();
    EXPECT_EQ(shown->transactionNo, "INV/00012");
    EXPECT_EQ(shown->type, TransactionTypeSalesInvoice);
    EXPECT_EQ(screen->tableview->numberOfRowsInSection(1), 1);
    QStringList titles;
    for (const auto& row : screen->arrayTitleOfOtherInfo)
        titles << row->title;
    // The expected title goes through the same localization table, so the check doesn't depend on
    // the language in use.
    EXPECT_TRUE(titles.contains(platform::Localization::shared().localized(QStringLiteral("TransactionDetail-Tags"),
                                                                           QStringLiteral("Transaction"))));
    EXPECT_EQ(screen->arrayHeader[0]->subtitle.isEmpty(), false) << "the demo invoice names its warehouse";
}

TEST_P(TransactionDetailE2E, APaymentShowsTheDocumentsItPaid)
{
    auto* screen = open(TransactionTypeReceivePayment, 3401);
    QPointer<TransactionDetailController> alive(screen);
    // The number of requests is no part of this wait: the loop at the end compares whichever ones
    // were logged by then.
    ASSERT_TRUE(settle([&] { return alive && !alive->arrayHeader.isEmpty() && alive->tableview->numberOfSections() == 3; }));
    EXPECT_EQ(screen->tableview->numberOfRowsInSection(1), 2);
    // An assertion, since the next two lines index the records: the paid documents are expected in
    // the order 3101, then INV/00015.
    ASSERT_EQ(screen->detail()->records.size(), 2);
    EXPECT_EQ(screen->detail()->records[0]->ID, 3101);
    EXPECT_EQ(screen->detail()->records[1]->transactionNo, "INV/00015");
    for (const QJsonObject& request : requestsTo(QStringLiteral("v1/receive_payments/3401")))
        expectPlainGet(request, QStringLiteral("v1/receive_payments/3401"));
}

TEST_P(TransactionDetailE2E, TheApproverCheckAnswersForAWaitingAndAnOrdinaryDocument)
{
    const struct {
        qint64 id;
        bool canApprove;
    } cases[] = {{3105, true}, {3101, false}};
    for (const auto& c : cases) {
        int calls = 0;
        // Starts as the opposite of what is expected, so an answer that was never stored can't
        // pass: for 3105 it starts false and has to become true.
        bool answer = !c.canApprove;
        // The view model is a temporary that is gone when this statement ends, while the answer is
        // awaited below. The callback writes to locals of this loop pass, so the wait has to stay
        // within the same pass.
        TransactionViewModel().checkIfUserCanApprove(
            *testsupport::document(TransactionTypeSalesInvoice, c.id),
            [&](bool canApprove, const TransactionViewModel::Error& error) {
                ++calls;
                EXPECT_FALSE(error);
                answer = canApprove;
            });
        ASSERT_TRUE(settle([&] { return calls == 1; })) << c.id;
        EXPECT_EQ(answer, c.canApprove) << c.id;
        // The document's type isn't in this path: 3105 gives v1/transactions/3105/check_approver.
        expectPlainGet(onlyRequest(), QStringLiteral("v1/transactions/%1/check_approver").arg(c.id));
    }
}

TEST_P(TransactionDetailE2E, TheApprovalListOpensAWaitingDraftAndANotificationOpensItsDocument)
{
    auto* list = new RequireApprovalController;
    list->setRequireApprovalType(RequireApproveType::sales);
    window = new platform::ui::Window;
    auto* navigation = new LKNavigationViewController(list);
    window->setRootViewController(navigation);
    window->show();
    // The list must have rows before first() is called on it in the next line.
    ASSERT_TRUE(settle([&] { return list->isFinishCallApi() && !list->drafTransactions().isEmpty(); }));
    const qint64 waiting = list->drafTransactions().first()->ID;
    // Row 0 of section 0 is the first draft, whose id was read above for the comparison after the
    // detail has loaded.
    list->didSelectRowAtIndexPath(list->tableview(), platform::ui::IndexPath::forRow(0, 0));
    QPointer<TransactionDetailController> detail;
    // Until the detail is pushed the top controller is the list, for which the cast gives null and
    // the condition stops at its first term.
    ASSERT_TRUE(settle([&] {
        detail = qobject_cast<TransactionDetailController*>(navigation->topViewController());
        return detail && detail->isCalledDetail && !detail->arrayHeader.isEmpty();
    }));
    EXPECT_EQ(detail->detail()->ID, waiting);
    EXPECT_EQ(detail->detail()->status, TransactionStatusDraft);
    EXPECT_TRUE(detail->isFromDraftTransaction);
    // The list is the detail's delegate, the one told when a change in the detail calls for a
    // reload.
    EXPECT_EQ(detail->delegateObject(), list);

    // A notification names only the document: the detail is the root of a stack of its own.
    auto named = testsupport::document(TransactionTypeSalesOrder, 3201);
    // The router only builds the stack and returns it; presenting it is left to the caller, here
    // without animation.
    QPointer<LKNavigationViewController> presented = Router::gotoDetailFromNoti(named);
    ASSERT_TRUE(presented);
    window->rootViewController()->presentViewController(presented, false);
    auto* ordered = qobject_cast<TransactionDetailController*>(presented->topViewController());
    ASSERT_TRUE(ordered);
    ASSERT_TRUE(settle([&] { return ordered->isCalledDetail && !ordered->arrayHeader.isEmpty(); }));
    EXPECT_EQ(ordered->detail()->transactionNo, "SO/00003");
    EXPECT_TRUE(ordered->detail()->shouldShowHistory()) << "the order's invoice, payment and delivery make its history";
    // Opened from a notification, the detail has no list behind it to tell about changes.
    EXPECT_EQ(ordered->delegateObject(), nullptr);
}

// Runs each TEST_P above twice, once with each flavour as its parameter.
INSTANTIATE_TEST_SUITE_P(Flavours, TransactionDetailE2E, ::testing::Values("staging", "production"));
