#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "screens/tour/tour_expense_step2_controller.h"
#include "screens/tour/tour_routes.h"
#include "ui/screens/tour/expense_tour_walk.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <iterator>

namespace {

// The form below the overlay: keeps every scroll and answer, marking those that come while the
// overlay still covers it.
class Form : public platform::ui::ViewController, public TourExpenseStep2ControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourExpenseStep2ControllerDelegate)
public:
    double getContentSizeHeightTourExpense() override { return 900; }
    void scrollTableView(double offset) override { scrolls << offset; }
    void closeStepTourExpense() override { tell(QStringLiteral("close")); }
    void backStepTourExpenes() override { tell(QStringLiteral("back")); }
    void tell(const QString& what) { told << (presentedViewController() ? what + QStringLiteral(" (covered)") : what); }
    QList<double> scrolls;
    QStringList told;
};

class TourExpenseStep2Test : public testsupport::ScreenTest {
protected:
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    TourExpenseStep2Controller* open(QSize screen = QSize(375, 812), int inset = 44, bool withDelegate = true)
    {
        close();
        platform::Screen::main().setSafeAreaInsets(QMargins(0, inset, 0, 0));
        form = new Form;
        show(form.data());
        window()->resize(screen);
        platform::Screen::main().setSize(screen);
        processEvents();
        auto* overlay = qobject_cast<TourExpenseStep2Controller*>(TourRoutes::makeExpenseStep2(withDelegate ? form.data() : nullptr));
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

// Steps 4 and 5 sit low on the form: where the screen is too short the form scrolls by the
// shortfall (step 5 gives 8 back under a 20-point inset and asks 10 more) and the part sits at
// the bottom; a small screen also lifts step 2's callouts to the fields.
TEST_F(TourExpenseStep2Test, StepsFourAndFiveFitTheScreenOrScrollTheForm)
{
    struct Case {
        QSize screen;
        int inset;
        int header;
        bool small;
        int step4Bottom;
        QList<double> step4Scroll;
        int step5Bottom;
        QList<double> step5Scroll;
    };
    const Case cases[] = {
        {{320, 568}, 20, 64, true, 0, {129}, 0, {226}},
        {{375, 667}, 20, 64, false, 0, {30}, 0, {127}},
        {{414, 736}, 20, 64, false, 39, {}, 0, {58}},
        {{375, 812}, 44, 88, false, 91, {}, 0, {14}},
        {{414, 896}, 44, 88, false, 175, {}, 76, {}},
        {{768, 1024}, 20, 64, false, 327, {}, 228, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        TourExpenseStep2Controller* overlay = open(c.screen, c.inset);
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->constraintTopHeightHeader(), c.header);
        EXPECT_EQ(overlay->step2ConstraintTopIphone() == 0, c.small);
        EXPECT_EQ(overlay->step2ConstraintTopIpad() == 0, c.small);
        EXPECT_EQ(overlay->step2ViewVendor()->width(), c.screen.width() - 32);
        const bool tablet = c.screen.width() > 600;
        for (int step = 2; step <= 5; ++step) {
            EXPECT_EQ(overlay->phoneCallout(step)->isVisibleTo(overlay->stepView(step)), !tablet) << step;
            EXPECT_EQ(overlay->tabletCallout(step)->isVisibleTo(overlay->stepView(step)), tablet) << step;
        }
        tap(overlay, true);
        tap(overlay, true);
        EXPECT_EQ(overlay->currentStep(), 4);
        EXPECT_EQ(overlay->step4ConstraintBottomStep4(), c.step4Bottom);
        EXPECT_EQ(form->scrolls, c.step4Scroll);
        form->scrolls.clear();
        tap(overlay, true);
        EXPECT_EQ(overlay->currentStep(), 5);
        EXPECT_EQ(overlay->step5ConstraintBottom(), c.step5Bottom);
        EXPECT_EQ(form->scrolls, c.step5Scroll);
    }
}

// Next walks 2 to 6 and OK ends like close; Back walks down again, re-fitting step 4 from step 5
// and step 5 from step 6 but not step 3 from step 4, and on step 2 hands back to the section.
TEST_F(TourExpenseStep2Test, NextAndBackWalkTheStepsAndEachEndTellsTheFormOnceGone)
{
    TourExpenseStep2Controller* overlay = open(QSize(375, 667), 20);
    const char* pictures[] = {"step2", "step3", "step4", "step5", "step6"};
    for (int step = 2; step <= 6; ++step) {
        EXPECT_EQ(overlay->currentStep(), step);
        screenshot(QStringLiteral("tour/tour_expense_") + QString::fromLatin1(pictures[step - 2]));
        if (step < 6)
            tap(overlay, true);
    }
    EXPECT_EQ(form->scrolls, (QList<double>{30, 127}));
    form->scrolls.clear();
    tap(overlay, false);  // 6 -> 5: step 5 fitted again
    tap(overlay, false);  // 5 -> 4: step 4 fitted again
    tap(overlay, false);  // 4 -> 3: the form stays where it is
    EXPECT_EQ(overlay->currentStep(), 3);
    EXPECT_EQ(form->scrolls, (QList<double>{127, 30}));
    tap(overlay, false);
    tap(overlay, false);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_EQ(form->told, QStringList{"back"});

    struct End {
        int nexts;
        bool close;
        const char* told;
    };
    for (const End& end : {End{4, false, "close"}, End{1, true, "close"}}) {
        overlay = open(QSize(375, 667), 20);
        for (int i = 0; i < end.nexts; ++i)
            tap(overlay, true);
        if (end.close) {
            QTest::mouseClick(overlay->closeButton(), Qt::LeftButton);
            processEvents();
        } else {
            EXPECT_EQ(overlay->currentStep(), 6);
            tap(overlay, true);
        }
        EXPECT_FALSE(form->presentedViewController());
        EXPECT_EQ(form->told, QStringList{QString::fromLatin1(end.told)});
        EXPECT_TRUE(form->scrolls.isEmpty() || end.nexts == 4) << "OK leaves the form scrolled";
    }

    // Without a form the steps still fit (nothing scrolls) and the ends only dismiss.
    overlay = open(QSize(320, 568), 20, false);
    tap(overlay, true);
    tap(overlay, true);
    EXPECT_EQ(overlay->step4ConstraintBottomStep4(), 0);
    tap(overlay, false);
    tap(overlay, false);
    tap(overlay, false);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_TRUE(form->told.isEmpty());
}

// Every step in both languages on a phone, a tablet and a 568-point screen (where steps 4 and 5
// scroll the form), with the last step's text as the tables give it.
TEST_F(TourExpenseStep2Test, TextsAndMockPartsInEachLanguage)
{
    using namespace expensetourtest;
    struct Texts {
        const char* title2;
        const char* next;
        const char* ok;
    };
    const Texts texts[] = {{"Expense detail", "Next", "Ok, got it"}, {"Detail biaya", "Lanjut", "Oke, mengerti"}};
    static_assert(std::size(texts) == std::size(kLanguages));
    for (size_t index = 0; index < std::size(kLanguages); ++index) {
        const Language& language = kLanguages[index];
        for (const Device& device : kDevices) {
            const QString picture = pictureName("tour_expense_step2", language, device);
            SCOPED_TRACE(picture.toStdString());
            platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(language.code));
            TourExpenseStep2Controller* overlay = open(device.screen, 20);
            EXPECT_EQ(overlay->phoneCallout(2)->titleLabel()->text(), QString::fromUtf8(texts[index].title2));
            EXPECT_EQ(overlay->nextButton(2, false)->text(), QString::fromUtf8(texts[index].next));
            EXPECT_EQ(overlay->nextButton(6, false)->text(), QString::fromUtf8(texts[index].ok));
            // The placeholder is the same in every language, drawn in the colour 0x80FFFF.
            EXPECT_EQ(overlay->step2AutoGenerate()->placeholderText(), "#Auto generate");
            EXPECT_EQ(overlay->step2AutoGenerate()->palette().color(QPalette::PlaceholderText),
                      QColor(0x80, 0xFF, 0xFF));
            EXPECT_EQ(overlay->step2TransactionDateValue()->text(),
                      platform::Clock::now().date().toString("dd/MM/yyyy"));
            walkSteps(
                overlay, language, picture, [this](const QString& name) { screenshot(name); },
                [this, overlay] { tap(overlay, true); });
        }
    }
}

}  // namespace

#include "tour_expense_step2_controller_test.moc"
