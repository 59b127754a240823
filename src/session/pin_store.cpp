/*
 * Keeps the PIN as a hash under one secure-store key and the count of wrong entries and the end of
 * a wait in the preferences. Both matches and checkPin first require a stored hash, so a PIN still
 * kept as digits matches nothing until migrateToHash has run. Neither check touches the count or
 * looks at the wait: the caller has to use recordFailedAttempt, startWait, remainingWaitMs and
 * resetFailedAttempts around them.
 */
#include "session/pin_store.h"

#include "platform/clock.h"
#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>

#include <sodium.h>

namespace {

QString storedValue()
{
    return platform::SecureStore::standard().stringForKey(kUserPrefKeyPin).value_or(QString());
}

// Whether `secret` matches `hashed` (crypto_pwhash_str); safe on any thread.
bool verify(const QByteArray& hashed, const QByteArray& secret)
{
    return crypto_pwhash_str_verify(hashed.constData(), secret.constData(), quint64(secret.size())) == 0;
}

}  // namespace

bool PinStore::isHash(const QString& stored)
{
    // The prefix is "$argon2id$", which a PIN made of digits cannot start with; that is how the
    // two stored forms are told apart.
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool PinStore::hasPin()
{
    return !storedValue().isEmpty();
}

bool PinStore::setPin(const QString& pin)
{
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure.
    if (sodium_init() < 0 || pin.isEmpty())
        return false;
    const QByteArray secret = pin.toUtf8();
    char hashed[crypto_pwhash_STRBYTES];
    // Fails mostly when the memory for hashing cannot be had. Nothing has been written by then, so
    // an earlier PIN stays in force.
    if (crypto_pwhash_str(hashed, secret.constData(), quint64(secret.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    return platform::SecureStore::standard().setString(QString::fromLatin1(hashed), kUserPrefKeyPin);
}

bool PinStore::matches(const QString& pin)
{
    const QString stored = storedValue();
    if (stored.isEmpty() || pin.isEmpty() || !isHash(stored) || sodium_init() < 0)
        return false;
    return verify(stored.toLatin1(), pin.toUtf8());
}

void PinStore::checkPin(const QString& pin, std::function<void(bool matches)> answer)
{
    // The store is read here, on the main thread; the pool thread only hashes.
    const QString stored = storedValue();
    // sodium_init runs here so that the library is ready before the pool thread uses it. A PIN
    // that cannot be checked still goes through the pool and is answered with false, so the answer
    // does not arrive inside this call.
    const bool checkable = !stored.isEmpty() && !pin.isEmpty() && isHash(stored) && sodium_init() >= 0;
    const QByteArray hashed = stored.toLatin1();
    const QByteArray secret = checkable ? pin.toUtf8() : QByteArray();
    QThreadPool::globalInstance()->start([checkable, hashed, secret, answer = std::move(answer)]() mutable {
        const bool matches = checkable && verify(hashed, secret);
        // The application waits for the pool's work before it goes; once it is going, the answer
        // has nobody to go to.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app,
                [matches, answer = std::move(answer)] {
                    if (answer)
                        answer(matches);
                },
                Qt::QueuedConnection);
        }
    });
}

void PinStore::removePin()
{
    platform::SecureStore::standard().remove(kUserPrefKeyPin);
}

bool PinStore::migrateToHash()
{
    const QString stored = storedValue();
    // Makes the step repeatable: a stored "1234" is hashed on the first run, and the next run
    // finds the prefix and changes nothing.
    if (stored.isEmpty() || isHash(stored))
        return false;
    return setPin(stored);
}

int PinStore::failedAttempts()
{
    return int(platform::UserDefaults::standard().integerForKey(QString::fromLatin1(kFailedAttemptsKey)));
}

int PinStore::recordFailedAttempt()
{
    // With 4 stored this stores and returns 5, which the caller can compare directly with
    // kAttemptsBeforeWait.
    const int count = failedAttempts() + 1;
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(count, QString::fromLatin1(kFailedAttemptsKey));
    defaults.synchronize();
    return count;
}

void PinStore::resetFailedAttempts()
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.removeObjectForKey(QString::fromLatin1(kFailedAttemptsKey));
    defaults.removeObjectForKey(QString::fromLatin1(kWaitUntilKey));
    defaults.synchronize();
}

void PinStore::startWait()
{
    auto& defaults = platform::UserDefaults::standard();
    // Stores the moment the wait ends, not its length, so time spent with the app closed counts
    // towards it.
    defaults.setObject(platform::Clock::now().toMSecsSinceEpoch() + kWaitSeconds * 1000, QString::fromLatin1(kWaitUntilKey));
    defaults.synchronize();
}

qint64 PinStore::remainingWaitMs()
{
    const qint64 until = platform::UserDefaults::standard().integerForKey(QString::fromLatin1(kWaitUntilKey));
    if (until <= 0)
        return 0;
    // With an end at 100000, a clock at 88000 leaves 12000 and one at 105000 leaves 0. If the
    // clock was set back to 20000, the difference of 80000 is cut to 30000.
    return std::clamp<qint64>(until - platform::Clock::now().toMSecsSinceEpoch(), 0, kWaitSeconds * 1000);
}
