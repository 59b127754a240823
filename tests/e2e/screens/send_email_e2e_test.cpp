// The send-by-e-mail screen against the sandbox over loopback: the request it posts, compared
// whole, and the sender the service uses (the signed-in company's own address).
#include "../services/services_e2e_fixture.h"

#include "components/lk_navigation_view_controller.h"
#include "components/material_text_field.h"
#include "models/trans_invoice.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "session/company.h"
#include "session/user.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the send-by-e-mail screen, and then its view model alone, against the sandbox and checks
// the result from both ends. What the app posted is read from the sandbox's request log, and what
// the service made of it from its list of sent e-mails. Each case starts with the demo user signed
// in, whose selected company supplies the expected sender address. Sending is asynchronous, so
// both cases wait for a visible result before reading either record.
class SendEmailE2E : public ServicesE2E {
protected:
    void SetUp() override
    {
        ServicesE2E::SetUp();
        setFlavour(QStringLiteral("staging"));
        // Kept for the token and company address that the cases compare with; a failed sign-in
        // stops the case body from running.
        user = signInDemoUser();
        ASSERT_TRUE(user);
    }
    void TearDown() override
    {
        // Null when a case opened no window, and deleting null does nothing.
        delete window.data();
        ServicesE2E::TearDown();
    }

    // The e-mails the sandbox sent.
    QJsonArray sentEmails() const
    {
        // A separate manager fetches the list, outside the app's own service calls.
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(sandbox.baseUrl() + "__sandbox/sent_emails")));
        QEventLoop loop;
        // Connected before the loop starts, so the end of the reply cannot be missed. A failed
        // request also emits finished; a body that is not the expected JSON gives an empty array,
        // which fails the callers' size checks.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonArray sent = QJsonDocument::fromJson(reply->readAll()).object()["sent_emails"].toArray();
        reply->deleteLater();
        return sent;
    }

    std::shared_ptr<User> user;
    QPointer<platform::ui::Window> window;
};

TEST_F(SendEmailE2E, PostsTheEmailAsTypedAndTheServiceSendsFromTheCompanysAddress)
{
    auto invoice = std::make_shared<TransInvoice>();
    invoice->ID = 3101;
    invoice->type = 1;
    invoice->transactionNo = QStringLiteral("INV/00012");
    // A plain controller sits under the screen, so the screen closing itself can be seen as this
    // one being on top again.
    auto* root = new platform::ui::ViewController;
    window = new platform::ui::Window;
    auto* navigation = new LKNavigationViewController(root);
    window->setRootViewController(navigation);
    window->show();
    auto* screen = new NewSendEmailController;
    screen->setInvoice(invoice);
    navigation->pushViewController(screen, false);
    // The fields are looked up by object name below and used unchecked, so they must exist first.
    ASSERT_TRUE(settle([screen] { return screen->findChild<MaterialTextField*>("txtFieldTo") != nullptr; }));

    const QString company = user->selectedCompany ? user->selectedCompany->companyEmail : QString();
    // With an empty address the sender comparisons below would match without proving anything.
    ASSERT_FALSE(company.isEmpty());
    QTest::keyClicks(screen->findChild<MaterialTextField*>("txtFieldTo")->textField(), "budi@pelanggan.test, sari@pelanggan.test");
    QTest::keyClicks(screen->findChild<MaterialTextField*>("txtFieldCc")->textField(), "akuntan@lekora.test");
    QTest::keyClicks(screen->findChild<QPlainTextEdit*>("txtViewMessage"), "Terima kasih.");
    // Drops the requests logged so far, so that the count below covers only the sends.
    sandbox.clearRequests();
    screen->sendEmail();
    // Called again before control returns to the event loop, so the first send is still
    // unanswered; the second must add no request.
    screen->sendEmail();
    ASSERT_TRUE(settle([&] { return navigation->topViewController() == root; }));

    const QJsonArray requests = sandbox.requests();
    ASSERT_EQ(requests.size(), 1) << "two taps sent two e-mails";
    const QJsonObject request = requests.first().toObject();
    EXPECT_EQ(request["method"].toString(), "POST");
    EXPECT_EQ(request["path"].toString(), signedInPath("v1/transaction_pdfs/send_email"));
    EXPECT_EQ(request["headers"].toObject()["authorization"].toString(), testsupport::redactedHeader("Bearer " + user->token));
    // Compared as a whole object, so an extra or missing key fails too. The two recipients stay
    // one comma-separated string, the untouched subject is sent as an empty string, and the
    // invoice's type 1 becomes transaction_type_id while its ID 3101 is not in the body.
    EXPECT_EQ(request["json"].toObject(),
              (QJsonObject{{"email", QJsonObject{{"transaction_type_id", 1},
                                                 {"email_to", "budi@pelanggan.test, sari@pelanggan.test"},
                                                 {"cc_to", "akuntan@lekora.test"},
                                                 {"email_from", company},
                                                 {"subject", ""},
                                                 {"message", "Terima kasih."},
                                                 {"transaction_no", "INV/00012"}}}}));

    // The service decides the sender: the signed-in company's own address.
    const QJsonArray sent = sentEmails();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first()["email_from"].toString(), company);
    // This key appears only when the service replaced the sender, as the next case shows.
    EXPECT_FALSE(sent.first().toObject().contains("ignored_email_from"));
}

TEST_F(SendEmailE2E, TheSandboxIgnoresAnotherSender)
{
    auto invoice = std::make_shared<TransInvoice>();
    invoice->ID = 3101;
    invoice->type = 1;
    invoice->transactionNo = QStringLiteral("INV/00012");
    int answers = 0;
    TransactionViewModel model;
    // Calls the view model without a screen, passing a sender that differs from the company's
    // address.
    model.sendEmailWithTransaction(*invoice, "direktur@lain.test", "budi@pelanggan.test", "", "",
                                   [&answers](const QString& message, const std::optional<qint64>& total,
                                              const TransactionViewModel::Error& error) {
                                       EXPECT_FALSE(error);
                                       EXPECT_EQ(message, "Email has been sent");
                                       // An empty optional fails here as well as a number other
                                       // than 1.
                                       EXPECT_EQ(total, 1);
                                       ++answers;
                                   });
    ASSERT_TRUE(settle([&] { return answers > 0; }));
    const QJsonArray sent = sentEmails();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first()["email_from"].toString(), user->selectedCompany->companyEmail);
    // The refused sender is recorded beside the one used, which shows that it did reach the
    // service.
    EXPECT_EQ(sent.first()["ignored_email_from"].toString(), "direktur@lain.test");
}

}  // namespace
