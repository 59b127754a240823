// The root screen offscreen: push, pop, present and dismiss with the lifecycle calls.
#include "platform/ui/navigation_controller.h"
#include "platform/ui/screen_factory.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// One list for all screens, so that it records how the calls of two screens interleave and not
// just the order within one.
QStringList journal;

// Writes each lifecycle call to the journal as name.call, for example "detail.willAppear". The
// animated flag is left out, so the expected lists are the same for animated and plain
// transitions.
class RecordingScreen : public ViewController {
public:
    explicit RecordingScreen(const QString& name) : name_(name) { setTitle(name); }

protected:
    void viewDidLoad() override { journal << name_ + ".didLoad"; }
    void viewWillAppear(bool) override { journal << name_ + ".willAppear"; }
    void viewDidAppear(bool) override { journal << name_ + ".didAppear"; }
    void viewWillDisappear(bool) override { journal << name_ + ".willDisappear"; }
    void viewDidDisappear(bool) override { journal << name_ + ".didDisappear"; }

private:
    QString name_;
};

// Each test starts with a shown window whose navigation controller holds one screen, "root". The
// appearance calls of that screen are already in the journal, so tests that look at later calls
// clear it first.
class NavigationUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The journal outlives the fixture, so entries of the previous test must go before the
        // first screen is made.
        journal.clear();
        root = new RecordingScreen("root");
        nav = new NavigationController(root);
        window.setRootViewController(nav);
        window.resize(390, 844);
        window.show();
    }

    Window window;
    // Plain pointers for the tests to use; the fixture itself deletes neither the screen nor the
    // controller.
    RecordingScreen* root = nullptr;
    NavigationController* nav = nullptr;
};

}  // namespace

TEST_F(NavigationUi, RootAppearsWhenTheWindowIsShown)
{
    // Nothing runs the event loop between show() and this check, so the root has to load and
    // appear within the calls of SetUp.
    EXPECT_EQ(journal, (QStringList{"root.didLoad", "root.willAppear", "root.didAppear"}));
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "root");
    EXPECT_FALSE(nav->navigationBar()->backButton()->isVisible());
}

TEST_F(NavigationUi, PushAndPopCallTheLifecycleAndUpdateTheBar)
{
    journal.clear();
    auto* detail = new RecordingScreen("detail");
    nav->pushViewController(detail);
    // The outgoing screen is told first, and the new one loads only after that. Both "will" calls
    // come before either "did" call, and the outgoing screen's "did" comes first. The list is read
    // right after the push, so the whole sequence must be over when the push returns.
    EXPECT_EQ(journal, (QStringList{"root.willDisappear", "detail.didLoad", "detail.willAppear", "root.didDisappear",
                                    "detail.didAppear"}));
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_EQ(detail->navigationController(), nav);
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "detail");
    ASSERT_TRUE(nav->navigationBar()->backButton()->isVisible());
    EXPECT_TRUE(nav->navigationBar()->backButton()->text().contains("root"));

    journal.clear();
    QTest::mouseClick(nav->navigationBar()->backButton(), Qt::LeftButton);  // the bar's back button pops
    // The same order as for a push with the roles swapped, but without root.didLoad: a screen
    // loads once and only appears again.
    EXPECT_EQ(journal, (QStringList{"detail.willDisappear", "root.willAppear", "detail.didDisappear", "root.didAppear"}));
    EXPECT_EQ(nav->topViewController(), root);
    // With a single screen left there is nothing to pop, so the call returns null and leaves the
    // stack alone.
    EXPECT_EQ(nav->popViewController(), nullptr);  // the root stays
}

TEST_F(NavigationUi, ATitleViewStandsInTheTitlesPlaceWhileItsScreenIsOnTop)
{
    NavigationBar* bar = nav->navigationBar();
    auto* view = new QLabel("two lines\nof title");
    root->setTitleView(view);
    // Runs the pending events before the title view's visibility and position are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->titleWidget(), view);
    EXPECT_EQ(view->parentWidget(), bar);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(bar->titleLabel()->isVisible());
    // The tolerance covers integer rounding: for a bar 390 wide the middle is 195, and 194 to 196
    // pass.
    EXPECT_NEAR(view->geometry().center().x(), bar->width() / 2, 1) << "between the bar's empty sides";

    auto* detail = new RecordingScreen("detail");
    nav->pushViewController(detail, false);
    // The new top screen has no title view, so the bar falls back to its label. The root's view is
    // only hidden, not deleted, because it returns after the pop.
    EXPECT_EQ(bar->titleWidget(), nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(bar->titleLabel()->isVisible());
    EXPECT_EQ(bar->titleLabel()->text(), "detail");
    EXPECT_TRUE(bar->backButton()->text().contains("root")) << "the title still names the screen";

    nav->popViewController(false);
    EXPECT_EQ(bar->titleWidget(), view);
    EXPECT_TRUE(view->isVisible());

    // A popped screen's title view goes with it.
    auto* report = new RecordingScreen("report");
    // A QPointer becomes null when its widget is destroyed, so the test can ask about the widget
    // later without touching a deleted object.
    QPointer<QWidget> reportTitle = new QLabel("name\ndate");
    report->setTitleView(reportTitle);
    nav->pushViewController(report, false);
    EXPECT_EQ(bar->titleWidget(), reportTitle.data());
    nav->popViewController(false);
    EXPECT_EQ(bar->titleWidget(), view);
    // Widgets given to deleteLater() are destroyed only when their DeferredDelete event is
    // delivered, and processEvents() called outside a running event loop does not deliver it.
    // Sending that event type explicitly, to all receivers, does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(reportTitle.isNull());

    // Null takes the title view away while its screen is on top, and the label must return at
    // once, without another push or pop.
    root->setTitleView(nullptr);
    EXPECT_EQ(bar->titleWidget(), nullptr);
    EXPECT_TRUE(bar->titleLabel()->isVisible());
    EXPECT_EQ(bar->titleLabel()->text(), "root");
}

// Each of a screen's bar widgets is shown by the bar while the screen is on top and goes with the
// screen once it is popped; one replaced goes at once.
TEST_F(NavigationUi, BarWidgetsGoWithTheirScreenOrWhenReplaced)
{
    // The three setters share one signature, so a table of member function pointers runs the same
    // steps for each slot.
    const struct {
        const char* name;
        void (ViewController::*set)(QWidget*);
    } slots[] = {
        {"left", &ViewController::setLeftBarWidget},
        {"right", &ViewController::setRightBarWidget},
        {"title", &ViewController::setTitleView},
    };
    NavigationBar* bar = nav->navigationBar();
    for (const auto& slot : slots) {
        SCOPED_TRACE(slot.name);
        auto* detail = new RecordingScreen("detail");
        QPointer<QWidget> first = new QToolButton;
        QPointer<QWidget> second = new QToolButton;
        (detail->*slot.set)(first);
        nav->pushViewController(detail, false);
        EXPECT_EQ(first->parentWidget(), bar);
        EXPECT_TRUE(first->isVisible());

        (detail->*slot.set)(second);
        // Delivered while the screen is still on top, which shows that replacing a widget is
        // enough to delete it, without waiting for the pop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull()) << "the widget replaced";
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_FALSE(second.isNull());
        EXPECT_TRUE(second->isVisible());

        nav->popViewController(false);
        // Back at the root there is nothing to return to. isHidden() asks about the button's own
        // state, regardless of whether its ancestors are visible.
        EXPECT_TRUE(bar->backButton()->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(second.isNull()) << "the widget of the popped screen";
    }
    // The root's left widget goes with the window, its screen and its bar at the end of the test.
    root->setLeftBarWidget(new QToolButton);
}

TEST_F(NavigationUi, PresentAndDismissCoverTheWholeWindow)
{
    journal.clear();
    auto* sheet = new RecordingScreen("sheet");
    root->presentViewController(sheet, false);
    // Presenting gives the same order of calls as a push, with the sheet as the incoming screen.
    EXPECT_EQ(journal, (QStringList{"root.willDisappear", "sheet.didLoad", "sheet.willAppear", "root.didDisappear",
                                    "sheet.didAppear"}));
    EXPECT_EQ(window.topViewController(), sheet);
    EXPECT_EQ(root->presentedViewController(), sheet);
    EXPECT_EQ(sheet->presentingViewController(), root);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(root->isVisible());

    journal.clear();
    sheet->dismissViewController(false);
    EXPECT_EQ(journal, (QStringList{"sheet.willDisappear", "root.willAppear", "sheet.didDisappear", "root.didAppear"}));
    // The window names the navigation controller here and not the root inside it:
    // topViewController() of the window does not look into the container's stack.
    EXPECT_EQ(window.topViewController(), nav);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(NavigationUi, ScreensComeFromTheFactoryByIdentifier)
{
    // The factory is shared by the process and this entry is not removed, so it stays registered
    // for tests that run later.
    ScreenFactory::shared().registerScreen("Main", "DetailController", [] { return new RecordingScreen("made"); });
    ViewController* made = ScreenFactory::shared().instantiate("Main", "DetailController");
    ASSERT_NE(made, nullptr);
    // The maker passes only a name to the screen, so the identifier must have been set by the
    // factory.
    EXPECT_EQ(made->storyboardIdentifier(), "DetailController");
    // An unknown identifier gives null instead of a default screen, so callers have to check the
    // result.
    EXPECT_EQ(ScreenFactory::shared().instantiate("Main", "Unknown"), nullptr);
    nav->pushViewController(made);
    EXPECT_EQ(nav->viewControllers().size(), 2);
}
