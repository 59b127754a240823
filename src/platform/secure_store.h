#pragma once

#include <QString>

#include <array>
#include <optional>

namespace platform {

// Strings kept enciphered by key in the user preferences (UserDefaults::standard()), under a
// secret handed over at launch.
//
// Each value is sealed with libsodium's secret box (XSalsa20-Poly1305): the key is the
// 32-byte BLAKE2b hash (crypto_generichash) of the secret, every write takes a fresh random
// nonce, and the preference holds Base64 of nonce + sealed bytes. A value that was written in
// the clear, sealed under another secret or changed in the file does not open and reads as
// nothing. The secret is a build setting (Info.json key `kBundleSecretKey`), never a literal.
class SecureStore {
public:
    // The Info.json key of the secret that the launch hands to `setSecret`.
    static constexpr const char* kBundleSecretKey = "UserDefaultSecretKey";

    static SecureStore& standard();

    // Derives the key from `secret`; an empty secret locks the store (writes fail, reads give nothing).
    void setSecret(const QString& secret);
    bool hasSecret() const { return hasKey_; }

    // Writes `value` sealed under `key` and flushes the preferences; false without a secret.
    bool setString(const QString& value, const QString& key);
    // The opened value, or nothing when absent or not readable.
    std::optional<QString> stringForKey(const QString& key) const;
    void remove(const QString& key);

    // The sealing itself, for secrets kept elsewhere than in the preferences (the object store).
    // `seal` gives Base64 text, or a null text without a secret; `open` gives nothing for any
    // text that this secret did not seal.
    QString seal(const QString& value) const;
    std::optional<QString> open(const QString& sealed) const;

private:
    SecureStore();
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    std::array<unsigned char, 32> key_{};
    bool hasKey_ = false;
    bool ready_ = false;
};

}  // namespace platform
