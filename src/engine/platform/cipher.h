#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Cryptographic primitives. Byte sequences travel as strings.
namespace engine::cipher {

inline constexpr std::size_t AesBlockSize = 16;

// PBKDF2 with HMAC-SHA1 (RFC 2898).
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector one block; anything else throws.
std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain);
// Nothing when the length or the padding is wrong, as it usually is with another key.
std::optional<std::string> DecryptAes(std::string_view key, std::string_view iv, std::string_view encrypted);

std::string ToBase64(std::string_view bytes);
// White space is skipped. Nothing when the rest is not padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

std::string Sha256Hex(std::string_view bytes);

// Unpredictable bytes from the operating system, independent of the game's seeded random source.
std::string RandomBytes(std::size_t count);

}  // namespace engine::cipher
