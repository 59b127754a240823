// The inbox: its two pages under sliding tabs, the option menu, edit mode with select all and its
// count, the back button in edit mode, the push-permission prompt, the tour's step 1, the
// approval categories and the route that opens it.
#include "app/storyboards.h"
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/notification_center.h"
#include "platform/push_notifications.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/bar_button.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "platform/user_defaults.h"
#include "screens/inbox/cells/draft_transaction_table_cell.h"
#include "screens/inbox/draft_transaction_controller.h"
#include "screens/inbox/inbox_controller.h"
#include "screens/inbox/inbox_storyboard.h"
#include "screens/inbox/notification_controller.h"
#include "screens/inbox/require_approval_controller.h"
#include "screens/shell/router.h"
#include "session/notification_object.h"
#include "support/records.h"
#include "utils/constants_font.h"
#include "utils/notification_names.h"
#include "utils/preference_keys.h"
#include "utils/uifont_ext.h"

#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <QToolButton>

using platform::ui::IndexPath;

namespace {

void received(const QString& id, const QString& createdAt)
{
    platform::PushPayload payload;
    payload.notificationID = id;
    payload.title = QStringLiteral("Sales Invoice INV/00016");
    payload.body = QStringLiteral("INV/00016 is waiting for your approval.");
    payload.additionalData = QJsonObject{{"created_at", createdAt}, {"type", "sales_invoice"}, {"id", 3105}};
    ASSERT_TRUE(NotificationObject::initWithPayload(payload));
}

class InboxControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppStoryboards::registerAll();
        testsupport::signInAs({QStringLiteral("owner")});
        tourSeen(true);
        platform::PushNotifications::shared().reset();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        platform::PushNotifications::shared().reset();
    }

    static void tourSeen(bool seen) { platform::UserDefaults::standard().setObject(seen, kCheckSalesApprovalTour); }

    // The inbox pushed over a root screen, as the envelope button opens it.
    InboxController* open(bool isOpenTour = false)
    {
        root = new platform::ui::ViewController;
        show(root.data(), Container::Navigation);
        processEvents();
        Router::gotoInbox(root, isOpenTour);
        advance(1000);
        inbox = qobject_cast<InboxController*>(navigationController()->viewControllers().last());
        EXPECT_TRUE(inbox);
        return inbox;
    }

    NotificationController* notifications() const { return qobject_cast<NotificationController*>(inbox->pages().first()); }
    QStringList menuRows() const
    {
        QStringList rows;
        for (qint64 i = 0; i < inbox->numberOfItemsAtPopOverView(inbox->popOver()); ++i)
            rows << inbox->popoverViewTitleOfItemAtIndex(inbox->popOver(), i);
        return rows;
    }
    void back()
    {
        QTest::mouseClick(find<QToolButton>("btnBack", navigationController()->navigationBar()), Qt::LeftButton);
        advance(1000);
    }

    QPointer<platform::ui::ViewController> root;
    QPointer<InboxController> inbox;
};

TEST_F(InboxControllerTest, TwoPagesUnderTabsWhoseIndicatorSlides)
{
    open();
    EXPECT_EQ(inbox->title(), "Inbox");
    EXPECT_EQ(inbox->btnNotification()->text(), "NOTIFICATIONS");
    EXPECT_EQ(inbox->btnRequireApproval()->text(), "REQUIRE APPROVAL");
    ASSERT_EQ(inbox->pages().size(), 2);
    EXPECT_EQ(inbox->pageViewController()->viewControllers(), QList<platform::ui::ViewController*>{inbox->pages().first()});
    EXPECT_EQ(inbox->selectedView()->x(), 0);
    screenshot("inbox/inbox-notifications_empty");

    QTest::mouseClick(inbox->btnRequireApproval(), Qt::LeftButton);
    advance(InboxController::kIndicatorSlideMs);
    EXPECT_EQ(inbox->selectedMenu(), NotificationMenu::RequireApproval);
    EXPECT_EQ(inbox->currentIndex(), 1);
    EXPECT_EQ(inbox->selectedView()->x(), inbox->width() / 2);
    EXPECT_EQ(inbox->btnRequireApproval()->font(), UIFontExt::fontWithName(Constants::FontName::sFProTextBold, 14));
    screenshot("inbox/inbox-approvals");

    // The categories: three kinds, each opening its list with the page's tour flag.
    auto* categories = qobject_cast<DraftTransactionController*>(inbox->pages().last());
    ASSERT_TRUE(categories);
    ASSERT_EQ(categories->tableView()->numberOfRowsInSection(0), 3);
    QStringList titles;
    for (int row = 0; row < 3; ++row) {
        auto* cell = qobject_cast<DraftTransactionTableCell*>(
            categories->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        ASSERT_TRUE(cell);
        titles << cell->titleLabel()->text();
    }
    EXPECT_EQ(titles, (QStringList{"Sales", "Purchases", "Expenses"}));
    categories->didSelectRowAtIndexPath(categories->tableView(), IndexPath::forRow(2, 0));
    advance(1000);
    auto* list = qobject_cast<RequireApprovalController*>(navigationController()->viewControllers().last());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->requireApprovalType(), RequireApproveType::expenses);
    EXPECT_FALSE(list->isOpenTour());
}

// On a narrow screen each tab title shrinks until it fits its half of the bar, whichever tab is
// chosen.
TEST_F(InboxControllerTest, TabTitlesShrinkToFitANarrowScreen)
{
    open();
    window()->resize(QSize(220, 640));
    advance(1000);
    for (QPushButton* tab : {inbox->btnRequireApproval(), inbox->btnNotification()}) {
        QTest::mouseClick(tab, Qt::LeftButton);
        advance(InboxController::kIndicatorSlideMs);
        for (QPushButton* each : {inbox->btnNotification(), inbox->btnRequireApproval()}) {
            EXPECT_LE(QFontMetricsF(each->font()).horizontalAdvance(each->text()), each->width()) << each->text().toStdString();
        }
    }
}

// The inbox's own back arrow stands in the bar's left place, its image 11 points to the left of
// where the button would centre it, and it goes with the inbox.
TEST_F(InboxControllerTest, TheBackArrowIsTheInboxsOwnAndGoesWithIt)
{
    open();
    platform::ui::NavigationBar* bar = navigationController()->navigationBar();
    auto* arrow = qobject_cast<platform::ui::BarButton*>(inbox->leftBarWidget());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->objectName(), "btnBack");
    EXPECT_EQ(arrow->parentWidget(), bar);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FALSE(bar->backButton()->isVisible()) << "in place of the bar's own";
    EXPECT_EQ(arrow->imageInsets(), QMargins(-11, 0, 0, 0));
    EXPECT_DOUBLE_EQ(arrow->imageRect().center().x(), QRectF(arrow->rect()).center().x() - 5.5);
    EXPECT_EQ(arrow->imageRect().size(), QSizeF(24, 24));
    screenshot("inbox/inbox-back_arrow");

    QPointer<QWidget> kept = arrow;
    back();
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    EXPECT_TRUE(inbox.isNull());
    EXPECT_TRUE(kept.isNull());
}

TEST_F(InboxControllerTest, TheMenuOffersEditOnlyOnTheNotificationPageWithNotifications)
{
    open();
    EXPECT_EQ(menuRows(), QStringList{"Settings"});
    close();
    received("n1", "2024-02-05T10:00:00.000+07:00");
    open();
    EXPECT_EQ(menuRows(), (QStringList{"Edit", "Settings"}));
    inbox->showMenuOption();
    advance(300);
    screenshot("inbox/inbox-menu");
    inbox->popOver()->dismissPopOver();
    advance(300);
    inbox->requireApprovalAction();
    EXPECT_EQ(menuRows(), QStringList{"Settings"});
    // A swipe back to page 0 still leaves the index where the tab put it; the tab test follows the page.
    inbox->notificationAction();
    EXPECT_EQ(inbox->selectedMenu(), NotificationMenu::Notification);
}

// The brightest ink of a tab's white title on the bar, as the window draws it (above the
// selection's white line at the foot of the tab).
int brightestInk(QPushButton* tab)
{
    const QImage shot = tab->window()->grab(QRect(tab->mapTo(tab->window(), QPoint(0, 0)), tab->size())).toImage();
    int brightest = 0;
    for (int y = 0; y < shot.height() * 2 / 3; ++y)
        for (int x = 0; x < shot.width(); ++x)
            brightest = std::max(brightest, shot.pixelColor(x, y).red());
    return brightest;
}

TEST_F(InboxControllerTest, EditModeCountsTheSelectionAndBackLeavesItFirst)
{
    received("n1", "2024-02-05T10:00:00.000+07:00");
    received("n2", "2024-02-04T10:00:00.000+07:00");
    open();
    const int liveNotifications = brightestInk(inbox->btnNotification());
    const int liveApprovals = brightestInk(inbox->btnRequireApproval());
    inbox->popoverViewDidSelectAtIndex(inbox->popOver(), 0);
    processEvents();
    EXPECT_EQ(inbox->notificationOption(), NotificationOption::edit);
    EXPECT_EQ(inbox->title(), "0 Selected");
    EXPECT_TRUE(notifications()->isClickEditOption());
    EXPECT_FALSE(inbox->btnRequireApproval()->isEnabled());
    EXPECT_FALSE(inbox->btnNotification()->isEnabled());
    // The tabs that take no tap show it: their titles are drawn at half strength.
    EXPECT_LT(brightestInk(inbox->btnNotification()), liveNotifications * 3 / 4);
    EXPECT_LT(brightestInk(inbox->btnRequireApproval()), liveApprovals * 3 / 4);
    QTest::mouseClick(inbox->btnRequireApproval(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(inbox->notificationOption(), NotificationOption::edit) << "a tab takes no tap in edit mode";
    auto* toggle = qobject_cast<LKButton*>(inbox->rightBarWidget());
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), "Select All");
    EXPECT_EQ(toggle->font(), UIFontExt::fontWithName(Constants::FontName::sFProTextBold, 14));
    {
        // The title is drawn against the toggle's right edge.
        const QImage drawn = toggle->grab().toImage();
        int first = -1;
        int last = -1;
        for (int x = 0; x < drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (const QColor c = drawn.pixelColor(x, y); c.alpha() > 128 && c.blue() > c.red() + 60) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        ASSERT_GE(first, 0);
        EXPECT_LE(drawn.width() - 1 - last, 2);
        EXPECT_GT(first, drawn.width() - 1 - last + 10);
    }

    inbox->selectAllAction();
    processEvents();
    EXPECT_EQ(inbox->title(), "2 Selected");
    EXPECT_EQ(toggle->text(), "Unselect All");
    screenshot("inbox/inbox-edit_mode");
    inbox->selectAllAction();
    EXPECT_EQ(inbox->title(), "0 Selected");
    EXPECT_EQ(toggle->text(), "Select All");

    // A count that is not a number shows 0.
    platform::NotificationCenter::defaultCenter().post(kUpdateTitleSelected, nullptr,
                                                       {{NotificationKey::kObject, QStringLiteral("two")}});
    EXPECT_EQ(inbox->title(), "0 Selected");

    back();
    EXPECT_EQ(navigationController()->viewControllers().size(), 2) << "the first back only leaves edit mode";
    EXPECT_EQ(inbox->notificationOption(), NotificationOption::none);
    EXPECT_EQ(inbox->title(), "Inbox");
    EXPECT_FALSE(notifications()->isClickEditOption());
    EXPECT_TRUE(inbox->btnRequireApproval()->isEnabled());
    back();
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
}

TEST_F(InboxControllerTest, MarkingAsReadEndsEditMode)
{
    received("n1", "2024-02-05T10:00:00.000+07:00");
    open();
    inbox->popoverViewDidSelectAtIndex(inbox->popOver(), 0);
    inbox->selectAllAction();
    QTest::mouseClick(notifications()->btnMarkAsRead(), Qt::LeftButton);
    processEvents();
    EXPECT_EQ(inbox->notificationOption(), NotificationOption::none);
    EXPECT_EQ(inbox->title(), "Inbox");
    EXPECT_FALSE(notifications()->isClickEditOption());
    EXPECT_TRUE(NotificationObject::getNotifications().first()->isOpened);
}

TEST_F(InboxControllerTest, SettingsAskForThePushPermissionFirst)
{
    open();
    inbox->popoverViewDidSelectAtIndex(inbox->popOver(), 0);
    advance(0);
    advance(platform::ui::Window::kTransitionMs);
    auto* alert = qobject_cast<platform::ui::AlertController*>(inbox->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Warning");
    ASSERT_EQ(alert->actions().size(), 2);
    EXPECT_EQ(alert->actions().at(1).title, "Go to Settings");
    screenshot("inbox/inbox-push_permission");
}

TEST_F(InboxControllerTest, AnApproverWhoHasNotSeenTheTourLandsOnTheApprovalPage)
{
    tourSeen(false);
    open();
    EXPECT_EQ(inbox->currentIndex(), 1);
    EXPECT_EQ(inbox->selectedMenu(), NotificationMenu::RequireApproval);
    close();

    // A test account gets no tour.
    testsupport::signInAs({QStringLiteral("owner")}, {}, QJsonObject{{"email", "lkqa.inbox@lekora.test"}});
    open(true);
    EXPECT_EQ(inbox->currentIndex(), 0);
    close();

    // A seen tour starts on page 0 unless the opener asks for it.
    testsupport::signInAs({QStringLiteral("owner")});
    tourSeen(true);
    open();
    EXPECT_EQ(inbox->currentIndex(), 0);
    close();
    open(true);
    EXPECT_EQ(inbox->currentIndex(), 1);
    // Its next step opens the sales list in tour mode.
    inbox->gotoSales();
    advance(1000);
    auto* list = qobject_cast<RequireApprovalController*>(navigationController()->viewControllers().last());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isOpenTour());
    EXPECT_EQ(list->requireApprovalType(), RequireApproveType::sales);
}

}  // namespace

// The inbox's numbers as it lies on the phone: the indicator at 0 and at half the screen's width,
// the tab titles' faces, and the approval categories' 60-point rows from the table's top (the
// 35 points the categories' table is moved up by cancel the top gap of the touch toolkit's
// grouped table, which this table has not, so its first row starts at the top).
TEST_F(InboxControllerTest, NumbersOnTheLaidOutInbox)
{
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        usePhoneSize(phone);
        open();
        testsupport::expectLaidOut({
            {"indicator under notifications", 0, [&] { return testsupport::frameIn(inbox->selectedView(), inbox).left(); }},
            {"chosen title face", 14, [&] { return testsupport::fontSizeOf(inbox->btnNotification()); }},
            {"chosen title bold", 1, [&] { return testsupport::fontIsBold(inbox->btnNotification()); }},
            {"title face", 14, [&] { return testsupport::fontSizeOf(inbox->btnRequireApproval()); }},
            {"title regular", 0, [&] { return testsupport::fontIsBold(inbox->btnRequireApproval()); }},
        });
        QTest::mouseClick(inbox->btnRequireApproval(), Qt::LeftButton);
        advance(InboxController::kIndicatorSlideMs);
        auto* categories = qobject_cast<DraftTransactionController*>(inbox->pages().last());
        ASSERT_TRUE(categories);
        platform::ui::TableView* kinds = categories->tableView();
        testsupport::expectLaidOut({
            {"indicator under approvals", 375 / 2, [&] { return testsupport::frameIn(inbox->selectedView(), inbox).left(); }},
            {"first kind's row at the table's top", 0, [&] {
                 kinds->setContentOffset(QPoint(0, 0));
                 QCoreApplication::processEvents();
                 return testsupport::frameIn(kinds->cellForRowAtIndexPath(IndexPath::forRow(0, 0)), kinds).top();
             }},
            {"kind row 0", 60, [&] { return testsupport::laidOutRowHeight(kinds, IndexPath::forRow(0, 0)); }},
            {"kind row 1", 60, [&] { return testsupport::laidOutRowHeight(kinds, IndexPath::forRow(1, 0)); }},
            {"kind row 2", 60, [&] { return testsupport::laidOutRowHeight(kinds, IndexPath::forRow(2, 0)); }},
            {"kinds' header", 0, [&] { return testsupport::laidOutHeaderHeight(kinds, 0); }},
        }, 0.5);
        close();
    }
}
