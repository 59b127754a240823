/*
 * Drives the two older approval overlays over a recording host: the first marks the inbox button,
 * the second walks from a tab panel to a row panel within one overlay. `open` builds the whole
 * scene anew, from host, window size and inset to tab frame, before it presents the overlay. `tap`
 * then presses a button by its object name. Results come back as delegate answers in `told` or as
 * notifications in `posted`, and both record whether the overlay was still up at that moment. The
 * last test lets the router do the making and presenting instead.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/enum_util.h"
#include "models/trans_invoice.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/shell/router.h"
#include "screens/shell/tour_approval_controller_delegate.h"
#include "screens/tour/tour_approval_step_view_controllers.h"
#include "screens/tour/tour_storyboard.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QTest>

namespace {

// The screen below the older approval overlays: it answers only `nextStep` and `okAction`, noting
// whether the overlay was still up when it heard.
class Host : public platform::ui::ViewController, public TourApprovalViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourApprovalViewControllerDelegate)
public:
    void nextStep() override { told << heard(QStringLiteral("next")); }
    void okAction() override { told << heard(QStringLiteral("ok")); }
    // Looks at the presented screen at the moment of the call, so the mark shows the order of
    // dismissing and telling, which could not be seen afterwards.
    QString heard(const QString& what) const { return presentedViewController() ? what + QStringLiteral(" (covered)") : what; }

    QStringList told;
};

class TourApprovalStepViewTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        platform::NotificationCenter::defaultCenter().addObserver(
            &listener, kNotificationTourStep1SaleApproval, [this](const platform::Notification&) {
                // One notification name is observed, so the list keeps the overlay's state at the
                // time of posting instead of the name. The host is tested first because it is null
                // before the first `open` and after it is destroyed.
                posted << (host && host->presentedViewController() ? QStringLiteral("covered") : QStringLiteral("gone"));
            });
    }
    void TearDown() override
    {
        // Puts the shared language back, as the tests below switch it to Indonesian.
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    // Builds one overlay of type `T` over a new host. Size and inset are in place before the
    // overlay is made, and delegate and tab frame before it is presented. The default tab is the
    // right half of a 375-point window, 188 + 187 = 375, directly under a title bar that ends at
    // 44 + 44 = 88.
    template <class T>
    T* open(const QString& name, QSize size = QSize(375, 812), int top = 44, const QRect& tab = QRect(188, 88, 187, 44))
    {
        close();
        host = new Host;
        show(host.data());
        window()->resize(size);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, top, 0, 0));
        processEvents();
        // Reset on each call, so that the check at the end can only pass if this overlay's load
        // marked the tour as seen.
        platform::UserDefaults::standard().setObject(false, kCheckSalesApprovalTour);
        auto* overlay = platform::ui::ScreenFactory::shared().make<T>(name, name);
        // ASSERT cannot be used in a function that returns a value, so the failure is noted here
        // and null is returned; the table tests stop on it themselves.
        EXPECT_TRUE(overlay);
        if (!overlay)
            return nullptr;
        overlay->setDelegate(host.data());
        // Decided at compile time: the call exists only in the version for the second overlay, so
        // the first one needs no such setter.
        if constexpr (std::is_same_v<T, TourApprovalStep2ViewController>)
            overlay->setHeaderTabFrame(tab);
        TourOverlayController::presentOver(host, overlay);
        processEvents();
        EXPECT_TRUE(UserDefaultUtil::getExistTours(2)) << "seen at load";
        return overlay;
    }
    TourApprovalStep2ViewController* openStep2(QSize size = QSize(375, 812), int top = 44,
                                               const QRect& tab = QRect(188, 88, 187, 44))
    {
        return open<TourApprovalStep2ViewController>(TourStoryboard::kTourApprovalStep2ViewController, size, top, tab);
    }
    void tap(const QString& name, const QObject* root)
    {
        auto* button = find<QAbstractButton>(name, root);
        ASSERT_TRUE(button) << name.toStdString();
        // Phone and tablet panels have their own buttons; a name from the hidden layout or panel
        // fails here instead of being clicked without effect.
        ASSERT_TRUE(button->isVisible()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        processEvents();
    }
    bool overlayShown() const { return host && host->presentedViewController(); }

    QPointer<Host> host;
    QObject listener;
    QStringList posted;
};

// On the phones the marker's top is the inset minus 6, so 44 gives 38 and 20 gives 14; on the
// tablet it is the inset minus 4, so 20 gives 16.
TEST_F(TourApprovalStepViewTest, TheFirstOverlayMarksTheInboxButtonByTheWindowsWidthAndInset)
{
    struct Case {
        QSize window;
        int top;
        const char* language;
        int markerTop;
        int markerRight;
        const char* picture;
    };
    const Case cases[] = {
        {{375, 812}, 44, "en", 38, TourApprovalStep1ViewController::kMarkerRight, "tour/tour_approval_step1_view"},
        {{375, 812}, 44, "id", 38, TourApprovalStep1ViewController::kMarkerRight, "tour/tour_approval_step1_view_id"},
        // Wider than 375 points: 3 from the right.
        {{414, 896}, 44, "en", 38, 3, nullptr},
        {{376, 667}, 20, "en", 14, 3, nullptr},
        {{320, 568}, 20, "en", 14, TourApprovalStep1ViewController::kMarkerRight, "tour/tour_approval_step1_view-568"},
        {{768, 1024}, 20, "en", 16, 3, "tour/tour_approval_step1_view_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        auto* step1 = open<TourApprovalStep1ViewController>(TourStoryboard::kTourApprovalStep1ViewController, c.window, c.top);
        ASSERT_TRUE(step1);
        EXPECT_EQ(step1->constrantTopIcon(), c.markerTop);
        EXPECT_EQ(step1->constraintRightIcon(), c.markerRight);
        // `QRect` counts its right edge as the last point inside, hence the extra 1: for a
        // 414-point window and a distance of 3 the corner lies at x = 410.
        EXPECT_EQ(step1->marker()->geometry().topRight(), QPoint(c.window.width() - 1 - c.markerRight, c.markerTop));
        // This limit is not the marker's: a 414-point window already has the narrow marker
        // distance but still shows the phone view.
        const bool tablet = c.window.width() > 600;
        EXPECT_EQ(step1->ipadView()->isVisible(), tablet);
        EXPECT_EQ(step1->iphoneView()->isVisible(), !tablet);
        // Wrapped in a `QByteArray` to compare the characters; two plain `const char*` would
        // compare addresses.
        const bool english = QByteArray(c.language) == "en";
        EXPECT_EQ(find<LKButton>(QStringLiteral("nextButton"), step1)->text(), english ? "Next" : "Lanjut");
        EXPECT_EQ(step1->iphoneView()->titleLabel()->text(),
                  english ? "Approval feature is here!" : "Fitur persetujuan ada di sini!");
        // Cases without a picture name only check the numbers.
        if (c.picture)
            screenshot(QString::fromLatin1(c.picture));
    }

    // Next tells the screen below once the overlay has gone; the close control tells nothing.
    auto* step1 = open<TourApprovalStep1ViewController>(TourStoryboard::kTourApprovalStep1ViewController);
    tap(QStringLiteral("nextButton"), step1);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(host->told, QStringList{"next"});
    // A second `open` brings a new host, so the "next" from the first overlay is not in its list.
    step1 = open<TourApprovalStep1ViewController>(TourStoryboard::kTourApprovalStep1ViewController);
    tap(QStringLiteral("closeButton"), step1);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(host->told.isEmpty());
}

TEST_F(TourApprovalStepViewTest, TheSecondOverlayHighlightsTheTabUnderTheTitleBarAndShowsBothPanels)
{
    struct Case {
        QSize window;
        int top;
        const char* language;
        QRect tab;
        int headerTop;
        const char* picture;
    };
    // The tab's y changes nothing: the highlight hangs under the title bar.
    const Case cases[] = {
        {{375, 812}, 44, "en", {188, 300, 187, 44}, 88, "tour/tour_approval_step2_view"},
        {{375, 812}, 44, "id", {188, 88, 187, 44}, 88, "tour/tour_approval_step2_view_id"},
        {{320, 568}, 20, "en", {160, 64, 160, 44}, 64, "tour/tour_approval_step2_view-568"},
        {{768, 1024}, 20, "en", {384, 70, 384, 48}, 70, "tour/tour_approval_step2_view_tablet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        TourApprovalStep2ViewController* overlay = openStep2(c.window, c.top, c.tab);
        ASSERT_TRUE(overlay);
        // Left edge and width come from the tab unchanged; the highlight is 4 points taller, so a
        // 44-point tab gives 48.
        EXPECT_EQ(overlay->header()->geometry(), QRect(c.tab.x(), c.headerTop, c.tab.width(), c.tab.height() + 4));
        const bool tablet = c.window.width() > 600;
        for (int panel : {2, 3}) {
            // `isHidden` reads the callout's own state. `isVisible` would be false for both
            // callouts of panel 3 here, because the view around them is not shown yet.
            EXPECT_EQ(!overlay->callout(panel, true)->isHidden(), tablet);
            EXPECT_EQ(!overlay->callout(panel, false)->isHidden(), !tablet);
        }
        const bool english = QByteArray(c.language) == "en";
        EXPECT_EQ(overlay->titleHeaderLabel()->text(), english ? "REQUIRE APPROVAL" : "PERLU PERSETUJUAN");
        EXPECT_EQ(overlay->callout(2, tablet)->titleLabel()->text(), english ? "Require approval" : "Perlu persetujuan");
        EXPECT_TRUE(overlay->step2View()->isVisible());
        EXPECT_FALSE(overlay->step3View()->isVisible());
        screenshot(QStringLiteral("%1-panel2").arg(QString::fromLatin1(c.picture)));
        // Called directly instead of tapped, so the same line serves both layouts. It must swap
        // the panels within the overlay, which stays up.
        overlay->nextAction();
        EXPECT_FALSE(overlay->step2View()->isVisible());
        EXPECT_TRUE(overlay->step3View()->isVisible());
        EXPECT_TRUE(overlayShown());
        EXPECT_EQ(overlay->callout(3, tablet)->titleLabel()->text(), english ? "Approve transactions" : "Setujui transaksi");
        screenshot(QStringLiteral("%1-panel3").arg(QString::fromLatin1(c.picture)));
    }
}

TEST_F(TourApprovalStepViewTest, BackReturnsToTheTabPanelThenLeavesAndOkTellsTheScreenBelowAfterwards)
{
    // Back on the row panel returns to the tab panel; back there leaves and posts, after the overlay went.
    TourApprovalStep2ViewController* overlay = openStep2();
    tap(QStringLiteral("iphoneNextButton"), overlay);
    tap(QStringLiteral("step3IphoneBackButton"), overlay);
    // The first Back is a move inside the overlay, so neither a dismissal nor a post may have
    // happened yet.
    EXPECT_TRUE(overlay->step2View()->isVisible());
    EXPECT_TRUE(overlayShown());
    EXPECT_TRUE(posted.isEmpty());
    tap(QStringLiteral("iphoneBackButton"), overlay);
    EXPECT_FALSE(overlayShown());
    // A single "gone" means one post, sent after the overlay had left the host.
    EXPECT_EQ(posted, QStringList{"gone"});
    EXPECT_TRUE(host->told.isEmpty()) << "nothing calls backStep";

    overlay = openStep2();
    tap(QStringLiteral("iphoneNextButton"), overlay);
    tap(QStringLiteral("step3IphoneOKButton"), overlay);
    EXPECT_FALSE(overlayShown());
    // The plain "ok" without the covered mark shows that the host was told after the dismissal.
    EXPECT_EQ(host->told, QStringList{"ok"});

    // `posted` belongs to the fixture and still holds the "gone" from the first part; `told`
    // starts empty with the new host.
    posted.clear();
    overlay = openStep2();
    tap(QStringLiteral("closeButton"), overlay);
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(host->told.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(TourApprovalStepViewTest, TheSampleRowTakesTheDocumentTheNotificationCarries)
{
    TourApprovalStep2ViewController* overlay = openStep2();
    auto post = [](const QVariant& object) {
        platform::NotificationCenter::defaultCenter().post(kNotificationTourDataApproval, nullptr,
                                                           {{NotificationKey::kObject, object}});
    };
    // Read before any post, to check later that filling the row changes the price but leaves the
    // caption beside it alone.
    const QString caption = overlay->step3TotalCellLabel()->text();
    auto document = testsupport::document(TransactionTypeSalesInvoice, 31, QStringLiteral("INV/00031"));
    document->personName = QStringLiteral("Siti Rahma");
    document->transactionDate = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    document->totalStr = QStringLiteral("Rp. 421.800,00");
    post(QVariant::fromValue(document));
    EXPECT_EQ(overlay->step3NameCellLabel()->text(), "INV/00031");
    EXPECT_EQ(overlay->step3CustomerNameCellLabel()->text(), "Siti Rahma");
    EXPECT_EQ(overlay->step3DateCellLabel()->text(), "Dec, 03 2026");
    EXPECT_EQ(overlay->step3PriceCellLabel()->text(), "Rp. 421.800,00");
    EXPECT_EQ(overlay->step3TotalCellLabel()->text(), caption);
    // Missing values clear their labels; anything but a document changes nothing.
    auto bare = testsupport::document(TransactionTypeSalesQuote, 32, QStringLiteral("SQ/00002"));
    bare->personName.clear();
    bare->transactionDate = QDateTime();
    bare->totalStr.clear();
    post(QVariant::fromValue(bare));
    EXPECT_EQ(overlay->step3NameCellLabel()->text(), "SQ/00002");
    EXPECT_EQ(overlay->step3CustomerNameCellLabel()->text(), "");
    EXPECT_EQ(overlay->step3DateCellLabel()->text(), "");
    EXPECT_EQ(overlay->step3PriceCellLabel()->text(), "");
    // A string that looks like a number and an empty variant are both passed over, so the row
    // keeps the second document's number.
    post(QStringLiteral("INV/9"));
    post(QVariant());
    EXPECT_EQ(overlay->step3NameCellLabel()->text(), "SQ/00002");
}

// The router makes the overlay with the tab's place and the caller as its delegate, and the
// caller presents it.
TEST_F(TourApprovalStepViewTest, TheRouterPresentsTheSecondOverlayOverItsCaller)
{
    // `open` is not used, since it would make and present an overlay of its own; only the host,
    // the window size and the inset are prepared here.
    host = new Host;
    show(host.data());
    window()->resize(375, 812);
    platform::Screen::main().setSafeAreaInsets(QMargins(0, 44, 0, 0));
    processEvents();
    Router::gotoTourApprovalStep2(host, QRect(188, 88, 187, 44));
    processEvents();
    auto* overlay = qobject_cast<TourApprovalStep2ViewController*>(host->presentedViewController());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->headerTabFrame(), QRect(188, 88, 187, 44));
    EXPECT_EQ(overlay->delegate(), host.data());
    // The tab's 44 points plus 4 give 48, and the top is 44 + 44 = 88, so the frame handed to the
    // router has reached the layout.
    EXPECT_EQ(overlay->header()->geometry(), QRect(188, 88, 187, 48));
    tap(QStringLiteral("iphoneNextButton"), overlay);
    tap(QStringLiteral("step3IphoneOKButton"), overlay);
    // The answer arrives through the delegate the router set, as this test sets none itself.
    EXPECT_EQ(host->told, QStringList{"ok"});
}

}  // namespace

#include "tour_approval_step_view_controllers_test.moc"
