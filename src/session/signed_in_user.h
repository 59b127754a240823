#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class User;

// The signed-in user as the access rules ask for it, for every row of a list: read from the
// store once and kept until the session may have changed, that is until the object store commits
// a write or reopens, or the preferences change (sign-in and a company switch store a new user,
// sign-out deletes it, a new data folder reloads both). The role texts are split once per text.
// Main thread only.
namespace SignedInUser {

// What the kept values are compared with: the store's committed writes and generation, and the
// preferences' revision.
struct Revision {
    quint64 committedWrites = 0;
    quint64 storeGeneration = 0;
    quint64 preferences = 0;
    friend bool operator==(const Revision&, const Revision&) = default;
};
Revision revision();

// The stored user, or null when nobody is signed in.
std::shared_ptr<User> user();

// The user's role texts without the empty ones, as stored and lower-cased; both empty when
// nobody is signed in.
struct Roles {
    QStringList asStored;
    QStringList lowerCased;
};
const Roles& roles();

}  // namespace SignedInUser
