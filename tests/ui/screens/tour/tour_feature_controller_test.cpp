#include "support/manual_frames.h"
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/bundle.h"
#include "platform/localization.h"
#include "platform/screen.h"
#include "platform/ui/page_view_controller.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/dashboard/dashboard_controller.h"
#include "screens/dashboard/dashboard_view_model.h"
#include "screens/shell/tour_feature_controller_delegate.h"
#include "screens/tour/cells/new_tour_feature_collection_cell.h"
#include "screens/tour/tour_approval_controller.h"
#include "screens/tour/tour_feature_controller.h"
#include "screens/tour/tour_routes.h"
#include "session/app_run_state.h"
#include "session/user_default_util.h"
#include "support/records.h"
#include "utils/preference_keys.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QScroller>
#include <QJsonObject>
#include <QTest>

namespace {

// A screen below the chooser that keeps what it hears.
class Host : public platform::ui::ViewController, public TourFeatureControllerDelegate {
    Q_OBJECT
    Q_INTERFACES(TourFeatureControllerDelegate)
public:
    // A choice heard while the chooser still covers the host is marked.
    void featureDidSelect(qint64 type) override
    {
        told << (presentedViewController() ? QStringLiteral("%1 (covered)").arg(type) : QString::number(type));
    }
    QStringList told;
};

// A user holding `roles` whose side menu has the reports.
void signInWithReports(const QStringList& roles)
{
    const QJsonObject reports{{"key", 7}, {"id", "Laporan"}, {"en", "Reports"}};
    testsupport::signInAs(roles, {},
                          {{"menu_grouping", QJsonObject{{"menu1", QJsonObject{{"content", QJsonArray{reports}}}}}}});
}

const QString kDoneKeys[5] = {QString(), kCheckSalesQuoteTour, kCheckSalesApprovalTour, kCheckCustomerReportTour,
                              kCheckExpensesTour};

class TourFeatureTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppRunState::closedTours = {};
        signInWithReports({QStringLiteral("owner")});
        for (int type = 1; type <= 4; ++type)
            platform::UserDefaults::standard().setObject(false, kDoneKeys[type]);
    }
    void TearDown() override
    {
        AppRunState::closedTours = {};
        platform::Localization::shared().setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::TearDown();
    }

    TourFeatureController* open(bool withDelegate = true, QSize window = QSize(375, 812))
    {
        close();
        host = new Host;
        show(host.data());
        this->window()->resize(window);
        processEvents();
        auto* chooser = qobject_cast<TourFeatureController*>(TourRoutes::makeFeature(withDelegate ? host.data() : nullptr));
        EXPECT_TRUE(chooser);
        if (!chooser)
            return nullptr;
        host->presentViewController(chooser, true);
        advance(1000);
        return chooser;
    }
    bool chooserShown() const { return host && host->presentedViewController(); }
    QList<NewTourFeatureCollectionCell*> cards(TourFeatureController* chooser) const
    {
        return chooser->collectionView()->cells();
    }
    // Scrolls the card at `index` into view, as a user would before tapping it.
    void reveal(TourFeatureController* chooser, int index)
    {
        chooser->collectionView()->setContentOffsetX(index * window()->width());
        processEvents();
    }
    void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        advance(1000);
    }

    QPointer<Host> host;
};

TEST_F(TourFeatureTest, TheCardsAreTheToursStillOpenInTheirFixedOrder)
{
    struct Case {
        const char* name;
        QStringList roles;
        QList<qint64> done;
        RoleUtil::ClosedTours closed;
        QList<qint64> cards;
    };
    RoleUtil::ClosedTours closedQuoteAndReport;
    closedQuoteAndReport.isClosedSalesQuoteTour = true;
    closedQuoteAndReport.isClosedCustomerTour = true;
    const QList<Case> cases{
        {"all open", {"owner"}, {}, {}, {1, 3, 2, 4}},
        {"done ones drop out", {"owner"}, {1, 4}, {}, {3, 2}},
        {"closed ones drop out", {"owner"}, {}, closedQuoteAndReport, {2, 4}},
        {"roles decide", {"expenses"}, {}, {}, {4}},
        {"nothing left", {"owner"}, {1, 2, 3, 4}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.roles == QStringList{"owner"})
            signInWithReports(c.roles);
        else
            testsupport::signInAs(c.roles);
        for (int type = 1; type <= 4; ++type)
            platform::UserDefaults::standard().setObject(c.done.contains(type), kDoneKeys[type]);
        AppRunState::closedTours = c.closed;
        TourFeatureController* chooser = open();
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->arrTourType(), c.cards);
        EXPECT_EQ(chooser->pageControl()->numberOfPages(), c.cards.size());
        EXPECT_EQ(chooser->pageControl()->isHidden(), c.cards.size() == 1);
        QList<qint64> shown;
        for (NewTourFeatureCollectionCell* card : cards(chooser))
            shown << card->csatType();
        EXPECT_EQ(shown, c.cards);
    }
}

// W is the screen's width: the first card W - 32 (insets 32, 0), the middle ones W - 48 (16, 0),
// the last of several W - 16 (16, 32); every content box W - 64.
// The chooser slides in from below the window: its cards are made as it comes on screen, not
// while it waits below.
TEST_F(TourFeatureTest, TheCardsAreMadeAsTheChooserComesOnScreen)
{
    host = new Host;
    show(host.data());
    processEvents();
    auto* chooser = qobject_cast<TourFeatureController*>(TourRoutes::makeFeature(host.data()));
    ASSERT_TRUE(chooser);
    host->presentViewController(chooser, true);
    advance(0);
    ASSERT_FALSE(chooser->geometry().intersects(window()->rect()));
    EXPECT_EQ(chooser->arrTourType().size(), 4);
    EXPECT_TRUE(cards(chooser).isEmpty());
    advance(1000);
    ASSERT_EQ(cards(chooser).size(), 4);
    EXPECT_EQ(chooser->pageControl()->numberOfPages(), 4);
    // The first card's picture is drawn; the last card's, off the screen, not yet.
    EXPECT_FALSE(cards(chooser).first()->iconHeader()->pixmap().isNull());
    EXPECT_TRUE(cards(chooser).last()->iconHeader()->pixmap().isNull());
}

TEST_F(TourFeatureTest, CardSizesAndInsetsFollowTheirPlace)
{
    struct Case {
        QList<qint64> done;
        QSize window;
        QList<int> widths;
        QList<QPair<int, int>> insets;
    };
    const QList<Case> cases{
        {{}, {375, 812}, {343, 327, 327, 359}, {{32, 0}, {16, 0}, {16, 0}, {16, 32}}},
        {{2, 3}, {375, 812}, {343, 359}, {{32, 0}, {16, 32}}},
        {{2, 3, 4}, {375, 812}, {343}, {{32, 0}}},
        {{}, {768, 1024}, {736, 720, 720, 752}, {{32, 0}, {16, 0}, {16, 0}, {16, 32}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths.size());
        for (int type = 1; type <= 4; ++type)
            platform::UserDefaults::standard().setObject(c.done.contains(type), kDoneKeys[type]);
        TourFeatureController* chooser = open(true, c.window);
        ASSERT_TRUE(chooser);
        const QList<NewTourFeatureCollectionCell*> shown = cards(chooser);
        ASSERT_EQ(shown.size(), c.widths.size());
        for (int index = 0; index < shown.size(); ++index) {
            EXPECT_EQ(chooser->sizeForItemAt(index), QSize(c.widths[index], 456)) << index;
            EXPECT_EQ(shown[index]->width(), c.widths[index]) << index;
            EXPECT_EQ(shown[index]->constraintLeftContent(), c.insets[index].first) << index;
            EXPECT_EQ(shown[index]->constraintRightContent(), c.insets[index].second) << index;
            EXPECT_EQ(shown[index]->findChild<QWidget*>(QStringLiteral("contentView"))->width(), c.window.width() - 64) << index;
        }
    }
}

TEST_F(TourFeatureTest, EachCardInEnglishAndIndonesianWithAPicture)
{
    struct Case {
        const char* language;
        QSize window;
        const char* picture;
    };
    const Case cases[] = {
        {"en", {375, 812}, "tour/tour_feature-phone"},
        {"id", {375, 812}, "tour/tour_feature-phone_id"},
        {"en", {768, 1024}, "tour/tour_feature-tablet"},
        {"en", {320, 568}, "tour/tour_feature-short"},
    };
    const char* english[5][3] = {
        {},
        {"Sales Quote", "Now you can send price offers to your customers before they buy.", "See feature"},
        {"Approval feature update", "Now, you can approve purchases and expenses transactions.", "Take a tour"},
        {"Sales by Customer", "Check your sales report of every customer.", "See feature"},
        {"Expense", "Now you can flexibly create expenses on Lekora!", "See feature"},
    };
    const char* pictures[5] = {nullptr, "ic-sale-200", "ic-sales-approval-200", "ic-report-200", "icon-expenses-200"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        platform::Localization::shared().setCurrentLanguage(QString::fromLatin1(c.language));
        TourFeatureController* chooser = open(true, c.window);
        ASSERT_TRUE(chooser);
        const QList<NewTourFeatureCollectionCell*> shown = cards(chooser);
        ASSERT_EQ(shown.size(), 4);
        for (int index = 0; index < 4; ++index) {
            NewTourFeatureCollectionCell* card = shown[index];
            const qint64 type = card->csatType();
            EXPECT_EQ(card->iconName(), QString::fromLatin1(pictures[type]));
            if (QString::fromLatin1(c.language) == QStringLiteral("en")) {
                EXPECT_EQ(card->titleLabel()->text(), QString::fromLatin1(english[type][0]));
                EXPECT_EQ(card->descriptionLabel()->text(), QString::fromLatin1(english[type][1]));
                EXPECT_EQ(card->seeFeatureButton()->text(), QString::fromLatin1(english[type][2]));
            }
            // Scroll each card into view for its picture.
            chooser->collectionView()->setContentOffsetX(index * c.window.width());
            chooser->scrollViewDidEndDecelerating();
            advance(TourFeatureController::kSnapMs);
            screenshot(QStringLiteral("%1-card%2").arg(QString::fromLatin1(c.picture)).arg(index + 1));
            // On screen, the card shows its picture.
            EXPECT_FALSE(card->iconHeader()->pixmap().isNull());
        }
    }
    platform::Localization::shared().setCurrentLanguage(QStringLiteral("id"));
    TourFeatureController* chooser = open();
    const QList<NewTourFeatureCollectionCell*> shown = cards(chooser);
    EXPECT_EQ(shown[1]->titleLabel()->text(), "Penjualan per Pelanggan");
    EXPECT_EQ(shown[2]->seeFeatureButton()->text(), "Ikuti tur");
    EXPECT_EQ(shown[3]->titleLabel()->text(), "Biaya");
}

// A value that is no tour leaves the card's picture and texts as they were; the insets still follow.
TEST_F(TourFeatureTest, AValueThatIsNoTourFillsNothingButTheInsets)
{
    auto* card = BaseView::create<NewTourFeatureCollectionCell>();
    std::unique_ptr<NewTourFeatureCollectionCell> owner(card);
    card->loadData(3, 0, 2);
    for (qint64 value : {0, 5}) {
        card->loadData(value, 1, 2);
        EXPECT_EQ(card->csatType(), value);
        EXPECT_EQ(card->iconName(), "ic-report-200");
        EXPECT_EQ(card->titleLabel()->text(), "Sales by Customer");
        EXPECT_EQ(card->constraintLeftContent(), 16);
        EXPECT_EQ(card->constraintRightContent(), 32);
    }
}

// Where a drag comes to rest: part of a page counts as the next page; a middle page shifts back
// 48 points a page over 0.3 s so that both neighbours peek in; the end pages stay.
TEST_F(TourFeatureTest, ARestingDragCountsItsPageAndShiftsAMiddleCard)
{
    struct Case {
        int offset;
        int page;
        int settled;
    };
    // Four cards on a 375-point screen: the content is 1356 wide, the last offset 981.
    const Case cases[] = {
        {0, 0, 0}, {375, 1, 327}, {450, 2, 354}, {750, 2, 654}, {981, 3, 981}, {100, 1, 52},
    };
    TourFeatureController* chooser = open();
    ASSERT_TRUE(chooser);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        chooser->collectionView()->setContentOffsetX(c.offset);
        chooser->scrollViewDidEndDecelerating();
        EXPECT_EQ(chooser->pageControl()->currentPage(), c.page);
        advance(TourFeatureController::kSnapMs / 2);
        if (c.settled != c.offset)
            EXPECT_NE(chooser->collectionView()->contentOffsetX(), c.settled) << "the shift takes its time";
        advance(TourFeatureController::kSnapMs);
        EXPECT_EQ(chooser->collectionView()->contentOffsetX(), c.settled);
    }

    // Two cards: both are end pages and never shift.
    for (qint64 type : {2, 3})
        platform::UserDefaults::standard().setObject(true, kDoneKeys[type]);
    chooser = open();
    chooser->collectionView()->setContentOffsetX(200);
    chooser->scrollViewDidEndDecelerating();
    advance(1000);
    EXPECT_EQ(chooser->pageControl()->currentPage(), 1);
    EXPECT_EQ(chooser->collectionView()->contentOffsetX(), 200);
}

// A finger swipes the cards one by one, as a user does: the last card comes all the way into view
// (with four cards the fourth, with two the second), and swiping back returns to the first.
TEST_F(TourFeatureTest, SwipingReachesTheLastCardAndBackTheFirst)
{
    struct Case {
        QList<qint64> done;
        int cards;
    };
    const Case cases[] = {{{}, 4}, {{2, 3}, 2}, {{2}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        for (int type = 1; type <= 4; ++type)
            platform::UserDefaults::standard().setObject(c.done.contains(type), kDoneKeys[type]);
        TourFeatureController* chooser = open();
        ASSERT_TRUE(chooser);
        ASSERT_EQ(cards(chooser).size(), c.cards);
        testsupport::ManualFrames frames;
        QWidget* viewport = chooser->collectionView()->viewport();
        QScroller* scroller = QScroller::scroller(viewport);
        // One swipe across most of the card, lifted; then the carousel settles.
        const auto swipe = [&](int direction) {
            const QPoint from(direction < 0 ? 320 : 50, 200);
            const QPoint to(direction < 0 ? 50 : 320, 200);
            QTest::mousePress(viewport, Qt::LeftButton, {}, from);
            for (int i = 1; i <= 10; ++i) {
                QTest::mouseMove(viewport, from + (to - from) * i / 10, 10);
                frames.tick();
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
            for (int tick = 0; tick < 400 && scroller->state() != QScroller::Inactive; ++tick)
                frames.tick();
            advance(TourFeatureController::kSnapMs * 2);
        };
        // The card at `index` stands whole in the window.
        const auto inView = [&](int index) {
            QWidget* card = cards(chooser)[index]->findChild<QWidget*>(QStringLiteral("contentView"));
            const QRect box(card->mapTo(chooser, QPoint()), card->size());
            return chooser->rect().contains(box);
        };
        EXPECT_TRUE(inView(0));
        for (int page = 1; page < c.cards; ++page) {
            swipe(-1);
            EXPECT_EQ(chooser->pageControl()->currentPage(), page);
            EXPECT_TRUE(inView(page)) << "card " << page + 1 << " at offset " << chooser->collectionView()->contentOffsetX();
        }
        screenshot(QStringLiteral("tour/tour_feature-swiped_to_last_of_%1").arg(c.cards));
        for (int page = c.cards - 2; page >= 0; --page) {
            swipe(1);
            EXPECT_EQ(chooser->pageControl()->currentPage(), page);
            EXPECT_TRUE(inView(page)) << "card " << page + 1;
        }
        EXPECT_EQ(chooser->collectionView()->contentOffsetX(), 0);
    }
}

TEST_F(TourFeatureTest, ChoosingACardDismissesFirstThenTellsTheHostOnce)
{
    struct Case {
        int card;
        bool withDelegate;
        QStringList told;
    };
    const Case cases[] = {{0, true, {"1"}}, {1, true, {"3"}}, {2, true, {"2"}}, {3, true, {"4"}}, {2, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        TourFeatureController* chooser = open(c.withDelegate);
        ASSERT_TRUE(chooser);
        reveal(chooser, c.card);
        click(cards(chooser)[c.card]->seeFeatureButton());
        EXPECT_FALSE(chooserShown());
        EXPECT_EQ(host->told, c.told);
        // Choosing closes nothing for the run.
        EXPECT_FALSE(AppRunState::closedTours.isClosedSalesQuoteTour || AppRunState::closedTours.isClosedCustomerTour ||
                     AppRunState::closedTours.isClosedSalesApprovalTour || AppRunState::closedTours.isClosedExpense);
    }
}

TEST_F(TourFeatureTest, ClosingCardsMarksThemClosedForTheRunAndTheLastOneEndsTheChooser)
{
    TourFeatureController* chooser = open();
    ASSERT_TRUE(chooser);
    // The report card goes: its flag is set and the others close up.
    reveal(chooser, 1);
    click(cards(chooser)[1]->closeButton());
    EXPECT_TRUE(AppRunState::closedTours.isClosedCustomerTour);
    EXPECT_EQ(chooser->arrTourType(), (QList<qint64>{1, 2, 4}));
    EXPECT_EQ(chooser->pageControl()->numberOfPages(), 3);
    ASSERT_EQ(cards(chooser).size(), 3);
    EXPECT_EQ(cards(chooser)[2]->constraintRightContent(), 32);
    screenshot(QStringLiteral("tour/tour_feature-after_close"));

    click(cards(chooser)[0]->closeButton());
    click(cards(chooser)[0]->closeButton());
    EXPECT_TRUE(AppRunState::closedTours.isClosedSalesQuoteTour);
    EXPECT_TRUE(AppRunState::closedTours.isClosedSalesApprovalTour);
    EXPECT_TRUE(chooser->pageControl()->isHidden()) << "one card left";
    EXPECT_TRUE(chooserShown());

    click(cards(chooser)[0]->closeButton());
    EXPECT_TRUE(AppRunState::closedTours.isClosedExpense);
    EXPECT_FALSE(chooserShown());
    EXPECT_TRUE(host->told.isEmpty());

    // The next chooser of the run leaves the closed ones out, until the run flags are cleared.
    AppRunState::closedTours.isClosedExpense = false;
    chooser = open();
    EXPECT_EQ(chooser->arrTourType(), (QList<qint64>{4}));
    AppRunState::resetRunFlags();
    chooser = open();
    EXPECT_EQ(chooser->arrTourType(), (QList<qint64>{1, 3, 2, 4}));
}

// A dashboard whose requests never answer: the tours send none.
class SilentDashboardViewModel : public DashboardViewModel {
public:
    void getDashboard(DashboardCompletion) const override {}
    void getEachItemDashboard(const DashboardFilter&, CardCompletion) const override {}
};

// The real dashboard presents the chooser as it comes into view and, told the approval card,
// opens the approval tour over itself.
TEST_F(TourFeatureTest, TheDashboardPresentsTheChooserAndAChosenApprovalCardStartsItsTour)
{
    auto* dashboard = new DashboardController;
    dashboard->setViewModel(std::make_unique<SilentDashboardViewModel>());
    show(dashboard, Container::Navigation);
    advance(1000);
    auto* chooser = qobject_cast<TourFeatureController*>(window()->topViewController());
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->delegate(), dashboard);
    EXPECT_EQ(chooser->arrTourType(), (QList<qint64>{1, 3, 2, 4}));
    screenshot(QStringLiteral("tour/tour_feature-over_dashboard"));

    reveal(chooser, 2);
    click(cards(chooser)[2]->seeFeatureButton());
    auto* approval = qobject_cast<TourApprovalController*>(window()->topViewController());
    ASSERT_TRUE(approval);
    EXPECT_EQ(approval->step(), TourApprovalController::dashboard);
    EXPECT_EQ(approval->delegate(), dashboard);
    // The chooser went for good: the dashboard, which stayed in view under it, did not take its
    // going for a new visit and bring another.
    const QList<platform::ui::ViewController*> presented = window()->presentedViewControllers();
    EXPECT_EQ(presented.size(), 1);
    for (platform::ui::ViewController* screen : presented)
        EXPECT_FALSE(qobject_cast<TourFeatureController*>(screen)) << "a chooser is still under the tour";
    EXPECT_TRUE(dashboard->isAppeared());

    // Closing the step leaves the user on the dashboard, with no chooser brought back over it.
    approval->findChild<QAbstractButton*>(QStringLiteral("closeButton"))->click();
    advance(1000);
    EXPECT_TRUE(window()->presentedViewControllers().isEmpty());
    EXPECT_TRUE(UserDefaultUtil::getExistTours(2));
}

// A dashboard that counts its summary requests and never answers them.
class CountingDashboardViewModel : public DashboardViewModel {
public:
    explicit CountingDashboardViewModel(int* summaries) : summaries_(summaries) {}
    void getDashboard(DashboardCompletion) const override { ++*summaries_; }
    void getEachItemDashboard(const DashboardFilter&, CardCompletion) const override {}

private:
    int* summaries_;
};

// The chooser stays away from an address of the test-account pattern and from a dashboard shown
// under the PIN lock; the figures are asked for all the same.
TEST_F(TourFeatureTest, TheDashboardBringsNoChooserToATestAccountNorUnderThePinLock)
{
    struct Restore {
        ~Restore()
        {
            platform::Bundle::setInfoDictionaryOverride(std::nullopt);
            AppRunState::isShowingPinClass = false;
        }
    } restore;
    QJsonObject info = platform::Bundle::infoDictionary();
    info.insert("TestAccountEmailPattern", "tester\\.[a-z]+@lekora\\.test");
    platform::Bundle::setInfoDictionaryOverride(info);
    const struct {
        const char* name;
        const char* email;
        bool pinShowing;
        bool chooser;
    } cases[] = {
        {"a plain user", "budi@lekora.test", false, true},
        // The pattern alone marks it: the address has not the tours' own prefix.
        {"a test account", "tester.budi@lekora.test", false, false},
        {"under the PIN lock", "budi@lekora.test", true, false},
    };
    for (const auto& c : cases) {
        close();
        const QJsonObject reports{{"key", 7}, {"id", "Laporan"}, {"en", "Reports"}};
        testsupport::signInAs({QStringLiteral("owner")}, {},
                              {{"email", c.email},
                               {"menu_grouping", QJsonObject{{"menu1", QJsonObject{{"content", QJsonArray{reports}}}}}}});
        AppRunState::isShowingPinClass = c.pinShowing;
        int summaries = 0;
        auto* dashboard = new DashboardController;
        dashboard->setViewModel(std::make_unique<CountingDashboardViewModel>(&summaries));
        show(dashboard, Container::Navigation);
        advance(1000);
        EXPECT_EQ(bool(qobject_cast<TourFeatureController*>(window()->topViewController())), c.chooser) << c.name;
        EXPECT_EQ(summaries, 1) << c.name;
    }
}

}  // namespace

#include "tour_feature_controller_test.moc"
