/*
 * Runs the customer report tour overlays, newer and older, above a recording Host screen and
 * checks their texts, positions, pictures and answers. A test picks a maker from TourRoutes,
 * open() presents its overlay over a fresh Host, and then tap() clicks a button or post() plays
 * the report list announcing a row. What comes back is read from the overlay's accessors or from
 * the Host's list of answers. Language, the stored tour flag and the safe area are process-wide
 * settings, so they have to be set before open() builds the overlay.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/report_customer_data.h"
#include "platform/localization.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/reports/sales_customer/cells/report_list_table_cell.h"
#include "screens/reports/sales_customer/customer_report_tour.h"
#include "screens/tour/tour_customer_report_controller.h"
#include "screens/tour/tour_customer_report_delegates.h"
#include "screens/tour/tour_routes.h"
#include "session/user_default_util.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"

#include <QLabel>
#include <QTest>

namespace {

// A screen below the overlays that takes every answer of the tour and keeps it.
class Host : public platform::ui::ViewController,
             public TourCustomerReport1ControllerDelegate,
             public TourCustomerReportVCDelegate,
             public TourCustomerReport2ControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourCustomerReport1ControllerDelegate TourCustomerReportVCDelegate TourCustomerReport2ControllerDelegate)
public:
    // The newer and older delegates get different words, so an overlay that calls the other
    // generation's method fails the comparison.
    void nextStepTourCustomerReport1() override { tell(QStringLiteral("next")); }
    void nextStep() override { tell(QStringLiteral("older next")); }
    void backStep() override { tell(QStringLiteral("older back")); }
    void okAction() override { tell(QStringLiteral("older ok")); }
    void backStepTourCustomerReport2() override { tell(QStringLiteral("back")); }
    void okActionTourCustomerReport2() override { tell(QStringLiteral("ok")); }
    // An answer that comes while the overlay still covers the host is marked.
    void tell(const QString& what) { told << (presentedViewController() ? what + QStringLiteral(" (covered)") : what); }
    // Answers in order of arrival. Tests compare the whole list, so a repeated answer fails as
    // well as a missing one.
    QStringList told;
};

using Maker = platform::ui::ViewController* (*)(QObject*);

class TourCustomerReportTest : public testsupport::ScreenTest {
protected:
    // Clears the seen flag, so a later true must come from the overlay. The top inset of 20 is
    // part of the expected positions: 260 below it is 280, and 135 below it is 155.
    void SetUp() override
    {
        ScreenTest::SetUp();
        platform::UserDefaults::standard().setObject(false, kCheckCustomerReportTour);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, 20, 0, 0));
    }
    // The language is shared by the whole process, and some tests end in Indonesian. English is
    // put back here so that tests which set no language can expect English texts.
    void TearDown() override
    {
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    // Presents the maker's overlay over a new Host and returns it, or null when the maker built
    // something other than Overlay. EXPECT is used because a fatal ASSERT cannot stand in a
    // function that returns a value, which is why callers check the result themselves.
    template <typename Overlay>
    Overlay* open(Maker maker, bool withDelegate = true, QSize window = QSize(375, 812))
    {
        // Lets a table-driven test call open() once per round without closing the previous screens
        // itself.
        close();
        host = new Host;
        show(host.data());
        // The parameter named window hides the fixture's method, hence the explicit this. The
        // resize is processed before the overlay exists, so the overlay is presented over a host
        // that already has its final size.
        this->window()->resize(window);
        processEvents();
        // Without a delegate the maker gets null, but the overlay still lies over the host, so the
        // test can check that the host heard nothing.
        auto* overlay = qobject_cast<Overlay*>(maker(withDelegate ? host.data() : nullptr));
        EXPECT_TRUE(overlay);
        TourOverlayController::presentOver(host, overlay);
        processEvents();
        return overlay;
    }
    // Taps the button of the shown callout whose name ends with `suffix`, or the close control.
    void tap(QWidget* overlay, const QString& suffix)
    {
        // The phone and tablet callouts both exist in the overlay and may carry buttons with the
        // same ending. The visibility test drops those of the hidden callout; if several still
        // match, the last one found is clicked.
        QAbstractButton* found = nullptr;
        for (QAbstractButton* button : overlay->findChildren<QAbstractButton*>()) {
            if (button->objectName().endsWith(suffix) && button->isVisibleTo(overlay))
                found = button;
        }
        // A failure here leaves tap() but not the calling test, which goes on to its own checks.
        ASSERT_TRUE(found) << suffix.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        processEvents();
    }
    // Sends the object under the key kObject with no sender. Tests read the overlay directly after
    // this call, without processing events, so the overlay has to react within the post itself.
    static void post(const QVariant& object)
    {
        platform::NotificationCenter::defaultCenter().post(kNotificationTourDataReport, nullptr,
                                                           {{NotificationKey::kObject, object}});
    }
    // Builds a row as the list would hold it: the subtotal is finished text, while the count is a
    // number that the overlay turns into words.
    static std::shared_ptr<ReportCustomerData> customer(const QString& name, const QString& subtotal, qint64 count)
    {
        auto row = std::make_shared<ReportCustomerData>();
        row->name = name;
        row->subtotal = subtotal;
        row->transactionCount = count;
        return row;
    }
    // The host pointer is tested first because it is null before the first open() and after the
    // host has been deleted.
    bool overlayShown() const { return host && host->presentedViewController(); }

    QPointer<Host> host;
};

TEST_F(TourCustomerReportTest, StepOneShowsTheMenuRowCopyAt260BelowTheInsetAndMarksTheTourSeen)
{
    // One round per window and language. The picture name also serves as the trace, so a failure
    // names its round.
    struct Case {
        QSize window;
        const char* language;
        const char* picture;
        QString next;
        QString row;
    };
    const Case cases[] = {
        {{375, 812}, "en", "tour/tour_customer_report-step1", "Next", "Sales by Customer"},
        {{375, 812}, "id", "tour/tour_customer_report-step1_id", "Lanjut", "Penjualan per Pelanggan"},
        {{768, 1024}, "en", "tour/tour_customer_report-step1_tablet", "Next", "Sales by Customer"},
        {{320, 568}, "en", "tour/tour_customer_report-step1_small", "Next", "Sales by Customer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        // The previous round's overlay has set the flag, so without this reset the check for a
        // seen tour would pass from the second round on, whatever the overlay did.
        platform::UserDefaults::standard().setObject(false, kCheckCustomerReportTour);
        auto* overlay = open<TourCustomerReport1Controller>(&TourRoutes::makeCustomerReportStep1, true, c.window);
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(UserDefaultUtil::getExistTours(3)) << "seen as soon as the step loads";
        // Of the widths used here, 768 counts as a tablet, while 375 and 320 count as phones.
        const bool tablet = c.window.width() > 600;
        EXPECT_EQ(overlay->iphoneView()->isVisible(), !tablet);
        EXPECT_EQ(overlay->ipadView()->isVisible(), tablet);
        // 260 plus the inset of 20. The constraint is the wanted value and y() is where the layout
        // really put the section, so both are checked.
        EXPECT_EQ(overlay->constraintTopSectionView(), 280);
        EXPECT_EQ(overlay->sectionView()->y(), 280);
        // Both callouts get their texts; the next title keeps only its first letter upper-case.
        for (LKButton* next : {overlay->iphoneNextButton(), overlay->ipadNextButton()})
            EXPECT_EQ(next->text(), c.next);
        // The hidden callout must be filled too, since both are compared whichever one is showing.
        EXPECT_EQ(overlay->ipadView()->titleLabel()->text(), overlay->iphoneView()->titleLabel()->text());
        EXPECT_EQ(overlay->salesByCustomerLabel()->text(), c.row);
        EXPECT_FALSE(overlay->salesLabel()->text().isEmpty());
        screenshot(QString::fromLatin1(c.picture));
    }
}

TEST_F(TourCustomerReportTest, StepTwoStartsWithThePlaceholderAndTakesTheFirstCustomerRow)
{
    struct Case {
        QSize window;
        const char* language;
        const char* picture;
        QString placeholder;
        QString back;
    };
    const Case cases[] = {
        {{375, 812}, "en", "tour/tour_customer_report-step2", "5 Transactions", "Back"},
        {{375, 812}, "id", "tour/tour_customer_report-step2_id", "5 Transaksi", "Kembali"},
        {{768, 1024}, "en", "tour/tour_customer_report-step2_tablet", "5 Transactions", "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        auto* overlay = open<TourCustomerReport2Controller>(&TourRoutes::makeCustomerReportStep2, true, c.window);
        ASSERT_TRUE(overlay);
        const bool tablet = c.window.width() > 600;
        EXPECT_EQ(overlay->iphoneView()->isVisible(), !tablet);
        EXPECT_EQ(overlay->ipadView()->isVisible(), tablet);
        // Nothing has been posted yet, so the overlay must still show its sample count and rest at
        // its starting height of 120.
        EXPECT_FALSE(overlay->isLoaded());
        EXPECT_EQ(overlay->totalTransactionLabel()->text(), c.placeholder);
        EXPECT_EQ(overlay->sectionView()->y(), 120);
        QStringList titles;
        // Reads the phone callout even in the tablet round, so its titles must be set while it is
        // hidden. Only the back title is looked for; other buttons may be in the list.
        for (LKButton* button : overlay->iphoneView()->findChildren<LKButton*>())
            titles << button->text();
        EXPECT_TRUE(titles.contains(c.back)) << titles.join(',').toStdString();
        screenshot(QString::fromLatin1(c.picture));
    }

    // The row follows the list: texts as the list holds them, moved to 135 below the inset in 0.2 s.
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    auto* overlay = open<TourCustomerReport2Controller>(&TourRoutes::makeCustomerReportStep2);
    // A count of 1 gives the singular, which cannot be mistaken for the placeholder's "5
    // Transactions".
    post(QVariant::fromValue(customer(QStringLiteral("Toko Maju"), QStringLiteral("Rp. 12.500.000,00"), 1)));
    EXPECT_TRUE(overlay->isLoaded());
    EXPECT_EQ(overlay->nameLabel()->text(), "Toko Maju");
    EXPECT_EQ(overlay->priceLabel()->text(), "Rp. 12.500.000,00");
    EXPECT_EQ(overlay->totalTransactionLabel()->text(), "1 Transaction");
    // The constraint takes its final value at once, while the widget is still on its way from 120
    // to 155.
    EXPECT_EQ(overlay->constraintTopSectionView(), 155);
    // Halfway through, the section must be strictly between both ends. That proves it is moving
    // without fixing the curve it follows.
    advance(TourCustomerReport2Controller::kMoveMs / 2);
    EXPECT_GT(overlay->sectionView()->y(), 120);
    EXPECT_LT(overlay->sectionView()->y(), 155);
    // Another full duration brings the total to one and a half times the move, so the animation
    // has surely ended.
    advance(TourCustomerReport2Controller::kMoveMs);
    EXPECT_EQ(overlay->sectionView()->y(), 155);
    screenshot(QStringLiteral("tour/tour_customer_report-step2_loaded"));
}

TEST_F(TourCustomerReportTest, StepTwoIgnoresAnythingButACustomerRow)
{
    auto* overlay = open<TourCustomerReport2Controller>(&TourRoutes::makeCustomerReportStep2);
    // Taken from the fresh overlay instead of being spelled out, so the test holds whatever sample
    // name is shown.
    const QString name = overlay->nameLabel()->text();
    // Three kinds of wrong object: an empty variant, a value of another type, and a null pointer
    // of the right type. The last converts without trouble, so checking the type alone is not
    // enough; the pointer must be tested too.
    post(QVariant());
    post(QStringLiteral("Toko Maju"));
    post(QVariant::fromValue(std::shared_ptr<ReportCustomerData>()));
    // Gives a wrongly started move time to show itself before the position is checked.
    advance(1000);
    EXPECT_FALSE(overlay->isLoaded());
    EXPECT_EQ(overlay->nameLabel()->text(), name);
    EXPECT_EQ(overlay->totalTransactionLabel()->text(), "5 Transactions");
    EXPECT_EQ(overlay->sectionView()->y(), 120);
}

TEST_F(TourCustomerReportTest, TransactionCountsReadAsTheLanguageWrites)
{
    // English uses the singular for 1 alone, so 0 reads "0 Transactions". Indonesian has one form
    // for every count, and 1234 is written without a thousands separator.
    const struct {
        const char* language;
        qint64 count;
        const char* text;
    } cases[] = {
        {"en", 0, "0 Transactions"}, {"en", 1, "1 Transaction"}, {"en", 2, "2 Transactions"},
        {"en", 1234, "1234 Transactions"}, {"id", 1, "1 Transaksi"}, {"id", 12, "12 Transaksi"},
    };
    for (const auto& c : cases) {
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(TourCustomerReport2Controller::transactionText(c.count), QString::fromUtf8(c.text)) << c.language << c.count;
    }
}

TEST_F(TourCustomerReportTest, EveryButtonDismissesFirstThenTellsTheHost)
{
    struct Case {
        const char* name;
        Maker maker;
        const char* button;
        bool withDelegate;
        QStringList told;
    };
    // An empty list means the host must hear nothing. That holds for closing any of these four
    // overlays, even with a delegate, and for buttons pressed when there is none.
    const QList<Case> cases{
        {"step 1 next", &TourRoutes::makeCustomerReportStep1, "NextButton", true, {"next"}},
        {"step 1 next, no delegate", &TourRoutes::makeCustomerReportStep1, "NextButton", false, {}},
        {"step 1 close", &TourRoutes::makeCustomerReportStep1, "closeButton", true, {}},
        {"older step 1 next", &TourRoutes::makeCustomerReportStep1View, "NextButton", true, {"older next"}},
        {"older step 1 close", &TourRoutes::makeCustomerReportStep1View, "closeButton", true, {}},
        {"step 2 back", &TourRoutes::makeCustomerReportStep2, "BackButton", true, {"back"}},
        {"step 2 ok", &TourRoutes::makeCustomerReportStep2, "OKButton", true, {"ok"}},
        {"step 2 ok, no delegate", &TourRoutes::makeCustomerReportStep2, "OKButton", false, {}},
        {"step 2 close", &TourRoutes::makeCustomerReportStep2, "closeButton", true, {}},
        {"older step 2 back", &TourRoutes::makeCustomerReportStep2View, "BackButton", true, {"older back"}},
        {"older step 2 ok", &TourRoutes::makeCustomerReportStep2View, "OKButton", true, {"older ok"}},
        {"older step 2 ok, no delegate", &TourRoutes::makeCustomerReportStep2View, "OKButton", false, {}},
        {"older step 2 close", &TourRoutes::makeCustomerReportStep2View, "closeButton", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The makers build four different classes, so the overlay is taken as their common base.
        // The new Host starts each round with an empty list.
        auto* overlay = open<TourOverlayController>(c.maker, c.withDelegate);
        ASSERT_TRUE(overlay);
        tap(overlay, QString::fromLatin1(c.button));
        EXPECT_FALSE(overlayShown());
        // An answer sent before dismissal would be stored as "next (covered)" and not equal
        // "next", so this comparison checks the order as well as the message.
        EXPECT_EQ(host->told, c.told);
    }
}

TEST_F(TourCustomerReportTest, TheOlderFirstStepShowsTheSameTexts)
{
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    auto* overlay = open<TourCustomerReportStep1VC>(&TourRoutes::makeCustomerReportStep1View);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(UserDefaultUtil::getExistTours(3));
    EXPECT_EQ(overlay->iphoneView()->titleLabel()->text(), "Temukan laporan penjualan di sini");
    EXPECT_EQ(overlay->iphoneNextButton()->text(), "Lanjut");
    EXPECT_EQ(overlay->constraintTopSectionView(), 280);
    screenshot(QStringLiteral("tour/tour_customer_report-step1_older_id"));
}

// The older second step: texts by key alone, no sample count until the list tells its first row,
// then the row and the move down as the newer step does.
TEST_F(TourCustomerReportTest, TheOlderSecondStepShowsNoSampleCountAndTakesTheListsRow)
{
    auto* overlay = open<TourCustomerReportStep2VC>(&TourRoutes::makeCustomerReportStep2View);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->totalTransactionLabel()->text(), "");
    EXPECT_EQ(overlay->iphoneView()->titleLabel()->text(), "Report per customer list");
    QStringList titles;
    for (LKButton* button : overlay->iphoneView()->findChildren<LKButton*>())
        titles << button->text();
    // Sorted because findChildren follows the widget tree, and the order of the buttons there is
    // of no interest.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Back", "Ok, got it"}));
    EXPECT_EQ(overlay->constraintTopSectionView(), 120);
    screenshot(QStringLiteral("tour/tour_customer_report-step2_older"));

    // An empty object must leave the count blank; the real row that follows must still be
    // accepted.
    post(QVariant());
    EXPECT_EQ(overlay->totalTransactionLabel()->text(), "");
    post(QVariant::fromValue(customer(QStringLiteral("Siti Rahma"), QStringLiteral("Rp. 421.800,00"), 1)));
    EXPECT_EQ(overlay->nameLabel()->text(), "Siti Rahma");
    EXPECT_EQ(overlay->totalTransactionLabel()->text(), "1 Transaction");
    // Only the target of the move is checked here, since no time is advanced.
    EXPECT_EQ(overlay->constraintTopSectionView(), 155);
}

}  // namespace

#include "tour_customer_report_controller_test.moc"
