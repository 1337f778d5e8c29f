#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Small values stored by key in the save directory, unencrypted. Every change is written at once, so this is no place
// for anything that changes often. Main thread only.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // The fallback answers for a missing key, and for a value that is no number of that size.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, std::int64_t value);
    static void SetString(std::string_view key, std::string_view value);
    // Writes the file again, as after its loss.
    static void Save();
};

}  // namespace engine
