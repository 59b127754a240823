// The e-mail form and its screen: the form's fields and what it reports, the Close bar, the
// required recipient, the request a send makes, the veil and the failures, and the endings.
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "ui/view_screens/detail/fake_detail_documents.h"

#include "components/base_screen_view.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "components/text_field_subtitle_cell.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/layer.h"
#include "platform/ui/navigation_controller.h"
#include "screens/shell/router.h"
#include "screens/transaction/transaction_view_model.h"
#include "support/records.h"
#include "view_screens/detail/email/send_email_view.h"
#include "view_screens/detail/email/send_email_view_controller.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using detailtest::FakeDetailEmail;
using emailtest::SentEmail;

namespace {

// The screen below the form. It is a view controller so that it can be the root of the navigation
// stack, and it counts a completed send and a Back separately, because the tests check that one is
// not reported as the other.
class EmailOpener : public platform::ui::ViewController, public SendEmailViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(SendEmailViewControllerDelegate)
public:
    void onEmailSuccessfullySent() override { ++sentCalls; }
    void backView() override { ++backCalls; }
    int sentCalls = 0;
    int backCalls = 0;
};

// Keeps the reports of each field in order, so a test can check both how many there were and what
// text each one carried.
class Reports : public SendEmailViewDelegate {
public:
    void emailToDidChangeWithText(const QString& text) override { to << text; }
    void emailCcDidChangeWithText(const QString& text) override { cc << text; }
    void messageDidChangeWithText(const QString& text) override { message << text; }
    QStringList to, cc, message;
};

class SendEmailTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        // The base class is set up before the sign-in. The company_email given here is the sender
        // address that the tests expect in the form and in the request.
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")},
                              QJsonObject{{"id", 11}, {"name", "PT Lekora Demo"}, {"company_email", "halo11@lekora.test"}});
    }

    // Opens the form through the router, as the app does, and then swaps the screen's view model
    // for a fake that records sends and holds their answers. Returns null when another screen is
    // on top, so callers assert the result before they use it.
    SendEmailViewController* open(qint64 type, const QString& number)
    {
        auto invoice = testsupport::document(type, 3101, number);
        opener = show(new EmailOpener, Container::Navigation);
        Router::gotoSendEmailView(opener, invoice);
        screen = qobject_cast<SendEmailViewController*>(navigationController()->topViewController());
        if (screen) {
            auto fake = std::make_unique<FakeDetailEmail>();
            // Copied out before the fake moves into the screen. The screen owns the fake from then
            // on and may be destroyed before the answer is given; these shared pointers keep the
            // records and the held completion within reach.
            sent = fake->sent;
            held = fake->held;
            screen->setViewModel(std::move(fake));
        }
        // Runs a little past the push transition, so that the tests act on a screen that has come
        // to rest.
        advance(platform::ui::Window::kTransitionMs + 50);
        return screen;
    }
    // Types into the line edit inside the named field, key by key, so the text is added to what
    // the field already holds.
    void type(const QString& field, const QString& text)
    {
        QTest::keyClicks(find<MaterialTextField>(field)->textField(), text);
    }
    void send()
    {
        QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
        advance(50);
    }

    EmailOpener* opener = nullptr;
    // A plain pointer. Once Back has removed the screen it must not be used; the test of that case
    // watches the screen through a QPointer instead.
    SendEmailViewController* screen = nullptr;
    std::shared_ptr<std::vector<SentEmail>> sent;
    // The completion of the latest send. Calling it plays the service's answer: nothing in the
    // last argument means that the e-mail was sent, an error there means that it was not.
    std::shared_ptr<TransactionViewModel::EmailCompletion> held;
};

TEST_F(SendEmailTest, TheFormReportsEveryEditAsTypedAndClosesTheKeyboard)
{
    auto* view = show(BaseView::create<SendEmailView>());
    Reports reports;
    view->setDelegate(&reports);
    // The view takes both texts as they are given: a missing company address leaves the sender
    // empty, and the blank in the file name stays.
    view->configureViewWithCompanyEmail(QString(), QStringLiteral("Invoice_INV 7.pdf"));
    processEvents();
    EXPECT_EQ(view->lblFrom()->text(), "");
    EXPECT_EQ(view->lblAttachmentName()->text(), "Invoice_INV 7.pdf");
    EXPECT_EQ(view->txtFieldTo()->placeholder(), "To");
    EXPECT_EQ(view->txtFieldCc()->placeholder(), "Cc");
    EXPECT_EQ(view->lblFromTitle()->text(), "From");
    EXPECT_EQ(view->lblInstruction()->text(), "Use comma ',' to separate multiple recipients");
    // The attachment panel is framed in the toolkit's light grey, not the design palette's.
    const platform::ui::Layer* frame = platform::ui::Layer::of(view->containerAttachment());
    EXPECT_EQ(frame->borderWidth(), 1.0);
    EXPECT_EQ(frame->cornerRadius(), 4.0);
    EXPECT_EQ(frame->borderColor(), QColor(0xAA, 0xAA, 0xAA));

    QTest::keyClicks(view->txtFieldTo()->textField(), "a@b");
    QTest::keyClick(view->txtFieldTo()->textField(), Qt::Key_Backspace);
    view->txtFieldTo()->textField()->selectAll();
    QTest::keyClick(view->txtFieldTo()->textField(), Qt::Key_Delete);
    // One report for each edit: three keys give "a", "a@" and "a@b", Backspace gives "a@", and
    // deleting the selection gives the empty text.
    EXPECT_EQ(reports.to, QStringList({"a", "a@", "a@b", "a@", ""}));
    // A paste reports the whole text once.
    view->txtFieldCc()->textField()->insert(QStringLiteral("sari@x.test, budi@x.test"));
    QTest::keyClicks(view->txtFieldCc()->textField(), " ");
    // The blank at the end is reported too; the form does not trim.
    EXPECT_EQ(reports.cc.last(), "sari@x.test, budi@x.test ");
    QTest::keyClicks(view->txtMessage(), "Hi");
    EXPECT_EQ(reports.message, QStringList({"H", "Hi"}));
    // The handlers themselves hand the whole current text on.
    view->emailToDidChange(view->txtFieldTo());
    view->emailCcDidChange(view->txtFieldCc());
    view->textViewDidChange(view->txtMessage());
    // The text has not changed since the last report, yet a direct call reports it again: "Hi" now
    // stands twice in the list of messages.
    EXPECT_EQ(reports.to.last(), "");
    EXPECT_EQ(reports.cc.last(), "sari@x.test, budi@x.test ");
    EXPECT_EQ(reports.message, QStringList({"H", "Hi", "Hi"}));

    // The Close bar shows over the message's keyboard only; it and a tap on a panel close it.
    EXPECT_FALSE(view->accessoryView()->isVisible());
    view->txtFieldTo()->textField()->setFocus();
    // The bar follows the focus, so the events have to run before its visibility is checked. A
    // focused recipient field must not bring it up; the message field must.
    processEvents();
    EXPECT_FALSE(view->accessoryView()->isVisible());
    view->txtMessage()->setFocus();
    processEvents();
    EXPECT_TRUE(view->accessoryView()->isVisible());
    QTest::mouseClick(view->accessoryView()->doneButton(), Qt::LeftButton);
    processEvents();
    EXPECT_FALSE(view->txtMessage()->hasFocus());
    EXPECT_FALSE(view->accessoryView()->isVisible());
    view->txtFieldCc()->textField()->setFocus();
    // The point lies two pixels inside the top right corner, so that the tap lands on the panel
    // itself and not on a field within it.
    QTest::mouseClick(view->containerDetail(), Qt::LeftButton, {}, QPoint(view->containerDetail()->width() - 2, 2));
    processEvents();
    EXPECT_FALSE(view->txtFieldCc()->textField()->hasFocus());

    // The latest error stays.
    view->setEmailToErrorWithMessage(QStringLiteral("first"));
    view->setEmailToErrorWithMessage(QStringLiteral("second"));
    EXPECT_EQ(view->txtFieldTo()->errorLabel()->text(), "second");
    // The form's own error: code 100 and no domain.
    ASSERT_TRUE(view->txtFieldTo()->error());
    EXPECT_EQ(view->txtFieldTo()->error()->code, 100);
    EXPECT_EQ(view->txtFieldTo()->error()->domain, QString());
}

TEST_F(SendEmailTest, ARecipientIsRequiredBeforeAnythingIsSent)
{
    ASSERT_TRUE(open(TransactionTypeSalesInvoice, "INV/00015"));
    EXPECT_EQ(screen->title(), "Send by email");
    EXPECT_EQ(find<QToolButton>("btnSend")->text(), "Send");
    EXPECT_EQ(find<LKLabel>("lblFrom")->text(), "halo11@lekora.test");
    // The file name is made from the kind and the number, with the slash replaced: "INV/00015"
    // becomes "Invoice_INV_00015.pdf".
    EXPECT_EQ(find<LKLabel>("lblAttachmentName")->text(), "Invoice_INV_00015.pdf");
    screenshot("view_screens/detail/send_email-empty");

    // Never typed, or typed and deleted: no recipient.
    send();
    // Both halves matter: no request has gone out, and the reason stands at the recipient field.
    EXPECT_TRUE(sent->empty());
    auto* to = find<MaterialTextField>("txtFieldTo");
    ASSERT_TRUE(to->error());
    EXPECT_EQ(to->error()->code, 100);
    EXPECT_EQ(to->errorLabel()->text(), "Email recipient can't be blank");
    advance(300);
    screenshot("view_screens/detail/send_email-blank_recipient");
    type("txtFieldTo", "x");
    QTest::keyClick(to->textField(), Qt::Key_Backspace);
    send();
    EXPECT_TRUE(sent->empty());
    // The field is not trimmed: a recipient of one blank goes to the service as typed.
    type("txtFieldTo", " ");
    send();
    // Two refused attempts do not block a later one; the recipient is checked afresh with each
    // send.
    ASSERT_EQ(sent->size(), 1u);
    EXPECT_EQ(sent->front().to, " ");
}

TEST_F(SendEmailTest, SendsWhatWasTypedUnderTheVeilThenTellsTheOpenerAndCloses)
{
    ASSERT_TRUE(open(TransactionTypeSalesQuote, "SQ-7"));
    type("txtFieldTo", "budi@pelanggan.test,sari@pelanggan.test");
    type("txtFieldCc", "arsip@lekora.test");
    QTest::keyClicks(find<QPlainTextEdit>("txtViewMessage"), "Terlampir penawaran kami.");
    processEvents();
    screenshot("view_screens/detail/send_email-filled");

    // The second tap comes while the first request is unanswered. It must not make another one, or
    // the customer would get the e-mail twice.
    send();
    send();
    ASSERT_EQ(sent->size(), 1u);
    EXPECT_EQ(sent->front().type, TransactionTypeSalesQuote);
    EXPECT_EQ(sent->front().number, "SQ-7");
    EXPECT_EQ(sent->front().from, "halo11@lekora.test");
    EXPECT_EQ(sent->front().to, "budi@pelanggan.test,sari@pelanggan.test");
    EXPECT_EQ(sent->front().cc, "arsip@lekora.test");
    EXPECT_EQ(sent->front().message, "Terlampir penawaran kami.");
    // The veil lies over the form as long as the answer is outstanding; the test holds that answer
    // back to see it.
    EXPECT_NE(screen->sendEmailView()->overlay(), nullptr);

    (*held)(QString(), std::nullopt, std::nullopt);
    advance(platform::ui::Window::kTransitionMs + 50);
    // A completed send counts as sent and not as Back as well, although the form leaves the stack
    // in both cases.
    EXPECT_EQ(opener->sentCalls, 1);
    EXPECT_EQ(opener->backCalls, 0);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(SendEmailTest, FailuresKeepTheFormAndOfferToSendAgain)
{
    ASSERT_TRUE(open(TransactionTypeSalesOrder, "SO-2"));
    type("txtFieldTo", "budi@pelanggan.test");

    // No connection: the view over the form, whose button sends again.
    send();
    (*held)(QString(), std::nullopt, platform::Error{"platform.network", -1009, "offline", 0, {}});
    advance(50);
    // The veil has to be gone before the view with the button can be used.
    EXPECT_EQ(screen->sendEmailView()->overlay(), nullptr);
    ASSERT_NE(screen->sendEmailView()->emptyView(), nullptr);
    screenshot("view_screens/detail/send_email-no_connection");
    QTest::mouseClick(screen->sendEmailView()->emptyView()->btnAction(), Qt::LeftButton);
    advance(50);
    // The button sends from the form as it stands, so the second request needs no new typing.
    ASSERT_EQ(sent->size(), 2u);

    // A time-out: the retry alert.
    (*held)(QString(), std::nullopt, platform::Error{"platform.network", -1001, "The request timed out.", 0, {}});
    // An alert is presented with a transition, so this wait is longer than the one for the view
    // over the form.
    advance(platform::ui::Window::kTransitionMs + 50);
    auto* alert = qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    ASSERT_EQ(sent->size(), 3u);
    // The recipient typed at the start has come through both failures.
    EXPECT_EQ(sent->back().to, "budi@pelanggan.test");

    // Anything else: a banner; the screen stays.
    (*held)(QString(), std::nullopt, platform::Error{"app", 422, "Transaction not found", 422, {}});
    advance(50);
    ASSERT_EQ(screen->arrNotification().size(), 1);
    EXPECT_EQ(navigationController()->topViewController(), screen);
    EXPECT_EQ(opener->sentCalls, 0);
}

// The service sends the e-mail whether or not the user waits for it: an answer after Back still
// tells the opener, which stays where it is; a failure after Back shows nothing.
TEST_F(SendEmailTest, BackTellsTheOpenerAndALateAnswerStillTellsItOfTheSend)
{
    ASSERT_TRUE(open(TransactionTypeSalesInvoice, "INV-1"));
    type("txtFieldTo", "budi@pelanggan.test");
    send();
    // Turns null when the screen is destroyed, which lets the test prove below that the answer
    // arrives with no screen left to receive it.
    QPointer<SendEmailViewController> left(screen);
    testsupport::tapOwnBackArrow(navigationController()->topViewController(), QMargins());
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->backCalls, 1);
    EXPECT_EQ(navigationController()->topViewController(), opener);
    EXPECT_TRUE(left.isNull()) << "the screen is gone before the answer";
    (*held)(QString(), std::nullopt, std::nullopt);
    // Gives a wrongly started pop or push the time to show before the stack is checked.
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->sentCalls, 1);
    EXPECT_EQ(navigationController()->topViewController(), opener);
    // The form was already gone, so the late success must not close one more screen: the opener
    // alone remains.
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    close();

    // The second round has a new opener with its counters at zero, and open replaces `sent` and
    // `held`, so nothing from the first round is counted.
    ASSERT_TRUE(open(TransactionTypeSalesInvoice, "INV-2"));
    type("txtFieldTo", "budi@pelanggan.test");
    send();
    testsupport::tapOwnBackArrow(navigationController()->topViewController(), QMargins());
    advance(platform::ui::Window::kTransitionMs + 50);
    (*held)(QString(), std::nullopt, platform::Error{"app", 422, "Transaction not found", 422, {}});
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->sentCalls, 0);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

}  // namespace

#include "send_email_view_controller_test.moc"
