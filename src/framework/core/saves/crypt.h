#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework {

// The encryption of a save file: AES-CBC, written as Base64. The key is derived once, on construction.
class Crypt {
public:
    Crypt(std::string_view password, std::string_view salt, int keySize = 128, int iterations = 2);

    std::string Encrypt(std::string_view text) const;
    // Nothing when the text is damaged or was encrypted with another key.
    std::optional<std::string> Decrypt(std::string_view encrypted) const;

private:
    std::string _key;
    std::string _iv;
};

}  // namespace framework
