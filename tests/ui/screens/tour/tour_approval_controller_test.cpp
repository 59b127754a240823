/*
 * Opens the approval tour overlay over a host screen at a chosen step, presses its buttons and
 * compares what the host heard and which notifications were posted. The host hears through the
 * delegate interface, while `listener` collects posts from the shared notification center into
 * `posted`. A new host comes with each `open`, but `posted` lasts for the whole test and has to be
 * cleared between cases. The language and the seen flag are shared state too, so they are set
 * again before they matter. The last test uses no host and reaches the overlay through the router
 * and the real inbox.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/inbox/cells/draft_transaction_table_cell.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/shell/router.h"
#include "screens/shell/tour_approval_controller_delegate.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_routes.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QTest>
#include <QToolButton>

namespace {

// A screen below the overlay that takes the tour's answers and keeps them.
class Host : public platform::ui::ViewController, public TourApprovalControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourApprovalControllerDelegate)
public:
    void backStep() override { tell(QStringLiteral("back")); }
    void nextStep() override { tell(QStringLiteral("next")); }
    void okStep() override { tell(QStringLiteral("ok")); }
    void gotoSales() override { tell(QStringLiteral("sales")); }
    // An answer that comes while the overlay still covers the host is marked.
    void tell(const QString& what) { told << (presentedViewController() ? what + QStringLiteral(" (covered)") : what); }
    // Answers in the order they came. Comparing the whole list also catches a doubled answer and
    // one marked as covered.
    QStringList told;
};

class TourApprovalTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        // The tour starts out as not seen, whatever an earlier test stored.
        platform::UserDefaults::standard().setObject(false, kCheckSalesApprovalTour);
        auto& center = platform::NotificationCenter::defaultCenter();
        // Only the names are kept, in the order of posting, so a test can compare the whole list
        // at once.
        for (const QString& name : {kTourBackStep1Approval, kTourBackStep2Approval, kTourApprovalGoToDashboard})
            center.addObserver(&listener, name, [this, name](const platform::Notification&) { posted << name; });
    }
    void TearDown() override
    {
        // The language is set on a shared object and would otherwise carry over into the next
        // test.
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    // Shows a new host and resizes the window before the overlay is made, so the overlay is
    // created and presented at the size under test. Without a delegate the host is still the
    // screen below, but the overlay has nobody to tell.
    TourApprovalController* open(qint64 step, bool withDelegate = true, QSize window = QSize(375, 812))
    {
        host = new Host;
        show(host.data());
        this->window()->resize(window);
        processEvents();
        auto* overlay = qobject_cast<TourApprovalController*>(TourRoutes::makeApproval(step, withDelegate ? host.data() : nullptr));
        EXPECT_TRUE(overlay);
        TourOverlayController::presentOver(host, overlay);
        processEvents();
        return overlay;
    }
    // Taps the button of the shown callout whose name ends with `suffix`.
    void tap(TourApprovalController* overlay, int step, const QString& suffix)
    {
        // The overlay has a phone and a tablet callout for a step; the one for the current layout
        // is searched, so the click does not land on the hidden twin.
        TourCalloutView* callout = TourOverlayController::isTabletLayout() ? overlay->tabletCallout(step)
                                                                            : overlay->phoneCallout(step);
        LKButton* found = nullptr;
        for (LKButton* button : callout->findChildren<LKButton*>()) {
            if (button->objectName().endsWith(suffix))
                found = button;
        }
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(found) << suffix.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        processEvents();
    }
    bool overlayShown() const { return host && host->presentedViewController(); }

    // Turns null by itself when the host is destroyed, which is why `overlayShown` tests it first.
    QPointer<Host> host;
    QObject listener;
    QStringList posted;
};

TEST_F(TourApprovalTest, EachStepShowsItsOwnPartsAndTheCalloutOfThePhoneOrTheTablet)
{
    // This inset of 20 is the base of the marker positions expected below: 20 on a phone, 20 + 2 =
    // 22 on a tablet.
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 20, 0, 0));
    struct Case {
        qint64 step;
        QSize window;
        const char* language;
        const char* picture;
    };
    const Case cases[] = {
        {0, {375, 812}, "en", "tour/tour_approval-step1"},     {1, {375, 812}, "en", "tour/tour_approval-step2"},
        {2, {375, 812}, "en", "tour/tour_approval-step3"},     {0, {375, 812}, "id", "tour/tour_approval-step1_id"},
        {1, {375, 812}, "id", "tour/tour_approval-step2_id"},  {2, {375, 812}, "id", "tour/tour_approval-step3_id"},
        {0, {768, 1024}, "en", "tour/tour_approval-step1_tablet"}, {1, {768, 1024}, "en", "tour/tour_approval-step2_tablet"},
        {2, {768, 1024}, "en", "tour/tour_approval-step3_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        close();
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        // Cleared again for each case, because the step before has already set it; the check after
        // `open` then proves that this very step marks the tour as seen.
        platform::UserDefaults::standard().setObject(false, kCheckSalesApprovalTour);
        TourApprovalController* overlay = open(c.step, true, c.window);
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(UserDefaultUtil::getExistTours(2)) << "seen as soon as any step loads";
        const QWidget* steps[] = {overlay->vStep1(), overlay->vStep2(), overlay->vStep3()};
        // Exactly one part may show: for step 1 the three must read hidden, visible, hidden.
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(steps[index]->isVisible(), index == c.step) << index;
        EXPECT_EQ(overlay->step1HeaderView()->isVisible(), c.step == 0);
        // The windows used are 375 and 768 wide, so they fall clearly on either side of 600.
        const bool tablet = c.window.width() > 600;
        EXPECT_EQ(overlay->phoneCallout(int(c.step))->isVisible(), !tablet);
        EXPECT_EQ(overlay->tabletCallout(int(c.step))->isVisible(), tablet);
        // The width is read from the phone callout in both layouts, even on a tablet where that
        // callout is hidden: 382 there, 343 on a phone.
        EXPECT_EQ(overlay->phoneCallout(int(c.step))->width(), tablet ? 382 : 343);
        // The marker hangs from the top inset: on a tablet 2 points lower and 9 from the right.
        EXPECT_EQ(overlay->step1ConstraintTopHeader(), tablet ? 22 : 20);
        if (tablet)
            EXPECT_EQ(overlay->step1ConstraintRightHeader(), 9);
        screenshot(QString::fromLatin1(c.picture));
    }

    // The texts: step 3's title and OK with only their first letter upper-case, the tab copy in capitals.
    close();
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    TourApprovalController* overlay = open(2);
    EXPECT_EQ(overlay->phoneCallout(2)->titleLabel()->text(), "Transaksi yang perlu disetujui");
    EXPECT_EQ(overlay->step2TabTitleLabel()->text(), "PERLU PERSETUJUAN");
    EXPECT_EQ(overlay->draftRow()->titleLabel()->text(), "Penjualan");
    // The language changes before the next `open`, so the second overlay is built with English
    // texts.
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    close();
    overlay = open(2);
    QStringList titles;
    for (LKButton* button : overlay->phoneCallout(2)->findChildren<LKButton*>())
        titles << button->text();
    // Sorted so that the order in which the child buttons are found does not matter.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Ok, got it", "Previous"}));
}

TEST_F(TourApprovalTest, EveryButtonDismissesFirstThenTellsTheHostOrPosts)
{
    // One tap and its full outcome: `told` is what the host must hear through the delegate,
    // `posted` the notifications. An empty list means that nothing may arrive that way.
    struct Case {
        qint64 step;
        const char* button;
        bool withDelegate;
        QStringList told;
        QStringList posted;
    };
    // Next and OK answer through the delegate, Back only by a notification. OK does both, so
    // without a delegate its post still goes out, while Next without one just closes the overlay.
    const QList<Case> cases{
        {0, "NextButton", true, {"next"}, {}},
        {1, "NextButton", true, {"sales"}, {}},
        {1, "BackButton", true, {}, {kTourBackStep1Approval}},
        {2, "BackButton", true, {}, {kTourBackStep2Approval}},
        {2, "OKButton", true, {"ok"}, {kTourApprovalGoToDashboard}},
        {2, "OKButton", false, {}, {kTourApprovalGoToDashboard}},
        {1, "NextButton", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("step %1 %2").arg(c.step).arg(QString::fromLatin1(c.button)).toStdString());
        close();
        // Cleared after the old screen has closed, so that only this case's tap can fill it.
        // `told` needs no clearing, as `open` makes a new host.
        posted.clear();
        TourApprovalController* overlay = open(c.step, c.withDelegate);
        tap(overlay, int(c.step), QString::fromLatin1(c.button));
        EXPECT_FALSE(overlayShown());
        // The expected answers carry no "(covered)" mark, so this comparison also proves that the
        // overlay had gone before the host was told.
        EXPECT_EQ(host->told, c.told);
        EXPECT_EQ(posted, c.posted);
    }

    // The close control only dismisses.
    close();
    posted.clear();
    TourApprovalController* overlay = open(2);
    QTest::mouseClick(overlay->closeButton(), Qt::LeftButton);
    processEvents();
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(host->told.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(TourApprovalTest, TheSampleRowTakesTheLatestDocumentTheListTells)
{
    TourApprovalController* overlay = open(0);
    // Sends the object in the notification's user info under `kObject`, with no sender. It takes
    // any variant, so the same helper can also send things that are not documents.
    auto post = [](const QVariant& object) {
        platform::NotificationCenter::defaultCenter().post(kTourLoadDataApproval, nullptr, {{NotificationKey::kObject, object}});
    };
    auto first = testsupport::document(TransactionTypeSalesInvoice, 31, QStringLiteral("INV/00031"));
    first->personName = QStringLiteral("Siti Rahma");
    first->transactionDate = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    first->totalStr = QStringLiteral("Rp. 421.800,00");
    // Gets a total but no contact or date, so the second post has to blank what the first one
    // wrote.
    auto second = testsupport::document(TransactionTypeSalesQuote, 32, QStringLiteral("SQ/00002"));
    second->totalStr = QStringLiteral("Rp. 10.000,00");
    post(QVariant::fromValue(first));
    EXPECT_EQ(overlay->sampleRow()->transactionNoLabel()->text(), "INV/00031");
    EXPECT_EQ(overlay->sampleRow()->customerNameLabel()->text(), "Siti Rahma");
    EXPECT_EQ(overlay->sampleRow()->transactionDateLabel()->text(), "Dec, 03 2026");
    // The last one wins; a document without contact or date leaves those empty.
    post(QVariant::fromValue(second));
    EXPECT_EQ(overlay->sampleRow()->transactionNoLabel()->text(), "SQ/00002");
    EXPECT_EQ(overlay->sampleRow()->customerNameLabel()->text(), "");
    EXPECT_EQ(overlay->sampleRow()->transactionDateLabel()->text(), "");
    EXPECT_EQ(overlay->sampleRow()->balanceDue()->text(), "Rp. 10.000,00");
    // Anything but a document changes nothing.
    post(QStringLiteral("INV/9"));
    post(QVariant());
    EXPECT_EQ(overlay->sampleRow()->transactionNoLabel()->text(), "SQ/00002");
}

// The real inbox opens step 2 over its approval page and takes its answer: Next opens the sales
// approval list in tour mode.
TEST_F(TourApprovalTest, TheInboxOpensItsStepAndItsNextOpensTheSalesApprovalList)
{
    // Starts from a plain screen inside a navigation container, as the inbox and later the list
    // are looked up as the top of the navigation stack.
    auto* root = new platform::ui::ViewController;
    show(root, Container::Navigation);
    processEvents();
    Router::gotoInbox(root, true);
    advance(1000);
    auto* inbox = qobject_cast<InboxController*>(navigationController()->topViewController());
    ASSERT_TRUE(inbox);
    // Two different tops are asked for: the navigation's top is the inbox, the window's top is the
    // overlay presented over it.
    auto* overlay = qobject_cast<TourApprovalController*>(window()->topViewController());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->step(), TourApprovalController::inbox);
    // The inbox is its own delegate target here, so the tap below runs its real answer instead of
    // a recording host's.
    EXPECT_EQ(overlay->delegate(), inbox);
    screenshot(QStringLiteral("tour/tour_approval-over_inbox"));

    // Next on step 1 is the button that calls `gotoSales` in the table above; here that call must
    // put the sales list on top of the stack.
    tap(overlay, 1, QStringLiteral("NextButton"));
    advance(1000);
    auto* list = qobject_cast<RequireApprovalController*>(navigationController()->topViewController());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isOpenTour());
}

}  // namespace

#include "tour_approval_controller_test.moc"
