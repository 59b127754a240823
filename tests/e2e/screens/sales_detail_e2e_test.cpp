// The sales and purchase document detail against the sandbox's demo company over loopback:
// opening reads the document, the approve button approves a draft once and the document is read
// again, a delete goes once and tells the opener, the PDF is exported and fetched from the address
// the service gave without the session's headers, and the share item registers the link. Requests
// are compared whole.
#include "detail_e2e_fixture.h"

#include "components/lk_button.h"
#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/app_paths.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/window.h"
#include "screens/transaction/detail/totals_panel.h"
#include "screens/transaction/viewer/downloadable_web_view_controller.h"
#include "view_screens/detail/detail_documents_routes.h"
#include "view_screens/detail/detail_transaction_view_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

using testsupport::document;

// The list that opened the detail: takes the delete (and the screen off its stack) and reloads.
class SalesListOpener : public platform::ui::ViewController, public DetailTransactionViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(DetailTransactionViewControllerDelegate)
public:
    // Called when a delete has gone through. It also takes the detail off the stack, so a test can
    // check both the recorded ID and which screen is left on top.
    void deleted(const std::shared_ptr<TransInvoice>& document) override
    {
        // A null document is recorded as 0, so the call still shows up in the list and then fails
        // the comparison with the real ID.
        deletedIDs << (document ? document->ID : 0);
        navigationController()->popViewController(false);
    }
    void reloadAfterSuccessWith(qint64 type) override { reloads << type; }
    QList<qint64> deletedIDs;
    QList<qint64> reloads;
};

// Puts a list in a real window and opens the detail over it, with the list as its delegate, so
// that approving, deleting and leaving can be followed back to the opener.
class SalesDetailE2E : public DetailScreenE2E {
protected:
    void SetUp() override
    {
        DetailScreenE2E::SetUp();
        opener = new SalesListOpener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
    }

    // The document pushed over the list, once it has been read; the log starts empty after that.
    void open(qint64 type, qint64 id, const QString& path)
    {
        screen = DetailDocumentsRoutes::makeDetailTransaction(document(type, id), opener);
        ASSERT_TRUE(screen);
        opener->navigationController()->pushViewController(screen, false);
        // The opening read has to be over before the log is cleared, or its GET could be taken
        // later for the second read after an approval.
        ASSERT_TRUE(settle([this] { return screen->isCallDetail(); }));
        expectOne("GET", signedInPath(path), {}, QJsonValue::Undefined);
        sandbox.clearRequests();
    }

    // Finds an item of the action button by its localized title; the first match wins, and null
    // means no such item, which callers assert on before tapping.
    platform::ui::FloatingActionButtonItem* menuItem(const QString& title) const
    {
        for (platform::ui::FloatingActionButtonItem* item : screen->btnAction->items())
            if (item->title() == title)
                return item;
        return nullptr;
    }

    // Guarded pointers: they turn null when the object is destroyed, as can happen to the screen
    // once it is popped.
    QPointer<SalesListOpener> opener;
    QPointer<DetailTransactionViewController> screen;
};

}  // namespace

TEST_F(SalesDetailE2E, ADraftIsApprovedOnceAndReadAgainWithoutItsApproveButton)
{
    open(TransactionTypeSalesInvoice, 3105, QStringLiteral("v1/sales_invoices/3105"));
    EXPECT_EQ(screen->detailTransaction()->status, TransactionStatusDraft);
    ASSERT_TRUE(screen->viewContainBottom->balanceDueApproveView->isVisible());

    // The service takes its time, and the user approves a second time meanwhile.
    sandbox.fault(QJsonObject{{"delay_ms", 800}, {"count", 1}});
    QTest::mouseClick(screen->viewContainBottom->btnApproval, Qt::LeftButton);
    tap(platform::localized(QStringLiteral("Approve")));
    // Waiting for the loading state places the repeated call below inside the 800 ms delay, while
    // the first approval is still unanswered.
    ASSERT_TRUE(settle([this] { return screen->isLoading(); }));
    screen->callApproveApi();
    // The approval of the older layer: no query and no body.
    expectOne("PATCH", signedInPath("v1/sales_invoices/3105/approve"), {}, QJsonValue::Undefined);
    // The log was emptied after opening, so a GET of this document can only be the read that
    // follows the approval.
    ASSERT_TRUE(settle([this] { return !requestsTo("GET", signedInPath("v1/sales_invoices/3105")).isEmpty(); }));
    ASSERT_TRUE(settle([this] { return screen->detailTransaction()->status == TransactionStatusOpen; }));
    // Counted only after the document has come back as open, by when a second approval would have
    // been logged too.
    EXPECT_EQ(requestsTo("PATCH", signedInPath("v1/sales_invoices/3105/approve")).size(), 1);
    EXPECT_TRUE(requestsTo("PATCH", signedInPath("v1/sales_invoices/3105/approve_rule_based")).isEmpty());
    EXPECT_TRUE(screen->isReloadPageParent());
    EXPECT_FALSE(screen->viewContainBottom->balanceDueApproveView->isVisible());

    // Leaving asks the list to reload.
    screen->backAction();
    ASSERT_TRUE(settle([this] { return !opener->reloads.isEmpty(); }));
    EXPECT_EQ(opener->reloads, QList<qint64>{TransactionTypeSalesInvoice});
}

TEST_F(SalesDetailE2E, ADeleteGoesOnceTellsTheListAndTheDocumentIsGone)
{
    open(TransactionTypeSalesInvoice, 3111, QStringLiteral("v1/sales_invoices/3111"));
    ASSERT_TRUE(screen->detailTransaction()->isDeletable);
    // Called twice in a row without returning to the event loop, so the second call comes before
    // the answer to the first can be handled.
    screen->deleteTransaction();
    screen->deleteTransaction();
    expectOne("DELETE", signedInPath("v1/sales_invoices/3111"), {}, QJsonValue::Undefined);
    ASSERT_TRUE(settle([this] { return !opener->deletedIDs.isEmpty(); }));
    EXPECT_EQ(opener->deletedIDs, QList<qint64>{3111});
    EXPECT_EQ(opener->navigationController()->topViewController(), opener.data());
    EXPECT_EQ(requestsTo("DELETE", signedInPath("v1/sales_invoices/3111")).size(), 1);
    // Starts at 0, so the 404 expected below has to come from the fetch itself.
    int status = 0;
    fetch(QStringLiteral("v1/sales_invoices/3111"), &status);
    EXPECT_EQ(status, 404);
}

TEST_F(SalesDetailE2E, ThePdfIsExportedThenFetchedWithoutTheSessionsHeadersAndOpensFromTheDocumentsFolder)
{
    // Emptied first, so that the file found at the end was saved by this run and not left by an
    // earlier one.
    QDir(platform::AppPaths::documentsDirectory()).removeRecursively();
    open(TransactionTypeSalesOrder, 3201, QStringLiteral("v1/sales_orders/3201"));
    platform::ui::FloatingActionButtonItem* pdf = menuItem(platform::localized(QStringLiteral("TransactionDetail-DownloadAsPDF")));
    ASSERT_TRUE(pdf);
    pdf->tap();
    expectOne("POST", signedInPath("v1/transaction_pdfs/export"), {},
              QJsonObject{{"export", QJsonObject{{"transaction_type_id", 3}, {"transaction_no", "SO/00003"}}}});
    // The number's slash becomes a dash in the file name: SO/00003 gives Sales_Order_SO-00003.pdf.
    // The last argument expects the request without the session's headers.
    expectOne("GET", fetchedPdfPath(QStringLiteral("Sales_Order_SO-00003.pdf")), {}, QJsonValue::Undefined, false);
    DownloadableWebViewController* viewer = nullptr;
    ASSERT_TRUE(settle([&] {
        viewer = window->findChild<DownloadableWebViewController*>();
        return viewer != nullptr;
    }));
    ASSERT_TRUE(viewer->url().isLocalFile());
    const QFileInfo saved(viewer->url().toLocalFile());
    EXPECT_TRUE(saved.exists());
    // absolutePath() drops the file name and leaves the folder, which must be the documents folder
    // itself and not one below it.
    EXPECT_EQ(saved.absolutePath(), QFileInfo(platform::AppPaths::documentsDirectory()).absoluteFilePath());
    EXPECT_EQ(viewer->pageTitle(), QStringLiteral("Sales Order - SO/00003"));
    // The export and the fetch make two; a third would mean that something was asked twice or the
    // document was read again.
    EXPECT_EQ(sandbox.requests().size(), 2);
}

TEST_F(SalesDetailE2E, TheShareItemRegistersTheQuotesLinkAndHandsItToTheShareSheet)
{
    open(TransactionTypeSalesQuote, 3302, QStringLiteral("v1/sales_quotes/3302"));
    // The localized title holds a %@ placeholder for the document kind, so it is filled in before
    // the item is looked up.
    platform::ui::FloatingActionButtonItem* share =
        menuItem(platform::localized(QStringLiteral("TransactionDetail-ShareLink")).replace(QStringLiteral("%@"), "quote"));
    ASSERT_TRUE(share);
    share->tap();
    expectOne("GET", signedInPath("v1/sales_quotes/3302/register_tiny_url"), {}, QJsonValue::Undefined);
    // The link ends in the quote's ID in base 36, upper case: 3302 = 2 x 1296 + 19 x 36 + 26,
    // which gives 2JQ.
    const QString link = sandbox.baseUrl() + QStringLiteral("s/") + QString::number(3302, 36).toUpper();
    EXPECT_TRUE(settle([&] {
        auto* sheet = screen->findChild<platform::ui::ShareSheet*>();
        return sheet && sheet->item() == QUrl(link);
    })) << link.toStdString();
}

#include "sales_detail_e2e_test.moc"
