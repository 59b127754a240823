// The purchase jobs, walked to their outcome: every purchase the inbox offers for approval opens
// on a detail that approves it, whose lines make its subtotal and, with its taxes, the total its
// inbox row shows; the approved document shows its new status.

#include "journey.h"

#include "models/trans_item.h"
#include "models/trans_tax.h"

#include "platform/ui/alert_controller.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/tour/tour_approval_controller.h"

using walk::click;
using walk::shown;
using walk::waitFor;

namespace {

// Walks purchase approvals by tapping through the running app and comparing what its screens show
// with the models behind them. The tests are steps of one walk and must run in the order written:
// the sign-on comes first, the second test goes through the tour to the approval list and ends on
// it, and the third starts from that open list. State passes between them only through the app's
// own screens, as the class keeps no fields. Each move waits for the screen it leads to before the
// next tap, so a step that does not arrive fails with a description from where().
class PurchaseJourney : public walk::Journey {
protected:
    // The first visit to the inbox shows the approval tour over its categories; its Next leads
    // to the sales approvals and its end goes back to the dashboard.
    static void walkInboxApprovalTour()
    {
        click(waitForShown<QWidget>(QStringLiteral("btnEnvelope")));
        ASSERT_TRUE(waitFor([] {
            auto* tour = topScreen<TourApprovalController>();
            return tour && tour->step() == TourApprovalController::inbox;
        })) << where();
        click(waitForShown<QWidget>(QStringLiteral("step2IphoneNextButton")));
        ASSERT_TRUE(waitFor([] {
            auto* tour = topScreen<TourApprovalController>();
            return tour && tour->step() == TourApprovalController::approvalList;
        })) << where();
        click(waitForShown<QWidget>(QStringLiteral("step3IphoneOKButton")));
        ASSERT_TRUE(waitForScreen<DashboardController>()) << where();
    }
};

}  // namespace

TEST_F(PurchaseJourney, TheOwnerSignsOn)
{
    startAndSignOn();
}

TEST_F(PurchaseJourney, EveryPurchaseOfferedForApprovalOpensWithItsApproveButton)
{
    walkInboxApprovalTour();
    // The envelope is tapped again because the tour ended on the dashboard; this tap leads to the
    // inbox itself.
    click(waitForShown<QWidget>(QStringLiteral("btnEnvelope")));
    ASSERT_TRUE(waitForScreen<InboxController>()) << where();
    click(waitForShown<QWidget>(QStringLiteral("btnRequireApproval")));
    ASSERT_TRUE(waitFor([] { return walk::shownLabel(QStringLiteral("Purchases")) != nullptr; })) << where();
    click(walk::shownLabel(QStringLiteral("Purchases")));
    auto* approvals = waitForScreen<RequireApprovalController>();
    ASSERT_TRUE(approvals) << where();
    // Both conditions are needed before the row count is taken below, since that count is read
    // once and bounds the whole loop.
    ASSERT_TRUE(waitFor([&] { return approvals->isFinishCallApi() && !approvals->tableview()->visibleCells().isEmpty(); }))
        << where();
    picture(QStringLiteral("purchase-approvals"));

    // Each row the first page shows is a kind whose detail approves it, and adds up.
    const int rows = int(approvals->drafTransactions().size());
    // At least two rows are required, so the loop cannot pass by having nothing to check.
    ASSERT_GT(rows, 1);
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        platform::ui::TableViewCell* cell = nullptr;
        // Each poll scrolls and looks the cell up again, so the pointer tapped afterwards comes
        // from the very poll that found it reachable.
        ASSERT_TRUE(waitFor([&] {
            approvals->tableview()->scrollToRow(platform::ui::IndexPath::forRow(row, 0));
            return walk::reachable(cell = approvals->tableview()->cellForRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0)));
        })) << where();
        click(cell);
        ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QLatin1Char('#')); })) << where();
        ASSERT_TRUE(waitForShown<QWidget>(QStringLiteral("btnApproval"))) << shownDocumentNumber().toStdString() << "\n"
                                                                         << where();
        // Its lines, each as shown, make its subtotal; with its taxes they make the total the
        // inbox row showed.
        auto* detail = topScreen<TransactionDetailController>();
        ASSERT_TRUE(detail && detail->detail()) << where();
        // This refers to the model held by the open detail, so everything read from it comes
        // before the tap on the back button.
        const TransInvoice& document = *detail->detail();
        ASSERT_FALSE(document.items.isEmpty()) << shownDocumentNumber().toStdString();
        double lines = 0;
        for (const std::shared_ptr<TransItem>& line : document.items) {
            ASSERT_TRUE(line);
            // The amount must be plain quantity times rate: 3 at 25000 has to give 75000, and a
            // line reduced by a discount would fail here.
            EXPECT_DOUBLE_EQ(line->amount, line->QTY * line->rate) << shownDocumentNumber().toStdString();
            EXPECT_TRUE(waitFor([&] {
                for (QLabel* label : detail->findChildren<QLabel*>()) {
                    // The "Rp" test keeps out a bare number, such as a quantity, whose figures
                    // happen to match. Two lines of equal amount can both be satisfied by the same
                    // label.
                    if (label->text().contains(QLatin1String("Rp")) && figures(label->text()) == figures(line->amountStr) &&
                        walk::reachable(label))
                        return true;
                }
                return false;
            })) << line->amountStr.toStdString() << "\n" << where();
            lines += line->amount;
        }
        double taxes = 0;
        // A null tax counts as zero, whereas a null line above ends the test. With lines of 100000
        // and 50000 and a tax of 15000, the subtotal must be 150000 and the total 165000.
        for (const std::shared_ptr<TransTax>& tax : document.arrTax)
            taxes += tax ? tax->amount : 0;
        EXPECT_DOUBLE_EQ(document.subtotal, lines) << shownDocumentNumber().toStdString();
        EXPECT_DOUBLE_EQ(document.total, lines + taxes) << shownDocumentNumber().toStdString();
        // The same index serves the table row and the model list, so this is the entry behind the
        // row just tapped.
        const std::shared_ptr<TransInvoice>& listed = approvals->drafTransactions().at(row);
        ASSERT_TRUE(listed);
        EXPECT_EQ(figures(listed->totalStr), figures(document.totalStr))
            << listed->totalStr.toStdString() << " / " << document.totalStr.toStdString();
        picture(QStringLiteral("purchase-approval-detail-%1").arg(row + 1));
        click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
        // The very same controller must be back on top, as the next round goes on using this
        // pointer.
        ASSERT_TRUE(waitFor([&] { return topScreen<RequireApprovalController>() == approvals; })) << where();
    }
}

TEST_F(PurchaseJourney, APurchaseApprovedFromTheInboxIsOpenAndLeavesTheList)
{
    auto* approvals = topScreen<RequireApprovalController>();
    ASSERT_TRUE(approvals) << where();
    ASSERT_TRUE(waitFor([&] { return !approvals->tableview()->visibleCells().isEmpty(); })) << where();
    // The first visible cell need not be row 0, because the previous test scrolled down the list.
    // The document is therefore identified by the number its detail shows.
    click(approvals->tableview()->visibleCells().first());
    ASSERT_TRUE(waitFor([] { return shownDocumentNumber().startsWith(QLatin1Char('#')); })) << where();
    const QString number = shownDocumentNumber();
    auto* approve = waitForShown<QWidget>(QStringLiteral("btnApproval"));
    ASSERT_TRUE(approve) << where();
    click(approve);
    // The first tap only asks for confirmation; the approval goes ahead from the alert's own
    // button.
    ASSERT_TRUE(waitFor([] {
        return !walk::shownNamed(QStringLiteral("alertController"), platform::ui::AlertController::staticMetaObject).isEmpty();
    })) << where();
    click(walk::shownButton(QStringLiteral("Approve")));
    // One poll must see all three together: the same document still open, its status OPEN and no
    // approve button left.
    ASSERT_TRUE(waitFor([&] {
        auto* status = shown<QLabel>(QStringLiteral("lblStatus"));
        return shownDocumentNumber() == number && status && status->text() == QStringLiteral("OPEN") &&
               walk::shownNamed(QStringLiteral("btnApproval"), QWidget::staticMetaObject).isEmpty();
    })) << where();
    picture(QStringLiteral("purchase-approved"));
    click(waitForShown<QWidget>(QStringLiteral("btn_back_transaction_detail")));
    ASSERT_TRUE(waitFor([&] { return topScreen<RequireApprovalController>() == approvals; })) << where();
    // The list is searched for the number without its leading '#', so "#PO/12" is sought as
    // "PO/12". Waiting for the list first makes the missing label tell something about the list,
    // not about the detail.
    ASSERT_TRUE(waitFor([&] { return walk::shownLabel(number.mid(1)) == nullptr; })) << where();
    picture(QStringLiteral("purchase-approvals-after"));
}
