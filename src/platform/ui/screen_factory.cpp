/*
 * Looks up screen creators in one table keyed by storyboard and identifier, shared by the whole
 * program, and runs them on request.
 */
#include "platform/ui/screen_factory.h"

#include "platform/ui/view_controller.h"

namespace platform::ui {

ScreenFactory& ScreenFactory::shared()
{
    static ScreenFactory factory;
    return factory;
}

// The screen "Login" of the storyboard "Main" is kept under "Main/Login".
QString ScreenFactory::keyFor(const QString& storyboard, const QString& identifier)
{
    return storyboard + QLatin1Char('/') + identifier;
}

void ScreenFactory::registerScreen(const QString& storyboard, const QString& identifier, Creator creator)
{
    creators_.insert(keyFor(storyboard, identifier), std::move(creator));
}

bool ScreenFactory::contains(const QString& storyboard, const QString& identifier) const
{
    return creators_.contains(keyFor(storyboard, identifier));
}

// Accepts null, which make() passes on when instantiate() found no screen.
void ScreenFactory::discard(ViewController* screen)
{
    delete screen;
}

ViewController* ScreenFactory::instantiate(const QString& storyboard, const QString& identifier) const
{
    const auto it = creators_.constFind(keyFor(storyboard, identifier));
    // An empty creator is treated like a missing one, since calling an empty std::function would
    // throw.
    if (it == creators_.constEnd() || !*it) {
        qWarning("ScreenFactory: no screen %s in %s", qPrintable(identifier), qPrintable(storyboard));
        return nullptr;
    }
    ViewController* controller = (*it)();
    if (controller)
        controller->setStoryboardIdentifier(identifier);
    return controller;
}

}  // namespace platform::ui
