// The general satisfaction survey through its steps: rating, topics with a text, role, and the
// thank-you only for an answer the service took.
#include "support/records.h"
#include "support/screen_test.h"
#include "ui/screens/csat/survey_input_cases.h"

#include "platform/ui/keyboard_manager.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/ui/toast.h"
#include "platform/ui/window.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_view_model.h"
#include "screens/shell/router.h"
#include "utils/helpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FakeGeneralViewModel : public CSATViewModel {
public:
    QList<UserFeedback>* sent;
    QList<Posted>* answers;
    void postGeneral(const UserFeedback& feedback, Posted posted) override
    {
        *sent << feedback;
        *answers << std::move(posted);
    }
};

class CSATFeedbackTest : public testsupport::ScreenTest {
protected:
    CSATFeedbackViewController* open()
    {
        testsupport::signInAs({"owner", "accountant"}, testsupport::companyWith(false, false));
        opener = new platform::ui::ViewController;
        show(opener);
        Router::gotoCSATFeedback(opener);
        advance(0);
        auto* survey = qobject_cast<CSATFeedbackViewController*>(opener->presentedViewController());
        EXPECT_TRUE(survey);
        if (survey) {
            auto model = std::make_unique<FakeGeneralViewModel>();
            model->sent = &sent;
            model->answers = &answers;
            survey->setViewModel(std::move(model));
        }
        advance(platform::ui::Window::kTransitionMs + 600);
        return survey;
    }

    void tap(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    bool shows(const char* step) { return find<QWidget>(step)->isVisible(); }

    platform::ui::ViewController* opener = nullptr;
    QList<UserFeedback> sent;
    QList<CSATViewModel::Posted> answers;
};

}  // namespace

TEST_F(CSATFeedbackTest, WalksItsStepsAndSendsTheAnswerInTheFixedOrderOfTopics)
{
    CSATFeedbackViewController* survey = open();
    EXPECT_EQ(find<LKLabel>("labelSatisfied")->text(), "How satisfied are you with Lekora?");
    // Each step has its height under the 56-point header: rating 138, topics 316 and roles 368 (or
    // their content when taller), thank-you 315.
    QWidget* sheet = find<QWidget>("mainView");
    EXPECT_EQ(sheet->height(), 56 + 138);
    screenshot("csat/csat_feedback-rating");

    tap("buttonLevel3");
    tap("buttonLevel5");  // the first rating stands
    EXPECT_EQ(find<LKLabel>("labelImproveLikeLekoraTitle")->text(), "What can we improve?");
    advance(1100);
    EXPECT_TRUE(shows("viewImproveLikeLekora"));
    EXPECT_FALSE(shows("viewSatisfied"));
    EXPECT_GE(sheet->height(), 56 + 316);

    tap("buttonLikeOthers");
    tap("buttonPerformance");
    tap("buttonInterface");
    tap("buttonInterface");  // off again
    EXPECT_EQ(survey->getAbout(), "Performance, Others");
    auto* input = find<QPlainTextEdit>("textviewLikeInput");
    input->setFocus();
    input->insertPlainText("\n  Laporan lebih cepat  ");
    screenshot("csat/csat_feedback-topics");

    tap("buttonShareFeedback");
    advance(600);
    EXPECT_TRUE(shows("viewRoles"));
    EXPECT_GE(sheet->height(), 56 + 368);
    auto* done = find<LKButton>("buttonDone");
    auto* roleField = find<QLineEdit>("textfieldRoleInput");
    EXPECT_FALSE(done->isEnabled());
    const QColor title = done->buttonStyle().titleColor.isValid() ? done->buttonStyle().titleColor : QColor(Qt::white);
    EXPECT_NEAR(done->currentTitleColor().alphaF(), title.alphaF() * 0.5, 0.01) << "an off Done shows it is off";

    // Others with an empty field gives no role; a second tap takes the choice back.
    tap("buttonRoleOthers");
    EXPECT_TRUE(done->isEnabled());
    EXPECT_EQ(done->currentTitleColor(), title);
    EXPECT_TRUE(roleField->isEnabled());
    EXPECT_EQ(survey->getRealRole(), "");
    tap("buttonRoleOthers");
    EXPECT_FALSE(done->isEnabled());
    EXPECT_FALSE(roleField->isEnabled());

    tap("buttonOwner");
    tap("buttonAccountant");  // one role at most
    EXPECT_EQ(survey->getRealRole(), "Accountant");
    tap("buttonRoleOthers");
    QTest::keyClicks(roleField, "  Direktur  ");
    EXPECT_EQ(survey->getRealRole(), "Direktur");
    screenshot("csat/csat_feedback-roles");

    tap("buttonDone");
    tap("buttonDone");  // ignored while sending
    ASSERT_EQ(sent.size(), 1);
    const UserFeedback& answer = sent.first();
    EXPECT_EQ(answer.expression, "3");
    EXPECT_EQ(answer.about, "Performance, Others");
    EXPECT_EQ(answer.feedback, "Laporan lebih cepat");
    EXPECT_EQ(answer.real_role, "Direktur");
    EXPECT_EQ(answer.lekora_role, "owner, accountant");
    EXPECT_EQ(answer.company_id, 11);
    EXPECT_EQ(answer.employee_id, 501);
    EXPECT_TRUE(answer.company_industry.isNull());
    EXPECT_TRUE(answer.csat_type.isNull());

    // Not taken: no thank-you, Done back, and a second send.
    answers.first()(false);
    advance(0);
    EXPECT_TRUE(shows("viewRoles"));
    EXPECT_EQ(done->text(), "Done");
    const platform::ui::Toast* toast = platform::ui::Toast::current(survey);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "Your feedback could not be sent. Please try again.");
    tap("buttonDone");
    ASSERT_EQ(sent.size(), 2);
    answers.last()(true);
    advance(600);
    EXPECT_TRUE(shows("viewSuccess"));
    EXPECT_FALSE(shows("viewRoles"));
    EXPECT_EQ(sheet->height(), 56 + 315);
    screenshot("csat/csat_feedback-thank-you");

    tap("buttonCancel");
    advance(700 + platform::ui::Window::kTransitionMs + 50);
    EXPECT_EQ(sent.size(), 2);
    EXPECT_FALSE(opener->presentedViewController());
}

TEST_F(CSATFeedbackTest, CloseSendsNothingAndADragDownLeavesOnlyTheHeader)
{
    open();
    tap("buttonLevel4");
    EXPECT_EQ(find<LKLabel>("labelImproveLikeLekoraTitle")->text(), "What do you like the most?");
    advance(1100);
    QWidget* sheet = find<QWidget>("mainView");
    const int fullTop = sheet->y();
    const QPoint start = sheet->mapToGlobal(QPoint(20, 20));
    const auto at = [sheet, start](int y) { return sheet->mapFromGlobal(start + QPoint(0, y)); };
    QTest::mousePress(sheet, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(sheet, at(sheet->height() / 2 + 20));
    QTest::mouseRelease(sheet, Qt::LeftButton, {}, at(sheet->height() / 2 + 20));
    advance(350);
    EXPECT_EQ(sheet->y(), window()->height() - 56);
    EXPECT_TRUE(opener->presentedViewController());

    tap("buttonCancel");
    advance(700 + platform::ui::Window::kTransitionMs + 50);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(opener->presentedViewController());
    Q_UNUSED(fullTop);
}

// Back down after the keyboard with room to spare below the top inset, the sheet stands 10 points
// taller than its step, its foot on the bottom edge, until the keyboard comes again.
TEST_F(CSATFeedbackTest, TheSheetRisesAboveTheKeyboardAndComesBackOverHalfASecond)
{
    open();
    QWidget* sheet = find<QWidget>("mainView");
    const QRect rest = sheet->geometry();
    platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 512, 375, 300));
    advance(300);
    EXPECT_GT(sheet->y(), rest.top() - 300) << "still on its way";
    advance(200);
    EXPECT_EQ(sheet->y(), rest.top() - 300);
    platform::ui::KeyboardManager::shared().keyboardWillHide();
    advance(300);
    EXPECT_LT(sheet->y(), rest.top() - 10);
    advance(200);
    EXPECT_EQ(sheet->geometry(), rest.adjusted(0, -10, 0, 0));
    screenshot("csat/csat_feedback-after_keyboard");

    platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 512, 375, 300));
    advance(500);
    EXPECT_EQ(sheet->geometry(), rest.translated(0, -300));
}

TEST_F(CSATFeedbackTest, AfterTheKeyboardGoesWithoutRoomBelowTheInsetTheSheetCannotBeDragged)
{
    open();
    tap("buttonLevel2");
    advance(1100);
    QWidget* sheet = find<QWidget>("mainView");
    auto* input = find<QPlainTextEdit>("textviewLikeInput");
    const auto keyboardComesAndGoes = [this] {
        platform::ui::KeyboardManager::shared().keyboardWillShow(QRect(0, 512, 375, 300));
        advance(500);
        platform::ui::KeyboardManager::shared().keyboardWillHide();
        advance(500);
    };
    // Drags the sheet `dy` points down and answers where its top went before the release.
    const auto dragTo = [this, sheet](int dy) {
        const QPoint start = sheet->mapToGlobal(QPoint(20, 20));
        const auto at = [sheet, start](int y) { return sheet->mapFromGlobal(start + QPoint(0, y)); };
        QTest::mousePress(sheet, Qt::LeftButton, {}, at(0));
        QTest::mouseMove(sheet, at(dy / 2));
        QTest::mouseMove(sheet, at(dy));
        const int top = sheet->y();
        QTest::mouseRelease(sheet, Qt::LeftButton, {}, at(dy));
        advance(350);
        return top;
    };

    // A text that makes the sheet taller than the window: once the keyboard has gone the sheet
    // stays at the top inset and a drag leaves it there.
    input->setFocus();
    input->setPlainText(QStringLiteral("baris\n").repeated(60) + QStringLiteral("akhir"));
    advance(300);
    keyboardComesAndGoes();
    const int tallTop = sheet->y();
    EXPECT_EQ(tallTop, int(Helpers::getTopPadding()));
    const int overflow = sheet->height() - window()->height() + tallTop;
    ASSERT_GT(overflow, 0);
    EXPECT_EQ(dragTo(overflow + 100), tallTop);

    // With the text gone a later hide finds room, and the sheet follows a drag again.
    input->clear();
    advance(300);
    keyboardComesAndGoes();
    const int restTop = sheet->y();
    EXPECT_EQ(dragTo(30), restTop + 30);
}

// The topic step's input grows with what is typed, on both phone heights.
TEST_F(CSATFeedbackTest, TheInputGrowsByItsMarginForWhatIsTyped)
{
    surveytest::expectEveryCaseGrown(
        [this](const QSize& size) {
            open();
            window()->resize(size);
            tap("buttonLevel2");
            advance(1100);
            return find<QPlainTextEdit>("textviewLikeInput");
        },
        [this] { advance(300); }, [this] { close(); });
}

// Sent from the topic step (no role): the share button gives way to its spinner; an answer the
// service refused brings the button back under its title with a toast, on the same step, and a
// second send that the service takes thanks the user in place of the topic step.
TEST_F(CSATFeedbackTest, AnAnswerSentFromTheTopicsIsThankedForOnlyOnceTheServiceTookIt)
{
    CSATFeedbackViewController* survey = open();
    ASSERT_TRUE(survey);
    tap("buttonLevel4");
    advance(1100);
    ASSERT_TRUE(shows("viewImproveLikeLekora"));
    tap("buttonFeatureComplete");
    auto* share = find<LKButton>("buttonShareFeedback");
    survey->callAPI(false);
    survey->callAPI(false);  // ignored while sending
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().real_role, "");
    EXPECT_EQ(sent.first().about, "Feature Completeness");
    EXPECT_EQ(share->text(), "");

    answers.first()(false);
    advance(600);
    EXPECT_TRUE(shows("viewImproveLikeLekora"));
    EXPECT_FALSE(shows("viewSuccess"));
    EXPECT_EQ(share->text(), "Share Feedback");
    const platform::ui::Toast* toast = platform::ui::Toast::current(survey);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "Your feedback could not be sent. Please try again.");

    survey->callAPI(false);
    ASSERT_EQ(sent.size(), 2);
    answers.last()(true);
    advance(600);
    EXPECT_TRUE(shows("viewSuccess"));
    EXPECT_FALSE(shows("viewImproveLikeLekora"));
    EXPECT_FALSE(survey->isCallingApi());
}
