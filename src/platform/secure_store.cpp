/*
 * Seals strings with a secret-key cipher and keeps the sealed text in the user defaults. setSecret
 * has to succeed first: it hashes the caller's secret together with this installation's random key
 * file into the key that seal and open use, and until then both give nothing. Text marked "v2:" is
 * the current form; unmarked base64 is the older form, which open refuses and resealed converts.
 * lock wipes the keys and closes the store again.
 */
#include "platform/secure_store.h"

#include "platform/app_paths.h"
#include "platform/user_defaults.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <cstring>

static_assert(crypto_secretbox_KEYBYTES == 32, "the key size of the secret box");
static_assert(crypto_generichash_KEYBYTES_MAX >= 32, "the install key keys the hash");

namespace platform {

namespace {

// The colon is not a base64 character, so marked text can never pass as the older form.
const QString kMark = QStringLiteral("v2:");
// 24 bytes of nonce and 16 of authentication tag, 40 in all: the size of a sealed empty value and
// the least that can be opened.
constexpr qsizetype kOverhead = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);

// Without the abort flag Qt skips characters outside the alphabet, and ordinary text could pass as
// sealed.
std::optional<QByteArray> strictBase64(const QString& text)
{
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

// The 32 bytes of this installation's key file, made there (owner-only) when it is missing.
// A file that is not 32 bytes long (cut short while it was being written) is replaced: nothing
// sealed under it can be opened any more. False when the file can be neither read nor made.
bool loadInstallKey(std::array<unsigned char, 32>& key, bool mayRetry = true)
{
    const QString path = SecureStore::installKeyFilePath();
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!AppPaths::openOwnerOnly(file, QIODevice::ReadOnly)) {
            qWarning("secure store: the install key cannot be read");
            return false;
        }
        // One byte more than the key is asked for, so a longer file is told apart from a whole
        // one.
        QByteArray bytes = file.read(qint64(key.size()) + 1);
        const bool whole = bytes.size() == qsizetype(key.size());
        if (whole)
            std::memcpy(key.data(), bytes.constData(), key.size());
        sodium_memzero(bytes.data(), size_t(bytes.size()));
        if (whole)
            return true;
        qWarning("secure store: the install key is damaged and is made anew; values sealed under it no longer open");
        file.close();
        QFile::remove(path);
    }

    QFile file(path);
    // NewOnly fails when the file exists, so a key made by another process meanwhile is not
    // overwritten.
    if (!AppPaths::openOwnerOnly(file, QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Made by someone else in the meantime: read that one.
        if (mayRetry && QFileInfo::exists(path))
            return loadInstallKey(key, false);
        qWarning("secure store: the install key cannot be made");
        return false;
    }
    randombytes_buf(key.data(), key.size());
    const bool written = file.write(reinterpret_cast<const char*>(key.data()), qint64(key.size())) == qint64(key.size())
                         && file.flush();
    file.close();
    if (!written) {
        QFile::remove(path);
        sodium_memzero(key.data(), key.size());
        qWarning("secure store: the install key cannot be written");
        return false;
    }
    return true;
}

// The layout is nonce, tag, ciphertext, then base64 behind the mark: "hello" gives 40 + 5 = 45
// bytes, 60 base64 characters and 63 in all.
QString sealWith(const QString& value, const unsigned char* key)
{
    const QByteArray plain = value.toUtf8();
    QByteArray sealed(kOverhead + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A nonce must not repeat under one key. A fresh random one each time also makes equal values
    // seal to different text.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), out, key);
    return kMark + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> openWith(const QString& base64, const unsigned char* key)
{
    const std::optional<QByteArray> bytes = strictBase64(base64);
    if (!bytes || bytes->size() < kOverhead)
        return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes->constData());
    QByteArray plain(bytes->size() - kOverhead, '\0');
    // Nonzero means the tag does not match: another key or altered bytes. No text is given out
    // then.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                                   size_t(bytes->size()) - crypto_secretbox_NONCEBYTES, in, key) != 0)
        return std::nullopt;
    QString text = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

}  // namespace

SecureStore& SecureStore::standard()
{
    static SecureStore store;
    return store;
}

SecureStore::SecureStore()
{
    ready_ = sodium_init() >= 0;
    if (!ready_)
        qWarning("secure store: the cipher library could not start");
}

SecureStore::~SecureStore()
{
    lock();
}

void SecureStore::lock()
{
    sodium_memzero(key_.data(), key_.size());
    sodium_memzero(olderKey_.data(), olderKey_.size());
    hasKey_ = false;
}

QString SecureStore::installKeyFilePath()
{
    return AppPaths::dataDirectory() + QStringLiteral("/secure_store.key");
}

void SecureStore::setSecret(const QString& secret)
{
    // Wiping the keys first means that an empty secret or any failure below leaves the store
    // locked, not open under the former secret.
    lock();
    if (!ready_ || secret.isEmpty())
        return;
    Key installKey{};
    if (!loadInstallKey(installKey))
        return;
    QByteArray bytes = secret.toUtf8();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The install key keys this hash, so the same secret gives a different key in another
    // installation.
    crypto_generichash(key_.data(), key_.size(), in, size_t(bytes.size()), installKey.data(), installKey.size());
    // Hashed from the secret alone; this key only opens the older form, and nothing is sealed with
    // it.
    crypto_generichash(olderKey_.data(), olderKey_.size(), in, size_t(bytes.size()), nullptr, 0);
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    sodium_memzero(installKey.data(), installKey.size());
    hasKey_ = true;
}

QString SecureStore::seal(const QString& value) const
{
    if (!hasKey_)
        return QString();
    return sealWith(value, key_.data());
}

std::optional<QString> SecureStore::open(const QString& sealed) const
{
    if (!hasKey_ || formOf(sealed) != Form::Current)
        return std::nullopt;
    return openWith(sealed.mid(kMark.size()), key_.data());
}

SecureStore::Form SecureStore::formOf(const QString& text)
{
    if (text.startsWith(kMark))
        return Form::Current;
    // Judged by shape alone: base64 of 40 bytes or more counts as older, and only opening it with
    // the right key proves it.
    const std::optional<QByteArray> bytes = strictBase64(text);
    return bytes && bytes->size() >= kOverhead ? Form::Older : Form::Plain;
}

std::optional<QString> SecureStore::resealed(const QString& sealed) const
{
    if (!hasKey_ || formOf(sealed) != Form::Older)
        return std::nullopt;
    const std::optional<QString> value = openWith(sealed, olderKey_.data());
    if (!value)
        return std::nullopt;
    return seal(*value);
}

// The stored text is replaced only after it has opened under the older key; other values stay as
// they are. A second call finds the current form and returns false.
bool SecureStore::resealString(const QString& key)
{
    const QVariant stored = UserDefaults::standard().objectForKey(key);
    if (stored.typeId() != QMetaType::QString)
        return false;
    const std::optional<QString> sealed = resealed(stored.toString());
    if (!sealed)
        return false;
    UserDefaults::standard().setObject(*sealed, key);
    UserDefaults::standard().synchronize();
    return true;
}

bool SecureStore::setString(const QString& value, const QString& key)
{
    // A null string means the store is locked; a value kept earlier then stays in place.
    const QString sealed = seal(value);
    if (sealed.isNull())
        return false;
    UserDefaults::standard().setObject(sealed, key);
    UserDefaults::standard().synchronize();
    return true;
}

std::optional<QString> SecureStore::stringForKey(const QString& key) const
{
    const QVariant stored = UserDefaults::standard().objectForKey(key);
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return open(stored.toString());
}

void SecureStore::remove(const QString& key)
{
    UserDefaults::standard().removeObjectForKey(key);
    UserDefaults::standard().synchronize();
}

}  // namespace platform
