/*
 * Puts the view-based variants of the quote tour overlays through the same kind of checks: places,
 * texts, pictures, messages and dismissal. Overlays are made by name through the screen factory,
 * given their inputs, and only then presented over a fresh host in a window of the wanted size.
 * The host answers nothing but the view-based delegate interfaces, so a call or scroll it records
 * must have come through them. As the notification record lives in the fixture and the host's
 * lists do not, the former adds up over a whole test and the latter start anew with each overlay.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/sales/sales_container_controller.h"
#include "screens/tour/tour_quotation_view_controllers.h"
#include "screens/tour/tour_routes.h"
#include "screens/tour/tour_storyboard.h"
#include "screens/transaction/form/create_transaction_controller.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QTest>

namespace {

// A screen below the view-based overlays standing for their openers: it answers only the view-based
// delegates, hears step 1's Next, tells its content height and keeps the offsets it is asked to
// scroll to.
class ViewHost : public platform::ui::ViewController,
                 public TourQuotation1ViewControllerDelegate,
                 public TourQuotation3ViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourQuotation1ViewControllerDelegate TourQuotation3ViewControllerDelegate)
public:
    // The suffix is decided during the call, so the expected plain "next" can only come from an
    // overlay that had already been dismissed.
    void nextStep() override { told << (presentedViewController() ? QStringLiteral("next (covered)") : QStringLiteral("next")); }
    // Read through the delegate; tests may change the field after the overlay is up, as long as
    // the step that needs it has not been entered.
    double getContentSizeHeight() override { return contentHeight; }
    void scrollTableTo(double offset) override { scrolls << offset; }

    QStringList told;
    double contentHeight = 0;
    QList<double> scrolls;
};

// Fixture that opens overlays by their registered name and watches for the step 3 notification
// from before the first overlay until the end of the test.
class TourQuotationViewTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        platform::NotificationCenter::defaultCenter().addObserver(&listener, kNotificationTourStep3SaleQuote,
                                                                  [this](const platform::Notification&) {
                                                                      // Evaluated during delivery of the post, which is
                                                                      // the only moment that tells a post before the
                                                                      // dismissal from one after it.
                                                                      posted << (host && host->presentedViewController()
                                                                                     ? QStringLiteral("covered")
                                                                                     : QStringLiteral("gone"));
                                                                  });
    }
    void TearDown() override
    {
        // Both settings are process-wide and would otherwise leak into the tests that follow.
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        platform::Clock::pin(QDateTime());
        ScreenTest::TearDown();
    }

    // Makes the overlay registered as `name` and presents it over a new host in a window of `size`
    // with the insets given; `prepare` sets its inputs before it loads.
    template <class T>
    T* open(const QString& name, QSize size = QSize(375, 812), int top = 20, int bottom = 0,
            const std::function<void(T*)>& prepare = {})
    {
        close();
        // Created before `prepare` runs, so a callback that captures the fixture can already hand
        // this host to the overlay as its delegate.
        host = new ViewHost;
        show(host.data());
        window()->resize(size);
        // Has to precede the presentation, since the overlay takes its top and bottom distances
        // from these insets.
        platform::Screen::main().setSafeAreaInsets(QMargins(0, top, 0, bottom));
        processEvents();
        auto* overlay = platform::ui::ScreenFactory::shared().make<T>(name, name);
        EXPECT_TRUE(overlay);
        // The expectation above only records the failure; returning null lets the caller's own
        // assertion end the test before the pointer is used.
        if (!overlay)
            return nullptr;
        // The last chance to set inputs that are read at load, such as the tab frame of step 1. An
        // empty function means there is nothing to set.
        if (prepare)
            prepare(overlay);
        TourOverlayController::presentOver(host, overlay);
        processEvents();
        return overlay;
    }
    void tap(QWidget* button)
    {
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        processEvents();
    }
    bool overlayShown() const { return host && host->presentedViewController(); }
    // Collects the buttons at any depth inside the callout and sorts their texts, so the result is
    // independent of child order: "Next" comes before "Skip" and "Lanjut" before "Lewati".
    static QStringList buttonTitles(QWidget* callout)
    {
        QStringList titles;
        for (LKButton* button : callout->findChildren<LKButton*>())
            titles << button->text();
        titles.sort();
        return titles;
    }

    QPointer<ViewHost> host;
    QObject listener;
    QStringList posted;
};

TEST_F(TourQuotationViewTest, StepOneTakesItsTextsFromTheDefaultTableAndTellsTheOpenerAfterItHasGone)
{
    struct Case {
        QSize window;
        int top;
        const char* language;
        int tabWidth;  // the real tab is as wide as its upper-cased title
        int copyTop;
        int popupWidth;
        const char* title;
        const char* next;
        const char* picture;
    };
    // The copy's top is the inset plus 44, or plus 50 in the 768-point window: 44 + 44 = 88 and 20
    // + 50 = 70.
    const Case cases[] = {
        {{375, 812}, 20, "en", 130, 64, 343, "Sales quote tab", "Next", "tour/tour_quotation1_view"},
        {{375, 812}, 44, "id", 212, 88, 343, "Tab penawaran penjualan", "Lanjut", "tour/tour_quotation1_view_id"},
        {{320, 568}, 20, "en", 130, 64, 288, "Sales quote tab", "Next", "tour/tour_quotation1_view-568"},
        {{768, 1024}, 20, "en", 130, 70, 382, "Sales quote tab", "Next", "tour/tour_quotation1_view_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        // Cleared for each row because opening the overlay sets it; the check after open() would
        // otherwise pass on the previous row's value.
        platform::UserDefaults::standard().setObject(false, kCheckSalesQuoteTour);
        auto* step1 = open<TourQuotation1ViewController>(
            TourStoryboard::kTourQuotation1ViewController, c.window, c.top, 0,
            [this, &c](TourQuotation1ViewController* overlay) {
                // The frame is placed against the right edge: 375 - 130 = 245 for the English tab,
                // 375 - 212 = 163 for the Indonesian one. Its y of 50 is not expected back, only x
                // and width are.
                overlay->setSaleQuoteTabFrame(QRect(c.window.width() - c.tabWidth, 50, c.tabWidth, 52));
                overlay->setDelegate(host.data());
            });
        ASSERT_TRUE(step1);
        // Checked before Next is tapped, so it is the opening and not the tap that marks the tour
        // as seen.
        EXPECT_TRUE(UserDefaultUtil::getExistTours(SalesContainerController::kSalesQuoteTour)) << "seen at load";
        EXPECT_EQ(step1->viewSaleQuoteTabItem()->geometry(), QRect(c.window.width() - c.tabWidth, c.copyTop, c.tabWidth, 56));
        EXPECT_EQ(step1->constraintWidthOfPopup(), c.popupWidth);
        EXPECT_EQ(step1->popup()->titleLabel()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(step1->nextButton()->text(), c.next);
        screenshot(QString::fromLatin1(c.picture));
        tap(step1->nextButton());
        EXPECT_FALSE(overlayShown());
        // One entry without "(covered)": the opener heard of it once, after the dismissal.
        EXPECT_EQ(host->told, QStringList{"next"});
    }
}

TEST_F(TourQuotationViewTest, StepTwoPostsTheNextStepAfterItHasGoneAndSkipEndsTheTour)
{
    struct Case {
        QSize window;
        int bottom;
        const char* language;
        const char* picture;
    };
    const Case cases[] = {
        {{375, 812}, 34, "en", "tour/tour_quotation2_view"},
        {{375, 812}, 34, "id", "tour/tour_quotation2_view_id"},
        {{320, 568}, 0, "en", "tour/tour_quotation2_view-568"},
        {{768, 1024}, 20, "en", "tour/tour_quotation2_view_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        // Only the bottom inset varies between the rows, together with window and language; it is
        // expected back unchanged as the plus button's bottom distance.
        auto* step2 = open<TourQuotation2ViewController>(TourStoryboard::kTourQuotation2ViewController, c.window, 20, c.bottom);
        ASSERT_TRUE(step2);
        EXPECT_EQ(step2->bottomPlusBtn(), c.bottom);
        const bool english = QByteArray(c.language) == "en";
        EXPECT_EQ(buttonTitles(step2->popup()), english ? QStringList({"Next", "Skip"}) : QStringList({"Lanjut", "Lewati"}));
        screenshot(QString::fromLatin1(c.picture));
    }

    auto* step2 = open<TourQuotation2ViewController>(TourStoryboard::kTourQuotation2ViewController);
    tap(step2->skipBtn());
    EXPECT_FALSE(overlayShown());
    // Covers the rows above as well, since merely showing step 2 must not post either.
    EXPECT_TRUE(posted.isEmpty());
    step2 = open<TourQuotation2ViewController>(TourStoryboard::kTourQuotation2ViewController);
    tap(step2->nextBtn());
    EXPECT_FALSE(overlayShown());
    // The record still spans the whole test, so exactly one post was made, and after the overlay
    // had gone.
    EXPECT_EQ(posted, QStringList{"gone"});
}

// Steps 4 and 6 stand 490 and 662 points under the inset (step 5 at 578); a form longer than the
// screen is asked through the view-based delegate to scroll.
TEST_F(TourQuotationViewTest, TheStepsOverTheFormUseTheirOwnPlacesAndScrollThroughTheViewBasedForm)
{
    struct Case {
        const char* name;
        QSize window;
        int top;
        double contentHeight;
        bool withHost;
        int bottoms[3];
        QList<double> scrolls;
    };
    // The constants are window height - inset - distance: 568 - 20 - 490 = 58 for step 4 and 667 -
    // 20 - 662 = -15 for step 6. With the long form, 568 - 20 - 662 = -114 becomes a resting place
    // of 0 and a scroll to 114. Without a delegate nothing can scroll and the negative values
    // stay.
    const Case cases[] = {
        {"568, long form", {320, 568}, 20, 600, true, {58, 0, 0}, {30, 114}},
        {"667, short form", {375, 667}, 20, 500, true, {157, 69, -15}, {}},
        {"812, short form", {375, 812}, 44, 500, true, {278, 190, 106}, {}},
        {"no form", {320, 568}, 20, 0, false, {58, -30, -114}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made as the form makes it, with the form (the host) as its delegate.
        auto* steps = open<TourQuotation3ViewController>(TourStoryboard::kTourQuotation3ViewController, c.window, c.top, 0,
                                                         [this, &c](TourQuotation3ViewController* made) {
                                                             // A second overlay is built through the route only
                                                             // to learn which delegate the route gives it. That
                                                             // delegate, null in the row without a form, is
                                                             // copied to the overlay being presented, and the
                                                             // helper is deleted without ever being shown.
                                                             auto* routed = qobject_cast<TourQuotation3ViewController*>(
                                                                 TourRoutes::makeQuotationStep3View(c.withHost ? host.data() : nullptr));
                                                             ASSERT_TRUE(routed);
                                                             made->setDelegate(routed->delegate());
                                                             delete routed;
                                                         });
        ASSERT_TRUE(steps);
        // Set after the overlay has loaded but before step 5 is entered, the first step whose
        // place depends on it.
        host->contentHeight = c.contentHeight;
        steps->nextAction();
        EXPECT_EQ(steps->step4ConstraintBottomSaleQuotePopup(), c.bottoms[0]);
        steps->nextAction();
        EXPECT_EQ(steps->step5ConstraintBottomSaleQuotePopup(), c.bottoms[1]);
        steps->nextAction();
        EXPECT_EQ(steps->step6ConstraintBottomSaleQuotePopup(), c.bottoms[2]);
        // The constant is measured upwards from the window's bottom edge, so -15 puts the group's
        // edge at 667 + 15 = 682. The 1 turns the last pixel row into the edge.
        EXPECT_EQ(steps->stepView(6)->geometry().bottom() + 1, c.window.height() - c.bottoms[2]);
        EXPECT_EQ(host->scrolls, c.scrolls);
        // The first call goes from step 6 to 7; the second must leave the overlay shown at step 7.
        steps->nextAction();
        steps->nextAction();
        EXPECT_EQ(steps->currentStep(), 7);
        EXPECT_TRUE(overlayShown());
    }
}

TEST_F(TourQuotationViewTest, EachStepOverTheFormShowsItsOwnTextsAndTheOkButtonDismisses)
{
    // Fixes the transaction date at 31 January, from which the expected expiry of 1 March is 30
    // days away because February 2024 has 29 days.
    platform::Clock::pin(QDateTime(QDate(2024, 1, 31), QTime(10, 0)));
    struct Case {
        QSize window;
        int top;
        const char* language;
        const char* picture;
    };
    const Case cases[] = {
        {{375, 812}, 44, "en", "tour/tour_quotation3_view"},
        {{375, 812}, 44, "id", "tour/tour_quotation3_view_id"},
        {{320, 568}, 20, "en", "tour/tour_quotation3_view-568"},
        {{768, 1024}, 20, "en", "tour/tour_quotation3_view_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        auto* steps = open<TourQuotation3ViewController>(TourStoryboard::kTourQuotation3ViewController, c.window, c.top);
        ASSERT_TRUE(steps);
        // Short enough to fit every window of the table (64 + 300 = 364 in the 568-point one), so
        // no step asks the host to scroll.
        host->contentHeight = 300;
        steps->setDelegate(host.data());
        EXPECT_EQ(steps->transactionDateValueLabel()->text(), "31/01/2024");
        EXPECT_EQ(steps->expiryDateValueLabel()->text(), "01/03/2024");
        const bool english = QByteArray(c.language) == "en";
        for (int step = 3; step <= 7; ++step) {
            SCOPED_TRACE(step);
            EXPECT_TRUE(steps->stepView(step)->isVisible());
            const QString titleKey = QStringLiteral("tour_step%1_title").arg(step);
            // Guards the comparison that follows: were the key absent from the table, both sides
            // could be the bare key and still be equal.
            EXPECT_NE(platform::localized(titleKey), titleKey) << "the key is in the table";
            EXPECT_EQ(steps->popup(step)->titleLabel()->text(), platform::localized(titleKey));
            if (step < 7)
                EXPECT_EQ(buttonTitles(steps->popup(step)),
                          english ? QStringList({"Next", "Skip"}) : QStringList({"Lanjut", "Lewati"}));
            else
                EXPECT_EQ(buttonTitles(steps->popup(step)), QStringList{english ? "Ok, got it" : "Oke, mengerti"});
            screenshot(QStringLiteral("%1-step%2").arg(QString::fromLatin1(c.picture)).arg(step));
            // The overlay is left on step 7, whose button is tapped after the loop.
            if (step < 7)
                steps->nextAction();
        }
        tap(find<QWidget>(QStringLiteral("step7OkButton"), steps));
        EXPECT_FALSE(overlayShown());
    }
}

}  // namespace

#include "tour_quotation_view_controllers_test.moc"
