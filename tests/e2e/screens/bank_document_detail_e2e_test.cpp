// The detail screen of bank, journal and return documents against the sandbox's demo company over
// loopback: it reads its document, shows an edit saved in the form pushed over it without a
// refresh, deletes it after the confirmation, fetches its PDF (directly,
// or by export and a download without the session's headers) and registers a sales document's
// link to share. Each request is compared whole.
#include "detail_e2e_fixture.h"

#include "components/lk_label.h"
#include "components/lk_navigation_view_controller.h"
#include "platform/notification_center.h"
#include "screens/cashbank/create_bank_deposit_view_controller.h"
#include "utils/notification_names.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/app_paths.h"
#include "platform/localization.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/share_sheet.h"
#include "platform/ui/window.h"
#include "screens/transaction/transaction_detail_delegates.h"
#include "screens/transaction/viewer/open_document_web_controller.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::document;

// The screen below the detail, told of every change.
class DetailOpener : public platform::ui::ViewController, public TransactionDetailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailViewControllerDelegate)
public:
    // The list holds shared pointers, so a test can still read the identifier of a document after
    // it has been deleted and its detail has gone.
    void transactionDetailDidChange(const std::shared_ptr<TransInvoice>& document) override { told << document; }
    QList<std::shared_ptr<TransInvoice>> told;
};

class BankDocumentDetailE2E : public DetailScreenE2E {
protected:
    // The detail of the document of that kind and identifier, pushed over its opener and read.
    TransactionDetailViewController* open(qint64 type, qint64 id)
    {
        opener = new DetailOpener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        screen = new TransactionDetailViewController;
        // The detail is handed just a kind and an identifier. The number stays empty until the
        // service has answered, so the wait below takes a number that is no longer empty as the
        // sign that the document was read.
        auto handed = std::make_shared<TransInvoice>();
        handed->type = type;
        handed->ID = id;
        screen->setInvoice(handed);
        screen->setDelegate(opener);
        opener->navigationController()->pushViewController(screen, false);
        // This has to be an EXPECT: a fatal ASSERT returns without a value, which a function
        // returning a pointer does not allow. After a failed wait the test therefore goes on with
        // an unread document.
        EXPECT_TRUE(settle([this] { return !screen->invoice()->transactionNo.isEmpty(); }));
        return screen;
    }

    platform::ui::FloatingActionButtonItem* action(const QString& title) const
    {
        // Titles are compared exactly, and null is returned when the document offers no such
        // action, so the tests assert on the result before they tap it.
        for (platform::ui::FloatingActionButtonItem* item : screen->mView()->actionButton()->items())
            if (item->title() == title)
                return item;
        return nullptr;
    }

    QPointer<DetailOpener> opener;
    QPointer<TransactionDetailViewController> screen;
};

}  // namespace

TEST_F(BankDocumentDetailE2E, ADepositIsReadThenDeletedAfterTheConfirmation)
{
    open(TransactionTypeBankDeposit, 3701);
    expectOne("GET", signedInPath("v1/bank_deposits/3701"), {}, QJsonValue::Undefined);
    EXPECT_EQ(screen->invoice()->transactionNo, "BD/00001");
    // The popover is driven by index, so this makes sure that entry 1 is the deletion before it is
    // chosen. The log is then cleared, because the first read of the deposit would otherwise count
    // in the check that it is not asked for again.
    ASSERT_EQ(screen->actionDict().value(1), "Delete");
    sandbox.clearRequests();

    screen->popoverViewDidSelectAtIndex(screen->popover(), 1);
    tap(QStringLiteral("Yes"));
    expectOne("DELETE", signedInPath("v1/bank_deposits/3701"), {}, QJsonValue::Undefined);
    ASSERT_TRUE(settle([&] { return !opener->told.isEmpty(); }));
    EXPECT_EQ(opener->told.first()->ID, 3701);
    ASSERT_TRUE(settle([&] { return opener->navigationController()->topViewController() == opener; }));
    // The deleted document is not asked for again.
    EXPECT_TRUE(requestsTo("GET", signedInPath("v1/bank_deposits/3701")).isEmpty());
    int status = 0;
    // This asks the service itself, apart from the screen: a 404 shows that the deposit is gone
    // there and not just from the display.
    fetch("v1/bank_deposits/3701", &status);
    EXPECT_EQ(status, 404);
}

// Edit opens the deposit form over the detail; once the form has saved and gone, the detail shows
// the stored change (the service layer's change notification reads it again).
TEST_F(BankDocumentDetailE2E, AnEditSavedInTheDepositFormShowsOnTheDetail)
{
    open(TransactionTypeBankDeposit, 3701);
    ASSERT_EQ(screen->actionDict().value(0), "Edit");
    screen->popoverViewDidSelectAtIndex(screen->popover(), 0);
    platform::ui::NavigationController* navigation = opener->navigationController();
    QPointer<CreateBankDepositViewController> form;
    // The form is looked up afresh at each poll and stays null while another screen is on top. It
    // is declared outside the lambda because the rest of the test uses it.
    ASSERT_TRUE(settle([&] {
        form = qobject_cast<CreateBankDepositViewController*>(navigation->topViewController());
        return form != nullptr;
    }));
    ASSERT_TRUE(form->isEdit());
    platform::NotificationCenter::defaultCenter().post(kNotificationSubmitCTMemo, form,
                                                       {{NotificationKey::kMemo, QStringLiteral("Dikoreksi")}});
    form->submitButton()->click();
    // The detail can be on top again before its new read has been answered, so the memo is part of
    // the condition. Waiting for the top screen alone could let the checks below see the old memo.
    ASSERT_TRUE(settle([&] {
        return navigation->topViewController() == screen.data() && screen->invoice()->memo == QStringLiteral("Dikoreksi");
    }));
    EXPECT_EQ(requestsTo("PATCH", signedInPath("v1/bank_deposits/3701")).size(), 1);
    auto* memo = screen->mView()->findChild<LKLabel*>(QStringLiteral("lblMemo"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->text(), QStringLiteral("Dikoreksi"));
    // isVisibleTo looks at the label and its parents up to the given view, so the result does not
    // depend on whether the window itself is on the screen.
    EXPECT_TRUE(memo->isVisibleTo(screen->mView()));
}

TEST_F(BankDocumentDetailE2E, AWithdrawalsPdfIsFetchedOnceAndShownFromTheSavedFile)
{
    // The folder is emptied before the screen opens, so the file found at the end has to come from
    // this test's download and not from an earlier run.
    QDir(platform::AppPaths::documentsDirectory()).removeRecursively();
    open(TransactionTypeBankWithdrawal, 3703);
    sandbox.clearRequests();
    ASSERT_TRUE(action(QStringLiteral("Download as PDF")));
    action(QStringLiteral("Download as PDF"))->tap();
    expectOne("GET", signedInPath("v1/bank_withdrawals/3703.pdf"), {}, QJsonValue::Undefined);
    OpenDocumentWebController* viewer = nullptr;
    ASSERT_TRUE(settle([&] {
        viewer = window->findChild<OpenDocumentWebController*>();
        return viewer != nullptr;
    }));
    // A local address shows that the viewer reads the saved file. The existence and folder checks
    // need it as well, since toLocalFile gives an empty string for any other address.
    const QUrl shown(viewer->urlLocalLinkText());
    ASSERT_TRUE(shown.isLocalFile()) << viewer->urlLocalLinkText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(shown.toLocalFile()));
    EXPECT_TRUE(shown.toLocalFile().startsWith(platform::AppPaths::documentsDirectory()));
    EXPECT_EQ(sandbox.requests().size(), 1) << "the saved file is not fetched again";
}

TEST_F(BankDocumentDetailE2E, AReturnsPdfIsExportedAndTheFileFetchedWithoutTheSessionsHeaders)
{
    QDir(platform::AppPaths::documentsDirectory()).removeRecursively();
    open(TransactionTypeSalesReturn, 3402);
    sandbox.clearRequests();
    ASSERT_TRUE(action(QStringLiteral("Download as PDF")));
    action(QStringLiteral("Download as PDF"))->tap();
    // The export names the document by kind and number, not by its identifier, so it needs the
    // number that open() waited for.
    expectOne("POST", signedInPath("v1/transaction_pdfs/export"), {},
              QJsonObject{{"export", QJsonObject{{"transaction_type_id", 12},
                                                 {"transaction_no", screen->invoice()->transactionNo}}}});
    // The number becomes part of a file name, so each "/" in it turns into "-": "A/1" would give
    // "Sales_Return_A-1.pdf". The replacement works in place, which is why it is done on a copy
    // and not on the invoice's own number. The last argument, false, marks the request that goes
    // without the session's headers.
    expectOne("GET", fetchedPdfPath("Sales_Return_" + QString(screen->invoice()->transactionNo).replace('/', '-') + ".pdf"), {},
              QJsonValue::Undefined, false);
    EXPECT_TRUE(settle([&] { return window->findChild<OpenDocumentWebController*>() != nullptr; }));
}

TEST_F(BankDocumentDetailE2E, ASalesOrdersLinkIsRegisteredAndOfferedToShare)
{
    open(TransactionTypeSalesOrder, 3201);
    sandbox.clearRequests();
    ASSERT_TRUE(action(QStringLiteral("Share Order link")));
    action(QStringLiteral("Share Order link"))->tap();
    expectOne("GET", signedInPath("v1/sales_orders/3201/register_tiny_url"), {}, QJsonValue::Undefined);
    // The link ends in the identifier written in base 36: 3201 is 2 × 1296 + 16 × 36 + 33, which
    // gives "2GX". QString::number writes the letters small, hence toUpper, and the base address
    // has to end with a slash for the parts to join.
    const QString link = sandbox.baseUrl() + QStringLiteral("s/") + QString::number(3201, 36).toUpper();
    EXPECT_TRUE(settle([&] {
        auto* sheet = screen->findChild<platform::ui::ShareSheet*>();
        return sheet && sheet->item() == QUrl(link);
    })) << link.toStdString();
}

#include "bank_document_detail_e2e_test.moc"
