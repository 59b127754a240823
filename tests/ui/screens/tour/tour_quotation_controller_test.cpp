/*
 * Runs the sales quote tour overlays in a test window over a small host screen and checks their
 * places, texts, pictures and the way they leave. A case picks its language and window first,
 * because open() then builds a fresh host, sets the insets and presents the overlay, which lays
 * itself out from them. What an overlay tells the outside ends up in two records: the host keeps
 * delegate calls and scroll offsets, the fixture keeps posted notifications. Next calls and
 * notifications are recorded together with whether the overlay was still presented, since the
 * tests demand that it has gone first.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/floating_action_button.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/tour/tour_quotation1_controller.h"
#include "screens/tour/tour_quotation2_controller.h"
#include "screens/tour/tour_quotation3_controller.h"
#include "screens/tour/tour_routes.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QTest>

namespace {

// A screen below the overlays standing for the sales section and the quote form: it hears step 1's
// Next, tells its content height and keeps the offsets it is asked to scroll to.
class Host : public platform::ui::ViewController,
             public TourQuotation1ControllerDelegate,
             public TourQuotation3ControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourQuotation1ControllerDelegate TourQuotation3ControllerDelegate)
public:
    // Looks at the presentation state at the moment of the call, so a delegate told before the
    // dismissal leaves "next (covered)" and one told after it leaves plain "next".
    void nextStepTourQuotation() override
    {
        told << (presentedViewController() ? QStringLiteral("next (covered)") : QStringLiteral("next"));
    }
    double getTableContentSizeHeight() override { return contentHeight; }
    void scrollTableViewTo(double offset) override { scrolls << offset; }

    // These start empty with every new host, so a case sees only the calls its own overlay made.
    QStringList told;
    double contentHeight = 0;
    QList<double> scrolls;
};

// Fixture that rebuilds the host for each overlay it opens while the notification record runs
// through the whole test. The helpers let the event loop run after every change, so assertions see
// the settled window.
class TourQuotationTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // The observer is in place before any overlay opens, so a post made too early would also
        // be recorded.
        platform::NotificationCenter::defaultCenter().addObserver(&listener, kNotificationTourStep3SaleQuote,
                                                                  [this](const platform::Notification&) {
                                                                      // The text is chosen while the post is being
                                                                      // delivered; reading the state later would show the
                                                                      // overlay gone in either order. A host that no
                                                                      // longer exists counts as "gone" too.
                                                                      posted << (host && host->presentedViewController()
                                                                                     ? QStringLiteral("covered")
                                                                                     : QStringLiteral("gone"));
                                                                  });
    }
    void TearDown() override
    {
        // Language and pinned time are shared by the whole process, so Indonesian texts or the
        // January date would otherwise carry over into later tests.
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }

    // Opens `overlay` over a new host in a window of `size` with the top and bottom insets given.
    template <class T>
    T* open(platform::ui::ViewController* overlay, QSize size = QSize(375, 812), int top = 20, int bottom = 0)
    {
        // The previous case's screens are closed before the new host is shown. The overlay
        // argument was already built by the caller, so it must not depend on the host made here.
        close();
        host = new Host;
        show(host.data());
        window()->resize(size);
        // Size and insets are set before the overlay is presented, because its constraints are
        // worked out from them; the events processed next bring the host to that size first.
        platform::Screen::main().setSafeAreaInsets(QMargins(0, top, 0, bottom));
        processEvents();
        auto* typed = qobject_cast<T*>(overlay);
        EXPECT_TRUE(typed);
        TourOverlayController::presentOver(host, typed);
        processEvents();
        return typed;
    }
    TourQuotation1Controller* openStep1(QRect frame, QSize size = QSize(375, 812), int top = 20)
    {
        // No delegate is passed, as the host does not exist until open() has run. Next has to
        // dismiss the overlay all the same.
        auto* overlay = TourRoutes::makeQuotationStep1(frame, nullptr);
        auto* step1 = open<TourQuotation1Controller>(overlay, size, top);
        return step1;
    }
    TourQuotation3Controller* openStep3(QSize size, int top, double contentHeight, bool withHost = true)
    {
        auto* overlay = TourRoutes::makeQuotationStep3(nullptr);
        // The host exists only once open() made it: tell the overlay about it afterwards.
        auto* steps = open<TourQuotation3Controller>(overlay, size, top);
        if (withHost) {
            // The height reaches the host only after the overlay is on screen, so the expected
            // places hold only if the overlay asks for it later than its load. Without a host as
            // delegate the height given is not used.
            host->contentHeight = contentHeight;
            steps->setDelegate(host.data());
        }
        return steps;
    }
    void tap(QWidget* button)
    {
        // A failed assertion here leaves only tap(), not the test that called it; the checks after
        // the call still run.
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        processEvents();
    }
    // False both when the overlay was dismissed and when there is no host at all.
    bool overlayShown() const { return host && host->presentedViewController(); }

    // A QPointer turns null by itself when the host is deleted, which is what the null checks
    // above rely on.
    QPointer<Host> host;
    QObject listener;
    QStringList posted;
};

// The top of the copy is the inset plus 44, or plus 50 in the 768-point windows: 20 + 44 = 64 and
// 24 + 50 = 74. The popup is 32 points narrower than the window up to 382, so 320 gives 288, 414
// gives exactly 382 and 428 stays at 382.
TEST_F(TourQuotationTest, StepOnePlacesTheTabCopyUnderTheInsetAndMarksTheTourSeen)
{
    struct Case {
        QSize window;
        int top;
        const char* language;
        QRect frame;
        int copyTop;
        int popupWidth;
        const char* picture;
    };
    // The y of a frame changes nothing: the copy hangs from the inset.
    const QRect english(107, 50, 130, 52);
    // The Indonesian title is longer, hence the wider tab.
    const QRect indonesian(0, 50, 212, 52);
    // A row with a null picture checks the numbers only and takes no screenshot.
    const Case cases[] = {
        {{375, 812}, 20, "en", english, 64, 343, "tour/tour_quotation1"},
        {{375, 812}, 44, "id", indonesian, 88, 343, "tour/tour_quotation1_id"},
        {{320, 568}, 47, "en", english, 91, 288, "tour/tour_quotation1-568"},
        {{414, 896}, 44, "en", english, 88, 382, nullptr},
        {{428, 926}, 47, "en", english, 91, 382, nullptr},
        {{768, 1024}, 20, "en", english, 70, 382, "tour/tour_quotation1_tablet"},
        {{768, 1024}, 24, "id", indonesian, 74, 382, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 inset %3").arg(c.window.width()).arg(c.window.height()).arg(c.top).toStdString());
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        // Loading the overlay sets this flag, so it is cleared for each row; otherwise the second
        // row would find it set by the first. The assertion that follows proves that the
        // preference key and the tour name reach the same flag.
        platform::UserDefaults::standard().setObject(false, kCheckSalesQuoteTour);
        ASSERT_FALSE(UserDefaultUtil::getExistTours(SalesContainerController::kSalesQuoteTour));
        TourQuotation1Controller* step1 = openStep1(c.frame, c.window, c.top);
        ASSERT_TRUE(step1);
        EXPECT_TRUE(UserDefaultUtil::getExistTours(SalesContainerController::kSalesQuoteTour)) << "seen at load";
        EXPECT_EQ(step1->contraintTopSaleHeader(), c.copyTop);
        // x and width come from the frame, y from the inset, and the height is the frame's 52 plus
        // 4.
        EXPECT_EQ(step1->viewSaleQuoteTabItem()->geometry(), QRect(c.frame.x(), c.copyTop, c.frame.width(), 56));
        EXPECT_EQ(step1->constraintWidthOfPopup(), c.popupWidth);
        EXPECT_EQ(step1->popup()->width(), c.popupWidth);
        // QByteArray compares the characters; a plain == on the two char pointers would compare
        // addresses.
        const bool inEnglish = QByteArray(c.language) == "en";
        EXPECT_EQ(step1->saleQuoteTitleLabel()->text(), inEnglish ? "SALES QUOTE" : "PENAWARAN PENJUALAN");
        // The table writes "next" in lower case; the button shows its first letter upper-case.
        EXPECT_EQ(step1->nextButton()->text(), inEnglish ? "Next" : "Lanjut");
        if (c.picture)
            screenshot(QString::fromLatin1(c.picture));
    }

    // Without a frame the copy is an empty strip at the left edge; Next still works.
    TourQuotation1Controller* step1 = openStep1(QRect());
    // The same rules applied to an empty frame: 20 + 44 = 64 for the top and 0 + 4 = 4 for the
    // height.
    EXPECT_EQ(step1->viewSaleQuoteTabItem()->geometry(), QRect(0, 64, 0, 4));
    tap(step1->nextButton());
    EXPECT_FALSE(overlayShown());
}

TEST_F(TourQuotationTest, StepOneTellsTheSectionOnlyOnceItHasGone)
{
    // The second round shows that a null delegate neither stops the dismissal nor reaches the host
    // some other way.
    for (const bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate);
        // These steps are done by hand instead of through open(), because the host must exist
        // before it can be passed to the factory as delegate.
        close();
        host = new Host;
        show(host.data());
        auto* step1 = qobject_cast<TourQuotation1Controller*>(
            TourRoutes::makeQuotationStep1(QRect(0, 50, 120, 52), withDelegate ? host.data() : nullptr));
        ASSERT_TRUE(step1);
        TourOverlayController::presentOver(host, step1);
        processEvents();
        tap(step1->nextButton());
        EXPECT_FALSE(overlayShown());
        // The exact list proves both points at once: one call, and made when nothing covered the
        // host any more.
        EXPECT_EQ(host->told, withDelegate ? QStringList{"next"} : QStringList{});
    }
}

TEST_F(TourQuotationTest, StepTwoPostsTheNextStepOnceAfterItHasGoneAndSkipEndsTheTour)
{
    struct Case {
        QSize window;
        int bottom;
        const char* language;
        int popupWidth;
        const char* picture;
    };
    // The widths follow the rule of step 1, for example 390 - 32 = 358, and the bottom inset plays
    // no part in them.
    const Case cases[] = {
        {{320, 568}, 0, "en", 288, "tour/tour_quotation2-568"},
        {{375, 812}, 34, "en", 343, "tour/tour_quotation2"},
        {{375, 812}, 34, "id", 343, "tour/tour_quotation2_id"},
        {{390, 844}, 34, "en", 358, nullptr},
        {{768, 1024}, 20, "en", 382, "tour/tour_quotation2_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        auto* step2 = open<TourQuotation2Controller>(TourRoutes::makeQuotationStep2(), c.window, 20, c.bottom);
        ASSERT_TRUE(step2);
        EXPECT_EQ(step2->bottomPlusBtn(), c.bottom);
        EXPECT_EQ(step2->widthPopup(), c.popupWidth);
        // The button sits in the bottom-right corner, clear of the bottom inset, like the section's own.
        const QRect button = step2->plusBtn()->geometry();
        EXPECT_EQ(button.size(), QSize(64, 64));
        // QRect::right() and bottom() give the last pixel inside, one less than the edge, which is
        // why 1 is taken off: in a 375-point window the last column is 374, and the padding is
        // counted from there.
        EXPECT_EQ(button.right(), c.window.width() - 1 - platform::ui::FloatingActionButton::kPadding);
        EXPECT_EQ(button.bottom(), c.window.height() - c.bottom - 1 - platform::ui::FloatingActionButton::kPadding);
        // The callout has to end above the button; equality still passes, with one shared pixel
        // row.
        EXPECT_LE(step2->popup()->geometry().bottom(), button.top());
        const bool english = QByteArray(c.language) == "en";
        // The step speaks of the quote the tour is about.
        EXPECT_EQ(step2->popup()->contentLabel()->text(),
                  english ? QStringLiteral("The \"+\" button is used to create a new sales quote transaction.")
                          : QStringLiteral("Tombol \"+\" digunakan untuk membuat transaksi penawaran penjualan baru."));
        EXPECT_EQ(step2->nextBtn()->text(), english ? "Next" : "Lanjut");
        EXPECT_EQ(step2->skipBtn()->text(), english ? "Skip" : "Lewati");
        if (c.picture)
            screenshot(QString::fromLatin1(c.picture));
    }

    // A tap on the button opens nothing; Skip posts nothing; Next posts once, after the overlay went.
    auto* step2 = open<TourQuotation2Controller>(TourRoutes::makeQuotationStep2());
    tap(step2->plusBtn());
    EXPECT_FALSE(step2->plusBtn()->isOpen());
    EXPECT_TRUE(overlayShown());
    tap(step2->skipBtn());
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(posted.isEmpty());

    // Skip has dismissed the first overlay, so Next needs a new one.
    step2 = open<TourQuotation2Controller>(TourRoutes::makeQuotationStep2());
    tap(step2->nextBtn());
    EXPECT_FALSE(overlayShown());
    // The record was never cleared in this test, so a single entry also proves that the opened
    // rows and Skip posted nothing.
    EXPECT_EQ(posted, QStringList{"gone"});
}

// Steps 4 to 6 stand 482, 578 and 655 points under the inset when the form fits the screen;
// a longer form is scrolled to bring its part up and the group rests on the bottom edge.
TEST_F(TourQuotationTest, TheStepsOverTheFormPlaceThemselvesAndScrollALongForm)
{
    struct Case {
        const char* name;
        QSize window;
        int top;
        double contentHeight;
        bool withHost;
        // Expected bottom constants of steps 4, 5 and 6, in that order; a negative one puts the
        // group's edge below the window.
        int bottoms[3];
        QList<double> scrolls;
    };
    // A constant is window height - inset - the step's distance: 568 - 20 - 482 = 66. The form
    // starts 44 under the inset, so on 812 with inset 44 it fits up to 812 - 88 = 724 points, and
    // 725 is too long. Steps 5 and 6 then rest at 0 and the host is asked for the size of the
    // constant they would have had: 568 - 20 - 578 = -30 gives 30, and 190 stays 190.
    const Case cases[] = {
        {"568, long form", {320, 568}, 20, 600, true, {66, 0, 0}, {30, 107}},
        {"667, short form", {375, 667}, 20, 500, true, {165, 69, -8}, {}},
        {"812, short form", {375, 812}, 44, 500, true, {286, 190, 113}, {}},
        {"812, form just fits", {375, 812}, 44, 724, true, {286, 190, 113}, {}},
        {"812, form one point too long", {375, 812}, 44, 725, true, {286, 0, 0}, {190, 113}},
        {"no form", {320, 568}, 20, 0, false, {66, -30, -107}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TourQuotation3Controller* steps = openStep3(c.window, c.top, c.contentHeight, c.withHost);
        ASSERT_TRUE(steps);
        EXPECT_EQ(steps->currentStep(), 3);
        EXPECT_EQ(steps->constraintTopSaleQuotePopup(), c.top + 44);
        EXPECT_EQ(steps->stepView(3)->y(), c.top + 44);
        // Each step is entered before its constant is read, as the order of calls decides the
        // order of the scroll offsets compared below.
        steps->nextAction();
        EXPECT_EQ(steps->step4ConstraintBottomSaleQuotePopup(), c.bottoms[0]);
        steps->nextAction();
        EXPECT_EQ(steps->step5ConstraintBottomSaleQuotePopup(), c.bottoms[1]);
        steps->nextAction();
        EXPECT_EQ(steps->step6ConstraintBottomSaleQuotePopup(), c.bottoms[2]);
        // Each group's bottom edge lies its constant above the window's bottom edge.
        EXPECT_EQ(steps->stepView(6)->geometry().bottom() + 1, c.window.height() - c.bottoms[2]);
        EXPECT_EQ(steps->currentStep(), 6);
        // Step 4 adds no offset even for a long form, so the list holds two entries at most, step
        // 5's first.
        EXPECT_EQ(host->scrolls, c.scrolls);
        steps->nextAction();
        EXPECT_EQ(steps->currentStep(), 7);
        EXPECT_EQ(steps->step7ConstraintHeightTitlePopup(), c.top + 44);
        EXPECT_EQ(steps->step7TitleBar()->height(), c.top + 44);
        // Nothing follows step 7.
        steps->nextAction();
        EXPECT_EQ(steps->currentStep(), 7);
        EXPECT_TRUE(overlayShown());
        // The steps are views of one overlay, so every earlier one has to be hidden again when the
        // next is shown.
        for (int step = 3; step <= 7; ++step)
            EXPECT_EQ(steps->stepView(step)->isVisible(), step == 7) << step;
    }
}

TEST_F(TourQuotationTest, EachStepOverTheFormShowsItsMockAndCallout)
{
    // Pinned so that the date labels and the pictures do not change from day to day.
    platform::Clock::pin(QDateTime(QDate(2024, 1, 31), QTime(10, 0)));
    struct Case {
        QSize window;
        int top;
        double contentHeight;
        const char* language;
        const char* picture;
    };
    const Case cases[] = {
        {{375, 812}, 44, 300, "en", "tour/tour_quotation3"},
        {{375, 812}, 44, 300, "id", "tour/tour_quotation3_id"},
        {{768, 1024}, 20, 300, "en", "tour/tour_quotation3_tablet"},
        // A long form on a short screen: steps 5 and 6 rest on the bottom edge.
        {{320, 568}, 20, 900, "en", "tour/tour_quotation3-568"},
        // A short form on a 667-point screen: step 6's place lies 8 points below the bottom edge.
        {{375, 667}, 20, 300, "en", "tour/tour_quotation3-667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        TourQuotation3Controller* steps = openStep3(c.window, c.top, c.contentHeight);
        ASSERT_TRUE(steps);
        EXPECT_EQ(steps->transactionDateValueLabel()->text(), "31/01/2024");
        // Thirty days after 31 January: February 2024 has 29 days, so day 29 is 29 February and
        // day 30 is 1 March.
        EXPECT_EQ(steps->expiryDateValueLabel()->text(), "01/03/2024");
        // Both branches meet at 414, where 414 - 32 is 382.
        const int popupWidth = c.window.width() > 414 ? 382 : c.window.width() - 32;
        EXPECT_EQ(steps->popupWidthConstant(), popupWidth);
        EXPECT_EQ(steps->customerOutline()->color(), QColor(0x84, 0xB4, 0xC0));
        EXPECT_EQ(steps->productOutline()->color(), QColor(0x00, 0x5F, 0xBF));
        const bool english = QByteArray(c.language) == "en";
        EXPECT_EQ(steps->step4ProductTitleLabel()->text(), english ? "Select Product" : "Pilih Produk");
        EXPECT_EQ(steps->step4FromProductTitleLabel()->text(), english ? "from your product list" : "dari daftar produk Anda");
        for (int step = 3; step <= 7; ++step) {
            SCOPED_TRACE(step);
            EXPECT_TRUE(steps->stepView(step)->isVisible());
            EXPECT_EQ(steps->popup(step)->width(), popupWidth);
            // The whole callout stands inside the window.
            const QRect callout(steps->popup(step)->mapTo(steps, QPoint(0, 0)), steps->popup(step)->size());
            // The callout's position is mapped into the overlay first, because its own geometry()
            // is relative to its parent and would not show where it lies in the window.
            EXPECT_TRUE(steps->rect().contains(callout)) << callout.y() << " " << callout.height();
            if (step == 6)
                EXPECT_EQ(steps->stepView(6)->geometry().bottom() + 1 - c.window.height(),
                          -steps->step6ConstraintBottomSaleQuotePopup());
            QStringList titles;
            for (LKButton* button : steps->popup(step)->findChildren<LKButton*>())
                titles << button->text();
            // Sorted so that the comparison does not depend on the order in which the buttons were
            // created.
            titles.sort();
            if (step < 7)
                EXPECT_EQ(titles, english ? QStringList({"Next", "Skip"}) : QStringList({"Lanjut", "Lewati"}));
            else
                EXPECT_EQ(titles, QStringList{english ? "Ok, got it" : "Oke, mengerti"});
            // The dashed outlines are W - 32 wide.
            if (step == 3)
                EXPECT_EQ(steps->customerOutline()->width(), c.window.width() - 32);
            if (step == 4)
                EXPECT_EQ(steps->productOutline()->width(), c.window.width() - 32);
            screenshot(QStringLiteral("%1-step%2").arg(QString::fromLatin1(c.picture)).arg(step));
            // After step 7 this call changes nothing, so the loop needs no special case for its
            // last round.
            steps->nextAction();
        }
    }
}

TEST_F(TourQuotationTest, SkipTheProductFieldAndOkDismissWithoutMovingTheForm)
{
    struct Case {
        int step;
        const char* control;
    };
    // The last step has a single button; on step 4 it is the product field itself that is tapped,
    // not Skip.
    const Case cases[] = {
        {3, "step3SkipButton"}, {4, "step4SelectProductView"}, {5, "step5SkipButton"}, {6, "step6SkipButton"}, {7, "step7OkButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A form of 600 points on this screen is too long, so steps 5 and 6 do scroll it on the
        // way and an extra scroll at dismissal would be noticed.
        TourQuotation3Controller* steps = openStep3(QSize(320, 568), 20, 600);
        for (int step = 3; step < c.step; ++step)
            steps->nextAction();
        // Empty for steps 3 and 4, {30} at step 5 and {30, 107} from step 6 on.
        const QList<double> scrolled = host->scrolls;
        tap(find<QWidget>(QString::fromLatin1(c.control), steps));
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(host->scrolls, scrolled);
    }
}

}  // namespace

#include "tour_quotation_controller_test.moc"
