// The drop-down and action list: its list height and count cache, the direction rule, rows with
// icons and check marks, a choice, and the floating panel that shows it.

#include "components/lk_aligned_button.h"
#include "components/lk_list_item_cell.h"
#include "components/lk_popover_view.h"
#include "picker_fixture.h"
#include "platform/ui/animation.h"
#include "platform/ui/image_view.h"
#include "utils/uiimage_ext.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QPointer>
#include <QTest>
#include <vector>

using platform::ui::IndexPath;
using platform::ui::Popover;

namespace {

// Menu answers an LKPopoverView as data source and delegate, and records how often it was asked
// for its count, which rows were chosen and whether the list was still open at that moment. The
// fixture places drop-down buttons on a host screen; tests open the list from the button, a view
// or a point and then inspect the table, the floating panel and its direction. The table belongs
// to the LKPopoverView, moves into the panel while open and returns on dismissal. The row count
// may be cached between openings, so tests that change the titles depend on when the count is
// asked for.
class Menu : public LKPopoverViewDataSource, public LKPopoverViewDelegate {
public:
    qint64 numberOfItemsAtPopOverView(LKPopoverView*) override
    {
        // Counting the questions lets a test tell a cached count from a fresh one even when both
        // give the same number.
        ++countAsked;
        return titles.size();
    }
    QString popoverViewTitleOfItemAtIndex(LKPopoverView*, qint64 index) override { return titles.value(index); }
    bool popoverViewShouldSelectItemAtIndex(LKPopoverView*, qint64 index) override { return index == checked; }
    QIcon popoverViewIconOfItemAtIndex(LKPopoverView*, qint64 index) override
    {
        // There may be fewer icons than titles: with thirty accounts and four icons, rows from
        // index 4 on get an empty icon.
        return index < icons.size() ? UIImageExt::imageNamedWithColor(icons.at(index), UIColorExt::darkGreyColor()) : QIcon();
    }
    void popoverViewDidSelectAtIndex(LKPopoverView* view, qint64 index) override
    {
        chosen.push_back(index);
        // Read inside the callback, because afterwards the list is closed whichever came first.
        shownWhenTold = view->popover()->isShown();
    }
    QStringList titles;
    QStringList icons;
    // Matches no row, so nothing is checked unless a test sets it.
    qint64 checked = -1;
    int countAsked = 0;
    std::vector<qint64> chosen;
    // Starts as true, so the check for false also fails when the delegate is never called.
    bool shownWhenTold = true;
};

class PopoverViewUi : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        host = showHostScreen();
        menu.titles = {"Edit", "Share link", "Download PDF", "Delete"};
        menu.icons = {"Edit", "Link", "Download", "Delete"};
        menu.checked = 1;
    }
    // A drop-down button placed on the host at `y`.
    LKPopoverView* placeDropDown(int y)
    {
        auto* view = BaseView::create<LKPopoverView>(host);
        view->setObjectName(QStringLiteral("dropDown"));
        view->setDataSource(&menu);
        view->setDelegate(&menu);
        view->setTitle(QStringLiteral("This month"));
        view->setGeometry(175, y, 200, 50);
        view->show();
        // Lays the button out inside the view, so tests can read its geometry straight away.
        processEvents();
        return view;
    }
    QStringList shownTitles(LKPopoverView* view) const
    {
        QStringList titles;
        for (int row = 0; row < view->tableView()->numberOfRowsInSection(0); ++row) {
            auto* cell = qobject_cast<LKListItemCell*>(view->tableView()->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            // A row without a cell adds an empty string instead of being skipped, so titles stay
            // in step with row numbers and a missing cell shows as a difference.
            titles << (cell ? cell->textLabel()->text() : QString());
        }
        return titles;
    }
    platform::ui::ViewController* host = nullptr;
    Menu menu;
    Menu none;
    // An instance of the interface itself, for its default answers; none, in contrast, is a
    // working source that merely has no titles yet.
    LKPopoverViewDataSource silent;
};

}  // namespace

TEST_F(PopoverViewUi, TheListIsFortyFourPointsARowUpToFourHundred)
{
    struct Case {
        int rows;
        int height;
    };
    // Nine rows need 9 * 44 = 396 and fit. Ten would need 440 and are held at 400, as are thirty.
    for (const Case& c : {Case{1, 44}, Case{9, 396}, Case{10, 400}, Case{30, 400}}) {
        menu.titles.clear();
        for (int i = 0; i < c.rows; ++i)
            menu.titles << QStringLiteral("Account %1").arg(i + 1);
        // A new view for each case, so that no count cached for the case before is used.
        auto* view = BaseView::create<LKPopoverView>(host);
        view->setDataSource(&menu);
        view->showPopoverFromPoint(QPoint(200, 100));
        EXPECT_EQ(view->tableView()->height(), c.height) << c.rows << " rows";
        EXPECT_EQ(view->tableView()->width(), 220);
        // Dismissing first brings the table back from the panel to the view, which then takes it
        // along when deleted.
        view->dismissPopOver();
        delete view;
    }
}

TEST_F(PopoverViewUi, RowsShowTitlesIconsAndCheckMarksAndAChoiceClosesBeforeTheDelegateHears)
{
    auto* view = placeDropDown(100);
    EXPECT_EQ(view->button()->contentAlignment(), Qt::AlignRight);
    // Without an arrow image the button is inset by 16 on each side: 168x18 within the 200x50
    // view.
    EXPECT_EQ(view->button()->geometry(), view->rect().adjusted(16, 16, -16, -16));
    QTest::mouseClick(view->button(), Qt::LeftButton);
    ASSERT_TRUE(view->popover()->isShown());
    processEvents();
    EXPECT_EQ(shownTitles(view), menu.titles);
    // Row 1 is the one SetUp marks as checked.
    auto* second = qobject_cast<LKListItemCell*>(view->tableView()->cellForRowAtIndexPath(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(second->iconView()->hasIcon());
    EXPECT_EQ(view->popover()->popoverType(), Popover::Direction::Down);
    // The card and the button have different parents, so both are mapped to the window before
    // comparing. The card's top must not lie above the button's lower edge.
    EXPECT_GE(view->popover()->panel()->mapTo(window(), view->popover()->panel()->cardRect().topLeft()).y(),
              view->button()->mapTo(window(), QPoint(0, view->button()->height())).y());
    advance(200);  // the fade-in
    screenshot(QStringLiteral("kit/lk_popover_view-open_down"));

    QTest::mouseClick(view->tableView()->cellForRowAtIndexPath(IndexPath::forRow(2, 0)), Qt::LeftButton);
    ASSERT_EQ(menu.chosen.size(), 1u);
    EXPECT_EQ(menu.chosen[0], 2);
    EXPECT_FALSE(menu.shownWhenTold);
    // The chosen row is remembered after the list closes, until reloadData clears it.
    EXPECT_EQ(view->tempSelectedIndex(), 2);
    EXPECT_FALSE(view->tableView()->isVisible());
    view->reloadData();
    EXPECT_EQ(view->tempSelectedIndex(), LKPopoverView::kNoSelection);
}

TEST_F(PopoverViewUi, ATapOutsideClosesTheListWithoutAnAnswer)
{
    auto* view = placeDropDown(100);
    view->showPopover();
    // The point lies far below the open list. childAt finds whichever widget is on top there, and
    // the click position has to be translated into that widget's own coordinates.
    QWidget* outside = window()->childAt(20, 700);
    ASSERT_TRUE(outside);
    QTest::mouseClick(outside, Qt::LeftButton, {}, outside->mapFrom(window(), QPoint(20, 700)));
    processEvents();
    EXPECT_FALSE(view->popover()->isShown());
    EXPECT_TRUE(menu.chosen.empty());
    EXPECT_EQ(view->tableView()->parentWidget(), view);  // the list went back to its owner
}

TEST_F(PopoverViewUi, TheListFadesInAndOutWhileTheListGoesHomeAtOnce)
{
    auto* view = placeDropDown(100);
    view->showPopover();
    // The panel's parent is the backdrop that carries the fade. A QPointer turns null when its
    // object is deleted, which is how the end of this test sees that the old backdrop is gone.
    QPointer<QWidget> backdrop = view->popover()->panel()->parentWidget();
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(backdrop), 0.0);
    advance(100);
    EXPECT_GT(platform::ui::Animation::opacity(backdrop), 0.0);
    EXPECT_LT(platform::ui::Animation::opacity(backdrop), 1.0);
    advance(100);
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(backdrop), 1.0);

    view->dismissPopOver();
    // Closing takes effect for the caller at once, although the backdrop is still on screen: the
    // list is no longer shown and the table is back with its view, ready for another opening.
    EXPECT_FALSE(view->popover()->isShown());
    EXPECT_EQ(view->tableView()->parentWidget(), view);
    ASSERT_TRUE(backdrop);  // still fading, and taps go through it
    EXPECT_TRUE(backdrop->testAttribute(Qt::WA_TransparentForMouseEvents));
    advance(100);
    EXPECT_LT(platform::ui::Animation::opacity(backdrop), 1.0);
    view->showPopover();  // opening again meanwhile shows a new panel
    EXPECT_TRUE(view->popover()->isShown());
    EXPECT_NE(view->popover()->panel()->parentWidget(), backdrop.data());
    // Long enough for the old backdrop to finish fading out and for the new one to complete its
    // 200 ms fade-in.
    advance(200);
    processEvents();
    EXPECT_FALSE(backdrop);
    EXPECT_DOUBLE_EQ(platform::ui::Animation::opacity(view->popover()->panel()->parentWidget()), 1.0);
}

TEST_F(PopoverViewUi, TheDirectionFollowsTheAnchorsPlaceOnTheScreen)
{
    auto* view = placeDropDown(100);
    auto* anchor = new QLabel(QStringLiteral("Payment term"), host);
    // The anchor's top is at 386 at first. The check below uses that to show that host and window
    // coordinates agree, so the later moves to 406 and 407 are window positions as well.
    anchor->setGeometry(16, 406 - 20, 200, 20);  // top edge exactly at half the screen height
    anchor->show();
    processEvents();
    ASSERT_EQ(anchor->mapTo(window(), QPoint(0, 0)).y(), 406 - 20);
    // A top edge at 406 still opens downwards and 407 is the first that opens upwards, so the
    // boundary itself belongs to Down. The list is also opened again here without being dismissed
    // in between.
    anchor->move(16, 406);
    view->showPopoverFromView(anchor);
    EXPECT_EQ(view->popover()->popoverType(), Popover::Direction::Down);
    anchor->move(16, 407);
    view->showPopoverFromView(anchor);
    EXPECT_EQ(view->popover()->popoverType(), Popover::Direction::Up);
    const auto* panel = view->popover()->panel();
    // bottomLeft() is the last row inside the card. With that row at 396, one more gives the
    // card's edge at 397 and the arrow's 10 end at 407, the anchor's top.
    EXPECT_EQ(panel->mapTo(window(), panel->cardRect().bottomLeft()).y() + 1 + 10, 407);  // the arrow's tip
    advance(200);
    screenshot(QStringLiteral("kit/lk_popover_view-open_up"));

    // A direction passed in overrides the rule: by its place, this anchor would get Up.
    view->showPopoverFromViewWithPopoverType(anchor, Popover::Direction::Down);
    EXPECT_EQ(view->popover()->popoverType(), Popover::Direction::Down);

    auto* menuOnly = BaseView::create<LKPopoverView>();  // kept off screen by a controller
    menuOnly->setDataSource(&menu);
    menuOnly->setTableWidth(120);
    // Opening from a point gives Down even this low on the screen. The point is also close to the
    // right edge, where the panel must still end within the window.
    menuOnly->showPopoverFromPoint(QPoint(360, 760));
    EXPECT_EQ(menuOnly->popover()->popoverType(), Popover::Direction::Down);
    EXPECT_EQ(menuOnly->tableView()->width(), 120);
    EXPECT_LE(menuOnly->popover()->panel()->geometry().right(), window()->width());
    menuOnly->dismissPopOver();
    // Created without a parent, so nothing else deletes it.
    delete menuOnly;
}

TEST_F(PopoverViewUi, TheCountIsCachedUntilRebuiltUnlessItWasZeroOrTheContentIsDynamic)
{
    auto* view = placeDropDown(100);
    auto* anchor = view->button();
    const QStringList three = {"Cash", "Bank", "Giro"};
    menu.titles = three;
    view->showPopoverFromView(anchor);
    view->dismissPopOver();
    view->showPopoverFromView(anchor);
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 3);
    // Taken after the count has been cached by the earlier openings, so any further question would
    // raise it.
    const int asked = menu.countAsked;
    menu.titles << "Credit card";
    view->dismissPopOver();
    view->showPopoverFromView(anchor);
    EXPECT_EQ(menu.countAsked, asked);
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 3);
    // The height follows the cached count as well: 132 for three rows, although the source now has
    // four titles.
    EXPECT_EQ(view->tableView()->height(), 3 * 44);

    // With dynamic content the next opening asks again and gets four rows, 176 high.
    view->setIsDynamicContent(true);
    view->dismissPopOver();
    view->showPopoverFromView(anchor);
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 4);
    EXPECT_EQ(view->tableView()->height(), 4 * 44);
    view->dismissPopOver();

    auto* empty = placeDropDown(200);
    empty->setDataSource(&none);
    empty->showPopover();
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 0);
    const int emptyAsked = none.countAsked;
    none.titles = three;
    // Reloads the table and not the view, so view->reloadData() is not what makes the count be
    // asked again.
    empty->tableView()->reloadData();
    processEvents();
    EXPECT_GT(none.countAsked, emptyAsked);  // a count of 0 is asked again
    EXPECT_EQ(empty->tableView()->numberOfRowsInSection(0), 3);
}

TEST_F(PopoverViewUi, ADropDownWithAnArrowAndASilentDataSource)
{
    auto* view = placeDropDown(100);
    view->setDropdownImage(UIImageExt::imageNamedWithColor(QStringLiteral("ArrowDown"), UIColorExt::blueColor()));
    view->setTitleAlignment(Qt::AlignLeft);
    processEvents();
    EXPECT_EQ(view->rightButtonImageView()->size(), QSize(11, 11));
    EXPECT_EQ(view->rightButtonImageView()->geometry().right(), view->rect().right());
    // Counted from the right in the 200-wide view: the arrow covers columns 189 to 199, the gap of
    // 8 covers 181 to 188, and the button ends at column 180.
    EXPECT_EQ(view->rightButtonImageView()->x(), view->button()->geometry().right() + 1 + 8);
    EXPECT_EQ(view->button()->x(), 0);
    testsupport::saveScreenshot(view, QStringLiteral("kit/lk_popover_view-button_arrow"));

    view->setDataSource(&silent);
    // Opening must work with no delegate set.
    view->setDelegate(nullptr);
    // Makes the opening ask the data source just set instead of using an earlier count.
    view->setIsDynamicContent(true);
    view->showPopoverFromView(view);
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 0);
    EXPECT_EQ(view->tableView()->height(), 0);
}


TEST_F(PopoverViewUi, TheWindowShowsTheRowsOnceTheListHasFadedIn)
{
    auto* view = placeDropDown(100);
    view->showPopover();
    // The window paints every frame of the fade, as it does on a display.
    for (int ms = 0; ms < 200 + 16; ms += 16)
        advance(16);
    // The loop takes 14 steps of 16 ms, 224 ms in all, so the 200 ms fade is over and the panel is
    // at rest.
    const platform::ui::PopoverPanel* panel = view->popover()->panel();
    ASSERT_TRUE(panel);
    // grabWindow reads what the screen holds, while grab() paints the widgets afresh. An area not
    // repainted after the fade keeps old pixels in the first picture only.
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window()->winId()).toImage();
    const QImage drawn = window()->grab().toImage();
    // The loop reads both pictures at the same coordinates, so they must be equal in size.
    ASSERT_EQ(shown.size(), drawn.size());
    const QRect card(panel->mapTo(window(), panel->cardRect().topLeft()), panel->cardRect().size());
    int stale = 0;
    // QRect's bottom() and right() are still inside the rectangle, so both loops include them.
    for (int y = card.top(); y <= card.bottom(); ++y) {
        for (int x = card.left(); x <= card.right(); ++x)
            stale += shown.pixel(x, y) != drawn.pixel(x, y);
    }
    EXPECT_EQ(stale, 0) << "of " << card.width() * card.height() << " pixels of the list differ from its picture";
}
