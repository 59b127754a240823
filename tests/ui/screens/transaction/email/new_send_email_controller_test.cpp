// The send-by-e-mail screen with a fake view model: the sender and attachment rows, the blank
// recipient error, what a send hands over, one send at a time, and the endings.
#include "components/lk_label.h"
#include "components/material_text_field.h"
#include "components/text_field_subtitle_cell.h"
#include "models/enum_util.h"
#include "platform/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "screens/shell/router.h"
#include "screens/transaction/email/new_send_email_controller.h"
#include "screens/transaction/transaction_view_model.h"
#include "platform/ui/alert_controller.h"
#include "support/records.h"
#include "support/own_back_arrow.h"
#include "support/screen_test.h"
#include "fake_email_model.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using platform::MainQueue;

using emailtest::FakeEmailModel;
using emailtest::SentEmail;

namespace {

// The opener: a screen that adopts the delegate and counts what it hears.
class EmailOpener : public platform::ui::ViewController, public NewSendEmailControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(NewSendEmailControllerDelegate)
public:
    // The two endings are counted apart, so a test can tell a finished send from a plain return
    // and would notice a delegate call made twice.
    void sendEmailSuccessfullySent() override { ++sentCalls; }
    void backToView() override { ++backCalls; }
    int sentCalls = 0;
    int backCalls = 0;
};

// Only the kind and number vary, as the tests look at the attachment name and at what a send
// carries; the ID is a fixed value. A null number passes through as a null string.
std::shared_ptr<TransInvoice> document(qint64 type, const QString& number)
{
    auto invoice = std::make_shared<TransInvoice>();
    invoice->ID = 3101;
    invoice->type = type;
    invoice->transactionNo = number;
    return invoice;
}

class NewSendEmailScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the sign-in. The company's e-mail address given here
        // is the one the sender row shows and the one a send is expected to carry as its from
        // address.
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")},
                              QJsonObject{{"id", 11}, {"name", "PT Lekora Demo"}, {"company_email", "halo11@lekora.test"}});
    }

    // Opens the screen through the router with a fresh opener beneath it, then swaps in the fake
    // before a test can tap Send. Returns null when some other screen is on top, so callers assert
    // the result before relying on the fake.
    NewSendEmailController* open(const std::shared_ptr<TransInvoice>& invoice)
    {
        opener = show(new EmailOpener, Container::Navigation);
        Router::gotoSendEmail(opener, invoice);
        auto* screen = qobject_cast<NewSendEmailController*>(navigationController()->topViewController());
        if (screen) {
            // The raw pointer and the two shared ones are taken before the move, which leaves
            // `fake` empty. The shared pointers keep the record and the held completion alive
            // whatever the screen does with its view model.
            auto fake = std::make_unique<FakeEmailModel>();
            model = fake.get();
            sent = fake->sent;
            held = fake->held;
            screen->setViewModel(std::move(fake));
        }
        // Runs 50 ms past the transition so that the push has ended before a test clicks or takes
        // a picture.
        advance(platform::ui::Window::kTransitionMs + 50);
        return screen;
    }

    // Sends real key events to the inner line edit, so the text arrives as it does from a user.
    // Typing adds to what the field already holds.
    void type(const QString& field, const QString& text)
    {
        QTest::keyClicks(find<MaterialTextField>(field)->textField(), text);
    }

    EmailOpener* opener = nullptr;
    FakeEmailModel* model = nullptr;
    std::shared_ptr<std::vector<SentEmail>> sent;
    std::shared_ptr<TransactionViewModel::EmailCompletion> held;
};

TEST_F(NewSendEmailScreen, ShowsTheSenderAndTheAttachmentAndStartsEmpty)
{
    // The two slashes in this number are there for the attachment row: each becomes an underscore,
    // so INV/2026/10021 gives Invoice_INV_2026_10021.pdf.
    NewSendEmailController* screen = open(document(TransactionTypeSalesInvoice, "INV/2026/10021"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->delegateObject(), opener);
    EXPECT_EQ(find<LKLabel>("lblFrom")->text(), "halo11@lekora.test");
    EXPECT_EQ(find<LKLabel>("lblAttachmentName")->text(), "Invoice_INV_2026_10021.pdf");
    EXPECT_EQ(find<LKLabel>("lblFromTitle")->text(), "From");
    EXPECT_EQ(find<LKLabel>("lblInstruction")->text(), "Use comma ',' to separate multiple recipients");
    EXPECT_EQ(find<MaterialTextField>("txtFieldTo")->placeholder(), "To");
    EXPECT_EQ(find<MaterialTextField>("txtFieldCc")->placeholder(), "Cc");
    EXPECT_EQ(screen->title(), "Send Email");
    EXPECT_EQ(find<QToolButton>("btnSend")->text(), "Send");
    EXPECT_TRUE(find<MaterialTextField>("txtFieldTo")->text().isEmpty());
    EXPECT_TRUE(find<QPlainTextEdit>("txtViewMessage")->toPlainText().isEmpty());
    screenshot("transaction/new_send_email-empty");
}

TEST_F(NewSendEmailScreen, AttachmentNamesFollowTheDocumentsKind)
{
    // Sales and purchase documents of one kind share a prefix. Each unusable character is replaced
    // by its own underscore: SO\2024:7? has three of them and becomes SO_2024_7_, while a missing
    // number leaves just the prefix and its underscore.
    const struct {
        qint64 type;
        const char* number;
        const char* name;
    } cases[] = {{TransactionTypeSalesQuote, "SQ-7", "Quote_SQ-7.pdf"},
                 {TransactionTypeSalesInvoice, "INV-1", "Invoice_INV-1.pdf"},
                 {TransactionTypePurchaseInvoice, "PI-3", "Invoice_PI-3.pdf"},
                 {TransactionTypeSalesOrder, "SO-2", "Order_SO-2.pdf"},
                 {TransactionTypePurchaseOrder, "PO-5", "Order_PO-5.pdf"},
                 {TransactionTypeSalesInvoice, nullptr, "Invoice_.pdf"},
                 // A number with path separators or characters a file name cannot hold.
                 {TransactionTypeSalesInvoice, "INV/00032", "Invoice_INV_00032.pdf"},
                 {TransactionTypeSalesOrder, "SO\\2024:7?", "Order_SO_2024_7_.pdf"}};
    // The name comes from a static function, so no screen is opened here. The null number is
    // turned into a null QString explicitly, as its table entry is a null pointer.
    for (const auto& c : cases)
        EXPECT_EQ(NewSendEmailController::attachmentName(*document(c.type, c.number ? QString(c.number) : QString())), c.name);
}

TEST_F(NewSendEmailScreen, ABlankRecipientShowsTheErrorLineAndSendsNothing)
{
    ASSERT_TRUE(open(document(TransactionTypeSalesInvoice, "INV-1")));
    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    advance(300);
    EXPECT_TRUE(sent->empty());
    auto* to = find<MaterialTextField>("txtFieldTo");
    // Stops the test here when no error is set, because the next line dereferences it.
    ASSERT_TRUE(to->error());
    EXPECT_EQ(to->error()->code, 100);
    EXPECT_TRUE(to->errorLabel()->isVisible());
    EXPECT_EQ(to->errorLabel()->text(), "Email recipient can't be blank");
    screenshot("transaction/new_send_email-error");

    // A space alone is a recipient: sent as typed.
    type("txtFieldTo", " ");
    // The error left by the first tap does not block a new one. The check is for an empty field
    // and does not trim, so a single space gets past it.
    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    ASSERT_EQ(sent->size(), 1u);
    EXPECT_EQ(sent->front().to, " ");
}

TEST_F(NewSendEmailScreen, SendsWhatWasTypedOnceAndTellsTheOpener)
{
    NewSendEmailController* screen = open(document(TransactionTypeSalesQuote, "SQ-7"));
    ASSERT_TRUE(screen);
    type("txtFieldTo", "budi@pelanggan.test,sari@pelanggan.test");
    QTest::keyClicks(find<QPlainTextEdit>("txtViewMessage"), "Terlampir penawaran kami.");
    processEvents();
    screenshot("transaction/new_send_email-filled");

    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    // A second tap while the first send waits sends nothing more.
    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    // The held completion has not run yet, so the first send is still in progress at the second
    // click. The assertion also guards front(), which is undefined on an empty vector.
    ASSERT_EQ(sent->size(), 1u);
    const SentEmail& email = sent->front();
    EXPECT_EQ(email.type, TransactionTypeSalesQuote);
    EXPECT_EQ(email.number, "SQ-7");
    EXPECT_EQ(email.from, "halo11@lekora.test");
    EXPECT_EQ(email.to, "budi@pelanggan.test,sari@pelanggan.test");
    EXPECT_EQ(email.cc, "");
    // QString compares a null string equal to an empty one, so the line above would pass for both.
    // This one makes sure that an untouched Cc is handed over as empty, not null.
    EXPECT_FALSE(email.cc.isNull());
    EXPECT_EQ(email.message, "Terlampir penawaran kami.");

    (*held)(QString(), std::nullopt, std::nullopt);
    // An answer without an error is a success: the screen tells its opener and leaves the stack,
    // which needs the transition time to finish.
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->sentCalls, 1);
    EXPECT_EQ(opener->backCalls, 0);
    EXPECT_EQ(navigationController()->topViewController(), opener);
}

TEST_F(NewSendEmailScreen, ATimeOutOffersTheRetryAndKeepsWhatWasTyped)
{
    NewSendEmailController* screen = open(document(TransactionTypeSalesOrder, "SO-2"));
    ASSERT_TRUE(screen);
    type("txtFieldTo", "budi@pelanggan.test");
    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    ASSERT_EQ(sent->size(), 1u);
    (*held)(QString(), std::nullopt, platform::Error{"platform.network", -1001, "The request timed out.", 0, {}});
    advance(platform::ui::Window::kTransitionMs + 50);
    // The call state is already down while the alert is still open, so the retry can start a new
    // send.
    EXPECT_FALSE(screen->isCallingAPI());
    auto* alert = qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs + 50);
    // Retry makes a second call, and the fake replaces its held completion with the new one. The
    // failure below therefore answers the retry, not the first send.
    ASSERT_EQ(sent->size(), 2u);
    EXPECT_EQ(sent->back().to, "budi@pelanggan.test");

    // Any other failure: a toast, and the screen stays with what was typed.
    (*held)(QString(), std::nullopt, platform::Error{"app", 422, "Transaction not found", 422, {}});
    advance(50);
    ASSERT_TRUE(platform::ui::Toast::current(screen));
    EXPECT_EQ(platform::ui::Toast::current(screen)->message(), "Transaction not found");
    EXPECT_EQ(navigationController()->topViewController(), screen);
    EXPECT_EQ(opener->sentCalls, 0);
}

TEST_F(NewSendEmailScreen, BackTellsTheOpenerAndALateAnswerChangesNothing)
{
    ASSERT_TRUE(open(document(TransactionTypeSalesInvoice, "INV-1")));
    type("txtFieldTo", "budi@pelanggan.test");
    QTest::mouseClick(find<QToolButton>("btnSend"), Qt::LeftButton);
    testsupport::tapOwnBackArrow(navigationController()->topViewController(), QMargins());
    advance(platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(opener->backCalls, 1);
    EXPECT_EQ(navigationController()->topViewController(), opener);
    (*held)(QString(), std::nullopt, std::nullopt);
    // The completion outlives the popped screen because the fixture shares ownership of it.
    // Running it now must neither crash nor report a send, since the opener has already heard that
    // the user went back.
    advance(50);
    EXPECT_EQ(opener->sentCalls, 0);
}

}  // namespace

#include "new_send_email_controller_test.moc"
