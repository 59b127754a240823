// The side-menu container: showing and hiding (animated, with completions), the notification
// before the menu shows, disabling, dragging from the left edge and putting it away by a tap or
// a drag on the uncovered root, leaving no shadow on the window's edge; and the shell's container
// with its settings and its menu slot.
#include "platform/main_queue.h"
#include "platform/notification_center.h"
#include "platform/screen.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/side_menu_container.h"
#include "screens/shell/container_side_menu_controller.h"
#include "support/screen_test.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using Drawer = platform::ui::SideMenuContainer;
using platform::ui::ViewController;

namespace {

// A small stand-in menu: a few rows of text on white, built when its view loads.
class TestMenu : public ViewController {
public:
    TestMenu() { setObjectName(QStringLiteral("testMenu")); }
    int appeared = 0;
    int disappeared = 0;

protected:
    void viewDidAppear(bool) override { ++appeared; }
    void viewDidDisappear(bool) override { ++disappeared; }
    void viewDidLoad() override
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        auto* column = new QVBoxLayout(this);
        for (const char* item : {"Dashboard", "Sales", "Purchases", "Settings"})
            column->addWidget(new QLabel(QString::fromLatin1(item), this));
        column->addStretch(1);
    }
};

class SideMenuTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        observer = new QObject;
        platform::NotificationCenter::defaultCenter().addObserver(observer, Drawer::kWillShowLeftViewNotification,
                                                                  [this](const auto&) {
                                                                      ++willShow;
                                                                      menuVisibleWhenTold = container->isLeftViewVisible();
                                                                  });
    }
    void TearDown() override
    {
        delete observer;
        ScreenTest::TearDown();
    }

    Drawer* open(Drawer* made = nullptr)
    {
        auto* root = new ViewController;
        root->setObjectName(QStringLiteral("rootScreen"));
        container = made ? made : new Drawer(root);
        if (!made)
            container->setLeftViewController(new TestMenu);
        show(container);
        return container;
    }

    void drag(QWidget* from, int x0, int x1)
    {
        const int y = from->height() / 2;
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(x0, y));
        QTest::mouseMove(from, QPoint((x0 + x1) / 2, y));
        QTest::mouseMove(from, QPoint(x1, y));
        QTest::mouseRelease(from, Qt::LeftButton, {}, QPoint(x1, y));
        advance(Drawer::kAnimationMs);
    }

    QWidget* panel() const { return container->leftPanel(); }

    QObject* observer = nullptr;
    Drawer* container = nullptr;
    int willShow = 0;
    bool menuVisibleWhenTold = true;
};

TEST_F(SideMenuTest, ShowsAndHidesAnimatedWithCompletionsAndTellsBeforeShowing)
{
    open()->setLeftViewWidth(250);
    int shown = 0;
    int hidden = 0;
    container->showLeftViewAnimated(true, [&] { ++shown; });
    EXPECT_EQ(willShow, 1);
    EXPECT_FALSE(menuVisibleWhenTold);
    advance(Drawer::kAnimationMs / 2);
    EXPECT_LT(panel()->x(), 0);
    EXPECT_EQ(shown, 0);
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel()->geometry(), QRect(0, 0, 250, container->height()));
    EXPECT_TRUE(container->isLeftViewVisible());
    screenshot("platform/side_menu-open");
    container->hideLeftViewAnimated(true, [&] { ++hidden; });
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(container->isLeftViewVisible());
    container->hideLeftViewAnimated(false, [&] { ++hidden; });
    advance(0);
    EXPECT_EQ(hidden, 2);  // already hidden: the completion still runs
    auto* menu = static_cast<TestMenu*>(container->leftViewController());
    EXPECT_TRUE(menu->isViewLoaded());
    EXPECT_EQ(menu->appeared, 1);
    EXPECT_EQ(menu->disappeared, 1);
}

// A newer call while the menu slides loses no caller's completion: one to the same side takes
// the earlier ones over, one that turns the menu back ends them at once; the menu hears every
// change of side once.
// Putting away a menu that is already away (every section switch and push asks for it) keeps its
// panel hidden all the while: a panel shown at its closed place would cast its shadow over the
// window's left edge until the slide ends.
TEST_F(SideMenuTest, PuttingAwayAClosedMenuKeepsItsPanelAndShadowHidden)
{
    open()->setLeftViewWidth(250);
    int hidden = 0;
    container->hideLeftViewAnimated(true, [&] { ++hidden; });
    advance(Drawer::kAnimationMs / 2);
    EXPECT_FALSE(panel()->isVisible());
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel()->isVisible());

    // A menu on its way out still slides, and is hidden at the end.
    container->showLeftViewAnimated(true);
    advance(Drawer::kAnimationMs);
    container->hideLeftViewAnimated(true);
    advance(Drawer::kAnimationMs / 2);
    EXPECT_TRUE(panel()->isVisible());
    container->hideLeftViewAnimated(true);  // asked again on the way
    advance(Drawer::kAnimationMs);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(panel()->x(), -250);
}

TEST_F(SideMenuTest, ANewerSlideKeepsTheEarlierCallersCompletions)
{
    open()->setLeftViewWidth(250);
    container->showLeftViewAnimated(false);
    advance(0);
    auto* menu = static_cast<TestMenu*>(container->leftViewController());
    QStringList done;
    container->hideLeftViewAnimated(true, [&] { done << "first hide"; });
    advance(Drawer::kAnimationMs / 2);
    container->hideLeftViewAnimated(true, [&] { done << "second hide"; });
    container->hideLeftViewAnimated(true);
    advance(Drawer::kAnimationMs / 2);
    EXPECT_TRUE(done.isEmpty());
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(done, (QStringList{"first hide", "second hide"}));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(menu->disappeared, 1);

    done.clear();
    container->showLeftViewAnimated(true, [&] { done << "show"; });
    advance(Drawer::kAnimationMs / 2);
    container->hideLeftViewAnimated(true, [&] { done << "hide"; });
    EXPECT_EQ(done, QStringList{"show"});
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(done, (QStringList{"show", "hide"}));
    EXPECT_FALSE(container->isLeftViewVisible());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(menu->appeared, 2);
    EXPECT_EQ(menu->disappeared, 2);
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(done.size(), 2);
}

TEST_F(SideMenuTest, ADisabledMenuNeitherShowsNorFollowsADrag)
{
    open()->setLeftViewEnabled(false);
    container->showLeftViewAnimated(false);
    advance(0);
    EXPECT_FALSE(container->isLeftViewVisible());
    EXPECT_FALSE(testsupport::findIn<QWidget>(container, "sideMenuEdge")->isVisible());
    EXPECT_EQ(willShow, 0);
    container->setLeftViewEnabled(true);
    container->showLeftViewAnimated(false);
    advance(0);
    EXPECT_TRUE(container->isLeftViewVisible());
}

TEST_F(SideMenuTest, DragFromTheLeftEdgeOpensAndADragOrTapOnTheRootCloses)
{
    open()->setLeftViewWidth(250);
    auto* edge = testsupport::findIn<QWidget>(container, "sideMenuEdge");
    drag(edge, 5, 60);  // not far enough: back
    EXPECT_FALSE(container->isLeftViewVisible());
    drag(edge, 5, 200);
    EXPECT_TRUE(container->isLeftViewVisible());
    EXPECT_EQ(panel()->x(), 0);
    EXPECT_EQ(willShow, 2);
    auto* cover = testsupport::findIn<QWidget>(container, "sideMenuCover");
    EXPECT_TRUE(cover->isVisible());
    drag(cover, 300, 100);
    EXPECT_FALSE(container->isLeftViewVisible());
    container->showLeftViewAnimated(false);
    advance(0);
    QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(320, 400));
    advance(Drawer::kAnimationMs);
    EXPECT_FALSE(container->isLeftViewVisible());
}

// A menu dragged shut lies at its closed place with its shadow cast over the window's left edge
// until the drag ends; once it is put away, the window shows the root there as the root draws
// itself, with no shadow left behind.
TEST_F(SideMenuTest, AMenuDraggedShutLeavesNoShadowDownTheLeftEdge)
{
    open()->setLeftViewWidth(250);
    // The root's screen fills its ground as the app's screens do: an opaque widget, which Qt
    // leaves as it was when only its parent is asked to draw again.
    auto* ground = new QWidget(container->rootViewController());
    ground->setAutoFillBackground(true);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, QColor(0xf2, 0xf3, 0xf7));
    ground->setPalette(palette);
    ground->setGeometry(container->rootViewController()->rect());
    ground->show();
    container->showLeftViewAnimated(false);
    advance(0);
    auto* cover = testsupport::findIn<QWidget>(container, "sideMenuCover");
    const int y = cover->height() / 2;
    QTest::mousePress(cover, Qt::LeftButton, {}, QPoint(300, y));
    QTest::mouseMove(cover, QPoint(20, y));  // past the menu's width: it stops at its closed place
    processEvents();
    ASSERT_EQ(panel()->x(), -250);
    const QRect edge(0, 0, 32, window()->height());
    const auto leftEdge = [&](const QImage& image) { return image.copy(edge).convertToFormat(QImage::Format_RGB32); };
    // What the window shows, as its repaints left it, and what the window draws afresh.
    const auto shown = [&] { return leftEdge(window()->screen()->grabWindow(window()->winId()).toImage()); };
    const auto drawn = [&] { return leftEdge(window()->grab().toImage()); };
    const QImage whileDragged = shown();
    QTest::mouseRelease(cover, Qt::LeftButton, {}, QPoint(20, y));
    processEvents();  // the window draws before the slide's end, the menu still at its closed place
    advance(Drawer::kAnimationMs);
    ASSERT_FALSE(panel()->isVisible());
    ASSERT_NE(whileDragged, drawn()) << "the shadow of the menu at its closed place fell on the window's edge";
    EXPECT_TRUE(shown() == drawn()) << "the window keeps a strip of the menu's shadow down its left edge";
}

TEST_F(SideMenuTest, ScreensInsideFindTheirContainer)
{
    open();
    EXPECT_EQ(Drawer::containerOf(container->rootViewController()), container);
    EXPECT_EQ(Drawer::containerOf(container->leftViewController()), container);
    EXPECT_EQ(Drawer::containerOf(container), nullptr);
}

TEST_F(SideMenuTest, ShellContainerTakesTheMenuFromItsSlotAndIsTwoThirdsWideUndimmedWithoutRightView)
{
    platform::ui::ScreenFactory::shared().registerScreen(ContainerSideMenuController::kMenuStoryboard,
                                                         ContainerSideMenuController::kMenuIdentifier,
                                                         [] { return new TestMenu; });
    auto* root = new ViewController;
    open(new ContainerSideMenuController(root));
    ASSERT_TRUE(container->leftViewController());
    EXPECT_EQ(container->leftViewController()->objectName(), "testMenu");
    EXPECT_DOUBLE_EQ(container->leftViewWidth(), 250.0);
    EXPECT_EQ(container->rootViewCoverColorForLeftView().alpha(), 0);
    EXPECT_FALSE(container->isRightViewEnabled());
    EXPECT_EQ(container->rootViewController(), root);
    container->showLeftViewAnimated(true);
    advance(Drawer::kAnimationMs);
    EXPECT_TRUE(root->isVisible());
}

TEST_F(SideMenuTest, ShellScreensFindTheShellContainerAndDriveTheDrawerThroughIt)
{
    auto* root = new ViewController;
    auto* shell = new ContainerSideMenuController(root);
    open(shell);
    shell->setLeftViewController(new TestMenu);
    ::SideMenuContainer* found = ::SideMenuContainer::of(root);
    ASSERT_EQ(found, static_cast<::SideMenuContainer*>(shell));
    EXPECT_EQ(found->centerViewController(), root);
    found->showLeftViewAnimated();
    EXPECT_EQ(willShow, 1);  // the shell's notice is the drawer's own
    advance(Drawer::kAnimationMs);
    EXPECT_TRUE(shell->isLeftViewVisible());
    int hidden = 0;
    found->hideLeftViewAnimated([&] { ++hidden; });
    advance(Drawer::kAnimationMs);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(shell->isLeftViewVisible());
    found->setLeftViewEnabled(false);
    EXPECT_FALSE(shell->isLeftViewEnabled());
}

TEST_F(SideMenuTest, ShellContainerMenuWidthFollowsTheScreenWithoutRounding)
{
    platform::Screen::main().setSize(QSize(320, 568));
    ContainerSideMenuController narrow(new ViewController);
    narrow.loadViewIfNeeded();
    EXPECT_NEAR(narrow.leftViewWidth(), 213.3333, 0.001);
    EXPECT_TRUE(narrow.leftViewController());  // the side menu the app registers at start
}

}  // namespace
