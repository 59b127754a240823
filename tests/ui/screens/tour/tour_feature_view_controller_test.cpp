/*
 * Drives the tour chooser the way a user would and checks its cards' texts, what its opener hears,
 * how it goes away and what it logs. A fixture signs in an owner with the tours unseen, presents a
 * chooser over a recording host, and clicks real card buttons after scrolling to them. Time moves
 * through advance(), so a check can fall in the middle of a transition or after it. Closed tours,
 * the language and the seen-tour preferences outlive a single chooser, so they are reset around
 * the tests.
 */
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/localization.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/user_defaults.h"
#include "screens/shell/tour_feature_controller_delegate.h"
#include "screens/tour/cells/new_tour_feature_collection_cell.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_feature_view_controller.h"
#include "screens/tour/tour_storyboard.h"
#include "session/app_run_state.h"
#include "support/records.h"
#include "utils/preference_keys.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// An opener of the view-based chooser that keeps what it hears.
class Host : public platform::ui::ViewController, public TourFeatureViewControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourFeatureViewControllerDelegate)
public:
    void featureAction(qint64 type) override
    {
        // The suffix records order: a type reported while the chooser is still presented reads "3
        // (covered)", one reported after the dismissal just "3". Comparing with the plain number
        // therefore checks both the type and its timing.
        told << (presentedViewController() ? QStringLiteral("%1 (covered)").arg(type) : QString::number(type));
    }
    QStringList told;
};

// At namespace scope because a Qt message handler is a plain function pointer and cannot capture a
// list. It keeps its lines between uses, so clear it before installing keepLog.
QStringList logged;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

class TourFeatureViewTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppRunState::closedTours = {};
        // The report entry in the side menu goes with the customer report tour; together with the
        // unseen flags below it gives the four cards the tests count on.
        const QJsonObject reports{{"key", 7}, {"id", "Laporan"}, {"en", "Reports"}};
        testsupport::signInAs({QStringLiteral("owner")}, {},
                              {{"menu_grouping", QJsonObject{{"menu1", QJsonObject{{"content", QJsonArray{reports}}}}}}});
        for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour, kCheckExpensesTour})
            platform::UserDefaults::standard().setObject(false, key);
    }
    void TearDown() override
    {
        AppRunState::closedTours = {};
        // The language is shared by the whole process; left at "id" it would carry over into later
        // tests.
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    // The view-based chooser (or, with `older`, the chooser the dashboard presents) over a host.
    TourFeatureController* open(bool older = false)
    {
        // Tests call this repeatedly in loops, so the previous host and chooser go first.
        close();
        host = new Host;
        show(host.data());
        processEvents();
        auto& factory = platform::ui::ScreenFactory::shared();
        TourFeatureController* chooser =
            older ? factory.make<TourFeatureController>(TourStoryboard::kTourFeature, TourStoryboard::kTourFeatureController)
                  : factory.make<TourFeatureViewController>(TourStoryboard::kTourFeatureViewController,
                                                            TourStoryboard::kTourFeatureViewController);
        EXPECT_TRUE(chooser);
        // ASSERT_TRUE needs a function returning void, so the failure is recorded above and
        // callers get null to assert on themselves.
        if (!chooser)
            return nullptr;
        chooser->setDelegate(host.data());
        host->presentViewController(chooser, true);
        // Lets the animated presentation finish before anything is clicked or measured.
        advance(1000);
        return chooser;
    }
    QList<NewTourFeatureCollectionCell*> cards(TourFeatureController* chooser) const
    {
        return chooser->collectionView()->cells();
    }
    void tap(TourFeatureController* chooser, int index, bool close)
    {
        // Scrolls a whole window width per card, so card 2 sits at twice the width, then lets
        // events run before the click lands on it.
        chooser->collectionView()->setContentOffsetX(index * window()->width());
        processEvents();
        NewTourFeatureCollectionCell* card = cards(chooser)[index];
        QTest::mouseClick(close ? card->closeButton() : static_cast<QAbstractButton*>(card->seeFeatureButton()), Qt::LeftButton);
    }

    // Turns null by itself when the host is destroyed, rather than dangling.
    QPointer<Host> host;
};

TEST_F(TourFeatureViewTest, TheCardsTakeTheirTextsFromTheDefaultTableWithOneButtonTitle)
{
    struct Case {
        const char* language;
        const char* picture;
        QStringList titles;
        QString button;
    };
    const Case cases[] = {
        {"en", "tour/tour_feature_view", {"Sales Quote", "Sales by Customer", "Sales Approval", "Expense"}, "See feature"},
        {"id", "tour/tour_feature_view_id", {"Penawaran Penjualan", "Penjualan per Pelanggan", "Persetujuan Penjualan", "Biaya"},
         "Lihat fitur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        auto* chooser = qobject_cast<TourFeatureViewController*>(open());
        ASSERT_TRUE(chooser);
        // Cards follow this order, not the numeric one: the second card is type 3, Sales by
        // Customer, and the third type 2, Sales Approval.
        EXPECT_EQ(chooser->arrayTourType(), (QList<qint64>{1, 3, 2, 4}));
        const QList<NewTourFeatureCollectionCell*> shown = cards(chooser);
        ASSERT_EQ(shown.size(), 4);
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(shown[index]->titleLabel()->text(), c.titles[index]) << index;
            EXPECT_EQ(shown[index]->seeFeatureButton()->text(), c.button) << "no title of its own: " << index;
            EXPECT_EQ(shown[index]->width(), chooser->sizeForItemAt(index).width());
            chooser->collectionView()->setContentOffsetX(index * window()->width());
            // Setting the offset is not a drag, so the end of the swipe is reported by hand; the
            // wait below lets the snap finish before the picture is taken.
            chooser->scrollViewDidEndDecelerating();
            advance(TourFeatureController::kSnapMs);
            screenshot(QStringLiteral("%1-card%2").arg(QString::fromLatin1(c.picture)).arg(index + 1));
        }
    }
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
    auto* chooser = open();
    EXPECT_EQ(cards(chooser)[2]->descriptionLabel()->text(), "Review the required approvals from your sales transaction.");
}

TEST_F(TourFeatureViewTest, ChoosingTellsTheOpenerAfterTheDismissal)
{
    TourFeatureController* chooser = open();
    ASSERT_TRUE(chooser);
    tap(chooser, 1, false);
    advance(1000);
    EXPECT_FALSE(host->presentedViewController());
    // Index 1 holds type 3, and the missing "(covered)" shows that the chooser had already gone
    // when the host was told.
    EXPECT_EQ(host->told, QStringList{"3"});
}

// Closing the last card: the view-based chooser goes at once, the other one fades out.
TEST_F(TourFeatureViewTest, ClosingTheLastCardDismissesWithoutAnimation)
{
    // Marks three tours as seen, leaving the expenses card alone at index 0, which is why the page
    // control is hidden.
    for (const QString& key : {kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour})
        platform::UserDefaults::standard().setObject(true, key);
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "older" : "view-based");
        // The first pass sets isClosedExpense; without this reset the second chooser would start
        // with its only card already closed.
        AppRunState::closedTours = {};
        TourFeatureController* chooser = open(older);
        ASSERT_TRUE(chooser);
        EXPECT_TRUE(chooser->pageControl()->isHidden());
        // The chooser may be destroyed by its dismissal, so later checks go through a guarded
        // pointer and count destroyed and hidden alike as gone.
        QPointer<TourFeatureController> shown = chooser;
        tap(chooser, 0, true);
        advance(1);
        // One millisecond in, the view-based chooser must be gone (false) and the older one still
        // visible (true), so the expected value is `older` itself.
        EXPECT_EQ(shown && shown->isVisible(), older) << "still fading out";
        EXPECT_TRUE(AppRunState::closedTours.isClosedExpense);
        advance(1000);
        EXPECT_FALSE(shown && shown->isVisible());
        EXPECT_FALSE(host->presentedViewController());
        // Closing a card, unlike choosing one, reports nothing to the opener.
        EXPECT_TRUE(host->told.isEmpty());
    }
}

TEST_F(TourFeatureViewTest, EachRestingDragIsLoggedWithItsOffsetWithoutDecimals)
{
    auto* chooser = qobject_cast<TourFeatureViewController*>(open());
    ASSERT_TRUE(chooser);
    logged.clear();
    // Installed only around the scroll and put back before the checks, since the whole list is
    // compared and one unrelated message would fail it.
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    chooser->collectionView()->setContentOffsetX(450);
    chooser->scrollViewDidEndDecelerating();
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, QStringList{"scrolleview scrollViewDidEndDecelerating : 450"});
    EXPECT_EQ(chooser->pageControl()->currentPage(), 2);
}

}  // namespace

#include "tour_feature_view_controller_test.moc"
