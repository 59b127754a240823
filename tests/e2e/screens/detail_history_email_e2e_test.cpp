// The document detail screens' history tabs and e-mail screen against the sandbox over
// loopback: each tab's one request, compared whole, with the demo payment listed, and the e-mail
// a send posts, also when the user has left the e-mail screen before the answer.
#include "screens_e2e_fixture.h"

#include "components/lk_notification_view.h"
#include "components/material_text_field.h"
#include "models/trans_invoice.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/user.h"
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "view_screens/detail/email/send_email_view_controller.h"
#include "view_screens/detail/history/transaction_history_view_controller.h"
#include "view_screens/detail/transaction_detail_view_controller.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTest>

namespace {

class DetailHistoryEmailE2E : public ScreensE2E {
protected:
    QList<QJsonObject> requestsEndingWith(const QString& tail) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox.requests())
            if (request["path"].toString().endsWith(tail))
                found.append(request.toObject());
        return found;
    }
    // The whole list in one request: no page and no other query.
    static void expectGetOfWholeList(const QJsonObject& request, const QString& path)
    {
        EXPECT_EQ(request["method"].toString(), "GET");
        EXPECT_EQ(request["path"].toString(), signedInPath(path));
        EXPECT_EQ(request["query"].toObject(), QJsonObject());
        EXPECT_EQ(request["body"].toString(), "");
        EXPECT_FALSE(request["headers"].toObject()["authorization"].toString().isEmpty());
    }
};

TEST_F(DetailHistoryEmailE2E, EachTabOfAnInvoiceAsksForItsKindAndListsWhatTheServiceHolds)
{
    auto invoice = testsupport::document(1, 3102, "INV/00015");
    sandbox.clearRequests();
    auto* root = show(new platform::ui::ViewController);
    Router::gotoTransactionHistoryView(root, invoice);
    auto* screen = qobject_cast<TransactionHistoryViewController*>(root->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->transaction(), invoice);
    ASSERT_TRUE(settle([&] {
        const QList<TransactionHistoryTableViewController*> tabs = screen->arrVC();
        return tabs.size() == 2 && !tabs[0]->list().rows().isEmpty() && tabs[1]->list().state().page() == 1 &&
               !tabs[1]->list().isLoading() && !tabs[0]->list().isLoading();
    }));
    const QList<QJsonObject> payments = requestsEndingWith("/receive_payments");
    const QList<QJsonObject> returns = requestsEndingWith("/sales_returns");
    ASSERT_EQ(payments.size(), 1);
    ASSERT_EQ(returns.size(), 1);
    expectGetOfWholeList(payments[0], QStringLiteral("v1/sales_invoices/3102/receive_payments"));
    expectGetOfWholeList(returns[0], QStringLiteral("v1/sales_invoices/3102/sales_returns"));
    for (const auto& record : screen->arrVC()[0]->list().rows())
        EXPECT_EQ(record->type, 2);
}

TEST_F(DetailHistoryEmailE2E, TheEmailScreenPostsWhatWasTyped)
{
    auto invoice = testsupport::document(1, 3101, "INV/00012");
    auto* root = show(new platform::ui::ViewController);
    Router::gotoSendEmailView(root, invoice);
    auto* screen = qobject_cast<SendEmailViewController*>(root->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(settle([screen] { return screen->findChild<MaterialTextField*>("txtFieldTo") != nullptr; }));
    QTest::keyClicks(screen->findChild<MaterialTextField*>("txtFieldTo")->textField(), "budi@pelanggan.test");
    QTest::keyClicks(screen->findChild<QPlainTextEdit*>("txtViewMessage"), "Terima kasih.");
    sandbox.clearRequests();
    screen->sendEmail();
    ASSERT_TRUE(settle([&] { return root->navigationController()->topViewController() == root; }));

    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests.first().toObject();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/transaction_pdfs/send_email"));
    const std::shared_ptr<User> user = User::defaultUser();
    const QString company = user && user->selectedCompany ? user->selectedCompany->companyEmail : QString();
    EXPECT_EQ(request["json"].toObject(),
              (QJsonObject{{"email", QJsonObject{{"transaction_type_id", 1},
                                                 {"email_to", "budi@pelanggan.test"},
                                                 {"cc_to", ""},
                                                 {"email_from", company},
                                                 {"subject", QJsonValue::Null},
                                                 {"message", "Terima kasih."},
                                                 {"transaction_no", "INV/00012"}}}}));
}

// The recipient goes as typed, a blank one too: the service refuses it with its own message,
// which the screen shows. The service then sends the e-mail whatever the user does meanwhile: a
// send left with Back before the answer still ends in "Email Sent" on the detail screen below.
TEST_F(DetailHistoryEmailE2E, ABlankRecipientGoesAsTypedAndASendLeftWithBackStillTellsTheDetailBelow)
{
    auto* root = show(new platform::ui::ViewController);
    QPointer<TransactionDetailViewController> detail = new TransactionDetailViewController;
    detail->setInvoice(testsupport::document(1, 3101, "INV/00012"));
    root->navigationController()->pushViewController(detail, false);
    ASSERT_TRUE(settle([&] { return detail && detail->invoice()->transactionNo == "INV/00012"; }));
    detail->sendEmail();
    QPointer<SendEmailViewController> screen =
        qobject_cast<SendEmailViewController*>(root->navigationController()->topViewController());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(settle([screen] { return screen->findChild<MaterialTextField*>("txtFieldTo") != nullptr; }));
    QLineEdit* to = screen->findChild<MaterialTextField*>("txtFieldTo")->textField();
    QTest::keyClicks(to, " ");
    sandbox.clearRequests();
    screen->sendEmail();
    ASSERT_TRUE(settle([&] { return screen && !screen->isSending(); }));
    EXPECT_EQ(testsupport::lastBannerText(screen->arrNotification()), "Email to can't be blank");
    QList<QJsonObject> sent = requestsEndingWith("/send_email");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["method"].toString(), "POST");
    EXPECT_EQ(sent[0]["path"].toString(), signedInPath("v1/transaction_pdfs/send_email"));
    EXPECT_EQ(sent[0]["query"].toObject(), QJsonObject());
    const std::shared_ptr<User> user = User::defaultUser();
    const QString company = user && user->selectedCompany ? user->selectedCompany->companyEmail : QString();
    const auto bodyTo = [&company](const char* recipient) {
        return QJsonObject{{"email", QJsonObject{{"transaction_type_id", 1},
                                                 {"email_to", recipient},
                                                 {"cc_to", ""},
                                                 {"email_from", company},
                                                 {"subject", QJsonValue::Null},
                                                 {"message", ""},
                                                 {"transaction_no", "INV/00012"}}}};
    };
    EXPECT_EQ(sent[0]["json"].toObject(), bodyTo(" "));

    to->selectAll();
    QTest::keyClicks(to, "budi@pelanggan.test");
    sandbox.clearRequests();
    screen->sendEmail();
    ASSERT_TRUE(screen->isSending());
    testsupport::tapOwnBackArrow(screen, QMargins());
    ASSERT_EQ(root->navigationController()->topViewController(), detail.data());
    ASSERT_TRUE(settle([&] { return detail && testsupport::lastBannerText(detail->arrNotification()) == "Email Sent"; }));
    EXPECT_EQ(root->navigationController()->topViewController(), detail.data());
    sent = requestsEndingWith("/send_email");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["json"].toObject(), bodyTo("budi@pelanggan.test"));
}

}  // namespace
