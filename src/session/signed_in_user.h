#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class User;

// The signed-in user as the access rules ask for it, for every row of a list: read from the
// store once and kept until the session may have changed, that is until the object store commits
// a write or reopens, or the preferences change (sign-in and a company switch store a new user,
// sign-out deletes it, a new data folder reloads both). The role texts are split once per text.
// Main thread only.
namespace SignedInUser {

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
