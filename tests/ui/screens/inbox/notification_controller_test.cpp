// The stored-notification list: grouped by day, its rows' looks, the empty state, edit mode with
// selection, select all, mark as read and delete with its confirmation, and opening a document.
#include "support/bottom_room.h"
#include "support/laid_out.h"
#include "support/screen_test.h"

#include "components/lk_button.h"
#include "components/lk_label.h"
#include "models/trans_invoice.h"
#include "platform/notification_center.h"
#include "platform/push_notifications.h"
#include "platform/screen.h"
#include "platform/ui/alert_controller.h"
#include "platform/ui/layer.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"
#include "screens/inbox/cells/notification_new_cell.h"
#include "screens/inbox/cells/require_approval_cell.h"
#include "screens/inbox/notification_controller.h"
#include "screens/transaction/transaction_detail_controller.h"
#include "session/notification_object.h"
#include "support/records.h"
#include "utils/notification_names.h"
#include "utils/uicolor_ext.h"

#include <QJsonObject>
#include <QLayout>
#include <QPointer>
#include <QTest>

using platform::ui::IndexPath;
using platform::ui::TableView;

namespace {

constexpr qint64 kSalesInvoice = 1;  // the sales invoice kind

// Stores a push as the push entry point does.
void received(const QString& id, const QString& createdAt, const QString& title, qint64 documentID = 3105,
              const QString& type = QStringLiteral("sales_invoice"))
{
    platform::PushPayload payload;
    payload.notificationID = id;
    payload.title = title;
    payload.body = QStringLiteral("%1 is waiting for your approval.").arg(title);
    payload.additionalData = QJsonObject{{"created_at", createdAt}, {"type", type}, {"id", documentID}};
    // ASSERT_TRUE returns from this helper only, so a push that fails to store marks the test as
    // failed while the test's own body runs on.
    ASSERT_TRUE(NotificationObject::initWithPayload(payload));
}

// Signs in as an owner and listens, like the inbox would, for the two notices the controller
// posts: the count after a select-all and the request to leave edit mode. Tests store their
// notifications first, then call open(), then drive the controller through notices, direct
// delegate calls and mouse clicks.
class NotificationControllerTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        testsupport::signInAs({QStringLiteral("owner")});
        auto& center = platform::NotificationCenter::defaultCenter();
        // toInt gives 0 for a value that is missing or not a number, so a recorded 0 says no more
        // than that a notice came without a positive count.
        center.addObserver(&listener, kUpdateTitleSelected, [this](const platform::Notification& n) {
            counts.append(n.userInfo.value(NotificationKey::kObject).toInt());
        });
        center.addObserver(&listener, kResetEditTransaction, [this](const platform::Notification&) { ++resets; });
    }

    // Stored oldest first, the reverse of the order on screen. Section 0 is 5 February with n4 in
    // row 0 and n3 in row 1, section 1 is 4 February with n2, and section 2 is 3 February with n1.
    // The row indexes in the tests rest on this layout.
    void storeThreeDays()
    {
        received("n1", "2024-02-03T08:00:00.000+07:00", "Sales Invoice INV/00012");
        received("n2", "2024-02-04T09:00:00.000+07:00", "Purchase Invoice PI/00006", 3504, "purchase_invoice");
        received("n3", "2024-02-05T10:00:00.000+07:00", "Expense EXP/00002", 3602, "expense");
        received("n4", "2024-02-05T11:30:00.000+07:00", "Sales Quote SQ/00002", 3301, "sales_quote");
    }

    // The navigation container is what gives the tests a navigationController() whose stack shows
    // whether a tap pushed a screen.
    NotificationController* open()
    {
        screen = new NotificationController;
        show(screen.data(), Container::Navigation);
        processEvents();
        return screen;
    }

    // Switches the mode through the notice instead of calling the controller, so the controller's
    // own observer is exercised too. The flag travels as a bool under kObject.
    void edit(bool on)
    {
        platform::NotificationCenter::defaultCenter().post(kEditTransaction, nullptr, {{NotificationKey::kObject, on}});
        processEvents();
    }

    TableView* table() const { return screen->tableview(); }
    // Scrolls the row into view and lets the events run before asking for its cell, so a row below
    // the visible part can be looked up too. This moves the table, which matters before a
    // screenshot. The arguments are section then row, while IndexPath::forRow takes the row first.
    // The result is null if the cell is of another class, such as the empty row's.
    NotificationNewCell* row(int section, int row) const
    {
        table()->scrollToRow(IndexPath::forRow(row, section));
        QCoreApplication::processEvents();
        return qobject_cast<NotificationNewCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }
    // Moves the clock through the window transition before it looks, so an alert still on its way
    // in is found. Each call advances the time again. The result is null when nothing is presented
    // or when the presented controller is not an alert.
    platform::ui::AlertController* alert()
    {
        advance(0);
        advance(platform::ui::Window::kTransitionMs);
        return qobject_cast<platform::ui::AlertController*>(screen->presentedViewController());
    }
    // The title must match a button of the alert exactly. The second transition lets the alert
    // leave before the caller checks what the answer did.
    void answerAlert(const QString& button)
    {
        platform::ui::AlertController* shown = alert();
        ASSERT_TRUE(shown);
        QTest::mouseClick(shown->buttonWithTitle(button), Qt::LeftButton);
        advance(platform::ui::Window::kTransitionMs);
        processEvents();
    }

    QObject listener;
    QList<int> counts;
    int resets = 0;
    // Turns null once the controller is destroyed. table(), row() and alert() use it unchecked, so
    // they need an open() before them and must not be called after the screen has gone.
    QPointer<NotificationController> screen;
};

TEST_F(NotificationControllerTest, NoNotificationShowsOneEmptyRow)
{
    open();
    // With nothing stored the table still reports one section of one row, which is drawn by a
    // different cell class. The header and footer heights have to be 0 so that no day bar appears
    // around it.
    ASSERT_EQ(table()->numberOfSections(), 1);
    ASSERT_EQ(table()->numberOfRowsInSection(0), 1);
    auto* empty = qobject_cast<RequireApprovalEmptyCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->titleLabel()->text(), "You don't have any notifications");
    EXPECT_EQ(empty->contentLabel()->text(), "Notifications will show up here.");
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 0);
    EXPECT_EQ(screen->heightForFooterInSection(table(), 0), 0) << "no footer";
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    // The stack still holds just the list itself, so the tap on the empty row pushed nothing.
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    screenshot("inbox/notification-empty");
}

TEST_F(NotificationControllerTest, NotificationsAreGroupedByDayNewestFirst)
{
    storeThreeDays();
    // Must come before open(), so the first drawing already sees n4 as read and n3 as unread. The
    // two rows of section 0 then show both looks.
    NotificationObject::getNotifications().first()->setOpened();  // n4, the newest
    open();
    ASSERT_EQ(screen->sortedKeyList(), (QStringList{"Feb, 05 2024", "Feb, 04 2024", "Feb, 03 2024"}));
    ASSERT_EQ(table()->numberOfRowsInSection(0), 2);
    EXPECT_EQ(screen->heightForHeaderInSection(table(), 0), 48);
    EXPECT_EQ(screen->heightForFooterInSection(table(), 0), 0);
    EXPECT_EQ(screen->heightForFooterInSection(table(), 2), 60) << "only the last day has the end-of-list footer";

    NotificationNewCell* read = row(0, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lblTitle()->text(), "Sales Quote SQ/00002");
    EXPECT_EQ(read->lblTime()->text(), "Feb, 05 2024");
    EXPECT_EQ(read->imageName(), "") << "a read notification has no mark";
    EXPECT_TRUE(read->vBottomLine()->isVisibleTo(read)) << "a line under every row but the day's last";
    NotificationNewCell* unread = row(0, 1);
    ASSERT_TRUE(unread);
    // The image name "Selected" has two uses: outside edit mode it is the unread mark, in edit
    // mode it marks a chosen row. What an expectation on imageName() proves therefore depends on
    // the mode the test is in.
    EXPECT_EQ(unread->imageName(), "Selected");
    EXPECT_FALSE(unread->vBottomLine()->isVisibleTo(unread));
    EXPECT_FALSE(row(1, 0)->vBottomLine()->isVisibleTo(row(1, 0))) << "a day of one row shows no line";
    // The row() calls above left the table scrolled towards a later day, so the picture needs the
    // first row brought back.
    table()->scrollToRow(IndexPath::forRow(0, 0));
    processEvents();
    screenshot("inbox/notification-filled");
}

TEST_F(NotificationControllerTest, EditModeSelectsMarksAsReadAndKeepsTheSelectionAcrossModes)
{
    storeThreeDays();
    open();
    EXPECT_FALSE(screen->vEditAction()->isVisible());
    edit(true);
    EXPECT_TRUE(screen->vEditAction()->isVisible());
    EXPECT_FALSE(screen->btnDelete()->isEnabled());
    // Off, both titles are in the palette's light grey, not dimmed further.
    EXPECT_EQ(screen->btnDelete()->currentTitleColor(), UIColorExt::lightGreyColor());
    EXPECT_EQ(screen->btnMarkAsRead()->currentTitleColor(), UIColorExt::lightGreyColor());
    // In edit mode the mark tells the selection and no longer the read state: n4 is unread, which
    // would give "Selected" outside this mode.
    EXPECT_EQ(row(0, 0)->imageName(), "UnSelected");

    // In edit mode a tap toggles the row's place in the selection and opens no document.
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    processEvents();
    EXPECT_EQ(row(0, 0)->imageName(), "Selected");
    EXPECT_EQ(platform::ui::Layer::of(row(0, 0)->vMain())->backgroundColor(), UIColorExt::lightGrayOverlayColor());
    EXPECT_TRUE(screen->btnDelete()->isEnabled());
    EXPECT_EQ(screen->btnDelete()->buttonStyle().backgroundColor, UIColorExt::blueColor());
    EXPECT_EQ(screen->btnDelete()->currentTitleColor(), QColor(Qt::white));
    EXPECT_EQ(screen->btnMarkAsRead()->currentTitleColor(), UIColorExt::blueColor());
    EXPECT_EQ(screen->btnMarkAsRead()->buttonStyle().titleLines, 2) << "a long title takes two lines";
    EXPECT_TRUE(counts.isEmpty()) << "a tap posts no count";
    screenshot("inbox/notification-edit");

    // Select all counts every notification; one tap then takes a row out.
    platform::NotificationCenter::defaultCenter().post(kSelectedAllTransaction, nullptr, {{NotificationKey::kObject, true}});
    // The list held one selected row before the select-all, and the count is 4, not 5: a
    // notification already selected is not counted twice.
    EXPECT_EQ(counts, QList<int>{4});
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    // The tapped row is n4, so n1, n2 and n3 stay selected. The list of counts still has its
    // single entry, which shows that the inbox hears totals from select-all and not from taps.
    EXPECT_EQ(screen->selectedNotification().size(), 3);
    EXPECT_EQ(counts, QList<int>{4});

    // Out of edit mode and back: the selection stays.
    edit(false);
    // n3 is both unread and selected here. Since edit mode is off, its mark stands for the unread
    // state.
    EXPECT_EQ(row(0, 1)->imageName(), "Selected") << "unread mark";
    edit(true);
    EXPECT_EQ(screen->selectedNotification().size(), 3);

    // One click does three things: it marks the three selected notifications as opened, empties
    // the selection and posts the reset notice once. n4 was tapped out of the selection and so
    // stays unread.
    QTest::mouseClick(screen->btnMarkAsRead(), Qt::LeftButton);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(screen->selectedNotification().isEmpty());
    int unread = 0;
    for (const auto& n : NotificationObject::getNotifications())
        unread += n->isOpened ? 0 : 1;
    EXPECT_EQ(unread, 1) << "the one left out of the selection";
    edit(false);  // the inbox's answer
    // n3 was among the three marked as read, so outside edit mode its mark is gone.
    EXPECT_EQ(row(0, 1)->imageName(), "");

    // A select-all whose object is not a flag selects nothing.
    platform::NotificationCenter::defaultCenter().post(kSelectedAllTransaction, nullptr,
                                                       {{NotificationKey::kObject, QStringLiteral("yes")}});
    // The selection was already empty after mark-as-read, so 0 shows that the text "yes" was not
    // taken as true. The list ended with 4 before, so the last entry also proves that a count is
    // posted even when nothing is selected.
    EXPECT_EQ(counts.last(), 0);
}

TEST_F(NotificationControllerTest, DeleteAsksFirstWithTheCountInTheMessage)
{
    storeThreeDays();
    open();
    edit(true);
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));
    QTest::mouseClick(screen->btnDelete(), Qt::LeftButton);
    ASSERT_TRUE(alert());
    // The message follows the number: "1 Notification" here and "4 Notifications" further down, so
    // both forms are covered by one test.
    EXPECT_EQ(alert()->message(), "Are you sure you want to delete 1 Notification?");
    answerAlert(QStringLiteral("Cancel"));
    // Cancel must leave everything as it was: the same row is selected and no reset notice has
    // gone out, so the inbox stays in edit mode.
    EXPECT_EQ(screen->selectedNotification().size(), 1);
    EXPECT_EQ(resets, 0);

    platform::NotificationCenter::defaultCenter().post(kSelectedAllTransaction, nullptr, {{NotificationKey::kObject, true}});
    QTest::mouseClick(screen->btnDelete(), Qt::LeftButton);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->message(), "Are you sure you want to delete 4 Notifications?");
    screenshot("inbox/notification-delete_confirmation");
    answerAlert(QStringLiteral("Delete"));
    // Only the confirmed delete posts the reset notice. The store and the day keys are both empty
    // afterwards, and the table falls back to its single empty row without being reopened.
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(NotificationObject::getNotifications().isEmpty());
    EXPECT_TRUE(screen->sortedKeyList().isEmpty());
    EXPECT_NE(qobject_cast<RequireApprovalEmptyCell*>(table()->cellForRowAtIndexPath(IndexPath::forRow(0, 0))), nullptr);
}

TEST_F(NotificationControllerTest, ATapOpensTheNamedDocumentWithoutMarkingItRead)
{
    received("n1", "2024-02-05T10:00:00.000+07:00", "Sales Invoice INV/00016");
    // An hour newer than n1, so the unknown kind takes row 0 and the invoice row 1.
    received("n2", "2024-02-05T11:00:00.000+07:00", "Unknown", 77, QStringLiteral("payroll"));
    open();
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));  // the unknown kind
    // Gives a push time to finish before the stack is counted; without the wait, a stack of one
    // would prove little.
    advance(1000);
    EXPECT_EQ(navigationController()->viewControllers().size(), 1);
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(1, 0));
    advance(1000);
    ASSERT_EQ(navigationController()->viewControllers().size(), 2);
    auto* detail = qobject_cast<TransactionDetailController*>(navigationController()->viewControllers().last());
    ASSERT_TRUE(detail);
    // The id and the kind come from the push's additional data: "sales_invoice" with 3105 becomes
    // a document of kind 1 with ID 3105.
    EXPECT_EQ(detail->detail()->ID, 3105);
    EXPECT_EQ(detail->detail()->type, kSalesInvoice);
    for (const auto& n : NotificationObject::getNotifications())
        EXPECT_FALSE(n->isOpened);
}

TEST_F(NotificationControllerTest, ADeletedDocumentTakesOnlyItsSelectedNotifications)
{
    received("n1", "2024-02-05T10:00:00.000+07:00", "First", 3105);
    // Both notifications name document 3105, so the document alone cannot tell them apart. n2 is
    // newer and sits in row 0, the row that is selected below.
    received("n2", "2024-02-05T11:00:00.000+07:00", "Second", 3105);
    open();
    edit(true);
    screen->didSelectRowAtIndexPath(table(), IndexPath::forRow(0, 0));  // n2
    auto document = testsupport::document(kSalesInvoice, 3105);
    // The second argument says whether the document was deleted. With false the reload leaves both
    // notifications stored, even the selected one.
    screen->shouldReloadPage(document, false);
    EXPECT_EQ(NotificationObject::getNotifications().size(), 2);
    // With true, a notification goes only if it names the document and is selected. n2 meets both
    // conditions; n1 names the same document but was not selected, so it stays. The removed one
    // also leaves the selection.
    screen->shouldReloadPage(document, true);
    ASSERT_EQ(NotificationObject::getNotifications().size(), 1);
    EXPECT_EQ(NotificationObject::getNotifications().first()->ID, "n1");
    EXPECT_TRUE(screen->selectedNotification().isEmpty());
}

}  // namespace

// Stands after the end of the unnamed namespace, whose names remain visible in the rest of the
// file, so the fixture and its helpers still resolve.
TEST_F(NotificationControllerTest, TheTableKeepsTheBottomSafeAreaOrSixteenPointsUnderItsRows)
{
    storeThreeDays();
    open();  // the insets are the key window's
    // The screen is shared by the whole process. The insets are kept here and put back right after
    // the loop, so the bottom values tried there do not reach later checks.
    const QMargins insets = platform::Screen::main().safeAreaInsets();
    for (const int bottom : {0, 34}) {
        SCOPED_TRACE(bottom);
        platform::Screen::main().setSafeAreaInsets(QMargins(0, insets.top(), 0, bottom));
        // The 16 points replace a missing safe area and are not added to one: a bottom of 0 gives
        // 16, a bottom of 34 gives 34.
        EXPECT_EQ(NotificationController::bottomInset(), bottom > 0 ? bottom : 16);
    }
    platform::Screen::main().setSafeAreaInsets(insets);
    // The room is the list's bottom content inset, into which its last row scrolls.
    window()->resize(375, 360);
    // Of the 360 points, three headers of 48 and the last footer of 60 take 204, which leaves 156
    // for the four rows.
    processEvents();
    testsupport::expectRowsScrollIntoBottomRoom(table(), screen.data(), NotificationController::bottomInset());
    // Asks the controller directly, so the table does not lay this footer out. The test has to
    // give it a size and activate its layout by hand before any geometry can be read, and it
    // deletes the view at the end.
    QWidget* footer = screen->viewForFooterInSection(table(), 2);
    ASSERT_TRUE(footer);
    footer->resize(375, screen->heightForFooterInSection(table(), 2));
    footer->layout()->activate();
    QWidget* line = footer->findChild<QWidget*>("loadingFooter");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->geometry(), QRect(0, 0, 375, 50)) << "the end-of-list line stays at the footer's top";
    delete footer;
}


// The list's numbers as it lies on the phone: the 48-point day headers as wide as the screen on
// their light blue ground with the day at (16, 0), the screen's width less 16 wide and 48 high, in
// the medium face at 16; no footer under a day but the last, whose end-of-list footer is 60 high;
// 16 points of room under it; the edit bar's buttons medium 14.
TEST_F(NotificationControllerTest, NumbersOnTheLaidOutList)
{
    storeThreeDays();
    // Twelve more rows on 3 February, an hour before n1. They lengthen the last day to 13 rows but
    // add no section, so the end-of-list footer stays in section 2.
    for (int i = 0; i < 12; ++i)
        received(QStringLiteral("m%1").arg(i), "2024-02-03T07:00:00.000+07:00", QStringLiteral("Sales Invoice INV/%1").arg(100 + i));
    for (const QSize& phone : testsupport::kPhoneSizes) {
        SCOPED_TRACE(testsupport::phoneName(phone));
        // The phone size is set before open(), so the list is first laid out at that size. Each
        // round closes its screen at the end and the next one builds a new controller.
        usePhoneSize(phone);
        open();
        QWidget* header = table()->headerViewForSection(0);
        ASSERT_TRUE(header);
        auto* day = find<QLabel>("lblHeader", header);
        // Each entry pairs a name and an expected number with a lambda that measures it. The
        // ground colour is read at pixel (2, 2), left of the day label that begins at x 16, so no
        // letter can cover it.
        testsupport::expectLaidOut({
            {"day header height", 48, [&] { return testsupport::laidOutHeaderHeight(table(), 0); }},
            {"day header width", 375, [&] { return header->width(); }},
            {"day header ground", QColor(0xD9E7F5).rgb(), [&] { return header->grab().toImage().pixel(2, 2); }},
            {"day x", 16, [&] { return testsupport::frameIn(day, header).left(); }},
            {"day y", 0, [&] { return testsupport::frameIn(day, header).top(); }},
            {"day width", 375 - 16, [&] { return day->width(); }},
            {"day height", 48, [&] { return day->height(); }},
            {"day face", 16, [&] { return testsupport::fontSizeOf(day); }},
            {"first day's footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 0); }},
            {"second day's footer", 0, [&] { return testsupport::laidOutFooterHeight(table(), 1); }},
            {"end-of-list footer", 60, [&] { return testsupport::laidOutFooterHeight(table(), 2); }},
            {"room under the end-of-list footer", 16, [&] {
                 testsupport::roomBelowLastRow(table());
                 // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1.
                 // In a table 600 high, a footer whose bottom() is 583 leaves 600 - 584 = 16
                 // points. The call before it is made for its effect on the table; its result is
                 // not used.
                 return table()->height() - (testsupport::frameIn(table()->footerViewForSection(2), table()).bottom() + 1);
             }},
            {"mark-as-read face", 14, [&] { return testsupport::fontSizeOf(screen->btnMarkAsRead()); }},
        });
        close();
    }
}
