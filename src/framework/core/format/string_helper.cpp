/*
 * Makes random identifiers from Base64 text without its signs.
 */
#include "framework/core/format/string_helper.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/cipher.h"

namespace framework {

std::string StringHelper::GetGloballyUniqueID(int length) {
    // 16 bytes make 22 Base64 characters before the padding.
    if (length < 0 || length > 22) throw std::out_of_range("Max Guid length is 22! Entered: " + std::to_string(length));
    for (;;) {
        std::string id = engine::cipher::ToBase64(engine::cipher::RandomBytes(16));
        std::erase_if(id, [](char c) { return c == '=' || c == '+' || c == '/'; });
        // Dropping signs can leave too few characters, and then new bytes are drawn.
        if (std::cmp_greater_equal(id.size(), length)) return id.substr(0, length);
    }
}

}  // namespace framework
