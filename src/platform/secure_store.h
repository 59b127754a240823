#pragma once

#include <QString>

#include <array>
#include <optional>

namespace platform {

// Strings kept enciphered by key in the user preferences (UserDefaults::standard()), under a
// secret handed over at launch.
//
// Each value is sealed with libsodium's secret box (XSalsa20-Poly1305) under a 32-byte key:
// the BLAKE2b hash (crypto_generichash) of the secret, keyed with this installation's own
// random key. The install key (32 bytes from randombytes) is made on first use and kept in
// `installKeyFilePath()`, an owner-only file of the data folder, so the build secret alone
// opens nothing. Every write takes a fresh random nonce; the stored text is the mark "v2:"
// followed by Base64 of nonce + sealed bytes. A value that was written in the clear, sealed
// under another secret or install key, or changed in the file does not open and reads as
// nothing. The secret is a build setting (Info.json key `kBundleSecretKey`), never a literal.
//
// Older releases sealed without the install key (the key was the hash of the secret alone)
// and without the mark; `resealed` moves such a value to the current key.
class SecureStore {
public:
    // The Info.json key of the secret that the launch hands to `setSecret`.
    static constexpr const char* kBundleSecretKey = "UserDefaultSecretKey";

    // The forms a stored text can have.
    enum class Form {
        Plain,    // neither of the two below: a value kept in the clear
        Current,  // the mark and the sealed bytes of this release
        Older,    // Base64 of nonce + sealed bytes, as older releases wrote it
    };

    static SecureStore& standard();

    // Derives the key from `secret` and the install key of the current data folder (made there
    // when missing); an empty secret, or an install key that cannot be read or made, locks the
    // store (writes fail, reads give nothing).
    void setSecret(const QString& secret);
    bool hasSecret() const { return hasKey_; }

    // Writes `value` sealed under `key` and flushes the preferences; false without a secret.
    bool setString(const QString& value, const QString& key);
    // The opened value, or nothing when absent or not readable.
    std::optional<QString> stringForKey(const QString& key) const;
    void remove(const QString& key);

    // The sealing itself, for secrets kept elsewhere than in the preferences (the object store).
    // `seal` gives the stored text, or a null text without a secret; `open` gives nothing for any
    // text that this secret and install key did not seal.
    QString seal(const QString& value) const;
    std::optional<QString> open(const QString& sealed) const;

    static Form formOf(const QString& text);
    // The value sealed again under the current key when `sealed` is of the older form and opens
    // under the older key (the secret alone); nothing otherwise.
    std::optional<QString> resealed(const QString& sealed) const;
    // Re-seals the preference under `key` in place (see `resealed`); true when it changed.
    bool resealString(const QString& key);

    // Where the install key is kept: "secure_store.key" in the data folder.
    static QString installKeyFilePath();

private:
    using Key = std::array<unsigned char, 32>;

    SecureStore();
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    void lock();

    Key key_{};
    Key olderKey_{};
    bool hasKey_ = false;
    bool ready_ = false;
};

}  // namespace platform
