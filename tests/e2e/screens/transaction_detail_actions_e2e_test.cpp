// The detail screen's actions against the sandbox's demo company over loopback: the approver
// check and the approval, the delete, the PDF by export (and the download of the exported file
// without the session's headers) and the direct PDF. Each request is compared whole.
#include "detail_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/app_paths.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "platform/ui/share_sheet.h"
#include "platform/remote_config.h"
#include "screens/csat/csat_special_view_controller.h"
#include "session/user_default_util.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::document;

// The screen that opened the detail screen, told when it must reload.
class DetailOpener : public platform::ui::ViewController, public TransactionDetailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TransactionDetailControllerDelegate)
public:
    void shouldReloadPage(const std::shared_ptr<TransInvoice>&, bool deleted) override { told << deleted; }
    QList<bool> told;
};

class TransactionDetailActionsE2E : public DetailScreenE2E {
protected:
    // The detail screen of `shown`, pushed over its opener; the requests it makes while it opens
    // are left out of the log.
    TransactionDetailController* open(const std::shared_ptr<TransInvoice>& shown)
    {
        opener = new DetailOpener;
        window = new platform::ui::Window;
        window->setRootViewController(new LKNavigationViewController(opener));
        window->show();
        screen = new TransactionDetailController;
        screen->setDetail(shown);
        screen->setDelegateObject(opener);
        opener->navigationController()->pushViewController(screen, false);
        // Opening reads the document and asks whether the user may approve it: both answered.
        EXPECT_TRUE(settle([this] { return screen->isCalledDetail && !screen->isCallingAPI; }));
        sandbox.clearRequests();
        return screen;
    }

    QPointer<DetailOpener> opener;
    QPointer<TransactionDetailController> screen;
};

}  // namespace

TEST_F(TransactionDetailActionsE2E, TheApproverCheckAndOneApprovalThenTheDocumentIsReadAgain)
{
    open(document(TransactionTypeSalesInvoice, 3105, QStringLiteral("INV/00016")));
    screen->checkIfUserCanApprove();
    expectOne("GET", signedInPath("v1/transactions/3105/check_approver"), {}, QJsonValue::Undefined);
    ASSERT_TRUE(settle([&] { return screen->userCanApprove; }));

    // The service takes its time (also for the reloads as the alert leaves the screen), and the
    // user confirms a second time meanwhile.
    sandbox.fault(QJsonObject{{"delay_ms", 1500}, {"count", 4}});
    screen->approveAction();
    tap(QStringLiteral("Approve"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->loadingView() && screen->loadingView()->isVisible(); }));
    screen->approveAction();
    tap(QStringLiteral("Approve"));
    expectOne("PATCH", signedInPath("v1/sales_invoices/3105/approve_rule_based"), {{"source", "iOS"}}, QJsonObject());
    // The approval's answer marks the opener for a reload and the document is read again (the
    // alert leaving the screen may have read it already while the service was slow).
    ASSERT_TRUE(settle([&] { return screen->isReloadPageParent; }));
    ASSERT_TRUE(settle([&] { return !requestsTo("GET", signedInPath("v1/sales_invoices/3105")).isEmpty(); }));
    EXPECT_EQ(requestsTo("PATCH", signedInPath("v1/sales_invoices/3105/approve_rule_based")).size(), 1);
    EXPECT_EQ(fetch("v1/sales_invoices/3105")["sales_invoice"]["transaction_status"]["id"].toInteger(), 1);
}

TEST_F(TransactionDetailActionsE2E, DeletingTellsTheOpenerAndTheDocumentIsGone)
{
    auto invoice = document(TransactionTypeSalesInvoice, 3111, QStringLiteral("INV/00021"));
    invoice->status = TransactionStatusOpen;
    invoice->isDeletable = true;
    open(invoice);
    const QString remove = platform::Localization::shared().localized(QStringLiteral("Common-Delete"), QStringLiteral("Common"));
    screen->optionAction();
    tap(remove);  // in the option sheet
    tap(remove);  // in the confirmation
    expectOne("DELETE", signedInPath("v1/sales_invoices/3111"), {}, QJsonValue::Undefined);
    ASSERT_TRUE(settle([&] { return !opener->told.isEmpty(); }));
    EXPECT_EQ(opener->told, QList<bool>{true});
    int status = 0;
    fetch("v1/sales_invoices/3111", &status);
    EXPECT_EQ(status, 404);
}

TEST_F(TransactionDetailActionsE2E, TheExportedPdfIsFetchedWithoutTheSessionsHeaders)
{
    QDir(platform::AppPaths::documentsDirectory()).removeRecursively();
    open(document(TransactionTypeSalesOrder, 3201, QStringLiteral("SO/00003")));
    screen->downloadAction();
    expectOne("POST", signedInPath("v1/transaction_pdfs/export"), {},
              QJsonObject{{"export", QJsonObject{{"transaction_type_id", 3}, {"transaction_no", "SO/00003"}}}});
    expectOne("GET", fetchedPdfPath(QStringLiteral("Sales_Order_SO-00003.pdf")), {}, QJsonValue::Undefined, false);
    ASSERT_TRUE(settle([] {
        return QFileInfo::exists(platform::AppPaths::documentsDirectory() + QStringLiteral("/Sales_Order_SO-00003.pdf"));
    }));
}

TEST_F(TransactionDetailActionsE2E, OtherKindsFetchTheirPdfDirectly)
{
    open(document(TransactionTypeBankWithdrawal, 3703, QStringLiteral("BW/00001")));
    screen->downloadAction();
    expectOne("GET", signedInPath("v1/bank_withdrawals/3703.pdf"), {}, QJsonValue::Undefined);
    EXPECT_TRUE(requestsTo("POST", signedInPath("v1/transaction_pdfs/export")).isEmpty());
}

TEST_F(TransactionDetailActionsE2E, TheShareItemRegistersTheQuotesLink)
{
    auto quote = document(TransactionTypeSalesQuote, 3302, QStringLiteral("SQ/00001"));
    open(quote);
    screen->setupActionButton();
    ASSERT_TRUE(screen->btnAction);
    platform::ui::FloatingActionButtonItem* share = nullptr;
    for (platform::ui::FloatingActionButtonItem* item : screen->btnAction->items())
        if (item->objectName() == QLatin1String("ic-sale-share-link"))
            share = item;
    ASSERT_TRUE(share);
    share->tap();
    expectOne("GET", signedInPath("v1/sales_quotes/3302/register_tiny_url"), {}, QJsonValue::Undefined);
    const QString link = sandbox.baseUrl() + QStringLiteral("s/") + QString::number(3302, 36).toUpper();
    EXPECT_TRUE(settle([&] {
        auto* sheet = screen->findChild<platform::ui::ShareSheet*>();
        return sheet && sheet->item() == QUrl(link);
    })) << link.toStdString();
}

#include "transaction_detail_actions_e2e_test.moc"

// An approval that makes its survey due opens the real satisfaction popup over the detail: the
// answer goes to the cloud functions, and the popup's going reads the document again.
TEST_F(TransactionDetailActionsE2E, AnApprovalThatMakesItsSurveyDueOpensThePopupWhoseAnswerIsPosted)
{
    platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    for (int i = 0; i < 2; ++i)
        UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    open(document(TransactionTypeSalesInvoice, 3105, QStringLiteral("INV/00016")));
    screen->checkIfUserCanApprove();
    ASSERT_TRUE(settle([&] { return screen->userCanApprove; }));
    screen->approveAction();
    tap(QStringLiteral("Approve"));

    CSATSpecialViewController* popup = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        popup = qobject_cast<CSATSpecialViewController*>(window->topViewController());
        return popup != nullptr;
    }, 10000));
    EXPECT_EQ(popup->type(), CSATTypeSalesApproval);
    QTest::mouseClick(popup->findChild<QPushButton*>("buttonLevel5"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return popup->findChild<QWidget*>("viewImproveLikeLekora")->isVisibleTo(popup); }));
    EXPECT_FALSE(UserDefaultUtil::isCheckCSATSalesApproval());
    QTest::mouseClick(popup->findChild<QPushButton*>("buttonShareFeedback"), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return popup->findChild<QWidget*>("viewSuccess")->isVisibleTo(popup); }));
    const QList<QJsonObject> posted = requestsTo("POST", "/functions/csatfeedback_feature");
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first()["json"]["csat_type"].toString(), "SALES_APPROVAL");
    EXPECT_EQ(posted.first()["json"]["expression"].toString(), "5");

    sandbox.clearRequests();
    QTest::mouseClick(popup->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return !requestsTo("GET", signedInPath("v1/sales_invoices/3105")).isEmpty(); }));
    EXPECT_FALSE(qobject_cast<CSATSpecialViewController*>(window->topViewController()));
    platform::RemoteConfig::shared().reset();
}
