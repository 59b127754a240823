// Every screen a route opens is registered at start, or is on the one list of screens not built
// yet; and a screen on that list leaves it once it is registered.
#include "app/storyboards.h"
#include "platform/ui/screen_factory.h"
#include "screens/shell/route_targets.h"

#include <gtest/gtest.h>

namespace {

QString named(const ScreenIdentifier& screen)
{
    return screen.storyboard + QLatin1Char('/') + screen.identifier;
}

bool listed(const QList<ScreenIdentifier>& list, const ScreenIdentifier& screen)
{
    for (const ScreenIdentifier& entry : list)
        if (entry.storyboard == screen.storyboard && entry.identifier == screen.identifier)
            return true;
    return false;
}

TEST(RouteTargets, EveryTargetIsRegisteredAtStartOrListedAsNotBuilt)
{
    AppStoryboards::registerAll();
    const auto& factory = platform::ui::ScreenFactory::shared();
    for (const ScreenIdentifier& screen : RouteTargets::all()) {
        const bool registered = factory.contains(screen.storyboard, screen.identifier);
        const bool notBuilt = listed(RouteTargets::notBuiltYet(), screen);
        EXPECT_TRUE(registered || notBuilt) << named(screen).toStdString() << " is neither registered nor listed";
        EXPECT_FALSE(registered && notBuilt)
            << named(screen).toStdString() << " is registered: take it off the list of screens not built yet";
    }
}

}  // namespace
