#include "session/pin_store.h"

#include "platform/secure_store.h"
#include "platform/user_defaults.h"
#include "utils/preference_keys.h"

#include <QByteArray>

#include <sodium.h>

namespace {

QString storedValue()
{
    return platform::SecureStore::standard().stringForKey(kUserPrefKeyPin).value_or(QString());
}

}  // namespace

bool PinStore::isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool PinStore::hasPin()
{
    return !storedValue().isEmpty();
}

bool PinStore::setPin(const QString& pin)
{
    if (sodium_init() < 0 || pin.isEmpty())
        return false;
    const QByteArray secret = pin.toUtf8();
    char hashed[crypto_pwhash_STRBYTES];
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
    const QByteArray hashed = stored.toLatin1();
    const QByteArray secret = pin.toUtf8();
    return crypto_pwhash_str_verify(hashed.constData(), secret.constData(), quint64(secret.size())) == 0;
}

void PinStore::removePin()
{
    platform::SecureStore::standard().remove(kUserPrefKeyPin);
}

bool PinStore::migrateToHash()
{
    const QString stored = storedValue();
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
    defaults.synchronize();
}
