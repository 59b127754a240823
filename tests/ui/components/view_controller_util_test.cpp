// The topmost screen, and trimming and unwinding navigation stacks by class.
#include "components/view_controller_util.h"
#include "kit_screen_fixture.h"

namespace {

// Builds navigation stacks from small screen classes and checks the search for the topmost screen,
// unwinding to a class, looking below the top and taking a screen out. The fixture supplies the
// navigation stack with screen as its root; the tests refill it and read it back through stack().
// Classes are matched by Qt meta-object, so each screen class needs Q_OBJECT: without it
// staticMetaObject would be the base's and the classes could not be told apart.
class ListScreen : public platform::ui::ViewController {
    Q_OBJECT
};
class DetailScreen : public platform::ui::ViewController {
    Q_OBJECT
};
// Derives from DetailScreen so that a search for DetailScreen matches this class too.
class EditScreen : public DetailScreen {
    Q_OBJECT
};

class ViewControllerUtilUi : public KitScreenTest {
protected:
    QList<platform::ui::ViewController*> stack() const { return navigation->viewControllers(); }
};

}  // namespace

TEST_F(ViewControllerUtilUi, TheTopmostScreenFollowsPresentationsOnly)
{
    // With nothing presented, the answer is the navigation stack and not the screen it shows.
    EXPECT_EQ(ViewControllerUtil::getTopmostViewController(), navigation);
    auto* modal = new LKNavigationViewController(new ListScreen);
    screen->presentViewController(modal, false);
    EXPECT_EQ(ViewControllerUtil::getTopmostViewController(), modal);  // the stack itself, not its screen
    EXPECT_TRUE(ViewControllerUtil::isTopmostViewController(modal));
    EXPECT_FALSE(ViewControllerUtil::isTopmostViewController(navigation));
    EXPECT_FALSE(ViewControllerUtil::isTopmostViewController(nullptr));
}

TEST_F(ViewControllerUtilUi, UnwindingToTheNearestScreenOfAClass)
{
    auto* list = new ListScreen;
    auto* detail = new DetailScreen;
    auto* edit = new EditScreen;
    navigation->setViewControllers({screen, list, detail, edit});

    // The top's own class (a subclass counts): nothing changes.
    UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(edit, DetailScreen::staticMetaObject);
    // edit is a DetailScreen by inheritance, so the search ends at the top and detail, one below,
    // is not unwound to.
    EXPECT_EQ(stack().size(), 4);

    UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(edit, ListScreen::staticMetaObject);
    EXPECT_EQ(stack(), (QList<platform::ui::ViewController*>{screen, list}));

    // A class that is nowhere in the stack: back to the root.
    auto* other = new DetailScreen;
    // A fresh screen is pushed as the starting point, because edit has left the stack.
    navigation->pushViewController(other, false);
    // The stack is now screen, list, other. A DetailScreen does not count as an EditScreen, since
    // matching runs from subclass to base and not the other way.
    UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(other, EditScreen::staticMetaObject);
    EXPECT_EQ(stack(), (QList<platform::ui::ViewController*>{screen}));
}

TEST_F(ViewControllerUtilUi, FindingAScreenBelowTheTop)
{
    // Every screen is a ViewController, so null can only mean that the top was skipped.
    EXPECT_EQ(UIViewControllerExt::getFirstViewControllerOccurenceWithClass(screen, platform::ui::ViewController::staticMetaObject),
              nullptr);  // a stack of one: the top is never the answer
    EXPECT_FALSE(UIViewControllerExt::retrieveFirstLazyViewControllerOccurenceWithClass(
                     screen, platform::ui::ViewController::staticMetaObject)
                     .has_value());

    auto* list = new ListScreen;
    auto* detail = new DetailScreen;
    auto* edit = new EditScreen;
    navigation->setViewControllers({screen, list, detail, edit});
    // edit would match as well but is passed over as the top, unlike in
    // popUntilFirstViewControllerOccurenceWithClass, where the top counts.
    EXPECT_EQ(UIViewControllerExt::getFirstViewControllerOccurenceWithClass(edit, DetailScreen::staticMetaObject),
              detail);
    EXPECT_EQ(UIViewControllerExt::getFirstViewControllerOccurenceWithClass(edit, ListScreen::staticMetaObject), list);

    const auto lazy = UIViewControllerExt::retrieveFirstLazyViewControllerOccurenceWithClass(edit,
                                                                                           ListScreen::staticMetaObject);
    ASSERT_TRUE(lazy.has_value());
    EXPECT_EQ(lazy->controllerObject(), list);
    // Finding and popping are separate calls; this one takes detail and edit off and leaves list
    // on top.
    lazy->popToViewController();
    EXPECT_EQ(stack(), (QList<platform::ui::ViewController*>{screen, list}));
}

TEST_F(ViewControllerUtilUi, ALeavingScreenTakesItselfOutOfTheStack)
{
    auto* list = new ListScreen;
    auto* form = new EditScreen;
    navigation->setViewControllers({screen, list, form});
    // Taken from the middle first and then, below, from the top: the remaining screens keep their
    // order.
    UIViewControllerExt::removeFromViewControllerStack(list);
    EXPECT_EQ(stack(), (QList<platform::ui::ViewController*>{screen, form}));
    UIViewControllerExt::removeFromViewControllerStack(form);
    EXPECT_EQ(stack(), (QList<platform::ui::ViewController*>{screen}));
    EXPECT_EQ(navigation->topViewController(), screen);

    // Lives on the test's own stack and is never handed to a navigation stack, so nothing else may
    // delete it.
    platform::ui::ViewController loose;  // in no stack: nothing happens
    UIViewControllerExt::removeFromViewControllerStack(&loose);
    UIViewControllerExt::popUntilFirstViewControllerOccurenceWithClass(&loose, ListScreen::staticMetaObject);
    EXPECT_EQ(stack().size(), 1);
}

#include "view_controller_util_test.moc"
