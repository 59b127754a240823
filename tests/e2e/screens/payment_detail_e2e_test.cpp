// The payment detail and the order history against the sandbox's demo company over loopback:
// opening a payment reads it, the PDF is exported and then fetched from the address the service
// gave and opened from the documents folder, a delete goes once and takes the screen away, and
// an order's history is one request whose three lists fill the tabs. Requests are compared whole.
#include "detail_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/app_paths.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/history/transaction_history_order_view_controller.h"
#include "view_screens/detail/payment/payment_transaction_detail_view_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

using testsupport::document;

class PaymentDetailE2E : public DetailScreenE2E {
protected:
    void SetUp() override
    {
        DetailScreenE2E::SetUp();
        root = new platform::ui::ViewController;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(root));
        window->show();
    }

    // The payment pushed over an opener that takes nothing, once it has been read.
    void open(qint64 id, const QString& number)
    {
        screen = DetailDocumentsRoutes::makePaymentTransactionDetail(document(TransactionTypeReceivePayment, id), nullptr);
        ASSERT_TRUE(screen);
        root->navigationController()->pushViewController(screen, false);
        ASSERT_TRUE(settle([this] { return screen->isCallDetail(); }));
        expectOne("GET", signedInPath(QStringLiteral("v1/receive_payments/%1").arg(id)), {}, QJsonValue::Undefined);
        EXPECT_EQ(screen->invoice()->transactionNo, number);
        sandbox.clearRequests();
    }

    QPointer<platform::ui::ViewController> root;
    QPointer<PaymentTransactionDetailViewController> screen;
};

}  // namespace

TEST_F(PaymentDetailE2E, ThePaymentsPdfIsExportedThenFetchedFromTheGivenAddressAndOpensFromTheDocumentsFolder)
{
    QDir(platform::AppPaths::documentsDirectory()).removeRecursively();
    open(3401, QStringLiteral("RP/00007"));
    EXPECT_EQ(screen->invoice()->records.size(), 2);
    screen->downloadAction();
    expectOne("POST", signedInPath(QStringLiteral("v1/transaction_pdfs/export")), {},
              QJsonObject{{"export", QJsonObject{{"transaction_type_id", 2}, {"transaction_no", "RP/00007"}}}});
    DownloadableWebViewController* viewer = nullptr;
    ASSERT_TRUE(settle([&] {
        viewer = window->findChild<DownloadableWebViewController*>();
        return viewer != nullptr;
    }));
    ASSERT_TRUE(viewer->url().isLocalFile());
    const QFileInfo saved(viewer->url().toLocalFile());
    EXPECT_TRUE(saved.exists());
    EXPECT_EQ(saved.absolutePath(), QFileInfo(platform::AppPaths::documentsDirectory()).absoluteFilePath());
    EXPECT_EQ(viewer->pageTitle(), QStringLiteral("Receive Payment - RP/00007"));
    // The export, then the one fetch of the file it named; the saved file is not fetched again.
    ASSERT_EQ(sandbox.requests().size(), 2);
    const QJsonObject file = sandbox.requests().at(1).toObject();
    EXPECT_EQ(file["method"].toString(), "GET");
    EXPECT_EQ(file["path"].toString(), fetchedPdfPath(QStringLiteral("Receive_Payment_RP-00007.pdf")));
}

TEST_F(PaymentDetailE2E, TheApprovalIsOnePatchWithoutQueryOrBody)
{
    open(3401, QStringLiteral("RP/00007"));
    screen->callApproveApi();
    // The demo payment waits for nobody: the service refuses, and the screen says so.
    expectOne("PATCH", signedInPath(QStringLiteral("v1/receive_payments/3401/approve")), {}, QJsonValue::Undefined);
    ASSERT_TRUE(settle([this] { return !screen->isLoading(); }));
    EXPECT_TRUE(requestsTo("PATCH", signedInPath(QStringLiteral("v1/receive_payments/3401/approve_rule_based"))).isEmpty());
    EXPECT_FALSE(screen->isReloadPageParent());
}

TEST_F(PaymentDetailE2E, ADeleteGoesOnceAndThePaymentLeavesTheScreenAndTheService)
{
    open(3401, QStringLiteral("RP/00007"));
    ASSERT_TRUE(screen->invoice()->isDeletable);
    screen->deleteTransaction();
    screen->deleteTransaction();
    expectOne("DELETE", signedInPath(QStringLiteral("v1/receive_payments/3401")), {}, QJsonValue::Undefined);
    // Opened without a delegate, the screen goes itself.
    ASSERT_TRUE(settle([this] { return root->navigationController()->topViewController() == root.data(); }));
    EXPECT_EQ(requestsTo("DELETE", signedInPath(QStringLiteral("v1/receive_payments/3401"))).size(), 1);
    int status = 0;
    fetch(QStringLiteral("v1/receive_payments/3401"), &status);
    EXPECT_EQ(status, 404);
}

TEST_F(PaymentDetailE2E, AnOrdersHistoryIsOneRequestWhoseListsFillTheTabs)
{
    auto* history = DetailDocumentsRoutes::makeTransactionHistoryOrder(document(TransactionTypePurchaseOrder, 3501));
    ASSERT_TRUE(history);
    sandbox.clearRequests();
    root->navigationController()->pushViewController(history, false);
    expectOne("GET", signedInPath(QStringLiteral("v1/purchase_orders/3501/history")), {}, QJsonValue::Undefined);
    ASSERT_TRUE(settle([history] { return !history->invoices().documents.isEmpty(); }));
    for (const auto& invoice : history->invoices().documents)
        EXPECT_EQ(invoice->type, TransactionTypePurchaseInvoice);
    for (const auto& payment : history->payments().documents)
        EXPECT_EQ(payment->type, TransactionTypePurchasePayment);
    EXPECT_EQ(sandbox.requests().size(), 1);
}
