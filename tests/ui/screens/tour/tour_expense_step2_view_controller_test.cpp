// The older form-steps overlay of the expense tour over its form: where steps 4 and 5 sit and how
// far the form scrolls for them, Back from step 4 always taking the form to its top, its texts from
// the default table, and what it tells the form once it has gone.
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/tour/tour_routes.h"
#include "ui/screens/tour/expense_tour_walk.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

// The form below: keeps every scroll and answer, marking those that come while still covered.
class Form : public platform::ui::ViewController, public TourExpenseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourExpenseViewControllerDelegate)
public:
    double getContentSizeHeight() override { return 900; }
    void scrollTableTo(double offset) override { scrolls << offset; }
    void closeStep() override { tell(QStringLiteral("close")); }
    void backStep() override { tell(QStringLiteral("back")); }
    void tell(const QString& what) { told << (presentedViewController() ? what + QStringLiteral(" (covered)") : what); }
    QList<double> scrolls;
    QStringList told;
};

class TourExpenseStep2ViewControllerTest : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    TourExpenseStep2ViewController* open(QSize screen, int inset, bool withDelegate = true)
    {
        close();
        platform::Screen::main().setSafeAreaInsets(QMargins(0, inset, 0, 0));
        form = new Form;
        show(form.data());
        window()->resize(screen);
        platform::Screen::main().setSize(screen);
        processEvents();
        auto* overlay =
            qobject_cast<TourExpenseStep2ViewController*>(TourRoutes::makeExpenseStep2View(withDelegate ? form.data() : nullptr));
        EXPECT_TRUE(overlay);
        TourOverlayController::presentOver(form, overlay);
        processEvents();
        return overlay;
    }
    void tap(TourExpenseStep2Controller* overlay, bool next)
    {
        const int step = overlay->currentStep();
        const bool tablet = overlay->tabletCallout(step)->isVisible();
        QTest::mouseClick(next ? overlay->nextButton(step, tablet) : overlay->backButton(step, tablet), Qt::LeftButton);
        processEvents();
    }

    QPointer<Form> form;
};

TEST_F(TourExpenseStep2ViewControllerTest, StepsFourAndFiveFitTheScreenOrScrollTheFormByTheShortfall)
{
    struct Case {
        QSize screen;
        int inset;
        int step4Bottom;
        QList<double> step4Scroll;
        int step5Bottom;
        QList<double> step5Scroll;
        bool small;
    };
    const Case cases[] = {
        {{320, 568}, 20, 0, {129}, 0, {216}, true},  // step 5: 224 less 8 under a 20-point inset
        {{375, 667}, 20, 0, {30}, 0, {117}, false},
        {{375, 812}, 44, 91, {}, 0, {4}, false},  // no reduction with a 44-point inset
        {{768, 1024}, 20, 327, {}, 232, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        TourExpenseStep2ViewController* overlay = open(c.screen, c.inset);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->step2ConstraintTopIphone() == 0, c.small);
        EXPECT_EQ(overlay->step2ViewVendor()->width(), c.screen.width() - 32);
        EXPECT_EQ(overlay->step3ViewSelectExpenses()->width(), c.screen.width() - 32);
        tap(overlay, true);
        tap(overlay, true);
        EXPECT_EQ(overlay->step4ConstraintBottomStep4(), c.step4Bottom);
        EXPECT_EQ(form->scrolls, c.step4Scroll);
        form->scrolls.clear();
        tap(overlay, true);
        EXPECT_EQ(overlay->step5ConstraintBottom(), c.step5Bottom);
        EXPECT_EQ(form->scrolls, c.step5Scroll);
    }
}

TEST_F(TourExpenseStep2ViewControllerTest, BackFromStepFourAlwaysTakesTheFormToItsTopAndEndsTellTheFormOnceGone)
{
    // A tall screen: step 4 does not scroll, yet Back from it scrolls the form to 0.
    TourExpenseStep2ViewController* overlay = open(QSize(414, 896), 44);
    tap(overlay, true);
    tap(overlay, true);
    EXPECT_TRUE(form->scrolls.isEmpty());
    tap(overlay, false);
    EXPECT_EQ(overlay->currentStep(), 3);
    EXPECT_EQ(form->scrolls, QList<double>{0});
    tap(overlay, false);
    tap(overlay, false);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_EQ(form->told, QStringList{"back"});

    // OK on step 6 ends like Close and leaves the form where it was.
    overlay = open(QSize(375, 667), 20);
    for (int i = 0; i < 4; ++i)
        tap(overlay, true);
    EXPECT_EQ(overlay->currentStep(), 6);
    form->scrolls.clear();
    tap(overlay, true);
    EXPECT_EQ(form->told, QStringList{"close"});
    EXPECT_TRUE(form->scrolls.isEmpty());
    overlay = open(QSize(375, 667), 20);
    QTest::mouseClick(overlay->closeButton(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(form->told, QStringList{"close"});

    // Made without a delegate (as a screen that adopts nothing gets it), it only dismisses.
    overlay = open(QSize(320, 568), 20, false);
    tap(overlay, true);
    tap(overlay, true);
    tap(overlay, false);
    tap(overlay, false);
    tap(overlay, false);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_TRUE(form->told.isEmpty());
    EXPECT_TRUE(form->scrolls.isEmpty());
}

// Every step in both languages on a phone, a tablet and a 568-point screen (where steps 4 and 5
// scroll the form), with the last step's text as the default table gives it.
TEST_F(TourExpenseStep2ViewControllerTest, TextsFromTheDefaultTable)
{
    using namespace expensetourtest;
    const auto looked = [](const char* key) { return platform::localized(key); };
    const auto recased = [&](const char* key) {
        const QString text = looked(key);
        return text.left(1).toUpper() + text.mid(1).toLower();
    };
    for (const Language& language : kLanguages) {
        for (const Device& device : kDevices) {
            const QString picture = pictureName("tour_expense_step2_view", language, device);
            SCOPED_TRACE(picture.toStdString());
            platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(language.code));
            TourExpenseStep2ViewController* overlay = open(device.screen, 20);
            EXPECT_EQ(overlay->phoneCallout(2)->titleLabel()->text(), recased("Expenses Detail"));
            EXPECT_EQ(overlay->phoneCallout(4)->titleLabel()->text(), recased("tour_step5_title"));
            // Steps 5 and 6 show their titles as looked up.
            EXPECT_EQ(overlay->phoneCallout(5)->titleLabel()->text(), looked("add_other_info"));
            EXPECT_EQ(overlay->phoneCallout(6)->titleLabel()->text(), looked("Create expenses"));
            EXPECT_EQ(overlay->nextButton(2, false)->text(), recased("next"));
            EXPECT_EQ(overlay->nextButton(6, false)->text(), recased("tour_step7_okGotIt"));
            EXPECT_EQ(overlay->backButton(3, false)->text(), looked("Common-Back"));
            EXPECT_EQ(overlay->mockLabel("step4MoreAmount")->text(), looked("more_amounts"));
            // The placeholder is the same in every language, in white at half alpha.
            EXPECT_EQ(overlay->step2AutoGenerate()->placeholderText(), "#Auto generate");
            const QColor placeholder = overlay->step2AutoGenerate()->palette().color(QPalette::PlaceholderText);
            EXPECT_EQ(placeholder.rgb(), QColor(Qt::white).rgb());
            EXPECT_EQ(placeholder.alpha(), 128);
            walkSteps(
                overlay, language, picture, [this](const QString& name) { screenshot(name); },
                [this, overlay] { tap(overlay, true); });
        }
    }
}

}  // namespace

#include "tour_expense_step2_view_controller_test.moc"
