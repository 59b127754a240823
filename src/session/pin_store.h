#pragma once

#include <QString>

// The app lock's PIN as it is kept: never the digits themselves, but a salted slow hash of
// them (libsodium's crypto_pwhash_str, Argon2id) sealed in the secure store under "pinPref".
// A PIN is checked by hashing what was typed against the stored hash.
//
// The wrong entries in a row are counted in the preferences, so that closing the app does not
// start the count again: 5 make the next entry wait 30 seconds, 10 end the session.
class PinStore {
public:
    static constexpr int kAttemptsBeforeWait = 5;
    static constexpr int kWaitSeconds = 30;
    static constexpr int kAttemptsBeforeSignOut = 10;
    static constexpr const char* kFailedAttemptsKey = "pinFailedAttemptsPref";

    // A PIN is set (a non-empty entry under "pinPref").
    static bool hasPin();
    // Keeps the hash of `pin`; false when it could not be made or stored.
    static bool setPin(const QString& pin);
    // Whether `pin` is the PIN that was set; false when none is.
    static bool matches(const QString& pin);
    static void removePin();

    // The launch's step: a PIN that an older release kept as its digits (sealed or not) is
    // replaced by its hash. True when something changed.
    static bool migrateToHash();
    static bool isHash(const QString& stored);

    static int failedAttempts();
    // Counts one more wrong entry and answers the count.
    static int recordFailedAttempt();
    static void resetFailedAttempts();
};
