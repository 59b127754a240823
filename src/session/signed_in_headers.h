#pragma once

#include <QString>

// The signed-in session's values that the requests sent for the signed-in user carry, kept in
// memory so that a request reads neither the object store nor the preferences.
//
// They are read again after any change that can touch them: a committed write of the object
// store (sign-in and company switch store a new user, sign-out and forced sign-out delete it)
// and a change of the preferences (the request checksum is stored at sign-in and removed at
// sign-out; a new data folder reloads them). Main thread only.
class SignedInHeaders {
public:
    QString token;     // the stored user's session token; "" when nobody is signed in
    QString checksum;  // the request checksum stored at sign-in; "" when none is stored

    static const SignedInHeaders& current();
};
