// The view-based notification list: everything from its data source, taps to its delegate, the
// empty state the screen switches, edit mode with its bar, and the end-of-list footer.
#include "support/screen_test.h"

#include "components/default_header.h"
#include "components/lk_button.h"
#include "components/lk_label.h"
#include "platform/ui/layer.h"
#include "platform/ui/table_view.h"
#include "screens/inbox/notification_index_view.h"
#include "utils/uicolor_ext.h"

#include <QTest>

using platform::ui::IndexPath;

namespace {

// Answers the counts and, when `full`, every text and state; records the taps.
class Source : public QObject, public NotificationIndexViewDataSource, public NotificationIndexViewDelegate {
public:
    // One entry for each section, holding its number of rows: {2, 1} is a section with rows 0 and
    // 1 followed by a section with row 0 alone.
    QList<int> rows{2, 1};
    // When false, the texts come back empty and each status comes back false, so just the counts
    // and the selection still have content.
    bool full = true;
    QString body = QStringLiteral("Waiting for your approval.");
    QSet<int> selectedRows;  // rows of section 0
    // Kept apart so a test can tell which of the two delegate methods a tap reached: editTaps
    // fills in edit mode, taps outside it.
    QList<IndexPath> editTaps, taps;
    int markAsRead = 0, deletes = 0;

    int numberOfNotificationDistinctDate(NotificationIndexView*) override { return int(rows.size()); }
    // QList::value gives 0 for a section out of range, so a stray question from the view does not
    // trip an assertion.
    int numberOfNotificationInSection(NotificationIndexView*, int section) override { return rows.value(section); }
    QString titleForHeaderInSection(NotificationIndexView*, int section) override
    {
        // Counts the days down as sections go up: section 0 is "Feb, 05 2024", section 1 is "Feb,
        // 04 2024".
        return full ? QStringLiteral("Feb, 0%1 2024").arg(5 - section) : QString();
    }
    QString titleOfNotificationAtIndexPath(NotificationIndexView*, const IndexPath& at) override
    {
        // The last two digits are the section and the row, so each of the first rows can be told
        // by its title: row 1 of section 0 is INV/00001, row 0 of section 1 is INV/00010.
        return full ? QStringLiteral("Sales Invoice INV/000%1%2").arg(at.section).arg(at.row) : QString();
    }
    QString bodyOfNotificationAtIndexPath(NotificationIndexView*, const IndexPath&) override
    {
        return full ? body : QString();
    }
    QString timeOfNotificationAtIndexPath(NotificationIndexView*, const IndexPath&) override
    {
        return full ? QStringLiteral("10:30") : QString();
    }
    bool statusOfNotificationAtIndexPath(NotificationIndexView*, const IndexPath& at) override
    {
        // True means read. Row 1 of a section is read and the others are unread, which gives
        // section 0 one row of each look.
        return full && at.row == 1;
    }
    bool selectedStatusOfNotificationAtIndexPath(NotificationIndexView*, const IndexPath& at) override
    {
        return at.section == 0 && selectedRows.contains(at.row);
    }
    void markAsReadButtonDidClick(NotificationIndexView*) override { ++markAsRead; }
    void deleteButtonDidClick(NotificationIndexView*) override { ++deletes; }
    void notificationDidSelectedOnEditModeAtIndexPath(NotificationIndexView*, const IndexPath& at) override
    {
        editTaps << at;
    }
    void notificationDidClickAtIndexPath(NotificationIndexView*, const IndexPath& at) override { taps << at; }
};

// One Source object plays both the data source and the delegate. The view is bare of any real
// inbox screen, so what a screen would do, such as hiding the empty state or enabling the bar's
// buttons, is done by the tests.
class NotificationIndexViewTest : public testsupport::ScreenTest {
protected:
    NotificationIndexView* open(bool withSource = true)
    {
        view = BaseView::create<NotificationIndexView>();
        if (withSource) {
            // Set before the view is shown, so its first load can already ask the source.
            view->setDataSource(&source);
            view->setDelegate(&source);
        }
        auto* screen = new platform::ui::ViewController;
        auto* layout = new QVBoxLayout(screen);
        layout->setContentsMargins(0, 0, 0, 0);
        // Adding the view to the layout makes the screen its parent, so the screen deletes it. The
        // plain pointer in the fixture is good only while that screen lives.
        layout->addWidget(view);
        show(screen);
        processEvents();
        return view;
    }
    // Does not scroll, so it suits rows that are already on screen. The result is null if there is
    // no such cell or it is of another class.
    NotificationCell* cell(int section, int row) const
    {
        return qobject_cast<NotificationCell*>(view->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, section)));
    }

    Source source;
    NotificationIndexView* view = nullptr;
};

TEST_F(NotificationIndexViewTest, WithoutADataSourceOnlyTheEmptyStateShows)
{
    open(false);
    // Without a source there are no sections at all, and the empty state is visible from the start
    // with no call to switch it on.
    EXPECT_EQ(view->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(view->containerEmpty()->isVisible());
    EXPECT_EQ(view->lblNotificationNo()->text(), "You don't have any notifications");
    EXPECT_EQ(view->lblNotificationShowUp()->text(), "Notifications will show up here.");
    screenshot("inbox/notification_index_view-empty");
}

TEST_F(NotificationIndexViewTest, RowsComeFromTheDataSource)
{
    open();
    // The view does not work this out from its counts: whoever owns it switches the empty state
    // off once there are rows.
    view->setEmptyNotificationViewVisible(false);
    view->reloadData();
    processEvents();
    EXPECT_FALSE(view->containerEmpty()->isVisible());
    ASSERT_EQ(view->tableView()->numberOfSections(), 2);
    ASSERT_TRUE(cell(0, 0));
    EXPECT_EQ(cell(0, 0)->lblTitle()->text(), "Sales Invoice INV/00000");
    // The dot is the reverse of the source's status: status false means unread and shows the dot,
    // status true hides it.
    EXPECT_TRUE(cell(0, 0)->isDotShown());
    EXPECT_FALSE(cell(0, 1)->isDotShown()) << "read";
    EXPECT_FALSE(cell(0, 0)->containerEdit()->isVisibleTo(cell(0, 0)));
    auto* header = qobject_cast<DefaultHeader*>(view->tableView()->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->label()->text(), "Feb, 05 2024");
    EXPECT_EQ(view->heightForFooterInSection(view->tableView(), 1), 0) << "a short list has no footer";
    screenshot("inbox/notification_index_view-filled");

    view->didSelectRowAtIndexPath(view->tableView(), IndexPath::forRow(1, 0));
    EXPECT_EQ(source.taps, QList<IndexPath>{IndexPath::forRow(1, 0)});

    // Only the counts: empty texts, unread, a header with an empty title.
    source.full = false;
    view->reloadData();
    processEvents();
    EXPECT_EQ(cell(0, 0)->lblTitle()->text(), "");
    EXPECT_TRUE(cell(0, 0)->isDotShown());
    // An empty title still leaves a header view in place; only its text is gone.
    EXPECT_EQ(qobject_cast<DefaultHeader*>(view->tableView()->headerViewForSection(0))->label()->text(), "");

    // A long list ends with the footer under its last section.
    source.rows = {12, 8};
    view->reloadData();
    processEvents();
    // Twelve and eight rows make 20, about 1340 points at 67 a row. The footer goes under section
    // 1, the last one, and section 0 keeps a height of 0.
    EXPECT_EQ(view->heightForFooterInSection(view->tableView(), 1), NotificationIndexView::kFooterHeight);
    EXPECT_EQ(view->heightForFooterInSection(view->tableView(), 0), 0);
}

// The footer follows the heights the rows and headers lay out to, not their estimates (67 a row):
// ten rows of long texts are far taller than the view, though ten estimates are not.
TEST_F(NotificationIndexViewTest, TheEndOfListFooterFollowsTheRealHeightsOfTheRows)
{
    open();
    view->setEmptyNotificationViewVisible(false);
    // Three repeats make a text that has to wrap over several lines, which lifts a row well above
    // its estimate.
    const QString longBody = QStringLiteral("The sales invoice INV/00012 of PT Maju Jaya, due on 5 March, waits for "
                                            "your approval before it can be sent to the customer. ")
                                 .repeated(3);
    // The first case has a footer only if real heights are used: ten estimates make 670 points.
    // The second has the same long text in just three rows and still gets none, so the text's
    // length alone does not bring the footer. The third is the plain short list.
    const struct {
        QList<int> rows;
        QString body;
        int footer;
    } cases[] = {
        {{10}, longBody, NotificationIndexView::kFooterHeight},
        {{2, 1}, longBody, 0},
        {{2, 1}, QStringLiteral("Waiting for your approval."), 0},
    };
    for (const auto& c : cases) {
        source.rows = c.rows;
        source.body = c.body;
        view->reloadData();
        processEvents();
        // The footer belongs to the last section: index 0 for {10} and index 1 for {2, 1}.
        const int last = int(c.rows.size()) - 1;
        EXPECT_EQ(view->heightForFooterInSection(view->tableView(), last), c.footer) << c.rows.size() << c.body.size();
    }
}

// Outside edit mode a row shades while the table has it selected; in edit mode its look is only
// the notification's selection.
TEST_F(NotificationIndexViewTest, RowsShadeWhenSelectedOnlyOutsideEditMode)
{
    open();
    view->setEmptyNotificationViewVisible(false);
    platform::ui::TableView* table = view->tableView();
    const IndexPath first = IndexPath::forRow(0, 0);
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        view->enterEditMode(edit);
        processEvents();
        ASSERT_TRUE(cell(0, 0));
        EXPECT_EQ(cell(0, 0)->selectionStyle(),
                  edit ? NotificationCell::SelectionStyle::None : NotificationCell::SelectionStyle::Default);
        // Selects through the table, not through didSelectRowAtIndexPath, so just the cell's own
        // shading is under test and the delegate's edit toggle stays out of it.
        table->selectRowAtIndexPath(first);
        EXPECT_EQ(platform::ui::Layer::of(cell(0, 0))->backgroundColor(),
                  edit ? QColor(Qt::transparent) : UIColorExt::solitudeBlueColor());
        table->deselectRowAtIndexPath(first);
        EXPECT_EQ(platform::ui::Layer::of(cell(0, 0))->backgroundColor(), QColor(Qt::transparent));
    }
}

TEST_F(NotificationIndexViewTest, EditModeShowsItsBarAndTogglesRowsAtOnce)
{
    open();
    view->setEmptyNotificationViewVisible(false);
    view->enterEditMode(true);
    processEvents();
    EXPECT_EQ(view->containerEditAction()->height(), NotificationIndexView::kEditBarHeight);
    // Entering edit mode shows the bar but leaves its buttons off. They wait for
    // enableEditAction(true), which comes further down once the source has a selected row.
    EXPECT_FALSE(view->btnDelete()->isEnabled());
    EXPECT_EQ(view->btnDelete()->buttonStyle().backgroundColor, UIColorExt::lightGreyColor());
    // Off, the titles keep the colours the bar gives them: light grey, and white on the grey ground.
    EXPECT_EQ(view->btnMarkAsRead()->currentTitleColor(), UIColorExt::lightGreyColor());
    EXPECT_EQ(view->btnDelete()->currentTitleColor(), QColor(Qt::white));
    EXPECT_EQ(view->btnMarkAsRead()->text(), "MARK AS READ");
    // Each bar button is 0.47 of the bar's width, 8 points in from its side and from the bar's bottom.
    const QWidget* bar = view->containerEditAction();
    for (const LKButton* button : {view->btnMarkAsRead(), view->btnDelete()}) {
        // On a bar 375 wide, 375 * 0.47 = 176.25 rounds to 176. Two such buttons and the two side
        // margins of 8 take 368, which leaves 7 points between them.
        EXPECT_EQ(button->width(), qRound(bar->width() * 0.47));
        EXPECT_EQ(button->height(), 50);
        EXPECT_EQ(bar->height() - button->geometry().bottom() - 1, 8);
    }
    EXPECT_EQ(view->btnMarkAsRead()->x(), 8);
    EXPECT_EQ(bar->width() - view->btnDelete()->geometry().right() - 1, 8);
    EXPECT_EQ(cell(0, 0)->imageEditName(), "UnSelected");

    view->didSelectRowAtIndexPath(view->tableView(), IndexPath::forRow(0, 0));
    EXPECT_EQ(cell(0, 0)->imageEditName(), "Selected") << "before the delegate answers";
    EXPECT_EQ(source.editTaps, QList<IndexPath>{IndexPath::forRow(0, 0)});
    // The toggle above changed only the cell on screen. The source has no selected rows yet, so
    // the reload takes the mark back; a delegate has to record the tap for it to last.
    view->reloadData();
    processEvents();
    EXPECT_EQ(cell(0, 0)->imageEditName(), "UnSelected") << "a reload draws what the data source says";

    source.selectedRows = {0};
    view->reloadData();
    view->enableEditAction(true);
    processEvents();
    EXPECT_EQ(cell(0, 0)->imageEditName(), "Selected");
    EXPECT_EQ(view->btnDelete()->buttonStyle().backgroundColor, UIColorExt::blueColor());
    EXPECT_EQ(view->btnMarkAsRead()->buttonStyle().titleColor, UIColorExt::blueColor());
    EXPECT_EQ(view->btnMarkAsRead()->currentTitleColor(), UIColorExt::blueColor());
    EXPECT_EQ(view->btnMarkAsRead()->buttonStyle().titleLines, 2) << "a long title takes two lines";
    screenshot("inbox/notification_index_view-edit");
    // The clicks reach the delegate only because the buttons were enabled above: Qt does not
    // deliver a mouse click to a disabled button.
    QTest::mouseClick(view->btnMarkAsRead(), Qt::LeftButton);
    QTest::mouseClick(view->btnDelete(), Qt::LeftButton);
    EXPECT_EQ(source.markAsRead, 1);
    EXPECT_EQ(source.deletes, 1);

    view->enterEditMode(false);
    processEvents();
    EXPECT_EQ(view->containerEditAction()->height(), 0);
    // Leaving edit mode switches the buttons off by itself, even though the source still holds a
    // selected row and enableEditAction(true) was the last call about them.
    EXPECT_FALSE(view->btnDelete()->isEnabled());
}

}  // namespace
