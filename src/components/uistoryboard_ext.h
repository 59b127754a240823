#pragma once

#include "platform/ui/screen_factory.h"
#include "platform/ui/view_controller.h"

#include <QString>

namespace UIStoryboardExt {

// The screen of `storyboard` kept under `identifier`, or under the class name of T when no
// identifier is given, as a T; null when the storyboard has no such screen or it is no T.
template <class T>
T* instantiateViewController(const QString& storyboard, const QString& identifier = QString())
{
    const QString name = identifier.isEmpty() ? QString::fromLatin1(T::staticMetaObject.className()) : identifier;
    platform::ui::ViewController* screen = platform::ui::ScreenFactory::shared().instantiate(storyboard, name);
    T* typed = qobject_cast<T*>(screen);
    if (screen && !typed)
        delete screen;
    return typed;
}

}  // namespace UIStoryboardExt
