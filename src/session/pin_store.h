#pragma once

#include <QString>

#include <functional>

// The app lock's PIN as it is kept: never the digits themselves, but a salted slow hash of
// them (libsodium's crypto_pwhash_str, Argon2id) sealed in the secure store under "pinPref".
// A PIN is checked by hashing what was typed against the stored hash.
//
// The wrong entries in a row are counted in the preferences, so that closing the app does not
// start the count again: 5 make the next entry wait 30 seconds, 10 end the session. The end of a
// wait is kept there too (on the app clock, platform::Clock), so that a new run waits as well.
class PinStore {
public:
    static constexpr int kAttemptsBeforeWait = 5;
    static constexpr int kWaitSeconds = 30;
    static constexpr int kAttemptsBeforeSignOut = 10;
    static constexpr const char* kFailedAttemptsKey = "pinFailedAttemptsPref";
    static constexpr const char* kWaitUntilKey = "pinWaitUntilPref";

    // A PIN is set (a non-empty entry under "pinPref").
    static bool hasPin();
    // Keeps the hash of `pin`; false when it could not be made or stored.
    static bool setPin(const QString& pin);
    // Whether `pin` is the PIN that was set; false when none is.
    static bool matches(const QString& pin);
    // The same check without holding up the main thread (the hash is slow on purpose, about a
    // second): it runs on a pool thread, the only work of the app that leaves the main thread,
    // and `answer` gets the result on the main thread. Callers guard `answer` by their lifetime.
    static void checkPin(const QString& pin, std::function<void(bool matches)> answer);
    static void removePin();

    // The launch's step: a PIN that an older release kept as its digits (sealed or not) is
    // replaced by its hash. True when something changed.
    static bool migrateToHash();
    static bool isHash(const QString& stored);

    static int failedAttempts();
    // Counts one more wrong entry and answers the count.
    static int recordFailedAttempt();
    // Forgets the count and the wait.
    static void resetFailedAttempts();

    // Starts a wait of kWaitSeconds from now.
    static void startWait();
    // What is left of the wait started last, in this run or an earlier one, in milliseconds; 0
    // when none is left. Never more than kWaitSeconds, whatever the clock did since.
    static qint64 remainingWaitMs();
};
