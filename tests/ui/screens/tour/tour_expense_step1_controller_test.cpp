/*
 * Checks the first step of the expense tour in its newer and older forms, which come from two
 * makers but share one controller class. open() lays the chosen form over a Host that adopts both
 * delegates, and the tests then read the callouts or click Next and Close through tap(). Answers
 * are collected in the Host, with a mark on those that arrive before the overlay has gone. Unlike
 * a table round, open() does not clear away earlier screens, so a test that opens repeatedly calls
 * close() first.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/user_defaults.h"
#include "screens/expenses/tour_expense_delegates.h"
#include "screens/tour/tour_expense_step1_controller.h"
#include "screens/tour/tour_routes.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "utils/preference_keys.h"

#include <QAbstractButton>
#include <QTest>

namespace {

// A screen below the overlay that adopts both generations' answers and keeps them.
class Host : public platform::ui::ViewController,
             public TourExpenseStep1ControllerDelegate,
             public TourExpenseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourExpenseStep1ControllerDelegate TourExpenseViewControllerDelegate)
public:
    // The two generations are recorded under different words, "close" against "closeStep", so an
    // answer through the wrong delegate shows up in the comparison.
    void closeStepTourExpense() override { tell(QStringLiteral("close")); }
    void nextStepTourExpense() override { tell(QStringLiteral("next")); }
    void closeStep() override { tell(QStringLiteral("closeStep")); }
    void nextStep() override { tell(QStringLiteral("nextStep")); }
    // An answer that comes while the overlay still covers the host is marked.
    void tell(const QString& what) { told << (presentedViewController() ? what + QStringLiteral(" (covered)") : what); }
    QStringList told;
};

// A screen below the older overlay that answers none of its messages.
class SilentHost : public platform::ui::ViewController, public TourExpenseViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourExpenseViewControllerDelegate)
};

class TourExpenseStep1Test : public testsupport::ScreenTest {
protected:
    // The flag is cleared so that a true value later can only come from loading the overlay.
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        platform::UserDefaults::standard().setObject(false, kCheckExpensesTour);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, 20, 0, 0));
    }
    // Puts English back because the language outlives the fixture and the texts test switches it.
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    // The older flag picks the maker; both results are cast to the same class, and a failed cast
    // returns null. Without a delegate the Host still lies below, so its silence can be checked.
    TourExpenseStep1Controller* open(bool older, bool withDelegate = true, QSize window = QSize(375, 812))
    {
        host = new Host;
        show(host.data());
        // The parameter named window hides the fixture's method, hence the explicit this.
        this->window()->resize(window);
        processEvents();
        QObject* delegate = withDelegate ? host.data() : nullptr;
        auto* overlay = qobject_cast<TourExpenseStep1Controller*>(older ? TourRoutes::makeExpenseStep1View(delegate)
                                                                         : TourRoutes::makeExpenseStep1(delegate));
        EXPECT_TRUE(overlay);
        TourOverlayController::presentOver(host, overlay);
        processEvents();
        return overlay;
    }
    void tap(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        processEvents();
    }

    QPointer<Host> host;
};

TEST_F(TourExpenseStep1Test, ShowsThePhoneOrTheTabletCalloutWithItsTextsAndCountsAsSeenOnLoad)
{
    // The two generations word the content differently in both languages, so a maker that built
    // the wrong form fails on its text.
    struct Case {
        bool older;
        QSize window;
        const char* language;
        const char* content;
        const char* next;
        const char* picture;
    };
    const Case cases[] = {
        {false, {375, 812}, "en", "The \"+\" button is used to create new expenses.", "Next", "tour/tour_expense_step1"},
        {false, {375, 812}, "id", "Tombol \"+\" digunakan untuk membuat biaya baru.", "Lanjut", "tour/tour_expense_step1_id"},
        {false, {768, 1024}, "en", "The \"+\" button is used to create new expenses.", "Next",
         "tour/tour_expense_step1_tablet"},
        {true, {375, 812}, "en", "Use the \"+\" button to create new expenses.", "Next", "tour/tour_expense_step1_view"},
        {true, {375, 812}, "id", "Gunakan tombol \"+\" untuk membuat biaya baru.", "Lanjut", "tour/tour_expense_step1_view_id"},
        {true, {768, 1024}, "en", "Use the \"+\" button to create new expenses.", "Next",
         "tour/tour_expense_step1_view_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        close();
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        // Needed in each round, because the overlay before this one has already marked the tour as
        // seen.
        platform::UserDefaults::standard().setObject(false, kCheckExpensesTour);
        TourExpenseStep1Controller* overlay = open(c.older, true, c.window);
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(UserDefaultUtil::getExistTours(4)) << "seen as soon as it loads";
        const bool tablet = c.window.width() > 600;
        EXPECT_EQ(overlay->iphoneView()->isVisible(), !tablet);
        EXPECT_EQ(overlay->ipadView()->isVisible(), tablet);
        // Both callouts are checked, including the hidden one. The width follows the window and
        // not the callout: both are 382 wide on the tablet and 343 on a phone.
        for (TourCalloutView* callout : {overlay->iphoneView(), overlay->ipadView()}) {
            EXPECT_EQ(callout->contentLabel()->text(), QString::fromUtf8(c.content));
            EXPECT_EQ(callout->width(), tablet ? 382 : 343);
        }
        EXPECT_EQ(overlay->iphoneNextButton()->text(), QString::fromLatin1(c.next));
        EXPECT_EQ(overlay->ipadNextButton()->text(), QString::fromLatin1(c.next));
        // The mark sits at the section's "+" button in the bottom-right corner, the callout above it.
        const QRect mark = overlay->plusMark()->geometry();
        // QRect::right() is the last column inside the rectangle, so the window's own last column
        // is its width minus 1. A 375 window gives 375 - 1 - 14 + 4 = 364, and a 768 window gives
        // 757.
        EXPECT_EQ(mark.right(), c.window.width() - 1 - 14 + 4);
        // Uses the phone callout in the tablet rounds too, so it must be laid out above the mark
        // even while hidden.
        EXPECT_LT(overlay->iphoneView()->geometry().bottom(), mark.top());
        screenshot(QString::fromLatin1(c.picture));
    }
}

// Each generation tells only its own delegate's answers, after the overlay has gone; without a
// delegate (or one answering nothing) the buttons only dismiss.
// The older overlays' delegate declares OK beside Next, Back and Close: an adopter that answers
// it hears it, and one that does not is left alone.
TEST_F(TourExpenseStep1Test, TheOlderDelegateDeclaresOkAction)
{
    // Overrides okAction alone, which compiles only because the delegate's other methods have
    // default bodies.
    struct Answering : TourExpenseViewControllerDelegate {
        int oks = 0;
        void okAction() override { ++oks; }
    } answering;
    // Calling through the interface shows that the override is reached by virtual dispatch, the
    // way an overlay holding only the delegate would call it.
    TourExpenseViewControllerDelegate& told = answering;
    told.okAction();
    EXPECT_EQ(answering.oks, 1);
    SilentHost silent;
    // SilentHost overrides nothing, so this runs the default body. There is no value to check;
    // returning normally is the whole test.
    static_cast<TourExpenseViewControllerDelegate&>(silent).okAction();
}

TEST_F(TourExpenseStep1Test, EveryButtonDismissesFirstAndThenTellsTheHost)
{
    // When next is false the round clicks Close. Here Close does answer the delegate, unlike in
    // the customer report tour, so the rounds with a delegate expect one word for either button.
    struct Case {
        bool older;
        bool withDelegate;
        bool next;
        QStringList told;
    };
    const Case cases[] = {
        {false, true, true, {QStringLiteral("next")}},      {false, true, false, {QStringLiteral("close")}},
        {true, true, true, {QStringLiteral("nextStep")}},   {true, true, false, {QStringLiteral("closeStep")}},
        {false, false, true, {}},                           {true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("older %1 delegate %2 next %3").arg(c.older).arg(c.withDelegate).arg(c.next).toStdString());
        close();
        TourExpenseStep1Controller* overlay = open(c.older, c.withDelegate);
        ASSERT_TRUE(overlay);
        // The cast gives both branches of the conditional one common pointer type. The phone
        // button is the right one because open() defaults to a 375-wide window.
        tap(c.next ? static_cast<QAbstractButton*>(overlay->iphoneNextButton()) : overlay->closeButton());
        EXPECT_FALSE(host->presentedViewController());
        // The exact comparison also rejects "next (covered)", so the overlay must be gone before
        // it answers.
        EXPECT_EQ(host->told, c.told);
    }

    close();
    // Built by hand because open() always makes a Host. This delegate exists but inherits the
    // empty answers, a different case from a null delegate, and Close must still dismiss the
    // overlay.
    auto* silent = new SilentHost;
    show(silent);
    auto* overlay = qobject_cast<TourExpenseStep1Controller*>(TourRoutes::makeExpenseStep1View(silent));
    TourOverlayController::presentOver(silent, overlay);
    processEvents();
    tap(overlay->closeButton());
    EXPECT_FALSE(silent->presentedViewController());
}

}  // namespace

#include "tour_expense_step1_controller_test.moc"
