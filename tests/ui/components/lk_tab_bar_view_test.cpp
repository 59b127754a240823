// The tab bar: tabs from its data source, the equal-width rule, selection by tap and from code,
// the colours of the selected tab and scrolling a tab into view; the paging menu's indicator.
#include "components/appearance_util.h"
#include "components/lk_button.h"
#include "components/lk_tab_bar_view.h"
#include "platform/screen.h"
#include "platform/ui/layer.h"
#include "platform/ui/widget_colors.h"
#include "support/screen_test.h"
#include "utils/uicolor_ext.h"
#include "utils/uifont_ext.h"

#include <cmath>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Data source and delegate of one bar. A test changes the titles here and calls the bar's setup to
// have them read again, while told collects the taps in order, repeats included.
class Tabs : public LKTabBarViewDataSource, public LKTabBarViewDelegate {
public:
    explicit Tabs(QStringList titles) : titles(std::move(titles)) {}
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView*) override { return titles.size(); }
    // value() answers an index outside the list with an empty string, where at() would assert.
    QString titleOfItemAtIndex(LKTabBarView*, qint64 index) override { return titles.value(index); }
    void didSelectAtIndex(LKTabBarView*, qint64 index) override { told.append(index); }

    QStringList titles;
    QList<qint64> told;
};

// Answers only the count: the tabs have no titles.
class CountOnly : public LKTabBarViewDataSource {
public:
    qint64 numberOfItemsAtLKTabBarView(LKTabBarView*) override { return 2; }
};

class TabBarUi : public testsupport::ScreenTest {
protected:
    // Both roles are set before setup, which builds the tabs from the data source. The bar is
    // given the address of tabs, so the caller keeps that object alive while the bar is in use.
    LKTabBarView* showBar(Tabs& tabs)
    {
        auto* sheet = new QWidget;
        auto* column = new QVBoxLayout(sheet);
        // Without the layout's default margins the bar gets the full width of the sheet, which the
        // 375-point checks depend on.
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = BaseView::create<LKTabBarView>();
        bar->setDataSource(&tabs);
        bar->setDelegate(&tabs);
        bar->setup();
        column->addWidget(bar);
        show(sheet);
        processEvents();
        return bar;
    }
    // Width of a title on one line in the tabs' font; the limit of 1000 leaves room for the titles
    // used here without wrapping.
    static double widthOf(const QString& title)
    {
        return AppearanceUtil::estimatedSizeWithWithString(title, UIFontExt::smallFont(), QSizeF(1000, 44)).width();
    }
    void tap(LKTabBarView* bar, int index)
    {
        QTest::mouseClick(bar->buttons().at(index), Qt::LeftButton);
        processEvents();
    }
    // Goes through all the tabs, not just the selected one, so a highlight left behind on an
    // earlier tab fails too. Pass -1 to expect no highlight: no index equals it.
    static void expectSelected(LKTabBarView* bar, int selected)
    {
        const LKTabBarViewStyle& look = bar->tabBarStyle();
        for (int i = 0; i < bar->buttons().size(); ++i) {
            const bool on = i == selected;
            EXPECT_EQ(bar->buttons().at(i)->currentTitleColor(), on ? look.selectedTextColor : look.textColor) << i;
            EXPECT_EQ(bar->separators().at(i)->palette().color(QPalette::Window),
                      on ? look.separatorColor : look.backgroundColor)
                << i;
            EXPECT_EQ(bar->separators().at(i)->height(), 4);
            // bottom() is the last row inside the button, so one more is the first row below it:
            // the separator touches the button without overlapping.
            EXPECT_EQ(bar->separators().at(i)->y(), bar->buttons().at(i)->geometry().bottom() + 1);
        }
    }
};

}  // namespace

// The same bar is set up twice, first without a source and then with one that gives a count but no
// titles. The second setup has to build the tabs that the first could not.
TEST_F(TabBarUi, NoDataSourceOrNoTitles)
{
    auto* bare = BaseView::create<LKTabBarView>();
    bare->setup();
    EXPECT_TRUE(bare->buttons().isEmpty());
    CountOnly countOnly;
    bare->setDataSource(&countOnly);
    bare->setup();
    ASSERT_EQ(bare->buttons().size(), 2);
    EXPECT_TRUE(bare->buttons().at(0)->text().isEmpty());
    delete bare;
}

TEST_F(TabBarUi, ShortTitlesShareTheScreenWidthAndATapSelects)
{
    Tabs tabs({"Info", "Transactions", "Notes"});
    LKTabBarView* bar = showBar(tabs);
    EXPECT_TRUE(bar->hasSameWidth());
    const LKTabBarViewStyle& look = bar->tabBarStyle();
    EXPECT_EQ(look.textColor, UIColorExt::lightWhiteColor());
    EXPECT_EQ(look.backgroundColor, UIColorExt::dodgerBlueColor());
    // Three tabs share 375 points, 125 each; the tolerance of 1 allows for whole-pixel rounding
    // when the width does not divide evenly.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bar->buttons().at(i)->width(), 375.0 / 3, 1);
        EXPECT_EQ(bar->buttons().at(i)->font().pointSizeF(), UIFontExt::smallFont().pointSizeF());
    }
    // Exact on purpose: rounding may shift a tab's width, but the row must still end at the screen
    // edge without a gap.
    EXPECT_EQ(bar->buttons().last()->geometry().right() + 1, 375);
    expectSelected(bar, 0);
    testsupport::saveScreenshot(bar, "kit/lk_tab_bar_view-first");

    tap(bar, 1);
    EXPECT_EQ(bar->selectedIndex(), 1);
    expectSelected(bar, 1);
    tap(bar, 1);  // the selected tab again: told again
    EXPECT_EQ(tabs.told, (QList<qint64>{1, 1}));
    testsupport::saveScreenshot(bar, "kit/lk_tab_bar_view-second");

    bar->selectItemAtIndex(2);  // from code: never told
    processEvents();
    expectSelected(bar, 2);
    // Still the two entries from the taps, so selecting from code did not reach the delegate.
    EXPECT_EQ(tabs.told.size(), 2);
}

TEST_F(TabBarUi, EqualWidthsWhateverTheBarsOwnWidthAndUpToTheScreenWidth)
{
    // The rule reads the screen, not the bar: a bar half the screen wide still splits 375.
    Tabs tabs({"A", "B"});
    auto* bar = BaseView::create<LKTabBarView>();
    bar->setDataSource(&tabs);
    bar->setup();
    bar->resize(180, 44);
    // Lays the tabs out directly, as this bar is never shown. Each is 375 / 2 = 187.5 wide, so
    // together they are wider than the bar's own 180.
    bar->updateConstraints();
    EXPECT_NEAR(bar->buttons().at(0)->width(), 187.5, 1);

    // At the screen width the tabs are still even; one point less and they are not.
    const double sum = widthOf("A") + widthOf("B") + 64;
    platform::Screen::main().setSize(QSize(int(std::ceil(sum)), 812));
    EXPECT_TRUE(bar->hasSameWidth());
    platform::Screen::main().setSize(QSize(int(std::ceil(sum)) - 1, 812));
    EXPECT_FALSE(bar->hasSameWidth());
    // The screen object is shared, so its size is put back before the test ends.
    platform::Screen::main().reset();
    delete bar;
}

TEST_F(TabBarUi, LongTitlesScrollAndAPickedTabScrollsIntoView)
{
    Tabs tabs({"Sales Invoices", "Sales Orders", "Sales Quotes", "Delivery Notes", "Receive Payments"});
    LKTabBarView* bar = showBar(tabs);
    // These titles with their padding need more than the 375 points of the screen, so each tab
    // keeps its own text width plus 32.
    EXPECT_FALSE(bar->hasSameWidth());
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(bar->buttons().at(i)->width(), widthOf(tabs.titles.at(i)) + 32, 1) << i;
    QScrollBar* scroll = bar->scrollView()->horizontalScrollBar();
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_GT(scroll->maximum(), 0);

    bar->selectItemAtIndex(4);
    EXPECT_EQ(scroll->value(), 0);  // animated: nothing has moved yet
    // Moves time on by the full length of the scroll animation, so the value read next is the
    // final one.
    advance(bar->tabBarStyle().scrollMs);
    const QRect frame = bar->getButtonFrameAt(4);
    // The bar scrolls no further than needed: the tab's right edge meets the right edge of the
    // viewport. A tab ending at 600 in a viewport of 375 would give 225.
    EXPECT_EQ(scroll->value(), frame.right() + 1 - bar->scrollView()->viewport()->width());
    expectSelected(bar, 4);
    testsupport::saveScreenshot(bar, "kit/lk_tab_bar_view-scrolled");
    EXPECT_TRUE(tabs.told.isEmpty());
}

TEST_F(TabBarUi, ASelectionBeyondTheTabsAfterANewSetupHighlightsNone)
{
    Tabs tabs({"Info", "Transactions", "Notes"});
    LKTabBarView* bar = showBar(tabs);
    tap(bar, 2);
    // The selected index 2 was valid for three tabs and is out of range for two. Setup does not
    // reset it, so the colouring and the frame lookup both have to cope with an index that has no
    // button.
    tabs.titles = {"Info", "Notes"};
    bar->setup();
    bar->updateConstraints();
    EXPECT_EQ(bar->selectedIndex(), 2);  // kept
    expectSelected(bar, -1);
    // A tab that does not exist has an empty frame, so a caller can test for that instead of
    // checking the index first.
    EXPECT_TRUE(bar->getButtonFrameAt(2).isEmpty());
}

TEST_F(TabBarUi, IndicatorIsAWhiteRoundedBar)
{
    auto* menu = new QWidget;
    menu->setFixedHeight(44);
    platform::ui::setBackgroundColor(menu, UIColorExt::dodgerBlueColor());
    auto* indicator = new CustomIndicatorView(menu);
    indicator->apply(QRect(16, 36, 100, 8));
    show(menu);
    processEvents();
    EXPECT_EQ(indicator->geometry(), QRect(16, 36, 100, 8));
    // The point (50, 4) is the middle of the 100 by 8 bar, where the fill must be white. The pixel
    // at (0, 0) lies outside the rounding.
    const QImage drawn = indicator->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(50, 4), QColor(Qt::white));
    EXPECT_NE(drawn.pixelColor(0, 0), QColor(Qt::white));  // the rounded corner
    testsupport::saveScreenshot(menu, "kit/custom_indicator_view");
}

TEST_F(TabBarUi, RoundedTopCornersOrAnEmptyMask)
{
    QWidget tab;
    tab.resize(100, 40);
    LKTabBarView::roundCorners(&tab, true);
    // The path is copied, because the second roundCorners call changes the layer's mask.
    const QPainterPath mask = *platform::ui::Layer::of(&tab)->mask();
    EXPECT_TRUE(mask.contains(QPointF(50, 20)));
    // Half a point in from the corner is inside a plain rectangle but outside a rounded one, so
    // this point tells the two shapes apart.
    EXPECT_FALSE(mask.contains(QPointF(0.5, 0.5)));   // top-left rounded
    EXPECT_TRUE(mask.contains(QPointF(0.5, 39.5)));   // bottom corners square
    LKTabBarView::roundCorners(&tab, false);
    // Switching the rounding off leaves a mask that is empty, not a missing one, so the pointer
    // can still be followed.
    EXPECT_TRUE(platform::ui::Layer::of(&tab)->mask()->isEmpty());
}

namespace {

// Rebuilds its tabs when told about a tap, as an owner whose titles follow the selection does.
class Rebuilding : public Tabs {
public:
    using Tabs::Tabs;
    // The tap is recorded first, then the title is changed and the bar rebuilt while it is still
    // telling its delegate. The bar must therefore not rely on the buttons it had before the call.
    // The index has to be within titles, since it is written to.
    void didSelectAtIndex(LKTabBarView* bar, qint64 index) override
    {
        Tabs::didSelectAtIndex(bar, index);
        titles[index] = titles[index] + " *";
        bar->setup();
    }
};

}  // namespace

TEST_F(TabBarUi, AnOwnerMayRebuildTheTabsFromInsideATap)
{
    Rebuilding tabs({"Info", "Notes"});
    LKTabBarView* bar = showBar(tabs);
    // The owner renames "Notes" to "Notes *" and rebuilds; the checks then read the new button and
    // see that the selection survived.
    tap(bar, 1);
    processEvents();
    ASSERT_EQ(bar->buttons().size(), 2);
    EXPECT_EQ(bar->buttons().at(1)->text(), "Notes *");
    EXPECT_EQ(bar->selectedIndex(), 1);
    // A tap on a rebuilt tab must be told exactly once: a second entry for it would mean the
    // rebuild had connected it twice.
    tap(bar, 0);
    EXPECT_EQ(tabs.told, (QList<qint64>{1, 0}));
}
