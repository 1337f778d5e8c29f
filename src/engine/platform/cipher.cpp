/*
 * Wraps OpenSSL for key derivation, AES, Base64, SHA-256 and random bytes, with strings as byte
 * buffers. EncryptAes and DecryptAes share RunAes, which throws on a bad key or vector or a failed
 * setup, but returns nothing when the data itself cannot be processed. Decryption passes that on
 * as an ordinary result, while encryption turns it into an exception.
 */
#include "engine/platform/cipher.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace engine::cipher {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("[Cipher] {} failed", what));
}

// Saves may still be encrypted while the program exits, so the library must not tear itself down before then.
void KeepLibraryLoaded() {
    // Runs once, at the first call; a failure is remembered, so later calls throw too. The option
    // counts only in the library's first initialisation, so the functions that use this call it
    // ahead of their other OpenSSL calls.
    static const bool initialized = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
    Require(initialized, "Initialisation");
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("[Cipher] An AES key has 16, 24 or 32 bytes");
    }
}

enum class Direction { Decrypt, Encrypt };

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view iv,
                                  std::string_view input) {
    KeepLibraryLoaded();
    // OpenSSL takes the key and the vector as bare pointers and reads as many bytes as the cipher
    // needs, so both lengths are checked first; AesFor does it for the key.
    if (iv.size() != AesBlockSize) throw std::invalid_argument("[Cipher] An AES vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const int encrypt = direction == Direction::Encrypt;
    Require(context && EVP_CipherInit_ex(context, AesFor(key), nullptr, Bytes(key), Bytes(iv), encrypt) == 1, "AES");

    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32, and 16
    // also to 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context, Buffer(output), &body, Bytes(input), Length(input)) != 1) return std::nullopt;
    // Writes the last block behind the body. When decrypting, this is where a wrong length or bad
    // padding shows, so empty input gives nothing.
    if (EVP_CipherFinal_ex(context, Buffer(output) + body, &tail) != 1) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    KeepLibraryLoaded();
    std::string key(length, '\0');
    const int result = PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Bytes(salt), Length(salt), iterations,
                                              Length(key), Buffer(key));
    Require(result == 1, "Key derivation");
    return key;
}

std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain) {
    auto encrypted = RunAes(Direction::Encrypt, key, iv, plain);
    Require(encrypted.has_value(), "Encryption");
    return std::move(*encrypted);
}

std::optional<std::string> DecryptAes(std::string_view key, std::string_view iv, std::string_view encrypted) {
    return RunAes(Direction::Decrypt, key, iv, encrypted);
}

std::string ToBase64(std::string_view bytes) {
    // The encoder appends a terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // For 5 bytes the buffer holds 9 characters; the encoder returns 8, and resizing drops the
    // terminator.
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library's decoder is lenient about stray characters and counts the padding as data.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet onwards must be padding, so "ab=c"
    // is refused because of "=c".
    const std::size_t end = digits.find_first_not_of(alphabet);
    const std::string padding = end == std::string::npos ? "" : digits.substr(end);
    if (digits.size() % 4 != 0 || (padding != "" && padding != "=" && padding != "==")) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(digits), Length(digits)) != Length(bytes)) return std::nullopt;
    // Four digits decode to three bytes, padding included: "aGk=" gives 3, and taking off one for
    // the "=" leaves "hi".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Sha256Hex(std::string_view bytes) {
    KeepLibraryLoaded();
    std::array<unsigned char, 32> digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) == 1, "SHA-256");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string RandomBytes(std::size_t count) {
    KeepLibraryLoaded();
    std::string bytes(count, '\0');
    // The buffer starts as zeros, so a failed draw must throw rather than return it.
    Require(RAND_bytes(Buffer(bytes), Length(bytes)) == 1, "Drawing random bytes");
    return bytes;
}

}  // namespace engine::cipher
