#include "platform/secure_store.h"

#include "platform/user_defaults.h"

#include <QByteArray>

#include <sodium.h>

static_assert(crypto_secretbox_KEYBYTES == 32, "the key size of the secret box");

namespace platform {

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
    sodium_memzero(key_.data(), key_.size());
}

void SecureStore::setSecret(const QString& secret)
{
    sodium_memzero(key_.data(), key_.size());
    hasKey_ = false;
    if (!ready_ || secret.isEmpty())
        return;
    QByteArray bytes = secret.toUtf8();
    crypto_generichash(key_.data(), key_.size(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                       size_t(bytes.size()), nullptr, 0);
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    hasKey_ = true;
}

QString SecureStore::seal(const QString& value) const
{
    if (!hasKey_)
        return QString();
    const QByteArray plain = value.toUtf8();
    QByteArray sealed(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                          size_t(plain.size()), out, key_.data());
    return QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> SecureStore::open(const QString& sealed) const
{
    if (!hasKey_ || sealed.isEmpty())
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(sealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray& bytes = *decoded;
    const qsizetype overhead = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (bytes.size() < overhead)
        return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    QByteArray plain(bytes.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                                   size_t(bytes.size()) - crypto_secretbox_NONCEBYTES, in, key_.data()) != 0)
        return std::nullopt;
    QString text = QString::fromUtf8(plain);
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

bool SecureStore::setString(const QString& value, const QString& key)
{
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
