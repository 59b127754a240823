// The paging tab menu: tab widths (fitted with a minimum and sharing the row, or fixed), the
// scrolling tab row, selection by a tap and from code (before the view loads too), the indicator
// with its insets and stacking, and swipes of the pages that carry the indicator along, with the
// delegate told of every page shown.
#include "platform/ui/paging_tab_menu.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using platform::ui::PageViewController;
using platform::ui::PagingIndexItem;
using platform::ui::PagingTabMenu;
using platform::ui::PagingTabMenuOptions;
using platform::ui::ViewController;

namespace {

// A page that can be told apart by its object name, which equals its tab's title. shownPage() and
// the delegate's records compare that name.
class StubPage : public ViewController {
public:
    explicit StubPage(const QString& text) : text_(text) { setObjectName(text); }

protected:
    void viewDidLoad() override
    {
        platform::ui::setBackgroundColor(this, Qt::white);
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QLabel(text_, this), 0, Qt::AlignTop);
    }

private:
    QString text_;
};

// One call to the delegate. The pages are kept by object name, with an empty text for a null page,
// so a record stays readable after its pages are deleted.
struct Shown {
    int index;
    QString from;
    QString to;
    bool successful;
};

// A menu that is its own data source and delegate, as the containers are.
class TabsMenu : public PagingTabMenu,
                 public platform::ui::PagingTabMenuDataSource,
                 public platform::ui::PagingTabMenuDelegate {
public:
    TabsMenu(const QStringList& titles, const PagingTabMenuOptions& options) : PagingTabMenu(options), titles_(titles)
    {
        for (const QString& title : titles)
            pages_.append(new StubPage(title));
    }
    // The pages belong to this object. They go before the base class destructors run, and a
    // deleted widget removes itself from its parent, so a page that is still shown is not deleted
    // twice.
    ~TabsMenu() override { qDeleteAll(pages_); }

    int numberOfViewControllers(PagingTabMenu*) override { return static_cast<int>(pages_.size()); }
    // value() yields null for an index outside the list instead of asserting.
    ViewController* viewControllerAtIndex(PagingTabMenu*, int index) override { return pages_.value(index); }
    PagingIndexItem pagingItemAtIndex(PagingTabMenu*, int index) override { return {index, titles_.value(index)}; }
    void pagingTabMenuDidScrollToItem(PagingTabMenu*, const PagingIndexItem& item, ViewController* from,
                                      ViewController* to, bool successful) override
    {
        shown.append({item.index, from ? from->objectName() : QString(), to ? to->objectName() : QString(), successful});
    }

    QList<Shown> shown;
    QList<ViewController*> pages_;
    int selectAtLoad = -1;

protected:
    void viewDidLoad() override
    {
        // The base class loads first. The data source is set here and not in the constructor, so
        // until the view loads the menu knows of no tabs.
        PagingTabMenu::viewDidLoad();
        setDataSource(this);
        setDelegate(this);
        if (selectAtLoad >= 0)
            selectIndex(selectAtLoad, true);
    }

private:
    QStringList titles_;
};

// The look of the section and history containers.
PagingTabMenuOptions containerOptions()
{
    PagingTabMenuOptions options;
    // Three tabs of 130 need 390 pixels. That overflows a row 375 wide, which then scrolls, but
    // leaves room to share in one 414 wide.
    options.minimumWidth = 130;
    options.menuHeight = 56;
    // Added on both sides of a label, so a fitted tab is its text width plus 32.
    options.itemLabelSpacing = 16;
    options.menuBackgroundColor = QColor(0x00, 0x9B, 0xDE);
    options.textColor = QColor(255, 255, 255, 178);
    options.selectedTextColor = Qt::white;
    options.font = QFont(QStringLiteral("Inter"));
    options.font.setPixelSize(14);
    options.selectedFont = options.font;
    options.selectedFont.setBold(true);
    options.indicatorColor = Qt::white;
    options.indicatorHeight = 8;
    // The left inset moves the start of the first tab's bar to 8 and cuts its width to 130 - 8 =
    // 122. The top inset pushes the bar down to 56 - 8 + 4 = 52.
    options.indicatorInsets = QMargins(8, 4, 8, 0);
    options.borderColor = Qt::transparent;
    return options;
}

// Titles short enough for the narrowest tab.
const QStringList kTitles{QStringLiteral("INVOICES"), QStringLiteral("PAYMENTS"), QStringLiteral("RETURNS")};

class PagingTabMenuTest : public testsupport::ScreenTest {
protected:
    // Shows a new menu and runs the pending events, so the tabs are laid out when a test reads
    // their frames. The result is also kept in menu, which swipe() and shownPage() use.
    TabsMenu* open(const QStringList& titles = kTitles, const PagingTabMenuOptions& options = containerOptions())
    {
        menu = show(new TabsMenu(titles, options));
        processEvents();
        return menu;
    }

    // Drags the pages by dx pixels, negative towards the next page, and lets the slide after the
    // release run to its end. It needs an open menu.
    void swipe(int dx)
    {
        QWidget* pager = menu->pageViewController();
        const int y = pager->height() / 2;
        // The start lies on the side the drag leaves from, which keeps the path inside the page:
        // -160 runs from 300 to 140, and 160 runs from 60 to 220.
        const int x0 = dx < 0 ? 300 : 60;
        QTest::mousePress(pager, Qt::LeftButton, {}, QPoint(x0, y));
        QTest::mouseMove(pager, QPoint(x0 + dx / 2, y));
        // Read halfway through the drag with the button still down. After the release the
        // indicator settles on a tab, and its position on the way could no longer be seen.
        midIndicator = menu->menuView()->indicator()->geometry();
        QTest::mouseMove(pager, QPoint(x0 + dx, y));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, QPoint(x0 + dx, y));
        // The release starts a slide, either on to the next page or back, and the tests look at
        // the state after it.
        advance(PageViewController::kSlideMs);
    }

    QString shownPage() const
    {
        const auto pages = menu->pageViewController()->viewControllers();
        // first() must not be called on an empty list, so a menu without pages gives an empty
        // name.
        return pages.isEmpty() ? QString() : pages.first()->objectName();
    }

    TabsMenu* menu = nullptr;
    QRect midIndicator;
};

}  // namespace

TEST_F(PagingTabMenuTest, FittedTabsShareAWideRowAndScrollInANarrowOne)
{
    open();
    const auto* row = menu->menuView();
    EXPECT_EQ(row->height(), 56);
    EXPECT_EQ(row->itemFrames(), (QList<QRect>{{0, 0, 130, 56}, {130, 0, 130, 56}, {260, 0, 130, 56}}));
    EXPECT_EQ(row->contentWidth(), 390);

    // The last tab scrolls into view when it is selected.
    menu->selectIndex(2, false);
    // The tabs take 390 pixels in a row 375 wide, so showing the last one fully needs an offset of
    // 390 - 375 = 15.
    EXPECT_EQ(row->contentOffset(), 15);

    window()->resize(414, 896);
    processEvents();
    // At 414 the minimum of 130 leaves 24 pixels over, 8 for each tab, which makes 138. The
    // content now fits, so the earlier offset of 15 must go back to 0.
    EXPECT_EQ(row->itemFrames(), (QList<QRect>{{0, 0, 138, 56}, {138, 0, 138, 56}, {276, 0, 138, 56}}));
    EXPECT_EQ(row->contentOffset(), 0);
}

TEST_F(PagingTabMenuTest, FixedAndLongTitledTabsKeepTheirWidthsAndCentreWhenAsked)
{
    struct Case {
        const char* name;
        PagingTabMenuOptions::ItemSize size;
        PagingTabMenuOptions::Alignment alignment;
        QStringList titles;
        int firstX;
        int firstWidth;
    };
    const QString longTitle = QStringLiteral("A VERY LONG TAB TITLE THAT NEEDS ROOM");
    // Two fixed tabs of 100 leave 375 - 200 = 175 pixels free. Centred, the first starts at 87,
    // half of that rounded down; aligned left, it starts at 0.
    const Case cases[] = {
        {"fixed, left", PagingTabMenuOptions::ItemSize::Fixed, PagingTabMenuOptions::Alignment::Left, {"A", "B"}, 0, 100},
        {"fixed, centred", PagingTabMenuOptions::ItemSize::Fixed, PagingTabMenuOptions::Alignment::Center, {"A", "B"}, 87, 100},
        {"fitted, long", PagingTabMenuOptions::ItemSize::SizeToFit, PagingTabMenuOptions::Alignment::Left,
         {longTitle, "B", "C"}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PagingTabMenuOptions options = containerOptions();
        options.itemSize = c.size;
        options.fixedWidth = 100;
        options.alignment = c.alignment;
        open(c.titles, options);
        const QRect first = menu->menuView()->itemFrame(0);
        EXPECT_EQ(first.x(), c.firstX);
        // The width of -1 marks a case whose result depends on the font. It is worked out from the
        // bold selected font, rounded up, plus the label spacing of 16 on each side.
        if (c.firstWidth > 0)
            EXPECT_EQ(first.width(), c.firstWidth);
        else
            EXPECT_EQ(first.width(), qCeil(QFontMetricsF(options.selectedFont).horizontalAdvance(longTitle)) + 32);
        // Each case opens a menu of its own, so the previous one is closed first.
        close();
    }
}

TEST_F(PagingTabMenuTest, ATapSelectsATabAndTheIndicatorSlidesUnderItWithItsInsets)
{
    open();
    EXPECT_EQ(menu->selectedIndex(), 0);
    EXPECT_EQ(shownPage(), kTitles.at(0));
    QWidget* indicator = menu->menuView()->indicator();
    // First tab: the left inset; the bar 8 high, 4 below its place so that only its top shows.
    EXPECT_EQ(indicator->geometry(), QRect(8, 52, 122, 8));
    screenshot(QStringLiteral("platform/paging_tab_menu-first"));

    // With the row not scrolled, x = 190 falls in the second tab, which covers 130 to 259.
    QTest::mouseClick(menu->menuView(), Qt::LeftButton, {}, QPoint(190, 28));
    advance(PageViewController::kSlideMs / 2);
    // Half of the slide time has passed, so the indicator must be strictly between its old place
    // at 8 and its new one at 130; a jump would fail here.
    EXPECT_GT(indicator->x(), 8);
    EXPECT_LT(indicator->x(), 130);
    advance(PageViewController::kSlideMs / 2);
    EXPECT_EQ(menu->selectedIndex(), 1);
    EXPECT_EQ(shownPage(), kTitles.at(1));
    // The second tab has a neighbour on both sides, so neither side inset applies and the bar is
    // as wide as the tab.
    EXPECT_EQ(indicator->geometry(), QRect(130, 52, 130, 8));  // in the scrolling row
    // Exactly one record: showing the first page when the menu opened was not reported.
    ASSERT_EQ(menu->shown.size(), 1);
    EXPECT_EQ(menu->shown.at(0).index, 1);
    EXPECT_EQ(menu->shown.at(0).from, kTitles.at(0));
    EXPECT_EQ(menu->shown.at(0).to, kTitles.at(1));
    EXPECT_TRUE(menu->shown.at(0).successful);

    // The indicator lies in front of the tabs; the same tab again changes nothing.
    const auto stack = menu->menuView()->content()->children();
    // A widget's list of children follows the stacking order, with later ones drawn over earlier
    // ones, so the indicator must come after the last tab.
    EXPECT_GT(stack.indexOf(indicator), stack.indexOf(menu->menuView()->findChildren<QWidget*>("pagingMenuItem").last()));
    menu->selectIndex(1, true);
    // An index past the last of the three tabs is ignored rather than moved to the nearest one, so
    // the count of records stays at 1.
    menu->selectIndex(7, true);
    advance(PageViewController::kSlideMs);
    EXPECT_EQ(menu->shown.size(), 1);
    screenshot(QStringLiteral("platform/paging_tab_menu-second"));
}

TEST_F(PagingTabMenuTest, ASwipeCarriesTheIndicatorAlongAndTurnsOrGoesBack)
{
    open();
    QWidget* indicator = menu->menuView()->indicator();

    swipe(-160);
    // The indicator follows the drag itself: halfway through, with nothing released yet, it has
    // already left the first tab but not reached the second.
    EXPECT_GT(midIndicator.x(), 8);
    EXPECT_LT(midIndicator.x(), 130);
    EXPECT_EQ(menu->selectedIndex(), 1);
    EXPECT_EQ(shownPage(), kTitles.at(1));
    EXPECT_EQ(indicator->geometry(), QRect(130, 52, 130, 8));
    ASSERT_EQ(menu->shown.size(), 1);
    EXPECT_EQ(menu->shown.at(0).from, kTitles.at(0));
    EXPECT_EQ(menu->shown.at(0).to, kTitles.at(1));
    EXPECT_TRUE(menu->shown.at(0).successful);

    // A short swipe springs back: the page stays, the indicator returns, the delegate is told.
    swipe(-20);
    EXPECT_EQ(menu->selectedIndex(), 1);
    EXPECT_EQ(shownPage(), kTitles.at(1));
    EXPECT_EQ(indicator->x(), 130);
    ASSERT_EQ(menu->shown.size(), 2);
    // For a swipe that springs back, to names the page it was heading for and not the one that
    // stays; only successful tells the two outcomes apart.
    EXPECT_EQ(menu->shown.at(1).to, kTitles.at(2));
    EXPECT_FALSE(menu->shown.at(1).successful);

    // Back to the first page by a swipe the other way.
    swipe(160);
    EXPECT_EQ(menu->selectedIndex(), 0);
    EXPECT_EQ(indicator->geometry(), QRect(8, 52, 122, 8));
}

TEST_F(PagingTabMenuTest, ASelectionAskedBeforeTheViewLoadsIsDoneWhenTheTabsAreRead)
{
    auto* early = new TabsMenu(kTitles, containerOptions());
    // The data source is set only in viewDidLoad(), so the menu has no tabs yet and must remember
    // the index instead of dropping it as out of range.
    early->selectIndex(2, false);
    menu = show(early);
    processEvents();
    EXPECT_EQ(menu->selectedIndex(), 2);
    EXPECT_EQ(shownPage(), kTitles.at(2));

    // Without a data source there are no tabs and nothing to select.
    close();
    // The plain class, without the source that TabsMenu sets when it loads. Selecting index 0
    // among no tabs must do nothing, and the indicator stays hidden because there is no tab to
    // mark.
    PagingTabMenu* bare = show(new PagingTabMenu(containerOptions()));
    bare->selectIndex(0, true);
    processEvents();
    EXPECT_EQ(bare->numberOfItems(), 0);
    EXPECT_TRUE(bare->pageViewController()->viewControllers().isEmpty());
    EXPECT_FALSE(bare->menuView()->indicator()->isVisible());
}
