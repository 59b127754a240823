// The feedback form as the side menu opens it: pushed over the centre screen, it sends the message
// through the mail sender (scripted here), leaves with a banner on the screen underneath, and
// keeps the text on every failure, which it shows by its code.
#include "support/records.h"
#include "support/screen_test.h"

#include "components/base_screen_view.h"
#include "components/base_view_controller.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "components/lk_label.h"
#include "components/lk_notification_view.h"
#include "platform/bundle.h"
#include "platform/mail_sender.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/shell/router.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

namespace {

// Keeps every message and its completion for the test to answer.
class ScriptedMailSender : public platform::MailSender {
public:
    // Both lists belong to the fixture, so a test can still read them after the sender has been
    // handed to MailSender. The fixture sets the two pointers before the hand-over; send() uses
    // them without asking for null.
    QList<platform::MailMessage>* sent;
    QList<std::function<void(const platform::MailResult&)>>* answers;
    void send(const platform::MailMessage& message, std::function<void(const platform::MailResult&)> done) override
    {
        *sent << message;
        *answers << std::move(done);
    }
};

// Runs the form for a signed-in user with a sender that answers nothing by itself. A message waits
// in `sent`, and its completion at the same index in `answers`, until the test calls that
// completion, so the state while sending can be looked at for as long as a test needs.
class FeedbackTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({"owner"}, testsupport::companyWith(false, false));
        auto sender = std::make_unique<ScriptedMailSender>();
        sender->sent = &sent;
        sender->answers = &answers;
        platform::MailSender::setShared(std::move(sender));
    }

    void TearDown() override
    {
        // The screens go first, while the sender they were opened with is still installed.
        close();
        platform::MailSender::setShared(nullptr);
        ScreenTest::TearDown();
    }

    // Builds the stack as a real opening does: a plain controller as the root, the form pushed
    // over it by the router, then one transition of test time so that the push has ended. A top
    // controller of another type records a failure and gives null, since the expectation does not
    // stop the test.
    FeedbackViewController* open()
    {
        underneath = new BaseViewController;
        show(underneath, Container::Navigation);
        Router::gotoFeedback(navigationController());
        advance(platform::ui::Window::kTransitionMs);
        auto* form = qobject_cast<FeedbackViewController*>(navigationController()->topViewController());
        EXPECT_TRUE(form);
        return form;
    }

    void write(const QString& text)
    {
        auto* input = find<QPlainTextEdit>("txtMessage");
        input->setFocus();
        // The text goes in at the cursor and adds to what the field holds, as typing would;
        // setPlainText would replace it.
        input->insertPlainText(text);
    }

    void sendFromBar() { QTest::mouseClick(find<QToolButton>("btnSubmitBar"), Qt::LeftButton); }

    QString toastOn(QWidget* screen) const
    {
        // No toast reads as an empty text, so a comparison with the expected words fails instead
        // of reading through null.
        const platform::ui::Toast* toast = platform::ui::Toast::current(screen);
        return toast ? toast->message() : QString();
    }

    BaseViewController* underneath = nullptr;
    QList<platform::MailMessage> sent;
    QList<std::function<void(const platform::MailResult&)>> answers;
};

}  // namespace

TEST_F(FeedbackTest, AMessageOfBlanksIsNotSentFromEitherButton)
{
    FeedbackViewController* form = open();
    EXPECT_EQ(form->title(), "Feedback");
    screenshot("setting/feedback-empty");
    // An empty field and one of spaces, a line break and a tab must be refused alike: four presses
    // over the two buttons.
    for (const QString& text : {QString(), QStringLiteral("   \n\t  ")}) {
        find<QPlainTextEdit>("txtMessage")->setPlainText(text);
        sendFromBar();
        EXPECT_EQ(toastOn(form), "Please write your feedback first");
        QTest::mouseClick(find<LKButton>("btnSubmit"), Qt::LeftButton);
        // The toast and its fades run out here, so the second round cannot pass on a toast left
        // from the first.
        advance(platform::ui::Toast::kDefaultDurationMs + 2 * platform::ui::Toast::kFadeMs);
    }
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(FeedbackTest, SendsAnEscapedMessageToTheSupportMailboxThenLeavesWithABannerUnderneath)
{
    FeedbackViewController* form = open();
    write("  Tolong <b>tambah</b> laporan & grafik\n");
    sendFromBar();
    sendFromBar();  // the button is off while sending
    // Asserted, because sent.first() below needs an entry. The two presses have given one message.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(form->btnSubmit()->isEnabled());
    EXPECT_FALSE(find<LKButton>("btnSubmit")->isEnabled());
    // The tolerance is needed because a colour keeps its alpha in whole steps and cannot hold
    // exactly one half.
    EXPECT_NEAR(find<LKButton>("btnSubmit")->currentTitleColor().alphaF(), 0.5, 0.01)
        << "the send button shows it is off while sending";
    screenshot("setting/feedback-sending");

    const platform::MailMessage& mail = sent.first();
    EXPECT_EQ(mail.to, QStringList{platform::Bundle::stringForKey("ContactUsEmail")});
    EXPECT_EQ(mail.from, platform::Bundle::stringForKey("FeedbackSender"));
    // The three values are filled in by one arg() call, so a percent sign inside one of them is
    // not taken for another place marker.
    EXPECT_EQ(mail.subject, QStringLiteral("sari@contoh.invalid - Lekora Dodive iOS Version: %1.%2 - from CompanyID: 11 "
                                           "- PT Maju Jaya - Device Version: %3")
                                .arg(platform::Bundle::stringForKey("CFBundleShortVersionString"),
                                     platform::Bundle::stringForKey("CFBundleVersion"), QSysInfo::productVersion()));
    // The message goes as typed, its blanks and line breaks included, only escaped.
    EXPECT_TRUE(mail.htmlBody.startsWith(
        "<html><body><p>  Tolong &lt;b&gt;tambah&lt;/b&gt; laporan &amp; grafik\n</p><p><b><img src='data:image/png;base64,"))
        << mail.htmlBody.left(120).toStdString();
    // The check above covers the start of the body; this one looks for the raw tag in the whole of
    // it.
    EXPECT_FALSE(mail.htmlBody.contains("<b>tambah"));

    // A default result stands for success. The form leaves on this answer, not on the press.
    answers.first()({});
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), underneath);
    EXPECT_EQ(testsupport::lastBannerText(underneath->arrNotification()), "Thank you, your feedback has been sent");
    screenshot("setting/feedback-sent");
}

TEST_F(FeedbackTest, TheBarsLeftCloseButtonPopsThePushedFormAndSendsNothing)
{
    FeedbackViewController* form = open();
    // Submit at the right is a plain bar button: its title is not set bold.
    auto* submit = find<QToolButton>("btnSubmitBar");
    EXPECT_EQ(form->rightBarWidget(), submit);
    EXPECT_FALSE(submit->font().bold());
    write("Belum selesai");
    auto* close = find<QToolButton>("btnClose");
    EXPECT_EQ(form->leftBarWidget(), close);
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(navigationController()->navigationBar()->backButton()->isVisible());  // the cross in its place
    // Text is in the field at this point, yet the form goes within one transition, with no
    // question asked first.
    QTest::mouseClick(close, Qt::LeftButton);
    advance(platform::ui::Window::kTransitionMs);
    EXPECT_EQ(navigationController()->topViewController(), underneath);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(FeedbackTest, AFailureKeepsTheTextAndShowsItByItsCode)
{
    struct Case {
        int code;
        // Null takes no screenshot for the case.
        const char* shot;
    };
    const Case cases[] = {
        {platform::MailSender::kConnectionFailed, "setting/feedback-no-connection"},
        {platform::MailSender::kConnectionInterrupted, nullptr},
        {platform::MailSender::kTimedOut, "setting/feedback-timed-out"},
        {platform::MailSender::kRefused, "setting/feedback-refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The lists live as long as the test, so they are emptied for each round; the counts of 1
        // and 2 below are for one code.
        sent.clear();
        answers.clear();
        FeedbackViewController* form = open();
        write("Aplikasi sering keluar sendiri");
        sendFromBar();
        ASSERT_EQ(answers.size(), 1);
        answers.first()({c.code, QStringLiteral("Relay said no")});
        advance(platform::ui::Window::kTransitionMs + 100);  // an alert has come in
        // The form is on top of the navigation stack even after a timeout, because the alert is
        // presented on the window and not pushed.
        EXPECT_EQ(navigationController()->topViewController(), form);
        EXPECT_EQ(find<QPlainTextEdit>("txtMessage")->toPlainText(), "Aplikasi sering keluar sendiri");
        EXPECT_TRUE(form->btnSubmit()->isEnabled());
        EXPECT_EQ(find<LKButton>("btnSubmit")->currentTitleColor().alphaF(), 1.0);
        if (c.shot)
            screenshot(c.shot);

        // Each way back sends the text again.
        if (c.code == platform::MailSender::kConnectionFailed || c.code == platform::MailSender::kConnectionInterrupted) {
            LKEmptyView* noConnection = form->mView()->emptyView();
            ASSERT_TRUE(noConnection);
            EXPECT_EQ(noConnection->textLabel()->text(), "No Internet Connection");
            QTest::mouseClick(noConnection->btnAction(), Qt::LeftButton);
            EXPECT_EQ(form->mView()->emptyView(), nullptr);
            // One message from the first press and one from the empty view's button, which has
            // also taken that view away at once.
            EXPECT_EQ(sent.size(), 2);
        } else if (c.code == platform::MailSender::kTimedOut) {
            auto* alert = qobject_cast<platform::ui::AlertController*>(window()->topViewController());
            ASSERT_TRUE(alert);
            QTest::mouseClick(alert->buttonWithTitle("Retry"), Qt::LeftButton);
            advance(300);
            EXPECT_EQ(sent.size(), 2);
        } else {
            // For a refusal the words that came with the result are shown as they are, and the
            // text is not sent a second time.
            EXPECT_EQ(toastOn(form), "Relay said no");
            EXPECT_EQ(sent.size(), 1);
        }
        // Ends this round's stack, so that the next open() starts with a new form and write() does
        // not add to old text.
        close();
    }
}
