// The feature satisfaction popup, opened by the router over a screen that wants to hear when it
// has gone: its questions per feature, the post, the thank-you only for an accepted answer, and
// what Close and a drag send.
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/csat/survey_input_cases.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/remote_config.h"
#include "platform/ui/keyboard_manager.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/csat/csat_view_model.h"
#include "screens/csat/survey_parts.h"
#include "screens/shell/csat_special_view_controller_delegate.h"
#include "screens/shell/router.h"
#include "session/user_default_util.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Q_INTERFACES makes the delegate reachable with qobject_cast from a plain view controller
// pointer, which matters because open() hands the router just the opener and no separate listener.
class Opener : public platform::ui::ViewController, public CSATSpecialViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(CSATSpecialViewControllerDelegate)
public:
    // Gets one entry per call, so comparing the whole list checks both the value told and that the
    // opener was told exactly once.
    QList<bool> told;
    void closeCSATScreen(bool isSent) override { told << isSent; }
};

// Holds every post for the test to answer.
struct Posts {
    // Runs in step with answers: the callback at an index belongs to the feedback at the same
    // index.
    QList<UserFeedback> sent;
    QList<CSATViewModel::Posted> answers;
};

// The popup owns this model through a unique_ptr, while the records belong to the fixture, so what
// was posted can still be read after the popup has gone.
class FakeCSATViewModel : public CSATViewModel {
public:
    explicit FakeCSATViewModel(Posts* posts) : posts_(posts) {}
    // Deliberately does not call posted. The popup stays in its sending state until the test runs
    // the stored callback with true or false.
    void postFeature(const UserFeedback& feedback, Posted posted) override
    {
        posts_->sent << feedback;
        posts_->answers << std::move(posted);
    }

private:
    Posts* posts_;
};

// 700 ms for the sheet to sink, then the window's dismissal, then 50 ms to spare. The opener hears
// only after both, so a shorter wait would find told still empty.
constexpr int kCloseMs = 700 + platform::ui::Window::kTransitionMs + 50;

class CSATSpecialTest : public testsupport::ScreenTest {
protected:
    // The roles and industry set here come back in the posted feedback, as "owner, sales" and
    // "Retail", so changing them breaks the expectations on the post.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({"owner", "sales"}, testsupport::companyWith(false, false, {{"industry", "Retail"}}));
        platform::RemoteConfig::shared().setDefaults(QJsonObject{{"csat", true}});
    }

    // Returns null when no popup was presented. It uses EXPECT rather than ASSERT because gtest's
    // fatal assertions cannot be used in a function that returns a value.
    CSATSpecialViewController* open(qint64 type)
    {
        opener = new Opener;
        show(opener);
        EXPECT_TRUE(Router::gotoCSAT(opener, type));
        advance(0);
        auto* popup = qobject_cast<CSATSpecialViewController*>(opener->presentedViewController());
        EXPECT_TRUE(popup);
        if (popup) {
            // The fake goes in before any button is tapped, so no post reaches the real model.
            // Each open() shares the same posts, so records add up across several popups in one
            // test unless they are reset.
            popup->setViewModel(std::make_unique<FakeCSATViewModel>(&posts));
            advance(platform::ui::Window::kTransitionMs + 600);
        }
        return popup;
    }

    // isVisible() is true only when the ancestors are visible too, so a stage inside a hidden
    // parent counts as not shown.
    bool shows(const char* stage) { return find<QWidget>(stage)->isVisible(); }

    void rate(int rating)
    {
        QTest::mouseClick(find<QPushButton>(QStringLiteral("buttonLevel%1").arg(rating)), Qt::LeftButton);
    }

    // Inserts at the cursor in one edit instead of sending key presses. The document still signals
    // its change, and any text already there is kept.
    void write(const QString& text)
    {
        auto* input = find<QPlainTextEdit>("textviewLikeInput");
        input->setFocus();
        input->insertPlainText(text);
    }

    void send() { QTest::mouseClick(find<LKButton>("buttonShareFeedback"), Qt::LeftButton); }
    void closePopup() { QTest::mouseClick(find<QPushButton>("buttonCancel"), Qt::LeftButton); }

    Opener* opener = nullptr;
    Posts posts;
};

}  // namespace

TEST_F(CSATSpecialTest, EachFeatureAsksItsQuestionsPostsItsTypeAndThanksOnceAccepted)
{
    // The ratings sit on both sides of the switch in the follow-up's wording: 4 and 5 ask what the
    // user likes, 3 and 1 ask what can be enhanced.
    struct Case {
        qint64 type;
        int rating;
        const char* question;
        const char* followUp;
        QString csatType;
    };
    const Case cases[] = {
        {CSATTypeSalesQuote, 4, "How satisfied are you with Sales Quote feature?",
         "What do you like from Sales Quote feature?", "SALES_QUOTE"},
        {CSATTypeSalesApproval, 3, "How satisfied are you with Sales Approval feature?",
         "What can we enhance on Sales Approval feature?", "SALES_APPROVAL"},
        {CSATTypeCustomerReport, 5, "How satisfied are you with Sales by Customer report?",
         "What do you like from Sales by Customer report?", "SALES_BY_CUSTOMER_REPORT"},
        {CSATTypeExpenses, 1, "How satisfied are you with Expenses feature?",
         "What can we enhance on Expenses feature?", "EXPENSES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this reset the size checks below would also count the posts of the features
        // before this one.
        posts = Posts();
        // Five counts make the feature due. The features of earlier rounds have been answered by
        // then, so this type is the one returned.
        for (int i = 0; i < 5; ++i)
            UserDefaultUtil::updateCountCSAT(c.type);
        ASSERT_EQ(UserDefaultUtil::checkReturnCSATType(), c.type);

        open(c.type);
        EXPECT_EQ(find<LKLabel>("labelSatisfied")->text(), c.question);
        EXPECT_TRUE(shows("viewSatisfied"));
        EXPECT_FALSE(shows("viewImproveLikeLekora"));
        if (c.type == CSATTypeSalesQuote)
            screenshot("csat/csat_special-rating");

        rate(c.rating);
        // For a first rating of 4 the second tap is 5, which has the same follow-up wording, so
        // there it is the posted expression that shows the first rating was kept.
        rate(c.rating == 5 ? 1 : 5);  // a second tap changes nothing
        EXPECT_EQ(find<LKLabel>("labelImproveLikeLekoraTitle")->text(), c.followUp);
        // The follow-up replaces the rating stage half a second after the tap. The further 600 ms
        // below lets it settle before anything is typed.
        advance(500);
        EXPECT_TRUE(shows("viewImproveLikeLekora"));
        EXPECT_FALSE(shows("viewSatisfied"));
        EXPECT_EQ(UserDefaultUtil::checkReturnCSATType(), 0);  // answered from the rating on
        advance(600);

        write("  Rapi sekali\n ");
        advance(250);  // the input grows with its second line
        if (c.type == CSATTypeSalesQuote)
            screenshot("csat/csat_special-follow-up");
        send();
        send();  // a second tap while sending posts nothing
        // ASSERT stops the test here on a wrong count, since first() on an empty list is not
        // allowed.
        ASSERT_EQ(posts.sent.size(), 1);
        const UserFeedback& answer = posts.sent.first();
        EXPECT_EQ(answer.csat_type, c.csatType);
        EXPECT_EQ(answer.expression, QString::number(c.rating));
        EXPECT_EQ(answer.feedback, "Rapi sekali");
        EXPECT_EQ(answer.company_id, 11);
        EXPECT_EQ(answer.company_name, "PT Maju Jaya");
        EXPECT_EQ(answer.company_industry, "Retail");
        EXPECT_EQ(answer.employee_id, 501);
        EXPECT_EQ(answer.employee_email, "sari@contoh.invalid");
        EXPECT_EQ(answer.lekora_role, "owner, sales");
        EXPECT_EQ(find<LKButton>("buttonShareFeedback")->text(), "");
        if (c.type == CSATTypeSalesQuote)
            screenshot("csat/csat_special-sending");

        posts.answers.first()(true);
        advance(600);
        EXPECT_TRUE(shows("viewSuccess"));
        EXPECT_FALSE(shows("viewImproveLikeLekora"));
        if (c.type == CSATTypeSalesQuote)
            screenshot("csat/csat_special-thank-you");

        closePopup();
        advance(kCloseMs);
        EXPECT_EQ(posts.sent.size(), 1);  // nothing more once the answer went
        // True stands for an answer that was accepted before closing; the closes in the other
        // tests report false.
        EXPECT_EQ(opener->told, QList<bool>{true});
        EXPECT_FALSE(opener->presentedViewController());
        close();
    }
}

TEST_F(CSATSpecialTest, ANumberThatIsNoFeatureAsksNothingOfItsOwnAndPostsNoType)
{
    open(9);
    EXPECT_EQ(find<LKLabel>("labelSatisfied")->text(), "");
    rate(2);
    advance(500);
    send();
    ASSERT_EQ(posts.sent.size(), 1);
    // isNull() is stricter than isEmpty(): an empty but non-null string would fail, so the type
    // has to be left unset.
    EXPECT_TRUE(posts.sent.first().csat_type.isNull());
    EXPECT_EQ(posts.sent.first().expression, "2");
    EXPECT_EQ(posts.sent.first().feedback, "");
}

TEST_F(CSATSpecialTest, AnAnswerTheServiceDidNotTakeShowsNoThankYouAndCanBeSentAgain)
{
    open(CSATTypeSalesApproval);
    rate(4);
    advance(1100);
    write("Cepat");
    send();
    ASSERT_EQ(posts.answers.size(), 1);
    posts.answers.first()(false);
    advance(0);
    EXPECT_TRUE(shows("viewImproveLikeLekora"));
    EXPECT_FALSE(shows("viewSuccess"));
    EXPECT_EQ(find<LKButton>("buttonShareFeedback")->text(), "Share Feedback");
    const platform::ui::Toast* toast = platform::ui::Toast::current(opener->presentedViewController());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "Your feedback could not be sent. Please try again.");
    screenshot("csat/csat_special-send-failed");

    send();
    ASSERT_EQ(posts.sent.size(), 2);
    // Nothing was typed again, so the failed send must have left the text in the input.
    EXPECT_EQ(posts.sent.last().feedback, "Cepat");
    // Close while that send runs posts nothing more; the late answer shows nothing.
    closePopup();
    advance(kCloseMs);
    EXPECT_EQ(posts.sent.size(), 2);
    EXPECT_EQ(opener->told, QList<bool>{false});
    // The callback held in posts runs after the popup was dismissed, so it must cope with its
    // screen no longer being presented.
    posts.answers.last()(true);
    advance(600);
}

TEST_F(CSATSpecialTest, CloseSendsTheRatingOnlyWhenOneWasChosenAndNotYetSent)
{
    // Before any rating: nothing posted, nothing recorded.
    for (int i = 0; i < 3; ++i)
        UserDefaultUtil::updateCountCSAT(CSATTypeSalesApproval);
    open(CSATTypeSalesApproval);
    closePopup();
    advance(kCloseMs);
    // The posts are not reset between the parts of this test, so the same check after the second
    // close covers both closes.
    EXPECT_TRUE(posts.sent.isEmpty());
    EXPECT_EQ(opener->told, QList<bool>{false});
    EXPECT_TRUE(UserDefaultUtil::isCheckCSATSalesApproval());
    close();

    // Within the half second after a rating: nothing posted, but the answer is recorded.
    open(CSATTypeSalesApproval);
    // No time is advanced between the rating and Close, so the popup is still waiting to change to
    // the follow-up.
    rate(2);
    closePopup();
    advance(kCloseMs);
    EXPECT_TRUE(posts.sent.isEmpty());
    EXPECT_EQ(opener->told, QList<bool>{false});
    EXPECT_FALSE(UserDefaultUtil::isCheckCSATSalesApproval());
    close();

    // On the follow-up: the rating goes out with an empty text, whatever was typed.
    open(CSATTypeExpenses);
    rate(5);
    advance(1100);
    write("belum selesai");
    closePopup();
    // Checked before any time passes: the post goes out on the tap itself, not at the end of the
    // closing animation.
    ASSERT_EQ(posts.sent.size(), 1);
    EXPECT_EQ(posts.sent.first().expression, "5");
    EXPECT_EQ(posts.sent.first().feedback, "");
    EXPECT_EQ(posts.sent.first().csat_type, "EXPENSES");
    advance(kCloseMs);
    // The rating was posted but its callback never ran, so the opener is told false.
    EXPECT_EQ(opener->told, QList<bool>{false});
}

TEST_F(CSATSpecialTest, ADragDownByHalfTheCardClosesItAShorterOneReturnsAndNoneWhileTyping)
{
    auto* popup = open(CSATTypeSalesQuote);
    QWidget* card = find<QWidget>("mainView");
    const int restTop = card->y();
    // The card moves under the pointer, so each position is fixed on the screen first and mapped
    // back to the card just before its event. Reusing local points would add the card's own
    // movement to the drag.
    const auto drag = [card](int dy, bool release) {
        const QPoint start = card->mapToGlobal(QPoint(20, 20));
        const auto at = [card, start](int y) { return card->mapFromGlobal(start + QPoint(0, y)); };
        QTest::mousePress(card, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(card, at(dy / 2));
        QTest::mouseMove(card, at(dy));
        if (release)
            QTest::mouseRelease(card, Qt::LeftButton, {}, at(dy));
    };

    drag(30, false);
    EXPECT_EQ(card->y(), restTop + 20) << "the card follows ten points above the finger's way";
    QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(20, 20));
    advance(450);
    EXPECT_EQ(card->y(), restTop);

    // While the keyboard is up the card stays where it is and rises above the keyboard.
    platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 512, 375, 300));
    // The keyboard's top at 512 plus its height of 300 reaches 812, the bottom of the taller
    // phone, so the card has to rise by the full 300.
    advance(300);
    const int liftedTop = card->y();
    EXPECT_EQ(liftedTop, restTop - 300);
    drag(card->height(), true);
    advance(kCloseMs);
    EXPECT_EQ(opener->presentedViewController(), popup);
    platform::ui::KeyboardManager::shared().keyboardWillHide();
    advance(300);
    EXPECT_EQ(card->y(), restTop);

    // The extra 10 makes up for the ten points the card lags behind: for a card 400 high, a drag
    // of 210 moves it 200, exactly half. No release is sent, so the move alone closes it.
    drag(card->height() / 2 + 10, false);
    advance(kCloseMs);
    EXPECT_FALSE(opener->presentedViewController());
    EXPECT_EQ(opener->told, QList<bool>{false});
}

// The follow-up question's input grows with what is typed, on both phone heights.
TEST_F(CSATSpecialTest, TheInputGrowsByItsMarginForWhatIsTyped)
{
    surveytest::expectEveryCaseGrown(
        [this](const QSize& size) {
            open(CSATTypeSalesQuote);
            // Resized before the rating, so the follow-up stage first appears at the size being
            // checked.
            window()->resize(size);
            rate(4);
            advance(1100);
            return find<QPlainTextEdit>("textviewLikeInput");
        },
        [this] { advance(300); }, [this] { close(); });
}

#include "csat_special_view_controller_test.moc"

namespace {

// The survey inputs' height for their text: 36 while one line, then the measured text plus 17; an
// empty last line is measured as a line, so it gets its room as a written one does.
TEST(SurveyInputHeight, GrowsWithItsTextAndMakesRoomForAnEmptyLastLine)
{
    QWidget parent;
    parent.resize(320, 400);
    QPlainTextEdit* input = nullptr;
    SurveyParts::makeTextInput(&parent, input);
    // The text's height depends on where lines wrap, so the width is fixed to keep the
    // measurements comparable.
    input->setFixedWidth(300);
    parent.show();
    const auto heightFor = [input](const QString& text) {
        input->setPlainText(text);
        QCoreApplication::processEvents();
        return SurveyParts::inputHeight(input, 250);
    };
    EXPECT_EQ(heightFor(""), 36);
    EXPECT_EQ(heightFor("Rapi"), 36);
    const int twoLines = heightFor("Rapi\nsekali");
    EXPECT_GT(twoLines, 36);
    EXPECT_EQ(heightFor("Rapi\nsekali\n"), heightFor("Rapi\nsekali\nya")) << "an empty last line gets its room";
    // Forty repeated lines and a last one make 41, far more than fit in 250, so the result is the
    // cap itself.
    EXPECT_EQ(heightFor(QString("baris\n").repeated(40) + "akhir"), 250) << "never above the cap";
}

}  // namespace
