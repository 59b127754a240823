#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <utility>

namespace platform::ui {

class ViewController;

// Makes screens from their identifiers (storyboard name and screen identifier).
class ScreenFactory {
public:
    using Creator = std::function<ViewController*()>;

    static ScreenFactory& shared();

    void registerScreen(const QString& storyboard, const QString& identifier, Creator creator);
    bool contains(const QString& storyboard, const QString& identifier) const;
    // A new screen with its identifier set, or null for an unknown identifier.
    ViewController* instantiate(const QString& storyboard, const QString& identifier) const;
    // A new screen of class T, or null when none is registered there or the one registered is
    // of another class (it is then deleted). T's own header must be included where this is used.
    template <class T>
    T* make(const QString& storyboard, const QString& identifier) const
    {
        ViewController* screen = instantiate(storyboard, identifier);
        T* typed = qobject_cast<T*>(screen);
        if (!typed)
            discard(screen);
        return typed;
    }

    // Every registration as it stands, and putting such a set back whole (what was registered
    // since is gone; a storyboard's load registers its screens again).
    using Registrations = QHash<QString, Creator>;
    Registrations registrations() const { return creators_; }
    void restoreRegistrations(Registrations registrations) { creators_ = std::move(registrations); }

private:
    // Deletes a screen made for a caller that wanted another class (here, where its class is known).
    static void discard(ViewController* screen);

    static QString keyFor(const QString& storyboard, const QString& identifier);
    QHash<QString, Creator> creators_;
};

}  // namespace platform::ui
