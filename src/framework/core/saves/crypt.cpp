/*
 * Derives a key and an initialization vector from password and salt, and uses that pair for both
 * directions.
 */
#include "framework/core/saves/crypt.h"

#include "engine/core/log.h"
#include "engine/platform/cipher.h"

namespace framework {

namespace cipher = engine::cipher;

Crypt::Crypt(std::string_view password, std::string_view salt, int keySize, int iterations) {
    const std::size_t keyBytes = keySize / 8;
    // One derivation supplies both parts: a keySize of 128 gives 16 bytes of key, followed by 16
    // for the vector.
    const std::string derived = cipher::DeriveKey(password, salt, iterations, keyBytes + cipher::AesBlockSize);
    _key = derived.substr(0, keyBytes);
    _iv = derived.substr(keyBytes);
}

std::string Crypt::Encrypt(std::string_view text) const {
    return cipher::ToBase64(cipher::EncryptAes(_key, _iv, text));
}

std::optional<std::string> Crypt::Decrypt(std::string_view encrypted) const {
    const auto bytes = cipher::FromBase64(encrypted);
    // Input that is not Base64 ends here, before the warning about the key.
    if (!bytes) return std::nullopt;
    auto text = cipher::DecryptAes(_key, _iv, *bytes);
    if (!text) engine::Log::Warning("Decryption Exception: {}", "the key is wrong or the data is damaged");
    return text;
}

}  // namespace framework
